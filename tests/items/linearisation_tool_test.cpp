// The linearisation tool's collections: the calls the collection form makes, and every one of the
// 54 collections as the tool reads it (keys, the items they name, empty texts), checked against
// the items' names in the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// Checks the collections, variables and menus that present the linearisation tables to the tool,
// IDs 3137 to 3320 without the table methods. Each test calculates an item's attributes through
// the fixture and compares either the recorded library calls, where order matters, or the finished
// object. Expected items are given by name and matched through the catalogue, so a wrong ID shows
// up as a wrong name. Collections come first, then variables and menus, and a last test runs over
// the whole ID range. Calculating these items is expected to leave the host's call log empty.
std::string nameOf(std::int32_t id) { return catalogue::item(id).name; }

// "prefix" followed by the number, two digits when `width` is 2.
std::string numbered(const char* pattern, int n) {
    // The pattern must take exactly one int. Results beyond 63 characters would be cut, but the
    // names built here are far shorter, for instance the 28 of LinearisationVariables_09_00.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

using KeyedNames = std::vector<std::pair<std::string, std::string>>;

// Holds what the collection tests share: members() flattens a collection into pairs that can be
// compared, and localClassLines() gives the class calls that open nearly every expected variable
// sequence.
class LinearisationToolTest : public BuiltModuleTest {
protected:
    // The collection's members as (key, name of the item it names), after checking that the
    // label and every description and help are the empty text.
    KeyedNames members(std::int32_t id) {
        // Calculates the collection before looking at it. The checks for empty texts sit in here,
        // so each test that asks for members makes them as well.
        const auto& collection = calculate<CDDCollection>(id);
        EXPECT_EQ(text(collection.getLabel()), "");
        KeyedNames result;
        // Members are taken in the order of the set, so comparing with an expected list checks the
        // order of the members and not just their presence.
        for (const CDDMember& member : *collection.getMemberSet()) {
            result.emplace_back(member.getKey().c_str(), nameOf(member.getDefinition()->getID()));
            EXPECT_TRUE(member.hasDescription() && member.getDescription() == CStrPP(""));
            EXPECT_TRUE(member.hasHelp() && member.getHelp() == CStrPP(""));
        }
        EXPECT_TRUE(host.log().calls().empty()) << "a collection asks the host nothing";
        return result;
    }

    // The shared class codes cleared, then the one class of the module's local variables.
    static std::vector<std::string> localClassLines() {
        // The reset lines must come before the line for class 12; a reset made afterwards would
        // clear the class again.
        auto lines = resetClassLines("CDDVariableClass");
        lines.push_back("CDDVariableClass::putClassInfo(12,true)");
        return lines;
    }
};

std::string def(std::int32_t id, int kind) {
    // Rebuilds the way the trace writes a definition: ID, quoted name and kind number, without
    // spaces. ID 2495 with kind 10 gives def(2495,"XValue_09_00",10).
    return "def(" + std::to_string(id) + ",\"" + nameOf(id) + "\"," + std::to_string(kind) + ")";
}

// Fixes the form by its smallest example, a collection with two members. The set is attached while
// still empty, and each member then takes four calls: definition, description, help and the
// adding, which comes last so that the member is complete when it goes in.
TEST_F(LinearisationToolTest, CollectionFormPutsLabelAndSetBeforeEachMemberThenFinishes) {
    const std::vector<std::string> lines = trace(ids::LinearisationArray_09);
    const std::vector<std::string> expected = {
        "CDDCollection::putLabel(\"\")",
        "CDDCollection::setMemberSet(CDDMemberSet[0])",
        "CDDMember::putDefinition(" + def(2495, 10) + ")",
        "CDDMember::putDescription(\"\")",
        "CDDMember::putHelp(\"\")",
        "CDDMemberSet::Add(member(\"DDLin_XValArr_00\"," + def(2495, 10) + "))",
        "CDDMember::putDefinition(" + def(2496, 10) + ")",
        "CDDMember::putDescription(\"\")",
        "CDDMember::putHelp(\"\")",
        "CDDMemberSet::Add(member(\"DDLin_YValArr_00\"," + def(2496, 10) + "))",
        "CDDObject::putAttributesAvailable(true)",
    };
    // The whole list is compared, so an extra call fails the test just as a missing one does.
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(LinearisationToolTest, TopLevelIndexCollectionsLeadToEachTableUnderItsNumber) {
    // The four collections share the member keys DDLin_00 to DDLin_09 and differ only in what
    // these keys lead to.
    const struct {
        std::int32_t id;
        const char* name;
        const char* memberPattern;
    } cases[] = {
        {3137, "LinearisationTables", "LinearisationArray_%02d"},
        {3138, "LinearisationMethods", "LinearisationMethods_%02d"},
        {3139, "LinearisationVariables", "LinearisationVariables_%02d"},
        {3140, "LinearisationMenus", "LinearisationMenu_%02d"},  // the per-table collection, not the menu
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ties the ID to its name first, so that a shifted ID range is reported as such and not as
        // ten wrong members.
        EXPECT_EQ(nameOf(c.id), c.name);
        KeyedNames expected;
        for (int nn = 0; nn < 10; ++nn)
            expected.emplace_back(numbered("DDLin_%02d", nn), numbered(c.memberPattern, nn));
        EXPECT_EQ(members(c.id), expected);
    }
}

TEST_F(LinearisationToolTest, PerTableCollectionsInEveryTable) {
    for (int nn = 0; nn < 10; ++nn) {
        SCOPED_TRACE(nn);
        // Each table owns six collections in a row. Five are checked here; the sixth, base + 5, is
        // the variable collection of the next test. Table 9 starts at 3195 and ends at 3200, just
        // before the first status variable at 3201.
        const std::int32_t base = 3141 + 6 * nn;
        // Built anew for each table, as names and members carry the table number. The keys stay
        // the same in all ten tables; only the items behind them change.
        const struct {
            std::int32_t id;
            std::string name;
            KeyedNames members;
        } cases[] = {
            {base,
             numbered("LinearisationArray_%02d", nn),
             {{"DDLin_XValArr_00", numbered("XValue_%02d_00", nn)},
              {"DDLin_YValArr_00", numbered("YValue_%02d_00", nn)}}},
            {base + 1,
             numbered("LinearisationMethods_%02d", nn),
             {{"DDLin_00", numbered("LinearisationMethods_%02d_00", nn)}}},
            {base + 2,
             numbered("LinearisationVariables_%02d", nn),
             {{"DDLin_00", numbered("LinearisationVariables_%02d_00", nn)}}},
            {base + 3,
             numbered("LinearisationMenu_%02d", nn),
             {{"DDLin_00", numbered("LinearisationMenu_%02d_00", nn)}}},
            // Write before read; the abort method is no member.
            {base + 4,
             numbered("LinearisationMethods_%02d_00", nn),
             {{"DDLin_WriteTable", numbered("WriteTableToDevice_%02d", nn)},
              {"DDLin_ReadTable", numbered("ReadTableFromDevice_%02d", nn)}}},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(nameOf(c.id), c.name);
            EXPECT_EQ(members(c.id), c.members) << c.name;
        }
        // Collection LinearisationMenu_nn and menu LinearisationMenu_nn_00 have similar names.
        // This makes sure that the ID behind the second one is a real menu.
        EXPECT_EQ(catalogue::item(3311 + nn).kind, catalogue::Kind::Menu);
    }
}

TEST_F(LinearisationToolTest, VariableCollectionNamesTheTablesVariablesAndTheSharedOnes) {
    for (int nn = 0; nn < 10; ++nn) {
        SCOPED_TRACE(nn);
        // Device items and channel numbers count from 1, the tool's own variables from 0. For
        // table 0 the list therefore mixes StatusCallback_00 with LELevelUnit16_1 and
        // TofDeviceChannel1.
        const int k = nn + 1;
        const std::int32_t id = 3146 + 6 * nn;
        EXPECT_EQ(nameOf(id), numbered("LinearisationVariables_%02d_00", nn));
        // Twenty members under fixed keys. Two keys lead to the same status variable, so the
        // number of keys is one higher than the number of items. Entries without a number in their
        // name are shared by all tables.
        const KeyedNames expected = {
            {"DD_DeviceState", "RBActualError1"},
            {"DDLin_StatusCB", numbered("StatusCallback_%02d", nn)},
            {"DDLin_Availability", numbered("StatusCallback_%02d", nn)},  // the status again
            {"DDLin_ProgressCB", numbered("ProgressCallback_%02d", nn)},
            {"DDLin_TypeX", numbered("LinTypeX_%02d", nn)},
            {"DDLin_TypeY", numbered("LinTypeY_%02d", nn)},
            {"DDLin_TankList", numbered("LinTankList_%02d", nn)},
            {"DDLin_OutputUnit", numbered("LECustomerUnit16_%d_LOCAL", k)},
            {"DDLin_InputUnit", numbered("LELevelUnit16_%d", k)},
            {"DD_TofDeviceType", "DDTofDeviceType_LOCAL"},
            {"DD_TofDeviceVersion", "DDTofDeviceVersion_LOCAL"},
            {"DD_TofDeviceNameShort", "DDTofDeviceNameShort_LOCAL"},
            {"DD_TofDeviceNameLong", "DDTofDeviceNameLong_LOCAL"},
            {"DD_TofDeviceBlockID", "DDTofDeviceBlockLE_LOCAL"},
            {"DD_TofDeviceTableID", "LinTable1"},  // one for all ten tables
            {"DD_TofDeviceChannelID", numbered("TofDeviceChannel%d", k)},
            {"DD_Tag", "RBDeviceTag23"},
            {"DD_OrderCode", "RBOrderCode23"},
            {"DD_DeviceAddress", "RBDeviceBusAddress"},
            {"DD_DeviceSerialNumber", "RBSerienNr"},
        };
        EXPECT_EQ(members(id), expected);
    }
}

TEST_F(LinearisationToolTest, CollectionIsRebuiltAlikeOnEveryCallWhateverTheValues) {
    // The first trace is the reference. A device value is then changed, and the second trace uses
    // the plain number 3170, which is 3146 + 6 * 4 and so the same collection.
    const std::vector<std::string> first = trace(ids::LinearisationVariables_04_00);
    set(8097, CDDCommonVariant(std::int32_t{5}));
    EXPECT_EQ(trace(3170), first);
    // Two opening calls for label and set, four for each of the twenty members and one closing
    // call: 83 lines. The sum also catches a rebuild that adds its members to the old ones.
    EXPECT_EQ(first.size(), 2u + 20u * 4u + 1u);
}

// --- Per-table and tool identification variables -----------------------------------------------

std::vector<std::string> labelLines(const std::string& text) {
    // A form with a text puts the label twice, first empty and then with the text. Forms whose
    // label stays empty make only the first call and are written out without this helper.
    return {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + text + "\")"};
}
// Where two call sequences part, for a readable failure.
std::string firstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    // Counts from 0 and stops at the shorter list, so a missing tail shows as <end> on one side.
    // For equal lists it gives <end> on both, which does no harm because the text is printed only
    // on failure.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    // The bounds are tested again for each list, since the loop may have stopped because either of
    // them ran out.
    return "first difference at line " + std::to_string(i) + ": " + (i < actual.size() ? actual[i] : "<end>") +
           " | expected " + (i < expected.size() ? expected[i] : "<end>");
}
// The closing call that marks the attributes as available. It stands last in each expected
// sequence, after all the values it announces.
const std::vector<std::string> kDone = {"CDDObject::putAttributesAvailable(true)"};

// The literal is split after \xE9 because a hex escape takes in all hex digits that follow, and
// the c of the next piece is one. Joined in one piece, the text would no longer hold the intended
// character.
const std::string kCustomerSpec =
    "|en|customer spec.|de|Anwender spez.|es|especific, cli|it|specif.cliente|nl|klantspec.|fr|Sp\xE9"
    "cif. client";
// No split is needed here: a space follows both \xE0 and \xE9 and ends the escape.
const std::string kCustomerUnitLabel =
    "|en|customer unit|de|Kundeneinheit|es|unidad. usuario|it|Unit\xE0 di misura|nl|klanteenheid|fr|Unit\xE9 utilisat.";

std::string channelLabel(int k) {
    // The number appears once in each of the five languages, with two spaces before it. The French
    // text is split after \xE9 since an a would continue the escape; the Spanish \xF3n needs no
    // split, as n is no hex digit.
    const std::string n = std::to_string(k);
    return "Linearization tables LE:  " + n + "  |de|Linearisierungstabellen LE:  " + n +
           "  |it|Tabella di Linearizzazione LE:  " + n +
           "  |fr|Tableaux de Lin\xE9"
           "arisation LE:  " +
           n + "  |es|Tablas de Linealizati\xF3n LE:  " + n;
}

// The full call sequence of one instance of each form, as the host's library receives it.
TEST_F(LinearisationToolTest, VariableFormsMakeTheirCallsInOrder) {
    // The numbers are not written down but come from the position in the list: the size before the
    // append is the value, so IDLE gets 0 and INVALID gets 21. A name added in the middle would
    // shift all that follow, and the table methods rely on these numbers.
    std::vector<std::pair<std::int32_t, std::string>> states;
    for (const char* s : {"IDLE",
                          "UPLOAD_STARTED",
                          "UPLOAD_ENDED",
                          "UPLOAD_CANCELED",
                          "DOWNLOAD_STARTED",
                          "DOWNLOAD_ENDED",
                          "DOWNLOAD_CANCELED",
                          "ENTRY_READ_TABLE",
                          "EXIT_READ_TABLE",
                          "ENTRY_WRITE_TABLE",
                          "EXIT_WRITE_TABLE",
                          "ENTRY_PRE_UPLOAD",
                          "EXIT_PRE_UPLOAD",
                          "ENTRY_POST_UPLOAD",
                          "EXIT_POST_UPLOAD",
                          "ENTRY_PRE_DOWNLOAD",
                          "EXIT_PRE_DOWNLOAD",
                          "ENTRY_POST_DOWNLOAD",
                          "EXIT_POST_DOWNLOAD",
                          "PRE_ACTIVATE",
                          "POST_ACTIVATE",
                          "INVALID"})
        states.emplace_back(static_cast<std::int32_t>(states.size()), s);
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::string>> units = {
        {1342, "%"},   {1038, "l"},  {1041, "hl"},  {1034, "m3"},   {1035, "dm3"}, {1036, "cm3"}, {1043, "ft3"},
        {1048, "usgal"}, {1049, "i gal"}, {1088, "kg"}, {1092, "t"}, {1094, "lb"}, {1095, "ton"}, {1010, "m"},
        {1018, "ft"},  {1013, "mm"}, {1019, "inch"}, {1997, ""},    {1995, kCustomerSpec}};
    // clang-format on
    const std::vector<std::string> floatHead = {
        "CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")",
        "CDDType::putEditFormat(\"%G\")",       "CDDType::putMaxRangeNo(0)",    "CDDType::putDisplayFormat(\"8.3f\")",
        "CDDType::putEditFormat(\"8.3f\")"};
    // One instance per form, deliberately taken from different tables. The lists record calls and
    // not final values, so repeated puts stay visible: the float forms set both formats to %G and
    // then to 8.3f. The maximum enumerator index is a value of its own and does not follow from
    // the enumerators: 45 stands with two of them, 0 with three.
    const struct {
        std::int32_t id;
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {3250, "StatusCallback_07",
         concat({labelLines("Status Callback"),
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(21)"},
                 traces::enumeratorLines(states),
                 kDone})},
        {3202, "ProgressCallback_00",
         concat({labelLines("Progress Callback"),
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(2))", "CDDType::putSize(1)", "CDDType::putScalingFactor(1)",
                  "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")", "CDDType::putMaxRangeNo(-1)",
                  "CDDType::putDefaultValue(int:0)"},
                 kDone})},
        {3203, "LinTypeX_00",
         concat({labelLines("X-Value"),
                 localClassLines(),
                 floatHead,
                 {"CDDType::putMaxValues(0,double:1e+05)", "CDDType::putMinValues(0,double:0)"},
                 kDone})},
        {3267, "LinTypeY_09",
         concat({labelLines("Y-Value"),
                 localClassLines(),
                 floatHead,
                 {"CDDType::putMaxValues(0,double:999999)", "CDDType::putMinValues(0,double:-999999)"},
                 kDone})},
        {3205, "LinTankList_00",
         concat({{"CDDVariable::putLabel(\"\")"},
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(4)"},
                 traces::enumeratorLines({{0, "StandardCircularModules"},
                                          {1, "StandardCylinder"},
                                          {2, "StandardCylinder90"},
                                          {3, "StandardRectangularModules"},
                                          {4, "StandardSphere"}}),
                 kDone})},
        {3269, "LECustomerUnit16_10_LOCAL",
         concat({labelLines(kCustomerUnitLabel),
                 localClassLines(),
                 {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                  "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)",
                  "CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)", "CDDType::putMaxEnumIndex(0)",
                  "CDDType::putDefaultValue(int:1342)"},
                 traces::enumeratorLines(units),
                 {"CDDDefinitionList::Add(" + def(10208, 4) + ",-1,-1)",
                  "CDDVariable::setPostEditActions(list[" + def(10208, 4) + "])"},
                 kDone})},
        {3270, "TofDeviceChannel10",
         concat({labelLines(channelLabel(10)),
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(2))", "CDDType::putSize(1)", "CDDType::putScalingFactor(1)",
                  "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")", "CDDType::putMaxRangeNo(-1)"},
                 kDone})},
        {3275, "LinTable1",
         concat({labelLines("|en|level|de|F\xFCllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"),
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(1)", "CDDType::putScalingFactor(1)",
                  "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(-1)"},
                 kDone})},
        {3279, "DDTofDeviceNameLong_LOCAL",
         concat({labelLines("Echovant S"),
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(7))", "CDDType::putSize(16)",
                  "CDDType::putInitialValue(text:\"Echovant S\")"},
                 kDone})},
        {3271, "DeviceKind",
         concat({{"CDDVariable::putLabel(\"\")"},
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(0)",
                  "CDDType::putDefaultValue(int:1)"},
                 traces::enumeratorLines({{0, "Undefined"}, {1, "Level"}, {2, "Pressure"}}),
                 kDone})},
        {3273, "DifferentialUnitMap",
         concat({{"CDDVariable::putLabel(\"\")"},
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(45)"},
                 traces::enumeratorLines({{45, "mm"}, {44, "in"}}),
                 kDone})},
        {3274, "LinMode_00",
         concat({{"CDDVariable::putLabel(\"\")"},
                 localClassLines(),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(241)"},
                 traces::enumeratorLines({{0, "|en|read|de|lesen|es|leer|it|leggi|nl|lezen|fr|Lire"},
                                          {240, "|en|manual|de|manuell|es|manual|it|manuale|nl|handmatig|fr|Manuelle"},
                                          {241,
                                           "|en|semi-automatic|de|halbautomat.|es|semiautomatico|it|semi-auto.|nl|half-"
                                           "automat.|fr|Semi-automat."},
                                          {3, "|en|delete|de|L\xF6schen|es|borrar|it|cancella|nl|wissen|fr|Effacer"}}),
                 kDone})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(c.id), c.name);
        // Kept in a variable because it is needed twice, for the comparison and for the message
        // that points to the first differing line.
        const std::vector<std::string> lines = trace(c.id);
        EXPECT_EQ(lines, c.lines) << firstDifference(lines, c.lines);
        EXPECT_TRUE(host.log().calls().empty());
    }
}

// The ten instances of each per-table form make the same calls, but for the channel's own method
// or number where the form has one.
TEST_F(LinearisationToolTest, EveryTableGetsTheSameVariableAttributes) {
    // The offsets are positions within a table's block of seven variables. Offsets 5 and 6, unit
    // and channel, are left out because their content depends on the channel; the second loop
    // deals with them.
    const struct {
        int offset;
        const char* pattern;
    } kinds[] = {{0, "StatusCallback_%02d"},
                 {1, "ProgressCallback_%02d"},
                 {2, "LinTypeX_%02d"},
                 {3, "LinTypeY_%02d"},
                 {4, "LinTankList_%02d"}};
    for (const auto& kind : kinds) {
        // Table 0 serves as the pattern. The inner loop starts with it again, which also shows
        // that calculating the same item twice gives the same calls.
        const std::vector<std::string> first = trace(3201 + kind.offset);
        for (int nn = 0; nn < 10; ++nn) {
            // For LinTypeY in table 9 this is 3201 + 63 + 3 = 3267, the item whose full sequence
            // is written out in the test above.
            const std::int32_t id = 3201 + 7 * nn + kind.offset;
            EXPECT_EQ(nameOf(id), numbered(kind.pattern, nn));
            EXPECT_EQ(trace(id), first) << nameOf(id);
        }
    }
    // Runs over channel numbers from 1, so the table number in the ID arithmetic is k - 1: channel
    // 10 has its unit at 3269 and its channel number variable at 3270.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const auto& unit = calculate<CDDVariable>(3206 + 7 * (k - 1));
        EXPECT_EQ(nameOf(3206 + 7 * (k - 1)), numbered("LECustomerUnit16_%d_LOCAL", k));
        EXPECT_EQ(text(unit.getLabel()), kCustomerUnitLabel);
        // Asserted and not just expected, because the loop below dereferences the list.
        ASSERT_NE(unit.getPostEditActions(), nullptr);
        std::vector<std::string> posted;
        for (const CDDDefinition& method : *unit.getPostEditActions()) posted.push_back(nameOf(method.getID()));
        // Comparing with a list of one element demands both the right method and that there is no
        // second one.
        EXPECT_EQ(posted, std::vector<std::string>{numbered("SET_LECustomerUnit16_%d", k)});

        const std::int32_t channel = 3207 + 7 * (k - 1);
        EXPECT_EQ(nameOf(channel), numbered("TofDeviceChannel%d", k));
        EXPECT_EQ(text(calculate<CDDVariable>(channel).getLabel()), channelLabel(k));
    }
}

TEST_F(LinearisationToolTest, ToolIdentificationTextsAreLabelAndInitialValue) {
    // In these five items one text serves twice, as the label and as the initial value, so a
    // single column covers both checks.
    const struct {
        std::int32_t id;
        const char* name;
        const char* text;
    } cases[] = {
        {3276, "DDTofDeviceType_LOCAL", "R42K08"},     {3277, "DDTofDeviceVersion_LOCAL", "8.0"},
        {3278, "DDTofDeviceNameShort_LOCAL", "TLX40"}, {3279, "DDTofDeviceNameLong_LOCAL", "Echovant S"},
        {3280, "DDTofDeviceBlockLE_LOCAL", "LE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(c.id), c.name);
        const auto& variable = calculate<CDDVariable>(c.id);
        EXPECT_EQ(text(variable.getLabel()), c.text);
        const CDDType* type = variable.getTypeInfo();
        ASSERT_NE(type, nullptr);
        // The initial value is optional, and the next line reads it, so the test has to stop here
        // if it is missing.
        ASSERT_TRUE(type->getInitialValue().has_value());
        EXPECT_EQ(type->getInitialValue()->getString(), CStrPP(c.text));
        // Initial and default value are separate fields of the type. These texts use only the
        // first, whereas the enumerations DeviceKind and TableDisplayType use the default.
        EXPECT_FALSE(type->getDefaultValue().has_value());
    }
    // TableDisplayType: like DeviceKind, a default 1 and the maximum enumerator index 0.
    const auto lines = trace(3272);
    // Looks for single calls anywhere in the trace, so this item's order and remaining calls are
    // not checked here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CDDType::putMaxEnumIndex(0)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CDDType::putDefaultValue(int:1)"), lines.end());
    // The enumerator value 2 lies above the maximum index 0 that the same item sets, so the two
    // must be checked separately.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CDDEnumeratorSet::Add(enum(2,\"DipTable\",\"\"))"), lines.end());
}

TEST_F(LinearisationToolTest, VariableKeepsItsHandlingAndLosesOtherClassesOnEveryCall) {
    // Starts from an item that already carries settings, to tell apart what the calculation
    // replaces and what it leaves. The form of LinTankList makes no putHandling call, so the
    // handling set here must survive, while class 2 and the old label must go.
    item = fresh(ids::LinTankList_00);
    auto& variable = *static_cast<CDDVariable*>(item.get());
    variable.putHandling(static_cast<enumDDVariableHandlingType>(0), true);
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(2), true);
    variable.putLabel(CStrPP("old"));
    // The second pass works on the result of the first. Five enumerators after both passes show
    // that they are rebuilt; a calculation that appended them would reach ten.
    for (int call = 0; call < 2; ++call) {
        calculation.calculateAttributes(kContext, item.get());
        EXPECT_EQ(variable.getHandling(0), std::optional<bool>(true));
        EXPECT_EQ(variable.getClass()->getClassInfo(2), std::optional<bool>(false));
        EXPECT_EQ(variable.getClass()->getClassInfo(12), std::optional<bool>(true));
        EXPECT_EQ(text(variable.getLabel()), "");
        EXPECT_EQ(variable.getTypeInfo()->getEnumeratorSet()->size(), 5u);
    }
}

// --- Table menus ---------------------------------------------------------------------------------

TEST_F(LinearisationToolTest, TableMenuListsMethodsVariablesThenXAndYPoints) {
    for (int nn = 0; nn < 10; ++nn) {
        SCOPED_TRACE(nn);
        const int k = nn + 1;
        // The menus follow directly on the table methods, whose last ID is 3310.
        const std::int32_t id = 3311 + nn;
        EXPECT_EQ(nameOf(id), numbered("LinearisationMenu_%02d_00", nn));
        // Read comes before write here, the reverse of the order in the method collection. The
        // status variable appears once, although the variable collection names it under two keys.
        std::vector<std::string> expected = {numbered("ReadTableFromDevice_%02d", nn),
                                             numbered("WriteTableToDevice_%02d", nn),
                                             "RBActualError1",
                                             numbered("StatusCallback_%02d", nn),
                                             numbered("ProgressCallback_%02d", nn),
                                             numbered("LinTypeX_%02d", nn),
                                             numbered("LinTypeY_%02d", nn),
                                             numbered("LinTankList_%02d", nn),
                                             numbered("LECustomerUnit16_%d_LOCAL", k),
                                             numbered("LELevelUnit16_%d", k),
                                             "DDTofDeviceType_LOCAL",
                                             "DDTofDeviceVersion_LOCAL",
                                             "DDTofDeviceNameShort_LOCAL",
                                             "DDTofDeviceNameLong_LOCAL",
                                             "DDTofDeviceBlockLE_LOCAL",
                                             "LinTable1",
                                             numbered("TofDeviceChannel%d", k),
                                             "RBDeviceTag23",
                                             "RBOrderCode23",
                                             "RBDeviceBusAddress",
                                             "RBSerienNr"};
        // The points form two blocks, all 32 X items and then all 32 Y items, not pairs. With the
        // 21 entries above, a menu has 85.
        for (int n = 0; n < 32; ++n)
            expected.push_back("LEInputLevelManual_" + std::to_string(k) + "_" + std::to_string(n));
        for (int n = 0; n < 32; ++n)
            expected.push_back("LE_InputVolume_" + std::to_string(k) + "_" + std::to_string(n));

        const auto& menu = calculate<CDDMenu>(id);
        EXPECT_EQ(menu.getAccess(), std::optional<enumDDAccessType>(static_cast<enumDDAccessType>(0)));
        EXPECT_EQ(text(menu.getLabel()), numbered("LinMenu_  %02d", nn));
        // Help must be absent altogether, unlike in the collections, whose members carry an empty
        // help text.
        EXPECT_FALSE(menu.getHelp().has_value());
        std::vector<std::string> actual;
        for (const CDDMenuItem& entry : *menu.getMenuItems()) {
            actual.push_back(nameOf(entry.getDefinition()->getID()));
            // Entries stand in the menu without any qualification, so the comparison by name below
            // covers all that an entry holds here.
            EXPECT_TRUE(entry.getQualifications().empty());
        }
        EXPECT_EQ(actual, expected);
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(LinearisationToolTest, TableMenuPutsAccessThenLabelThenListBeforeItsItems) {
    set(8097, CDDCommonVariant(std::int32_t{1}));
    const std::vector<std::string> lines = trace(ids::LinearisationMenu_03_00);
    // Four opening calls, one for each of the 85 entries and one to finish, 90 in total. Asserted
    // because the lines below use fixed positions.
    ASSERT_EQ(lines.size(), 4u + 85u + 1u);
    // Like the variables, the menu gets an empty label before the real one; the access comes
    // before both.
    EXPECT_EQ(traces::firstOf(lines, 3), (std::vector<std::string>{"CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")",
                                                                   "CDDMenu::putLabel(\"LinMenu_  03\")"}));
    // With start position 0, rfind can match only at the beginning, so this is a test for the
    // prefix. What follows the bracket is left open.
    EXPECT_EQ(lines[3].rfind("CDDMenu::setMenuItems(", 0), 0u) << lines[3];
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    // 3314 is 3311 + 3, the same menu given by number.
    EXPECT_EQ(trace(3314), lines);  // a second call rebuilds the same list
}

// --- The whole part --------------------------------------------------------------------------------

// Every item from LinearisationTables to the last table menu gets its attributes, and each
// variable's calculated type and class agree with its definition in the build.
TEST_F(LinearisationToolTest, EveryItemOfThePartAgreesWithItsDefinition) {
    // The range covers 64 collections up to 3200, 80 variables up to 3280, 30 methods up to 3310
    // and 10 menus up to 3320.
    for (std::int32_t id = 3137; id <= 3320; ++id) {
        const catalogue::Entry& entry = catalogue::item(id);
        SCOPED_TRACE(entry.name);
        if (entry.kind == catalogue::Kind::Method) continue;  // the table methods belong to another part
        // Calculated through the common base type, as collections, variables and menus take turns
        // here. For the first and the last of these, success and a silent host are all that is
        // asked.
        const CDDObject& object = calculate<CDDObject>(id);
        EXPECT_TRUE(host.log().calls().empty());
        if (entry.kind != catalogue::Kind::Variable) continue;
        // The cast relies on the catalogue's kind, which the line above has just tested.
        const auto& variable = static_cast<const CDDVariable&>(object);
        ASSERT_NE(variable.getTypeInfo(), nullptr);
        // Compares two independent sources: the type set by the calculation and the one recorded
        // in the catalogue.
        EXPECT_EQ(static_cast<int>(variable.getTypeInfo()->getType()), entry.type);
        // The mask has one bit per class code, so a variable with class 12 alone has 1 << 12 =
        // 4096.
        EXPECT_EQ(entry.classMask, 1u << 12);
        for (int code = 0; code <= 18; ++code)
            if (code != 12) {
                // A class code may be unset as well as false. Comparing against true accepts both
                // and rejects only a code that is really set.
                EXPECT_NE(variable.getClass()->getClassInfo(code), std::optional<bool>(true)) << code;
            }
    }
}

}  // namespace
