// Menu entries as the host sees them, and the builders of the lists the menu tests expect.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

// One entry of a menu as the host sees it: the item and the qualification set on it (0 for none).
struct MenuEntry {
    std::int32_t id;
    std::int32_t qualification;
    bool operator==(const MenuEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MenuEntry& e) {
    return out << "{" << e.id << "," << e.qualification << "}";
}

using MenuEntries = std::vector<MenuEntry>;

// The entries of `ids`, in order, each with `qualification`.
inline MenuEntries entriesOf(const std::vector<std::int32_t>& ids, std::int32_t qualification = 0) {
    MenuEntries entries;
    for (const std::int32_t id : ids) entries.push_back({id, qualification});
    return entries;
}

// `count` entries from `first` on, `step` IDs apart, each with `qualification`.
inline MenuEntries entryRun(std::int32_t first, std::int32_t count, std::int32_t step = 1,
                            std::int32_t qualification = 0) {
    MenuEntries entries;
    for (std::int32_t i = 0; i < count; ++i) entries.push_back({first + step * i, qualification});
    return entries;
}

// The entries of `a`, then those of `b`.
inline MenuEntries operator+(MenuEntries a, const MenuEntries& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Whether the device's locking status `status` locks the entries a menu guards by it: every state
// outside the unlocked states 3 to 5 does.
inline bool isLocked(std::int32_t status) { return status < 3 || status > 5; }
