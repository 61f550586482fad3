// The dynamic instance array, the sensor input-list collections and the summing and averaging input
// enables: the calls each form makes in order, the final attributes of representative items, and
// the array and collections as the host reads them through its element and member queries.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// Calculates the attributes of the instance array, the sensor lists and the input enables, and
// compares them both as the recorded list of library calls, where order counts, and as the
// attributes left on the finished object. The array turns an input-source code into a collection,
// and the collection turns a POS key into a variable of one sensor channel; one test walks that
// same path through the host model. The attributes are constant, so calculating them must leave
// the host log empty. Many expected IDs and codes come from stride arithmetic, which relies on the
// catalogue's numbering being regular.
constexpr std::int32_t kInstanceArray = ids::variable_array_DynamicInstanz_L;
constexpr std::int32_t kNoSensorList = ids::var_collection_SensorInputList0_no_sensor;
// The lists of sensors 1 to 10 have consecutive IDs: the array test reaches sensor n as this ID
// plus n - 1, so sensor 10 is 9 above it. The debug lists are stepped through in the same way.
constexpr std::int32_t kSensor1List = ids::var_collection_SensorInputList0_Sensor1;
constexpr std::int32_t kSensor3List = ids::var_collection_SensorInputList0_Sensor3;
constexpr std::int32_t kSensor10List = ids::var_collection_SensorInputList0_Sensor10;
constexpr std::int32_t kSensor1DebugList = ids::var_collection_SensorInputList0_Sensor1Debug;
constexpr std::int32_t kSensor7DebugList = ids::var_collection_SensorInputList0_Sensor7Debug;
constexpr std::int32_t kSensor10DebugList = ids::var_collection_SensorInputList0_Sensor10Debug;

// The array's help as the library receives it: Windows-1252 bytes (ß 0xDF, ä 0xE4, é 0xE9,
// ò 0xF2, ó 0xF3).
const std::string kInstanceArrayHelp =
    "Digital measurement that changes with respect to time without user   intervention.  "
    "|de|Digitaler Me\xDFwert, der ohne Zutun des Bedieners zeitweise seinen   Wert \xE4ndern kann.  "
    "|fr|Valeur de mesure num\xE9rique qui peut changer dans le temps sans intervention   de l'utilisateur.  "
    "|it|Variabile apparecchio di campo. Valore di misura digitale che pu\xF2   variare il proprio valore in "
    "funzione del tempo senza l'intervento   dell'utente.  "
    "|es|Valor digital medido que se altera temporalmente sin la intervenci\xF3n   del usuario. ";

std::string nameOf(std::int32_t id) { return catalogue::item(id).name; }

// Builds the text by which a trace names a definition, so expected lines can be composed from an
// ID. The kind is passed by the caller, not looked up: 9 for the sensor collections, 0 for the
// variables they list.
std::string def(std::int32_t id, int kind) {
    return "def(" + std::to_string(id) + ",\"" + nameOf(id) + "\"," + std::to_string(kind) + ")";
}

class InputListsTest : public BuiltModuleTest {};

// --- The dynamic instance array ---------------------------------------------------------------

TEST_F(InputListsTest, InstanceArraySetsLabelHelpAndSetBeforeItsElements) {
    const std::vector<std::string> lines = trace(kInstanceArray);
    // Four calls set up the array, then each of the 21 elements (no sensor, ten sensors, ten debug
    // inputs) takes five: value, definition, description, help and Add. With the closing
    // availability flag that is 110 lines. The assertion stops the test here, so the slices below
    // are taken from a trace of the right length.
    ASSERT_EQ(lines.size(), 4u + 21u * 5u + 1u);
    // Runs through the whole first element and one call into the second: an element is filled,
    // then added, and only then does the next one, 3495, begin.
    const std::vector<std::string> head = {
        "CDDItemArray::putLabel(\"\")",
        "CDDItemArray::putHelp(\"\")",
        "CDDItemArray::putHelp(\"" + kInstanceArrayHelp + "\")",
        "CDDItemArray::setElementSet(CDDElementSet[0])",
        "CDDElement::putValue(0)",
        "CDDElement::putDefinition(" + def(kNoSensorList, 9) + ")",
        "CDDElement::putDescription(\"\")",
        "CDDElement::putHelp(\"\")",
        "CDDElementSet::Add(0,element(0," + def(kNoSensorList, 9) + "))",
        "CDDElement::putValue(3495)",
    };
    EXPECT_EQ(traces::firstOf(lines, head.size()), head);
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(InputListsTest, InstanceArrayMapsEachSensorCodeToItsListInTableOrder) {
    const auto& array = calculate<CDDItemArray>(kInstanceArray);
    EXPECT_EQ(text(array.getLabel()), "");
    EXPECT_EQ(text(array.getHelp()), kInstanceArrayHelp);
    // Counts bytes, not characters: the five accented letters take one byte each in Windows-1252.
    // As UTF-8 the same text would be 523 bytes long.
    EXPECT_EQ(kInstanceArrayHelp.size(), 518u);

    // No sensor, sensors 1-10 (distance codes), then their debug inputs: not in ascending code order.
    std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{0, kNoSensorList}};
    // Codes step by 300 per sensor while list IDs step by 1: n = 3 pairs 4095 with the third list,
    // n = 10 pairs 6195 with the tenth.
    for (std::int32_t n = 1; n <= 10; ++n) expected.emplace_back(3495 + 300 * (n - 1), kSensor1List + n - 1);
    // Debug codes lie 2 above the distance code of their sensor, so 6195 is followed by 3497 in
    // the table. A container sorted by code would break this order.
    for (std::int32_t n = 1; n <= 10; ++n) expected.emplace_back(3497 + 300 * (n - 1), kSensor1DebugList + n - 1);
    std::vector<std::pair<std::int32_t, std::int32_t>> actual;
    for (const CDDElementEntry& entry : *array.getElementSet()) {
        // An element carries its code twice, as the index it was added under and as its own value;
        // the two must agree.
        EXPECT_EQ(entry.element.getValue(), entry.index);
        EXPECT_EQ(text(entry.element.getDescription()), "");
        EXPECT_EQ(text(entry.element.getHelp()), "");
        actual.emplace_back(entry.index, entry.element.getDefinition()->getID());
    }
    // Comparing vectors checks order and count along with the pairs; a set would let a reordered
    // table pass.
    EXPECT_EQ(actual, expected);
    // getItem looks up by code, not by position: there are just 21 elements, yet 6195 finds one.
    EXPECT_EQ(nameOf(array.getElementSet()->getItem(6195)->getDefinition()->getID()),
              "var_collection_SensorInputList0_Sensor10");
    EXPECT_EQ(nameOf(array.getElementSet()->getItem(3497)->getDefinition()->getID()),
              "var_collection_SensorInputList0_Sensor1Debug");

    // Temperature of sensor 1, level 1, the first summing block: no element.
    for (const std::int32_t code : {3496, 6496, 10895})
        EXPECT_EQ(array.getElementSet()->getItem(code), nullptr) << code;
}

// --- The sensor input-list collections --------------------------------------------------------

TEST_F(InputListsTest, CollectionSetsItsLabelOnceThenMembersInTableOrder) {
    const std::vector<std::string> lines = trace(kSensor3List);
    // Two calls for label and member set, four for each of the 11 members and one closing flag
    // make 47 lines. A member takes one call fewer than an array element, since its key shows up
    // in the Add line alone.
    ASSERT_EQ(lines.size(), 2u + 11u * 4u + 1u);
    // Channels lie 188 IDs apart, so sensor 3 is two strides past channel 1: 8240 + 376 = 8616.
    const std::int32_t tankShape3 = 8240 + 2 * 188;  // USTankShapeWithOpenLevel_3
    const std::vector<std::string> head = {
        "CDDCollection::putLabel(\"\")",
        "CDDCollection::setMemberSet(CDDMemberSet[0])",
        "CDDMember::putDefinition(" + def(8237 + 2 * 188, 0) + ")",
        "CDDMember::putDescription(\"\")",
        "CDDMember::putHelp(\"\")",
        "CDDMemberSet::Add(member(\"POS24\"," + def(8237 + 2 * 188, 0) + "))",
        "CDDMember::putDefinition(" + def(8238 + 2 * 188, 0) + ")",
        "CDDMember::putDescription(\"\")",
        "CDDMember::putHelp(\"\")",
        "CDDMemberSet::Add(member(\"POS25\"," + def(8238 + 2 * 188, 0) + "))",
        "CDDMember::putDefinition(" + def(tankShape3, 0) + ")",
    };
    EXPECT_EQ(traces::firstOf(lines, head.size()), head);
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(InputListsTest, CollectionsNameTheirSensorChannelsVariablesUnderTheKeys) {
    const std::vector<std::string> keys = {"POS24", "POS25", "POS26", "POS27", "POS28", "POS30",
                                           "POS31", "POS32", "POS33", "POS39", "POS83"};
    // Pairs a collection with the channel it draws on. A debug list names the same variables as
    // the plain list of its sensor, and the no-sensor list uses those of channel 1, so several
    // collections can share a channel.
    struct Case {
        std::int32_t collection;
        std::int32_t channel;  // the sensor channel whose variables it lists
    };
    // clang-format off
    const std::vector<Case> cases = {
        {kNoSensorList, 1}, {kSensor1List, 1}, {kSensor3List, 3}, {kSensor10List, 10},
        {kSensor1DebugList, 1}, {kSensor7DebugList, 7}, {kSensor10DebugList, 10},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.collection));
        const auto& collection = calculate<CDDCollection>(c.collection);
        EXPECT_EQ(text(collection.getLabel()), "");
        const std::string n = std::to_string(c.channel);
        // clang-format off
        const std::vector<std::string> expectedNames = {
            "USSensorDetectionMode_" + n, "USIdentifiedSensorType_" + n, "USTankShapeWithOpenLevel_" + n,
            "USMediumProperty_" + n,      "USProcessCondLiquidSolid_" + n, "USCheckDistance_" + n,
            "USMapRecordDistance_mm_" + n, "USRecordMapToDo_" + n + "_LOCAL", "USActivateClearMap_" + n,
            "USSensorValue_mm_" + n,      "BlockDistanceReadonly_mm_" + n,
        };
        // clang-format on
        std::vector<std::string> actualKeys, actualNames;
        for (const CDDMember& member : *collection.getMemberSet()) {
            actualKeys.push_back(member.getKey().c_str());
            actualNames.push_back(nameOf(member.getDefinition()->getID()));
            // A text set to empty differs from one never set, so its presence is tested before its
            // content.
            EXPECT_TRUE(member.hasDescription() && member.getDescription() == CStrPP(""));
            EXPECT_TRUE(member.hasHelp() && member.getHelp() == CStrPP(""));
        }
        EXPECT_EQ(actualKeys, keys);
        EXPECT_EQ(actualNames, expectedNames);
        // Numbers next to real keys: POS29 sits in the gap between POS28 and POS30, POS82 just
        // before POS83. The lookup must give null, not the nearest member.
        for (const char* absent : {"POS29", "POS34", "POS40", "POS82"})
            EXPECT_EQ(collection.getMemberSet()->getItem(CStrPP(absent)), nullptr) << absent;
    }
}

TEST_F(InputListsTest, ConstantFormsGiveTheSameCallsForEveryContextAndCall) {
    for (const std::int32_t id : {kInstanceArray, kSensor10DebugList}) {
        const std::vector<std::string> first = trace(id);
        const std::unique_ptr<CDDObject> object = fresh(id);
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        calculation.calculateAttributes(-12345, object.get());
        calculation.calculateAttributes(0, object.get());
        // The recorder is local to this loop pass, so it must be uninstalled before it goes out of
        // scope, or later library calls would reach it through a dangling pointer.
        om_trace::install(nullptr);
        std::vector<std::string> twice = first;
        // Doubling the first trace states that the second calculation repeats every call, without
        // skipping attributes that already hold the right value.
        twice.insert(twice.end(), first.begin(), first.end());
        EXPECT_EQ(recorder.lines, twice) << id;
    }
}

// --- Through the host: an input-source code to a sensor variable ------------------------------

TEST_F(InputListsTest, HostReachesASensorVariableThroughTheArrayAndAMemberKey) {
    // What a level-channel item does with its selected input: element, collection, member.
    DDModel& model = host.model();
    CDDDefinition* const instanceArray = calculation.definition(kInstanceArray);
    struct Case {
        std::int32_t code;
        const char* key;
        std::string variable;  // "" where there is nothing to reach
    };
    // clang-format off
    const std::vector<Case> cases = {
        {4095, "POS26", "USTankShapeWithOpenLevel_3"},    // sensor 3
        {6197, "POS83", "BlockDistanceReadonly_mm_10"},   // sensor 10 debug
        {0, "POS39", "USSensorValue_mm_1"},               // no sensor: channel 1's variables
        {3495, "POS29", ""},                              // no such key
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        host.log().clear();
        // The unique_ptr takes ownership of the object a query returns. The next query needs that
        // object alive and non-null, hence the ASSERTs between the steps.
        const std::unique_ptr<CDDObject> element(model.getArrayElement(kContext, instanceArray, c.code));
        ASSERT_NE(element, nullptr);
        const std::unique_ptr<CDDObject> collection(model.dereference(kContext, element.get()));
        ASSERT_NE(collection, nullptr);
        ASSERT_NE(dynamic_cast<const CDDCollection*>(collection.get()), nullptr);
        const std::unique_ptr<CDDObject> variable(model.getMember(kContext, collection.get(), CStrPP(c.key)));
        // A key the collection lacks gives null as the result of an ordinary call: it is still
        // logged, so the count of three below holds for this case too.
        if (c.variable.empty()) {
            EXPECT_EQ(variable, nullptr);
        } else {
            ASSERT_NE(variable, nullptr);
            EXPECT_EQ(std::string(variable->getcDefinition()->getName().c_str()), c.variable);
        }
        const std::vector<std::string>& calls = host.log().calls();
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0], "getArrayElement(7, 7645 variable_array_DynamicInstanz_L, " + std::to_string(c.code) + ")");
        EXPECT_EQ(calls[2].rfind("getMember(7, ", 0), 0u) << calls[2];
    }
    // Codes without an element: a sensor temperature, a level, a summing block.
    for (const std::int32_t code : {3496, 6496, 10895}) {
        const std::unique_ptr<CDDObject> none(model.getArrayElement(kContext, instanceArray, code));
        EXPECT_EQ(none, nullptr) << code;
    }
}

// --- Input enables ----------------------------------------------------------------------------

TEST_F(InputListsTest, EnableSetsClassThenLabelThenItsNoYesType) {
    // clang-format off
    const std::vector<std::string> expected = concat({resetClassLines("CDDVariableClass"), {
        "CDDVariableClass::putClassInfo(14,true)",
        "CDDVariable::putLabel(\"\")",
        "CDDVariable::putLabel(\"Level   10\")",
        "CDDVariable::setTypeInfo(CDDType(4))",
        "CDDType::putSize(1)",
        "CDDType::putMaxEnumIndex(1)",
        "CDDEnumerator::putValue(0)",
        "CDDEnumerator::putDescription(\"no\")",
        "CDDEnumerator::putHelp(\"\")",
        "CDDEnumeratorSet::Add(enum(0,\"no\",\"\"))",
        "CDDEnumerator::putValue(1)",
        "CDDEnumerator::putDescription(\"yes\")",
        "CDDEnumerator::putHelp(\"\")",
        "CDDEnumeratorSet::Add(enum(1,\"yes\",\"\"))",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    EXPECT_EQ(trace(ids::AXInput10Enable_5), expected);
    // The attributes need no host read, although the validity of the same enables does read the
    // level block count.
    EXPECT_TRUE(host.log().calls().empty());
}

// Blocks share their labels: input 10 reads the same in blocks 1 and 5. The number follows three
// blanks without padding, so the label of input 10 is one character longer than the others.
TEST_F(InputListsTest, EnableLabelFollowsTheInputNotTheBlock) {
    struct Case {
        std::int32_t id;
        const char* label;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ids::SVInput1Enable_1, "Level   1"},
        {ids::AVInput1Enable_3, "Level   1"},
        {ids::SVInput2Enable_1, "Level   2"},
        {ids::SVInput3Enable_1, "Level   3"},
        {ids::AVInput3Enable_3, "Level   3"},
        {ids::AVInput5Enable_3, "Level   5"},
        {ids::SXInput1Enable_1, "Level   1"},
        {7699, "Level   1"},   // SXInput1Enable_2: the block steps the ID by 2
        {7707, "Level   2"},   // SXInput2Enable_1: the input steps it by 10
        {ids::SXInput3Enable_2, "Level   3"},
        {ids::AXInput3Enable_5, "Level   3"},
        {ids::AXInput9Enable_5, "Level   9"},
        {ids::SXInput10Enable_1, "Level   10"},
        {ids::SXInput10Enable_5, "Level   10"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(text(calculate<CDDVariable>(c.id).getLabel()), c.label) << nameOf(c.id);
}

TEST_F(InputListsTest, EnableRecalculatedKeepsTwoEnumeratorsAndLeavesWhatItDoesNotSet) {
    const std::unique_ptr<CDDObject> object = fresh(ids::SVInput2Enable_1);
    auto* variable = static_cast<CDDVariable*>(object.get());
    // Nine of these codes are cleared by the form; 3 is not and serves as the control. Code 14,
    // which the form itself sets, is not among them.
    for (const int code : {2, 15, 9, 10, 11, 16, 13, 18, 12, 3})
        variable->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
    variable->putHelp(CStrPP("kept"));
    variable->putHandling(HandlingWrite, true);
    calculation.calculateAttributes(kContext, object.get());
    // A second pass on the same object would leave four enumerators if the form appended to the
    // old type instead of starting from an empty one.
    calculation.calculateAttributes(kContext + 1, object.get());

    EXPECT_EQ(text(variable->getLabel()), "Level   2");
    EXPECT_EQ(text(variable->getHelp()), "kept");
    EXPECT_EQ(variable->getHandling(HandlingWrite), true);
    for (const int code : {2, 15, 9, 10, 11, 16, 13, 18, 12})
        EXPECT_EQ(variable->getClass()->getClassInfo(code), false) << code;
    EXPECT_EQ(variable->getClass()->getClassInfo(14), true);
    EXPECT_EQ(variable->getClass()->getClassInfo(3), true);  // outside the reset list
    const CDDType& type = *variable->getTypeInfo();
    EXPECT_FALSE(type.getDefaultValue().has_value());
    ASSERT_EQ(type.getEnumeratorSet()->size(), 2u);
    EXPECT_EQ(type.getEnumeratorSet()->at(0).getValue(), 0);
    EXPECT_EQ(text(type.getEnumeratorSet()->at(0).getDescription()), "no");
    EXPECT_EQ(type.getEnumeratorSet()->at(1).getValue(), 1);
    EXPECT_EQ(text(type.getEnumeratorSet()->at(1).getDescription()), "yes");
}

TEST_F(InputListsTest, EveryEnableMakesTheSameCallsButForItsLabel) {
    // The whole family against its first member: the label line is the only difference.
    const std::vector<std::string> first = trace(7667);
    const std::size_t labelLine = 12;  // after the ten resets, the class flag and the empty label
    ASSERT_EQ(first[labelLine], "CDDVariable::putLabel(\"Level   1\")");
    // The 130 IDs are 30 of the five-input blocks (5 inputs of 6 IDs) followed by 100 of the
    // ten-input blocks (10 inputs of 10 IDs).
    for (std::int32_t id = 7667; id <= 7796; ++id) {
        std::vector<std::string> lines = trace(id);
        ASSERT_EQ(lines.size(), first.size()) << id;
        // Integer division drops the block: 7672 gives 5 / 6 + 1 = 1 and 7673 gives 2; past the
        // boundary 7699 gives 2 / 10 + 1 = 1 and 7707 gives 2.
        const std::int32_t input = id < 7697 ? (id - 7667) / 6 + 1 : (id - 7697) / 10 + 1;
        EXPECT_EQ(lines[labelLine], "CDDVariable::putLabel(\"Level   " + std::to_string(input) + "\")") << id;
        lines[labelLine] = first[labelLine];
        EXPECT_EQ(lines, first) << id;
    }
}

}  // namespace
