// Table forms the profile areas share: collections with a constant member list, and menus written
// as a table row (head and entries) with their binding helpers.
#pragma once

#include <cstdint>
#include <span>

#include "items/forms/form_bindings.h"

namespace items::profile {

struct Member {
    const char* name;
    std::int32_t item;
    const char* description;  // the member's help is the empty text
};

// Collections with the empty label and a constant list of members.
template <const auto& Members>
void memberCollection(CollectionForm& c) {
    c.emptyLabel().newMemberSet();
    for (const Member& member : Members) c.member(member.name, member.item, member.description);
}

// =============================================================================================
// Menus from tables

// One entry of a menu: an item with its qualifier, or a member of a collection.
struct Entry {
    std::int32_t id;               // the item; for a member, the collection
    Qualifier qualifier = Plain;
    const char* member = nullptr;  // the member's name, for a member entry
};

constexpr Entry readOnly(std::int32_t id) { return {id, ReadOnly}; }
constexpr Entry member(std::int32_t collection, const char* name) { return {collection, Plain, name}; }

inline void addEntry(MenuForm& m, const Entry& entry) {
    if (entry.member != nullptr)
        m.collectionMember(entry.id, entry.member);
    else
        m.item(entry.id, entry.qualifier);
}

// Where a menu puts its access: before its label, or after it (and before the help).
enum class AccessPlace { First, AfterLabel };

struct MenuRow {
    AccessPlace place;
    Access access;
    const char* label;
    const char* help;  // null: no help
    std::span<const Entry> entries;
};

template <const MenuRow& Row>
void tableMenu(MenuForm& m) {
    if (Row.place == AccessPlace::First)
        m.access(Row.access).label(Row.label);
    else
        m.label(Row.label).access(Row.access);
    if (Row.help != nullptr) m.help(Row.help);
    m.entries();
    for (const Entry& entry : Row.entries) addEntry(m, entry);
}

template <const MenuRow& Row>
constexpr Binding<AttributeCalculator> menu(std::int32_t id) {
    return bindOne<AttributeCalculator>(id, &menuCalculator<tableMenu<Row>>);
}

template <VariableSteps Steps>
constexpr Binding<AttributeCalculator> variable(std::int32_t id) {
    return bindOne<AttributeCalculator>(id, &variableCalculator<Steps>);
}

}  // namespace items::profile
