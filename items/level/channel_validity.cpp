// Validity of the 62 variables of each of level channels 1-10 (the form of the conditions, the run
// they read and the block guards: items/sensor/channel_conditions.h).
//
// The common rule: every member needs the level-block guard, and the LEVA variables and the two AR
// table variables are valid at all times (bound as such below). The exceptions are listed member
// by member below.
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

namespace level_channel = families::level_channel;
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
// LELinearisation_k.
constexpr std::array<std::int32_t, 3> kBottoms = {table_values::kLinearisationPyramidBottom,
                                                  table_values::kLinearisationConicalBottom,
                                                  table_values::kLinearisationAngledBottom};
constexpr std::array<std::int32_t, 1> kTable = {table_values::kLinearisationByTable};
constexpr std::array<std::int32_t, 1> kNone = {table_values::kLinearisationNone};
constexpr std::array<std::int32_t, 2> kNoneOrTable = {table_values::kLinearisationNone,
                                                      table_values::kLinearisationByTable};
// LESelectErrorHandling_k, LESelectSimulationMode_k, LESelectLimiterMode_k.
constexpr std::array<std::int32_t, 1> kCustomerValue = {selector_values::kErrorCustomerValue};
constexpr std::array<std::int32_t, 1> kRamp = {selector_values::kErrorRamp};
constexpr std::array<std::int32_t, 1> kSimulatedLevel = {selector_values::kSimulationLevel};
constexpr std::array<std::int32_t, 1> kSimulatedVolume = {selector_values::kSimulationVolume};
constexpr std::array<std::int32_t, 2> kHighLimits = {selector_values::kLimiterHigh,
                                                     selector_values::kLimiterLowAndHigh};
constexpr std::array<std::int32_t, 2> kLowLimits = {selector_values::kLimiterLow, selector_values::kLimiterLowAndHigh};

// --- the common rule -----------------------------------------------------------------------------

bool levelGuard(Request& r) { return r.value(kLevelBlocks) > level_channel::blockThreshold(r.instance()); }

// --- the exceptions: one row per member whose condition is not the common rule -------------------

// LELinUnitText_k: a linearisation is chosen and the customer unit is the customer-specific one.
bool linearisationUnitText(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kLevelBlocks) > level_channel::blockThreshold(k) &&
           r.value(level_channel::family.id(k, level_channel::LELinearisation)) != table_values::kLinearisationNone &&
           r.value(level_channel::family.id(k, level_channel::LECustomerUnit16)) == items::level::kCustomerSpecificUnit;
}

// clang-format off
constexpr auto kConditions = std::to_array<Condition>({
    {.channel = Channel::Level, .member = level_channel::LESelectSensorInput, .test = kGuard, .blocks = kSensorBlocks},
    {.channel = Channel::Level, .member = level_channel::LELinUnitText, .test = asValidity<linearisationUnitText>},
    {.channel = Channel::Level, .member = level_channel::LEDistanceUnit16, .test = kSelectorNotIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kNone},
    {.channel = Channel::Level, .member = level_channel::LELinTankDiameter, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = table_values::kHorizontalCylinderOrSphere},
    {.channel = Channel::Level, .member = level_channel::LELinIntermediateLength, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kBottoms},
    {.channel = Channel::Level, .member = level_channel::LELinMaxVolume, .test = kSelectorNotIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kNoneOrTable},
    {.channel = Channel::Level, .member = level_channel::LEEdit, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level_channel::LEStatusTable, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level_channel::LETabNumber, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level_channel::LEInputLevelManual, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level_channel::LEInputVolume, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kTable},
    {.channel = Channel::Level, .member = level_channel::LEValueErrorConstant, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectErrorHandling, .values = kCustomerValue},
    {.channel = Channel::Level, .member = level_channel::LEValueErrorRamp, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectErrorHandling, .values = kRamp},
    {.channel = Channel::Level, .member = level_channel::LESimulationValueLevel, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectSimulationMode, .values = kSimulatedLevel},
    {.channel = Channel::Level, .member = level_channel::LESimulationValueVolume, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectSimulationMode, .values = kSimulatedVolume},
    {.channel = Channel::Level, .member = level_channel::LEUpperLimiterValue, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectLimiterMode, .values = kHighLimits},
    {.channel = Channel::Level, .member = level_channel::LELowerLimiterValue, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LESelectLimiterMode, .values = kLowLimits},
    {.channel = Channel::Level, .member = level_channel::LEERMinCalibration, .test = kAtLeast, .blocks = kLevelBlocks},
    {.channel = Channel::Level, .member = level_channel::LEERMaxCalibration, .test = kAtLeast, .blocks = kLevelBlocks},
    // the level channel's two sensor values
    {.channel = Channel::Level, .member = level_channel::ZeroPointFromLE_FS_mm, .test = kGuard, .blocks = kSensorBlocks},
    {.channel = Channel::Level, .member = level_channel::USUnfilterdSensorValue_mm, .test = kGuard, .blocks = kSensorBlocks},
});
// clang-format on

// The LEVA variables and the AR table variables are valid at all times; every other member has a
// condition. LESelectSensorInput_k and the two sensor values follow the sensor blocks.
constexpr std::int32_t kFirstAlwaysValid = level_channel::LEVAStandard;
constexpr std::int32_t kLastAlwaysValid = level_channel::LEARTableYValues;
constexpr bool levelMemberHasCondition(std::int32_t member) {
    return member < kFirstAlwaysValid || member > kLastAlwaysValid;
}

static_assert(std::ranges::all_of(kConditions,
                                  [](const Condition& c) {
                                      return c.channel == Channel::Level && levelMemberHasCondition(c.member) &&
                                             c.member < kLevelMembers;
                                  }),
              "a condition row names a member outside the level channel or one that is valid at all times");

constexpr auto kAlwaysValidMembers = static_cast<std::size_t>(kLastAlwaysValid - kFirstAlwaysValid + 1);

// One binding per member with a condition, covering that member in all ten channels.
constexpr auto kConditionBindings = [] {
    std::array<Binding<ValidityFunction>, kLevelMembers - kAlwaysValidMembers> bindings{};
    std::size_t n = 0;
    for (std::int32_t member = 0; member < kLevelMembers; ++member)
        if (levelMemberHasCondition(member))
            bindings[n++] = channels::bindingOf(kConditions, Channel::Level, member, asValidity<levelGuard>);
    if (n != bindings.size()) throw "a binding left unfilled";
    return bindings;
}();

// Those, then the members valid at all times, in every channel.
constexpr auto kValidity = joined(
    kConditionBindings, validAtAllTimesInEvery<level_channel::family>(level_channel::family.id(1, kFirstAlwaysValid),
                                                                      level_channel::family.id(1, kLastAlwaysValid)));

}  // namespace

const AreaBindings kChannelValidity{"items::level::kChannelValidity", {}, kValidity, {}};

}  // namespace items::level
