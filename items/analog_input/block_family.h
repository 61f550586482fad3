// The analog-input block family: twenty blocks of 80 items each, block k's item at offset o having
// the ID 60 + 80(k - 1) + o. A function of the family finds its block from its own item's ID and
// names the other items of the same block by their offsets.
#pragma once

#include <cstdint>

#include "frame/bindings.h"

namespace items::analog_input {

inline constexpr std::int32_t kFirstBlock = 60;  // block_AI_01
inline constexpr std::int32_t kBlockStride = 80;
inline constexpr std::int32_t kBlockCount = 20;
inline constexpr std::int32_t kLastBlock = kFirstBlock + (kBlockCount - 1) * kBlockStride;  // block_AI_20

// Offsets of the items within a block (block 1's ID is 60 + offset).
namespace offset {
inline constexpr std::int32_t stRev = 1;
inline constexpr std::int32_t tagDesc = 3;
inline constexpr std::int32_t targetMode = 6;
inline constexpr std::int32_t actualMode = 9;
inline constexpr std::int32_t outValue = 11;
inline constexpr std::int32_t outStatus = 12;
inline constexpr std::int32_t pvScaleUpperRangeValue = 15;
inline constexpr std::int32_t pvScaleLowerRangeValue = 16;
inline constexpr std::int32_t outScaleAt100Percent = 19;
inline constexpr std::int32_t outScaleAt0Percent = 20;
inline constexpr std::int32_t outScaleUnit = 21;
inline constexpr std::int32_t outScaleDecimalpoint = 22;
inline constexpr std::int32_t pvFtime = 25;
inline constexpr std::int32_t fSafeType = 28;
inline constexpr std::int32_t fSafeValue = 31;
inline constexpr std::int32_t tabFSafe = 34;
inline constexpr std::int32_t alarmHys = 35;
inline constexpr std::int32_t checkAlarmHys = 38;  // method_check_AI_kk_alarm_hys
inline constexpr std::int32_t hiHiLim = 39;
inline constexpr std::int32_t hiLim = 42;
inline constexpr std::int32_t loLim = 45;
inline constexpr std::int32_t loLoLim = 48;
inline constexpr std::int32_t hiHiAlmState = 51;
inline constexpr std::int32_t hiHiAlmValue = 52;
inline constexpr std::int32_t hiAlmState = 54;
inline constexpr std::int32_t hiAlmValue = 55;
inline constexpr std::int32_t loAlmState = 57;
inline constexpr std::int32_t loAlmValue = 58;
inline constexpr std::int32_t loLoAlmState = 60;
inline constexpr std::int32_t loLoAlmValue = 61;
inline constexpr std::int32_t simulateValue = 63;
inline constexpr std::int32_t simulateStatus = 64;
inline constexpr std::int32_t simulationEnabled = 65;
inline constexpr std::int32_t refreshStRev = 68;  // AI_kk_REFRESH_st_rev
inline constexpr std::int32_t menuAI = 69;
inline constexpr std::int32_t menuSimulation = 70;
inline constexpr std::int32_t menuSimulationForOnline = 71;
inline constexpr std::int32_t menuDiagnostics = 72;
inline constexpr std::int32_t menuAlarm = 73;
inline constexpr std::int32_t menuAlarmHiHi = 74;
inline constexpr std::int32_t menuAlarmHi = 75;
inline constexpr std::int32_t menuAlarmLo = 76;
inline constexpr std::int32_t menuAlarmLoLo = 77;
inline constexpr std::int32_t menuPvScale = 78;
inline constexpr std::int32_t tabLimits = 79;
}  // namespace offset

// The block number, 1 to 20, of the block that item `id` belongs to.
constexpr std::int32_t blockNumber(std::int32_t id) { return (id - kFirstBlock) / kBlockStride + 1; }

// The ID of the item at `itemOffset` of block k (1 to 20).
constexpr std::int32_t inBlock(std::int32_t k, std::int32_t itemOffset) {
    return kFirstBlock + kBlockStride * (k - 1) + itemOffset;
}

// The ID of the item at `itemOffset` in the block that item `id` belongs to.
constexpr std::int32_t sameBlock(std::int32_t id, std::int32_t itemOffset) {
    return id - (id - kFirstBlock) % kBlockStride + itemOffset;
}

// A binding of `function` to the item at `itemOffset` of every block.
template <class Function>
constexpr Binding<Function> everyBlock(std::int32_t itemOffset, Function function) {
    return bindEvery<Function>(kFirstBlock + itemOffset, kLastBlock + itemOffset, kBlockStride, function);
}

}  // namespace items::analog_input
