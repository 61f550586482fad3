// The basic-setup, display and analog-input helper variables (IDs 7797-8077).
//
// No value of the device lies behind these module-local integers and nothing in the module shows
// them: what each stands for is its validity (validity/helpers.cpp). Their calculators read no
// current value and all give the same plain attribute set: empty label, class 12, a signed
// integer type with "%d" formats and no range. Two things differ by member: the type's size, and
// the read and write handling that only the analog-input helpers receive (the others leave the
// handling as the item carried it).
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::inputs {
namespace {

// The helper's whole attribute set.
template <std::int32_t Size, bool WithHandling>
void helperVariable(VariableForm& v) {
    v.emptyLabel().classes({12});
    if constexpr (WithHandling) v.handling({Read, Write});
    v.signedType(Size, false);
}

constexpr auto byteHelper = &variableCalculator<helperVariable<1, false>>;
constexpr auto wordHelper = &variableCalculator<helperVariable<2, false>>;
constexpr auto handledByteHelper = &variableCalculator<helperVariable<1, true>>;

// Level channel n = 1-10:
//   parDVPBasicSetup6_m_In, m 1-6: 7797 + 6(n-1) + (m-1), one byte;
//   pardLevelnNoSensor:            7856 + n, two bytes;
//   parDVPBasicSetup3_m_In, m 1-9: 7867 + 9(n-1) + (m-1), two bytes for m = 1, 2 and 6, else one.
constexpr std::int32_t kFirstSetup6 = 7797;
constexpr std::int32_t kLastSetup6 = 7856;
constexpr std::int32_t kFirstNoSensor = 7857;
constexpr std::int32_t kLastNoSensor = 7866;
constexpr std::int32_t kFirstSetup3 = 7867;
constexpr std::int32_t kLastSetup3 = 7956;
constexpr std::int32_t kSetup3Stride = 9;

// Analog-input helpers pardAnalogInput_In_m, n 1-20, m 1-5: 7957 + 5(n-1) + (m-1).
constexpr std::int32_t kFirstAnalogInput = 7957;
constexpr std::int32_t kLastAnalogInput = 8056;
// par_Block_LE_I10, par_Block_US_I10, pardDisplaySettings2, pardDisplaySettings4-19,
// pardSensManageSens1_I5 and pardSensManageSens1_I10.
constexpr std::int32_t kFirstOther = 8057;
constexpr std::int32_t kLastOther = 8077;

// The two-byte members of parDVPBasicSetup3 follow their
// group's one-byte rule and replace it.
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstSetup6, kLastSetup6, 1, byteHelper),
    bindEvery<AttributeCalculator>(kFirstNoSensor, kLastNoSensor, 1, wordHelper),
    bindEvery<AttributeCalculator>(kFirstSetup3, kLastSetup3, 1, byteHelper),
    bindEvery<AttributeCalculator>(kFirstSetup3 + 0, kLastSetup3, kSetup3Stride, wordHelper).replacing(),  // parDVPBasicSetup3_1_In
    bindEvery<AttributeCalculator>(kFirstSetup3 + 1, kLastSetup3, kSetup3Stride, wordHelper).replacing(),  // parDVPBasicSetup3_2_In
    bindEvery<AttributeCalculator>(kFirstSetup3 + 5, kLastSetup3, kSetup3Stride, wordHelper).replacing(),  // parDVPBasicSetup3_6_In
    bindEvery<AttributeCalculator>(kFirstAnalogInput, kLastAnalogInput, 1, handledByteHelper),
    bindEvery<AttributeCalculator>(kFirstOther, kLastOther, 1, byteHelper),
});

}  // namespace

const AreaBindings kHelperVariables{kCalculators, {}, {}};

}  // namespace items::inputs
