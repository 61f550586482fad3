// Tests of the command rows of the device, display and synchronisation blocks, the device block's
// diagnostic commands, the analog-input source and list-selector commands, the calculation blocks'
// input-enable commands and the analog-input outputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/command_table.h"

namespace {

// Both ends belong to the range, so {10772, 10779} covers eight IDs and a range of one ID repeats
// the same number twice, as {3320, 3320} does further down.
struct IdRange {
    std::int32_t first;
    std::int32_t last;
};
// The ranges rise and do not overlap. The tests that walk all commands of the area take their IDs
// from here, so a row added outside these bounds stays untested until its range is widened, and
// the size check below then has to change with it.
constexpr IdRange kRanges[] = {{3321, 3617}, {7018, 7357}, {7605, 7644}, {10772, 10779}};

// Walks the ranges in order and keeps the IDs the catalogue marks as commands, so the result is in
// ascending order. An ID of another kind is dropped silently here; the test of the ranges compares
// the size with a fixed total, so a lost command cannot merely shorten the other tests' loops.
std::vector<std::int32_t> areaCommandIds() {
    std::vector<std::int32_t> ids;
    for (const IdRange& r : kRanges)
        for (std::int32_t id = r.first; id <= r.last; ++id)
            if (catalogue::item(id).kind == catalogue::Kind::Command) ids.push_back(id);
    return ids;
}

// A text shorter than the prefix is simply no match: substr cuts the length to what is there, and
// the shorter piece compares unequal. Starting at position 0 it cannot throw, even for an empty
// text.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The command's name without its read_/write_ prefix.
std::string_view stem(std::string_view name) { return name.substr(name.find('_') + 1); }

// Resolves each item of the entry to its variable's catalogue name and keeps the order of the
// items. The comparisons with this list therefore check order and count as well as the names, and
// an entry without items gives an empty list. The names are copied into strings so that the lists
// compare by text and not by pointer.
std::vector<std::string> variableNames(const commands::Entry& e) {
    std::vector<std::string> names;
    for (const commands::Item& it : commands::items(e)) names.emplace_back(catalogue::item(it.variable).name);
    return names;
}

// One expected row of the command table, written out by hand so that the check does not depend on
// the naming rules the later tests use.
struct Case {
    // Catalogue ID of the command. The test looks up both the name and the entry with it, so a
    // shift in the numbering shows up as a wrong name first.
    std::int32_t id;
    const char* name;
    std::int32_t slot;
    // Expected index within the slot. For the input enables it follows from the input number:
    // input 5 of SVInput5Enable_3 gives 36 + 6 * (5 - 1) = 60.
    std::int32_t index;
    // Expected variables in the order the command carries them; the output rows list the value
    // before the status, and swapping the two fails the comparison.
    std::vector<std::string> variables;
};

// First, middle and last members of every family, and every row that departs from its neighbours.
const std::vector<Case> kCases = {
    // device block, slot 0: identity, locking, errors, copy
    {3321, "read_RBDeviceName", 0, 90, {"RBDeviceName"}},
    {3322, "write_RBDeviceName", 0, 90, {"RBDeviceName"}},
    {3325, "read_RBOrderCode", 0, 92, {"RBOrderCode"}},
    {3329, "read_RBSWVersion", 0, 94, {"RBSWVersion"}},
    {3330, "read_RBProductionData", 0, 96, {"RBProductionData"}},
    {3342, "read_RBStatusLocking", 0, 104, {"RBStatusLocking"}},
    {3344, "write_RBLockingCode", 0, 34, {"RBLockingCode"}},
    {3345, "read_RBKeyLockingStatus", 0, 105, {"RBKeyLockingStatus"}},
    {3347, "write_RBResetCode", 0, 35, {"RBResetCode"}},
    {3354, "read_RBActualError1", 0, 111, {"RBActualError1"}},
    {3363, "read_RBActualError10", 0, 120, {"RBActualError10"}},
    {3364, "read_RBLastError1", 0, 121, {"RBLastError1"}},
    {3373, "read_RBLastError10", 0, 130, {"RBLastError10"}},
    {3374, "read_RBGlobalStRev", 0, 131, {"RBGlobalStRev"}},
    {3375, "read_RBCopyLevelSrc", 0, 242, {"RBCopyLevelSrc"}},
    {3386, "write_RBStartCopySensor", 0, 247, {"RBStartCopySensor"}},
    // software versions (slot 1), cards, counters, flags
    {3387, "read_RBMajorSWVersion", 1, 72, {"RBMajorSWVersion"}},
    {3392, "write_RBAddSWVersion", 1, 74, {"RBAddSWVersion"}},
    {3393, "read_RBuCSWVersion", 1, 75, {"RBuCSWVersion"}},
    {3403, "read_RBDisplaySWVersion", 1, 85, {"RBDisplaySWVersion"}},
    {3407, "read_RBDisplayAddSWVersion", 1, 89, {"RBDisplayAddSWVersion"}},
    {3408, "read_RBCard1Name", 0, 169, {"RBCard1Name"}},
    {3423, "read_RBCard4HardwareRevision", 0, 184, {"RBCard4HardwareRevision"}},
    {3439, "read_RBCard8HardwareRevision", 0, 200, {"RBCard8HardwareRevision"}},
    {3440, "read_RBOpHoursCounter_sec", 0, 201, {"RBOpHoursCounter_sec"}},
    {3443, "write_RBDeviceStartUpFlags", 0, 208, {"RBDeviceStartUpFlags"}},
    {3445, "write_RBSyncGSMModem", 0, 212, {"RBSyncGSMModem"}},
    // block counts: maximum in slot 1, actual count in slot 0
    {3446, "read_RBMaxNumberOfUSBlocks", 1, 20, {"RBMaxNumberOfUSBlocks"}},
    {3448, "read_RBActualNumberOfUSBlocks", 0, 137, {"RBActualNumberOfUSBlocks"}},
    {3451, "read_RBActualNumberOfSYBlocks", 0, 145, {"RBActualNumberOfSYBlocks"}},
    {3459, "write_RBMaxNumberOfAIBlocks", 1, 18, {"RBMaxNumberOfAIBlocks"}},
    {3460, "read_RBActualNumberOfAIBlocks", 0, 135, {"RBActualNumberOfAIBlocks"}},
    {3495, "read_RBActualNumberOfCOBlocks", 0, 139, {"RBActualNumberOfCOBlocks"}},
    {3497, "read_RBActualNumberOfBIBlocks", 0, 142, {"RBActualNumberOfBIBlocks"}},
    {3501, "read_RBActualNumberOfAXBlocks", 0, 162, {"RBActualNumberOfAXBlocks"}},
    // selectors, VA values, HART and bus identity
    {3461, "read_RBLSCopyLevel", 0, 215, {"RBLSCopyLevel"}},
    {3467, "read_RBVAStandard", 0, 226, {"RBVAStandard"}},
    {3471, "read_RBVARTCNotAvailable", 0, 228, {"RBVARTCNotAvailable"}},
    {3476, "read_RBNrNVQueueEntry", 0, 241, {"RBNrNVQueueEntry"}},
    {3477, "read_RBHARTDeviceType", 1, 91, {"RBHARTDeviceType"}},
    {3492, "write_RBHARTManufacturerIDCode", 1, 98, {"RBHARTManufacturerIDCode"}},
    {3493, "read_RBDownloadMode", 0, 206, {"RBDownloadMode"}},
    {3502, "read_RBDeviceTag23", 0, 237, {"RBDeviceTag23"}},
    {3508, "read_RBIdentNumber", 0, 66, {"RBIdentNumber"}},
    {3510, "write_RBIdentNumberSelector", 0, 40, {"RBIdentNumberSelector"}},
    // display block 1 (slot 41)
    {3511, "read_DYBlockTag_1", 41, 11, {"DYBlockTag_1"}},
    {3514, "read_DYProfileRevision_1", 41, 16, {"DYProfileRevision_1"}},
    {3515, "read_DYStRev_1", 41, 1, {"DYStRev_1"}},
    {3517, "write_DYTagDesc_1", 41, 2, {"DYTagDesc_1"}},
    {3518, "read_DYLanguage_1", 41, 29, {"DYLanguage_1"}},
    {3530, "read_DYKeyboardState_1", 41, 35, {"DYKeyboardState_1"}},
    {3531, "read_DYResetBlock_1", 41, 36, {"DYResetBlock_1"}},
    {3533, "read_DYLabelText_1", 41, 38, {"DYLabelText_1"}},
    {3535, "read_DYInput1Source_1", 41, 39, {"DYInput1Source_1"}},
    {3537, "read_DYInput1Text_1", 41, 46, {"DYInput1Text_1"}},
    {3555, "read_DYInput6Source_1", 41, 79, {"DYInput6Source_1"}},
    {3574, "write_DYInput10Text_1", 41, 118, {"DYInput10Text_1"}},
    {3575, "read_DYLSBlockInput_1", 41, 129, {"DYLSBlockInput_1"}},
    {3596, "write_DYLSLanguages_1", 41, 139, {"DYLSLanguages_1"}},
    // synchronisation block 1 (slot 42)
    {3597, "read_SYBlockTag_1", 42, 11, {"SYBlockTag_1"}},
    {3601, "read_SYStRev_1", 42, 1, {"SYStRev_1"}},
    {3605, "write_SYTarget_1", 42, 25, {"SYTarget_1"}},
    {3606, "read_SYActual_1", 42, 26, {"SYActual_1"}},
    {3607, "read_SYSynchronisationDelay_ms_1", 42, 29, {"SYSynchronisationDelay_ms_1"}},
    {3613, "read_SYResetBlock_1", 42, 32, {"SYResetBlock_1"}},
    {3615, "read_SYChannel_1", 42, 33, {"SYChannel_1"}},
    {3617, "write_SYVAService_1", 42, 34, {"SYVAService_1"}},
    // diagnostic copies at the device block's addresses
    {10772, "read_RBLockingCode_DIAGNOSTIC", 0, 34, {"RBLockingCode_DIAGNOSTIC"}},
    {10773, "write_RBLockingCode_DIAGNOSTIC", 0, 34, {"RBLockingCode_DIAGNOSTIC"}},
    {10774, "read_RBActualNumberOfUSBlocks_DIAGNOSTIC", 0, 137, {"RBActualNumberOfUSBlocks_DIAGNOSTIC"}},
    {10775, "read_RBActualNumberOfCOBlocks_DIAGNOSTIC", 0, 139, {"RBActualNumberOfCOBlocks_DIAGNOSTIC"}},
    {10779, "read_RBActualNumberOfSYBlocks_DIAGNOSTIC", 0, 145, {"RBActualNumberOfSYBlocks_DIAGNOSTIC"}},
    // analog-input input source and list selector (slot k)
    {7018, "read_AIInputSource_1", 1, 85, {"AIInputSource_1"}},
    {7021, "write_AILSInputValue_1", 1, 86, {"AILSInputValue_1"}},
    {7054, "read_AIInputSource_10", 10, 85, {"AIInputSource_10"}},
    {7094, "read_AIInputSource_20", 20, 85, {"AIInputSource_20"}},
    {7097, "write_AILSInputValue_20", 20, 86, {"AILSInputValue_20"}},
    // input enables: index 36 + 6(j - 1), one slot per block
    {7098, "read_SVInput1Enable_1", 115, 36, {"SVInput1Enable_1"}},
    {7100, "read_SVInput2Enable_1", 115, 42, {"SVInput2Enable_1"}},
    {7127, "write_SVInput5Enable_3", 117, 60, {"SVInput5Enable_3"}},
    {7128, "read_AVInput1Enable_1", 118, 36, {"AVInput1Enable_1"}},
    {7157, "write_AVInput5Enable_3", 120, 60, {"AVInput5Enable_3"}},
    {7158, "read_SXInput1Enable_1", 121, 36, {"SXInput1Enable_1"}},
    {7176, "read_SXInput10Enable_1", 121, 90, {"SXInput10Enable_1"}},
    {7178, "read_SXInput1Enable_2", 122, 36, {"SXInput1Enable_2"}},
    {7257, "write_SXInput10Enable_5", 125, 90, {"SXInput10Enable_5"}},
    {7258, "read_AXInput1Enable_1", 126, 36, {"AXInput1Enable_1"}},
    {7282, "read_AXInput3Enable_2", 127, 48, {"AXInput3Enable_2"}},
    {7322, "read_AXInput3Enable_4", 129, 48, {"AXInput3Enable_4"}},
    {7357, "write_AXInput10Enable_5", 130, 90, {"AXInput10Enable_5"}},
    // analog-input outputs: twenty reads, then twenty writes; value before status
    {7605, "read_AIOut_1", 1, 26, {"AIOutValue_AIOut_1", "AIOutStatus_AIOut_1"}},
    {7611, "read_AIOut_7", 7, 26, {"AIOutValue_AIOut_7", "AIOutStatus_AIOut_7"}},
    {7624, "read_AIOut_20", 20, 26, {"AIOutValue_AIOut_20", "AIOutStatus_AIOut_20"}},
    {7625, "write_AIOut_1", 1, 26, {"AIOutValue_AIOut_1", "AIOutStatus_AIOut_1"}},
    {7644, "write_AIOut_20", 20, 26, {"AIOutValue_AIOut_20", "AIOutStatus_AIOut_20"}},
};

// Checks each listed row on its own against literal values. The later tests compare names and rows
// with each other, so an address that is wrong in the same way for a read and its write would pass
// them; for the listed rows it is caught here.
TEST(DeviceAndInputCommands, RepresentativeRowsHaveTheirAddressAndVariables) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Comes first because the rest of the case means nothing if the ID belongs to another
        // item. ASSERT leaves the whole test, so the cases after a mismatch are not run either.
        // STREQ compares the characters, not the pointers.
        ASSERT_STREQ(catalogue::item(c.id).name, c.name);
        const commands::Entry& e = commands::entry(c.id);
        // Stops before the address and the items of an entry that holds no command are compared.
        ASSERT_TRUE(e.isCommand());
        // These rows are addressed by slot and index, which goes with a block of 0; the walk over
        // all commands of the area checks the same through isBlockAddressed.
        EXPECT_EQ(e.address.block, 0);
        EXPECT_EQ(e.address.slot, c.slot);
        EXPECT_EQ(e.address.index, c.index);
        EXPECT_EQ(variableNames(e), c.variables);
    }
}

// Compares two sources that must agree: the kind the catalogue gives an ID and the presence of an
// entry in the command table. Inside the ranges both must say command, and at the IDs in kAround
// neither may.
TEST(DeviceAndInputCommands, EveryCommandIdHasAnEntryAndNoOtherIdDoes) {
    // the ranges are all commands; the items around them, and between the inputs and the outputs, are not
    for (const IdRange& r : kRanges)
        for (std::int32_t id = r.first; id <= r.last; ++id) {
            // EXPECT lets the loop go on, so one run reports every ID of a range that has the
            // wrong kind or lacks an entry.
            EXPECT_EQ(catalogue::item(id).kind, catalogue::Kind::Command) << "ID " << id;
            EXPECT_TRUE(commands::entry(id).isCommand()) << "ID " << id << " " << catalogue::item(id).name;
        }
    // The terms are the sizes of the four ranges, last - first + 1: 3617 - 3321 + 1 = 297, then
    // 340, 40 and 8, together 685. This ties the filtered list to the full ranges, so the loops
    // over it really visit every ID.
    EXPECT_EQ(areaCommandIds().size(), 297u + 340u + 40u + 8u);
    // 7358 to 7604 is the whole gap between the last input enable and the first output; the other
    // entries are single IDs next to a range's edge. A range moved by one at such an edge is
    // noticed here.
    constexpr IdRange kAround[] = {{3320, 3320}, {7358, 7604}, {7645, 7645}, {10771, 10771}, {10780, 10780}};
    for (const IdRange& r : kAround)
        for (std::int32_t id = r.first; id <= r.last; ++id) {
            // If an ID here has become a command, the bounds above are out of date, so the test
            // stops at once and does not go on to report the entry.
            ASSERT_NE(catalogue::item(id).kind, catalogue::Kind::Command) << "ID " << id;
            EXPECT_FALSE(commands::entry(id).isCommand()) << "ID " << id << " " << catalogue::item(id).name;
        }
}

// Derives the expected variable from the command's name, which covers the rows that have no case
// of their own: read_DYLanguage_1 must carry DYLanguage_1 and nothing else.
TEST(DeviceAndInputCommands, EachCommandCarriesItsNamesake) {
    for (std::int32_t id : areaCommandIds()) {
        const std::string_view name = catalogue::item(id).name;
        SCOPED_TRACE(std::string(name));
        const commands::Entry& e = commands::entry(id);
        EXPECT_FALSE(e.isBlockAddressed());
        for (const commands::Item& it : commands::items(e)) {
            // A mask of 0 is expected on every item of the area, the two items of an output
            // included, because this loop runs before the outputs are skipped.
            EXPECT_EQ(it.mask, 0);
            EXPECT_EQ(catalogue::item(it.variable).kind, catalogue::Kind::Variable);
        }
        if (startsWith(stem(name), "AIOut_")) continue;  // the outputs carry value and status (see the cases)
        // The list must hold exactly one name, so a missing item and an extra one both fail. The
        // stem is cut at the first underscore only, which keeps later ones:
        // read_RBLockingCode_DIAGNOSTIC must carry the diagnostic variable, not RBLockingCode.
        EXPECT_EQ(variableNames(e), std::vector<std::string>{std::string(stem(name))});
    }
}

// Finds the read of each write by its distance in the IDs, confirms the pair by name and then
// compares the variables. A read without a write is legal and is not looked at.
TEST(DeviceAndInputCommands, WriteTwinCarriesTheItemsOfItsRead) {
    // Counts the pairs compared, so that the test cannot pass by finding no writes. The 130
    // enables in the total are 3 * 5 for SV, 3 * 5 for AV, 5 * 10 for SX and 5 * 10 for AX.
    int twins = 0;
    for (std::int32_t id : areaCommandIds()) {
        const std::string_view name = catalogue::item(id).name;
        if (!startsWith(name, "write_")) continue;
        SCOPED_TRACE(std::string(name));
        // the outputs' read is twenty IDs before its write; every other read directly precedes it
        const std::int32_t readId = startsWith(stem(name), "AIOut_") ? id - 20 : id - 1;
        // Proves the distance before it is used: 7625 - 20 = 7605 must be read_AIOut_1, and 3322 -
        // 1 = 3321 must be read_RBDeviceName. A row inserted between the two of a pair stops the
        // test here.
        ASSERT_EQ(std::string("read_") + std::string(stem(name)), catalogue::item(readId).name);
        EXPECT_EQ(variableNames(commands::entry(id)), variableNames(commands::entry(readId)));
        ++twins;
    }
    // 97 block parameters, 40 input sources and list selectors, 130 enables, 20 outputs, the diagnostic locking code
    EXPECT_EQ(twins, 97 + 40 + 130 + 20 + 1);
}

// An address belongs to one parameter; only these addresses also carry a second variable.
TEST(DeviceAndInputCommands, AddressesAreSharedOnlyWhereTheDeviceSaysSo) {
    // Keys are slot and index. Six of the entries pair a block count with its diagnostic copy and
    // one does so for the locking code; the other two are indices 85 and 86 of slot 1, where
    // analog input 1 meets the display's software versions.
    const std::map<std::pair<int, int>, std::set<std::string>> shared = {
        {{0, 34}, {"RBLockingCode", "RBLockingCode_DIAGNOSTIC"}},
        {{1, 85}, {"RBDisplaySWVersion", "AIInputSource_1"}},
        {{1, 86}, {"RBDisplayMainSWVersion", "AILSInputValue_1"}},
        {{0, 137}, {"RBActualNumberOfUSBlocks", "RBActualNumberOfUSBlocks_DIAGNOSTIC"}},
        {{0, 139}, {"RBActualNumberOfCOBlocks", "RBActualNumberOfCOBlocks_DIAGNOSTIC"}},
        {{0, 146}, {"RBActualNumberOfLEBlocks", "RBActualNumberOfLEBlocks_DIAGNOSTIC"}},
        {{0, 166}, {"RBActualNumberOfDYBlocks", "RBActualNumberOfDYBlocks_DIAGNOSTIC"}},
        {{0, 135}, {"RBActualNumberOfAIBlocks", "RBActualNumberOfAIBlocks_DIAGNOSTIC"}},
        {{0, 145}, {"RBActualNumberOfSYBlocks", "RBActualNumberOfSYBlocks_DIAGNOSTIC"}},
    };
    // Collects the variables seen at each address. A set is used because a read and its write name
    // the same variable and must count once.
    std::map<std::pair<int, int>, std::set<std::string>> found;
    for (std::int32_t id : areaCommandIds()) {
        const commands::Entry& e = commands::entry(id);
        // Only the first item stands for the command, so an output adds its value and not its
        // status; otherwise each output address would seem to be shared. The block is left out of
        // the key because no command of this area is block-addressed. Taking the front relies on
        // the entry having at least one item.
        found[{e.address.slot, e.address.index}].insert(variableNames(e).front());
    }
    for (const auto& [address, variables] : found) {
        SCOPED_TRACE("slot " + std::to_string(address.first) + " index " + std::to_string(address.second));
        const auto it = shared.find(address);
        // An address that is not listed must have exactly one variable. A listed one must have
        // exactly the listed set, so it fails both when a third variable joins and when one of the
        // two moves away.
        if (it == shared.end())
            EXPECT_EQ(variables.size(), 1u);
        else
            EXPECT_EQ(variables, it->second);
    }
}

}  // namespace
