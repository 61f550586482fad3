// The one Windows-1252 table that the module's literals, the registry's dump and the host's
// conversions share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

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

}  // namespace
