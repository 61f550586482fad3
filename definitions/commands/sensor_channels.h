// Commands of sensor channels 1-10, at the channel's slot (families::sensor_channel::slot).
//
// Every sensor channel has the same 226 commands (the sensor channel's commands family): one read
// command per carried variable and, for 93 of its 133 variables, a write twin at the next ID. Each
// command carries that one variable at the channel's slot and the variable's own index, the same index
// on every channel. The rows name channel 1's variable and its index; its commands are the ones named
// after it (read_X, write_X), and channel k's lie k - 1 family strides further. Most carried variables
// are members of the sensor channel (and two of the level channel of the same number, which shares its
// stride). Seven lie instead in the device block's per-channel arrays, where channel k's member is
// channel 1's ID + k - 1.
#pragma once

#include <cstdint>

#include "definitions/command_table.h"
#include "definitions/commands/named_commands.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"

namespace commands {

namespace sensor_channels {

namespace sensor_channel = families::sensor_channel;

// One variable of a sensor channel, carried by the commands named after it (read_X, and write_X
// where the catalogue has it).
struct SensorVariableCommand {
    std::int32_t variable = 0;  // channel 1's variable
    std::int32_t index = 0;     // PROFIBUS index in the channel's slot
};

static_assert(families::level_channel::family.stride == sensor_channel::family.stride,
              "the level channel's members that travel here move with the sensor channel");

// Members whose variable lies in the channel's run: channel k's variable is k - 1 family strides on.
// Two variables of the run have no command: USRecordMapToDo_k_LOCAL and USClearMinMaxMeasuredTemp_k;
// the commands of indices 38 and 62 carry their twins USRecordMapToDo_k and
// USClearMinMaxMeasuredTemp_k_DEVICE. A variable and its _SERVICE twin share an index and are read only.
// clang-format off
inline constexpr SensorVariableCommand kChannelMembers[] = {
    // set-up: operation mode, sensor type, tank, medium, mapping, simulation, distance unit
    {.variable = ids::USOperationMode_1, .index = 29},
    {.variable = ids::USSensorDetectionMode_1, .index = 30},
    {.variable = ids::USIdentifiedSensorType_1, .index = 31},
    {.variable = ids::USIdentifiedSensorType_1_SERVICE, .index = 31},
    {.variable = ids::USTankShapeWithOpenLevel_1, .index = 32},
    {.variable = ids::USMediumProperty_1, .index = 33},
    {.variable = ids::USProcessCondLiquidSolid_1, .index = 34},
    {.variable = ids::USAWPStatus_1, .index = 35},
    {.variable = ids::USCheckDistance_1, .index = 36},
    {.variable = ids::USMapRecordDistance_mm_1, .index = 37},
    // index 129, among the map commands
    {.variable = ids::MapRecordDist_mm_1, .index = 129},
    {.variable = ids::USRecordMapToDo_1, .index = 38},
    {.variable = ids::USActivateClearMap_1, .index = 39},
    {.variable = ids::USSimDistanceMode_1, .index = 40},
    {.variable = ids::USSimDistanceValue_mm_1, .index = 41},
    {.variable = ids::USDistanceUnit16_1, .index = 42},
    // present distance, safety distance, temperatures, priority, manual sensor recognition, echo quality
    {.variable = ids::USSensorValue_mm_1, .index = 45},
    {.variable = ids::USSensorValue_mm_1_SERVICE, .index = 45},
    {.variable = ids::USSafetyDistance_mm_1, .index = 49},
    {.variable = ids::USInSafetyDistance_1, .index = 50},
    {.variable = ids::USAcknSafetyDistanceAlarm_1, .index = 51},
    {.variable = ids::USOnNoEchoDelayTime_s_1, .index = 52},
    {.variable = ids::USTemperatureUnit16_1, .index = 54},
    {.variable = ids::USSensorTemperature_DegC_1, .index = 55},
    {.variable = ids::USSensorTemperature_DegC_1_SERVICE, .index = 55},
    {.variable = ids::USExternalTempValue_DegC_1, .index = 59},
    {.variable = ids::USMaxMeasuredTemp_DegC_1, .index = 60},
    {.variable = ids::USMaxMeasuredTemp_DegC_1_SERVICE, .index = 60},
    {.variable = ids::USMinMeasuredTemp_DegC_1, .index = 61},
    {.variable = ids::USMinMeasuredTemp_DegC_1_SERVICE, .index = 61},
    {.variable = ids::USClearMinMaxMeasuredTemp_1_DEVICE, .index = 62},
    {.variable = ids::USAirTempValue_DegC_1, .index = 65},
    {.variable = ids::MaxValidSensorTemp_DegC_1, .index = 66},
    {.variable = ids::MaxValidSensorTemp_DegC_1_SERVICE, .index = 66},
    {.variable = ids::USOnHighMeasuredTemp_1, .index = 67},
    {.variable = ids::USOutputOnTempSensDefect_1, .index = 68},
    {.variable = ids::USValOnTempSensDef_DegC_1, .index = 69},
    {.variable = ids::USPriorityLevel_1, .index = 76},
    {.variable = ids::USSensorDetectManualStart_1, .index = 77},
    {.variable = ids::USSSignalToNoiseRatio_dB_1, .index = 78},
    // echo evaluation: smoothing, innovation, weighting, speed of sound, first echo, mapping, noise
    {.variable = ids::SmoothWindowSize_mm_1, .index = 80},
    {.variable = ids::SGWindowSize_mm_1, .index = 81},
    {.variable = ids::InnovationNeg_1, .index = 82},
    {.variable = ids::InnovationPos_1, .index = 83},
    {.variable = ids::WeightingMode_1, .index = 84},
    {.variable = ids::MinSN_dB_1, .index = 85},
    {.variable = ids::WeightingAdder_dB_1, .index = 86},
    {.variable = ids::FacScanRate_mm_1, .index = 87},
    {.variable = ids::SensorTempResistance_Ohm_1, .index = 88},
    {.variable = ids::USDistanceForSpeedCorr_mm_1, .index = 89},
    {.variable = ids::SonicSpeedTCoef_m_s_sqrtK_1, .index = 90},
    {.variable = ids::ActSpeedOfSound_m_s_1, .index = 91},
    // level channel k's last variable
    {.variable = ids::USUnfilterdSensorValue_mm_1, .index = 92},
    {.variable = ids::RefineMaxPosMode_1, .index = 93},
    {.variable = ids::ParableFitWindow_mm_1, .index = 94},
    {.variable = ids::MaxEchoWidthGravity_mm_1, .index = 95},
    {.variable = ids::FiltKonstMin_s_1, .index = 96},
    {.variable = ids::ReferenceDistance_mm_1, .index = 97},
    {.variable = ids::RefDistanceWindowSize_mm_1, .index = 98},
    {.variable = ids::FirstEchoMode_1, .index = 99},
    {.variable = ids::FirstEchoThreshold_dB_1, .index = 100},
    {.variable = ids::FirstEchoFixFactor_dB_1, .index = 101},
    {.variable = ids::FirstEchoAt0dBEchoAmpl_dB_1, .index = 102},
    {.variable = ids::AmplFor0dBFirstEcho_dB_1, .index = 103},
    {.variable = ids::FirstEchoNearDist_mm_1, .index = 104},
    {.variable = ids::FirstEchoFacAtNearDist_dB_1, .index = 105},
    {.variable = ids::FirstEchoFarDist_mm_1, .index = 106},
    {.variable = ids::FirstEchoFacAtFarDist_dB_1, .index = 107},
    {.variable = ids::ActFirstEchoThreshold_dB_1, .index = 108},
    {.variable = ids::MappingAdder_dB_1, .index = 109},
    {.variable = ids::MapWindowSize_mm_1, .index = 110},
    {.variable = ids::ListeningOn_1, .index = 111},
    {.variable = ids::NoiseLevelMean_dB_1, .index = 112},
    {.variable = ids::CycleTime_ms_1, .index = 113},
    {.variable = ids::FillingNoiseThreshold_dB_1, .index = 114},
    // stored sensor type, EE sensor table, block distance, send frequency, debug windows, maximum distances
    {.variable = ids::USStoredSensorType_1, .index = 115},
    {.variable = ids::SensorTypeResistance_Ohm_1, .index = 117},
    {.variable = ids::SpecialMeasGlobalMessage_1, .index = 118},
    {.variable = ids::USSensorDetectUseEESensor_1, .index = 119},
    {.variable = ids::EESensorTableIndex_1, .index = 120},
    {.variable = ids::EESensorTableValue_1, .index = 121},
    {.variable = ids::BlockDistance_mm_1, .index = 122},
    {.variable = ids::USSendFreqCalculationType_1, .index = 123},
    {.variable = ids::USSendFrequency_Hz_1, .index = 124},
    {.variable = ids::USConstSendFrequency_Hz_1, .index = 125},
    {.variable = ids::USSendFreqForResonance_Hz_1, .index = 126},
    {.variable = ids::USPeakFrequency_Hz_1, .index = 127},
    {.variable = ids::USPeakFrequencyStatus_1, .index = 128},
    {.variable = ids::USDebugMeasurementIndex_1, .index = 130},
    {.variable = ids::USDebugMeasurementValue_1, .index = 131},
    {.variable = ids::USDebugProcessHkIndex_1, .index = 132},
    {.variable = ids::USDebugProcessHkValue_1, .index = 133},
    {.variable = ids::USDebugStatAlgoIndex_1, .index = 134},
    {.variable = ids::USDebugStatAlgoValue_1, .index = 135},
    {.variable = ids::USDebugDynAlgoIndex_1, .index = 136},
    {.variable = ids::USDebugDynAlgoValue_1, .index = 137},
    {.variable = ids::USDebugPostProcessIndex_1, .index = 138},
    {.variable = ids::USDebugPostProcessValue_1, .index = 139},
    {.variable = ids::MaxLevelDistance_mm_1, .index = 143},
    {.variable = ids::USDistUnitService16_1, .index = 144},
    {.variable = ids::MaxEmpty_mm_1, .index = 164},
    // level zero point, echo amplitudes, sample distances, VA values, delays, merging, filter, detection window
    // level channel k's second-last variable
    {.variable = ids::ZeroPointFromLE_FS_mm_1, .index = 167},
    {.variable = ids::EchoAbsAmpl_dB_1, .index = 184},
    {.variable = ids::EchoAmplOverMap_dB_1, .index = 185},
    {.variable = ids::EchoAmplOverWC_dB_1, .index = 186},
    {.variable = ids::ZeroDistance_mm_1, .index = 187},
    {.variable = ids::AddSampleDistance_mm_1, .index = 188},
    {.variable = ids::BlockDistanceReadonly_mm_1, .index = 189},
    {.variable = ids::USVAStandard_1, .index = 194},
    {.variable = ids::USVAService_1, .index = 195},
    {.variable = ids::USVAAcknSafetyDistAlarm_1, .index = 196},
    {.variable = ids::USVAExtTempFunction_1, .index = 197},
    {.variable = ids::USVASimDistanceValue_1, .index = 200},
    {.variable = ids::USVASensorrecognition_1, .index = 203},
    {.variable = ids::JumpDelayRemainTime_s_1, .index = 215},
    {.variable = ids::EchoFoundDelayTime_s_1, .index = 216},
    {.variable = ids::JumpDelayTimeBase_s_1, .index = 217},
    {.variable = ids::JumpDelayTime_slope_mm_s_1, .index = 218},
    {.variable = ids::EchoDelayWindowSize_mm_1, .index = 219},
    {.variable = ids::USDistUnitPerSecService16_1, .index = 220},
    {.variable = ids::MergingEchoDist_mm_1, .index = 222},
    {.variable = ids::MergingRatio_perc_1, .index = 223},
    {.variable = ids::ReactionTime_s_1, .index = 224},
    {.variable = ids::FiltKonstMax_s_1, .index = 225},
    {.variable = ids::InnovAtFiltKonstMax_mm_1, .index = 226},
    {.variable = ids::USDetectionWindow_1, .index = 227},
};
// clang-format on

// Members whose variable is channel k's element of a device-block array of eleven (the array's
// unsuffixed variable first, then channels 1-10): channel k's variable is channel 1's + k - 1.
inline constexpr SensorVariableCommand kDeviceArrayMembers[] = {
    {.variable = ids::USBlockTag_1, .index = 11},
    {.variable = ids::USProfile_1, .index = 15},
    {.variable = ids::USProfileRevision_1, .index = 16},
    {.variable = ids::USSimDistanceStatus_1, .index = 190},
    {.variable = ids::RefDistanceAmplitude_dB_1, .index = 212},
    {.variable = ids::RefDistanceRelAmplitude_dB_1, .index = 213},
    {.variable = ids::RefDistanceFound_mm_1, .index = 214},
};

// The two tables together give every one of the channel's 226 command offsets exactly once.
constexpr bool coversEveryCommandOnce() {
    bool used[sensor_channel::commands.stride] = {};
    auto take = [&used](std::int32_t offset) {
        if (offset < 0 || offset >= sensor_channel::commands.stride || used[offset]) return false;
        return used[offset] = true;
    };
    auto takeAll = [&take](const auto& members) {
        for (const SensorVariableCommand& m : members) {
            const NamedCommands named = commandsNamedAfter(m.variable);
            const std::int32_t offset = sensor_channel::commands.offsetOf(named.read);
            if (named.write != 0 && named.write != named.read + 1) return false;
            if (!take(offset) || (named.write != 0 && !take(offset + 1))) return false;
        }
        return true;
    };
    if (!takeAll(kChannelMembers) || !takeAll(kDeviceArrayMembers)) return false;
    for (bool u : used)
        if (!u) return false;
    return true;
}
static_assert(coversEveryCommandOnce());

constexpr void addMember(Builder& b, std::int32_t k, const SensorVariableCommand& m, std::int32_t variable) {
    const NamedCommands named = commandsNamedAfter(m.variable);
    const std::int32_t id = sensor_channel::commands.id(k, sensor_channel::commands.offsetOf(named.read));
    const Address address = slot(sensor_channel::slot(k), m.index);
    if (named.write != 0) {
        b.readWrite(id, address, {{variable}});
    } else {
        b.read(id, address, {{variable}});
    }
}

}  // namespace sensor_channels

constexpr void addSensorChannelCommands(Builder& b) {
    using namespace sensor_channels;
    for (std::int32_t k = 1; k <= sensor_channel::family.count; ++k) {
        for (const SensorVariableCommand& m : kChannelMembers)
            addMember(b, k, m, m.variable + sensor_channel::family.shift(k));
        for (const SensorVariableCommand& m : kDeviceArrayMembers) addMember(b, k, m, m.variable + (k - 1));
    }
}

}  // namespace commands
