// Validity of the analog-input blocks' parameters. Every parameter is valid at all times (listed
// below) except the fail-safe default value of each analog-input block.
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

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindFamily(analog_input_block::family, analog_input_block::AI_FSafeValue, asValidity<failSafeValue>),
});

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid =
    joined(validAtAllTimesInEvery<analog_input_block::family>(ids::AI_01_st_rev, ids::AI_01_FSafeType),
           validAtAllTimesInEvery<analog_input_block::family>(ids::AI_01_alarm_hys, ids::AI_01_alarm_hys),
           validAtAllTimesInEvery<analog_input_block::family>(ids::AI_01_hi_hi_lim, ids::AI_01_simulation_enabled));

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kFailSafeValidity{"items::analog_input::kFailSafeValidity", {}, kValidity, {}};

}  // namespace items::analog_input
