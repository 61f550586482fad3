// Validity of GSD, polling and linearisation items: the status variables of the ten linearisation
// tables follow the online state, the level block count and the channel's linearisation type;
// every other variable, menu and method of the range is valid without asking the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kIsOnline = 11409;
constexpr std::int32_t kLevelBlocks = 8157;

std::int32_t statusCallback(std::int32_t table) { return 3201 + 7 * table; }
std::int32_t linearisation(std::int32_t table) { return 8371 + 188 * table; }

// The questions of this range are asked in context 4.
class GsdPollingValidityTest : public BuiltModuleTest {
protected:
    bool valid(std::int32_t id) {
        host.log().clear();
        return calculation.calculateVariableValidity(4, fresh(id).get());
    }

    std::string read(std::int32_t id) const {
        return "getValue(4, " + std::to_string(id) + " " + catalogue::item(id).name + ")";
    }
};

struct StatusCase {
    const char* what;
    std::int32_t online;
    std::int32_t blocks;
    std::int32_t linearisationType;
    bool valid;
    bool readsLinearisation;
};

const StatusCase kStatusCases[] = {
    {"online, blocks above threshold", 1, 6, 0, true, false},
    {"online, blocks at threshold", 1, 5, 7, false, false},
    {"online, no blocks", 1, 0, 7, false, false},
    {"offline, blocks, table linearisation", 0, 6, 7, true, true},
    {"offline, blocks, other linearisation", 0, 6, 6, false, true},
    {"offline, blocks at threshold", 0, 5, 7, false, false},
    {"offline, no blocks", 0, 0, 7, false, false},
    {"negative online state is offline", -1, 6, 6, false, true},
};

TEST_F(GsdPollingValidityTest, StatusCallbackFollowsOnlineStateBlockCountAndLinearisation) {
    // Table 05 (channel 6) has threshold 5; tables 00 and 04 threshold 0 (same cases shifted by 5 blocks).
    struct Table {
        std::int32_t table;
        std::int32_t shift;  // subtracted from the case's block count
    };
    for (const Table t : {Table{0, 5}, Table{4, 5}, Table{5, 0}, Table{9, 0}}) {
        for (const StatusCase& c : kStatusCases) {
            SCOPED_TRACE("table " + std::to_string(t.table) + ": " + c.what);
            set(kIsOnline, c.online);
            set(kLevelBlocks, c.blocks - t.shift);
            set(linearisation(t.table), c.linearisationType);
            EXPECT_EQ(valid(statusCallback(t.table)), c.valid);
            std::vector<std::string> expected = {"getModel()", read(kIsOnline), "getModel()", read(kLevelBlocks)};
            if (c.readsLinearisation) expected.insert(expected.end(), {"getModel()", read(linearisation(t.table))});
            EXPECT_EQ(host.log().calls(), expected);
        }
    }
}

TEST_F(GsdPollingValidityTest, ThresholdIsZeroForChannelsOneToFiveAndFiveForSixToTen) {
    set(kIsOnline, 1);
    set(kLevelBlocks, 5);
    for (std::int32_t table = 0; table < 10; ++table) EXPECT_EQ(valid(statusCallback(table)), table < 5) << table;
    set(kLevelBlocks, 1);
    for (std::int32_t table = 0; table < 10; ++table) EXPECT_EQ(valid(statusCallback(table)), table < 5) << table;
}

TEST_F(GsdPollingValidityTest, OfflineEachTableReadsItsOwnChannelsLinearisation) {
    set(kIsOnline, 0);
    set(kLevelBlocks, 6);
    set(linearisation(7), 7);  // only channel 8
    for (std::int32_t table = 0; table < 10; ++table) EXPECT_EQ(valid(statusCallback(table)), table == 7) << table;
    // Asked again after a change: nothing is cached.
    set(linearisation(7), 1);
    EXPECT_FALSE(valid(statusCallback(7)));
}

TEST_F(GsdPollingValidityTest, EveryOtherItemOfTheRangeIsValidWithoutAskingTheHost) {
    host.log().failAtCall(1);  // any host call would throw
    std::size_t asked = 0;
    for (std::int32_t id = 1664; id <= 3320; ++id) {
        const auto kind = catalogue::item(id).kind;
        const bool status = id >= 3201 && id <= 3264 && (id - 3201) % 7 == 0;
        if (status) continue;
        const std::unique_ptr<CDDObject> item = fresh(id);
        if (kind == catalogue::Kind::Variable) {
            EXPECT_TRUE(calculation.calculateVariableValidity(0, item.get())) << id;
        } else if (kind == catalogue::Kind::Menu) {
            EXPECT_TRUE(calculation.calculateMenuValidity(0, item.get())) << id;
        } else if (kind == catalogue::Kind::Method) {
            EXPECT_TRUE(calculation.calculateMethodValidity(0, item.get())) << id;
        } else {
            continue;
        }
        ++asked;
    }
    host.log().failAtCall(0);
    EXPECT_EQ(asked, 893u);
}

TEST_F(GsdPollingValidityTest, HostFailureDuringATestPassesOnToTheCaller) {
    set(kIsOnline, 0);
    set(kLevelBlocks, 6);
    const std::unique_ptr<CDDObject> item = fresh(statusCallback(2));
    host.log().failAtCall(6);  // the linearisation read
    EXPECT_THROW(calculation.calculateVariableValidity(4, item.get()), HostFault);
}

}  // namespace
