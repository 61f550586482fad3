// Values of a level channel's linearisation variables that more than one area writes or compares:
// the linearisation by table (LELinearisation_k), the table edit modes (LEEdit_k, also offered by
// the linearisation tool's copy) and the table status "enabled" (LEStatusTable_k).
#pragma once

#include <cstdint>

namespace items::level::table_values {

inline constexpr std::int32_t kLinearisationByTable = 7;

// LEEdit_k: read the table from the device, enter it by hand, semi-automatic, delete it.
inline constexpr std::int32_t kEditRead = 0;
inline constexpr std::int32_t kEditManual = 240;
inline constexpr std::int32_t kEditSemiAutomatic = 241;
inline constexpr std::int32_t kEditDelete = 3;

inline constexpr std::int32_t kTableEnabled = 0;

}  // namespace items::level::table_values
