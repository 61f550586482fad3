// Tests of the command rows of sensor channels 1-10 (IDs 3618-5877): addressing and data
// item of representative rows and of every exception to the instance rule, and, through the
// catalogue's names, the name/variable rule for all 2,260 commands.
#include "definitions/catalogue.h"
#include "definitions/command_table.h"
#include "tests/support/command_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using commands::Operation;

constexpr std::int32_t kFirstCommand = 3618;
constexpr std::int32_t kLastCommand = 5877;
constexpr std::int32_t kCommandsPerChannel = 226;

constexpr std::int32_t channelOf(std::int32_t id) { return (id - kFirstCommand) / kCommandsPerChannel + 1; }
constexpr std::int32_t slotOf(std::int32_t channel) { return 42 + 2 * channel; }

// A family member's name for channel k: `stem` + k + `suffix` (`USSensorValue_mm_` 4 `_SERVICE`).
std::string memberName(std::string_view stem, std::int32_t k, std::string_view suffix = "") {
    return std::string(stem) + std::to_string(k) + std::string(suffix);
}

TEST(SensorChannelCommandsTest, FirstMiddleAndLastRows) {
    const Row rows[] = {
        // First and last command of channels 1, 2, 5, 6 and 10.
        {3618, "read_USBlockTag_1", 44, 11, {7445}},
        {3843, "write_USDetectionWindow_1", 44, 227, {8361}},
        {3844, "read_USBlockTag_2", 46, 11, {7446}},
        {4069, "write_USDetectionWindow_2", 46, 227, {8549}},
        {4522, "read_USBlockTag_5", 52, 11, {7449}},
        {4747, "write_USDetectionWindow_5", 52, 227, {9113}},
        {4748, "read_USBlockTag_6", 54, 11, {7450}},
        {5652, "read_USBlockTag_10", 62, 11, {7454}},
        {5877, "write_USDetectionWindow_10", 62, 227, {10053}},
        // The first own variable of the channel's run.
        {3622, "read_USOperationMode_1", 44, 29, {8236}},
        {3623, "write_USOperationMode_1", 44, 29, {8236}},
        {4752, "read_USOperationMode_6", 54, 29, {9176}},
        // Middle rows: echo evaluation, sensor table, debug windows, delays.
        {3686, "read_SmoothWindowSize_mm_1", 44, 80, {8278}},
        {3750, "read_USStoredSensorType_1", 44, 115, {8312}},
        {3754, "write_USSensorDetectUseEESensor_1", 44, 119, {8315}},
        {4018, "write_USDistUnitService16_2", 46, 144, {8524}},
        {4019, "read_MaxEmpty_mm_2", 46, 164, {8525}},
        {4329, "read_USSensorValue_mm_4", 50, 45, {8817}},
        {4302, "read_USSensorDetectionMode_4", 50, 30, {8801}},
        {5053, "write_MinSN_dB_7", 56, 85, {9411}},
        {5133, "write_USDebugProcessHkValue_7", 56, 133, {9456}},
        {5373, "read_USDistUnitService16_8", 58, 144, {9652}},
        {5413, "write_USDistUnitPerSecService16_8", 58, 220, {9671}},
        {5443, "read_USCheckDistance_9", 60, 36, {9748}},
        {5783, "write_FillingNoiseThreshold_dB_10", 62, 114, {10003}},
        {5784, "read_USStoredSensorType_10", 62, 115, {10004}},
        // Read-only members: the next ID is the next member's read.
        {3685, "read_USSSignalToNoiseRatio_dB_1", 44, 78, {8277}},
        {3702, "read_SensorTempResistance_Ohm_1", 44, 88, {8286}},
        {3703, "read_USDistanceForSpeedCorr_mm_1", 44, 89, {8287}},
        {3739, "read_ActFirstEchoThreshold_dB_1", 44, 108, {8305}},
        {3740, "read_MappingAdder_dB_1", 44, 109, {8306}},
        {3995, "read_USPeakFrequencyStatus_2", 46, 128, {8512}},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(SensorChannelCommandsTest, ExceptionRows) {
    const Row rows[] = {
        // Device-block arrays: channel k's element is the array's first ID + k, stepping by 1.
        {3619, "write_USBlockTag_1", 44, 11, {7445}},
        {3620, "read_USProfile_1", 44, 15, {7456}},
        {3621, "read_USProfileRevision_1", 44, 16, {7467}},
        {3804, "read_USSimDistanceStatus_1", 44, 190, {7478}},
        {3805, "write_USSimDistanceStatus_1", 44, 190, {7478}},
        {3818, "read_RefDistanceAmplitude_dB_1", 44, 212, {7489}},
        {3819, "read_RefDistanceRelAmplitude_dB_1", 44, 213, {7500}},
        {3820, "read_RefDistanceFound_mm_1", 44, 214, {7511}},
        {3845, "write_USBlockTag_2", 46, 11, {7446}},
        {4031, "write_USSimDistanceStatus_2", 46, 190, {7479}},
        {4046, "read_RefDistanceFound_mm_2", 46, 214, {7512}},
        {4256, "read_USSimDistanceStatus_3", 48, 190, {7480}},
        {4498, "read_RefDistanceFound_mm_4", 50, 214, {7514}},
        {4934, "read_USSimDistanceStatus_6", 54, 190, {7483}},
        {4950, "read_RefDistanceFound_mm_6", 54, 214, {7516}},
        {5654, "read_USProfile_10", 62, 15, {7465}},
        {5655, "read_USProfileRevision_10", 62, 16, {7476}},
        {5838, "read_USSimDistanceStatus_10", 62, 190, {7487}},
        {5839, "write_USSimDistanceStatus_10", 62, 190, {7487}},
        {5852, "read_RefDistanceAmplitude_dB_10", 62, 212, {7498}},
        {5853, "read_RefDistanceRelAmplitude_dB_10", 62, 213, {7509}},
        {5854, "read_RefDistanceFound_mm_10", 62, 214, {7520}},
        // A name like the arrays' but the channel's own variable.
        {4849, "read_RefDistanceWindowSize_mm_6", 54, 98, {9235}},
        // Level channel k's last two variables, in the sensor channel's slot.
        {3708, "read_USUnfilterdSensorValue_mm_1", 44, 92, {8423}},
        {3794, "read_ZeroPointFromLE_FS_mm_1", 44, 167, {8422}},
        {3795, "write_ZeroPointFromLE_FS_mm_1", 44, 167, {8422}},
        {3934, "read_USUnfilterdSensorValue_mm_2", 46, 92, {8611}},
        {4020, "read_ZeroPointFromLE_FS_mm_2", 46, 167, {8610}},
        {4612, "read_USUnfilterdSensorValue_mm_5", 52, 92, {9175}},
        {4699, "write_ZeroPointFromLE_FS_mm_5", 52, 167, {9174}},
        {5742, "read_USUnfilterdSensorValue_mm_10", 62, 92, {10115}},
        {5828, "read_ZeroPointFromLE_FS_mm_10", 62, 167, {10114}},
        // Index 129 stands among the map commands of indices 37 and 38.
        {3638, "write_USMapRecordDistance_mm_1", 44, 37, {8245}},
        {3639, "read_MapRecordDist_mm_1", 44, 129, {8246}},
        {3640, "write_MapRecordDist_mm_1", 44, 129, {8246}},
        {3641, "read_USRecordMapToDo_1", 44, 38, {8247}},
        {4318, "write_MapRecordDist_mm_4", 50, 129, {8810}},
        {5673, "read_MapRecordDist_mm_10", 62, 129, {9938}},
        // A variable and its _SERVICE twin share an index; both read only.
        {3626, "read_USIdentifiedSensorType_1", 44, 31, {8238}},
        {3627, "read_USIdentifiedSensorType_1_SERVICE", 44, 31, {8239}},
        {4330, "read_USSensorValue_mm_4_SERVICE", 50, 45, {8818}},
        {5020, "read_USSensorTemperature_DegC_7_SERVICE", 56, 55, {9389}},
        {5708, "read_MaxValidSensorTemp_DegC_10_SERVICE", 62, 66, {9963}},
        // Indices 38 and 62 carry the twins of the two variables without a command.
        {3642, "write_USRecordMapToDo_1", 44, 38, {8247}},
        {3643, "read_USActivateClearMap_1", 44, 39, {8249}},
        {4349, "write_USClearMinMaxMeasuredTemp_4_DEVICE", 50, 62, {8831}},
        {5705, "write_USClearMinMaxMeasuredTemp_10_DEVICE", 62, 62, {9959}},
        {5706, "read_USAirTempValue_DegC_10", 62, 65, {9961}},
    };
    for (const Row& row : rows) expectRow(row);
}

// Every command of the area: one data item of mask 0 carrying the variable named by the rest of the
// command's name, at the channel's slot.
TEST(SensorChannelCommandsTest, EveryCommandCarriesTheVariableItsNameNames) {
    int reads = 0;
    int writes = 0;
    for (std::int32_t id = kFirstCommand; id <= kLastCommand; ++id) {
        const std::string name = nameOf(id);
        SCOPED_TRACE(name);
        ASSERT_EQ(catalogue::item(id).kind, catalogue::Kind::Command);
        const commands::Entry& e = commands::entry(id);
        ASSERT_TRUE(e.isCommand());
        std::string_view variable;
        if (name.starts_with("read_")) {
            variable = std::string_view(name).substr(5);
            ++reads;
        } else {
            ASSERT_TRUE(name.starts_with("write_"));
            variable = std::string_view(name).substr(6);
            ++writes;
        }
        const auto items = commands::items(e);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].mask, 0);
        EXPECT_EQ(nameOf(items[0].variable), variable);
        EXPECT_EQ(catalogue::item(items[0].variable).kind, catalogue::Kind::Variable);
        EXPECT_FALSE(e.isBlockAddressed());
        EXPECT_EQ(e.address.slot, slotOf(channelOf(id)));
    }
    EXPECT_EQ(reads, 10 * 133);
    EXPECT_EQ(writes, 10 * 93);
}

// Every write follows the read of its variable; every channel has the same indices
// and operations at the same command offsets as channel 1.
TEST(SensorChannelCommandsTest, ChannelsRepeatChannelOneAndWritesFollowTheirRead) {
    for (std::int32_t id = kFirstCommand; id <= kLastCommand; ++id) {
        SCOPED_TRACE(nameOf(id));
        const commands::Entry& e = commands::entry(id);
        const commands::Entry& first = commands::entry(kFirstCommand + (id - kFirstCommand) % kCommandsPerChannel);
        EXPECT_EQ(e.operation, first.operation);
        EXPECT_EQ(e.address.index, first.address.index);
        if (e.operation == Operation::Write) {
            const commands::Entry& read = commands::entry(id - 1);
            EXPECT_EQ(read.operation, Operation::Read);
            EXPECT_EQ(variablesOf(id - 1), variablesOf(id));
        }
    }
}

TEST(SensorChannelCommandsTest, IndicesOfMembersOnEveryChannel) {
    struct Case {
        const char* stem;
        const char* suffix;
        std::int32_t index;
    };
    const Case cases[] = {
        {"USBlockTag_", "", 11},
        {"USProfileRevision_", "", 16},
        {"USIdentifiedSensorType_", "_SERVICE", 31},
        {"USMapRecordDistance_mm_", "", 37},
        {"MapRecordDist_mm_", "", 129},
        {"USRecordMapToDo_", "", 38},
        {"USClearMinMaxMeasuredTemp_", "_DEVICE", 62},
        {"USSSignalToNoiseRatio_dB_", "", 78},
        {"SmoothWindowSize_mm_", "", 80},
        {"USUnfilterdSensorValue_mm_", "", 92},
        {"USStoredSensorType_", "", 115},
        {"SensorTypeResistance_Ohm_", "", 117},
        {"USPeakFrequencyStatus_", "", 128},
        {"USDebugMeasurementIndex_", "", 130},
        {"MaxLevelDistance_mm_", "", 143},
        {"MaxEmpty_mm_", "", 164},
        {"ZeroPointFromLE_FS_mm_", "", 167},
        {"EchoAbsAmpl_dB_", "", 184},
        {"USSimDistanceStatus_", "", 190},
        {"USVASensorrecognition_", "", 203},
        {"RefDistanceFound_mm_", "", 214},
        {"MergingEchoDist_mm_", "", 222},
        {"USDetectionWindow_", "", 227},
    };
    for (const Case& c : cases) {
        for (std::int32_t k = 1; k <= 10; ++k) {
            const std::string read = "read_" + memberName(c.stem, k, c.suffix);
            SCOPED_TRACE(read);
            const std::int32_t id = idOf(read);
            ASSERT_NE(id, 0);
            EXPECT_EQ(commands::entry(id).address.slot, slotOf(k));
            EXPECT_EQ(commands::entry(id).address.index, c.index);
        }
    }
}

// Per channel, 133 distinct variables; the two class-12 twins USRecordMapToDo_k_LOCAL and
// USClearMinMaxMeasuredTemp_k are carried by no command.
TEST(SensorChannelCommandsTest, CarriedVariablesPerChannel) {
    for (std::int32_t k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        std::set<std::int32_t> carried;
        const std::int32_t first = kFirstCommand + kCommandsPerChannel * (k - 1);
        for (std::int32_t id = first; id < first + kCommandsPerChannel; ++id)
            for (std::int32_t v : variablesOf(id)) carried.insert(v);
        EXPECT_EQ(carried.size(), 133u);
        for (const std::string& uncarried :
             {memberName("USRecordMapToDo_", k, "_LOCAL"), memberName("USClearMinMaxMeasuredTemp_", k)}) {
            const std::int32_t v = idOf(uncarried);
            ASSERT_NE(v, 0) << uncarried;
            EXPECT_FALSE(carried.contains(v)) << uncarried;
        }
        // The array's unsuffixed first variable belongs to no channel.
        for (const char* array : {"USBlockTag", "USSimDistanceStatus", "RefDistanceFound_mm"})
            EXPECT_FALSE(carried.contains(idOf(array))) << array;
    }
}

// The area is exactly the command IDs 3618-5877: no gap inside, and its neighbours belong to others.
TEST(SensorChannelCommandsTest, AreaBounds) {
    EXPECT_EQ(nameOf(kFirstCommand - 1), "write_SYVAService_1");
    EXPECT_EQ(nameOf(kLastCommand + 1), "read_LESelectSensorInput_1");
    for (std::int32_t id = kFirstCommand; id <= kLastCommand; ++id) EXPECT_TRUE(commands::entry(id).isCommand()) << id;
}

}  // namespace
