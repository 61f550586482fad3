// The twelve service pages of a sensor channel, which the online and the offline service menus
// both show: per sensor channel k a sensor menu and its twelve pages right after it. An entry
// names sensor channel 1's item and has a role:
//   Guarded  read-only while the menu is locked, plain otherwise;
//   Kept     read-only in either case;
//   Fixed    read-only, listed online before the lock is read;
//   Unit     hidden.
// Offline every page is read-only whatever the state: values read-only, units hidden. Four
// variables of the distance page number their ten instances consecutively (one ID per sensor)
// instead of by the channel stride.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"

namespace items::menus::service_pages {

enum class PageRole : std::uint8_t { Guarded, Kept, Fixed, Unit };

struct PageEntry {
    std::int32_t id = 0;  // sensor channel 1's item
    PageRole role = PageRole::Guarded;
    bool consecutive = false;  // the ten channels' items follow one another from id on
};

// The entry's item of sensor channel k.
constexpr std::int32_t itemOf(const PageEntry& entry, std::int32_t k) {
    namespace sensor_channel = families::sensor_channel;
    if (entry.consecutive) return Family{entry.id, 1, sensor_channel::family.count}.id(k);
    return sensor_channel::family.id(k, entry.id - sensor_channel::family.first);
}

// Amplitudes (absolute, over map, over weighting curve), actual distance, present FEF, zero distance.
// clang-format off
inline constexpr PageEntry kInfoPage[] = {
    {.id = ids::EchoAbsAmpl_dB_1},
    {.id = ids::EchoAmplOverMap_dB_1},
    {.id = ids::EchoAmplOverWC_dB_1},
    {.id = ids::USSensorValue_mm_1_SERVICE},
    {.id = ids::ActFirstEchoThreshold_dB_1},
    {.id = ids::ZeroDistance_mm_1},
    {.id = ids::USDistanceUnit16_1, .role = PageRole::Unit}};
// clang-format on
// Smoothing window sizes, envelope statistics down and up.
// clang-format off
inline constexpr PageEntry kEnvelopePage[] = {
    {.id = ids::SmoothWindowSize_mm_1},
    {.id = ids::SGWindowSize_mm_1},
    {.id = ids::InnovationNeg_1},
    {.id = ids::InnovationPos_1},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// Weighting mode, minimum S/N, weighting offset, FAC scan rate.
// clang-format off
inline constexpr PageEntry kWeightingPage[] = {
    {.id = ids::WeightingMode_1},
    {.id = ids::MinSN_dB_1},
    {.id = ids::WeightingAdder_dB_1},
    {.id = ids::FacScanRate_mm_1},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// The maximum valid sensor temperature stays read-only when unlocked.
// clang-format off
inline constexpr PageEntry kTemperaturePage[] = {
    {.id = ids::USSensorTemperature_DegC_1_SERVICE},
    {.id = ids::USAirTempValue_DegC_1},
    {.id = ids::USClearMinMaxMeasuredTemp_1},
    {.id = ids::USValOnTempSensDef_DegC_1},
    {.id = ids::SensorTempResistance_Ohm_1},
    {.id = ids::MaxValidSensorTemp_DegC_1_SERVICE, .role = PageRole::Kept},
    {.id = ids::USMaxMeasuredTemp_DegC_1_SERVICE},
    {.id = ids::USMinMeasuredTemp_DegC_1_SERVICE},
    {.id = ids::USTemperatureUnit16_1, .role = PageRole::Unit}};
// clang-format on
// Dipping distance, temperature coefficient, present sonic speed.
// clang-format off
inline constexpr PageEntry kSonicSpeedPage[] = {
    {.id = ids::USDistanceForSpeedCorr_mm_1},
    {.id = ids::SonicSpeedTCoef_m_s_sqrtK_1},
    {.id = ids::ActSpeedOfSound_m_s_1},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// clang-format off
inline constexpr PageEntry kDistancePage[] = {
    {.id = ids::USSensorValue_mm_1_SERVICE},
    {.id = ids::USSimDistanceMode_1},
    {.id = ids::USSimDistanceValue_mm_1},
    {.id = ids::USSimDistanceStatus_1, .consecutive = true},
    {.id = ids::MaxLevelDistance_mm_1},
    {.id = ids::AddSampleDistance_mm_1},
    {.id = ids::RefineMaxPosMode_1},
    {.id = ids::ParableFitWindow_mm_1},
    {.id = ids::MaxEchoWidthGravity_mm_1},
    {.id = ids::MergingEchoDist_mm_1},
    {.id = ids::MergingRatio_perc_1},
    {.id = ids::FiltKonstMin_s_1},
    {.id = ids::FiltKonstMax_s_1},
    {.id = ids::InnovAtFiltKonstMax_mm_1},
    {.id = ids::ReactionTime_s_1},
    {.id = ids::ReferenceDistance_mm_1},
    {.id = ids::RefDistanceWindowSize_mm_1},
    {.id = ids::RefDistanceFound_mm_1, .consecutive = true},
    {.id = ids::RefDistanceAmplitude_dB_1, .consecutive = true},
    {.id = ids::RefDistanceRelAmplitude_dB_1, .consecutive = true},
    {.id = ids::USDistanceUnit16_1, .role = PageRole::Unit},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// clang-format off
inline constexpr PageEntry kFirstEchoPage[] = {
    {.id = ids::FirstEchoMode_1},
    {.id = ids::FirstEchoThreshold_dB_1},
    {.id = ids::FirstEchoFixFactor_dB_1},
    {.id = ids::FirstEchoAt0dBEchoAmpl_dB_1},
    {.id = ids::AmplFor0dBFirstEcho_dB_1},
    {.id = ids::FirstEchoNearDist_mm_1},
    {.id = ids::FirstEchoFacAtNearDist_dB_1},
    {.id = ids::FirstEchoFarDist_mm_1},
    {.id = ids::FirstEchoFacAtFarDist_dB_1},
    {.id = ids::ActFirstEchoThreshold_dB_1},
    {.id = ids::USDistanceUnit16_1, .role = PageRole::Unit}};
// clang-format on
// The range of the mapping is read-only in every state and listed before the lock is read.
// clang-format off
inline constexpr PageEntry kMappingPage[] = {
    {.id = ids::MapRecordDist_mm_1, .role = PageRole::Fixed},
    {.id = ids::MappingAdder_dB_1},
    {.id = ids::MapWindowSize_mm_1},
    {.id = ids::USDistanceUnit16_1, .role = PageRole::Unit},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// Noise recognition switch, average noise, noise threshold.
// clang-format off
inline constexpr PageEntry kNoisePage[] = {
    {.id = ids::ListeningOn_1},
    {.id = ids::NoiseLevelMean_dB_1},
    {.id = ids::FillingNoiseThreshold_dB_1}};
// clang-format on
// Echo-found delay, minimum jump delay, jump delay, echo window, delay timer.
// clang-format off
inline constexpr PageEntry kDetectionWindowPage[] = {
    {.id = ids::EchoFoundDelayTime_s_1},
    {.id = ids::JumpDelayTimeBase_s_1},
    {.id = ids::JumpDelayTime_slope_mm_s_1},
    {.id = ids::EchoDelayWindowSize_mm_1},
    {.id = ids::JumpDelayRemainTime_s_1},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit},
    {.id = ids::USDistUnitPerSecService16_1, .role = PageRole::Unit}};
// clang-format on
// clang-format off
inline constexpr PageEntry kSystemPage[] = {
    {.id = ids::USStoredSensorType_1},
    {.id = ids::USIdentifiedSensorType_1_SERVICE},
    {.id = ids::SensorTypeResistance_Ohm_1},
    {.id = ids::SpecialMeasGlobalMessage_1},
    {.id = ids::USSensorDetectUseEESensor_1},
    {.id = ids::EESensorTableIndex_1},
    {.id = ids::EESensorTableValue_1},
    {.id = ids::BlockDistance_mm_1},
    {.id = ids::USSendFreqCalculationType_1},
    {.id = ids::USSendFrequency_Hz_1},
    {.id = ids::USConstSendFrequency_Hz_1},
    {.id = ids::USSendFreqForResonance_Hz_1},
    {.id = ids::USPeakFrequency_Hz_1},
    {.id = ids::USPeakFrequencyStatus_1},
    {.id = ids::ZeroDistance_mm_1},
    {.id = ids::CycleTime_ms_1},
    {.id = ids::USDistanceUnit16_1, .role = PageRole::Unit},
    {.id = ids::USDistUnitService16_1, .role = PageRole::Unit}};
// clang-format on
// Index and value of the five debug areas.
// clang-format off
inline constexpr PageEntry kDebugPage[] = {
    {.id = ids::USDebugMeasurementIndex_1},
    {.id = ids::USDebugMeasurementValue_1},
    {.id = ids::USDebugProcessHkIndex_1},
    {.id = ids::USDebugProcessHkValue_1},
    {.id = ids::USDebugStatAlgoIndex_1},
    {.id = ids::USDebugStatAlgoValue_1},
    {.id = ids::USDebugDynAlgoIndex_1},
    {.id = ids::USDebugDynAlgoValue_1},
    {.id = ids::USDebugPostProcessIndex_1},
    {.id = ids::USDebugPostProcessValue_1}};
// clang-format on

struct ServicePage {
    const char* label = nullptr;
    std::span<const PageEntry> entries = {};
};

// In the order of the pages after their sensor menu (sensor_channel::page::grpInfo_MENU ..
// page::grpDebug_MENU, i.e. offsets 1 to 12).
inline constexpr std::array<ServicePage, 12> kServicePages = {{
    {.label = "|en|info", .entries = kInfoPage},
    {.label = "|en|envelope curve", .entries = kEnvelopePage},
    {.label = "|en|weight. curve", .entries = kWeightingPage},
    {.label = "|en|temperature", .entries = kTemperaturePage},
    {.label = "|en|sonic speed", .entries = kSonicSpeedPage},
    {.label = "|en|distance", .entries = kDistancePage},
    {.label = "|en|first echo sel.", .entries = kFirstEchoPage},
    {.label = "|en|mapping", .entries = kMappingPage},
    {.label = "|en|noise recog", .entries = kNoisePage},
    {.label = "|en|detection window", .entries = kDetectionWindowPage},
    {.label = "|en|system parameters", .entries = kSystemPage},
    {.label = "|en|debug", .entries = kDebugPage},
}};

// The pages lie at offsets 1 to 12 after their sensor menu, in the order of kServicePages.
namespace page = families::sensor_channel::page;
static_assert(page::grpInfo_MENU == 1 && page::grpEnvelopeCrv_MENU == 2 && page::grpWeightCurve_MENU == 3 &&
              page::grpTemperature_MENU == 4 && page::grpSonicSpeed_MENU == 5 && page::grpDistance_MENU == 6 &&
              page::grpFirstEchoSel_MENU == 7 && page::grpRecordMapping_MENU == 8 && page::grpalgorithm_MENU == 9 &&
              page::grpDetectionWindow_MENU == 10 && page::grpSystemParameter_MENU == 11 && page::grpDebug_MENU == 12);

}  // namespace items::menus::service_pages
