// The values a level channel's linearisation type and edit mode may come back with from the device,
// for the tests of the methods that check them: every enumerator, then values outside the
// enumeration, the neighbours of the one a table transfer wants among them.
#pragma once

#include <cstdint>

namespace linearisation_values {

// The type: none 0, linear 1, horizontal cylinder 20, sphere 3, pyramid 4, conical 5, angled bottom
// 6 and table 7; there is no 2, and 8 is the neighbour of table. Only table (7) takes part in a
// table transfer.
inline constexpr std::int32_t kEveryType[] = {0, 1, 20, 3, 4, 5, 6, 7, 2, 8, 19, 21, -1, -7, INT32_MAX};

// The edit mode other than the manual table entry (240) a table write asks for: read 0,
// semi-automatic 241, delete 3, and values outside the enumeration.
inline constexpr std::int32_t kEveryEditButManual[] = {0, 241, 3, 1, 2, 4, 239, 242, -240, INT32_MIN};

}  // namespace linearisation_values
