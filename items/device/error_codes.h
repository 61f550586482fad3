// The device's diagnostic codes, each with the text that stands for it: the enumeration that all
// twenty error-list variables (current errors 1-10, last errors 1-10) show their value through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace items::device {

struct DeviceErrorCode {
    std::int32_t value;
    const char* description;  // Windows-1252 "|en|... code |de|... code "; every help is the empty text
};

inline constexpr std::size_t kDeviceErrorCodeCount = 226;

// The 225 diagnostic codes in the device's own order (not sorted by value), then 0 "SYSTEM OK".
extern const std::array<DeviceErrorCode, kDeviceErrorCodeCount> kDeviceErrorCodes;

// A text of at most N - 1 characters put together at compile time: pieces appended one after the
// other, '#' in a piece standing for an instance number.
template <std::size_t N>
class ComposedText {
public:
    constexpr ComposedText& append(const char* piece, std::int32_t number = 0) {
        for (; *piece != '\0'; ++piece) {
            if (*piece == '#') {
                appendNumber(number, 1);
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

}  // namespace items::device
