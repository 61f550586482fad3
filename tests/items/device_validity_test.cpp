// Validity of device-block items (IDs 7358-7604) and of device information and display items
// (IDs 8078-8235): the simulation-status variables follow the service access code, the numbered
// reference-distance variables the level block count, the display inputs and change time the
// display mode, and the display list selectors the display block count.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kLockingCode = 8089;
constexpr std::int32_t kLevelBlockCount = 8157;
constexpr std::int32_t kDisplayBlockCount = 8160;
constexpr std::int32_t kDisplayMode = 8198;

class DeviceValidityTest : public BuiltModuleTest {
protected:
    // Every variable of [first, last] outside `conditional` is valid without a host call.
    void expectAlwaysValid(std::int32_t first, std::int32_t last, const std::set<std::int32_t>& conditional,
                           int expectedCount) {
        int count = 0;
        for (std::int32_t id = first; id <= last; ++id) {
            if (catalogue::item(id).kind != catalogue::Kind::Variable || conditional.contains(id)) continue;
            host.log().failAtCall(1);  // any host call would throw
            EXPECT_TRUE(valid(id)) << id << " " << catalogue::item(id).name;
            host.log().failAtCall(0);
            ++count;
        }
        EXPECT_EQ(count, expectedCount);
    }
};

// ---- device block ----------------------------------------------------------------------------

TEST_F(DeviceValidityTest, SimulationStatusNeedsExactlyTheServiceAccessCode) {
    const std::int32_t code = settings::serviceAccessCode();
    set(kLevelBlockCount, 0);  // the block count never matters here
    for (const auto& [lockingCode, expected] :
         {std::pair{code, true}, {0, false}, {code - 1, false}, {code + 1, false}, {65535, false}}) {
        set(kLockingCode, lockingCode);
        for (std::int32_t id = 7477; id <= 7487; ++id)  // USSimDistanceStatus, _1 .. _10
            EXPECT_EQ(valid(id), expected) << catalogue::item(id).name << " locking code " << lockingCode;
    }
}

TEST_F(DeviceValidityTest, SimulationStatusReadsTheLockingCodeOnce) {
    EXPECT_EQ(hostCalls(7477), traces::modelReads(kLockingCode, 1));
    EXPECT_EQ(hostCalls(7487), traces::modelReads(kLockingCode, 1));
}

struct ReferenceFamily {
    std::int32_t base;  // the unsuffixed item; member k at base + k
    const char* name;
};
constexpr ReferenceFamily kReferenceFamilies[] = {
    {7488, "RefDistanceAmplitude_dB"}, {7499, "RefDistanceRelAmplitude_dB"}, {7510, "RefDistanceFound_mm"}};

TEST_F(DeviceValidityTest, ReferenceDistanceMemberKNeedsAtLeastKLevelBlocks) {
    set(kLockingCode, settings::serviceAccessCode() + 1);  // the locking code never matters here
    for (const std::int32_t count : {0, 1, 4, 9, 10, 11, 255}) {
        set(kLevelBlockCount, count);
        for (const ReferenceFamily& family : kReferenceFamilies) {
            EXPECT_TRUE(valid(family.base)) << family.name;
            for (std::int32_t k = 1; k <= 10; ++k) {
                ASSERT_EQ(catalogue::item(family.base + k).name, std::string(family.name) + "_" + std::to_string(k));
                EXPECT_EQ(valid(family.base + k), count >= k) << family.name << "_" << k << " count " << count;
            }
        }
    }
}

TEST_F(DeviceValidityTest, ReferenceDistanceReadsTheLevelBlockCountOnce) {
    EXPECT_EQ(hostCalls(ids::RefDistanceAmplitude_dB_1), traces::modelReads(kLevelBlockCount, 1));
    EXPECT_EQ(hostCalls(ids::RefDistanceFound_mm_7), traces::modelReads(kLevelBlockCount, 1));
    EXPECT_TRUE(hostCalls(ids::RefDistanceFound_mm).empty());
}

TEST_F(DeviceValidityTest, OtherDeviceBlockVariablesAreValidWithoutAskingTheHost) {
    std::set<std::int32_t> conditional;
    for (std::int32_t id = 7477; id <= 7487; ++id) conditional.insert(id);
    for (const ReferenceFamily& family : kReferenceFamilies)
        for (std::int32_t k = 1; k <= 10; ++k) conditional.insert(family.base + k);
    expectAlwaysValid(7358, 7604, conditional, 206);
}

// ---- device information and display ----------------------------------------------------------

// Which display items each mode shows; "any other value" stands for modes outside the list.
struct ModeRow {
    std::int32_t mode;
    bool changeTime, input1, input2, inputs3To6, inputs7To10;
};
constexpr ModeRow kModes[] = {
    {30230, false, true, false, false, false}, {30231, false, true, true, false, false},
    {30232, true, true, true, true, true},     {30233, true, true, true, true, false},
    {30234, true, true, true, true, true},     {30235, false, false, false, false, false},
    {0, false, true, true, false, false},      {30236, false, true, true, false, false},
};

TEST_F(DeviceValidityTest, DisplayInputsAndChangeTimeFollowTheDisplayMode) {
    set(kDisplayBlockCount, 0);  // the display block count never matters here
    for (const ModeRow& row : kModes) {
        set(kDisplayMode, row.mode);
        EXPECT_EQ(valid(8199), row.changeTime) << "DYChangeTime_1 mode " << row.mode;
        for (std::int32_t n = 1; n <= 10; ++n) {
            const bool expected = n == 1 ? row.input1 : n == 2 ? row.input2 : n <= 6 ? row.inputs3To6 : row.inputs7To10;
            const std::int32_t source = 8199 + 2 * n;
            const std::int32_t text = 8200 + 2 * n;
            ASSERT_EQ(catalogue::item(source).name, "DYInput" + std::to_string(n) + "Source_1");
            ASSERT_EQ(catalogue::item(text).name, "DYInput" + std::to_string(n) + "Text_1");
            EXPECT_EQ(valid(source), expected) << "input " << n << " mode " << row.mode;
            EXPECT_EQ(valid(text), expected) << "input " << n << " mode " << row.mode;
        }
    }
}

// Each comparison reads the mode anew; || stops at the first that holds, && at the first that fails.
TEST_F(DeviceValidityTest, DisplayModeIsReadOncePerComparisonEvaluated) {
    struct Case {
        std::int32_t id;
        std::int32_t mode;
        int reads;
    };
    // clang-format off
    const Case cases[] = {
        {8201, 30230, 1},                                   // input 1: mode != 30235
        {8204, 30230, 1}, {8204, 30231, 2},                 // input 2 text: != 30230 && != 30235
        {8205, 30233, 1}, {8205, 30234, 2}, {8205, 30232, 3}, {8212, 30230, 3},  // inputs 3-6
        {8213, 30234, 1}, {8220, 30232, 2}, {8220, 30235, 2},                   // inputs 7-10
        {8199, 30232, 1}, {8199, 30234, 2}, {8199, 30233, 3}, {8199, 30235, 3}, // change time
    };
    // clang-format on
    for (const Case& c : cases) {
        set(kDisplayMode, c.mode);
        EXPECT_EQ(hostCalls(c.id), traces::modelReads(kDisplayMode, c.reads))
            << catalogue::item(c.id).name << " mode " << c.mode;
    }
}

TEST_F(DeviceValidityTest, DisplayListSelectorsNeedADisplayBlock) {
    constexpr std::int32_t kSelectors[] = {8221, 8222, 8231};  // DYLSBlockInput_1, DYLSDisplayMode_1, DYLSLanguages_1
    set(kDisplayMode, 30235);                                  // the mode never matters here
    for (const auto& [count, expected] : {std::pair{0, false}, {1, true}, {2, true}}) {
        set(kDisplayBlockCount, count);
        for (const std::int32_t id : kSelectors) {
            EXPECT_EQ(valid(id), expected) << catalogue::item(id).name << " count " << count;
            EXPECT_EQ(hostCalls(id), traces::modelReads(kDisplayBlockCount, 1));
        }
    }
}

TEST_F(DeviceValidityTest, OtherDeviceInformationVariablesAreValidWithoutAskingTheHost) {
    std::set<std::int32_t> conditional{8199, 8221, 8222, 8231};
    for (std::int32_t id = 8201; id <= 8220; ++id) conditional.insert(id);
    expectAlwaysValid(8078, 8235, conditional, 134);
}

}  // namespace
