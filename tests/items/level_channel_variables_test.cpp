// The 62 variables of the level channels: call order of each form, the conditions on both sides
// (block-count guard, unit selections, polling, entry mode, online state), channel instances
// (first, middle, last) and texts byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "items/forms/text.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// Drives the variable forms of the level channels through the host model: a test sets the block
// count, units, poll switches, entry mode or online flag, calculates a variable, then compares
// either its trace, in which library calls and host reads are interleaved, or single attributes.
// Conditions are tried on channels 1, 6 and 10 because the block count a channel needs changes
// after channel 5. A setting must be in the model before the variable is calculated. The reads are
// part of what is expected: a form that reads an extra value can fail even when its attributes are
// right.
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;
constexpr std::int32_t kDecimals = ids::RBNrOfDecimalsUpTo3;
constexpr std::int32_t kIsOnline = ids::is_Online;

// Member offsets used here.
enum Offset : std::int32_t {
    // The list names the offsets the tests address; unnamed ones such as 17 or 21 are still
    // calculated by the last test, which walks the whole range.
    SelectSensorInput = 0,
    SensorValue = 1,
    SensorUnit = 2,
    SensorOffset = 3,
    EmptyValue = 4,
    FullValue = 5,
    LevelUnit = 6,
    LevelValue = 7,
    LevelOffset = 8,
    Linearisation = 9,
    CustomerUnit = 10,
    LinUnitText = 11,
    DistanceUnit = 12,
    TankDiameter = 13,
    IntermediateLength = 14,
    MaxVolume = 15,
    // The entry mode: 240 opens both manual inputs for writing, 241 the volume input alone.
    Edit = 16,
    TabNumber = 18,
    InputLevelManual = 19,
    InputVolume = 20,
    ErrorHandling = 22,
    ErrorConstant = 23,
    ErrorRamp = 24,
    SimulationLevel = 27,
    SimulationVolume = 28,
    // The two offsets after this one, 30 and 31, choose their display format in the same way and
    // are tested as VolumeValue + 1 and + 2.
    VolumeValue = 29,
    ClearMinMax = 32,
    PosSpeedLimit = 33,
    NegSpeedLimit = 34,
    UpperLimiter = 36,
    LowerLimiter = 37,
    OutputUnit = 38,
    MinCalibration = 39,
    MaxCalibration = 40,
    // Its value picks which enumerators SelectSensorInput offers, from an empty list up to all 21.
    ListSelector = 41,
    FirstFlag = 42,
    LastFlag = 59,
    ZeroPoint = 60,
    UnfilteredSensorValue = 61,
};

// Turns a channel (1 to 10) and an offset into an item ID: channel 6 with EmptyValue gives 8362 +
// 940 + 4 = 9306. Neither argument is checked, so an offset of 188 or more would land in the next
// channel.
constexpr std::int32_t id(std::int32_t channel, std::int32_t offset) { return 8362 + 188 * (channel - 1) + offset; }

using traces::classLines;
using traces::enumeratorLines;
using traces::kReadOnly;
using traces::kReadWrite;
using traces::kWriteRead;
using traces::valueRead;

// Trace lines of one read of the level block count. Their place in an expected list shows where a
// form evaluates its guard, and their number how often.
std::vector<std::string> readBlocks() { return valueRead(kLevelBlocks, "RBActualNumberOfLEBlocks"); }

// An action list of one method handed to the variable.
std::vector<std::string> actionLines(const std::string& list, std::int32_t method, const std::string& name) {
    // The trailing 4 is the definition kind of a method. The list is filled before it is handed to
    // the variable, so Add comes first and the second line shows the finished list.
    const std::string definition = "def(" + std::to_string(method) + ",\"" + name + "\",4)";
    return {"CDDDefinitionList::Add(" + definition + ",-1,-1)",
            "CDDVariable::set" + list + "(list[" + definition + "])"};
}

// Opening calls of a floating-point type. The general %G formats are set first, and a form with
// its own format, such as 11.3f, overwrites them afterwards. In the traces here the range number
// is 0 where limits follow and -1 where none do.
std::vector<std::string> floatTypeLines(int rangeNo) {
    return {"CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")",
            "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(" + std::to_string(rangeNo) + ")"};
}

// First, middle (the first with the higher block threshold) and last channel.
constexpr std::int32_t kChannels[] = {1, 6, 10};
// The guard asks for more blocks than this, not as many: channel 5 needs at least 1, channel 6 at
// least 6.
constexpr std::int32_t threshold(std::int32_t channel) { return channel <= 5 ? 0 : 5; }

// Fixture with setters for the block count and readers that reduce a calculated variable to plain
// values (limits, enumerator numbers, formats, action names) that can be compared directly.
class LevelChannelVariablesTest : public BuiltModuleTest {
protected:
    void blocks(std::int32_t count) { setInt(kLevelBlocks, count); }
    // Enough level blocks for the channel's guard to hold, or just too few.
    void guardHolds(std::int32_t channel, bool holds) { blocks(threshold(channel) + (holds ? 1 : 0)); }

    const CDDVariable& variable(std::int32_t channel, std::int32_t offset) {
        return calculate<CDDVariable>(id(channel, offset));
    }
    // Gives the limits of range 0 as text, including their type. A missing limit gets a text of
    // its own, which keeps it apart from a limit of zero, double:0.
    static std::pair<std::string, std::string> range(const CDDVariable& v) {
        const CDDType& type = *v.getTypeInfo();
        const auto* min = type.getMinValues(0);
        const auto* max = type.getMaxValues(0);
        return {min != nullptr ? om_trace::format(*min) : "<unset>",
                max != nullptr ? om_trace::format(*max) : "<unset>"};
    }
    static std::vector<std::int32_t> enumValues(const CDDVariable& v) {
        std::vector<std::int32_t> values;
        const CDDEnumeratorSet& set = *v.getTypeInfo()->getEnumeratorSet();
        // An enumerator without a value shows up as -9999, a number that none of the expected
        // lists contains.
        for (std::size_t i = 0; i < set.size(); ++i) values.push_back(set.at(i).getValue().value_or(-9999));
        return values;
    }
    static bool writable(const CDDVariable& v) { return v.getHandling(0) == std::optional<bool>(true); }
    static std::string displayFormat(const CDDVariable& v) { return text(v.getTypeInfo()->getDisplayFormat()); }
    // Joins the action names, each closed by a semicolon, so a doubled or extra action shows in
    // the string. A null list gives an empty string.
    static std::string actions(const CDDDefinitionList* list) {
        std::string names;
        for (std::size_t i = 0; list != nullptr && i < list->size(); ++i)
            names += list->at(i).getName().c_str() + std::string(";");
        return names;
    }
};

// --- call order -------------------------------------------------------------------------------

TEST_F(LevelChannelVariablesTest, CalibrationValueReadsItsPollSwitchBetweenTheClassResetAndItsClasses) {
    // Channel 6 needs at least 6 blocks; with fewer, both limits would be 0 and the calibration
    // variables would not be read.
    blocks(6);
    set(id(6, MinCalibration), CDDCommonVariant(0.25));
    set(id(6, MaxCalibration), CDDCommonVariant(15.0));
    setInt(ids::poll_LEEmptyValue_6, 1);
    // The trace shows three stages: the poll switch is read after the class flags are cleared and
    // decides class 9, then each limit reads the block count and its own calibration variable, and
    // the check action comes last.
    const std::vector<std::string> lines = trace(id(6, EmptyValue));
    // clang-format off
    const std::vector<std::string> expected = concat({
        kReadWrite,
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|empty E|de|Leer E|es|vacio E|it|dist. di vuoto E|nl|leeg E|fr|Vide E\")",
         "CDDVariable::putHelp(\"\")",
         std::string("CDDVariable::putHelp(\"") +
             "|en|distance membrane\u00A0to min. level|de|Abstand Membran zu\u00A0minimalem Füllstand"
             "|es|distancia membrana\u00A0a min nivel|it|dist.E: da membrana\u00A0a livello zero"
             "|nl|membraanafstand\u00A0tot min. niveau|fr|Distance membrane\u00A0par rap. Niveau mini"_t + "\")"},
        classLines({}),
        valueRead(1767, "poll_LEEmptyValue_6"),
        {"CDDVariableClass::putClassInfo(9,true)", "CDDVariableClass::putClassInfo(11,true)"},
        floatTypeLines(0),
        {"CDDType::putDefaultValue(double:10)", "CDDType::putDisplayFormat(\"11.3f\")", "CDDType::putEditFormat(\"11.3f\")"},
        readBlocks(),
        valueRead(id(6, MinCalibration), "LEERMinCalibration_6"),
        {"CDDType::putMinValues(0,double:0.25)"},
        readBlocks(),
        valueRead(id(6, MaxCalibration), "LEERMaxCalibration_6"),
        {"CDDType::putMaxValues(0,double:15)"},
        actionLines("PostReadActions", 1770, "check_poll_LEEmptyValue_6"),
        {"CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(lines, expected);
}

TEST_F(LevelChannelVariablesTest, SensorInputSelectsItsListOnceAfterTheGuardThenNamesItsPostWriteAction) {
    blocks(1);
    // Selector 2 offers two entries, no sensor and 3495. The default is put before the block count
    // is read, so it does not hang on the guard.
    setInt(id(1, ListSelector), 2);
    // clang-format off
    const std::vector<std::string> expected = concat({
        kReadWrite,
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + std::string("|en|input|de|Eingang|es|entrada|it|ingresso|nl|Ingang|fr|entrée"_t) + "\")"},
        classLines({11}),
        {"CDDVariable::setTypeInfo(CDDType(4))", "CDDType::putSize(2)", "CDDType::putMaxEnumIndex(0)", "CDDType::putDefaultValue(int:3495)"},
        readBlocks(),
        valueRead(id(1, ListSelector), "LELSSensorValue_1"),
        enumeratorLines(0, "|en|no sensor|de|kein Sensor|es|sin sensor|it|no sensore|nl|geen sensor|fr|pas de capteur"),
        enumeratorLines(3495, "|en|sensor 1|de|Sensor 1|es|sensor 1|it|sensore 1|nl|sensor 1|fr|sonde 1"),
        actionLines("PostWriteActions", 10213, "avoid_W103"),
        {"CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(trace(id(1, SelectSensorInput)), expected);
}

TEST_F(LevelChannelVariablesTest, UnitRangeReadsGuardAndUnitAgainForTheMaximum) {
    // One block is enough for channel 2. Guard and unit are evaluated once for each limit, so the
    // same two reads appear before the minimum and again before the maximum.
    blocks(1);
    setInt(id(2, SensorUnit), 1248);  // nF: bounded like metres
    // clang-format off
    const std::vector<std::string> expected = concat({
        kReadWrite,
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + std::string("|en|correction|de|Korrektur|es|corrección|it|correzione|nl|correctie|fr|correction"_t) + "\")",
         "CDDVariable::putHelp(\"\")",
         "CDDVariable::putHelp(\"" + std::string("|en|will be added to the\u00A0sensor value|de|Wird zum Sensorwert\u00A0korrgiert|es||it||nl||fr|"_t) + "\")"},
        classLines({11}),
        floatTypeLines(0),
        {"CDDType::putDefaultValue(double:0)", "CDDType::putDisplayFormat(\"11.3f\")", "CDDType::putEditFormat(\"11.3f\")"},
        readBlocks(),
        valueRead(id(2, SensorUnit), "LESensorUnit16_2"),
        {"CDDType::putMinValues(0,double:-999.999)"},
        readBlocks(),
        valueRead(id(2, SensorUnit), "LESensorUnit16_2"),
        {"CDDType::putMaxValues(0,double:999.999)", "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(trace(id(2, SensorOffset)), expected);
}

TEST_F(LevelChannelVariablesTest, InputVolumeReadsTheEntryModeASecondTimeOnlyWhenItIsNotManual) {
    blocks(1);
    // Traces the input volume in a given entry mode and cuts out the handling calls: what follows
    // the label and class lines and comes before the type is set.
    const auto handlingLines = [&](std::int32_t mode) {
        setInt(id(1, Edit), mode);
        const std::vector<std::string> lines = trace(id(1, InputVolume));
        // The handling part: after the two label lines and the class lines, up to the type.
        const std::vector<std::string> afterClasses = traces::entriesFrom(lines, 2 + classLines({11}).size());
        return traces::before(afterClasses, std::string("CDDVariable::setTypeInfo(CDDType(0))"));
    };
    // Both handling flags are cleared before any condition is read, so a failed condition leaves
    // index 0 false.
    const std::vector<std::string> reset = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
    const std::vector<std::string> editRead = valueRead(id(1, Edit), "LEEdit_1");
    EXPECT_EQ(
        handlingLines(240),
        concat(
            {reset, readBlocks(), editRead, {"CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"}}));
    // Mode 241 fails the test for 240, which took one read above, and matches the second test,
    // which reads the mode again.
    EXPECT_EQ(handlingLines(241), concat({reset,
                                          readBlocks(),
                                          editRead,
                                          editRead,
                                          {"CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"}}));
    // Mode 3 fails both tests: two reads, and index 1 alone is set, so the variable is not
    // writable.
    EXPECT_EQ(handlingLines(3),
              concat({reset, readBlocks(), editRead, editRead, {"CDDVariable::putHandling(1,true)"}}));
    // With no blocks the guard settles the matter: the mode is not read at all, even though 240
    // would allow writing.
    blocks(0);
    EXPECT_EQ(handlingLines(240), concat({reset, readBlocks(), {"CDDVariable::putHandling(1,true)"}}));
}

TEST_F(LevelChannelVariablesTest, CustomerUnitTestsWritabilityFirstAndNamesItsMethodTwice) {
    setInt(id(10, Linearisation), 20);
    // Channel 10 needs 6 blocks. The linearisation set above could be any value but 0 to make the
    // unit writable.
    blocks(6);
    const std::vector<std::string> lines = trace(id(10, CustomerUnit));
    // Here the handling opens the trace, ahead of label and classes, unlike the input volume,
    // where it follows them.
    const std::vector<std::string> head =
        concat({{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"},
                readBlocks(),
                valueRead(id(10, Linearisation), "LELinearisation_10"),
                {"CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"}});
    ASSERT_GT(lines.size(), head.size() + 4);
    EXPECT_EQ(traces::firstOf(lines, head.size()), head);
    // clang-format off
    const std::vector<std::string> tail = concat({
        {"CDDEnumeratorSet::Add(enum(1995,\"" +
         std::string("|en|customer spec.|de|Anwender spez.|es|especific, cli|it|specif.cliente|nl|klantspec.|fr|Spécif. client"_t) +
         "\",\"\"))"},
        actionLines("PostReadActions", 10207, "SET_LECustomerUnit16_LOCAL_10"),
        actionLines("PostEditActions", 10207, "SET_LECustomerUnit16_LOCAL_10"),
        {"CDDObject::putAttributesAvailable(true)"}});
    // clang-format on
    EXPECT_EQ(traces::lastOf(lines, tail.size()), tail);
}

TEST_F(LevelChannelVariablesTest, OutputUnitReadsTheUnitTextBetweenValueAndDescriptionOfItsLastEnumerator) {
    blocks(0);  // read whatever the block count
    set(id(1, LinUnitText), CDDCommonVariant("kg/h"));
    const std::vector<std::string> lines = trace(id(1, OutputUnit));
    // The last enumerator, 1995, gets its text from the model, and the read falls between its
    // value and its description. The customer unit uses a fixed text for the same number.
    const std::vector<std::string> tail =
        concat({{"CDDEnumerator::putValue(1995)"},
                valueRead(id(1, LinUnitText), "LELinUnitText_1"),
                {"CDDEnumerator::putDescription(\"kg/h\")", "CDDEnumerator::putHelp(\"\")",
                 "CDDEnumeratorSet::Add(enum(1995,\"kg/h\",\"\"))", "CDDObject::putAttributesAvailable(true)"}});
    ASSERT_GT(lines.size(), tail.size());
    EXPECT_EQ(traces::lastOf(lines, tail.size()), tail);
    // The unit text is the single value read, so the form does not consult the block count.
    EXPECT_EQ(valueReads(), 1u);
}

// These forms read nothing from the host, and their steps differ in order: the flag variable sets
// its label before its classes, the unfiltered sensor value does it the other way round. Whole
// traces are compared, so regrouping the steps breaks the test even if the attributes come out the
// same.
TEST_F(LevelChannelVariablesTest, FixedFormsSetTheirStepsInTheirOwnOrder) {
    struct Case {
        std::int32_t item;
        std::vector<std::string> lines;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {id(3, FirstFlag + 7),  // LEVALinUnitUserText_3
         concat({{"CDDVariable::putLabel(\"\")"}, classLines({11}), kReadOnly,
                 {"CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(2)", "CDDType::putScalingFactor(1)",
                  "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(-1)",
                  "CDDType::putDisplayFormat(\"0u\")", "CDDObject::putAttributesAvailable(true)"}})},
        {id(10, UnfilteredSensorValue),
         concat({classLines({9, 14}), {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"\")"}, kReadOnly,
                 {"CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"m\")"}, floatTypeLines(0),
                 {"CDDType::putDisplayFormat(\"8.3f\")", "CDDType::putEditFormat(\"8.3f\")", "CDDType::putMinValues(0,double:-999999)",
                  "CDDType::putMaxValues(0,double:999999)", "CDDObject::putAttributesAvailable(true)"}})},
        {id(6, ErrorRamp),
         concat({kReadWrite, {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"|en|ramp level   6  |de|Rampe FST   6\")"},
                 classLines({11}), {"CDDVariable::putConstantUnit(\"\")", "CDDVariable::putConstantUnit(\"|en|%/min\")"},
                 floatTypeLines(0),
                 {"CDDType::putDefaultValue(double:0)", "CDDType::putDisplayFormat(\"11.3f\")", "CDDType::putEditFormat(\"11.3f\")",
                  "CDDType::putMinValues(0,double:-999999)", "CDDType::putMaxValues(0,double:999999)",
                  "CDDObject::putAttributesAvailable(true)"}})},
        {id(1, TabNumber),
         concat({kReadWrite,
                 {"CDDVariable::putLabel(\"\")",
                  "CDDVariable::putLabel(\"" + std::string("|en|table no.|de|Tabellen Nummer|es|Nº en la tab|it|N° tabella|nl|tabel nummer|fr|Numéro tableau"_t) + "\")"},
                 classLines({11}),
                 {"CDDVariable::setTypeInfo(CDDType(3))", "CDDType::putSize(2)", "CDDType::putScalingFactor(1)",
                  "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(0)",
                  "CDDType::putDisplayFormat(\"2u\")", "CDDType::putEditFormat(\"2u\")", "CDDType::putMinValues(0,int:1)",
                  "CDDType::putMaxValues(0,int:32)", "CDDObject::putAttributesAvailable(true)"}})},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(trace(c.item), c.lines);
    }
}

TEST_F(LevelChannelVariablesTest, LevelValueChoosesItsDisplayFormatByTheDecimalsInsideTheGuard) {
    // One decimal gives 11.1f. The decimals are read once the guard has held; without it the
    // format stays at 11.2f, as the guard test below expects.
    setInt(kDecimals, 1);
    blocks(1);
    // clang-format off
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + std::string("|en|level|de|Füllstand"_t) + "\")"},
        classLines({9}), kReadOnly, floatTypeLines(-1),
        {"CDDType::putDefaultValue(double:100)"}, readBlocks(), valueRead(kDecimals, "RBNrOfDecimalsUpTo3"),
        {"CDDType::putDisplayFormat(\"11.1f\")", "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    EXPECT_EQ(trace(id(1, LevelValue)), expected);
}

// --- conditions, on first, middle and last channel ---------------------------------------------

TEST_F(LevelChannelVariablesTest, GuardFailingGivesEmptyRangesAndReadsNoUnit) {
    const std::int32_t ranged[] = {SensorOffset,       EmptyValue,       FullValue,        LevelOffset, TankDiameter,
                                   IntermediateLength, MaxVolume,        InputLevelManual, InputVolume, ErrorConstant,
                                   SimulationLevel,    SimulationVolume, UpperLimiter,     LowerLimiter};
    for (const std::int32_t channel : kChannels) {
        // Leaves the block count one short of what is needed: 0 for channel 1, 5 for channels 6
        // and 10.
        guardHolds(channel, false);
        for (const std::int32_t offset : ranged) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " offset " << offset);
            const CDDVariable& v = variable(channel, offset);
            EXPECT_EQ(range(v), std::make_pair(std::string("double:0"), std::string("double:0")));
            // The two calibration values read their poll switch whatever the guard says, which
            // adds one read.
            const std::size_t pollRead = (offset == EmptyValue || offset == FullValue) ? 1 : 0;
            // The manual inputs check the guard once more for their handling and stop there,
            // without reading the entry mode.
            const std::size_t handlingRead = (offset == InputLevelManual || offset == InputVolume) ? 1 : 0;
            // For example 2 reads for the sensor offset and 3 for the empty value. A unit read
            // would raise the count.
            EXPECT_EQ(valueReads(), 2 + pollRead + handlingRead);  // the block count alone, per end
        }
        EXPECT_FALSE(writable(variable(channel, InputLevelManual)));
        EXPECT_FALSE(writable(variable(channel, CustomerUnit)));
        EXPECT_TRUE(enumValues(variable(channel, SelectSensorInput)).empty());
        EXPECT_EQ(displayFormat(variable(channel, LevelValue)), "11.2f");
        EXPECT_EQ(displayFormat(variable(channel, VolumeValue)), "11.2f");
        // Counts the last calculation, the volume value: the block count was read and the number
        // of decimals was not.
        EXPECT_EQ(valueReads(), 1u);
    }
}

TEST_F(LevelChannelVariablesTest, UnitSelectionsGiveTheirTablesLimits) {
    struct Case {
        std::int32_t offset;
        std::int32_t unitOffset;
        std::int32_t unit;
        const char* minimum;
        const char* maximum;
    };
    // Limits depend on the variable as well as the unit: 1018 gives plus or minus 3280.84 for the
    // sensor offset, 0 to 3280.84 for the tank diameter and 0 to 328.084 for the manual level.
    // Units such as 0 or 1342 get the widest limits of their variable.
    const Case cases[] = {
        {SensorOffset, SensorUnit, 1010, "double:-999.999", "double:999.999"},
        {SensorOffset, SensorUnit, 1248, "double:-999.999", "double:999.999"},
        {SensorOffset, SensorUnit, 1249, "double:-999999", "double:999999"},
        {SensorOffset, SensorUnit, 1001, "double:-999999", "double:999999"},
        {SensorOffset, SensorUnit, 1018, "double:-3280.84", "double:3280.84"},
        {SensorOffset, SensorUnit, 1019, "double:-39370", "double:39370"},
        {LevelOffset, LevelUnit, 1019, "double:-39370", "double:39370"},
        {LevelOffset, LevelUnit, 1342, "double:-999999", "double:999999"},
        {TankDiameter, DistanceUnit, 1018, "double:0", "double:3280.84"},
        {TankDiameter, DistanceUnit, 0, "double:0", "double:999999"},
        {IntermediateLength, DistanceUnit, 1018, "double:-3280.84", "double:3280.84"},
        {MaxVolume, CustomerUnit, 1019, "double:-39370", "double:39370"},
        {MaxVolume, CustomerUnit, 1995, "double:-999999", "double:999999"},
        {InputLevelManual, LevelUnit, 1018, "double:0", "double:328.084"},
        {InputLevelManual, LevelUnit, 1010, "double:0", "double:100"},
        {InputLevelManual, LevelUnit, 0, "double:0", "double:1e+05"},
        {InputLevelManual, LevelUnit, 1019, "double:0", "double:3937.01"},
        {InputVolume, CustomerUnit, 1019, "double:-3936.97", "double:3936.97"},
        {InputVolume, CustomerUnit, 1010, "double:-99.999", "double:99.999"},
        {InputVolume, CustomerUnit, 1018, "double:-328.081", "double:328.081"},
        {InputVolume, CustomerUnit, 1997, "double:-99999", "double:99999"},
        {ErrorConstant, OutputUnit, 1018, "double:-3280.84", "double:3280.84"},
        {ErrorConstant, OutputUnit, 1034, "double:-999999", "double:999999"},
        {UpperLimiter, LevelUnit, 1019, "double:-39370", "double:39370"},
        {LowerLimiter, LevelUnit, 1010, "double:-999.999", "double:999.999"},
        {SimulationLevel, LevelUnit, 1010, "double:-999.999", "double:999.999"},
        {SimulationVolume, CustomerUnit, 1038, "double:-999999", "double:999999"},
        {SimulationVolume, CustomerUnit, 1018, "double:-3280.84", "double:3280.84"},
    };
    for (const std::int32_t channel : kChannels) {
        guardHolds(channel, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " offset " << c.offset << " unit " << c.unit);
            setInt(id(channel, c.unitOffset), c.unit);
            // Channel 1 is paired with channel 2, the others with channel 1. A form reading the
            // wrong channel would find 1010 and give metre limits, which fails the rows whose unit
            // has other limits.
            setInt(id(channel == 1 ? 2 : 1, c.unitOffset), 1010);  // another channel's unit plays no part
            EXPECT_EQ(range(variable(channel, c.offset)),
                      std::make_pair(std::string(c.minimum), std::string(c.maximum)));
        }
    }
}

TEST_F(LevelChannelVariablesTest, CalibrationValuesFollowPollingAndTheirLimits) {
    for (const std::int32_t channel : kChannels) {
        SCOPED_TRACE(channel);
        // Poll switches lie 8 apart per channel: 1727, 1767 and 1799 for channels 1, 6 and 10,
        // with the switch of the full value 4 above.
        const std::int32_t emptyPoll = 1727 + 8 * (channel - 1);
        guardHolds(channel, true);
        set(id(channel, MinCalibration), CDDCommonVariant(0.25));
        set(id(channel, MaxCalibration), CDDCommonVariant(15.0));
        setInt(emptyPoll, 0);
        setInt(emptyPoll + 4, 2);  // poll_LEFullValue_k: any value but 0 counts as on
        const CDDVariable& empty = variable(channel, EmptyValue);
        EXPECT_EQ(empty.getClass()->getClassInfo(9), false);
        EXPECT_EQ(empty.getClass()->getClassInfo(11), true);
        EXPECT_EQ(range(empty), std::make_pair(std::string("double:0.25"), std::string("double:15")));
        EXPECT_EQ(om_trace::format(*empty.getTypeInfo()->getDefaultValue()), "double:10");
        EXPECT_EQ(actions(empty.getPostReadActions()), "check_poll_LEEmptyValue_" + std::to_string(channel) + ";");
        const CDDVariable& full = variable(channel, FullValue);
        EXPECT_EQ(full.getClass()->getClassInfo(9), true);
        EXPECT_EQ(om_trace::format(*full.getTypeInfo()->getDefaultValue()), "double:9.7");
        EXPECT_EQ(actions(full.getPostReadActions()), "check_poll_LEFullValue_" + std::to_string(channel) + ";");
    }
}

// A calibration value is polled (class 9) while its polling switch holds any value but 0.
TEST_F(LevelChannelVariablesTest, CalibrationValuesArePolledForEverySwitchValueButZero) {
    for (const std::int32_t channel : kChannels) {
        const std::int32_t emptyPoll = 1727 + 8 * (channel - 1);  // poll_LEEmptyValue_k
        const std::int32_t fullPoll = emptyPoll + 4;              // poll_LEFullValue_k
        for (const auto& [pollSwitch, polled] : {std::pair{0, false}, {1, true}, {-1, true}}) {
            setInt(emptyPoll, pollSwitch);
            setInt(fullPoll, pollSwitch);
            for (const std::int32_t offset : {std::int32_t{EmptyValue}, std::int32_t{FullValue}}) {
                const CDDVariable& v = variable(channel, offset);
                EXPECT_EQ(v.getClass()->getClassInfo(9).value_or(false), polled)
                    << channel << " " << offset << " switch " << pollSwitch;
                EXPECT_EQ(v.getClass()->getClassInfo(11), true);
            }
        }
    }
}

TEST_F(LevelChannelVariablesTest, SensorInputOffersTheListOfItsSelector) {
    struct Case {
        std::int32_t selector;
        std::vector<std::int32_t> values;
    };
    // Order counts: no sensor, the ten distance codes, then the ten debug codes, as in the dynamic
    // instance array, so each code offered has an element there.
    const std::vector<std::int32_t> all = {0,    3495, 3795, 4095, 4395, 4695, 4995, 5295, 5595, 5895, 6195,
                                           3497, 3797, 4097, 4397, 4697, 4997, 5297, 5597, 5897, 6197};
    // clang-format off
    const std::vector<Case> cases = {
        {0, all}, {11, all}, {1, {0}}, {7, {0}}, {9, {0}}, {2, {0, 3495}}, {6, {0, 3495}}, {3, {0, 3495, 3795}},
        {4, {0, 3495, 3795, 4095, 4395, 4695}}, {10, {0, 3495, 3795, 4095, 4395, 4695}},
        {5, {0, 3495, 3795, 4095, 4395, 4695, 4995, 5295, 5595, 5895, 6195}}, {12, {}}, {-1, {}},
    };
    // clang-format on
    for (const std::int32_t channel : kChannels) {
        guardHolds(channel, true);
        // Selectors 12 and -1 match no list and give no entries; 0 and 11 both give the full one.
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " selector " << c.selector);
            setInt(id(channel, ListSelector), c.selector);
            const CDDVariable& v = variable(channel, SelectSensorInput);
            EXPECT_EQ(enumValues(v), c.values);
            // The default follows the channel alone: 3495, 4995 and 6195 for channels 1, 6 and 10.
            // It is kept even where the list does not contain it, as with channel 10 and selector
            // 1, which offers 0 alone.
            EXPECT_EQ(om_trace::format(*v.getTypeInfo()->getDefaultValue()),
                      "int:" + std::to_string(3495 + 300 * (channel - 1)));
            EXPECT_EQ(actions(v.getPostWriteActions()), "avoid_W103;");
        }
    }
    // The block count left by channel 10 is 6, enough for channel 1 as well, so the guard needs no
    // new setting.
    setInt(id(1, ListSelector), 0);
    const CDDEnumeratorSet& list = *variable(1, SelectSensorInput).getTypeInfo()->getEnumeratorSet();
    EXPECT_STREQ(list.at(9).getDescription()->c_str(),
                 "|en|sensor 9|de|Sensor 9|es|sensor 9|it|sensore 9|nl|sensor 9|fr|sonde 9");
    // Position 0 is no sensor, so plain sensors sit at 1 to 10 and debug inputs at 11 to 20. The
    // debug number fills two columns: a blank precedes 9 and none precedes 10.
    EXPECT_STREQ(list.at(19).getDescription()->c_str(), "sensor 9 debug");
    EXPECT_STREQ(list.at(20).getDescription()->c_str(), "sensor10 debug");
}

TEST_F(LevelChannelVariablesTest, HandlingAndListsFollowEntryModeLinearisationAndOnlineState) {
    for (const std::int32_t channel : kChannels) {
        SCOPED_TRACE(channel);
        guardHolds(channel, true);
        struct Mode {
            std::int32_t edit;
            bool levelWritable;
            bool volumeWritable;
        };
        // Mode 241 separates the two inputs: the volume stays writable while the level does not.
        for (const Mode m :
             {Mode{240, true, true}, Mode{241, false, true}, Mode{0, false, false}, Mode{3, false, false}}) {
            setInt(id(channel, Edit), m.edit);
            EXPECT_EQ(writable(variable(channel, InputLevelManual)), m.levelWritable) << m.edit;
            EXPECT_EQ(writable(variable(channel, InputVolume)), m.volumeWritable) << m.edit;
        }
        for (const auto& [mode, canWrite] : {std::pair{0, false}, std::pair{7, true}, std::pair{2, true}}) {
            setInt(id(channel, Linearisation), mode);
            EXPECT_EQ(writable(variable(channel, CustomerUnit)), canWrite) << mode;
        }
        blocks(0);  // the online test stands outside the guard
        setInt(kIsOnline, 0);
        EXPECT_EQ(enumValues(variable(channel, Edit)), (std::vector<std::int32_t>{0, 240, 241}));
        setInt(kIsOnline, 5);
        // Going online appends entry 3 behind the others; the first three keep their places.
        EXPECT_EQ(enumValues(variable(channel, Edit)), (std::vector<std::int32_t>{0, 240, 241, 3}));
        setInt(kIsOnline, -1);  // any value but 0 is online
        EXPECT_EQ(enumValues(variable(channel, Edit)), (std::vector<std::int32_t>{0, 240, 241, 3}));
    }
}

TEST_F(LevelChannelVariablesTest, DecimalsChooseTheFormatOfTheLinearisedValues) {
    // 0 to 3 decimals have a format each; 4 falls back to 11.2f, the same as 2.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "11.0f"}, {1, "11.1f"}, {2, "11.2f"}, {3, "11.3f"}, {4, "11.2f"}};
    for (const std::int32_t channel : kChannels) {
        guardHolds(channel, true);
        for (const auto& [decimals, format] : cases) {
            setInt(kDecimals, decimals);
            // The explicit conversions give the braced list one element type: VolumeValue + 1 is
            // an integer, while a bare enumerator would keep the enum's type and the list would
            // not compile.
            for (const std::int32_t offset :
                 {std::int32_t{LevelValue}, std::int32_t{VolumeValue}, VolumeValue + 1, VolumeValue + 2}) {
                const CDDVariable& v = variable(channel, offset);
                EXPECT_EQ(displayFormat(v), format) << channel << " " << offset << " " << decimals;
                // The decimals affect the display alone; the edit format keeps its general
                // setting.
                EXPECT_EQ(text(v.getTypeInfo()->getEditFormat()), "%G");
            }
        }
    }
}

// --- texts -------------------------------------------------------------------------------------

TEST_F(LevelChannelVariablesTest, NumberedLabelsCarryTheChannelNumber) {
    struct Case {
        std::int32_t channel;
        std::int32_t offset;
        std::string label;
    };
    // Numbers follow three blanks without padding, in both languages, so 10 merely makes the label
    // longer. The two blanks ahead of the German part belong to the text.
    const Case cases[] = {
        {1, ErrorHandling, "|en|level   1  |de|Füllstand   1"_t},
        {6, ErrorConstant, "|en|value level   6  |de|Wert Füllstand   6"_t},
        {10, ErrorHandling, "|en|level   10  |de|Füllstand   10"_t},
        {10, ErrorRamp, "|en|ramp level   10  |de|Rampe FST   10"},
        {10, ClearMinMax, "|en|reset level   10  |de|Rücksetzen FST   10"_t},
        {2, ClearMinMax, "|en|reset level   2  |de|Rücksetzen FST   2"_t},
    };
    for (const Case& c : cases) EXPECT_EQ(text(variable(c.channel, c.offset).getLabel()), c.label);
}

TEST_F(LevelChannelVariablesTest, TextsAreTheWindows1252Bytes) {
    const CDDVariable& unit = variable(10, SensorUnit);
    // The bytes are written out instead of built with the _t suffix, so the texts are checked
    // without relying on it. A literal is split after \xA0 where the next letter is a hex digit,
    // as in de or della, because a hex escape takes in every hex digit that follows.
    EXPECT_EQ(text(unit.getHelp()),
              "|en|unit for calculation\xA0of distance|de|Einheit zur Berech-\xA0nung der Distanz"
              "|es|unidad de c\xE1lculo\xA0"
              "de distancia|it|unit\xE0 di calcolo \xA0"
              "della distanza"
              "|nl|eenheid voor\xA0"
              "afstandsberekening|fr|Unit\xE9 pour calcul\xA0"
              "de distance");
    const CDDEnumeratorSet& units = *unit.getTypeInfo()->getEnumeratorSet();
    ASSERT_EQ(units.size(), 38u);
    EXPECT_STREQ(units.at(31).getDescription()->c_str(), "g/cm\xB2");
    EXPECT_STREQ(units.at(36).getDescription()->c_str(), "");  // 1997
    EXPECT_EQ(
        text(variable(1, TabNumber).getLabel()),
        "|en|table no.|de|Tabellen Nummer|es|N\xBA en la tab|it|N\xB0 tabella|nl|tabel nummer|fr|Num\xE9ro tableau");
    EXPECT_EQ(text(variable(6, FullValue).getHelp()),
              "|en|span\xA0max: emptyE - BD|de|Messspanne Maximal:\xA0"
              "Abgleich LeerE-B|es|span \xA0max: vacioE - BD"
              "|it|campo massimo F:\xA0(Fmax=E-DB)|nl|max.meetbereik voor\xA0leegafregeling"
              "|fr|Plage de mesure max:\xA0"
              "Etal. VideE - B");
    EXPECT_EQ(text(variable(1, ZeroPoint).getLabel()), "empty E|de|Leer E");
}

TEST_F(LevelChannelVariablesTest, FixedRangesAndDefaultsDoNotDependOnTheDevice) {
    struct Case {
        std::int32_t offset;
        const char* minimum;
        const char* maximum;
        const char* defaultValue;
    };
    // Unset is an expected result here: the two calibration limits have a default but no range,
    // the positive speed limit a range but no default.
    const Case cases[] = {
        {PosSpeedLimit, "double:0", "double:999999", "<unset>"},
        {NegSpeedLimit, "double:-999999", "double:0", "double:0"},
        {ZeroPoint, "double:0", "double:999999", "<unset>"},
        {MinCalibration, "<unset>", "<unset>", "double:0"},
        {MaxCalibration, "<unset>", "<unset>", "double:100"},
        {SensorValue, "<unset>", "<unset>", "double:0"},
    };
    // 0 and 6 lie on either side of what channel 10 needs, so a guard added to one of these forms
    // would show.
    for (const std::int32_t blockCount : {0, 6}) {
        blocks(blockCount);
        for (const Case& c : cases) {
            const CDDVariable& v = variable(10, c.offset);
            EXPECT_EQ(range(v), std::make_pair(std::string(c.minimum), std::string(c.maximum))) << c.offset;
            const auto& d = v.getTypeInfo()->getDefaultValue();
            EXPECT_EQ(d ? om_trace::format(*d) : "<unset>", c.defaultValue) << c.offset;
            EXPECT_EQ(valueReads(), 0u);
        }
    }
}

TEST_F(LevelChannelVariablesTest, EveryMemberOfEveryChannelIsCalculated) {
    // Six blocks satisfy the guard of all ten channels, as the highest threshold is 5.
    blocks(6);
    for (std::int32_t channel = 1; channel <= 10; ++channel)
        for (std::int32_t offset = 0; offset <= UnfilteredSensorValue; ++offset) {
            const CDDVariable& v = variable(channel, offset);
            // Covers 620 variables, among them offsets no other test names. A type and a label,
            // even an empty one, are the least each form must set.
            EXPECT_NE(v.getTypeInfo(), nullptr) << channel << " " << offset;
            EXPECT_TRUE(v.getLabel().has_value()) << channel << " " << offset;
        }
}

}  // namespace
