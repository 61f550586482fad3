// The analog-input list selectors and output value and status variables.
//
// A list selector's current value chooses the enumerator list of the input-source variable with the
// same suffix (AILSInputValue_k for AIInputSource_k, AILSInputValue for AIInputSource); the
// selector itself only offers its fourteen values. The output pair of block k holds the block's
// output value and status byte; the pair without a block number has the same attributes. All
// answers are constant: the host is asked nothing and no current value is read.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/texts/choices.h"

namespace items::analog_input {
namespace {

namespace analog_input_block = families::analog_input_block;

// --- List selectors AILSInputValue and AILSInputValue_1 .. _20 ---------------------------------

// The fourteen selector values "disp hart l 0" .. "disp hart l 13", the same in every selector.
constexpr std::int32_t kSelectorValues = 14;
constexpr auto kSelectorTexts = text::numbered<kSelectorValues, 16>("disp hart l #", 0);

// The steps before the type: the label once, class 14, read and write handling.
VariableForm& selectorHead(VariableForm& v) { return v.emptyLabel().classes({14}).handling({Read, Write}); }

void selectorValues(VariableForm& v) {
    for (std::int32_t value = 0; value < kSelectorValues; ++value)
        v.enumerator(value, kSelectorTexts[static_cast<std::size_t>(value)].c_str());
}

// AILSInputValue: its highest value as the highest enumerator index, and no default.
void plainListSelector(VariableForm& v) {
    selectorHead(v).enumType(2, kSelectorValues - 1);
    selectorValues(v);
}

// AILSInputValue_k: the highest enumerator index is put as 0, and the default 0 comes before the values.
void blockListSelector(VariableForm& v) {
    selectorHead(v).enumType(2, 0).defaultValue(0);
    selectorValues(v);
}

// --- Output value and status AIOutValue_AIOut, AIOutStatus_AIOut and those of blocks 1-20 -------

// The output value: a read-only float with a double default and double bounds.
void outputValue(VariableForm& v) {
    v.classes({9, 14}).label("value|de|Wert").handling({Read});
    v.floatType(true).defaultValue(0.0).range(-999999.0, 999999.0);
}

// The output status: a read-only byte from 0 to 255, with no default.
void outputStatus(VariableForm& v) {
    v.classes({9, 14}).label(texts::kStatusLabel).handling({Read});
    v.unsignedType(1, true).range(0, 255);
}

constexpr std::int32_t kBlocks = analog_input_block::family.count;

// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::AILSInputValue, asVariable<plainListSelector>),
    bindEvery(analog_input_block::inputSelector(1), analog_input_block::inputSelector(kBlocks), 1, asVariable<blockListSelector>),
    bindOne(ids::AIOutValue_AIOut, asVariable<outputValue>),
    bindOne(ids::AIOutStatus_AIOut, asVariable<outputStatus>),
    bindEvery(analog_input_block::outValueShown(1), analog_input_block::outValueShown(kBlocks), 1, asVariable<outputValue>),
    bindEvery(analog_input_block::outStatusShown(1), analog_input_block::outStatusShown(kBlocks), 1, asVariable<outputStatus>),
});
// clang-format on

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::AILSInputValue, ids::AIOutStatus_AIOut_20),
});

}  // namespace

const AreaBindings kSelectorsOutputs{"items::analog_input::kSelectorsOutputs", kCalculators, kAlwaysValid, {}};

}  // namespace items::analog_input
