// Texts as the object-model library sees them: Windows-1252 bytes. Source files stay UTF-8; the
// literal suffix _t converts a UTF-8 literal at compile time, so "Füllstand"_t is the nine bytes
// the library expects (ü as 0xFC) and texts read naturally in the code. A character Windows-1252
// cannot hold stops the compile. The conversion reads the platform's one Windows-1252 table, a
// constexpr header that needs no linking; the compile-time text builder (text::ComposedText,
// text::numbered) comes along from frame/composed_text.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/composed_text.h"
#include "platform/win/windows_1252.h"

namespace text {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
    }
};

// The byte a code point of a literal becomes; a character the code page cannot hold (the unassigned
// bytes' C1 code points included) stops the compile.
constexpr char windows1252Byte(std::uint32_t codePoint) {
    const int byte = windows1252::byteOf(codePoint);
    if (byte < 0 || !windows1252::isAssigned(static_cast<unsigned char>(byte)))
        throw "character not representable in Windows-1252";
    return static_cast<char>(byte);
}

template <std::size_t N>
constexpr std::array<char, N> toWindows1252(const Utf8Literal<N>& literal) {
    std::array<char, N> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < N;) {
        const auto lead = static_cast<unsigned char>(literal.bytes[i]);
        std::uint32_t codePoint = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            codePoint = lead & 0x07u;
            length = 4;
        } else if (lead >= 0xE0) {
            codePoint = lead & 0x0Fu;
            length = 3;
        } else if (lead >= 0xC0) {
            codePoint = lead & 0x1Fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(literal.bytes[i + k]) & 0x3Fu);
        out[o++] = windows1252Byte(codePoint);
        i += length;
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kWindows1252 = toWindows1252(S);

}  // namespace text

// "…"_t: the literal's text as zero-terminated Windows-1252 bytes with static storage.
template <text::Utf8Literal S>
constexpr const char* operator""_t() {
    return text::kWindows1252<S>.data();
}
