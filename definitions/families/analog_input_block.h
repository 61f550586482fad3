// The analog-input blocks: twenty blocks of 80 items each, block k's item at offset o having the ID
// block_AI_01 + 80(k - 1) + o. A function of the family finds its block with family.instanceOf(id)
// (or its binding's instance) and names the other items of the same block by their offsets; it is
// bound to one offset of every block with bindFamily(family, offset, ...).
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::analog_input_block {


// --- Member offsets (block 1's ID is block_AI_01 + offset) ---------------------------------------
inline constexpr std::int32_t stRev = ids::AI_01_st_rev - family.first;
inline constexpr std::int32_t tagDesc = ids::AI_01_tag_desc - family.first;
inline constexpr std::int32_t targetMode = ids::AI_01_target_mode - family.first;
inline constexpr std::int32_t actualMode = ids::AI_01_actual_mode - family.first;
inline constexpr std::int32_t outValue = ids::AI_01_out_value - family.first;
inline constexpr std::int32_t outStatus = ids::AI_01_out_status - family.first;
inline constexpr std::int32_t pvScaleUpperRangeValue = ids::AI_01_pv_scale_upper_range_value - family.first;
inline constexpr std::int32_t pvScaleLowerRangeValue = ids::AI_01_pv_scale_lower_range_value - family.first;
inline constexpr std::int32_t outScaleAt100Percent = ids::AI_01_out_scale_at_100_percent - family.first;
inline constexpr std::int32_t outScaleAt0Percent = ids::AI_01_out_scale_at_0_percent - family.first;
inline constexpr std::int32_t outScaleUnit = ids::AI_01_out_scale_unit - family.first;
inline constexpr std::int32_t outScaleDecimalpoint = ids::AI_01_out_scale_decimalpoint - family.first;
inline constexpr std::int32_t pvFtime = ids::AI_01_pv_ftime - family.first;
inline constexpr std::int32_t fSafeType = ids::AI_01_FSafeType - family.first;
inline constexpr std::int32_t fSafeValue = ids::AI_01_FSafeValue - family.first;
inline constexpr std::int32_t tabFSafe = ids::Tab_AI_01_FSafe - family.first;
inline constexpr std::int32_t alarmHys = ids::AI_01_alarm_hys - family.first;
inline constexpr std::int32_t checkAlarmHys = ids::method_check_AI_01_alarm_hys - family.first;
inline constexpr std::int32_t hiHiLim = ids::AI_01_hi_hi_lim - family.first;
inline constexpr std::int32_t hiLim = ids::AI_01_hi_lim - family.first;
inline constexpr std::int32_t loLim = ids::AI_01_lo_lim - family.first;
inline constexpr std::int32_t loLoLim = ids::AI_01_lo_lo_lim - family.first;
inline constexpr std::int32_t hiHiAlmState = ids::AI_01_hi_hi_alm_state - family.first;
inline constexpr std::int32_t hiHiAlmValue = ids::AI_01_hi_hi_alm_value - family.first;
inline constexpr std::int32_t hiAlmState = ids::AI_01_hi_alm_state - family.first;
inline constexpr std::int32_t hiAlmValue = ids::AI_01_hi_alm_value - family.first;
inline constexpr std::int32_t loAlmState = ids::AI_01_lo_alm_state - family.first;
inline constexpr std::int32_t loAlmValue = ids::AI_01_lo_alm_value - family.first;
inline constexpr std::int32_t loLoAlmState = ids::AI_01_lo_lo_alm_state - family.first;
inline constexpr std::int32_t loLoAlmValue = ids::AI_01_lo_lo_alm_value - family.first;
inline constexpr std::int32_t simulateValue = ids::AI_01_simulate_value - family.first;
inline constexpr std::int32_t simulateStatus = ids::AI_01_simulate_status - family.first;
inline constexpr std::int32_t simulationEnabled = ids::AI_01_simulation_enabled - family.first;
inline constexpr std::int32_t refreshStRev = ids::AI_01_REFRESH_st_rev - family.first;
inline constexpr std::int32_t menuAI = ids::MenuAI_01 - family.first;
inline constexpr std::int32_t menuSimulation = ids::Menu_AI_01_simulation - family.first;
inline constexpr std::int32_t menuSimulationForOnline = ids::Menu_AI_01_simulation_for_online - family.first;
inline constexpr std::int32_t menuDiagnostics = ids::Menu_AI_01_diagnostics - family.first;
inline constexpr std::int32_t menuAlarm = ids::Menu_AI_01_alarm - family.first;
inline constexpr std::int32_t menuAlarmHiHi = ids::Menu_AI_01_alarm_hi_hi - family.first;
inline constexpr std::int32_t menuAlarmHi = ids::Menu_AI_01_alarm_hi - family.first;
inline constexpr std::int32_t menuAlarmLo = ids::Menu_AI_01_alarm_lo - family.first;
inline constexpr std::int32_t menuAlarmLoLo = ids::Menu_AI_01_alarm_lo_lo - family.first;
inline constexpr std::int32_t menuPvScale = ids::Menu_AI_01_pv_scale - family.first;
inline constexpr std::int32_t tabLimits = ids::Tab_AI_01_limits - family.first;

// --- Neighbours of block k ----------------------------------------------------------------------

// AIInputSource_k: the input-source code of block k; AILSInputValue_k is its selector.
constexpr std::int32_t inputSource(std::int32_t k) { return ids::AIInputSource_1 + (k - 1); }
constexpr std::int32_t inputSelector(std::int32_t k) { return ids::AILSInputValue_1 + (k - 1); }

// AIOutValue_AIOut_k and AIOutStatus_AIOut_k: the block's output value and status as the input
// selection shows them.
constexpr std::int32_t outValueShown(std::int32_t k) { return ids::AIOutValue_AIOut_1 + (k - 1); }
constexpr std::int32_t outStatusShown(std::int32_t k) { return ids::AIOutStatus_AIOut_1 + (k - 1); }

// The block's menu in the analog-input menus, online and offline.
constexpr std::int32_t inputMenu(std::int32_t k) { return ids::grpAnalogInput_I1_MENU + (k - 1); }
constexpr std::int32_t inputMenuOffline(std::int32_t k) { return ids::grpAnalogInput_I1_MENU_OFFLINE + (k - 1); }

// The validity helpers pardAnalogInput_Ik_1..5: member 1 always valid, members 2-5 valid while the
// block's input source names a block of their calculation group.
inline constexpr Family validityHelpers{ids::pardAnalogInput_I1_1, ids::pardAnalogInput_I2_1 - ids::pardAnalogInput_I1_1, 20};

// --- Geometry checks: block 20 is the catalogue's ------------------------------------------------
static_assert(family.last() == ids::block_AI_20);
static_assert(family.last(stRev) == ids::AI_20_st_rev);
static_assert(family.last(fSafeValue) == ids::AI_20_FSafeValue);
static_assert(family.last(checkAlarmHys) == ids::method_check_AI_20_alarm_hys);
static_assert(family.last(loLoAlmValue) == ids::AI_20_lo_lo_alm_value);
static_assert(family.last(simulationEnabled) == ids::AI_20_simulation_enabled);
static_assert(family.last(refreshStRev) == ids::AI_20_REFRESH_st_rev);
static_assert(family.last(menuAI) == ids::MenuAI_20);
static_assert(family.last(tabLimits) == ids::Tab_AI_20_limits);
static_assert(family.stride == tabLimits + 1, "a block's items fill its 80 IDs");
static_assert(inputSource(20) == ids::AIInputSource_20);
static_assert(inputSelector(20) == ids::AILSInputValue_20);
static_assert(outValueShown(20) == ids::AIOutValue_AIOut_20);
static_assert(outStatusShown(20) == ids::AIOutStatus_AIOut_20);
static_assert(inputMenu(20) == ids::grpAnalogInput_I20_MENU);
static_assert(inputMenuOffline(20) == ids::grpAnalogInput_I20_MENU_OFFLINE);
static_assert(validityHelpers.last(4) == ids::pardAnalogInput_I20_5);

}  // namespace families::analog_input_block
