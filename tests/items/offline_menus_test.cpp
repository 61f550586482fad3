// The offline menus: root and entry menus, the offline lock condition, the level-channel family
// (level, basic setup, extended calibration, simulation) of channels 1 to 10, and the items taken
// from the member of the selected sensor's input list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/display_settings.h"

namespace {

constexpr std::int32_t kLockingCode = 8089;
constexpr std::int32_t kStatusLocking = 8088;
constexpr std::int32_t kLEBlocks = 8157;
constexpr std::int32_t kOrderCodeAvailable = 10118;
constexpr std::int32_t kPrintActivate = 11410;

// Level channel k's variable whose channel-1 ID is id1; the offline menus of channel k.
constexpr std::int32_t le(std::int32_t id1, std::int32_t k) { return id1 + 188 * (k - 1); }
// Four consecutive IDs belong to a channel: the level menu, then basic setup at +1, extended
// calibration at +2 and simulation at +3. Channel 5 starts at 10510 + 16 = 10526, channel 10 at
// 10546, so its simulation menu is 10549.
constexpr std::int32_t levelMenu(std::int32_t k) { return 10510 + 4 * (k - 1); }
// Holds the code of the sensor input chosen for channel k, with 0 for no sensor. For channel 3
// this is 8362 + 376 = 8738.
constexpr std::int32_t selector(std::int32_t k) { return le(8362, k); }
// Sensor n's variable whose sensor-1 ID is id1.
constexpr std::int32_t us(std::int32_t id1, std::int32_t n) { return id1 + 188 * (n - 1); }

// The entries below carry the qualifier this test reads: 1 read-only, 3 hidden, 10 none.

class OfflineMenusTest : public BuiltModuleTest {
protected:
    // The entries of menu `id`, each with its qualifier (read-only first, then hidden, else 10).
    MenuEntries entries(std::int32_t id) {
        // The calculated menu stays reachable through the fixture's item after this returns, which
        // is why tests can call entries() and then inspect labels or descriptions on *item. Read
        // counts and the query log also refer to this latest calculation, so check them before
        // asking for another menu.
        const auto& menu = calculate<CDDMenu>(id);
        MenuEntries shown;
        const CDDMenuItemList* list = menu.getMenuItems();
        // A menu without a list gives the same empty result as a menu with an empty one.
        // EveryOfflineMenuIsCalculatedWithAccessOne tells the two apart by testing the pointer.
        if (list == nullptr) return shown;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const CDDMenuItem& item = list->at(i);
            // Comparing with an engaged optional means that an absent qualifier and one set to
            // false both count as not set, and both end up as 10.
            const bool readOnly = item.getQualification(1) == std::optional<bool>(true);
            const bool hidden = item.getQualification(3) == std::optional<bool>(true);
            // Read-only is tested first, so an entry carrying both qualifiers is reported as 1 and
            // its hidden flag goes unseen.
            shown.push_back({item.getDefinition()->getID(), readOnly ? 1 : hidden ? 3 : 10});
        }
        return shown;
    }

    // The model queries of the last request, each checked to follow its own getModel.
    std::vector<std::string> queries() const {
        std::vector<std::string> found;
        const auto& calls = host.log().calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == "getModel()") continue;
            // The i > 0 test must come first, because a log that starts with a query has no
            // predecessor to look at. The check is non-fatal, so the query is still collected and
            // the later comparisons keep their positions.
            EXPECT_TRUE(i > 0 && calls[i - 1] == "getModel()") << calls[i];
            found.push_back(calls[i]);
        }
        return found;
    }
};

// ---------------------------------------------------------------------------------------------
// Menu form and fixed menus

TEST_F(OfflineMenusTest, MenuFormPutsAccessThenTheLabelTwiceThenTheList) {
    const auto lines = trace(ids::DTM_offline_root_menu);
    // Fatal on purpose: the fixed indexes below would run past the end of a shorter trace.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "CDDMenu::putAccess(1)");
    EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"\")");
    EXPECT_EQ(lines[2], "CDDMenu::putLabel(\"|en|Offline\")");
    // rfind with start position 0 can only match at the beginning, so this is a prefix test. The
    // argument of setMenuItems is left out of the comparison.
    EXPECT_EQ(lines[3].rfind("CDDMenu::setMenuItems(", 0), 0u) << lines[3];
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
}

// The order is the reverse of the root menu's: here a single label call comes before the access
// call, and no second label follows before the list.
TEST_F(OfflineMenusTest, PrintMenuPutsTheEmptyLabelOnceBeforeItsAccess) {
    const auto lines = trace(ids::menu_Print_Offline);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CDDMenu::putLabel(\"\")");
    EXPECT_EQ(lines[1], "CDDMenu::putAccess(1)");
    EXPECT_EQ(lines[2].rfind("CDDMenu::setMenuItems(", 0), 0u) << lines[2];
}

TEST_F(OfflineMenusTest, FixedMenusListTheirItemsAndReadNothing) {
    // clang-format off
    const std::vector<std::pair<std::int32_t, MenuEntries>> cases = {
        {10502, entriesOf({10506, 10505}, 10)},
        {10503, entriesOf({10506, 10505, 1726, 11406}, 10)},
        {10504, entriesOf({8152, 8173, 8158, 8161, 8164}, 10)},
        {10513, entriesOf({8388, 8389, 8390}, 1) + entriesOf({8368, 8372}, 3)},                                  // simulation 1
        {10521, entriesOf({le(8388, 3), le(8389, 3), le(8390, 3)}, 1) + entriesOf({le(8368, 3), le(8372, 3)}, 3)},  // 3
        {10549, entriesOf({10080, 10081, 10082}, 1) + entriesOf({10060, 10064}, 3)},                             // 10
    };
    // clang-format on
    for (const auto& [id, expected] : cases) {
        // The comparison covers order as well as content, so the read-only entries of a simulation
        // menu must come before its hidden ones.
        EXPECT_EQ(entries(id), expected) << id;
        EXPECT_EQ(valueReads(), 0u) << id;
    }
}

// The escapes are single bytes, such as \xFC for ü, so a label converted to UTF-8 would fail here.
// The runs of blanks around the channel number are part of the expected text too.
TEST_F(OfflineMenusTest, LabelsAreWindows1252BytesWithTheirBlanks) {
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {10504, "|en|Hardware configuration|de|Hardware-Konfiguration|fr|Configuration HW|es|Configuraci\xF3n de hardware"},
        {10508, "|en|deviceinformation|de|Ger\xE4teinformation|fr|Info appareil|it|info dispositivo"},
        {10507, "|en|initial setup|de|Erstbetrieb|fr|premi\xE8re m.e.s.|it|primo setup"},
        {10509, "|en|level|de|F\xFCllstand|fr|niveau|it|livello"},
        {levelMenu(5), "|en|level   5  |de|F\xFCllstand (FST)   5"},
        {levelMenu(10), "|en|level   10  |de|F\xFCllstand (FST)   10"},
        {10511, "|en|basic setup|de|Grundabgleich"},
        {10548, "|en|extended calibr.|de|erweit. Abgleich"},
    };
    // clang-format on
    for (const auto& [id, label] : cases) EXPECT_EQ(text(calculate<CDDMenu>(id).getLabel()), label) << id;
}

// ---------------------------------------------------------------------------------------------
// Offline lock condition

struct LockCase {
    std::int32_t code;
    bool writable;
    // Reads of the locking code for one evaluation of the condition. 7306 is compared first and
    // settles it with one read; any other code costs a second read for the comparison with 48163.
    std::size_t reads;
};

// Besides the two unlocking codes, the rows try zero, a direct neighbour (7307) and the negated
// second code, so a range test or a comparison of magnitudes would be caught.
const std::vector<LockCase> kLockCases = {
    {7306, true, 1}, {48163, true, 2}, {0, false, 2}, {7307, false, 2}, {-48163, false, 2}};

TEST_F(OfflineMenusTest, LockConditionChoosesTheListOfDeviceDataQuickSetupAndDeviceInfo) {
    for (const LockCase& c : kLockCases) {
        setInt(kLockingCode, c.code);
        // 10 stands for no qualifier, which is how a writable entry appears in entries(); 1 is
        // read-only.
        const int q = c.writable ? 10 : 1;
        EXPECT_EQ(entries(10505), entriesOf({8078, 8084, 8190, 8082}, q)) << c.code;
        // Must stay directly after the 10505 calculation, since the next entries() call starts a
        // new count.
        EXPECT_EQ(readsOf(kLockingCode), c.reads) << c.code;
        EXPECT_EQ(entries(10507), entriesOf({8194, 8085, 8086}, q)) << c.code;
        // Order code and serial number stay read-only when writable.
        EXPECT_EQ(entries(10508), entriesOf({8079, 8078}, q) + entriesOf({8191, 8081}, 1) + entriesOf({8082, 8190}, q))
            << c.code;
    }
}

// ---------------------------------------------------------------------------------------------
// Matrix selection and level selection

TEST_F(OfflineMenusTest, MatrixSelectionFollowsOrderCodeLockingCodeAndPrintActivate) {
    // The part shared by the rows with an order code. Only the trailing 10626 depends on the
    // locking code and the print value.
    const MenuEntries groups = entriesOf({10507, 10508, 10509, 10550, 10555, 10578, 10579, 10590, 10595}, 10);
    struct Case {
        std::int32_t available, code, print;
        MenuEntries expected;
        // These pin the short-circuit order. Without an order code neither value is read; with
        // 48163 the print value is skipped; otherwise both are read once.
        std::size_t codeReads, printReads;
    };
    // Unlike the lock condition, 7306 has no special effect here: it falls through to the print
    // value just as 0 does. Print values 1 and 5 add 10626, while 0 and -1 leave it out.
    const std::vector<Case> cases = {
        {0, 48163, 1, entriesOf({11405}, 10), 0, 0},
        {1, 48163, 0, groups + entriesOf({10626}, 10), 1, 0},
        {1, 7306, 0, groups, 1, 1},
        {1, 7306, 1, groups + entriesOf({10626}, 10), 1, 1},
        {2, 0, 5, groups + entriesOf({10626}, 10), 1, 1},
        {1, 0, -1, groups, 1, 1},
        {-1, 48163, 0, groups + entriesOf({10626}, 10), 1, 0},  // only 0 means "no order code"
    };
    for (const Case& c : cases) {
        setInt(kOrderCodeAvailable, c.available);
        setInt(kLockingCode, c.code);
        setInt(kPrintActivate, c.print);
        // The three inputs are streamed so that a failing row can be identified; the read checks
        // below then refer to this same calculation.
        EXPECT_EQ(entries(10506), c.expected) << c.available << " " << c.code << " " << c.print;
        EXPECT_EQ(readsOf(kLockingCode), c.codeReads);
        EXPECT_EQ(readsOf(kPrintActivate), c.printReads);
    }
}

TEST_F(OfflineMenusTest, LevelSelectionListsChannelsSixToTenOnlyForExactlyTenBlocks) {
    const MenuEntries five = entriesOf({10510, 10514, 10518, 10522, 10526}, 10);
    // 9 and 11 sit on either side of the one count that matters, so a "ten or more" or "more than
    // five" test would fail.
    for (const std::int32_t blocks : {0, 5, 9, 11}) {
        setInt(kLEBlocks, blocks);
        EXPECT_EQ(entries(10509), five) << blocks;
        EXPECT_EQ(valueReads(), 1u);
    }
    setInt(kLEBlocks, 10);
    EXPECT_EQ(entries(10509), five + entriesOf({10530, 10534, 10538, 10542, 10546}, 10));
}

// ---------------------------------------------------------------------------------------------
// Level menus

TEST_F(OfflineMenusTest, LevelMenusFollowTheirOwnSelectorAndOnUpperChannelsTheBlockCount) {
    // Offset 1 is present in each row, offset 2 needs a selected sensor, and offset 3 is listed on
    // channel 1 even without one. On channels 6 and 10 both offsets 2 and 3 also need more than
    // five blocks.
    struct Case {
        std::int32_t k, sensor, blocks;
        std::vector<std::int32_t> offsets;  // from the level menu's ID
        // Channels 1 to 5 read just their selector. Upper channels stop after one read when there
        // are too few blocks, and take a second read for the selector once the count is high
        // enough.
        std::size_t reads;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 0, 0, {1, 3}, 1},   {1, 3495, 0, {1, 2, 3}, 1}, {5, 1, 0, {1, 2, 3}, 1},
        {6, 3495, 5, {1}, 1},   {6, 3495, 0, {1}, 1},       {6, 0, 6, {1, 3}, 2},
        {10, 3797, 6, {1, 2, 3}, 2}, {10, 3797, 10, {1, 2, 3}, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The other nine selectors get a valid sensor, so in a row with sensor 0 a menu that
        // looked at a neighbour's selector would wrongly list offset 2.
        for (std::int32_t k = 1; k <= 10; ++k) setInt(selector(k), k == c.k ? c.sensor : 3495);
        setInt(kLEBlocks, c.blocks);
        MenuEntries expected;
        for (const std::int32_t offset : c.offsets) expected.push_back({levelMenu(c.k) + offset, 10});
        EXPECT_EQ(entries(levelMenu(c.k)), expected) << c.k << " " << c.sensor << " " << c.blocks;
        EXPECT_EQ(valueReads(), c.reads) << c.k;
        // Together with the total of one read above, this shows that the only value read is the
        // channel's own selector. Upper channels are left out because some of their rows never
        // reach the selector.
        if (c.k <= 5) {
            EXPECT_EQ(readsOf(selector(c.k)), 1u);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Basic setup and extended calibration

// The member items' variables of sensor n, by member name.
std::int32_t member(const std::string& name, std::int32_t n) {
    // The IDs are those of sensor 1; us() moves them by 188 for each further sensor. POS24 of
    // sensor 3 is 8237 + 376 = 8613.
    const std::vector<std::pair<std::string, std::int32_t>> ids = {
        {"POS24", 8237}, {"POS25", 8238}, {"POS26", 8240}, {"POS27", 8241}, {"POS28", 8242},
        {"POS30", 8244}, {"POS31", 8245}, {"POS33", 8249}, {"POS39", 8253}, {"POS83", 8343}};
    for (const auto& [key, id] : ids)
        if (key == name) return us(id, n);
    // An unknown name gives an ID that matches no expected menu entry, so a mistyped member shows
    // up as a failed list comparison.
    return -1;
}

// The full basic-setup list of channel k (sensor n selected, linearisation on), writable or not.
MenuEntries basicSetupList(std::int32_t k, std::int32_t n, bool writable, bool withCustomerUnit = true) {
    // Level-channel entries use w directly, apart from the three IDs 8380 to 8382, which stay
    // read-only even when the menu is writable.
    const int w = writable ? 10 : 1;
    // Members flagged here (POS25, POS83 and POS39) stay read-only in a writable menu; the others
    // follow the lock.
    const auto m = [&](const char* name, bool alwaysReadOnly) {
        return MenuEntry{member(name, n), writable && !alwaysReadOnly ? 10 : 1};
    };
    // The channel number k and the sensor number n are independent: the le() entries belong to the
    // channel being set up, the member entries to whichever sensor its selector names. The order
    // of the pieces is the menu's order and must be kept.
    MenuEntries e = {{le(8362, k), w},  m("POS24", false), m("POS25", true),
                     m("POS26", false), m("POS27", false), m("POS28", false)};
    e = e + entriesOf({le(8366, k), le(8367, k), le(8368, k), le(8369, k), le(8363, k)}, w);
    e.push_back(m("POS83", true));
    e = e + entriesOf({le(8371, k), le(8383, k), le(8378, k)}, w);
    // The customer unit is left out when linearisation is off, and on upper channels also when
    // there are too few blocks.
    if (withCustomerUnit) e.push_back({le(8372, k), w});
    e = e + entriesOf({le(8373, k), le(8375, k), le(8376, k)}, w) +
        entriesOf({le(8380, k), le(8381, k), le(8382, k)}, 1) + entriesOf({le(8379, k), le(8377, k)}, w);
    return e + MenuEntries{m("POS39", true), m("POS30", false), m("POS31", false), m("POS33", false)};
}

// With selector 0 the single selector read ends the search for members, so neither they nor the
// calibration entries appear. The hidden units depend on the lock alone: absent for code 0,
// present for 7306.
TEST_F(OfflineMenusTest, BasicSetupWithoutSensorListsTheSelectorAndWhenWritableTheUnits) {
    setInt(selector(1), 0);
    setInt(kLockingCode, 0);
    EXPECT_EQ(entries(10511), entriesOf({8362}, 1));
    EXPECT_EQ(readsOf(selector(1)), 1u);
    setInt(kLockingCode, 7306);
    EXPECT_EQ(entries(10511), entriesOf({8362}, 10) + entriesOf({8374, 8364, 8372, 8252}, 3));
}

TEST_F(OfflineMenusTest, BasicSetupListsTheSelectedSensorsMembers) {
    // Channel 2 with sensor 3 (4095): the members are sensor 3's, the distance unit sensor 2's.
    setInt(selector(2), 4095);
    setInt(le(8371, 2), 1);
    setInt(kLockingCode, 48163);
    // 8440 is 8252 + 188, the distance unit numbered after the channel (2), although the members
    // come from sensor 3. Channel and selected sensor differ on purpose, so mixing them up changes
    // the expected IDs.
    EXPECT_EQ(entries(10515), basicSetupList(2, 3, true) + entriesOf({le(8374, 2), le(8364, 2), le(8372, 2), 8440}, 3));
    // The ten members account for 20 of these if each reads the selector twice, as in the member
    // walk test. The other four are tests of whether a sensor is selected.
    EXPECT_EQ(readsOf(selector(2)), 24u);
    EXPECT_EQ(readsOf(le(8371, 2)), 1u);
    // Read-only, no linearisation, the debug input of sensor 1: no customer unit, no units.
    setInt(selector(2), 3497);
    // Linearisation off and a locked code are set together, so this one list covers the missing
    // customer unit, the read-only entries and the missing hidden units.
    setInt(le(8371, 2), 0);
    setInt(kLockingCode, 1);
    EXPECT_EQ(entries(10515), basicSetupList(2, 1, false, false));
}

TEST_F(OfflineMenusTest, BasicSetupOfUpperChannelsGuardsMembersByTheBlockCount) {
    // The channel is above 5 and the sensor below it, which keeps the two ID ranges apart. The
    // filter further down relies on that.
    setInt(selector(6), 3795);  // sensor 2
    setInt(le(8371, 6), 1);
    setInt(kLockingCode, 7306);
    setInt(kLEBlocks, 6);
    const MenuEntries units = entriesOf({le(8374, 6), le(8364, 6), le(8372, 6)}, 3);
    EXPECT_EQ(entries(10531), basicSetupList(6, 2, true) + units);
    // Four reads match the four guarded parts of the list: three runs of members and the customer
    // unit. The count is looked up again for each part.
    EXPECT_EQ(readsOf(kLEBlocks), 4u);
    // Five blocks: no members and no customer unit (linearisation not read), units still follow.
    setInt(kLEBlocks, 5);
    MenuEntries expected;
    // Keeps the channel's own entries and drops the members. Channel 6 begins at 8362 + 940 =
    // 9302, while the highest member of sensor 2 is 8343 + 188 = 8531, so comparing IDs is enough
    // to separate them.
    for (const MenuEntry& e : basicSetupList(6, 2, true, false))
        if (e.id >= le(8362, 6)) expected.push_back(e);
    EXPECT_EQ(entries(10531), expected + units);
    EXPECT_EQ(readsOf(le(8371, 6)), 0u);
    // Read-only and no sensor: the selector and the units.
    setInt(kLockingCode, 5);
    setInt(selector(6), 0);
    // On channels 1 to 5 the units disappear when the menu is locked; on this upper channel they
    // are listed even then. The block count is still 5 from the step before.
    EXPECT_EQ(entries(10531), entriesOf({le(8362, 6)}, 1) + units);
}

TEST_F(OfflineMenusTest, ExtendedCalibrationListsMembersWhileASensorIsSelected) {
    // With members set to false the sensor number n is ignored, so calls for the case without a
    // sensor may pass any value.
    const auto list = [](std::int32_t k, std::int32_t n, bool writable, bool members) {
        const int w = writable ? 10 : 1;
        MenuEntries e;
        if (members)
            e = {{member("POS39", n), 1}, {member("POS30", n), w}, {member("POS31", n), w}, {member("POS33", n), w}};
        e = e + entriesOf({le(8365, k), le(8370, k), le(8369, k)}, w);
        if (members) e.push_back({member("POS83", n), 1});
        return e + entriesOf({le(8397, k), le(8398, k), le(8399, k)}, w) + entriesOf({le(8364, k), le(8368, k)}, 3);
    };
    setInt(kLockingCode, 7306);
    setInt(selector(3), 3795);  // sensor 2
    // 8628 is 8252 + 2 * 188, the distance unit numbered after channel 3, not after the selected
    // sensor 2. Upper channels have no such entry, which is why it is added outside the helper.
    EXPECT_EQ(entries(10520), list(3, 2, true, true) + entriesOf({8628}, 3));
    // Five members with two selector reads each, plus one test before each of the two member
    // groups: 5 * 2 + 2 = 12. With no sensor only the two tests remain, as checked below.
    EXPECT_EQ(readsOf(selector(3)), 12u);
    setInt(kLockingCode, 0);
    setInt(selector(3), 0);
    EXPECT_EQ(entries(10520), list(3, 2, false, false) + entriesOf({8628}, 3));
    EXPECT_EQ(readsOf(selector(3)), 2u);
    // Channels 6-10: the device's locking status decides, members need more than five blocks.
    setInt(kLockingCode, 0);
    // The locking code is 0, which would make channels 1 to 5 read-only, yet the list below is
    // expected writable. Status 4 alone must therefore unlock it.
    setInt(kStatusLocking, 4);
    setInt(selector(8), 3495);
    setInt(kLEBlocks, 10);
    EXPECT_EQ(entries(10540), list(8, 1, true, true));
    setInt(kLEBlocks, 5);
    setInt(kStatusLocking, 2);
    EXPECT_EQ(entries(10540), list(8, 1, false, false));
    // The block count is checked before the selector, so with five blocks the selector is not
    // consulted although it names a valid sensor.
    EXPECT_EQ(readsOf(selector(8)), 0u);
}

TEST_F(OfflineMenusTest, MemberItemWalksTwiceAndTakesTheMembersTexts) {
    // 7306 keeps the lock test to a single read. With 48163 there would be a second getValue at
    // the front and the indexes below would shift by one.
    setInt(kLockingCode, 7306);
    setInt(selector(1), 4095);
    calculate<CDDMenu>(10512);
    const std::vector<std::string> walk = {"getValue", "getArrayElement", "dereference", "getObject", "getMember",
                                           "getValue", "getArrayElement", "dereference", "getObject"};
    // The first member's walks start at index 2. That puts its getArrayElement at index 3 and its
    // getMember at index 6, the two queries compared in full below.
    std::vector<std::string> expected = {"getValue", "getValue"};  // lock test, selector test
    expected.insert(expected.end(), walk.begin(), walk.end());
    const auto got = queries();
    ASSERT_GE(got.size(), expected.size());
    // Only the text before the opening parenthesis is compared, so this loop checks the sequence
    // of query kinds and leaves the arguments to the two checks that follow.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i].substr(0, got[i].find('(')), expected[i]) << i;
    EXPECT_EQ(got[3], "getArrayElement(7, 7645 variable_array_DynamicInstanz_L, 4095)");
    EXPECT_EQ(got[6], "getMember(7, 7649 var_collection_SensorInputList0_Sensor3, POS39)");
    const auto& menu = static_cast<const CDDMenu&>(*item);
    const CDDMenuItem& first = menu.getMenuItems()->at(0);
    // The selector value 4095 leads to sensor 3, and the first member of the extended calibration
    // is POS39, so the ID is 8253 + 376 = 8629.
    EXPECT_EQ(first.getDefinition()->getID(), us(8253, 3));
    EXPECT_EQ(text(first.getDescription()), "");
    EXPECT_EQ(text(first.getHelp()), "");
    // A member without the read-only flag gets no qualification at all.
    EXPECT_EQ(menu.getMenuItems()->at(1).getQualifications().size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Safety settings, output calculation, analog input

TEST_F(OfflineMenusTest, SafetySubmenusListAllTenChannelsUnderTheLockCondition) {
    // The channel is the outer loop, so the IDs of one channel stay together: 8384, 8386, 8385,
    // then 8572, 8574, 8573 for channel 2.
    const auto perChannel = [](std::initializer_list<std::int32_t> ids1, int q) {
        MenuEntries e;
        for (std::int32_t k = 1; k <= 10; ++k)
            for (const std::int32_t id1 : ids1) e.push_back({le(id1, k), q});
        return e;
    };
    for (const LockCase& c : kLockCases) {
        setInt(kLockingCode, c.code);
        const int q = c.writable ? 10 : 1;
        EXPECT_EQ(entries(10551), perChannel({8384, 8386, 8385}, q)) << c.code;
        EXPECT_EQ(readsOf(kLockingCode), c.reads);
        EXPECT_EQ(entries(10552), perChannel({8258}, q)) << c.code;
        // Two separate runs: the pairs of all ten channels come first and the ten hidden units
        // follow at the end, instead of each unit standing beside its channel. The units keep
        // their qualifier in both lock states.
        EXPECT_EQ(entries(10553), perChannel({8255, 8256}, q) + perChannel({8252}, 3)) << c.code;
        EXPECT_EQ(entries(10554), perChannel({8272, 8270, 8273}, q)) << c.code;
    }
    EXPECT_EQ(text(calculate<CDDMenu>(10552).getLabel()), "|en|delay echo loss|de|Verz\xF6g. Echoverl.");
    EXPECT_EQ(entries(10550), entriesOf({10551, 10552, 10553, 10554}, 10));
    EXPECT_EQ(valueReads(), 0u);
}

TEST_F(OfflineMenusTest, OutputCalculationMenusPutTheirLabelBeforeAccess) {
    const auto lines = trace(10555);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CDDMenu::putLabel(\"\")");
    EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"output/calculat.|de|Ausg\xE4nge/Berech.\")");
    EXPECT_EQ(lines[2], "CDDMenu::putAccess(1)");
    EXPECT_EQ(entries(10555), entriesOf({10556, 10577}, 10));
    MenuEntries blocks;
    // The twenty block menus are 10557 to 10576; 10577 directly after them is the second entry of
    // menu 10555.
    for (std::int32_t n = 1; n <= 20; ++n) blocks.push_back({10556 + n, 10});
    EXPECT_EQ(entries(10556), blocks);
    EXPECT_EQ(valueReads(), 0u);
}

TEST_F(OfflineMenusTest, AnalogInputBlockMenusListTheSelectedCalculationBlocksSwitches) {
    struct Case {
        // Block k has its menu at 10556 + k and its source variable at 7521 + k. The source value
        // decides which run of switches is appended, whatever the block number: rows 3 and 17
        // share a source and expect the same switches.
        std::int32_t k, source, code;
        MenuEntries switches;  // with qualifier 10 (writable) or 1
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 10895, 0, entryRun(7667, 5, 6, 1)},       // SV 1, locked
        {20, 12895, 48163, entryRun(7706, 10, 10, 10)},  // AX 5
        {3, 11695, 7306, entryRun(7699, 10, 10, 10)},    // SX 2
        {17, 11695, 7306, entryRun(7699, 10, 10, 10)},
        {5, 11395, 7306, entryRun(7672, 5, 6, 10)},      // AV 3
        {2, 6496, 7306, {}},
        {2, 0, 1, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        setInt(kLockingCode, c.code);
        setInt(7521 + c.k, c.source);
        // The three fixed entries and the switches must agree on the qualifier, so the value
        // written into each row's switches has to match the row's code.
        const int q = c.code == 7306 || c.code == 48163 ? 10 : 1;
        EXPECT_EQ(entries(10556 + c.k), entriesOf({7521 + c.k, 7564 + c.k, 7584 + c.k}, q) + c.switches)
            << c.k << " " << c.source;
        EXPECT_EQ(readsOf(7521 + c.k), 1u);
        // One read for the source plus the lock condition's own: one for 7306, two for any other
        // code. For 48163 that makes 3.
        EXPECT_EQ(valueReads(), c.code == 7306 ? 2u : 3u);
    }
    const auto lines = trace(10566);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"|en|analog input 10|de|Analog Eingang 10\")");
    EXPECT_EQ(lines[2], "CDDMenu::putAccess(1)");
    setInt(kLockingCode, 0);
    EXPECT_EQ(entries(10577), entriesOf({7409, 7408, 7411}, 1));
    EXPECT_EQ(text(static_cast<const CDDMenu&>(*item).getLabel()), "Profibus DP|de|Profibus DP");
}

// ---------------------------------------------------------------------------------------------
// Sensor management and device menus

TEST_F(OfflineMenusTest, SensorManagementListsChannelsSixToTenOnlyForTenSensorBlocks) {
    for (const std::int32_t blocks : {1, 5, 6, 9, 11}) {
        set(8151, CDDCommonVariant(blocks));
        // Same rule as the level selection, but driven by variable 8151, which is set
        // independently of the level block count.
        EXPECT_EQ(entries(10579), entriesOf({10580, 10581, 10582, 10583, 10584}, 10)) << blocks;
        EXPECT_EQ(valueReads(), 1u);
    }
    set(8151, CDDCommonVariant(10));
    EXPECT_EQ(entries(10579), entriesOf({10580, 10581, 10582, 10583, 10584, 10585, 10586, 10587, 10588, 10589}, 10));
    EXPECT_EQ(readsOf(kLockingCode), 0u);
}

TEST_F(OfflineMenusTest, LockedListsOfTheDeviceMenus) {
    for (const LockCase& c : kLockCases) {
        setInt(kLockingCode, c.code);
        const int q = c.writable ? 10 : 1;
        EXPECT_EQ(entries(10589), entriesOf({9929, 9928, 9930, 9967, 10053}, q)) << c.code;  // sensor 10
        EXPECT_EQ(readsOf(kLockingCode), c.reads);
        // The five hidden entries keep qualifier 3 in both lock states; only the first two follow
        // the lock.
        EXPECT_EQ(entries(10591), entriesOf({8085, 8086}, q) + entriesOf({3201, 3208, 3215, 3222, 3229}, 3));
        EXPECT_EQ(entries(10592), entriesOf({8190}, q));
        EXPECT_EQ(entries(10593), entriesOf({8194}, q));
        EXPECT_EQ(entries(10596), entriesOf({8079, 8078, 8191, 8081, 8082}, q));
        // The locking code and the locking status are listed without a qualifier in each lock
        // case, and the menu reads no values to decide that.
        EXPECT_EQ(entries(10594), entriesOf({8089, 8088}, 10));
        EXPECT_EQ(valueReads(), 0u);
    }
    EXPECT_EQ(entries(10590), entriesOf({10591, 10592, 10593, 10594}, 10));
    EXPECT_EQ(entries(10595), entriesOf({10596, 10597, 10618, 10623}, 10));
    EXPECT_EQ(text(calculate<CDDMenu>(10589).getLabel()), "|en|SNR sensor   10  |de|SNR sensor   10");
    EXPECT_EQ(text(calculate<CDDMenu>(10590).getLabel()),
              "|en|device properties|de|Ger\xE4tekonfig.|fr|R\xE9glages|it|propriet\xE0 disp.");
}

TEST_F(OfflineMenusTest, MinMaxRootFollowsEachBlockCountSeparately) {
    struct Case {
        std::int32_t le, us, levels, temperatures;
    };
    // Rows two and three set one count to 10 and the other lower, so using the wrong count for
    // either half would swap the expected lengths. The last row shows that 0 and 6 also mean five
    // channels.
    for (const Case& c : std::vector<Case>{{10, 10, 10, 10}, {10, 5, 10, 5}, {9, 10, 5, 10}, {0, 6, 5, 5}}) {
        setInt(kLEBlocks, c.le);
        setInt(8151, c.us);
        EXPECT_EQ(entries(10597), entryRun(10598, c.levels, 1, 10) + entryRun(10608, c.temperatures, 1, 10))
            << c.le << " " << c.us;
    }
}

TEST_F(OfflineMenusTest, MinMaxChannelMenusListExtremesThenTheirUnit) {
    for (const LockCase& c : kLockCases) {
        setInt(kLockingCode, c.code);
        const int q = c.writable ? 10 : 1;
        // Level 8 is 10598 + 7, and its variables are shifted by 7 * 188 = 1316, so 9708
        // corresponds to 8392 on channel 1. The unit stays hidden in both lock states.
        EXPECT_EQ(entries(10605), entriesOf({9708, 9709}, q) + entriesOf({9716}, 3)) << c.code;        // level 8
        EXPECT_EQ(entries(10617), entriesOf({9955, 9957, 9952}, q) + entriesOf({9951}, 3)) << c.code;  // temperature 10
    }
    EXPECT_EQ(text(calculate<CDDMenu>(10607).getLabel()), "|en|level   10  |de|F\xFCllstand   10");
    EXPECT_EQ(text(calculate<CDDMenu>(10608).getLabel()), "|en|temperature sen   1  |de|Temperatur Sen.   1");
}

TEST_F(OfflineMenusTest, MeasuredValueMenusTakeTheCollectionsMembers) {
    MenuEntries distance;
    for (std::int32_t k = 1; k <= 10; ++k) distance.push_back({us(8253, k), 1});
    for (std::int32_t k = 1; k <= 10; ++k) distance.push_back({us(8252, k), 3});
    EXPECT_EQ(entries(10619), distance);
    EXPECT_EQ(valueReads(), 0u);
    const auto got = queries();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "getObject(7, 11167 MV)");
    EXPECT_EQ(got[1], "getMember(7, 11167 MV, DI_1)");
    EXPECT_EQ(got[2], "getObject(7, 11167 MV)");
    // Thirty matches three queries (object, member, object again) for each of the ten measured
    // members, which leaves none for the ten hidden units.
    EXPECT_EQ(got.size(), 30u);
    const CDDMenuItem& third = static_cast<const CDDMenu&>(*item).getMenuItems()->at(2);
    EXPECT_EQ(text(third.getDescription()), "|en|act. distance 3|de|akt. Distanz 3");
    EXPECT_EQ(text(third.getHelp()), "");

    MenuEntries measured;
    for (std::int32_t k = 1; k <= 10; ++k) measured.push_back({le(8391, k), 1});
    // Unit entries are expected for channels 6 to 10 only, so the list has fifteen entries
    // although there are ten measured values.
    for (std::int32_t k = 6; k <= 10; ++k) measured.push_back({le(8400, k), 3});
    EXPECT_EQ(entries(10620), measured);
    // Index 9 is channel 10, the last measured value; the hidden units start at index 10.
    const CDDMenuItem& last = static_cast<const CDDMenu&>(*item).getMenuItems()->at(9);
    EXPECT_EQ(text(last.getDescription()), "|en|level 10|de|F\xFCllstand 10");
}

// ---------------------------------------------------------------------------------------------
// Service menus of the sensor channels

TEST_F(OfflineMenusTest, SensorBranchAndPagesListTheirChannels) {
    EXPECT_EQ(entries(10626), entriesOf({10627, 10758, 10769, 10770}, 10));
    for (const std::int32_t blocks : {0, 5, 9, 11}) {
        setInt(8151, blocks);
        EXPECT_EQ(entries(10627), entriesOf({10628, 10641, 10654, 10667, 10680}, 10)) << blocks;
        EXPECT_EQ(valueReads(), 1u);
    }
    setInt(8151, 10);
    EXPECT_EQ(entries(10627), entriesOf({10628, 10641, 10654, 10667, 10680, 10693, 10706, 10719, 10732, 10745}, 10));
    MenuEntries pages;
    // A sensor's menu is followed by its twelve pages, so sensors are 13 IDs apart: sensor 7 is
    // 10628 + 6 * 13 = 10706 and its pages are 10707 to 10718.
    for (std::int32_t page = 1; page <= 12; ++page) pages.push_back({10706 + page, 10});
    EXPECT_EQ(entries(10706), pages);  // sensor 7, listed or not
    EXPECT_EQ(text(calculate<CDDMenu>(10745).getLabel()), "|en|US sensor   10");
}

TEST_F(OfflineMenusTest, ServicePagesListValuesReadOnlyAndUnitsHidden) {
    setInt(kLockingCode, 7306);  // unlocked: offline the pages stay read-only
    const auto ch = [](std::initializer_list<std::int32_t> ids1, std::int32_t k, int q) {
        MenuEntries e;
        for (const std::int32_t id : ids1) e.push_back({us(id, k), q});
        return e;
    };
    // Channel 1 info page, channel 10 distance page, channel 4 detection window, channel 2 debug.
    EXPECT_EQ(entries(10629), ch({8338, 8339, 8340, 8254, 8305, 8341}, 1, 1) + ch({8252}, 1, 3));
    const MenuEntries distance10 =
        ch({8254, 8250, 8251}, 10, 1) + entriesOf({7487}, 1) +
        ch({8335, 8342, 8290, 8291, 8292, 8356, 8357, 8293, 8359, 8360, 8358, 8294, 8295}, 10, 1) +
        entriesOf({7520, 7498, 7509}, 1) + ch({8252, 8336}, 10, 3);
    EXPECT_EQ(entries(10751), distance10);
    // The offset 3 * 13 moves from channel 1's page to the same page of channel 4, giving 10677;
    // the variables move by 188 per channel instead.
    EXPECT_EQ(entries(10638 + 3 * 13), ch({8351, 8352, 8353, 8354, 8350}, 4, 1) + ch({8336, 8355}, 4, 3));
    EXPECT_EQ(entries(10640 + 13), ch({8325, 8326, 8327, 8328, 8329, 8330, 8331, 8332, 8333, 8334}, 2, 1));
    EXPECT_EQ(
        entries(10639),
        ch({8312, 8239, 8313, 8314, 8315, 8316, 8317, 8318, 8319, 8320, 8321, 8322, 8323, 8324, 8341, 8310}, 1, 1) +
            ch({8252, 8336}, 1, 3));
    // Holds for the last page calculated. It reads no locking code, which fits its entries being
    // read-only although 7306 is set.
    EXPECT_EQ(valueReads(), 0u);
    // clang-format off
    const std::vector<std::pair<std::int32_t, std::string>> labels = {
        {10629, "|en|info"}, {10630, "|en|envelope curve"}, {10631, "|en|weight. curve"}, {10632, "|en|temperature"},
        {10633, "|en|sonic speed"}, {10634, "|en|distance"}, {10635, "|en|first echo sel."}, {10636, "|en|mapping"},
        {10637, "|en|noise recog"}, {10638, "|en|detection window"}, {10639, "|en|system parameters"},
        {10757, "|en|debug"}};
    // clang-format on
    for (const auto& [id, label] : labels) EXPECT_EQ(text(calculate<CDDMenu>(id).getLabel()), label) << id;
}

TEST_F(OfflineMenusTest, LevelCommonHardwareAndDiagnosisPages) {
    for (const std::int32_t blocks : {0, 5, 9, 11}) {
        setInt(kLEBlocks, blocks);
        EXPECT_EQ(entries(10758), entriesOf({10759, 10760, 10761, 10762, 10763}, 10)) << blocks;
        EXPECT_EQ(valueReads(), 1u);
    }
    setInt(kLEBlocks, 10);
    EXPECT_EQ(entries(10758), entriesOf({10759, 10760, 10761, 10762, 10763, 10764, 10765, 10766, 10767, 10768}, 10));
    EXPECT_EQ(entries(10768), entriesOf({10087, 10088, 10079}, 1));
    EXPECT_EQ(text(static_cast<const CDDMenu&>(*item).getLabel()), "|en|level(LVL)   10");
    EXPECT_EQ(entries(10769), entriesOf({8232, 8233, 8234, 8094, 8095, 8150, 8093}, 1));
    MenuEntries cards;
    // 32 consecutive entries, both ends included.
    for (std::int32_t id = 8117; id <= 8148; ++id) cards.push_back({id, 10});
    EXPECT_EQ(entries(10770), cards);

    // Set to 1 so that a menu limited by the sensor block count would come out shorter; the lists
    // below still contain all ten channels.
    setInt(8151, 1);
    EXPECT_EQ(entries(10618), entriesOf({8092, 10619, 10620, 10621, 10622}, 10));
    EXPECT_EQ(entries(10621), entriesOf({8243, 8431, 8619, 8807, 8995, 9183, 9371, 9559, 9747, 9935}, 10));
    EXPECT_EQ(entries(10622), entriesOf({8277, 8465, 8653, 8841, 9029, 9217, 9405, 9593, 9781, 9969}, 10));
    // The literal is split because a hex escape takes in as many hex digits as follow it. Joined
    // up, the c of "cho" and the E of "Eco" would become part of the escapes.
    EXPECT_EQ(text(static_cast<const CDDMenu&>(*item).getLabel()),
              "|en|echo quality sen.|de|Echoqualit\xE4t Sen.|fr|Qualit\xE9 \xE9"
              "cho|it|qualit\xE0"
              "Eco Sens");
    EXPECT_EQ(entries(10623), entriesOf({10624, 10625}, 10));
    EXPECT_EQ(entries(10624), entriesOf({8097, 8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105, 8106}, 10));
    EXPECT_EQ(entries(10625), entriesOf({8107, 8108, 8109, 8110, 8111, 8112, 8113, 8114, 8115, 8116}, 10));
    EXPECT_EQ(valueReads(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Display settings

class OfflineDisplaySettingsTest : public OfflineMenusTest {
protected:
    static constexpr std::int32_t kMode = 8198;
    static std::int32_t source(std::int32_t n) { return display_settings::source(n); }
    static MenuEntries displayItems(std::int32_t q) { return display_settings::fixedItems(q); }
    // Sets the mode and the ten sources (unlisted sources 0).
    void show(std::int32_t mode, std::initializer_list<std::pair<std::int32_t, std::int32_t>> sources) {
        setInt(kMode, mode);
        // Clears what an earlier call or case left behind, so that only the listed sources can add
        // entries.
        for (std::int32_t n = 1; n <= 10; ++n) setInt(source(n), 0);
        for (const auto& [n, code] : sources) setInt(source(n), code);
    }
};

TEST_F(OfflineDisplaySettingsTest, EnablesFollowTheConsideredDisplayValuesInBlockOrder) {
    setInt(kLockingCode, 7306);
    using display_settings::av;
    using display_settings::ax;
    using display_settings::sv;
    using display_settings::sx;
    const MenuEntries sv1 = sv(1, 10), av1 = av(1, 10), sx1 = sx(1, 10), ax5 = ax(5, 10);
    struct Case {
        // The mode sets how many sources count, starting from the first. With 30230 source 2 is
        // ignored, with 30233 source 6 counts and 8 does not, and with 30234 even source 10
        // counts. Mode 0 still takes source 2 into account.
        std::int32_t mode;
        std::vector<std::pair<std::int32_t, std::int32_t>> sources;
        MenuEntries added;
    };
    // Added entries follow block order, not source order: the first row names AV 1 before SV 1 but
    // expects sv1 first. A block named by two sources is added once.
    const std::vector<Case> cases = {
        {30231, {{1, 11195}, {2, 10895}}, sv1 + av1},
        {30230, {{2, 10895}}, {}},
        {30232, {{1, 11545}}, sx1},
        {0, {{2, 11545}}, sx1},
        {30235, {{1, 10895}, {2, 10895}}, sv1},
        {30233, {{8, 12895}}, {}},
        {30233, {{6, 12895}}, ax5},
        {30234, {{10, 12895}, {9, 12895}}, ax5},
        {30234, {{10, 12895}, {4, 12895}}, ax5},
        {30234, {{7, 10895}, {1, 12895}}, sv1 + ax5},
    };
    for (const Case& c : cases) {
        setInt(kMode, c.mode);
        for (std::int32_t n = 1; n <= 10; ++n) setInt(source(n), 0);
        for (const auto& [n, code] : c.sources) setInt(source(n), code);
        EXPECT_EQ(entries(10578), displayItems(10) + c.added) << c.mode;
    }
}

TEST_F(OfflineDisplaySettingsTest, ReadsFollowTheModeAndTheLockCondition) {
    show(30230, {});
    setInt(kLockingCode, 7306);
    EXPECT_EQ(entries(10578), displayItems(10));
    EXPECT_EQ(valueReads(), 81u);
    setInt(kLockingCode, 0);
    show(30233, {{1, 10895}});
    EXPECT_EQ(entries(10578), displayItems(1) + display_settings::sv(1, 1));
    // Sources beyond those the mode considers must not be read at all, which is stronger than
    // ignoring their values.
    for (std::int32_t n = 7; n <= 10; ++n) EXPECT_EQ(readsOf(source(n)), 0u) << n;
    show(30232, {});
    // The list itself is not checked here; the call is needed to produce fresh read counts for the
    // new mode.
    entries(10578);
    for (std::int32_t n = 3; n <= 10; ++n) EXPECT_EQ(readsOf(source(n)), 0u) << n;
}

TEST_F(OfflineMenusTest, EveryOfflineMenuIsCalculatedWithAccessOne) {
    // Covers 269 consecutive IDs with the fixture's starting values, so a gap in the range or a
    // menu left without a list is reported by its ID.
    for (std::int32_t id = 10502; id <= 10770; ++id) {
        const auto& menu = calculate<CDDMenu>(id);
        EXPECT_NE(menu.getMenuItems(), nullptr) << id;
        EXPECT_EQ(menu.getAccess(), std::optional<enumDDAccessType>(static_cast<enumDDAccessType>(1))) << id;
    }
}

TEST_F(OfflineMenusTest, RecalculationReplacesTheList) {
    // One object is calculated twice, which a helper that builds a new object would not show.
    // Appending to the old list would give 8 entries instead of 4.
    const std::unique_ptr<CDDObject> menu = fresh(10505);
    calculation.calculateAttributes(kContext, menu.get());
    calculation.calculateAttributes(kContext, menu.get());
    EXPECT_EQ(static_cast<const CDDMenu&>(*menu).getMenuItems()->size(), 4u);
}

}  // namespace
