// The _t literal: UTF-8 source texts become the Windows-1252 bytes the library expects.
#include <gtest/gtest.h>

#include <string>

#include "items/forms/text.h"

namespace {

TEST(TextLiteralTest, ConvertsToWindows1252Bytes) {
    EXPECT_EQ(std::string("Füllstandsmeßeinrichtung"_t),
              "F\xFCllstandsme\xDF"
              "einrichtung");
    EXPECT_EQ(std::string("N° de révision"_t), "N\xB0 de r\xE9vision");
    EXPECT_EQ(std::string("membrane\u00A0to"_t), "membrane\xA0to");  // no-break space kept as 0xA0
    EXPECT_EQ(std::string("€ „quoted“ – ™"_t), "\x80 \x84quoted\x93 \x96 \x99");
    EXPECT_EQ(std::string("Output  |de|Ausgang  "_t), "Output  |de|Ausgang  ");  // blanks kept
    EXPECT_EQ(std::string(""_t), "");
}

TEST(TextLiteralTest, SameLiteralSameStorage) { EXPECT_EQ("abc"_t, "abc"_t); }

}  // namespace
