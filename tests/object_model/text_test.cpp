// CStrPP: raw bytes, FindLast, Left, strCompare, AddStr.
#include "platform/object_model/object_model.h"

#include <gtest/gtest.h>

#include <string>

// Checks a byte string class from the outside: what it stores, how it grows by appending, and how
// it searches, cuts and compares. The tests share no state; search and comparison run one call
// over a table of rows, printing the row's inputs when it fails. The search and the cut are also
// chained, because a search that finds nothing hands its -1 straight to the cut.
TEST(CStrPP, KeepsWindows1252BytesUnchanged) {
    const char bytes[] = "a\xA0\xFC\xDF\xB0 |de|  x ";
    CStrPP text(bytes);
    EXPECT_STREQ(text.c_str(), bytes);
    EXPECT_EQ(text.length(), static_cast<std::int32_t>(sizeof bytes - 1));
    EXPECT_EQ(CStrPP(nullptr).length(), 0);
}

TEST(CStrPP, AssignmentAndAppendCopyTheBytes) {
    char buffer[] = "abc";
    CStrPP text(buffer);
    // Changing the source after construction shows that the string holds its own copy of the
    // bytes.
    buffer[0] = 'X';
    EXPECT_STREQ(text.c_str(), "abc");

    text.AddStr("\\def");
    text.AddStr(CStrPP(".dll"));
    // A null pointer appends nothing, so the text still ends in ".dll".
    text.AddStr(static_cast<const char*>(nullptr));
    EXPECT_STREQ(text.c_str(), "abc\\def.dll");

    CStrPP copy(text);
    copy = "other";
    EXPECT_STREQ(text.c_str(), "abc\\def.dll");
    EXPECT_STREQ(copy.c_str(), "other");
    copy = text;
    EXPECT_TRUE(copy == text);
}

TEST(CStrPP, FindLastGivesTheLastPositionOrMinusOne) {
    struct Case {
        const char* text;
        const char* needle;
        std::int32_t expected;
    };
    // An empty needle counts as not found, unlike std::string::rfind, which would give the length.
    const Case cases[] = {
        {"C:\\dir\\Module.dll", ".", 13},
        {"a.b.c", ".", 3},
        {"abcabc", "bc", 4},
        {"no dot here", ".", -1},
        {"", ".", -1},
        {"abc", "", -1},
        {"abc", "abcd", -1},
        {".", ".", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CStrPP(c.text).FindLast(c.needle), c.expected) << c.text << " / " << c.needle;
    EXPECT_EQ(CStrPP("abc").FindLast(nullptr), -1);
}

TEST(CStrPP, LeftClampsItsCount) {
    const CStrPP text("Module.dll");
    EXPECT_STREQ(text.Left(6).c_str(), "Module");
    EXPECT_STREQ(text.Left(0).c_str(), "");
    EXPECT_STREQ(text.Left(-1).c_str(), "");
    EXPECT_STREQ(text.Left(10).c_str(), "Module.dll");
    EXPECT_STREQ(text.Left(1000).c_str(), "Module.dll");
    // A path without "." has an empty base path.
    const CStrPP plain("/usr/lib/module");
    EXPECT_STREQ(plain.Left(plain.FindLast(".")).c_str(), "");
}

TEST(CStrPP, StrCompareIsTheSignOfAnUnsignedBytewiseComparison) {
    struct Case {
        const char* a;
        const char* b;
        // Exactly -1, 0 or 1; a raw memcmp result with another magnitude would fail.
        std::int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"abc", "abc", 0},   {"", "", 0},          {"abc", "abd", -1}, {"abd", "abc", 1},
        {"ab", "abc", -1},   {"abc", "ab", 1},     {"", "a", -1},
        {"\xFC", "z", 1},    // 0xFC sorts after 'z' when bytes are unsigned
        {"Z", "a", -1},      // no case folding
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(CStrPP(c.a).strCompare(CStrPP(c.b)), c.expected) << c.a << " vs " << c.b;
}
