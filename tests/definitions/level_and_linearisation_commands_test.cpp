// Tests of the command rows of the level channels (IDs 5878-7017) and of the linearisation points
// (IDs 1837-2476): addressing and data items, checked against representative rows and,
// through the catalogue's names, against every command of both families.
#include "definitions/catalogue.h"
#include "definitions/command_table.h"
#include "tests/support/command_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kFirstPointCommand = 1837;
constexpr std::int32_t kLastPointCommand = 2476;
constexpr std::int32_t kFirstLevelCommand = 5878;
constexpr std::int32_t kLastLevelCommand = 7017;

// All command IDs of both families, in ascending order.
std::vector<std::int32_t> areaIds() {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = kFirstPointCommand; id <= kLastPointCommand; ++id) ids.push_back(id);
    for (std::int32_t id = kFirstLevelCommand; id <= kLastLevelCommand; ++id) ids.push_back(id);
    return ids;
}

TEST(LevelChannelCommandsTest, RepresentativeRows) {
    const Row rows[] = {
        // First, middle and last channel: first and last member.
        {5878, "read_LESelectSensorInput_1", 93, 29, {8362}},
        {5879, "write_LESelectSensorInput_1", 93, 29, {8362}},
        {5991, "write_LEARTableYValues_1", 93, 181, {8421}},
        {5992, "read_LESelectSensorInput_2", 95, 29, {8550}},
        {6334, "read_LESelectSensorInput_5", 101, 29, {9114}},
        {6447, "write_LEARTableYValues_5", 101, 181, {9173}},
        {6904, "read_LESelectSensorInput_10", 111, 29, {10054}},
        {7017, "write_LEARTableYValues_10", 111, 181, {10113}},
        // Read-only members: the next ID is the next member's read.
        {5880, "read_LESensorValue_1", 93, 32, {8363}},
        {5881, "read_LESensorUnit16_1", 93, 33, {8364}},
        {5882, "read_LESensorOffset_1", 93, 34, {8365}},
        {6688, "read_LELevelValue_8", 107, 44, {9685}},
        {6689, "read_LELevelOffset_8", 107, 45, {9686}},
        {6959, "read_LEVolumeValue_10", 111, 133, {10083}},
        {6961, "read_LEMinMeasuredVolume_10", 111, 135, {10085}},
        {6962, "read_LEClearMinMaxMeasuredVol_10", 111, 136, {10086}},
        {6963, "write_LEClearMinMaxMeasuredVol_10", 111, 136, {10086}},
        // Members in the middle, indices from 128 up, the same offset on two channels.
        {6146, "write_LESelectUllageMode_3", 97, 123, {8759}},
        {6260, "write_LESelectUllageMode_4", 99, 123, {8947}},
        {6383, "read_LESelectSimulationMode_5", 101, 128, {9140}},
        {6946, "write_LESelectErrorHandling_10", 111, 124, {10076}},
        {5957, "write_LEVAStandard_1", 93, 160, {8404}},
        {6848, "read_LEClearMinMaxMeasuredVol_9", 109, 136, {9898}},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(LinearisationPointCommandsTest, RepresentativeRows) {
    const Row rows[] = {
        // First, middle and last channel and point; X (the higher ID) before Y.
        {1837, "read_XY_LE_Input_1_0", 94, 4, {2498, 2497}},
        {1838, "write_XY_LE_Input_1_0", 94, 4, {2498, 2497}},
        {1847, "read_XY_LE_Input_1_5", 94, 9, {2508, 2507}},
        {1900, "write_XY_LE_Input_1_31", 94, 35, {2560, 2559}},
        {2092, "write_XY_LE_Input_4_31", 100, 35, {2752, 2751}},
        {2093, "read_XY_LE_Input_5_0", 102, 4, {2754, 2753}},
        {2123, "read_XY_LE_Input_5_15", 102, 19, {2784, 2783}},
        {2124, "write_XY_LE_Input_5_15", 102, 19, {2784, 2783}},
        {2284, "write_XY_LE_Input_7_31", 106, 35, {2944, 2943}},
        {2322, "write_XY_LE_Input_8_18", 108, 22, {2982, 2981}},
        {2413, "read_XY_LE_Input_10_0", 112, 4, {3074, 3073}},
        {2475, "read_XY_LE_Input_10_31", 112, 35, {3136, 3135}},
        {2476, "write_XY_LE_Input_10_31", 112, 35, {3136, 3135}},
    };
    for (const Row& row : rows) expectRow(row);
}

// The catalogue and the table agree on the whole area: every ID is a command with an entry, no other
// kind of item has one, and the IDs just outside the linearisation points are not commands.
TEST(LevelAndLinearisationCommandsTest, EveryCommandHasAnEntryAndNothingElse) {
    for (const std::int32_t id : areaIds()) {
        SCOPED_TRACE(id);
        const bool isCommand = catalogue::item(id).kind == catalogue::Kind::Command;
        EXPECT_TRUE(isCommand);
        EXPECT_EQ(commands::entry(id).isCommand(), isCommand);
    }
    for (const std::int32_t id : {1836, 2477}) {
        EXPECT_NE(catalogue::item(id).kind, catalogue::Kind::Command) << id;
        EXPECT_FALSE(commands::entry(id).isCommand()) << id;
        EXPECT_TRUE(commands::items(commands::entry(id)).empty()) << id;
    }
}

TEST(LevelAndLinearisationCommandsTest, ReadsAndWritesOfBothFamilies) {
    int reads = 0;
    int writes = 0;
    for (const std::int32_t id : areaIds()) {
        if (nameOf(id).starts_with("read_"))
            ++reads;
        else
            ++writes;
    }
    EXPECT_EQ(reads, 320 + 600);
    EXPECT_EQ(writes, 320 + 540);
}

// read_X and write_X of a level channel carry the one variable named X, at the channel's slot 91 + 2k;
// no two variables of a channel share an index.
TEST(LevelChannelCommandsTest, EachCommandCarriesTheVariableOfItsName) {
    std::map<std::int32_t, std::int32_t> indexOfVariable;
    std::map<std::int32_t, std::set<std::int32_t>> variablesAtIndex;  // index -> variable offsets in the channel
    for (std::int32_t id = kFirstLevelCommand; id <= kLastLevelCommand; ++id) {
        const std::string name = nameOf(id);
        SCOPED_TRACE(name);
        const std::int32_t k = (id - kFirstLevelCommand) / 114 + 1;
        const std::string variable = name.substr(name.find('_') + 1);
        ASSERT_TRUE(variable.ends_with(std::string("_").append(std::to_string(k))));
        const std::int32_t variableId = idOf(variable);
        ASSERT_NE(variableId, 0);
        EXPECT_EQ(variablesOf(id), std::vector<std::int32_t>{variableId});

        const commands::Entry& e = commands::entry(id);
        EXPECT_EQ(e.address.slot, 91 + 2 * k);
        indexOfVariable.emplace(variableId, e.address.index);
        variablesAtIndex[e.address.index].insert(variableId - (8362 + 188 * (k - 1)));
    }
    EXPECT_EQ(indexOfVariable.size(), 600u);
    EXPECT_EQ(variablesAtIndex.size(), 60u);
    for (const auto& [index, offsets] : variablesAtIndex) EXPECT_EQ(offsets.size(), 1u) << index;
}

// The channel's last two variables travel in sensor-channel commands, never in a level-channel one.
TEST(LevelChannelCommandsTest, SensorChannelVariablesAreNotCarried) {
    std::set<std::int32_t> carried;
    for (std::int32_t id = kFirstLevelCommand; id <= kLastLevelCommand; ++id)
        for (const std::int32_t v : variablesOf(id)) carried.insert(v);
    for (std::int32_t k = 1; k <= 10; ++k) {
        for (const char* stem : {"ZeroPointFromLE_FS_mm_", "USUnfilterdSensorValue_mm_"}) {
            const std::int32_t id = idOf(stem + std::to_string(k));
            ASSERT_NE(id, 0) << stem << k;
            EXPECT_FALSE(carried.contains(id)) << stem << k;
        }
    }
}

// read_XY_LE_Input_c_n / write_XY_LE_Input_c_n carry LEInputLevelManual_c_n then LE_InputVolume_c_n,
// at slot 92 + 2c and index n + 4.
TEST(LinearisationPointCommandsTest, EachCommandCarriesItsPointXThenY) {
    std::set<std::pair<std::int32_t, std::int32_t>> addresses;
    for (std::int32_t id = kFirstPointCommand; id <= kLastPointCommand; ++id) {
        const std::string name = nameOf(id);
        SCOPED_TRACE(name);
        const std::string prefix = name.starts_with("read_") ? "read_XY_LE_Input_" : "write_XY_LE_Input_";
        ASSERT_TRUE(name.starts_with(prefix));
        const std::string point = name.substr(prefix.size());  // "c_n"
        const std::int32_t c = std::stoi(point.substr(0, point.find('_')));
        const std::int32_t n = std::stoi(point.substr(point.find('_') + 1));

        const std::vector<std::int32_t> expected{idOf("LEInputLevelManual_" + point), idOf("LE_InputVolume_" + point)};
        ASSERT_NE(expected[0], 0);
        ASSERT_NE(expected[1], 0);
        EXPECT_EQ(variablesOf(id), expected);

        const commands::Entry& e = commands::entry(id);
        EXPECT_EQ(e.address.slot, 92 + 2 * c);
        EXPECT_EQ(e.address.index, n + 4);
        addresses.emplace(e.address.slot, e.address.index);
    }
    EXPECT_EQ(addresses.size(), 320u);  // one address per point, shared by its read and write
}

}  // namespace
