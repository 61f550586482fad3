// Commands of the linearisation points of the ten level channels' tables (slot 92 + 2c, index point + 4),
// IDs 1837-2476.
//
// Point n (0-31) of level channel c has a read command and, at the next ID, its write twin. Both carry
// the point's two values in one transaction: the X value LEInputLevelManual_c_n first, then the Y value
// LE_InputVolume_c_n, whose ID is one lower.
#pragma once

#include <cstdint>

#include "definitions/command_table.h"

namespace commands {

namespace linearisation_points {

inline constexpr std::int32_t kChannels = 10;
inline constexpr std::int32_t kPoints = 32;
inline constexpr std::int32_t kFirstCommand = 1837;  // read_XY_LE_Input_1_0
inline constexpr std::int32_t kFirstX = 2498;        // LEInputLevelManual_1_0
inline constexpr std::int32_t kChannelStride = 64;   // command and variable IDs per channel
inline constexpr std::int32_t kPointStride = 2;      // a read/write pair, an X/Y pair
inline constexpr std::int32_t kFirstIndex = 4;       // index of point 0

constexpr std::int32_t slotOf(std::int32_t channel) { return 92 + 2 * channel; }

}  // namespace linearisation_points

constexpr void addLinearisationPointCommands(Builder& b) {
    using namespace linearisation_points;
    for (std::int32_t c = 1; c <= kChannels; ++c) {
        for (std::int32_t n = 0; n < kPoints; ++n) {
            const std::int32_t step = kChannelStride * (c - 1) + kPointStride * n;
            const std::int32_t x = kFirstX + step;
            const std::int32_t y = x - 1;
            b.readWrite(kFirstCommand + step, slot(slotOf(c), kFirstIndex + n), {{x}, {y}});
        }
    }
}

}  // namespace commands
