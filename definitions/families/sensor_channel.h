// The sensor channels: ten instances of 126 variables, channel k's member at offset o having the ID
// USOperationMode_1 + 188(k - 1) + o. The 188-ID stride holds the level channel of the same number
// between two sensor channels (see level_channel.h). The offsets below are named after the members
// (the catalogue name without its channel number); a static_assert ties each to channel 10.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::sensor_channel {

inline constexpr Family family{ids::USOperationMode_1, ids::USOperationMode_2 - ids::USOperationMode_1, 10};

// Channel k exists while the device has more sensor blocks (RBActualNumberOfUSBlocks) than this:
// channels 1-5 need one block, channels 6-10 more than five. Exception: both menu trees list the menus
// of channels 6-10 only at exactly ten blocks (see items/menus/tree_menus.cpp, channelMenus).
constexpr std::int32_t blockThreshold(std::int32_t k) { return k <= 5 ? 0 : 5; }

// --- Member offsets ---------------------------------------------------------------------------
inline constexpr std::int32_t USOperationMode = ids::USOperationMode_1 - family.first;
inline constexpr std::int32_t USSensorDetectionMode = ids::USSensorDetectionMode_1 - family.first;
inline constexpr std::int32_t USIdentifiedSensorType = ids::USIdentifiedSensorType_1 - family.first;
inline constexpr std::int32_t USIdentifiedSensorType_SERVICE = ids::USIdentifiedSensorType_1_SERVICE - family.first;
inline constexpr std::int32_t USTankShapeWithOpenLevel = ids::USTankShapeWithOpenLevel_1 - family.first;
inline constexpr std::int32_t USMediumProperty = ids::USMediumProperty_1 - family.first;
inline constexpr std::int32_t USProcessCondLiquidSolid = ids::USProcessCondLiquidSolid_1 - family.first;
inline constexpr std::int32_t USAWPStatus = ids::USAWPStatus_1 - family.first;
inline constexpr std::int32_t USCheckDistance = ids::USCheckDistance_1 - family.first;
inline constexpr std::int32_t USMapRecordDistance_mm = ids::USMapRecordDistance_mm_1 - family.first;
inline constexpr std::int32_t MapRecordDist_mm = ids::MapRecordDist_mm_1 - family.first;
inline constexpr std::int32_t USRecordMapToDo = ids::USRecordMapToDo_1 - family.first;
inline constexpr std::int32_t USRecordMapToDo_LOCAL = ids::USRecordMapToDo_1_LOCAL - family.first;
inline constexpr std::int32_t USActivateClearMap = ids::USActivateClearMap_1 - family.first;
inline constexpr std::int32_t USSimDistanceMode = ids::USSimDistanceMode_1 - family.first;
inline constexpr std::int32_t USSimDistanceValue_mm = ids::USSimDistanceValue_mm_1 - family.first;
inline constexpr std::int32_t USDistanceUnit16 = ids::USDistanceUnit16_1 - family.first;
inline constexpr std::int32_t USSensorValue_mm = ids::USSensorValue_mm_1 - family.first;
inline constexpr std::int32_t USSensorValue_mm_SERVICE = ids::USSensorValue_mm_1_SERVICE - family.first;
inline constexpr std::int32_t USSafetyDistance_mm = ids::USSafetyDistance_mm_1 - family.first;
inline constexpr std::int32_t USInSafetyDistance = ids::USInSafetyDistance_1 - family.first;
inline constexpr std::int32_t USAcknSafetyDistanceAlarm = ids::USAcknSafetyDistanceAlarm_1 - family.first;
inline constexpr std::int32_t USOnNoEchoDelayTime_s = ids::USOnNoEchoDelayTime_s_1 - family.first;
inline constexpr std::int32_t USTemperatureUnit16 = ids::USTemperatureUnit16_1 - family.first;
inline constexpr std::int32_t USSensorTemperature_DegC = ids::USSensorTemperature_DegC_1 - family.first;
inline constexpr std::int32_t USSensorTemperature_DegC_SERVICE = ids::USSensorTemperature_DegC_1_SERVICE - family.first;
inline constexpr std::int32_t USExternalTempValue_DegC = ids::USExternalTempValue_DegC_1 - family.first;
inline constexpr std::int32_t USMaxMeasuredTemp_DegC = ids::USMaxMeasuredTemp_DegC_1 - family.first;
inline constexpr std::int32_t USMaxMeasuredTemp_DegC_SERVICE = ids::USMaxMeasuredTemp_DegC_1_SERVICE - family.first;
inline constexpr std::int32_t USMinMeasuredTemp_DegC = ids::USMinMeasuredTemp_DegC_1 - family.first;
inline constexpr std::int32_t USMinMeasuredTemp_DegC_SERVICE = ids::USMinMeasuredTemp_DegC_1_SERVICE - family.first;
inline constexpr std::int32_t USClearMinMaxMeasuredTemp_DEVICE = ids::USClearMinMaxMeasuredTemp_1_DEVICE - family.first;
inline constexpr std::int32_t USClearMinMaxMeasuredTemp = ids::USClearMinMaxMeasuredTemp_1 - family.first;
inline constexpr std::int32_t USAirTempValue_DegC = ids::USAirTempValue_DegC_1 - family.first;
inline constexpr std::int32_t MaxValidSensorTemp_DegC = ids::MaxValidSensorTemp_DegC_1 - family.first;
inline constexpr std::int32_t MaxValidSensorTemp_DegC_SERVICE = ids::MaxValidSensorTemp_DegC_1_SERVICE - family.first;
inline constexpr std::int32_t USOnHighMeasuredTemp = ids::USOnHighMeasuredTemp_1 - family.first;
inline constexpr std::int32_t USOutputOnTempSensDefect = ids::USOutputOnTempSensDefect_1 - family.first;
inline constexpr std::int32_t USValOnTempSensDef_DegC = ids::USValOnTempSensDef_DegC_1 - family.first;
inline constexpr std::int32_t USPriorityLevel = ids::USPriorityLevel_1 - family.first;
inline constexpr std::int32_t USSensorDetectManualStart = ids::USSensorDetectManualStart_1 - family.first;
inline constexpr std::int32_t USSSignalToNoiseRatio_dB = ids::USSSignalToNoiseRatio_dB_1 - family.first;
inline constexpr std::int32_t SmoothWindowSize_mm = ids::SmoothWindowSize_mm_1 - family.first;
inline constexpr std::int32_t SGWindowSize_mm = ids::SGWindowSize_mm_1 - family.first;
inline constexpr std::int32_t InnovationNeg = ids::InnovationNeg_1 - family.first;
inline constexpr std::int32_t InnovationPos = ids::InnovationPos_1 - family.first;
inline constexpr std::int32_t WeightingMode = ids::WeightingMode_1 - family.first;
inline constexpr std::int32_t MinSN_dB = ids::MinSN_dB_1 - family.first;
inline constexpr std::int32_t WeightingAdder_dB = ids::WeightingAdder_dB_1 - family.first;
inline constexpr std::int32_t FacScanRate_mm = ids::FacScanRate_mm_1 - family.first;
inline constexpr std::int32_t SensorTempResistance_Ohm = ids::SensorTempResistance_Ohm_1 - family.first;
inline constexpr std::int32_t USDistanceForSpeedCorr_mm = ids::USDistanceForSpeedCorr_mm_1 - family.first;
inline constexpr std::int32_t SonicSpeedTCoef_m_s_sqrtK = ids::SonicSpeedTCoef_m_s_sqrtK_1 - family.first;
inline constexpr std::int32_t ActSpeedOfSound_m_s = ids::ActSpeedOfSound_m_s_1 - family.first;
inline constexpr std::int32_t RefineMaxPosMode = ids::RefineMaxPosMode_1 - family.first;
inline constexpr std::int32_t ParableFitWindow_mm = ids::ParableFitWindow_mm_1 - family.first;
inline constexpr std::int32_t MaxEchoWidthGravity_mm = ids::MaxEchoWidthGravity_mm_1 - family.first;
inline constexpr std::int32_t FiltKonstMin_s = ids::FiltKonstMin_s_1 - family.first;
inline constexpr std::int32_t ReferenceDistance_mm = ids::ReferenceDistance_mm_1 - family.first;
inline constexpr std::int32_t RefDistanceWindowSize_mm = ids::RefDistanceWindowSize_mm_1 - family.first;
inline constexpr std::int32_t FirstEchoMode = ids::FirstEchoMode_1 - family.first;
inline constexpr std::int32_t FirstEchoThreshold_dB = ids::FirstEchoThreshold_dB_1 - family.first;
inline constexpr std::int32_t FirstEchoFixFactor_dB = ids::FirstEchoFixFactor_dB_1 - family.first;
inline constexpr std::int32_t FirstEchoAt0dBEchoAmpl_dB = ids::FirstEchoAt0dBEchoAmpl_dB_1 - family.first;
inline constexpr std::int32_t AmplFor0dBFirstEcho_dB = ids::AmplFor0dBFirstEcho_dB_1 - family.first;
inline constexpr std::int32_t FirstEchoNearDist_mm = ids::FirstEchoNearDist_mm_1 - family.first;
inline constexpr std::int32_t FirstEchoFacAtNearDist_dB = ids::FirstEchoFacAtNearDist_dB_1 - family.first;
inline constexpr std::int32_t FirstEchoFarDist_mm = ids::FirstEchoFarDist_mm_1 - family.first;
inline constexpr std::int32_t FirstEchoFacAtFarDist_dB = ids::FirstEchoFacAtFarDist_dB_1 - family.first;
inline constexpr std::int32_t ActFirstEchoThreshold_dB = ids::ActFirstEchoThreshold_dB_1 - family.first;
inline constexpr std::int32_t MappingAdder_dB = ids::MappingAdder_dB_1 - family.first;
inline constexpr std::int32_t MapWindowSize_mm = ids::MapWindowSize_mm_1 - family.first;
inline constexpr std::int32_t ListeningOn = ids::ListeningOn_1 - family.first;
inline constexpr std::int32_t NoiseLevelMean_dB = ids::NoiseLevelMean_dB_1 - family.first;
inline constexpr std::int32_t CycleTime_ms = ids::CycleTime_ms_1 - family.first;
inline constexpr std::int32_t FillingNoiseThreshold_dB = ids::FillingNoiseThreshold_dB_1 - family.first;
inline constexpr std::int32_t USStoredSensorType = ids::USStoredSensorType_1 - family.first;
inline constexpr std::int32_t SensorTypeResistance_Ohm = ids::SensorTypeResistance_Ohm_1 - family.first;
inline constexpr std::int32_t SpecialMeasGlobalMessage = ids::SpecialMeasGlobalMessage_1 - family.first;
inline constexpr std::int32_t USSensorDetectUseEESensor = ids::USSensorDetectUseEESensor_1 - family.first;
inline constexpr std::int32_t EESensorTableIndex = ids::EESensorTableIndex_1 - family.first;
inline constexpr std::int32_t EESensorTableValue = ids::EESensorTableValue_1 - family.first;
inline constexpr std::int32_t BlockDistance_mm = ids::BlockDistance_mm_1 - family.first;
inline constexpr std::int32_t USSendFreqCalculationType = ids::USSendFreqCalculationType_1 - family.first;
inline constexpr std::int32_t USSendFrequency_Hz = ids::USSendFrequency_Hz_1 - family.first;
inline constexpr std::int32_t USConstSendFrequency_Hz = ids::USConstSendFrequency_Hz_1 - family.first;
inline constexpr std::int32_t USSendFreqForResonance_Hz = ids::USSendFreqForResonance_Hz_1 - family.first;
inline constexpr std::int32_t USPeakFrequency_Hz = ids::USPeakFrequency_Hz_1 - family.first;
inline constexpr std::int32_t USPeakFrequencyStatus = ids::USPeakFrequencyStatus_1 - family.first;
inline constexpr std::int32_t USDebugMeasurementIndex = ids::USDebugMeasurementIndex_1 - family.first;
inline constexpr std::int32_t USDebugMeasurementValue = ids::USDebugMeasurementValue_1 - family.first;
inline constexpr std::int32_t USDebugProcessHkIndex = ids::USDebugProcessHkIndex_1 - family.first;
inline constexpr std::int32_t USDebugProcessHkValue = ids::USDebugProcessHkValue_1 - family.first;
inline constexpr std::int32_t USDebugStatAlgoIndex = ids::USDebugStatAlgoIndex_1 - family.first;
inline constexpr std::int32_t USDebugStatAlgoValue = ids::USDebugStatAlgoValue_1 - family.first;
inline constexpr std::int32_t USDebugDynAlgoIndex = ids::USDebugDynAlgoIndex_1 - family.first;
inline constexpr std::int32_t USDebugDynAlgoValue = ids::USDebugDynAlgoValue_1 - family.first;
inline constexpr std::int32_t USDebugPostProcessIndex = ids::USDebugPostProcessIndex_1 - family.first;
inline constexpr std::int32_t USDebugPostProcessValue = ids::USDebugPostProcessValue_1 - family.first;
inline constexpr std::int32_t MaxLevelDistance_mm = ids::MaxLevelDistance_mm_1 - family.first;
inline constexpr std::int32_t USDistUnitService16 = ids::USDistUnitService16_1 - family.first;
inline constexpr std::int32_t MaxEmpty_mm = ids::MaxEmpty_mm_1 - family.first;
inline constexpr std::int32_t EchoAbsAmpl_dB = ids::EchoAbsAmpl_dB_1 - family.first;
inline constexpr std::int32_t EchoAmplOverMap_dB = ids::EchoAmplOverMap_dB_1 - family.first;
inline constexpr std::int32_t EchoAmplOverWC_dB = ids::EchoAmplOverWC_dB_1 - family.first;
inline constexpr std::int32_t ZeroDistance_mm = ids::ZeroDistance_mm_1 - family.first;
inline constexpr std::int32_t AddSampleDistance_mm = ids::AddSampleDistance_mm_1 - family.first;
inline constexpr std::int32_t BlockDistanceReadonly_mm = ids::BlockDistanceReadonly_mm_1 - family.first;
inline constexpr std::int32_t USVAStandard = ids::USVAStandard_1 - family.first;
inline constexpr std::int32_t USVAService = ids::USVAService_1 - family.first;
inline constexpr std::int32_t USVAAcknSafetyDistAlarm = ids::USVAAcknSafetyDistAlarm_1 - family.first;
inline constexpr std::int32_t USVAExtTempFunction = ids::USVAExtTempFunction_1 - family.first;
inline constexpr std::int32_t USVASimDistanceValue = ids::USVASimDistanceValue_1 - family.first;
inline constexpr std::int32_t USVASensorrecognition = ids::USVASensorrecognition_1 - family.first;
inline constexpr std::int32_t JumpDelayRemainTime_s = ids::JumpDelayRemainTime_s_1 - family.first;
inline constexpr std::int32_t EchoFoundDelayTime_s = ids::EchoFoundDelayTime_s_1 - family.first;
inline constexpr std::int32_t JumpDelayTimeBase_s = ids::JumpDelayTimeBase_s_1 - family.first;
inline constexpr std::int32_t JumpDelayTime_slope_mm_s = ids::JumpDelayTime_slope_mm_s_1 - family.first;
inline constexpr std::int32_t EchoDelayWindowSize_mm = ids::EchoDelayWindowSize_mm_1 - family.first;
inline constexpr std::int32_t USDistUnitPerSecService16 = ids::USDistUnitPerSecService16_1 - family.first;
inline constexpr std::int32_t MergingEchoDist_mm = ids::MergingEchoDist_mm_1 - family.first;
inline constexpr std::int32_t MergingRatio_perc = ids::MergingRatio_perc_1 - family.first;
inline constexpr std::int32_t ReactionTime_s = ids::ReactionTime_s_1 - family.first;
inline constexpr std::int32_t FiltKonstMax_s = ids::FiltKonstMax_s_1 - family.first;
inline constexpr std::int32_t InnovAtFiltKonstMax_mm = ids::InnovAtFiltKonstMax_mm_1 - family.first;
inline constexpr std::int32_t USDetectionWindow = ids::USDetectionWindow_1 - family.first;

// --- Neighbours of channel k ------------------------------------------------------------------

// The channel's PROFIBUS slot: its commands read and write its variables there.
constexpr std::int32_t slot(std::int32_t k) { return 42 + 2 * k; }

// The channel's 226 commands (read_USBlockTag_k first): see definitions/commands/sensor_channels.h.
inline constexpr Family commands{ids::read_USBlockTag_1, ids::read_USBlockTag_2 - ids::read_USBlockTag_1, 10};

// The channel's three methods: start_polling_k, which a write of the operation or detection mode
// runs, then the post-edit methods that send the module-side min/max reset and record-map selectors
// to the device.
inline constexpr Family methods{ids::start_polling_1, ids::start_polling_2 - ids::start_polling_1, 10};
namespace method {
inline constexpr std::int32_t startPolling = ids::start_polling_1 - ids::start_polling_1;
inline constexpr std::int32_t postEditClearMinMax = ids::post_edit_USClearMinMaxMeasuredTemp_1 - ids::start_polling_1;
inline constexpr std::int32_t postEditRecordMap = ids::post_edit_USRecordMapToDo_1 - ids::start_polling_1;
}  // namespace method

// The channel's sensor-management menu, online and offline (one per channel, consecutive).
constexpr std::int32_t managementMenu(std::int32_t k) { return ids::grpSensManageSens_I1_MENU + (k - 1); }
constexpr std::int32_t managementMenuOffline(std::int32_t k) { return ids::grpSensManageSens_I1_MENU_OFFLINE + (k - 1); }

// The channel's sensor menu and its twelve service pages, online and offline: thirteen menus per
// channel, the pages at the offsets below.
inline constexpr Family menus{ids::grpSensor1_MENU, ids::grpSensor2_MENU - ids::grpSensor1_MENU, 10};
inline constexpr Family offlineMenus{ids::grpSensor1_MENU_OFFLINE, ids::grpSensor2_MENU_OFFLINE - ids::grpSensor1_MENU_OFFLINE, 10};
namespace page {
inline constexpr std::int32_t sensor = ids::grpSensor1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t info = ids::grpInfo_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t envelopeCrv = ids::grpEnvelopeCrv_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t weightCurve = ids::grpWeightCurve_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t temperature = ids::grpTemperature_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t sonicSpeed = ids::grpSonicSpeed_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t distance = ids::grpDistance_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t firstEchoSel = ids::grpFirstEchoSel_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t recordMapping = ids::grpRecordMapping_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t algorithm = ids::grpalgorithm_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t detectionWindow = ids::grpDetectionWindow_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t systemParameter = ids::grpSystemParameter_1_MENU - ids::grpSensor1_MENU;
inline constexpr std::int32_t debug = ids::grpDebug_1_MENU - ids::grpSensor1_MENU;
}  // namespace page

// --- Geometry checks: every member and neighbour of channel 10 is the catalogue's ------------
static_assert(family.last(USOperationMode) == ids::USOperationMode_10);
static_assert(family.last(USSensorDetectionMode) == ids::USSensorDetectionMode_10);
static_assert(family.last(USIdentifiedSensorType) == ids::USIdentifiedSensorType_10);
static_assert(family.last(USIdentifiedSensorType_SERVICE) == ids::USIdentifiedSensorType_10_SERVICE);
static_assert(family.last(USTankShapeWithOpenLevel) == ids::USTankShapeWithOpenLevel_10);
static_assert(family.last(USMediumProperty) == ids::USMediumProperty_10);
static_assert(family.last(USProcessCondLiquidSolid) == ids::USProcessCondLiquidSolid_10);
static_assert(family.last(USAWPStatus) == ids::USAWPStatus_10);
static_assert(family.last(USCheckDistance) == ids::USCheckDistance_10);
static_assert(family.last(USMapRecordDistance_mm) == ids::USMapRecordDistance_mm_10);
static_assert(family.last(MapRecordDist_mm) == ids::MapRecordDist_mm_10);
static_assert(family.last(USRecordMapToDo) == ids::USRecordMapToDo_10);
static_assert(family.last(USRecordMapToDo_LOCAL) == ids::USRecordMapToDo_10_LOCAL);
static_assert(family.last(USActivateClearMap) == ids::USActivateClearMap_10);
static_assert(family.last(USSimDistanceMode) == ids::USSimDistanceMode_10);
static_assert(family.last(USSimDistanceValue_mm) == ids::USSimDistanceValue_mm_10);
static_assert(family.last(USDistanceUnit16) == ids::USDistanceUnit16_10);
static_assert(family.last(USSensorValue_mm) == ids::USSensorValue_mm_10);
static_assert(family.last(USSensorValue_mm_SERVICE) == ids::USSensorValue_mm_10_SERVICE);
static_assert(family.last(USSafetyDistance_mm) == ids::USSafetyDistance_mm_10);
static_assert(family.last(USInSafetyDistance) == ids::USInSafetyDistance_10);
static_assert(family.last(USAcknSafetyDistanceAlarm) == ids::USAcknSafetyDistanceAlarm_10);
static_assert(family.last(USOnNoEchoDelayTime_s) == ids::USOnNoEchoDelayTime_s_10);
static_assert(family.last(USTemperatureUnit16) == ids::USTemperatureUnit16_10);
static_assert(family.last(USSensorTemperature_DegC) == ids::USSensorTemperature_DegC_10);
static_assert(family.last(USSensorTemperature_DegC_SERVICE) == ids::USSensorTemperature_DegC_10_SERVICE);
static_assert(family.last(USExternalTempValue_DegC) == ids::USExternalTempValue_DegC_10);
static_assert(family.last(USMaxMeasuredTemp_DegC) == ids::USMaxMeasuredTemp_DegC_10);
static_assert(family.last(USMaxMeasuredTemp_DegC_SERVICE) == ids::USMaxMeasuredTemp_DegC_10_SERVICE);
static_assert(family.last(USMinMeasuredTemp_DegC) == ids::USMinMeasuredTemp_DegC_10);
static_assert(family.last(USMinMeasuredTemp_DegC_SERVICE) == ids::USMinMeasuredTemp_DegC_10_SERVICE);
static_assert(family.last(USClearMinMaxMeasuredTemp_DEVICE) == ids::USClearMinMaxMeasuredTemp_10_DEVICE);
static_assert(family.last(USClearMinMaxMeasuredTemp) == ids::USClearMinMaxMeasuredTemp_10);
static_assert(family.last(USAirTempValue_DegC) == ids::USAirTempValue_DegC_10);
static_assert(family.last(MaxValidSensorTemp_DegC) == ids::MaxValidSensorTemp_DegC_10);
static_assert(family.last(MaxValidSensorTemp_DegC_SERVICE) == ids::MaxValidSensorTemp_DegC_10_SERVICE);
static_assert(family.last(USOnHighMeasuredTemp) == ids::USOnHighMeasuredTemp_10);
static_assert(family.last(USOutputOnTempSensDefect) == ids::USOutputOnTempSensDefect_10);
static_assert(family.last(USValOnTempSensDef_DegC) == ids::USValOnTempSensDef_DegC_10);
static_assert(family.last(USPriorityLevel) == ids::USPriorityLevel_10);
static_assert(family.last(USSensorDetectManualStart) == ids::USSensorDetectManualStart_10);
static_assert(family.last(USSSignalToNoiseRatio_dB) == ids::USSSignalToNoiseRatio_dB_10);
static_assert(family.last(SmoothWindowSize_mm) == ids::SmoothWindowSize_mm_10);
static_assert(family.last(SGWindowSize_mm) == ids::SGWindowSize_mm_10);
static_assert(family.last(InnovationNeg) == ids::InnovationNeg_10);
static_assert(family.last(InnovationPos) == ids::InnovationPos_10);
static_assert(family.last(WeightingMode) == ids::WeightingMode_10);
static_assert(family.last(MinSN_dB) == ids::MinSN_dB_10);
static_assert(family.last(WeightingAdder_dB) == ids::WeightingAdder_dB_10);
static_assert(family.last(FacScanRate_mm) == ids::FacScanRate_mm_10);
static_assert(family.last(SensorTempResistance_Ohm) == ids::SensorTempResistance_Ohm_10);
static_assert(family.last(USDistanceForSpeedCorr_mm) == ids::USDistanceForSpeedCorr_mm_10);
static_assert(family.last(SonicSpeedTCoef_m_s_sqrtK) == ids::SonicSpeedTCoef_m_s_sqrtK_10);
static_assert(family.last(ActSpeedOfSound_m_s) == ids::ActSpeedOfSound_m_s_10);
static_assert(family.last(RefineMaxPosMode) == ids::RefineMaxPosMode_10);
static_assert(family.last(ParableFitWindow_mm) == ids::ParableFitWindow_mm_10);
static_assert(family.last(MaxEchoWidthGravity_mm) == ids::MaxEchoWidthGravity_mm_10);
static_assert(family.last(FiltKonstMin_s) == ids::FiltKonstMin_s_10);
static_assert(family.last(ReferenceDistance_mm) == ids::ReferenceDistance_mm_10);
static_assert(family.last(RefDistanceWindowSize_mm) == ids::RefDistanceWindowSize_mm_10);
static_assert(family.last(FirstEchoMode) == ids::FirstEchoMode_10);
static_assert(family.last(FirstEchoThreshold_dB) == ids::FirstEchoThreshold_dB_10);
static_assert(family.last(FirstEchoFixFactor_dB) == ids::FirstEchoFixFactor_dB_10);
static_assert(family.last(FirstEchoAt0dBEchoAmpl_dB) == ids::FirstEchoAt0dBEchoAmpl_dB_10);
static_assert(family.last(AmplFor0dBFirstEcho_dB) == ids::AmplFor0dBFirstEcho_dB_10);
static_assert(family.last(FirstEchoNearDist_mm) == ids::FirstEchoNearDist_mm_10);
static_assert(family.last(FirstEchoFacAtNearDist_dB) == ids::FirstEchoFacAtNearDist_dB_10);
static_assert(family.last(FirstEchoFarDist_mm) == ids::FirstEchoFarDist_mm_10);
static_assert(family.last(FirstEchoFacAtFarDist_dB) == ids::FirstEchoFacAtFarDist_dB_10);
static_assert(family.last(ActFirstEchoThreshold_dB) == ids::ActFirstEchoThreshold_dB_10);
static_assert(family.last(MappingAdder_dB) == ids::MappingAdder_dB_10);
static_assert(family.last(MapWindowSize_mm) == ids::MapWindowSize_mm_10);
static_assert(family.last(ListeningOn) == ids::ListeningOn_10);
static_assert(family.last(NoiseLevelMean_dB) == ids::NoiseLevelMean_dB_10);
static_assert(family.last(CycleTime_ms) == ids::CycleTime_ms_10);
static_assert(family.last(FillingNoiseThreshold_dB) == ids::FillingNoiseThreshold_dB_10);
static_assert(family.last(USStoredSensorType) == ids::USStoredSensorType_10);
static_assert(family.last(SensorTypeResistance_Ohm) == ids::SensorTypeResistance_Ohm_10);
static_assert(family.last(SpecialMeasGlobalMessage) == ids::SpecialMeasGlobalMessage_10);
static_assert(family.last(USSensorDetectUseEESensor) == ids::USSensorDetectUseEESensor_10);
static_assert(family.last(EESensorTableIndex) == ids::EESensorTableIndex_10);
static_assert(family.last(EESensorTableValue) == ids::EESensorTableValue_10);
static_assert(family.last(BlockDistance_mm) == ids::BlockDistance_mm_10);
static_assert(family.last(USSendFreqCalculationType) == ids::USSendFreqCalculationType_10);
static_assert(family.last(USSendFrequency_Hz) == ids::USSendFrequency_Hz_10);
static_assert(family.last(USConstSendFrequency_Hz) == ids::USConstSendFrequency_Hz_10);
static_assert(family.last(USSendFreqForResonance_Hz) == ids::USSendFreqForResonance_Hz_10);
static_assert(family.last(USPeakFrequency_Hz) == ids::USPeakFrequency_Hz_10);
static_assert(family.last(USPeakFrequencyStatus) == ids::USPeakFrequencyStatus_10);
static_assert(family.last(USDebugMeasurementIndex) == ids::USDebugMeasurementIndex_10);
static_assert(family.last(USDebugMeasurementValue) == ids::USDebugMeasurementValue_10);
static_assert(family.last(USDebugProcessHkIndex) == ids::USDebugProcessHkIndex_10);
static_assert(family.last(USDebugProcessHkValue) == ids::USDebugProcessHkValue_10);
static_assert(family.last(USDebugStatAlgoIndex) == ids::USDebugStatAlgoIndex_10);
static_assert(family.last(USDebugStatAlgoValue) == ids::USDebugStatAlgoValue_10);
static_assert(family.last(USDebugDynAlgoIndex) == ids::USDebugDynAlgoIndex_10);
static_assert(family.last(USDebugDynAlgoValue) == ids::USDebugDynAlgoValue_10);
static_assert(family.last(USDebugPostProcessIndex) == ids::USDebugPostProcessIndex_10);
static_assert(family.last(USDebugPostProcessValue) == ids::USDebugPostProcessValue_10);
static_assert(family.last(MaxLevelDistance_mm) == ids::MaxLevelDistance_mm_10);
static_assert(family.last(USDistUnitService16) == ids::USDistUnitService16_10);
static_assert(family.last(MaxEmpty_mm) == ids::MaxEmpty_mm_10);
static_assert(family.last(EchoAbsAmpl_dB) == ids::EchoAbsAmpl_dB_10);
static_assert(family.last(EchoAmplOverMap_dB) == ids::EchoAmplOverMap_dB_10);
static_assert(family.last(EchoAmplOverWC_dB) == ids::EchoAmplOverWC_dB_10);
static_assert(family.last(ZeroDistance_mm) == ids::ZeroDistance_mm_10);
static_assert(family.last(AddSampleDistance_mm) == ids::AddSampleDistance_mm_10);
static_assert(family.last(BlockDistanceReadonly_mm) == ids::BlockDistanceReadonly_mm_10);
static_assert(family.last(USVAStandard) == ids::USVAStandard_10);
static_assert(family.last(USVAService) == ids::USVAService_10);
static_assert(family.last(USVAAcknSafetyDistAlarm) == ids::USVAAcknSafetyDistAlarm_10);
static_assert(family.last(USVAExtTempFunction) == ids::USVAExtTempFunction_10);
static_assert(family.last(USVASimDistanceValue) == ids::USVASimDistanceValue_10);
static_assert(family.last(USVASensorrecognition) == ids::USVASensorrecognition_10);
static_assert(family.last(JumpDelayRemainTime_s) == ids::JumpDelayRemainTime_s_10);
static_assert(family.last(EchoFoundDelayTime_s) == ids::EchoFoundDelayTime_s_10);
static_assert(family.last(JumpDelayTimeBase_s) == ids::JumpDelayTimeBase_s_10);
static_assert(family.last(JumpDelayTime_slope_mm_s) == ids::JumpDelayTime_slope_mm_s_10);
static_assert(family.last(EchoDelayWindowSize_mm) == ids::EchoDelayWindowSize_mm_10);
static_assert(family.last(USDistUnitPerSecService16) == ids::USDistUnitPerSecService16_10);
static_assert(family.last(MergingEchoDist_mm) == ids::MergingEchoDist_mm_10);
static_assert(family.last(MergingRatio_perc) == ids::MergingRatio_perc_10);
static_assert(family.last(ReactionTime_s) == ids::ReactionTime_s_10);
static_assert(family.last(FiltKonstMax_s) == ids::FiltKonstMax_s_10);
static_assert(family.last(InnovAtFiltKonstMax_mm) == ids::InnovAtFiltKonstMax_mm_10);
static_assert(family.last(USDetectionWindow) == ids::USDetectionWindow_10);
static_assert(commands.last() == ids::read_USBlockTag_10);
static_assert(methods.last(method::postEditClearMinMax) == ids::post_edit_USClearMinMaxMeasuredTemp_10);
static_assert(methods.last(method::postEditRecordMap) == ids::post_edit_USRecordMapToDo_10);
static_assert(managementMenu(10) == ids::grpSensManageSens_I10_MENU);
static_assert(managementMenuOffline(10) == ids::grpSensManageSens_I10_MENU_OFFLINE);
static_assert(menus.last(page::debug) == ids::grpDebug_10_MENU);
static_assert(offlineMenus.last(page::debug) == ids::grpDebug_10_MENU_OFFLINE);
static_assert(offlineMenus.id(1, page::info) == ids::grpInfo_1_MENU_OFFLINE);

}  // namespace families::sensor_channel
