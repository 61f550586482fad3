// What the online and offline menu trees share: how a menu decides its lock, and menus written
// as rows of a table (the menu's ID, its head and entries, its lock rule), bound in one loop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "items/forms/form_bindings.h"
#include "items/forms/menu_form.h"

namespace items::menus {

// How a menu decides whether its entries are read-only.
enum class LockRule : std::uint8_t {
    Never,        // never locked; nothing is read
    Device,       // the device's lock (Request::locked)
    LockingCode,  // the offline rule: locked unless the locking code holds one of the two codes
    Always,       // read-only whatever the state; nothing is read
};

// Decides the menu's lock by `rule`, reading what the rule needs.
bool lockedBy(MenuForm& m, LockRule rule);

// A menu of a tree written from its table row: its head, the lock decided by `lock` after the new
// entry list, then its entries (each with `whileLocked` while locked).
struct TableMenu {
    std::int32_t id = 0;
    MenuRow menu{};
    LockRule lock = LockRule::Never;
};

void writeTableMenu(MenuForm& m, const TableMenu& table);

// `bindings`, then a binding of writeTableMenu for each menu of `table`, naming its row.
template <std::size_t B, std::size_t T>
constexpr std::array<Binding<AttributeCalculator>, B + T> withTableMenus(
    const std::array<Binding<AttributeCalculator>, B>& bindings, const std::array<TableMenu, T>& table) {
    std::array<Binding<AttributeCalculator>, B + T> all{};
    std::size_t i = 0;
    for (const auto& binding : bindings) all[i++] = binding;
    for (std::size_t row = 0; row < T; ++row)
        all[i++] = bindOne(table[row].id, asMenu<writeTableMenu>).withRow(table[row]);
    return all;
}

}  // namespace items::menus
