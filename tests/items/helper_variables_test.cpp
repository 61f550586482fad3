// The basic-setup, display and analog-input helper variables: every one of the 281 gets the same
// plain integer attribute set, in the same order; sizes and handling differ by member as the
// names tell.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// Both ends belong to the range, and the loop below visits each integer between them. A new item
// whose ID falls inside is therefore tested as a helper: a kind other than Variable stops the
// test, and a name that expectedFor does not know is reported as a failure.
constexpr std::int32_t kFirstHelper = ids::parDVPBasicSetup6_1_I1;
constexpr std::int32_t kLastHelper = ids::pardSensManageSens1_I10;

// The variable's handling codes.
constexpr std::int32_t kWrite = 0;
constexpr std::int32_t kRead = 1;

class HelperVariablesTest : public BuiltModuleTest {
protected:
    // The lines that clear the classes come from the shared test support, so a change there
    // reaches these expectations without an edit here.
    static std::vector<std::string> classLines() { return resetClassLines("CDDVariableClass"); }
};

// Size and handling are the two things that vary between helpers in expectedTrace, which fixes the
// rest of the calls. A helper that differs in another way needs a new field here.
struct Expected {
    std::int32_t size;
    bool handling;  // read and write handling set after a reset
};

// What a helper receives, told from its name alone (independently of the ID rules the bindings use):
// every helper name the families below can form, with what it gets.
Expected expectedFor(const std::string& name) {
    // The lambda runs once, on the first call; later calls search the finished map. Names from the
    // catalogue are looked up here, not the other way round, so the map may hold a name that no ID
    // in the range carries: the families form 60 + 90 + 10 + 100 + 18 + 4 = 282 names for 281 IDs.
    static const std::map<std::string, Expected> byName = [] {
        std::map<std::string, Expected> names;
        const auto n = [](int i) { return std::to_string(i); };
        for (int i = 1; i <= 10; ++i) {
            for (int m = 1; m <= 6; ++m) names["parDVPBasicSetup6_" + n(m) + "_I" + n(i)] = {1, false};
            for (int m = 1; m <= 9; ++m)
                names["parDVPBasicSetup3_" + n(m) + "_I" + n(i)] = {m == 1 || m == 2 || m == 6 ? 2 : 1, false};
            names["pardLevel" + n(i) + "NoSensor"] = {2, false};
        }
        for (int i = 1; i <= 20; ++i)
            for (int m = 1; m <= 5; ++m) names["pardAnalogInput_I" + n(i) + "_" + n(m)] = {1, true};
        for (int i = 2; i <= 19; ++i) names["pardDisplaySettings" + n(i)] = {1, false};
        for (const char* other :
             {"par_Block_LE_I10", "par_Block_US_I10", "pardSensManageSens1_I5", "pardSensManageSens1_I10"})
            names[other] = {1, false};
        return names;
    }();
    const auto found = byName.find(name);
    if (found != byName.end()) return found->second;
    // ADD_FAILURE does not end the test, so the loop goes on to the remaining IDs. No family uses
    // the size 0 returned with it.
    ADD_FAILURE() << "not a helper variable: " << name;
    return {0, false};
}

std::vector<std::string> expectedTrace(const Expected& e, const std::vector<std::string>& classReset) {
    std::vector<std::string> lines = {"CDDVariable::putLabel(\"\")"};
    for (const std::string& line : classReset) lines.push_back(line);
    // Follows the reset lines, so class 12 is set at the end whatever the reset clears.
    lines.push_back("CDDVariableClass::putClassInfo(12,true)");
    // Code 0 is write and 1 is read. Both go to false and then to true, with read first the second
    // time. The traces are compared by position, so swapping two of these strings matters even
    // where the final handling would be the same.
    if (e.handling)
        for (const char* line : {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                 "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"})
            lines.push_back(line);
    // The type is attached first and filled in afterwards, hence setTypeInfo leads. The literals
    // are wrapped in std::string because the braced list of a range-for needs one element type,
    // and the putSize line is already a std::string.
    for (const std::string& line :
         {std::string("CDDVariable::setTypeInfo(CDDType(2))"), "CDDType::putSize(" + std::to_string(e.size) + ")",
          std::string("CDDType::putScalingFactor(1)"), std::string("CDDType::putDisplayFormat(\"%d\")"),
          std::string("CDDType::putEditFormat(\"%d\")"), std::string("CDDType::putMaxRangeNo(-1)"),
          std::string("CDDObject::putAttributesAvailable(true)")})
        lines.push_back(line);
    return lines;
}

TEST_F(HelperVariablesTest, EveryHelperMakesExactlyItsCallsInOrderWithoutAskingTheHost) {
    int sizeTwo = 0;
    int handled = 0;
    for (std::int32_t id = kFirstHelper; id <= kLastHelper; ++id) {
        const std::string name = catalogue::item(id).name;
        ASSERT_EQ(catalogue::item(id).kind, catalogue::Kind::Variable) << name;
        const Expected e = expectedFor(name);
        // Adding a bool counts 1 for true, so both totals tally what expectedFor handed out.
        sizeTwo += e.size == 2;
        handled += e.handling;
        EXPECT_EQ(trace(id), expectedTrace(e, classLines())) << name;
        EXPECT_TRUE(host.log().calls().empty()) << name;
    }
    EXPECT_EQ(kLastHelper - kFirstHelper + 1, 281);
    // The 40 are members 1, 2 and 6 of parDVPBasicSetup3 over ten values of i, which is 30, plus
    // the ten pardLevel names. The 100 below are the 20 × 5 pardAnalogInput names.
    EXPECT_EQ(sizeTwo, 40);
    EXPECT_EQ(handled, 100);
}

// A variable that already carries a help, handling, classes and a type of another kind.
std::unique_ptr<CDDVariable> carryingAttributes(const CDDObject& fresh, bool readOnly) {
    // The caller owns the clone, so the item passed in keeps its attributes. The static_cast is
    // not checked at run time: fresh must really be a CDDVariable.
    std::unique_ptr<CDDVariable> v(static_cast<CDDVariable*>(fresh.clone()));
    v->putHelp(CStrPP("earlier help"));
    v->putLabel(CStrPP("earlier label"));
    v->putHandling(static_cast<enumDDVariableHandlingType>(kRead), true);
    // With readOnly the write entry is put to false, not left out, so the test can see whether a
    // calculation turns it to true.
    v->putHandling(static_cast<enumDDVariableHandlingType>(kWrite), !readOnly);
    // The test expects 2, 9, 14 and 18 to be cleared again, while 3 must survive.
    for (const int code : {2, 9, 14, 18, 3})
        v->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
    auto type = std::make_unique<CDDType>(static_cast<enumDDVariableType>(0));
    // Type 0, size 4, range count 0 and "%G" all differ from what a helper receives, so an earlier
    // type left in place would show.
    type->putSize(4);
    type->putMaxRangeNo(0);
    type->putDisplayFormat(CStrPP("%G"));
    // release() gives up ownership as the type goes into the variable, and leaves type null.
    v->setTypeInfo(type.release());
    return v;
}

TEST_F(HelperVariablesTest, FinalAttributesReplaceTypeAndClassesAndKeepHelpAndForeignHandling) {
    struct Case {
        const char* name;
        std::int32_t size;
        bool setsHandling;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"pardLevel5NoSensor", 2, false},      {"parDVPBasicSetup3_1_I7", 2, false},
        {"parDVPBasicSetup3_2_I3", 2, false},  {"parDVPBasicSetup3_6_I10", 2, false},
        {"parDVPBasicSetup3_3_I1", 1, false},  {"parDVPBasicSetup3_9_I10", 1, false},
        {"parDVPBasicSetup6_6_I6", 1, false},  {"parDVPBasicSetup6_1_I1", 1, false},
        {"pardAnalogInput_I1_1", 1, true},     {"pardAnalogInput_I20_5", 1, true},
        {"par_Block_LE_I10", 1, false},        {"par_Block_US_I10", 1, false},
        {"pardDisplaySettings2", 1, false},    {"pardDisplaySettings19", 1, false},
        {"pardSensManageSens1_I5", 1, false},  {"pardSensManageSens1_I10", 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The result of idOf is dereferenced directly, so each name in the table must exist in the
        // model.
        const std::int32_t id = *host.model().idOf(c.name);
        for (const bool readOnly : {true, false}) {
            const std::unique_ptr<CDDVariable> v = carryingAttributes(*fresh(id), readOnly);
            // One variable goes through all three contexts, so the second and third passes start
            // from the result of the pass before.
            for (const Context context : {Context{-5}, Context{0}, Context{99}}) {  // twice and more: same result
                ASSERT_EQ(calculation.calculateAttributes(context, v.get()), v.get()) << c.name;
                EXPECT_TRUE(v->isAttributesAvailable());
                EXPECT_EQ(text(v->getLabel()), "") << c.name;
                EXPECT_EQ(text(v->getHelp()), "earlier help") << c.name;
                EXPECT_EQ(v->getHandling(kRead), std::optional<bool>(true)) << c.name;
                // With readOnly true, pardAnalogInput_I1_1 expects true because it sets write
                // itself, while pardLevel5NoSensor keeps the earlier false. With readOnly false
                // both expect true, so the first case is the one that tells them apart.
                EXPECT_EQ(v->getHandling(kWrite), std::optional<bool>(c.setsHandling || !readOnly)) << c.name;
                EXPECT_EQ(v->getClass()->getClassInfo(12), std::optional<bool>(true)) << c.name;
                // An optional holding false is not equal to an empty one, so a code without an
                // entry fails here; each must have been put to false.
                for (const int cleared : {2, 9, 10, 11, 13, 14, 15, 16, 18})
                    EXPECT_EQ(v->getClass()->getClassInfo(cleared), std::optional<bool>(false))
                        << c.name << " " << cleared;
                EXPECT_EQ(v->getClass()->getClassInfo(3), std::optional<bool>(true))
                    << c.name;  // not one of the shared classes
                // Fetched anew in each pass, because the calculation sets a new type and an
                // earlier pointer may no longer be valid.
                const CDDType* type = v->getTypeInfo();
                ASSERT_NE(type, nullptr);
                EXPECT_EQ(type->getType(), static_cast<enumDDVariableType>(2)) << c.name;
                EXPECT_EQ(type->getSize(), std::optional<std::int32_t>(c.size)) << c.name;
                EXPECT_EQ(type->getScalingFactor(), std::optional<double>(1.0));
                EXPECT_EQ(text(type->getDisplayFormat()), "%d");
                EXPECT_EQ(text(type->getEditFormat()), "%d");
                EXPECT_EQ(type->getMaxRangeNo(), std::optional<std::int32_t>(-1));
                EXPECT_FALSE(type->getDefaultValue().has_value());
                EXPECT_TRUE(type->getMinValues().empty());
                EXPECT_TRUE(type->getMaxValues().empty());
            }
        }
    }
}

TEST_F(HelperVariablesTest, AHelperWithoutHandlingStaysWithout) {
    for (const char* name :
         {"par_Block_LE_I10", "pardDisplaySettings7", "parDVPBasicSetup3_4_I2", "pardLevel1NoSensor"}) {
        // Stricter than checking for false: handling entries that are present but false would fail
        // too.
        const auto& v = calculate<CDDVariable>(*host.model().idOf(name));
        EXPECT_TRUE(v.getHandlings().empty()) << name;
    }
    const auto& analogInput = calculate<CDDVariable>(*host.model().idOf("pardAnalogInput_I7_3"));
    EXPECT_EQ(analogInput.getHandling(kRead), std::optional<bool>(true));
    EXPECT_EQ(analogInput.getHandling(kWrite), std::optional<bool>(true));
}

}  // namespace
