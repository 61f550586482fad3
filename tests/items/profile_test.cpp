// The profile menus and the profile physical block's parameters: final attributes, the call order
// of the menu and variable forms, and the lock condition of the writable parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/device_constants.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

// The one host value the lock condition looks at; the trace of item 33 below shows it requested as
// item 8088.
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;

// The base fixture supplies set, calculate, trace and valueReads. This class adds only a shortcut
// for the locking value, which is the host value these tests vary.
class ProfileTest : public BuiltModuleTest {
protected:
    // Call this before calculate or trace: an item's handling is worked out from the host's value
    // during the calculation, so a later change shows only in the next one.
    void setLocking(std::int32_t status) { set(kStatusLocking, CDDCommonVariant(status)); }
};

// Builds the expected entries of menu 23 by rule instead of as a literal list, in the order in
// which the menu must hold them.
std::vector<std::int32_t> analogInputMenus() {
    std::vector<std::int32_t> ids;
    // Neighbouring entries lie 80 IDs apart: k = 1 gives 129, k = 2 gives 209 and k = 20 gives 129
    // + 80 * 19 = 1649.
    for (std::int32_t k = 1; k <= 20; ++k) ids.push_back(129 + 80 * (k - 1));
    return ids;
}

// The second field of a row is the menu's access, 0 for menus 22 and 23 and 1 for the others. Some
// texts are split in the middle of a word because a hex escape swallows every hex digit after it:
// without the break after \xDF, the e of "einrichtung" would be read as part of the escape. Keep
// such breaks when editing a text.
TEST_F(ProfileTest, MenusListTheirEntriesInOrderWithoutQualification) {
    // clang-format off
    const std::vector<UnqualifiedMenu> cases = {
        {22, 0, "Ultrasonic level meter  |de|Ultraschall F\xFCllstandsme\xDF" "einrichtung", {24, 23}},
        {23, 0, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", analogInputMenus()},
        {24, 1, "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificaci\xF3n",
         {25, 26, 33, 36, 48, 51}},
        {25, 1, "Operation Unit  |de|Betriebseinheit  |fr|Unit\xE9 de commande  |it|Unit\xE0 operativa  |es|Unidad operativa",
         {30, 54}},
        {26, 1, "Device  |de|Ger\xE4t  |fr|Appareil  |it|Dispositivo  |es|Aparato", {42, 44, 46, 38, 40, 28, 57}},
    };
    // clang-format on
    for (const UnqualifiedMenu& c : cases) {
        SCOPED_TRACE(c.id);
        // The helper returns the menu it has compared, which lets the absence of a help text be
        // checked without calculating the menu again. Absent is stricter than empty here: a help
        // text put as "" would fail.
        EXPECT_FALSE(expectUnqualifiedMenu(c).getHelp().has_value());
    }
}

// A comparison of final attributes can't see the order in which they were put, so this test reads
// the recorded calls. The root puts its empty label, its text and then access 0, while the tabs
// put access 1 ahead of both labels.
TEST_F(ProfileTest, TabsOfTheIdentificationSetAccessBeforeLabelTheRootAfter) {
    const std::vector<std::string> root = trace(22);
    // A fatal check, because the fixed indexes up to 3 below would otherwise read past the end of
    // a shorter trace.
    ASSERT_GE(root.size(), 4u);
    EXPECT_EQ(root[0], "CDDMenu::putLabel(\"\")");
    // rfind with start position 0 can match only at the beginning, so comparing the result with 0
    // is a "starts with" test. The rest of the label is compared in the menu test above.
    EXPECT_EQ(root[1].rfind("CDDMenu::putLabel(\"Ultrasonic", 0), 0u) << root[1];
    EXPECT_EQ(root[2], "CDDMenu::putAccess(0)");
    // Access comes third here, after both labels, but first for the tabs below.
    EXPECT_EQ(root[3], "CDDMenu::setMenuItems(CDDMenuItemList[0])");
    EXPECT_EQ(root.back(), "CDDObject::putAttributesAvailable(true)");

    for (const std::int32_t tab : {24, 25, 26}) {
        const std::vector<std::string> lines = trace(tab);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "CDDMenu::putAccess(1)");
        EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"\")");
        // The item list is attached while it is still empty, hence the 0 in brackets; entries can
        // appear only in later calls.
        EXPECT_EQ(lines[3], "CDDMenu::setMenuItems(CDDMenuItemList[0])");
    }
}

TEST_F(ProfileTest, ParametersCarryTheirTypesDefaultsAndEnumerators) {
    // One row for each parameter. Empty braces mean "not set" in the optional fields and "no
    // entries" in the vectors.
    struct Case {
        std::int32_t id;
        std::int32_t type;
        std::int32_t size;
        std::vector<std::int32_t> classes;
        // Optional because having no default differs from having an empty one: item 46 expects
        // none at all, whereas item 44 expects the empty string.
        std::optional<CDDCommonVariant> defaultValue;
        // Expected as its own value and not derived from the enumerators: item 36 lists 8, 16 and
        // 128 but still expects 0. Types without enumerators expect no value.
        std::optional<std::int32_t> maxEnumIndex;
        std::vector<std::int32_t> enumerators;
    };
    // Item 42 uses this number three times: as default, as maximum index and as its only
    // enumerator. The local may share its name with the namespace because a name lookup in front
    // of :: ignores variables.
    const std::int32_t maker = maker::kManufacturerNumber;
    const std::vector<Case> cases = {
        {28, 3, 2, {14}, CDDCommonVariant(0), {}, {}},
        {30, 7, 32, {14}, {}, {}, {}},
        {33, 4, 1, {14}, CDDCommonVariant(8), 0, {0, 8, 16, 128}},
        {36, 4, 1, {9, 14}, CDDCommonVariant(8), 0, {8, 16, 128}},
        {38, 7, 16, {14}, CDDCommonVariant("1"), {}, {}},
        {40, 7, 16, {14}, CDDCommonVariant("1"), {}, {}},
        {42, 4, 2, {14}, CDDCommonVariant(maker), maker, {maker}},
        {44, 7, 16, {14}, CDDCommonVariant(""), {}, {}},
        {46, 7, 16, {14}, {}, {}, {}},
        {48, 3, 2, {14}, {}, {}, {}},
        {51, 3, 2, {14}, {}, {}, {}},
        {54, 7, 32, {14}, CDDCommonVariant(""), {}, {}},
        {57, 4, 1, {14}, CDDCommonVariant(0), 0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& variable = calculate<CDDVariable>(c.id);
        // The type is dereferenced on the next line, so a missing one has to stop the test here. A
        // fatal check leaves the whole test, not just this row, and the rows after it are not run.
        ASSERT_NE(variable.getTypeInfo(), nullptr);
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        EXPECT_EQ(classesSet(variable), c.classes);
        // Receives the optional itself, so one call covers both kinds of row, those that name a
        // default and those that must have none.
        ASSERT_TRUE(hasDefault(type, c.defaultValue));
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex);
        EXPECT_EQ(enumeratorValues(type), c.enumerators);
        // The set is dereferenced for parameters without enumerators too, so it must exist even
        // when empty; the loop then simply runs zero times.
        for (const CDDEnumerator& e : *type.getEnumeratorSet()) EXPECT_EQ(text(e.getHelp()), "");
        // Applies to the rows of type 3, items 28, 48 and 51, whatever their default.
        if (c.type == 3) {
            EXPECT_EQ(text(type.getDisplayFormat()), "%u");
            EXPECT_EQ(type.getMaxRangeNo(), -1);
        }
        ASSERT_TRUE(variable.getLabel().has_value());
        ASSERT_TRUE(variable.getHelp().has_value());
        // Presence alone would also accept the empty help that is put first (see the trace of item
        // 33), so the length shows that the real text followed it.
        EXPECT_NE(variable.getHelp()->length(), 0);
    }
}

// The expected texts keep their runs of spaces, their spelling and their single-byte accents
// exactly as they are. Tidying a literal here breaks the comparison.
TEST_F(ProfileTest, TextsReachTheLibraryByteForByte) {
    EXPECT_EQ(text(calculate<CDDVariable>(28).getLabel()),
              "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N\xB0 de r\xE9vision statique  |it|N\xB0 di revisione "
              "statica  |sp|Revisi\xF3n est\xE1tica n\xB0");
    const std::string tagHelp = text(calculate<CDDVariable>(30).getHelp());
    // The three spaces in a row are the point of this search and of the next: they must not be
    // collapsed on the way to the library.
    EXPECT_NE(tagHelp.find("unique label for a   Process Device"), std::string::npos);
    EXPECT_NE(tagHelp.find("Es wird   empfohlen"), std::string::npos);
    const std::string identLabel = text(calculate<CDDVariable>(57).getLabel());
    // This label goes straight from English to French. The full comparison below covers that as
    // well, but this check names the cause when it fails.
    EXPECT_EQ(identLabel.find("|de|"), std::string::npos);
    EXPECT_EQ(identLabel,
              "PROFIBUS Ident Number  |fr|Num\xE9ro d'indentification PROFIBUS  |it|Numero di identificazione "
              "PROFIBUS  |sp|N\xBA de identificaci\xF3n PROFIBUS");
    const auto& targetMode = calculate<CDDVariable>(33);
    // Index 3 is the fourth enumerator, value 128 in the order 0, 8, 16, 128.
    EXPECT_EQ(text(targetMode.getTypeInfo()->getEnumeratorSet()->at(3).getDescription()),
              "Out of Service (O/S)  |de|Au\xDF"
              "er Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio");
}

// The lock condition: writable only while RBStatusLocking lies in 3..5; asked once when below 3.
TEST_F(ProfileTest, LockConditionGovernsTheSixWritableParameters) {
    struct Case {
        std::int32_t locking;
        bool writable;
        // Host reads expected for one calculation of a writable parameter. Each bound is compared
        // with a freshly read value, so a status that passes the lower bound costs two reads.
        std::size_t reads;
    };
    // The rows sit on both sides of each bound. With 2 the lower comparison fails and the upper
    // one is skipped, giving one read; with 6 the lower one passes and the upper one fails after a
    // second read.
    const std::vector<Case> cases = {{2, false, 1}, {3, true, 2},  {4, true, 2},
                                     {5, true, 2},  {6, false, 2}, {14, false, 2}};
    for (const Case& c : cases) {
        setLocking(c.locking);
        for (const std::int32_t id : {30, 33, 48, 51, 54, 57}) {
            SCOPED_TRACE(testing::Message() << "locking " << c.locking << ", item " << id);
            const auto& variable = calculate<CDDVariable>(id);
            EXPECT_EQ(variable.getHandling(HandlingWrite), c.writable);
            EXPECT_EQ(variable.getHandling(HandlingRead), true);
            // The count covers the latest calculation only; otherwise it would grow from one item
            // to the next in this loop.
            EXPECT_EQ(valueReads(), c.reads);
        }
        // The other seven of the thirteen parameters stay read-only at every status. Zero reads
        // shows that they don't even ask for the lock value.
        for (const std::int32_t id : {28, 36, 38, 40, 42, 44, 46}) {
            SCOPED_TRACE(testing::Message() << "locking " << c.locking << ", item " << id);
            const auto& variable = calculate<CDDVariable>(id);
            EXPECT_EQ(variable.getHandling(HandlingWrite), false);
            EXPECT_EQ(variable.getHandling(HandlingRead), true);
            EXPECT_EQ(valueReads(), 0u);
        }
    }
}

TEST_F(ProfileTest, TargetModeFollowsTheVariableFormStepByStep) {
    // A value inside 3..5 makes both comparisons run, so the expected trace holds two getModel and
    // getValue pairs. With 2 there would be only one pair.
    setLocking(4);
    // The whole sequence is compared, so an added, missing or moved call fails. Label and help are
    // put empty before their text, the classes are reset before class 14 is set, and both handling
    // flags are put to false before the host is asked and the result is written over them.
    const std::vector<std::string> lines = trace(33);
    // clang-format off
    const std::vector<std::string> expected = concat({
        {
            "CDDVariable::putLabel(\"\")",
            "CDDVariable::putLabel(\"Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |sp|Modo de destino\")",
            "CDDVariable::putHelp(\"\")",
            "CDDVariable::putHelp(\"Defines the target mode of the block.  |de|Einstellbarer Modus f\xFCr den Block.  |fr|Mode "
            "pouvant \xEAtre d\xE9" "fini pour un bloc.  |it|Modo operativo per il blocco.  |sp|Modos de destino: Modo ajustable "
            "para el bloque.\")",
        },
        resetClassLines("CDDVariableClass"),
        {
            "CDDVariableClass::putClassInfo(14,true)",
            "CDDVariable::setTypeInfo(CDDType(4))",
            "CDDType::putSize(1)",
            "CDDType::putMaxEnumIndex(0)",
            "CDDType::putDefaultValue(int:8)",
            "CDDEnumerator::putValue(0)",
            "CDDEnumerator::putDescription(\"Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie d\xE9port\xE9" "e  |it|Uscita "
            "remota  |sp|Salida remota\")",
            "CDDEnumerator::putHelp(\"\")",
            "CDDEnumeratorSet::Add(enum(0,\"Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie d\xE9port\xE9" "e  |it|Uscita "
            "remota  |sp|Salida remota\",\"\"))",
            "CDDEnumerator::putValue(8)",
            "CDDEnumerator::putDescription(\"AUTO\")",
            "CDDEnumerator::putHelp(\"\")",
            "CDDEnumeratorSet::Add(enum(8,\"AUTO\",\"\"))",
            "CDDEnumerator::putValue(16)",
            "CDDEnumerator::putDescription(\"MAN\")",
            "CDDEnumerator::putHelp(\"\")",
            "CDDEnumeratorSet::Add(enum(16,\"MAN\",\"\"))",
            "CDDEnumerator::putValue(128)",
            "CDDEnumerator::putDescription(\"Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  |it|Fuori "
            "servizio  |sp|Fuera de servicio\")",
            "CDDEnumerator::putHelp(\"\")",
            "CDDEnumeratorSet::Add(enum(128,\"Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  |it|Fuori "
            "servizio  |sp|Fuera de servicio\",\"\"))",
            "CDDVariable::putHandling(0,false)",
            "CDDVariable::putHandling(1,false)",
            "host: getModel()",
            "host: getValue(7, 8088 RBStatusLocking)",
            "host: getModel()",
            "host: getValue(7, 8088 RBStatusLocking)",
            "CDDVariable::putHandling(0,true)",
            "CDDVariable::putHandling(1,true)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    // clang-format on
    EXPECT_EQ(lines, expected);
}

// The maker's parameter puts its enumerator before its default; the block's actual mode sets
// class 9 before 14.
TEST_F(ProfileTest, OwnStepOrdersOfManufacturerAndActualMode) {
    const std::string makerNumber = std::to_string(maker::kManufacturerNumber);
    const std::vector<std::string> maker = trace(42);
    // Gives the index of the first line that starts with the prefix, or the number of lines if
    // none does. Matching on a prefix allows the checks below to leave out long texts and
    // arguments.
    const auto position = [&](const std::vector<std::string>& lines, const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_LT(position(maker, "CDDType::putMaxEnumIndex(" + makerNumber + ")"),
              position(maker, "CDDEnumeratorSet::Add(enum(" + makerNumber + ",\"Quorvane\""));
    // The reverse of item 33, whose trace puts the default 8 before its first enumerator.
    EXPECT_LT(position(maker, "CDDEnumeratorSet::Add"),
              position(maker, "CDDType::putDefaultValue(int:" + makerNumber + ")"));
    EXPECT_LT(position(maker, "CDDType::putDefaultValue"), position(maker, "CDDVariable::putHandling(0,false)"));

    const std::vector<std::string> actual = trace(36);
    EXPECT_LT(position(actual, "CDDVariableClass::putClassInfo(9,true)"),
              position(actual, "CDDVariableClass::putClassInfo(14,true)"));
    // Class 12 being put to false belongs to the reset, which must come before class 9 is put to
    // true.
    EXPECT_LT(position(actual, "CDDVariableClass::putClassInfo(12,false)"),
              position(actual, "CDDVariableClass::putClassInfo(9,true)"));
}

}  // namespace
