// The display's ten displayed values: input n has a source variable DYInputnSource_1 (which measured
// value or calculation block it shows, an input-source code) and a customised text DYInputnText_1
// right after it, each carried by a read command and its write twin.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::display_input {

inline constexpr std::int32_t source = ids::DYInput1Source_1 - family.first;
inline constexpr std::int32_t text = ids::DYInput1Text_1 - family.first;

// --- Neighbours of input n ----------------------------------------------------------------------

// The inputs' commands: read and write of the source, then of the text.
inline constexpr Family commands{ids::read_DYInput1Source_1, ids::read_DYInput2Source_1 - ids::read_DYInput1Source_1, 10};
inline constexpr std::int32_t readSource = ids::read_DYInput1Source_1 - commands.first;
inline constexpr std::int32_t writeSource = ids::write_DYInput1Source_1 - commands.first;
inline constexpr std::int32_t readText = ids::read_DYInput1Text_1 - commands.first;
inline constexpr std::int32_t writeText = ids::write_DYInput1Text_1 - commands.first;

// --- Geometry checks: input 10 is the catalogue's -----------------------------------------------
static_assert(family.last(source) == ids::DYInput10Source_1);
static_assert(family.last(text) == ids::DYInput10Text_1);
static_assert(commands.last(readSource) == ids::read_DYInput10Source_1);
static_assert(commands.last(writeText) == ids::write_DYInput10Text_1);

}  // namespace families::display_input
