// Validity of the device identity items and their methods: polling is not started during a
// download, the distance-unit and locking-code edit actions run only offline, everything else of
// the range is valid without asking the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

using catalogue::Kind;

constexpr std::int32_t kDownloadActive = ids::is_DownloadActive;
constexpr std::int32_t kOnline = ids::is_Online;

class IdentityValidityTest : public BuiltModuleTest {
protected:
    // The module's answer for item `id`, every item of the range being a variable or a method.
    bool valid(std::int32_t id) {
        const Kind kind = catalogue::item(id).kind;
        if (kind != Kind::Method) {
            EXPECT_EQ(kind, Kind::Variable) << id;
        }
        return BuiltModuleTest::valid(id);
    }
};

std::vector<std::int32_t> startPollingIds() {
    std::vector<std::int32_t> ids;
    for (std::int32_t k = 1; k <= 10; ++k) ids.push_back(10141 + 3 * (k - 1));
    return ids;
}

struct FlagCase {
    std::int32_t flag;
    bool valid;
};

TEST_F(IdentityValidityTest, StartPollingIsInvalidOnlyWhileTheDownloadFlagIsOne) {
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 10789 is_DownloadActive)"};
    for (const FlagCase c : {FlagCase{0, true}, FlagCase{1, false}, FlagCase{2, true}, FlagCase{0, true}}) {
        host.model().setValue(kDownloadActive, CDDCommonVariant(c.flag));
        for (const std::int32_t id : startPollingIds()) {
            ASSERT_EQ(std::string(catalogue::item(id).name).rfind("start_polling_", 0), 0u) << id;
            EXPECT_EQ(valid(id), c.valid) << catalogue::item(id).name << " with is_DownloadActive " << c.flag;
            EXPECT_EQ(host.log().calls(), oneRead);
        }
    }
}

TEST_F(IdentityValidityTest, OfflineEditActionsAreValidOnlyWhileIsOnlineIsZero) {
    const std::vector<std::string> oneRead = {"getModel()", "getValue(7, 11409 is_Online)"};
    for (const FlagCase c : {FlagCase{0, true}, FlagCase{1, false}, FlagCase{-1, false}, FlagCase{0, true}}) {
        host.model().setValue(kOnline, CDDCommonVariant(c.flag));
        for (const char* name : {"post_edit_RBDistanceUnit16", "post_edit_RBLockingCode"}) {
            EXPECT_EQ(valid(*host.model().idOf(name)), c.valid) << name << " with is_Online " << c.flag;
            EXPECT_EQ(host.log().calls(), oneRead);
        }
    }
}

TEST_F(IdentityValidityTest, EveryOtherItemOfTheRangeIsValidWithoutAskingTheHost) {
    // The most restrictive state: a download running, online, no order code.
    host.model().setValue(kDownloadActive, CDDCommonVariant(1));
    host.model().setValue(kOnline, CDDCommonVariant(1));
    const std::vector<std::int32_t> polling = startPollingIds();
    std::set<std::int32_t> conditional(polling.begin(), polling.end());
    conditional.insert({10214, 10215});
    for (std::int32_t id = 10116; id <= 10215; ++id) {
        if (conditional.count(id) != 0) continue;
        EXPECT_TRUE(valid(id)) << catalogue::item(id).name;
        EXPECT_TRUE(host.log().calls().empty()) << catalogue::item(id).name;
    }
}

}  // namespace
