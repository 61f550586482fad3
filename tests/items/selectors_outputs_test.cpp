// The analog-input list selectors and output value and status variables: the calls of each form in
// order, the differences between the plain and the numbered selectors, the kinds of the bounds and
// defaults, and the family members all making the same calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// Compares the recorded library calls for a few item IDs with literal call lists, then reads
// finished objects back through their getters. The fixture adds nothing to BuiltModuleTest, so the
// tests share just these ID constants and selectorValueLines(). One member of a family is checked
// call by call, and the last test carries that result over to the other IDs by comparing traces.
// That test walks from a first to a last constant, so the IDs between the two must stay one
// unbroken run of the same family.
constexpr std::int32_t kPlainSelector = ids::AILSInputValue;
constexpr std::int32_t kFirstSelector = ids::AILSInputValue_1;
constexpr std::int32_t kLastSelector = ids::AILSInputValue_20;
constexpr std::int32_t kPlainValue = ids::AIOutValue_AIOut;
constexpr std::int32_t kPlainStatus = ids::AIOutStatus_AIOut;
constexpr std::int32_t kFirstValue = ids::AIOutValue_AIOut_1;
constexpr std::int32_t kLastValue = ids::AIOutValue_AIOut_20;
constexpr std::int32_t kFirstStatus = ids::AIOutStatus_AIOut_1;
constexpr std::int32_t kLastStatus = ids::AIOutStatus_AIOut_20;

// Starts with a separator and a language code, unlike the value label "value|de|Wert", which
// starts with its text. The same constant feeds the expected trace and the getter check, so both
// follow one edit.
const char* const kStatusLabel = "|en|status|de|Status|es|Estado|it|Status|nl|status|fr|Statut";

class SelectorsOutputsTest : public BuiltModuleTest {};

using traces::classLines;

// The fourteen selector values as the calls that add them.
std::vector<std::string> selectorValueLines() {
    std::vector<std::string> lines;
    for (int v = 0; v <= 13; ++v) {
        // One value expands to several calls, so the groups are appended flat and in value order.
        // v = 0 gives the text "disp hart l 0" and v = 13 gives "disp hart l 13", fourteen groups
        // in all.
        const std::vector<std::string> value = traces::enumeratorLines(v, "disp hart l " + std::to_string(v));
        lines.insert(lines.end(), value.begin(), value.end());
    }
    return lines;
}

// --- List selectors ---------------------------------------------------------------------------

TEST_F(SelectorsOutputsTest, NumberedSelectorPutsLabelClassHandlingThenTypeDefaultAndValues) {
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")"},
        classLines({14}),
        {
            "CDDVariable::putHandling(0,false)",
            "CDDVariable::putHandling(1,false)",
            "CDDVariable::putHandling(1,true)",
            "CDDVariable::putHandling(0,true)",
            "CDDVariable::setTypeInfo(CDDType(4))",
            "CDDType::putSize(2)",
            "CDDType::putMaxEnumIndex(0)",
            "CDDType::putDefaultValue(int:0)",
        },
        selectorValueLines(),
        {"CDDObject::putAttributesAvailable(true)"},
    });
    // Vector equality fixes order and count, so an extra or moved call fails as well. Both
    // handling flags are cleared first and set afterwards, which leaves the selector readable and
    // writable whatever the object held before.
    EXPECT_EQ(trace(kFirstSelector), expected);
    // An empty host log means the attributes were calculated without asking the host for a model
    // or another item's value.
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(SelectorsOutputsTest, PlainSelectorPutsItsHighestValueAndNoDefault) {
    // Builds the expectation from the numbered selector's trace, so just the two differences are
    // spelled out here. The full order rests on the test above.
    std::vector<std::string> expected = trace(kFirstSelector);
    auto at = std::find(expected.begin(), expected.end(), "CDDType::putMaxEnumIndex(0)");
    ASSERT_NE(at, expected.end());
    *at = "CDDType::putMaxEnumIndex(13)";
    // Relies on the default being put directly after the highest index, as the numbered trace has
    // it.
    expected.erase(at + 1);  // the default
    EXPECT_EQ(trace(kPlainSelector), expected);

    const auto& plain = calculate<CDDVariable>(kPlainSelector);
    EXPECT_FALSE(plain.getTypeInfo()->getDefaultValue().has_value());
    EXPECT_EQ(plain.getTypeInfo()->getMaxEnumIndex(), 13);
    const auto& numbered = calculate<CDDVariable>(kLastSelector);
    ASSERT_TRUE(numbered.getTypeInfo()->getDefaultValue().has_value());
    // Compares the kind as well as the presence, because a double 0 would be a different default.
    // A variant built from the literal 0 supplies the int kind.
    EXPECT_EQ(numbered.getTypeInfo()->getDefaultValue()->kind(), CDDCommonVariant(0).kind());
    // The highest index is put as its own attribute and does not follow the list: it stays 0 here
    // although the set below has fourteen enumerators.
    EXPECT_EQ(numbered.getTypeInfo()->getMaxEnumIndex(), 0);
    EXPECT_EQ(numbered.getTypeInfo()->getEnumeratorSet()->size(), 14u);
}

// --- Output value and status ------------------------------------------------------------------

TEST_F(SelectorsOutputsTest, OutputValueIsAReadOnlyFloatWithDoubleDefaultAndBounds) {
    // clang-format off
    const std::vector<std::string> expected = concat({classLines({9, 14}), {
        "CDDVariable::putLabel(\"\")",
        "CDDVariable::putLabel(\"value|de|Wert\")",
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "CDDVariable::putHandling(1,true)",
        "CDDVariable::setTypeInfo(CDDType(0))",
        "CDDType::putScalingFactor(1)",
        "CDDType::putDisplayFormat(\"%G\")",
        "CDDType::putEditFormat(\"%G\")",
        "CDDType::putMaxRangeNo(0)",
        "CDDType::putDefaultValue(double:0)",
        "CDDType::putMinValues(0,double:-999999)",
        "CDDType::putMaxValues(0,double:999999)",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    EXPECT_EQ(trace(kFirstValue), expected);
    EXPECT_TRUE(host.log().calls().empty());
}

// The bounds 0 to 255 are the whole range of the one unsigned byte that size 1 and "%u" describe.
// They are int variants, whereas the output value above uses doubles for its default and bounds.
TEST_F(SelectorsOutputsTest, OutputStatusIsAReadOnlyByteWithIntBoundsAndNoDefault) {
    // clang-format off
    const std::vector<std::string> expected = concat({classLines({9, 14}), {
        "CDDVariable::putLabel(\"\")",
        std::string("CDDVariable::putLabel(\"") + kStatusLabel + "\")",
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "CDDVariable::putHandling(1,true)",
        "CDDVariable::setTypeInfo(CDDType(3))",
        "CDDType::putSize(1)",
        "CDDType::putScalingFactor(1)",
        "CDDType::putDisplayFormat(\"%u\")",
        "CDDType::putEditFormat(\"%u\")",
        "CDDType::putMaxRangeNo(0)",
        "CDDType::putMinValues(0,int:0)",
        "CDDType::putMaxValues(0,int:255)",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    EXPECT_EQ(trace(kLastStatus), expected);
    EXPECT_TRUE(host.log().calls().empty());
}

// Dirties an object first and calculates it twice, which shows what a calculation resets and what
// it leaves alone. Traces of new objects can't show that a stale flag is cleared.
TEST_F(SelectorsOutputsTest, OutputRecalculatedClearsWriteHandlingAndKeepsFlagsOutsideTheReset) {
    for (const std::int32_t id : {kPlainValue, kPlainStatus}) {
        SCOPED_TRACE(id);
        const std::unique_ptr<CDDObject> object = fresh(id);
        auto* variable = static_cast<CDDVariable*>(object.get());
        variable->putHandling(HandlingWrite, true);
        // Codes 11 and 2 belong to the classes the calculation resets; code 5 does not, so it must
        // survive both passes.
        for (const int code : {11, 2, 5})
            variable->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
        calculation.calculateAttributes(kContext, object.get());
        // Kept for an identity comparison. The next call replaces the type, so don't dereference
        // this pointer after it.
        const CDDType* firstType = variable->getTypeInfo();
        calculation.calculateAttributes(-1, object.get());

        EXPECT_NE(variable->getTypeInfo(), firstType);  // a new type on every call
        EXPECT_EQ(variable->getHandling(HandlingRead), true);
        EXPECT_EQ(variable->getHandling(HandlingWrite), false);
        EXPECT_EQ(variable->getClass()->getClassInfo(9), true);
        EXPECT_EQ(variable->getClass()->getClassInfo(14), true);
        EXPECT_EQ(variable->getClass()->getClassInfo(11), false);
        EXPECT_EQ(variable->getClass()->getClassInfo(2), false);
        EXPECT_EQ(variable->getClass()->getClassInfo(5), true);  // outside the reset list
        EXPECT_FALSE(variable->getHelp().has_value());
        const CDDType& type = *variable->getTypeInfo();
        const bool isValue = id == kPlainValue;
        // The two variables are opposites here: the float value has a default and no size, the
        // byte status has a size and no default.
        EXPECT_EQ(type.getSize().has_value(), !isValue);
        EXPECT_EQ(type.getDefaultValue().has_value(), isValue);
        EXPECT_EQ(text(variable->getLabel()), isValue ? "value|de|Wert" : kStatusLabel);
    }
}

// --- Families ---------------------------------------------------------------------------------

TEST_F(SelectorsOutputsTest, EveryMemberOfAFamilyMakesTheSameCalls) {
    struct Family {
        std::int32_t representative;
        std::vector<std::int32_t> members;
    };
    // Includes both ends; a first ID above the last one gives an empty list, and the family would
    // then pass without a comparison.
    auto span = [](std::int32_t first, std::int32_t last) {
        std::vector<std::int32_t> ids;
        for (std::int32_t id = first; id <= last; ++id) ids.push_back(id);
        return ids;
    };
    // The plain output value and status join their families because their calls are the same. The
    // plain selector stays out, since its highest index and default differ.
    std::vector<std::int32_t> values = span(kFirstValue, kLastValue);
    values.push_back(kPlainValue);
    std::vector<std::int32_t> statuses = span(kFirstStatus, kLastStatus);
    statuses.push_back(kPlainStatus);
    const std::vector<Family> families = {
        {kFirstSelector, span(kFirstSelector, kLastSelector)},
        {kFirstValue, values},
        {kFirstStatus, statuses},
    };
    for (const Family& family : families) {
        const std::vector<std::string> expected = trace(family.representative);
        // The representative is among its own members, so its trace is also compared with a second
        // run of itself. The item name appears in the message when a comparison fails.
        for (const std::int32_t id : family.members) EXPECT_EQ(trace(id), expected) << catalogue::item(id).name;
    }
}

}  // namespace
