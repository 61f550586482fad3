// The display-settings menus as the online and offline menu tests expect them: the fixed items
// every such menu lists and the input enables of the calculation blocks it adds.
#pragma once

#include <cstdint>

#include "tests/support/menu_entries.h"

namespace display_settings {

// Display source n (1 to 10); the item after it is the source's second setting.
constexpr std::int32_t source(std::int32_t n) { return 8201 + 2 * (n - 1); }

// The 27 fixed items in their order, each with `qualification`.
inline MenuEntries fixedItems(std::int32_t qualification) {
    MenuEntries e = entriesOf({8198, 8199}, qualification);
    for (std::int32_t n = 1; n <= 10; ++n) e = e + entriesOf({source(n), source(n) + 1}, qualification);
    return e + entriesOf({8195, 8196, 8087, 8197, 8200}, qualification);
}

// Calculation block m's input enables: five-input summing and averaging, ten-input summing and
// averaging.
inline MenuEntries sv(std::int32_t m, std::int32_t q = 0) { return entryRun(7667 + 2 * (m - 1), 5, 6, q); }
inline MenuEntries av(std::int32_t m, std::int32_t q = 0) { return entryRun(7668 + 2 * (m - 1), 5, 6, q); }
inline MenuEntries sx(std::int32_t m, std::int32_t q = 0) { return entryRun(7697 + 2 * (m - 1), 10, 10, q); }
inline MenuEntries ax(std::int32_t m, std::int32_t q = 0) { return entryRun(7698 + 2 * (m - 1), 10, 10, q); }

}  // namespace display_settings
