// The engineering-unit codes of the PROFIBUS PA profile (ProfileUnitCodes): each code with the
// symbol and help text the output unit of function block 1 shows for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "items/forms/text.h"

namespace items::profile {

struct ProfileUnitCode {
    std::int32_t code = 0;
    const char* description = "";  // the unit symbol (a few rows carry a multi-language text)
    const char* help = "";         // multi-language help, possibly empty
};

// The "textual unit definition": the unit is not in the code list and its text is the current
// value of the block's unit-text variable. It closes the enumeration and has no stored symbol.
inline constexpr std::int32_t kTextualUnitCode = 1995;

// The codes the device's own unit selectors offer or convert by name; their rows in
// kProfileUnitCodes give the symbols.
inline constexpr std::int32_t kDegreeCelsius = 1001;
inline constexpr std::int32_t kDegreeFahrenheit = 1002;
inline constexpr std::int32_t kMetre = 1010;
inline constexpr std::int32_t kMillimetre = 1013;
inline constexpr std::int32_t kFoot = 1018;
inline constexpr std::int32_t kInch = 1019;
inline constexpr std::int32_t kMillimetrePerSecond = 1062;
inline constexpr std::int32_t kInchPerSecond = 1066;
inline constexpr std::int32_t kMilliampere = 1211;
inline constexpr std::int32_t kNanofarad = 1248;
inline constexpr std::int32_t kPercent = 1342;
inline constexpr std::int32_t kNoUnit = 1997;

// The codes with stored texts, in enumeration order: 1000-1520, 1551-1566, then 1996, 1998, 1999
// and 1997. The textual unit follows them as the 542nd enumerator.
inline constexpr std::size_t kStoredUnitCodeCount = 541;
extern const std::array<ProfileUnitCode, kStoredUnitCodeCount> kProfileUnitCodes;

}  // namespace items::profile
