// The parameter-selection module with its measured-value collection, the block headers, and
// function block 1's class variables, alarm limits and hysteresis checks, collections, pages and
// tabs, output value and status, and its further parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/texts.h"

namespace {

// Item IDs that several tests share. Most of them are inputs: a test sets a value under the ID and
// then calculates another item whose handling, format or enumerators depend on it.
constexpr std::int32_t kStatusLocking = 8088;
constexpr std::int32_t kTargetMode = 11290;
// The display format of 11303 is decided by the value stored under this ID, not by the one under
// 11303 itself, so a test that varies the output format has to set this item.
constexpr std::int32_t kOutValueDiagnostic = 11302;
constexpr std::int32_t kOutValue = 11303;
constexpr std::int32_t kQuality = 11304;
constexpr std::int32_t kLimit = 11305;
constexpr std::int32_t kOutUnit = 11310;
constexpr std::int32_t kDecimalPoint = 11312;

// Takes the expected name from the catalogue, so a test can step through IDs arithmetically and
// still compare names. A wrong catalogue name would therefore sit on both sides of such a
// comparison, which is why some tests add literal names as well.
std::string name(std::int32_t id) { return catalogue::item(id).name; }
// Keeps an unset text apart from an empty one. Many items here set an empty label on purpose,
// which shows as "", while a text that was never put shows as "<unset>".
std::string str(const std::optional<CStrPP>& text) { return text ? text->c_str() : "<unset>"; }

// Fixture whose helpers turn a calculated item into plain strings and numbers, so that
// expectations read as lists. The tests are done with one returned reference before they calculate
// the next item; keep to that when adding checks. After a calculation or trace, `item` is the item
// just calculated, and some tests cast it to its type.
class ParameterSelectionTest : public BuiltModuleTest {
protected:
    const CDDVariable& variable(std::int32_t id) { return calculate<CDDVariable>(id); }
    const CDDMenu& menu(std::int32_t id) { return calculate<CDDMenu>(id); }

    // A menu's entries as "name", "name (read-only)" or, for a member item, "name: description".
    std::vector<std::string> entries(std::int32_t id) {
        // A menu without an item list gives an empty vector, the same as a menu whose list is
        // empty. A test that must tell the two apart has to look at the trace.
        const CDDMenuItemList* list = menu(id).getMenuItems();
        std::vector<std::string> shown;
        for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
            const CDDMenuItem& entry = list->at(i);
            std::string line = entry.getDefinition()->getName().c_str();
            // The qualification is optional, and only a value that is set and true adds the
            // suffix. False and unset both print the bare name, so an expected name without the
            // suffix does not prove that the qualification was reset.
            if (entry.getQualification(1) == std::optional<bool>(true)) line += " (read-only)";
            // The description alone decides whether texts are shown; the help then follows in any
            // case. An empty help leaves the line ending in "/ help " with a trailing space, as in
            // "LEVolumeValue_1: |en|level 1|...|  / help ", and an unset one would print
            // "<unset>".
            if (entry.getDescription()) line += ": " + str(entry.getDescription()) + " / help " + str(entry.getHelp());
            shown.push_back(line);
        }
        return shown;
    }

    // Returns the values in list order, so comparisons check the order as well as the content. The
    // type, its enumerator set and each value are dereferenced unchecked: call it only for
    // variables that carry an enumerator set with values.
    static std::vector<std::int32_t> enumerators(const CDDVariable& v) {
        std::vector<std::int32_t> values;
        const CDDEnumeratorSet& set = *v.getTypeInfo()->getEnumeratorSet();
        for (std::size_t i = 0; i < set.size(); ++i) values.push_back(*set.at(i).getValue());
        return values;
    }

    // Condenses the two handling flags, index 1 for read and index 0 for write, into one word. A
    // flag counts only when it is set and true.
    static std::string handling(const CDDVariable& v) {
        // "none" means that no handling was ever put, whereas "-" means that the flags were put
        // and neither is true. The header variables rely on this difference: they must show
        // "none", not a reset pair.
        if (v.getHandlings().empty()) return "none";
        const bool read = v.getHandling(1) == std::optional<bool>(true);
        const bool write = v.getHandling(0) == std::optional<bool>(true);
        return write ? (read ? "read, write" : "write") : (read ? "read" : "-");
    }

    // Lists the method names in the order in which they are attached. A missing list gives
    // "<unset>", an existing list without entries gives an empty vector; the status variables
    // outside manual mode are expected to have the latter.
    static std::vector<std::string> actions(const CDDVariable& v) {
        std::vector<std::string> names;
        if (v.getPostEditActions() == nullptr) return {"<unset>"};
        for (std::size_t i = 0; i < v.getPostEditActions()->size(); ++i)
            names.push_back(v.getPostEditActions()->at(i).getName().c_str());
        return names;
    }

    // The formatted default carries its type, as in "int:0" or "double:0", so a default of the
    // right number but the wrong variant type fails the comparison.
    static std::string defaultValue(const CDDVariable& v) {
        const auto& value = v.getTypeInfo()->getDefaultValue();
        return value ? om_trace::format(*value) : "<unset>";
    }

    // The two lines with which a variable clears its handling before it grants anything. Write,
    // index 0, is cleared before read, index 1; the grants that follow come in either order,
    // depending on the item.
    static std::vector<std::string> resetHandlingLines() {
        return {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
    }
};

// =============================================================================================
// Parameter-selection module

TEST_F(ParameterSelectionTest, VariablesSetTheirGroupsInTheirOwnOrder) {
    // PS_IsOnline: label, class, handling, type with its two enumerators, default.
    EXPECT_EQ(trace(11159), concat({
                                {"CDDVariable::putLabel(\"\")"},
                                resetClassLines("CDDVariableClass"),
                                {"CDDVariableClass::putClassInfo(12,true)"},
                                resetHandlingLines(),
                                {"CDDVariable::putHandling(1,true)", "CDDVariable::setTypeInfo(CDDType(4))",
                                 "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(1)", "CDDEnumerator::putValue(0)",
                                 "CDDEnumerator::putDescription(\"Offline\")", "CDDEnumerator::putHelp(\"\")",
                                 "CDDEnumeratorSet::Add(enum(0,\"Offline\",\"\"))", "CDDEnumerator::putValue(1)",
                                 "CDDEnumerator::putDescription(\"Online\")", "CDDEnumerator::putHelp(\"\")",
                                 "CDDEnumeratorSet::Add(enum(1,\"Online\",\"\"))", "CDDType::putDefaultValue(int:1)",
                                 "CDDObject::putAttributesAvailable(true)"},
                            }));
    // PS_Control: its label text, then handling before class; no default.
    EXPECT_EQ(trace(11161), concat({
                                {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"Config\")"},
                                resetHandlingLines(),
                                {"CDDVariable::putHandling(1,true)"},
                                resetClassLines("CDDVariableClass"),
                                {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::setTypeInfo(CDDType(2))",
                                 "CDDType::putSize(1)", "CDDType::putScalingFactor(1)",
                                 "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
                                 "CDDType::putMaxRangeNo(-1)", "CDDObject::putAttributesAvailable(true)"},
                            }));
    // PS_Control gets its attributes without one question to the host, so they cannot depend on
    // any stored value.
    EXPECT_TRUE(host.log().calls().empty());
}

// The defaults 30 and 2 of 11164 and 11170 match the sizes that ModuleMenus expects for the
// parameter lists 11168 and 11175; change them together. An empty text default, as on 11206,
// differs from the unset default of 11162.
TEST_F(ParameterSelectionTest, ModuleVariablesAndTheirDefaults) {
    struct Case {
        std::int32_t id;
        const char* handling;
        std::string defaultValue;
    };
    const Case cases[] = {
        {11160, "read", "text:\"modParameterSelect_online\""},
        {11162, "read, write", "<unset>"},
        {11164, "read", "int:30"},
        {11170, "read", "int:2"},
        {11206, "read, write", "text:\"\""},
        {11207, "read, write", "text:\"\""},
    };
    for (const Case& c : cases) {
        const CDDVariable& v = variable(c.id);
        EXPECT_EQ(handling(v), c.handling) << name(c.id);
        EXPECT_EQ(defaultValue(v), c.defaultValue) << name(c.id);
        EXPECT_EQ(str(v.getLabel()), "") << name(c.id);
        // The comparison with a set optional makes an unset class flag fail just as a false one
        // does.
        EXPECT_EQ(v.getClass()->getClassInfo(12), std::optional<bool>(true)) << name(c.id);
    }
}

// The record of position nn names the item at that position: levels, temperatures, distances.
TEST_F(ParameterSelectionTest, MappedParameterRecordsNameTheItemsOfTheDefaultMenu) {
    // Goes through all 30 records: 0 to 9 are levels, 10 to 19 temperatures and 20 to 29
    // distances. Within each ten, k runs from 1 to 10 and is the number at the end of the item's
    // name.
    for (std::int32_t nn = 0; nn < 30; ++nn) {
        const std::int32_t k = nn % 10 + 1;
        // Items of the same kind lie 188 IDs apart from one k to the next. Record 12 has k = 3 and
        // so names item 8260 + 188 * 2 = 8636; record 29 has k = 10 and names 8253 + 188 * 9 =
        // 9945.
        const std::int32_t position = (nn < 10 ? 8391 : nn < 20 ? 8260 : 8253) + 188 * (k - 1);
        // The record number follows two blanks and is not padded: record 0 reads "|  0|" and
        // record 29 reads "|  29|". The blanks are part of the compared text.
        const std::string expected = "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|" + name(position) + "|  " +
                                     std::to_string(nn) + "|online\"";
        const CDDVariable& v = variable(11176 + nn);
        EXPECT_EQ(defaultValue(v), expected);
        EXPECT_EQ(*v.getTypeInfo()->getSize(), 200);
        EXPECT_EQ(handling(v), "read, write");
    }
    // These literals pin one name from each group. The loop above builds its names from the
    // catalogue and could not notice a wrong entry there.
    EXPECT_EQ(defaultValue(variable(11176)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|LEVolumeValue_1|  0|online\"");
    EXPECT_EQ(defaultValue(variable(11186)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|USSensorTemperature_DegC_1|  10|online\"");
    EXPECT_EQ(defaultValue(variable(11205)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|USSensorValue_mm_10|  29|online\"");
    // entries() returns by value; binding the result to a const reference keeps the vector alive
    // to the end of the test. Entry nn of this menu has to be the item that record nn names, so
    // positions 0, 10 and 29 repeat the names pinned above.
    const auto& defaultMenu = entries(11166);
    ASSERT_EQ(defaultMenu.size(), 30u);
    EXPECT_EQ(defaultMenu[0], "LEVolumeValue_1");
    EXPECT_EQ(defaultMenu[10], "USSensorTemperature_DegC_1");
    EXPECT_EQ(defaultMenu[29], "USSensorValue_mm_10");
}

// Compares whole entry lists, so a missing, extra or reordered entry fails. None of the expected
// names has a suffix, which also rules out a read-only qualification on these entries.
TEST_F(ParameterSelectionTest, ModuleMenus) {
    struct Case {
        std::int32_t id;
        std::int32_t access;
        // "unused" and "null" are real label texts that the menus carry. A menu without a label
        // would show "<unset>" instead.
        const char* label;
        std::vector<std::string> entries;
    };
    // clang-format off
    const Case cases[] = {
        {11157, 1, "unused", {"PS_ConfigMenu", "PS_TAB_ObserveParameters", "PS_TAB_ProminentParameters"}},
        {11158, 0, "unused", {"PS_IsOnline", "PS_Module", "PS_Control", "PS_Status"}},
        {11163,
         0,
         "Observe",
         {"PS_TAB_0_MaxNbrOfElements", "PS_TAB_0_RootMenu", "PS_TAB_0_DefaultMenu", "PS_TAB_0_DynamicParameterInterfaceMenu"}},
        {11165, 0, "null", {"matrix_parameters"}},
        {11169,
         0,
         "Prominent parameter",
         {"PS_TAB_1_MaxNbrOfElements", "PS_TAB_1_RootMenu", "PS_TAB_1_DefaultMenu", "PS_TAB_1_DynamicParameterInterfaceMenu"}},
        {11171, 0, "root menu", {"Measuredvalues_MENU"}},
        {11175, 0, "null", {"PS_TAB_1_MappedParamID_00", "PS_TAB_1_MappedParamID_01"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(entries(c.id), c.entries) << name(c.id);
        // The access is dereferenced without a check and then compared as a number. Of the menus
        // listed here only 11157 has 1; the others have 0.
        EXPECT_EQ(static_cast<int>(*menu(c.id).getAccess()), c.access) << name(c.id);
        EXPECT_EQ(str(menu(c.id).getLabel()), c.label) << name(c.id);
        EXPECT_FALSE(menu(c.id).getHelp().has_value()) << name(c.id);
    }
    // The 30 entries are checked by size and by both ends, since the names between them differ
    // only in their two-digit number.
    const auto dynamic = entries(11168);
    ASSERT_EQ(dynamic.size(), 30u);
    EXPECT_EQ(dynamic.front(), "PS_TAB_0_MappedParamID_00");
    EXPECT_EQ(dynamic.back(), "PS_TAB_0_MappedParamID_29");
    // Access, the label pair, the list before its first item.
    EXPECT_EQ(trace(11171),
              (std::vector<std::string>{"CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")",
                                        "CDDMenu::putLabel(\"root menu\")", "CDDMenu::setMenuItems(CDDMenuItemList[0])",
                                        "CDDMenuItemList::Add(item(def(11172,\"Measuredvalues_MENU\",2)),-1,-1)",
                                        "CDDObject::putAttributesAvailable(true)"}));
}

// =============================================================================================
// The measured-value collection and its member menus

TEST_F(ParameterSelectionTest, MeasuredValueCollectionNamesThirtyValues) {
    // The members come in three tens: TE_1 to TE_10 at 0 to 9, LE at 10 to 19 and DI at 20 to 29.
    // LE_3 is thus found at 10 + 3 - 1 = 12. The default menu uses another order, with levels
    // first, so positions cannot be carried over from one to the other.
    const auto& mv = calculate<CDDCollection>(11167);
    EXPECT_EQ(str(mv.getLabel()), "");
    const CDDMemberSet& members = *mv.getMemberSet();
    ASSERT_EQ(members.size(), 30u);
    // One or two samples from the middle and the end of each group catch both a shifted group and
    // a wrong number. The texts are single-byte: \xFC is one char, and the escape ends there
    // because the letter after it is no hexadecimal digit.
    const struct {
        std::size_t at;
        const char* key;
        const char* item;
        const char* description;
    } cases[] = {
        {0, "TE_1", "USSensorTemperature_DegC_1", "|en|act temperature 1|de|Akt. Temperatur 1"},
        {2, "TE_3", "USSensorTemperature_DegC_3", "|en|act temperature 3|de|Akt. Temperatur 3"},
        {12, "LE_3", "LEVolumeValue_3", "|en|level 3|de|F\xFCllstand 3"},
        {19, "LE_10", "LEVolumeValue_10", "|en|level 10|de|F\xFCllstand 10"},
        {22, "DI_3", "USSensorValue_mm_3", "|en|act. distance 3|de|akt. Distanz 3"},
        {29, "DI_10", "USSensorValue_mm_10", "|en|act. distance 10|de|akt. Distanz 10"},
    };
    for (const auto& c : cases) {
        const CDDMember& m = members.at(c.at);
        EXPECT_EQ(std::string(m.getKey().c_str()), c.key);
        EXPECT_EQ(std::string(m.getDefinition()->getName().c_str()), c.item);
        EXPECT_EQ(std::string(m.getDescription().c_str()), c.description);
        // Presence and content are checked separately, because a member's help has to be put even
        // though its text is empty.
        EXPECT_TRUE(m.hasHelp());
        EXPECT_EQ(std::string(m.getHelp().c_str()), "");
    }
    // Members refer to their items by definition only, so building the whole collection asks the
    // host for neither objects nor values.
    EXPECT_TRUE(host.log().calls().empty());
}

// Each member item: the collection, the member, the collection again for the texts.
TEST_F(ParameterSelectionTest, MemberItemsAskForTheCollectionTwiceAndTheMemberOnce) {
    // The texts shown here come from the collection members, not from the level items themselves.
    // Their help is the empty text of the member, hence the blank at the end of each line.
    EXPECT_EQ(entries(11174), (std::vector<std::string>{"LEVolumeValue_1: |en|level 1|de|F\xFCllstand 1 / help ",
                                                        "LEVolumeValue_2: |en|level 2|de|F\xFCllstand 2 / help "}));
    // Each member costs six host calls: getModel before each question, and the questions
    // collection, member, collection. Two members therefore give exactly twelve calls, and the
    // whole log is compared, so one extra lookup fails.
    std::vector<std::string> expected;
    for (const char* member : {"LE_1", "LE_2"})
        expected.insert(expected.end(), {"getModel()", "getObject(7, 11167 MV)", "getModel()",
                                         std::string("getMember(7, 11167 MV, ") + member + ")", "getModel()",
                                         "getObject(7, 11167 MV)"});
    EXPECT_EQ(host.log().calls(), expected);
    // Each item gets its definition before its texts, no qualification, and is appended last.
    const auto lines = traces::only(trace(11174), {"CDDMenuItem", "CDDMenu::"});
    // Skips the first four lines and compares the next four, which belong to the first item. The
    // filter "CDDMenuItem" also lets the CDDMenuItemList lines through; without them the closing
    // Add would be missing from the comparison.
    EXPECT_EQ(traces::entriesFrom(lines, 4, 4),
              (std::vector<std::string>{"CDDMenuItem::putDefinition(def(8391,\"LEVolumeValue_1\",0))",
                                        "CDDMenuItem::putDescription(\"|en|level 1|de|F\xFCllstand 1\")",
                                        "CDDMenuItem::putHelp(\"\")",
                                        "CDDMenuItemList::Add(item(def(8391,\"LEVolumeValue_1\",0)),-1,-1)"}));
}

// Both menus show the same ten level members. The second one puts a read-only tag before them and
// a read-only name after them, which makes twelve entries.
TEST_F(ParameterSelectionTest, MeasuredValueMenusListTheLevelMembers) {
    std::vector<std::string> levels;
    for (int k = 1; k <= 10; ++k)
        levels.push_back("LEVolumeValue_" + std::to_string(k) + ": |en|level " + std::to_string(k) +
                         "|de|F\xFCllstand " + std::to_string(k) + " / help ");
    EXPECT_EQ(entries(11172), levels);
    EXPECT_EQ(str(menu(11172).getLabel()),
              "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale");
    // Reuses the level lines unchanged, which also states that the levels in this menu are not
    // read-only: a qualified member item would show its suffix between the name and the colon.
    std::vector<std::string> header = {"RBDeviceTag23 (read-only)"};
    header.insert(header.end(), levels.begin(), levels.end());
    header.push_back("RBDeviceName (read-only)");
    EXPECT_EQ(entries(11173), header);
    EXPECT_EQ(str(menu(11173).getLabel()), "measured values");
}

// A host that answers collection and member questions with nothing, on request.
class ForgetfulModel final : public DDModel {
public:
    // Wraps the reference model without owning it; the wrapped model has to outlive this object.
    // All questions other than getObject and getMember pass straight through, so the answers
    // differ from the reference only where a test asks for it.
    explicit ForgetfulModel(ReferenceModel& model) : model_(model) {}
    void addObject(CDDObject* item) override { model_.addObject(item); }
    void putRequestItems(CDDTransactionRef* c, CDDDefinitionSet* s) override { model_.putRequestItems(c, s); }
    void putReplyItems(CDDTransactionRef* c, CDDDefinitionSet* s) override { model_.putReplyItems(c, s); }
    void putDependentUnits(CDDDefinition* v, CDDDefinitionSet* s) override { model_.putDependentUnits(v, s); }
    CDDBlock* getBlock(Context c, CDDDefinition* b) override { return model_.getBlock(c, b); }
    CDDObject* getObject(Context c, CDDDefinition* d) override {
        // Counting comes before comparing, which makes the first call number 1. A setting of 0 can
        // then never match and means that nothing is forgotten.
        ++objectCalls;
        return objectCalls == forgetObjectCall ? nullptr : model_.getObject(c, d);
    }
    CDDObject* getMember(Context c, CDDObject* o, CStrPP n) override {
        // Unlike the collection lookup this is all or nothing: while the flag is set, each member
        // question gets a null answer.
        return forgetMembers ? nullptr : model_.getMember(c, o, std::move(n));
    }
    CDDObject* getArrayElement(Context c, CDDDefinition* a, std::int32_t i) override {
        return model_.getArrayElement(c, a, i);
    }
    CDDObject* dereference(Context c, CDDObject* e) override { return model_.dereference(c, e); }
    CDDCommonVariant* getValue(Context c, CDDDefinition* v) override { return model_.getValue(c, v); }

    // Keeps rising across calculations, so it has to go back to 0 before each case. Otherwise the
    // call number chosen by the case would refer to an earlier calculation.
    int objectCalls = 0;
    int forgetObjectCall = 0;  // 1-based; 0: none
    bool forgetMembers = false;

private:
    ReferenceModel& model_;
};

// Replaces only the model of a reference host; the method runtime and the reporter stay those of
// the wrapped host.
class ForgetfulHost final : public CalculationHost {
public:
    // The model is built from the parameter, not from host_, so it does not depend on the order in
    // which the members are initialised. Both members keep references, so the wrapped host has to
    // live longer than this one.
    explicit ForgetfulHost(ReferenceHost& host) : host_(host), model(host.model()) {}
    MethodRuntime* getMethodRuntime(Context c) override { return host_.getMethodRuntime(c); }
    DDModel* getModel() override { return &model; }
    Reporter* getReporter() override { return host_.getReporter(); }

private:
    ReferenceHost& host_;

public:
    ForgetfulModel model;
};

// Each member item makes two getObject calls, so calls 1 and 2 belong to level 1 and calls 3 and 4
// to level 2. Losing call 2 drops level 1 although its member was already found: an item is added
// with its texts or not at all. The other item must still appear, so one failed lookup does not
// end the list.
TEST_F(ParameterSelectionTest, AMissingCollectionOrMemberLeavesTheMemberItemOut) {
    // Lives on the stack of this test while the calculation holds a pointer to it. The calculation
    // has to be pointed back at the fixture's host before the function ends.
    ForgetfulHost forgetful(host);
    calculation.init(&forgetful);
    const std::string level1 = "LEVolumeValue_1: |en|level 1|de|F\xFCllstand 1 / help ";
    const std::string level2 = "LEVolumeValue_2: |en|level 2|de|F\xFCllstand 2 / help ";
    struct Case {
        const char* what;
        int forgetObjectCall;  // getObject is asked twice per member: the collection, then its texts
        bool forgetMembers;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"first collection missing", 1, false, {level2}},
        {"collection for the first texts missing", 2, false, {level2}},
        {"collection for the second texts missing", 4, false, {level1}},
        {"members missing", 0, true, {}},
        {"all there", 0, false, {level1, level2}},
    };
    for (const Case& c : cases) {
        // All three settings are written anew for each case, since the counter and the flags would
        // otherwise carry over from the case before.
        forgetful.model.objectCalls = 0;
        forgetful.model.forgetObjectCall = c.forgetObjectCall;
        forgetful.model.forgetMembers = c.forgetMembers;
        EXPECT_EQ(entries(ids::PS_TAB_1_DefaultMenu), c.shown) << c.what;
        // Leaving items out is not an error: even with an empty list the calculation runs to its
        // end and marks the attributes as available.
        EXPECT_TRUE(item->isAttributesAvailable());
    }
    // Puts the fixture's host back before `forgetful` is destroyed. The checks above are EXPECTs,
    // which do not leave the function on failure; an ASSERT could skip this line and leave the
    // calculation with a dangling pointer.
    calculation.init(&host);
}

// =============================================================================================
// Block headers

TEST_F(ParameterSelectionTest, TagDescriptionsAreWritableOnlyInTheLockingStates3To5) {
    // The number of reads shows how the range is tested. The lower bound comes first: 2 or an
    // unset value fails there after one read, while 3 passes and the value is read again for the
    // upper bound. 6 and 9 therefore also cost two reads and still end as read-only.
    struct Case {
        CDDCommonVariant locking;
        std::size_t reads;
        const char* handling;
    };
    // clang-format off
    const Case cases[] = {
        {CDDCommonVariant(0), 1, "read"},   {CDDCommonVariant(2), 1, "read"},         {CDDCommonVariant(3), 2, "read, write"},
        {CDDCommonVariant(5), 2, "read, write"}, {CDDCommonVariant(6), 2, "read"}, {CDDCommonVariant(9), 2, "read"},
        {CDDCommonVariant(), 1, "read"},
    };
    // clang-format on
    for (const std::int32_t id : {11217, 11227}) {
        // Both tag descriptions go through all values, and the read count belongs to the
        // calculation in the line before it. Keep the two checks in this order with no other
        // calculation between them.
        for (const Case& c : cases) {
            set(kStatusLocking, c.locking);
            EXPECT_EQ(handling(variable(id)), c.handling) << name(id) << " " << om_trace::format(c.locking);
            EXPECT_EQ(valueReads(), c.reads) << name(id) << " " << om_trace::format(c.locking);
        }
    }
    // Class and type before the label; write before read.
    set(kStatusLocking, 4);
    // The value 4 lies inside the range, so the trace shows the long path: two reads and both
    // grants. The reads come after the handling has been cleared, so a variable whose condition
    // fails is left without write access.
    EXPECT_EQ(trace(11227),
              concat({
                  resetClassLines("CDDVariableClass"),
                  {"CDDVariableClass::putClassInfo(14,true)", "CDDVariable::setTypeInfo(CDDType(7))",
                   "CDDType::putSize(32)", "CDDVariable::putLabel(\"\")",
                   "CDDVariable::putLabel(\"|en|tag no.  |de|Messstelle  |fr|N\xB0 Repere  |es|Messstelle  "
                   "|it|Tag n\xB0  |nl|tag nummer\")"},
                  resetHandlingLines(),
                  {"host: getModel()", "host: getValue(7, 8088 RBStatusLocking)", "host: getModel()",
                   "host: getValue(7, 8088 RBStatusLocking)", "CDDVariable::putHandling(0,true)",
                   "CDDVariable::putHandling(1,true)", "CDDObject::putAttributesAvailable(true)"},
              }));
}

// In these cases the kind and the format go together: kind 3 has "%u" and kind 2 has "%d",
// whatever the size. The edit format equals the display format, unlike on the limit variables,
// whose display format is replaced later.
TEST_F(ParameterSelectionTest, HeaderVariablesHaveAnEmptyLabelNoHandlingAndTheirFormat) {
    struct Case {
        std::int32_t id;
        int kind;
        int size;
        const char* format;
    };
    const Case cases[] = {
        {11208, 3, 4, "%u"}, {11210, 3, 1, "%u"}, {11219, 3, 1, "%u"}, {11220, 2, 2, "%d"},
        {11224, 2, 2, "%d"}, {11225, 3, 1, "%u"}, {11234, 3, 1, "%u"}, {11236, 3, 4, "%u"},
    };
    for (const Case& c : cases) {
        const auto lines = trace(c.id);
        const auto& v = static_cast<const CDDVariable&>(*item);
        EXPECT_EQ(static_cast<int>(v.getTypeInfo()->getType()), c.kind) << name(c.id);
        EXPECT_EQ(*v.getTypeInfo()->getSize(), c.size) << name(c.id);
        EXPECT_EQ(str(v.getTypeInfo()->getDisplayFormat()), c.format) << name(c.id);
        EXPECT_EQ(str(v.getTypeInfo()->getEditFormat()), c.format) << name(c.id);
        EXPECT_EQ(handling(v), "none") << name(c.id);
        EXPECT_EQ(defaultValue(v), "<unset>") << name(c.id);
        // Exactly one label line is expected, so the empty label is put and never replaced by a
        // text.
        EXPECT_EQ(traces::only(lines, {"CDDVariable::putLabel"}),
                  std::vector<std::string>{"CDDVariable::putLabel(\"\")"});
        // The label is the very first step here, whereas the tag descriptions put theirs only
        // after class and type.
        EXPECT_EQ(lines.front(), "CDDVariable::putLabel(\"\")");
        EXPECT_TRUE(host.log().calls().empty());
    }
}

// =============================================================================================
// Class variables

TEST_F(ParameterSelectionTest, ClassVariablesOfferTheirOneValueReadOnly) {
    // The highest enumerator index equals the single value in each case: 2 for 11274 and 1 for the
    // other two. It is a value, not a count or a position, since a list of one entry would
    // otherwise give 1 or 0 for all three.
    struct Case {
        std::int32_t id;
        std::int32_t value;
        // Some literals are split after an escape, as in "Entr\xE9" "e". A hexadecimal escape
        // takes in all hexadecimal digits that follow, so without the split the letter e would
        // become part of the character code.
        const char* description;
    };
    // clang-format off
    const Case cases[] = {
        {11274, 2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |sp|Bloque de funci\xF3n"},
        {11275, 1, "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |sp|Entrada"},
        {11276, 1, "Analog Input  |de|Analogeingang  |fr|Entr\xE9" "e analogique  |it|Ingresso analogico  |sp|Entrada anal\xF3gica"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CDDVariable& v = variable(c.id);
        EXPECT_EQ(enumerators(v), std::vector<std::int32_t>{c.value});
        EXPECT_EQ(str(v.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()), c.description);
        EXPECT_EQ(*v.getTypeInfo()->getMaxEnumIndex(), c.value);
        EXPECT_EQ(handling(v), "read");
        EXPECT_TRUE(v.getHelp().has_value());
    }
    // The reserve variable is the counterpart to the three above: it has neither handling nor
    // help, and it is a plain number with the format "%d".
    const CDDVariable& reserve = variable(11273);
    EXPECT_EQ(handling(reserve), "none");
    EXPECT_FALSE(reserve.getHelp().has_value());
    EXPECT_EQ(str(reserve.getTypeInfo()->getDisplayFormat()), "%d");
}

// =============================================================================================
// Alarm limits

TEST_F(ParameterSelectionTest, LimitVariablesFollowTheirForm) {
    set(kOutValueDiagnostic, CDDCommonVariant(5.0));
    // The trace fills the host log as well as the returned lines; the log is compared first, in
    // full. The order of the questions follows the order of the steps: the scale for the default,
    // the own value for the format's range, then the decimal point for its digits.
    const auto lines = trace(ids::func1_AI_alarm_hys);
    // The output scale (lower, then upper), the own value twice (not above, then not below the
    // bounds), then the decimal point.
    EXPECT_EQ(host.log().calls(),
              (std::vector<std::string>{"getModel()", "getValue(7, 11309 func1_AI_out_lower_range_value)", "getModel()",
                                        "getValue(7, 11308 func1_AI_out_upper_range_value)", "getModel()",
                                        "getValue(7, 11279 func1_AI_alarm_hys)", "getModel()",
                                        "getValue(7, 11279 func1_AI_alarm_hys)", "getModel()",
                                        "getValue(7, 11312 func1_AI_out_decimal_point)"}));
    const auto calls = traces::only(lines, {"CDDVariable::", "CDDType::", "CDDDefinitionList::", "CDDObject::"});
    // The last fifteen lines cover everything from the type to the end. The display format is put
    // twice, first "%G" and then ".0f"; the second one stands, while the edit format keeps "%G".
    // Read is granted before write here, the reverse of the tag descriptions, and the method list
    // is filled before it is attached.
    const std::vector<std::string> tail = traces::lastOf(calls, 15);
    EXPECT_EQ(tail,
              concat({
                  {"CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)",
                   "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)",
                   "CDDType::putDefaultValue(int:0)", "CDDType::putDisplayFormat(\".0f\")"},
                  resetHandlingLines(),
                  {"CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)",
                   "CDDDefinitionList::Add(def(11277,\"method_check_func1_AI_alarm_hys\",4),-1,-1)",
                   "CDDDefinitionList::Add(def(11278,\"method_check_func1_AI_alarm_hys_online\",4),-1,-1)",
                   "CDDVariable::setPostEditActions(list[def(11277,\"method_check_func1_AI_alarm_hys\",4),def(11278,"
                   "\"method_check_func1_AI_alarm_hys_online\",4)])",
                   "CDDObject::putAttributesAvailable(true)"},
              }))
        << ::testing::PrintToString(calls);
}

TEST_F(ParameterSelectionTest, LimitDefaults) {
    set(11309, CDDCommonVariant(0));
    set(11308, CDDCommonVariant(100));
    // The expected value is worked out with the variant's own operators, since the division of two
    // integers has to give the same number and the same type as in the item. The default is one
    // hundredth of the output span.
    EXPECT_EQ(defaultValue(variable(11279)),
              om_trace::format((CDDCommonVariant(100) - CDDCommonVariant(0)) / CDDCommonVariant(100)));
    set(11309, CDDCommonVariant(-30.0));
    set(11308, CDDCommonVariant(20.0));
    // With a scale from -30 to 20 the span is 50, and a hundredth of it is 0.5. A negative lower
    // value shows that the difference is taken and not just the upper value.
    EXPECT_EQ(defaultValue(variable(11279)), "double:0.5");
    // Alarm limits start at 3.4E+38 and -3.4E+38, just inside the range of a float. The upper and
    // the lower pair are thus still finite when they are read as floats.
    for (const std::int32_t id : {11280, 11281})
        EXPECT_EQ(defaultValue(variable(id)), om_trace::format(CDDCommonVariant(3.4E+38)));
    for (const std::int32_t id : {11282, 11283})
        EXPECT_EQ(defaultValue(variable(id)), om_trace::format(CDDCommonVariant(-3.4E+38)));
}

// The format follows the own value (the output value: its diagnostic copy) and the decimal point.
struct FormatCase {
    // The value that decides the range, with its variant type: integers and doubles both occur
    // among the cases, on either side of the bounds.
    CDDCommonVariant value;
    // Points from 0 to 7 give their own number of digits. The cases -1, 8 and 9 lie beside that
    // range and must lead to the fixed formats "7.4f" and "8.4g".
    std::int32_t decimalPoint;
    const char* format;
    std::size_t boundReads;  // reads of the value that decides
};

// Values strictly between -1E+9 and 1E+9 use a fixed-point format, the rest a general one. For the
// points 0 to 7 the first has as many digits as the point says and the second one more: point 2
// gives ".2f" for 12.5 but ".3g" for 1E+10. 1E+9 itself is outside and is decided after one read;
// -1E+9 is outside too but needs the second read. The list is built once, on first use.
const std::vector<FormatCase>& formatCases() {
    // clang-format off
    static const std::vector<FormatCase> cases = {
        {CDDCommonVariant(1.0E+10), 2, ".3g", 1},     {CDDCommonVariant(12.5), 2, ".2f", 2},
        {CDDCommonVariant(1.0E+9), 2, ".3g", 1},      {CDDCommonVariant(999999999), 2, ".2f", 2},
        {CDDCommonVariant(-999999999), 2, ".2f", 2},  {CDDCommonVariant(-1.0E+9), 7, ".8g", 2},
        {CDDCommonVariant(0), 0, ".0f", 2},           {CDDCommonVariant(0), 7, ".7f", 2},
        {CDDCommonVariant(5.0E+9), 0, ".1g", 1},      {CDDCommonVariant(1.0E+10), 9, "8.4g", 1},
        {CDDCommonVariant(12.5), 9, "7.4f", 2},       {CDDCommonVariant(12.5), 8, "7.4f", 2},
        {CDDCommonVariant(-2.0E+9), -1, "8.4g", 2},   {CDDCommonVariant(12.5), -1, "7.4f", 2},
    };
    // clang-format on
    return cases;
}

// Runs all cases against three limits and the output value, which share the format rule but not
// the item that decides it.
TEST_F(ParameterSelectionTest, DisplayFormatsFollowTheValueAndTheDecimalPoint) {
    for (const FormatCase& c : formatCases()) {
        set(kDecimalPoint, c.decimalPoint);
        // The first of each pair is the item calculated, the second the item whose value picks the
        // format. Only the output value has a decider other than itself.
        for (const auto& [id, decider] : {std::pair{11279, 11279}, std::pair{11280, 11280}, std::pair{11283, 11283},
                                          std::pair{kOutValue, kOutValueDiagnostic}}) {
            set(decider, c.value);
            const CDDVariable& v = variable(id);
            EXPECT_EQ(str(v.getTypeInfo()->getDisplayFormat()), c.format)
                << name(id) << " " << om_trace::format(c.value) << " point " << c.decimalPoint;
            // The edit format does not take part in the choice and stays at "%G" in all cases.
            EXPECT_EQ(str(v.getTypeInfo()->getEditFormat()), "%G");
            const auto& calls = host.log().calls();
            // Counts only the reads of the deciding item. The limits also read the decimal point
            // and, for the hysteresis, the scale, so the total number of reads would not show how
            // the bounds are tested.
            EXPECT_EQ(std::count(calls.begin(), calls.end(),
                                 "getValue(7, " + std::to_string(decider) + " " + name(decider) + ")"),
                      static_cast<std::ptrdiff_t>(c.boundReads))
                << name(id);
            // The output value is left out because its handling depends on the target mode, which
            // this test does not set.
            if (id != kOutValue) {
                EXPECT_EQ(handling(v), "read, write");
            }
        }
    }
}

// The offline and the online check have the same trace except for the access, 1 for 11277 and 0
// for 11278. Both are valid without any condition, so no value has to be set first.
TEST_F(ParameterSelectionTest, CheckMethodItems) {
    for (const auto& [id, access] : {std::pair{11277, 1}, std::pair{11278, 0}}) {
        EXPECT_EQ(trace(id),
                  concat({
                      {"CDDMethod::putLabel(\"\")"},
                      resetClassLines("CDDMethodClass"),
                      {"CDDMethodClass::putClassInfo(2,true)", "CDDMethod::putAccess(" + std::to_string(access) + ")",
                       "CDDMethod::putValidity(true)", "CDDObject::putAttributesAvailable(true)"},
                  }));
        EXPECT_TRUE(methodValid(id));
    }
}

// =============================================================================================
// Hysteresis checks, run through the scripted runtime

class ParameterSelectionCheckTest : public ParameterSelectionTest {
protected:
    // Takes the upper limit, the lower limit and the hysteresis in the order in which the check
    // reads them. The values are stored as floats, so the comparisons in the check see exactly the
    // numbers of the case, down to neighbouring floats.
    void setLimits(float hiHi, float loLo, float hyst) {
        set(11280, CDDCommonVariant(hiHi));
        set(11283, CDDCommonVariant(loLo));
        set(11279, CDDCommonVariant(hyst));
    }

    // Runs the check with argument 42; its calls are in host.log(), the locals it handed the
    // library in `locals`.
    std::int32_t check(std::int32_t id, bool continueOnError) {
        // Keeps from the trace only what was added to the collection of locals. `locals` is
        // overwritten by each run, so it has to be compared before the next one; a run without a
        // correction leaves it empty.
        std::vector<std::string> lines;
        const std::int32_t result = runTraced(id, 42, continueOnError, lines);
        locals = traces::only(lines, {"CVBCollection::Add("});
        return result;
    }

    // All three values are read before anything is decided, so these lines start each run, whether
    // valid or not. No lastCallFailed() follows them: the check asks for failures only after the
    // ID queries and the message.
    static std::vector<std::string> reads() {
        return {"getFloatValue(func1_AI_hi_hi_lim)", "getFloatValue(func1_AI_lo_lo_lim)",
                "getFloatValue(func1_AI_alarm_hys)"};
    }
    static std::string floatValue(float value) { return om_trace::format(CDDCommonVariant(value)); }
    // A correction to `written` of the hysteresis `hyst` between the limits, whose span is `span`.
    static std::vector<std::string> correction(float hiHi, float loLo, float hyst, float written, float span) {
        // The new value is put before the IDs are fetched and before the user is told, so a
        // failure in any later step finds the write already made. The second ID, of the unit, is
        // fetched and checked but is not among the locals. The list has eight entries; the failure
        // test counts on their positions, with the locals at index 5.
        return {"putFloatValue(func1_AI_alarm_hys, " + floatValue(written) + ")",
                "getItemId(func1_AI_alarm_hys)",
                "lastCallFailed() -> false",
                "getItemId(func1_AI_out_unit)",
                "lastCallFailed() -> false",
                "setLocalVariables(hi_hi_lim=" + floatValue(hiHi) + ", lo_lo_lim=" + floatValue(loLo) +
                    ", hyst=" + floatValue(hyst) + ", hyst_new=" + floatValue(written) + ", fDiff=" + floatValue(span) +
                    ", var_id=intref:11279)",
                "displayMessage(\"" + std::string(expected_texts::kHysteresisCorrected) + "\", 0)",
                "lastCallFailed() -> false"};
    }

    // Reads the value as the reference model now holds it, that is, after the commit or after its
    // absence. It comes back as a double and is narrowed, so that it compares with the float of
    // the case.
    float hysteresis() { return static_cast<float>(host.model().value(11279).getDouble()); }

    std::vector<std::string> locals;
};

// `written` holds the corrected hysteresis, or nothing if the check has to leave the value alone.
// Nothing and a corrected value equal to the old one are different cases: the second still writes
// and shows the message.
struct CheckCase {
    const char* what;
    float hiHi, loLo, hyst;
    std::optional<float> written;
    float span;  // handed over as fDiff with a correction
};

// A hysteresis is kept if it is at least 0 and below the span, the absolute difference of the
// limits. With 100, 0 and 150 the span is 100, so 150 is replaced by 5. Equal limits have span 0,
// which no hysteresis is below, so even 0 is corrected, to 0. A hysteresis that is not a number
// fails the first condition, yet a span that is not a number keeps the value 1: rewriting the
// comparison the other way round would change one of these two.
TEST_F(ParameterSelectionCheckTest, AnInvalidHysteresisBecomesFivePercentOfTheSpan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CheckCase cases[] = {
        {"valid", 100.0f, 0.0f, 0.5f, std::nullopt, 0},
        {"zero is valid", 100.0f, 0.0f, 0.0f, std::nullopt, 0},
        {"negative", 100.0f, 0.0f, -1.0f, 5.0f, 100.0f},
        {"equal to the span", 100.0f, 0.0f, 100.0f, 5.0f, 100.0f},
        {"above the span", 100.0f, 0.0f, 150.0f, 5.0f, 100.0f},
        {"limits reversed, span 100", 0.0f, 100.0f, 150.0f, 5.0f, 100.0f},
        {"limits reversed, valid", 0.0f, 100.0f, 50.0f, std::nullopt, 0},
        {"equal limits, zero", 30.0f, 30.0f, 0.0f, 0.0f, 0.0f},
        {"not a number", 100.0f, 0.0f, nan, 5.0f, 100.0f},
        {"span not a number keeps a hysteresis of 0 or more", nan, 0.0f, 1.0f, std::nullopt, 0},
        // The first floats past each end of 0 <= hysteresis < span, and the last ones inside.
        {"the negative float nearest 0", 100.0f, 0.0f, -std::numeric_limits<float>::denorm_min(), 5.0f, 100.0f},
        {"minus zero is zero", 100.0f, 0.0f, -0.0f, std::nullopt, 0},
        {"the float just below the span", 100.0f, 0.0f, std::nextafter(100.0f, 0.0f), std::nullopt, 0},
        {"the float just above the span", 100.0f, 0.0f, std::nextafter(100.0f, 200.0f), 5.0f, 100.0f},
    };
    // The scripted result is handed through by a run that reaches its end. Any number other than
    // the abort status -2 would do, as the check below only has to tell the two apart.
    host.script().methodResult = 3;
    for (const std::int32_t id : {11277, 11278}) {
        for (const CheckCase& c : cases) {
            setLimits(c.hiHi, c.loLo, c.hyst);
            EXPECT_EQ(check(id, false), 3) << c.what;
            // Builds the expected calls from the fixed reads, the correction if there is one, and
            // the commit. The commit comes in both cases, so a valid hysteresis does not shorten
            // the run.
            std::vector<std::string> body = reads();
            if (c.written) {
                const auto more = correction(c.hiHi, c.loLo, c.hyst, *c.written, c.span);
                body.insert(body.end(), more.begin(), more.end());
            }
            body.push_back("commitValues()");
            EXPECT_TRUE(ran(body)) << c.what << " " << name(id);
            const float now = hysteresis();
            const float wanted = c.written.value_or(c.hyst);
            // Two values that are not a number never compare equal, hence the second half of the
            // condition. Minus zero and zero do compare equal, so the minus-zero case relies on
            // the call list to show that nothing was written.
            EXPECT_TRUE(now == wanted || (std::isnan(now) && std::isnan(wanted))) << c.what << ": " << now;
            // A correction hands over six locals; without one the library gets none.
            EXPECT_EQ(locals.size(), c.written ? 6u : 0u) << c.what;
        }
    }
}

// Reversed limits with a negative hysteresis show the signs: fDiff is 100 although 0 - 100 is
// negative, and hyst keeps the value -1 that was read, next to the new 5. The ID is added as a
// reference to an integer, the other five as float values.
TEST_F(ParameterSelectionCheckTest, HandsItsLocalsToTheLibrary) {
    setLimits(0.0f, 100.0f, -1.0f);
    check(11278, false);
    EXPECT_EQ(locals, (std::vector<std::string>{
                          "CVBCollection::Add(\"hi_hi_lim\",float:0)", "CVBCollection::Add(\"lo_lo_lim\",float:100)",
                          "CVBCollection::Add(\"hyst\",float:-1)", "CVBCollection::Add(\"hyst_new\",float:5)",
                          "CVBCollection::Add(\"fDiff\",float:100)", "CVBCollection::Add(\"var_id\",intref:11279)"}));
}

// A failed item-ID query or message ends the run unless the caller continues on errors. The
// module undoes nothing; the reference runtime takes written values only on commitValues.
TEST_F(ParameterSelectionCheckTest, FailuresAbortTheRunUnlessAskedToContinue) {
    struct Case {
        const char* operation;
        int nth;
        // Doubles as an index: the failed check is entry callsBeforeAbort - 1 of the correction.
        // The first ID query is checked at entry 2, the second at 4 and the message at 7, hence 3,
        // 5 and 8.
        std::size_t callsBeforeAbort;  // correction calls up to and including the failed check
    };
    const Case cases[] = {{"getItemId", 1, 3}, {"getItemId", 2, 5}, {"displayMessage", 1, 8}};
    for (const Case& c : cases) {
        // A new script removes the failure of the case before. It also clears the method result,
        // so the 3 has to be set again before the run.
        host.script() = RuntimeScript{};
        host.script().methodResult = 3;
        host.script().fail(c.operation, c.nth);
        setLimits(100.0f, 0.0f, 150.0f);
        // An aborted run returns -2 in place of the scripted 3.
        EXPECT_EQ(check(11277, false), -2) << c.operation << c.nth;
        std::vector<std::string> body = reads();
        auto more = correction(100.0f, 0.0f, 150.0f, 5.0f, 100.0f);
        // Cuts the expected correction right after the failed check and then turns that check's
        // answer to true. For the message all eight entries stay and only the answer changes.
        more.resize(c.callsBeforeAbort);
        more.back() = "lastCallFailed() -> true";
        body.insert(body.end(), more.begin(), more.end());
        // The abort takes the place of the remaining steps, including commitValues().
        body.insert(body.end(), {"abortOnError(0)", "setAbortStatus(-2)"});
        EXPECT_TRUE(ran(body)) << c.operation << c.nth;
        // The put of 5 was made but never committed, so the model still holds 150.
        EXPECT_EQ(hysteresis(), 150.0f);

        // Same limits and same scripted failure, this time with the caller asking to go on. The
        // limits are set again so that the second run starts from the same state whatever the
        // first one left.
        setLimits(100.0f, 0.0f, 150.0f);
        EXPECT_EQ(check(11277, true), 3) << c.operation << c.nth;
        body = reads();
        more = correction(100.0f, 0.0f, 150.0f, 5.0f, 100.0f);
        // The answer of the check is the only change in the list; the steps after it run as if
        // nothing had happened, up to the commit.
        more[c.callsBeforeAbort - 1] = "lastCallFailed() -> true";
        // A failed first ID query leaves 0 as the ID the locals refer to.
        if (std::string(c.operation) == "getItemId" && c.nth == 1)
            more[5] = more[5].substr(0, more[5].find("var_id=")) + "var_id=intref:0)";
        body.insert(body.end(), more.begin(), more.end());
        body.push_back("commitValues()");
        EXPECT_TRUE(ran(body)) << c.operation << c.nth << " continuing";
        // Continuing reaches the commit, so the corrected value takes effect in spite of the
        // failure.
        EXPECT_EQ(hysteresis(), 5.0f);
    }
}

// =============================================================================================
// Collections

// The collection form: the label once, the member set before its first member, each member
// filled and then copied into the set.
TEST_F(ParameterSelectionTest, CollectionFormPutsTheLabelOnceThenTheMembers) {
    // The set is attached while still empty, as the size 0 in its line shows, and is filled
    // afterwards. The member is complete before Add: because the set takes a copy, a text put
    // later would not reach it.
    EXPECT_EQ(trace(11238),
              (std::vector<std::string>{
                  "CDDCollection::putLabel(\"\")", "CDDCollection::setMemberSet(CDDMemberSet[0])",
                  "CDDMember::putDefinition(def(11294,\"func1_AI_current_state_alarm_sum\",0))",
                  "CDDMember::putDescription(\"Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9"
                  "e  "
                  "|it|Allarme cumulativo  |sp|Alarma agrupada\")",
                  "CDDMember::putHelp(\"\")",
                  "CDDMemberSet::Add(member(\"alarm_sum\",def(11294,\"func1_AI_current_state_alarm_sum\",0)))",
                  "CDDObject::putAttributesAvailable(true)"}));
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(ParameterSelectionTest, FunctionBlockCollections) {
    // Shows each member as its key and the item it stands for, in set order. The local `set` hides
    // the fixture's set() inside the lambda, so values have to be set outside it. The label is
    // checked through `item`, which is the collection calculated in the line before.
    const auto members = [&](std::int32_t id) {
        std::vector<std::string> shown;
        const CDDMemberSet& set = *calculate<CDDCollection>(id).getMemberSet();
        EXPECT_EQ(str(static_cast<const CDDCollection&>(*item).getLabel()), "");
        for (std::size_t i = 0; i < set.size(); ++i)
            shown.push_back(std::string(set.at(i).getKey().c_str()) + " " +
                            set.at(i).getDefinition()->getName().c_str());
        return shown;
    };
    EXPECT_EQ(members(11237), (std::vector<std::string>{
                                  "actual_mode func1_AI_actual_mode", "simulation_enabled func1_AI_simulation_enabled",
                                  "out func1_AI_out_value", "simulate_value func1_AI_simulate_value"}));
    // All four members of this collection carry the same description, that of the output, even the
    // mode and the simulation flag. The texts are therefore no way to tell the members apart; the
    // keys are.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(calculate<CDDCollection>(11237).getMemberSet()->at(i).getDescription().c_str()),
                  "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |sp|Salida");
    EXPECT_EQ(members(11238), std::vector<std::string>{"alarm_sum func1_AI_current_state_alarm_sum"});
    EXPECT_EQ(members(11239), (std::vector<std::string>{
                                  "actual_mode func1_AI_actual_mode", "simulation_enabled func1_AI_simulation_enabled",
                                  "out func1_AI_out_value", "lo_lo_alm_state func1_AI_lo_lo_alm_state",
                                  "lo_alm_state func1_AI_lo_alm_state", "hi_alm_state func1_AI_hi_alm_state",
                                  "hi_hi_alm_state func1_AI_hi_hi_alm_state",
                                  "lo_lo_alm_value func1_AI_lo_lo_alm_value", "lo_alm_value func1_AI_lo_alm_value",
                                  "hi_alm_value func1_AI_hi_alm_value", "hi_hi_alm_value func1_AI_hi_hi_alm_value"}));
    // Looks the member up by its key rather than by position, so this check also covers the key
    // search of the set.
    EXPECT_EQ(
        std::string(
            calculate<CDDCollection>(11239).getMemberSet()->getItem(CStrPP("hi_alm_value"))->getDescription().c_str()),
        "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement "
        "sup\xE9rieure  |it|Valore di uscita superiore  avviso  |sp|Valor de salida superior de advertencia");
}

// =============================================================================================
// Pages, groups and tabs

TEST_F(ParameterSelectionTest, ParameterTabsListTheUnitTextOnlyForTheUnitGivenAsText) {
    // Covers the matching unit, the same number as a double, the next lower number, zero and an
    // unset value. The last three must all leave the text entry out.
    for (const CDDCommonVariant& unit : {CDDCommonVariant(1995), CDDCommonVariant(1995.0), CDDCommonVariant(1994),
                                         CDDCommonVariant(0), CDDCommonVariant()}) {
        set(kOutUnit, unit);
        // Uses the variant's own comparison, so what 1995.0 is expected to do follows from how a
        // variant compares an integer with a double, not from an assumption in the test.
        const bool text = unit == CDDCommonVariant(1995);
        std::vector<std::string> s = {"func1_AI_st_rev",    "func1_AI_out_unit",    "func1_AI_pv_ftime",
                                      "Tab_s_func1_batch",  "Tab_s_func1_pv_range", "Tab_s_func1_outscale",
                                      "Tab_s_func1_limits", "Tab_s_func1_FSafe",    "Tab_s_func1_interface"};
        std::vector<std::string> m = {"func1_AI_st_rev",
                                      "func1_AI_out_unit (read-only)",
                                      "func1_AI_pv_ftime (read-only)",
                                      "Tab_s_func1_batch",
                                      "Tab_m_func1_pv_range",
                                      "Tab_m_func1_outscale",
                                      "Tab_m_func1_limits",
                                      "Tab_m_func1_FSafe",
                                      "Tab_s_func1_interface"};
        // The text entry belongs right after the unit, at position 2 in both lists. It takes on
        // the qualification of the unit beside it: plain in the first tab, read-only in the
        // second.
        if (text) {
            s.insert(s.begin() + 2, "func1_AI_out_unit_text");
            m.insert(m.begin() + 2, "func1_AI_out_unit_text (read-only)");
        }
        EXPECT_EQ(entries(11260), s) << om_trace::format(unit);
        // One read in all cases: the unit decides about the extra entry once, and nothing else in
        // the tab depends on a value.
        EXPECT_EQ(valueReads(), 1u);
        EXPECT_EQ(entries(11261), m) << om_trace::format(unit);
        EXPECT_EQ(static_cast<int>(*menu(11261).getAccess()), 1);
    }
    // The unit is read after it has been appended.
    set(kOutUnit, 1995);
    // Eleven lines are ten appended entries, nine fixed and the unit text, plus the one read.
    const auto lines = traces::only(trace(11260), {"host: getValue", "CDDMenuItemList::Add"});
    ASSERT_EQ(lines.size(), 11u);
    // The closing quote in the pattern matters: without it the name of the unit text entry, which
    // starts the same way, would match as well.
    EXPECT_NE(lines[1].find("func1_AI_out_unit\""), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "host: getValue(7, 11310 func1_AI_out_unit)");
}

TEST_F(ParameterSelectionTest, PagesAndGroups) {
    // clang-format off
    const std::string states[] = {
        "func1_AI_hi_hi_alm_state: Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme "
        "sup\xE9rieure  |it|Stato Valore limite superiore allarme  |sp|Status Valor l\xEDmite superior de la alarma / help ",
    };
    // clang-format on
    const auto overview = entries(11245);
    // Twelve entries: four limits, four alarm states and four alarm values, each group running
    // from the highest limit to the lowest.
    ASSERT_EQ(overview.size(), 12u);
    EXPECT_EQ(traces::firstOf(overview, 4),
              (std::vector<std::string>{"func1_AI_hi_hi_lim (read-only)", "func1_AI_hi_lim (read-only)",
                                        "func1_AI_lo_lim (read-only)", "func1_AI_lo_lo_lim (read-only)"}));
    EXPECT_EQ(overview[4], states[0]);
    std::vector<std::string> memberItems;
    // Cuts each line at the first colon to leave the bare name. A line without a colon would be
    // kept whole, since find() then returns npos and substr() takes everything.
    for (std::size_t i = 4; i < 12; ++i) memberItems.push_back(overview[i].substr(0, overview[i].find(':')));
    EXPECT_EQ(memberItems,
              (std::vector<std::string>{"func1_AI_hi_hi_alm_state", "func1_AI_hi_alm_state", "func1_AI_lo_alm_state",
                                        "func1_AI_lo_lo_alm_state", "func1_AI_hi_hi_alm_value", "func1_AI_hi_alm_value",
                                        "func1_AI_lo_alm_value", "func1_AI_lo_lo_alm_value"}));
    EXPECT_EQ(str(menu(11245).getLabel()),
              "Overview  |de|\xDC"
              "bersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis");
    EXPECT_EQ(entries(11253).back(),
              "func1_AI_current_state_alarm_sum: Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9"
              "e  |it|Allarme "
              "cumulativo  |sp|Alarma agrupada / help ");
    // Two menus share one list of pages; the first comparison fails as soon as only one of them is
    // changed.
    EXPECT_EQ(entries(11243), entries(11244));
    EXPECT_EQ(entries(11243), (std::vector<std::string>{"Page_alarm_overview_func1", "Page_alarm_sum_func1",
                                                        "Page_alarm_hi_hi_alm_func1", "Page_alarm_hi_alm_func1",
                                                        "Page_alarm_lo_alm_func1", "Page_alarm_lo_lo_alm_func1"}));
    // The state and the value appear here without a description, so they are direct entries,
    // whereas the overview reaches the same two items through the collection. Only the limit is
    // read-only.
    EXPECT_EQ(entries(11246), (std::vector<std::string>{"func1_AI_hi_hi_alm_unacknowledged", "func1_AI_hi_hi_alm_state",
                                                        "func1_AI_hi_hi_alm_subcode", "func1_AI_hi_hi_lim (read-only)",
                                                        "func1_AI_hi_hi_alm_value"}));
    // This group runs from the lowest limit to the highest, the reverse of the overview, with the
    // hysteresis at the end.
    EXPECT_EQ(entries(11270), (std::vector<std::string>{"func1_AI_lo_lo_lim (read-only)", "func1_AI_lo_lim (read-only)",
                                                        "func1_AI_hi_lim (read-only)", "func1_AI_hi_hi_lim (read-only)",
                                                        "func1_AI_alarm_hys (read-only)"}));
    EXPECT_EQ(valueReads(), 0u);
}

TEST_F(ParameterSelectionTest, LabelFirstAndAccessFirstMenus) {
    // Menus differ in the order of their first steps. This one puts the label, then the access,
    // then the help; the tab further down starts with the access and has no help at all.
    const auto labelFirst = trace(ids::BarVal_out_display_func1);
    // An ASSERT, because the lines below index up to 5 and would read past the end of a shorter
    // trace.
    ASSERT_GE(labelFirst.size(), 6u);
    EXPECT_EQ(labelFirst[0], "CDDMenu::putLabel(\"\")");
    // rfind with position 0 can only match at the start, so this tests for a prefix. The long text
    // behind it stays unchecked.
    EXPECT_EQ(labelFirst[1].rfind("CDDMenu::putLabel(\"Output Value  |de|", 0), 0u);
    EXPECT_EQ(labelFirst[2], "CDDMenu::putAccess(0)");
    EXPECT_EQ(labelFirst[3], "CDDMenu::putHelp(\"\")");
    EXPECT_EQ(labelFirst[4].rfind("CDDMenu::putHelp(\"Output Value: Process variable", 0), 0u);
    EXPECT_EQ(labelFirst[5], "CDDMenu::setMenuItems(CDDMenuItemList[0])");
    const auto accessFirst = trace(ids::Tab_s_func1_interface);
    EXPECT_EQ(accessFirst,
              (std::vector<std::string>{
                  "CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")",
                  "CDDMenu::putLabel(\"Human Interface  |de|Anzeige- und Bedienoberfl\xE4"
                  "che  |fr|Interface "
                  "de contr\xF4le-commande  |it|Superficie di controllo e di comando  |es|Interface de manejo "
                  "y visualizaci\xF3n\")",
                  "CDDMenu::setMenuItems(CDDMenuItemList[0])",
                  "CDDMenuItemList::Add(item(def(11312,\"func1_AI_out_decimal_point\",0)),-1,-1)",
                  "CDDObject::putAttributesAvailable(true)"}));
    // This menu must have no help set at all, which is not the same as an empty one.
    EXPECT_FALSE(menu(11242).getHelp().has_value());
}

// =============================================================================================
// Output value and status

TEST_F(ParameterSelectionTest, OutputAndStatusAreWritableInManualOnly) {
    // Only 16 gives write access among the integer modes; 8, 128 and 0 do not. For 16.0 the
    // expectation follows the variant's own comparison, as with the unit in the tabs.
    for (const CDDCommonVariant& mode : {CDDCommonVariant(16), CDDCommonVariant(8), CDDCommonVariant(128),
                                         CDDCommonVariant(0), CDDCommonVariant(16.0)}) {
        set(kTargetMode, mode);
        const bool manual = mode == CDDCommonVariant(16);
        const char* expected = manual ? "read, write" : "read";
        // In manual mode both status variables run the offline method first, then the online one.
        // In the other modes the list of actions exists but is empty, which actions() shows as an
        // empty vector, not as "<unset>".
        const std::vector<std::string> statusActions =
            manual ? std::vector<std::string>{"method_set_status_limit_1_offline", "method_set_status_limit_1"}
                   : std::vector<std::string>{};
        const std::string what = om_trace::format(mode);
        EXPECT_EQ(handling(variable(kOutValue)), expected) << what;
        EXPECT_EQ(handling(variable(kOutValueDiagnostic)), "read") << what;
        // Belongs to the diagnostic value calculated just before: it is read-only in each mode and
        // therefore never asks for the mode.
        EXPECT_EQ(valueReads(), 0u);

        const CDDVariable& quality = variable(kQuality);
        EXPECT_EQ(handling(quality), expected) << what;
        EXPECT_EQ(actions(quality), statusActions) << what;
        // The mode is asked for separately for the enumerators, for the post-edit actions and for
        // the handling; each group of attributes decides on its own.
        EXPECT_EQ(valueReads(), 3u) << "the target mode, asked three times";
        const auto values = enumerators(quality);
        // Manual mode offers 23 qualities, the other modes 25. The difference is exactly the
        // values 2 and 5, so a user who can write the status cannot pick either of them.
        EXPECT_EQ(values.size(), manual ? 23u : 25u) << what;
        for (const std::int32_t offline : {2, 5})
            EXPECT_EQ(std::count(values.begin(), values.end(), offline), manual ? 0 : 1) << what;
        EXPECT_EQ(defaultValue(quality), "int:0");

        // The limit follows the quality in handling and actions but has no default, whereas the
        // quality starts at 0.
        const CDDVariable& limit = variable(kLimit);
        EXPECT_EQ(handling(limit), expected) << what;
        EXPECT_EQ(actions(limit), statusActions) << what;
        EXPECT_EQ(defaultValue(limit), "<unset>");
    }
}

// 32 and 48 narrow the list to the limits 0 and 3; any other quality in the cases leaves all four.
// The read counts give the order of the comparison: 32 is recognised by the first read, and
// everything else needs the second one, for 48.
TEST_F(ParameterSelectionTest, TheLimitListFollowsTheQuality) {
    struct Case {
        std::int32_t quality;
        std::vector<std::int32_t> limits;
        std::size_t qualityReads;
    };
    const Case cases[] = {
        {32, {0, 3}, 1}, {48, {0, 3}, 2}, {33, {0, 1, 2, 3}, 2}, {0, {0, 1, 2, 3}, 2}, {16, {0, 1, 2, 3}, 2}};
    for (const Case& c : cases) {
        set(kQuality, c.quality);
        const CDDVariable& limit = variable(kLimit);
        EXPECT_EQ(enumerators(limit), c.limits) << c.quality;
        // The highest index stays at 3 for the short list too, because it is the largest value in
        // the list and not its length.
        EXPECT_EQ(*limit.getTypeInfo()->getMaxEnumIndex(), 3);
        const auto& calls = host.log().calls();
        // Counts the reads of the quality by their exact text, since the limit variable also asks
        // for the target mode and the total would mix the two.
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(calls.begin(), calls.end(), "getValue(7, 11304 func1_AI_out_status_quality)")),
                  c.qualityReads)
            << c.quality;
    }
    EXPECT_EQ(str(variable(kLimit).getTypeInfo()->getEnumeratorSet()->at(0).getDescription()),
              "OK  |fr|OK  |it|OK  |sp|OK");
}

TEST_F(ParameterSelectionTest, StatusVariablesFollowTheirForm) {
    set(kTargetMode, 16);
    // The filter drops the class and enumerator lines, so the head and the tail below can be
    // compared without listing all 23 enumerators.
    const auto lines =
        traces::only(trace(kQuality), {"CDDVariable::", "CDDType::", "CDDDefinitionList::", "host: getValue"});
    // The highest index and the default are put before the mode is first read, hence before the
    // enumerators that depend on the mode.
    const std::vector<std::string> head = traces::entriesFrom(lines, 4, 5);
    EXPECT_EQ(head, (std::vector<std::string>{"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)",
                                              "CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:0)",
                                              "host: getValue(7, 11290 func1_AI_target_mode)"}));
    // The last nine lines hold the second and the third read of the mode, each directly before the
    // group it decides: first the actions, then the handling. Write is granted before read.
    const std::vector<std::string> tail = traces::lastOf(lines, 9);
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "host: getValue(7, 11290 func1_AI_target_mode)",
                  "CDDDefinitionList::Add(def(11391,\"method_set_status_limit_1_offline\",4),-1,-1)",
                  "CDDDefinitionList::Add(def(11390,\"method_set_status_limit_1\",4),-1,-1)",
                  "CDDVariable::setPostEditActions(list[def(11391,\"method_set_status_limit_1_offline\",4),def(11390,"
                  "\"method_set_status_limit_1\",4)])",
                  "CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                  "host: getValue(7, 11290 func1_AI_target_mode)", "CDDVariable::putHandling(0,true)",
                  "CDDVariable::putHandling(1,true)"}));
    const CDDVariable& quality = static_cast<const CDDVariable&>(*item);
    EXPECT_EQ(quality.getClass()->getClassInfo(9), std::optional<bool>(true));
    EXPECT_EQ(quality.getClass()->getClassInfo(15), std::optional<bool>(true));
    EXPECT_EQ(str(quality.getLabel()), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |sp|Calidad");
}

// =============================================================================================
// Filter time, channel, modes, alarm summaries, batch identifiers and scales

TEST_F(ParameterSelectionTest, FilterTimeAndChannel) {
    // A highest range number of 0 means one range with index 0, here from 0 to 300. Variables
    // without a range put -1 instead. The lower bound is a double and the upper one an integer,
    // and the formatted texts check these types too.
    const CDDVariable& ftime = variable(11286);
    const CDDType& type = *ftime.getTypeInfo();
    EXPECT_EQ(*type.getMaxRangeNo(), 0);
    EXPECT_EQ(om_trace::format(*type.getMinValues(0)), "double:0");
    EXPECT_EQ(om_trace::format(*type.getMaxValues(0)), "int:300");
    EXPECT_EQ(defaultValue(ftime), "int:1");
    EXPECT_EQ(str(ftime.getConstantUnit()), "s");
    EXPECT_EQ(handling(ftime), "read, write");
    // The channel offers a single value but is still writable and has no default, unlike the class
    // variables, whose one value is read-only.
    const CDDVariable& channel = variable(11289);
    EXPECT_EQ(enumerators(channel), std::vector<std::int32_t>{273});
    EXPECT_EQ(*channel.getTypeInfo()->getSize(), 2);
    EXPECT_EQ(defaultValue(channel), "<unset>");
    EXPECT_EQ(handling(channel), "read, write");
}

// The status-limit methods against every quality of the status's enumeration (Good 32-41,
// Uncertain 16-23, Bad 0-7) and values beside 32 and 48 outside it: only 32 and 48 reset a limit,
// and the output's only in MAN (16), not in the modes next to it.
TEST_F(ParameterSelectionTest, StatusLimitsResetOnlyForQuality32Or48) {
    struct Case {
        std::int32_t quality, mode;
    };
    // Thirty qualities in manual mode plus two qualities in each of six other modes make 42 cases,
    // and both methods run them all.
    std::vector<Case> cases;
    // The first 23 values are those a user can pick in manual mode, so 2 and 5 are absent. The
    // rest surround 32 and 48: direct neighbours, the negative, and 112, which contains the bits
    // of 48 and would pass a bit test but not a comparison.
    for (const std::int32_t quality : {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20,  21,
                                       22, 23, 0,  1,  3,  4,  6,  7,  31, 47, 48, 49, 64, 112, -32})
        cases.push_back({quality, 16});
    // 15 and 17 are the direct neighbours of 16, and 48 contains its bit, so a test of the bit
    // instead of the value would show up here.
    for (const std::int32_t mode : {15, 17, 8, 0, 48, -16}) {
        cases.push_back({32, mode});
        cases.push_back({48, mode});
    }
    for (const std::int32_t method : {ids::method_set_status_limit_1, ids::method_set_status_limit_1_offline}) {
        for (const Case& c : cases) {
            const std::string where =
                std::to_string(method) + " quality " + std::to_string(c.quality) + " mode " + std::to_string(c.mode);
            set(ids::func1_AI_simulate_status_quality, CDDCommonVariant(c.quality));
            set(ids::func1_AI_target_mode, CDDCommonVariant(c.mode));
            set(ids::func1_AI_out_status_quality, CDDCommonVariant(c.quality));
            // One quality is set for both the simulated and the output status, so the two halves
            // of the method differ only through the mode.
            run(method);
            const bool good = c.quality == 32 || c.quality == 48;
            // The simulated limit is reset whatever the mode is. After that, the mode and the
            // output quality are both read before anything is decided, even if the mode already
            // rules the reset out. With quality 48 in mode 8, one limit is written as 0 and the
            // other is left alone; the commit follows in all cases.
            std::vector<std::string> body = {"getIntValue(func1_AI_simulate_status_quality)"};
            if (good) body.push_back("putIntValue(func1_AI_simulate_status_limit, 0)");
            body.insert(body.end(), {"getIntValue(func1_AI_target_mode)", "getIntValue(func1_AI_out_status_quality)"});
            if (good && c.mode == 16) body.push_back("putIntValue(func1_AI_out_status_limit, 0)");
            body.push_back("commitValues()");
            EXPECT_TRUE(ran(body)) << where;
        }
    }
}

// All three modes offer 8, 16 and 128 and start at 8. Only the target mode can be written, and
// only 11291 carries class flag 9.
TEST_F(ParameterSelectionTest, ModesDefaultToAutoAndOnlyTheTargetIsWritable) {
    struct Case {
        std::int32_t id;
        const char* handling;
        bool classNine;
    };
    const Case cases[] = {{11290, "read, write", false}, {11291, "read", true}, {11293, "read", false}};
    for (const Case& c : cases) {
        const CDDVariable& v = variable(c.id);
        EXPECT_EQ(handling(v), c.handling) << name(c.id);
        EXPECT_EQ(enumerators(v), (std::vector<std::int32_t>{8, 16, 128})) << name(c.id);
        EXPECT_EQ(defaultValue(v), "int:8") << name(c.id);
        // The expected optional is set in both cases, so the flag has to have been put to false
        // where it does not apply; an unset flag would fail.
        EXPECT_EQ(v.getClass()->getClassInfo(9), std::optional<bool>(c.classNine)) << name(c.id);
    }
    // The permitted modes are bits that can be combined, so they sit in a bit enumerator set,
    // while the default is still the single value 8.
    const CDDVariable& permitted = variable(11292);
    const CDDBitEnumeratorSet& bits = *permitted.getTypeInfo()->getBitEnumeratorSet();
    ASSERT_EQ(bits.size(), 3u);
    EXPECT_EQ(bits.at(2).getValue(), 128);
    EXPECT_EQ(bits.at(2).getMethod()->getID(), 0) << "an empty definition, no method";
    EXPECT_EQ(defaultValue(permitted), "int:8");
    EXPECT_EQ(handling(permitted), "read");
}

// The four summaries share one layout. The only text line expected is the empty label; there is no
// help, and no handling is put, not even the clearing pair.
TEST_F(ParameterSelectionTest, AlarmSummariesHaveBitsButNoTextsAndNoHandling) {
    for (std::int32_t id = 11294; id <= 11297; ++id) {
        const auto lines = trace(id);
        const auto& v = static_cast<const CDDVariable&>(*item);
        EXPECT_EQ(traces::only(lines, {"CDDVariable::putLabel", "CDDVariable::putHelp", "CDDVariable::putHandling"}),
                  std::vector<std::string>{"CDDVariable::putLabel(\"\")"})
            << name(id);
        const CDDBitEnumeratorSet& bits = *v.getTypeInfo()->getBitEnumeratorSet();
        std::vector<std::int32_t> values;
        for (std::size_t i = 0; i < bits.size(); ++i) values.push_back(bits.at(i).getValue());
        // The bits are given by value, not by position: 512 is bit 9 and 32768 is bit 15. The
        // highest index is likewise the value 32768, and the gap between 4096 and 32768 belongs to
        // the expected list.
        EXPECT_EQ(values, (std::vector<std::int32_t>{512, 1024, 2048, 4096, 32768})) << name(id);
        EXPECT_EQ(*v.getTypeInfo()->getMaxBitEnumIndex(), 32768);
        EXPECT_EQ(defaultValue(v), "<unset>");
    }
}

// The first identifier takes 4 bytes and the other three 2 each; all are unsigned and start at 0.
// The scales start at 1 for the upper and 0 for the lower value, as doubles, so the default span
// is 1 and not 0.
TEST_F(ParameterSelectionTest, BatchIdentifiersAndScales) {
    for (const auto& [id, size] :
         {std::pair{11298, 4}, std::pair{11299, 2}, std::pair{11300, 2}, std::pair{11301, 2}}) {
        const CDDVariable& v = variable(id);
        EXPECT_EQ(*v.getTypeInfo()->getSize(), size) << name(id);
        EXPECT_EQ(str(v.getTypeInfo()->getDisplayFormat()), "%u");
        EXPECT_EQ(defaultValue(v), "int:0");
        EXPECT_EQ(handling(v), "read, write");
    }
    for (const auto& [id, value] : {std::pair{11306, "double:1"}, std::pair{11307, "double:0"},
                                    std::pair{11308, "double:1"}, std::pair{11309, "double:0"}}) {
        const CDDVariable& v = variable(id);
        EXPECT_EQ(defaultValue(v), value) << name(id);
        EXPECT_EQ(handling(v), "read, write");
        // The defaults of the scales are fixed numbers, unlike the default of the hysteresis,
        // which reads the output scale to work out its own.
        EXPECT_EQ(valueReads(), 0u);
    }
    EXPECT_EQ(str(variable(11306).getLabel()),
              "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |sp|Valor final");
}

}  // namespace
