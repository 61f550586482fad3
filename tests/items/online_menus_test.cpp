// The online menus: entry menus, the trend menu, the level channel menus and their simulation
// menus, against the reference host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "items/forms/text.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// Puts status, block counts and sensor selections into a fake host, builds a menu by its id and
// checks its entries, label, access, host queries or recorded steps. Expected lists are computed
// from the channel number, since the ids of a channel's variables and menus repeat at fixed
// distances. An entry pairs an id with a qualification: 0 for none, 1 for read-only, 3 for hidden.
// Labels, access and read counts describe the menu built last, so entries() or trace() has to run
// before them. The setup-menu tests add a fixture that selects a sensor and predicts the entries
// taken from its collection.
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kNumberOfUSBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kNumberOfLEBlocks = ids::RBActualNumberOfLEBlocks;

// Id of the variable at offset n of channel k, with k counted from 1. Channels lie 188 ids apart:
// levelVariable(2, 0) is 8362 + 188 = 8550, the sensor selector of channel 2.
constexpr std::int32_t levelVariable(std::int32_t k, std::int32_t n) { return 8362 + 188 * (k - 1) + n; }
// Four consecutive menus per channel: m is 0 for the channel menu, 1 for basic setup, 2 for
// extended calibration and 3 for simulation. An m of 4 would already be the next channel's menu;
// levelMenu(10, 3) is 10280, right before the safety menu 10281.
constexpr std::int32_t levelMenu(std::int32_t k, std::int32_t m) { return 10241 + 4 * (k - 1) + m; }

class OnlineMenusTest : public BuiltModuleTest {
protected:
    MenuEntries entries(std::int32_t id) { return menuEntries(id); }
    // The cast is unchecked, so the item built last must be a menu. The reference belongs to that
    // item; fetch it again after building another one.
    const CDDMenu& menu() const { return static_cast<const CDDMenu&>(*item); }
    std::string label() const { return text(menu().getLabel()); }
    std::int32_t access() const { return static_cast<std::int32_t>(menu().getAccess().value()); }
};

// ---------------------------------------------------------------------------------------------
// Lock blocks

// The simulation menus of a channel: the lock block follows the locking status, read once below
// 3 and twice otherwise; the units stay hidden.
TEST_F(OnlineMenusTest, SimulationMenusLockTheirBlockOutsideTheUnlockedStates) {
    // The values 2, 3, 5 and 6 test both sides of the lock limits; 0 and 14 lie further out.
    for (const std::int32_t status : {0, 2, 3, 4, 5, 6, 14}) {
        set(kStatusLocking, CDDCommonVariant(status));
        const std::int32_t q = isLocked(status) ? 1 : 0;
        for (const std::int32_t k : {1, 2, 5, 6, 7, 10}) {
            // The lock qualifies the first three entries alone. The two units keep qualification 3
            // whatever the status is.
            const MenuEntries expected =
                entriesOf({levelVariable(k, 26), levelVariable(k, 27), levelVariable(k, 28)}, q) +
                entriesOf({levelVariable(k, 6), levelVariable(k, 10)}, 3);
            // The context menu and the submenu of one channel must give the same list, for channel
            // 1 the ids 10220 and 10244.
            for (const std::int32_t id : {10219 + k, levelMenu(k, 3)}) {
                EXPECT_EQ(entries(id), expected) << id << " status " << status;
                EXPECT_EQ(valueReads(), status < 3 ? 1u : 2u) << id << " status " << status;
            }
        }
    }
}

TEST_F(OnlineMenusTest, SimulationMenusDifferOnlyInAccessAndLabel) {
    entries(ids::grpSimulation_I1_CONTEXTMENU);
    EXPECT_EQ(access(), 1);
    EXPECT_EQ(label(), "|en|level   1  |de|F\xFCllstand (FST)   1");
    entries(ids::grpSimulation_I10_CONTEXTMENU);
    // The spaces around the number are part of the text and do not shrink for two digits, so
    // channel 10 gets a longer label than channel 1.
    EXPECT_EQ(label(), "|en|level   10  |de|F\xFCllstand (FST)   10");
    for (const std::int32_t k : {1, 4, 10}) {
        entries(levelMenu(k, 3));
        EXPECT_EQ(access(), 0);
        EXPECT_EQ(label(), "|en|simulation|de|Simulation");
    }
}

TEST_F(OnlineMenusTest, DeviceMenusLockTheirWholeList) {
    for (const std::int32_t status : {0, 3, 5, 6}) {
        set(kStatusLocking, CDDCommonVariant(status));
        // One qualification covers the complete list here, because neither menu has hidden units.
        const std::int32_t q = isLocked(status) ? 1 : 0;
        EXPECT_EQ(entries(ids::device_data), entriesOf({8078, 8084, 8190, 8082}, q)) << status;
        EXPECT_EQ(entries(ids::grpDeviceInfo_MENU), entriesOf({8079, 8078, 8191, 8081, 8082, 8190}, q)) << status;
    }
}

// ---------------------------------------------------------------------------------------------
// Order of the attribute steps

TEST_F(OnlineMenusTest, MenusSetAccessAndLabelInTheirOwnOrder) {
    struct Case {
        std::int32_t id;
        // The exact steps before the item list is set. Menus differ both in order and in number:
        // 10234 puts one label, the others an empty label and then their text.
        std::vector<std::string> head;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {10216, {"CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"Header\")"}},
        {10219, {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"Force\")", "CDDMenu::putAccess(0)"}},
        {10234, {"CDDMenu::putLabel(\"\")", "CDDMenu::putAccess(0)"}},  // menu_Print_Online: one label
        {10220, {"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"|en|level   1  |de|F\xFC" "llstand (FST)   1\")"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::vector<std::string> lines = trace(c.id);
        // Requires two lines beyond the head, so that the setMenuItems line and the final
        // availability line are separate entries.
        ASSERT_GT(lines.size(), c.head.size() + 1) << c.id;
        EXPECT_EQ(traces::firstOf(lines, c.head.size()), c.head) << c.id << ::testing::PrintToString(lines);
        // Compares the start of the line only, which leaves the list size in the recorded text
        // free.
        EXPECT_EQ(lines[c.head.size()].rfind("CDDMenu::setMenuItems(", 0), 0u)
            << c.id << ::testing::PrintToString(lines);
        EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)") << c.id;
    }
}

// The texts are single-byte encoded, hence escapes such as \xFC. A literal is split after the
// escape when the next letter is a hexadecimal digit: without the split in the first label, the c
// of "cksetzen" would be taken into the escape.
TEST_F(OnlineMenusTest, LabelsAreTheDevicesOwnTexts) {
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {10230, "|de|R\xFC" "cksetzen|en|reset|es|borrar|fr|Remise \xE0 z\xE9ro|it|reset|nl|reset"},
        {10233, "Online  |de|Online  |fr|Exploitation  |it|Online  |es|Online"},
        {10236, "|en|Hardware configuration|de|Hardware-Konfiguration|fr|Configuration HW|es|Configuraci\xF3n de hardware"},
        {10240, "|en|level|de|F\xFCllstand|fr|niveau|it|livello"},
        {10218, "|en|Trend"},
    };
    // clang-format on
    set(kNumberOfLEBlocks, CDDCommonVariant(5));
    set(kNumberOfUSBlocks, CDDCommonVariant(5));
    for (const auto& [id, expected] : cases) {
        entries(id);
        EXPECT_EQ(label(), expected) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed lists

TEST_F(OnlineMenusTest, FixedMenusListTheirItemsAndReadNothing) {
    const std::vector<std::pair<std::int32_t, MenuEntries>> cases = {
        {ids::menu_Header, entriesOf({10117, 8080, 8078, 8084, 8190, 8082, 8088, 8369, 8557})},
        {ids::DTM_reset, entriesOf({8091})},
        {ids::DTM_write_locking, entriesOf({8089, 8088})},
        {ids::DTM_diagnosis_menu, entriesOf({8092, 10350, 10351, 10352, 10353, 1661, 1662})},
        {ids::DTM_online_root_menu, entriesOf({10237})},
        {ids::menu_Print_Online, entriesOf({10237, 22})},
        {ids::hardware_configuration, entriesOf({8151, 8172, 8157, 8160, 8163})},
        {ids::grpQSFirst_MENU, entriesOf({8194, 8085, 8086})},
    };
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(entries(id), expected) << id;
        // A fixed list must not depend on the host, so even one value read fails the case.
        EXPECT_EQ(valueReads(), 0u) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// Conditions

TEST_F(OnlineMenusTest, ObserveMenuListsTheMappedParametersOnlyWhileTheProfileStatusIsBelowOne) {
    set(11162, CDDCommonVariant(0));
    // The ids run from 11176 to 11205, which makes 11205 - 11176 + 1 = 30 entries.
    const auto shown = entries(10217);
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), (MenuEntry{11176, 0}));
    EXPECT_EQ(shown.back(), (MenuEntry{11205, 0}));
    set(11162, CDDCommonVariant(1));
    EXPECT_TRUE(entries(10217).empty());
    // The access is still put when the condition leaves the list empty; the condition affects the
    // items, not the menu's attributes.
    EXPECT_EQ(access(), 1);
    EXPECT_EQ(valueReads(), 1u);
}

TEST_F(OnlineMenusTest, BlockCountsDecideTheSecondFiveChannels) {
    // The pair 5 and 6 tests the limit of the simulation menu, the pair 9 and 10 the condition for
    // exactly ten blocks in menu 10240.
    for (const std::int32_t blocks : {5, 6, 9, 10}) {
        set(kNumberOfLEBlocks, CDDCommonVariant(blocks));
        const auto simulation = entries(ids::DTM_Simulation_menu);
        ASSERT_EQ(simulation.size(), blocks > 5 ? 30u : 25u) << blocks;
        // Index 4 is the context menu of channel 5, 10219 + 5. Above five blocks, channels 6 to 10
        // follow directly, ending with 10229 at index 9, and the remaining entries move back by
        // five.
        EXPECT_EQ(simulation[4], (MenuEntry{10224, 0}));
        EXPECT_EQ(simulation.back(), (MenuEntry{1650, 0}));
        if (blocks > 5) {
            EXPECT_EQ(simulation[9], (MenuEntry{10229, 0}));
        }
        // grpQSLevel_MENU asks for exactly ten.
        EXPECT_EQ(entries(10240).size(), blocks == 10 ? 10u : 5u) << blocks;
        // Counts the reads of menu 10240, the last one built, and not those of the simulation
        // menu.
        EXPECT_EQ(valueReads(), 1u);
    }
}

TEST_F(OnlineMenusTest, MatrixParametersTestStartUpFlagsAndServiceAccess) {
    struct Case {
        std::int32_t startUp, locking, print;
        bool first, service;
        // One read of the start-up value, then up to three for the service test: locking 4 ends it
        // after one status read, 5 after two, and 3 goes on to read 11410. Locking 3 therefore
        // gives 1 + 2 + 1 = 4 reads, whether the print value is 0 or 1.
        std::size_t reads;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {255, 4, 0, false, true, 2}, {0, 5, 0, true, true, 3}, {0, 3, 0, true, false, 4}, {7, 3, 1, true, true, 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        set(8149, CDDCommonVariant(c.startUp));
        set(kStatusLocking, CDDCommonVariant(c.locking));
        set(11410, CDDCommonVariant(c.print));
        // The eight entries present in all cases. The two conditional ones go to the ends, 10238
        // in front and 10357 last, so the order in the middle never changes.
        MenuEntries expected = entriesOf({10239, 10240, 10281, 10286, 10309, 10310, 10321, 10326});
        if (c.first) expected.insert(expected.begin(), MenuEntry{10238, 0});
        if (c.service) expected.push_back({10357, 0});
        EXPECT_EQ(entries(10237), expected) << c.startUp << "/" << c.locking << "/" << c.print;
        EXPECT_EQ(valueReads(), c.reads) << c.startUp << "/" << c.locking << "/" << c.print;
    }
}

TEST_F(OnlineMenusTest, LevelChannelMenusOfferCalibrationWithASensor) {
    for (const std::int32_t blocks : {5, 6}) {
        set(kNumberOfLEBlocks, CDDCommonVariant(blocks));
        for (const std::int32_t k : {1, 3, 5, 6, 10}) {
            for (const std::int32_t input : {0, 3495}) {
                set(levelVariable(k, 0), CDDCommonVariant(input));
                MenuEntries expected = entriesOf({levelMenu(k, 1)});
                // Channels 1 to 5 are offered under any block count, channels 6 to 10 only above
                // five blocks. The basic-setup entry does not depend on this and is listed even
                // for a channel that is not offered.
                const bool offered = k <= 5 || blocks > 5;
                if (offered && input != 0) expected.push_back({levelMenu(k, 2), 0});
                if (offered) expected.push_back({levelMenu(k, 3), 0});
                EXPECT_EQ(entries(levelMenu(k, 0)), expected)
                    << "k " << k << " blocks " << blocks << " input " << input;
                // Channels 1 to 5 read their selector alone. The others read the block count first
                // and go on to the selector only if it exceeds 5, so channel 6 costs one read with
                // 5 blocks and two with 6.
                EXPECT_EQ(valueReads(), k <= 5 ? 1u : (blocks > 5 ? 2u : 1u)) << k;
                // numbered<10> gives ten texts, with the channel number in place of #, indexed
                // from 0.
                EXPECT_EQ(label(),
                          std::string(text::numbered<10>("|en|level   #  |de|F\xFCllstand (FST)   #")[k - 1].c_str()));
            }
        }
    }
}

// The trend menu: volume values by the level block count, temperatures (members of MV) and
// distances by the sensor block count, read twice.
TEST_F(OnlineMenusTest, TrendMenuFollowsTheBlockCounts) {
    // Pairs with different counts show that levels and sensors are not mixed up: 5/10 gives 5 + 20
    // = 25 entries, 10/5 gives 10 + 10 = 20.
    for (const auto& [levels, sensors] : std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 10}, {10, 5}, {6, 6}}) {
        set(kNumberOfLEBlocks, CDDCommonVariant(levels));
        set(kNumberOfUSBlocks, CDDCommonVariant(sensors));
        const auto shown = entries(10218);
        const std::size_t volumes = levels > 5 ? 10 : 5, perSensor = sensors > 5 ? 10 : 5;
        ASSERT_EQ(shown.size(), volumes + 2 * perSensor) << levels << "/" << sensors;
        // The last volume closes the first group. With five volumes its id is 8391 + 188 * 4 =
        // 9143, with ten it is 8391 + 188 * 9 = 10083.
        EXPECT_EQ(shown[volumes - 1], (MenuEntry{8391 + 188 * static_cast<std::int32_t>(volumes - 1), 0}));
        EXPECT_EQ(shown.back(), (MenuEntry{8253 + 188 * static_cast<std::int32_t>(perSensor - 1), 0}));
        EXPECT_EQ(valueReads(), 3u);
        const auto& calls = host.log().calls();
        // The two getObject calls per sensor belong to the temperatures, whose entries are
        // resolved through members of MV.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.rfind("getObject(", 0) == 0; }),
                  static_cast<long>(2 * perSensor));
    }
    // The temperature entries show what MV's members refer to, with the members' texts.
    const auto& list = *menu().getMenuItems();
    // The last pair of the loop was 6/6, so ten volumes fill indexes 0 to 9 and the first
    // temperature is at 10. Reordering the pairs can change this index.
    const CDDMenuItem& first = list.at(10);
    EXPECT_TRUE(first.getDescription().has_value());
    EXPECT_TRUE(first.getHelp().has_value());
}

// ---------------------------------------------------------------------------------------------
// Basic-setup and extended-calibration menus

// The variable a member of sensor n's input-list collection refers to.
std::int32_t sensorMember(std::int32_t n, const std::string& name) {
    // Ids for sensor 1; the other sensors follow at steps of 188. POS39 of sensor 5 is 8253 + 188
    // * 4 = 9005. The sensor number must be at least 1, so callers ask for members only when a
    // sensor is selected.
    const std::vector<std::pair<std::string, std::int32_t>> channel1 = {
        {"POS24", 8237}, {"POS25", 8238}, {"POS26", 8240}, {"POS27", 8241}, {"POS28", 8242}, {"POS30", 8244},
        {"POS31", 8245}, {"POS32", 8248}, {"POS33", 8249}, {"POS39", 8253}, {"POS83", 8343}};
    for (const auto& [member, id] : channel1)
        if (member == name) return id + 188 * (n - 1);
    // An ASSERT macro cannot be used in a function that returns a value. The failure is recorded
    // here and the test runs on with id 0.
    ADD_FAILURE() << name;
    return 0;
}

// Input-source codes: sensor n and its debug values select the same sensor.
constexpr std::int32_t sensorCode(std::int32_t n) { return 3495 + 300 * (n - 1); }
// Lies two above the same sensor's normal code: sensor 7 has 5295 and 5297. Both must lead to the
// same collection.
constexpr std::int32_t debugCode(std::int32_t n) { return 3497 + 300 * (n - 1); }

// Filled by position in the tests below, so a new or moved field changes the meaning of the
// existing initialisers.
struct SetupCase {
    std::int32_t k;       // level channel
    std::int32_t status;  // RBStatusLocking
    std::int32_t sensor;  // selected sensor, 0 for none
    bool debug;           // selected by its debug code
    // Zero or not is what counts: a value other than 0 adds the variable at offset 10 to the basic
    // setup.
    std::int32_t linearisation;
    std::int32_t blocks;  // RBActualNumberOfLEBlocks
};

// Gives failure messages readable inputs, which matters in loops over many combinations.
std::ostream& operator<<(std::ostream& out, const SetupCase& c) {
    return out << "k " << c.k << " status " << c.status << " sensor " << c.sensor << (c.debug ? " debug" : "")
               << " lin " << c.linearisation << " blocks " << c.blocks;
}

// Builds 6 * 3 * 3 * 2 * 2 = 216 combinations. The statuses lie below, inside and above the
// unlocked range, and the block counts on both sides of the limit. Sensor 7 is selected by its
// debug code and sensor 2 by its normal one, which tests both forms without another loop.
std::vector<SetupCase> setupCases() {
    std::vector<SetupCase> cases;
    for (const std::int32_t k : {1, 3, 4, 5, 6, 10})
        for (const std::int32_t status : {2, 4, 6})
            for (const std::int32_t sensor : {0, 2, 7})
                for (const std::int32_t lin : {0, 1})
                    for (const std::int32_t blocks : {5, 6})
                        cases.push_back({k, status, sensor, sensor == 7, lin, blocks});
    return cases;
}

class LevelSetupMenusTest : public OnlineMenusTest {
protected:
    // Writes the four inputs the setup menus depend on, for channel c.k alone. Sensor 0 writes
    // selector code 0, and the debug flag then has no effect. Call it before entries() or trace(),
    // which read these values while building.
    void apply(const SetupCase& c) {
        set(kStatusLocking, CDDCommonVariant(c.status));
        set(levelVariable(c.k, 0), CDDCommonVariant(c.sensor == 0 ? 0
                                                    : c.debug     ? debugCode(c.sensor)
                                                                  : sensorCode(c.sensor)));
        set(levelVariable(c.k, 9), CDDCommonVariant(c.linearisation));
        set(kNumberOfLEBlocks, CDDCommonVariant(c.blocks));
    }
    // Member entries of the selected sensor: read-only when locked or when always read-only.
    static MenuEntries members(const SetupCase& c, std::initializer_list<const char*> names) {
        MenuEntries shown;
        for (const char* name : names) {
            const std::string n(name);
            // The three named members stay read-only even in an unlocked state; the other members
            // follow the lock.
            const bool readOnly = isLocked(c.status) || n == "POS25" || n == "POS39" || n == "POS83";
            shown.push_back({sensorMember(c.sensor, n), readOnly ? 1 : 0});
        }
        return shown;
    }
};

// The basic-setup menu's list, by the rows of the item table: channels 1 to 5 guard the sensor runs
// by the input test and list four units in the writable branch only; channels 6 to 10 guard them by
// the block count and list three units after either branch.
TEST_F(LevelSetupMenusTest, BasicSetupFollowsLockInputLinearisationAndBlockCount) {
    for (const SetupCase& c : setupCases()) {
        apply(c);
        const std::int32_t q = isLocked(c.status) ? 1 : 0;
        // Turns offsets into entries of this channel, all with the lock's qualification. Hidden
        // units need 3 and are therefore added separately.
        const auto v = [&](std::initializer_list<std::int32_t> offsets) {
            MenuEntries shown;
            for (const std::int32_t n : offsets) shown.push_back({levelVariable(c.k, n), q});
            return shown;
        };
        // Relevant only once a sensor is selected. Channels 6 to 10 with five blocks still list
        // their own variables but leave out the sensor's members and the linearisation entry.
        const bool runs = c.k <= 5 || c.blocks > 5;
        MenuEntries expected = v({0});
        if (c.sensor != 0) {
            if (runs) expected = expected + members(c, {"POS24", "POS25", "POS26", "POS27", "POS28"});
            expected = expected + v({4, 5, 6, 7, 1});
            if (runs) expected = expected + members(c, {"POS83"});
            expected = expected + v({9, 21, 16});
            // Offset 10 can occur twice in one list: here as a normal entry and again below as a
            // hidden unit. The two are not duplicates to be merged.
            if (runs && c.linearisation != 0) expected = expected + v({10});
            expected = expected + v({11, 13, 14, 18, 19, 20, 17, 15});
            if (runs) expected = expected + members(c, {"POS39", "POS30", "POS31", "POS32", "POS33"});
        }
        if (c.k <= 5 && q == 0)
            expected = expected + entriesOf({levelVariable(c.k, 12), levelVariable(c.k, 2), levelVariable(c.k, 10),
                                             8252 + 188 * (c.k - 1)},
                                            3);
        if (c.k > 5)
            expected = expected + entriesOf({levelVariable(c.k, 12), levelVariable(c.k, 2), levelVariable(c.k, 10)}, 3);
        EXPECT_EQ(entries(levelMenu(c.k, 1)), expected) << c;
        EXPECT_EQ(label(), "|en|basic setup|de|Grundabgleich");
        EXPECT_EQ(access(), 0);

        // Every test reads anew: the selector once for the input test, once more per inner test
        // (channels 1 to 5) and twice per member entry; no array query without a sensor.
        const std::size_t memberEntries = c.sensor != 0 && runs ? 11 : 0;
        const std::size_t innerTests = c.sensor != 0 && c.k <= 5 ? 3 : 0;
        // For channel 3 with sensor 2 this gives 1 + 3 + 2 * 11 = 26 reads. Channel 6 with six
        // blocks gives 1 + 22 = 23, because its inner tests read the block count instead of the
        // selector.
        EXPECT_EQ(readsOf(levelVariable(c.k, 0)), 1 + innerTests + 2 * memberEntries) << c;
        EXPECT_EQ(readsOf(kStatusLocking), c.status < 3 ? 1u : 2u) << c;
        EXPECT_EQ(readsOf(levelVariable(c.k, 9)), c.sensor != 0 && runs ? 1u : 0u) << c;
        // One read for each of the four guarded places: the first member run, POS83, the
        // linearisation entry and the last member run. The number stays 4 even if the count hides
        // them all.
        EXPECT_EQ(readsOf(kNumberOfLEBlocks), c.sensor != 0 && c.k > 5 ? 4u : 0u) << c;
        EXPECT_EQ(callsOf("getArrayElement"), 2 * memberEntries) << c;
        EXPECT_EQ(callsOf("getObject"), 2 * memberEntries) << c;
        // Half the number of the array queries: the member itself is fetched in one of the two
        // walks.
        EXPECT_EQ(callsOf("getMember"), memberEntries) << c;
    }
}

// Sizes the device's own examples give, as a check independent of the row table above.
TEST_F(LevelSetupMenusTest, BasicSetupSizesOfTheDocumentedCases) {
    struct Case {
        SetupCase c;
        // For example, channel 4 unlocked with a sensor and linearisation has 1 + 5 + 5 + 1 + 3 +
        // 1 + 8 + 5 = 29 entries plus four units, so 33. Without linearisation it has 32. Channel
        // 7 with five blocks loses the guarded entries and has 1 + 5 + 3 + 8 + 3 = 20.
        std::size_t size;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{1, 2, 0, false, 1, 5}, 1},  {{1, 4, 0, false, 1, 5}, 5},  {{4, 4, 2, false, 1, 5}, 33}, {{4, 4, 2, false, 0, 5}, 32},
        {{5, 6, 2, false, 1, 5}, 29}, {{2, 2, 2, false, 0, 5}, 28}, {{6, 4, 0, false, 1, 6}, 4},  {{7, 4, 3, false, 1, 5}, 20},
        {{8, 4, 3, false, 0, 6}, 31}, {{9, 2, 3, false, 1, 6}, 32},
    };
    // clang-format on
    for (const Case& c : cases) {
        apply(c.c);
        EXPECT_EQ(entries(levelMenu(c.c.k, 1)).size(), c.size) << c.c;
    }
}

TEST_F(LevelSetupMenusTest, ExtendedCalibrationFollowsLockInputAndBlockCount) {
    for (const SetupCase& c : setupCases()) {
        apply(c);
        const std::int32_t q = isLocked(c.status) ? 1 : 0;
        // The qualification is a parameter here because locked variables and hidden units share
        // the helper.
        const auto v = [&](std::initializer_list<std::int32_t> offsets, std::int32_t qualification) {
            MenuEntries shown;
            for (const std::int32_t n : offsets) shown.push_back({levelVariable(c.k, n), qualification});
            return shown;
        };
        // Both conditions guard both member runs. The remaining variables are listed without a
        // sensor too, and the units stay even when locked, unlike those of channels 1 to 5 in the
        // basic setup.
        const bool shown = (c.k <= 5 || c.blocks > 5) && c.sensor != 0;
        MenuEntries expected;
        if (shown) expected = members(c, {"POS39", "POS30", "POS31", "POS32", "POS33"});
        expected = expected + v({3, 8, 7}, q);
        if (shown) expected = expected + members(c, {"POS83"});
        expected = expected + v({35, 36, 37}, q) + v({2, 6}, 3);
        if (c.k <= 5) expected.push_back({8252 + 188 * (c.k - 1), 3});  // the channel's own sensor unit
        EXPECT_EQ(entries(levelMenu(c.k, 2)), expected) << c;
        EXPECT_EQ(label(), "|en|extended calibr.|de|erweit. Abgleich");

        const bool selectorTested = c.k <= 5 || c.blocks > 5;
        // Each of the two member runs tests the selector once, and its six members read it twice
        // each: 2 + 12 = 14. With the block count at 5, channels 6 to 10 never reach the selector.
        EXPECT_EQ(readsOf(levelVariable(c.k, 0)), (selectorTested ? 2u : 0u) + (shown ? 12u : 0u)) << c;
        // One read before each member run, whatever the result of the first.
        EXPECT_EQ(readsOf(kNumberOfLEBlocks), c.k > 5 ? 2u : 0u) << c;
        EXPECT_EQ(callsOf("getMember"), shown ? 6u : 0u) << c;
    }
}

// One member entry walks the item array twice: the first walk's member gives the definition, the
// second walk's collection (deleted at once) the description and help.
TEST_F(LevelSetupMenusTest, MemberEntryWalksTheItemArrayTwice) {
    // Channel 2 with sensor 5 explains the numbers below: the selector is 8550 and its code 3495 +
    // 300 * 4 = 4695. Status 2 is locked after a single read, so the list of queries starts with
    // one status line.
    apply({2, 2, 5, false, 0, 5});
    entries(levelMenu(2, 2));
    // The model is fetched anew before every query.
    const std::vector<std::string> queries = {
        "getValue(7, 8088 RBStatusLocking)",
        "getValue(7, 8550 LESelectSensorInput_2)",  // test A
        "getValue(7, 8550 LESelectSensorInput_2)",
        "getArrayElement(7, 7645 variable_array_DynamicInstanz_L, 4695)",
        "dereference(7, 7651 var_collection_SensorInputList0_Sensor5)",
        "getObject(7, 7651 var_collection_SensorInputList0_Sensor5)",
        "getMember(7, 7651 var_collection_SensorInputList0_Sensor5, POS39)",
        "getValue(7, 8550 LESelectSensorInput_2)",
        "getArrayElement(7, 7645 variable_array_DynamicInstanz_L, 4695)",
        "dereference(7, 7651 var_collection_SensorInputList0_Sensor5)",
        "getObject(7, 7651 var_collection_SensorInputList0_Sensor5)",
        "getValue(7, 8550 LESelectSensorInput_2)",  // the next member entry
    };
    std::vector<std::string> head;
    for (const std::string& query : queries) {
        // Twelve queries become 24 expected calls.
        head.push_back("getModel()");
        head.push_back(query);
    }
    const auto& calls = host.log().calls();
    ASSERT_GE(calls.size(), head.size());
    EXPECT_EQ(traces::firstOf(calls, head.size()), head) << ::testing::PrintToString(calls);

    const CDDMenuItem& first = menu().getMenuItems()->at(0);
    // The definition must be the variable the member refers to, 9005, and not the collection it
    // was found in.
    EXPECT_EQ(first.getDefinition()->getID(), sensorMember(5, "POS39"));
    ASSERT_TRUE(first.getDescription().has_value());
    ASSERT_TRUE(first.getHelp().has_value());
    // Empty texts still have to be put on the item: a present but empty description differs from
    // an absent one.
    EXPECT_EQ(text(first.getDescription()), "");
    EXPECT_EQ(text(first.getHelp()), "");
}

// The menu item's library calls: definition before the texts, qualification last, then the append.
TEST_F(LevelSetupMenusTest, MemberEntryPutsDefinitionTextsAndQualificationInOrder) {
    // The first member of this menu is POS39, read-only even in unlocked status 4. That is why a
    // qualification call is expected; an unqualified entry would not have one.
    apply({1, 4, 1, false, 0, 5});
    const std::vector<std::string> lines = trace(levelMenu(1, 2));
    std::vector<std::string> itemCalls;
    // Keeps the item and append calls and cuts them at the parenthesis, so that the order is
    // compared without ids or texts.
    for (const std::string& line : lines)
        if (line.rfind("CDDMenuItem::put", 0) == 0 || line.rfind("CDDMenuItemList::Add", 0) == 0)
            itemCalls.push_back(line.substr(0, line.find('(')));
    const std::vector<std::string> first = {"CDDMenuItem::putDefinition", "CDDMenuItem::putDescription",
                                            "CDDMenuItem::putHelp", "CDDMenuItem::putQualification",
                                            "CDDMenuItemList::Add"};
    ASSERT_GE(itemCalls.size(), first.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ(traces::firstOf(itemCalls, first.size()), first) << ::testing::PrintToString(lines);
}

// ---------------------------------------------------------------------------------------------
// Safety settings and the output-calculation groups

// Channel-major lists of all ten channels; units hidden after either list; one or two status reads.
TEST_F(OnlineMenusTest, SafetyGroupMenusLockTheirChannelListsAndHideTheirUnits) {
    struct Case {
        std::int32_t id;
        std::vector<std::int32_t> perChannel;
        // Id of channel 1's unit, or 0 for a menu without units.
        std::int32_t unit;
    };
    const std::vector<Case> cases = {{10282, {8384, 8386, 8385}, 8400},
                                     {10283, {8258}, 0},
                                     {10284, {8255, 8256, 8257}, 8252},
                                     {10285, {8272, 8270, 8273}, 0}};
    set(kNumberOfLEBlocks, CDDCommonVariant(1));
    set(kNumberOfUSBlocks, CDDCommonVariant(1));
    // Both block counts are set to 1 before this loop, yet all ten channels are expected: these
    // menus do not shorten their lists by the counts.
    for (const std::int32_t status : {0, 2, 3, 5, 6, 14}) {
        set(kStatusLocking, CDDCommonVariant(status));
        for (const Case& c : cases) {
            MenuEntries expected;
            // All variables of one channel come before the next channel: 8384, 8386, 8385, then
            // 8572 and so on. Here k starts at 0, unlike the channel number in levelVariable.
            for (std::int32_t k = 0; k < 10; ++k)
                for (const std::int32_t id : c.perChannel) expected.push_back({id + 188 * k, isLocked(status) ? 1 : 0});
            // The units follow after the tenth channel as a block of their own and are not mixed
            // in with the channels.
            if (c.unit != 0)
                for (std::int32_t k = 0; k < 10; ++k) expected.push_back({c.unit + 188 * k, 3});
            EXPECT_EQ(entries(c.id), expected) << c.id << " status " << status;
            EXPECT_EQ(valueReads(), status < 3 ? 1u : 2u) << c.id;
        }
    }
    EXPECT_EQ(entries(10281), entriesOf({10282, 10283, 10284, 10285}));
    EXPECT_EQ(valueReads(), 0u);
}

TEST_F(OnlineMenusTest, GroupMenusSetTheirLabelsAndListTheirMenus) {
    std::vector<std::int32_t> analogInputs;
    for (std::int32_t k = 1; k <= 20; ++k) analogInputs.push_back(10287 + k);
    struct Case {
        std::int32_t id;
        std::string label;
        // An empty list means that the entries are not compared; for 10283 they depend on the lock
        // and are tested with the safety groups.
        std::vector<std::int32_t> items;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {10281, "|en|safety settings|de|Sicherheitseinstell.|fr|safety settings|it|safety settings", {10282, 10283, 10284, 10285}},
        {10283, "|en|delay echo loss|de|Verz\xF6g. Echoverl.", {}},
        {10286, "output/calculat.|de|Ausg\xE4nge/Berech.", {10287, 10308}},
        {10287, "|en|analog input|de|Analog Eingang", analogInputs},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto shown = entries(c.id);
        EXPECT_EQ(label(), c.label) << c.id;
        EXPECT_EQ(access(), 0) << c.id;
        if (!c.items.empty()) {
            MenuEntries expected;
            for (const std::int32_t id : c.items) expected.push_back({id, 0});
            EXPECT_EQ(shown, expected) << c.id;
        }
    }
    // The two group menus set the label before the access and ask the host nothing.
    for (const std::int32_t id : {10286, 10287}) {
        // Builds the menu again, so the host log checked at the end of the loop body belongs to
        // this request.
        const std::vector<std::string> lines = trace(id);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "CDDMenu::putLabel(\"\")") << id;
        EXPECT_EQ(lines[1].rfind("CDDMenu::putLabel(\"", 0), 0u) << id;
        EXPECT_EQ(lines[2], "CDDMenu::putAccess(0)") << id;
        EXPECT_TRUE(host.log().calls().empty()) << id;
    }
}

}  // namespace
