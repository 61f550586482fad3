// The online sensor-management, device-properties, system-information, diagnosis and service
// menus, against the reference host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

// The locking status decides between read-only and editable in the lock-block and password menus,
// and the two block counts decide how many channels the root menus list. The tests put these
// values into the host before they build a menu.
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kNumberOfUSBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kNumberOfLEBlocks = ids::RBActualNumberOfLEBlocks;

// How an entry of a lock-block menu is expected: read-only always (R), in the block (G), hidden (H).
enum Kind { R, G, H };
// An entry before the lock is applied: the lock-block test turns the kind into a qualification
// number for the status at hand, so one table serves locked and unlocked states.
struct Expected {
    std::int32_t id;
    Kind kind;
};

class OnlineServiceMenusTest : public BuiltModuleTest {
protected:
    MenuEntries entries(std::int32_t id) { return menuEntries(id); }
    // The cast is unchecked, so item must already hold a menu: call entries(), trace() or
    // calculate<CDDMenu>() with a menu id first.
    const CDDMenu& menu() const { return static_cast<const CDDMenu&>(*item); }
};

// ---------------------------------------------------------------------------------------------
// Menus with a lock block

struct LockCase {
    std::int32_t menu;
    // In menu order, because the whole list is compared; hidden entries are listed too, since the
    // menu still contains them. Many ids move by 188 per channel: level 3 starts at 8771 and level
    // 10 at 8771 + 7 * 188 = 10087. Some move by 1 instead, such as 7480 in grpDistance_3_MENU and
    // 7487 in grpDistance_10_MENU.
    std::vector<Expected> items;
};

// Sensor-10 and other instances spelled out, so a wrong stride or run shows.
const std::vector<LockCase>& lockCases() {
    // clang-format off
    static const std::vector<LockCase> cases = {
        {ids::grpSensManageSens_I1_MENU, {{8237, G}, {8236, G}, {8238, G}, {8275, G}, {8361, G}}},
        {ids::grpSensManageSens_I7_MENU, {{9365, G}, {9364, G}, {9366, G}, {9403, G}, {9489, G}}},
        {ids::grpOperatingParam_MENU, {{8085, G}, {8086, G}, {3201, H}, {3208, H}, {3215, H}, {3222, H}, {3229, H}}},
        {ids::grpDeviceMarking_MENU, {{8190, G}}},
        {ids::grpLanguage_MENU, {{8194, G}}},
        {ids::grpDeviceInformation_MENU, {{8079, G}, {8078, G}, {8191, G}, {8081, G}, {8082, G}}},
        {ids::grpSiMinMaxLevel3_MENU, {{8768, G}, {8769, G}, {8770, G}, {8776, H}}},
        {ids::grpSiMinMaxTemperature8_MENU, {{9579, G}, {9581, G}, {9576, G}, {9584, G}, {9575, H}}},
        {ids::grpLevel3_MENU, {{8771, G}, {8772, G}, {8763, G}}},
        {ids::grpLevel10_MENU, {{10087, G}, {10088, G}, {10079, G}}},
        {ids::grpCommon_MENU, {{8232, G}, {8233, G}, {8234, G}, {8094, G}, {8095, G}, {8150, G}, {8093, G}}},
        {ids::grpInfo_1_MENU, {{8338, G}, {8339, G}, {8340, G}, {8254, G}, {8305, G}, {8341, G}, {8252, H}}},
        {ids::grpInfo_10_MENU, {{10030, G}, {10031, G}, {10032, G}, {9946, G}, {9997, G}, {10033, G}, {9944, H}}},
        {ids::grpEnvelopeCrv_1_MENU, {{8278, G}, {8279, G}, {8280, G}, {8281, G}, {8336, H}}},
        {ids::grpWeightCurve_3_MENU, {{8658, G}, {8659, G}, {8660, G}, {8661, G}, {8712, H}}},
        {10363, {{8261, G}, {8269, G}, {8268, G}, {8274, G}, {8286, G}, {8271, R}, {8264, G}, {8266, G}, {8259, H}}},
        {ids::grpSonicSpeed_10_MENU, {{9979, G}, {9980, G}, {9981, G}, {10028, H}}},
        {10391, {{8630, G}, {8626, G}, {8627, G}, {7480, G}, {8711, G}, {8718, G}, {8666, G}, {8667, G}, {8668, G},
                 {8732, G}, {8733, G}, {8669, G}, {8735, G}, {8736, G}, {8734, G}, {8670, G}, {8671, G}, {7513, G},
                 {7491, G}, {7502, G}, {8628, H}, {8712, H}}},                 // grpDistance_3_MENU
        {10482, {{9946, G}, {9942, G}, {9943, G}, {7487, G}, {10027, G}, {10034, G}, {9982, G}, {9983, G}, {9984, G},
                 {10048, G}, {10049, G}, {9985, G}, {10051, G}, {10052, G}, {10050, G}, {9986, G}, {9987, G}, {7520, G},
                 {7498, G}, {7509, G}, {9944, H}, {10028, H}}},                // grpDistance_10_MENU
        {10483, {{9988, G}, {9989, G}, {9990, G}, {9991, G}, {9992, G}, {9993, G}, {9994, G}, {9995, G}, {9996, G},
                 {9997, G}, {9944, H}}},                                       // grpFirstEchoSel_10_MENU
        {ids::grpRecordMapping_1_MENU, {{8246, R}, {8306, G}, {8307, G}, {8252, H}, {8336, H}}},
        {ids::grpRecordMapping_10_MENU, {{9938, R}, {9998, G}, {9999, G}, {9944, H}, {10028, H}}},
        {ids::grpalgorithm_1_MENU, {{8308, G}, {8309, G}, {8311, G}}},
        {ids::grpDetectionWindow_10_MENU,
         {{10043, G}, {10044, G}, {10045, G}, {10046, G}, {10042, G}, {10028, H}, {10047, H}}},
        {10487, {{10004, G}, {9931, G}, {10005, G}, {10006, G}, {10007, G}, {10008, G}, {10009, G}, {10010, G},
                 {10011, G}, {10012, G}, {10013, G}, {10014, G}, {10015, G}, {10016, G}, {10033, G}, {10002, G},
                 {9944, H}, {10028, H}}},                                      // grpSystemParameter_10_MENU
        {10371, {{8325, G}, {8326, G}, {8327, G}, {8328, G}, {8329, G}, {8330, G}, {8331, G}, {8332, G}, {8333, G},
                 {8334, G}}},                                                  // grpDebug_1_MENU
    };
    // clang-format on
    return cases;
}

// Lock-block entries are read-only outside the unlocked states 3-5; the lock is read once below 3
// and twice otherwise; read-only entries stay read-only and units stay hidden. No block count is
// read: the menus of channels 6-10 show everything on a device with five blocks.
TEST_F(OnlineServiceMenusTest, LockBlocksFollowTheLockingStatus) {
    set(kNumberOfUSBlocks, CDDCommonVariant(5));
    set(kNumberOfLEBlocks, CDDCommonVariant(5));
    // The values touch both borders of the unlocked range, 2 against 3 and 5 against 6, with 0 and
    // 14 further out.
    for (const std::int32_t status : {0, 2, 3, 4, 5, 6, 14}) {
        set(kStatusLocking, CDDCommonVariant(status));
        for (const LockCase& c : lockCases()) {
            MenuEntries expected;
            // Qualification 0 is editable, 1 read-only and 3 hidden. In menu 10363, entry 8271 (R)
            // gives 1 at every status and 8259 (H) gives 3, while 8261 (G) gives 1 at status 2, 0
            // at status 4 and 1 again at status 6.
            for (const Expected& e : c.items)
                expected.push_back({e.id, e.kind == R ? 1 : e.kind == H ? 3 : (isLocked(status) ? 1 : 0)});
            EXPECT_EQ(entries(c.menu), expected) << c.menu << " status " << status;
            // The count matches a range test that reads the status anew for each bound and stops
            // at the first one that settles it: status 2 already fails the lower bound, while 3 or
            // 14 needs the upper bound too. Caching the status would break this expectation
            // although the entries stayed the same.
            EXPECT_EQ(valueReads(), status < 3 ? 1u : 2u) << c.menu << " status " << status;
        }
    }
}

// The range of the mapping is in the list before the locking status is read.
TEST_F(OnlineServiceMenusTest, MappingRangeComesBeforeTheLockTest) {
    // The trace keeps the order of the calls, which the finished entry list no longer shows. 8246
    // is the read-only first entry of this menu and 8088 the id of the locking status.
    const std::vector<std::string> lines = trace(ids::grpRecordMapping_1_MENU);
    const auto firstAdd = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.find("8246") != std::string::npos; });
    const auto firstRead = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("8088") != std::string::npos; });
    // Both searches must have found a line before the positions are compared. If the status were
    // never read, firstRead would be the end iterator and the comparison below would pass for the
    // wrong reason.
    ASSERT_NE(firstAdd, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(firstRead, lines.end()) << ::testing::PrintToString(lines);
    // Both iterators point into the same vector, so the smaller one is the earlier call.
    EXPECT_LT(firstAdd, firstRead) << ::testing::PrintToString(lines);
}

// The password/reset menu: the reset code by the lock, the locking code read-only only in status 0.
TEST_F(OnlineServiceMenusTest, PasswordResetByLockingStatus) {
    struct Case {
        std::int32_t status, resetCode, lockingCode;
        // One read more than a lock block with the same status needs, because the locking code
        // makes its own test: 1 + 1 below status 3 and 2 + 1 from 3 upwards.
        std::size_t reads;
    };
    // Status 1 tells the two rules apart: the reset code is still read-only there, while the
    // locking code is already editable. From status 6 on the reset code is read-only again, but
    // the locking code stays editable.
    for (const Case& c : std::vector<Case>{
             {0, 1, 1, 2}, {1, 1, 0, 2}, {2, 1, 0, 2}, {3, 0, 0, 3}, {5, 0, 0, 3}, {6, 1, 0, 3}, {14, 1, 0, 3}}) {
        set(kStatusLocking, CDDCommonVariant(c.status));
        // The third entry, the locking status itself, stays unqualified at every status tried.
        EXPECT_EQ(entries(10325), (MenuEntries{{8091, c.resetCode}, {8089, c.lockingCode}, {8088, 0}})) << c.status;
        EXPECT_EQ(valueReads(), c.reads) << c.status;
    }
}

// ---------------------------------------------------------------------------------------------
// Root menus by block counts

TEST_F(OnlineServiceMenusTest, ChannelRootsListSixToTenOnlyWithExactlyTenBlocks) {
    // 9 and 11 show that the long list needs exactly ten blocks and not merely more than five; 0
    // shows that five channels are listed even when the device reports none.
    for (const std::int32_t sensors : {0, 5, 9, 10, 11}) {
        // Sensors and levels vary independently, so a menu that reads the wrong one of the two
        // counts fails in the mixed combinations.
        for (const std::int32_t levels : {5, 10}) {
            set(kNumberOfUSBlocks, CDDCommonVariant(sensors));
            set(kNumberOfLEBlocks, CDDCommonVariant(levels));
            const std::int32_t s = sensors == 10 ? 10 : 5, l = levels == 10 ? 10 : 5;
            // entryRun takes the first id, the number of entries and an optional step. With ten
            // sensors this run ends at 10311 + 9 = 10320, the menu labelled sensor 10 in the label
            // test below.
            EXPECT_EQ(entries(ids::grpSensorManagement_MENU), entryRun(10311, s)) << sensors;
            // The count covers the latest entries() call alone, which is why it is 1 again after
            // each of the next two menus instead of growing.
            EXPECT_EQ(valueReads(), 1u);
            // The step is 13 because a sensor's own menu is followed by its twelve submenus:
            // sensor 1 is 10359 with 10360 to 10371 below it, and sensor 10 is 10359 + 9 * 13 =
            // 10476.
            EXPECT_EQ(entries(ids::grpSensor_MENU), entryRun(10359, s, 13)) << sensors;
            EXPECT_EQ(valueReads(), 1u);
            EXPECT_EQ(entries(ids::grpLevel_MENU), entryRun(10490, l)) << levels;
            EXPECT_EQ(valueReads(), 1u);
            // Levels come first and follow the level count, then temperatures follow the sensor
            // count. Ten sensors and five levels give 10329 to 10333 and then 10339 to 10348.
            MenuEntries minMax = entryRun(10329, l);  // grpMinMaxValue_MENU
            for (const MenuEntry& e : entryRun(10339, s)) minMax.push_back(e);
            EXPECT_EQ(entries(10328), minMax) << sensors << "/" << levels;
            // One read for each of the two counts.
            EXPECT_EQ(valueReads(), 2u);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed lists: nothing read, nothing qualified, whatever the state.

TEST_F(OnlineServiceMenusTest, FixedListsReadNothing) {
    struct Case {
        std::int32_t menu;
        MenuEntries items;
    };
    // The runs with step 188 pick the same entry from ten consecutive channels: 8243, 8431 and so
    // on up to 8243 + 9 * 188 = 9935.
    const std::vector<Case> cases = {
        {ids::grpDeviceProperties_MENU, entryRun(10322, 4)},
        {ids::grpSystemInformation_MENU, {{10327, 0}, {10328, 0}, {10349, 0}, {10354, 0}}},
        {ids::grpSIDiagnose_MENU, {{8092, 0}, {10350, 0}, {10351, 0}, {10352, 0}, {10353, 0}}},
        {ids::grpSIApplication_MENU, entryRun(8243, 10, 188)},
        {ids::grpSIEchoQuality_MENU, entryRun(8277, 10, 188)},
        {ids::grpSIError_MENU, {{10355, 0}, {10356, 0}}},
        {ids::grpSIActError_MENU, entryRun(8097, 10)},
        {ids::grpSILastError_MENU, entryRun(8107, 10)},
        {ids::grpService_MENU, {{10358, 0}, {10489, 0}, {10500, 0}, {10501, 0}}},
        {ids::grpHWRecognition_MENU, entryRun(8117, 32)},
        {ids::grpSensor1_MENU, entryRun(10360, 12)},
        {ids::grpSensor7_MENU, entryRun(10438, 12)},
        {ids::grpSensor10_MENU, entryRun(10477, 12)},
    };
    set(kNumberOfUSBlocks, CDDCommonVariant(5));
    // One locked and one unlocked status, so a list that depended on the lock would differ in one
    // of the two passes. With five sensor blocks set, the menus of sensors 7 and 10 must still be
    // complete.
    for (const std::int32_t status : {0, 4}) {
        set(kStatusLocking, CDDCommonVariant(status));
        for (const Case& c : cases) {
            EXPECT_EQ(entries(c.menu), c.items) << c.menu;
            EXPECT_EQ(valueReads(), 0u) << c.menu;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Measured values from the members of MV

TEST_F(OnlineServiceMenusTest, MeasuredValueMenusShowTheMembersReadOnly) {
    set(kStatusLocking, CDDCommonVariant(4));
    // Ten distances from 8253 to 9945. The status set above is an unlocked one, so their read-only
    // qualification cannot come from the lock.
    MenuEntries distance = entryRun(8253, 10, 188);
    for (MenuEntry& e : distance) e.qualification = 1;
    // The hidden entries follow as a block after all visible ones, not in pairs with them,
    // although each id is just one below its distance.
    for (const MenuEntry& e : entryRun(8252, 10, 188)) distance.push_back({e.id, 3});
    EXPECT_EQ(entries(ids::grpSIActDist_MENU), distance);
    EXPECT_EQ(valueReads(), 0u);
    EXPECT_EQ(callsOf("getObject"), 20u);
    EXPECT_EQ(callsOf("getMember"), 10u);
    // Index 2 is channel 3: 8253 + 2 * 188 = 8629. The definition is still that of the distance,
    // while the description carries the channel number.
    const CDDMenuItem& third = menu().getMenuItems()->at(2);
    EXPECT_EQ(third.getDefinition()->getID(), 8629);
    EXPECT_EQ(text(third.getDescription()), "|en|act. distance 3|de|akt. Distanz 3");
    EXPECT_EQ(text(third.getHelp()), "");

    MenuEntries level = entryRun(8391, 10, 188);
    for (MenuEntry& e : level) e.qualification = 1;
    // Just five hidden entries here. The sixth level is 8391 + 5 * 188 = 9331, and 9340 lies 9
    // above it, so this run goes with channels 6 to 10 and ends at 10092.
    for (const MenuEntry& e : entryRun(9340, 5, 188)) level.push_back({e.id, 3});
    EXPECT_EQ(entries(ids::grpSIActMeas_MENU), level);
    const CDDMenuItem& tenth = menu().getMenuItems()->at(9);
    EXPECT_EQ(tenth.getDefinition()->getID(), 10083);
    // The umlaut is a single Latin-1 byte, not UTF-8.
    EXPECT_EQ(text(tenth.getDescription()), "|en|level 10|de|F\xFCllstand 10");
}

// ---------------------------------------------------------------------------------------------
// Access before the labels, and the labels as the device stores them

TEST_F(OnlineServiceMenusTest, AccessComesBeforeTheTwoLabels) {
    for (const std::int32_t id : {10310, 10311, 10322, 10325, 10328, 10350, 10355, 10359, 10367, 10488, 10490, 10501}) {
        const std::vector<std::string> lines = trace(id);
        ASSERT_GT(lines.size(), 4u) << id;
        EXPECT_EQ(lines[0], "CDDMenu::putAccess(0)") << id;
        // The label is cleared before the real text is put, so two label calls are expected and
        // their order matters.
        EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"\")") << id;
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test; the text itself is left to the label test.
        EXPECT_EQ(lines[2].rfind("CDDMenu::putLabel(\"|en|", 0), 0u) << id << " " << lines[2];
        EXPECT_EQ(lines[3].rfind("CDDMenu::setMenuItems(", 0), 0u) << id << ::testing::PrintToString(lines);
        // The attributes may be announced as available only once access, label and entries are in
        // place, so this call closes the trace.
        EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)") << id;
    }
}

// The texts are compared byte for byte, including padding blanks and Latin-1 characters. Some
// literals are split after a hex escape because the escape would swallow a following hex digit:
// without the split, \xFC and the c of "cksetz" would be read as one escape.
TEST_F(OnlineServiceMenusTest, LabelsAreTheDevicesOwnTexts) {
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {10310, "|en|sensor management|de|Sensorverwaltung"},
        {10311, "|en|SNR sensor   1  |de|SNR sensor   1"},
        {10320, "|en|SNR sensor   10  |de|SNR sensor   10"},
        {10321, "|en|device properties|de|Ger\xE4tekonfig.|fr|R\xE9glages|it|propriet\xE0 disp."},
        {10325, "|en|password/reset|de|Passwort/R\xFC" "cksetz.|fr|R\xE9gl. afficheur|it|password/reset"},
        {10326, "|en|system informat.|de|Diagnose/Info|fr|Info syst\xE8me|it|info sistema"},
        {10329, "|en|level   1  |de|F\xFCllstand   1"},
        {10338, "|en|level   10  |de|F\xFCllstand   10"},
        {10348, "|en|temperature sen   10  |de|Temperatur Sen.   10"},
        {10353, "|en|echo quality sen.|de|Echoqualit\xE4t Sen.|fr|Qualit\xE9 \xE9" "cho|it|qualit\xE0" "Eco Sens"},
        {10351, "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale"},
        {10476, "|en|US sensor   10"},
        {10366, "|en|first echo sel."},
        {10446, "|en|noise recog"},
        {10448, "|en|system parameters"},
        {10489, "|en|level (LVL)"},
        {10499, "|en|level(LVL)   10"},
    };
    // clang-format on
    for (const auto& [id, expected] : cases) {
        // The label and the access are read from the finished menu here, so this test checks the
        // resulting values and not the order in which they were put.
        calculate<CDDMenu>(id);
        EXPECT_EQ(text(menu().getLabel()), expected) << id;
        EXPECT_EQ(static_cast<std::int32_t>(menu().getAccess().value()), 0) << id;
    }
}

}  // namespace
