// Unit relations (10790-10879) and refresh relations (10880-11156): the form's call order, the
// customer-unit choice, the channel families on their first, a middle and their last instance,
// the explicit exceptions, and the reset-code relation's derived set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Lists a set's members in their stored order. A null set gives {-1}, which differs from the empty
// list of an empty set and turns a missing set into a failed comparison instead of a null
// dereference. The function and the namespace ids can share a name because a lookup in front of ::
// skips functions.
Ids ids(const CDDVariableDefinitionSet* set) {
    if (set == nullptr) return {-1};
    return definitionIds(*set);
}

// Builds the trace line expected for one insertion, taking the name from the catalogue so that
// tests need to list only IDs. For 8375 the line holds def(8375,"LELinTankDiameter_1",0).
std::string insert(std::int32_t id) {
    return "CDDVariableDefinitionSet::Insert(def(" + std::to_string(id) + ",\"" + catalogue::item(id).name + "\",0))";
}

// Keeps the order of the members, since the traces are compared line by line and a set filled in
// another order must fail.
std::vector<std::string> inserts(const Ids& members) {
    std::vector<std::string> lines;
    for (const std::int32_t id : members) lines.push_back(insert(id));
    return lines;
}

// Calculates a relation by ID in the class that fits it. The IDs of unit and refresh relations
// don't overlap, so a caller picks the helper by the range an ID lies in.
class RelationsTest : public BuiltModuleTest {
protected:
    // Makes no check of the host log, because the customer-unit relations are expected to read a
    // value.
    const CDDUnit& unitRelation(std::int32_t id) { return calculate<CDDUnit>(id); }
    const CDDRefresh& refreshRelation(std::int32_t id) {
        const CDDRefresh& relation = calculate<CDDRefresh>(id);
        // Every test that gets a refresh relation through this helper thereby also checks that the
        // host was not asked. It has to be an EXPECT: the fatal ASSERT macros work only in
        // functions returning void.
        EXPECT_TRUE(host.log().calls().empty()) << id;
        return relation;
    }
};

// ---------------------------------------------------------------------------------------------
// Unit relations

TEST_F(RelationsTest, UnitRelationPutsTheUnitThenAttachesAndFillsTheSet) {
    const Ids members = {8375, 8376};  // LELinTankDiameter_1, LELinIntermediateLength_1
    // The reread set is attached while empty and filled afterwards, so setReread shows set[] and
    // each member has its own line after it. Filling the set first would give the same final
    // attributes but another trace.
    const std::vector<std::string> expected = concat({
        {"CDDUnit::putUnit(def(8374,\"LEDistanceUnit16_1\",0))", "CDDUnit::setReread(set[])"},
        inserts(members),
        {"CDDObject::putAttributesAvailable(true)"},
    });
    EXPECT_EQ(trace(ids::LEDistanceUnit16_1_relation), expected);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(RelationsTest, CustomerUnitRelationReadsTheCustomerUnitBeforeAnyCall) {
    set(8560, CDDCommonVariant(1995));  // LECustomerUnit16_2: the customer-specific unit
    // The host lines come first because the value read decides which definition putUnit receives.
    // With 1995 that is the unit text 8561 instead of the unit code 8560.
    const std::vector<std::string> expected = concat({
        {"host: getModel()", "host: getValue(7, 8560 LECustomerUnit16_2)",
         "CDDUnit::putUnit(def(8561,\"LELinUnitText_2\",0))", "CDDUnit::setReread(set[])"},
        inserts({8565, 8570, 8578}),  // LELinMaxVolume_2, LEInputVolume_2, LESimulationValueVolume_2
        {"CDDObject::putAttributesAvailable(true)"},
    });
    EXPECT_EQ(trace(ids::LECustomerUnit16_2_relation), expected);
}

// The unit text is the unit only while the customer-specific unit (1995) is chosen; anything else,
// no value included, leaves the unit code itself. The members are the same either way.
TEST_F(RelationsTest, CustomerUnitChoosesTextOnlyForCustomerSpecific) {
    // Channel 10's relation: nine relations per channel with the customer unit's at offset 6 give
    // 10790 + 9 * 9 + 6 = 10877.
    constexpr std::int32_t kCustomerUnit10 = 10064, kUnitText10 = 10065, kRelation10 = 10877;
    struct Case {
        const char* what;
        std::optional<CDDCommonVariant> value;
        std::int32_t unit;
    };
    // The row without a value has to stay first: values set by later rows remain in the host, and
    // nothing here removes them. The comparison is numeric, so 1995.0 counts as 1995, while the
    // text "1995" is not converted and leaves the unit code.
    const std::vector<Case> cases = {
        {"no value", std::nullopt, kCustomerUnit10},
        {"1995", CDDCommonVariant(1995), kUnitText10},
        {"1995.0", CDDCommonVariant(1995.0), kUnitText10},
        {"1994", CDDCommonVariant(1994), kCustomerUnit10},
        {"1996", CDDCommonVariant(1996), kCustomerUnit10},
        {"0", CDDCommonVariant(0), kCustomerUnit10},
        {"text 1995", CDDCommonVariant("1995"), kCustomerUnit10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Skipped for the first row, which leaves the host with no value for this item.
        if (c.value) set(kCustomerUnit10, *c.value);
        const CDDUnit& relation = unitRelation(kRelation10);
        ASSERT_TRUE(relation.getUnit().has_value());
        EXPECT_EQ(relation.getUnit()->getID(), c.unit);
        EXPECT_EQ(ids(relation.getReread()), (Ids{10069, 10074, 10082}));
        // One read per calculation, also when there is no value to be had.
        EXPECT_EQ(valueReads(), 1u);
    }
}

TEST_F(RelationsTest, CustomerUnitIsReadAgainOnEveryRequest) {
    set(8372, CDDCommonVariant(1995));
    // The same relation is requested under two values. If the first choice were kept, the second
    // request would still give the unit text.
    EXPECT_EQ(unitRelation(10796).getUnit()->getID(), ids::LELinUnitText_1);
    set(8372, CDDCommonVariant(1000));
    EXPECT_EQ(unitRelation(10796).getUnit()->getID(), ids::LECustomerUnit16_1);
}

// Every unit relation but the customer unit's gives its sets without asking the host.
TEST_F(RelationsTest, OnlyTheCustomerUnitRelationsAskTheHost) {
    // Covers all 90 unit relations, nine for each of ten channels. Offset 6 within each nine is
    // the customer unit's, so one read is expected for 10796, 10805 and so on up to 10877, and
    // none for the rest.
    for (std::int32_t id = 10790; id <= 10879; ++id) {
        unitRelation(id);
        EXPECT_EQ(valueReads(), (id - 10790) % 9 == 6 ? 1u : 0u) << id;
    }
}

// Checks unit, size and both ends of a set in place of full lists. Channels are 188 variables and
// 9 relations apart: relation 10792 with unit 8336 in channel 1 becomes 10792 + 36 = 10828 with
// unit 8336 + 752 = 9088 in channel 5.
TEST_F(RelationsTest, UnitRelationFamiliesOnFirstMiddleAndLastChannel) {
    struct Case {
        std::int32_t id;
        std::int32_t unit;
        std::size_t count;
        // First and last mean insertion order, not lowest and highest ID: relation 10792 starts
        // with 8246 and ends with 7511.
        std::int32_t first;
        std::int32_t last;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ids::USDistanceUnit16_1_relation, 8252, 12, 8245, 8343},
        {ids::USTemperatureUnit16_1_relation, 8259, 10, 8260, 8274},
        {10792, 8336, 15, 8246, 7511},    // USDistUnitService16_1_relation: RefDistanceFound_mm_1 last
        {10828, 9088, 15, 8998, 7515},    // USDistUnitService16_5_relation: RefDistanceFound_mm_5
        {10873, 10028, 15, 9938, 7520},   // USDistUnitService16_10_relation: RefDistanceFound_mm_10
        {ids::USDistUnitPerSecService16_1_relation, 8355, 1, 8353, 8353},
        {ids::USDistUnitPerSecService16_10_relation, 10047, 1, 10045, 10045},
        {ids::LESensorUnit16_1_relation, 8364, 6, 8363, 8402},
        {ids::LELevelUnit16_5_relation, 9120, 6, 9121, 9151},
        {ids::LEDistanceUnit16_1_relation, 8374, 2, 8375, 8376},
        {10879, 10092, 4, 10077, 10085},  // LEOutputValueUnit16_10_relation, the last
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CDDUnit& relation = unitRelation(c.id);
        EXPECT_EQ(relation.getUnit()->getID(), c.unit);
        const Ids members = ids(relation.getReread());
        // Fatal, because front and back are undefined on an empty vector.
        ASSERT_EQ(members.size(), c.count);
        EXPECT_EQ(members.front(), c.first);
        EXPECT_EQ(members.back(), c.last);
    }
}

// A channel's nine relations name only the channel's own floating-point variables, each once;
// 59 per channel.
TEST_F(RelationsTest, UnitRelationsOfAChannelHoldDistinctVariablesOfThatChannel) {
    // The first, a middle and the last channel. For k = 6 the relations are 10835 to 10843 and the
    // channel's variables 9176 to 9363.
    for (const std::int32_t k : {1, 6, 10}) {
        SCOPED_TRACE(k);
        std::set<std::int32_t> all;
        std::size_t count = 0;
        for (std::int32_t id = 10790 + 9 * (k - 1); id < 10790 + 9 * k; ++id) {
            for (const std::int32_t member : ids(unitRelation(id).getReread())) {
                const bool inRun = member >= 8236 + 188 * (k - 1) && member <= 8423 + 188 * (k - 1);
                // The one variable allowed outside the channel's run has its own numbering, 7510 +
                // k, which is 7516 for channel 6.
                EXPECT_TRUE(inRun || member == 7510 + k) << member;
                EXPECT_EQ(catalogue::item(member).type, 0) << member;  // float
                all.insert(member);
                ++count;
            }
        }
        // The nine sets hold 12 + 10 + 15 + 1 + 6 + 6 + 3 + 2 + 4 = 59 members.
        EXPECT_EQ(count, 59u);
        // The set drops repeats, so reaching the same number as the plain count proves that no
        // variable appears twice, neither within a relation nor in two of them.
        EXPECT_EQ(all.size(), 59u);
    }
}

// ---------------------------------------------------------------------------------------------
// Refresh relations

TEST_F(RelationsTest, RefreshRelationFillsTheRereadSetBeforeTheChangedSet) {
    // LEEmptyFullValue_refresh_10_V2: neither set in ID order.
    const Ids reread = {10033, 10034, 10005, 9962, 9963, 9977, 9983, 9984, 10052, 9999, 10004, 10010, 10035, 10011};
    // Unlike a unit relation, this one has two sets, and each is attached empty and then filled
    // before the next is touched. The full value comes before the empty value in the changed set,
    // so sorting the members by ID would break the comparison.
    const std::vector<std::string> expected = concat({
        {"CDDRefresh::setReread(set[])"},
        inserts(reread),
        {"CDDRefresh::setChanged(set[])"},
        inserts({10059, 10058}),  // LEFullValue_10, LEEmptyValue_10
        {"CDDObject::putAttributesAvailable(true)"},
    });
    EXPECT_EQ(trace(11155), expected);
}

TEST_F(RelationsTest, RefreshRelationsFromEveryFamily) {
    struct Case {
        std::int32_t id;
        std::size_t count;
        std::int32_t first;
        std::int32_t last;
        // Left empty when the changed set is too long for the table; the loop then skips the
        // comparison. It doesn't mean that the relation has no changed variables.
        Ids changed;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {10880, 31, 8374, 8149, {8085}},     // RBDistanceUnit16_refresh: ... USDistanceUnit16_10, RBDeviceStartUpFlags
        {ids::RBTemperatureUnit16_refresh, 11, 8259, 8149, {8086}},
        {ids::RBVAStandard_refresh, 36, 8078, 8191, {8187}},
        {ids::RBVAService_refresh, 35, 8094, 8150, {8188}},
        {ids::DYVAStandard_1_refresh, 5, 8194, 8200, {8223}},
        {ids::DYVASepCharactor_1_refresh, 1, 8197, 8197, {8225}},
        {ids::DYVAInput3to6_1_refresh, 8, 8205, 8212, {8228}},
        {ids::SYVAService_1_refresh, 3, 8232, 8234, {8235}},
        {ids::DYLSBlockInput_1_refresh, 10, 8201, 8219, {8221}},
        {ids::DYLSLanguages_1_refresh, 1, 8194, 8194, {8231}},
        {ids::RBNrOfDecimalsUpTo3_refresh, 80, 8363, 10035, {8087}},
        {ids::USVAStandard_1_refresh, 30, 8236, 8361, {8344}},
        {ids::USVAService_10_refresh, 77, 9942, 10052, {10037}},
        {ids::USVAAcknSafetyDistAlarm_1_refresh, 1, 8257, 8257, {8346}},
        {ids::USVASensorrecognition_10_refresh, 1, 9930, 9930, {10041}},
        {ids::USClearMinMaxMeasuredTemp_1_refresh, 4, 8265, 8264, {8268}},
        {11138, 1, 8619, 8619, {}},          // USAWPStatus_refresh_3 (changed set below)
        {ids::LEVAStandard_10_refresh, 17, 10054, 10092, {10096}},
        {ids::LEVAFullEmpty_6_refresh, 2, 9306, 9307, {9346}},
        {ids::LEVAErrorHandRamp_10_refresh, 1, 10078, 10078, {10111}},
        {ids::LELinUnitText_1_refresh, 3, 8377, 8390, {8373}},
        {ids::LEVATable_5_refresh, 5, 9130, 9134, {9167}},
        {ids::LEVACustomerUnit_10_refresh, 1, 10064, 10064, {10109}},
        {ids::LELSSensorValue_10_refresh, 1, 10054, 10054, {10095}},
        {ids::LEEmptyFullValue_refresh_1_V2, 14, 8341, 8319, {8367, 8366}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(catalogue::item(c.id).name);
        const CDDRefresh& relation = refreshRelation(c.id);
        const Ids reread = ids(relation.getReread());
        // Stops the test before front and back could be called on an empty list.
        ASSERT_EQ(reread.size(), c.count);
        EXPECT_EQ(reread.front(), c.first);
        EXPECT_EQ(reread.back(), c.last);
        if (!c.changed.empty()) {
            EXPECT_EQ(ids(relation.getChanged()), c.changed);
        }
    }
}

TEST_F(RelationsTest, ChannelSetsInTheirOrder) {
    // RBNrOfDecimalsUpTo3_refresh goes channel by channel: the ninth member is LESensorValue_2.
    const Ids decimals = ids(refreshRelation(11156).getReread());
    // Eight members for each channel make up the 80. The ninth is therefore the first of channel
    // 2, 8363 + 188 = 8551; a set built variable by variable would have it second.
    EXPECT_EQ(traces::firstOf(decimals, 9), (Ids{8363, 8369, 8391, 8392, 8393, 8253, 8254, 8343, 8551}));
    // RBDistanceUnit16_refresh: the 30th member is USDistanceUnit16_10.
    EXPECT_EQ(ids(refreshRelation(10880).getReread())[29], 9944);
    // USClearMinMaxMeasuredTemp_1_refresh: minimum before maximum, each before its service twin.
    EXPECT_EQ(ids(refreshRelation(11125).getReread()), (Ids{8265, 8266, 8263, 8264}));
    // USAWPStatus_refresh_3: 19 members in ID order, then three out of order, the last
    // USRecordMapToDo_3_LOCAL.
    const Ids status = ids(refreshRelation(11138).getChanged());
    // The two slices below, 19 from the front and 3 from the back, cover the set exactly once only
    // if it has 22 members.
    ASSERT_EQ(status.size(), 22u);
    const Ids inOrder = traces::firstOf(status, 19);
    EXPECT_TRUE(std::is_sorted(inOrder.begin(), inOrder.end()));
    EXPECT_EQ(traces::lastOf(status, 3), (Ids{8634, 8737, 8624}));
    // DYLSBlockInput_1_refresh: the sources of inputs 1 to 10.
    EXPECT_EQ(ids(refreshRelation(11112).getReread()),
              (Ids{8201, 8203, 8205, 8207, 8209, 8211, 8213, 8215, 8217, 8219}));
}

// Every refresh relation of a channel names only variables of its own channel instance; only
// the empty and full relation names sensor-channel variables from a level-channel relation.
TEST_F(RelationsTest, ChannelRefreshRelationsStayInTheirChannel) {
    // Each channel has 26 relations: a block of 22 with consecutive IDs and one from each of four
    // families that are numbered by channel.
    for (std::int32_t k = 1; k <= 10; ++k) {
        Ids relations;
        // Channel 1 starts at 10892, and channel 10 ends at 10892 + 22 * 9 + 21 = 11111.
        for (std::int32_t i = 0; i < 22; ++i) relations.push_back(10892 + 22 * (k - 1) + i);
        // Here neighbouring IDs belong to neighbouring channels. The families starting at 11125
        // and 11136 are not adjacent, because 11135 between them is the reset-code relation.
        for (const std::int32_t first : {11115, 11125, 11136, 11146}) relations.push_back(first + k - 1);
        for (const std::int32_t id : relations) {
            const CDDRefresh& relation = refreshRelation(id);
            for (const CDDVariableDefinitionSet* set : {relation.getReread(), relation.getChanged()})
                for (const std::int32_t member : ids(set)) {
                    // Both bounds move by 188 per channel, so channel 1 allows 8236 to 8423 and
                    // channel 2 allows 8424 to 8611. Members of both sets have to lie inside.
                    EXPECT_GE(member, 8236 + 188 * (k - 1)) << id;
                    EXPECT_LE(member, 8423 + 188 * (k - 1)) << id;
                }
        }
    }
}

TEST_F(RelationsTest, NoRelationAsksTheHostAndEveryRequestGivesTheSameSets) {
    // Covers all 277 refresh relations, the reset-code relation included.
    for (std::int32_t id = 10880; id <= 11156; ++id) {
        // The members are copied into a vector of their own, so they can still be compared after
        // the object has been calculated again.
        const Ids reread = ids(refreshRelation(id).getReread());
        const Ids changed = ids(refreshRelation(id).getChanged());
        EXPECT_FALSE(reread.empty()) << id;
        EXPECT_FALSE(changed.empty()) << id;
        // A second request on the object the host holds hands it two new sets, alike.
        calculation.calculateAttributes(kContext, item.get());
        // The cast relies on the request just above: item is still the refresh relation calculated
        // last. If a repeated calculation added to the old sets, every member would appear twice
        // and the comparisons below would fail.
        const auto& again = static_cast<const CDDRefresh&>(*item);
        EXPECT_EQ(ids(again.getReread()), reread) << id;
        EXPECT_EQ(ids(again.getChanged()), changed) << id;
        // A variable may not be in both sets of a relation, or a change to it would ask for that
        // same variable to be reread.
        for (const std::int32_t member : changed) EXPECT_EQ(std::count(reread.begin(), reread.end(), member), 0) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// RBResetCode_refresh

TEST_F(RelationsTest, ResetCodeRelationRereadsEveryDeviceSetting) {
    const CDDRefresh& relation = refreshRelation(11135);
    EXPECT_EQ(ids(relation.getChanged()), Ids{ids::RBResetCode_999});
    const Ids reread = ids(relation.getReread());
    // The total pins the derived set as a whole. A variable added to or removed from the range it
    // is derived from changes this number, even if the sample rows further down still hold.
    EXPECT_EQ(reread.size(), 1978u);
    // An equal size after removing repeats shows that no variable is listed twice.
    EXPECT_EQ(std::set<std::int32_t>(reread.begin(), reread.end()).size(), 1978u);
    for (const std::int32_t id : reread) EXPECT_EQ(catalogue::item(id).kind, catalogue::Kind::Variable) << id;

    // A lookup copy for the sample rows and for the last loop, which expects the changed variables
    // of relations 10880 to 10891 to be among the members.
    const std::set<std::int32_t> members(reread.begin(), reread.end());
    // Samples both sides of each rule: variables left out by class (12 or 9), by explicit
    // exception or by lying below the stretch, next to close relatives that stay in. The name
    // gives no hint: the plain and the _DIAGNOSTIC form of RBActualNumberOfUSBlocks are members,
    // its _LOCAL form is not.
    struct Case {
        std::int32_t id;
        bool in;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ids::RBResetCode, true},
        {8091, false},   // RBResetCode_999 (class 12)
        {8154, false},   // RBActualNumberOfCOBlocks (exception)
        {ids::RBActualNumberOfCOBlocks_DIAGNOSTIC, true},
        {ids::RBActualNumberOfUSBlocks, true},
        {ids::RBActualNumberOfUSBlocks_LOCAL, false},
        {ids::RBActualNumberOfUSBlocks_DIAGNOSTIC, true},
        {ids::RBActualNumberOfHOBlocks, true},
        {ids::USMapRecordDistance_mm_1, true},
        {8246, false},   // MapRecordDist_mm_1 (exception)
        {ids::MaxValidSensorTemp_DegC_1, true},
        {8271, false},   // MaxValidSensorTemp_DegC_1_SERVICE (exception)
        {9963, false},   // MaxValidSensorTemp_DegC_10_SERVICE (exception)
        {10114, false},  // ZeroPointFromLE_FS_mm_10 (exception)
        {ids::BlockDistanceReadonly_mm_6, true},
        {ids::USStoredSensorType_1, true},
        {ids::RBMaxNumberOfAIBlocks, true},
        {7358, true},    // RBOrderCode, the first
        {66, false},     // AI_01_target_mode: below the stretch
        {ids::func1_AI_target_mode, true},
        {11291, false},  // func1_AI_actual_mode (class 9)
        {10119, false},  // OrderCode_TLX40 (exception)
        {10138, false},  // OrderCode_Customerspecific (exception)
        {ids::RBLockingCode_DIAGNOSTIC, true},
        {ids::USVAStandard_1, true},
        {ids::LEVAStandard_10, true},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(members.count(c.id) == 1, c.in) << catalogue::item(c.id).name;
    // Every changed variable of the device-block relations is reread on a reset.
    for (std::int32_t id = 10880; id <= 10891; ++id)
        for (const std::int32_t changed : ids(refreshRelation(id).getChanged()))
            EXPECT_EQ(members.count(changed), 1u) << changed;
}

}  // namespace
