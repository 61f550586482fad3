// The device identification, generator and filler variables (IDs 1-21) and the placeholder method
// meth_Dummy: final attributes of all seventeen variables, the step orders that differ from item
// to item, and meth_Dummy's calculator and run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/device_constants.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

constexpr std::int32_t kMethDummy = 1660;

// The empty class gives these tests a suite name of their own while the set-up stays in
// BuiltModuleTest.
class IdentificationTest : public BuiltModuleTest {};

// Gives the index of the first line that starts with prefix; rfind with position 0 tests the start
// of the line alone. Without a match the result is lines.size(), so in a comparison an absent line
// counts as coming after all present ones.
std::ptrdiff_t position(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
           lines.begin();
}

// Matching by prefix lets a caller leave out the arguments: "CDDVariable::putHandling" counts the
// calls for read and write, true and false alike.
std::ptrdiff_t occurrences(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST_F(IdentificationTest, VariablesCarryTheirLabelTypeClassHandlingAndDefault) {
    struct Case {
        std::int32_t id;
        std::string label;  // "" for the empty-text step alone
        std::int32_t type;
        // Empty means that no size may be set at all, as for the float filler 19, which differs
        // from a size of 0.
        std::optional<std::int32_t> size;
        std::int32_t classCode;
        bool read;  // read handling set; otherwise no handling at all
        // The kind of number counts as well as its value: 0 makes an int default and 0.0 a double
        // one, which the traces show as "int:0" and "double:0".
        std::optional<CDDCommonVariant> defaultValue;
        // In the rows with enumerators this equals the first value listed, not the largest: ID 16
        // expects 0x1522 (5410) although 0x1551 (5457) follows.
        std::optional<std::int32_t> maxEnumIndex;
        std::vector<std::int32_t> enumerators;
    };
    const std::int32_t previous = maker::kIdentNumberV0101;
    const std::int32_t current = maker::kIdentNumberV0201;
    // IDs 2, 5, 8 and 14 have no row, which leaves seventeen of the 21.
    const std::vector<Case> cases = {
        {1, "", 2, 2, 14, true, {}, {}, {}},
        {3, "", 2, 2, 12, false, CDDCommonVariant(maker::kManufacturerNumber), {}, {}},
        {4, "", 7, 16, 14, true, {}, {}, {}},
        {6, "", 4, 1, 12, false, {}, 0, {0}},
        {7, "", 7, 16, 14, true, {}, {}, {}},
        {9, "", 4, 1, 12, false, {}, 0, {0}},
        {10, "", 3, 1, 14, false, {}, {}, {}},
        {11, "", 3, 2, 14, false, {}, {}, {}},
        {12, "", 3, 4, 14, false, {}, {}, {}},
        {13, "", 2, 2, 14, true, {}, {}, {}},
        {15, "", 4, 2, 12, false, {}, 768, {768}},
        {16, "", 4, 2, 12, false, {}, previous, {previous, current}},
        {17, "dummy_1_byte", 3, 1, 14, false, CDDCommonVariant(0), {}, {}},
        {18, "dummy_2_bytes", 3, 2, 14, false, CDDCommonVariant(0), {}, {}},
        {19, "dummy_4_bytes", 0, {}, 14, false, CDDCommonVariant(0.0), {}, {}},
        {20, "dummy_8_bytes", 7, 8, 14, false, {}, {}, {}},
        {21, "DeviceType", 4, 1, 12, true, CDDCommonVariant(0), 0, {0}},
    };
    for (const Case& c : cases) {
        // Adds the ID to the message of a failure in this pass, since the checks below do not name
        // the item themselves.
        SCOPED_TRACE(c.id);
        const auto& variable = calculate<CDDVariable>(c.id);
        EXPECT_EQ(text(variable.getLabel()), c.label);
        EXPECT_FALSE(variable.getHelp().has_value());
        // Comparing with a one-element list also proves that no second class is set.
        EXPECT_EQ(classesSet(variable), std::vector<std::int32_t>{c.classCode});
        if (c.read) {
            EXPECT_EQ(variable.getHandling(HandlingRead), true);
            // An empty optional does not equal false, so write must have been put to false
            // explicitly. The items in the other branch may have no entry at all.
            EXPECT_EQ(variable.getHandling(HandlingWrite), false);
        } else {
            EXPECT_TRUE(variable.getHandlings().empty());
        }
        // Must come before the dereference below; ASSERT leaves the test on a null type, where
        // EXPECT would carry on into it.
        ASSERT_NE(variable.getTypeInfo(), nullptr);
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        ASSERT_TRUE(hasDefault(type, c.defaultValue));
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex);
        EXPECT_EQ(enumeratorValues(type), c.enumerators);
        // Scaling factor and range count are checked for types 0, 2 and 3; rows of type 4 and 7
        // pass without a statement about them.
        if (c.type == 0 || c.type == 2 || c.type == 3) {
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            EXPECT_EQ(type.getMaxRangeNo(), -1);
        }
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(IdentificationTest, EnumeratorTextsNameTheVersionsPreviousFirst) {
    struct Case {
        std::int32_t id;
        std::vector<std::string> descriptions;
    };
    const std::vector<Case> cases = {
        {6, {"ECHOVANT S TLX40"}},
        {9, {"01.01.*"}},
        {15, {"3.0"}},
        {16, {"Echovant S / TLX 40 / DP / V01.01.xx (0x1522)", "Echovant S / TLX 40 / DP / V02.01.xx (0x1551)"}},
        {21, {"TLX40 Profile"}},
    };
    // The descriptions for ID 16 spell both numbers out as text. If a constant changes,
    // compilation stops here until the texts are brought into line.
    static_assert(maker::kIdentNumberV0101 == 0x1522 && maker::kIdentNumberV0201 == 0x1551, "texts below name these");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> descriptions;
        for (const CDDEnumerator& e : *calculate<CDDVariable>(c.id).getTypeInfo()->getEnumeratorSet()) {
            descriptions.push_back(text(e.getDescription()));
            EXPECT_EQ(text(e.getHelp()), "");
        }
        // Compared as a sequence, so the order in the enumerator set counts: for ID 16 the V01.01
        // text must come before the V02.01 one.
        EXPECT_EQ(descriptions, c.descriptions);
    }
}

TEST_F(IdentificationTest, StepOrdersThatDifferFromItemToItem) {
    // The physical value ends with its read handling; its partner with its default and no handling call.
    const std::vector<std::string> physical = trace(1);
    // The second argument counts back from the end of the trace, so a smaller number is a later
    // call. For the float filler below, the range count at 3 comes directly before the default at
    // 2.
    EXPECT_EQ(traces::fromEnd(physical, 2), "CDDVariable::putHandling(1,true)");
    const std::vector<std::string> partner = trace(3);
    EXPECT_EQ(traces::fromEnd(partner, 2),
              "CDDType::putDefaultValue(int:" + std::to_string(maker::kManufacturerNumber) + ")");
    EXPECT_EQ(occurrences(partner, "CDDVariable::putHandling"), 0);

    // DeviceNameLocal sets its handling before its type, its default before its enumerator.
    const std::vector<std::string> deviceName = trace(21);
    // The final attributes would be the same in either order, so the trace has to be read to pin
    // the order down.
    EXPECT_LT(position(deviceName, "CDDVariable::putHandling(1,true)"),
              position(deviceName, "CDDVariable::setTypeInfo"));
    EXPECT_LT(position(deviceName, "CDDType::putDefaultValue(int:0)"), position(deviceName, "CDDEnumeratorSet::Add"));

    // A generator filler sets its label once, to the empty text.
    const std::vector<std::string> filler = trace(10);
    // The final label alone cannot tell one put of the empty text from several, hence the count.
    EXPECT_EQ(occurrences(filler, "CDDVariable::putLabel"), 1);
    EXPECT_EQ(filler.front(), "CDDVariable::putLabel(\"\")");

    // The float filler puts no size and a double default after its range count.
    const std::vector<std::string> float4 = trace(19);
    EXPECT_EQ(occurrences(float4, "CDDType::putSize"), 0);
    EXPECT_EQ(traces::fromEnd(float4, 3), "CDDType::putMaxRangeNo(-1)");
    EXPECT_EQ(traces::fromEnd(float4, 2), "CDDType::putDefaultValue(double:0)");
}

TEST_F(IdentificationTest, MethDummySetsClassLabelAccessThenItsValidity) {
    const std::vector<std::string> lines = trace(kMethDummy);
    // The whole trace is compared, so an extra, missing or moved call fails. The class reset
    // leads, which leaves class 14 set afterwards.
    const std::vector<std::string> expected = concat({
        resetClassLines("CDDMethodClass"),
        {
            "CDDMethodClass::putClassInfo(14,true)",
            "CDDMethod::putLabel(\"Method Dummy for preventing error message on qelmor-generation\")",
            "CDDMethod::putAccess(1)",
            "CDDMethod::putValidity(true)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    EXPECT_EQ(lines, expected);
}

TEST_F(IdentificationTest, MethDummyRunsNothingButTheFrame) {
    // Scripted before the run because the method takes its result from the runtime: the 42 set
    // here is what run must return, while the 9 passed to run reappears as the last argument of
    // beginMethod.
    host.script().methodResult = 42;
    EXPECT_EQ(run(kMethDummy, 9), 42);
    // Nothing stands between beginMethod and getMethodResult, which is how an empty method body
    // shows. The last line requires the runtime to be deleted by the time run has returned.
    const std::vector<std::string> expected = {
        "getMethodRuntime(7)",
        "runtime: beginMethod(7, meth_Dummy, 9)",
        "runtime: getMethodResult()",
        "runtime: deleted",
    };
    EXPECT_EQ(host.log().calls(), expected);
}

}  // namespace
