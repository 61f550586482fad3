// Validity of the summing and averaging input enables: the five-input blocks follow a level
// block count of exactly 5, the ten-input blocks one of exactly 10.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kLevelBlockCount = ids::RBActualNumberOfLEBlocks;
constexpr std::int32_t kFirstEnable = ids::SVInput1Enable_1;
constexpr std::int32_t kLastEnable = ids::AXInput10Enable_5;

using InputEnableValidityTest = BuiltModuleTest;

// Whether the enable belongs to a five-input block, told by its name (SV or AV), independently of
// the ID rule the bindings use.
bool ofFiveInputBlock(std::int32_t id) {
    const std::string name = catalogue::item(id).name;
    return name.rfind("SV", 0) == 0 || name.rfind("AV", 0) == 0;
}

TEST_F(InputEnableValidityTest, EveryEnableFollowsOnlyExactlyItsLevelBlockCount) {
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 8157 RBActualNumberOfLEBlocks)"};
    for (const std::int32_t count : {0, 1, 4, 5, 6, 9, 10, 11, 255}) {
        host.model().setValue(kLevelBlockCount, CDDCommonVariant(count));
        for (std::int32_t id = kFirstEnable; id <= kLastEnable; ++id) {
            ASSERT_EQ(catalogue::item(id).kind, catalogue::Kind::Variable) << id;
            const bool expected = ofFiveInputBlock(id) ? count == 5 : count == 10;
            EXPECT_EQ(variableValid(id), expected) << catalogue::item(id).name << " with " << count << " level blocks";
            EXPECT_EQ(host.log().calls(), oneRead) << catalogue::item(id).name;
        }
    }
}

TEST_F(InputEnableValidityTest, OwnValueAndCalculationBlockCountsDoNotMatter) {
    host.model().setValue(kLevelBlockCount, CDDCommonVariant(5));
    for (const char* name : {"SVInput5Enable_1", "SVInput1Enable_3", "AVInput3Enable_2", "RBActualNumberOfSVBlocks",
                             "RBActualNumberOfAVBlocks", "RBActualNumberOfSXBlocks", "RBActualNumberOfAXBlocks"})
        host.model().setValue(*host.model().idOf(name), CDDCommonVariant(0));
    host.model().setValue(*host.model().idOf("SXInput10Enable_5"), CDDCommonVariant(1));
    for (const char* name : {"SVInput5Enable_1", "SVInput1Enable_3", "AVInput3Enable_2"})
        EXPECT_TRUE(variableValid(*host.model().idOf(name))) << name;
    EXPECT_FALSE(variableValid(*host.model().idOf("SXInput10Enable_5")));
}

TEST_F(InputEnableValidityTest, AHostFailureWhileReadingTheCountPassesToTheCaller) {
    host.log().failAtCall(2);  // the getValue after getModel
    const std::unique_ptr<CDDObject> item = fresh(kFirstEnable);
    EXPECT_THROW(calculation.calculateVariableValidity(kContext, item.get()), HostFault);
}

}  // namespace
