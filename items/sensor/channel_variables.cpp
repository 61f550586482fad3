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

namespace ch = families::sensor_channel;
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
BlockGuard guardOf(std::int32_t k) { return {ids::RBActualNumberOfUSBlocks, ch::blockThreshold(k)}; }
// A guard that compares with 0 in every channel, also in channels 6-10.
constexpr BlockGuard kAnyChannelGuard{ids::RBActualNumberOfUSBlocks, 0};

// The ID of the member at `offset` in the channel of the item being asked for.
std::int32_t member(VariableForm& v, std::int32_t offset) { return ch::family.id(v.instance(), offset); }
std::int32_t method(VariableForm& v, std::int32_t offset) { return ch::methods.id(v.instance(), offset); }

// ---- Unit-dependent ranges ------------------------------------------------------------------

// The service units: mm (999999.0) and inch; mm/s and in/s; the temperature in °C and °F.
constexpr auto kServiceLengthCases = std::to_array<UnitCase>({{profile::kInch, 39370.0}});
constexpr UnitSelection kServiceLength{kServiceLengthCases, 999999.0};
constexpr auto kSpeedCases = std::to_array<UnitCase>({{1066, 39370.0}});
constexpr UnitSelection kSpeedLimit{kSpeedCases, 999999.0};
constexpr auto kTemperatureMinimumCases = std::to_array<UnitCase>({{1002, -459.4}});
constexpr UnitSelection kTemperatureMinimum{kTemperatureMinimumCases, -273.0};
constexpr auto kTemperatureMaximumCases = std::to_array<UnitCase>({{1002, 1832.0}});
constexpr UnitSelection kTemperatureMaximum{kTemperatureMaximumCases, 1000.0};

// A range chosen by one of the channel's unit variables, inside the channel's block-count guard.
struct UnitRange {
    std::int32_t unitOffset = 0;
    UnitSelection minimum{};
    UnitSelection maximum{};
    bool anyChannelGuard = false;  // the guard compares with 0 in every channel
    bool upToMaxEmpty = false;     // the maximum: the channel's current maximum empty distance
};

constexpr UnitRange kDistance{.unitOffset = ch::USDistanceUnit16, .minimum = kZero, .maximum = kLength};
constexpr UnitRange kSignedDistance{.unitOffset = ch::USDistanceUnit16, .minimum = kLength.below(), .maximum = kLength};
constexpr UnitRange kUpToMaxEmpty{.unitOffset = ch::USDistanceUnit16, .minimum = kZero, .upToMaxEmpty = true};
constexpr UnitRange kServiceDistance{
    .unitOffset = ch::USDistUnitService16, .minimum = kZero, .maximum = kServiceLength};
constexpr UnitRange kSignedServiceDistance{
    .unitOffset = ch::USDistUnitService16, .minimum = kServiceLength.below(), .maximum = kServiceLength};
constexpr UnitRange kReferenceWindow{
    .unitOffset = ch::USDistUnitService16, .minimum = kZero, .maximum = kServiceLength, .anyChannelGuard = true};
constexpr UnitRange kSpeed{.unitOffset = ch::USDistUnitPerSecService16, .minimum = kZero, .maximum = kSpeedLimit};
constexpr UnitRange kTemperature{
    .unitOffset = ch::USTemperatureUnit16, .minimum = kTemperatureMinimum, .maximum = kTemperatureMaximum};

// Minimum then maximum, each with its own guard test and its own read of the unit; up to the maximum
// empty distance, the maximum is that variable's value while the guard holds, else 0.0.
void unitRange(VariableForm& v, const UnitRange& range) {
    const BlockGuard guard = range.anyChannelGuard ? kAnyChannelGuard : guardOf(v.instance());
    const std::int32_t unit = member(v, range.unitOffset);
    v.minimum(channels::unitBound(v, guard, unit, range.minimum));
    if (!range.upToMaxEmpty) {
        v.maximum(channels::unitBound(v, guard, unit, range.maximum));
    } else if (guard.holds(v)) {
        v.maximum(v.value(member(v, ch::MaxEmpty_mm)));
    } else {
        v.maximum(0.0);
    }
}

// ---- The members' rows ----------------------------------------------------------------------

enum class NumberType { Float, Integer, Unsigned };

// A numeric member. A label is a fixed text, one of the numbered labels or, with neither, the empty
// text alone. Constants are floats for a float member, integers otherwise.
struct NumberMember {
    std::int32_t offset = 0;
    Access access = Access::Setting;
    const char* label = nullptr;
    const NumberedLabel* numberedLabel = nullptr;
    const char* help = nullptr;
    std::int32_t classCode = 11;
    std::int32_t secondClass = 0;  // 0: none
    const char* unit = nullptr;
    NumberType kind = NumberType::Float;
    std::int32_t size = 0;  // integer and unsigned only
    std::optional<double> defaultValue{};
    const char* format = "";  // the display format; a setting's edit format too
    std::optional<double> minimum{};
    std::optional<double> maximum{};
    const UnitRange* range = nullptr;  // a unit-dependent range in place of a constant one
};

// clang-format off
constexpr auto kNumbers = std::to_array<NumberMember>({
    {.offset = ch::USMapRecordDistance_mm,
     .label = "|en|range of mapping|de|Bereich Ausblend|es|ajuste del mapa|it|dist. mappa man.|nl|bereik uitwaard.|fr|Plage suppress.",
     .help = texts::kMapRangeHelp, .defaultValue = 1.0, .format = "11.3f", .range = &kUpToMaxEmpty},
    {.offset = ch::MapRecordDist_mm, .access = Access::ReadOnlySetting, .label = "|en|range of mapping",
     .help = "|en|input of mapping range", .format = "8.3f", .minimum = 0.0, .maximum = 999999.0},
    {.offset = ch::USSimDistanceValue_mm, .label = "|en|sim value", .format = "11.3f", .range = &kSignedDistance},
    {.offset = ch::USSafetyDistance_mm, .numberedLabel = &texts::kSafetyDistance, .help = texts::kSafetyDistanceHelp,
     .defaultValue = 0.0, .format = "11.3f", .range = &kUpToMaxEmpty},
    {.offset = ch::USOnNoEchoDelayTime_s, .numberedLabel = &texts::kDelaySensor, .help = texts::kNoEchoDelayHelp,
     .unit = "|en|s", .kind = NumberType::Unsigned, .size = 2, .defaultValue = 60, .format = "4u", .minimum = 0,
     .maximum = 4000},
    {.offset = ch::USSensorTemperature_DegC, .access = Access::Reading,
     .label = "|en|act. temperature|de|Akt. Temperatur", .classCode = 9, .format = "9.1f"},
    {.offset = ch::USSensorTemperature_DegC_SERVICE, .access = Access::Reading, .label = "|en|act. temperature",
     .classCode = 9, .format = "9.1f"},
    {.offset = ch::USExternalTempValue_DegC, .access = Access::Reading, .label = "|en|ext. temperature", .classCode = 9,
     .format = "9.1f"},
    {.offset = ch::USMaxMeasuredTemp_DegC, .access = Access::Reading,
     .label = texts::kMaxValue,
     .classCode = 9, .defaultValue = -273.0, .format = "9.1f"},
    {.offset = ch::USMaxMeasuredTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|max. value", .classCode = 9,
     .defaultValue = -273.0, .format = "9.1f"},
    {.offset = ch::USMinMeasuredTemp_DegC, .access = Access::Reading,
     .label = texts::kMinValue,
     .classCode = 9, .defaultValue = 1000.0, .format = "9.1f"},
    {.offset = ch::USMinMeasuredTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|min. value", .classCode = 9,
     .defaultValue = 1000.0, .format = "9.1f"},
    {.offset = ch::USAirTempValue_DegC, .access = Access::Reading, .label = "|en|effective temp", .classCode = 9,
     .format = "9.1f"},
    {.offset = ch::MaxValidSensorTemp_DegC, .access = Access::Reading, .numberedLabel = &texts::kMaxSensorTemperature,
     .defaultValue = 0.0, .format = "4.1f"},
    {.offset = ch::MaxValidSensorTemp_DegC_SERVICE, .access = Access::Reading, .label = "|en|max.temp. sen.",
     .format = "4.1f"},
    {.offset = ch::USValOnTempSensDef_DegC, .label = "|en|temp at warn.", .format = "9.1f", .range = &kTemperature},
    {.offset = ch::USPriorityLevel,
     .label = "|en|sensor priority|de|Sensorpriorität|es|prioridad sensor|it|priorità sens.|nl|Sensor priorit.|fr|priorité capteur"_t,
     .kind = NumberType::Unsigned, .size = 1, .defaultValue = 1, .format = "3u", .minimum = 1, .maximum = 255},
    {.offset = ch::USSSignalToNoiseRatio_dB, .access = Access::Reading, .numberedLabel = &texts::kEchoQuality,
     .classCode = 9, .unit = "|en|dB", .defaultValue = 0.0, .format = "9.1f"},
    {.offset = ch::SmoothWindowSize_mm, .label = "|en|env. smoothing", .format = "8.1f", .range = &kServiceDistance},
    {.offset = ch::SGWindowSize_mm, .label = "|en|SG smoothing", .format = "8.1f", .range = &kServiceDistance},
    {.offset = ch::InnovationNeg, .label = "|en|env. stat. down", .kind = NumberType::Unsigned, .size = 2, .format = "2u",
     .minimum = 0, .maximum = 32},
    {.offset = ch::InnovationPos, .label = "|en|env. stat. up", .kind = NumberType::Unsigned, .size = 2, .format = "2u",
     .minimum = 0, .maximum = 32},
    {.offset = ch::MinSN_dB, .label = "|en|minimum S/N", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = ch::WeightingAdder_dB, .label = "|en|weight. offset", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = ch::FacScanRate_mm, .label = "|en| FAC/FMC scanr.", .format = "6.1f", .range = &kServiceDistance},
    {.offset = ch::SensorTempResistance_Ohm, .access = Access::Reading, .label = "|en| temp.resistor", .classCode = 9,
     .unit = "|en|Ohm", .format = "6.1f"},
    {.offset = ch::USDistanceForSpeedCorr_mm, .label = "|en|dipping dist.", .format = "11.3f",
     .range = &kServiceDistance},
    {.offset = ch::SonicSpeedTCoef_m_s_sqrtK, .label = "|en|temp.coefficient", .format = "14.6f", .minimum = 1.0,
     .maximum = 999999.0},
    {.offset = ch::ActSpeedOfSound_m_s, .access = Access::Reading, .label = "|en|sonic speed", .classCode = 9,
     .unit = "|en|m/s", .format = "6.1f"},
    {.offset = ch::ParableFitWindow_mm, .label = "|en|parable window", .format = "11.3f", .range = &kServiceDistance},
    {.offset = ch::MaxEchoWidthGravity_mm, .label = "|en|gravity window", .format = "11.3f",
     .range = &kServiceDistance},
    {.offset = ch::FiltKonstMin_s, .label = "|en|min. low pass", .unit = "|en|s", .format = "11.3f", .minimum = 0.0,
     .maximum = 3600.0},
    {.offset = ch::ReferenceDistance_mm, .label = "|en|reference dist", .format = "11.3f", .range = &kDistance},
    {.offset = ch::RefDistanceWindowSize_mm, .label = "|en|ref. window", .format = "11.3f", .range = &kReferenceWindow},
    {.offset = ch::FirstEchoThreshold_dB, .label = "|en|weight.crv.FEF", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::FirstEchoFixFactor_dB, .label = "|en|max echo FEF", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::FirstEchoAt0dBEchoAmpl_dB, .label = "|en|FEF", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = ch::AmplFor0dBFirstEcho_dB, .label = "|en|FEF threshold", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::FirstEchoNearDist_mm, .label = "|en|near distance", .format = "11.3f", .range = &kDistance},
    {.offset = ch::FirstEchoFacAtNearDist_dB, .label = "|en|FEF near dist.", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::FirstEchoFarDist_mm, .label = "|en|far distance", .format = "11.3f", .range = &kDistance},
    {.offset = ch::FirstEchoFacAtFarDist_dB, .label = "|en|FEF far dist.", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::ActFirstEchoThreshold_dB, .access = Access::Reading, .label = "|en|present FEF", .classCode = 9,
     .secondClass = 11, .unit = "|en|dB", .format = "3.1f"},
    {.offset = ch::MappingAdder_dB, .label = "|en|mapping offset", .unit = "|en|dB", .format = "3.1f", .minimum = 0.0,
     .maximum = 120.0},
    {.offset = ch::MapWindowSize_mm, .label = "|en|map scanrate", .format = "11.3f", .range = &kServiceDistance},
    {.offset = ch::NoiseLevelMean_dB, .access = Access::Reading, .label = "|en|average noise", .classCode = 9,
     .unit = "|en|dB", .format = "3.1f"},
    {.offset = ch::CycleTime_ms, .access = Access::Reading, .label = "|en|cycl. time", .classCode = 9, .unit = "|en|ms",
     .kind = NumberType::Unsigned, .size = 2, .format = "5u"},
    {.offset = ch::FillingNoiseThreshold_dB, .label = "|en|noise threshold", .unit = "|en|dB", .format = "3.1f",
     .minimum = 0.0, .maximum = 120.0},
    {.offset = ch::SensorTypeResistance_Ohm, .access = Access::Reading, .label = "|en|recog.resit.val.", .classCode = 9,
     .unit = "|en|Ohm", .format = "6.1f"},
    {.offset = ch::SpecialMeasGlobalMessage, .access = Access::Reading, .label = "|en|stat.temp/recog", .classCode = 9,
     .kind = NumberType::Integer, .size = 2, .format = "6i"},
    {.offset = ch::EESensorTableIndex, .label = "|en|serv.sen.index", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::EESensorTableValue, .label = "|en|serv.sen.value", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::BlockDistance_mm, .label = "|en|blocking dist.", .defaultValue = 0.3, .format = "11.3f",
     .range = &kDistance},
    {.offset = ch::USSendFreqCalculationType, .label = "|en|frequency mode", .kind = NumberType::Unsigned, .size = 2,
     .format = "8u", .minimum = 1, .maximum = 3},
    {.offset = ch::USSendFrequency_Hz, .access = Access::Reading, .label = "|en|used frequency", .classCode = 9,
     .unit = "|en|Hz", .format = "8.1f"},
    {.offset = ch::USConstSendFrequency_Hz, .label = "|en|constant freq.", .unit = "|en|Hz", .defaultValue = 4000.0,
     .format = "8.1f", .minimum = 1000.0, .maximum = 99999.0},
    {.offset = ch::USSendFreqForResonance_Hz, .label = "|en|reson.stim.freq.", .unit = "|en|Hz", .defaultValue = 2000.0,
     .format = "8.1f", .minimum = 1000.0, .maximum = 99999.0},
    {.offset = ch::USPeakFrequency_Hz, .access = Access::Reading, .label = "|en|reson. freq.", .classCode = 9,
     .unit = "|en|Hz", .format = "8.1f"},
    {.offset = ch::USPeakFrequencyStatus, .access = Access::Reading, .label = "|en|stat.reson.freq", .classCode = 9,
     .kind = NumberType::Integer, .size = 2, .format = "8i"},
    // Five debug pairs, an index and a value each; the labels carry 190-194 in every channel.
    {.offset = ch::USDebugMeasurementIndex, .label = "|en|index 190", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::USDebugMeasurementValue, .label = "|en|value 190", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::USDebugProcessHkIndex, .label = "|en|index 191", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::USDebugProcessHkValue, .label = "|en|value 191", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::USDebugStatAlgoIndex, .label = "|en|index 192", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::USDebugStatAlgoValue, .label = "|en|value 192", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::USDebugDynAlgoIndex, .label = "|en|index 193", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::USDebugDynAlgoValue, .label = "|en|value 193", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::USDebugPostProcessIndex, .label = "|en|index 194", .kind = NumberType::Unsigned, .size = 1, .format = "3u",
     .minimum = 0, .maximum = 255},
    {.offset = ch::USDebugPostProcessValue, .label = "|en|value 194", .format = "14.6f", .minimum = -999999.0,
     .maximum = 999999.0},
    {.offset = ch::MaxLevelDistance_mm, .access = Access::Reading, .label = "|en|max meas dist", .format = "11.3f"},
    {.offset = ch::MaxEmpty_mm, .access = Access::Reading, .format = "11.3f"},
    {.offset = ch::EchoAbsAmpl_dB, .access = Access::Reading, .label = "|en|pres. amplitude", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = ch::EchoAmplOverMap_dB, .access = Access::Reading, .label = "|en|ampl. over map.", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = ch::EchoAmplOverWC_dB, .access = Access::Reading, .label = "|en|amp.ov.weightcrv", .classCode = 9,
     .unit = "|en|dB", .format = "6.1f"},
    {.offset = ch::ZeroDistance_mm, .label = "|en|zero distance", .format = "11.3f", .range = &kSignedServiceDistance},
    {.offset = ch::AddSampleDistance_mm, .label = "|en|add.sample dist.", .format = "11.3f",
     .range = &kSignedServiceDistance},
    // Six status flags of the channel.
    {.offset = ch::USVAStandard, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = ch::USVAService, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = ch::USVAAcknSafetyDistAlarm, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2,
     .format = "0u"},
    {.offset = ch::USVAExtTempFunction, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = ch::USVASimDistanceValue, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = ch::USVASensorrecognition, .access = Access::Reading, .kind = NumberType::Unsigned, .size = 2, .format = "0u"},
    {.offset = ch::JumpDelayRemainTime_s, .access = Access::Reading, .label = "|en|delay timer", .classCode = 9,
     .unit = "|en|s", .format = "6.1f"},
    {.offset = ch::EchoFoundDelayTime_s, .label = "|en|echo found delay", .unit = "|en|s", .kind = NumberType::Unsigned,
     .size = 2, .format = "6u", .minimum = 0, .maximum = 999999},
    {.offset = ch::JumpDelayTimeBase_s, .label = "|en|min. jump delay", .unit = "|en|s", .kind = NumberType::Unsigned,
     .size = 2, .format = "6u", .minimum = 0, .maximum = 999999},
    {.offset = ch::JumpDelayTime_slope_mm_s, .label = "|en|jump delay", .format = "9.3f", .range = &kSpeed},
    {.offset = ch::EchoDelayWindowSize_mm, .label = "|en|echo window", .format = "6.1f", .range = &kServiceDistance},
    {.offset = ch::MergingEchoDist_mm, .label = "|en|merg. echo dist", .format = "11.3f", .range = &kServiceDistance},
    {.offset = ch::MergingRatio_perc, .label = "|en|merging ratio", .unit = "|en|%", .kind = NumberType::Unsigned, .size = 2,
     .format = "3u", .minimum = 0, .maximum = 100},
    {.offset = ch::ReactionTime_s, .label = "|en|dead time", .unit = "|en|s", .kind = NumberType::Unsigned, .size = 2,
     .format = "5u", .minimum = 0, .maximum = 16},
    {.offset = ch::FiltKonstMax_s, .label = "|en|max. low pass", .unit = "|en|s", .format = "11.3f", .minimum = 0.0,
     .maximum = 3600.0},
    {.offset = ch::InnovAtFiltKonstMax_mm, .label = "|en|delta at min.", .format = "11.3f", .range = &kServiceDistance},
});
// clang-format on

// clang-format off
constexpr auto kEnums = std::to_array<EnumMember>({
    {.offset = ch::USIdentifiedSensorType, .access = Access::Reading,
     .label = "|en|detected|de|Detektiert|es|detectado|it|rilevato|nl|Gedetecteerd|fr|détecte"_t, .classCode = 9,
     .size = 2, .maxEnumIndex = 200, .enumerators = texts::kIdentifiedSensorTypes},
    {.offset = ch::USIdentifiedSensorType_SERVICE, .access = Access::Reading, .label = "|en|detected", .classCode = 9,
     .size = 2, .maxEnumIndex = 200, .enumerators = texts::kIdentifiedSensorTypesService},
    {.offset = ch::USTankShapeWithOpenLevel,
     .label = "|en|tank shape|de|Tankgeometrie|es|forma del dep.|it|Forma serbatoio|nl|Tankvorm|fr|Forme réservoir"_t,
     .size = 2, .defaultValue = 4, .enumerators = texts::kTankShapes},
    {.offset = ch::USMediumProperty,
     .label = "|en|medium property|de|Medium Eigensch.|es|atributo medio|it|caratt.del prod.|nl|produktconstante|fr|Caract. prod.",
     .size = 1, .defaultValue = 0, .enumerators = texts::kMediumProperties},
    {.offset = ch::USProcessCondLiquidSolid,
     .label = "|en|process cond.|de|Messbedingungen|es|cond. proceso|it|condiz. Processo|nl|proces conditier|fr|Cond. process",
     .size = 1, .defaultValue = 1, .enumerators = texts::kProcessConditions},
    {.offset = ch::USAWPStatus, .access = Access::Reading, .numberedLabel = &texts::kSensorStatus, .size = 1,
     .defaultValue = 0, .enumerators = texts::kModificationStates},
    {.offset = ch::USCheckDistance,
     .label = "|en|check distance|de|Distanz prüfen|es|comprob. dist.|it|Controll. dist.|nl|check afstand|fr|Vérifier dist."_t,
     .size = 2, .defaultValue = 0, .enumerators = texts::kDistanceChecks},
    {.offset = ch::USRecordMapToDo,
     .label = "|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping",
     .size = 2, .maxEnumIndex = 1, .enumerators = texts::kNoYes},
    {.offset = ch::USSimDistanceMode, .label = "|en|sim distance", .size = 1, .maxEnumIndex = 1,
     .enumerators = texts::kSimulationModes},
    {.offset = ch::USDistanceUnit16,
     .label = texts::kDistanceUnit,
     .help = texts::kDistanceUnitHelp, .size = 2, .maxEnumIndex = profile::kInch, .enumerators = texts::kDistanceUnits},
    {.offset = ch::USInSafetyDistance, .numberedLabel = &texts::kInSafetyDistance, .size = 1, .defaultValue = 1,
     .enumerators = texts::kSafetyReactions},
    {.offset = ch::USAcknSafetyDistanceAlarm, .numberedLabel = &texts::kResetSensor, .size = 1, .maxEnumIndex = 1,
     .enumerators = texts::kNoYes},
    {.offset = ch::USTemperatureUnit16,
     .label = texts::kTemperatureUnit,
     .help = texts::kTemperatureUnitHelp, .size = 2, .maxEnumIndex = 1002, .enumerators = texts::kTemperatureUnits},
    {.offset = ch::USClearMinMaxMeasuredTemp_DEVICE, .label = "|en|min/maxT reset", .size = 1, .maxEnumIndex = 3,
     .enumerators = texts::kMinMaxResets},
    {.offset = ch::USOnHighMeasuredTemp, .numberedLabel = &texts::kOvertemperature, .size = 1, .defaultValue = 1,
     .enumerators = texts::kTemperatureReactions},
    {.offset = ch::USSensorDetectManualStart,
     .label = "|en|recognition man.|de|Kennung manuell|es|reconocim manual|it|riconosc.manuale|nl|mauele herkenn.|fr|Reconnais. Manu.",
     .size = 2, .maxEnumIndex = 1, .enumerators = texts::kManualStart},
    {.offset = ch::WeightingMode, .label = "|en|weight. curve", .size = 2, .maxEnumIndex = 5,
     .enumerators = texts::kWeightingModes},
    {.offset = ch::RefineMaxPosMode, .label = "|en|echo detec. type", .size = 2, .maxEnumIndex = 5,
     .enumerators = texts::kRefinementModes},
    {.offset = ch::FirstEchoMode, .label = "|en|first echo sel", .size = 2, .maxEnumIndex = 4,
     .enumerators = texts::kFirstEchoModes},
    {.offset = ch::ListeningOn, .label = "|en|noise recog.", .size = 2, .maxEnumIndex = 1,
     .enumerators = texts::kEnglishNoYes},
    {.offset = ch::USStoredSensorType, .access = Access::Reading, .label = "|en|stored sensor", .size = 2,
     .maxEnumIndex = 18, .enumerators = texts::kStoredSensorTypes},
    {.offset = ch::USSensorDetectUseEESensor, .label = "|en|service sensor", .size = 2, .maxEnumIndex = 1,
     .enumerators = texts::kEnglishNoYes},
    {.offset = ch::USDistUnitService16, .access = Access::Reading, .size = 2, .maxEnumIndex = profile::kInch,
     .enumerators = texts::kServiceDistanceUnits},
    {.offset = ch::USDistUnitPerSecService16, .access = Access::Reading, .size = 2, .maxEnumIndex = 1066,
     .enumerators = texts::kServiceSpeedUnits},
});
// clang-format on

// Members with an action list, an online-only enumerator or a per-channel default: their rows here,
// their own functions below.
constexpr EnumMember kOperationMode{
    .offset = ch::USOperationMode,
    .label =
        "|en|sensor operation|de|Sensorbetrieb|es|tipo sensor|it|operaz.sensore|nl|sensorfunctie|fr|Fonction.sonde",
    .size = 1,
    .defaultValue = 0,
    .enumerators = texts::kOperationModes};
constexpr EnumMember kDetectionMode{
    .offset = ch::USSensorDetectionMode,
    .label =
        "|en|sensor selection|de|Sensorwahl|es|selección sensor|it|selez.sensore|nl|Sensorkeuze|fr|choix capteur"_t,
    .size = 2,
    .defaultValue = 0,
    .enumerators = texts::kDetectionModes};
constexpr EnumMember kRecordMapLocal{
    .offset = ch::USRecordMapToDo_LOCAL,
    .label =
        "|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping",
    .classCode = 12,
    .size = 2,
    .maxEnumIndex = 1,
    .enumerators = texts::kNoYes};
constexpr EnumMember kMapStatus{.offset = ch::USActivateClearMap,
                                .label = texts::kStatusLabel,
                                .size = 2,
                                .maxEnumIndex = 2,
                                .enumerators = texts::kMapStates};
constexpr EnumMember kClearMinMax{.offset = ch::USClearMinMaxMeasuredTemp,
                                  .label = "|en|min/maxT reset",
                                  .classCode = 12,
                                  .size = 1,
                                  .maxEnumIndex = 3,
                                  .enumerators = texts::kMinMaxResets};
constexpr EnumMember kTemperatureSensorDefect{.offset = ch::USOutputOnTempSensDefect,
                                              .numberedLabel = &texts::kDefectTemperatureSensor,
                                              .size = 1,
                                              .defaultValue = 0,
                                              .enumerators = texts::kTemperatureReactions};
// Channel 2 gives this reaction the default 1 ("warning") where every other channel has 0 ("alarm").
constexpr EnumMember kTemperatureSensorDefectChannel2{.offset = ch::USOutputOnTempSensDefect,
                                                      .numberedLabel = &texts::kDefectTemperatureSensor,
                                                      .size = 1,
                                                      .defaultValue = 1,
                                                      .enumerators = texts::kTemperatureReactions};
constexpr EnumMember kDetectionWindow{
    .offset = ch::USDetectionWindow,
    .label =
        "|en|detection window|de|Fensterung|es|ventana d detec.|it|finestra di ispz|nl|Detectie venster|fr|Fenêtre détec."_t,
    .size = 2,
    .defaultValue = 0,
    .enumerators = texts::kDetectionWindowStates};

// ---- The forms --------------------------------------------------------------------------------

// The constant `value` as the member's type holds it.
CDDCommonVariant constant(const NumberMember& m, double value) {
    if (m.kind == NumberType::Float) return CDDCommonVariant(value);
    return CDDCommonVariant(static_cast<std::int32_t>(value));
}

void putClasses(VariableForm& v, const NumberMember& m) {
    if (m.secondClass == 0) {
        v.classes({m.classCode});
    } else {
        v.classes({m.classCode, m.secondClass});
    }
}

void number(VariableForm& v, const NumberMember& m) {
    if (m.access == Access::Reading) {
        putLabel(v, m.label, m.numberedLabel);
        putClasses(v, m);
        putHandling(v, false);
    } else {
        putHandling(v, m.access == Access::Setting);
        putLabel(v, m.label, m.numberedLabel);
        if (m.help != nullptr) v.help(m.help);
        putClasses(v, m);
    }
    if (m.unit != nullptr) v.constantUnit(m.unit);
    const bool hasRange = m.range != nullptr || m.minimum.has_value();
    switch (m.kind) {
        case NumberType::Float: v.floatType(hasRange); break;
        case NumberType::Integer: v.signedType(m.size, hasRange); break;
        case NumberType::Unsigned: v.unsignedType(m.size, hasRange); break;
    }
    if (m.defaultValue) v.defaultValue(constant(m, *m.defaultValue));
    v.displayFormat(m.format);
    if (m.access != Access::Reading) v.editFormat(m.format);
    if (m.range != nullptr) {
        unitRange(v, *m.range);
    } else if (m.minimum && m.maximum) {
        v.range(constant(m, *m.minimum), constant(m, *m.maximum));
    }
}

void numberRow(VariableForm& v, const NumberMember& m) { number(v, m); }
void enumRow(VariableForm& v, const EnumMember& m) { enumeration(v, m); }

// ---- Members with logic of their own --------------------------------------------------------

// Writing the operation mode starts the channel's polling.
void operationMode(VariableForm& v) {
    enumeration(v, kOperationMode);
    v.postWriteActions({method(v, ch::method::startPolling)});
}

// Writing the detection mode starts the polling, then waits out the errors 103 and 153.
void detectionMode(VariableForm& v) {
    enumeration(v, kDetectionMode);
    v.postWriteActions({method(v, ch::method::startPolling), ids::avoid_W103});
}

// The module-side record command; its post-edit method sends it to the device.
void recordMapLocal(VariableForm& v) {
    enumeration(v, kRecordMapLocal);
    v.postEditActions({method(v, ch::method::postEditRecordMap)});
}

// The map status offers "delete mapping" only online.
void mapStatus(VariableForm& v) {
    enumeration(v, kMapStatus);
    if (v.value(ids::is_Online) != 0) v.enumerator(texts::kDeleteMapping.value, texts::kDeleteMapping.description);
}

// The reaction to a defective temperature sensor; channel 2 differs in its default.
void temperatureSensorDefect(VariableForm& v) {
    enumeration(v, v.instance() == 2 ? kTemperatureSensorDefectChannel2 : kTemperatureSensorDefect);
}

// The module-side min/max reset selector; its post-edit method sends it to the device.
void clearMinMax(VariableForm& v) {
    enumeration(v, kClearMinMax);
    v.postEditActions({method(v, ch::method::postEditClearMinMax)});
}

// The detection window offers "reset" only online.
void detectionWindow(VariableForm& v) {
    enumeration(v, kDetectionWindow);
    if (v.value(ids::is_Online) != 0)
        v.enumerator(texts::kDetectionWindowReset.value, texts::kDetectionWindowReset.description);
}

// The measured distance, shown with the device's number of decimals; its guard compares with 0
// in every channel.
void sensorValue(VariableForm& v) {
    v.label("|en|act. distance|de|akt. Distanz").classes({9}).handling({Read}).floatType(false).defaultValue(0.0);
    v.displayFormat(channels::decimalsFormat(v, kAnyChannelGuard));
}
void sensorValueService(VariableForm& v) {
    v.label("|en|act. distance").classes({9}).handling({Read}).floatType(false);
    v.displayFormat(channels::decimalsFormat(v, kAnyChannelGuard));
}

// The blocking distance as the device reports it, shown with the device's number of decimals.
void blockDistanceReadonly(VariableForm& v) {
    v.label(
         "|en|blocking dist.|de|Blockdistanz|es|dist de bloqueo|it|Dist. di blocco|nl|blokafstand|fr|Distance blocage")
        .classes({11})
        .handling({Read})
        .floatType(false)
        .defaultValue(0.3);
    v.displayFormat(channels::decimalsFormat(v, guardOf(v.instance())));
}

// ---- Bindings -------------------------------------------------------------------------------

constexpr auto kOwnBindings = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(ch::family, ch::USOperationMode, asVariable<operationMode>),
    bindFamily(ch::family, ch::USSensorDetectionMode, asVariable<detectionMode>),
    bindFamily(ch::family, ch::USRecordMapToDo_LOCAL, asVariable<recordMapLocal>),
    bindFamily(ch::family, ch::USActivateClearMap, asVariable<mapStatus>),
    bindFamily(ch::family, ch::USSensorValue_mm, asVariable<sensorValue>),
    bindFamily(ch::family, ch::USSensorValue_mm_SERVICE, asVariable<sensorValueService>),
    bindFamily(ch::family, ch::USClearMinMaxMeasuredTemp, asVariable<clearMinMax>),
    bindFamily(ch::family, ch::USOutputOnTempSensDefect, asVariable<temperatureSensorDefect>),
    bindFamily(ch::family, ch::BlockDistanceReadonly_mm, asVariable<blockDistanceReadonly>),
    bindFamily(ch::family, ch::USDetectionWindow, asVariable<detectionWindow>),
});

// Every row of the two tables at its offset in all ten channels, then the members of their own.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kNumbers.size() + kEnums.size() + kOwnBindings.size()> all{};
    std::size_t at = 0;
    for (const NumberMember& row : kNumbers) all[at++] = bindFamily(ch::family, row.offset, asVariable<numberRow>).withRow(row);
    for (const EnumMember& row : kEnums) all[at++] = bindFamily(ch::family, row.offset, asVariable<enumRow>).withRow(row);
    for (const auto& b : kOwnBindings) all[at++] = b;
    return all;
}();

// Every one of the 126 offsets has exactly one calculator.
constexpr bool coversEveryMemberOnce() {
    std::array<int, 126> seen{};
    for (const auto& b : kCalculators) ++seen[static_cast<std::size_t>(ch::family.offsetOf(b.first))];
    for (const int count : seen)
        if (count != 1) return false;
    return true;
}
static_assert(kCalculators.size() == 126 && coversEveryMemberOnce());

}  // namespace

const AreaBindings kChannelVariables{"items::sensor::kChannelVariables", kCalculators, {}, {}};

}  // namespace items::sensor
