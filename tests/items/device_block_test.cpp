// The device block's variables (IDs 7358-7520, 8078-8096, 8117-8193): the call order of each
// form, the families (templates and block instances, cards, block counts), the texts byte for
// byte, and the conditions: copy lists chosen by their list selector, identification values and
// order codes writable by locking status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"
#include "tests/support/traces.h"

namespace {

// Checks what the calculation writes into the variables of the device block and in which order. A
// test puts host values in place where they matter and calculates a definition by its ID; the
// result stays in the fixture's item, which variable, writable and enumeratorValues read, so they
// describe the latest calculation only. Order tests compare complete call records joined from
// small builders, while family tests look at the finished attributes. Variables with conditions
// are run over several selector or locking status values, and their host reads are checked along
// with the result.
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kLsCopyLevel = ids::RBLSCopyLevel;
constexpr std::int32_t kLsCopySensor = ids::RBLSCopySensor;

using Lines = std::vector<std::string>;

// The builders return lines in the form and order of the call record, so a changed step has to be
// changed in one place for the expected lists that use it. The member functions after them look at
// the item calculated last and need a calculation to have run first.
class DeviceBlockTest : public BuiltModuleTest {
protected:
    // Building blocks of expected call records.
    static Lines label(const std::string& text) {
        // A label takes two lines, the reset and then the text, and an empty text makes no
        // exception. emptyLabel below is the one-line form for variables that get the reset alone.
        return {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + text + "\")"};
    }
    static Lines emptyLabel() { return {"CDDVariable::putLabel(\"\")"}; }
    static Lines help(const std::string& text) {
        return {"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"" + text + "\")"};
    }
    // The reset lines come first, then one line per code in the order given, so {9, 14} and {14,
    // 9} expect different records.
    static Lines classes(std::initializer_list<int> codes) {
        Lines lines = resetClassLines("CDDVariableClass");
        for (const int code : codes)
            lines.push_back("CDDVariableClass::putClassInfo(" + std::to_string(code) + ",true)");
        return lines;
    }
    // Code 0 is write and code 1 is read. Both are switched off first, then the listed ones are
    // switched on in the given order: {1, 0} and {0, 1} end in the same access but are different
    // records.
    static Lines handling(std::initializer_list<int> handlings) {
        Lines lines = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
        for (const int h : handlings) lines.push_back("CDDVariable::putHandling(" + std::to_string(h) + ",true)");
        return lines;
    }
    // The steps that unsigned integers share. A variable's own formats follow as further calls
    // that replace %u. In the rows below, maxRangeNo is 0 where one range follows and -1 where
    // none does.
    static Lines unsignedType(int size, int maxRangeNo) {
        return {"CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(" + std::to_string(size) + ")",
                "CDDType::putScalingFactor(1)",         "CDDType::putDisplayFormat(\"%u\")",
                "CDDType::putEditFormat(\"%u\")",       "CDDType::putMaxRangeNo(" + std::to_string(maxRangeNo) + ")"};
    }
    static Lines enumerator(int value, const std::string& text) { return traces::enumeratorLines(value, text); }
    static Lines available() { return {"CDDObject::putAttributesAvailable(true)"}; }

    // The cast is unchecked, so the item must have been calculated from the ID of a variable, not
    // from that of a command.
    const CDDVariable& variable() const { return static_cast<const CDDVariable&>(*item); }
    // A write handling that was never put counts as not writable.
    bool writable() const { return variable().getHandling(HandlingWrite).value_or(false); }
    // The leading :: is needed: inside the class the member name hides the free function, and the
    // call with an argument would not compile.
    std::vector<std::int32_t> enumeratorValues() const { return ::enumeratorValues(*variable().getTypeInfo()); }
};

// --- the constant form of IDs 7358-7520 ---------------------------------------------------------

TEST_F(DeviceBlockTest, ConstantFormOrdersItsStepsAlike) {
    // Each row holds the complete record, so a call that is added, dropped or moved fails it. Some
    // literals are split after an escape such as \xFC because the next letter is a hex digit:
    // joined up, the c of "cksetzen" would be read as part of the number.
    struct Case {
        std::int32_t id;
        const char* what;
        Lines expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {7436, "SYTarget: no label, so the empty label once before the classes; one integer range",
         concat({emptyLabel(), classes({14}), handling({1, 0}), unsignedType(1, 0),
                 {"CDDType::putMinValues(0,int:0)", "CDDType::putMaxValues(0,int:255)"}, available()})},
        {7359, "RBDeviceTag: its label after the classes",
         concat({classes({14}), label("device marking|de|Ger\xE4tebezeichn."), handling({1, 0}),
                 {"CDDVariable::setTypeInfo(CDDType(7))", "CDDType::putSize(32)"}, available()})},
        {7407, "RBDownloadMode: a label that is itself empty is put twice, after the classes",
         concat({classes({14}), label(""), handling({1, 0}),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(2)"},
                 enumerator(0, "parameter only"), enumerator(1, "param+cust.map"), enumerator(2, "mapping only"),
                 available()})},
        {7411, "RBIdentNumberSelector: its default before the enumerators, so index 0",
         concat({classes({14}), label("|en|ident number|de|Ident Number|es|numero ident.|fr|Numero ident.|it|Numero ident."),
                 handling({1, 0}),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(0)",
                  "CDDType::putDefaultValue(int:1)"},
                 enumerator(0, "profile"), enumerator(1, "manufacturer"), available()})},
        {7425, "DYResetBlock_1: an empty help text, put twice after the label",
         concat({classes({14}), label("|en|reset|de|R\xFC" "cksetzen|es|borrar|it|reset|nl|reset|fr|Remise \xE0 z\xE9ro"),
                 help(""), handling({1, 0}), unsignedType(2, 0),
                 {"CDDType::putMinValues(0,int:0)", "CDDType::putMaxValues(0,int:65535)"}, available()})},
        {7409, "RBPAProfileRevision: read-only text with a text default last",
         concat({classes({14}), label("|en|profile version|de|Profile Version"), handling({1}),
                 {"CDDVariable::setTypeInfo(CDDType(7))", "CDDType::putSize(32)", "CDDType::putDefaultValue(text:\"3.0\")"},
                 available()})},
        {7410, "RBIdentNumber: class 9 before 14, read only, no range",
         concat({emptyLabel(), classes({9, 14}), handling({1}), unsignedType(2, -1), available()})},
        {7489, "RefDistanceAmplitude_dB_1: unit before the type, own formats, double range",
         concat({classes({9, 14}), label("|en|ref.dist.ampl"), handling({1}),
                 {"CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"dB\")",
                  "CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")",
                  "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)", "CDDType::putDisplayFormat(\"5.1f\")",
                  "CDDType::putEditFormat(\".f\")", "CDDType::putMinValues(0,double:-999999)",
                  "CDDType::putMaxValues(0,double:999999)"},
                 available()})},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trace(c.id), c.expected);
        // These variables depend on no host value, so calculating them must leave the log empty.
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(DeviceBlockTest, TemplatesAndInstancesShareTheirAttributes) {
    struct Family {
        std::int32_t templateId;
        std::int32_t lastInstance;
    };
    const std::vector<Family> families = {
        {7412, 7413}, {7422, 7423}, {7424, 7425}, {7436, 7437}, {7442, 7443},  // display and sync blocks
        {7444, 7454}, {7455, 7465}, {7466, 7476}, {7477, 7487},                // sensor blocks
    };
    for (const Family& f : families)
        for (const std::int32_t id : {f.templateId + 1, (f.templateId + f.lastInstance + 1) / 2, f.lastInstance}) {
            // Three picks stand for the family: the first, a middle and the last instance. For
            // 7444 to 7454 they are 7445, 7449 and 7454. The + 1 rounds the middle up, so the pair
            // 7412 and 7413 gives 7413 each time; without it the middle would be the template,
            // compared with itself.
            SCOPED_TRACE(id);
            EXPECT_EQ(trace(id), trace(f.templateId));
        }
}

TEST_F(DeviceBlockTest, ReferenceResultTemplatesKeepTheirOwnEditFormat) {
    struct Case {
        std::int32_t templateId;
        const char* label;
        bool dB;
    };
    const std::vector<Case> cases = {
        {7488, "|en|ref.dist.ampl", true}, {7499, "RefDistAmplWC", true}, {7510, "|en|ref.dist.found", false}};
    for (const Case& c : cases)
        for (std::int32_t k = 0; k <= 10; k += 5) {
            // k takes 0, 5 and 10, which are the template itself, a middle and the last instance:
            // 7488, 7493 and 7498 for the first family. The next family starts right after, at
            // 7499.
            const std::int32_t id = c.templateId + k;
            SCOPED_TRACE(id);
            const CDDType& type = *calculate<CDDVariable>(id).getTypeInfo();
            EXPECT_EQ(text(variable().getLabel()), c.label);
            EXPECT_EQ(text(variable().getConstantUnit()), c.dB ? "dB" : "<unset>");
            EXPECT_EQ(text(type.getDisplayFormat()), "5.1f");
            // Only the edit format separates the template, 5.1f, from its instances, .f, so these
            // families could not pass the sharing test above.
            EXPECT_EQ(text(type.getEditFormat()), k == 0 ? "5.1f" : ".f");
            // No size is put for this type, so it must stay unset rather than become 0.
            EXPECT_FALSE(type.getSize().has_value());
            EXPECT_FALSE(writable());
        }
}

// --- copy selections ----------------------------------------------------------------------------------

TEST_F(DeviceBlockTest, CopyListsFollowTheirSelectorsCurrentValue) {
    // channels is the number of entries expected: selector value 0 offers ten, 1 two and 2 five,
    // while the other tested values, negative and unset included, give an empty list.
    struct Case {
        CDDCommonVariant selected;
        std::size_t channels;
    };
    const std::vector<Case> cases = {{0, 10}, {1, 2}, {2, 5}, {3, 0}, {-1, 0}, {CDDCommonVariant(), 0}};
    // firstCode is the enumerator value of the first channel, and the others follow without gaps.
    // 7362 and 7363 depend on the level selector, 7365 and 7366 on the sensor selector.
    struct Variable {
        std::int32_t id;
        std::int32_t selector;
        std::int32_t firstCode;
    };
    const std::vector<Variable> variables = {{7362, kLsCopyLevel, 30200},
                                             {7363, kLsCopyLevel, 30200},
                                             {7365, kLsCopySensor, 30210},
                                             {7366, kLsCopySensor, 30210}};
    for (const Case& c : cases)
        for (const Variable& v : variables) {
            SCOPED_TRACE(std::to_string(v.id) + " selected " + om_trace::format(c.selected));
            set(v.selector, c.selected);
            set(v.selector == kLsCopyLevel ? kLsCopySensor : kLsCopyLevel, 1);  // the other selector plays no part
            calculate<CDDVariable>(v.id);
            std::vector<std::int32_t> expected;
            // For 7365 with selector value 2 this gives 30210 to 30214.
            for (std::size_t j = 0; j < c.channels; ++j) expected.push_back(v.firstCode + static_cast<std::int32_t>(j));
            EXPECT_EQ(enumeratorValues(), expected);
            // The maximum index covers ten channels whatever the selector says: 30209 or 30219,
            // even when the list is empty.
            EXPECT_EQ(variable().getTypeInfo()->getMaxEnumIndex(), v.firstCode + 9);
            const std::string selectorName = v.selector == kLsCopyLevel ? "RBLSCopyLevel" : "RBLSCopySensor";
            // One getModel and one getValue mean that the selector is read a single time, even for
            // a value that matches no case, and not again for each comparison.
            EXPECT_EQ(host.log().calls(),
                      (Lines{"getModel()", "getValue(7, " + std::to_string(v.selector) + " " + selectorName + ")"}));
        }
}

TEST_F(DeviceBlockTest, CopySelectionReadsItsSelectorOnceAfterTheMaximumIndex) {
    set(kLsCopySensor, 1);
    // trace mixes the host calls into the library calls, which makes the place of the read
    // visible: after the maximum index and before the first enumerator. The host log alone would
    // not show that.
    const Lines lines = trace(ids::RBCopySensorSrc);
    // clang-format off
    const Lines expected = concat({
        classes({14}), label(""), handling({1, 0}),
        {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)", "CDDType::putMaxEnumIndex(30219)",
         "host: getModel()", "host: getValue(7, 7394 RBLSCopySensor)"},
        enumerator(30210, "sensor 1"), enumerator(30211, "sensor 2"), available(),
    });
    // clang-format on
    EXPECT_EQ(lines, expected);
}

TEST_F(DeviceBlockTest, LevelChannelTextsAreSixLanguagesWithTheUmlautAsOneByte) {
    set(kLsCopyLevel, 0);
    // This name hides the fixture's set function for the rest of the test, so the selector has to
    // be put in place before it.
    const auto& set = *calculate<CDDVariable>(7363).getTypeInfo()->getEnumeratorSet();
    ASSERT_EQ(set.size(), 10u);
    EXPECT_STREQ(set.at(9).getDescription()->c_str(),
                 "|en|level 10|de|F\xFCllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10");
    EXPECT_STREQ(set.at(0).getHelp()->c_str(), "");
}

// The counterpart of the copy lists: the entries come from the definition alone. 7394 is the
// sensor selector itself, and it offers 0, 1 and 2, the values for which the copy lists have
// entries.
TEST_F(DeviceBlockTest, FixedListsAskNothing) {
    struct Case {
        std::int32_t id;
        std::vector<std::int32_t> values;
    };
    const std::vector<Case> cases = {
        {7364, {0, 1}}, {7367, {0, 1}}, {7393, {0, 1, 2}}, {7394, {0, 1, 2}}, {7360, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calculate<CDDVariable>(c.id);
        EXPECT_EQ(enumeratorValues(), c.values);
        EXPECT_EQ(valueReads(), 0u);
    }
}

// --- identification values and order codes opened by the locking status -----------------------------

TEST_F(DeviceBlockTest, LockingStatusOpensIdentificationValuesForWriting) {
    struct Item {
        std::int32_t id;
        bool openAtService;  // also writable at 4, "service unlock"
    };
    const std::vector<Item> items = {{8078, false}, {8079, true}, {8081, true}, {8083, false},
                                     {8084, false}, {8191, true}, {8192, true}};
    for (const Item& it : items)
        for (const std::int32_t status : {5, 4, 3, 0, 2, 6, 14}) {
            SCOPED_TRACE(std::to_string(it.id) + " at status " + std::to_string(status));
            set(kStatusLocking, status);
            // The host's own lines are not in this record, so the neighbour looked up below is a
            // library call whether or not a status read came in between.
            const Lines lines = libraryCalls(it.id);
            const bool open = status == 5 || (status == 4 && it.openAtService);
            EXPECT_EQ(writable(), open);
            EXPECT_EQ(variable().getHandling(HandlingRead), true);
            // Write is granted before read; reset first either way.
            const auto reset = std::find(lines.begin(), lines.end(), "CDDVariable::putHandling(1,false)");
            ASSERT_NE(reset, lines.end());
            // Of the two resets the one for code 1 comes last, so the next line is the first
            // grant: write for an open item, read for a closed one.
            EXPECT_EQ(reset[1], open ? "CDDVariable::putHandling(0,true)" : "CDDVariable::putHandling(1,true)");
            // The status is read again for the second state only when the first comparison fails.
            EXPECT_EQ(valueReads(), it.openAtService && status != 5 ? 2u : 1u);
        }
    set(kStatusLocking, CDDCommonVariant());  // no status at all: read only
    // 8191 opens at 5 and at 4; a missing status matches neither, so the variable stays closed.
    calculate<CDDVariable>(8191);
    EXPECT_FALSE(writable());
}

TEST_F(DeviceBlockTest, OrderCodeAndItsLocalTwinDifferInClassAndDefaultOnly) {
    set(kStatusLocking, 4);
    const std::string orderLabel =
        "|en|order code|de|Ger\xE4tebezeich.|es|codigo pedido|it|codice d'ordine|nl|bestelcode|fr|Code de commande";
    // Status 4 opens both variables, hence the handling with write before read. Everything but the
    // class code and the default text is fixed in the lambda, so a difference anywhere else
    // between the two fails one of the checks.
    const auto expected = [&](int classCode, const std::string& defaultText) {
        return concat({label(orderLabel),
                       classes({classCode}),
                       handling({0, 1}),
                       {"CDDVariable::setTypeInfo(CDDType(7))", "CDDType::putSize(23)",
                        "CDDType::putDefaultValue(text:\"" + defaultText + "\")"},
                       available()});
    };
    EXPECT_EQ(libraryCalls(8191), expected(11, "TLX40-Q47BDD62B"));
    EXPECT_EQ(libraryCalls(8192), expected(12, "TLX40-*****A***"));
}

// --- items with their own order -------------------------------------------------------------------------

TEST_F(DeviceBlockTest, OwnOrdersOfTheDeviceBlockSettings) {
    // These variables differ in their step order, so each row spells out its own. A format can be
    // put twice, first %u by the type step and then the variable's own, and the later call
    // decides. The place of the default matters too: for 8089 it precedes the formats and the
    // range, for 8091 it follows them.
    struct Case {
        std::int32_t id;
        const char* what;
        Lines expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {8089, "RBLockingCode: handling first; its default before its own formats, the formats before the range",
         concat({handling({1, 0}), label("|en|code|de|Code|es|c\xF3" "digo|it|codice|nl|code|fr|Code"), classes({11}),
                 unsignedType(2, 0),
                 {"CDDType::putDefaultValue(int:7306)", "CDDType::putDisplayFormat(\"5u\")", "CDDType::putEditFormat(\"5u\")",
                  "CDDType::putMinValues(0,int:0)", "CDDType::putMaxValues(0,int:65535)",
                  "CDDDefinitionList::Add(def(10215,\"post_edit_RBLockingCode\",4),-1,-1)",
                  "CDDVariable::setPostEditActions(list[def(10215,\"post_edit_RBLockingCode\",4)])"},
                 available()})},
        {8091, "RBResetCode_999: its default after the range, then its action",
         concat({handling({1, 0}), label("|en|reset|de|R\xFC" "cksetzen|es|borrar|it|reset|nl|reset|fr|Remise \xE0 z\xE9ro"),
                 help("|en|for reset code\xA0see manual|de|Zur Codeeingabe\xA0siehe Betriebsanl.|es|c\xF3" "digo de borrado\xA0ver manual"
                      "|it|per codice reset\xA0vedi manuale|nl|voor resetcode\xA0zie handboek|fr|pour code r.\xE0.z.\xA0voir mise en serv."),
                 classes({12}), unsignedType(2, 0),
                 {"CDDType::putDisplayFormat(\"5u\")", "CDDType::putEditFormat(\"5u\")", "CDDType::putMinValues(0,int:0)",
                  "CDDType::putMaxValues(0,int:65535)", "CDDType::putDefaultValue(int:0)",
                  "CDDDefinitionList::Add(def(10140,\"post_edit_RBResetCode_999\",4),-1,-1)",
                  "CDDVariable::setPostEditActions(list[def(10140,\"post_edit_RBResetCode_999\",4)])"},
                 available()})},
        {8092, "RBOpHourCounter_h: label first, a constant unit, its own display format only",
         concat({label("|en|operation hours|de|Betriebsstunden|es|horas funcionam.|it|ore funzionam.|nl|bedrijfsuren"
                       "|fr|heures fonction."),
                 classes({9}), handling({1}), {"CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"|en|h\")"},
                 unsignedType(4, -1), {"CDDType::putDisplayFormat(\"6u\")"}, available()})},
        {8087, "RBNrOfDecimalsUpTo3: handling first, its default before the enumerators",
         concat({handling({1, 0}), label("|en|no.of decimals|de|Nachkommast.|es|N\xBA de decimales|it|decimali|nl|aantal decim.|fr|D\xE9" "cimales"),
                 classes({11}),
                 {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(0)",
                  "CDDType::putDefaultValue(int:2)"},
                 enumerator(0, "x"), enumerator(1, "x.x"), enumerator(2, "x.xx"), enumerator(3, "x.xxx"), available()})},
        {8149, "RBDeviceStartUpFlags: the empty label alone, default then own display format",
         concat({emptyLabel(), classes({11}), handling({1}), unsignedType(1, -1),
                 {"CDDType::putDefaultValue(int:255)", "CDDType::putDisplayFormat(\"3u\")"}, available()})},
        {8188, "RBVAService: display format 0u, no default",
         concat({emptyLabel(), classes({11}), handling({1}), unsignedType(2, -1), {"CDDType::putDisplayFormat(\"0u\")"}, available()})},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trace(c.id), c.expected);
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(DeviceBlockTest, UnitSelectorsCarryTheirHelpTextsWithNoBreakSpaces) {
    const auto& distance = calculate<CDDVariable>(8085);
    EXPECT_EQ(
        text(distance.getHelp()),
        "|en|unit for calculation\xA0of distance|de|Einheit zur Berech-\xA0nung der Distanz|es|unidad de c\xE1lculo\xA0"
        "de distancia|it|unit\xE0 di calcolo \xA0"
        "della distanza|nl|eenheid voor\xA0"
        "afstandsberekening|fr|Unit\xE9 pour calcul\xA0"
        "de distance");
    EXPECT_EQ(enumeratorValues(), (std::vector<std::int32_t>{1010, 1018, 1013, 1019}));  // as listed, not sorted
    ASSERT_NE(distance.getPostEditActions(), nullptr);

    // From here on the fixture's item is the temperature variable, so the checks on distance have
    // to be finished by now.
    const auto& temperature = calculate<CDDVariable>(8086);
    // The first 31 bytes reach past the no-break space: 4 for the language mark, 19 for the words,
    // 1 for \xA0 and 7 for the start of the next word. A two-byte encoding of the space would
    // shift the text and fail.
    EXPECT_EQ(text(temperature.getHelp()).substr(0, 31), "|en|unit of temperature\xA0measuri");
    EXPECT_STREQ(temperature.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()->c_str(),
                 "|en|\xB0"
                 "C|de|\xB0"
                 "C|es|\xB0"
                 "C|it|\xB0"
                 "C|nl|\xB0"
                 "C|fr|\xB0"
                 "C");
}

// The states run from 0 to 14 without gaps. The default 3 is the one described as unlocked, yet it
// is not among the statuses that open identification values in the test above, which are 5 and,
// for some items, 4. The status itself is read only.
TEST_F(DeviceBlockTest, LockingStatusOffersFifteenStatesAndDefaultsToUnlocked) {
    const auto& status = calculate<CDDVariable>(kStatusLocking);
    std::vector<std::int32_t> expected;
    for (std::int32_t v = 0; v <= 14; ++v) expected.push_back(v);
    EXPECT_EQ(enumeratorValues(), expected);
    EXPECT_TRUE(*status.getTypeInfo()->getDefaultValue() == CDDCommonVariant(3));
    const auto& states = *status.getTypeInfo()->getEnumeratorSet();
    EXPECT_STREQ(states.at(0).getDescription()->c_str(),
                 "|en|switch locked|de|HW verriegelt|es|int, bloqueo|it|blocco HW|nl|schak.vergren.|fr|Verrouill. HW");
    EXPECT_STREQ(states.at(3).getDescription()->c_str(),
                 "|en|unlocked|de|entriegelt|es|desbloqueado|it|sbloccato|nl|niet vergrend.|fr|d\xE9verrouill\xE9");
    EXPECT_FALSE(status.getHandling(HandlingWrite).value_or(false));
}

// --- families of the device block -----------------------------------------------------------------------

TEST_F(DeviceBlockTest, CardLabelsCarryTheCardNumber) {
    // The rows fit four consecutive IDs per card, in the order name, serial no, hwversion, hwrev,
    // so an ID is 8117 + 4 * (card - 1) + position. The name of card 5 is 8117 + 16 = 8133, and
    // the last entry of card 8 is 8117 + 28 + 3 = 8148.
    struct Case {
        std::int32_t id;
        const char* label;
        std::int32_t type;
        std::int32_t size;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {8117, "|en|card1 name", 7, 23},      {8118, "|en|card1 serial no", 7, 16}, {8119, "|en|card1 hwversion", 3, 1},
        {8120, "|en|card1 hwrev", 3, 1},      {8133, "|en|card5 name", 7, 23},      {8146, "|en|card8 serial no", 7, 16},
        {8148, "|en|card8 hwrev", 3, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CDDType& type = *calculate<CDDVariable>(c.id).getTypeInfo();
        EXPECT_EQ(text(variable().getLabel()), c.label);
        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        // Of the two types here only the integer, type 3, has formats: its display format is
        // replaced by 3u, while its edit format stays at the %u of the type step. The text type
        // leaves both unset.
        EXPECT_EQ(text(type.getDisplayFormat()), c.type == 3 ? "3u" : "<unset>");
        EXPECT_EQ(text(type.getEditFormat()), c.type == 3 ? "%u" : "<unset>");
        EXPECT_FALSE(writable());
    }
}

TEST_F(DeviceBlockTest, BlockCountsAndTheirTwins) {
    // In these rows class 12 goes with a writable variable, and only such rows carry a post-edit
    // action; post-read actions occur on read-only rows alone.
    struct Case {
        std::int32_t id;
        const char* label;
        std::int32_t classCode;
        bool writable;
        std::int32_t defaultValue;
        const char* displayFormat;
        const char* postRead;  // method names, "" for none
        const char* postEdit;
    };
    const std::vector<Case> cases = {
        {8151, "Number of US blocks", 11, false, 10, "3u", "post_read_RBActualNumberOfUSBlocks", ""},
        {8152, "Number of US blocks", 12, true, 10, "3u", "", "post_edit_RBActualNumberOfUSBlocks_LOCAL"},
        {8153, "Number of US blocks", 11, false, 1, "3u", "", ""},
        {8161, "Number of DY blocks", 12, true, 1, "3u", "", ""},  // no post-edit action for DY
        {8163, "Number of AI blocks", 14, false, 20, "%u", "post_read_RBActualNumberOfAIBlocks", ""},
        {8164, "Number of AI blocks", 12, true, 20, "%u", "", "post_edit_RBActualNumberOfAIBlocks_LOCAL"},
        {8165, "Number of AI blocks", 14, false, 20, "%u", "", ""},
        {8168, "Number of XT blocks", 11, false, 0, "3u", "post_read_RBActualNumberOfXTBlocks", ""},
        {8171, "Number of BI blocks", 11, false, 0, "3u", "post_read_RBActualNumberOfBIBlocks", ""},
        {8173, "Number of SY blocks", 12, true, 1, "3u", "", "post_edit_RBActualNumberOfSYBlocks_LOCAL"},
        {8174, "Number of SY blocks", 11, false, 1, "3u", "", ""},
        {8184, "Number of AX blocks", 11, false, 0, "3u", "post_read_RBActualNumberOfAXBlocks", ""},
        {8186, "Number of AX blocks", 11, false, 0, "3u", "", ""},
        {8193, "", 11, false, 1, "3u", "", ""},  // RBActualNumberOfHOBlocks: no twins, no label
    };
    // Joins the names of the listed methods, looked up in the catalogue by ID, without a
    // separator. A null list gives the same result as a list without entries, so an empty
    // expectation covers both.
    const auto methods = [](const CDDDefinitionList* list) {
        std::string names;
        if (list != nullptr)
            for (const auto& entry : *list) names += catalogue::item(entry.getID()).name;
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& v = calculate<CDDVariable>(c.id);
        const CDDType& type = *v.getTypeInfo();
        EXPECT_EQ(text(v.getLabel()), c.label);
        EXPECT_EQ(v.getClass()->getClassInfo(c.classCode), true);
        EXPECT_EQ(writable(), c.writable);
        EXPECT_TRUE(*type.getDefaultValue() == CDDCommonVariant(c.defaultValue));
        EXPECT_EQ(text(type.getDisplayFormat()), c.displayFormat);
        // Stays at %u even where the display format is 3u, because these variables replace the
        // display format only.
        EXPECT_EQ(text(type.getEditFormat()), "%u");
        // -1 means that no range is put, and this holds for the writable rows too.
        EXPECT_EQ(type.getMaxRangeNo(), -1);
        EXPECT_EQ(methods(v.getPostReadActions()), c.postRead);
        EXPECT_EQ(methods(v.getPostEditActions()), c.postEdit);
    }
}

}  // namespace
