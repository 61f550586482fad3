// The linearisation point arrays (IDs 2477-2496) and point variables (IDs 2497-3136): the calls
// every array and every variable makes, in order; the final attributes; class flags outside the
// form's own left alone; repeated requests and any context giving the same answer; validity.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// Runs attribute requests and compares both the recorded setter calls, as text, and the state the
// objects end up with against expected values. pointCalls and arrayCalls build the expected call
// lists, with IDs taken from yPointId and definitions from pointDefinition. traceOn serves the
// tests that prepare or reuse an object themselves, while the others go through the base fixture's
// helpers. The recorder and the host log are shared state, so each request has to be traced and
// checked before the next one starts.
class LinearisationPointsTest : public BuiltModuleTest {
protected:
    // The calls a request with `context` makes on `object`, which keeps what it received.
    std::vector<std::string> traceOn(CDDObject* object, Context context) {
        // Drops whatever earlier requests logged, so the host log covers this request alone.
        host.log().clear();
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        CDDObject* const result = calculation.calculateAttributes(context, object);
        // The recorder is a local, so it must be uninstalled before this function returns;
        // otherwise the trace hook would keep a pointer to a dead object.
        om_trace::install(nullptr);
        // The request must hand back the very object it was given, compared by address, not a
        // replacement.
        EXPECT_EQ(result, object);
        return recorder.lines;
    }

    // The calls of point n's Y or X variable.
    static std::vector<std::string> pointCalls(char axis, int n) {
        // The gap before the number is fixed and the number is not padded, so point 10 gives a
        // label one character longer than point 9.
        const std::string label = std::string(1, axis) + "-Value   " + std::to_string(n);
        // Both forms share these calls. The two "%G" formats are final for Y but only provisional
        // for X.
        std::vector<std::string> own = {
            "CDDVariableClass::putClassInfo(12,true)",
            "CDDVariable::putLabel(\"\")",
            "CDDVariable::putLabel(\"" + label + "\")",
            "CDDVariable::setTypeInfo(CDDType(0))",
            "CDDType::putScalingFactor(1)",
            "CDDType::putDisplayFormat(\"%G\")",
            "CDDType::putEditFormat(\"%G\")",
            "CDDType::putMaxRangeNo(0)",
        };
        // Y alone gets a default value, and it comes before the limits.
        const std::vector<std::string> y = {
            "CDDType::putDefaultValue(double:0)",
            "CDDType::putMaxValues(0,double:999999)",
            "CDDType::putMinValues(0,double:-999999)",
        };
        // X writes both formats a second time, so "8.3f" replaces the shared "%G"; the trace must
        // show both writes. Its upper limit of 100000 appears in trace text as 1e+05.
        const std::vector<std::string> x = {
            "CDDType::putDisplayFormat(\"8.3f\")",
            "CDDType::putEditFormat(\"8.3f\")",
            "CDDType::putMaxValues(0,double:1e+05)",
            "CDDType::putMinValues(0,double:0)",
        };
        // The class reset must come before the form's own putClassInfo(12,true), and attributes
        // are marked available only after everything else is set.
        return concat({resetClassLines("CDDVariableClass"),
                       own,
                       axis == 'Y' ? y : x,
                       {"CDDObject::putAttributesAvailable(true)"}});
    }
};

// The point variables by the device description's rule: level channel c, point n.
std::int32_t yPointId(int c, int n) { return 2497 + 64 * (c - 1) + 2 * n; }
std::string pointDefinition(std::int32_t id, const std::string& name) {
    return "def(" + std::to_string(id) + ",\"" + name + "\",0)";
}

// The calls of an array whose element n names (first + 2n, prefix + n).
std::vector<std::string> arrayCalls(std::int32_t first, const std::string& prefix) {
    std::vector<std::string> lines = {"CDDItemArray::putLabel(\"\")", "CDDItemArray::setElementSet(CDDElementSet[0])"};
    // IDs advance by two because Y and X variables alternate. With first = 2498, element 31 names
    // 2498 + 62 = 2560, the last X point of channel 1.
    for (int n = 0; n < 32; ++n) {
        const std::string number = std::to_string(n);
        const std::string definition = pointDefinition(first + 2 * n, prefix + number);
        lines.push_back("CDDElement::putValue(" + number + ")");
        lines.push_back("CDDElement::putDefinition(" + definition + ")");
        lines.push_back("CDDElement::putDescription(\"\")");
        lines.push_back("CDDElement::putHelp(\"\")");
        // Add comes after the element's four setters, and its text repeats the value and
        // definition, so it shows the element already filled in when it joins the set.
        lines.push_back("CDDElementSet::Add(" + number + ",element(" + number + "," + definition + "))");
    }
    lines.push_back("CDDObject::putAttributesAvailable(true)");
    return lines;
}

TEST_F(LinearisationPointsTest, EveryArrayListsItsTablesPointsInPointOrder) {
    struct Row {
        std::int32_t array;
        std::int32_t element0;  // ID of the point variable element 0 names; element n names element0 + 2n
        std::string prefix;     // its name without the point number
    };
    // Each channel has two rows: the first starts at the channel's X point 0, the second at its Y
    // point 0, one ID lower. Channel 3 has Y point 0 at 2497 + 64 * 2 = 2625 and X point 0 at
    // 2626.
    const std::vector<Row> rows = {
        {2477, 2498, "LEInputLevelManual_1_"},  {2478, 2497, "LE_InputVolume_1_"},
        {2479, 2562, "LEInputLevelManual_2_"},  {2480, 2561, "LE_InputVolume_2_"},
        {2481, 2626, "LEInputLevelManual_3_"},  {2482, 2625, "LE_InputVolume_3_"},
        {2483, 2690, "LEInputLevelManual_4_"},  {2484, 2689, "LE_InputVolume_4_"},
        {2485, 2754, "LEInputLevelManual_5_"},  {2486, 2753, "LE_InputVolume_5_"},
        {2487, 2818, "LEInputLevelManual_6_"},  {2488, 2817, "LE_InputVolume_6_"},
        {2489, 2882, "LEInputLevelManual_7_"},  {2490, 2881, "LE_InputVolume_7_"},
        {2491, 2946, "LEInputLevelManual_8_"},  {2492, 2945, "LE_InputVolume_8_"},
        {2493, 3010, "LEInputLevelManual_9_"},  {2494, 3009, "LE_InputVolume_9_"},
        {2495, 3074, "LEInputLevelManual_10_"}, {2496, 3073, "LE_InputVolume_10_"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.array);
        EXPECT_EQ(trace(row.array), arrayCalls(row.element0, row.prefix));
        EXPECT_TRUE(host.log().calls().empty());

        // This test never assigns item; the checks below rely on the trace call above having left
        // this row's array there. The cast is unchecked and holds because every row's ID is an
        // array.
        const auto& array = *static_cast<const CDDItemArray*>(item.get());
        EXPECT_EQ(text(array.getLabel()), "");
        EXPECT_FALSE(array.getHelp().has_value());
        const CDDElementSet& elements = *array.getElementSet();
        // Stops the test on a wrong size, before the loop indexes up to element 31.
        ASSERT_EQ(elements.size(), 32u);
        for (std::int32_t n = 0; n < 32; ++n) {
            const CDDElementEntry& entry = elements.at(static_cast<std::size_t>(n));
            EXPECT_EQ(entry.index, n);
            EXPECT_EQ(entry.element.getValue(), n);
            EXPECT_EQ(entry.element.getDefinition()->getID(), row.element0 + 2 * n);
            EXPECT_EQ(text(entry.element.getDescription()), "");
            EXPECT_EQ(text(entry.element.getHelp()), "");
        }
    }
}

TEST_F(LinearisationPointsTest, EveryPointVariableFollowsItsFormInOrder) {
    // Ten channels of 32 points with a Y and an X each make 640 variables, which covers IDs 2497
    // to 3136 without gaps.
    for (int c = 1; c <= 10; ++c) {
        for (int n = 0; n < 32; ++n) {
            SCOPED_TRACE("channel " + std::to_string(c) + " point " + std::to_string(n));
            EXPECT_EQ(trace(yPointId(c, n)), pointCalls('Y', n));
            EXPECT_TRUE(host.log().calls().empty());
            // A point's X variable has the ID directly after its Y variable.
            EXPECT_EQ(trace(yPointId(c, n) + 1), pointCalls('X', n));
            EXPECT_TRUE(host.log().calls().empty());
        }
    }
}

TEST_F(LinearisationPointsTest, PointVariablesEndWithTheirFormsAttributes) {
    struct Case {
        std::int32_t id;
        std::string label;  // compared byte for byte
        std::string format;
        bool hasDefault;  // 0.0
        double minimum, maximum;
    };
    const std::vector<Case> cases = {
        {ids::LE_InputVolume_1_0, "Y-Value   0", "%G", true, -999999.0, 999999.0},
        {ids::LE_InputVolume_1_9, "Y-Value   9", "%G", true, -999999.0, 999999.0},
        {ids::LE_InputVolume_1_10, "Y-Value   10", "%G", true, -999999.0, 999999.0},
        {ids::LE_InputVolume_3_7, "Y-Value   7", "%G", true, -999999.0, 999999.0},
        {ids::LE_InputVolume_6_5, "Y-Value   5", "%G", true, -999999.0, 999999.0},
        {ids::LE_InputVolume_10_5, "Y-Value   5", "%G", true, -999999.0, 999999.0},
        {ids::LEInputLevelManual_1_0, "X-Value   0", "8.3f", false, 0.0, 100000.0},
        {ids::LEInputLevelManual_3_10, "X-Value   10", "8.3f", false, 0.0, 100000.0},
        {ids::LEInputLevelManual_10_31, "X-Value   31", "8.3f", false, 0.0, 100000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& variable = calculate<CDDVariable>(c.id);
        // The label is dereferenced on the next line, so a missing one must end the test here.
        ASSERT_TRUE(variable.getLabel().has_value());
        EXPECT_EQ(std::string(variable.getLabel()->c_str()), c.label);
        EXPECT_FALSE(variable.getHelp().has_value());
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), 0);
        EXPECT_EQ(type.getScalingFactor(), 1.0);
        EXPECT_EQ(text(type.getDisplayFormat()), c.format);
        EXPECT_EQ(text(type.getEditFormat()), c.format);
        EXPECT_EQ(type.getMaxRangeNo(), 0);
        EXPECT_EQ(type.getDefaultValue().has_value(), c.hasDefault);
        if (c.hasDefault) {
            EXPECT_EQ(om_trace::format(*type.getDefaultValue()), "double:0");
        }
        // One limit of each kind matches the maximum range number 0, and index 0 is read only once
        // these sizes are confirmed.
        ASSERT_EQ(type.getMinValues().size(), 1u);
        ASSERT_EQ(type.getMaxValues().size(), 1u);
        // Formatting both sides compares the variant's type tag along with its number.
        EXPECT_EQ(om_trace::format(*type.getMinValues(0)), om_trace::format(CDDCommonVariant(c.minimum)));
        EXPECT_EQ(om_trace::format(*type.getMaxValues(0)), om_trace::format(CDDCommonVariant(c.maximum)));
    }
}

TEST_F(LinearisationPointsTest, ClassTwelveReplacesTheResetClassesAndOthersStay) {
    for (const std::int32_t id : {2497, 3136}) {
        SCOPED_TRACE(id);
        const std::unique_ptr<CDDObject> object = fresh(id);
        auto& variable = *static_cast<CDDVariable*>(object.get());
        // Codes 9 and 15 must be cleared by the request, while 3 and 17 must survive it.
        for (const int code : {3, 9, 15, 17})
            variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
        // Starting 12 at false proves that the request itself turns it on.
        variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(12), false);
        traceOn(object.get(), kContext);
        for (const int code : {12, 3, 17}) EXPECT_EQ(variable.getClass()->getClassInfo(code), true) << code;
        for (const int code : {2, 9, 10, 11, 13, 14, 15, 16, 18})
            EXPECT_EQ(variable.getClass()->getClassInfo(code), false) << code;
    }
}

TEST_F(LinearisationPointsTest, RepeatedRequestsWithAnyContextGiveTheSameAnswer) {
    for (const std::int32_t id : {2477, 2496, 2497, 3136}) {
        SCOPED_TRACE(id);
        const std::unique_ptr<CDDObject> object = fresh(id);
        const std::vector<std::string> first = traceOn(object.get(), 0);
        // The second request runs on the same object, whose attributes are already available, and
        // must still make every call again.
        EXPECT_EQ(traceOn(object.get(), 123456), first);
        EXPECT_TRUE(object->isAttributesAvailable());
        if (id <= 2496) {
            // Each request installs a new element set before adding, so two requests leave 32
            // elements, not 64.
            EXPECT_EQ(static_cast<CDDItemArray*>(object.get())->getElementSet()->size(), 32u);
        }
    }
}

TEST_F(LinearisationPointsTest, PointVariablesAreValidWithoutAskingTheHost) {
    // These cover the first and last Y and X variables, plus one from the middle: 2880 = 2497 + 64
    // * 5 + 2 * 31 + 1, the X variable of channel 6, point 31.
    for (const std::int32_t id : {2497, 2498, 2880, 3135, 3136}) {
        EXPECT_TRUE(variableValid(id)) << id;
        EXPECT_TRUE(host.log().calls().empty()) << id;
    }
}

}  // namespace
