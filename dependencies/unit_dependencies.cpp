// Unit-relation dependency sets: the registration order and the sets with members, as constant
// tables, and the one procedure that turns them into host calls.
#include "dependencies/unit_dependencies.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <variant>

#include "definitions/catalogue.h"
#include "definitions/families/analog_input_block.h"
#include "definitions/families/block_count.h"
#include "definitions/families/calculation_block.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "frame/host_model.h"

namespace dependencies {
namespace {

using Id = std::int32_t;

namespace sensor_channel = families::sensor_channel;
namespace level_channel = families::level_channel;
namespace analog_input_block = families::analog_input_block;
namespace block_count = families::block_count;
namespace calculation_block = families::calculation_block;
namespace linearisation_table = families::linearisation_table;

// ---------------------------------------------------------------------------------------------
// Forms of an order row

// The IDs first, first + step, ... (count of them). In a repeated row the run moves by `stride`
// from one repetition to the next.
struct Run {
    Id first;
    std::int32_t count = 1;
    std::int32_t step = 1;
    std::int32_t stride = 0;
};

// One run, repeated: repetition r yields the run shifted by r * stride.
struct Grid {
    Run run;
    std::int32_t repeat = 1;
};

// Several runs, repeated together: repetition r yields every run, in order, each shifted by
// r times its own stride.
struct Runs {
    std::span<const Run> runs;
    std::int32_t repeat = 1;
};

// IDs as listed; repetition r yields the list shifted by r * stride.
struct Listed {
    std::span<const Id> ids;
    std::int32_t repeat = 1;
    std::int32_t stride = 0;
};

// Entries firstEntry..lastEntry of sensor channel `channel`'s sequence (kSensorChannelSequence).
struct SequenceSlice {
    std::int32_t channel;
    std::int32_t firstEntry;
    std::int32_t lastEntry;
};

using OrderRow = std::variant<Grid, Runs, Listed, SequenceSlice>;

constexpr OrderRow range(Id first, Id last) { return Grid{Run{first, last - first + 1}}; }
constexpr OrderRow one(Id id) { return Grid{Run{id}}; }
// Every input enable of the calculation blocks of `kind`, block by block, input by input.
constexpr OrderRow enables(const calculation_block::Blocks& kind) {
    return Grid{
        {.first = kind.enable(1, 1), .count = kind.inputs, .step = kind.inputStride, .stride = kind.blocks.stride},
        kind.blocks.count};
}

// ---------------------------------------------------------------------------------------------
// The sequence in which a sensor channel's 133 variables are registered.
//
// Channel k's own variables are members of the sensor channel family (and two of the level channel
// family, which shares its stride); a few live in lists that hold one variable per channel (channel
// k at the list's channel-1 ID + k - 1). Channel k's USRecordMapToDo_k_LOCAL and
// USClearMinMaxMeasuredTemp_k are not in the sequence: they are registered with the other
// channels' copies.

constexpr std::int32_t kSensorStride = sensor_channel::family.stride;
constexpr std::int32_t kLevelStride = level_channel::family.stride;
constexpr std::int32_t kSensorChannels = sensor_channel::family.count;
constexpr std::int32_t kLevelChannels = level_channel::family.count;
constexpr std::int32_t kPerChannelList = 1;  // IDs per channel in a per-channel list

struct SequenceRow {
    Id channel1Id = 0;                             // the first variable's ID in sensor channel 1
    std::int32_t count = 1;                        // consecutive IDs
    std::int32_t channelStride = kPerChannelList;  // ID distance from one channel to the next
    bool earlyForChannels1And2 = false;            // channels 1 and 2 register these in the first stage instead
};

constexpr SequenceRow kSensorChannelSequence[] = {
    {.channel1Id = ids::USBlockTag_1},
    {.channel1Id = ids::USProfile_1},
    {.channel1Id = ids::USProfileRevision_1},
    // USOperationMode_k .. USRecordMapToDo_k
    {.channel1Id = ids::USOperationMode_1, .count = 12, .channelStride = kSensorStride},
    {.channel1Id = ids::USActivateClearMap_1, .channelStride = kSensorStride},
    {.channel1Id = ids::USSimDistanceMode_1, .channelStride = kSensorStride, .earlyForChannels1And2 = true},
    // USSimDistanceValue_mm_k .. USSafetyDistance_mm_k
    {.channel1Id = ids::USSimDistanceValue_mm_1, .count = 5, .channelStride = kSensorStride},
    {.channel1Id = ids::USInSafetyDistance_1, .channelStride = kSensorStride, .earlyForChannels1And2 = true},
    // USAcknSafetyDistanceAlarm_k ..
    {.channel1Id = ids::USAcknSafetyDistanceAlarm_1, .count = 11, .channelStride = kSensorStride},
    // USAirTempValue_DegC_k .. ActSpeedOfSound_m_s_k
    {.channel1Id = ids::USAirTempValue_DegC_1, .count = 21, .channelStride = kSensorStride},
    {.channel1Id = ids::USUnfilterdSensorValue_mm_1, .channelStride = kSensorStride},
    // RefineMaxPosMode_k .. MaxEmpty_mm_k
    {.channel1Id = ids::RefineMaxPosMode_1, .count = 48, .channelStride = kSensorStride},
    {.channel1Id = ids::ZeroPointFromLE_FS_mm_1, .channelStride = kSensorStride},
    // EchoAbsAmpl_dB_k .. BlockDistanceReadonly_mm_k
    {.channel1Id = ids::EchoAbsAmpl_dB_1, .count = 6, .channelStride = kSensorStride},
    {.channel1Id = ids::USSimDistanceStatus_1},
    // USVAStandard_k .. USVASensorrecognition_k
    {.channel1Id = ids::USVAStandard_1, .count = 6, .channelStride = kSensorStride, .earlyForChannels1And2 = true},
    {.channel1Id = ids::RefDistanceAmplitude_dB_1},
    {.channel1Id = ids::RefDistanceRelAmplitude_dB_1},
    {.channel1Id = ids::RefDistanceFound_mm_1},
    // JumpDelayRemainTime_s_k .. USDetectionWindow_k
    {.channel1Id = ids::JumpDelayRemainTime_s_1, .count = 12, .channelStride = kSensorStride},
};

// Entries are numbered from 1 in row order; the sequence is as long as its rows together.
constexpr std::int32_t kSensorChannelSequenceLength = [] {
    std::int32_t length = 0;
    for (const SequenceRow& row : kSensorChannelSequence) length += row.count;
    return length;
}();

static_assert(linearisation_table::pointVariables.stride ==
                  families::linearisation_point_values::kPointStride * linearisation_table::kPoints,
              "the tables' points follow each other, an X/Y pair each");

// ---------------------------------------------------------------------------------------------
// Stage 1: registrations 1 to 1,009

// 13-36: per header parameter (blk_dd_reference .. alert_key), the function block's variable
// (func1_AI_..., IDs upward from func1_AI_blk_dd_reference), then the physical block's (phys_...,
// downward from phys_blk_dd_reference).
constexpr Run kHeaderPairRuns[] = {
    {.first = ids::func1_AI_blk_dd_reference, .stride = 1},
    {.first = ids::phys_blk_dd_reference, .stride = -1},
};

// 42-105: the function block's other variables and three dummy values, in first-naming order.
// clang-format off
constexpr Id kFunctionBlockVariables[] = {
    ids::func1_AI_actual_mode, ids::func1_AI_simulation_enabled, ids::func1_AI_out_value,
    ids::func1_AI_simulate_value, ids::func1_AI_current_state_alarm_sum, ids::func1_AI_lo_lo_alm_state,
    ids::func1_AI_lo_alm_state, ids::func1_AI_hi_alm_state, ids::func1_AI_hi_hi_alm_state,
    ids::func1_AI_lo_lo_alm_value, ids::func1_AI_lo_alm_value, ids::func1_AI_hi_alm_value,
    ids::func1_AI_hi_hi_alm_value, ids::func1_AI_out_lower_range_value, ids::func1_AI_out_upper_range_value,
    ids::func1_AI_blk_object, ids::func1_AI_blk_parent_class, ids::func1_AI_blk_class, ids::func1_AI_hi_hi_lim,
    ids::func1_AI_hi_lim, ids::func1_AI_lo_lim, ids::func1_AI_lo_lo_lim, ids::func1_AI_hi_hi_alm_unacknowledged,
    ids::func1_AI_hi_hi_alm_subcode, ids::func1_AI_hi_alm_unacknowledged, ids::func1_AI_hi_alm_subcode,
    ids::func1_AI_lo_alm_unacknowledged, ids::func1_AI_lo_alm_subcode, ids::func1_AI_lo_lo_alm_unacknowledged,
    ids::func1_AI_lo_lo_alm_subcode, ids::func1_AI_unacknowledged_state_alarm_sum,
    ids::func1_AI_unreported_state_alarm_sum, ids::func1_AI_disabled_state_alarm_sum,
    ids::func1_AI_out_status_quality, ids::func1_AI_out_status_limit, ids::func1_AI_simulate_status_quality,
    ids::func1_AI_simulate_status_limit, ids::func1_AI_target_mode, ids::func1_AI_out_unit,
    ids::func1_AI_out_unit_text, ids::func1_AI_pv_ftime, ids::func1_AI_batch_id, ids::func1_AI_batch_unit,
    ids::func1_AI_batch_operation, ids::func1_AI_batch_phase, ids::func1_AI_pv_lower_range_value,
    ids::func1_AI_pv_upper_range_value, ids::func1_AI_FSafeType, ids::func1_AI_FSafeValue,
    ids::func1_AI_alarm_hys, ids::func1_AI_out_decimal_point, ids::func1_AI_blk_reserve, ids::func1_AI_channel,
    ids::func1_AI_permitted_mode, ids::func1_AI_normal_mode, ids::func1_AI_out_value_DIAGNOSTIC,
    ids::func1_AI_lin_type, ids::func1_AI_hi_hi_alm_time_stamp, ids::func1_AI_hi_alm_time_stamp,
    ids::func1_AI_lo_alm_time_stamp, ids::func1_AI_lo_lo_alm_time_stamp, ids::dummy_2bytes_value,
    ids::dummy_1byte_value, ids::dummy_float_value,
};
// clang-format on

// 106-122: identification variables, ascending ID (__LWR__phys_device_man_id .. DeviceNameLocal).
// clang-format off
constexpr Id kIdentificationVariables[] = {
    ids::LWR_phys_device_man_id, ids::LWR_device_man_id, ids::LWR_phys_device_id,
    ids::LWR_DD_device_id, ids::LWR_phys_software_rev, ids::LWR_software_rev, ids::LWR_dummy_8bit,
    ids::LWR_dummy_16bit, ids::LWR_dummy_32bit, ids::LWR_phys_profile_rev, ids::LWR_profile_rev,
    ids::LWR_ident_number, ids::dummy_1_byte, ids::dummy_2_bytes, ids::dummy_4_bytes, ids::dummy_8_bytes,
    ids::DeviceNameLocal,
};
// clang-format on

// 123-135: in the item order of the profile physical block's three identification menus
// (profile_phys_target_mode .. profile_phys_ident_number).
// clang-format off
constexpr Id kProfileIdentificationVariables[] = {
    ids::profile_phys_target_mode, ids::profile_phys_actual_mode, ids::profile_phys_write_locking,
    ids::profile_phys_factory_reset, ids::profile_phys_tag_desc, ids::profile_phys_descriptor,
    ids::profile_phys_device_man_id, ids::profile_phys_device_id, ids::profile_phys_device_ser_num,
    ids::profile_phys_software_rev, ids::profile_phys_hardware_rev, ids::profile_phys_st_rev,
    ids::profile_phys_ident_number,
};
// clang-format on

// 137-756: the 31 variables of analog-input block 1 (AI_01_st_rev .. AI_01_simulation_enabled);
// block k repeats the run one family stride further per block. Ascending but for the limits, which come
// lo_lo_lim, hi_hi_lim, alarm_hys, hi_lim, lo_lim: the bounds of FSafeValue's range lead.
// clang-format off
constexpr Id kAnalogInputBlockRun[] = {
    ids::AI_01_st_rev, ids::AI_01_tag_desc, ids::AI_01_target_mode, ids::AI_01_actual_mode,
    ids::AI_01_out_value, ids::AI_01_out_status, ids::AI_01_pv_scale_upper_range_value,
    ids::AI_01_pv_scale_lower_range_value, ids::AI_01_out_scale_at_100_percent,
    ids::AI_01_out_scale_at_0_percent, ids::AI_01_out_scale_unit, ids::AI_01_out_scale_decimalpoint,
    ids::AI_01_pv_ftime, ids::AI_01_FSafeType, ids::AI_01_FSafeValue, ids::AI_01_lo_lo_lim,
    ids::AI_01_hi_hi_lim, ids::AI_01_alarm_hys, ids::AI_01_hi_lim, ids::AI_01_lo_lim,
    ids::AI_01_hi_hi_alm_state, ids::AI_01_hi_hi_alm_value, ids::AI_01_hi_alm_state, ids::AI_01_hi_alm_value,
    ids::AI_01_lo_alm_state, ids::AI_01_lo_alm_value, ids::AI_01_lo_lo_alm_state, ids::AI_01_lo_lo_alm_value,
    ids::AI_01_simulate_value, ids::AI_01_simulate_status, ids::AI_01_simulation_enabled,
};
// clang-format on

// 819-898: per level channel: poll_LEEmptyValue_k, LEEmptyValue_k_DIAGNOSTICS,
// CyclesForLEEmptyValue_k, LEEmptyValue_k, then the same four for the full value.
constexpr Run kLevelPollingRuns[] = {
    {.first = ids::poll_LEEmptyValue_1, .count = 3, .stride = level_channel::polling.stride},
    {.first = ids::LEEmptyValue_1, .stride = kLevelStride},
    {.first = ids::poll_LEFullValue_1, .count = 3, .stride = level_channel::polling.stride},
    {.first = ids::LEFullValue_1, .stride = kLevelStride},
};

// 899-915: first named by the sensor channels' refresh relations.
// clang-format off
constexpr Id kSensorRefreshVariables[] = {
    ids::USInSafetyDistance_1, ids::USVAAcknSafetyDistAlarm_1, ids::USInSafetyDistance_2,
    ids::USVAAcknSafetyDistAlarm_2, ids::USSimDistanceMode_1, ids::USVASimDistanceValue_1,
    ids::USSimDistanceMode_2, ids::USVASimDistanceValue_2, ids::RBActualNumberOfUSBlocks, ids::USVAStandard_1,
    ids::USVAStandard_2, ids::USVAService_1, ids::USVAService_2, ids::USVAExtTempFunction_1,
    ids::USVAExtTempFunction_2, ids::USVASensorrecognition_1, ids::USVASensorrecognition_2,
};
// clang-format on

// 916-935: per level channel: LEVALinUnitUserText_k, then LEOutputValueUnit16_k.
constexpr Run kLevelUnitRefreshRuns[] = {
    {.first = ids::LEVALinUnitUserText_1, .stride = kLevelStride},
    {.first = ids::LEOutputValueUnit16_1, .stride = kLevelStride},
};

// 936-978: first named by the level channels' refresh relations.
// clang-format off
constexpr Id kLevelRefreshVariables[] = {
    ids::LESelectSimulationMode_1, ids::LEVASimValueLevel_1, ids::LEVASimValueVolume_1,
    ids::LESelectSimulationMode_2, ids::LEVASimValueLevel_2, ids::LEVASimValueVolume_2, ids::LEEdit_1,
    ids::LEARTableXValues_1, ids::LEARTableYValues_1, ids::LEEdit_2, ids::LEARTableXValues_2,
    ids::LEARTableYValues_2, ids::LESelectErrorHandling_1, ids::LEVAErrorHandlConstant_1,
    ids::LEVAErrorHandRamp_1, ids::LESelectErrorHandling_2, ids::LEVAErrorHandlConstant_2,
    ids::LEVAErrorHandRamp_2, ids::LESelectLimiterMode_1, ids::LEVALimiterLowerValue_1,
    ids::LEVALimiterUpperValue_1, ids::LESelectLimiterMode_2, ids::LEVALimiterLowerValue_2,
    ids::LEVALimiterUpperValue_2, ids::RBActualNumberOfLEBlocks, ids::LEVAStandard_1, ids::LEVAStandard_2,
    ids::LEVAService_1, ids::LEVAService_2, ids::LEVATable_1, ids::LEVATable_2, ids::LEVADiameter_1,
    ids::LEVADiameter_2, ids::LEVAMaxVol_1, ids::LEVAMaxVol_2, ids::LEVAIntermediatLength_1,
    ids::LEVAIntermediatLength_2, ids::LEVADistanceUnit_1, ids::LEVADistanceUnit_2, ids::LEVACustomerUnit_1,
    ids::LEVACustomerUnit_2, ids::LEVAFullEmpty_1, ids::LEVAFullEmpty_2,
};
// clang-format on

// 979-986: first named by the display block's refresh relations
// (DYFormatDisplayDecInch_1 .. DYChangeTime_1).
// clang-format off
constexpr Id kDisplayRefreshVariables[] = {
    ids::DYFormatDisplayDecInch_1, ids::DYVASepCharactor_1, ids::DYDisplayModeWithBargraph_1, ids::DYVAInput1_1,
    ids::DYVAInput2_1, ids::DYVAInput3to6_1, ids::DYVAInput7to10_1, ids::DYChangeTime_1,
};
// clang-format on

// clang-format off
constexpr OrderRow kStage1[] = {
    // 1-10: LECustomerUnit16_1 .. LECustomerUnit16_10, the variables whose sets have a member.
    Grid{{.first = ids::LECustomerUnit16_1, .stride = kLevelStride}, kLevelChannels},
    // 11-12: phys_device_man_id, phys_device_id.
    Grid{{.first = ids::phys_device_man_id, .count = 2, .step = 2}},
    // 13-36: func1_AI_blk_dd_reference, phys_blk_dd_reference, ..., phys_alert_key.
    Runs{kHeaderPairRuns, 12},
    // 37-41: phys_disabled_state_alarm_sum .. phys_blk_reserve.
    range(ids::phys_disabled_state_alarm_sum, ids::phys_blk_reserve),
    // 42-105, 106-122, 123-135.
    Listed{kFunctionBlockVariables}, Listed{kIdentificationVariables},
    Listed{kProfileIdentificationVariables},
    // 136: RBStatusLocking.
    one(ids::RBStatusLocking),
    // 137-756: analog-input blocks 1 to 20.
    Listed{kAnalogInputBlockRun, analog_input_block::family.count, analog_input_block::family.stride},
    // 757-818: the GSD variables, _LWRGSD_SIFlag .. _LWRGSD_ChannelProtectionSlot20.
    range(ids::LWRGSD_SIFlag, ids::LWRGSD_ChannelProtectionSlot20),
    // 819-898: the level channels' empty and full value polling.
    Runs{kLevelPollingRuns, kLevelChannels},
    // 899-1,009: first named by the refresh relations.
    Listed{kSensorRefreshVariables}, Runs{kLevelUnitRefreshRuns, kLevelChannels},
    Listed{kLevelRefreshVariables}, Listed{kDisplayRefreshVariables},
    range(ids::DYInput1Source_1, ids::DYInput10Text_1),
    range(ids::LETabNumber_1, ids::LEInputVolume_1),  // LETabNumber_1, LEInputLevelManual_1, LEInputVolume_1
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Stage 2: registrations 1,010 to 2,009

// 665-736: per level channel k = 2 to 10: the six variables of linearisation table k - 1
// (StatusCallback_0{k-1} .. LECustomerUnit16_k_LOCAL), LELevelUnit16_k, TofDeviceChannel{k}.
constexpr Run kLinearisationTableRuns[] = {
    {.first = ids::StatusCallback_01, .count = 6, .stride = linearisation_table::variables.stride},
    {.first = ids::LELevelUnit16_2, .stride = kLevelStride},
    {.first = ids::TofDeviceChannel2, .stride = linearisation_table::variables.stride},
};

// 770-902: the device block.
// clang-format off
constexpr Run kDeviceBlockRuns[] = {
    {.first = ids::RBDeviceName, .count = 2},  // RBDeviceName, RBDeviceFamily
    {.first = ids::RBOrderCode},
    {.first = ids::RBSWVersion, .count = 3},  // RBSWVersion, RBProductionData, RBDeviceRevision
    {.first = ids::RBDeviceTag},
    {.first = ids::RBDistanceUnit16, .count = 3},  // RBDistanceUnit16 .. RBNrOfDecimalsUpTo3
    {.first = ids::RBKeyLockingStatus},
    {.first = ids::RBResetCode},
    {.first = ids::RBOpHourCounter_h, .count = 5},  // RBOpHourCounter_h .. RBDD_REV
    {.first = ids::RBActualError2, .count = 19},  // RBActualError2 .. RBLastError10
    {.first = ids::RBGlobalStRev, .count = 25},  // RBGlobalStRev .. RBDisplayAddSWVersion
    {.first = ids::RBCard1Name, .count = 32},  // RBCard1Name .. RBCard8HardwareRevision
    {.first = ids::RBOpHoursCounter_sec, .count = 2},  // RBOpHoursCounter_sec, RBUpTime_sec
    {.first = ids::RBDeviceStartUpFlags, .count = 2},  // RBDeviceStartUpFlags, RBSyncGSMModem
    {.first = ids::RBMaxNumberOfUSBlocks, .count = 2},  // RBMaxNumberOfUSBlocks, RBMaxNumberOfSYBlocks
    {.first = ids::RBActualNumberOfSYBlocks},
    {.first = ids::RBMaxNumberOfLEBlocks, .count = 2},  // RBMaxNumberOfLEBlocks, RBMaxNumberOfDYBlocks
    {.first = ids::RBActualNumberOfDYBlocks},
    {.first = ids::RBMaxNumberOfAIBlocks},
    {.first = ids::RBActualNumberOfAIBlocks},
    {.first = ids::RBLSCopyLevel, .count = 3},  // RBLSCopyLevel, RBLSCopySensor, RBVAOpModeLevel
    {.first = ids::RBVAStandard, .count = 2},  // RBVAStandard, RBVAService
    {.first = ids::RBVARTCNotAvailable},
    {.first = ids::RBVARTCAvailable},
    {.first = ids::RBChannel, .count = 11},  // RBChannel .. RBDownloadMode
    {.first = ids::RBActualNumberOfCOBlocks},
    // RBActualNumberOfXTBlocks, RBActualNumberOfBIBlocks
    {.first = ids::RBActualNumberOfXTBlocks, .count = 2, .step = 3},
    // RBActualNumberOfSVBlocks .. RBActualNumberOfAXBlocks
    {.first = ids::RBActualNumberOfSVBlocks, .count = 4, .step = 3},
    {.first = ids::RBPAProfileRevision, .count = 3},  // RBPAProfileRevision, RBIdentNumber, RBIdentNumberSelector
};
// clang-format on

// 903-919: the display block's standard parameters and settings.
// clang-format off
constexpr Run kDisplayBlockRuns[] = {
    {.first = ids::DYBlockTag_1, .count = 5, .step = 2},  // DYBlockTag_1 .. DYTagDesc_1
    {.first = ids::DYLanguage_1, .count = 2},  // DYLanguage_1, DYBackToHome_1
    {.first = ids::DYSeparationCharacter_1},
    {.first = ids::DYKeyboardState_1, .count = 2, .step = 2},  // DYKeyboardState_1, DYResetBlock_1
    {.first = ids::DYLabelText_1},
    {.first = ids::DYLSBlockInput_1, .count = 4},  // DYLSBlockInput_1 .. DYVAService_1
    {.first = ids::DYVAChangeTime_1, .count = 2},  // DYVAChangeTime_1, DYLSLanguages_1
};
// clang-format on

// 920-932: the synchronisation block's standard parameters and settings.
// clang-format off
constexpr Run kSynchronisationBlockRuns[] = {
    {.first = ids::SYBlockTag_1, .count = 7, .step = 2},  // SYBlockTag_1 .. SYActual_1
    {.first = ids::SYSynchronisationDelay_ms_1, .count = 3},  // SYSynchronisationDelay_ms_1 .. SYSyncAlarmDelay_ms_1
    {.first = ids::SYResetBlock_1, .count = 2, .step = 2},  // SYResetBlock_1, SYChannel_1
    {.first = ids::SYVAService_1},
};
// clang-format on

// 750-753: LEStatusTable_1, RBLockingCode, RBLockingCode_DIAGNOSTIC, LEStatusTable_2.
// clang-format off
constexpr Id kLockingVariables[] = {
    ids::LEStatusTable_1, ids::RBLockingCode, ids::RBLockingCode_DIAGNOSTIC, ids::LEStatusTable_2,
};
// clang-format on

// clang-format off
constexpr OrderRow kStage2[] = {
    range(ids::LETabNumber_2, ids::LEInputVolume_2),  // LETabNumber_2, LEInputLevelManual_2, LEInputVolume_2
    Grid{{.first = ids::LELinearisation_1, .stride = kLevelStride}, 2},  // LELinearisation_1, LELinearisation_2
    // 6-645: the 320 linearisation points, level channel by channel, point by point: the X value
    // (LEInputLevelManual_k_i) before the Y value (LE_InputVolume_k_i) one ID below it.
    Grid{{.first = ids::LEInputLevelManual_1_0, .count = 2, .step = -1, .stride = 2},
         linearisation_table::kTables * linearisation_table::kPoints},
    one(ids::RBActualError1),
    range(ids::StatusCallback_00, ids::LECustomerUnit16_1_LOCAL),
    one(ids::LELevelUnit16_1),
    range(ids::DDTofDeviceType_LOCAL, ids::DDTofDeviceBlockLE_LOCAL),
    one(ids::LinTable1),
    one(ids::TofDeviceChannel1),
    range(ids::RBDeviceTag23, ids::RBOrderCode23),  // RBDeviceTag23, RBOrderCode23
    one(ids::RBDeviceBusAddress),
    one(ids::RBSerienNr),
    Runs{kLinearisationTableRuns, kLevelChannels - 1},
    one(ids::is_Online),
    Grid{{.first = ids::LELinearisation_3, .stride = kLevelStride}, kLevelChannels - 2},  // LELinearisation_3 .. LELinearisation_10
    range(ids::DeviceKind, ids::LinMode_00),
    Listed{kLockingVariables},
    Grid{{.first = ids::LEEdit_3, .count = 2, .stride = kLevelStride},
         kLevelChannels - 2},  // LEEdit_k, LEStatusTable_k, k = 3..10
    Runs{kDeviceBlockRuns}, Runs{kDisplayBlockRuns}, Runs{kSynchronisationBlockRuns},
    SequenceSlice{1, 1, 70},  // USBlockTag_1 .. FirstEchoFarDist_mm_1
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Stage 3: registrations 2,010 to 3,009

// clang-format off
constexpr OrderRow kStage3[] = {
    SequenceSlice{1, 71, kSensorChannelSequenceLength},  // FirstEchoFacAtFarDist_dB_1 ..
    SequenceSlice{2, 1, kSensorChannelSequenceLength},
    SequenceSlice{3, 1, kSensorChannelSequenceLength},
    SequenceSlice{4, 1, kSensorChannelSequenceLength},
    SequenceSlice{5, 1, kSensorChannelSequenceLength},
    SequenceSlice{6, 1, kSensorChannelSequenceLength},
    SequenceSlice{7, 1, kSensorChannelSequenceLength},
    SequenceSlice{8, 1, kSensorChannelSequenceLength},
    SequenceSlice{9, 1, 20},  // USBlockTag_9 .. USSensorValue_mm_9
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Stage 4: registrations 3,010 to 4,009

// Level channels 1 and 2: the 28 variables not registered before (LESelectSensorInput_k ..
// LELSSensorValue_k).
constexpr Run kLevelChannelRest[] = {
    {.first = ids::LESelectSensorInput_1, .count = 4, .stride = kLevelStride},
    {.first = ids::LELevelValue_1, .count = 2, .stride = kLevelStride},
    {.first = ids::LELinUnitText_1, .count = 5, .stride = kLevelStride},
    {.first = ids::LESelectUllageMode_1, .stride = kLevelStride},
    {.first = ids::LEValueErrorConstant_1, .count = 3, .stride = kLevelStride},
    {.first = ids::LESimulationValueLevel_1, .count = 8, .stride = kLevelStride},
    {.first = ids::LEUpperLimiterValue_1, .count = 2, .stride = kLevelStride},
    {.first = ids::LEERMinCalibration_1, .count = 3, .stride = kLevelStride},
};

// Level channels 3 to 10: 51 of their 62 variables (LESelectSensorInput_k .. LEARTableYValues_k).
constexpr Run kLevelChannelWithTableRest[] = {
    {.first = ids::LESelectSensorInput_3, .count = 4, .stride = kLevelStride},
    {.first = ids::LELevelValue_3, .count = 2, .stride = kLevelStride},
    {.first = ids::LELinUnitText_3, .count = 5, .stride = kLevelStride},
    {.first = ids::LETabNumber_3, .count = 20, .stride = kLevelStride},
    {.first = ids::LEERMinCalibration_3, .count = 10, .stride = kLevelStride},
    {.first = ids::LEVAMaxVol_3, .count = 10, .stride = kLevelStride},
};

// clang-format off
constexpr OrderRow kStage4[] = {
    SequenceSlice{9, 21, kSensorChannelSequenceLength},  // USSensorValue_mm_9_SERVICE ..
    SequenceSlice{10, 1, kSensorChannelSequenceLength}, Runs{kLevelChannelRest, 2},
    Runs{kLevelChannelWithTableRest, kLevelChannels - 2},
    // Analog-input block k: AIInputSource_k, then AILSInputValue_k.
    Grid{{.first = analog_input_block::inputSource(1), .count = 2,
          .step = analog_input_block::inputSelector(1) - analog_input_block::inputSource(1), .stride = 1},
         analog_input_block::family.count},
    // Input j of 5-input summing block k, then of averaging block k; the same of the 10-input blocks.
    enables(calculation_block::kSumsOfFive), enables(calculation_block::kAveragesOfFive),
    enables(calculation_block::kSumsOfTen), enables(calculation_block::kAveragesOfTen),
    Grid{{.first = ids::DYBlockTag, .count = 7, .step = 2}},        // DYBlockTag .. DYResetBlock
    Grid{{.first = ids::SYBlockTag, .count = 9, .step = 2}},        // SYBlockTag .. SYChannel
    Grid{{.first = ids::USBlockTag, .count = 8, .step = 11}},       // USBlockTag .. AIInputSource
    one(ids::AILSInputValue),
    range(ids::AIOutValue_AIOut, ids::AIOutStatus_AIOut_20),
    Grid{{.first = ids::USRecordMapToDo_1_LOCAL, .stride = kSensorStride}, kSensorChannels},  // USRecordMapToDo_k_LOCAL
    range(ids::parDVPBasicSetup6_1_I1, ids::parDVPBasicSetup6_1_I8),
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Stage 5: registrations 4,010 to 4,354

// Transfer, online and parameter-selection items (is_DownloadActive .. _LWRGSD_C1_Timeout).
constexpr Run kTransferRuns[] = {
    {.first = ids::is_DownloadActive},
    {.first = ids::LWR_DTMOnlineState},
    {.first = ids::PS_Status},
    {.first = ids::PS_TAB_0_MappedParamID_00, .count = 30},
    {.first = ids::PrintActivate},
    {.first = ids::local_abort},
    {.first = ids::is_UploadActive},
    {.first = ids::phys_software_rev},
    {.first = ids::PS_IsOnline, .count = 3},
    {.first = ids::PS_TAB_0_MaxNbrOfElements},
    {.first = ids::PS_TAB_1_MaxNbrOfElements},
    {.first = ids::PS_TAB_1_MappedParamID_00, .count = 2},
    {.first = ids::LWRGSD_C1_Timeout},
};

constexpr OrderRow kStage5[] = {
    range(ids::parDVPBasicSetup6_2_I8, ids::parDVPBasicSetup3_9_I10),
    range(ids::pardAnalogInput_I1_1, ids::pardSensManageSens1_I10),
    one(ids::RBDeviceName_LOCAL),
    one(ids::RBResetCode_999),
    // the local and diagnostic copies of every kind's block count
    Grid{{.first = block_count::family.id(1, block_count::local), .count = 2, .stride = block_count::family.stride},
         block_count::family.count},
    range(ids::RBOrderCode23_LOCAL, ids::RBActualNumberOfHOBlocks),  // local order code, RBActualNumberOfHOBlocks
    Grid{{.first = ids::USClearMinMaxMeasuredTemp_1, .stride = kSensorStride},
         kSensorChannels},  // USClearMinMaxMeasuredTemp_k
    range(ids::isOnlineLocal, ids::OrderCodeLocal_Customerspecific),
    Runs{kTransferRuns},
};

// The stages in order; each asks the host for its model once, before its first registration.
constexpr std::span<const OrderRow> kStages[] = {kStage1, kStage2, kStage3, kStage4, kStage5};

// ---------------------------------------------------------------------------------------------
// The sets with members: a variable's set holds the unit relations of its rows, in row order.
// Rows follow the registration order (checked below), so the registration meets them in turn.
// A level channel's customer-unit relation reads its customer-unit variable's current value.

struct UnitDependency {
    Id variable = 0;
    Id unitRelation = 0;
};

// Level channel k's customer-unit variable has its own customer-unit relation.
constexpr auto kUnitDependencies = [] {
    std::array<UnitDependency, level_channel::family.count> rows{};
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        rows[static_cast<std::size_t>(k - 1)] = {
            .variable = level_channel::family.id(k, level_channel::LECustomerUnit16),
            .unitRelation = families::channel_unit_relations::family.id(
                k, families::channel_unit_relations::LECustomerUnit16_relation)};
    }
    return rows;
}();

// ---------------------------------------------------------------------------------------------
// Walking the rows

template <class F>
constexpr void forEachRunId(const Run& run, std::int32_t repetition, F& f) {
    const Id first = run.first + repetition * run.stride;
    for (std::int32_t i = 0; i < run.count; ++i) f(first + i * run.step);
}

template <class F>
constexpr void forEachSequenceId(const SequenceSlice& slice, F& f) {
    std::int32_t rowEntry = 1;  // entry number of the row's first variable
    for (const SequenceRow& row : kSensorChannelSequence) {
        const std::int32_t firstEntry = rowEntry;
        rowEntry += row.count;
        if (row.earlyForChannels1And2 && slice.channel <= 2) continue;
        const Id first = row.channel1Id + (slice.channel - 1) * row.channelStride;
        for (std::int32_t i = 0; i < row.count; ++i) {
            const std::int32_t entry = firstEntry + i;
            if (entry >= slice.firstEntry && entry <= slice.lastEntry) f(first + i);
        }
    }
}

template <class F>
struct RowWalker {
    F& f;
    constexpr void operator()(const Grid& grid) const {
        for (std::int32_t r = 0; r < grid.repeat; ++r) forEachRunId(grid.run, r, f);
    }
    constexpr void operator()(const Runs& runs) const {
        for (std::int32_t r = 0; r < runs.repeat; ++r)
            for (const Run& run : runs.runs) forEachRunId(run, r, f);
    }
    constexpr void operator()(const Listed& listed) const {
        for (std::int32_t r = 0; r < listed.repeat; ++r)
            for (Id id : listed.ids) f(id + r * listed.stride);
    }
    constexpr void operator()(const SequenceSlice& slice) const { forEachSequenceId(slice, f); }
};

// Calls f(id) for every variable of the stage, in registration order.
template <class F>
constexpr void forEachVariable(std::span<const OrderRow> stage, F&& f) {
    for (const OrderRow& row : stage) std::visit(RowWalker<F>{f}, row);
}

// ---------------------------------------------------------------------------------------------
// Compile-time checks of the tables

// Every registered ID is an item ID and none is registered twice; the total is every variable.
constexpr bool everyVariableOnce() {
    std::array<bool, catalogue::kTableSize> seen{};
    std::int32_t count = 0;
    bool ok = true;
    for (std::span<const OrderRow> stage : kStages) {
        forEachVariable(stage, [&](Id id) {
            if (!catalogue::isItemId(id) || seen[id]) {
                ok = false;
                return;
            }
            seen[id] = true;
            ++count;
        });
    }
    return ok && count == kRegisteredVariableCount;
}
static_assert(everyVariableOnce());

// The registration meets every dependency row, in row order.
constexpr bool dependenciesFollowRegistrationOrder() {
    std::size_t next = 0;
    for (std::span<const OrderRow> stage : kStages) {
        forEachVariable(stage, [&](Id id) {
            while (next < std::size(kUnitDependencies) && kUnitDependencies[next].variable == id) ++next;
        });
    }
    return next == std::size(kUnitDependencies);
}
static_assert(dependenciesFollowRegistrationOrder());

}  // namespace

void registerUnitDependencies(CalculationHost& host, CDDDefinition* const* definitionTable) {
    std::size_t nextDependency = 0;
    for (std::span<const OrderRow> stage : kStages) {
        // A host that gives no model ends the registration here, before the stage calls anything.
        DDModel& model = modelOf(host);
        forEachVariable(stage, [&](Id variable) {
            auto units = std::make_unique<CDDDefinitionSet>();
            for (; nextDependency < std::size(kUnitDependencies) &&
                   kUnitDependencies[nextDependency].variable == variable;
                 ++nextDependency) {
                units->Insert(*definitionTable[kUnitDependencies[nextDependency].unitRelation]);
            }
            model.putDependentUnits(definitionTable[variable], units.get());
        });
    }
}

}  // namespace dependencies
