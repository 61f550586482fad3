// The data category of every item, as the host asks for it once: 0 ordinary; 1 the module-local
// block counts, order code and transfer flags; 3 the GSD parameters; 4 the online state.
#pragma once

#include <array>
#include <cstdint>

#include "definitions/catalogue.h"

extern const std::array<std::uint16_t, catalogue::kTableSize> DataCategoryTable;
