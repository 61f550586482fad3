// Commands of level channels 1-10 (slot 91 + 2k), IDs 5878-7017.
//
// Every level channel has the same 114 commands: one read per variable of the channel's first 60
// variables and, for 54 of them, a write twin at the next ID. Each command carries that one variable at
// the channel's slot and the variable's own index, the same index on every channel. The channel's last
// two variables (ZeroPointFromLE_FS_mm_k, USUnfilterdSensorValue_mm_k) travel in sensor-channel
// commands, not here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"

namespace commands {

namespace level_channels {

// One variable of a level channel with its read command (and write twin).
struct Member {
    std::int32_t commandOffset;   // read command ID - first command ID of the channel
    std::int32_t index;           // PROFIBUS index in the channel's slot
    std::int32_t variableOffset;  // variable ID - first variable ID of the channel
    bool hasWrite;                // a write command follows at commandOffset + 1
};

inline constexpr std::int32_t kChannels = 10;
inline constexpr std::int32_t kFirstCommand = 5878;   // read_LESelectSensorInput_1
inline constexpr std::int32_t kCommandStride = 114;   // commands per channel
inline constexpr std::int32_t kFirstVariable = 8362;  // LESelectSensorInput_1
inline constexpr std::int32_t kVariableStride = 188;  // the next sensor channel's variables lie between two level channels

constexpr std::int32_t slotOf(std::int32_t channel) { return 91 + 2 * channel; }

// command offset, index, variable offset, has write   (level channel k: slot 91 + 2k)
inline constexpr Member kMembers[] = {
    {  0,  29,  0, true},   // LESelectSensorInput
    {  2,  32,  1, false},  // LESensorValue (read only)
    {  3,  33,  2, false},  // LESensorUnit16 (read only)
    {  4,  34,  3, true},   // LESensorOffset
    {  6,  35,  4, true},   // LEEmptyValue
    {  8,  36,  5, true},   // LEFullValue
    { 10,  37,  6, true},   // LELevelUnit16
    { 12,  44,  7, false},  // LELevelValue (read only)
    { 13,  45,  8, true},   // LELevelOffset
    { 15,  46,  9, true},   // LELinearisation
    { 17,  47, 10, true},   // LECustomerUnit16
    { 19,  48, 11, true},   // LELinUnitText
    { 21,  50, 12, true},   // LEDistanceUnit16
    { 23,  51, 13, true},   // LELinTankDiameter
    { 25,  52, 14, true},   // LELinIntermediateLength
    { 27,  53, 15, true},   // LELinMaxVolume
    { 29,  54, 16, true},   // LEEdit
    { 31,  55, 17, true},   // LEStatusTable
    { 33,  56, 18, true},   // LETabNumber
    { 35,  57, 19, true},   // LEInputLevelManual
    { 37,  58, 20, true},   // LEInputVolume
    { 39, 123, 21, true},   // LESelectUllageMode
    { 41, 124, 22, true},   // LESelectErrorHandling
    { 43, 125, 23, true},   // LEValueErrorConstant
    { 45, 126, 24, true},   // LEValueErrorRamp
    { 47, 127, 25, true},   // LEValueNoiseFillingRamp
    { 49, 128, 26, true},   // LESelectSimulationMode
    { 51, 129, 27, true},   // LESimulationValueLevel
    { 53, 130, 28, true},   // LESimulationValueVolume
    { 55, 133, 29, false},  // LEVolumeValue (read only)
    { 56, 134, 30, false},  // LEMaxMeasuredVolume (read only)
    { 57, 135, 31, false},  // LEMinMeasuredVolume (read only)
    { 58, 136, 32, true},   // LEClearMinMaxMeasuredVol
    { 60, 137, 33, true},   // LEPosSpeedLimit
    { 62, 138, 34, true},   // LENegSpeedLimit
    { 64, 151, 35, true},   // LESelectLimiterMode
    { 66, 152, 36, true},   // LEUpperLimiterValue
    { 68, 153, 37, true},   // LELowerLimiterValue
    { 70, 155, 38, true},   // LEOutputValueUnit16
    { 72, 156, 39, true},   // LEERMinCalibration
    { 74, 157, 40, true},   // LEERMaxCalibration
    { 76, 158, 41, true},   // LELSSensorValue
    { 78, 160, 42, true},   // LEVAStandard
    { 80, 161, 43, true},   // LEVAService
    { 82, 162, 44, true},   // LEVAFullEmpty
    { 84, 167, 45, true},   // LEVALimiterLowerValue
    { 86, 168, 46, true},   // LEVALimiterUpperValue
    { 88, 169, 47, true},   // LEVASimValueLevel
    { 90, 170, 48, true},   // LEVASimValueVolume
    { 92, 171, 49, true},   // LEVALinUnitUserText
    { 94, 172, 50, true},   // LEVAMaxVol
    { 96, 173, 51, true},   // LEVADiameter
    { 98, 174, 52, true},   // LEVAIntermediatLength
    {100, 175, 53, true},   // LEVATable
    {102, 176, 54, true},   // LEVADistanceUnit
    {104, 177, 55, true},   // LEVACustomerUnit
    {106, 178, 56, true},   // LEVAErrorHandlConstant
    {108, 179, 57, true},   // LEVAErrorHandRamp
    {110, 180, 58, true},   // LEARTableXValues
    {112, 181, 59, true},   // LEARTableYValues
};

// The rows are in variable order and each read takes the offset after the previous command.
constexpr bool membersAreConsecutive() {
    std::int32_t next = 0;
    for (std::size_t v = 0; v < std::size(kMembers); ++v) {
        const Member& m = kMembers[v];
        if (m.commandOffset != next || m.variableOffset != static_cast<std::int32_t>(v)) return false;
        next = m.commandOffset + (m.hasWrite ? 2 : 1);
    }
    return next == kCommandStride;
}
static_assert(membersAreConsecutive(), "level channel commands must fill the channel's 114 IDs in order");

}  // namespace level_channels

constexpr void addLevelChannelCommands(Builder& b) {
    using namespace level_channels;
    for (std::int32_t k = 1; k <= kChannels; ++k) {
        const std::int32_t firstCommand = kFirstCommand + kCommandStride * (k - 1);
        const std::int32_t firstVariable = kFirstVariable + kVariableStride * (k - 1);
        for (const Member& m : kMembers) {
            const std::int32_t id = firstCommand + m.commandOffset;
            const Address address = slot(slotOf(k), m.index);
            const Item variable{firstVariable + m.variableOffset};
            if (m.hasWrite) {
                b.readWrite(id, address, {variable});
            } else {
                b.read(id, address, {variable});
            }
        }
    }
}

}  // namespace commands
