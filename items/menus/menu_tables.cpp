#include "items/menus/menu_tables.h"

#include "definitions/item_ids.h"
#include "frame/settings.h"

namespace items::menus {

// The offline rule reads the locking code a second time only when it is not the unlock code.
bool lockedBy(MenuForm& m, LockRule rule) {
    switch (rule) {
        case LockRule::Never: return false;
        case LockRule::Device: return m.locked();
        case LockRule::LockingCode:
            if (m.value(ids::RBLockingCode) == settings::deviceUnlockCode()) return false;
            return !(m.value(ids::RBLockingCode) == settings::secondLockingCode());
        case LockRule::Always: break;
    }
    return true;
}

void writeTableMenu(MenuForm& m, const TableMenu& table) {
    m.head(table.menu).lockedEntries(table.menu.entries, lockedBy(m, table.lock));
}

}  // namespace items::menus
