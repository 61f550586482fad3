// Table forms the profile areas share: collections with a constant member list, and menus written
// as table rows that name the item they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "items/forms/form_bindings.h"

namespace items::profile {

struct CollectionMember {
    const char* name = "";
    std::int32_t item = 0;
    const char* description = "";  // the member's help is the empty text
};

// A collection with the empty label and `members`, in order.
inline void memberCollection(CollectionForm& c, std::span<const CollectionMember> members) {
    c.emptyLabel().newMemberSet();
    for (const CollectionMember& member : members) c.member(member.name, member.item, member.description);
}

// A menu of an area's table together with the ID of the item it is.
struct TableMenu {
    std::int32_t id = 0;
    MenuRow menu{};
};

// The row of `table` that names item `id`. A binding for an ID that no row names does not compile.
template <class Row>
constexpr const Row& rowOf(std::span<const Row> table, std::int32_t id) {
    for (const Row& row : table)
        if (row.id == id) return row;
    std::abort();
}

// The menu of a row of an area's menu table, and the binding of item `id` to its row.
inline void tableMenuAt(MenuForm& m, const TableMenu& row) { tableMenu(m, row.menu); }
template <const auto& Menus>
constexpr Binding<AttributeCalculator> tableMenuBinding(std::int32_t id) {
    return bindOne(id, asMenu<tableMenuAt>).withRow(rowOf(std::span<const TableMenu>(Menus), id));
}

}  // namespace items::profile
