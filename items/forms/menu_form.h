// The vocabulary of menu calculators: label, access, help, action lists, then the entries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "definitions/family.h"
#include "items/forms/request.h"
#include "items/forms/text.h"

enum Access : std::int32_t { Online = 0, Offline = 1 };

// Menu-item qualifications: read only, hidden, or none.
enum Qualifier : std::int32_t { ReadOnly = 1, Hidden = 3, Plain = 10 };

// One entry of a menu table: an item, or a member of a collection, with its qualifier, written
// with designated initialisers: `{.id = ids::RBDeviceName}`, `{.id = ids::RBSerienNr, .qualifier
// = ReadOnly}`, `{.id = ids::MV, .member = "TE_1"}`. A menu with a lock test lists the entry with
// `whileLocked` while it is locked and with `qualifier` otherwise (MenuForm::lockedEntries); a unit
// hidden in either case is `{.id = ..., .qualifier = Hidden, .whileLocked = Hidden}`.
struct EntryRow {
    std::int32_t id = 0;          // the item; for a member entry, the collection (or the selector)
    Qualifier qualifier = Plain;  // the entry's qualifier; in a locked menu, while it is writable
    Qualifier whileLocked = ReadOnly;
    const char* member = nullptr;  // a member entry: the member's name
    bool selected = false;         // the member is of the collection that selector `id` selects
};

// Where a menu puts its access: before its label, or after it.
enum class AccessPlace { First, AfterLabel };

// A menu as a table row: its head (access, label, help, where the access goes) and its entries.
// `tableMenu(m, row)` writes it; an item function that needs more than the table
// gives calls `m.head(row)` and adds its entries itself.
struct MenuRow {
    Access access = Online;
    const char* label = nullptr;  // null: the empty label alone
    const char* help = nullptr;   // null: no help
    AccessPlace place = AccessPlace::First;
    std::span<const EntryRow> entries = {};
};

class MenuForm {
public:
    MenuForm(Request& request, CDDObject* item) : request_(request), menu_(static_cast<CDDMenu*>(item)) {}

    Request& request() { return request_; }
    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }
    const CDDCommonVariant& value(std::int32_t variableId) { return request_.value(variableId); }
    bool locked() { return request_.locked(); }

    MenuForm& label(const char* text);  // the empty text, then the text
    MenuForm& emptyLabel();
    MenuForm& help(const char* text);
    MenuForm& access(Access access);
    MenuForm& preReadActions(std::initializer_list<std::int32_t> methods);
    MenuForm& postReadActions(std::initializer_list<std::int32_t> methods);
    MenuForm& preWriteActions(std::initializer_list<std::int32_t> methods);
    MenuForm& postWriteActions(std::initializer_list<std::int32_t> methods);

    // The head of `row`: access, label and help in the row's order, then the new, empty entry list.
    // The second form puts `label` in place of the row's.
    MenuForm& head(const MenuRow& row);
    MenuForm& head(const MenuRow& row, const char* label);

    // Attaches the menu's new, empty entry list; entries follow.
    MenuForm& entries();
    // Appends the entries of `list`, each with its qualifier. With a family, each entry's ID (and
    // a member entry's collection or selector) is instance 1's and the menu lists instance
    // `instance`'s: family.id(instance, id - family.first).
    MenuForm& entries(std::span<const EntryRow> list);
    MenuForm& entries(std::span<const EntryRow> list, const Family& family, std::int32_t instance);
    // The same for a menu with a lock test: each entry with `whileLocked` while `locked`, with its
    // qualifier otherwise.
    MenuForm& lockedEntries(std::span<const EntryRow> list, bool locked);
    MenuForm& lockedEntries(std::span<const EntryRow> list, bool locked, const Family& family, std::int32_t instance);
    // One entry of a table, with `qualifier` in place of the row's.
    MenuForm& entry(const EntryRow& row, Qualifier qualifier);
    MenuForm& item(std::int32_t itemId, Qualifier qualifier = Plain);
    MenuForm& items(std::initializer_list<std::int32_t> itemIds, Qualifier qualifier = Plain);
    // An entry for the item that member `name` of a collection refers to: the definition from a
    // collection object asked for first (kept, with the member object), the member's description
    // and help from a second collection object (deleted once they are copied). A collection,
    // member or member entry the host cannot give leaves the entry out.
    MenuForm& collectionMember(std::int32_t collection, const char* name, Qualifier qualifier = Plain);
    // The same for the input-list collection that `selector`'s current value selects through the
    // dynamic instance array (the value, the array element and the referred object asked for anew
    // before each of the two collection objects).
    MenuForm& selectedMember(std::int32_t selector, const char* name, Qualifier qualifier = Plain);
    CDDMenu& menu() { return *menu_; }

    void finish() { menu_->putAttributesAvailable(true); }

private:
    MenuForm& shiftedEntry(const EntryRow& row, Qualifier qualifier, std::int32_t shift);
    template <class Fetch>
    MenuForm& memberEntry(Fetch fetchCollection, const char* name, Qualifier qualifier);
    std::unique_ptr<CDDDefinitionList> actionList(std::initializer_list<std::int32_t> methods) const;

    Request& request_;
    CDDMenu* menu_;
};

// The menu of a table row: its head, then its entries. A one-line item function calls it with its
// row (`void menu(MenuForm& m, const MenuRow& row) { tableMenu(m, row); }`, bound with
// `.withRow(kMenus[r])`).
void tableMenu(MenuForm& m, const MenuRow& row);
