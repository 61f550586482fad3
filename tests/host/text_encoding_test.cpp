// Conversion between the library's Windows-1252 texts and the UTF-8 a person types and reads.
#include "host/text_encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ::testing::HasSubstr;

// Byte 0 is left out, so the loop covers the 255 other byte values. That includes those to which
// Windows-1252 assigns no character, such as 0x81, which must survive the round trip too.
TEST(TextEncoding, EveryWindows1252CharacterGoesThereAndBack) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(one)), one) << byte;
    }
    // A round trip would also pass if both directions shared one wrong table, so these literals
    // pin actual pairs: 0x80 is the euro sign, E2 82 AC in UTF-8.
    EXPECT_EQ(windows1252ToUtf8("\x80\xB0"), "\xE2\x82\xAC\xC2\xB0");
    // The literals are split before the C because a hex escape takes in all hex digits after it,
    // and C is one.
    EXPECT_EQ(utf8ToWindows1252("Temp \xC2\xB0"
                                "C \xE2\x82\xAC \xC5\x93"),
              "Temp \xB0"
              "C \x80 \x9C");
}

TEST(TextEncoding, MalformedOrForeignTextIsRefusedWithTheReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // clang-format off
    const Case cases[] = {
        {"a\x80", "a continuation byte without a lead byte at byte 1"},
        {"\xC3", "a truncated sequence at byte 0"},
        {"ab\xE2\x82", "a truncated sequence at byte 2"},
        {"\xE2\x82" "A", "a truncated sequence at byte 0"},
        {"\xC0\xAF", "an overlong sequence at byte 0"},
        {"\xE0\x80\xAF", "an overlong sequence at byte 0"},
        {"\xF0\x82\x82\xAC", "an overlong sequence at byte 0"},
        {"\xED\xA0\x80", "a code point that is no character at byte 0"},
        {"\xF4\x90\x80\x80", "a code point that is no character at byte 0"},
        {"\xF8\x88\x80\x80\x80", "an invalid byte at byte 0"},
        {"\xFF", "an invalid byte at byte 0"},
        {"x\xE2\x9C\x93", "the character U+2713 (at byte 1) has no Windows-1252 form"},
        {"\xC2\x80", "the character U+0080 (at byte 0) has no Windows-1252 form"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Another exception type is not caught here and fails the test.
        try {
            utf8ToWindows1252(c.text);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.reason));
        }
    }
}

}  // namespace
