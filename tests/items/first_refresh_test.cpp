// The refresh relations of IDs 1807-1836: both sets, in order, checked by the members' names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/built_module.h"

namespace {

// Narrows the shared module fixture to refresh relations: each test gets its relation by ID
// through calculate, so the check on the host log is repeated on every lookup rather than left to
// the single test.
class FirstRefreshTest : public BuiltModuleTest {
protected:
    // The relation with its attributes calculated, which asks the host nothing.
    const CDDRefresh& calculate(std::int32_t id) {
        // The qualification is needed because this class's own calculate hides the base template
        // of the same name; an unqualified call would not find the template.
        const CDDRefresh& relation = BuiltModuleTest::calculate<CDDRefresh>(id);
        // A non-fatal check, so the relation is still returned and the caller's comparisons run
        // even when the log holds calls.
        EXPECT_TRUE(host.log().calls().empty());
        return relation;
    }
};

// Turns a set into a list of names that can be compared in order. A null pointer becomes the
// single entry "<unset>", which keeps it distinct from an attached but empty set and lets callers
// pass a getter's result unchecked.
std::vector<std::string> names(const CDDVariableDefinitionSet* set) {
    if (set == nullptr) return {"<unset>"};
    return definitionNames(*set);
}

// Each relation is named after the one variable its changed set holds, except the channel-1
// simulation-mode relation, whose name carries no channel number.
TEST_F(FirstRefreshTest, EveryRelationConcernsTheVariableItIsNamedAfter) {
    for (std::int32_t id = 1807; id <= 1836; ++id) {
        const CDDRefresh& relation = calculate(id);
        std::string name = relation.getcDefinition()->getName().c_str();
        SCOPED_TRACE(name);
        // Cuts the last eight characters without checking that they spell the suffix. A name
        // shorter than that would wrap the unsigned position and make erase throw
        // std::out_of_range. The scoped trace above already holds its own copy, so failures still
        // show the full name.
        name.erase(name.size() - std::string("_refresh").size());
        if (id == 1809) name = "USSimDistanceMode_1";
        // Comparing with a one-element list also rejects a set that holds the right variable plus
        // others.
        EXPECT_EQ(names(relation.getChanged()), std::vector<std::string>{name});
        // Fatal because the next line dereferences the pointer; a null set ends the whole test,
        // leaving later IDs unchecked.
        ASSERT_NE(relation.getReread(), nullptr);
        EXPECT_FALSE(relation.getReread()->empty());
    }
}

// The table is a selection: IDs such as 1813 to 1815 are absent, and for those only the test above
// applies, which asks no more than a non-empty reread set.
TEST_F(FirstRefreshTest, RereadSetsListTheirVariablesInOrder) {
    std::vector<std::string> display = {"DYVAInput1_1", "DYVAInput2_1", "DYVAInput3to6_1", "DYVAInput7to10_1",
                                        "DYChangeTime_1"};
    // Source precedes Text for each input, so input 1 adds DYInput1Source_1 and then
    // DYInput1Text_1. With the five names above, the list ends at 25 entries, and their order
    // counts in the comparison.
    for (int input = 1; input <= 10; ++input) {
        display.push_back("DYInput" + std::to_string(input) + "Source_1");
        display.push_back("DYInput" + std::to_string(input) + "Text_1");
    }
    struct Case {
        std::int32_t id;
        std::vector<std::string> reread;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1807, {"USVAAcknSafetyDistAlarm_1"}},
        {1808, {"USVAAcknSafetyDistAlarm_2"}},
        {1809, {"USVASimDistanceValue_1"}},
        {1810, {"USVASimDistanceValue_2"}},
        {1811,
         {"USVAStandard_1", "USVAStandard_2", "USVAService_1", "USVAService_2", "USVAAcknSafetyDistAlarm_1",
          "USVAAcknSafetyDistAlarm_2", "USVASimDistanceValue_1", "USVASimDistanceValue_2", "USVAExtTempFunction_1",
          "USVAExtTempFunction_2", "USVASensorrecognition_1", "USVASensorrecognition_2"}},
        {1812, {"LEVALinUnitUserText_1", "LEOutputValueUnit16_1"}},
        {1816, {"LEVALinUnitUserText_5", "LEOutputValueUnit16_5"}},
        {1821, {"LEVALinUnitUserText_10", "LEOutputValueUnit16_10"}},
        {1822, {"LEVASimValueLevel_1", "LEVASimValueVolume_1"}},
        {1825, {"LEARTableXValues_2", "LEARTableYValues_2"}},
        {1826, {"LEVAErrorHandlConstant_1", "LEVAErrorHandRamp_1"}},
        {1829, {"LEVALimiterLowerValue_2", "LEVALimiterUpperValue_2"}},
        {1830,
         {"LEVAStandard_1",           "LEVAStandard_2",           "LEVAService_1",          "LEVAService_2",
          "LEVATable_1",              "LEVATable_2",              "LEVADiameter_1",         "LEVADiameter_2",
          "LEVAMaxVol_1",             "LEVAMaxVol_2",             "LEVAIntermediatLength_1", "LEVAIntermediatLength_2",
          "LEVADistanceUnit_1",       "LEVADistanceUnit_2",       "LEVACustomerUnit_1",     "LEVACustomerUnit_2",
          "LEVALinUnitUserText_1",    "LEVALinUnitUserText_2",    "LEVASimValueLevel_1",    "LEVASimValueLevel_2",
          "LEVASimValueVolume_1",     "LEVASimValueVolume_2",     "LEARTableXValues_1",     "LEARTableXValues_2",
          "LEARTableYValues_1",       "LEARTableYValues_2",       "LEVAFullEmpty_1",        "LEVAFullEmpty_2",
          "LEVAErrorHandlConstant_1", "LEVAErrorHandlConstant_2", "LEVAErrorHandRamp_1",    "LEVAErrorHandRamp_2",
          "LEVALimiterLowerValue_1",  "LEVALimiterLowerValue_2",  "LEVALimiterUpperValue_1", "LEVALimiterUpperValue_2"}},
        {1831, {"DYVASepCharactor_1"}},
        {1832, display},
        {1833, {"LEInputLevelManual_1", "LEInputVolume_1"}},
        {1834, {"LEInputLevelManual_2", "LEInputVolume_2"}},
        {1835,
         {"LEVATable_1", "LEVADiameter_1", "LEVAMaxVol_1", "LEVAIntermediatLength_1", "LEVADistanceUnit_1",
          "LEVACustomerUnit_1", "LEVALinUnitUserText_1"}},
        {1836,
         {"LEVATable_2", "LEVADiameter_2", "LEVAMaxVol_2", "LEVAIntermediatLength_2", "LEVADistanceUnit_2",
          "LEVACustomerUnit_2", "LEVALinUnitUserText_2"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Puts the relation ID into the failure message, since the compared name lists do not
        // carry it.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(names(calculate(c.id).getReread()), c.reread);
    }
}

// Pins the sequence of calls, which the finished sets cannot show: each set is attached while
// still empty and then filled, and the attributes are marked available only after both are
// complete.
TEST_F(FirstRefreshTest, RereadSetIsAttachedAndFilledBeforeTheChangedSet) {
    const std::vector<std::string> expected = {
        "CDDRefresh::setReread(set[])",
        "CDDVariableDefinitionSet::Insert(def(8415,\"LEVATable_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8413,\"LEVADiameter_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8412,\"LEVAMaxVol_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8414,\"LEVAIntermediatLength_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8416,\"LEVADistanceUnit_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8417,\"LEVACustomerUnit_1\",0))",
        "CDDVariableDefinitionSet::Insert(def(8411,\"LEVALinUnitUserText_1\",0))",
        "CDDRefresh::setChanged(set[])",
        "CDDVariableDefinitionSet::Insert(def(8371,\"LELinearisation_1\",0))",
        "CDDObject::putAttributesAvailable(true)",
    };
    // The whole trace is compared, so an extra, missing or reordered call fails. The seven inserts
    // after setReread follow the order of the 1835 row in the table above, which is not the order
    // of their definition IDs.
    EXPECT_EQ(trace(1835), expected);
}

}  // namespace
