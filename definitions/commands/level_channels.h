// Commands of level channels 1-10, at the channel's slot (families::level_channel::slot).
//
// Every level channel has the same 114 commands: one read per variable of the channel's first 60
// variables and, for 54 of them, a write twin at the next ID. Each command carries that one variable at
// the channel's slot and the variable's own index, the same index on every channel. The channel's last
// two variables (ZeroPointFromLE_FS_mm_k, USUnfilterdSensorValue_mm_k) travel in sensor-channel
// commands, not here. The rows name channel 1's command and variable; channel k's lie k - 1 strides of
// the level channel's commands and variables further.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"
#include "definitions/families/level_channel.h"
#include "definitions/item_ids.h"

namespace commands {

namespace level_channels {

namespace level_channel = families::level_channel;

// One variable of a level channel with its read command (and write twin).
struct LevelVariableCommand {
    std::int32_t read = 0;      // channel 1's read command
    std::int32_t index = 0;     // PROFIBUS index in the channel's slot
    std::int32_t variable = 0;  // channel 1's variable
    bool hasWrite = false;      // a write command follows the read
};

// clang-format off
inline constexpr LevelVariableCommand kMembers[] = {
    {.read = ids::read_LESelectSensorInput_1, .index = 29, .variable = ids::LESelectSensorInput_1, .hasWrite = true},
    {.read = ids::read_LESensorValue_1, .index = 32, .variable = ids::LESensorValue_1},
    {.read = ids::read_LESensorUnit16_1, .index = 33, .variable = ids::LESensorUnit16_1},
    {.read = ids::read_LESensorOffset_1, .index = 34, .variable = ids::LESensorOffset_1, .hasWrite = true},
    {.read = ids::read_LEEmptyValue_1, .index = 35, .variable = ids::LEEmptyValue_1, .hasWrite = true},
    {.read = ids::read_LEFullValue_1, .index = 36, .variable = ids::LEFullValue_1, .hasWrite = true},
    {.read = ids::read_LELevelUnit16_1, .index = 37, .variable = ids::LELevelUnit16_1, .hasWrite = true},
    {.read = ids::read_LELevelValue_1, .index = 44, .variable = ids::LELevelValue_1},
    {.read = ids::read_LELevelOffset_1, .index = 45, .variable = ids::LELevelOffset_1, .hasWrite = true},
    {.read = ids::read_LELinearisation_1, .index = 46, .variable = ids::LELinearisation_1, .hasWrite = true},
    {.read = ids::read_LECustomerUnit16_1, .index = 47, .variable = ids::LECustomerUnit16_1, .hasWrite = true},
    {.read = ids::read_LELinUnitText_1, .index = 48, .variable = ids::LELinUnitText_1, .hasWrite = true},
    {.read = ids::read_LEDistanceUnit16_1, .index = 50, .variable = ids::LEDistanceUnit16_1, .hasWrite = true},
    {.read = ids::read_LELinTankDiameter_1, .index = 51, .variable = ids::LELinTankDiameter_1, .hasWrite = true},
    {.read = ids::read_LELinIntermediateLength_1, .index = 52, .variable = ids::LELinIntermediateLength_1,
     .hasWrite = true},
    {.read = ids::read_LELinMaxVolume_1, .index = 53, .variable = ids::LELinMaxVolume_1, .hasWrite = true},
    {.read = ids::read_LEEdit_1, .index = 54, .variable = ids::LEEdit_1, .hasWrite = true},
    {.read = ids::read_LEStatusTable_1, .index = 55, .variable = ids::LEStatusTable_1, .hasWrite = true},
    {.read = ids::read_LETabNumber_1, .index = 56, .variable = ids::LETabNumber_1, .hasWrite = true},
    {.read = ids::read_LEInputLevelManual_1, .index = 57, .variable = ids::LEInputLevelManual_1, .hasWrite = true},
    {.read = ids::read_LEInputVolume_1, .index = 58, .variable = ids::LEInputVolume_1, .hasWrite = true},
    {.read = ids::read_LESelectUllageMode_1, .index = 123, .variable = ids::LESelectUllageMode_1, .hasWrite = true},
    {.read = ids::read_LESelectErrorHandling_1, .index = 124, .variable = ids::LESelectErrorHandling_1,
     .hasWrite = true},
    {.read = ids::read_LEValueErrorConstant_1, .index = 125, .variable = ids::LEValueErrorConstant_1, .hasWrite = true},
    {.read = ids::read_LEValueErrorRamp_1, .index = 126, .variable = ids::LEValueErrorRamp_1, .hasWrite = true},
    {.read = ids::read_LEValueNoiseFillingRamp_1, .index = 127, .variable = ids::LEValueNoiseFillingRamp_1,
     .hasWrite = true},
    {.read = ids::read_LESelectSimulationMode_1, .index = 128, .variable = ids::LESelectSimulationMode_1,
     .hasWrite = true},
    {.read = ids::read_LESimulationValueLevel_1, .index = 129, .variable = ids::LESimulationValueLevel_1,
     .hasWrite = true},
    {.read = ids::read_LESimulationValueVolume_1, .index = 130, .variable = ids::LESimulationValueVolume_1,
     .hasWrite = true},
    {.read = ids::read_LEVolumeValue_1, .index = 133, .variable = ids::LEVolumeValue_1},
    {.read = ids::read_LEMaxMeasuredVolume_1, .index = 134, .variable = ids::LEMaxMeasuredVolume_1},
    {.read = ids::read_LEMinMeasuredVolume_1, .index = 135, .variable = ids::LEMinMeasuredVolume_1},
    {.read = ids::read_LEClearMinMaxMeasuredVol_1, .index = 136, .variable = ids::LEClearMinMaxMeasuredVol_1,
     .hasWrite = true},
    {.read = ids::read_LEPosSpeedLimit_1, .index = 137, .variable = ids::LEPosSpeedLimit_1, .hasWrite = true},
    {.read = ids::read_LENegSpeedLimit_1, .index = 138, .variable = ids::LENegSpeedLimit_1, .hasWrite = true},
    {.read = ids::read_LESelectLimiterMode_1, .index = 151, .variable = ids::LESelectLimiterMode_1, .hasWrite = true},
    {.read = ids::read_LEUpperLimiterValue_1, .index = 152, .variable = ids::LEUpperLimiterValue_1, .hasWrite = true},
    {.read = ids::read_LELowerLimiterValue_1, .index = 153, .variable = ids::LELowerLimiterValue_1, .hasWrite = true},
    {.read = ids::read_LEOutputValueUnit16_1, .index = 155, .variable = ids::LEOutputValueUnit16_1, .hasWrite = true},
    {.read = ids::read_LEERMinCalibration_1, .index = 156, .variable = ids::LEERMinCalibration_1, .hasWrite = true},
    {.read = ids::read_LEERMaxCalibration_1, .index = 157, .variable = ids::LEERMaxCalibration_1, .hasWrite = true},
    {.read = ids::read_LELSSensorValue_1, .index = 158, .variable = ids::LELSSensorValue_1, .hasWrite = true},
    {.read = ids::read_LEVAStandard_1, .index = 160, .variable = ids::LEVAStandard_1, .hasWrite = true},
    {.read = ids::read_LEVAService_1, .index = 161, .variable = ids::LEVAService_1, .hasWrite = true},
    {.read = ids::read_LEVAFullEmpty_1, .index = 162, .variable = ids::LEVAFullEmpty_1, .hasWrite = true},
    {.read = ids::read_LEVALimiterLowerValue_1, .index = 167, .variable = ids::LEVALimiterLowerValue_1,
     .hasWrite = true},
    {.read = ids::read_LEVALimiterUpperValue_1, .index = 168, .variable = ids::LEVALimiterUpperValue_1,
     .hasWrite = true},
    {.read = ids::read_LEVASimValueLevel_1, .index = 169, .variable = ids::LEVASimValueLevel_1, .hasWrite = true},
    {.read = ids::read_LEVASimValueVolume_1, .index = 170, .variable = ids::LEVASimValueVolume_1, .hasWrite = true},
    {.read = ids::read_LEVALinUnitUserText_1, .index = 171, .variable = ids::LEVALinUnitUserText_1, .hasWrite = true},
    {.read = ids::read_LEVAMaxVol_1, .index = 172, .variable = ids::LEVAMaxVol_1, .hasWrite = true},
    {.read = ids::read_LEVADiameter_1, .index = 173, .variable = ids::LEVADiameter_1, .hasWrite = true},
    {.read = ids::read_LEVAIntermediatLength_1, .index = 174, .variable = ids::LEVAIntermediatLength_1,
     .hasWrite = true},
    {.read = ids::read_LEVATable_1, .index = 175, .variable = ids::LEVATable_1, .hasWrite = true},
    {.read = ids::read_LEVADistanceUnit_1, .index = 176, .variable = ids::LEVADistanceUnit_1, .hasWrite = true},
    {.read = ids::read_LEVACustomerUnit_1, .index = 177, .variable = ids::LEVACustomerUnit_1, .hasWrite = true},
    {.read = ids::read_LEVAErrorHandlConstant_1, .index = 178, .variable = ids::LEVAErrorHandlConstant_1,
     .hasWrite = true},
    {.read = ids::read_LEVAErrorHandRamp_1, .index = 179, .variable = ids::LEVAErrorHandRamp_1, .hasWrite = true},
    {.read = ids::read_LEARTableXValues_1, .index = 180, .variable = ids::LEARTableXValues_1, .hasWrite = true},
    {.read = ids::read_LEARTableYValues_1, .index = 181, .variable = ids::LEARTableYValues_1, .hasWrite = true},
};
// clang-format on

// The rows are in variable order and each read takes the offset after the previous command.
constexpr bool membersAreConsecutive() {
    std::int32_t next = 0;
    for (std::size_t v = 0; v < std::size(kMembers); ++v) {
        const LevelVariableCommand& m = kMembers[v];
        const std::int32_t command = level_channel::commands.offsetOf(m.read);
        if (command != next || level_channel::family.offsetOf(m.variable) != static_cast<std::int32_t>(v)) return false;
        next = command + (m.hasWrite ? 2 : 1);
    }
    return next == level_channel::commands.stride;
}
static_assert(membersAreConsecutive(), "level channel commands must fill the channel's 114 IDs in order");

}  // namespace level_channels

constexpr void addLevelChannelCommands(Builder& b) {
    using namespace level_channels;
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        for (const LevelVariableCommand& m : kMembers) {
            const std::int32_t id = level_channel::commands.id(k, level_channel::commands.offsetOf(m.read));
            const Address address = slot(level_channel::slot(k), m.index);
            const Item variable{level_channel::family.id(k, level_channel::family.offsetOf(m.variable))};
            if (m.hasWrite) {
                b.readWrite(id, address, {variable});
            } else {
                b.read(id, address, {variable});
            }
        }
    }
}

}  // namespace commands
