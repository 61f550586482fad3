// The online display-settings menu: its fixed items, the lock qualifier, and the input enables of
// the calculation blocks that the displayed values of the current display mode show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/display_settings.h"
#include "tests/support/traces.h"

namespace {

// Sets fake host values with show(), has the menu built by entries() or trace(), and compares the
// resulting entries, recorded steps or host reads with lists composed from the display_settings
// helpers. The read checks use readIds(), which covers the latest request, so it must follow the
// entries() call it judges. The tests cover the frame of steps, the lock, the choice of enables,
// the number of reads and their order inside the first block.
constexpr std::int32_t kMenu = ids::grpDisplaySettings_MENU;
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kMode = ids::DYDisplayModeWithBargraph_1;
using display_settings::av;
using display_settings::ax;
using display_settings::fixedItems;
using display_settings::source;
using display_settings::sv;
using display_settings::sx;

// The codes that select calculation block m's enables.
constexpr std::int32_t svCode(std::int32_t m) { return 10895 + 100 * (m - 1); }
// Valid for m from 1 to 3, like svCode: avCode(1) is 11195, the value svCode(4) would give. The
// ten-input codes take m from 1 to 5 for the same reason, since sxCode(6) would equal axCode(1),
// 12295.
constexpr std::int32_t avCode(std::int32_t m) { return 11195 + 100 * (m - 1); }
constexpr std::int32_t sxCode(std::int32_t m) { return 11545 + 150 * (m - 1); }
constexpr std::int32_t axCode(std::int32_t m) { return 12295 + 150 * (m - 1); }

using Sources = std::vector<std::pair<std::int32_t, std::int32_t>>;

class OnlineDisplayMenuTest : public BuiltModuleTest {
protected:
    // Sets the locking status, the mode and the ten sources (unlisted sources 0).
    void show(std::int32_t status, std::int32_t mode, const Sources& sources) {
        setInt(kStatusLocking, status);
        setInt(kMode, mode);
        // Clearing comes first because the host keeps values between the cases of a loop; a code
        // left in an unlisted source would add a block to the next case. If a source is listed
        // twice, the later code wins.
        for (std::int32_t n = 1; n <= 10; ++n) setInt(source(n), 0);
        for (const auto& [n, code] : sources) setInt(source(n), code);
    }

    MenuEntries entries() { return menuEntries(kMenu); }
};

TEST_F(OnlineDisplayMenuTest, SetsAccessLabelListThenAvailable) {
    show(3, 30231, {});
    const std::vector<std::string> lines = trace(kMenu);
    // Five lines are the three head steps, setMenuItems and the availability step, so index 3 and
    // back() below are valid and distinct.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(traces::firstOf(lines, 3),
              (std::vector<std::string>{"CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")",
                                        "CDDMenu::putLabel(\"|en|display|de|Anzeige|fr|display|it|display\")"}))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[3].rfind("CDDMenu::setMenuItems(", 0), 0u) << lines[3];
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    for (const std::string& line : lines) EXPECT_EQ(line.find("putHelp"), std::string::npos) << line;
}

// Locked outside 3-5: every item, enables included, read-only; the status is read twice unless
// the first read is below 3. A repeated request gives the same list.
TEST_F(OnlineDisplayMenuTest, LockingStatusQualifiesEveryItem) {
    // The values 2, 3, 5 and 6 sit on both sides of the two lock limits.
    for (const std::int32_t status : {0, 2, 3, 4, 5, 6, 14}) {
        const std::int32_t q = isLocked(status) ? 1 : 0;
        show(status, 30231, {{2, avCode(2)}});
        const MenuEntries expected = fixedItems(q) + av(2, q);
        EXPECT_EQ(entries(), expected) << status;
        const std::vector<std::int32_t> reads = readIds();
        // A status below 3 settles the lock at the first comparison. From 3 upwards the upper
        // limit needs a second read, so 6 is locked after two reads while 2 is locked after one.
        const std::size_t statusReads = status < 3 ? 1u : 2u;
        ASSERT_GE(reads.size(), statusReads);
        for (std::size_t i = 0; i < statusReads; ++i) EXPECT_EQ(reads[i], kStatusLocking) << status;
        EXPECT_EQ(std::count(reads.begin(), reads.end(), kStatusLocking), static_cast<long>(statusReads)) << status;
        // Kept before the second request, because readIds() then describes that request and no
        // longer the first.
        const std::size_t total = reads.size();
        EXPECT_EQ(entries(), expected) << status;
        EXPECT_EQ(readIds().size(), total) << status;
    }
}

TEST_F(OnlineDisplayMenuTest, EnablesFollowTheUsedDisplayedValuesInBlockOrder) {
    struct Case {
        const char* what;
        std::int32_t mode;
        Sources sources;
        // Expected enables in block order, which is SV, AV, SX, AX and not the order of the
        // sources: AV 1 at source 1 and SV 1 at source 2 give sv(1) + av(1).
        MenuEntries added;
    };
    Sources tenBlocks;
    MenuEntries tenEnables;
    for (std::int32_t m = 1; m <= 5; ++m) tenBlocks.emplace_back(m, sxCode(m)), tenEnables = tenEnables + sx(m);
    // The AX codes go in backwards, source 6 getting axCode(5) and source 10 axCode(1), while the
    // expected enables stay ascending. A menu that followed source order would fail here.
    for (std::int32_t m = 1; m <= 5; ++m) tenBlocks.emplace_back(5 + m, axCode(6 - m)), tenEnables = tenEnables + ax(m);
    // clang-format off
    const std::vector<Case> cases = {
        {"no block shown", 30234, {{1, 6496}, {2, 3495}, {3, 3496}, {7, 3497}}, {}},
        {"table example", 30231, {{1, avCode(1)}, {2, svCode(1)}}, sv(1) + av(1)},
        {"source 2 unused in 30230", 30230, {{1, 6496}, {2, svCode(1)}}, {}},
        {"source 1 in 30230", 30230, {{1, sxCode(3)}}, sx(3)},
        {"30232 uses 1-2 only", 30232, {{3, svCode(2)}, {7, svCode(2)}}, {}},
        {"30235 uses 1-2 only", 30235, {{2, avCode(3)}, {6, svCode(3)}}, av(3)},
        {"mode outside the enumeration", 12, {{2, sxCode(1)}, {3, svCode(1)}}, sx(1)},
        {"30233 ignores 7-10", 30233, {{8, axCode(5)}, {6, avCode(2)}}, av(2)},
        {"30233 same block at 1 and 5", 30233, {{1, svCode(3)}, {5, svCode(3)}}, sv(3)},
        {"30234 AX_5 at 10 last", 30234, {{10, axCode(5)}, {9, svCode(1)}}, sv(1) + ax(5)},
        {"30234 same block at 1, 2 and 7", 30234, {{1, sxCode(2)}, {2, sxCode(2)}, {7, sxCode(2)}}, sx(2)},
        {"30234 same block at 4 and 8", 30234, {{4, avCode(1)}, {8, avCode(1)}}, av(1)},
        {"five-input and ten-input codes share texts, not codes", 30231, {{1, svCode(1)}, {2, sxCode(1)}}, sv(1) + sx(1)},
        {"ten different ten-input blocks", 30234, tenBlocks, tenEnables},
    };
    // clang-format on
    for (const Case& c : cases) {
        show(4, c.mode, c.sources);
        EXPECT_EQ(entries(), fixedItems(0) + c.added) << c.what;
    }
    // Ten blocks with ten enables give 100 entries, which leaves 27 fixed items in the total of
    // 127.
    show(4, 30234, tenBlocks);
    EXPECT_EQ(entries().size(), 127u);
}

// Every comparison is its own read: the counts by mode, with the unlocked status read twice.
TEST_F(OnlineDisplayMenuTest, ReadCountsFollowTheModeAndTheShownBlocks) {
    struct Case {
        std::int32_t status;
        std::int32_t mode;
        Sources sources;
        // Total for all 16 blocks plus the status reads. With no match a block costs 5 reads in
        // 30230, 6 in 30231 and 30232, 9 in 30233 and 14 in 30234, so 30234 gives 2 + 16 * 14 =
        // 226. A match adds the comparisons with earlier values but skips the rest of its group:
        // the last case gains 1 + 1 + 2 + 3 + 4 + 5 + 6 = 22 and reaches 248.
        std::size_t reads;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {0, 30230, {}, 81},
        {3, 30230, {{2, svCode(1)}}, 82},
        {3, 30231, {}, 98},
        {3, 30232, {{2, svCode(1)}}, 99},
        {3, 30233, {}, 146},
        {3, 30234, {}, 226},
        {3, 30234, {{2, svCode(1)}, {5, svCode(2)}, {6, svCode(3)}, {7, avCode(1)}, {8, avCode(2)}, {9, avCode(3)}, {10, sxCode(1)}}, 248},
    };
    // clang-format on
    for (const Case& c : cases) {
        show(c.status, c.mode, c.sources);
        entries();
        EXPECT_EQ(readIds().size(), c.reads) << c.mode;
    }
}

// The read order of one block: value 1, value 2 under the mode, values 3-6 under the two modes,
// values 7-10 under 30234, each closing with the earlier values that must differ.
TEST_F(OnlineDisplayMenuTest, FirstBlockReadsInTheOrderOfItsTests) {
    const std::int32_t s1 = source(1), s2 = source(2), s3 = source(3), s4 = source(4), s5 = source(5), s6 = source(6),
                       s7 = source(7);
    struct Case {
        std::int32_t mode;
        Sources sources;
        // Reads of SV block 1, the first block tested. In 30233 a match at value 4 leaves out
        // values 5 and 6 and then compares values 1 and 2; value 3 was already found different. In
        // the last case value 1 holds the same code, so the comparison ends at s1.
        std::vector<std::int32_t> firstBlock;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {30230, {}, {s1, kMode, kMode, kMode, kMode}},
        {30231, {{2, svCode(1)}}, {s1, kMode, s2, s1, kMode, kMode, kMode}},
        {30233, {{4, svCode(1)}}, {s1, kMode, s2, kMode, s3, s4, s1, s2, kMode}},
        {30234, {{7, svCode(1)}},
         {s1, kMode, s2, kMode, kMode, s3, s4, s5, s6, kMode, s7, s1, s2, s3, s4, s5, s6}},
        {30234, {{1, svCode(1)}, {7, svCode(1)}},
         {s1, kMode, s2, kMode, kMode, s3, s4, s5, s6, kMode, s7, s1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Status 0 is settled by one read, which puts the block's first read at index 1.
        show(0, c.mode, c.sources);
        entries();
        const std::vector<std::int32_t> reads = readIds();
        ASSERT_GT(reads.size(), c.firstBlock.size()) << c.mode;
        EXPECT_EQ(reads[0], kStatusLocking);
        const std::size_t firstBlock = 1;  // the block's reads follow the locking status
        EXPECT_EQ(traces::entriesFrom(reads, firstBlock, c.firstBlock.size()), c.firstBlock) << c.mode;
        EXPECT_EQ(reads[firstBlock + c.firstBlock.size()], s1) << c.mode;  // the next block starts with value 1
    }
}

}  // namespace
