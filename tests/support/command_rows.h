// Lookups through the catalogue and one check of a slot-addressed command row, for the tests of the
// command table's families.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/catalogue.h"
#include "definitions/command_table.h"

// The variables command `id` carries, in order.
inline std::vector<std::int32_t> variablesOf(std::int32_t id) {
    std::vector<std::int32_t> ids;
    for (const commands::Item& item : commands::items(commands::entry(id))) ids.push_back(item.variable);
    return ids;
}

inline std::string nameOf(std::int32_t id) { return catalogue::item(id).name; }

// The ID of the item named `name`, 0 when there is none.
inline std::int32_t idOf(std::string_view name) {
    static const std::map<std::string, std::int32_t, std::less<>> ids = [] {
        std::map<std::string, std::int32_t, std::less<>> m;
        for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) m.emplace(nameOf(id), id);
        return m;
    }();
    const auto it = ids.find(name);
    return it == ids.end() ? 0 : it->second;
}

// One slot-addressed command as the table should hold it.
struct Row {
    std::int32_t id;
    const char* name;  // the catalogue's name of the command at `id`
    std::int32_t slot;
    std::int32_t index;
    std::vector<std::int32_t> variables;
};

// The command's name, slot address and variables are the row's, every mask 0 (the operation follows
// the name: see command_names_test.cpp).
inline void expectRow(const Row& row) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(nameOf(row.id), row.name);
    const commands::Entry& e = commands::entry(row.id);
    EXPECT_FALSE(e.isBlockAddressed());
    EXPECT_EQ(e.address.block, 0);
    EXPECT_EQ(e.address.slot, row.slot);
    EXPECT_EQ(e.address.index, row.index);
    EXPECT_EQ(variablesOf(row.id), row.variables);
    for (const commands::Item& item : commands::items(e)) EXPECT_EQ(item.mask, 0);
}
