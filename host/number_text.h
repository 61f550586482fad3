// Numbers written as text, by a person on dtm-host's command line or by a method in a text value,
// read one strict way wherever one is taken: at most one sign character ("+" or "-"), then the
// number itself, nothing before or after it. std::from_chars takes a "-" but no "+", and skipping a
// "+" before handing it the rest would let "+-5" pass as -5: a "+" is skipped only where no second
// sign follows it.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace number_text {

// What a reading found.
enum class Reading { number, malformed, outOfRange };

template <class T>
struct Read {
    Reading reading = Reading::malformed;
    T value{};
};

namespace detail {

template <class T, class... Format>
Read<T> read(std::string_view text, Format... format) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (text.empty() || stop != end) return {Reading::malformed, {}};
    if (error != std::errc()) return {Reading::outOfRange, {}};
    return {Reading::number, value};
}

}  // namespace detail

// A decimal integer of 32 bits: decimal digits after the sign, so "010" is ten and "0x10" is
// malformed. Digits beyond the range are a number out of range, not a malformed one.
inline Read<std::int32_t> decimalInt32(std::string_view text) { return detail::read<std::int32_t>(text, 10); }

// A double in decimal or exponent form, or nan, inf and -inf by name; a magnitude beyond a double's
// is out of range.
inline Read<double> decimalDouble(std::string_view text) { return detail::read<double>(text); }

}  // namespace number_text
