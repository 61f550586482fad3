// Texts as the object-model library sees them: Windows-1252 bytes. Source files stay UTF-8; the
// literal suffix _t converts a UTF-8 literal at compile time, so "Füllstand"_t is the nine bytes
// the library expects (ü as 0xFC) and texts read naturally in the code. A character Windows-1252
// cannot hold stops the compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace text {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
    }
};

// Code points of the Windows-1252 bytes 0x80..0x9F (0 where the code page has none).
inline constexpr std::array<std::uint16_t, 32> kHighBytes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char windows1252Byte(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighBytes.size(); ++i)
        if (kHighBytes[i] != 0 && kHighBytes[i] == codePoint) return static_cast<char>(0x80 + i);
    throw "character not representable in Windows-1252";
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

// A text of at most N - 1 bytes put together at compile time: pieces appended one after the other,
// '#' in a piece standing for an instance number (at least `width` digits, zero-padded).
template <std::size_t N>
class ComposedText {
public:
    constexpr ComposedText& append(const char* piece, std::int32_t number = 0, std::int32_t width = 1) {
        for (; *piece != '\0'; ++piece) {
            if (*piece == '#') {
                appendNumber(number, width);
            } else {
                put(*piece);
            }
        }
        return *this;
    }
    // The number in decimal, padded with zeros to `width` digits.
    constexpr ComposedText& appendNumber(std::int32_t number, std::int32_t width) {
        char digits[12]{};
        std::int32_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        for (; width > count; --width) put('0');
        while (count > 0) put(digits[--count]);
        return *this;
    }
    constexpr ComposedText& append(char c) {
        put(c);
        return *this;
    }
    constexpr const char* c_str() const { return bytes_.data(); }

private:
    constexpr void put(char c) {
        if (length_ + 1 >= N) throw "composed text too long";
        bytes_[length_++] = c;
    }

    std::array<char, N> bytes_{};
    std::size_t length_ = 0;
};


// The texts of a numbered family, for the instances first, first + 1, ...: the pattern with its
// '#' replaced by the instance number ("Analog Input-  #" with width 2 gives "Analog Input-  07").
template <std::size_t Count, std::size_t N = 64>
constexpr std::array<ComposedText<N>, Count> numbered(const char* pattern, std::int32_t first = 1, std::int32_t width = 1) {
    std::array<ComposedText<N>, Count> texts{};
    for (std::size_t i = 0; i < Count; ++i) texts[i].append(pattern, first + static_cast<std::int32_t>(i), width);
    return texts;
}

}  // namespace text

// "…"_t: the literal's text as zero-terminated Windows-1252 bytes with static storage.
template <text::Utf8Literal S>
constexpr const char* operator""_t() {
    return text::kWindows1252<S>.data();
}
