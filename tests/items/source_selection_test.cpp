// The analog-input source variables: the list their selector's current value chooses (codes,
// order, texts), the attribute calls in order, the defaults of the twenty blocks, and the plain
// AIInputSource with its own numbering.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// Sets the host value of a source's selector, calculates the source, and checks the enumerator
// list that results. Most tests go through rows(), which finds the selector, stores the value,
// calculates and copies the list out; codes() keeps just the numbers. The call-order tests compare
// a whole trace with listTwoTrace() instead. Numbered sources use one code per signal in whichever
// list it appears, while the plain source reuses small numbers with other meanings from list to
// list, and much of the checking turns on that difference.
constexpr std::int32_t kPlainSource = ids::AIInputSource;
constexpr std::int32_t kFirstSource = ids::AIInputSource_1;
constexpr std::int32_t kLastSource = ids::AIInputSource_20;
constexpr std::int32_t kPlainSelector = ids::AILSInputValue;
// For example, selector 7543 belongs to source 7522.
constexpr std::int32_t kSelectorOffset = 21;  // AILSInputValue_k = AIInputSource_k + 21

// Windows-1252 bytes: é 0xE9, ú 0xFA, ü 0xFC.
const std::string kLabel =
    "measured value|de|Messwert|es|valor medida|it|val. Misurato|nl|meetwaarde|fr|Valeur mesur\xE9"
    "e";
// Needs no split literal, since the n after \xFA is no hex digit. In kLabel an e follows \xE9 and
// would be read as part of the escape, hence the break there.
const std::string kNoneText = "|en|none|de|keine Funktion|es|ning\xFAn|it|nessuno|nl|geen|fr|Aucune action";
const std::string kLevel1Text = "|en|level 1|de|F\xFCllstand 1|es|nivel 1|it|livello 1|nl|niveau 1|fr|Niveau 1";
const std::string kTemp1Text =
    "|en|temp. sensor 1|de|Temp. Sensor 1|es|sensor temp 1|it|temp.sensore 1|nl|temp. sensor 1|fr|Temp.sonde 1";
const std::string kTemp2Text =
    "|en|temp. sensor 2|de|Temp. Sensor 2|es|sensor temp 2|it|temp.sensore 2|nl|temp. sensor 2|fr|Temp.sonde 2";
const std::string kDist1Text =
    "|en|Dist. Sensor 1|de|Dist. Sensor 1|es|sensor dist. 1|it|dist.sensore 1|nl|afst. sensor 1|fr|Dist. sonde 1";
const std::string kDist5Text =
    "|en|Dist. Sensor 5|de|Dist. Sensor 5|es|sensor dist. 5|it|dist.sensore 5|nl|afst. sensor 5|fr|Dist. sonde 5";
const std::string kDist10Text =
    "|en|Dist. Sensor 10|de|Dist. Sensor 10|es|sensor dist. 10|it|dist.sensore 10|nl|afst. sensor 10|fr|Dist. sonde 10";

// The defaulted comparison covers number and text, so whole lists can be compared and a right code
// with a wrong text still fails.
struct Row {
    std::int32_t value;
    std::string description;
    bool operator==(const Row&) const = default;
};

class SourceSelectionTest : public BuiltModuleTest {
protected:
    // The enumerators of `source` with its selector at `selectorValue`.
    std::vector<Row> rows(std::int32_t source, std::int32_t selectorValue) {
        set(selectorOf(source), selectorValue);
        // The selector has to be set before this call, because the list is chosen during the
        // calculation. The rows are copied out, so the caller doesn't depend on the calculated
        // object.
        const auto& variable = calculate<CDDVariable>(source);
        std::vector<Row> out;
        // Keeps the order of the set, which makes positions such as zero[10] meaningful to the
        // callers.
        for (const CDDEnumerator& e : *variable.getTypeInfo()->getEnumeratorSet()) {
            EXPECT_EQ(text(e.getHelp()), "");
            out.push_back({*e.getValue(), text(e.getDescription())});
        }
        return out;
    }
    // Runs a full request through rows(), so it sets the selector and makes the help check too.
    std::vector<std::int32_t> codes(std::int32_t source, std::int32_t selectorValue) {
        std::vector<std::int32_t> out;
        for (const Row& r : rows(source, selectorValue)) out.push_back(r.value);
        return out;
    }
    // Meant for the plain source and the twenty numbered ones; any other ID would be shifted to an
    // unrelated item.
    static std::int32_t selectorOf(std::int32_t source) {
        return source == kPlainSource ? kPlainSelector : source + kSelectorOffset;
    }

    // The calls of a request whose selector (`selectorRead`, as the host names it) chooses list 2;
    // `typeLines` sit between the type's size and the selector's read.
    static std::vector<std::string> listTwoTrace(const std::vector<std::string>& typeLines,
                                                 const std::string& selectorRead,
                                                 const std::vector<std::int32_t>& values) {
        // clang-format off
        std::vector<std::string> lines =
            concat({traces::classLines({14}), {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + kLabel + "\")"},
                    traces::kReadWrite, {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)"}, typeLines,
                    {"host: getModel()", "host: getValue(7, " + selectorRead + ")"}});
        // clang-format on
        const std::vector<std::string> texts{kNoneText, kLevel1Text, kTemp1Text, kDist1Text};
        // Pairs numbers and texts by position, so values may hold at most four entries. The
        // numbered and the plain source pass different numbers for the same four texts.
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::vector<std::string> enumerator = traces::enumeratorLines(values[i], texts[i]);
            lines.insert(lines.end(), enumerator.begin(), enumerator.end());
        }
        // The post-write list comes after the enumerators and holds the single method 10213.
        lines.emplace_back("CDDDefinitionList::Add(def(10213,\"avoid_W103\",4),-1,-1)");
        lines.emplace_back("CDDVariable::setPostWriteActions(list[def(10213,\"avoid_W103\",4)])");
        lines.emplace_back("CDDObject::putAttributesAvailable(true)");
        return lines;
    }
};

// --- Call order -------------------------------------------------------------------------------

TEST_F(SourceSelectionTest, NumberedSourcePutsClassLabelHandlingTypeDefaultListThenPostWrite) {
    set(kFirstSource + kSelectorOffset, 2);
    // The default 6496 is also the second row of this list, the level of block 1.
    EXPECT_EQ(trace(kFirstSource), listTwoTrace({"CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:6496)"},
                                                "7543 AILSInputValue_1", {0, 6496, 3496, 3495}));
    // The model is asked for first, then the selector's value, and nothing else is read.
    EXPECT_EQ(host.log().calls(), (std::vector<std::string>{"getModel()", "getValue(7, 7543 AILSInputValue_1)"}));
}

TEST_F(SourceSelectionTest, PlainSourcePutsItsHighestNumberAndNoDefault) {
    set(kPlainSelector, 2);
    // The highest number is 30209 although list 2 goes no further than 30200. It is the number of
    // level 10, which the longer lists contain.
    EXPECT_EQ(trace(kPlainSource),
              listTwoTrace({"CDDType::putMaxEnumIndex(30209)"}, "7542 AILSInputValue", {0, 30200, 2, 3}));
    EXPECT_EQ(host.log().calls(), (std::vector<std::string>{"getModel()", "getValue(7, 7542 AILSInputValue)"}));
}

// --- Lists ------------------------------------------------------------------------------------

TEST_F(SourceSelectionTest, EachSelectorValueChoosesItsListLengthAndOtherValuesNone) {
    // selector value, rows of AIInputSource_k, rows of AIInputSource
    struct Case {
        std::int32_t selector;
        std::size_t numbered;
        std::size_t plain;
    };
    // The numbered source has extra rows for calculated values. Selector 0 gives 1 none + 10
    // levels + 6 calculations + 20 sensors = 37, and 31 without the calculations. Selector 5 has
    // ten calculations, so 41 against 31. Values outside 0 to 13 give an empty list, without even
    // the "none" row.
    const std::vector<Case> cases{{0, 37, 31}, {1, 1, 1},  {2, 4, 4},  {3, 7, 7},  {4, 22, 16}, {5, 41, 31},
                                  {6, 3, 3},   {7, 5, 5},  {8, 7, 7},  {9, 4, 4},  {10, 7, 7},  {11, 5, 5},
                                  {12, 3, 3},  {13, 5, 5}, {14, 0, 0}, {-1, 0, 0}, {255, 0, 0}};
    for (const Case& c : cases) {
        for (const std::int32_t source : {kFirstSource, kLastSource}) {
            EXPECT_EQ(rows(source, c.selector).size(), c.numbered) << source << " at " << c.selector;
            // One request reads one value, so the selector is not read again for each row.
            EXPECT_EQ(valueReads(), 1u);
        }
        EXPECT_EQ(rows(kPlainSource, c.selector).size(), c.plain) << "plain at " << c.selector;
        EXPECT_EQ(valueReads(), 1u);
    }
}

TEST_F(SourceSelectionTest, ListsRunNoneLevelsCalculationsTemperaturesDistances) {
    // Levels, temperatures and distances step by 300 per block, and a distance is one below its
    // temperature: block 2 has 6796, 3796 and 3795. The six calculations of this list step by 100.
    EXPECT_EQ(codes(kFirstSource, 4),
              (std::vector<std::int32_t>{0,     6496, 6796, 7096, 7396, 7696, 10895, 10995, 11095, 11195, 11295,
                                         11395, 3496, 3796, 4096, 4396, 4696, 3495,  3795,  4095,  4395,  4695}));
    EXPECT_EQ(codes(kFirstSource, 11), (std::vector<std::int32_t>{0, 6496, 6796, 3496, 3495}));
    EXPECT_EQ(codes(kFirstSource, 6), (std::vector<std::int32_t>{0, 3496, 3495}));

    const std::vector<std::int32_t> five = codes(kFirstSource, 5);
    // Guards the fixed positions used below, up to index 40.
    ASSERT_EQ(five.size(), 41u);
    // Takes eleven entries from index 10: level 10 (6496 + 300 * 9 = 9196), then ten calculations
    // in steps of 150. Temperature 1 follows at 21, and distance 10 (3495 + 300 * 9 = 6195) closes
    // the list.
    EXPECT_EQ(traces::entriesFrom(five, 10, 11),
              (std::vector<std::int32_t>{9196, 11545, 11695, 11845, 11995, 12145, 12295, 12445, 12595, 12745, 12895}));
    EXPECT_EQ(five[21], 3496);
    EXPECT_EQ(five[40], 6195);
    const std::vector<std::int32_t> zero = codes(kFirstSource, 0);
    EXPECT_EQ(traces::entriesFrom(zero, 10, 8),
              (std::vector<std::int32_t>{9196, 10895, 10995, 11095, 11195, 11295, 11395, 3496}));
}

TEST_F(SourceSelectionTest, EqualListsAreEqualRowForRow) {
    for (const std::int32_t source : {kFirstSource, kPlainSource}) {
        EXPECT_EQ(rows(source, 2).size(), rows(source, 9).size());
        EXPECT_EQ(rows(source, 6).size(), rows(source, 12).size());
    }
    // The codes' lists are equal; the plain numbering differs between them.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{2, 9}, {3, 8}, {3, 10}, {6, 12}, {11, 13}})
        EXPECT_EQ(rows(kFirstSource, a), rows(kLastSource, b)) << a << " and " << b;
    // Lists 3, 8 and 10 have the same seven rows, yet the plain source numbers their sensors from
    // 8, 15 and 20.
    EXPECT_EQ(codes(kPlainSource, 3), (std::vector<std::int32_t>{0, 30200, 30201, 8, 9, 10, 11}));
    EXPECT_EQ(codes(kPlainSource, 8), (std::vector<std::int32_t>{0, 30200, 30201, 15, 16, 17, 18}));
    EXPECT_EQ(codes(kPlainSource, 10), (std::vector<std::int32_t>{0, 30200, 30201, 20, 21, 22, 23}));
    EXPECT_EQ(codes(kPlainSource, 13), (std::vector<std::int32_t>{0, 30200, 30201, 20, 21}));
}

// A plain number has a meaning only together with the selector's value: 21 is distance 5 in list
// 4, temperature 1 in list 5, temperature 2 in list 10 and distance 1 in list 13.
TEST_F(SourceSelectionTest, PlainNumbersNameDifferentSourcesPerListWithTheSourcesTexts) {
    // selector value, the text value 21 carries there
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {4, kDist5Text}, {5, kTemp1Text}, {10, kTemp2Text}, {13, kDist1Text}};
    for (const auto& [selector, description] : cases) {
        // Stays false when 21 is not in the list, so an absent row fails just like a wrong text.
        bool found = false;
        for (const Row& r : rows(kPlainSource, selector))
            if (r.value == 21) found = (r.description == description);
        EXPECT_TRUE(found) << selector;
    }
    const std::vector<Row> zero = rows(kPlainSource, 0);
    EXPECT_EQ(zero[10],
              (Row{30209, "|en|level 10|de|F\xFCllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10"}));
    EXPECT_EQ(zero[11], (Row{40, kTemp1Text}));
    // Twenty sensors run from 40 to 59 in list 0. In list 5 they run from 21 to 40, so 40 is
    // temperature 1 in the one and distance 10 in the other.
    EXPECT_EQ(zero[30], (Row{59, kDist10Text}));
    EXPECT_EQ(rows(kPlainSource, 5)[30], (Row{40, kDist10Text}));
}

TEST_F(SourceSelectionTest, ACodeCarriesOneTextInEveryList) {
    for (std::int32_t selector = 0; selector <= 13; ++selector) {
        const std::vector<Row> list = rows(kFirstSource, selector);
        // front() needs a list with at least one row, which holds for 0 to 13; list 1 consists of
        // this row alone.
        EXPECT_EQ(list.front(), (Row{0, kNoneText})) << selector;
        for (const Row& r : list) {
            if (r.value == 3496) {
                EXPECT_EQ(r.description, kTemp1Text);
            }
            if (r.value == 6195) {
                EXPECT_EQ(r.description, kDist10Text);
            }
            // Two series of calculation codes share their texts: 10895 begins the series in steps
            // of 100, and 11545 the one in steps of 150. The checks apply when a code is present;
            // which lists contain it is tested above.
            if (r.value == 10895 || r.value == 11545) {
                EXPECT_EQ(r.description, "sum 1");
            }
            if (r.value == 11195 || r.value == 12295) {
                EXPECT_EQ(r.description, "average 1");
            }
        }
    }
}

// --- Attributes beside the list ---------------------------------------------------------------

TEST_F(SourceSelectionTest, DefaultIsTheBlocksLevelForBlocksOneToTenElseNoSourceWhateverTheList) {
    for (std::int32_t k = 1; k <= 20; ++k) {
        // Block 1 gets 6496 and block 10 gets 6496 + 300 * 9 = 9196; from block 11 on the default
        // is 0, the "none" row.
        const std::int32_t expected = k <= 10 ? 6496 + 300 * (k - 1) : 0;
        // With 1 the list is just "none" and with 14 it is empty, so the default is put even where
        // the list doesn't offer it.
        for (const std::int32_t selector : {1, 5, 14}) {
            const std::int32_t source = kFirstSource + k - 1;
            set(source + kSelectorOffset, selector);
            const auto& variable = calculate<CDDVariable>(source);
            const CDDType& type = *variable.getTypeInfo();
            ASSERT_TRUE(type.getDefaultValue().has_value());
            EXPECT_EQ(type.getDefaultValue()->getInt(), expected) << k;
            EXPECT_EQ(type.getMaxEnumIndex(), 0) << k;
            EXPECT_EQ(text(variable.getLabel()), kLabel);
            EXPECT_EQ(host.log().calls(), (std::vector<std::string>{
                                              "getModel()", "getValue(7, " + std::to_string(source + kSelectorOffset) +
                                                                " AILSInputValue_" + std::to_string(k) + ")"}));
        }
    }
}

TEST_F(SourceSelectionTest, OutOfRangeSelectorStillSetsEverythingButTheList) {
    set(kLastSource + kSelectorOffset, 14);
    const auto& variable = calculate<CDDVariable>(kLastSource);
    // The set exists and is empty; an out-of-range selector doesn't leave it null.
    EXPECT_TRUE(variable.getTypeInfo()->getEnumeratorSet()->empty());
    EXPECT_EQ(variable.getTypeInfo()->getSize(), 2);
    ASSERT_NE(variable.getPostWriteActions(), nullptr);
    EXPECT_EQ(variable.getPostWriteActions()->size(), 1u);

    set(kPlainSelector, -1);
    const auto& plain = calculate<CDDVariable>(kPlainSource);
    EXPECT_TRUE(plain.getTypeInfo()->getEnumeratorSet()->empty());
    EXPECT_EQ(plain.getTypeInfo()->getMaxEnumIndex(), 30209);
    EXPECT_FALSE(plain.getTypeInfo()->getDefaultValue().has_value());
}

// Selector values stay in the host between requests, so 6's value 5 is still there while source 5
// is calculated.
TEST_F(SourceSelectionTest, EachSourceReadsOnlyItsOwnSelectorAtEveryRequest) {
    set(kFirstSource + 5 + kSelectorOffset, 5);        // AILSInputValue_6
    EXPECT_EQ(codes(kFirstSource + 4, 2).size(), 4u);  // AIInputSource_5 at its own selector's 2
    EXPECT_EQ(codes(kFirstSource + 5, 5).size(), 41u);
    // The same source changes from 41 rows to 4, so a list from an earlier request is not reused.
    EXPECT_EQ(codes(kFirstSource + 5, 2), (std::vector<std::int32_t>{0, 6496, 3496, 3495}));
}

TEST_F(SourceSelectionTest, SourcesAreAlwaysValid) {
    // No selector is set here, so validity is checked without choosing a list first.
    for (const std::int32_t id : {kPlainSource, kFirstSource, kLastSource}) EXPECT_TRUE(valid(id)) << id;
}

}  // namespace
