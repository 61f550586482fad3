// Validity of the online and offline menus: only the offline device data waits for an order code.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kOrderCodeAvailable = ids::OrderCodeLocal_Available;
constexpr std::int32_t kDeviceDataOffline = 10505;

using MenuValidityTest = BuiltModuleTest;

TEST_F(MenuValidityTest, OfflineDeviceDataIsValidOnlyOnceAnOrderCodeIsAvailable) {
    ASSERT_STREQ(catalogue::item(kDeviceDataOffline).name, "device_data_offline");
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 10118 OrderCodeLocal_Available)"};
    EXPECT_FALSE(menuValid(kDeviceDataOffline));  // the default 0: no order code yet
    EXPECT_EQ(host.log().calls(), oneRead);
    struct Case {
        std::int32_t available;
        bool valid;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, true}, Case{-1, true}}) {
        host.model().setValue(kOrderCodeAvailable, CDDCommonVariant(c.available));
        EXPECT_EQ(menuValid(kDeviceDataOffline), c.valid) << "OrderCodeLocal_Available " << c.available;
        EXPECT_EQ(host.log().calls(), oneRead);
    }
}

TEST_F(MenuValidityTest, EveryOtherMenuIsValidWithoutAskingTheHost) {
    // No order code, the device locked, fewer level and sensor blocks than the menus show.
    host.model().setValue(kOrderCodeAvailable, CDDCommonVariant(0));
    for (const char* name : {"RBStatusLocking", "RBActualNumberOfLEBlocks", "RBActualNumberOfUSBlocks"})
        host.model().setValue(*host.model().idOf(name), CDDCommonVariant(1));
    for (std::int32_t id = 10216; id <= 10770; ++id) {
        ASSERT_EQ(catalogue::item(id).kind, catalogue::Kind::Menu) << id;
        if (id == kDeviceDataOffline) continue;
        EXPECT_TRUE(menuValid(id)) << catalogue::item(id).name;
        EXPECT_TRUE(host.log().calls().empty()) << catalogue::item(id).name;
    }
}

}  // namespace
