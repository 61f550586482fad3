// Tests of the catalogue's declarations: how a family's name patterns count their instances and
// points, which patterns are refused, and that building the table refuses an ID written twice, outside the catalogue or
// left out.
#include "definitions/catalogue/declarations.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace catalogue::declarations;
using K = catalogue::Kind;

// The names the source gives, in the order the pool holds them.
template <std::size_t N>
std::vector<std::string> names(const Source& source) {
    const Pool<N> pool = makePool<N>(source);
    std::vector<std::string> out;
    for (std::size_t at = 0; at < N; at += out.back().size() + 1) out.emplace_back(pool.chars + at);
    return out;
}

TEST(CatalogueDeclarations, CountersKeepTheirDigitsAndGrowPastThem) {
    static constexpr Item kSingle[] = {{1, K::Variable, "plain_name", 0, 0x1000}};
    static constexpr std::span<const Item> kLists[] = {kSingle};
    static constexpr Member kGood[] = {
        {0, K::Variable, "AI_{01}_x", 0, 0x4000},
        {1, K::Command, "read_{1}"},
        {2, K::Command, "rw_{8}_[0]"},
    };
    // clang-format off
    static constexpr FamilyRows kGoodFamilies[] = {
        {"ai", {.first = 10, .stride = 20, .count = 11}, std::span<const Member>(kGood, 2)},
        {"rw", {.first = 300, .stride = 8, .count = 3}, std::span<const Member>(kGood + 2, 1), {.stride = 2, .count = 4}},
    };
    // clang-format on
    constexpr Source source{kLists, kGoodFamilies};
    constexpr std::size_t size = poolSize(source);
    const std::vector<std::string> all = names<size>(source);
    ASSERT_EQ(all.size(), 1u + 22u + 12u);
    EXPECT_EQ(all[0], "plain_name");
    EXPECT_EQ(all[1], "AI_01_x");
    EXPECT_EQ(all[11], "AI_11_x");
    EXPECT_EQ(all[12], "read_1");
    EXPECT_EQ(all[21], "read_10");
    EXPECT_EQ(all[22], "read_11");
    // member by member, instance by instance, point by point
    EXPECT_EQ(all[23], "rw_8_0");
    EXPECT_EQ(all[26], "rw_8_3");
    EXPECT_EQ(all[27], "rw_9_0");
    EXPECT_EQ(all[34], "rw_10_3");
}

TEST(CatalogueDeclarations, MalformedCountersAreRefused) {
    for (const char* pattern : {"x_{}", "x_{1a}", "x_{1", "x_[0]_[1]", "Tab_{00}_I{1}"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW((void)readPattern(pattern), const char*);
    }
}

// Every ID once: the catalogue itself, as one family of one member plus row 0, builds; a second
// row at an ID, a row beyond the last ID or a missing row is refused.
TEST(CatalogueDeclarations, TableTakesEveryIdOnce) {
    static constexpr Member kAll[] = {{0, K::Method, "m_{1}"}};
    static constexpr FamilyRows kEvery[] = {{"m", {.first = 1, .stride = 1, .count = catalogue::kLastId}, kAll}};
    static constexpr FamilyRows kAllButLast[] = {
        {"m", {.first = 1, .stride = 1, .count = catalogue::kLastId - 1}, kAll}};
    static constexpr FamilyRows kOneBeyond[] = {
        {"m", {.first = 1, .stride = 1, .count = catalogue::kLastId + 1}, kAll}};
    static constexpr Item kTwice[] = {{5, K::Menu, "again"}};
    static constexpr std::span<const Item> kNoItems[] = {std::span<const Item>{}};
    static constexpr std::span<const Item> kTwiceList[] = {kTwice};
    const std::string pool(1 << 20, 'x');

    const auto table = std::make_unique<std::array<catalogue::Entry, catalogue::kTableSize>>(
        makeTable(Source{kNoItems, kEvery}, pool.c_str()));
    EXPECT_EQ((*table)[catalogue::kLastId].id, catalogue::kLastId);
    EXPECT_EQ((*table)[0].name, std::string());
    EXPECT_THROW((void)makeTable(Source{kTwiceList, kEvery}, pool.c_str()), const char*);
    EXPECT_THROW((void)makeTable(Source{kNoItems, kAllButLast}, pool.c_str()), const char*);
    EXPECT_THROW((void)makeTable(Source{kNoItems, kOneBeyond}, pool.c_str()), const char*);
}

}  // namespace
