// The sensor-channel variable family: the calls of each form in order, the unit-dependent
// ranges and formats on both sides of their guards, the online-only enumerators, the numbered
// labels and the channel's own action lists, on channels 1, 6 (the first with the higher
// threshold) and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

using Lines = std::vector<std::string>;

// Calculates members of the sensor-channel family under chosen host values and checks three
// things: the library calls in order, the finished attributes, and the IDs read from the host. A
// typical case stores its inputs with set(), calculates one member, and looks at the result
// through variable(), type() and bound(). Those accessors work on the object of the latest
// calculation, so inputs have to be set before it and results read before the next one. The read
// list matters as much as the values, because it tells a closed guard from an input that happens
// to give the same result.
constexpr std::int32_t kBlockCount = 8151;
constexpr std::int32_t kDecimals = 8087;
constexpr std::int32_t kIsOnline = 11409;

// The ID of the member at `offset` of sensor channel k.
constexpr std::int32_t member(std::int32_t k, std::int32_t offset) { return 8236 + 188 * (k - 1) + offset; }

// Adds shorthand for the object held in item. calculate() and libraryCalls() both leave their
// object there, so one of them must run before these helpers are used.
class SensorChannelVariablesTest : public BuiltModuleTest {
protected:
    // The cast is unchecked and holds because the items calculated in these tests are variables.
    const CDDVariable& variable() const { return static_cast<const CDDVariable&>(*item); }
    const CDDType& type() const { return *variable().getTypeInfo(); }

    // Looks up range 0 and returns nullopt when that range has no bound. Comparing the result with
    // 0.0 therefore fails for an absent bound, which keeps "no range" apart from the range 0 to 0.
    std::optional<double> bound(bool minimum) const {
        const auto& values = minimum ? type().getMinValues() : type().getMaxValues();
        const auto found = values.find(0);
        if (found == values.end()) return std::nullopt;
        return found->second.getDouble();
    }
    // Turns a null list into an empty vector so that expected IDs can be compared directly. It
    // can't tell null from empty, so tests that need the difference compare the pointer with
    // nullptr.
    std::vector<std::int32_t> actions(const CDDDefinitionList* list) const {
        return list == nullptr ? std::vector<std::int32_t>{} : definitionIds(*list);
    }
};

// ---- forms: calls in order -----------------------------------------------------------------

TEST_F(SensorChannelVariablesTest, HandlingFirstFloatWithHelpAndMaxEmptyRange) {
    set(kBlockCount, CDDCommonVariant(1));
    set(member(1, 16), CDDCommonVariant(1018));
    set(member(1, 101), CDDCommonVariant(8000.0));
    // clang-format off
    const Lines expected = concat({
        {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)",
         "CDDVariable::putHandling(0,true)", "CDDVariable::putLabel(\"\")",
         "CDDVariable::putLabel(\"|en|range of mapping|de|Bereich Ausblend|es|ajuste del mapa|it|dist. mappa man.|nl|bereik "
         "uitwaard.|fr|Plage suppress.\")",
         "CDDVariable::putHelp(\"\")",
         "CDDVariable::putHelp(\"|en|input of\xA0mapping range|de|Eingabe des\xA0"
         "Ausbl.bereiches|es|introducir\xA0rango mapeado|it|dato distanza\xA0"
         "fino a mappa|nl|invoer van het\xA0uitwaard. bereik|fr|entr\xE9" "e plage\xA0" "de suppression\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(11,true)", "CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)",
         "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
         "CDDType::putDefaultValue(double:1)", "CDDType::putDisplayFormat(\"11.3f\")", "CDDType::putEditFormat(\"11.3f\")",
         "CDDType::putMinValues(0,double:0)", "CDDType::putMaxValues(0,double:8000)",
         "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(libraryCalls(member(1, 9)), expected);  // USMapRecordDistance_mm_1
    // Block count and unit for the minimum, block count and maximum empty distance for the maximum.
    EXPECT_EQ(readIds(), (std::vector<std::int32_t>{kBlockCount, member(1, 16), kBlockCount, member(1, 101)}));
}

// The generic formats are put first and the specific one overwrites them, so the final display
// format is "9.1f" while the edit format stays "%G". A highest range number of -1 goes with no
// minimum or maximum calls. Label and unit are likewise put empty before they get their text.
TEST_F(SensorChannelVariablesTest, LabelFirstReadOnlyFloatWithUnitDefaultAndNumberedLabel) {
    // clang-format off
    const Lines expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|echo quality   10  |de|Echoqualit\xE4t   10\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(9,true)", "CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
         "CDDVariable::putHandling(1,true)", "CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"|en|dB\")",
         "CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")",
         "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)", "CDDType::putDefaultValue(double:0)",
         "CDDType::putDisplayFormat(\"9.1f\")", "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(libraryCalls(member(10, 41)), expected);  // USSSignalToNoiseRatio_dB_10
    // With no host call at all, the 10 in the label comes from the calculated item itself and not
    // from a value read at run time.
    EXPECT_TRUE(host.log().calls().empty());
}

// The label is put once, empty, and no text follows. As with the float above, the type's generic
// "%u" is put for both formats and then just the display format is replaced, here by "0u".
TEST_F(SensorChannelVariablesTest, FlagHasOnlyTheEmptyLabelAndKeepsItsGenericEditFormat) {
    // clang-format off
    const Lines expected = concat({
        {"CDDVariable::putLabel(\"\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(11,true)", "CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
         "CDDVariable::putHandling(1,true)", "CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(2)",
         "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")",
         "CDDType::putMaxRangeNo(-1)", "CDDType::putDisplayFormat(\"0u\")", "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(libraryCalls(member(6, 109)), expected);  // USVAService_6
}

// Checks the trace in pieces: the handling at the front, the type with its first enumerator, and
// the end. The label and class calls between the handling and the type are not compared here.
TEST_F(SensorChannelVariablesTest, EnumeratedWithDefaultEnumeratorsThenActionList) {
    // The ID works out as 8236 + 188 * 6 + 0 = 9364.
    const Lines lines = libraryCalls(member(7, 0));  // USOperationMode_7
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(traces::firstOf(lines, 4),
              (Lines{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                     "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"}));
    const Lines fromType = traces::startingAt(lines, std::string("CDDVariable::setTypeInfo(CDDType(4))"));
    ASSERT_FALSE(fromType.empty());
    // clang-format off
    const Lines expected = {
        "CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(0)",
        "CDDType::putDefaultValue(int:0)", "CDDEnumerator::putValue(0)",
        "CDDEnumerator::putDescription(\"|en|on|de|an|es|conectado|it|attivato|nl|aan|fr|Actif\")",
        "CDDEnumerator::putHelp(\"\")", "CDDEnumeratorSet::Add(enum(0,\"|en|on|de|an|es|conectado|it|attivato|nl|aan|fr|Actif\",\"\"))",
    };
    // clang-format on
    ASSERT_GE(fromType.size(), 8u);
    // The eight lines are four calls for the type and its default, then four for the first
    // enumerator: value, description, help, and adding it to the set.
    EXPECT_EQ(traces::firstOf(fromType, 8), expected);
    // Three enumerators of four calls each, then the action list, then the end.
    const Lines tail = traces::entriesFrom(fromType, 4 + 12);
    // Exactly three lines may remain after the sixteen skipped, so a fourth enumerator or a
    // further attribute would fail here.
    ASSERT_EQ(tail.size(), 3u);
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    // The listed methods differ by channel and are compared in
    // ActionListsNameTheChannelsOwnMethods.
    EXPECT_EQ(tail[0].rfind("CDDDefinitionList::Add(", 0), 0u) << tail[0];
    EXPECT_EQ(tail[1].rfind("CDDVariable::setPostWriteActions(", 0), 0u) << tail[1];
    EXPECT_EQ(tail[2], "CDDObject::putAttributesAvailable(true)");
}

// Read-and-write members and the read-only MapRecordDist_mm_k set their handling first, every
// other read-only member its label and classes first; a unit always comes right before the type.
TEST_F(SensorChannelVariablesTest, EveryMemberUsesTheOrderOfItsHandling) {
    for (const std::int32_t k : {1, 10}) {
        // Covers offsets 0 to 125 of the 188 IDs by which channels are spaced.
        for (std::int32_t offset = 0; offset < 126; ++offset) {
            SCOPED_TRACE("channel " + std::to_string(k) + ", offset " + std::to_string(offset));
            const Lines lines = libraryCalls(member(k, offset));
            // Reads the object that libraryCalls() has just calculated. A write flag that was not
            // set at all counts as read-only.
            const bool writable = variable().getHandling(HandlingWrite).value_or(false);
            const bool handlingFirst = writable || offset == 10;
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(),
                      handlingFirst ? "CDDVariable::putHandling(0,false)" : "CDDVariable::putLabel(\"\")");
            const auto type = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                return l.rfind("CDDVariable::setTypeInfo(", 0) == 0;
            });
            // Protects the step back to type - 1. If no type call were found, the iterator would
            // be at the end, the step would land on the last call of the trace, and the checks
            // below would report that line.
            ASSERT_NE(type, lines.begin());
            const std::string& beforeType = *(type - 1);
            const bool unit = variable().getConstantUnit().has_value();
            // The unit is tested first because it sits next to the type in both orders. Without
            // one, the neighbour is the last call of whichever block came second: a class flag
            // when handling led, or the read flag when the label led.
            if (unit) {
                EXPECT_EQ(beforeType.rfind("CDDVariable::putConstantUnit(", 0), 0u) << beforeType;
            } else if (handlingFirst) {
                EXPECT_EQ(beforeType.rfind("CDDVariableClass::putClassInfo(", 0), 0u) << beforeType;
            } else {
                EXPECT_EQ(beforeType, "CDDVariable::putHandling(1,true)");
            }
        }
    }
}

// ---- every member of a channel is its channel-1 member, but for the listed exceptions --------

TEST_F(SensorChannelVariablesTest, ChannelsRepeatChannelOneExceptNumberedLabelsAndActionLists) {
    // Offsets whose calls name the channel: the nine numbered labels and the four action lists.
    const std::vector<std::int32_t> channelSpecific = {0, 1, 7, 12, 19, 20, 21, 22, 32, 34, 36, 37, 41};
    for (std::int32_t offset = 0; offset < 126; ++offset) {
        // These thirteen offsets are compared with literal expectations in the tests on labels and
        // action lists.
        if (std::find(channelSpecific.begin(), channelSpecific.end(), offset) != channelSpecific.end()) continue;
        // Channel 1's trace is taken once per offset and reused for the three channels. No host
        // value is set in this test, so differences that depend on the block count are left to the
        // range and format tests.
        const Lines first = libraryCalls(member(1, offset));
        for (const std::int32_t k : {5, 6, 10}) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", channel " + std::to_string(k));
            EXPECT_EQ(libraryCalls(member(k, offset)), first);
        }
    }
}

// The number goes in without padding to a width: channel 1 gives "sensor   1  " and channel 10
// gives "s   10  ", with the same spaces around it.
TEST_F(SensorChannelVariablesTest, NumberedLabelsCarryTheChannelNumber) {
    struct Case {
        std::int32_t k;
        std::int32_t offset;
        // Some literals are split after a hex escape because the escape takes in all hex digits
        // that follow. Without the split, the c after \xFC or the b after \xDC would become part
        // of the character code; \xE4t needs none, as t is no hex digit.
        const char* label;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 7, "|en|sensor   1  |de|Sensor   1"},
        {6, 19, "|en|saf. dist. sen   6  |de|Sich. Abst.Sen   6"},
        {10, 20, "|en|in saf.dist. s   10  |de|In Sich.Abst.S   10"},
        {10, 21, "|en|reset sensor   10  |de|Zur\xFC" "cksetz.Sen   10"},
        {1, 22, "|en|delay sensor   1  |de|Verz\xF6. Sensor   1"},
        {10, 34, "|en|max.temp. sen.   10  |de|Max.Temp. Sen.   10"},
        {6, 36, "|en|overtemp. sen   6  |de|\xDC" "bertemp. Sen   6"},
        {1, 37, "|en|def. temp.sen   1  |de|Def. Temp.Sen   1"},
        {1, 41, "|en|echo quality   1  |de|Echoqualit\xE4t   1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        calculate<CDDVariable>(member(c.k, c.offset));
        EXPECT_EQ(text(variable().getLabel()), c.label);
    }
    // The service twin of the maximum sensor temperature has no number.
    calculate<CDDVariable>(member(10, 35));
    EXPECT_EQ(text(variable().getLabel()), "|en|max.temp. sen.");
}

// The method IDs advance by three per channel. Offset 0 uses 10141 + 3 * (k - 1), so channel 6
// gets 10156 and channel 10 gets 10168; offsets 32 and 12 start at 10142 and 10143. Offset 1 adds
// 10213, which is the same for both channels tested.
TEST_F(SensorChannelVariablesTest, ActionListsNameTheChannelsOwnMethods) {
    struct Case {
        std::int32_t k;
        std::int32_t offset;
        // Selects the list that must hold the methods: true for post-write, false for post-edit.
        bool postWrite;
        std::vector<std::int32_t> methods;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 0, true, {10141}},          {6, 0, true, {10156}},          {10, 0, true, {10168}},
        {1, 1, true, {10141, 10213}},   {10, 1, true, {10168, 10213}},  {1, 12, false, {10143}},
        {6, 12, false, {10158}},        {10, 12, false, {10170}},       {1, 32, false, {10142}},
        {7, 32, false, {10160}},        {10, 32, false, {10169}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.k) + ", offset " + std::to_string(c.offset));
        calculate<CDDVariable>(member(c.k, c.offset));
        EXPECT_EQ(actions(c.postWrite ? variable().getPostWriteActions() : variable().getPostEditActions()), c.methods);
        // The other list must be absent altogether. The pointer is compared because actions()
        // would also accept an empty list.
        EXPECT_EQ(c.postWrite ? variable().getPostEditActions() : variable().getPostWriteActions(), nullptr);
    }
    // The device-side twins have no action list.
    calculate<CDDVariable>(member(1, 11));
    EXPECT_EQ(variable().getPostEditActions(), nullptr);
    calculate<CDDVariable>(member(1, 31));
    EXPECT_EQ(variable().getPostEditActions(), nullptr);
}

// ---- unit-dependent ranges -------------------------------------------------------------------

TEST_F(SensorChannelVariablesTest, RangesFollowBlockCountAndUnit) {
    // One row is one request: the block count and a unit go in, and the two bounds and the number
    // of host reads come out. Channel 7's block distance shows the higher threshold at work: five
    // blocks close the guard and six open it.
    struct Case {
        const char* what;
        std::int32_t k;
        std::int32_t offset;
        std::int32_t blocks;
        // Names the member that holds the unit for this quantity: offset 16, 100, 119 or 23 in the
        // rows below.
        std::int32_t unitOffset;
        std::int32_t unit;
        double minimum;
        double maximum;
        // 4 means the block count and the unit were read for the minimum and again for the
        // maximum. 2 means the guard was closed, so the unit was not consulted for either bound.
        std::size_t reads;
    };
    // The bounds are one range expressed in several units: 999999 mm is 999.999 m, about 3280.84
    // ft or 39370 inches. For temperatures, -273 * 1.8 + 32 = -459.4 and 1000 * 1.8 + 32 = 1832. A
    // unit the member does not handle falls back to the millimetre or Celsius range, as unit 0
    // shows.
    const std::vector<Case> cases = {
        {"sim value in ft", 1, 15, 1, 16, 1018, -3280.84, 3280.84, 4},
        {"sim value in m", 1, 15, 1, 16, 1010, -999.999, 999.999, 4},
        {"sim value in mm", 10, 15, 6, 16, 1013, -999999.0, 999999.0, 4},
        {"sim value in inch", 6, 15, 6, 16, 1019, -39370.0, 39370.0, 4},
        {"sim value, unit outside the list", 1, 15, 1, 16, 0, -999999.0, 999999.0, 4},
        {"sim value without a block", 1, 15, 0, 16, 1010, 0.0, 0.0, 2},
        {"far distance in ft", 1, 67, 1, 16, 1018, 0.0, 3280.84, 4},
        {"far distance, 1011", 5, 67, 1, 16, 1011, 0.0, 999999.0, 4},
        {"block distance of channel 7 with five blocks", 7, 82, 5, 16, 1019, 0.0, 0.0, 2},
        {"block distance of channel 7 with six blocks", 7, 82, 6, 16, 1019, 0.0, 39370.0, 4},
        {"smoothing in inch", 1, 42, 1, 100, 1019, 0.0, 39370.0, 4},
        {"smoothing, 1010 is no service unit", 1, 42, 1, 100, 1010, 0.0, 999999.0, 4},
        {"smoothing of channel 6 with three blocks", 6, 42, 3, 100, 1019, 0.0, 0.0, 2},
        {"reference window of channel 6 with three blocks: guard with 0", 6, 59, 3, 100, 1019, 0.0, 39370.0, 4},
        {"reference window of channel 10 without a block", 10, 59, 0, 100, 1019, 0.0, 0.0, 2},
        {"map window of channel 6 with three blocks", 6, 71, 3, 100, 1019, 0.0, 0.0, 2},
        {"zero distance in inch", 1, 105, 1, 100, 1019, -39370.0, 39370.0, 4},
        {"add. sample distance in mm", 10, 106, 6, 100, 1013, -999999.0, 999999.0, 4},
        {"zero distance of channel 6 with three blocks", 6, 105, 3, 100, 1019, 0.0, 0.0, 2},
        {"jump delay in in/s", 1, 117, 1, 119, 1066, 0.0, 39370.0, 4},
        {"jump delay in mm/s", 10, 117, 6, 119, 1062, 0.0, 999999.0, 4},
        {"jump delay of channel 10 with five blocks", 10, 117, 5, 119, 1066, 0.0, 0.0, 2},
        {"temperature in °F", 1, 38, 1, 23, 1002, -459.4, 1832.0, 4},
        {"temperature in °C", 10, 38, 6, 23, 1001, -273.0, 1000.0, 4},
        {"temperature, unit 0", 1, 38, 1, 23, 0, -273.0, 1000.0, 4},
        {"temperature of channel 6 with five blocks", 6, 38, 5, 23, 1002, 0.0, 0.0, 2},
        {"temperature of channel 5 with one block", 5, 38, 1, 23, 1002, -459.4, 1832.0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(kBlockCount, CDDCommonVariant(c.blocks));
        set(member(c.k, c.unitOffset), CDDCommonVariant(c.unit));
        calculate<CDDVariable>(member(c.k, c.offset));
        // A closed guard still leaves one range, from 0 to 0, rather than removing the bounds.
        EXPECT_EQ(type().getMaxRangeNo(), 0);
        EXPECT_EQ(bound(true), c.minimum);
        EXPECT_EQ(bound(false), c.maximum);
        // Starts with the reads of a closed guard: the block count once per bound. An open guard
        // puts a unit read after each of them.
        std::vector<std::int32_t> expectedReads = {kBlockCount, kBlockCount};
        if (c.reads == 4)
            expectedReads = {kBlockCount, member(c.k, c.unitOffset), kBlockCount, member(c.k, c.unitOffset)};
        // The comparison covers order and count, so it relies on readIds() holding the reads of
        // the latest calculation alone.
        EXPECT_EQ(readIds(), expectedReads);
    }
}

// The upper bound is the value of the member at offset 101, not a limit that goes with the unit.
// With unit 1010, the metre range above would end at 999.999, yet 8000 is expected. A closed guard
// gives 0, as for channel 6 with five blocks.
TEST_F(SensorChannelVariablesTest, MaxEmptyLimitsMappingAndSafetyDistance) {
    struct Case {
        std::int32_t k;
        std::int32_t offset;
        std::int32_t blocks;
        double maximum;
    };
    for (const Case& c : std::vector<Case>{{1, 9, 1, 8000.0}, {1, 19, 0, 0.0}, {6, 19, 5, 0.0}, {10, 9, 6, 8000.0}}) {
        SCOPED_TRACE("channel " + std::to_string(c.k) + ", offset " + std::to_string(c.offset));
        set(kBlockCount, CDDCommonVariant(c.blocks));
        set(member(c.k, 16), CDDCommonVariant(1010));
        set(member(c.k, 101), CDDCommonVariant(8000.0));
        calculate<CDDVariable>(member(c.k, c.offset));
        EXPECT_EQ(bound(true), 0.0);
        EXPECT_EQ(bound(false), c.maximum);
    }
}

// 0, 1 and 3 decimals have their own formats, and any other number tested (2, 4 and 7) gives
// "11.2f". A closed guard gives "11.2f" too, so the format alone can't show which way was taken.
TEST_F(SensorChannelVariablesTest, DisplayFormatFollowsTheNumberOfDecimals) {
    struct Case {
        const char* what;
        std::int32_t k;
        std::int32_t offset;
        std::int32_t blocks;
        std::int32_t decimals;
        const char* format;
        // Separates the two ways to "11.2f": true when the decimals were read and fell through to
        // the default, false when the block count already closed the guard.
        bool readsDecimals;
    };
    const std::vector<Case> cases = {
        {"sensor value, 0 decimals", 1, 17, 1, 0, "11.0f", true},
        {"sensor value, 1 decimal", 1, 17, 1, 1, "11.1f", true},
        {"service sensor value, 3 decimals", 10, 18, 1, 3, "11.3f", true},
        {"sensor value of channel 6 with one block: guard with 0", 6, 17, 1, 2, "11.2f", true},
        {"sensor value of channel 6 with one block, 3 decimals", 6, 17, 1, 3, "11.3f", true},
        {"sensor value, 7 decimals", 1, 17, 1, 7, "11.2f", true},
        {"sensor value without a block", 1, 17, 0, 3, "11.2f", false},
        {"read-only block distance, 0 decimals", 1, 107, 1, 0, "11.0f", true},
        {"read-only block distance, 4 decimals", 1, 107, 1, 4, "11.2f", true},
        {"read-only block distance of channel 6 with five blocks", 6, 107, 5, 0, "11.2f", false},
        {"read-only block distance of channel 10 with six blocks", 10, 107, 6, 1, "11.1f", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(kBlockCount, CDDCommonVariant(c.blocks));
        set(kDecimals, CDDCommonVariant(c.decimals));
        calculate<CDDVariable>(member(c.k, c.offset));
        EXPECT_EQ(text(type().getDisplayFormat()), c.format);
        // Just the display format depends on the decimals; the edit format keeps the generic
        // value.
        EXPECT_EQ(text(type().getEditFormat()), "%G");
        EXPECT_EQ(type().getMaxRangeNo(), -1);
        // The block count appears once here, since a single attribute depends on it, against twice
        // for a pair of bounds.
        const std::vector<std::int32_t> expectedReads = c.readsDecimals
                                                            ? std::vector<std::int32_t>{kBlockCount, kDecimals}
                                                            : std::vector<std::int32_t>{kBlockCount};
        EXPECT_EQ(readIds(), expectedReads);
    }
}

// ---- online-only enumerators -----------------------------------------------------------------

TEST_F(SensorChannelVariablesTest, OnlineOnlyEnumerators) {
    struct Case {
        std::int32_t k;
        std::int32_t offset;
        std::int32_t online;
        std::vector<std::int32_t> values;
        // Fixed per member and not derived from the list: offset 13 keeps 2 even when value 2 is
        // left out offline, and offset 125 keeps 0 with three values.
        std::int32_t maxEnumIndex;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 13, 0, {0, 1}, 2},    {1, 13, 1, {0, 1, 2}, 2},   {6, 13, 7, {0, 1, 2}, 2},
        {10, 125, 0, {0, 1}, 0},  {10, 125, 1, {0, 1, 2}, 0}, {1, 125, 0, {0, 1}, 0},
        // any value but 0 is online, a negative one too
        {1, 13, -1, {0, 1, 2}, 2}, {10, 125, -1, {0, 1, 2}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.k) + ", offset " + std::to_string(c.offset) + ", online " +
                     std::to_string(c.online));
        set(kIsOnline, CDDCommonVariant(c.online));
        calculate<CDDVariable>(member(c.k, c.offset));
        EXPECT_EQ(enumeratorValues(type()), c.values);
        EXPECT_EQ(type().getMaxEnumIndex(), c.maxEnumIndex);
        // The online item is read once and nothing else is, so neither block count nor unit
        // affects these lists.
        EXPECT_EQ(readIds(), std::vector<std::int32_t>{kIsOnline});
    }
}

// Channel 2's reaction to a defective temperature sensor defaults to "warning"; the others to "alarm".
TEST_F(SensorChannelVariablesTest, DefectReactionDefaultsDifferOnlyInChannelTwo) {
    for (const std::int32_t k : {1, 2, 3, 6, 10}) {
        SCOPED_TRACE(k);
        calculate<CDDVariable>(member(k, 37));  // USOutputOnTempSensDefect_k
        // Stops before the next line dereferences a default that was not set.
        ASSERT_TRUE(type().getDefaultValue().has_value());
        EXPECT_EQ(type().getDefaultValue()->getLong(), k == 2 ? 1 : 0);
        EXPECT_EQ(type().getMaxEnumIndex(), 0);
        // The list is the same for the channels tested, so channel 2 differs in which entry is
        // preselected and not in what can be chosen.
        EXPECT_EQ(enumeratorValues(type()), (std::vector<std::int32_t>{0, 1}));
    }
}

// ---- data spot checks ------------------------------------------------------------------------

TEST_F(SensorChannelVariablesTest, SensorTypeListsDifferInRowsZeroSeventeenAndAfter) {
    // The lists part at row 17: offset 1 ends there with one more sensor type, while the others
    // have a "no sensor" row at that place and go on.
    struct Case {
        std::int32_t offset;
        std::size_t count;
        std::int32_t last;
        // Equals the last value for offsets 2, 3 and 76, but is 0 for offset 1 although its last
        // value is 17.
        std::int32_t maxEnumIndex;
        const char* row17;
    };
    const std::vector<Case> cases = {
        {1, 18, 17, 0, "SNR-17"},
        {2, 20, 200, 200, "|en|no sensor|de|kein Sensor|es|sin sensor|it|no sensore|nl|geen sensor|fr|pas de capteur"},
        {3, 20, 200, 200, "|en|no sensor"},
        {76, 19, 18, 18, "|en|no sensor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        calculate<CDDVariable>(member(10, c.offset));
        const std::vector<std::int32_t> values = enumeratorValues(type());
        // Has to stop the case on a wrong count, because at(17) below needs at least eighteen
        // rows.
        ASSERT_EQ(values.size(), c.count);
        EXPECT_EQ(values.back(), c.last);
        EXPECT_EQ(type().getMaxEnumIndex(), c.maxEnumIndex);
        // at() takes a position in the list, not an enumerator value.
        EXPECT_EQ(text(type().getEnumeratorSet()->at(17).getDescription()), c.row17);
        EXPECT_EQ(text(type().getEnumeratorSet()->at(16).getDescription()), "SNR-16");
    }
}

}  // namespace
