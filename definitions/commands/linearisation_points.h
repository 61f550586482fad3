// Commands of the linearisation points of the ten level channels' tables, at the table's slot
// (families::linearisation_table::pointSlot), index point + 4.
//
// Point n (0-31) of level channel c has a read command and, at the next ID, its write twin. Both carry
// the point's two values in one transaction: the X value LEInputLevelManual_c_n first, then the Y value
// LE_InputVolume_c_n, whose ID is one lower.
#pragma once

#include <cstdint>

#include "definitions/command_table.h"
#include "definitions/families/linearisation_table.h"

namespace commands {

namespace linearisation_points {

namespace linearisation_table = families::linearisation_table;

inline constexpr std::int32_t kFirstIndex = 4;  // index of point 0

static_assert(linearisation_table::writePoint(0) == linearisation_table::readPoint(0) + 1,
              "a point's write command follows its read");

}  // namespace linearisation_points

constexpr void addLinearisationPointCommands(Builder& b) {
    using namespace linearisation_points;
    for (std::int32_t c = 1; c <= linearisation_table::kTables; ++c) {
        for (std::int32_t n = 0; n < linearisation_table::kPoints; ++n) {
            const std::int32_t x = linearisation_table::pointVariables.id(c, linearisation_table::xValue(n));
            const std::int32_t y = linearisation_table::pointVariables.id(c, linearisation_table::yValue(n));
            b.readWrite(linearisation_table::pointCommands.id(c, linearisation_table::readPoint(n)),
                        slot(linearisation_table::pointSlot(c), kFirstIndex + n), {{x}, {y}});
        }
    }
}

}  // namespace commands
