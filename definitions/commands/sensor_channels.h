// Commands of sensor channels 1-10 (slot 42 + 2k), IDs 3618-5877.
//
// Every sensor channel has the same 226 commands: one read command per carried variable and, for 93 of
// its 133 variables, a write twin at the next ID. Each command carries that one variable at the
// channel's slot and the variable's own index, the same index on every channel. Channel k's commands
// are IDs 3618 + 226(k - 1) + offset. Most carried variables lie in the channel's run of 188 variable
// IDs (8236 + 188(k - 1) on: the sensor channel's own 126 variables, then the 62 of the level channel
// of the same number, whose last two travel here). Seven lie instead in the device block's per-channel
// arrays, where channel k's member is the array's first ID + k.
#pragma once

#include <cstdint>

#include "definitions/command_table.h"

namespace commands {

namespace sensor_channels {

// One variable of a sensor channel with its read command (and write twin).
struct Member {
    std::int16_t commandOffset;  // read command ID - first command ID of the channel
    std::int16_t index;          // PROFIBUS index in the channel's slot
    std::int32_t variable;       // see the table: offset in the channel's variable run, or an array's first ID
    bool hasWrite;               // a write command follows at commandOffset + 1
};

inline constexpr std::int32_t kChannels = 10;
inline constexpr std::int32_t kFirstCommand = 3618;   // read_USBlockTag_1
inline constexpr std::int32_t kCommandStride = 226;   // commands per channel
inline constexpr std::int32_t kFirstVariable = 8236;  // USOperationMode_1
inline constexpr std::int32_t kVariableStride = 188;  // a sensor channel's variables, then its level channel's

constexpr std::int32_t slotOf(std::int32_t channel) { return 42 + 2 * channel; }

// Members whose variable lies in the channel's run: variable ID = kFirstVariable + 188(k - 1) + offset.
// Two variables of the run have no command: offset 12 (USRecordMapToDo_LOCAL) and offset 32
// (USClearMinMaxMeasuredTemp); the commands of indices 38 and 62 carry their twins at offsets 11 and 31.
// A variable and its _SERVICE twin share an index and are read only.
// command offset, index, variable offset, has write   (sensor channel k: slot 42 + 2k)
inline constexpr Member kChannelMembers[] = {
    // set-up: operation mode, sensor type, tank, medium, mapping, simulation, distance unit
    {  4,  29,   0, true},   // USOperationMode
    {  6,  30,   1, true},   // USSensorDetectionMode
    {  8,  31,   2, false},  // USIdentifiedSensorType (read only)
    {  9,  31,   3, false},  // USIdentifiedSensorType_SERVICE (read only)
    { 10,  32,   4, true},   // USTankShapeWithOpenLevel
    { 12,  33,   5, true},   // USMediumProperty
    { 14,  34,   6, true},   // USProcessCondLiquidSolid
    { 16,  35,   7, false},  // USAWPStatus (read only)
    { 17,  36,   8, true},   // USCheckDistance
    { 19,  37,   9, true},   // USMapRecordDistance_mm
    { 21, 129,  10, true},   // MapRecordDist_mm (index 129, among the map commands)
    { 23,  38,  11, true},   // USRecordMapToDo
    { 25,  39,  13, true},   // USActivateClearMap
    { 27,  40,  14, true},   // USSimDistanceMode
    { 29,  41,  15, true},   // USSimDistanceValue_mm
    { 31,  42,  16, true},   // USDistanceUnit16
    // present distance, safety distance, temperatures, priority, manual sensor recognition, echo quality
    { 33,  45,  17, false},  // USSensorValue_mm (read only)
    { 34,  45,  18, false},  // USSensorValue_mm_SERVICE (read only)
    { 35,  49,  19, true},   // USSafetyDistance_mm
    { 37,  50,  20, true},   // USInSafetyDistance
    { 39,  51,  21, true},   // USAcknSafetyDistanceAlarm
    { 41,  52,  22, true},   // USOnNoEchoDelayTime_s
    { 43,  54,  23, true},   // USTemperatureUnit16
    { 45,  55,  24, false},  // USSensorTemperature_DegC (read only)
    { 46,  55,  25, false},  // USSensorTemperature_DegC_SERVICE (read only)
    { 47,  59,  26, false},  // USExternalTempValue_DegC (read only)
    { 48,  60,  27, false},  // USMaxMeasuredTemp_DegC (read only)
    { 49,  60,  28, false},  // USMaxMeasuredTemp_DegC_SERVICE (read only)
    { 50,  61,  29, false},  // USMinMeasuredTemp_DegC (read only)
    { 51,  61,  30, false},  // USMinMeasuredTemp_DegC_SERVICE (read only)
    { 52,  62,  31, true},   // USClearMinMaxMeasuredTemp_DEVICE
    { 54,  65,  33, false},  // USAirTempValue_DegC (read only)
    { 55,  66,  34, false},  // MaxValidSensorTemp_DegC (read only)
    { 56,  66,  35, false},  // MaxValidSensorTemp_DegC_SERVICE (read only)
    { 57,  67,  36, true},   // USOnHighMeasuredTemp
    { 59,  68,  37, true},   // USOutputOnTempSensDefect
    { 61,  69,  38, true},   // USValOnTempSensDef_DegC
    { 63,  76,  39, true},   // USPriorityLevel
    { 65,  77,  40, true},   // USSensorDetectManualStart
    { 67,  78,  41, false},  // USSSignalToNoiseRatio_dB (read only)
    // echo evaluation: smoothing, innovation, weighting, speed of sound, first echo, mapping, noise
    { 68,  80,  42, true},   // SmoothWindowSize_mm
    { 70,  81,  43, true},   // SGWindowSize_mm
    { 72,  82,  44, true},   // InnovationNeg
    { 74,  83,  45, true},   // InnovationPos
    { 76,  84,  46, true},   // WeightingMode
    { 78,  85,  47, true},   // MinSN_dB
    { 80,  86,  48, true},   // WeightingAdder_dB
    { 82,  87,  49, true},   // FacScanRate_mm
    { 84,  88,  50, false},  // SensorTempResistance_Ohm (read only)
    { 85,  89,  51, true},   // USDistanceForSpeedCorr_mm
    { 87,  90,  52, true},   // SonicSpeedTCoef_m_s_sqrtK
    { 89,  91,  53, false},  // ActSpeedOfSound_m_s (read only)
    { 90,  92, 187, false},  // USUnfilterdSensorValue_mm (read only), level channel k's last variable
    { 91,  93,  54, true},   // RefineMaxPosMode
    { 93,  94,  55, true},   // ParableFitWindow_mm
    { 95,  95,  56, true},   // MaxEchoWidthGravity_mm
    { 97,  96,  57, true},   // FiltKonstMin_s
    { 99,  97,  58, true},   // ReferenceDistance_mm
    {101,  98,  59, true},   // RefDistanceWindowSize_mm
    {103,  99,  60, true},   // FirstEchoMode
    {105, 100,  61, true},   // FirstEchoThreshold_dB
    {107, 101,  62, true},   // FirstEchoFixFactor_dB
    {109, 102,  63, true},   // FirstEchoAt0dBEchoAmpl_dB
    {111, 103,  64, true},   // AmplFor0dBFirstEcho_dB
    {113, 104,  65, true},   // FirstEchoNearDist_mm
    {115, 105,  66, true},   // FirstEchoFacAtNearDist_dB
    {117, 106,  67, true},   // FirstEchoFarDist_mm
    {119, 107,  68, true},   // FirstEchoFacAtFarDist_dB
    {121, 108,  69, false},  // ActFirstEchoThreshold_dB (read only)
    {122, 109,  70, true},   // MappingAdder_dB
    {124, 110,  71, true},   // MapWindowSize_mm
    {126, 111,  72, true},   // ListeningOn
    {128, 112,  73, false},  // NoiseLevelMean_dB (read only)
    {129, 113,  74, false},  // CycleTime_ms (read only)
    {130, 114,  75, true},   // FillingNoiseThreshold_dB
    // stored sensor type, EE sensor table, block distance, send frequency, debug windows, maximum distances
    {132, 115,  76, false},  // USStoredSensorType (read only)
    {133, 117,  77, false},  // SensorTypeResistance_Ohm (read only)
    {134, 118,  78, false},  // SpecialMeasGlobalMessage (read only)
    {135, 119,  79, true},   // USSensorDetectUseEESensor
    {137, 120,  80, true},   // EESensorTableIndex
    {139, 121,  81, true},   // EESensorTableValue
    {141, 122,  82, true},   // BlockDistance_mm
    {143, 123,  83, true},   // USSendFreqCalculationType
    {145, 124,  84, false},  // USSendFrequency_Hz (read only)
    {146, 125,  85, true},   // USConstSendFrequency_Hz
    {148, 126,  86, true},   // USSendFreqForResonance_Hz
    {150, 127,  87, false},  // USPeakFrequency_Hz (read only)
    {151, 128,  88, false},  // USPeakFrequencyStatus (read only)
    {152, 130,  89, true},   // USDebugMeasurementIndex
    {154, 131,  90, true},   // USDebugMeasurementValue
    {156, 132,  91, true},   // USDebugProcessHkIndex
    {158, 133,  92, true},   // USDebugProcessHkValue
    {160, 134,  93, true},   // USDebugStatAlgoIndex
    {162, 135,  94, true},   // USDebugStatAlgoValue
    {164, 136,  95, true},   // USDebugDynAlgoIndex
    {166, 137,  96, true},   // USDebugDynAlgoValue
    {168, 138,  97, true},   // USDebugPostProcessIndex
    {170, 139,  98, true},   // USDebugPostProcessValue
    {172, 143,  99, false},  // MaxLevelDistance_mm (read only)
    {173, 144, 100, true},   // USDistUnitService16
    {175, 164, 101, false},  // MaxEmpty_mm (read only)
    // level zero point, echo amplitudes, sample distances, VA values, delays, merging, filter, detection window
    {176, 167, 186, true},   // ZeroPointFromLE_FS_mm, level channel k's second-last variable
    {178, 184, 102, false},  // EchoAbsAmpl_dB (read only)
    {179, 185, 103, false},  // EchoAmplOverMap_dB (read only)
    {180, 186, 104, false},  // EchoAmplOverWC_dB (read only)
    {181, 187, 105, true},   // ZeroDistance_mm
    {183, 188, 106, true},   // AddSampleDistance_mm
    {185, 189, 107, false},  // BlockDistanceReadonly_mm (read only)
    {188, 194, 108, true},   // USVAStandard
    {190, 195, 109, true},   // USVAService
    {192, 196, 110, true},   // USVAAcknSafetyDistAlarm
    {194, 197, 111, true},   // USVAExtTempFunction
    {196, 200, 112, true},   // USVASimDistanceValue
    {198, 203, 113, true},   // USVASensorrecognition
    {203, 215, 114, false},  // JumpDelayRemainTime_s (read only)
    {204, 216, 115, true},   // EchoFoundDelayTime_s
    {206, 217, 116, true},   // JumpDelayTimeBase_s
    {208, 218, 117, true},   // JumpDelayTime_slope_mm_s
    {210, 219, 118, true},   // EchoDelayWindowSize_mm
    {212, 220, 119, true},   // USDistUnitPerSecService16
    {214, 222, 120, true},   // MergingEchoDist_mm
    {216, 223, 121, true},   // MergingRatio_perc
    {218, 224, 122, true},   // ReactionTime_s
    {220, 225, 123, true},   // FiltKonstMax_s
    {222, 226, 124, true},   // InnovAtFiltKonstMax_mm
    {224, 227, 125, true},   // USDetectionWindow
};

// Members whose variable is channel k's element of a device-block array of eleven (the array's
// unsuffixed variable first, then channels 1-10): variable ID = array's first ID + k, stepping by 1
// from channel to channel instead of 188.
// command offset, index, array's first variable ID, has write
inline constexpr Member kDeviceArrayMembers[] = {
    {  0,  11, 7444, true},   // USBlockTag
    {  2,  15, 7455, false},  // USProfile
    {  3,  16, 7466, false},  // USProfileRevision
    {186, 190, 7477, true},   // USSimDistanceStatus
    {200, 212, 7488, false},  // RefDistanceAmplitude_dB
    {201, 213, 7499, false},  // RefDistanceRelAmplitude_dB
    {202, 214, 7510, false},  // RefDistanceFound_mm
};

// The two tables together give every one of the channel's 226 command offsets exactly once.
constexpr bool coversEveryCommandOnce() {
    bool used[kCommandStride] = {};
    auto take = [&used](std::int32_t offset) {
        if (offset < 0 || offset >= kCommandStride || used[offset]) return false;
        return used[offset] = true;
    };
    auto takeAll = [&take](const auto& members) {
        for (const Member& m : members)
            if (!take(m.commandOffset) || (m.hasWrite && !take(m.commandOffset + 1))) return false;
        return true;
    };
    if (!takeAll(kChannelMembers) || !takeAll(kDeviceArrayMembers)) return false;
    for (bool u : used)
        if (!u) return false;
    return true;
}
static_assert(coversEveryCommandOnce());

constexpr void addMember(Builder& b, std::int32_t channel, const Member& m, std::int32_t variable) {
    const std::int32_t id = kFirstCommand + kCommandStride * (channel - 1) + m.commandOffset;
    const Address address = slot(slotOf(channel), m.index);
    if (m.hasWrite) {
        b.readWrite(id, address, {{variable}});
    } else {
        b.read(id, address, {{variable}});
    }
}

}  // namespace sensor_channels

constexpr void addSensorChannelCommands(Builder& b) {
    using namespace sensor_channels;
    for (std::int32_t k = 1; k <= kChannels; ++k) {
        for (const Member& m : kChannelMembers) addMember(b, k, m, kFirstVariable + kVariableStride * (k - 1) + m.variable);
        for (const Member& m : kDeviceArrayMembers) addMember(b, k, m, m.variable + k);
    }
}

}  // namespace commands
