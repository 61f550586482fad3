// Tests of the item catalogue: completeness, the kind/type/class totals of the device description,
// the builders' ranges and the names at the IDs the rest of the module relies on.
#include "definitions/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using catalogue::Entry;
using catalogue::item;
using catalogue::kFirstId;
using catalogue::kItems;
using catalogue::kLastId;
using catalogue::kTableSize;
using K = catalogue::Kind;

// Number of items of `kind` with lo <= ID <= hi.
int countKind(K kind, int lo = kFirstId, int hi = kLastId) {
    // Both ends are included, so a range with lo > hi counts zero. The defaults cover every real
    // item and leave out row 0, which is marked as a variable and would add one to that kind's
    // count.
    int n = 0;
    for (int id = lo; id <= hi; ++id) n += item(id).kind == kind ? 1 : 0;
    return n;
}

// The ordered set lets a caller read the lowest ID of a kind from begin() and the highest from
// rbegin(), and compare the whole set with one written out by ranges. An absent kind gives an
// empty set, so callers must check before dereferencing either end.
std::set<int> idsOfKind(K kind) {
    std::set<int> ids;
    for (int id = kFirstId; id <= kLastId; ++id)
        if (item(id).kind == kind) ids.insert(id);
    return ids;
}

// substr cuts the length down to what s holds, so a name shorter than the prefix compares unequal
// instead of throwing: "rea" against "read_" is false.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Used to group names that differ by case alone. It returns a copy, so the table's own characters
// stay as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char comes first because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Pads to two digits as the block and slot names do: 7 gives "07" and 12 gives "12". Callers pass
// 1 to 20.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Instance k of a channel name: its one "_1" instance marker becomes "_k".
std::string channelName(std::string_view name1, int k) {
    // The first "_1" is the one replaced, so the marker must come before any other "_1" in the
    // name. With k = 4, "USSensorValue_mm_1_SERVICE" becomes "USSensorValue_mm_4_SERVICE". If
    // there is no marker, pos is npos and replace throws std::out_of_range, which fails the
    // calling test.
    std::string s(name1);
    const auto pos = s.find("_1");
    return s.replace(pos, 2, "_" + std::to_string(k));
}

// Lookup by ID rests on the row index being the ID. Checking that for each row also proves that no
// ID is missing or repeated, so the other tests can walk the IDs and trust their counts.
TEST(CatalogueTable, RowIsItsIdAndEveryIdOccursOnce) {
    // 11412 items plus the placeholder in row 0. The size is asserted first, since a different
    // size would make the checks at the end of the table meaningless.
    ASSERT_EQ(kTableSize, 11413);
    // The fatal form stops at the first row out of place. One inserted or dropped row shifts all
    // rows after it and would otherwise report thousands of failures.
    for (int id = 0; id < kTableSize; ++id) ASSERT_EQ(kItems[id].id, id) << "row " << id;
    // Row 0 stands for "no item". It has the kind Variable but the type -1 and no class bits, a
    // combination no real variable has, and isItemId refuses it.
    const Entry& none = kItems[0];
    EXPECT_EQ(none.kind, K::Variable);
    // The view makes the comparison go by characters. EXPECT_EQ on two char pointers would compare
    // addresses, which is why names are wrapped like this throughout the tests.
    EXPECT_EQ(std::string_view(none.name), "");
    EXPECT_EQ(none.type, -1);
    EXPECT_EQ(none.classMask, 0u);
    EXPECT_FALSE(catalogue::isItemId(0));
    EXPECT_TRUE(catalogue::isItemId(1));
    EXPECT_TRUE(catalogue::isItemId(11412));
    EXPECT_FALSE(catalogue::isItemId(11413));
}

// The table the declarations expand to is, row for row, the table as it stood when every row was
// written out: the text "id kind name type 0xmask" of all rows (row 0 included), one line each, has
// the length, line count and 64-bit FNV-1a hash of that table's text.
TEST(CatalogueTable, ExpandedTableIsTheTableWrittenOutRowByRow) {
    // Builds one long text from all rows so that a change to any field of any row alters the hash.
    // The format string is part of the expected values: changing a space or the order of fields
    // changes the size and the hash although the table is the same.
    std::string text;
    for (const Entry& e : kItems) {
        char line[256];
        // snprintf cuts a line that would exceed the buffer. Such a line would lose its newline,
        // so the line count below would come out short.
        std::snprintf(line, sizeof line, "%d %d %s %d 0x%x\n", e.id, static_cast<int>(e.kind), e.name, e.type,
                      e.classMask);
        text += line;
    }
    // FNV-1a starts from the 64-bit offset basis, then for each byte does the XOR before the
    // multiplication by the FNV prime. The unsigned product wraps modulo 2^64, as the algorithm
    // requires.
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Reading the bytes as unsigned char keeps a byte above 0x7f from being sign-extended into the
    // upper bits of the hash.
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3u;
    // The size and the line count come before the hash because they hint at the kind of change: a
    // different line count means rows were added or lost, while equal counts with a different hash
    // mean that something was altered in place. A deliberate change to the table needs all three
    // values renewed.
    EXPECT_EQ(text.size(), 436666u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11413);
    EXPECT_EQ(hash, 0x1fb17e96048394c3u);
}

// Code that looks items up by name without regard to case has to know about the one pair that
// would collide, so the test pins that pair as well as the exact uniqueness of the names.
TEST(CatalogueTable, NamesAreUniqueIdentifiersAndOnlyOnePairDiffersByCaseAlone) {
    // Views are enough here because they point at the table's own characters, which outlive the
    // test. The map below needs real strings, as lower() returns a temporary.
    std::set<std::string_view> names;
    std::map<std::string, std::vector<int>> byLower;
    for (int id = kFirstId; id <= kLastId; ++id) {
        const std::string_view name = item(id).name;
        ASSERT_FALSE(name.empty()) << id;
        for (char c : name) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << id << " " << name;
        // insert reports false in its second member when the name is already there, so the failure
        // appears at the later of the two IDs.
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name << " at " << id;
        // IDs are appended in rising order, so the list of each lowered name is sorted and can be
        // compared with a literal list.
        byLower[lower(name)].push_back(id);
    }
    std::vector<std::vector<int>> caseTwins;
    for (const auto& [key, ids] : byLower)
        if (ids.size() > 1) caseTwins.push_back(ids);
    // Asserted before the element is read, since caseTwins[0] on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(caseTwins.size(), 1u);
    EXPECT_EQ(caseTwins[0], (std::vector<int>{10232, 11412}));  // DTM_diagnosis_menu, DTM_DIAGNOSIS_MENU
}

// Pins for each kind how many items it has and where its first and last stand. Items of other
// kinds may lie between those two, so firstId and lastId are bounds and not a dense range: the
// methods run from 98 to 11407 but number 160.
TEST(CatalogueTable, KindCountsAndKindRanges) {
    struct Row {
        K kind;
        int count, firstId, lastId;
        const char* firstName;
        const char* lastName;
    };
    const Row rows[] = {
        {K::Variable, 4354, 1, 11410, "__LWR__phys_device_man_id", "PrintActivate"},
        {K::Command, 5482, 2, 11403, "read__LWR__phys_device_man_id", "read_OrderCode_INFO"},
        {K::Menu, 864, 22, 11412, "MenuProfile", "DTM_DIAGNOSIS_MENU"},
        {K::Method, 160, 98, 11407, "method_check_AI_01_alarm_hys", "post_read_phys_device_id"},
        {K::Refresh, 328, 128, 11411, "AI_01_REFRESH_st_rev", "RBOrderCode23_refresh"},
        {K::Unit, 91, 10790, 11311, "USDistanceUnit16_1_relation", "AI_1_OUT_SCALE_UNIT"},
        {K::Collection, 89, 3137, 11239, "LinearisationTables", "func1_blank"},
        {K::Block, 23, 27, 11393, "profile_phys_block", "physical_block"},
        {K::ItemArray, 21, 2477, 7645, "XValue_00_00", "variable_array_DynamicInstanz_L"},
    };
    // The total closes the argument. Each ID has one kind, so if the nine counts add up to 11412,
    // the number of IDs, no item is left for a tenth kind.
    int total = 0;
    for (const Row& r : rows) {
        const auto ids = idsOfKind(r.kind);
        SCOPED_TRACE(r.firstName);
        EXPECT_EQ(static_cast<int>(ids.size()), r.count);
        // Stops before begin() and rbegin() are dereferenced on an empty set.
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(*ids.begin(), r.firstId);
        EXPECT_EQ(*ids.rbegin(), r.lastId);
        EXPECT_EQ(std::string_view(item(r.firstId).name), std::string_view(r.firstName));
        EXPECT_EQ(std::string_view(item(r.lastId).name), std::string_view(r.lastName));
        total += r.count;
    }
    EXPECT_EQ(total, 11412);  // no other kind value occurs
}

// The three maps are compared whole, so a type or mask value that is not listed fails as surely as
// a wrong count. The totals of types and of masks each add up to the 4354 variables.
TEST(CatalogueTable, TypeAndClassMaskTotalsOfTheVariables) {
    std::map<int, int> types;
    std::map<std::uint32_t, int> masks;
    std::map<int, int> classCodes;
    for (int id = kFirstId; id <= kLastId; ++id) {
        const Entry& e = item(id);
        if (e.kind != K::Variable) {
            // Type and class mask have meaning for variables alone. Every other kind must carry -1
            // and 0, so a row with a mask but the wrong kind is caught here.
            EXPECT_EQ(e.type, -1) << id;
            EXPECT_EQ(e.classMask, 0u) << id;
            continue;
        }
        ++types[e.type];
        ++masks[e.classMask];
        // Counts each class bit separately, so a variable with several bits is counted once per
        // bit. Bit 9, for example, is set in 0x4200, 0x8200, 0x202 and 0xa00, which gives 290 + 44
        // + 333 + 10 = 677. The shift binds tighter than the &, so the expression tests the lowest
        // bit of the shifted mask.
        for (int bit = 0; bit < 32; ++bit)
            if (e.classMask >> bit & 1u) ++classCodes[bit];
    }
    EXPECT_EQ(types, (std::map<int, int>{{0, 2074}, {2, 420}, {3, 720}, {4, 976}, {5, 5}, {7, 155}, {18, 4}}));
    EXPECT_EQ(masks, (std::map<std::uint32_t, int>{{0x4000, 792},
                                                   {0x1000, 1222},
                                                   {0x4200, 290},
                                                   {0x8200, 44},
                                                   {0x4800, 44},
                                                   {0x800, 1619},
                                                   {0x202, 333},
                                                   {0xa00, 10}}));
    // These figures follow from the mask totals above and must be changed along with them. Their
    // sum exceeds the number of variables because many masks have two bits set.
    EXPECT_EQ(classCodes, (std::map<int, int>{{1, 333}, {9, 677}, {11, 1673}, {12, 1222}, {14, 1126}, {15, 44}}));
}

// The variable builders' shares and the breakdown that each states for its own range.
TEST(CatalogueTable, VariableBuilderRangesAndTheirTotals) {
    // lo and hi are inclusive IDs, and count is the number of variables among them. The four
    // shares follow each other without a gap from 1 to 11410, and 1000 + 1000 + 1000 + 1354 gives
    // all 4354 variables.
    struct Share {
        int lo, hi, count;
        std::map<int, int> types;
        std::map<std::uint32_t, int> masks;
    };
    // clang-format off
    const std::vector<Share> shares = {
        {1, 2724, 1000, {{0, 589}, {2, 81}, {3, 88}, {4, 209}, {7, 33}},
         {{0x4000, 383}, {0x1000, 356}, {0x4200, 181}, {0x8200, 40}, {0x4800, 40}}},
        {2725, 7927, 1000, {{0, 486}, {2, 151}, {3, 109}, {4, 217}, {7, 37}},
         {{0x1000, 623}, {0x4000, 299}, {0x4200, 78}}},
        {7928, 8927, 1000, {{0, 366}, {2, 159}, {3, 221}, {4, 215}, {7, 39}},
         {{0x800, 666}, {0x1000, 173}, {0x202, 143}, {0x4000, 11}, {0xa00, 4}, {0x4200, 3}}},
        {8928, 11410, 1354, {{0, 633}, {2, 29}, {3, 302}, {4, 335}, {5, 5}, {7, 46}, {18, 4}},
         {{0x800, 953}, {0x202, 190}, {0x4000, 99}, {0x1000, 70}, {0x4200, 28}, {0xa00, 6}, {0x8200, 4}, {0x4800, 4}}},
    };
    // clang-format on
    for (const Share& s : shares) {
        SCOPED_TRACE(s.lo);
        std::map<int, int> types;
        std::map<std::uint32_t, int> masks;
        for (int id = s.lo; id <= s.hi; ++id) {
            // The ranges are ID ranges and also hold commands, menus and other kinds, whose type
            // -1 and mask 0 would add keys to the maps.
            if (item(id).kind != K::Variable) continue;
            ++types[item(id).type];
            ++masks[item(id).classMask];
        }
        EXPECT_EQ(countKind(K::Variable, s.lo, s.hi), s.count);
        // A type that does not occur in the range has no key at all, so the expected maps must
        // leave it out and not list it with a zero.
        EXPECT_EQ(types, s.types);
        EXPECT_EQ(masks, s.masks);
    }
    // The cut by count of the last two builders, and the areas each builder names.
    const struct {
        // The first two rows cut the last share into 1000 and 354 and overlap the later ones. The
        // remaining twenty do not overlap, and their counts add up to 4354, so together they
        // account for every variable.
        int lo, hi, count;
    } areas[] = {
        {8928, 9927, 1000},  {9928, 11410, 354},  {1, 21, 17},       {28, 57, 13},      {61, 1645, 620},
        {1664, 1725, 62},    {1727, 1805, 60},    {2497, 2724, 228}, {2725, 3136, 412}, {3201, 3280, 80},
        {7358, 7411, 54},    {7412, 7443, 32},    {7444, 7520, 77},  {7521, 7562, 42},  {7563, 7604, 42},
        {7667, 7796, 130},   {7797, 7927, 131},   {7928, 8077, 150}, {8078, 8193, 116}, {8194, 8235, 42},
        {8236, 10115, 1880}, {10116, 11410, 166},
    };
    // An area may hold other kinds too. 1727 to 1805 spans 79 IDs, of which 19 are polling check
    // methods, leaving the 60 variables expected.
    for (const auto& a : areas) EXPECT_EQ(countKind(K::Variable, a.lo, a.hi), a.count) << a.lo << "-" << a.hi;
    // Dense variable runs.
    for (const auto& [lo, hi] :
         std::vector<std::pair<int, int>>{{1664, 1725}, {2497, 3136}, {3201, 3280}, {7358, 7604}, {7667, 10139}})
        EXPECT_EQ(countKind(K::Variable, lo, hi), hi - lo + 1) << lo;
    // The validity functions' split of the variables.
    const struct {
        // One group may be made of several separate ID ranges, each inclusive, whose variables are
        // added up. No two ranges overlap, in a group or across groups, so no variable is counted
        // twice.
        std::vector<std::pair<int, int>> ranges;
        // The six counts add up to 4354, so each variable belongs to exactly one group. The two
        // counts of 940 are five channels of 188 variables each.
        int count;
    } validity[] = {
        {{{1, 1805}, {2497, 3280}, {7358, 7796}, {8078, 8235}, {10116, 10139}, {10771, 10789}, {11159, 11410}}, 2193},
        {{{7797, 7902}}, 106},
        {{{7903, 7956}}, 54},
        {{{7957, 8077}}, 121},
        {{{8236, 9175}}, 940},
        {{{9176, 10115}}, 940},
    };
    for (const auto& v : validity) {
        int n = 0;
        for (const auto& [lo, hi] : v.ranges) n += countKind(K::Variable, lo, hi);
        // The first ID of the group serves as its label in a failure message.
        EXPECT_EQ(n, v.count) << v.ranges.front().first;
    }
}

// Checks the commands in two independent ways: by regions of the ID space, with their share of
// reads, and by position in the sequence of all commands. A command moved within its region keeps
// the first check intact but can upset the second at a slice boundary.
TEST(CatalogueTable, CommandRegionsAndBuilderSlices) {
    const struct {
        // count is the number of commands in the region and reads is how many of them start with
        // "read_". The counts add up to 5482 and the reads to 3098.
        int lo, hi, count, reads;
    } regions[] = {
        {2, 59, 23, 17},          {60, 1659, 680, 400},    {1837, 2476, 640, 320},  {3321, 3617, 297, 200},
        {3618, 5877, 2260, 1330}, {5878, 7017, 1140, 600}, {7018, 11403, 442, 231},
    };
    int reads = 0, writes = 0;
    for (const auto& r : regions) {
        int n = 0, rd = 0;
        for (int id = r.lo; id <= r.hi; ++id) {
            if (item(id).kind != K::Command) continue;
            ++n;
            rd += startsWith(item(id).name, "read_") ? 1 : 0;
        }
        EXPECT_EQ(n, r.count) << r.lo;
        EXPECT_EQ(rd, r.reads) << r.lo;
        reads += rd;
        // Whatever does not start with "read_" is taken as a write. The test of the read twins
        // asserts that every command has one of the two prefixes, which is what makes this
        // subtraction valid.
        writes += n - rd;
    }
    EXPECT_EQ(reads, 3098);
    EXPECT_EQ(writes, 2384);
    // The range has 640 IDs, so every one of them is a command: 10 instances of 32 points, each
    // with a read and a write. Point 5 of instance 1 is therefore read at 1837 + 2 * 5 = 1847.
    EXPECT_EQ(countKind(K::Command, 1837, 2476), 640);
    EXPECT_EQ(countKind(K::Command, 3321, 7017), 7017 - 3321 + 1);
    // These are the IDs that the regions above leave out. Counts cannot be negative, so a sum of
    // zero means that each gap is free of commands and the regions are complete.
    EXPECT_EQ(countKind(K::Command, 1660, 1836) + countKind(K::Command, 2477, 3320) +
                  countKind(K::Command, 11404, 11412) + countKind(K::Command, 1, 1),
              0);

    // Slices of 1,000 commands in ID order, with the first and last command of each.
    std::vector<int> cmds;
    // Collected in ID order, because the slice checks index this list by position.
    for (int id = kFirstId; id <= kLastId; ++id)
        if (item(id).kind == K::Command) cmds.push_back(id);
    const std::pair<int, int> slices[] = {{2, 2133},    {2134, 3977}, {3978, 4977},
                                          {4978, 5977}, {5978, 6977}, {6978, 11403}};
    for (std::size_t s = 0; s < std::size(slices); ++s) {
        // Slice s starts at position s * 1000 of the command list, not at an ID. Slice 1 starts
        // with the command at position 1000, whose ID is 2134.
        EXPECT_EQ(cmds[s * 1000], slices[s].first);
        // The last slice is short: with 5482 commands, min(5482, 6000) - 1 picks position 5481,
        // while slice 0 ends at position 999.
        EXPECT_EQ(cmds[std::min(cmds.size(), (s + 1) * 1000) - 1], slices[s].second);
    }
}

// Every write command has its read command of the same stem; all but 22 stand right after it.
TEST(CatalogueTable, WriteCommandsFollowTheirReadTwins) {
    // Maps the stem, the name without its prefix, to the ID of the read command. It is filled in a
    // pass of its own so that a write standing before its read would still find it and fail on the
    // order check, not on a missing twin.
    std::map<std::string_view, int> readIds;
    for (int id = kFirstId; id <= kLastId; ++id)
        if (item(id).kind == K::Command && startsWith(item(id).name, "read_"))
            readIds[std::string_view(item(id).name).substr(5)] = id;
    std::vector<int> late;
    for (int id = kFirstId; id <= kLastId; ++id) {
        const std::string_view name = item(id).name;
        if (item(id).kind != K::Command) continue;
        // Holds every command to one of the two prefixes, so the names that pass the next check
        // are known to be reads.
        ASSERT_TRUE(startsWith(name, "read_") || startsWith(name, "write_")) << name;
        if (!startsWith(name, "write_")) continue;
        const auto twin = readIds.find(name.substr(6));
        // Fatal because twin is dereferenced right after. A read without a write is allowed and
        // not reported; there are 3098 reads for 2384 writes.
        ASSERT_NE(twin, readIds.end()) << name;
        EXPECT_LT(twin->second, id) << name;
        // Collects the writes that do not directly follow their read. The loop rises through the
        // IDs, so the list is already in the order of the expected one.
        if (twin->second != id - 1) late.push_back(id);
    }
    // The exceptions come from reads that are grouped or separated from their writes. The twenty
    // AIOut reads stand at 7605 to 7624 and the writes after them, so each pair is 20 IDs apart.
    // For the other two, a further read stands in between, such as read_func1_AI_out_DIAGNOSTIC at
    // 11356.
    std::vector<int> expected;
    for (int id = 7625; id <= 7644; ++id) expected.push_back(id);  // write_AIOut_1..20
    expected.push_back(11357);                                     // write_func1_AI_out
    expected.push_back(11365);                                     // write_func1_AI_out_scale
    EXPECT_EQ(late, expected);
}

// Writes out the complete ID sets of menus and methods and compares them with the table. A new
// menu or method therefore has to be entered here as well, or the set comparison fails.
TEST(CatalogueTable, MenuAndMethodIdsAreThoseOfTheValidityDispatch) {
    std::set<int> menus;
    auto addRange = [](std::set<int>& s, int lo, int hi) {
        for (int id = lo; id <= hi; ++id) s.insert(id);
    };
    addRange(menus, 22, 26);
    // Each of the 20 analog-input blocks takes 80 IDs and has 12 menus, one at offset 94 and
    // eleven from 129 to 139. For k = 19 that gives 1614 and 1649 to 1659.
    for (int k = 0; k < 20; ++k) {
        menus.insert(94 + 80 * k);
        addRange(menus, 129 + 80 * k, 139 + 80 * k);
    }
    addRange(menus, 1661, 1663);
    menus.insert(1726);
    addRange(menus, 3311, 3320);
    addRange(menus, 10216, 10770);
    for (int id : {10784, 10785, 11157, 11158, 11163, 11165, 11166, 11168, 11169}) menus.insert(id);
    addRange(menus, 11171, 11175);
    addRange(menus, 11240, 11271);
    addRange(menus, 11404, 11406);
    menus.insert(11412);
    // Checks the hand-written set itself. Ranges that overlapped by mistake would merge in the set
    // and make it smaller than 864.
    EXPECT_EQ(menus.size(), 864u);
    EXPECT_EQ(idsOfKind(K::Menu), menus);
    // The three partial counts, 259 + 286 + 269 = 814, leave out the 50 menus from 10784 on. The
    // last two split the run 10216 to 10770 into online and offline menus.
    EXPECT_EQ(countKind(K::Menu, 22, 3320), 259);
    EXPECT_EQ(countKind(K::Menu, 10216, 10501), 286);
    EXPECT_EQ(countKind(K::Menu, 10502, 10770), 269);

    std::set<int> methods;
    for (int k = 0; k < 20; ++k) methods.insert(98 + 80 * k);
    methods.insert(1660);
    // Ten channels with a step of 8 IDs, each having one check method for the empty value and,
    // four IDs later, one for the full value. Channel 9 (k = 8) has its first at 1730 + 64 = 1794.
    for (int k = 0; k < 10; ++k) {
        methods.insert(1730 + 8 * k);
        methods.insert(1734 + 8 * k);
    }
    addRange(methods, 3281, 3310);
    addRange(methods, 10140, 10215);
    for (int id : {10781, 10782, 10783, 10786, 10787, 11277, 11278, 11390, 11391, 11400, 11401, 11402, 11407})
        methods.insert(id);
    EXPECT_EQ(methods.size(), 160u);
    EXPECT_EQ(idsOfKind(K::Method), methods);
}

// Reduces the refresh and unit relations to runs in ID order. Items of other kinds between two
// relations are skipped and do not end a run; only a change between the two kinds does.
TEST(CatalogueTable, RelationsComeInRunsOfOneKind) {
    std::vector<std::pair<K, int>> runs;
    for (int id = kFirstId; id <= kLastId; ++id) {
        const K kind = item(id).kind;
        if (kind != K::Refresh && kind != K::Unit) continue;
        // The empty check has to come first, since back() on an empty vector is undefined.
        if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
        ++runs.back().second;
    }
    EXPECT_EQ(runs, (std::vector<std::pair<K, int>>{
                        {K::Refresh, 50}, {K::Unit, 90}, {K::Refresh, 277}, {K::Unit, 1}, {K::Refresh, 1}}));
    // The range holds 367 IDs, so it consists of relations without a gap: the run of 90 units from
    // 10790 to 10879 and the run of 277 refreshes after it.
    EXPECT_EQ(countKind(K::Refresh, 10790, 11156) + countKind(K::Unit, 10790, 11156), 367);
}

// The repeated families: every instance is instance 1 with its number put in, kind/type/mask unchanged.
TEST(CatalogueTable, InstanceFamiliesRepeatTheirFirstInstance) {
    // base is the ID of the first item of instance 1, stride the distance between instances and
    // size the number of items compared in each. In the families below size equals stride, so the
    // instances follow each other without gaps.
    struct Family {
        int base, stride, size, instances;
        bool channelMarker;  // "_1" marker; otherwise the analog-input block number "01"
    };
    const Family families[] = {
        {8236, 188, 188, 10, true},  // sensor and level channel variables
        {3618, 226, 226, 10, true},  // sensor channel commands
        {5878, 114, 114, 10, true},  // level channel commands
        {60, 80, 80, 20, false},     // analog-input blocks, all kinds
    };
    for (const Family& f : families) {
        // Starts at 2 because instance 1 is the pattern the others are compared with.
        for (int k = 2; k <= f.instances; ++k) {
            for (int p = 0; p < f.size; ++p) {
                const Entry& first = item(f.base + p);
                // Position p of instance k lies k - 1 strides after the same position in instance
                // 1. For the channel variables, k = 10 and p = 18 give 8236 + 188 * 9 + 18 = 9946,
                // USSensorValue_mm_10_SERVICE.
                const Entry& e = item(f.base + f.stride * (k - 1) + p);
                std::string expected;
                if (f.channelMarker) {
                    expected = channelName(first.name, k);
                } else {
                    expected = first.name;
                    // The block number is the first "01" in the name and is replaced by two
                    // digits, so AI_01_out_value at 71 corresponds to AI_20_out_value at 71 + 80 *
                    // 19 = 1591.
                    const auto pos = expected.find("01");
                    ASSERT_NE(pos, std::string::npos) << first.name;
                    expected.replace(pos, 2, twoDigits(k));
                }
                // Fatal, because a family that has slipped by one ID would fail at nearly every
                // position. The fields below are checked without stopping, as each may be wrong by
                // itself.
                ASSERT_EQ(std::string_view(e.name), expected) << "instance " << k << " position " << p;
                EXPECT_EQ(e.kind, first.kind);
                EXPECT_EQ(e.type, first.type);
                EXPECT_EQ(e.classMask, first.classMask);
            }
        }
    }
}

// From the quick-setup menu on, every online menu has its offline twin 269 IDs later; the first five
// offline menus are named irregularly (spot-checked below).
TEST(CatalogueTable, OnlineMenuFamiliesAndTheirOfflineTwins) {
    // Ends at 10501, the last online menu, whose twin is 10770, the last offline one. The twin's
    // name is the online name with "_OFFLINE" added.
    for (int id = 10238; id <= 10501; ++id)
        ASSERT_EQ(std::string_view(item(id + 269).name), std::string(item(id).name) + "_OFFLINE") << id;
    // The menu families put the instance number in place of the one digit 1 of instance 1's name.
    const struct {
        // A family may be interleaved with others: base and stride locate the group of each
        // instance, and position is the place of the menu within the group. Instance 10 of {10359,
        // 13, 12} is at 10359 + 13 * 9 + 12 = 10488, grpDebug_10_MENU.
        int base, stride, position, instances;
    } families[] = {{10220, 1, 0, 10},  {10288, 1, 0, 20},  {10311, 1, 0, 10},  {10329, 1, 0, 10},
                    {10339, 1, 0, 10},  {10490, 1, 0, 10},  {10241, 4, 0, 10},  {10241, 4, 3, 10},
                    {10359, 13, 0, 10}, {10359, 13, 9, 10}, {10359, 13, 12, 10}};
    for (const auto& f : families) {
        const std::string first = item(f.base + f.position).name;
        // The replacement below takes the first '1' it finds, so the pattern name must contain
        // exactly one for the result to be unambiguous.
        ASSERT_EQ(std::count(first.begin(), first.end(), '1'), 1) << first;
        for (int k = 2; k <= f.instances; ++k) {
            std::string expected = first;
            expected.replace(expected.find('1'), 1, std::to_string(k));
            EXPECT_EQ(std::string_view(item(f.base + f.stride * (k - 1) + f.position).name), expected);
        }
    }
}

// Compares kind and name at chosen IDs with literal values. The family tests compare instances
// with one another and would still pass if instance 1 itself were wrong; these fixed points tie
// the names to known IDs.
TEST(CatalogueTable, SpotChecks) {
    const struct {
        // Each row is the ID, the kind and the exact name. The rows are mostly grouped by area,
        // with many chosen at the first or last item of a block, where an error of one in a count
        // or stride shows first.
        int id;
        K kind;
        const char* name;
    } rows[] = {
        // builder seams
        {2724, K::Variable, "LEInputLevelManual_4_17"},
        {2725, K::Variable, "LE_InputVolume_4_18"},
        {7927, K::Variable, "parDVPBasicSetup3_7_I7"},
        {7928, K::Variable, "parDVPBasicSetup3_8_I7"},
        {8927, K::Variable, "LESensorValue_4"},
        {8928, K::Variable, "LESensorUnit16_4"},
        {9927, K::Variable, "USUnfilterdSensorValue_mm_9"},
        {9928, K::Variable, "USOperationMode_10"},
        {2133, K::Command, "read_XY_LE_Input_5_20"},
        {2134, K::Command, "write_XY_LE_Input_5_20"},
        {3977, K::Command, "read_SensorTypeResistance_Ohm_2"},
        {3978, K::Command, "read_SpecialMeasGlobalMessage_2"},
        {4977, K::Command, "read_USProfileRevision_7"},
        {4978, K::Command, "read_USOperationMode_7"},
        {5977, K::Command, "write_LEVAIntermediatLength_1"},
        {5978, K::Command, "read_LEVATable_1"},
        {6977, K::Command, "write_LEERMinCalibration_10"},
        {6978, K::Command, "read_LEERMaxCalibration_10"},
        // blocks, item arrays and analog-input blocks
        {60, K::Block, "block_AI_01"},
        {1580, K::Block, "block_AI_20"},
        {11272, K::Block, "function_block_1"},
        {2478, K::ItemArray, "YValue_00_00"},
        {2496, K::ItemArray, "YValue_09_00"},
        {541, K::Variable, "AI_07_st_rev"},
        {1645, K::Variable, "AI_20_simulation_enabled"},
        {91, K::Variable, "AI_01_FSafeValue"},
        {70, K::Command, "read_AI_01_mode"},
        {37, K::Command, "read_profile_phys_mode"},
        {382, K::Command, "read_AI_05_st_rev"},
        {550, K::Command, "read_AI_07_mode"},
        {1647, K::Command, "write_AI_20_simulate"},
        {94, K::Menu, "Tab_AI_01_FSafe"},
        {129, K::Menu, "MenuAI_01"},
        {130, K::Menu, "Menu_AI_01_simulation"},
        {734, K::Menu, "Tab_AI_09_FSafe"},
        {859, K::Menu, "Tab_AI_10_limits"},
        {1614, K::Menu, "Tab_AI_20_FSafe"},
        {1659, K::Menu, "Tab_AI_20_limits"},
        {738, K::Method, "method_check_AI_09_alarm_hys"},
        {818, K::Method, "method_check_AI_10_alarm_hys"},
        {1648, K::Refresh, "AI_20_REFRESH_st_rev"},
        // diagnosis, GSD and polling
        {1660, K::Method, "meth_Dummy"},
        {1663, K::Menu, "DTM_HeaderDummy"},
        {1726, K::Menu, "_LWRGSD_channel_module_setup"},
        {1727, K::Variable, "poll_LEEmptyValue_1"},
        {1794, K::Method, "check_poll_LEEmptyValue_9"},
        {1802, K::Method, "check_poll_LEEmptyValue_10"},
        {1806, K::Method, "check_poll_LEFullValue_10"},
        {1805, K::Variable, "CyclesForLEFullValue_10"},
        {1809, K::Refresh, "USSimDistanceMode_refresh"},
        {1810, K::Refresh, "USSimDistanceMode_2_refresh"},
        {1836, K::Refresh, "LELinearisation_2_refresh"},
        // linearisation
        {1837, K::Command, "read_XY_LE_Input_1_0"},
        {1847, K::Command, "read_XY_LE_Input_1_5"},
        {2412, K::Command, "write_XY_LE_Input_9_31"},
        {2413, K::Command, "read_XY_LE_Input_10_0"},
        {2476, K::Command, "write_XY_LE_Input_10_31"},
        {2688, K::Variable, "LEInputLevelManual_3_31"},
        {3136, K::Variable, "LEInputLevelManual_10_31"},
        {3141, K::Collection, "LinearisationArray_00"},
        {3144, K::Collection, "LinearisationMenu_00"},
        {3200, K::Collection, "LinearisationVariables_09_00"},
        {3206, K::Variable, "LECustomerUnit16_1_LOCAL"},
        {3270, K::Variable, "TofDeviceChannel10"},
        {3275, K::Variable, "LinTable1"},
        {3281, K::Method, "ReadTableFromDevice_00"},
        {3310, K::Method, "WriteTableToDevice_09"},
        {3311, K::Menu, "LinearisationMenu_00_00"},
        {3320, K::Menu, "LinearisationMenu_09_00"},
        // device, display and synchronisation blocks
        {3321, K::Command, "read_RBDeviceName"},
        {3329, K::Command, "read_RBSWVersion"},
        {3330, K::Command, "read_RBProductionData"},
        {3325, K::Command, "read_RBOrderCode"},
        {3334, K::Command, "read_RBDeviceTag"},
        {3363, K::Command, "read_RBActualError10"},
        {3364, K::Command, "read_RBLastError1"},
        {3439, K::Command, "read_RBCard8HardwareRevision"},
        {3459, K::Command, "write_RBMaxNumberOfAIBlocks"},
        {3460, K::Command, "read_RBActualNumberOfAIBlocks"},
        {3502, K::Command, "read_RBDeviceTag23"},
        {3504, K::Command, "read_RBOrderCode23"},
        {3510, K::Command, "write_RBIdentNumberSelector"},
        {3511, K::Command, "read_DYBlockTag_1"},
        {3536, K::Command, "write_DYInput1Source_1"},
        {3537, K::Command, "read_DYInput1Text_1"},
        {3574, K::Command, "write_DYInput10Text_1"},
        {3596, K::Command, "write_DYLSLanguages_1"},
        {3597, K::Command, "read_SYBlockTag_1"},
        {3617, K::Command, "write_SYVAService_1"},
        {7403, K::Variable, "RBHARTTranducerSerialNum"},
        {7404, K::Variable, "RBHARTPrivLableDistribut"},
        {7454, K::Variable, "USBlockTag_10"},
        {7520, K::Variable, "RefDistanceFound_mm_10"},
        {7541, K::Variable, "AIInputSource_20"},
        {7604, K::Variable, "AIOutStatus_AIOut_20"},
        {7795, K::Variable, "SXInput10Enable_5"},
        {7796, K::Variable, "AXInput10Enable_5"},
        {8059, K::Variable, "pardDisplaySettings2"},
        {8060, K::Variable, "pardDisplaySettings4"},
        {8148, K::Variable, "RBCard8HardwareRevision"},
        {8186, K::Variable, "RBActualNumberOfAXBlocks_DIAGNOSTIC"},
        {8193, K::Variable, "RBActualNumberOfHOBlocks"},
        {8225, K::Variable, "DYVASepCharactor_1"},
        // channels
        {8424, K::Variable, "USOperationMode_2"},
        {8738, K::Variable, "LESelectSensorInput_3"},
        {8818, K::Variable, "USSensorValue_mm_4_SERVICE"},
        {8925, K::Variable, "USDetectionWindow_4"},
        {9029, K::Variable, "USSSignalToNoiseRatio_dB_5"},
        {9185, K::Variable, "USMapRecordDistance_mm_6"},
        {9186, K::Variable, "MapRecordDist_mm_6"},
        {9354, K::Variable, "LEVAIntermediatLength_6"},
        {9464, K::Variable, "USDistUnitService16_7"},
        {9940, K::Variable, "USRecordMapToDo_10_LOCAL"},
        {9946, K::Variable, "USSensorValue_mm_10_SERVICE"},
        {9959, K::Variable, "USClearMinMaxMeasuredTemp_10_DEVICE"},
        {10056, K::Variable, "LESensorUnit16_10"},
        {10111, K::Variable, "LEVAErrorHandRamp_10"},
        {3618, K::Command, "read_USBlockTag_1"},
        {3843, K::Command, "write_USDetectionWindow_1"},
        {5652, K::Command, "read_USBlockTag_10"},
        {5661, K::Command, "read_USIdentifiedSensorType_10_SERVICE"},
        {5683, K::Command, "read_USDistanceUnit16_10"},
        {5686, K::Command, "read_USSensorValue_mm_10_SERVICE"},
        {5704, K::Command, "read_USClearMinMaxMeasuredTemp_10_DEVICE"},
        {5705, K::Command, "write_USClearMinMaxMeasuredTemp_10_DEVICE"},
        {5877, K::Command, "write_USDetectionWindow_10"},
        {5878, K::Command, "read_LESelectSensorInput_1"},
        {5880, K::Command, "read_LESensorValue_1"},
        {5881, K::Command, "read_LESensorUnit16_1"},
        {5991, K::Command, "write_LEARTableYValues_1"},
        {5992, K::Command, "read_LESelectSensorInput_2"},
        {6938, K::Command, "write_LETabNumber_10"},
        {7017, K::Command, "write_LEARTableYValues_10"},
        // input selection, calculation blocks, outputs and the rest
        {7018, K::Command, "read_AIInputSource_1"},
        {7097, K::Command, "write_AILSInputValue_20"},
        {7098, K::Command, "read_SVInput1Enable_1"},
        {7127, K::Command, "write_SVInput5Enable_3"},
        {7128, K::Command, "read_AVInput1Enable_1"},
        {7158, K::Command, "read_SXInput1Enable_1"},
        {7176, K::Command, "read_SXInput10Enable_1"},
        {7178, K::Command, "read_SXInput1Enable_2"},
        {7257, K::Command, "write_SXInput10Enable_5"},
        {7258, K::Command, "read_AXInput1Enable_1"},
        {7357, K::Command, "write_AXInput10Enable_5"},
        {7605, K::Command, "read_AIOut_1"},
        {7624, K::Command, "read_AIOut_20"},
        {7625, K::Command, "write_AIOut_1"},
        {7646, K::Collection, "var_collection_SensorInputList0_no_sensor"},
        {7655, K::Collection, "var_collection_SensorInputList0_Sensor9"},
        {7656, K::Collection, "var_collection_SensorInputList0_Sensor10"},
        {7666, K::Collection, "var_collection_SensorInputList0_Sensor10Debug"},
        {10140, K::Method, "post_edit_RBResetCode_999"},
        {10183, K::Method, "post_edit_RBActualNumberOfAIBlocks_LOCAL"},
        {10207, K::Method, "SET_LECustomerUnit16_LOCAL_10"},
        {10211, K::Method, "__LWR__ValidateDevice"},
        {10216, K::Menu, "menu_Header"},
        {10232, K::Menu, "DTM_diagnosis_menu"},
        {10277, K::Menu, "grpLevel_I10_MENU"},
        {10307, K::Menu, "grpAnalogInput_I20_MENU"},
        {10488, K::Menu, "grpDebug_10_MENU"},
        {10499, K::Menu, "grpLevel10_MENU"},
        {10502, K::Menu, "menu_Print_Offline"},
        {10503, K::Menu, "DTM_offline_root_menu"},
        {10504, K::Menu, "hardware_configuration_OFFLINE"},
        {10505, K::Menu, "device_data_offline"},
        {10506, K::Menu, "matrix_parameters_offline"},
        {10507, K::Menu, "grpQSFirst_MENU_OFFLINE"},
        {10548, K::Menu, "grpExtendedCalibration_I10_MENU_OFFLINE"},
        {10770, K::Menu, "grpHWRecognition_MENU_OFFLINE"},
        {10772, K::Command, "read_RBLockingCode_DIAGNOSTIC"},
        {10779, K::Command, "read_RBActualNumberOfSYBlocks_DIAGNOSTIC"},
        {10784, K::Menu, "WriteToDeviceMenu"},
        {10785, K::Menu, "ReadFromDeviceMenu"},
        {10798, K::Unit, "LEOutputValueUnit16_1_relation"},
        {10850, K::Unit, "LECustomerUnit16_7_relation"},
        {10879, K::Unit, "LEOutputValueUnit16_10_relation"},
        {10880, K::Refresh, "RBDistanceUnit16_refresh"},
        {10997, K::Refresh, "LEVATable_5_refresh"},
        {11111, K::Refresh, "LEVAErrorHandRamp_10_refresh"},
        {11135, K::Refresh, "RBResetCode_refresh"},
        {11145, K::Refresh, "USAWPStatus_refresh_10"},
        {11155, K::Refresh, "LEEmptyFullValue_refresh_10_V2"},
        {11156, K::Refresh, "RBNrOfDecimalsUpTo3_refresh"},
        {11167, K::Collection, "MV"},
        {11173, K::Menu, "PS_TAB_1_Header_Menu"},
        {11205, K::Variable, "PS_TAB_0_MappedParamID_29"},
        {11240, K::Menu, "Val_func1_out_display"},
        {11271, K::Menu, "Tab_s_func1_interface"},
        {11356, K::Command, "read_func1_AI_out_DIAGNOSTIC"},
        {11357, K::Command, "write_func1_AI_out"},
        {11364, K::Command, "read_func1_AI_out_scale_2"},
        {11365, K::Command, "write_func1_AI_out_scale"},
        {11397, K::Command, "read_phys_device_id"},
        {11405, K::Menu, "OrderCode_MENU_OFFLINE"},
        {11406, K::Menu, "OrderCode_MAIN_OFFLINE"},
    };
    // The checks are not fatal, so one run lists all rows that are off, and the pattern of failing
    // IDs shows where a shift begins.
    for (const auto& r : rows) {
        EXPECT_EQ(item(r.id).kind, r.kind) << r.id << " " << r.name;
        EXPECT_EQ(std::string_view(item(r.id).name), std::string_view(r.name)) << r.id;
    }
}

// Ties type and mask to single variables, which the totals cannot do: two variables with swapped
// types leave every total unchanged. Each type and each mask value from the totals test occurs
// here at least once.
TEST(CatalogueTable, VariableTypeAndMaskSpotChecks) {
    const struct {
        int id;
        const char* name;
        int type;
        std::uint32_t mask;
    } rows[] = {
        {1, "__LWR__phys_device_man_id", 2, 0x4000},
        {21, "DeviceNameLocal", 4, 0x1000},
        {71, "AI_01_out_value", 0, 0x8200},
        {1591, "AI_20_out_value", 0, 0x8200},
        {123, "AI_01_simulate_value", 0, 0x4800},
        {3275, "LinTable1", 3, 0x1000},
        {7410, "RBIdentNumber", 3, 0x4200},
        {7422, "DYKeyboardState", 3, 0x4200},
        {8163, "RBActualNumberOfAIBlocks", 3, 0x4000},
        {8164, "RBActualNumberOfAIBlocks_LOCAL", 3, 0x1000},
        {8165, "RBActualNumberOfAIBlocks_DIAGNOSTIC", 3, 0x4000},
        {8088, "RBStatusLocking", 4, 0x202},
        {8493, "ActFirstEchoThreshold_dB_2", 0, 0xa00},
        {8643, "USClearMinMaxMeasuredTemp_3_DEVICE", 4, 0x800},
        {8644, "USClearMinMaxMeasuredTemp_3", 4, 0x1000},
        {8799, "USUnfilterdSensorValue_mm_3", 0, 0x4200},
        {8928, "LESensorUnit16_4", 4, 0x800},
        {8930, "LEEmptyValue_4", 0, 0x4000},
        {8931, "LEFullValue_4", 0, 0x4000},
        {9019, "USClearMinMaxMeasuredTemp_5_DEVICE", 4, 0x800},
        {9020, "USClearMinMaxMeasuredTemp_5", 4, 0x1000},
        {9927, "USUnfilterdSensorValue_mm_9", 0, 0x4200},
        {9940, "USRecordMapToDo_10_LOCAL", 4, 0x1000},
        {9946, "USSensorValue_mm_10_SERVICE", 0, 0x202},
        {10119, "OrderCode_TLX40", 7, 0x4000},
        {10118, "OrderCodeLocal_Available", 2, 0x1000},
        {11292, "func1_AI_permitted_mode", 5, 0x4000},
        {11291, "func1_AI_actual_mode", 4, 0x4200},
        {11318, "func1_AI_hi_hi_alm_time_stamp", 18, 0x4200},
        {11310, "func1_AI_out_unit", 4, 0x4800},
        {11303, "func1_AI_out_value", 0, 0x8200},
        {11340, "func1_AI_out_unit_text", 7, 0x4000},
        {11408, "__LWR__DTMOnlineState", 4, 0x1000},
        {11410, "PrintActivate", 2, 0x1000},
    };
    // The kind is checked along with the rest because a row of another kind would have the type -1
    // and the mask 0, and the message then shows the cause directly.
    for (const auto& r : rows) {
        const Entry& e = item(r.id);
        EXPECT_EQ(e.kind, K::Variable) << r.id;
        EXPECT_EQ(std::string_view(e.name), std::string_view(r.name)) << r.id;
        EXPECT_EQ(e.type, r.type) << r.name;
        EXPECT_EQ(e.classMask, r.mask) << r.name;
    }
}

// The variables that carry a data category sit at their IDs (the category itself: tests/module).
TEST(CatalogueTable, DataCategoryItemsSitAtTheirIds) {
    // clang-format off
    const std::pair<int, const char*> named[] = {
        {8152, "RBActualNumberOfUSBlocks_LOCAL"}, {8155, "RBActualNumberOfCOBlocks_LOCAL"},
        {8158, "RBActualNumberOfLEBlocks_LOCAL"}, {8164, "RBActualNumberOfAIBlocks_LOCAL"},
        {8167, "RBActualNumberOfXTBlocks_LOCAL"}, {8170, "RBActualNumberOfBIBlocks_LOCAL"},
        {8173, "RBActualNumberOfSYBlocks_LOCAL"}, {8192, "RBOrderCode23_LOCAL"},
        {10118, "OrderCodeLocal_Available"},      {10121, "OrderCodeLocal_Approval"},
        {10123, "OrderCodeLocal_Application"},    {10125, "OrderCodeLocal_Housing"},
        {10127, "OrderCodeLocal_Operation"},      {10129, "OrderCodeLocal_Powersupply"},
        {10131, "OrderCodeLocal_Levelinputs"},    {10133, "OrderCodeLocal_Outputs"},
        {10135, "OrderCodeLocal_Language"},       {10137, "OrderCodeLocal_Extras"},
        {10139, "OrderCodeLocal_Customerspecific"}, {10788, "is_UploadActive"},
        {10789, "is_DownloadActive"},             {11392, "_LWRGSD_C1_Timeout"},
        {11409, "is_Online"},
    };
    // clang-format on
    for (const auto& [id, name] : named) {
        // Checks kind and name, not the category. Many of these items stand right beside others
        // with almost the same name, such as RBActualNumberOfAIBlocks_LOCAL at 8164 between 8163
        // and 8165, so an error of one would be easy to miss.
        EXPECT_EQ(item(id).kind, K::Variable) << id;
        EXPECT_EQ(std::string_view(item(id).name), std::string_view(name)) << id;
    }
    // The order of the names is the order of the IDs, starting at 1664. Inserting a name in the
    // middle moves all that follow.
    const char* gsd[] = {"_LWRGSD_SIFlag",
                         "_LWRGSD_SlaveType",
                         "_LWRGSD_Max_Diag_Data_Len",
                         "_LWRGSD_Max_Alarm_Len",
                         "_LWRGSD_Max_Channel_Data_Len",
                         "_LWRGSD_Diag_Upd_Delay",
                         "_LWRGSD_Alarm_Mode",
                         "_LWRGSD_Add_SI_Flag",
                         "_LWRGSD_C2_Timeout",
                         "_LWRGSD_1_6_OctetReserverd",
                         "_LWRGSD_Prm_Data_Len",
                         "_LWRGSD_ParamFlags",
                         "_LWRGSD_WatchDog1",
                         "_LWRGSD_WatchDog2",
                         "_LWRGSD_minTsdr",
                         "_LWRGSD_identNumber",
                         "_LWRGSD_groupIdent",
                         "_LWRGSD_userPrm",
                         "_LWRGSD_Modular_Station",
                         "_LWRGSD_MaxModule",
                         "_LWRGSD_AddTab",
                         "_LWRGSD_SlaveUserData"};
    // The 22 names fill 1664 to 1685, directly before the slot pairs checked next.
    for (int n = 0; n < 22; ++n) EXPECT_EQ(std::string_view(item(1664 + n).name), std::string_view(gsd[n])) << 1664 + n;
    // Each of the 20 slots has two neighbouring IDs, setup first and protection second. Slot 20
    // has 1686 + 38 = 1724 and 1725, so the 22 names and 40 slot items make up the 62 variables
    // counted for 1664 to 1725.
    for (int nn = 1; nn <= 20; ++nn) {
        EXPECT_EQ(std::string_view(item(1686 + 2 * (nn - 1)).name), "_LWRGSD_ChannelSetup" + twoDigits(nn));
        EXPECT_EQ(std::string_view(item(1687 + 2 * (nn - 1)).name), "_LWRGSD_ChannelProtectionSlot" + twoDigits(nn));
    }
}

}  // namespace
