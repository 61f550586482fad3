// The one Windows-1252 table that the module's literals, the registry's dump and the host's
// conversions share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "platform/win/windows_1252.h"

namespace {

TEST(Windows1252Test, EveryByteReadsAsOneCodePointThatLeadsBackToIt) {
    const int unassigned[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(windows1252::byteOf(windows1252::codePoint(byte)), b) << b;
        const bool isUnassigned = std::find(std::begin(unassigned), std::end(unassigned), b) != std::end(unassigned);
        EXPECT_EQ(windows1252::isAssigned(byte), !isUnassigned) << b;
        if (b < 0x80 || b >= 0xA0 || isUnassigned) {
            EXPECT_EQ(windows1252::codePoint(byte), static_cast<std::uint32_t>(b)) << b;
        }
    }
    EXPECT_EQ(windows1252::codePoint(0x80), 0x20ACu);  // €
    EXPECT_EQ(windows1252::codePoint(0x9F), 0x0178u);  // Ÿ
}

TEST(Windows1252Test, CodePointsWithoutAByte) {
    for (const std::uint32_t codePoint : {0x80u, 0x9Fu, 0x100u, 0x2713u, 0x1F600u})
        EXPECT_EQ(windows1252::byteOf(codePoint), -1) << codePoint;
}

// UTF-8 text in, Windows-1252 bytes out: every byte's UTF-8 form leads back to it, and text that is
// not UTF-8, or holds a character without a byte, gives nothing.
TEST(Windows1252Test, Utf8TextAsWindows1252) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(windows1252FromUtf8(windows1252ToUtf8(byte)), byte) << b;
    }
    EXPECT_EQ(windows1252FromUtf8("d \u00fc \u20ac"), "d \xfc \x80");
    EXPECT_EQ(windows1252FromUtf8(""), "");
    const char* const notHeld[] = {
        "d \u0101",          // a character without a byte
        "\U0001F600",        // nor this one, of four bytes
        "d \xfc",            // a Windows-1252 byte, not UTF-8
        "\x80",              // a continuation byte without a lead byte
        "\xc3",              // a truncated sequence
        "\xe2\x82 ",         // a truncated sequence before another character
        "\xc0\xbc",          // an overlong form of "<"
        "\xe0\x83\xbc",      // an overlong form of U+00FC
        "\xed\xa0\x80",      // a surrogate
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
    };
    for (const char* text : notHeld) EXPECT_EQ(windows1252FromUtf8(text), std::nullopt) << text;
}

}  // namespace
