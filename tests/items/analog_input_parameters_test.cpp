// The 31 block parameters of analog-input blocks 1-20, checked on the first, a middle and the last
// block: the attribute calls and host queries in order, the handling on both sides of the lock
// condition and of the manual-mode test, every parameter's type attributes, the fail-safe value's
// range from the block's own limits, and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "items/forms/text.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// Each test first puts the host values it needs into the fixture, then has one variable's
// attributes calculated, and then compares either the recorded calls or the finished variable with
// an expectation. The values must be in place before the calculation, because handling and the
// fail-safe range are worked out from them at that moment. After a calculation, `readIds()` tells
// which host items it asked for, so a result is checked together with the questions that led to
// it. Expectations are written with family offsets, and `inBlock` turns them into item ids, which
// lets one table serve all three blocks.
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
// The blocks start at ids 60, 780 and 1580. Block 1 alone could not show a wrong stride, since its
// factor k - 1 is 0; blocks 10 and 20 multiply the 80 by 9 and 19.
constexpr std::int32_t kBlocks[] = {1, 10, 20};

// ID of the item at `offset` of analog-input block k.
constexpr std::int32_t inBlock(std::int32_t k, std::int32_t offset) { return 60 + 80 * (k - 1) + offset; }

// Family offsets used below.
constexpr std::int32_t kTargetMode = 6;
// The output value and output status are the two parameters whose handling depends on the block's
// target mode as well as on the locking status.
constexpr std::int32_t kOutValue = 11;
constexpr std::int32_t kOutStatus = 12;
constexpr std::int32_t kFailSafeValue = 31;
constexpr std::int32_t kHiHiLim = 39;
// The low limit gives the fail-safe minimum and is asked for before the high limit, although its
// offset is the larger one.
constexpr std::int32_t kLoLoLim = 48;

// Adds two shortcuts to the shared module fixture: one for the locking status and one for a
// calculated variable.
class AnalogInputParametersTest : public BuiltModuleTest {
protected:
    // The status is stored as a 32-bit integer variant. It has no effect on a variable already
    // calculated; the next calculation picks it up.
    void setLocking(std::int32_t value) { set(kStatusLocking, CDDCommonVariant(value)); }

    // Variable `id` with its attributes calculated (valid until the next request).
    const CDDVariable& parameter(std::int32_t id) { return calculate<CDDVariable>(id); }
};

// "write+read", "read", or "none".
std::string handling(const CDDVariable& v) {
    // Index 0 is the write flag and index 1 the read flag. A flag that was never put counts as
    // false here, so this text cannot tell a cleared flag from an unset one.
    const bool write = v.getHandling(0).value_or(false);
    const bool read = v.getHandling(1).value_or(false);
    // The two halves are built independently. Write without read would come out as "write+none",
    // which matches no expected text and so fails the comparison.
    return std::string(write ? "write+" : "") + (read ? "read" : "none");
}

using traces::classLines;
using traces::valueAsked;

// The lines after a variable's texts: its label and its help, each cleared and then set.
constexpr std::size_t kTextLines = 4;
// Drops entries 0 to 3, so the remaining list starts with the class lines. Callers assert at least
// four entries beforehand.
std::vector<std::string> afterTexts(const std::vector<std::string>& lines) {
    return traces::entriesFrom(lines, kTextLines);
}

// --- Call order -------------------------------------------------------------------------------

TEST_F(AnalogInputParametersTest, FailSafeValueTakesItsRangeFromTheLimitsBeforeTheLockCondition) {
    set(inBlock(20, kLoLoLim), CDDCommonVariant(10.0));
    set(inBlock(20, kHiHiLim), CDDCommonVariant(std::int32_t{5}));
    // Status 4 lies inside the writable range, so the expected trace holds two status queries, one
    // for each bound, and then both flags set to true.
    setLocking(4);
    const std::vector<std::string> lines = trace(inBlock(20, kFailSafeValue));  // AI_20_FSafeValue
    ASSERT_GE(lines.size(), 4u);
    // Entries 0 and 2 are the clearing calls. Entries 1 and 3 carry the actual label and help,
    // whose content is left to the text tests.
    EXPECT_EQ(lines[0], "CDDVariable::putLabel(\"\")");
    EXPECT_EQ(lines[2], "CDDVariable::putHelp(\"\")");
    // clang-format off
    const std::vector<std::string> expected = concat({classLines({14}), {
        "CDDVariable::setTypeInfo(CDDType(0))",
        "CDDType::putScalingFactor(1)",
        "CDDType::putDisplayFormat(\"%G\")",
        "CDDType::putEditFormat(\"%G\")",
        "CDDType::putMaxRangeNo(0)",
        "CDDType::putDefaultValue(int:0)",
        "host: getModel()",
        valueAsked(inBlock(20, kLoLoLim), "AI_20_lo_lo_lim"),
        "CDDType::putMinValues(0,double:10)",  // as the host gave it: a minimum above the maximum
        "host: getModel()",
        valueAsked(inBlock(20, kHiHiLim), "AI_20_hi_hi_lim"),
        "CDDType::putMaxValues(0,int:5)",
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "CDDVariable::putHandling(0,true)",
        "CDDVariable::putHandling(1,true)",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    EXPECT_EQ(afterTexts(lines), expected);
}

// Both handling flags are cleared before the host is asked for anything, so a condition that turns
// out false leaves the variable without write access and needs no call to withdraw it.
TEST_F(AnalogInputParametersTest, OutputValueReadsItsTargetModeAfterTheResetAndBeforeTheLockingStatus) {
    set(inBlock(10, kTargetMode), CDDCommonVariant(std::int32_t{16}));
    // Status 3 is the lowest writable value. Together with mode 16 it passes every test, so the
    // trace shows the full chain: mode, status for the lower bound, status for the upper bound,
    // then both flags.
    setLocking(3);
    const std::vector<std::string> lines = trace(inBlock(10, kOutValue));  // AI_10_out_value
    // clang-format off
    const std::vector<std::string> expected = concat({classLines({9, 15}), {
        "CDDVariable::setTypeInfo(CDDType(0))",
        "CDDType::putScalingFactor(1)",
        "CDDType::putDisplayFormat(\"%G\")",
        "CDDType::putEditFormat(\"%G\")",
        "CDDType::putMaxRangeNo(-1)",
        "CDDType::putDefaultValue(double:0)",
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "host: getModel()",
        valueAsked(inBlock(10, kTargetMode), "AI_10_target_mode"),
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "CDDVariable::putHandling(0,true)",
        "CDDVariable::putHandling(1,true)",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    ASSERT_GE(lines.size(), 4u);
    // The whole remainder is compared at once, so an extra, missing or swapped call fails as
    // surely as a wrong argument does.
    EXPECT_EQ(afterTexts(lines), expected);
}

TEST_F(AnalogInputParametersTest, EnumeratedParameterPutsItsDefaultBeforeItsEnumeratorsAndTheLimitsEndWithTheirAction) {
    // Status 2 already fails the lower bound. The trace therefore has a single status query and
    // sets the read flag alone.
    setLocking(2);
    const std::vector<std::string> simulation = trace(inBlock(1, 65));  // AI_01_simulation_enabled
    // clang-format off
    const std::vector<std::string> expected = concat({classLines({14}), {
        "CDDVariable::setTypeInfo(CDDType(4))",
        "CDDType::putSize(1)",
        "CDDType::putMaxEnumIndex(0)",
        "CDDType::putDefaultValue(int:0)",
        "CDDEnumerator::putValue(0)",
        "CDDEnumerator::putDescription(\"Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido\")"_t,
        "CDDEnumerator::putHelp(\"\")",
        "CDDEnumeratorSet::Add(enum(0,\"Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido\",\"\"))"_t,
        "CDDEnumerator::putValue(1)",
        "CDDEnumerator::putDescription(\"Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado\")"_t,
        "CDDEnumerator::putHelp(\"\")",
        "CDDEnumeratorSet::Add(enum(1,\"Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado\",\"\"))"_t,
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "CDDVariable::putHandling(1,true)",
        "CDDObject::putAttributesAvailable(true)",
    }});
    // clang-format on
    ASSERT_GE(simulation.size(), 4u);
    EXPECT_EQ(afterTexts(simulation), expected);

    // For the limit only the end of the trace matters here: the post-edit action is added after
    // the handling is decided and before the attributes are marked available. The action's id 1618
    // is block 20's start, 1580, plus offset 38.
    const std::vector<std::string> limit = trace(inBlock(20, 45));  // AI_20_lo_lim
    const std::vector<std::string> expectedTail = {
        "CDDVariable::putHandling(0,false)",
        "CDDVariable::putHandling(1,false)",
        "host: getModel()",
        valueAsked(kStatusLocking, "RBStatusLocking"),
        "CDDVariable::putHandling(1,true)",
        "CDDDefinitionList::Add(def(1618,\"method_check_AI_20_alarm_hys\",4),-1,-1)",
        "CDDVariable::setPostEditActions(list[def(1618,\"method_check_AI_20_alarm_hys\",4)])",
        "CDDObject::putAttributesAvailable(true)",
    };
    // Taking the last eight entries needs a trace of at least that length, so a shorter one stops
    // the test here.
    ASSERT_GE(limit.size(), expectedTail.size());
    EXPECT_EQ(traces::lastOf(limit, expectedTail.size()), expectedTail);
}

// --- Handling ---------------------------------------------------------------------------------

// The 19 parameters under the lock condition alone, by family offset.
constexpr std::int32_t kLockedOffsets[] = {3, 6, 15, 16, 19, 20, 21, 22, 25, 28, 31, 35, 39, 42, 45, 48, 63, 64, 65};
// The ten that are always read only.
constexpr std::int32_t kReadOnlyOffsets[] = {1, 9, 51, 52, 54, 55, 57, 58, 60, 61};

// The condition is two comparisons, each with its own host query: at least 3, then at most 5. When
// the first fails the second is never evaluated, which is why the number of queries is checked
// next to the handling.
TEST_F(AnalogInputParametersTest, LockConditionMakesAParameterWritableOnlyWhileTheStatusIsThreeToFive) {
    struct Case {
        std::int32_t locking;
        const char* handling;
        std::size_t lockingQueries;
    };
    // The pairs 2 and 3, and 5 and 6, sit on either side of the two bounds. Status 2 stops after
    // one query, while 6 passes the lower bound, fails the upper one and so costs two.
    const Case cases[] = {{0, "read", 1},       {2, "read", 1}, {3, "write+read", 2}, {4, "write+read", 2},
                          {5, "write+read", 2}, {6, "read", 2}, {14, "read", 2}};
    for (const Case& c : cases) {
        setLocking(c.locking);
        for (const std::int32_t k : kBlocks)
            for (const std::int32_t offset : kLockedOffsets) {
                // The loops make 7 x 3 x 19 = 399 calculations, so a failure must name its block,
                // offset and status to be found.
                SCOPED_TRACE("block " + std::to_string(k) + ", offset " + std::to_string(offset) + ", locking " +
                             std::to_string(c.locking));
                const CDDVariable& variable = parameter(inBlock(k, offset));
                EXPECT_EQ(handling(variable), c.handling);
                const std::vector<std::int32_t> asked = readIds();
                // Only the locking queries are counted, because the list can hold other ids: the
                // fail-safe value at offset 31 also asks for its two limits, giving four reads in
                // all at status 4.
                EXPECT_EQ(static_cast<std::size_t>(std::count(asked.begin(), asked.end(), kStatusLocking)),
                          c.lockingQueries);
            }
    }
}

TEST_F(AnalogInputParametersTest, ReportsStaticRevisionAndActualModeAreReadOnlyAndAskNothing) {
    // Status 4 would make a parameter under the lock condition writable. A result of "read" here
    // therefore shows that these ten do not depend on it.
    setLocking(4);
    for (const std::int32_t k : kBlocks)
        for (const std::int32_t offset : kReadOnlyOffsets) {
            SCOPED_TRACE("block " + std::to_string(k) + ", offset " + std::to_string(offset));
            const CDDVariable& variable = parameter(inBlock(k, offset));
            EXPECT_EQ(handling(variable), "read");
            // Needed beside the line above because `handling` treats an unset flag as false; the
            // optional shows that false was really put.
            EXPECT_EQ(variable.getHandling(0), std::optional<bool>(false));  // cleared, never set
            EXPECT_TRUE(readIds().empty());
        }
}

// The mode is tested first and must be 16; only then does the lock condition apply. With mode 8
// and status 4 the output stays read only after a single host query, the one for the mode.
TEST_F(AnalogInputParametersTest, OutputIsWritableOnlyInManualModeWhileUnlocked) {
    struct Case {
        std::int32_t targetMode;
        std::int32_t locking;
        const char* handling;
        std::size_t lockingQueries;
    };
    // clang-format off
    const Case cases[] = {
        {8, 4, "read", 0},  {128, 4, "read", 0},  {0, 3, "read", 0},  // not MAN: the locking status is never asked
        {16, 2, "read", 1}, {16, 3, "write+read", 2}, {16, 4, "write+read", 2},
        {16, 5, "write+read", 2}, {16, 6, "read", 2},
    };
    // clang-format on
    for (const Case& c : cases)
        for (const std::int32_t k : kBlocks) {
            set(inBlock(k, kTargetMode), CDDCommonVariant(c.targetMode));
            // Mode and status are both set before the inner loop, so output value and output
            // status are judged under identical host values.
            setLocking(c.locking);
            for (const std::int32_t offset : {kOutValue, kOutStatus}) {
                SCOPED_TRACE("block " + std::to_string(k) + ", offset " + std::to_string(offset) + ", mode " +
                             std::to_string(c.targetMode) + ", locking " + std::to_string(c.locking));
                // The calculation has to run before `readIds()` is looked at below, since the ids
                // compared there are the ones it asked for.
                EXPECT_EQ(handling(parameter(inBlock(k, offset))), c.handling);
                std::vector<std::int32_t> expected = {inBlock(k, kTargetMode)};  // the block's own mode, first
                // Appends the status id as often as the case expects. For mode 16 and status 2 the
                // list is the mode id followed by one status id; for mode 8 it stays at the mode
                // id alone.
                expected.insert(expected.end(), c.lockingQueries, kStatusLocking);
                EXPECT_EQ(readIds(), expected);
            }
        }
}

// The scale values sit under the lock condition alone. Mode 8 would keep the output read only, yet
// these four become writable, and the exact list of two status queries shows that the mode is not
// even asked for.
TEST_F(AnalogInputParametersTest, TheScaleValuesIgnoreTheTargetMode) {
    setLocking(4);
    for (const std::int32_t k : kBlocks) {
        set(inBlock(k, kTargetMode), CDDCommonVariant(std::int32_t{8}));
        for (const std::int32_t offset : {15, 16, 19, 20}) {
            EXPECT_EQ(handling(parameter(inBlock(k, offset))), "write+read");
            EXPECT_EQ(readIds(), (std::vector<std::int32_t>{kStatusLocking, kStatusLocking}));
        }
    }
}

TEST_F(AnalogInputParametersTest, RecalculatingTheSameObjectLeavesNothingOfTheFirstCalculation) {
    // The test owns this object and keeps it across both calculations. Going through `parameter`
    // would not do, as what it returns is valid only until the next request.
    const std::unique_ptr<CDDObject> object = fresh(inBlock(10, 28));  // AI_10_FSafeType
    const auto& variable = static_cast<const CDDVariable&>(*object);
    setLocking(4);
    calculation.calculateAttributes(kContext, object.get());
    EXPECT_EQ(handling(variable), "write+read");
    // Status 7 passes the lower bound and fails the upper one, so the second run does not set the
    // write flag. "read" can only result if that run also cleared the flag left by the first.
    setLocking(7);
    calculation.calculateAttributes(kContext, object.get());
    EXPECT_EQ(handling(variable), "read");
    // The three enumerators must be replaced, not appended to; a second run that kept the old ones
    // would leave six.
    EXPECT_EQ(variable.getTypeInfo()->getEnumeratorSet()->size(), 3u);
}

// --- Attributes -------------------------------------------------------------------------------

// A variable's classes and type attributes in one line, block-independent: the post-edit actions
// are given as family offsets in the variable's own block.
std::string describe(const CDDVariable& v, std::int32_t k) {
    // Attributes that are not set are left out of the text instead of being shown as zero, so a
    // row also fails when an attribute appears that should not be there, or the other way round.
    std::string out = "classes";
    for (int code = 0; code < ClassCodeCount; ++code)
        if (v.getClass()->getClassInfo(code).value_or(false)) out += " " + std::to_string(code);
    const CDDType& t = *v.getTypeInfo();
    out += "; kind " + std::to_string(t.getType());
    if (t.getSize()) out += "; size " + std::to_string(*t.getSize());
    // `std::to_string` writes a floating-point 1 as "1.000000"; the first three characters give
    // the "1.0" used in the rows.
    if (t.getScalingFactor()) out += "; scaling " + std::to_string(*t.getScalingFactor()).substr(0, 3);
    if (t.getDisplayFormat())
        out += std::string("; formats ") + t.getDisplayFormat()->c_str() + " " + t.getEditFormat()->c_str();
    // This is the highest range index, not a count: -1 goes with rows that have no minimum and
    // maximum, 0 with those that have one range, at index 0.
    if (t.getMaxRangeNo()) out += "; ranges " + std::to_string(*t.getMaxRangeNo());
    if (t.getMaxEnumIndex()) out += "; enum index " + std::to_string(*t.getMaxEnumIndex());
    // The formatted value includes its variant type, so "int:0" and "double:0" are different
    // results and a default put with the wrong type is noticed.
    if (t.getDefaultValue()) out += "; default " + om_trace::format(*t.getDefaultValue());
    if (const CDDCommonVariant* min = t.getMinValues(0)) out += "; min " + om_trace::format(*min);
    if (const CDDCommonVariant* max = t.getMaxValues(0)) out += "; max " + om_trace::format(*max);
    if (!t.getEnumeratorSet()->empty()) {
        out += "; enumerators";
        // Values are listed in the order of the set, so the rows fix the sequence of the
        // enumerators as well as their numbers.
        for (const CDDEnumerator& e : *t.getEnumeratorSet()) out += " " + std::to_string(*e.getValue());
    }
    if (v.getConstantUnit()) out += std::string("; unit ") + v.getConstantUnit()->c_str();
    if (const CDDDefinitionList* actions = v.getPostEditActions()) {
        out += "; actions";
        // Subtracting the block's start makes the rows independent of the block: 1618 in block 20
        // becomes +38. An action belonging to block 19, id 1538, would show as +-42 and fail.
        for (const CDDDefinition& d : *actions) out += " +" + std::to_string(d.getID() - inBlock(k, 0));
    }
    // No row contains this part, so a read or write action on any of the parameters makes its
    // comparison fail.
    if (v.getPostReadActions() || v.getPostWriteActions()) out += "; read/write actions";
    return out;
}

TEST_F(AnalogInputParametersTest, EveryParameterOfTheFirstMiddleAndLastBlockHasItsTypeAttributes) {
    // Handling is not part of the description, so this test need not set the locking status. It
    // sets no limits either, and the row for offset 31 accordingly expects the range int:0 to
    // int:0.
    struct Row {
        std::int32_t offset;
        const char* attributes;
    };
    // clang-format off
    const Row rows[] = {
        {1, "classes 14; kind 3; size 2; scaling 1.0; formats %u %u; ranges -1; default int:0"},  // st_rev
        {3, "classes 14; kind 7; size 32"},  // tag_desc
        {6, "classes 14; kind 4; size 1; enum index 0; default int:8; enumerators 0 8 16 128"},  // target_mode
        {9, "classes 9 14; kind 4; size 1; enum index 0; default int:8; enumerators 8 16 128"},  // actual_mode
        {11, "classes 9 15; kind 0; scaling 1.0; formats %G %G; ranges -1; default double:0"},  // out_value
        {12, "classes 9 15; kind 3; size 1; scaling 1.0; formats %u %u; ranges -1; default int:0"},  // out_status
        {15, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},  // pv_scale_upper_range_value
        {16, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},  // pv_scale_lower_range_value
        {19, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},  // out_scale_at_100_percent
        {20, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},  // out_scale_at_0_percent
        {21, "classes 14; kind 3; size 2; scaling 1.0; formats %u %u; ranges -1"},  // out_scale_unit
        {22, "classes 14; kind 2; size 1; scaling 1.0; formats %d %d; ranges -1"},  // out_scale_decimalpoint
        {25, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges 0; default int:1; min double:0; max int:300; unit s"},
        {28, "classes 14; kind 4; size 1; enum index 0; default int:1; enumerators 0 1 2"},  // FSafeType
        {31, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges 0; default int:0; min int:0; max int:0"},
        {35, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default double:9999.99; actions +38"},
        {39, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default int:999999; actions +38"},
        {42, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default int:999999; actions +38"},
        {45, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default int:-999999; actions +38"},
        {48, "classes 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default int:-999999; actions +38"},
        {51, "classes 9 14; kind 4; size 1; enum index 0; default int:0; enumerators 0 1"},  // hi_hi_alm_state
        {52, "classes 9 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},  // hi_hi_alm_value
        {54, "classes 9 14; kind 4; size 1; enum index 0; default int:0; enumerators 0 1"},
        {55, "classes 9 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},
        {57, "classes 9 14; kind 4; size 1; enum index 0; default int:0; enumerators 0 1"},
        {58, "classes 9 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},
        {60, "classes 9 14; kind 4; size 1; enum index 0; default int:0; enumerators 0 1"},
        {61, "classes 9 14; kind 0; scaling 1.0; formats %G %G; ranges -1"},
        {63, "classes 11 14; kind 0; scaling 1.0; formats %G %G; ranges -1; default double:0"},  // simulate_value
        {64, "classes 11 14; kind 3; size 1; scaling 1.0; formats %u %u; ranges -1"},  // simulate_status
        {65, "classes 14; kind 4; size 1; enum index 0; default int:0; enumerators 0 1"},  // simulation_enabled
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), 31u);
    // Every row is applied to all three blocks unchanged, which holds only because `describe`
    // removes the block number from the one attribute that contains an id.
    for (const std::int32_t k : kBlocks)
        for (const Row& row : rows) {
            SCOPED_TRACE("block " + std::to_string(k) + ", offset " + std::to_string(row.offset));
            EXPECT_EQ(describe(parameter(inBlock(k, row.offset)), k), row.attributes);
        }
}

TEST_F(AnalogInputParametersTest, FailSafeValueRangeFollowsItsOwnBlocksLimitsAsTheHostGivesThem) {
    for (const std::int32_t k : kBlocks) {
        set(inBlock(k, kLoLoLim), CDDCommonVariant(-10.5f));
        set(inBlock(k, kHiHiLim), CDDCommonVariant(110.0));
    }
    set(inBlock(10, kHiHiLim), CDDCommonVariant(std::int32_t{90}));  // only block 10's limit differs
    // Status 1 fails the lower bound, so exactly one status query follows the two limit queries in
    // the list below.
    setLocking(1);
    for (const std::int32_t k : kBlocks) {
        SCOPED_TRACE("block " + std::to_string(k));
        const CDDVariable& variable = parameter(inBlock(k, kFailSafeValue));
        // The exact ids prove that the limits come from the same block. For block 10 they are 828
        // for the low limit and 819 for the high one.
        EXPECT_EQ(readIds(), (std::vector<std::int32_t>{inBlock(k, kLoLoLim), inBlock(k, kHiHiLim), kStatusLocking}));
        EXPECT_EQ(om_trace::format(*variable.getTypeInfo()->getMinValues(0)), "float:-10.5");
        // The variant type is kept along with the number: the float, double and integer limits set
        // above come back as float, double and int.
        EXPECT_EQ(om_trace::format(*variable.getTypeInfo()->getMaxValues(0)), k == 10 ? "int:90" : "double:110");
        // The default is a constant and does not follow the limits; it is int:0 for all three
        // blocks.
        EXPECT_EQ(om_trace::format(*variable.getTypeInfo()->getDefaultValue()), "int:0");  // outside the range
        EXPECT_EQ(handling(variable), "read");  // the range is set while read only, too
    }
}

// --- Texts ------------------------------------------------------------------------------------

TEST_F(AnalogInputParametersTest, TextsReachTheLibraryAsWindows1252Bytes) {
    // Each accented character must arrive as a single byte, such as 0xE9 for é and 0xB0 for the
    // degree sign. Writing the bytes as escapes keeps the expectation independent of the encoding
    // of this source.
    EXPECT_STREQ(
        parameter(inBlock(20, 1)).getLabel()->c_str(),
        "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N\xB0 de r\xE9vision statique  |it|N\xB0 di revisione "
        "statica  |sp|Revisi\xF3n est\xE1tica n\xB0");
    const CDDVariable& tag = parameter(inBlock(1, 3));
    EXPECT_STREQ(tag.getLabel()->c_str(), "TAG");
    EXPECT_NE(std::string(tag.getHelp()->c_str()).find("label for a   Process Device"), std::string::npos);

    // This reference points into the variable calculated last, so the checks on the modes have to
    // be finished before the filter time is requested further down.
    const CDDEnumeratorSet& modes = *parameter(inBlock(10, kTargetMode)).getTypeInfo()->getEnumeratorSet();
    ASSERT_EQ(modes.size(), 4u);
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    EXPECT_STREQ(modes.at(0).getDescription()->c_str(),
                 "Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie d\xE9port\xE9"
                 "e  |it|Uscita remota  |sp|Salida remota");
    EXPECT_STREQ(modes.at(1).getDescription()->c_str(), "AUTO");
    EXPECT_STREQ(modes.at(2).getDescription()->c_str(), "MAN");
    // Split for the same reason: the e of "er" would otherwise be read as part of the \xDF escape.
    EXPECT_STREQ(modes.at(3).getDescription()->c_str(),
                 "Out of Service (O/S)  |de|Au\xDF"
                 "er Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio");
    for (const CDDEnumerator& mode : modes) EXPECT_STREQ(mode.getHelp()->c_str(), "");

    const CDDVariable& filter = parameter(inBlock(1, 25));
    EXPECT_STREQ(
        filter.getLabel()->c_str(),
        "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  "
        "|sp|Constante de periodo de filtro");
    const std::string filterHelp = filter.getHelp()->c_str();
    // The expected ending is 12 characters long, counting its leading space. A full stop at the
    // end would shift the window to "en segundos." and fail the comparison.
    EXPECT_EQ(filterHelp.substr(filterHelp.size() - 12), " en segundos");  // no full stop
}

TEST_F(AnalogInputParametersTest, SharedAndSimilarTextsStayApart) {
    // The status label serves the output status, the four alarm states and the simulation status.
    for (const std::int32_t offset : {12, 51, 54, 57, 60, 64})
        EXPECT_STREQ(parameter(inBlock(10, offset)).getLabel()->c_str(),
                     "Status  |de|Status  |fr|Etat  |it|Stato  |sp|Status");
    // The output status's Spanish help says "Contienen", the simulation status's "Contiene".
    EXPECT_NE(std::string(parameter(inBlock(1, kOutStatus)).getHelp()->c_str()).find("|sp|Contienen "),
              std::string::npos);
    // The space after the word matters: "Contiene" is also the beginning of "Contienen", so
    // without it the output status's text would match too.
    EXPECT_NE(std::string(parameter(inBlock(1, 64)).getHelp()->c_str()).find("|sp|Contiene "), std::string::npos);
    // The output scale shares its help texts with the process-value scale, not its labels.
    for (const auto& [outScale, pvScale] : {std::pair{19, 15}, std::pair{20, 16}}) {
        // The help is copied into a string because the next request ends the validity of the first
        // variable. The comparison below is then between contents, not pointers.
        const std::string pvHelp = parameter(inBlock(20, pvScale)).getHelp()->c_str();
        EXPECT_EQ(parameter(inBlock(20, outScale)).getHelp()->c_str(), pvHelp);
    }
    EXPECT_STREQ(parameter(inBlock(20, 19)).getLabel()->c_str(), "Out Scale Upper Range Value  |de|Ausgang Oberwert");
    // The fail-safe value's help has no Spanish part.
    EXPECT_EQ(std::string(parameter(inBlock(1, kFailSafeValue)).getHelp()->c_str()).find("|sp|"), std::string::npos);
}

// Long help texts are checked by their length in bytes instead of being repeated here; a text that
// was cut off or lost a piece between its parts no longer has the expected length.
TEST_F(AnalogInputParametersTest, AlarmReportAndSimulationTextsAreWhole) {
    struct Row {
        std::int32_t offset;
        std::size_t helpLength;
        const char* stateZero;  // the description of value 0, for a state
    };
    // clang-format off
    const Row rows[] = {
        {51, 264, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |sp|No alarma"},
        {54, 269, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |sp|No advertencia"},
        {57, 270, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |sp|No advertencia"},
        {60, 265, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |sp|No alarma"},
        {52, 492, nullptr}, {55, 503, nullptr}, {58, 521, nullptr}, {61, 502, nullptr},
        {63, 699, nullptr}, {64, 380, nullptr}, {65, 200, nullptr},
    };
    // clang-format on
    for (const std::int32_t k : kBlocks)
        for (const Row& row : rows) {
            SCOPED_TRACE("block " + std::to_string(k) + ", offset " + std::to_string(row.offset));
            const CDDVariable& variable = parameter(inBlock(k, row.offset));
            EXPECT_EQ(std::string(variable.getHelp()->c_str()).size(), row.helpLength);
            // Rows without a state text skip this check. The alarm values, simulation value and
            // simulation status have no enumerators to look at, and the texts of offset 65 are
            // compared in the trace test.
            if (row.stateZero) {
                EXPECT_STREQ(variable.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()->c_str(),
                             row.stateZero);
            }
        }
    // The accented letters are written directly here, so `_t` has to bring the literal into the
    // same single-byte form as the library's text before the two can be equal.
    EXPECT_STREQ(
        parameter(inBlock(1, 51)).getTypeInfo()->getEnumeratorSet()->at(1).getDescription()->c_str(),
        "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore "
        "allarme  |sp|Valor límite superior de la alarma"_t);
    EXPECT_STREQ(parameter(inBlock(1, 55)).getLabel()->c_str(),
                 "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di "
                 "uscita avviso  "
                 "|sp|Valor de salida de advertencia");
}

}  // namespace
