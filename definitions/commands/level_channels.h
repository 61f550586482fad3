// Commands of level channels 1-10, at the channel's slot (families::level_channel::slot).
//
// Every level channel has the same 114 commands: one read per variable of the channel's first 60
// variables and, for 54 of them, a write twin at the next ID (read_X and write_X for variable X). Each
// command carries that one variable at the channel's slot and the variable's own index, the same index
// on every channel. The channel's last two variables (ZeroPointFromLE_FS_mm_k,
// USUnfilterdSensorValue_mm_k) travel in sensor-channel commands, not here. The rows name channel 1's
// variable and its index; its commands are the ones named after it, and channel k's lie k - 1 strides
// of the level channel's commands and variables further.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"
#include "definitions/commands/named_commands.h"
#include "definitions/families/level_channel.h"
#include "definitions/item_ids.h"

namespace commands {

namespace level_channels {

namespace level_channel = families::level_channel;

// One variable of a level channel, carried by the commands named after it (read_X, and write_X
// where the catalogue has it).
struct LevelVariableCommand {
    std::int32_t variable = 0;  // channel 1's variable
    std::int32_t index = 0;     // PROFIBUS index in the channel's slot
};

// clang-format off
inline constexpr LevelVariableCommand kMembers[] = {
    {.variable = ids::LESelectSensorInput_1, .index = 29},
    {.variable = ids::LESensorValue_1, .index = 32},
    {.variable = ids::LESensorUnit16_1, .index = 33},
    {.variable = ids::LESensorOffset_1, .index = 34},
    {.variable = ids::LEEmptyValue_1, .index = 35},
    {.variable = ids::LEFullValue_1, .index = 36},
    {.variable = ids::LELevelUnit16_1, .index = 37},
    {.variable = ids::LELevelValue_1, .index = 44},
    {.variable = ids::LELevelOffset_1, .index = 45},
    {.variable = ids::LELinearisation_1, .index = 46},
    {.variable = ids::LECustomerUnit16_1, .index = 47},
    {.variable = ids::LELinUnitText_1, .index = 48},
    {.variable = ids::LEDistanceUnit16_1, .index = 50},
    {.variable = ids::LELinTankDiameter_1, .index = 51},
    {.variable = ids::LELinIntermediateLength_1, .index = 52},
    {.variable = ids::LELinMaxVolume_1, .index = 53},
    {.variable = ids::LEEdit_1, .index = 54},
    {.variable = ids::LEStatusTable_1, .index = 55},
    {.variable = ids::LETabNumber_1, .index = 56},
    {.variable = ids::LEInputLevelManual_1, .index = 57},
    {.variable = ids::LEInputVolume_1, .index = 58},
    {.variable = ids::LESelectUllageMode_1, .index = 123},
    {.variable = ids::LESelectErrorHandling_1, .index = 124},
    {.variable = ids::LEValueErrorConstant_1, .index = 125},
    {.variable = ids::LEValueErrorRamp_1, .index = 126},
    {.variable = ids::LEValueNoiseFillingRamp_1, .index = 127},
    {.variable = ids::LESelectSimulationMode_1, .index = 128},
    {.variable = ids::LESimulationValueLevel_1, .index = 129},
    {.variable = ids::LESimulationValueVolume_1, .index = 130},
    {.variable = ids::LEVolumeValue_1, .index = 133},
    {.variable = ids::LEMaxMeasuredVolume_1, .index = 134},
    {.variable = ids::LEMinMeasuredVolume_1, .index = 135},
    {.variable = ids::LEClearMinMaxMeasuredVol_1, .index = 136},
    {.variable = ids::LEPosSpeedLimit_1, .index = 137},
    {.variable = ids::LENegSpeedLimit_1, .index = 138},
    {.variable = ids::LESelectLimiterMode_1, .index = 151},
    {.variable = ids::LEUpperLimiterValue_1, .index = 152},
    {.variable = ids::LELowerLimiterValue_1, .index = 153},
    {.variable = ids::LEOutputValueUnit16_1, .index = 155},
    {.variable = ids::LEERMinCalibration_1, .index = 156},
    {.variable = ids::LEERMaxCalibration_1, .index = 157},
    {.variable = ids::LELSSensorValue_1, .index = 158},
    {.variable = ids::LEVAStandard_1, .index = 160},
    {.variable = ids::LEVAService_1, .index = 161},
    {.variable = ids::LEVAFullEmpty_1, .index = 162},
    {.variable = ids::LEVALimiterLowerValue_1, .index = 167},
    {.variable = ids::LEVALimiterUpperValue_1, .index = 168},
    {.variable = ids::LEVASimValueLevel_1, .index = 169},
    {.variable = ids::LEVASimValueVolume_1, .index = 170},
    {.variable = ids::LEVALinUnitUserText_1, .index = 171},
    {.variable = ids::LEVAMaxVol_1, .index = 172},
    {.variable = ids::LEVADiameter_1, .index = 173},
    {.variable = ids::LEVAIntermediatLength_1, .index = 174},
    {.variable = ids::LEVATable_1, .index = 175},
    {.variable = ids::LEVADistanceUnit_1, .index = 176},
    {.variable = ids::LEVACustomerUnit_1, .index = 177},
    {.variable = ids::LEVAErrorHandlConstant_1, .index = 178},
    {.variable = ids::LEVAErrorHandRamp_1, .index = 179},
    {.variable = ids::LEARTableXValues_1, .index = 180},
    {.variable = ids::LEARTableYValues_1, .index = 181},
};
// clang-format on

// The rows are in variable order and each read takes the offset after the previous command.
constexpr bool membersAreConsecutive() {
    std::int32_t next = 0;
    for (std::size_t v = 0; v < std::size(kMembers); ++v) {
        const LevelVariableCommand& m = kMembers[v];
        const NamedCommands named = commandsNamedAfter(m.variable);
        const std::int32_t command = level_channel::commands.offsetOf(named.read);
        if (command != next || level_channel::family.offsetOf(m.variable) != static_cast<std::int32_t>(v)) return false;
        if (named.write != 0 && named.write != named.read + 1) return false;
        next = command + (named.write != 0 ? 2 : 1);
    }
    return next == level_channel::commands.stride;
}
static_assert(membersAreConsecutive(), "level channel commands must fill the channel's 114 IDs in order");

}  // namespace level_channels

constexpr void addLevelChannelCommands(Builder& b) {
    using namespace level_channels;
    for (std::int32_t k = 1; k <= level_channel::family.count; ++k) {
        for (const LevelVariableCommand& m : kMembers) {
            const NamedCommands named = commandsNamedAfter(m.variable);
            const std::int32_t id = level_channel::commands.id(k, level_channel::commands.offsetOf(named.read));
            const Address address = slot(level_channel::slot(k), m.index);
            const Item variable{level_channel::family.id(k, level_channel::family.offsetOf(m.variable))};
            if (named.write != 0) {
                b.readWrite(id, address, {variable});
            } else {
                b.read(id, address, {variable});
            }
        }
    }
}

}  // namespace commands
