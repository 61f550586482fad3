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
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kStatusLocking = 8088;
constexpr std::int32_t kTargetMode = 11290;
constexpr std::int32_t kOutValueDiagnostic = 11302;
constexpr std::int32_t kOutValue = 11303;
constexpr std::int32_t kQuality = 11304;
constexpr std::int32_t kLimit = 11305;
constexpr std::int32_t kOutUnit = 11310;
constexpr std::int32_t kDecimalPoint = 11312;

std::string name(std::int32_t id) { return catalogue::item(id).name; }
std::string str(const std::optional<CStrPP>& text) { return text ? text->c_str() : "<unset>"; }

class FunctionBlockTest : public BuiltModuleTest {
protected:
    const CDDVariable& variable(std::int32_t id) { return calculate<CDDVariable>(id); }
    const CDDMenu& menu(std::int32_t id) { return calculate<CDDMenu>(id); }

    // A menu's entries as "name", "name (read-only)" or, for a member item, "name: description".
    std::vector<std::string> entries(std::int32_t id) {
        const CDDMenuItemList* list = menu(id).getMenuItems();
        std::vector<std::string> shown;
        for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
            const CDDMenuItem& entry = list->at(i);
            std::string line = entry.getDefinition()->getName().c_str();
            if (entry.getQualification(1) == std::optional<bool>(true)) line += " (read-only)";
            if (entry.getDescription()) line += ": " + str(entry.getDescription()) + " / help " + str(entry.getHelp());
            shown.push_back(line);
        }
        return shown;
    }

    static std::vector<std::int32_t> enumerators(const CDDVariable& v) {
        std::vector<std::int32_t> values;
        const CDDEnumeratorSet& set = *v.getTypeInfo()->getEnumeratorSet();
        for (std::size_t i = 0; i < set.size(); ++i) values.push_back(*set.at(i).getValue());
        return values;
    }

    static std::string handling(const CDDVariable& v) {
        if (v.getHandlings().empty()) return "none";
        const bool read = v.getHandling(1) == std::optional<bool>(true);
        const bool write = v.getHandling(0) == std::optional<bool>(true);
        return write ? (read ? "read, write" : "write") : (read ? "read" : "-");
    }

    static std::vector<std::string> actions(const CDDVariable& v) {
        std::vector<std::string> names;
        if (v.getPostEditActions() == nullptr) return {"<unset>"};
        for (std::size_t i = 0; i < v.getPostEditActions()->size(); ++i)
            names.push_back(v.getPostEditActions()->at(i).getName().c_str());
        return names;
    }

    static std::string defaultValue(const CDDVariable& v) {
        const auto& value = v.getTypeInfo()->getDefaultValue();
        return value ? om_trace::format(*value) : "<unset>";
    }

    // The lines of a trace that start with one of the prefixes, in order.
    static std::vector<std::string> only(const std::vector<std::string>& lines, std::initializer_list<const char*> prefixes) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return line.rfind(p, 0) == 0; }))
                kept.push_back(line);
        return kept;
    }

    static std::vector<std::string> resetHandlingLines() {
        return {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
    }
};

// =============================================================================================
// Parameter-selection module

TEST_F(FunctionBlockTest, VariablesSetTheirGroupsInTheirOwnOrder) {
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
                                 "CDDType::putSize(1)", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%d\")",
                                 "CDDType::putEditFormat(\"%d\")", "CDDType::putMaxRangeNo(-1)",
                                 "CDDObject::putAttributesAvailable(true)"},
                            }));
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(FunctionBlockTest, ModuleVariablesAndTheirDefaults) {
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
        EXPECT_EQ(v.getClass()->getClassInfo(12), std::optional<bool>(true)) << name(c.id);
    }
}

// The record of position nn names the item at that position: levels, temperatures, distances.
TEST_F(FunctionBlockTest, MappedParameterRecordsNameTheItemsOfTheDefaultMenu) {
    for (std::int32_t nn = 0; nn < 30; ++nn) {
        const std::int32_t k = nn % 10 + 1;
        const std::int32_t position = (nn < 10 ? 8391 : nn < 20 ? 8260 : 8253) + 188 * (k - 1);
        const std::string expected = "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|" + name(position) + "|  " +
                                     std::to_string(nn) + "|online\"";
        const CDDVariable& v = variable(11176 + nn);
        EXPECT_EQ(defaultValue(v), expected);
        EXPECT_EQ(*v.getTypeInfo()->getSize(), 200);
        EXPECT_EQ(handling(v), "read, write");
    }
    EXPECT_EQ(defaultValue(variable(11176)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|LEVolumeValue_1|  0|online\"");
    EXPECT_EQ(defaultValue(variable(11186)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|USSensorTemperature_DegC_1|  10|online\"");
    EXPECT_EQ(defaultValue(variable(11205)),
              "text:\"modParameterSelect_online|PS_TAB_0_DefaultMenu|USSensorValue_mm_10|  29|online\"");
    const auto& defaultMenu = entries(11166);
    ASSERT_EQ(defaultMenu.size(), 30u);
    EXPECT_EQ(defaultMenu[0], "LEVolumeValue_1");
    EXPECT_EQ(defaultMenu[10], "USSensorTemperature_DegC_1");
    EXPECT_EQ(defaultMenu[29], "USSensorValue_mm_10");
}

TEST_F(FunctionBlockTest, ModuleMenus) {
    struct Case {
        std::int32_t id;
        std::int32_t access;
        const char* label;
        std::vector<std::string> entries;
    };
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
    for (const Case& c : cases) {
        EXPECT_EQ(entries(c.id), c.entries) << name(c.id);
        EXPECT_EQ(static_cast<int>(*menu(c.id).getAccess()), c.access) << name(c.id);
        EXPECT_EQ(str(menu(c.id).getLabel()), c.label) << name(c.id);
        EXPECT_FALSE(menu(c.id).getHelp().has_value()) << name(c.id);
    }
    const auto dynamic = entries(11168);
    ASSERT_EQ(dynamic.size(), 30u);
    EXPECT_EQ(dynamic.front(), "PS_TAB_0_MappedParamID_00");
    EXPECT_EQ(dynamic.back(), "PS_TAB_0_MappedParamID_29");
    // Access, the label pair, the list before its first item.
    EXPECT_EQ(trace(11171), (std::vector<std::string>{
                                "CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"root menu\")",
                                "CDDMenu::setMenuItems(CDDMenuItemList[0])",
                                "CDDMenuItemList::Add(item(def(11172,\"Measuredvalues_MENU\",2)),-1,-1)",
                                "CDDObject::putAttributesAvailable(true)"}));
}

// =============================================================================================
// The measured-value collection and its member menus

TEST_F(FunctionBlockTest, MeasuredValueCollectionNamesThirtyValues) {
    const auto& mv = calculate<CDDCollection>(11167);
    EXPECT_EQ(str(mv.getLabel()), "");
    const CDDMemberSet& members = *mv.getMemberSet();
    ASSERT_EQ(members.size(), 30u);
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
        EXPECT_TRUE(m.hasHelp());
        EXPECT_EQ(std::string(m.getHelp().c_str()), "");
    }
    EXPECT_TRUE(host.log().calls().empty());
}

// Each member item: the collection, the member, the collection again for the texts.
TEST_F(FunctionBlockTest, MemberItemsAskForTheCollectionTwiceAndTheMemberOnce) {
    EXPECT_EQ(entries(11174), (std::vector<std::string>{"LEVolumeValue_1: |en|level 1|de|F\xFCllstand 1 / help ",
                                                        "LEVolumeValue_2: |en|level 2|de|F\xFCllstand 2 / help "}));
    std::vector<std::string> expected;
    for (const char* member : {"LE_1", "LE_2"})
        expected.insert(expected.end(), {"getModel()", "getObject(7, 11167 MV)", "getModel()",
                                         std::string("getMember(7, 11167 MV, ") + member + ")", "getModel()",
                                         "getObject(7, 11167 MV)"});
    EXPECT_EQ(host.log().calls(), expected);
    // Each item gets its definition before its texts, no qualification, and is appended last.
    const auto lines = only(trace(11174), {"CDDMenuItem", "CDDMenu::"});
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 8),
              (std::vector<std::string>{"CDDMenuItem::putDefinition(def(8391,\"LEVolumeValue_1\",0))",
                                        "CDDMenuItem::putDescription(\"|en|level 1|de|F\xFCllstand 1\")",
                                        "CDDMenuItem::putHelp(\"\")",
                                        "CDDMenuItemList::Add(item(def(8391,\"LEVolumeValue_1\",0)),-1,-1)"}));
}

TEST_F(FunctionBlockTest, MeasuredValueMenusListTheLevelMembers) {
    std::vector<std::string> levels;
    for (int k = 1; k <= 10; ++k)
        levels.push_back("LEVolumeValue_" + std::to_string(k) + ": |en|level " + std::to_string(k) + "|de|F\xFCllstand " +
                         std::to_string(k) + " / help ");
    EXPECT_EQ(entries(11172), levels);
    EXPECT_EQ(str(menu(11172).getLabel()), "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale");
    std::vector<std::string> header = {"RBDeviceTag23 (read-only)"};
    header.insert(header.end(), levels.begin(), levels.end());
    header.push_back("RBDeviceName (read-only)");
    EXPECT_EQ(entries(11173), header);
    EXPECT_EQ(str(menu(11173).getLabel()), "measured values");
}

// A host that answers collection and member questions with nothing, on request.
class ForgetfulModel final : public DDModel {
public:
    explicit ForgetfulModel(ReferenceModel& model) : model_(model) {}
    void addObject(CDDObject* item) override { model_.addObject(item); }
    void putRequestItems(CDDTransactionRef* c, CDDDefinitionSet* s) override { model_.putRequestItems(c, s); }
    void putReplyItems(CDDTransactionRef* c, CDDDefinitionSet* s) override { model_.putReplyItems(c, s); }
    void putDependentUnits(CDDDefinition* v, CDDDefinitionSet* s) override { model_.putDependentUnits(v, s); }
    CDDBlock* getBlock(Context c, CDDDefinition* b) override { return model_.getBlock(c, b); }
    CDDObject* getObject(Context c, CDDDefinition* d) override {
        ++objectCalls;
        return objectCalls == forgetObjectCall ? nullptr : model_.getObject(c, d);
    }
    CDDObject* getMember(Context c, CDDObject* o, CStrPP n) override {
        return forgetMembers ? nullptr : model_.getMember(c, o, std::move(n));
    }
    CDDObject* getArrayElement(Context c, CDDDefinition* a, std::int32_t i) override { return model_.getArrayElement(c, a, i); }
    CDDObject* dereference(Context c, CDDObject* e) override { return model_.dereference(c, e); }
    CDDCommonVariant* getValue(Context c, CDDDefinition* v) override { return model_.getValue(c, v); }

    int objectCalls = 0;
    int forgetObjectCall = 0;  // 1-based; 0: none
    bool forgetMembers = false;

private:
    ReferenceModel& model_;
};

class ForgetfulHost final : public CalculationHost {
public:
    explicit ForgetfulHost(ReferenceHost& host) : host_(host), model(host.model()) {}
    MethodRuntime* getMethodRuntime(Context c) override { return host_.getMethodRuntime(c); }
    DDModel* getModel() override { return &model; }
    Reporter* getReporter() override { return host_.getReporter(); }

private:
    ReferenceHost& host_;

public:
    ForgetfulModel model;
};

TEST_F(FunctionBlockTest, AMissingCollectionOrMemberLeavesTheMemberItemOut) {
    ForgetfulHost forgetful(host);
    calculation.init(&forgetful);
    struct Case {
        const char* what;
        int forgetObjectCall;
        bool forgetMembers;
    };
    const Case cases[] = {
        {"no collection", 1, false}, {"no member", 0, true}, {"no collection for the texts", 3, false}};
    for (const Case& c : cases) {
        forgetful.model.objectCalls = 0;
        forgetful.model.forgetObjectCall = c.forgetObjectCall;
        forgetful.model.forgetMembers = c.forgetMembers;
        // PS_TAB_1_DefaultMenu: the first of its two members is left out.
        const auto shown = entries(11174);
        EXPECT_EQ(shown, (std::vector<std::string>{"LEVolumeValue_2: |en|level 2|de|F\xFCllstand 2 / help "}))
            << c.what << ::testing::PrintToString(shown);
        if (c.forgetMembers) EXPECT_TRUE(shown.size() == 1u);
    }
    calculation.init(&host);
}

// =============================================================================================
// Block headers

TEST_F(FunctionBlockTest, TagDescriptionsAreWritableOnlyInTheLockingStates3To5) {
    struct Case {
        CDDCommonVariant locking;
        std::size_t reads;
        const char* handling;
    };
    const Case cases[] = {
        {CDDCommonVariant(0), 1, "read"},   {CDDCommonVariant(2), 1, "read"},         {CDDCommonVariant(3), 2, "read, write"},
        {CDDCommonVariant(5), 2, "read, write"}, {CDDCommonVariant(6), 2, "read"}, {CDDCommonVariant(9), 2, "read"},
        {CDDCommonVariant(), 1, "read"},
    };
    for (const std::int32_t id : {11217, 11227}) {
        for (const Case& c : cases) {
            set(kStatusLocking, c.locking);
            EXPECT_EQ(handling(variable(id)), c.handling) << name(id) << " " << om_trace::format(c.locking);
            EXPECT_EQ(valueReads(), c.reads) << name(id) << " " << om_trace::format(c.locking);
        }
    }
    // Class and type before the label; write before read.
    set(kStatusLocking, 4);
    EXPECT_EQ(trace(11227), concat({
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

TEST_F(FunctionBlockTest, HeaderVariablesHaveAnEmptyLabelNoHandlingAndTheirFormat) {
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
        EXPECT_EQ(only(lines, {"CDDVariable::putLabel"}), std::vector<std::string>{"CDDVariable::putLabel(\"\")"});
        EXPECT_EQ(lines.front(), "CDDVariable::putLabel(\"\")");
        EXPECT_TRUE(host.log().calls().empty());
    }
}

// =============================================================================================
// Class variables

TEST_F(FunctionBlockTest, ClassVariablesOfferTheirOneValueReadOnly) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* description;
    };
    const Case cases[] = {
        {11274, 2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |sp|Bloque de funci\xF3n"},
        {11275, 1, "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |sp|Entrada"},
        {11276, 1, "Analog Input  |de|Analogeingang  |fr|Entr\xE9" "e analogique  |it|Ingresso analogico  |sp|Entrada anal\xF3gica"},
    };
    for (const Case& c : cases) {
        const CDDVariable& v = variable(c.id);
        EXPECT_EQ(enumerators(v), std::vector<std::int32_t>{c.value});
        EXPECT_EQ(str(v.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()), c.description);
        EXPECT_EQ(*v.getTypeInfo()->getMaxEnumIndex(), c.value);
        EXPECT_EQ(handling(v), "read");
        EXPECT_TRUE(v.getHelp().has_value());
    }
    const CDDVariable& reserve = variable(11273);
    EXPECT_EQ(handling(reserve), "none");
    EXPECT_FALSE(reserve.getHelp().has_value());
    EXPECT_EQ(str(reserve.getTypeInfo()->getDisplayFormat()), "%d");
}

// =============================================================================================
// Alarm limits

