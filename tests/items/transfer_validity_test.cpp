// Validity of the transfer, parameter-selection and function-block items: only the function
// block's fail-safe default value and the offline order-code configuration depend on a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

using catalogue::Kind;

constexpr std::int32_t kFailSafeType = ids::func1_AI_FSafeType;
constexpr std::int32_t kFailSafeValue = ids::func1_AI_FSafeValue;
constexpr std::int32_t kOrderCodeAvailable = ids::OrderCodeLocal_Available;
constexpr std::int32_t kOrderCodeMainOffline = 11406;
constexpr std::int32_t kDeviceDataOffline = 10505;

using TransferValidityTest = BuiltModuleTest;

struct Case {
    std::int32_t value;
    bool valid;
};

TEST_F(TransferValidityTest, FailSafeValueIsValidOnlyInTheModeThatUsesIt) {
    ASSERT_STREQ(catalogue::item(kFailSafeValue).name, "func1_AI_FSafeValue");
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 11314 func1_AI_FSafeType)"};
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{0, true}}) {
        host.model().setValue(kFailSafeType, CDDCommonVariant(c.value));
        EXPECT_EQ(valid(kFailSafeValue), c.valid) << "func1_AI_FSafeType " << c.value;
        EXPECT_EQ(host.log().calls(), oneRead);
    }
}

TEST_F(TransferValidityTest, OfflineOrderCodeMenuWaitsForAnOrderCodeAsTheOfflineDeviceDataDoes) {
    ASSERT_STREQ(catalogue::item(kOrderCodeMainOffline).name, "OrderCode_MAIN_OFFLINE");
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 10118 OrderCodeLocal_Available)"};
    for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}, Case{-1, true}}) {
        host.model().setValue(kOrderCodeAvailable, CDDCommonVariant(c.value));
        EXPECT_EQ(valid(kOrderCodeMainOffline), c.valid) << "OrderCodeLocal_Available " << c.value;
        EXPECT_EQ(host.log().calls(), oneRead);
        EXPECT_EQ(valid(kDeviceDataOffline), c.valid) << "OrderCodeLocal_Available " << c.value;
    }
}

TEST_F(TransferValidityTest, EveryOtherItemOfTheRangeIsValidWithoutAskingTheHost) {
    // During an upload and a download, online, in a fail-safe mode without the default value,
    // without order code, and with a unit that has no text.
    for (const char* name : {"is_DownloadActive", "is_UploadActive", "is_Online", "func1_AI_FSafeType"})
        host.model().setValue(*host.model().idOf(name), CDDCommonVariant(1));
    host.model().setValue(kOrderCodeAvailable, CDDCommonVariant(0));
    host.model().setValue(*host.model().idOf("func1_AI_out_unit"), CDDCommonVariant(-1));
    std::size_t asked = 0;
    for (std::int32_t id = 10771; id <= 11412; ++id) {
        const Kind kind = catalogue::item(id).kind;
        if (kind != Kind::Variable && kind != Kind::Menu && kind != Kind::Method) continue;
        if (id == kFailSafeValue || id == kOrderCodeMainOffline) continue;
        EXPECT_TRUE(valid(id)) << catalogue::item(id).name;
        EXPECT_TRUE(host.log().calls().empty()) << catalogue::item(id).name;
        ++asked;
    }
    EXPECT_EQ(asked, 203u);  // 142 variables, 50 menus and 13 methods, less the two conditional ones
}

}  // namespace
