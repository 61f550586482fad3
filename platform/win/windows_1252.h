// Windows-1252, the code page of every text the object-model library, the registry and the module's
// resources hold. Bytes below 0x80 are ASCII and 0xA0..0xFF are U+00A0..U+00FF; 0x80..0x9F carry the
// characters of the table below. The table and its look-ups are constexpr and need no linking, so the
// module converts its literals at compile time with the same table that the registry's dump and the
// host read texts with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace windows1252 {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their C1 control code point, so that every byte reads as some code point.
inline constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point `byte` reads as.
constexpr std::uint32_t codePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

// False only for the five bytes the code page gives no character of its own.
constexpr bool isAssigned(unsigned char byte) { return byte < 0x80 || byte > 0x9F || codePoint(byte) != byte; }

// The byte that reads as `codePoint` (an unassigned byte for its C1 code point), or -1 where none does.
constexpr int byteOf(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace windows1252

// Windows-1252 bytes as UTF-8 text, every byte read as its code point (platform_win).
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 text as Windows-1252 bytes, or nothing when it is not UTF-8 (a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate or a code point beyond U+10FFFF) or holds a
// character Windows-1252 cannot hold; then `why`, when given, says which and at which byte
// (platform_win).
std::optional<std::string> windows1252FromUtf8(std::string_view text, std::string* why = nullptr);
