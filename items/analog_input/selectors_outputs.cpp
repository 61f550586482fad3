// The analog-input list selectors and output value and status variables (IDs 7542-7604).
//
// A list selector's current value chooses the enumerator list of the input-source variable with the
// same suffix (AILSInputValue_k for AIInputSource_k, AILSInputValue for AIInputSource); the
// selector itself only offers its fourteen values. The output pair of block k holds the block's
// output value and status byte; the pair without a block number has the same attributes. All
// answers are constant: the host is asked nothing and no current value is read.
#include <array>
#include <cstdint>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::analog_input {
namespace {

// --- List selectors (IDs 7542-7562) -----------------------------------------------------------

constexpr std::int32_t kPlainSelector = 7542;      // AILSInputValue
constexpr std::int32_t kFirstBlockSelector = 7543;  // AILSInputValue_1
constexpr std::int32_t kLastBlockSelector = 7562;   // AILSInputValue_20

// The fourteen selector values, the same in every selector.
constexpr std::array<const char*, 14> kSelectorValues = {
    "disp hart l 0", "disp hart l 1", "disp hart l 2",  "disp hart l 3",  "disp hart l 4",
    "disp hart l 5", "disp hart l 6", "disp hart l 7",  "disp hart l 8",  "disp hart l 9",
    "disp hart l 10", "disp hart l 11", "disp hart l 12", "disp hart l 13",
};

// The steps before the type: the label once, class 14, read and write handling.
VariableForm& selectorHead(VariableForm& v) { return v.emptyLabel().classes({14}).handling({Read, Write}); }

void selectorValues(VariableForm& v) {
    for (std::int32_t value = 0; value < static_cast<std::int32_t>(kSelectorValues.size()); ++value)
        v.enumerator(value, kSelectorValues[value]);
}

// AILSInputValue: its highest value as the highest enumerator index, and no default.
void plainListSelector(VariableForm& v) {
    selectorHead(v).enumType(2, 13);
    selectorValues(v);
}

// AILSInputValue_k: the highest enumerator index is put as 0, and the default 0 comes before the values.
void blockListSelector(VariableForm& v) {
    selectorHead(v).enumType(2, 0).defaultValue(0);
    selectorValues(v);
}

// --- Output value and status (IDs 7563-7604) --------------------------------------------------

constexpr std::int32_t kPlainOutValue = 7563;       // AIOutValue_AIOut
constexpr std::int32_t kPlainOutStatus = 7564;      // AIOutStatus_AIOut
constexpr std::int32_t kFirstBlockOutValue = 7565;  // AIOutValue_AIOut_1
constexpr std::int32_t kLastBlockOutValue = 7584;   // AIOutValue_AIOut_20
constexpr std::int32_t kFirstBlockOutStatus = 7585;  // AIOutStatus_AIOut_1
constexpr std::int32_t kLastBlockOutStatus = 7604;   // AIOutStatus_AIOut_20

// The output value: a read-only float with a double default and double bounds.
void outputValue(VariableForm& v) {
    v.classes({9, 14}).label("value|de|Wert").handling({Read});
    v.floatType(true).defaultValue(0.0).range(-999999.0, 999999.0);
}

// The output status: a read-only byte from 0 to 255, with no default.
void outputStatus(VariableForm& v) {
    v.classes({9, 14}).label("|en|status|de|Status|es|Estado|it|Status|nl|status|fr|Statut").handling({Read});
    v.unsignedType(1, true).range(0, 255);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(kPlainSelector, &variableCalculator<plainListSelector>),
    bindEvery<AttributeCalculator>(kFirstBlockSelector, kLastBlockSelector, 1, &variableCalculator<blockListSelector>),
    bindOne<AttributeCalculator>(kPlainOutValue, &variableCalculator<outputValue>),
    bindOne<AttributeCalculator>(kPlainOutStatus, &variableCalculator<outputStatus>),
    bindEvery<AttributeCalculator>(kFirstBlockOutValue, kLastBlockOutValue, 1, &variableCalculator<outputValue>),
    bindEvery<AttributeCalculator>(kFirstBlockOutStatus, kLastBlockOutStatus, 1, &variableCalculator<outputStatus>),
});

}  // namespace

const AreaBindings kSelectorsOutputs{kCalculators, {}, {}};

}  // namespace items::analog_input
