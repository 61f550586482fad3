// Validity of the variables of channel instances 1-10: the block guard (more than 0 blocks for
// instances 1-5, more than 5 for 6-10), the "at least k blocks" rows, the selector conditions read
// in order from the instance's own run, and the LEVA/AR table variables valid without a read.
// Every case runs on the first, a middle and the last instance.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// Checks whether variables of a channel instance count as valid and which host values are read to
// decide it. A case names a variable by its offset, the host values to set first, the expected
// answer and the expected reads; idOf and valueOf turn these instance-free entries into real IDs
// and numbers, so one table serves instances with different guards. The table-driven test sets the
// values, asks for validity and only then compares the host log, because the question fills it.
// Further tests sweep all ten instances, change a selector between questions and make the host
// fail.
constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;
// Instance 10 tells the two block rules apart: one above its guard is 6, still short of the 10
// that an at-least-k row needs. For 1 and 6, guard plus one equals k.
constexpr std::int32_t kInstances[] = {1, 6, 10};

// An instance owns 188 consecutive IDs, offsets 0 to 187, and k counts from 1. Instance 1 ends at
// 8423 and instance 2 starts at 8424; offset 135 of instance 7 is 8236 + 1128 + 135 = 9499.
std::int32_t variable(std::int32_t k, std::int32_t offset) { return 8236 + 188 * (k - 1) + offset; }
// The block count must exceed this number, not just reach it: with five blocks instance 6 is still
// invalid.
std::int32_t guard(std::int32_t k) { return k <= 5 ? 0 : 5; }

// Selector offsets in an instance's run.
constexpr std::int32_t kDetectionMode = 1, kSimDistanceMode = 14, kInSafetyDistance = 20, kManualStart = 40,
                       kExtTempFunction = 111, kLinearisation = 135, kCustomerUnit = 136, kErrorHandling = 148,
                       kSimulationMode = 152, kLimiterMode = 161;

// An item a case sets or expects to be read: a block count (by its ID) or a selector of the
// instance (by its offset).
constexpr std::int32_t US = -1, LE = -2;

// A value of a case: for a block count relative to the instance's guard (Above: one more block
// than the guard, AtGuard: exactly the guard) or to its number (AtK, BelowK); else the selector value.
enum class Count { Above, AtGuard, AtK, BelowK };

// A host value to put in place before validity is asked. For US and LE valueOf uses count and
// ignores value; for a selector it is the other way round. With the defaults, {US} alone means one
// block more than the guard.
struct Setting {
    std::int32_t item;  // US, LE or a selector offset
    std::int32_t value = 0;
    Count count = Count::Above;
};

// One row of the table, free of any instance number. The reads list is exact: an item left out
// must not be asked, and an item listed twice must be asked twice. For offset 139, linearisation
// 20 is accepted by the first comparison and read once, while 3 matches only the second, so the
// selector is listed twice.
struct Case {
    const char* what;
    std::int32_t offset;
    std::vector<Setting> settings;
    bool valid;
    std::vector<std::int32_t> reads;  // in order: US, LE or selector offsets
};

// The two block counts are single variables shared by the instances, so k plays no part for them.
// US and LE are negative and cannot collide with an offset, which starts at 0.
std::int32_t idOf(std::int32_t k, std::int32_t item) {
    return item == US ? kSensorBlocks : item == LE ? kLevelBlocks : variable(k, item);
}

// For k = 10 the guard is 5, so Above gives 6, AtGuard 5, AtK 10 and BelowK 9. For k = 1 the same
// four give 1, 0, 1 and 0.
std::int32_t valueOf(std::int32_t k, const Setting& s) {
    if (s.item != US && s.item != LE) return s.value;
    switch (s.count) {
        case Count::Above: return guard(k) + 1;
        case Count::AtGuard: return guard(k);
        case Count::AtK: return k;
        case Count::BelowK: return k - 1;
    }
    return 0;
}

// The 0 in the AtGuard entries only fills the place before count; valueOf does not use it for a
// block count.
const Setting usAbove{US}, usAtGuard{US, 0, Count::AtGuard}, leAbove{LE}, leAtGuard{LE, 0, Count::AtGuard};
Setting sel(std::int32_t offset, std::int32_t value) { return {offset, value}; }

// clang-format off
const Case kCases[] = {
    // the common rule of the sensor run and of the level run, both ends
    {"sensor guard holds", 0, {usAbove}, true, {US}},
    {"sensor guard fails", 0, {usAtGuard}, false, {US}},
    {"last sensor offset", 125, {usAtGuard}, false, {US}},
    {"level input follows sensor blocks", 126, {usAbove, leAtGuard}, true, {US}},
    {"level input without sensor blocks", 126, {usAtGuard, leAbove}, false, {US}},
    {"unfiltered value follows sensor blocks", 187, {usAbove}, true, {US}},
    {"zero point without sensor blocks", 186, {usAtGuard}, false, {US}},
    {"level guard holds", 127, {leAbove}, true, {LE}},
    {"level guard fails", 167, {leAtGuard}, false, {LE}},
    // at least k blocks
    {"distance unit at k sensor blocks", 16, {{US, 0, Count::AtK}}, true, {US}},
    {"distance unit below k", 16, {{US, 0, Count::BelowK}}, false, {US}},
    {"max empty below k", 101, {{US, 0, Count::BelowK}}, false, {US}},
    {"ext. temperature function at k", 111, {{US, 0, Count::AtK}}, true, {US}},
    {"unit per second follows level blocks", 119, {{LE, 0, Count::AtK}, usAtGuard}, true, {LE}},
    {"unit per second below k level blocks", 119, {{LE, 0, Count::BelowK}, usAbove}, false, {LE}},
    {"min calibration at k", 165, {{LE, 0, Count::AtK}}, true, {LE}},
    {"max calibration below k", 166, {{LE, 0, Count::BelowK}}, false, {LE}},
    // identified sensor type and its service twin
    {"identified type without blocks", 2, {usAtGuard, sel(kDetectionMode, 0)}, false, {US}},
    {"identified type automatic", 2, {usAbove, sel(kDetectionMode, 0), sel(kManualStart, 0)}, true, {US, kDetectionMode}},
    {"identified type manual start", 3, {usAbove, sel(kDetectionMode, 5), sel(kManualStart, 1)}, true,
     {US, kDetectionMode, kManualStart}},
    {"identified type manual off", 3, {usAbove, sel(kDetectionMode, 17), sel(kManualStart, 0)}, false,
     {US, kDetectionMode, kManualStart}},
    // single selectors of the sensor run
    {"sim value with sim distance", 15, {usAbove, sel(kSimDistanceMode, 1)}, true, {US, kSimDistanceMode}},
    {"sim value with sim off", 15, {usAbove, sel(kSimDistanceMode, 0)}, false, {US, kSimDistanceMode}},
    {"sim value without blocks", 15, {usAtGuard, sel(kSimDistanceMode, 1)}, false, {US}},
    {"alarm reset when self holding", 21, {usAbove, sel(kInSafetyDistance, 2)}, true, {US, kInSafetyDistance}},
    {"alarm reset on warning", 21, {usAbove, sel(kInSafetyDistance, 1)}, false, {US, kInSafetyDistance}},
    // external temperature: the selector first
    {"ext. temperature off", 26, {usAbove, sel(kExtTempFunction, 0)}, false, {kExtTempFunction}},
    {"ext. temperature on, no blocks", 26, {usAtGuard, sel(kExtTempFunction, 3)}, false, {kExtTempFunction, US}},
    {"ext. temperature on", 26, {usAbove, sel(kExtTempFunction, 3)}, true, {kExtTempFunction, US}},
    {"ext. temperature, lowest function on", 26, {usAbove, sel(kExtTempFunction, 1)}, true, {kExtTempFunction, US}},
    // linearisation
    {"unit text without level blocks", 137, {leAtGuard, sel(kLinearisation, 1), sel(kCustomerUnit, 1995)}, false, {LE}},
    {"unit text, no linearisation", 137, {leAbove, sel(kLinearisation, 0), sel(kCustomerUnit, 1995)}, false,
     {LE, kLinearisation}},
    {"unit text, customer unit", 137, {leAbove, sel(kLinearisation, 1), sel(kCustomerUnit, 1995)}, true,
     {LE, kLinearisation, kCustomerUnit}},
    {"unit text, other unit", 137, {leAbove, sel(kLinearisation, 7), sel(kCustomerUnit, 1342)}, false,
     {LE, kLinearisation, kCustomerUnit}},
    {"distance unit, none", 138, {leAbove, sel(kLinearisation, 0)}, false, {LE, kLinearisation}},
    {"distance unit, value outside the list", 138, {leAbove, sel(kLinearisation, 2)}, true, {LE, kLinearisation}},
    {"distance unit without level blocks", 138, {leAtGuard, sel(kLinearisation, 1)}, false, {LE}},
    {"diameter, cylinder", 139, {leAbove, sel(kLinearisation, 20)}, true, {LE, kLinearisation}},
    {"diameter, sphere", 139, {leAbove, sel(kLinearisation, 3)}, true, {LE, kLinearisation, kLinearisation}},
    {"diameter, pyramid", 139, {leAbove, sel(kLinearisation, 4)}, false, {LE, kLinearisation, kLinearisation}},
    {"intermediate height, pyramid", 140, {leAbove, sel(kLinearisation, 4)}, true, {LE, kLinearisation}},
    {"intermediate height, conical", 140, {leAbove, sel(kLinearisation, 5)}, true, {LE, kLinearisation, kLinearisation}},
    {"intermediate height, angled", 140, {leAbove, sel(kLinearisation, 6)}, true,
     {LE, kLinearisation, kLinearisation, kLinearisation}},
    {"intermediate height, linear", 140, {leAbove, sel(kLinearisation, 1)}, false,
     {LE, kLinearisation, kLinearisation, kLinearisation}},
    {"intermediate height without level blocks", 140, {leAtGuard, sel(kLinearisation, 4)}, false, {LE}},
    {"max volume, none", 141, {leAbove, sel(kLinearisation, 0)}, false, {LE, kLinearisation}},
    {"max volume, table", 141, {leAbove, sel(kLinearisation, 7)}, false, {LE, kLinearisation, kLinearisation}},
    {"max volume, linear", 141, {leAbove, sel(kLinearisation, 1)}, true, {LE, kLinearisation, kLinearisation}},
    {"max volume without level blocks", 141, {leAtGuard, sel(kLinearisation, 1)}, false, {LE}},
    {"table edit, table", 142, {leAbove, sel(kLinearisation, 7)}, true, {LE, kLinearisation}},
    {"table volume input, linear", 146, {leAbove, sel(kLinearisation, 1)}, false, {LE, kLinearisation}},
    // error handling, simulation, limiter
    {"error constant, customer-specific value", 149, {leAbove, sel(kErrorHandling, 2)}, true, {LE, kErrorHandling}},
    {"error constant, ramp", 149, {leAbove, sel(kErrorHandling, 1)}, false, {LE, kErrorHandling}},
    {"error ramp, ramp", 150, {leAbove, sel(kErrorHandling, 1)}, true, {LE, kErrorHandling}},
    {"error ramp, hold", 150, {leAbove, sel(kErrorHandling, 0)}, false, {LE, kErrorHandling}},
    {"sim level, sim. level", 153, {leAbove, sel(kSimulationMode, 1)}, true, {LE, kSimulationMode}},
    {"sim level, sim. volume", 153, {leAbove, sel(kSimulationMode, 2)}, false, {LE, kSimulationMode}},
    {"sim volume, sim. volume", 154, {leAbove, sel(kSimulationMode, 2)}, true, {LE, kSimulationMode}},
    {"sim volume, off", 154, {leAbove, sel(kSimulationMode, 0)}, false, {LE, kSimulationMode}},
    {"upper limit, high", 162, {leAbove, sel(kLimiterMode, 2)}, true, {LE, kLimiterMode}},
    {"upper limit, low/high", 162, {leAbove, sel(kLimiterMode, 3)}, true, {LE, kLimiterMode, kLimiterMode}},
    {"upper limit, low", 162, {leAbove, sel(kLimiterMode, 1)}, false, {LE, kLimiterMode, kLimiterMode}},
    {"lower limit, low", 163, {leAbove, sel(kLimiterMode, 1)}, true, {LE, kLimiterMode}},
    {"lower limit, low/high", 163, {leAbove, sel(kLimiterMode, 3)}, true, {LE, kLimiterMode, kLimiterMode}},
    {"lower limit, off", 163, {leAbove, sel(kLimiterMode, 0)}, false, {LE, kLimiterMode, kLimiterMode}},
    {"lower limit without level blocks", 163, {leAtGuard, sel(kLimiterMode, 3)}, false, {LE}},
};
// clang-format on

class ChannelValidityTest : public BuiltModuleTest {
protected:
    // Builds the expected log by joining the host calls of one model read per item, in list order.
    // Repeated items are kept, so a selector asked for by two comparisons contributes its calls
    // twice.
    std::vector<std::string> readsOf(std::int32_t k, const std::vector<std::int32_t>& items) const {
        std::vector<std::string> calls;
        for (const std::int32_t item : items) {
            const std::vector<std::string> read = traces::modelReads(idOf(k, item));
            calls.insert(calls.end(), read.begin(), read.end());
        }
        return calls;
    }
};

// The loop does not clear host values between rows, so a value stays until a later row sets it
// again. Each row therefore has to set every item its condition reads; otherwise its result would
// depend on its position in the table.
TEST_F(ChannelValidityTest, ConditionsAnswerAndReadInOrderOnFirstMiddleAndLastInstance) {
    for (const std::int32_t k : kInstances) {
        for (const Case& c : kCases) {
            SCOPED_TRACE("instance " + std::to_string(k) + ": " + c.what);
            for (const Setting& s : c.settings) set(idOf(k, s.item), CDDCommonVariant(valueOf(k, s)));
            EXPECT_EQ(variableValid(variable(k, c.offset)), c.valid);
            // Compares the whole log, so an extra, missing or swapped read fails the row even when
            // the answer is right.
            EXPECT_EQ(host.log().calls(), readsOf(k, c.reads));
        }
    }
}

// The counts lie on both sides of each guard. With 0 blocks no instance is valid, with 1 and with
// 5 only instances 1 to 5 are, and with 6 all ten are.
TEST_F(ChannelValidityTest, GuardIsMoreThanZeroBlocksForInstancesOneToFiveAndMoreThanFiveAfter) {
    for (const std::int32_t blocks : {0, 1, 5, 6}) {
        set(kSensorBlocks, CDDCommonVariant(blocks));
        set(kLevelBlocks, CDDCommonVariant(blocks));
        for (std::int32_t k = 1; k <= 10; ++k) {
            SCOPED_TRACE("instance " + std::to_string(k) + ", " + std::to_string(blocks) + " blocks");
            const bool expected = blocks > guard(k);
            EXPECT_EQ(variableValid(variable(k, 0)), expected);    // USOperationMode_k
            EXPECT_EQ(variableValid(variable(k, 135)), expected);  // LELinearisation_k
        }
    }
}

// The counts differ, so a row tied to the wrong one gives a wrong answer: offset 16 follows the 7
// sensor blocks, offsets 119 and 166 the 3 level blocks. Instances 4 and 5 also separate this rule
// from the guard, since 3 blocks exceed their guard of 0 but do not reach their number.
TEST_F(ChannelValidityTest, AtLeastKRowsNeedAsManyBlocksAsTheInstanceNumber) {
    set(kSensorBlocks, CDDCommonVariant(7));
    set(kLevelBlocks, CDDCommonVariant(3));
    for (std::int32_t k = 1; k <= 10; ++k) {
        SCOPED_TRACE("instance " + std::to_string(k));
        EXPECT_EQ(variableValid(variable(k, 16)), k <= 7);   // USDistanceUnit16_k
        EXPECT_EQ(variableValid(variable(k, 119)), k <= 3);  // USDistUnitPerSecService16_k
        EXPECT_EQ(variableValid(variable(k, 166)), k <= 3);  // LEERMaxCalibration_k
    }
}

// With both counts at 0 a variable that needs blocks would be invalid. Offsets 168 to 185 make 18
// variables per instance; their neighbours 167 and 186 do depend on a block count, as the table
// shows.
TEST_F(ChannelValidityTest, TableAndLevaVariablesAreValidWithoutAskingTheHost) {
    set(kSensorBlocks, CDDCommonVariant(0));
    set(kLevelBlocks, CDDCommonVariant(0));
    host.log().failAtCall(1);  // any host call would throw
    for (std::int32_t k = 1; k <= 10; ++k)
        for (std::int32_t offset = 168; offset <= 185; ++offset)
            EXPECT_TRUE(variableValid(variable(k, offset))) << k << "/" << offset;
    host.log().failAtCall(0);
}

// Instances 6 and 7 share the guard of 5 and pass it with 10 level blocks, so only their own
// linearisation types, IDs 9311 and 9499, can make the answers differ.
TEST_F(ChannelValidityTest, EachInstanceReadsItsOwnSelectors) {
    set(kLevelBlocks, CDDCommonVariant(10));
    set(variable(7, kLinearisation), CDDCommonVariant(7));
    set(variable(6, kLinearisation), CDDCommonVariant(0));
    EXPECT_TRUE(variableValid(variable(7, 142)));   // LEEdit_7
    EXPECT_FALSE(variableValid(variable(6, 142)));  // LEEdit_6
    // Asked again after a change: nothing is cached.
    set(variable(6, kLinearisation), CDDCommonVariant(7));
    EXPECT_TRUE(variableValid(variable(6, 142)));
}

// A fault raised by the host in the middle of a condition must leave the calculation as HostFault,
// neither swallowed nor turned into an answer. Ten level blocks take instance 10 past its guard,
// so the evaluation gets as far as the selector.
TEST_F(ChannelValidityTest, HostFailureDuringASelectorReadPassesOnToTheCaller) {
    set(kLevelBlocks, CDDCommonVariant(10));
    const std::unique_ptr<CDDObject> item = fresh(variable(10, 140));  // LELinIntermediateLength_10
    // A model read is two host calls, getModel and then getValue. Calls 1 and 2 fetch the level
    // block count, 3 and 4 the linearisation type, so the fault strikes in the selector's
    // getValue.
    host.log().failAtCall(4);                                          // the first read of the linearisation type
    EXPECT_THROW(calculation.calculateVariableValidity(kContext, item.get()), HostFault);
}

}  // namespace
