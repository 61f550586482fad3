// The display's ten displayed values: input n has a source variable DYInputnSource_1 (which measured
// value or calculation block it shows, an input-source code) and a customised text DYInputnText_1
// right after it, each carried by a read command and its write twin. The family and its member
// offsets (DYInputSource_1, DYInputText_1) come with the item IDs (definitions/item_ids.h, generated
// from the catalogue); this header adds the neighbours.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::display_input {

// --- Neighbours of input n ----------------------------------------------------------------------

// The inputs' commands: read and write of the source, then of the text.
inline constexpr Family commands = display_input_commands::family;

}  // namespace families::display_input
