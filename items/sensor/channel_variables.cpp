// The 126 variables of each of sensor channels 1-10, the family USVariableSet (see
// definitions/families/sensor_channel.h).
//
// Each member is written once and bound to its offset in every channel; a calculator takes its
// channel from the item's instance and reads only its own channel's variables and the shared items.
// What differs between channels, besides the IDs:
//   - the block-count guards compare with 0 in channels 1-5 and with 5 in channels 6-10, except the
//     display-format guards of the two sensor values and the range guards of the reference window,
//     which compare with 0 in every channel (marked where they are used);
//   - channel 2's reaction to a defective temperature sensor defaults to "warning", not "alarm";
//   - nine labels carry the channel number (texts::NumberedLabel);
//   - the action lists name the channel's own methods.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "definitions/families/sensor_channel.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/sensor/channel_forms.h"
#include "items/sensor/channel_variable_texts.h"

namespace items::sensor {
namespace {

namespace sensor_channel = families::sensor_channel;
using channels::Access;
using channels::BlockGuard;
using channels::enumeration;
using channels::EnumMember;
using channels::kLength;
using channels::kZero;
using channels::NumberedLabel;
using channels::putHandling;
using channels::putLabel;
using channels::UnitCase;
using channels::UnitSelection;

// The channel's block-count guard: more sensor blocks than 0 in channels 1-5, than 5 in 6-10.
BlockGuard guardOf(std::int32_t k) { return {ids::RBActualNumberOfUSBlocks, sensor_channel::blockThreshold(k)}; }
// A guard that compares with 0 in every channel, also in channels 6-10.
constexpr BlockGuard kAnyChannelGuard{ids::RBActualNumberOfUSBlocks, 0};

// The ID of the member at `offset` in the channel of the item being asked for.
std::int32_t member(VariableForm& v, std::int32_t offset) { return sensor_channel::family.id(v.instance(), offset); }
// The ID comes from the family's method table, not its variable table. Offsets for both tables are
// plain 32-bit integers, so the compiler accepts a variable offset here and the action list would
// then name the wrong item. Pass only sensor_channel::method constants.
std::int32_t method(VariableForm& v, std::int32_t offset) { return sensor_channel::methods.id(v.instance(), offset); }

// ---- Unit-dependent ranges ------------------------------------------------------------------

// The service units: mm (999999.0) and inch; mm/s and in/s; the temperature in °C and °F.
constexpr auto kServiceLengthCases = std::to_array<UnitCase>({{profile::kInch, 39370.0}});
// The two limits describe nearly the same length: 39370 inch times 25.4 is 999998 mm. A change to
// one needs the matching change to the other.
constexpr UnitSelection kServiceLength{kServiceLengthCases, 999999.0};
// Same figures as for the lengths, here per second, but matched against the speed unit code. The
// length cases can't be reused because their key is profile::kInch.
constexpr auto kSpeedCases = std::to_array<UnitCase>({{profile::kInchPerSecond, 39370.0}});
// The 999999.0 stands for every speed unit other than inch per second.
constexpr UnitSelection kSpeedLimit{kSpeedCases, 999999.0};
// Absolute zero in the second unit: -273.0 * 9 / 5 + 32 = -459.4, in step with the -273.0 used
// otherwise.
constexpr auto kTemperatureMinimumCases = std::to_array<UnitCase>({{profile::kDegreeFahrenheit, -459.4}});
constexpr UnitSelection kTemperatureMinimum{kTemperatureMinimumCases, -273.0};
// The Celsius limit converted: 1000 * 9 / 5 + 32 = 1832.
constexpr auto kTemperatureMaximumCases = std::to_array<UnitCase>({{profile::kDegreeFahrenheit, 1832.0}});
// The 1000.0 is also the default of the minimum-temperature readings, just as -273.0 is the
// default of the maximum-temperature readings, so those two start at opposite ends of this range.
constexpr UnitSelection kTemperatureMaximum{kTemperatureMaximumCases, 1000.0};

// A range chosen by one of the channel's unit variables, inside the channel's block-count guard.
struct UnitRange {
    // An offset within the channel, not an ID. unitRange resolves it through member(), so one
    // constant serves all ten channels and each reads its own unit variable.
    std::int32_t unitOffset = 0;
    // Applies in every case, including ranges whose maximum is the maximum empty distance.
    UnitSelection minimum{};
    // Not looked at when upToMaxEmpty is set, so such a range may leave it at its default.
    UnitSelection maximum{};
    // Replaces the guard for both ends of the range, not just for one of them.
    bool anyChannelGuard = false;  // the guard compares with 0 in every channel
    // The bound is then another variable's current value, so the permitted range moves with the
    // channel's MaxEmpty_mm instead of depending on a table of units.
    bool upToMaxEmpty = false;     // the maximum: the channel's current maximum empty distance
};

// For distances that cannot be negative and follow the channel's ordinary distance unit, such as
// the reference distance and the blocking distance.
constexpr UnitRange kDistance{.unitOffset = sensor_channel::USDistanceUnit16, .minimum = kZero, .maximum = kLength};
// Both ends come from the same length selection, so they change unit together. The simulated
// distance uses it, since that value may lie on either side of zero.
constexpr UnitRange kSignedDistance{
    .unitOffset = sensor_channel::USDistanceUnit16, .minimum = kLength.below(), .maximum = kLength};
// Used by the mapping range and the safety distance, which must not reach beyond the channel's
// empty distance. The unit variable still matters here, but only for the minimum.
constexpr UnitRange kUpToMaxEmpty{
    .unitOffset = sensor_channel::USDistanceUnit16, .minimum = kZero, .upToMaxEmpty = true};
// Follows the service distance unit, a variable separate from USDistanceUnit16. Choosing the wrong
// one of the two would give a member limits in a unit it isn't shown in.
constexpr UnitRange kServiceDistance{
    .unitOffset = sensor_channel::USDistUnitService16, .minimum = kZero, .maximum = kServiceLength};
// The service counterpart of kSignedDistance, for the zero distance and the additional sample
// distance, which are offsets with a sign.
constexpr UnitRange kSignedServiceDistance{
    .unitOffset = sensor_channel::USDistUnitService16, .minimum = kServiceLength.below(), .maximum = kServiceLength};
// The same limits as kServiceDistance, but tested against 0 blocks in every channel. It must stay
// a constant of its own: merging the two would change the result in channels 6-10 whenever between
// 1 and 5 blocks are present.
constexpr UnitRange kReferenceWindow{.unitOffset = sensor_channel::USDistUnitService16,
                                     .minimum = kZero,
                                     .maximum = kServiceLength,
                                     .anyChannelGuard = true};
// Depends on the per-second unit, not on the distance unit, because the one member using it, the
// jump delay slope, is a speed.
constexpr UnitRange kSpeed{
    .unitOffset = sensor_channel::USDistUnitPerSecService16, .minimum = kZero, .maximum = kSpeedLimit};
// Used for the substitute temperature of a defective sensor. It follows the ordinary temperature
// unit, the one the user can set, as there is no service temperature unit among the members here.
constexpr UnitRange kTemperature{
    .unitOffset = sensor_channel::USTemperatureUnit16, .minimum = kTemperatureMinimum, .maximum = kTemperatureMaximum};

// Minimum then maximum, each with its own guard test and its own read of the unit; up to the maximum
// empty distance, the maximum is that variable's value while the guard holds, else 0.0.
void unitRange(VariableForm& v, const UnitRange& range) {
    // In channel 7 with 3 blocks, the ordinary guard asks for more than 5 and fails, while the
    // any-channel guard asks for more than 0 and holds. The instance therefore has to be the
    // channel number, 1 to 10.
    const BlockGuard guard = range.anyChannelGuard ? kAnyChannelGuard : guardOf(v.instance());
    // This is the ID of the unit variable, not its value; the value is read when each bound is
    // worked out.
    const std::int32_t unit = member(v, range.unitOffset);
    // Set in both forms of the range; only the maximum has a second way of being found.
    v.minimum(channels::unitBound(v, guard, unit, range.minimum));
    // The two ways exclude each other: once upToMaxEmpty is set, range.maximum has no effect even
    // if a row gives one.
    if (!range.upToMaxEmpty) {
        // Gets the same guard and the same unit variable as the minimum, so both ends are chosen
        // for one unit.
        v.maximum(channels::unitBound(v, guard, unit, range.maximum));
    } else if (guard.holds(v)) {
        // Read only after the guard has held, so a channel without its sensor block doesn't ask
        // for its MaxEmpty_mm. The number is passed on as it is, with no choice by unit.
        v.maximum(v.value(member(v, sensor_channel::MaxEmpty_mm)));
    } else {
        // A maximum is written in this case too, so a range announced by floatType(true) is not
        // left without its upper end.
        v.maximum(0.0);
    }
}

// ---- The members' rows ----------------------------------------------------------------------

enum class NumberType { Float, Integer, Unsigned };

// A numeric member. A label is a fixed text, one of the numbered labels or, with neither, the empty
// text alone. Constants are floats for a float member, integers otherwise.
struct NumberMember {
    // Used twice: the tables at the end bind the row to this offset, and coversEveryMemberOnce
    // counts it. A row copied without changing the offset stops the build.
    std::int32_t offset = 0;
    // Decides more than the handling. A Reading gets neither help nor an edit format; a
    // ReadOnlySetting is treated like a setting in all respects except that it isn't writable.
    Access access = Access::Setting;
    const char* label = nullptr;
    // Points to a shared text object, since the channel number in the label isn't known until an
    // item is asked for. No row sets both this and label.
    const NumberedLabel* numberedLabel = nullptr;
    // Only looked at for settings and read-only settings; a help text on a Reading row would have
    // no effect.
    const char* help = nullptr;
    // A row that names no class gets 11, and that includes readings such as MaxEmpty_mm and the
    // six status flags. Readings of class 9 have to say so.
    std::int32_t classCode = 11;
    // Only ActFirstEchoThreshold_dB sets it, which puts that reading in classes 9 and 11. Zero
    // marks absence, so class 0 can't be given as a second class.
    std::int32_t secondClass = 0;  // 0: none
    // A fixed unit text. Members with a unit-dependent range leave it null, because a constant
    // text would contradict a unit that can be switched.
    const char* unit = nullptr;
    // Selects the type call in number() and the form of all constants in constant(). The last
    // letter of the format has to agree with it: f for Float, i for Integer, u for Unsigned.
    NumberType kind = NumberType::Float;
    // An integer or unsigned row has to set it, as the default of 0 would be handed on unchanged.
    // The rows here use 1 or 2.
    std::int32_t size = 0;  // integer and unsigned only
    // Optional, so that a default of 0 differs from no default: the safety distance writes 0.0,
    // while the simulated distance writes nothing.
    std::optional<double> defaultValue{};
    // Passed on even when empty, so a row without a format would still set an empty one.
    const char* format = "";  // the display format; a setting's edit format too
    // Give minimum and maximum together or not at all. The announcement of a range looks at the
    // minimum alone, but the range itself is written only when both are present. Integer limits
    // fit as well, because a double holds every 32-bit integer exactly.
    std::optional<double> minimum{};
    std::optional<double> maximum{};
    // Takes precedence over minimum and maximum. It points to one of the constants above, whose
    // static storage is what lets the whole table be a compile-time constant.
    const UnitRange* range = nullptr;  // a unit-dependent range in place of a constant one
};

// clang-format off
constexpr auto kNumbers = std::to_array<NumberMember>({
    {.offset = sensor_channel::USMapRecordDistance_mm,
     .label = "|en|range of mapping|de|Bereich Ausblend|es|ajuste del mapa|it|dist. mappa man.|nl|bereik uitwaard.|fr|Plage suppress.",
     .help = texts::kMapRangeHelp, .defaultValue = 1.0, .format = "11.3f", .range = &kUpToMaxEmpty},
    {.offset = sensor_channel::MapRecordDist_mm, .access = Access::ReadOnlySetting, .label = "|en|range of mapping",
     .help = "|en|input of mapping range", .format = "8.3f", .minimum = 0.0, .maximum = 999999.0},
    {.offset = sensor_channel::USSimDistanceValue_mm, .label = "|en|sim value", .format = "11.3f", .range = &kSignedDistance},
    {.offset = sensor_channel::USSafetyDistance_mm, .numberedLabel = &texts::kSafetyDistance, .help = texts::kSafetyDistanceHelp,
     .defaultValue = 0.0, .format = "11.3f", .range = &kUpToMaxEmpty},
    {.offset = sensor_channel::USOnNoEchoDelayTime_s, .numberedLabel = &texts::kDelaySensor, .help = texts::kNoEchoDelayHelp,
     .unit = "|en|s", .kind = NumberType::Unsigned, .size = 2, .defaultValue = 60, .format = "4u", .minimum = 0,
     .maximum = 4000},
    {.offset = sensor_channel::USSensorTemperature_DegC, .access = Access::Reading,
     .label = "|en|act. temperature|de|Akt. Temperatur", .classCode = 9, .format = "9.1f"},
    {.offset = sensor_channel::USSensorTemperature_DegC_SERVICE, .access = Access::Reading, .label = "|en|act. temperature",
     .classCode = 9, .format = "9.1f"},
    {.offset = sensor_channel::USExternalTempValue_DegC, .access = Access::Reading, .label = "|en|ext. temperature", .classCode = 9,
     .format = "9.1f"},
    {.offset = sensor_channel::USMaxMeasuredTemp_DegC, .access = Access::Reading,
     .label = texts::kMaxValue,
     .classCode = 9, .defaultValue = -273.0, .format = "9.1f"},
    {.offset = sensor_channel::USMaxMeasuredTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|max. value", .classCode = 9,
     .defaultValue = -273.0, .format = "9.1f"},
    {.offset = sensor_channel::USMinMeasuredTemp_DegC, .access = Access::Reading,
     .label = texts::kMinValue,
     .classCode = 9, .defaultValue = 1000.0, .format = "9.1f"},
    {.offset = sensor_channel::USMinMeasuredTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|min. value", .classCode = 9,
     .defaultValue = 1000.0, .format = "9.1f"},
    {.offset = sensor_channel::USAirTempValue_DegC, .access = Access::Reading, .label = "|en|effective temp", .classCode = 9,
     .format = "9.1f"},
    {.offset = sensor_channel::MaxValidSensorTemp_DegC, .access = Access::Reading, .numberedLabel = &texts::kMaxSensorTemperature,
     .defaultValue = 0.0, .format = "4.1f"},
    {.offset = sensor_channel::MaxValidSensorTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|max.temp. sen.",
     .format = "4.1f"},
    {.offset = sensor_channel::USValOnTempSensDef_DegC, .label = "|en|temp at warn.", .format = "9.1f", .range = &kTemperature},
    {.offset = sensor_channel::USPriorityLevel,
     .label = "|en|sensor priority|de|Sensorpriorität|es|prioridad sensor|it|priorità sens.|nl|Sensor priorit.|fr|priorité capteur"_t,
     .kind = NumberType::Unsigned, .size = 1, .defaultValue = 1, .format = "3u", .minimum = 1, .maximum = 255},
    {.offset = sensor_channel::USSSignalToNoiseRatio_dB, .access = Access::Reading, .numberedLabel = &texts::kEchoQuality,
     .classCode = 9, .unit = "|en|dB", .defaultValue = 0.0, .format = "9.1f"},
    {.offset = sensor_channel::SmoothWindowSize_mm, .label = "|en|env. smoothing", .format = "8.1f", .range = &kServiceDistance},
    {.offset = sensor_channel::SGWindowSize_mm, .label = "|en|SG smoothing", .format = "8.1f", .range = &kServiceDistance},
    {.offset = sensor_channel::InnovationNeg, .label = "|en|env. stat. down", .kind = NumberType::Unsigned, .size = 2, .format = "2u",
     .minimum = 0, .maximum = 32},
    {.offset = sensor_channel::InnovationPos, .label = "|en|env. stat. up", .kind = NumberType::Unsigned, .size = 2, .format = "2u",
     .minimum = 0, .maximum = 32},
    {.offset = sensor_channel::MinSN_dB, .label = "|en|minimum S/N", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = sensor_channel::WeightingAdder_dB, .label = "|en|weight. offset", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = sensor_channel::FacScanRate_mm, .label = "|en| FAC/FMC scanr.", .format = "6.1f", .range = &kServiceDistance},
    {.offset = sensor_channel::SensorTempResistance_Ohm, .access = Access::Reading, .label = "|en| temp.resistor", .classCode = 9,
     .unit = "|en|Ohm", .format = "6.1f"},
    {.offset = sensor_channel::USDistanceForSpeedCorr_mm, .label = "|en|dipping dist.", .format = "11.3f",
     .range = &kServiceDistance},
    {.offset = sensor_channel::SonicSpeedTCoef_m_s_sqrtK, .label = "|en|temp.coefficient", .format = "14.6f", .minimum = 1.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::ActSpeedOfSound_m_s, .access = Access::Reading, .label = "|en|sonic speed", .classCode = 9,
     .unit = "|en|m/s", .format = "6.1f"},
    {.offset = sensor_channel::ParableFitWindow_mm, .label = "|en|parable window", .format = "11.3f", .range = &kServiceDistance},
    {.offset = sensor_channel::MaxEchoWidthGravity_mm, .label = "|en|gravity window", .format = "11.3f",
     .range = &kServiceDistance},
    {.offset = sensor_channel::FiltKonstMin_s, .label = "|en|min. low pass", .unit = "|en|s", .format = "11.3f", .minimum = 0.0,
     .maximum = 3600.0},
    {.offset = sensor_channel::ReferenceDistance_mm, .label = "|en|reference dist", .format = "11.3f", .range = &kDistance},
    {.offset = sensor_channel::RefDistanceWindowSize_mm, .label = "|en|ref. window", .format = "11.3f", .range = &kReferenceWindow},
    {.offset = sensor_channel::FirstEchoThreshold_dB, .label = "|en|weight.crv.FEF", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::FirstEchoFixFactor_dB, .label = "|en|max echo FEF", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::FirstEchoAt0dBEchoAmpl_dB, .label = "|en|FEF", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = sensor_channel::AmplFor0dBFirstEcho_dB, .label = "|en|FEF threshold", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::FirstEchoNearDist_mm, .label = "|en|near distance", .format = "11.3f", .range = &kDistance},
    {.offset = sensor_channel::FirstEchoFacAtNearDist_dB, .label = "|en|FEF near dist.", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::FirstEchoFarDist_mm, .label = "|en|far distance", .format = "11.3f", .range = &kDistance},
    {.offset = sensor_channel::FirstEchoFacAtFarDist_dB, .label = "|en|FEF far dist.", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::ActFirstEchoThreshold_dB, .access = Access::Reading, .label = "|en|present FEF", .classCode = 9,
     .secondClass = 11, .unit = "|en|dB", .format = "3.1f"},
    {.offset = sensor_channel::MappingAdder_dB, .label = "|en|mapping offset", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = sensor_channel::MapWindowSize_mm, .label = "|en|map scanrate", .format = "11.3f", .range = &kServiceDistance},
    {.offset = sensor_channel::NoiseLevelMean_dB, .access = Access::Reading, .label = "|en|average noise", .classCode = 9,
     .unit = "|en|dB", .format = "3.1f"},
    {.offset = sensor_channel::CycleTime_ms, .access = Access::Reading, .label = "|en|cycl. time", .classCode = 9, .unit = "|en|ms",
     .kind = NumberType::Unsigned, .size = 2, .format = "5u"},
    {.offset = sensor_channel::FillingNoiseThreshold_dB, .label = "|en|noise threshold", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = sensor_channel::SensorTypeResistance_Ohm, .access = Access::Reading, .label = "|en|recog.resit.val.", .classCode = 9,
     .unit = "|en|Ohm", .format = "6.1f"},
    {.offset = sensor_channel::SpecialMeasGlobalMessage, .access = Access::Reading, .label = "|en|stat.temp/recog", .classCode = 9,
     .kind = NumberType::Integer, .size = 2, .format = "6i"},
    {.offset = sensor_channel::EESensorTableIndex, .label = "|en|serv.sen.index", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::EESensorTableValue, .label = "|en|serv.sen.value", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::BlockDistance_mm, .label = "|en|blocking dist.", .defaultValue = 0.3, .format = "11.3f",
     .range = &kDistance},
    {.offset = sensor_channel::USSendFreqCalculationType, .label = "|en|frequency mode", .kind = NumberType::Unsigned, .size = 2,
     .format = "8u", .minimum = 1, .maximum = 3},
    {.offset = sensor_channel::USSendFrequency_Hz, .access = Access::Reading, .label = "|en|used frequency", .classCode = 9,
     .unit = "|en|Hz", .format = "8.1f"},
    {.offset = sensor_channel::USConstSendFrequency_Hz, .label = "|en|constant freq.", .unit = "|en|Hz", .defaultValue = 4000.0,
     .format = "8.1f", .minimum = 1000.0, .maximum = 99999.0},
    {.offset = sensor_channel::USSendFreqForResonance_Hz, .label = "|en|reson.stim.freq.", .unit = "|en|Hz", .defaultValue = 2000.0,
     .format = "8.1f", .minimum = 1000.0, .maximum = 99999.0},
    {.offset = sensor_channel::USPeakFrequency_Hz, .access = Access::Reading, .label = "|en|reson. freq.", .classCode = 9,
     .unit = "|en|Hz", .format = "8.1f"},
    {.offset = sensor_channel::USPeakFrequencyStatus, .access = Access::Reading, .label = "|en|stat.reson.freq", .classCode = 9,
     .kind = NumberType::Integer, .size = 2, .format = "8i"},
    // Five debug pairs, an index and a value each; the labels carry 190-194 in every channel.
    {.offset = sensor_channel::USDebugMeasurementIndex, .label = "|en|index 190", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::USDebugMeasurementValue, .label = "|en|value 190", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::USDebugProcessHkIndex, .label = "|en|index 191", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::USDebugProcessHkValue, .label = "|en|value 191", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::USDebugStatAlgoIndex, .label = "|en|index 192", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::USDebugStatAlgoValue, .label = "|en|value 192", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::USDebugDynAlgoIndex, .label = "|en|index 193", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::USDebugDynAlgoValue, .label = "|en|value 193", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::USDebugPostProcessIndex, .label = "|en|index 194", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = sensor_channel::USDebugPostProcessValue, .label = "|en|value 194", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = sensor_channel::MaxLevelDistance_mm, .access = Access::Reading, .label = "|en|max meas dist", .format = "11.3f"},
    {.offset = sensor_channel::MaxEmpty_mm, .access = Access::Reading, .format = "11.3f"},
    {.offset = sensor_channel::EchoAbsAmpl_dB, .access = Access::Reading, .label = "|en|pres. amplitude", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = sensor_channel::EchoAmplOverMap_dB, .access = Access::Reading, .label = "|en|ampl. over map.", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = sensor_channel::EchoAmplOverWC_dB, .access = Access::Reading, .label = "|en|amp.ov.weightcrv", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = sensor_channel::ZeroDistance_mm, .label = "|en|zero distance", .format = "11.3f", .range = &kSignedServiceDistance},
    {.offset = sensor_channel::AddSampleDistance_mm, .label = "|en|add.sample dist.", .format = "11.3f",
     .range = &kSignedServiceDistance},
    // Six status flags of the channel.
    {.offset = sensor_channel::USVAStandard, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = sensor_channel::USVAService, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = sensor_channel::USVAAcknSafetyDistAlarm, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2,
     .format = "0u"},
    {.offset = sensor_channel::USVAExtTempFunction, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = sensor_channel::USVASimDistanceValue, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = sensor_channel::USVASensorrecognition, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = sensor_channel::JumpDelayRemainTime_s, .access = Access::Reading, .label = "|en|delay timer", .classCode = 9,
     .unit = "|en|s", .format = "6.1f"},
    {.offset = sensor_channel::EchoFoundDelayTime_s, .label = "|en|echo found delay", .unit = "|en|s", .kind = NumberType::Unsigned,
     .size = 2, .format = "6u", .minimum = 0, .maximum = 999999},
    {.offset = sensor_channel::JumpDelayTimeBase_s, .label = "|en|min. jump delay", .unit = "|en|s", .kind = NumberType::Unsigned,
     .size = 2, .format = "6u", .minimum = 0, .maximum = 999999},
    {.offset = sensor_channel::JumpDelayTime_slope_mm_s, .label = "|en|jump delay", .format = "9.3f", .range = &kSpeed},
    {.offset = sensor_channel::EchoDelayWindowSize_mm, .label = "|en|echo window", .format = "6.1f", .range = &kServiceDistance},
    {.offset = sensor_channel::MergingEchoDist_mm, .label = "|en|merg. echo dist", .format = "11.3f", .range = &kServiceDistance},
    {.offset = sensor_channel::MergingRatio_perc, .label = "|en|merging ratio", .unit = "|en|%", .kind = NumberType::Unsigned, .size = 2,
     .format = "3u", .minimum = 0, .maximum = 100},
    {.offset = sensor_channel::ReactionTime_s, .label = "|en|dead time", .unit = "|en|s", .kind = NumberType::Unsigned, .size = 2,
     .format = "5u", .minimum = 0, .maximum = 16},
    {.offset = sensor_channel::FiltKonstMax_s, .label = "|en|max. low pass", .unit = "|en|s", .format = "11.3f", .minimum = 0.0,
     .maximum = 3600.0},
    {.offset = sensor_channel::InnovAtFiltKonstMax_mm, .label = "|en|delta at min.", .format = "11.3f", .range = &kServiceDistance},
});
// clang-format on

// clang-format off
constexpr auto kEnums = std::to_array<EnumMember>({
    {.offset = sensor_channel::USIdentifiedSensorType, .access = Access::Reading,
     .label = "|en|detected|de|Detektiert|es|detectado|it|rilevato|nl|Gedetecteerd|fr|détecte"_t, .classCode = 9,
     .size = 2, .maxEnumIndex = 200, .enumerators = texts::kIdentifiedSensorTypes},
    {.offset = sensor_channel::USIdentifiedSensorType_SERVICE, .access = Access::Reading, .label = "|en|detected", .classCode = 9,
     .size = 2, .maxEnumIndex = 200, .enumerators = texts::kIdentifiedSensorTypesService},
    {.offset = sensor_channel::USTankShapeWithOpenLevel,
     .label = "|en|tank shape|de|Tankgeometrie|es|forma del dep.|it|Forma serbatoio|nl|Tankvorm|fr|Forme réservoir"_t,
     .size = 2, .defaultValue = 4, .enumerators = texts::kTankShapes},
    {.offset = sensor_channel::USMediumProperty,
     .label = "|en|medium property|de|Medium Eigensch.|es|atributo medio|it|caratt.del prod.|nl|produktconstante|fr|Caract. prod.",
     .size = 1, .defaultValue = 0, .enumerators = texts::kMediumProperties},
    {.offset = sensor_channel::USProcessCondLiquidSolid,
     .label = "|en|process cond.|de|Messbedingungen|es|cond. proceso|it|condiz. Processo|nl|proces conditier|fr|Cond. process",
     .size = 1, .defaultValue = 1, .enumerators = texts::kProcessConditions},
    {.offset = sensor_channel::USAWPStatus, .access = Access::Reading, .numberedLabel = &texts::kSensorStatus, .size = 1,
     .defaultValue = 0, .enumerators = texts::kModificationStates},
    {.offset = sensor_channel::USCheckDistance,
     .label = "|en|check distance|de|Distanz prüfen|es|comprob. dist.|it|Controll. dist.|nl|check afstand|fr|Vérifier dist."_t,
     .size = 2, .defaultValue = 0, .enumerators = texts::kDistanceChecks},
    {.offset = sensor_channel::USRecordMapToDo,
     .label = "|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping",
     .size = 2, .maxEnumIndex = 1, .enumerators = texts::kNoYes},
    {.offset = sensor_channel::USSimDistanceMode, .label = "|en|sim distance", .size = 1, .maxEnumIndex = 1,
     .enumerators = texts::kSimulationModes},
    {.offset = sensor_channel::USDistanceUnit16,
     .label = texts::kDistanceUnit,
     .help = texts::kDistanceUnitHelp, .size = 2, .maxEnumIndex = profile::kInch, .enumerators = texts::kDistanceUnits},
    {.offset = sensor_channel::USInSafetyDistance, .numberedLabel = &texts::kInSafetyDistance, .size = 1, .defaultValue = 1,
     .enumerators = texts::kSafetyReactions},
    {.offset = sensor_channel::USAcknSafetyDistanceAlarm, .numberedLabel = &texts::kResetSensor, .size = 1, .maxEnumIndex = 1,
     .enumerators = texts::kNoYes},
    {.offset = sensor_channel::USTemperatureUnit16,
     .label = texts::kTemperatureUnit,
     .help = texts::kTemperatureUnitHelp, .size = 2, .maxEnumIndex = profile::kDegreeFahrenheit, .enumerators = texts::kTemperatureUnits},
    {.offset = sensor_channel::USClearMinMaxMeasuredTemp_DEVICE, .label = "|en|min/maxT reset", .size = 1, .maxEnumIndex = 3,
     .enumerators = texts::kMinMaxResets},
    {.offset = sensor_channel::USOnHighMeasuredTemp, .numberedLabel = &texts::kOvertemperature, .size = 1, .defaultValue = 1,
     .enumerators = texts::kTemperatureReactions},
    {.offset = sensor_channel::USSensorDetectManualStart,
     .label = "|en|recognition man.|de|Kennung manuell|es|reconocim manual|it|riconosc.manuale|nl|mauele herkenn.|fr|Reconnais. Manu.",
     .size = 2, .maxEnumIndex = 1, .enumerators = texts::kManualStart},
    {.offset = sensor_channel::WeightingMode, .label = "|en|weight. curve", .size = 2, .maxEnumIndex = 5,
     .enumerators = texts::kWeightingModes},
    {.offset = sensor_channel::RefineMaxPosMode, .label = "|en|echo detec. type", .size = 2, .maxEnumIndex = 5,
     .enumerators = texts::kRefinementModes},
    {.offset = sensor_channel::FirstEchoMode, .label = "|en|first echo sel", .size = 2, .maxEnumIndex = 4,
     .enumerators = texts::kFirstEchoModes},
    {.offset = sensor_channel::ListeningOn, .label = "|en|noise recog.", .size = 2, .maxEnumIndex = 1,
     .enumerators = texts::kEnglishNoYes},
    {.offset = sensor_channel::USStoredSensorType, .access = Access::Reading, .label = "|en|stored sensor", .size = 2,
     .maxEnumIndex = 18, .enumerators = texts::kStoredSensorTypes},
    {.offset = sensor_channel::USSensorDetectUseEESensor, .label = "|en|service sensor", .size = 2, .maxEnumIndex = 1,
     .enumerators = texts::kEnglishNoYes},
    {.offset = sensor_channel::USDistUnitService16, .access = Access::Reading, .size = 2, .maxEnumIndex = profile::kInch,
     .enumerators = texts::kServiceDistanceUnits},
    {.offset = sensor_channel::USDistUnitPerSecService16, .access = Access::Reading, .size = 2, .maxEnumIndex = profile::kInchPerSecond,
     .enumerators = texts::kServiceSpeedUnits},
});
// clang-format on

// Members with an action list, an online-only enumerator or a per-channel default: their rows here,
// their own functions below.
constexpr EnumMember kOperationMode{
    .offset = sensor_channel::USOperationMode,
    .label =
        "|en|sensor operation|de|Sensorbetrieb|es|tipo sensor|it|operaz.sensore|nl|sensorfunctie|fr|Fonction.sonde",
    .size = 1,
    .defaultValue = 0,
    .enumerators = texts::kOperationModes};
// Like each enumeration described here, it sets either defaultValue or maxEnumIndex, not both. Its
// two-step action list is added by detectionMode.
constexpr EnumMember kDetectionMode{
    .offset = sensor_channel::USSensorDetectionMode,
    .label =
        "|en|sensor selection|de|Sensorwahl|es|selección sensor|it|selez.sensore|nl|Sensorkeuze|fr|choix capteur"_t,
    .size = 2,
    .defaultValue = 0,
    .enumerators = texts::kDetectionModes};
// The counterpart of USRecordMapToDo in the table above: label, size and answers are the same, and
// the class, 12 instead of the row's unstated one, is set apart. Change the texts of both
// together, since they stand for the same command.
constexpr EnumMember kRecordMapLocal{
    .offset = sensor_channel::USRecordMapToDo_LOCAL,
    .label =
        "|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping",
    .classCode = 12,
    .size = 2,
    .maxEnumIndex = 1,
    .enumerators = texts::kNoYes};
// Holds only the states offered at all times. The extra entry for deleting is added by mapStatus;
// maxEnumIndex stays 2 whether or not that entry is present.
constexpr EnumMember kMapStatus{.offset = sensor_channel::USActivateClearMap,
                                .label = texts::kStatusLabel,
                                .size = 2,
                                .maxEnumIndex = 2,
                                .enumerators = texts::kMapStates};
// Matches the row USClearMinMaxMeasuredTemp_DEVICE in label, size, highest index and choices; the
// class 12 is what differs. The choices have to stay equal, because what is picked here is what
// gets sent to the device variable.
constexpr EnumMember kClearMinMax{.offset = sensor_channel::USClearMinMaxMeasuredTemp,
                                  .label = "|en|min/maxT reset",
                                  .classCode = 12,
                                  .size = 1,
                                  .maxEnumIndex = 3,
                                  .enumerators = texts::kMinMaxResets};
// Serves nine of the ten channels. Apart from the default it must stay equal to the constant
// below, as both describe the same member at the same offset.
constexpr EnumMember kTemperatureSensorDefect{.offset = sensor_channel::USOutputOnTempSensDefect,
                                              .numberedLabel = &texts::kDefectTemperatureSensor,
                                              .size = 1,
                                              .defaultValue = 0,
                                              .enumerators = texts::kTemperatureReactions};
// Channel 2 gives this reaction the default 1 ("warning") where every other channel has 0 ("alarm").
constexpr EnumMember kTemperatureSensorDefectChannel2{.offset = sensor_channel::USOutputOnTempSensDefect,
                                                      .numberedLabel = &texts::kDefectTemperatureSensor,
                                                      .size = 1,
                                                      .defaultValue = 1,
                                                      .enumerators = texts::kTemperatureReactions};
// The "reset" choice is left out on purpose, because detectionWindow adds it depending on the
// connection.
constexpr EnumMember kDetectionWindow{
    .offset = sensor_channel::USDetectionWindow,
    .label =
        "|en|detection window|de|Fensterung|es|ventana d detec.|it|finestra di ispz|nl|Detectie venster|fr|Fenêtre détec."_t,
    .size = 2,
    .defaultValue = 0,
    .enumerators = texts::kDetectionWindowStates};

// ---- The forms --------------------------------------------------------------------------------

// The constant `value` as the member's type holds it.
CDDCommonVariant constant(const NumberMember& m, double value) {
    // Float members keep the double, so 0.3 stays a fraction and 0 is still held as a
    // floating-point value.
    if (m.kind == NumberType::Float) return CDDCommonVariant(value);
    // The cast cuts off any fraction: 60.0 becomes 60, but 2.5 would become 2. Unsigned members
    // pass through a signed 32-bit value as well, so constants must not exceed 2147483647; the
    // largest in the table is 999999.
    return CDDCommonVariant(static_cast<std::int32_t>(value));
}

// Kept apart from number() because both of its branches need it, at different points in their
// order of calls.
void putClasses(VariableForm& v, const NumberMember& m) {
    // The 0 must not get into the list, where it would count as a class of its own. A row with 9
    // and 0 gives {9}, one with 9 and 11 gives {9, 11}.
    if (m.secondClass == 0) {
        v.classes({m.classCode});
    } else {
        v.classes({m.classCode, m.secondClass});
    }
}

// Turns one row into the calls that describe the variable. For USOnNoEchoDelayTime_s in channel 3:
// writable, numbered label, help, class 11, unit s, unsigned type of size 2 with a range, default
// 60, "4u" for display and editing, then the range 0 to 4000.
void number(VariableForm& v, const NumberMember& m) {
    // The two branches make their first calls in a different order, label before handling for
    // readings and handling before label otherwise. Keep that when adding a call.
    if (m.access == Access::Reading) {
        putLabel(v, m.label, m.numberedLabel);
        putClasses(v, m);
        putHandling(v, false);
    } else {
        // True for Setting alone. MapRecordDist_mm, a ReadOnlySetting, gets false here and yet
        // receives its help and edit format like any setting.
        putHandling(v, m.access == Access::Setting);
        putLabel(v, m.label, m.numberedLabel);
        // A null pointer means the row has no help, so no call is made rather than one with an
        // empty text.
        if (m.help != nullptr) v.help(m.help);
        putClasses(v, m);
    }
    if (m.unit != nullptr) v.constantUnit(m.unit);
    // Worked out before the type is set because the type call wants to know whether a range will
    // follow. It must agree with the branches at the end of this function that write the range.
    const bool hasRange = m.range != nullptr || m.minimum.has_value();
    // There is no default branch: a new NumberType would get no type call until it has a case
    // here, and constant() would treat it as an integer.
    switch (m.kind) {
        case NumberType::Float: v.floatType(hasRange); break;
        case NumberType::Integer: v.signedType(m.size, hasRange); break;
        case NumberType::Unsigned: v.unsignedType(m.size, hasRange); break;
    }
    // Tests whether a default is present, not whether it is nonzero, so a row with 0.0 does get
    // its default.
    if (m.defaultValue) v.defaultValue(constant(m, *m.defaultValue));
    v.displayFormat(m.format);
    // Settings show and edit a number in the same format, so an edited value isn't rounded
    // differently from the displayed one. Readings can't be edited and get none.
    if (m.access != Access::Reading) v.editFormat(m.format);
    // A unit-dependent range depends on the item's channel and on current values, so it is found
    // anew on each calculation; the constant one comes straight from the row.
    if (m.range != nullptr) {
        unitRange(v, *m.range);
    } else if (m.minimum && m.maximum) {
        // Both limits pass through constant(), so an unsigned member gets integer limits that
        // match its type and its default.
        v.range(constant(m, *m.minimum), constant(m, *m.maximum));
    }
}

// One function for all rows of kNumbers. The row travels with the binding, so a new plain number
// needs only a table row and no function.
void numberRow(VariableForm& v, const NumberMember& m) { number(v, m); }
// The same for kEnums. Members with additions of their own don't come through here; their
// functions call enumeration themselves and then add to the result.
void enumRow(VariableForm& v, const EnumMember& m) { enumeration(v, m); }

// ---- Members with logic of their own --------------------------------------------------------

// Writing the operation mode starts the channel's polling.
void operationMode(VariableForm& v) {
    // The plain enumeration comes first, and the action list is added to it. The other functions
    // in this section that start from an EnumMember follow the same pattern.
    enumeration(v, kOperationMode);
    // The method is looked up by instance, so writing the mode of channel 3 starts the polling of
    // channel 3 and leaves the others alone.
    v.postWriteActions({method(v, sensor_channel::method::start_polling)});
}

// Writing the detection mode starts the polling, then waits out the errors 103 and 153.
void detectionMode(VariableForm& v) {
    enumeration(v, kDetectionMode);
    // The order matters, since the waiting concerns what the polling has started. The first method
    // belongs to the channel; avoid_W103 is a shared item with the same ID for all channels, which
    // is why it doesn't go through method().
    v.postWriteActions({method(v, sensor_channel::method::start_polling), ids::avoid_W103});
}

// The module-side record command; its post-edit method sends it to the device.
void recordMapLocal(VariableForm& v) {
    enumeration(v, kRecordMapLocal);
    // Attached to editing, not to writing as with the two modes above: the local variable serves
    // only to take the user's choice, and the method carries it on.
    v.postEditActions({method(v, sensor_channel::method::post_edit_USRecordMapToDo)});
}

// The map status offers "delete mapping" only online.
void mapStatus(VariableForm& v) {
    enumeration(v, kMapStatus);
    // Tested on each calculation, so the choice comes and goes with the connection. Offline the
    // member still has all the states of kMapStates.
    if (v.value(ids::is_Online) != 0) v.enumerator(texts::kDeleteMapping.value, texts::kDeleteMapping.description);
}

// The reaction to a defective temperature sensor; channel 2 differs in its default.
void temperatureSensorDefect(VariableForm& v) {
    // Instances count from 1, so 2 is channel 2 itself and not the third one. The choice is made
    // here and not in the table because a table row is shared by all ten channels.
    enumeration(v, v.instance() == 2 ? kTemperatureSensorDefectChannel2 : kTemperatureSensorDefect);
}

// The module-side min/max reset selector; its post-edit method sends it to the device.
void clearMinMax(VariableForm& v) {
    enumeration(v, kClearMinMax);
    // The method belongs to the item's own channel, so resetting one channel's minimum and maximum
    // does not touch the others.
    v.postEditActions({method(v, sensor_channel::method::post_edit_USClearMinMaxMeasuredTemp)});
}

// The detection window offers "reset" only online.
void detectionWindow(VariableForm& v) {
    enumeration(v, kDetectionWindow);
    // Any nonzero value counts as online. The entry is added after those of the constant, so the
    // order of the fixed choices is the same online and offline.
    if (v.value(ids::is_Online) != 0)
        v.enumerator(texts::kDetectionWindowReset.value, texts::kDetectionWindowReset.description);
}

// The measured distance, shown with the device's number of decimals; its guard compares with 0
// in every channel.
void sensorValue(VariableForm& v) {
    // Written out instead of being a table row, because a row can hold only a constant format. The
    // false passed to floatType says that no range follows, and none is set.
    v.label("|en|act. distance|de|akt. Distanz").classes({9}).handling({Read}).floatType(false).defaultValue(0.0);
    // With 2 blocks present, channel 8 passes this guard although its other guards, which want
    // more than 5, fail. Using guardOf here would change the displayed decimals in channels 6-10.
    v.displayFormat(channels::decimalsFormat(v, kAnyChannelGuard));
}
// Differs from sensorValue in two points: the label is English only, and there is no default
// value.
void sensorValueService(VariableForm& v) {
    v.label("|en|act. distance").classes({9}).handling({Read}).floatType(false);
    v.displayFormat(channels::decimalsFormat(v, kAnyChannelGuard));
}

// The blocking distance as the device reports it, shown with the device's number of decimals.
void blockDistanceReadonly(VariableForm& v) {
    // The default of 0.3 equals that of the writable BlockDistance_mm row; change both together.
    // Unlike that row, this one has no range, since the user can't enter a value.
    v.label(
         "|en|blocking dist.|de|Blockdistanz|es|dist de bloqueo|it|Dist. di blocco|nl|blokafstand|fr|Distance blocage")
        .classes({11})
        .handling({Read})
        .floatType(false)
        .defaultValue(0.3);
    // Here the channel's own guard applies, unlike the two sensor values: channels 6-10 need more
    // than 5 blocks.
    v.displayFormat(channels::decimalsFormat(v, guardOf(v.instance())));
}

// ---- Bindings -------------------------------------------------------------------------------

constexpr auto kOwnBindings = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(sensor_channel::family, sensor_channel::USOperationMode, asVariable<operationMode>),
    bindFamily(sensor_channel::family, sensor_channel::USSensorDetectionMode, asVariable<detectionMode>),
    bindFamily(sensor_channel::family, sensor_channel::USRecordMapToDo_LOCAL, asVariable<recordMapLocal>),
    bindFamily(sensor_channel::family, sensor_channel::USActivateClearMap, asVariable<mapStatus>),
    bindFamily(sensor_channel::family, sensor_channel::USSensorValue_mm, asVariable<sensorValue>),
    bindFamily(sensor_channel::family, sensor_channel::USSensorValue_mm_SERVICE, asVariable<sensorValueService>),
    bindFamily(sensor_channel::family, sensor_channel::USClearMinMaxMeasuredTemp, asVariable<clearMinMax>),
    bindFamily(sensor_channel::family, sensor_channel::USOutputOnTempSensDefect, asVariable<temperatureSensorDefect>),
    bindFamily(sensor_channel::family, sensor_channel::BlockDistanceReadonly_mm, asVariable<blockDistanceReadonly>),
    bindFamily(sensor_channel::family, sensor_channel::USDetectionWindow, asVariable<detectionWindow>),
});

// Every row of the two tables at its offset in all ten channels, then the members of their own.
constexpr auto kCalculators = [] {
    // The size is the sum of the three tables, so a new row in one of them needs no change here.
    // The elements start out empty and each is overwritten exactly once below.
    std::array<Binding<AttributeCalculator>, kNumbers.size() + kEnums.size() + kOwnBindings.size()> all{};
    // Runs on through all three loops. The table is built at compile time, so an index past the
    // end would stop the build instead of writing out of bounds.
    std::size_t at = 0;
    // The loop takes each row by reference, so withRow is given the element of the static table
    // and not a copy that ends with the loop.
    for (const NumberMember& row : kNumbers)
        all[at++] = bindFamily(sensor_channel::family, row.offset, asVariable<numberRow>).withRow(row);
    // Continues where the numbers ended: with 92 of them, the first enumeration lands at index 92.
    for (const EnumMember& row : kEnums)
        all[at++] = bindFamily(sensor_channel::family, row.offset, asVariable<enumRow>).withRow(row);
    // These are complete bindings already and carry no row, because each of their functions names
    // its own constants.
    for (const auto& b : kOwnBindings) all[at++] = b;
    return all;
}();

// Every one of the channel's member offsets has exactly one calculator.
constexpr bool coversEveryMemberOnce() {
    // Starts at zero for every offset. An offset outside the array would be an invalid access
    // during compile-time evaluation and so a build error.
    std::array<int, sensor_channel::kVariables> seen{};
    // Each binding covers its offset in all ten channels, so it is counted once and not ten times.
    // offsetOf turns the ID stored in the binding back into the member's offset.
    for (const auto& b : kCalculators) ++seen[static_cast<std::size_t>(sensor_channel::family.offsetOf(b.first))];
    // A count of 0 is a member without a calculator, and 2 is one bound twice, for instance both
    // as a table row and among kOwnBindings.
    for (const int count : seen)
        if (count != 1) return false;
    return true;
}
// Currently 92 numbers, 24 enumerations and 10 members of their own make the 126. Moving a member
// from a table to its own function means removing the row and adding the binding in the same
// change, or the build stops here.
static_assert(kCalculators.size() == static_cast<std::size_t>(sensor_channel::kVariables) && coversEveryMemberOnce());

}  // namespace

// The only name outside the unnamed namespace: all calculators above are reached through it. It
// supplies calculators alone, and the last two lists stay empty. kCalculators has static storage
// and so lasts as long as the program.
const AreaBindings kChannelVariables{"items::sensor::kChannelVariables", kCalculators, {}, {}};

}  // namespace items::sensor
