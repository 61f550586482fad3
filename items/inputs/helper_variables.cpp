// The basic-setup, display and analog-input helper variables.
//
// No value of the device lies behind these module-local integers and nothing in the module shows
// them: what each stands for is its validity (helper_variables_validity.cpp). Their calculators read no
// current value and all give the same plain attribute set: empty label, class 12, a signed
// integer type with "%d" formats and no range. Two things differ by member: the type's size, and
// the read and write handling that only the analog-input helpers receive (the others leave the
// handling as the item carried it).
#include <array>
#include <cstdint>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/level_channel.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::inputs {
namespace {

namespace analog_input_block = families::analog_input_block;
namespace level_channel = families::level_channel;

// The helper's attribute set by its kind: the type's size, and whether it gets read and write
// handling.
struct HelperKind {
    std::int32_t size = 1;
    bool withHandling = false;
};
constexpr HelperKind kHelperKinds[] = {
    {.size = 1},                        // a byte
    {.size = 2},                        // a word
    {.size = 1, .withHandling = true},  // a byte with handling
};
constexpr const HelperKind& kByte = kHelperKinds[0];
constexpr const HelperKind& kWord = kHelperKinds[1];
constexpr const HelperKind& kHandledByte = kHelperKinds[2];

void helperVariable(VariableForm& v, const HelperKind& kind) {
    v.emptyLabel().classes({12});
    if (kind.withHandling) v.handling({Read, Write});
    v.signedType(kind.size, false);
}

constexpr auto kHelper = asVariable<helperVariable>;

// All members of every instance of a family whose instances lie one after the other.
constexpr Binding<AttributeCalculator> everyMember(const Family& family, const HelperKind& kind) {
    return bindEvery(family.first, family.last(family.stride - 1), 1, kHelper).withRow(kind);
}

// Level channel k: parDVPBasicSetup6_m_Ik (m 1-6) and pardLevelkNoSensor, then
// parDVPBasicSetup3_m_Ik (m 1-9), two bytes for m = 1, 2 and 6, else one: the two-byte members
// follow their group's one-byte rule and replace it. Analog-input block k: pardAnalogInput_Ik_m
// (m 1-5). Then par_Block_LE_I10 .. pardSensManageSens1_I10, one byte each.
// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    everyMember(level_channel::linearisationSetupHelpers, kByte),
    bindEvery(level_channel::noSensor(1), level_channel::noSensor(level_channel::family.count), 1, kHelper).withRow(kWord),
    everyMember(level_channel::basicSetupHelpers, kByte),
    bindFamily(level_channel::basicSetupHelpers, 0, kHelper).withRow(kWord).replacing(),  // parDVPBasicSetup3_1_Ik
    bindFamily(level_channel::basicSetupHelpers, 1, kHelper).withRow(kWord).replacing(),  // parDVPBasicSetup3_2_Ik
    bindFamily(level_channel::basicSetupHelpers, 5, kHelper).withRow(kWord).replacing(),  // parDVPBasicSetup3_6_Ik
    everyMember(analog_input_block::validityHelpers, kHandledByte),
    bindEvery(ids::par_Block_LE_I10, ids::pardSensManageSens1_I10, 1, kHelper).withRow(kByte),
});
// clang-format on

}  // namespace

// Validity, conditions and valid at all times alike, is bound in helper_variables_validity.cpp.
const AreaBindings kHelperVariables{"items::inputs::kHelperVariables", kCalculators, {}, {}};

}  // namespace items::inputs
