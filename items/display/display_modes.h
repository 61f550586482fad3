// The display modes of DYDisplayModeWithBargraph_1: the values the display variables offer, and
// that the display's validity tests and the calculation-block menus compare with.
#pragma once

#include <cstdint>

namespace items::display_modes {

inline constexpr std::int32_t kOneValueWithBargraph = 30230;   // "1x value+bargr": input 1 shown
inline constexpr std::int32_t kTwoValuesWithBargraph = 30231;  // "2x value+bargr"
inline constexpr std::int32_t kValueMaxSize = 30232;           // "value max size"
inline constexpr std::int32_t kAlternating3x2Values = 30233;   // "alter. 3x2 val"
inline constexpr std::int32_t kAlternating5x2Values = 30234;   // "alter.5x2 val."
inline constexpr std::int32_t kBargraphProfile = 30235;        // "bargr. profil" (the default): no input shown

}  // namespace items::display_modes
