// Tests of the command rows of the physical and profile physical blocks, the twenty analog-input
// blocks, function block 1, the physical-block identification reads and the order-code read.
// Commands and variables are named through the catalogue, so a row that points at the wrong ID fails
// here by name.
#include "definitions/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using catalogue::item;
using K = catalogue::Kind;

// The ID ranges this area owns: the identification, profile and analog-input items, and function
// block 1 with the physical block and the order code.
constexpr std::int32_t kRanges[][2] = {{catalogue::kFirstId, 1659}, {11272, catalogue::kLastId}};

// The map is built on the first call and shared by later ones. It covers the whole catalogue, not
// just kRanges, because commands here refer to blocks and shared variables by name. emplace keeps
// the first entry, so if two items had the same name, the lower ID would win.
const std::map<std::string, std::int32_t>& idsByName() {
    static const std::map<std::string, std::int32_t> ids = [] {
        std::map<std::string, std::int32_t> map;
        for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) map.emplace(item(id).name, id);
        return map;
    }();
    return ids;
}

// An unknown name records a failure but does not stop the test, since EXPECT_NE is non-fatal. The
// caller carries on with 0, so its later checks may fail as well; the "no item named" message is
// the one to read first.
std::int32_t idOf(const std::string& name) {
    const auto it = idsByName().find(name);
    EXPECT_NE(it, idsByName().end()) << "no item named " << name;
    return it == idsByName().end() ? 0 : it->second;
}

// Both bounds of each range are inclusive. The area is selected by the catalogue's kind and not by
// the command table, so a command whose table row is absent is still visited by the tests that
// loop over this list.
std::vector<std::int32_t> areaCommands() {
    std::vector<std::int32_t> ids;
    for (const auto& range : kRanges)
        for (std::int32_t id = range[0]; id <= range[1]; ++id)
            if (item(id).kind == K::Command) ids.push_back(id);
    return ids;
}

// The numbers 5 and 6 are the lengths of the two prefixes, so "write_func1_AI_out" gives
// "func1_AI_out". A name with neither prefix gives an empty string.
std::string stemOf(std::string_view name) {
    if (name.starts_with("read_")) return std::string(name.substr(5));
    if (name.starts_with("write_")) return std::string(name.substr(6));
    return {};
}

// A data item as the test names it: variable name and mask.
struct Named {
    std::string variable;
    // The default lets a row be written as {"name"} and still be checked: it then expects mask 0,
    // and a non-zero mask in the table fails.
    std::int32_t mask = 0;
};

// Order and repeats are kept, because the expected lists are compared position by position and
// some records name the same filler variable several times.
std::vector<Named> namedItems(const commands::Entry& entry) {
    std::vector<Named> out;
    for (const commands::Item& it : commands::items(entry)) out.push_back({item(it.variable).name, it.mask});
    return out;
}

// Expected addressing and items of one command, all by name. An empty block name means slot-addressed.
struct Case {
    std::string command;
    std::string blockItem;
    // Compared only when blockItem is empty. Block-addressed rows carry 0 here, and that 0 is not
    // checked.
    std::int32_t slot;
    // Checked for both kinds of addressing.
    std::int32_t index;
    std::vector<Named> items;
};

// The ASSERT lines return from this function only, so a loop over cases goes on to the next
// command after a fatal failure. SCOPED_TRACE adds the command's name to failures raised inside.
void expectCommand(const Case& c) {
    SCOPED_TRACE(c.command);
    const commands::Entry& entry = commands::entry(idOf(c.command));
    ASSERT_TRUE(entry.isCommand());
    if (c.blockItem.empty()) {
        EXPECT_FALSE(entry.isBlockAddressed());
        EXPECT_EQ(entry.address.slot, c.slot);
    } else {
        EXPECT_TRUE(entry.isBlockAddressed());
        // The block is compared by the catalogue ID of its name, so an address holding another
        // block's ID fails even if the index is right.
        EXPECT_EQ(entry.address.block, idOf(c.blockItem));
    }
    EXPECT_EQ(entry.address.index, c.index);
    const std::vector<Named> actual = namedItems(entry);
    // This must be fatal: the loop below indexes both lists with one counter and would run past
    // the shorter one if the sizes differed.
    ASSERT_EQ(actual.size(), c.items.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].variable, c.items[i].variable) << "item " << i;
        EXPECT_EQ(actual[i].mask, c.items[i].mask) << "item " << i;
    }
}

TEST(ProfileBlockCommands, EveryCommandOfTheAreaHasAnEntryAndNoOtherItemHasOne) {
    // The per-ID comparison would still pass if a command vanished from the catalogue and the
    // table together. Counting each range and comparing with fixed totals catches that.
    int counts[2] = {0, 0};
    for (int r = 0; r < 2; ++r)
        for (std::int32_t id = kRanges[r][0]; id <= kRanges[r][1]; ++id) {
            const bool isCommand = item(id).kind == K::Command;
            EXPECT_EQ(commands::entry(id).isCommand(), isCommand) << id << " " << item(id).name;
            counts[r] += isCommand ? 1 : 0;
        }
    // The 34 per block are the 20 reads and 14 writes listed in kAnalogInputRecords, so the total
    // is 23 + 34 * 20 = 703.
    EXPECT_EQ(counts[0], 703);  // 23 identification and profile-block commands, 34 in each of 20 blocks
    EXPECT_EQ(counts[1], 54);   // 50 of function block 1, three physical-block reads, the order code
}

TEST(ProfileBlockCommands, EveryCommandCarriesData) {
    for (std::int32_t id : areaCommands()) {
        const std::string_view name = item(id).name;
        const commands::Entry& entry = commands::entry(id);
        // Without this check a command with no items would pass, because the loop below would have
        // nothing to look at.
        EXPECT_FALSE(commands::items(entry).empty()) << name;
        for (const commands::Item& it : commands::items(entry))
            EXPECT_EQ(item(it.variable).kind, K::Variable) << name << " carries " << it.variable;
    }
}

TEST(ProfileBlockCommands, AllButTheOrderCodeReadAddressABlockItem) {
    for (std::int32_t id : areaCommands()) {
        const commands::Entry& entry = commands::entry(id);
        // The order-code read is the one slot-addressed command of the area. It has to be skipped
        // before the assertion below, which would otherwise end the test.
        if (id == idOf("read_OrderCode_INFO")) {
            EXPECT_FALSE(entry.isBlockAddressed());
            continue;
        }
        ASSERT_TRUE(entry.isBlockAddressed()) << item(id).name;
        EXPECT_EQ(item(entry.address.block).kind, K::Block) << item(id).name;
    }
}

// Where the stem of a command's name is a variable, the command transfers exactly that variable.
TEST(ProfileBlockCommands, CommandNamedAfterAVariableCarriesThatVariableAlone) {
    // Commands whose stem is not a variable are skipped, so the count is needed to show that the
    // lookup really matched as many commands as expected.
    int checked = 0;
    for (std::int32_t id : areaCommands()) {
        const auto variable = idsByName().find(stemOf(item(id).name));
        // For example, read_AI_01_st_rev has the stem AI_01_st_rev, which is a variable and gets
        // checked. A stem that names no item, or an item of another kind, is passed over here.
        if (variable == idsByName().end() || item(variable->second).kind != K::Variable) continue;
        const auto items = commands::items(commands::entry(id));
        // Fatal because items[0] is read next, which needs at least one item.
        ASSERT_EQ(items.size(), 1u) << item(id).name;
        EXPECT_EQ(items[0].variable, variable->second) << item(id).name;
        EXPECT_EQ(items[0].mask, 0) << item(id).name;
        ++checked;
    }
    // 18 of the profile physical block, 21 per analog-input block, 31 of function block 1, 3 of the
    // physical block
    EXPECT_EQ(checked, 18 + 21 * 20 + 31 + 3);
}

// A write command has the data items of the read command of the same stem; the one
// exception is the out-scale write of function block 1, whose two reads each keep half of the record.
TEST(ProfileBlockCommands, WriteCommandMatchesItsReadTwin) {
    int twins = 0;
    for (std::int32_t id : areaCommands()) {
        const std::string name = item(id).name;
        if (!name.starts_with("write_")) continue;
        SCOPED_TRACE(name);
        const auto w = commands::items(commands::entry(id));
        // If a write had no read of the same stem, idOf would report the name it could not find.
        const auto r = commands::items(commands::entry(idOf("read_" + stemOf(name))));
        // The sizes are compared first, and the loop runs only while same holds, so r[i] is not
        // reached when the lists differ in length. It stops at the first differing item.
        bool same = w.size() == r.size();
        for (std::size_t i = 0; same && i < w.size(); ++i)
            same = w[i].variable == r[i].variable && w[i].mask == r[i].mask;
        // This works in both directions: every other write must match its read, and
        // write_func1_AI_out_scale must differ. Its read has filler variables in third and fourth
        // place where the write has the unit and the decimal point. Making the two equal would
        // fail here.
        EXPECT_EQ(same, name != "write_func1_AI_out_scale");
        ++twins;
    }
    // The 14 are the records with hasWrite set in kAnalogInputRecords, giving 6 + 280 + 20 = 306
    // pairs.
    EXPECT_EQ(twins, 6 + 14 * 20 + 20);
}

TEST(ProfileBlockCommands, OnlyTheStatusBytesOfFunctionBlock1CarryMasks) {
    const std::vector<std::string> masked = {"read_func1_AI_out", "read_func1_AI_out_DIAGNOSTIC", "write_func1_AI_out",
                                             "read_func1_AI_simulate", "write_func1_AI_simulate"};
    // Each listed command must have exactly two masked items, and every other command of the area
    // none. A new masked row therefore needs its name added to the list above.
    for (std::int32_t id : areaCommands()) {
        int nonZero = 0;
        for (const commands::Item& it : commands::items(commands::entry(id))) nonZero += it.mask != 0 ? 1 : 0;
        const bool expected = std::find(masked.begin(), masked.end(), item(id).name) != masked.end();
        EXPECT_EQ(nonZero, expected ? 2 : 0) << item(id).name;
    }
}

TEST(ProfileBlockCommands, IdentificationAndProfilePhysicalBlockRows) {
    // Filler variables shared between records. read__LWR__profile_rev names them eleven times
    // around a single variable of its own, seven before it and four after, so its position in the
    // list is part of what is tested.
    const std::string b8 = "__LWR__dummy__8bit", b16 = "__LWR__dummy__16bit", b32 = "__LWR__dummy__32bit";
    const Case cases[] = {
        {"read__LWR__phys_device_man_id", "physical_block", 0, 10, {{"__LWR__phys_device_man_id"}}},
        {"read__LWR__phys_device_id", "physical_block", 0, 11, {{"__LWR__phys_device_id"}}},
        {"read__LWR__software_rev", "physical_block", 0, 8, {{"__LWR__phys_software_rev"}}},
        {"read__LWR__profile_rev",
         "physical_block",
         0,
         0,
         {{b8}, {b8}, {b8}, {b8}, {b32}, {b16}, {b16}, {"__LWR__phys_profile_rev"}, {b8}, {b16}, {b16}, {b8}}},
        {"read_profile_phys_st_rev", "profile_phys_block", 0, 1, {{"profile_phys_st_rev"}}},
        {"write_profile_phys_target_mode", "profile_phys_block", 0, 5, {{"profile_phys_target_mode"}}},
        {"read_profile_phys_mode", "profile_phys_block", 0, 6, {{"profile_phys_actual_mode"}, {"dummy_2_bytes"}}},
        {"read_profile_phys_device_ser_num", "profile_phys_block", 0, 12, {{"profile_phys_device_ser_num"}}},
        {"write_profile_phys_ident_number", "profile_phys_block", 0, 24, {{"profile_phys_ident_number"}}},
        {"read_phys_device_man_id", "physical_block", 0, 10, {{"phys_device_man_id"}}},
        {"read_phys_device_id", "physical_block", 0, 11, {{"phys_device_id"}}},
        {"read_phys_software_rev", "physical_block", 0, 8, {{"phys_software_rev"}}},
        {"read_OrderCode_INFO",
         "",
         0,
         238,
         {{"OrderCode_TLX40"},
          {"OrderCode_Approval"},
          {"OrderCode_Application"},
          {"OrderCode_Housing"},
          {"OrderCode_Operation"},
          {"OrderCode_Powersupply"},
          {"OrderCode_Levelinputs"},
          {"OrderCode_Outputs"},
          {"OrderCode_Language"},
          {"OrderCode_Extras"},
          {"OrderCode_Customerspecific"}}},
    };
    for (const Case& c : cases) expectCommand(c);
}

// The records of an analog-input block, by name: the read command's stem, its relative index and its
// data items ("~" stands for the block's own prefix AI_kk_; other names are shared items).
struct AnalogInputRecord {
    const char* stem;
    std::int32_t index;
    std::vector<std::string> items;
    // False means that only the read is checked for this record; a write command for it would show
    // up in the count of the area's commands instead.
    bool hasWrite;
};

// clang-format off
const AnalogInputRecord kAnalogInputRecords[] = {
    {"st_rev", 1, {"~st_rev"}, false},
    {"tag_desc", 2, {"~tag_desc"}, true},
    {"target_mode", 5, {"~target_mode"}, true},
    {"mode", 6, {"~actual_mode", "dummy_2_bytes"}, false},
    {"out", 10, {"~out_value", "~out_status"}, true},
    {"pv_scale", 11, {"~pv_scale_upper_range_value", "~pv_scale_lower_range_value"}, true},
    {"out_scale",
     12,
     {"~out_scale_at_100_percent", "~out_scale_at_0_percent", "~out_scale_unit", "~out_scale_decimalpoint"},
     true},
    {"pv_ftime", 16, {"~pv_ftime"}, true},
    {"FSafeType", 17, {"~FSafeType"}, true},
    {"FSafeValue", 18, {"~FSafeValue"}, true},
    {"alarm_hys", 19, {"~alarm_hys"}, true},
    {"hi_hi_lim", 21, {"~hi_hi_lim"}, true},
    {"hi_lim", 23, {"~hi_lim"}, true},
    {"lo_lim", 25, {"~lo_lim"}, true},
    {"lo_lo_lim", 27, {"~lo_lo_lim"}, true},
    {"hi_hi_alm", 30, {"dummy_1_byte", "~hi_hi_alm_state", "dummy_8_bytes", "dummy_2_bytes", "~hi_hi_alm_value"}, false},
    {"hi_alm", 31, {"dummy_1_byte", "~hi_alm_state", "dummy_8_bytes", "dummy_2_bytes", "~hi_alm_value"}, false},
    {"lo_alm", 32, {"dummy_1_byte", "~lo_alm_state", "dummy_8_bytes", "dummy_2_bytes", "~lo_alm_value"}, false},
    {"lo_lo_alm", 33, {"dummy_1_byte", "~lo_lo_alm_state", "dummy_8_bytes", "dummy_2_bytes", "~lo_lo_alm_value"}, false},
    {"simulate", 34, {"~simulate_status", "~simulate_value", "~simulation_enabled"}, true},
};
// clang-format on

TEST(ProfileBlockCommands, AnalogInputBlocksFirstMiddleAndLast) {
    for (int k : {1, 10, 20}) {
        char prefix[8];
        // The number is padded to two digits, so k = 1 gives "AI_01_": six characters and the
        // terminator, which fit the eight-byte buffer.
        std::snprintf(prefix, sizeof prefix, "AI_%02d_", k);
        // Five characters drop the trailing underscore, giving "block_AI_01".
        const std::string block = std::string("block_") + std::string(prefix, 5);
        // Blocks start at ID 60 and lie 80 IDs apart: 60, 780 and 1580 for the three tested here.
        // Block 20 thus spans 1580 to 1659, the end of the first range.
        ASSERT_EQ(idOf(block), 60 + 80 * (k - 1));
        int commandsChecked = 0;
        for (const AnalogInputRecord& record : kAnalogInputRecords) {
            // The command name is filled in below, once for the read and once for the write, which
            // share block, index and items. The 0 is the unused slot.
            Case c{"", block, 0, record.index, {}};
            // For block 10, "~out_value" becomes "AI_10_out_value", while "dummy_2_bytes" has no
            // marker and stays as it is. Masks keep their default of 0.
            for (const std::string& name : record.items)
                c.items.push_back({name[0] == '~' ? prefix + name.substr(1) : name});
            for (const char* op : {"read_", "write_"}) {
                if (op[0] == 'w' && !record.hasWrite) continue;
                c.command = op + std::string(prefix) + record.stem;
                expectCommand(c);
                ++commandsChecked;
            }
        }
        // Guards the record table itself: dropping a record or clearing a hasWrite flag would
        // otherwise just check fewer commands without failing.
        EXPECT_EQ(commandsChecked, 34);
    }
}

// Several commands share an index but differ in items. At index 12, read_func1_AI_out_scale
// returns the two range values and read_func1_AI_out_scale_2 the unit and decimal point, each with
// fillers for the other half, while the write sends all four.
TEST(ProfileBlockCommands, FunctionBlock1Rows) {
    const std::string fb = "function_block_1";
    // The masks split one byte without overlap: 252 is the upper six bits and 3 the lower two,
    // together 255. The quality item comes before the limit item in each row that uses them.
    const Named quality{"func1_AI_out_status_quality", 252}, limit{"func1_AI_out_status_limit", 3};
    const Named simQuality{"func1_AI_simulate_status_quality", 252}, simLimit{"func1_AI_simulate_status_limit", 3};
    // clang-format off
    const Case cases[] = {
        {"read_func1_AI_pv_ftime", fb, 0, 16, {{"func1_AI_pv_ftime"}}},
        {"write_func1_AI_channel", fb, 0, 14, {{"func1_AI_channel"}}},
        {"read_func1_AI_blk",
         fb,
         0,
         0,
         {{"func1_AI_blk_reserve"},
          {"func1_AI_blk_object"},
          {"func1_AI_blk_parent_class"},
          {"func1_AI_blk_class"},
          {"func1_AI_blk_dd_reference"},
          {"func1_AI_blk_dd_rev"},
          {"func1_AI_blk_profile"},
          {"func1_AI_blk_profile_rev"},
          {"func1_AI_blk_execution_time"},
          {"func1_AI_blk_num_parameters"},
          {"func1_AI_blk_index_view_1"},
          {"func1_AI_blk_num_view_lists"}}},
        {"read_func1_AI_mode", fb, 0, 6, {{"func1_AI_actual_mode"}, {"func1_AI_permitted_mode"}, {"func1_AI_normal_mode"}}},
        {"write_func1_AI_batch_information",
         fb,
         0,
         8,
         {{"func1_AI_batch_id"}, {"func1_AI_batch_unit"}, {"func1_AI_batch_operation"}, {"func1_AI_batch_phase"}}},
        {"read_func1_AI_out", fb, 0, 10, {{"func1_AI_out_value"}, quality, limit}},
        {"read_func1_AI_out_DIAGNOSTIC", fb, 0, 10, {{"func1_AI_out_value_DIAGNOSTIC"}, quality, limit}},
        {"write_func1_AI_out", fb, 0, 10, {{"func1_AI_out_value"}, quality, limit}},
        {"read_func1_AI_out_scale",
         fb,
         0,
         12,
         {{"func1_AI_out_upper_range_value"},
          {"func1_AI_out_lower_range_value"},
          {"dummy_2bytes_value"},
          {"dummy_1byte_value"}}},
        {"read_func1_AI_out_scale_2",
         fb,
         0,
         12,
         {{"dummy_float_value"}, {"dummy_float_value"}, {"func1_AI_out_unit"}, {"func1_AI_out_decimal_point"}}},
        {"write_func1_AI_out_scale",
         fb,
         0,
         12,
         {{"func1_AI_out_upper_range_value"},
          {"func1_AI_out_lower_range_value"},
          {"func1_AI_out_unit"},
          {"func1_AI_out_decimal_point"}}},
        {"read_func1_AI_lin_type", fb, 0, 13, {{"func1_AI_lin_type"}}},
        {"write_func1_AI_lo_lo_lim", fb, 0, 27, {{"func1_AI_lo_lo_lim"}}},
        {"read_func1_AI_hi_hi_alm",
         fb,
         0,
         30,
         {{"func1_AI_hi_hi_alm_unacknowledged"},
          {"func1_AI_hi_hi_alm_state"},
          {"func1_AI_hi_hi_alm_time_stamp"},
          {"func1_AI_hi_hi_alm_subcode"},
          {"func1_AI_hi_hi_alm_value"}}},
        {"read_func1_AI_lo_lo_alm",
         fb,
         0,
         33,
         {{"func1_AI_lo_lo_alm_unacknowledged"},
          {"func1_AI_lo_lo_alm_state"},
          {"func1_AI_lo_lo_alm_time_stamp"},
          {"func1_AI_lo_lo_alm_subcode"},
          {"func1_AI_lo_lo_alm_value"}}},
        {"read_func1_AI_simulate",
         fb,
         0,
         34,
         {simQuality, simLimit, {"func1_AI_simulate_value"}, {"func1_AI_simulation_enabled"}}},
        {"write_func1_AI_simulate",
         fb,
         0,
         34,
         {simQuality, simLimit, {"func1_AI_simulate_value"}, {"func1_AI_simulation_enabled"}}},
        {"write_func1_AI_out_unit_text", fb, 0, 35, {{"func1_AI_out_unit_text"}}},
    };
    // clang-format on
    for (const Case& c : cases) expectCommand(c);
}

}  // namespace
