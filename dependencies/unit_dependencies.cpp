// Unit-relation dependency sets: the registration order and the sets with members, as constant
// tables, and the one procedure that turns them into host calls.
#include "dependencies/unit_dependencies.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <variant>

#include "definitions/catalogue.h"
#include "frame/host_model.h"

namespace dependencies {
namespace {

using Id = std::int32_t;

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
struct SensorChannel {
    std::int32_t channel;
    std::int32_t firstEntry;
    std::int32_t lastEntry;
};

using OrderRow = std::variant<Grid, Runs, Listed, SensorChannel>;

constexpr OrderRow range(Id first, Id last) { return Grid{Run{first, last - first + 1}}; }
constexpr OrderRow one(Id id) { return Grid{Run{id}}; }

// ---------------------------------------------------------------------------------------------
// The sequence in which a sensor channel's 133 variables are registered.
//
// Channel k's own variables lie in its block of 188 IDs from 8236 + 188(k - 1); a few live in
// lists that hold one variable per channel (channel k at the list's channel-1 ID + k - 1).
// Channel k's USRecordMapToDo_k_LOCAL (block + 12) and USClearMinMaxMeasuredTemp_k (block + 32)
// are not in the sequence: they are registered with the other channels' copies.

struct SequenceRow {
    std::int32_t firstEntry;     // entry number of the row's first variable, from 1
    Id channel1Id;               // the first variable's ID in sensor channel 1
    std::int32_t count;          // consecutive IDs
    std::int32_t channelStride;  // ID distance from one channel to the next
    bool earlyForChannels1And2;  // channels 1 and 2 register these in the first stage instead
};

constexpr std::int32_t kChannelBlock = 188;  // IDs per sensor/level channel instance
constexpr std::int32_t kPerChannelList = 1;  // IDs per channel in a per-channel list

constexpr SequenceRow kSensorChannelSequence[] = {
    {1, 7445, 1, kPerChannelList, false},    // USBlockTag_k
    {2, 7456, 1, kPerChannelList, false},    // USProfile_k
    {3, 7467, 1, kPerChannelList, false},    // USProfileRevision_k
    {4, 8236, 12, kChannelBlock, false},     // USOperationMode_k .. USRecordMapToDo_k
    {16, 8249, 1, kChannelBlock, false},     // USActivateClearMap_k
    {17, 8250, 1, kChannelBlock, true},      // USSimDistanceMode_k
    {18, 8251, 5, kChannelBlock, false},     // USSimDistanceValue_mm_k .. USSafetyDistance_mm_k
    {23, 8256, 1, kChannelBlock, true},      // USInSafetyDistance_k
    {24, 8257, 11, kChannelBlock, false},    // USAcknSafetyDistanceAlarm_k ..
    {35, 8269, 21, kChannelBlock, false},    // USAirTempValue_DegC_k .. ActSpeedOfSound_m_s_k
    {56, 8423, 1, kChannelBlock, false},     // USUnfilterdSensorValue_mm_k (block + 187)
    {57, 8290, 48, kChannelBlock, false},    // RefineMaxPosMode_k .. MaxEmpty_mm_k
    {105, 8422, 1, kChannelBlock, false},    // ZeroPointFromLE_FS_mm_k (block + 186)
    {106, 8338, 6, kChannelBlock, false},    // EchoAbsAmpl_dB_k .. BlockDistanceReadonly_mm_k
    {112, 7478, 1, kPerChannelList, false},  // USSimDistanceStatus_k
    {113, 8344, 6, kChannelBlock, true},     // USVAStandard_k .. USVASensorrecognition_k
    {119, 7489, 1, kPerChannelList, false},  // RefDistanceAmplitude_dB_k
    {120, 7500, 1, kPerChannelList, false},  // RefDistanceRelAmplitude_dB_k
    {121, 7511, 1, kPerChannelList, false},  // RefDistanceFound_mm_k
    {122, 8350, 12, kChannelBlock, false},   // JumpDelayRemainTime_s_k .. USDetectionWindow_k
};

constexpr std::int32_t kSensorChannelSequenceLength = 133;

// ---------------------------------------------------------------------------------------------
// Stage 1: registrations 1 to 1,009

// 13-36: per header parameter (blk_dd_reference .. alert_key), the function block's variable
// (func1_AI_..., IDs upward from 11208), then the physical block's (phys_..., downward from 11236).
constexpr Run kHeaderPairRuns[] = {
    {.first = 11208, .stride = 1},
    {.first = 11236, .stride = -1},
};

// 42-105: the function block's other variables and three dummy values, in first-naming order.
constexpr Id kFunctionBlockVariables[] = {
    11291, 11339, 11303, 11336, 11294, 11332, 11327, 11322,  // func1_AI_actual_mode ..
    11317, 11335, 11330, 11325, 11320, 11309, 11308,         // .. func1_AI_out_upper_range_value
    11274, 11275, 11276, 11280, 11281, 11282, 11283, 11316,  // func1_AI_blk_object ..
    11319, 11321, 11324, 11326, 11329, 11331, 11334, 11295,
    11296, 11297, 11304, 11305, 11337, 11338,                // .. func1_AI_simulate_status_limit
    11290, 11310, 11340, 11286, 11298, 11299, 11300, 11301,  // func1_AI_target_mode ..
    11307, 11306, 11314, 11315, 11279, 11312, 11273, 11289,
    11292, 11293, 11302, 11313, 11318, 11323, 11328, 11333,  // .. func1_AI_lo_lo_alm_time_stamp
    11360, 11361, 11363,                                     // dummy_2bytes_value ..
};

// 106-122: identification variables, ascending ID (__LWR__phys_device_man_id .. DeviceNameLocal).
constexpr Id kIdentificationVariables[] = {1,  3,  4,  6,  7,  9,  10, 11, 12,
                                           13, 15, 16, 17, 18, 19, 20, 21};

// 123-135: in the item order of the profile physical block's three identification menus
// (profile_phys_target_mode .. profile_phys_ident_number).
constexpr Id kProfileIdentificationVariables[] = {33, 36, 48, 51, 30, 54, 42,
                                                  44, 46, 38, 40, 28, 57};

// 137-756: the 31 variables of analog-input block 1 (AI_01_st_rev .. AI_01_simulation_enabled);
// block k repeats the run 80 IDs further per block. Ascending but for the limits, which come
// lo_lo_lim, hi_hi_lim, alarm_hys, hi_lim, lo_lim: the bounds of FSafeValue's range lead.
constexpr Id kAnalogInputBlockRun[] = {
    61, 63, 66,  69,  71,  72,  75,  76,  79,  80,  81,  82,  85,  88,  91,  108,
    99, 95, 102, 105, 111, 112, 114, 115, 117, 118, 120, 121, 123, 124, 125,
};
constexpr std::int32_t kAnalogInputBlockStride = 80;

// 819-898: per level channel: poll_LEEmptyValue_k, LEEmptyValue_k_DIAGNOSTICS,
// CyclesForLEEmptyValue_k, LEEmptyValue_k, then the same four for the full value.
constexpr Run kLevelPollingRuns[] = {
    {.first = 1727, .count = 3, .stride = 8},
    {.first = 8366, .stride = kChannelBlock},
    {.first = 1731, .count = 3, .stride = 8},
    {.first = 8367, .stride = kChannelBlock},
};

// 899-915: first named by the sensor channels' refresh relations.
constexpr Id kSensorRefreshVariables[] = {
    8256, 8346, 8444, 8534, 8250,
    8348, 8438, 8536,  // USInSafetyDistance_1 .. USVASimDistanceValue_2
    8151, 8344, 8532, 8345, 8533,
    8347, 8535, 8349, 8537,  // RBActualNumberOfUSBlocks .. USVASensorrecognition_2
};

// 916-935: per level channel: LEVALinUnitUserText_k, then LEOutputValueUnit16_k.
constexpr Run kLevelUnitRefreshRuns[] = {
    {.first = 8411, .stride = kChannelBlock},
    {.first = 8400, .stride = kChannelBlock},
};

// 936-978: first named by the level channels' refresh relations.
constexpr Id kLevelRefreshVariables[] = {
    8388, 8409, 8410, 8576, 8597, 8598,  // LESelectSimulationMode_1 .. LEVASimValueVolume_2
    8378, 8420, 8421, 8566, 8608, 8609,  // LEEdit_1 .. LEARTableYValues_2
    8384, 8418, 8419, 8572, 8606, 8607,  // LESelectErrorHandling_1 .. LEVAErrorHandRamp_2
    8397, 8407, 8408, 8585, 8595, 8596,  // LESelectLimiterMode_1 .. LEVALimiterUpperValue_2
    8157, 8404, 8592, 8405, 8593, 8415, 8603, 8413, 8601, 8412,  // RBActualNumberOfLEBlocks ..
    8600, 8414, 8602, 8416, 8604, 8417, 8605, 8406, 8594,        // .. LEVAFullEmpty_2
};

// 979-986: first named by the display block's refresh relations
// (DYFormatDisplayDecInch_1 .. DYChangeTime_1).
constexpr Id kDisplayRefreshVariables[] = {8196, 8225, 8198, 8226, 8227, 8228, 8229, 8199};

constexpr OrderRow kStage1[] = {
    // 1-10: LECustomerUnit16_1 .. LECustomerUnit16_10, the variables whose sets have a member.
    Grid{{.first = 8372, .stride = kChannelBlock}, 10},
    // 11-12: phys_device_man_id, phys_device_id.
    Grid{{.first = 11394, .count = 2, .step = 2}},
    // 13-36: func1_AI_blk_dd_reference, phys_blk_dd_reference, ..., phys_alert_key.
    Runs{kHeaderPairRuns, 12},
    // 37-41: phys_disabled_state_alarm_sum .. phys_blk_reserve.
    range(11220, 11224),
    // 42-105, 106-122, 123-135.
    Listed{kFunctionBlockVariables}, Listed{kIdentificationVariables},
    Listed{kProfileIdentificationVariables},
    // 136: RBStatusLocking.
    one(8088),
    // 137-756: analog-input blocks 1 to 20.
    Listed{kAnalogInputBlockRun, 20, kAnalogInputBlockStride},
    // 757-818: the GSD variables, _LWRGSD_SIFlag .. _LWRGSD_ChannelProtectionSlot20.
    range(1664, 1725),
    // 819-898: the level channels' empty and full value polling.
    Runs{kLevelPollingRuns, 10},
    // 899-1,009: first named by the refresh relations.
    Listed{kSensorRefreshVariables}, Runs{kLevelUnitRefreshRuns, 10},
    Listed{kLevelRefreshVariables}, Listed{kDisplayRefreshVariables},
    range(8201, 8220),  // DYInput1Source_1 .. DYInput10Text_1
    range(8380, 8382),  // LETabNumber_1, LEInputLevelManual_1, LEInputVolume_1
};

// ---------------------------------------------------------------------------------------------
// Stage 2: registrations 1,010 to 2,009

// 665-736: per level channel k = 2 to 10: the six variables of linearisation table k - 1
// (StatusCallback_0{k-1} .. LECustomerUnit16_k_LOCAL), LELevelUnit16_k, TofDeviceChannel{k}.
constexpr Run kLinearisationTableRuns[] = {
    {.first = 3208, .count = 6, .stride = 7},
    {.first = 8556, .stride = kChannelBlock},
    {.first = 3214, .stride = 7},
};

// 770-902: the device block.
constexpr Run kDeviceBlockRuns[] = {
    {.first = 8078, .count = 2},             // RBDeviceName, RBDeviceFamily
    {.first = 7358},                         // RBOrderCode
    {.first = 8082, .count = 3},             // RBSWVersion, RBProductionData, RBDeviceRevision
    {.first = 7359},                         // RBDeviceTag
    {.first = 8085, .count = 3},             // RBDistanceUnit16 .. RBNrOfDecimalsUpTo3
    {.first = 7360},                         // RBKeyLockingStatus
    {.first = 8090},                         // RBResetCode
    {.first = 8092, .count = 5},             // RBOpHourCounter_h .. RBDD_REV
    {.first = 8098, .count = 19},            // RBActualError2 .. RBLastError10
    {.first = 7361, .count = 25},            // RBGlobalStRev .. RBDisplayAddSWVersion
    {.first = 8117, .count = 32},            // RBCard1Name .. RBCard8HardwareRevision
    {.first = 7386, .count = 2},             // RBOpHoursCounter_sec, RBUpTime_sec
    {.first = 8149, .count = 2},             // RBDeviceStartUpFlags, RBSyncGSMModem
    {.first = 7388, .count = 2},             // RBMaxNumberOfUSBlocks, RBMaxNumberOfSYBlocks
    {.first = 8172},                         // RBActualNumberOfSYBlocks
    {.first = 7390, .count = 2},             // RBMaxNumberOfLEBlocks, RBMaxNumberOfDYBlocks
    {.first = 8160},                         // RBActualNumberOfDYBlocks
    {.first = 7392},                         // RBMaxNumberOfAIBlocks
    {.first = 8163},                         // RBActualNumberOfAIBlocks
    {.first = 7393, .count = 3},             // RBLSCopyLevel, RBLSCopySensor, RBVAOpModeLevel
    {.first = 8187, .count = 2},             // RBVAStandard, RBVAService
    {.first = 7396},                         // RBVARTCNotAvailable
    {.first = 8189},                         // RBVARTCAvailable
    {.first = 7397, .count = 11},            // RBChannel .. RBDownloadMode
    {.first = 8154},                         // RBActualNumberOfCOBlocks
    {.first = 8166, .count = 2, .step = 3},  // RBActualNumberOfXTBlocks, RBActualNumberOfBIBlocks
    {.first = 8175, .count = 4, .step = 3},  // RBActualNumberOfSVBlocks .. RBActualNumberOfAXBlocks
    {.first = 7409, .count = 3},  // RBPAProfileRevision, RBIdentNumber, RBIdentNumberSelector
};

// 903-919: the display block's standard parameters and settings.
constexpr Run kDisplayBlockRuns[] = {
    {.first = 7413, .count = 5, .step = 2},  // DYBlockTag_1 .. DYTagDesc_1
    {.first = 8194, .count = 2},             // DYLanguage_1, DYBackToHome_1
    {.first = 8197},                         // DYSeparationCharacter_1
    {.first = 7423, .count = 2, .step = 2},  // DYKeyboardState_1, DYResetBlock_1
    {.first = 8200},                         // DYLabelText_1
    {.first = 8221, .count = 4},             // DYLSBlockInput_1 .. DYVAService_1
    {.first = 8230, .count = 2},             // DYVAChangeTime_1, DYLSLanguages_1
};

// 920-932: the synchronisation block's standard parameters and settings.
constexpr Run kSynchronisationBlockRuns[] = {
    {.first = 7427, .count = 7, .step = 2},  // SYBlockTag_1 .. SYActual_1
    {.first = 8232, .count = 3},             // SYSynchronisationDelay_ms_1 .. SYSyncAlarmDelay_ms_1
    {.first = 7441, .count = 2, .step = 2},  // SYResetBlock_1, SYChannel_1
    {.first = 8235},                         // SYVAService_1
};

// 750-753: LEStatusTable_1, RBLockingCode, RBLockingCode_DIAGNOSTIC, LEStatusTable_2.
constexpr Id kLockingVariables[] = {8379, 8089, 10771, 8567};

constexpr OrderRow kStage2[] = {
    range(8568, 8570),  // LETabNumber_2, LEInputLevelManual_2, LEInputVolume_2
    Grid{{.first = 8371, .stride = kChannelBlock}, 2},  // LELinearisation_1, LELinearisation_2
    // 6-645: the 320 linearisation points, level channel by channel, point by point: the X value
    // (LEInputLevelManual_k_i) before the Y value (LE_InputVolume_k_i) one ID below it.
    Grid{{.first = 2498, .count = 2, .step = -1, .stride = 2}, 320},
    one(8097),          // RBActualError1
    range(3201, 3206),  // StatusCallback_00 .. LECustomerUnit16_1_LOCAL
    one(8368),          // LELevelUnit16_1
    range(3276, 3280),  // DDTofDeviceType_LOCAL .. DDTofDeviceBlockLE_LOCAL
    one(3275),          // LinTable1
    one(3207),          // TofDeviceChannel1
    range(8190, 8191),  // RBDeviceTag23, RBOrderCode23
    one(7408),          // RBDeviceBusAddress
    one(8081),          // RBSerienNr
    Runs{kLinearisationTableRuns, 9},
    one(11409),                                         // is_Online
    Grid{{.first = 8747, .stride = kChannelBlock}, 8},  // LELinearisation_3 .. LELinearisation_10
    range(3271, 3274),                                  // DeviceKind .. LinMode_00
    Listed{kLockingVariables},
    Grid{{.first = 8754, .count = 2, .stride = kChannelBlock},
         8},  // LEEdit_k, LEStatusTable_k, k = 3..10
    Runs{kDeviceBlockRuns}, Runs{kDisplayBlockRuns}, Runs{kSynchronisationBlockRuns},
    SensorChannel{1, 1, 70},  // USBlockTag_1 .. FirstEchoFarDist_mm_1
};

// ---------------------------------------------------------------------------------------------
// Stage 3: registrations 2,010 to 3,009

constexpr OrderRow kStage3[] = {
    SensorChannel{1, 71, kSensorChannelSequenceLength},  // FirstEchoFacAtFarDist_dB_1 ..
    SensorChannel{2, 1, kSensorChannelSequenceLength},
    SensorChannel{3, 1, kSensorChannelSequenceLength},
    SensorChannel{4, 1, kSensorChannelSequenceLength},
    SensorChannel{5, 1, kSensorChannelSequenceLength},
    SensorChannel{6, 1, kSensorChannelSequenceLength},
    SensorChannel{7, 1, kSensorChannelSequenceLength},
    SensorChannel{8, 1, kSensorChannelSequenceLength},
    SensorChannel{9, 1, 20},  // USBlockTag_9 .. USSensorValue_mm_9
};

// ---------------------------------------------------------------------------------------------
// Stage 4: registrations 3,010 to 4,009

// Level channels 1 and 2: the 28 variables not registered before (LESelectSensorInput_k ..
// LELSSensorValue_k).
constexpr Run kLevelChannelRest[] = {
    {.first = 8362, .count = 4, .stride = kChannelBlock},
    {.first = 8369, .count = 2, .stride = kChannelBlock},
    {.first = 8373, .count = 5, .stride = kChannelBlock},
    {.first = 8383, .stride = kChannelBlock},
    {.first = 8385, .count = 3, .stride = kChannelBlock},
    {.first = 8389, .count = 8, .stride = kChannelBlock},
    {.first = 8398, .count = 2, .stride = kChannelBlock},
    {.first = 8401, .count = 3, .stride = kChannelBlock},
};

// Level channels 3 to 10: 51 of their 62 variables (LESelectSensorInput_k .. LEARTableYValues_k).
constexpr Run kLevelChannelWithTableRest[] = {
    {.first = 8738, .count = 4, .stride = kChannelBlock},
    {.first = 8745, .count = 2, .stride = kChannelBlock},
    {.first = 8749, .count = 5, .stride = kChannelBlock},
    {.first = 8756, .count = 20, .stride = kChannelBlock},
    {.first = 8777, .count = 10, .stride = kChannelBlock},
    {.first = 8788, .count = 10, .stride = kChannelBlock},
};

constexpr OrderRow kStage4[] = {
    SensorChannel{9, 21, kSensorChannelSequenceLength},  // USSensorValue_mm_9_SERVICE ..
    SensorChannel{10, 1, kSensorChannelSequenceLength}, Runs{kLevelChannelRest, 2},
    Runs{kLevelChannelWithTableRest, 8},
    // Analog-input block k: AIInputSource_k, then AILSInputValue_k.
    Grid{{.first = 7522, .count = 2, .step = 21, .stride = 1}, 20},
    // Input j of 5-input summing block k (SVInput1Enable_1 ..), then of averaging block k.
    Grid{{.first = 7667, .count = 5, .step = 6, .stride = 2}, 3},
    Grid{{.first = 7668, .count = 5, .step = 6, .stride = 2}, 3},
    // Input j of 10-input summing block k (SXInput1Enable_1 ..), then of averaging block k.
    Grid{{.first = 7697, .count = 10, .step = 10, .stride = 2}, 5},
    Grid{{.first = 7698, .count = 10, .step = 10, .stride = 2}, 5},
    Grid{{.first = 7412, .count = 7, .step = 2}},        // DYBlockTag .. DYResetBlock
    Grid{{.first = 7426, .count = 9, .step = 2}},        // SYBlockTag .. SYChannel
    Grid{{.first = 7444, .count = 8, .step = 11}},       // USBlockTag .. AIInputSource
    one(7542),                                           // AILSInputValue
    range(7563, 7604),                                   // AIOutValue_AIOut .. AIOutStatus_AIOut_20
    Grid{{.first = 8248, .stride = kChannelBlock}, 10},  // USRecordMapToDo_k_LOCAL
    range(7797, 7839),  // parDVPBasicSetup6_1_I1 .. parDVPBasicSetup6_1_I8
};

// ---------------------------------------------------------------------------------------------
// Stage 5: registrations 4,010 to 4,354

// Transfer, online and parameter-selection items (is_DownloadActive .. _LWRGSD_C1_Timeout).
constexpr Run kTransferRuns[] = {
    {.first = 10789},
    {.first = 11408},
    {.first = 11162},
    {.first = 11176, .count = 30},
    {.first = 11410},
    {.first = 10780},
    {.first = 10788},
    {.first = 11398},
    {.first = 11159, .count = 3},
    {.first = 11164},
    {.first = 11170},
    {.first = 11206, .count = 2},
    {.first = 11392},
};

constexpr OrderRow kStage5[] = {
    range(7840, 7956),  // parDVPBasicSetup6_2_I8 .. parDVPBasicSetup3_9_I10
    range(7957, 8077),  // pardAnalogInput_I1_1 .. pardSensManageSens1_I10
    one(8080),          // RBDeviceName_LOCAL
    one(8091),          // RBResetCode_999
    Grid{{.first = 8152, .count = 2, .stride = 3}, 12},  // local and diagnostic block counts
    range(8192, 8193),  // local order code, RBActualNumberOfHOBlocks
    Grid{{.first = 8268, .stride = kChannelBlock}, 10},  // USClearMinMaxMeasuredTemp_k
    range(10116, 10139),  // isOnlineLocal .. OrderCodeLocal_Customerspecific
    Runs{kTransferRuns},
};

// The stages in order; each asks the host for its model once, before its first registration.
constexpr std::span<const OrderRow> kStages[] = {kStage1, kStage2, kStage3, kStage4, kStage5};
constexpr std::int32_t kStageSizes[] = {1009, 1000, 1000, 1000, 345};

// ---------------------------------------------------------------------------------------------
// The sets with members: a variable's set holds the unit relations of its rows, in row order.
// Rows follow the registration order (checked below), so the registration meets them in turn.
// A level channel's customer-unit relation reads its customer-unit variable's current value.

struct UnitDependency {
    Id variable;
    Id unitRelation;
};

constexpr UnitDependency kUnitDependencies[] = {
    {8372, 10796},   // LECustomerUnit16_1  -> LECustomerUnit16_1_relation
    {8560, 10805},   // LECustomerUnit16_2  -> LECustomerUnit16_2_relation
    {8748, 10814},   // LECustomerUnit16_3  -> LECustomerUnit16_3_relation
    {8936, 10823},   // LECustomerUnit16_4  -> LECustomerUnit16_4_relation
    {9124, 10832},   // LECustomerUnit16_5  -> LECustomerUnit16_5_relation
    {9312, 10841},   // LECustomerUnit16_6  -> LECustomerUnit16_6_relation
    {9500, 10850},   // LECustomerUnit16_7  -> LECustomerUnit16_7_relation
    {9688, 10859},   // LECustomerUnit16_8  -> LECustomerUnit16_8_relation
    {9876, 10868},   // LECustomerUnit16_9  -> LECustomerUnit16_9_relation
    {10064, 10877},  // LECustomerUnit16_10 -> LECustomerUnit16_10_relation
};

// ---------------------------------------------------------------------------------------------
// Walking the rows

template <class F>
constexpr void forEachRunId(const Run& run, std::int32_t repetition, F& f) {
    const Id first = run.first + repetition * run.stride;
    for (std::int32_t i = 0; i < run.count; ++i) f(first + i * run.step);
}

template <class F>
constexpr void forEachSequenceId(const SensorChannel& slice, F& f) {
    for (const SequenceRow& row : kSensorChannelSequence) {
        if (row.earlyForChannels1And2 && slice.channel <= 2) continue;
        const Id first = row.channel1Id + (slice.channel - 1) * row.channelStride;
        for (std::int32_t i = 0; i < row.count; ++i) {
            const std::int32_t entry = row.firstEntry + i;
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
    constexpr void operator()(const SensorChannel& slice) const { forEachSequenceId(slice, f); }
};

// Calls f(id) for every variable of the stage, in registration order.
template <class F>
constexpr void forEachVariable(std::span<const OrderRow> stage, F&& f) {
    for (const OrderRow& row : stage) std::visit(RowWalker<F>{f}, row);
}

// ---------------------------------------------------------------------------------------------
// Compile-time checks of the tables

constexpr bool sequenceEntriesAreConsecutive() {
    std::int32_t next = 1;
    for (const SequenceRow& row : kSensorChannelSequence) {
        if (row.firstEntry != next) return false;
        next += row.count;
    }
    return next == kSensorChannelSequenceLength + 1;
}
static_assert(sequenceEntriesAreConsecutive());

constexpr bool stageSizesMatch() {
    for (std::size_t s = 0; s < std::size(kStages); ++s) {
        std::int32_t count = 0;
        forEachVariable(kStages[s], [&](Id) { ++count; });
        if (count != kStageSizes[s]) return false;
    }
    return true;
}
static_assert(stageSizesMatch());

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
            while (next < std::size(kUnitDependencies) && kUnitDependencies[next].variable == id)
                ++next;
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
