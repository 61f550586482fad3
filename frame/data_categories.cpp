#include "frame/data_categories.h"

#include <initializer_list>

namespace {

struct CategoryRange {
    std::int32_t first;
    std::int32_t last;
    std::uint16_t category;
};

// clang-format off
constexpr CategoryRange kCategories[] = {
    // Module-local block counts of the US, CO, LE, AI, XT, BI and SY blocks.
    {8152, 8152, 1}, {8155, 8155, 1}, {8158, 8158, 1}, {8164, 8164, 1}, {8167, 8167, 1}, {8170, 8170, 1},
    {8173, 8173, 1},
    // The local order code and its parts.
    {8192, 8192, 1}, {10118, 10118, 1}, {10121, 10121, 1}, {10123, 10123, 1}, {10125, 10125, 1},
    {10127, 10127, 1}, {10129, 10129, 1}, {10131, 10131, 1}, {10133, 10133, 1}, {10135, 10135, 1},
    {10137, 10137, 1}, {10139, 10139, 1},
    // Upload and download active.
    {10788, 10789, 1},
    // GSD parameters, the channel set-up and protection of the 20 slots, and the C1 time-out.
    {1664, 1725, 3}, {11392, 11392, 3},
    // The online state.
    {11409, 11409, 4},
};
// clang-format on

constexpr std::array<std::uint16_t, catalogue::kTableSize> makeTable() {
    std::array<std::uint16_t, catalogue::kTableSize> table{};
    for (const CategoryRange& range : kCategories)
        for (std::int32_t id = range.first; id <= range.last; ++id)
            table[static_cast<std::size_t>(id)] = range.category;
    return table;
}

}  // namespace

constinit const std::array<std::uint16_t, catalogue::kTableSize> DataCategoryTable = makeTable();
