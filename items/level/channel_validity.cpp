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

namespace sensor = families::sensor_channel;
namespace level = families::level_channel;

using Codes = std::span<const std::int32_t>;

constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;

// Sensor channel k's members fill the run up to level channel k's first member.
constexpr std::int32_t kSensorMembers = level::family.first - sensor::family.first;
constexpr std::int32_t kLevelMembers = level::USUnfilterdSensorValue_mm + 1;
static_assert(kSensorMembers == sensor::USDetectionWindow + 1);
static_assert(kSensorMembers + kLevelMembers == sensor::family.stride);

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
    return blocks == kLevelBlocks ? level::blockThreshold(k) : sensor::blockThreshold(k);
}

// --- the common rules --------------------------------------------------------------------------

bool sensorGuard(Request& r) { return r.value(kSensorBlocks) > sensor::blockThreshold(r.instance()); }
bool levelGuard(Request& r) { return r.value(kLevelBlocks) > level::blockThreshold(r.instance()); }

// --- the exceptions: one row per member whose condition is not its family's common rule ----------

// Which of the two channel families a member belongs to.
enum class Channel : bool { Sensor, Level };

constexpr const Family& familyOf(Channel channel) {
    return channel == Channel::Sensor ? sensor::family : level::family;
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
    return r.value(kSensorBlocks) > sensor::blockThreshold(k) &&
           (r.value(sensor::family.id(k, sensor::USSensorDetectionMode)) == sensor_values::kAutomaticDetection ||
            r.value(sensor::family.id(k, sensor::USSensorDetectManualStart)) == sensor_values::kManualStartStarted);
}

// USExternalTempValue_DegC_k: the one condition that reads its selector before the block count.
bool externalTemperature(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(sensor::family.id(k, sensor::USVAExtTempFunction)) > 0 &&
           r.value(kSensorBlocks) > sensor::blockThreshold(k);
}

// LELinUnitText_k: a linearisation is chosen and the customer unit is the customer-specific one.
bool linearisationUnitText(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kLevelBlocks) > level::blockThreshold(k) &&
           r.value(level::family.id(k, level::LELinearisation)) != linearisation::kLinearisationNone &&
           r.value(level::family.id(k, level::LECustomerUnit16)) == items::level::kCustomerSpecificUnit;
}

constexpr auto kGuard = asValidity<guard>;
constexpr auto kAtLeast = asValidity<atLeastInstance>;
constexpr auto kSelectorIn = asValidity<guardThenSelectorIn>;
constexpr auto kSelectorNotIn = asValidity<guardThenSelectorNotIn>;

constexpr auto kConditions = std::to_array<Condition>({
    // sensor channel
    {.member = sensor::USIdentifiedSensorType, .test = asValidity<identifiedSensorType>},
    {.member = sensor::USIdentifiedSensorType_SERVICE, .test = asValidity<identifiedSensorType>},
    {.member = sensor::USSimDistanceValue_mm, .test = kSelectorIn, .selector = sensor::USSimDistanceMode,
     .values = kSimulatedDistance},
    {.member = sensor::USDistanceUnit16, .test = kAtLeast},
    {.member = sensor::USAcknSafetyDistanceAlarm, .test = kSelectorIn, .selector = sensor::USInSafetyDistance,
     .values = kSelfHolding},
    {.member = sensor::USExternalTempValue_DegC, .test = asValidity<externalTemperature>},
    {.member = sensor::MaxEmpty_mm, .test = kAtLeast},
    {.member = sensor::USVAExtTempFunction, .test = kAtLeast},
    {.member = sensor::USDistUnitPerSecService16, .test = kAtLeast, .blocks = kLevelBlocks},
    // level channel
    {.channel = Channel::Level, .member = level::LESelectSensorInput, .test = kGuard},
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
    {.channel = Channel::Level, .member = level::ZeroPointFromLE_FS_mm, .test = kGuard},
    {.channel = Channel::Level, .member = level::USUnfilterdSensorValue_mm, .test = kGuard},
});

// The LEVA variables and the AR table variables are valid at all times; every other member has a
// condition.
constexpr bool levelMemberHasCondition(std::int32_t member) {
    return member < level::LEVAStandard || member > level::LEARTableYValues;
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

constexpr std::size_t kAlwaysValid = level::LEARTableYValues - level::LEVAStandard + 1;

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
