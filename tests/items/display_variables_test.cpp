// The display block's and synchronisation block's variables (IDs 8194-8235): the selected
// enumerations (display value sources, language, display mode) on every selector value and beyond,
// the fixed settings, selectors, flags and synchronisation variables, and their step orders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "items/forms/text.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"
#include "tests/support/traces.h"

namespace {

// The language and display mode items have no fixed enumeration: what they offer is picked by a
// selector item, 8231 for the language and 8222 for the mode.
constexpr std::int32_t kLanguage = 8194;
constexpr std::int32_t kDisplayMode = 8198;
// The tests write these three items to choose a list. Selector 8221 serves all ten value sources
// at once, so the sources have no list of their own.
constexpr std::int32_t kBlockInputSelector = 8221;
constexpr std::int32_t kDisplayModeSelector = 8222;
constexpr std::int32_t kLanguageSelector = 8231;

// Sources and texts alternate: value 1 has source 8201 and text 8202, value 10 has 8219 and 8220.
// Values count from 1; an n of 0 would give 8199 and 8200, which are separate fixed items tested
// further down.
constexpr std::int32_t sourceId(std::int32_t n) { return 8199 + 2 * n; }
constexpr std::int32_t textId(std::int32_t n) { return 8200 + 2 * n; }

// code, description (display form)
// clang-format off
const std::map<std::int32_t, std::string> kSourceTexts = {
    {0, "|en|none|de|keine Funktion|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t},
    {6496, "|en|level 1|de|Füllstand 1|es|nivel 1|it|livello 1|nl|niveau 1|fr|Niveau 1"_t},
    {6796, "|en|level 2|de|Füllstand 2|es|nivel 2|it|livello 2|nl|niveau 2|fr|Niveau 2"_t},
    {7096, "|en|level 3|de|Füllstand 3|es|nivel 3|it|livello 3|nl|niveau 3|fr|Niveau 3"_t},
    {7396, "|en|level 4|de|Füllstand 4|es|nivel 4|it|livello 4|nl|niveau 4|fr|Niveau 4"_t},
    {7696, "|en|level 5|de|Füllstand 5|es|nivel 5|it|livello 5|nl|niveau 5|fr|Niveau 5"_t},
    {7996, "|en|level 6|de|Füllstand 6|es|nivel 6|it|livello 6|nl|niveau 6|fr|Niveau 6"_t},
    {8296, "|en|level 7|de|Füllstand 7|es|nivel 7|it|livello 7|nl|niveau 7|fr|Niveau 7"_t},
    {8596, "|en|level 8|de|Füllstand 8|es|nivel 8|it|livello 8|nl|niveau 8|fr|Niveau 8"_t},
    {8896, "|en|level 9|de|Füllstand 9|es|nivel 9|it|livello 9|nl|niveau 9|fr|Niveau 9"_t},
    {9196, "|en|level 10|de|Füllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10"_t},
    {10895, "sum 1"},
    {10995, "sum 2"},
    {11095, "sum 3"},
    {11195, "average 1"},
    {11295, "average 2"},
    {11395, "average 3"},
    {11545, "sum 1"},
    {11695, "sum 2"},
    {11845, "sum 3"},
    {11995, "sum 4"},
    {12145, "sum 5"},
    {12295, "average 1"},
    {12445, "average 2"},
    {12595, "average 3"},
    {12745, "average 4"},
    {12895, "average 5"},
    {3496, "|en|temp. sensor 1|de|Temp. Sensor 1|es|sensor temp 1|it|temp.sensore 1|nl|temp. sensor 1|fr|Temp.sonde 1"},
    {3796, "|en|temp. sensor 2|de|Temp. Sensor 2|es|sensor temp 2|it|temp.sensore 2|nl|temp. sensor 2|fr|Temp.sonde 2"},
    {4096, "|en|temp. sensor 3|de|Temp. Sensor 3|es|sensor temp 3|it|temp.sensore 3|nl|temp. sensor 3|fr|Temp.sonde 3"},
    {4396, "|en|Temp. Sensor 4|de|Temp. Sensor 4|es|sensor temp 4|it|temp.sensore 4|nl|temp. sensor 4|fr|Temp.sonde 4"},
    {4696, "|en|Temp. Sensor 5|de|Temp. Sensor 5|es|sensor temp 5|it|temp.sensore 5|nl|temp. sensor 5|fr|Temp.sonde 5"},
    {4996, "|en|Temp. Sensor 6|de|Temp. Sensor 6|es|sensor temp 6|it|temp.sensore 6|nl|temp. sensor 6|fr|Temp.sonde 6"},
    {5296, "|en|Temp. Sensor 7|de|Temp. Sensor 7|es|sensor temp 7|it|temp.sensore 7|nl|temp. sensor 7|fr|Temp.sonde 7"},
    {5596, "|en|Temp. Sensor 8|de|Temp. Sensor 8|es|sensor temp 8|it|temp.sensore 8|nl|temp. sensor 8|fr|Temp.sonde 8"},
    {5896, "|en|Temp. Sensor 9|de|Temp. Sensor 9|es|sensor temp 9|it|temp.sensore 9|nl|temp. sensor 9|fr|Temp.sonde 9"},
    {6196, "|en|Temp. Sensor10|de|Temp. Sensor10|es|sensor temp 10|it|temp.sensore10|nl|temp. sensor10|fr|Temp.sonde 10"},
    {3495, "|en|Dist. Sensor 1|de|Dist. Sensor 1|es|sensor dist. 1|it|dist.sensore 1|nl|afst. sensor 1|fr|Dist. sonde 1"},
    {3795, "|en|Dist. Sensor 2|de|Dist. Sensor 2|es|sensor dist. 2|it|dist.sensore 2|nl|afst. sensor 2|fr|Dist. sonde 2"},
    {4095, "|en|Dist. Sensor 3|de|Dist. Sensor 3|es|sensor dist. 3|it|dist.sensore 3|nl|afst. sensor 3|fr|Dist. sonde 3"},
    {4395, "|en|Dist. Sensor 4|de|Dist. Sensor 4|es|sensor dist. 4|it|dist.sensore 4|nl|afst. sensor 4|fr|Dist. sonde 4"},
    {4695, "|en|Dist. Sensor 5|de|Dist. Sensor 5|es|sensor dist. 5|it|dist.sensore 5|nl|afst. sensor 5|fr|Dist. sonde 5"},
    {4995, "|en|Dist. Sensor 6|de|Dist. Sensor 6|es|sensor dist. 6|it|dist.sensore 6|nl|afst. sensor 6|fr|Dist. sonde 6"},
    {5295, "|en|Dist. Sensor 7|de|Dist. Sensor 7|es|sensor dist. 7|it|dist.sensore 7|nl|afst. sensor 7|fr|Dist. sonde 7"},
    {5595, "|en|Dist. Sensor 8|de|Dist. Sensor 8|es|sensor dist. 8|it|dist.sensore 8|nl|afst. sensor 8|fr|Dist. sonde 8"},
    {5895, "|en|Dist. Sensor 9|de|Dist. Sensor 9|es|sensor dist. 9|it|dist.sensore 9|nl|afst. sensor 9|fr|Dist. sonde 9"},
    {6195, "|en|Dist. Sensor10|de|Dist. Sensor10|es|sensor dist.10|it|dist.sensore10|nl|afst. sensor10|fr|Dist. sonde 10"},
};
// clang-format on
// input-source list k, the codes in order
// clang-format off
const std::vector<std::vector<std::int32_t>> kSourceLists = {
    {0, 6496, 6796, 7096, 7396, 7696, 7996, 8296, 8596, 8896, 9196, 10895, 10995, 11095, 11195, 11295, 11395, 3496, 3796, 4096, 4396, 4696, 4996, 5296, 5596, 5896, 6196, 3495, 3795, 4095, 4395, 4695, 4995, 5295, 5595, 5895, 6195},  // 0
    {0},  // 1
    {0, 6496, 3496, 3495},  // 2
    {0, 6496, 6796, 3496, 3796, 3495, 3795},  // 3
    {0, 6496, 6796, 7096, 7396, 7696, 10895, 10995, 11095, 11195, 11295, 11395, 3496, 3796, 4096, 4396, 4696, 3495, 3795, 4095, 4395, 4695},  // 4
    {0, 6496, 6796, 7096, 7396, 7696, 7996, 8296, 8596, 8896, 9196, 11545, 11695, 11845, 11995, 12145, 12295, 12445, 12595, 12745, 12895, 3496, 3796, 4096, 4396, 4696, 4996, 5296, 5596, 5896, 6196, 3495, 3795, 4095, 4395, 4695, 4995, 5295, 5595, 5895, 6195},  // 5
    {0, 3496, 3495},  // 6
    {0, 3496, 3796, 3495, 3795},  // 7
    {0, 6496, 6796, 3496, 3796, 3495, 3795},  // 8
    {0, 6496, 3496, 3495},  // 9
    {0, 6496, 6796, 3496, 3796, 3495, 3795},  // 10
    {0, 6496, 6796, 3496, 3495},  // 11
    {0, 3496, 3495},  // 12
    {0, 6496, 6796, 3496, 3495},  // 13
};
// clang-format on
// clang-format off
const std::map<std::int32_t, std::string> kLanguageTexts = {
    {0, "English"},
    {1, "Deutsch"},
    {2, "Français"_t},
    {3, "Español"_t},
    {4, "Italiano"},
    {5, "Nederlands"},
    {6, "Portuguesa"},
    {30400, "Russian"},
    {30401, "polski"},
    {30402, "Czech"},
    {30403, "Arab"},
    {30404, "Chinese"},
    {30405, "Japanese"},
    {30406, "Korean"},
    {30407, "Bahasa"},
    {30408, "Thai"},
    {30409, "Vietnamese"},
};
// clang-format on
// clang-format off
const std::vector<std::vector<std::int32_t>> kLanguageLists = {
    {0, 1, 2, 3, 4, 5, 6, 30400, 30401, 30402, 30403, 30404, 30405, 30406, 30407, 30408, 30409},  // 0
    {0, 1, 2, 3, 4, 5},  // 1
    {0, 1, 2, 3, 4, 5, 6},  // 2
    {0, 1, 30400, 30401, 30402},  // 3
    {0, 1, 30400, 30401, 30402, 30403},  // 4
    {0, 30404, 30405},  // 5
    {0, 30404, 30405, 30406},  // 6
    {0, 30404, 30405, 30406, 30407, 30408},  // 7
    {0, 30404, 30405, 30406, 30407, 30408, 30409},  // 8
};
// clang-format on
// clang-format off
const std::map<std::int32_t, std::string> kModeTexts = {
    {30230, "|en|1x value+bargr|de|1x Wert+Bargr.|es|1x valor+bargr|it|1x valore+barg|nl|1xwaarde+barg.|fr|1x val+bargr"},
    {30231, "|en|2x value+bargr|de|2x Wert+Bargr.|es|2x valor+bargr|it|2x valore+barg|nl|2xwaarde+barg.|fr|2x val+bargr"},
    {30232, "|en|value max size|de|Wert max. Gr.|es|tam.valor max.|it|max dim valore|nl|max.waarde|fr|Taille max val"},
    {30233, "|en|alter. 3x2 val|de|3x2 im Wechsel|es|alter. 3x2 val|it|alter. 3x2 val|nl|altern.3x2|fr|3x2 par alter."},
    {30234, "|en|alter.5x2 val.|de|5x2 im Wechsel|es|alter.5x2 val.|it|alter.5x2 val.|nl|altern.5x2|fr|5x2 par alter."},
    {30235, "|en|bargr. profil|de|Bargraphprofil|es|form. bargraph|it|profilo bargr|nl|bargr. profiel|fr|Profil bargra."},
};
// clang-format on
const std::vector<std::vector<std::int32_t>> kModeLists = {
    {30230, 30231, 30232, 30233, 30234, 30235},
    {30230, 30231, 30232, 30233},
    {30230, 30231, 30232, 30234, 30235},
};

// The helpers calculate the item again on each call, so a test has to set the selector before
// calling them, and a check on the number of reads belongs directly after the call it is about.
class DisplayVariablesTest : public BuiltModuleTest {
protected:
    // Returns the offered codes in the order of the enumerator set, so comparing the result also
    // checks the order and would reveal a duplicate. An empty set gives an empty vector.
    std::vector<std::int32_t> codes(std::int32_t id) {
        std::vector<std::int32_t> values;
        for (const CDDEnumerator& e : *calculate<CDDVariable>(id).getTypeInfo()->getEnumeratorSet()) {
            values.push_back(*e.getValue());
            // Checked here in passing, so each test that asks for the codes also confirms that the
            // enumerators have an empty help text.
            EXPECT_EQ(text(e.getHelp()), "");
        }
        return values;
    }
    // Keyed by code, so order and duplicates are lost here; codes() covers those, and the two are
    // used together to check a list completely.
    std::map<std::int32_t, std::string> descriptions(std::int32_t id) {
        std::map<std::int32_t, std::string> texts;
        for (const CDDEnumerator& e : *calculate<CDDVariable>(id).getTypeInfo()->getEnumeratorSet())
            texts[*e.getValue()] = text(e.getDescription());
        return texts;
    }
    // Cuts the expected texts down to the codes of one list, so that each text is written once
    // although several lists share it.
    static std::map<std::int32_t, std::string> subset(const std::map<std::int32_t, std::string>& all,
                                                      const std::vector<std::int32_t>& keys) {
        std::map<std::int32_t, std::string> some;
        // at() throws for a code without a text, so a slip in the expectation tables stops the
        // test instead of adding an empty description to the expected map.
        for (const std::int32_t k : keys) some[k] = all.at(k);
        return some;
    }
};

using traces::kReadWrite;

// Runs each selector value against sources from both ends and the middle of the ten, to show that
// the list depends on the selector and not on the source's number.
TEST_F(DisplayVariablesTest, SourcesOfferTheInputSourceListTheSelectorNames) {
    for (const std::int32_t n : {1, 5, 6, 10}) {
        // Lists 0 to 13 exist; -1 and 14 lie just outside on either side.
        for (std::int32_t k = -1; k <= 14; ++k) {
            SCOPED_TRACE(testing::Message() << "value " << n << ", list " << k);
            set(kBlockInputSelector, CDDCommonVariant(k));
            // The bounds are tested before indexing, as k may be -1 or 14 here. For those two the
            // source is expected to offer nothing, rather than fall back to some default list.
            const std::vector<std::int32_t> expected = k >= 0 && k < 14 ? kSourceLists[k] : std::vector<std::int32_t>{};
            EXPECT_EQ(codes(sourceId(n)), expected);
            // Taken between the two helper calls so that it concerns the calculation made by
            // codes(): the selector is read once, not once per list compared.
            EXPECT_EQ(valueReads(), 1u);
            EXPECT_EQ(descriptions(sourceId(n)), subset(kSourceTexts, expected));
        }
    }
}

// Changes the selector between two calculations of the same item, which would fail if the list of
// the first calculation were kept.
TEST_F(DisplayVariablesTest, SourceListFollowsTheSelectorAtEachCalculation) {
    set(kBlockInputSelector, CDDCommonVariant(5));
    // List 5 holds "none", ten levels, five sums, five averages, ten temperature and ten distance
    // sensors: 1 + 10 + 10 + 10 + 10 = 41.
    EXPECT_EQ(codes(sourceId(3)).size(), 41u);
    set(kBlockInputSelector, CDDCommonVariant(2));
    // The shorter list must replace the longer one completely; enumerators left over from list 5
    // would make the vectors differ.
    EXPECT_EQ(codes(sourceId(3)), kSourceLists[2]);
}

// Covers what must stay the same when the selector changes, using the two extremes: list 1 has a
// single entry and 14 selects no list at all.
TEST_F(DisplayVariablesTest, SourceAttributesWhateverTheList) {
    // One template yields the ten labels, with # replaced by the number. The result is indexed
    // from 0, hence the n - 1 below.
    const auto labels = text::numbered<10, 96>("|en|value #|de|Wert #|es|valor #|it|valore #|nl|Waarde #|fr|valeur #");
    for (const std::int32_t k : {1, 14}) {
        set(kBlockInputSelector, CDDCommonVariant(k));
        for (std::int32_t n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "value " << n << ", list " << k);
            const auto& v = calculate<CDDVariable>(sourceId(n));
            EXPECT_EQ(text(v.getLabel()), labels[n - 1].c_str());
            EXPECT_EQ(classesSet(v), std::vector<std::int32_t>{11});
            EXPECT_EQ(v.getHandling(HandlingRead), true);
            EXPECT_EQ(v.getHandling(HandlingWrite), true);
            const CDDType& type = *v.getTypeInfo();
            EXPECT_EQ(type.getType(), 4);
            EXPECT_EQ(type.getSize(), 2);
            EXPECT_EQ(type.getMaxEnumIndex(), 0);
            ASSERT_TRUE(type.getDefaultValue().has_value());
            // The default is the level code belonging to the value's number: 6496 for value 1,
            // 7996 for value 6 and 9196 for value 10. It does not follow the list, so it is
            // expected even where the list does not contain that code, as with list 1.
            EXPECT_TRUE(*type.getDefaultValue() == CDDCommonVariant(6496 + 300 * (n - 1)));
            // Expected with an empty enumeration too, so the post-write action is attached
            // independently of the selected list.
            ASSERT_NE(v.getPostWriteActions(), nullptr);
        }
    }
}

// List 12 has just three codes, 0, 3496 and 3495, which keeps the variable part of the trace short
// enough to count.
TEST_F(DisplayVariablesTest, SourceStepOrder) {
    set(kBlockInputSelector, CDDCommonVariant(12));
    const std::vector<std::string> lines = trace(sourceId(6));
    // clang-format off
    const std::vector<std::string> expected = concat({
        kReadWrite,
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|value 6|de|Wert 6|es|valor 6|it|valore 6|nl|Waarde 6|fr|valeur 6\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(11,true)", "CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)",
         "CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:7996)"},
    });
    // clang-format on
    ASSERT_GT(lines.size(), expected.size());
    // The head is compared line by line and ends with the default 7996 = 6496 + 300 * 5. The
    // default is therefore put before the first enumerator is added.
    EXPECT_EQ(traces::firstOf(lines, expected.size()), expected);
    const std::vector<std::string> tail = traces::entriesFrom(lines, expected.size());
    // three enumerators, then the post-write action avoid_W103, then availability
    ASSERT_GE(tail.size(), 3u);
    // The last three lines are addressed from the end, because their position from the front
    // shifts with the number of enumerators.
    EXPECT_EQ(traces::fromEnd(tail, 3), "CDDDefinitionList::Add(def(10213,\"avoid_W103\",4),-1,-1)");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; the
    // arguments of the call are left open and the full line is printed on failure.
    EXPECT_EQ(traces::fromEnd(tail, 2).rfind("CDDVariable::setPostWriteActions", 0), 0u) << traces::fromEnd(tail, 2);
    EXPECT_EQ(tail.back(), "CDDObject::putAttributesAvailable(true)");
    // One help step per enumerator, so the count confirms that exactly the three entries of list
    // 12 were built.
    EXPECT_EQ(std::count(tail.begin(), tail.end(), "CDDEnumerator::putHelp(\"\")"), 3);
}

// Unlike the sources, the texts depend on no selector, which the empty call log confirms. Their
// step order differs as well: label and class come before the handling, whereas the sources put
// the handling first.
TEST_F(DisplayVariablesTest, TextsAreSixteenCharactersDefaultingToAHyphen) {
    const auto labels = text::numbered<10, 112>(
        "|en|cust. text #|de|Freitext #|es|texto cliente #|it|testo libero #|nl|vrije text #|fr|Texte libre #");
    for (std::int32_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto& v = calculate<CDDVariable>(textId(n));
        EXPECT_TRUE(host.log().calls().empty());
        EXPECT_EQ(text(v.getLabel()), labels[n - 1].c_str());
        EXPECT_EQ(classesSet(v), std::vector<std::int32_t>{11});
        EXPECT_EQ(v.getHandling(HandlingWrite), true);
        const CDDType& type = *v.getTypeInfo();
        EXPECT_EQ(type.getType(), 7);
        EXPECT_EQ(type.getSize(), 16);
        ASSERT_TRUE(type.getDefaultValue().has_value());
        // Compared with the kind of a variant built from text, so a default stored as a number
        // would be noticed before its string is read.
        EXPECT_EQ(type.getDefaultValue()->kind(), CDDCommonVariant("-").kind());
        // The std::string on the right makes this a comparison of characters; two char pointers
        // would be compared by address.
        EXPECT_EQ(type.getDefaultValue()->getString().c_str(), std::string("-"));
    }
    // clang-format off
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")",
         "CDDVariable::putLabel(\"|en|cust. text 10|de|Freitext 10|es|texto cliente 10|it|testo libero 10|nl|vrije text 10|fr|Texte libre 10\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(11,true)"},
        kReadWrite,
        {"CDDVariable::setTypeInfo(CDDType(7))", "CDDType::putSize(16)", "CDDType::putDefaultValue(text:\"-\")",
         "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(trace(textId(10)), expected);
}

// Lists 0 to 8 exist, and the loop again goes one step beyond each end, where an empty enumeration
// is expected.
TEST_F(DisplayVariablesTest, LanguageOffersTheListTheSelectorNames) {
    for (std::int32_t k = -1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        set(kLanguageSelector, CDDCommonVariant(k));
        // As with the sources, the range test guards the indexing, and a selector outside it means
        // no languages at all.
        const std::vector<std::int32_t> expected = k >= 0 && k < 9 ? kLanguageLists[k] : std::vector<std::int32_t>{};
        EXPECT_EQ(codes(kLanguage), expected);
        EXPECT_EQ(valueReads(), 1u);
        EXPECT_EQ(descriptions(kLanguage), subset(kLanguageTexts, expected));
        // Looks at the item left by the last helper call instead of calculating it a third time.
        // The unchecked cast relies on that item being a variable, which holds because
        // descriptions() has just calculated it as one.
        const CDDType& type = *static_cast<const CDDVariable&>(*item).getTypeInfo();
        // The highest language code, 30409, is expected for each selector value, including lists
        // that end far below it, such as list 1 with 5 as its last code.
        EXPECT_EQ(type.getMaxEnumIndex(), 30409);
        EXPECT_FALSE(type.getDefaultValue().has_value());
    }
    // Pins the form that _t produces: the accented letter becomes the single byte E7. The expected
    // literal is split because a hex escape takes in all hex digits that follow, and the "a" of
    // "ais" is one.
    EXPECT_EQ(std::string("Français"_t),
              "Fran\xE7"
              "ais");
}

// The same scheme with three lists: 0 to 2 are valid, -1 and 3 give an empty enumeration.
TEST_F(DisplayVariablesTest, DisplayModeOffersTheListTheSelectorNames) {
    for (std::int32_t k = -1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        set(kDisplayModeSelector, CDDCommonVariant(k));
        const std::vector<std::int32_t> expected = k >= 0 && k < 3 ? kModeLists[k] : std::vector<std::int32_t>{};
        EXPECT_EQ(codes(kDisplayMode), expected);
        EXPECT_EQ(valueReads(), 1u);
        EXPECT_EQ(descriptions(kDisplayMode), subset(kModeTexts, expected));
        const CDDType& type = *static_cast<const CDDVariable&>(*item).getTypeInfo();
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        // The default does not depend on the selector either. List 1 ends at 30233 and does not
        // offer 30235, yet the default stays 30235.
        EXPECT_TRUE(*type.getDefaultValue() == CDDCommonVariant(30235));
    }
    set(kDisplayModeSelector, CDDCommonVariant(1));
    // List 1 is set again first, since the loop leaves the selector at 3, where there would be no
    // enumerator steps.
    const std::vector<std::string> lines = trace(kDisplayMode);
    const std::vector<std::string> head = concat({
        kReadWrite,
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|type|de|Typ|es|tipo|it|tipo|nl|type|fr|Type\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(11,true)", "CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)",
         "CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:30235)"},
    });
    ASSERT_GT(lines.size(), head.size());
    EXPECT_EQ(traces::firstOf(lines, head.size()), head);
    // The lines between head and last line belong to the enumerators, whose content the loop above
    // has already compared, so they are not spelled out again.
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
}

// The fixed items: attributes as the host sees them.
TEST_F(DisplayVariablesTest, FixedItemsCarryTheirAttributes) {
    // One row describes an item completely, including what it must not have: an empty optional or
    // "<unset>" is an expectation in its own right, not a field left unchecked.
    struct Case {
        std::int32_t id;
        std::string label;
        bool write;
        std::int32_t type;
        std::int32_t size;
        std::string unit;  // "<unset>" for none
        std::optional<CDDCommonVariant> defaultValue;
        std::string display, edit;  // "<unset>" for enumerated types
        // Lower and upper limit of the only value range, at index 0; empty for items without
        // limits.
        std::optional<std::pair<std::int32_t, std::int32_t>> range;
        // Empty for the numeric items, which have no enumeration. That differs from 0, which the
        // enumerated items mostly carry.
        std::optional<std::int32_t> maxEnumIndex;
        std::vector<std::pair<std::int32_t, std::string>> enumerators;
    };
    // The text that text() gives for an attribute that was not put, as opposed to one that was put
    // with an empty string.
    const std::string u = "<unset>";
    // clang-format off
    const std::vector<Case> cases = {
        {8195, "|en|back to home|de|Zur Startseite|es|Ir al inicio|it|Vai a menù princ|nl|Home|fr|Retour affi val."_t, true, 2, 2,
         "|en|s", CDDCommonVariant(900), "4i", "4i", std::pair{10, 9999}, {}, {}},
        {8199, "|en|time|de|Zeit|es|hora|it|tempo|nl|tijd|fr|Temps", true, 3, 1, "|en|s", CDDCommonVariant(3), "3u", "3u",
         std::pair{0, 255}, {}, {}},
        {8196, "|en|format|de|Format|es|formato|it|formato|nl|format|fr|Format", true, 4, 1, u, CDDCommonVariant(0), u, u, {}, 0,
         {{0, "|en|decimal|de|dezimal|es|decimal|it|decimale|nl|decimaal|fr|décimal"_t}, {1, "ft-in-1/16''"}}},
        {8197, "|en|sep. character|de|Trennungszeichen|es|caracter. separ.|it|segni separaz.|nl|scheidingsteken|fr|Signe séparation"_t,
         true, 4, 1, u, CDDCommonVariant(0), u, u, {}, 0, {{0, "."}, {1, ","}}},
        {8200, "|en|customized text|de|Freitext|es|texto cliente|it|testo libero|nl|vrije text|fr|Texte libre", true, 4, 1, u,
         CDDCommonVariant(0), u, u, {}, 0,
         {{0, "|en|no|de|nein|es|no|it|no|nl|nee|fr|non"}, {1, "|en|yes|de|ja|es|si|it|si|nl|ja|fr|oui"}}},
        {8222, "", false, 4, 2, u, CDDCommonVariant(2), u, u, {}, 0,
         {{0, "|en|display mode 0"}, {1, "|en|display mode 1"}, {2, "|en|display mode 2"}}},
        {8231, "", false, 4, 2, u, {}, u, u, {}, 8,
         {{0, "|en|langs all"}, {1, "|en|langs eu us 1"}, {2, "|en|langs eu us 2"}, {3, "|en|langs mi eas 1"},
          {4, "|en|langs mi eas 2"}, {5, "|en|langs fa eas 1"}, {6, "|en|langs fa eas 2"}, {7, "|en|langs fa eas 3"},
          {8, "|en|langs fa eas 4"}}},
        {8223, "", false, 3, 2, u, {}, "0u", "%u", {}, {}, {}},
        {8230, "", false, 3, 2, u, {}, "0u", "%u", {}, {}, {}},
        {8235, "", false, 3, 2, u, {}, "0u", "%u", {}, {}, {}},
        {8232, "|en|sync delay", true, 3, 2, "|en|ms", {}, "5u", "5u", std::pair{0, 65000}, {}, {}},
        {8233, "|en|sync alarm", true, 4, 1, u, {}, u, u, {}, 1, {{0, "|en|on"}, {1, "|en|off"}}},
        {8234, "|en|sync alarm delay", true, 3, 2, "|en|ms", CDDCommonVariant(3000), "5u", "5u", std::pair{3000, 32000}, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& v = calculate<CDDVariable>(c.id);
        // Everything in the table is fixed, so calculating the item must not reach the host. This
        // separates these items from the source, language and mode items, which read a selector.
        EXPECT_TRUE(host.log().calls().empty());
        EXPECT_EQ(text(v.getLabel()), c.label);
        EXPECT_FALSE(v.getHelp().has_value());
        EXPECT_EQ(text(v.getConstantUnit()), c.unit);
        EXPECT_EQ(classesSet(v), std::vector<std::int32_t>{11});
        EXPECT_EQ(v.getHandling(HandlingRead), true);
        EXPECT_EQ(v.getHandling(HandlingWrite), c.write);
        const CDDType& type = *v.getTypeInfo();
        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        ASSERT_TRUE(hasDefault(type, c.defaultValue));
        EXPECT_EQ(text(type.getDisplayFormat()), c.display);
        EXPECT_EQ(text(type.getEditFormat()), c.edit);
        // Only the numeric types have scaling and ranges; for enumerated rows neither is looked at
        // here.
        if (c.type == 2 || c.type == 3) {
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            // The number is the index of the last range, not a count: 0 stands for one range, as
            // for 8199 with 0 to 255, and -1 for none, as for 8223.
            EXPECT_EQ(type.getMaxRangeNo(), c.range ? 0 : -1);
        }
        if (c.range) {
            // Ensures that the lower limit exists before it is dereferenced on the next line.
            ASSERT_NE(type.getMinValues(0), nullptr);
            EXPECT_TRUE(*type.getMinValues(0) == CDDCommonVariant(c.range->first));
            EXPECT_TRUE(*type.getMaxValues(0) == CDDCommonVariant(c.range->second));
        } else {
            EXPECT_TRUE(type.getMinValues().empty());
        }
        // Compares two optionals, so a numeric item passes only if the index is unset. The index
        // need not match the enumerators: 8222 has codes up to 2 and an index of 0, while 8231 has
        // codes up to 8 and an index of 8.
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex);
        EXPECT_EQ(enumeratorRows(type), c.enumerators);
    }
}

// Kept apart from the table above because its rows can be generated. The fourteen selector values
// correspond to the fourteen input-source lists, so adding a list means changing both.
TEST_F(DisplayVariablesTest, BlockInputSelectorOffersFourteenLists) {
    std::vector<std::pair<std::int32_t, std::string>> expected;
    // Codes and label numbers both start at 0, giving "disp hart l 0" up to "disp hart l 13".
    for (std::int32_t k = 0; k < 14; ++k) expected.emplace_back(k, "|en|disp hart l " + std::to_string(k));
    const auto& v = calculate<CDDVariable>(kBlockInputSelector);
    EXPECT_EQ(enumeratorRows(*v.getTypeInfo()), expected);
    // Here the index does equal the highest code, 13, unlike the other selector 8222, which keeps
    // 0.
    EXPECT_EQ(v.getTypeInfo()->getMaxEnumIndex(), 13);
    EXPECT_FALSE(v.getTypeInfo()->getDefaultValue().has_value());
    EXPECT_EQ(v.getHandling(HandlingWrite), false);
}

// Step orders of the fixed forms, call for call.
TEST_F(DisplayVariablesTest, FixedFormsStepOrders) {
    // The class steps shared by the complete traces below: reset first, then flag 11, so that no
    // other flag survives.
    const std::vector<std::string> classes =
        concat({resetClassLines("CDDVariableClass"), {"CDDVariableClass::putClassInfo(11,true)"}});
    // Like the label, the unit is cleared before it is set, which gives two steps.
    const std::vector<std::string> unitSeconds = {"CDDVariable::putConstantUnit(\"\")",
                                                  "CDDVariable::putConstantUnit(\"|en|s\")"};
    // The formats are put twice: first "%u" with the type, then the item's own "3u". The later
    // call wins, which is why the attribute table expects "3u" for 8199. The default 3 comes
    // before the limits 0 and 255.
    EXPECT_EQ(trace(8199),
              concat({
                  {"CDDVariable::putLabel(\"\")",
                   "CDDVariable::putLabel(\"|en|time|de|Zeit|es|hora|it|tempo|nl|tijd|fr|Temps\")"},
                  classes,
                  {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                   "CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"},
                  unitSeconds,
                  {"CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(1)", "CDDType::putScalingFactor(1)",
                   "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(0)",
                   "CDDType::putDefaultValue(int:3)", "CDDType::putDisplayFormat(\"3u\")",
                   "CDDType::putEditFormat(\"3u\")", "CDDType::putMinValues(0,int:0)",
                   "CDDType::putMaxValues(0,int:255)", "CDDObject::putAttributesAvailable(true)"},
              }));
    // For this item the handling steps lead the trace, while 8199 puts them after the classes;
    // only the start and the end are compared.
    const std::vector<std::string> backToHome = trace(8195);
    EXPECT_EQ(traces::firstOf(backToHome, kReadWrite.size()), kReadWrite);
    // The signed type starts from "%d" instead of "%u" and then gets "4i" for both formats. The
    // range number 0 is put before the limits 10 and 9999 that fill this range.
    EXPECT_EQ(traces::lastOf(backToHome, 9),
              (std::vector<std::string>{"CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
                                        "CDDType::putMaxRangeNo(0)", "CDDType::putDefaultValue(int:900)",
                                        "CDDType::putDisplayFormat(\"4i\")", "CDDType::putEditFormat(\"4i\")",
                                        "CDDType::putMinValues(0,int:10)", "CDDType::putMaxValues(0,int:9999)",
                                        "CDDObject::putAttributesAvailable(true)"}));
    // A read-only form without label text: the label is cleared and not set again, and only
    // handling 1 is granted after both were withdrawn. Only the display format is replaced, by
    // "0u", so the edit format remains "%u". Neither a default nor limits are put.
    EXPECT_EQ(trace(8225),
              concat({
                  {"CDDVariable::putLabel(\"\")"},
                  classes,
                  {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                   "CDDVariable::putHandling(1,true)", "CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(2)",
                   "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")",
                   "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(-1)", "CDDType::putDisplayFormat(\"0u\")",
                   "CDDObject::putAttributesAvailable(true)"},
              }));
    // The first six lines are the handling steps followed by the two label steps, so the handling
    // comes first here as it does for 8195.
    const std::vector<std::string> syncDelay = trace(8232);
    EXPECT_EQ(traces::firstOf(syncDelay, 6),
              concat({kReadWrite, {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|sync delay\")"}}));
    // The display format follows the range number directly, with no putDefaultValue between them,
    // which matches the missing default of 8232 in the attribute table. The limits 0 and 65000
    // still come last before availability.
    EXPECT_EQ(
        traces::lastOf(syncDelay, 6),
        (std::vector<std::string>{"CDDType::putMaxRangeNo(0)", "CDDType::putDisplayFormat(\"5u\")",
                                  "CDDType::putEditFormat(\"5u\")", "CDDType::putMinValues(0,int:0)",
                                  "CDDType::putMaxValues(0,int:65000)", "CDDObject::putAttributesAvailable(true)"}));
}

}  // namespace
