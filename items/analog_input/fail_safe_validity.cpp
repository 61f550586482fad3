// Validity of identification, profile and analog-input items. Every item of the
// range is valid at all times (the frame answers true for items without a function of their
// own) except the fail-safe default value of each analog-input block.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::analog_input {
namespace {

namespace analog_input_block = families::analog_input_block;

// The fail-safe mode in which the fail-safe default value is the block's output value.
constexpr std::int32_t kUseFailSafeValue = 0;

// AI_kk_FSafeValue: shown only while its own block's fail-safe mode uses it.
bool failSafeValue(Request& r) {
    return r.value(analog_input_block::family.id(r.instance(), analog_input_block::AI_FSafeType)) == kUseFailSafeValue;
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindFamily(analog_input_block::family, analog_input_block::AI_FSafeValue, asValidity<failSafeValue>),
});

}  // namespace

const AreaBindings kFailSafeValidity{"items::analog_input::kFailSafeValidity", {}, kValidity, {}};

}  // namespace items::analog_input
