// Validity of the variables of sensor and level channels 1-10.
//
// Channel k is a run of 188 variables: sensor channel k's 126 members, then level channel k's 62
// (its last two, ZeroPointFromLE_FS_mm_k and USUnfilterdSensorValue_mm_k, are sensor values). Every
// channel has the same conditions for the same members; they read the two device-wide block counts
// and a few selectors of the channel's own run. Two things follow the channel number:
//   - the block guard: the family's blockThreshold(k);
//   - the "at least k" members, which need at least k blocks.
//
// The common rule: sensor members need the sensor-block guard, level members the level-block guard,
// and the LEVA variables and the two AR table variables are valid at all times, so they have no
// function. The exceptions are listed member by member below. Every comparison asks the host again
// for its value, in the order written; && and || stop as soon as the answer is known.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/level/selector_values.h"
#include "items/level/table_values.h"
#include "items/level/unit_codes.h"
#include "items/sensor/channel_variable_texts.h"

namespace items::level {
namespace {

namespace sensor_channel = families::sensor_channel;
namespace level_channel = families::level_channel;

using Codes = std::span<const std::int32_t>;

constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;

// Sensor channel k's members fill the run up to level channel k's first member.
constexpr std::int32_t kSensorMembers = level_channel::family.first - sensor_channel::family.first;
constexpr std::int32_t kLevelMembers = level_channel::USUnfilterdSensorValue_mm + 1;
static_assert(kSensorMembers == sensor_channel::USDetectionWindow + 1);
static_assert(kSensorMembers + kLevelMembers == sensor_channel::family.stride);

// Values of the selectors tested below, in the order each rule compares them.
namespace sensor_values = items::sensor::texts;
namespace linearisation = items::level::table_values;
namespace level_modes = items::level::selector_values;

// USSimDistanceMode_k, USInSafetyDistance_k.
constexpr std::array<std::int32_t, 1> kSimulatedDistance = {sensor_values::kSimulatedDistance};
constexpr std::array<std::int32_t, 1> kSelfHolding = {sensor_values::kSafetySelfHolding};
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

// The guard of channel k for a block count: the rule of the family the count belongs to.
constexpr std::int32_t blockThreshold(std::int32_t blocks, std::int32_t k) {
    return blocks == kLevelBlocks ? level_channel::blockThreshold(k) : sensor_channel::blockThreshold(k);
}

// --- the common rules --------------------------------------------------------------------------

bool sensorGuard(Request& r) { return r.value(kSensorBlocks) > sensor_channel::blockThreshold(r.instance()); }
bool levelGuard(Request& r) { return r.value(kLevelBlocks) > level_channel::blockThreshold(r.instance()); }

// --- the exceptions: one row per member whose condition is not its family's common rule ----------

// Which of the two channel families a member belongs to.
enum class Channel : bool { Sensor, Level };

constexpr const Family& familyOf(Channel channel) {
    return channel == Channel::Sensor ? sensor_channel::family : level_channel::family;
}

struct Condition {
    Channel channel = Channel::Sensor;
    std::int32_t member = 0;                           // offset in the family
    FormFunction<ValidityFunction, Condition> test{};  // the shape below, given this row
    std::int32_t blocks = kSensorBlocks;       // the block count the guard reads
    std::int32_t selector = 0;                 // offset of the selector in the same family
    Codes values{};                            // the selector's values the shape compares with
};

// The block guard alone, for the row's block count.
bool guard(Request& r, const Condition& row) {
    return r.value(row.blocks) > blockThreshold(row.blocks, r.instance());
}

// At least k blocks of the row's kind, k the channel number.
bool atLeastInstance(Request& r, const Condition& row) { return r.value(row.blocks) >= r.instance(); }

// The block guard, then the channel's selector equals one of the values, tried in order (the
// selector is read anew for each).
bool guardThenSelectorIn(Request& r, const Condition& row) {
    const std::int32_t k = r.instance();
    const std::int32_t selector = familyOf(row.channel).id(k, row.selector);
    return r.value(row.blocks) > blockThreshold(row.blocks, k) &&
           std::ranges::any_of(row.values, [&](std::int32_t v) { return r.value(selector) == v; });
}

// The block guard, then the channel's selector differs from each of the values, tried in order (the
// selector is read anew for each).
bool guardThenSelectorNotIn(Request& r, const Condition& row) {
    const std::int32_t k = r.instance();
    const std::int32_t selector = familyOf(row.channel).id(k, row.selector);
    return r.value(row.blocks) > blockThreshold(row.blocks, k) &&
           std::ranges::all_of(row.values, [&](std::int32_t v) { return r.value(selector) != v; });
}

// USIdentifiedSensorType_k and its _SERVICE twin: the sensor selection is "automatic" or the
// manual recognition is started.
bool identifiedSensorType(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kSensorBlocks) > sensor_channel::blockThreshold(k) &&
           (r.value(sensor_channel::family.id(k, sensor_channel::USSensorDetectionMode)) == sensor_values::kAutomaticDetection ||
            r.value(sensor_channel::family.id(k, sensor_channel::USSensorDetectManualStart)) == sensor_values::kManualStartStarted);
}

// USExternalTempValue_DegC_k: the one condition that reads its selector before the block count.
bool externalTemperature(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(sensor_channel::family.id(k, sensor_channel::USVAExtTempFunction)) > 0 &&
           r.value(kSensorBlocks) > sensor_channel::blockThreshold(k);
}

// LELinUnitText_k: a linearisation is chosen and the customer unit is the customer-specific one.
bool linearisationUnitText(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kLevelBlocks) > level_channel::blockThreshold(k) &&
           r.value(level_channel::family.id(k, level_channel::LELinearisation)) != linearisation::kLinearisationNone &&
           r.value(level_channel::family.id(k, level_channel::LECustomerUnit16)) == items::level::kCustomerSpecificUnit;
}

constexpr auto kGuard = asValidity<guard>;
constexpr auto kAtLeast = asValidity<atLeastInstance>;
constexpr auto kSelectorIn = asValidity<guardThenSelectorIn>;
constexpr auto kSelectorNotIn = asValidity<guardThenSelectorNotIn>;

// clang-format off
constexpr auto kConditions = std::to_array<Condition>({
    // sensor channel
    {.member = sensor_channel::USIdentifiedSensorType, .test = asValidity<identifiedSensorType>},
    {.member = sensor_channel::USIdentifiedSensorType_SERVICE, .test = asValidity<identifiedSensorType>},
    {.member = sensor_channel::USSimDistanceValue_mm, .test = kSelectorIn, .selector = sensor_channel::USSimDistanceMode,
     .values = kSimulatedDistance},
    {.member = sensor_channel::USDistanceUnit16, .test = kAtLeast},
    {.member = sensor_channel::USAcknSafetyDistanceAlarm, .test = kSelectorIn, .selector = sensor_channel::USInSafetyDistance,
     .values = kSelfHolding},
    {.member = sensor_channel::USExternalTempValue_DegC, .test = asValidity<externalTemperature>},
    {.member = sensor_channel::MaxEmpty_mm, .test = kAtLeast},
    {.member = sensor_channel::USVAExtTempFunction, .test = kAtLeast},
    {.member = sensor_channel::USDistUnitPerSecService16, .test = kAtLeast, .blocks = kLevelBlocks},
    // level channel
    {.channel = Channel::Level, .member = level_channel::LESelectSensorInput, .test = kGuard},
    {.channel = Channel::Level, .member = level_channel::LELinUnitText, .test = asValidity<linearisationUnitText>},
    {.channel = Channel::Level, .member = level_channel::LEDistanceUnit16, .test = kSelectorNotIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = kNone},
    {.channel = Channel::Level, .member = level_channel::LELinTankDiameter, .test = kSelectorIn, .blocks = kLevelBlocks,
     .selector = level_channel::LELinearisation, .values = linearisation::kHorizontalCylinderOrSphere},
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
    {.channel = Channel::Level, .member = level_channel::ZeroPointFromLE_FS_mm, .test = kGuard},
    {.channel = Channel::Level, .member = level_channel::USUnfilterdSensorValue_mm, .test = kGuard},
});
// clang-format on

// The LEVA variables and the AR table variables are valid at all times; every other member has a
// condition.
constexpr bool levelMemberHasCondition(std::int32_t member) {
    return member < level_channel::LEVAStandard || member > level_channel::LEARTableYValues;
}

static_assert(std::ranges::all_of(kConditions, [](const Condition& c) {
    return c.channel == Channel::Sensor ? c.member < kSensorMembers
                                        : levelMemberHasCondition(c.member) && c.member < kLevelMembers;
}), "a condition row names a member outside its family or one that is valid at all times");

// The binding of one member for all ten channels: its row, or its family's common rule.
constexpr Binding<ValidityFunction> bindingOf(Channel channel, std::int32_t member,
                                              FormFunction<ValidityFunction> rule) {
    const Family& family = familyOf(channel);
    for (const Condition& row : kConditions)
        if (row.channel == channel && row.member == member) return bindFamily(family, member, row.test).withRow(row);
    return bindFamily(family, member, rule);
}

constexpr std::size_t kAlwaysValid = level_channel::LEARTableYValues - level_channel::LEVAStandard + 1;

// One binding per member with a condition, covering that member in all ten channels.
constexpr auto kValidity = [] {
    std::array<Binding<ValidityFunction>, kSensorMembers + kLevelMembers - kAlwaysValid> bindings{};
    std::size_t n = 0;
    for (std::int32_t member = 0; member < kSensorMembers; ++member)
        bindings[n++] = bindingOf(Channel::Sensor, member, asValidity<sensorGuard>);
    for (std::int32_t member = 0; member < kLevelMembers; ++member)
        if (levelMemberHasCondition(member)) bindings[n++] = bindingOf(Channel::Level, member, asValidity<levelGuard>);
    if (n != bindings.size()) throw "a binding left unfilled";
    return bindings;
}();

}  // namespace

const AreaBindings kChannelValidity{"items::level::kChannelValidity", {}, kValidity, {}};

}  // namespace items::level
