// The module's one builder of texts at compile time: pieces and numbers put together in a constexpr
// function, so that numbered labels, codes and descriptions need no work at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace text {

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
    // The number (not negative) in the base (2 to 16, digits above 9 as capitals), padded with zeros
    // to `width` digits.
    constexpr ComposedText& appendNumber(std::int32_t number, std::int32_t width = 1, std::int32_t base = 10) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        char digits[32]{};
        std::int32_t count = 0;
        do {
            digits[count++] = kDigits[number % base];
            number /= base;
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
constexpr std::array<ComposedText<N>, Count> numbered(const char* pattern, std::int32_t first = 1,
                                                      std::int32_t width = 1) {
    std::array<ComposedText<N>, Count> texts{};
    for (std::size_t i = 0; i < Count; ++i) texts[i].append(pattern, first + static_cast<std::int32_t>(i), width);
    return texts;
}

}  // namespace text
