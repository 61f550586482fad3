// Validity of the 62 variables of each of level channels 1-10 (the form of the conditions, the run
// they read and the block guards: items/sensor/channel_conditions.h).
//
// The common rule: every member needs the level-block guard, and the LEVA variables and the two AR
// table variables are valid at all times, so they have no function here (they are bound as such
// with the channel variables). The exceptions are listed member by member below.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/level_channel.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/level/selector_values.h"
#include "items/level/table_values.h"
#include "items/level/unit_codes.h"
#include "items/sensor/channel_conditions.h"

namespace items::level {
namespace {

namespace level = families::level_channel;
using channels::Channel;
using channels::Condition;
using channels::kAtLeast;
using channels::kGuard;
using channels::kLevelBlocks;
using channels::kLevelMembers;
using channels::kSelectorIn;
using channels::kSelectorNotIn;
using channels::kSensorBlocks;

// Values of the selectors tested below, in the order each rule compares them.
namespace linearisation = items::level::table_values;
namespace level_modes = items::level::selector_values;

// LELinearisation_k.
constexpr std::array<std::int32_t, 3> kBottoms = {linearisation::kLinearisationPyramidBottom,
                                                  linearisation::kLinearisationConicalBottom,
                                                  linearisation::kLinearisationAngledBottom};
constexpr std::array<std::int32_t, 1> kTable = {linearisation::kLinearisationByTable};
constexpr std::array<std::int32_t, 1> kNone = {linearisation::kLinearisationNone};
constexpr std::array<std::int32_t, 2> kNoneOrTable = {linearisation::kLinearisationNone,
                                                      linearisation::kLinearisationByTable};
// LESelectErrorHandling_k, LESelectSimulationMode_k, LESelectLimiterMode_k.
constexpr std::array<std::int32_t, 1> kCustomerValue = {level_modes::kErrorCustomerValue};
constexpr std::array<std::int32_t, 1> kRamp = {level_modes::kErrorRamp};
constexpr std::array<std::int32_t, 1> kSimulatedLevel = {level_modes::kSimulationLevel};
constexpr std::array<std::int32_t, 1> kSimulatedVolume = {level_modes::kSimulationVolume};
constexpr std::array<std::int32_t, 2> kHighLimits = {level_modes::kLimiterHigh, level_modes::kLimiterLowAndHigh};
constexpr std::array<std::int32_t, 2> kLowLimits = {level_modes::kLimiterLow, level_modes::kLimiterLowAndHigh};

// --- the common rule -----------------------------------------------------------------------------

bool levelGuard(Request& r) { return r.value(kLevelBlocks) > level::blockThreshold(r.instance()); }

// --- the exceptions: one row per member whose condition is not the common rule -------------------

// LELinUnitText_k: a linearisation is chosen and the customer unit is the customer-specific one.
bool linearisationUnitText(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kLevelBlocks) > level::blockThreshold(k) &&
           r.value(level::family.id(k, level::LELinearisation)) != linearisation::kLinearisationNone &&
           r.value(level::family.id(k, level::LECustomerUnit16)) == items::level::kCustomerSpecificUnit;
}

constexpr auto kConditions = std::to_array<Condition>({
    {.channel = Channel::Level, .member = level::LESelectSensorInput, .test = kGuard, .blocks = kSensorBlocks},
    {.channel = Channel::Level, .member = level::LELinUnitText, .test = asValidity<linearisationUnitText>},
    {.channel = Channel::Level, .member = level::LEDistanceUnit16, .test = kSelectorNotIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kNone},
    {.channel = Channel::Level, .member = level::LELinTankDiameter, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = linearisation::kHorizontalCylinderOrSphere},
    {.channel = Channel::Level, .member = level::LELinIntermediateLength, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kBottoms},
    {.channel = Channel::Level, .member = level::LELinMaxVolume, .test = kSelectorNotIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kNoneOrTable},
    {.channel = Channel::Level, .member = level::LEEdit, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level::LEStatusTable, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level::LETabNumber, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level::LEInputLevelManual, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level::LEInputVolume, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level::LEValueErrorConstant, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectErrorHandling, .values = kCustomerValue},
    {.channel = Channel::Level, .member = level::LEValueErrorRamp, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectErrorHandling, .values = kRamp},
    {.channel = Channel::Level, .member = level::LESimulationValueLevel, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectSimulationMode, .values = kSimulatedLevel},
    {.channel = Channel::Level, .member = level::LESimulationValueVolume, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectSimulationMode, .values = kSimulatedVolume},
    {.channel = Channel::Level, .member = level::LEUpperLimiterValue, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectLimiterMode, .values = kHighLimits},
    {.channel = Channel::Level, .member = level::LELowerLimiterValue, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level::LESelectLimiterMode, .values = kLowLimits},
    {.channel = Channel::Level, .member = level::LEERMinCalibration, .test = kAtLeast, .blocks = kLevelBlocks},
    {.channel = Channel::Level, .member = level::LEERMaxCalibration, .test = kAtLeast, .blocks = kLevelBlocks},
    // the level channel's two sensor values
    {.channel = Channel::Level, .member = level::ZeroPointFromLE_FS_mm, .test = kGuard, .blocks = kSensorBlocks},
    {.channel = Channel::Level, .member = level::USUnfilterdSensorValue_mm, .test = kGuard, .blocks = kSensorBlocks},
});

// The LEVA variables and the AR table variables are valid at all times; every other member has a
// condition. LESelectSensorInput_k and the two sensor values follow the sensor blocks.
constexpr bool levelMemberHasCondition(std::int32_t member) {
    return member < level::LEVAStandard || member > level::LEARTableYValues;
}

static_assert(std::ranges::all_of(kConditions, [](const Condition& c) {
    return c.channel == Channel::Level && levelMemberHasCondition(c.member) && c.member < kLevelMembers;
}), "a condition row names a member outside the level channel or one that is valid at all times");

constexpr std::size_t kAlwaysValid = level::LEARTableYValues - level::LEVAStandard + 1;

// One binding per member with a condition, covering that member in all ten channels.
constexpr auto kValidity = [] {
    std::array<Binding<ValidityFunction>, kLevelMembers - kAlwaysValid> bindings{};
    std::size_t n = 0;
    for (std::int32_t member = 0; member < kLevelMembers; ++member)
        if (levelMemberHasCondition(member))
            bindings[n++] = channels::bindingOf(kConditions, Channel::Level, member, asValidity<levelGuard>);
    if (n != bindings.size()) throw "a binding left unfilled";
    return bindings;
}();

}  // namespace

const AreaBindings kChannelValidity{"items::level::kChannelValidity", {}, kValidity, {}};

}  // namespace items::level
