// CDDCommonVariant: kinds, conversions, comparisons across kinds, arithmetic.
#include "platform/object_model/object_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using ValueKind = CDDCommonVariant::ValueKind;
using V = CDDCommonVariant;

// Constructor choice decides the kind. A pointer converts to bool by the language's own rules, so
// a text literal needs a constructor of its own to come out as Text.
TEST(CDDCommonVariant, ConstructorsGiveTheirKinds) {
    std::int32_t local = 7;
    EXPECT_EQ(V().kind(), ValueKind::Empty);
    EXPECT_TRUE(V().isEmpty());
    EXPECT_EQ(V(true).kind(), ValueKind::Bool);
    EXPECT_EQ(V(std::int32_t{3}).kind(), ValueKind::Int);
    EXPECT_EQ(V(1.5f).kind(), ValueKind::Float);
    EXPECT_EQ(V(1.5).kind(), ValueKind::Double);
    EXPECT_EQ(V("abc").kind(), ValueKind::Text);
    EXPECT_EQ(V(&local).kind(), ValueKind::IntRef);
    // A null pointer gives Empty, so no reference is left that would later be read through null.
    EXPECT_EQ(V(static_cast<const std::int32_t*>(nullptr)).kind(), ValueKind::Empty);
}

TEST(CDDCommonVariant, ConversionsFollowTheKind) {
    struct Case {
        V value;
        bool b;
        // Expected from both getInt and getLong.
        std::int32_t i;
        double d;
        const char* s;
    };
    // Numbers lose their fraction toward zero (-2.75 gives -2) and stop at the int limit (1e12
    // gives 2147483647). The bool looks at the full number, so 0.5 is true although its int is 0.
    // Text counts by its leading number: "12.5xyz" is 12.5, and "abc" is 0 and false. Doubles
    // print with six significant digits, as %G does, so 100000000.0 becomes "1E+08".
    const Case cases[] = {
        {V(), false, 0, 0.0, ""},
        {V(true), true, 1, 1.0, "1"},
        {V(false), false, 0, 0.0, "0"},
        {V(std::int32_t{-42}), true, -42, -42.0, "-42"},
        {V(2.75f), true, 2, 2.75, "2.75"},
        {V(-2.75), true, -2, -2.75, "-2.75"},
        {V(100000000.0), true, 100000000, 1e8, "1E+08"},
        {V(0.5), true, 0, 0.5, "0.5"},
        {V("12.5xyz"), true, 12, 12.5, "12.5xyz"},
        {V("abc"), false, 0, 0.0, "abc"},
        {V(1e12), true, std::numeric_limits<std::int32_t>::max(), 1e12, "1E+12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(om_trace::format(c.value));
        EXPECT_EQ(c.value.getBool(), c.b);
        EXPECT_EQ(c.value.getInt(), c.i);
        EXPECT_EQ(c.value.getLong(), c.i);
        EXPECT_DOUBLE_EQ(c.value.getDouble(), c.d);
        EXPECT_STREQ(c.value.getString().c_str(), c.s);
    }
}

TEST(CDDCommonVariant, IntReferenceReadsTheLocalWhenRead) {
    std::int32_t local = 3;
    // Keeps the address and not the 3, so the local has to outlive the variant. Reading, comparing
    // and tracing each see the value of that moment: 5, then 9.
    const V reference(&local);
    local = 5;
    EXPECT_EQ(reference.getLong(), 5);
    EXPECT_TRUE(reference == V(std::int32_t{5}));
    local = 9;
    EXPECT_STREQ(reference.getString().c_str(), "9");
    EXPECT_EQ(om_trace::format(reference), "intref:9");
}

TEST(CDDCommonVariant, AssignmentCopiesValueAndKind) {
    V a(std::int32_t{3});
    const V text("x");
    // Assignment replaces the kind too: the Int becomes a Text.
    a = text;
    EXPECT_EQ(a.kind(), ValueKind::Text);
    EXPECT_STREQ(a.getString().c_str(), "x");
    std::unique_ptr<CDDCommonVariant> copy(a.clone());
    // Changing the source afterwards shows that the clone shares nothing with it.
    a = V(2.5);
    EXPECT_EQ(copy->kind(), ValueKind::Text);
}

// Expected results of ==, <, > for one pair; != must always be !(==), >= is (> or ==) when ordered.
struct Comparison {
    V left;
    V right;
    // All three flags are false for a pair that cannot be ordered, such as empty with 0, text with
    // a number, or NaN with itself.
    bool eq;
    bool lt;
    bool gt;
};

TEST(CDDCommonVariant, ComparisonsAcrossKinds) {
    // Rows hold its address, so it is declared before the table and outlives it.
    std::int32_t three = 3;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Comparison cases[] = {
        {V(std::int32_t{3}), V(std::int32_t{3}), true, false, false},
        {V(3.0), V(std::int32_t{3}), true, false, false},
        {V(3.0f), V(std::int32_t{3}), true, false, false},
        {V(3.5), V(std::int32_t{3}), false, false, true},
        {V(2.5f), V(std::int32_t{3}), false, true, false},
        {V(true), V(std::int32_t{1}), true, false, false},
        {V(false), V(std::int32_t{1}), false, true, false},
        {V(&three), V(std::int32_t{3}), true, false, false},
        {V(&three), V(4.0), false, true, false},
        {V(std::int32_t{-1}), V(std::int32_t{0}), false, true, false},
        {V(0.1f), V(0.1), false, false, true},  // float 0.1 is just above double 0.1
        {V("abc"), V("abc"), true, false, false},
        {V("abc"), V("abd"), false, true, false},
        {V("\xFC"), V("a"), false, false, true},
        // Incomparable: unequal and every ordering false.
        {V(), V(std::int32_t{0}), false, false, false},
        {V(std::int32_t{0}), V(), false, false, false},
        {V(), V(), false, false, false},
        {V("3"), V(std::int32_t{3}), false, false, false},
        {V(std::int32_t{3}), V("3"), false, false, false},
        {V(nan), V(nan), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(om_trace::format(c.left) + " vs " + om_trace::format(c.right));
        EXPECT_EQ(c.left == c.right, c.eq);
        EXPECT_EQ(c.left != c.right, !c.eq);
        EXPECT_EQ(c.left < c.right, c.lt);
        EXPECT_EQ(c.left > c.right, c.gt);
        // Not the same as !(left < right): for empty and 0 the less-than is false, and this must
        // be false as well.
        EXPECT_EQ(c.left >= c.right, c.gt || c.eq);
        EXPECT_EQ(c.left <= c.right, c.lt || c.eq);
    }
}

TEST(CDDCommonVariant, SubtractionAndDivision) {
    struct Case {
        V result;
        ValueKind kind;
        // A double holds any 32-bit integer exactly, so one column serves both Int and Double
        // results.
        double value;
    };
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Two integers, with bool counting as one, stay Int: (250 - 50) / 100 is 2, and the minimum
    // minus 1 wraps to 2147483647. A float or double on either side gives Double. Dividing by zero
    // gives Empty between integers but infinity between doubles. Text is not parsed here, so "5" /
    // 1 is Empty although getDouble reads leading numbers.
    const Case cases[] = {
        {V(std::int32_t{250}) - V(std::int32_t{50}), ValueKind::Int, 200},
        {(V(std::int32_t{250}) - V(std::int32_t{50})) / V(std::int32_t{100}), ValueKind::Int, 2},
        {V(std::int32_t{-7}) / V(std::int32_t{2}), ValueKind::Int, -3},  // truncation toward zero
        {V(std::int32_t{7}) / V(std::int32_t{0}), ValueKind::Empty, 0},
        {V(min) / V(std::int32_t{-1}), ValueKind::Int, min},  // wraps, no trap
        {V(min) - V(std::int32_t{1}), ValueKind::Int, 2147483647},
        {V(true) - V(std::int32_t{3}), ValueKind::Int, -2},
        {(V(100.0f) - V(std::int32_t{0})) / V(std::int32_t{100}), ValueKind::Double, 1.0},
        {V(std::int32_t{1}) / V(4.0), ValueKind::Double, 0.25},
        {V(1.0) / V(std::int32_t{0}), ValueKind::Double, INFINITY},
        {V() - V(std::int32_t{1}), ValueKind::Empty, 0},
        {V("5") / V(std::int32_t{1}), ValueKind::Empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(om_trace::format(c.result));
        EXPECT_EQ(c.result.kind(), c.kind);
        // The 0 in the rows with an Empty result is a filler and is not compared.
        if (c.kind != ValueKind::Empty) {
            EXPECT_EQ(c.result.getDouble(), c.value);
        }
    }
}

// The prefix carries the kind, since 2.0f prints as a bare 2. The float 0.1 must print as 0.1, not
// with the extra digits it has once widened to double. A bool reads "true" here but "1" through
// getString.
TEST(CDDCommonVariant, TraceFormat) {
    EXPECT_EQ(om_trace::format(V()), "empty");
    EXPECT_EQ(om_trace::format(V(true)), "bool:true");
    EXPECT_EQ(om_trace::format(V(std::int32_t{3})), "int:3");
    EXPECT_EQ(om_trace::format(V(1.5)), "double:1.5");
    EXPECT_EQ(om_trace::format(V(0.1)), "double:0.1");
    EXPECT_EQ(om_trace::format(V(2.0f)), "float:2");
    EXPECT_EQ(om_trace::format(V(0.1f)), "float:0.1");
    EXPECT_EQ(om_trace::format(V("a b")), "text:\"a b\"");
}
