// The level channels: ten instances of 62 variables, channel k's member at offset o having the ID
// LESelectSensorInput_1 + 188(k - 1) + o. They share the 188-ID stride with the sensor channels: level
// channel k lies right after sensor channel k's 126 variables. The offsets below are named after the
// members (the catalogue name without its channel number); a static_assert ties each to channel 10.
#pragma once

#include <cstdint>

#include "definitions/families/sensor_channel.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::level_channel {

inline constexpr Family family{ids::LESelectSensorInput_1, ids::LESelectSensorInput_2 - ids::LESelectSensorInput_1, 10};

// Channel k exists while the device has more level blocks (RBActualNumberOfLEBlocks) than
// blockThreshold(k), the sensor channels' rule: channels 1-5 need one block, channels 6-10 more than
// five. Some validity checks ask the same of the sensor block count as well. Exceptions: both menu
// trees list the menus of channels 6-10 only at exactly ten blocks (tree_menus.cpp, channelMenus);
// the level menus (online and offline) test only channels 6-10 for more than five blocks and test
// channels 1-5 for a selected sensor input instead of a block.
using sensor_channel::blockThreshold;

// Sensor channel k and level channel k move together: an item of either channel 1 is moved to
// channel k by the same shift.
static_assert(family.stride == sensor_channel::family.stride);

// --- Member offsets ---------------------------------------------------------------------------
inline constexpr std::int32_t LESelectSensorInput = ids::LESelectSensorInput_1 - family.first;
inline constexpr std::int32_t LESensorValue = ids::LESensorValue_1 - family.first;
inline constexpr std::int32_t LESensorUnit16 = ids::LESensorUnit16_1 - family.first;
inline constexpr std::int32_t LESensorOffset = ids::LESensorOffset_1 - family.first;
inline constexpr std::int32_t LEEmptyValue = ids::LEEmptyValue_1 - family.first;
inline constexpr std::int32_t LEFullValue = ids::LEFullValue_1 - family.first;
inline constexpr std::int32_t LELevelUnit16 = ids::LELevelUnit16_1 - family.first;
inline constexpr std::int32_t LELevelValue = ids::LELevelValue_1 - family.first;
inline constexpr std::int32_t LELevelOffset = ids::LELevelOffset_1 - family.first;
inline constexpr std::int32_t LELinearisation = ids::LELinearisation_1 - family.first;
inline constexpr std::int32_t LECustomerUnit16 = ids::LECustomerUnit16_1 - family.first;
inline constexpr std::int32_t LELinUnitText = ids::LELinUnitText_1 - family.first;
inline constexpr std::int32_t LEDistanceUnit16 = ids::LEDistanceUnit16_1 - family.first;
inline constexpr std::int32_t LELinTankDiameter = ids::LELinTankDiameter_1 - family.first;
inline constexpr std::int32_t LELinIntermediateLength = ids::LELinIntermediateLength_1 - family.first;
inline constexpr std::int32_t LELinMaxVolume = ids::LELinMaxVolume_1 - family.first;
inline constexpr std::int32_t LEEdit = ids::LEEdit_1 - family.first;
inline constexpr std::int32_t LEStatusTable = ids::LEStatusTable_1 - family.first;
inline constexpr std::int32_t LETabNumber = ids::LETabNumber_1 - family.first;
inline constexpr std::int32_t LEInputLevelManual = ids::LEInputLevelManual_1 - family.first;
inline constexpr std::int32_t LEInputVolume = ids::LEInputVolume_1 - family.first;
inline constexpr std::int32_t LESelectUllageMode = ids::LESelectUllageMode_1 - family.first;
inline constexpr std::int32_t LESelectErrorHandling = ids::LESelectErrorHandling_1 - family.first;
inline constexpr std::int32_t LEValueErrorConstant = ids::LEValueErrorConstant_1 - family.first;
inline constexpr std::int32_t LEValueErrorRamp = ids::LEValueErrorRamp_1 - family.first;
inline constexpr std::int32_t LEValueNoiseFillingRamp = ids::LEValueNoiseFillingRamp_1 - family.first;
inline constexpr std::int32_t LESelectSimulationMode = ids::LESelectSimulationMode_1 - family.first;
inline constexpr std::int32_t LESimulationValueLevel = ids::LESimulationValueLevel_1 - family.first;
inline constexpr std::int32_t LESimulationValueVolume = ids::LESimulationValueVolume_1 - family.first;
inline constexpr std::int32_t LEVolumeValue = ids::LEVolumeValue_1 - family.first;
inline constexpr std::int32_t LEMaxMeasuredVolume = ids::LEMaxMeasuredVolume_1 - family.first;
inline constexpr std::int32_t LEMinMeasuredVolume = ids::LEMinMeasuredVolume_1 - family.first;
inline constexpr std::int32_t LEClearMinMaxMeasuredVol = ids::LEClearMinMaxMeasuredVol_1 - family.first;
inline constexpr std::int32_t LEPosSpeedLimit = ids::LEPosSpeedLimit_1 - family.first;
inline constexpr std::int32_t LENegSpeedLimit = ids::LENegSpeedLimit_1 - family.first;
inline constexpr std::int32_t LESelectLimiterMode = ids::LESelectLimiterMode_1 - family.first;
inline constexpr std::int32_t LEUpperLimiterValue = ids::LEUpperLimiterValue_1 - family.first;
inline constexpr std::int32_t LELowerLimiterValue = ids::LELowerLimiterValue_1 - family.first;
inline constexpr std::int32_t LEOutputValueUnit16 = ids::LEOutputValueUnit16_1 - family.first;
inline constexpr std::int32_t LEERMinCalibration = ids::LEERMinCalibration_1 - family.first;
inline constexpr std::int32_t LEERMaxCalibration = ids::LEERMaxCalibration_1 - family.first;
inline constexpr std::int32_t LELSSensorValue = ids::LELSSensorValue_1 - family.first;
inline constexpr std::int32_t LEVAStandard = ids::LEVAStandard_1 - family.first;
inline constexpr std::int32_t LEVAService = ids::LEVAService_1 - family.first;
inline constexpr std::int32_t LEVAFullEmpty = ids::LEVAFullEmpty_1 - family.first;
inline constexpr std::int32_t LEVALimiterLowerValue = ids::LEVALimiterLowerValue_1 - family.first;
inline constexpr std::int32_t LEVALimiterUpperValue = ids::LEVALimiterUpperValue_1 - family.first;
inline constexpr std::int32_t LEVASimValueLevel = ids::LEVASimValueLevel_1 - family.first;
inline constexpr std::int32_t LEVASimValueVolume = ids::LEVASimValueVolume_1 - family.first;
inline constexpr std::int32_t LEVALinUnitUserText = ids::LEVALinUnitUserText_1 - family.first;
inline constexpr std::int32_t LEVAMaxVol = ids::LEVAMaxVol_1 - family.first;
inline constexpr std::int32_t LEVADiameter = ids::LEVADiameter_1 - family.first;
inline constexpr std::int32_t LEVAIntermediatLength = ids::LEVAIntermediatLength_1 - family.first;
inline constexpr std::int32_t LEVATable = ids::LEVATable_1 - family.first;
inline constexpr std::int32_t LEVADistanceUnit = ids::LEVADistanceUnit_1 - family.first;
inline constexpr std::int32_t LEVACustomerUnit = ids::LEVACustomerUnit_1 - family.first;
inline constexpr std::int32_t LEVAErrorHandlConstant = ids::LEVAErrorHandlConstant_1 - family.first;
inline constexpr std::int32_t LEVAErrorHandRamp = ids::LEVAErrorHandRamp_1 - family.first;
inline constexpr std::int32_t LEARTableXValues = ids::LEARTableXValues_1 - family.first;
inline constexpr std::int32_t LEARTableYValues = ids::LEARTableYValues_1 - family.first;
inline constexpr std::int32_t ZeroPointFromLE_FS_mm = ids::ZeroPointFromLE_FS_mm_1 - family.first;
inline constexpr std::int32_t USUnfilterdSensorValue_mm = ids::USUnfilterdSensorValue_mm_1 - family.first;

// --- Neighbours of channel k ------------------------------------------------------------------

// The channel's PROFIBUS slot: its commands read and write its variables there.
constexpr std::int32_t slot(std::int32_t k) { return 91 + 2 * k; }

// The channel's 114 commands (read_LESelectSensorInput_k first): see definitions/commands/level_channels.h.
inline constexpr Family commands{ids::read_LESelectSensorInput_1,
                                 ids::read_LESelectSensorInput_2 - ids::read_LESelectSensorInput_1, 10};

// The channel's four menus, online and offline: the level menu, then basic setup, extended calibration
// and simulation.
inline constexpr Family menus{ids::grpLevel_I1_MENU, ids::grpLevel_I2_MENU - ids::grpLevel_I1_MENU, 10};
inline constexpr Family offlineMenus{ids::grpLevel_I1_MENU_OFFLINE,
                                     ids::grpLevel_I2_MENU_OFFLINE - ids::grpLevel_I1_MENU_OFFLINE, 10};
namespace menu {
inline constexpr std::int32_t level = ids::grpLevel_I1_MENU - ids::grpLevel_I1_MENU;
inline constexpr std::int32_t basicSetup = ids::grpBasicSetup_I1_MENU - ids::grpLevel_I1_MENU;
inline constexpr std::int32_t extendedCalibration = ids::grpExtendedCalibration_I1_MENU - ids::grpLevel_I1_MENU;
inline constexpr std::int32_t simulation = ids::grpSimulation_I1_MENU - ids::grpLevel_I1_MENU;
}  // namespace menu

// The polling of the channel's calibration values: for the empty value, then the full value, a poll
// switch, the diagnostic copy, the cycle counter and the check method.
inline constexpr Family polling{ids::poll_LEEmptyValue_1, ids::poll_LEEmptyValue_2 - ids::poll_LEEmptyValue_1, 10};
namespace poll {
inline constexpr std::int32_t pollEmptyValue = ids::poll_LEEmptyValue_1 - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t emptyValueDiagnostics = ids::LEEmptyValue_1_DIAGNOSTICS - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t cyclesForEmptyValue = ids::CyclesForLEEmptyValue_1 - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t checkPollEmptyValue = ids::check_poll_LEEmptyValue_1 - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t pollFullValue = ids::poll_LEFullValue_1 - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t fullValueDiagnostics = ids::LEFullValue_1_DIAGNOSTICS - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t cyclesForFullValue = ids::CyclesForLEFullValue_1 - ids::poll_LEEmptyValue_1;
inline constexpr std::int32_t checkPollFullValue = ids::check_poll_LEFullValue_1 - ids::poll_LEEmptyValue_1;
}  // namespace poll

// The helper variable pardLevelkNoSensor: whether the channel exists and has a sensor input selected.
constexpr std::int32_t noSensor(std::int32_t k) { return ids::pardLevel1NoSensor + (k - 1); }

// The validity helpers of the channel's basic setup: parDVPBasicSetup6_m_Ik (m 1-6: which linearisation
// the channel uses) and parDVPBasicSetup3_m_Ik (m 1-9: tank, medium and process); member m at offset m - 1.
inline constexpr Family linearisationSetupHelpers{ids::parDVPBasicSetup6_1_I1,
                                                  ids::parDVPBasicSetup6_1_I2 - ids::parDVPBasicSetup6_1_I1, 10};
inline constexpr Family basicSetupHelpers{ids::parDVPBasicSetup3_1_I1,
                                          ids::parDVPBasicSetup3_1_I2 - ids::parDVPBasicSetup3_1_I1, 10};

// --- Geometry checks: every member and neighbour of channel 10 is the catalogue's ------------
static_assert(family.last(LESelectSensorInput) == ids::LESelectSensorInput_10);
static_assert(family.last(LESensorValue) == ids::LESensorValue_10);
static_assert(family.last(LESensorUnit16) == ids::LESensorUnit16_10);
static_assert(family.last(LESensorOffset) == ids::LESensorOffset_10);
static_assert(family.last(LEEmptyValue) == ids::LEEmptyValue_10);
static_assert(family.last(LEFullValue) == ids::LEFullValue_10);
static_assert(family.last(LELevelUnit16) == ids::LELevelUnit16_10);
static_assert(family.last(LELevelValue) == ids::LELevelValue_10);
static_assert(family.last(LELevelOffset) == ids::LELevelOffset_10);
static_assert(family.last(LELinearisation) == ids::LELinearisation_10);
static_assert(family.last(LECustomerUnit16) == ids::LECustomerUnit16_10);
static_assert(family.last(LELinUnitText) == ids::LELinUnitText_10);
static_assert(family.last(LEDistanceUnit16) == ids::LEDistanceUnit16_10);
static_assert(family.last(LELinTankDiameter) == ids::LELinTankDiameter_10);
static_assert(family.last(LELinIntermediateLength) == ids::LELinIntermediateLength_10);
static_assert(family.last(LELinMaxVolume) == ids::LELinMaxVolume_10);
static_assert(family.last(LEEdit) == ids::LEEdit_10);
static_assert(family.last(LEStatusTable) == ids::LEStatusTable_10);
static_assert(family.last(LETabNumber) == ids::LETabNumber_10);
static_assert(family.last(LEInputLevelManual) == ids::LEInputLevelManual_10);
static_assert(family.last(LEInputVolume) == ids::LEInputVolume_10);
static_assert(family.last(LESelectUllageMode) == ids::LESelectUllageMode_10);
static_assert(family.last(LESelectErrorHandling) == ids::LESelectErrorHandling_10);
static_assert(family.last(LEValueErrorConstant) == ids::LEValueErrorConstant_10);
static_assert(family.last(LEValueErrorRamp) == ids::LEValueErrorRamp_10);
static_assert(family.last(LEValueNoiseFillingRamp) == ids::LEValueNoiseFillingRamp_10);
static_assert(family.last(LESelectSimulationMode) == ids::LESelectSimulationMode_10);
static_assert(family.last(LESimulationValueLevel) == ids::LESimulationValueLevel_10);
static_assert(family.last(LESimulationValueVolume) == ids::LESimulationValueVolume_10);
static_assert(family.last(LEVolumeValue) == ids::LEVolumeValue_10);
static_assert(family.last(LEMaxMeasuredVolume) == ids::LEMaxMeasuredVolume_10);
static_assert(family.last(LEMinMeasuredVolume) == ids::LEMinMeasuredVolume_10);
static_assert(family.last(LEClearMinMaxMeasuredVol) == ids::LEClearMinMaxMeasuredVol_10);
static_assert(family.last(LEPosSpeedLimit) == ids::LEPosSpeedLimit_10);
static_assert(family.last(LENegSpeedLimit) == ids::LENegSpeedLimit_10);
static_assert(family.last(LESelectLimiterMode) == ids::LESelectLimiterMode_10);
static_assert(family.last(LEUpperLimiterValue) == ids::LEUpperLimiterValue_10);
static_assert(family.last(LELowerLimiterValue) == ids::LELowerLimiterValue_10);
static_assert(family.last(LEOutputValueUnit16) == ids::LEOutputValueUnit16_10);
static_assert(family.last(LEERMinCalibration) == ids::LEERMinCalibration_10);
static_assert(family.last(LEERMaxCalibration) == ids::LEERMaxCalibration_10);
static_assert(family.last(LELSSensorValue) == ids::LELSSensorValue_10);
static_assert(family.last(LEVAStandard) == ids::LEVAStandard_10);
static_assert(family.last(LEVAService) == ids::LEVAService_10);
static_assert(family.last(LEVAFullEmpty) == ids::LEVAFullEmpty_10);
static_assert(family.last(LEVALimiterLowerValue) == ids::LEVALimiterLowerValue_10);
static_assert(family.last(LEVALimiterUpperValue) == ids::LEVALimiterUpperValue_10);
static_assert(family.last(LEVASimValueLevel) == ids::LEVASimValueLevel_10);
static_assert(family.last(LEVASimValueVolume) == ids::LEVASimValueVolume_10);
static_assert(family.last(LEVALinUnitUserText) == ids::LEVALinUnitUserText_10);
static_assert(family.last(LEVAMaxVol) == ids::LEVAMaxVol_10);
static_assert(family.last(LEVADiameter) == ids::LEVADiameter_10);
static_assert(family.last(LEVAIntermediatLength) == ids::LEVAIntermediatLength_10);
static_assert(family.last(LEVATable) == ids::LEVATable_10);
static_assert(family.last(LEVADistanceUnit) == ids::LEVADistanceUnit_10);
static_assert(family.last(LEVACustomerUnit) == ids::LEVACustomerUnit_10);
static_assert(family.last(LEVAErrorHandlConstant) == ids::LEVAErrorHandlConstant_10);
static_assert(family.last(LEVAErrorHandRamp) == ids::LEVAErrorHandRamp_10);
static_assert(family.last(LEARTableXValues) == ids::LEARTableXValues_10);
static_assert(family.last(LEARTableYValues) == ids::LEARTableYValues_10);
static_assert(family.last(ZeroPointFromLE_FS_mm) == ids::ZeroPointFromLE_FS_mm_10);
static_assert(family.last(USUnfilterdSensorValue_mm) == ids::USUnfilterdSensorValue_mm_10);
static_assert(family.first == ids::USDetectionWindow_1 + 1 && family.last() == ids::USDetectionWindow_10 + 1,
              "level channel k follows sensor channel k's last variable");
static_assert(commands.last() == ids::read_LESelectSensorInput_10);
static_assert(menus.last(menu::simulation) == ids::grpSimulation_I10_MENU);
static_assert(offlineMenus.last(menu::simulation) == ids::grpSimulation_I10_MENU_OFFLINE);
static_assert(offlineMenus.id(1, menu::basicSetup) == ids::grpBasicSetup_I1_MENU_OFFLINE);
static_assert(polling.last(poll::checkPollFullValue) == ids::check_poll_LEFullValue_10);
static_assert(polling.last(poll::emptyValueDiagnostics) == ids::LEEmptyValue_10_DIAGNOSTICS);
static_assert(noSensor(10) == ids::pardLevel10NoSensor);
static_assert(linearisationSetupHelpers.last(5) == ids::parDVPBasicSetup6_6_I10);
static_assert(basicSetupHelpers.last(8) == ids::parDVPBasicSetup3_9_I10);

}  // namespace families::level_channel
