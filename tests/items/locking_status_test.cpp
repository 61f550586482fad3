// Every place that tests the device's locking status (RBStatusLocking) against one table of
// statuses: each of the states 0..14 opens exactly where it opened before, an exact-integer double
// behaving as the integer it equals, and a status that names no state (missing, a text, NaN,
// infinite, a fraction, outside 0..14) keeps every place closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/forms/locking_status.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kReadOnly = 1;  // the qualification of a read-only menu entry

// A place that tests the status, the states in which it is open, and how to see whether it is.
struct LockSite {
    const char* what;
    bool (*openIn)(std::int32_t state);
    std::function<bool()> open;
};

bool unlocked(std::int32_t s) { return s >= 3 && s <= 5; }

class LockingStatusTest : public BuiltModuleTest {
protected:
    bool writable(std::int32_t id) { return calculate<CDDVariable>(id).getHandling(0) == true; }
    std::int32_t qualification(std::int32_t menu, std::int32_t entry) {
        const auto entries = menuEntries(menu);
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& e) { return e.id == entry; });
        EXPECT_NE(found, entries.end()) << menu << " lacks " << entry;
        return found == entries.end() ? -1 : found->qualification;
    }
    bool lists(std::int32_t menu, std::int32_t entry) {
        const auto entries = menuEntries(menu);
        return std::any_of(entries.begin(), entries.end(), [&](const MenuEntry& e) { return e.id == entry; });
    }
    bool logged(const std::string& call) const {
        const auto& calls = host.log().calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // The places whose value is read through the model, as a current value.
    std::vector<LockSite> attributeSites() {
        return {
            {"block parameter profile_phys_tag_desc", unlocked, [this] { return writable(30); }},
            {"function block tag func1_AI_tag_desc", unlocked, [this] { return writable(11217); }},
            {"output value AI_01_out_value in MAN", unlocked,
             [this] {
                 set(66, 16);  // AI_01_target_mode: MAN
                 return writable(71);
             }},
            {"device name RBDeviceName", [](std::int32_t s) { return s == 5; }, [this] { return writable(8078); }},
            {"device family RBDeviceFamily", [](std::int32_t s) { return s == 4 || s == 5; },
             [this] { return writable(8079); }},
            {"lock block of grpLanguage_MENU", unlocked, [this] { return qualification(10324, 8194) != kReadOnly; }},
            {"locking code in grpPasswordReset_MENU", [](std::int32_t s) { return s != 0; },
             [this] { return qualification(10325, 8089) != kReadOnly; }},
            {"service menu in matrix_parameters", [](std::int32_t s) { return s == 4 || s == 5; },
             [this] { return lists(10237, 10357); }},
            {"extended calibration of level channel 6 (offline)", unlocked,
             [this] { return qualification(10532, 9305) != kReadOnly; }},
        };
    }

    // The methods, which read the status through the runtime as an integer.
    std::vector<LockSite> methodSites() {
        return {
            {"WriteTableToDevice_00", [](std::int32_t s) { return s != 0 && s != 6 && s != 7 && s != 14; },
             [this] {
                 set(8371, 7);    // LELinearisation_1: by table
                 set(8378, 240);  // LEEdit_1: entered by hand
                 run(3283);
                 return logged("runtime: sendWriteCommand(write_LELinearisation_1)");
             }},
            {"pre_write_WriteToDeviceMenu", [](std::int32_t s) { return s != 0 && s != 6 && s != 7 && s != 14; },
             [this] {
                 set(ids::OrderCodeLocal_Available, 1);
                 run(10782);
                 return host.model().value(ids::is_DownloadActive).getLong() == 1;
             }},
        };
    }

    // Sets the status, asks the place, and puts the values back as the build left them.
    bool openWith(const LockSite& site, const CDDCommonVariant& status) {
        host.model().restoreValues({});
        set(kStatusLocking, status);
        return site.open();
    }
};

TEST_F(LockingStatusTest, EveryStateOpensWhereItDidAndADoubleActsAsItsInteger) {
    auto sites = attributeSites();
    for (const LockSite& site : methodSites()) sites.push_back(site);
    for (const LockSite& site : sites) {
        for (std::int32_t s = locking::kFirstState; s <= locking::kLastState; ++s) {
            EXPECT_EQ(openWith(site, CDDCommonVariant(s)), site.openIn(s)) << site.what << ", state " << s;
            const std::vector<std::string> asInteger = host.log().calls();
            EXPECT_EQ(openWith(site, CDDCommonVariant(static_cast<double>(s))), site.openIn(s))
                << site.what << ", " << s << ".0";
            EXPECT_EQ(host.log().calls(), asInteger) << site.what << ", " << s << ".0";
        }
    }
}

TEST_F(LockingStatusTest, TheLockConditionReadsOnceBelowThreeAndTwiceOtherwise) {
    for (std::int32_t s = locking::kFirstState; s <= locking::kLastState; ++s) {
        set(kStatusLocking, s);
        EXPECT_EQ(writable(30), unlocked(s)) << s;
        EXPECT_EQ(valueReads(), s < 3 ? 1u : 2u) << s;
    }
}

TEST_F(LockingStatusTest, AStatusThatNamesNoStateKeepsEveryPlaceClosed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<const char*, CDDCommonVariant>> statuses = {
        {"missing", CDDCommonVariant()},
        {"the text \"4\"", CDDCommonVariant("4")},
        {"the text \"unlocked\"", CDDCommonVariant("unlocked")},
        {"NaN", CDDCommonVariant(nan)},
        {"NaN as float", CDDCommonVariant(static_cast<float>(nan))},
        {"infinity", CDDCommonVariant(inf)},
        {"minus infinity", CDDCommonVariant(-inf)},
        {"3.5", CDDCommonVariant(3.5)},
        {"4.25 as float", CDDCommonVariant(4.25f)},
        {"4.000001", CDDCommonVariant(4.000001)},
        {"15", CDDCommonVariant(15)},
        {"-1", CDDCommonVariant(-1)},
        {"15.0", CDDCommonVariant(15.0)},
        {"1e300", CDDCommonVariant(1e300)},
    };
    for (const LockSite& site : attributeSites())
        for (const auto& [what, status] : statuses) EXPECT_FALSE(openWith(site, status)) << site.what << ", " << what;
    // The runtime hands a method an integer: a double far outside the states reaches it saturated.
    const std::vector<std::pair<const char*, CDDCommonVariant>> integers = {
        {"15", CDDCommonVariant(15)},
        {"-1", CDDCommonVariant(-1)},
        {"1e300", CDDCommonVariant(1e300)},
        {"-1e300", CDDCommonVariant(-1e300)},
    };
    for (const LockSite& site : methodSites())
        for (const auto& [what, status] : integers) EXPECT_FALSE(openWith(site, status)) << site.what << ", " << what;
}

TEST_F(LockingStatusTest, AStatusThatNamesNoStateIsReadOnce) {
    for (const CDDCommonVariant& status : {CDDCommonVariant("4"), CDDCommonVariant(4.5), CDDCommonVariant(15)}) {
        set(kStatusLocking, status);
        EXPECT_FALSE(writable(30));
        EXPECT_EQ(valueReads(), 1u);
    }
}

// The three code settings stand for the locking code: their accepted range is its own.
TEST_F(LockingStatusTest, TheCodeSettingsTakeTheLockingCodesRange) {
    const CDDType* type = calculate<CDDVariable>(ids::RBLockingCode).getTypeInfo();
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->getMinValues(0), nullptr);
    ASSERT_NE(type->getMaxValues(0), nullptr);
    for (const settings::CodeSetting& code :
         {settings::kServiceAccessCode, settings::kDeviceUnlockCode, settings::kSecondLockingCode}) {
        EXPECT_EQ(type->getMinValues(0)->getLong(), code.minimum) << code.valueName;
        EXPECT_EQ(type->getMaxValues(0)->getLong(), code.maximum) << code.valueName;
    }
}

}  // namespace
