// Validity of the variables of sensor and level channel instances 1-10 (IDs 8236-10115).
//
// Channel instance k is a run of 188 variables at 8236 + 188(k - 1) + offset: offsets 0-125 are
// sensor channel k, 126-187 level channel k (its last two, 186 and 187, are sensor values again).
// Every instance has the same conditions at the same offsets; they read the two device-wide block
// counts and a few selectors of the instance's own run. Two things follow the instance number:
//   - the block guard: a channel of instances 1-5 exists with more than 0 blocks of its kind, one
//     of instances 6-10 with more than 5;
//   - the "at least k" rows, which need at least k blocks.
//
// The common rule: sensor offsets need the sensor-block guard, level offsets 126-167 the
// level-block guard, and offsets 168-185 (the LEVA variables and the two AR table variables) are
// valid at all times, so they have no function. The exceptions are listed offset by offset below.
// Every comparison asks the host again for its value, in the order written; && and || stop as
// soon as the answer is known.
#include <array>
#include <cstddef>
#include <cstdint>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

constexpr std::int32_t kSensorBlockCount = 8151;  // RBActualNumberOfUSBlocks
constexpr std::int32_t kLevelBlockCount = 8157;   // RBActualNumberOfLEBlocks

constexpr std::int32_t kFirstChannelVariable = 8236;  // USOperationMode_1
constexpr std::int32_t kChannelStride = 188;
constexpr std::int32_t kChannels = 10;

// Offsets in a channel instance's run.
namespace offset {
constexpr std::int32_t sensorDetectionMode = 1;       // USSensorDetectionMode_k: 0 "automatic"
constexpr std::int32_t simDistanceMode = 14;          // USSimDistanceMode_k: 1 "sim. distance"
constexpr std::int32_t inSafetyDistance = 20;         // USInSafetyDistance_k: 2 "self holding"
constexpr std::int32_t sensorDetectManualStart = 40;  // USSensorDetectManualStart_k: 1 "start"
constexpr std::int32_t extTempFunction = 111;         // USVAExtTempFunction_k
constexpr std::int32_t linearisation = 135;           // LELinearisation_k
constexpr std::int32_t customerUnit = 136;            // LECustomerUnit16_k
constexpr std::int32_t errorHandling = 148;           // LESelectErrorHandling_k
constexpr std::int32_t simulationMode = 152;          // LESelectSimulationMode_k
constexpr std::int32_t limiterMode = 161;             // LESelectLimiterMode_k
constexpr std::int32_t firstLevel = 126;              // LESelectSensorInput_k
constexpr std::int32_t firstAlwaysValid = 168;        // LEVAStandard_k
constexpr std::int32_t lastAlwaysValid = 185;         // LEARTableYValues_k
}  // namespace offset

// Values of the selectors tested below.
constexpr std::int32_t kNoLinearisation = 0;       // LELinearisation_k "none"
constexpr std::int32_t kTableLinearisation = 7;    // LELinearisation_k "table"
constexpr std::int32_t kCustomerSpecUnit = 1995;   // LECustomerUnit16_k: the customer-specific unit

// The channel instance a variable belongs to, from its ID.
struct Channel {
    std::int32_t number;  // k, 1-10

    explicit constexpr Channel(std::int32_t id) : number((id - kFirstChannelVariable) / kChannelStride + 1) {}
    // The ID of the variable at `at` in this instance.
    constexpr std::int32_t variable(std::int32_t at) const { return kFirstChannelVariable + kChannelStride * (number - 1) + at; }
    // The device has this channel's block of a kind when it has more blocks of that kind than this.
    constexpr std::int32_t guard() const { return number <= 5 ? 0 : 5; }
};

static_assert(Channel(8236).number == 1 && Channel(8236).guard() == 0);
static_assert(Channel(9175).number == 5 && Channel(9175).guard() == 0);
static_assert(Channel(9176).number == 6 && Channel(9176).guard() == 5 && Channel(9176).variable(111) == 9287);
static_assert(Channel(10115).number == 10 && Channel(10115).variable(offset::limiterMode) == 10089);

// --- shapes --------------------------------------------------------------------------------

// The block guard alone: the channel's block of that kind exists.
template <std::int32_t Count>
bool blockGuard(Request& r) {
    return r.value(Count) > Channel(r.id()).guard();
}

// At least k blocks of that kind, k the instance number.
template <std::int32_t Count>
bool atLeastInstance(Request& r) {
    return r.value(Count) >= Channel(r.id()).number;
}

// The block guard, then the channel's selector equals one of the values, tried in order (the
// selector is read anew for each).
template <std::int32_t Count, std::int32_t Selector, std::int32_t... Values>
bool guardThenSelectorIn(Request& r) {
    const Channel ch(r.id());
    return r.value(Count) > ch.guard() && ((r.value(ch.variable(Selector)) == Values) || ...);
}

// The level-block guard, then the channel is linearised (any type but "none").
bool guardThenLinearised(Request& r) {
    const Channel ch(r.id());
    return r.value(kLevelBlockCount) > ch.guard() && r.value(ch.variable(offset::linearisation)) != kNoLinearisation;
}

// --- the single conditions -----------------------------------------------------------------

// USIdentifiedSensorType_k and its _SERVICE twin: the sensor selection is "automatic" or the
// manual recognition is started.
bool identifiedSensorType(Request& r) {
    const Channel ch(r.id());
    return r.value(kSensorBlockCount) > ch.guard() &&
           (r.value(ch.variable(offset::sensorDetectionMode)) == 0 || r.value(ch.variable(offset::sensorDetectManualStart)) == 1);
}

// USExternalTempValue_DegC_k: the one condition that reads its selector before the block count.
bool externalTemperature(Request& r) {
    const Channel ch(r.id());
    return r.value(ch.variable(offset::extTempFunction)) > 0 && r.value(kSensorBlockCount) > ch.guard();
}

// LELinUnitText_k: a linearisation is chosen and the customer unit is the customer-specific one.
bool linearisationUnitText(Request& r) {
    const Channel ch(r.id());
    return r.value(kLevelBlockCount) > ch.guard() && r.value(ch.variable(offset::linearisation)) != kNoLinearisation &&
           r.value(ch.variable(offset::customerUnit)) == kCustomerSpecUnit;
}

// LELinMaxVolume_k: every linearisation type but "none" and "table" (the type read twice).
bool linearisationMaxVolume(Request& r) {
    const Channel ch(r.id());
    return r.value(kLevelBlockCount) > ch.guard() && r.value(ch.variable(offset::linearisation)) != kNoLinearisation &&
           r.value(ch.variable(offset::linearisation)) != kTableLinearisation;
}

// --- offsets and their conditions ----------------------------------------------------------

struct Exception {
    std::int32_t at;  // offset in the instance's run
    ValidityFunction function;
};

constexpr ValidityFunction kSensorGuard = &validityFunction<blockGuard<kSensorBlockCount>>;
constexpr ValidityFunction kLevelGuard = &validityFunction<blockGuard<kLevelBlockCount>>;

template <std::int32_t Count, std::int32_t Selector, std::int32_t... Values>
constexpr ValidityFunction kSelectorIn = &validityFunction<guardThenSelectorIn<Count, Selector, Values...>>;

// Offsets whose condition is not the common rule of their range.
constexpr Exception kExceptions[] = {
    // sensor channel
    {2, &validityFunction<identifiedSensorType>},                                       // USIdentifiedSensorType_k
    {3, &validityFunction<identifiedSensorType>},                                       // USIdentifiedSensorType_k_SERVICE
    {15, kSelectorIn<kSensorBlockCount, offset::simDistanceMode, 1>},                   // USSimDistanceValue_mm_k
    {16, &validityFunction<atLeastInstance<kSensorBlockCount>>},                        // USDistanceUnit16_k
    {21, kSelectorIn<kSensorBlockCount, offset::inSafetyDistance, 2>},                  // USAcknSafetyDistanceAlarm_k
    {26, &validityFunction<externalTemperature>},                                       // USExternalTempValue_DegC_k
    {101, &validityFunction<atLeastInstance<kSensorBlockCount>>},                       // MaxEmpty_mm_k
    {111, &validityFunction<atLeastInstance<kSensorBlockCount>>},                       // USVAExtTempFunction_k
    {119, &validityFunction<atLeastInstance<kLevelBlockCount>>},                        // USDistUnitPerSecService16_k (level blocks)
    // level channel
    {126, kSensorGuard},                                                                // LESelectSensorInput_k (sensor blocks)
    {137, &validityFunction<linearisationUnitText>},                                    // LELinUnitText_k
    {138, &validityFunction<guardThenLinearised>},                                      // LEDistanceUnit16_k
    {139, kSelectorIn<kLevelBlockCount, offset::linearisation, 20, 3>},                 // LELinTankDiameter_k: cylinder, sphere
    {140, kSelectorIn<kLevelBlockCount, offset::linearisation, 4, 5, 6>},               // LELinIntermediateLength_k: the bottoms
    {141, &validityFunction<linearisationMaxVolume>},                                   // LELinMaxVolume_k
    {142, kSelectorIn<kLevelBlockCount, offset::linearisation, kTableLinearisation>},   // LEEdit_k
    {143, kSelectorIn<kLevelBlockCount, offset::linearisation, kTableLinearisation>},   // LEStatusTable_k
    {144, kSelectorIn<kLevelBlockCount, offset::linearisation, kTableLinearisation>},   // LETabNumber_k
    {145, kSelectorIn<kLevelBlockCount, offset::linearisation, kTableLinearisation>},   // LEInputLevelManual_k
    {146, kSelectorIn<kLevelBlockCount, offset::linearisation, kTableLinearisation>},   // LEInputVolume_k
    {149, kSelectorIn<kLevelBlockCount, offset::errorHandling, 2>},                     // LEValueErrorConstant_k: the customer-specific value
    {150, kSelectorIn<kLevelBlockCount, offset::errorHandling, 1>},                     // LEValueErrorRamp_k: "ramp %/min"
    {153, kSelectorIn<kLevelBlockCount, offset::simulationMode, 1>},                    // LESimulationValueLevel_k: "sim. level"
    {154, kSelectorIn<kLevelBlockCount, offset::simulationMode, 2>},                    // LESimulationValueVolume_k: "sim. volume"
    {162, kSelectorIn<kLevelBlockCount, offset::limiterMode, 2, 3>},                    // LEUpperLimiterValue_k: high, low/high
    {163, kSelectorIn<kLevelBlockCount, offset::limiterMode, 1, 3>},                    // LELowerLimiterValue_k: low, low/high
    {165, &validityFunction<atLeastInstance<kLevelBlockCount>>},                        // LEERMinCalibration_k
    {166, &validityFunction<atLeastInstance<kLevelBlockCount>>},                        // LEERMaxCalibration_k
    // 186 ZeroPointFromLE_FS_mm_k and 187 USUnfilterdSensorValue_mm_k: the sensor guard, the common rule
};

// The LEVA and AR table variables are valid at all times; every other offset has a condition.
constexpr bool hasCondition(std::int32_t at) { return at < offset::firstAlwaysValid || at > offset::lastAlwaysValid; }

// The common rule of an offset with a condition: the sensor-block guard for sensor variables, the
// level-block guard for level variables.
constexpr ValidityFunction commonRule(std::int32_t at) {
    if (at >= offset::firstLevel && at < offset::firstAlwaysValid) return kLevelGuard;
    return kSensorGuard;
}

constexpr ValidityFunction conditionAt(std::int32_t at) {
    for (const Exception& e : kExceptions)
        if (e.at == at) return e.function;
    return commonRule(at);
}

static_assert([] {
    for (const Exception& e : kExceptions)
        if (!hasCondition(e.at)) return false;
    return true;
}(), "an exception row names an offset that is valid at all times");

constexpr std::size_t kOffsetsWithCondition = [] {
    std::size_t n = 0;
    for (std::int32_t at = 0; at < kChannelStride; ++at) n += hasCondition(at) ? 1 : 0;
    return n;
}();
static_assert(kOffsetsWithCondition == kChannelStride - (offset::lastAlwaysValid - offset::firstAlwaysValid + 1));

// One binding per offset with a condition, covering that offset in all ten instances.
constexpr auto kValidity = [] {
    std::array<Binding<ValidityFunction>, kOffsetsWithCondition> bindings{};
    std::size_t n = 0;
    for (std::int32_t at = 0; at < kChannelStride; ++at)
        if (hasCondition(at))
            bindings[n++] = bindEvery<ValidityFunction>(kFirstChannelVariable + at,
                                                        kFirstChannelVariable + kChannelStride * (kChannels - 1) + at,
                                                        kChannelStride, conditionAt(at));
    return bindings;
}();

}  // namespace

const AreaBindings kChannelValidity{{}, kValidity, {}};

}  // namespace validity
