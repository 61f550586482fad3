// The vocabulary of menu calculators: label, access, help, action lists, then the entries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "items/forms/request.h"
#include "items/forms/text.h"

enum Access : std::int32_t { Online = 0, Offline = 1 };

// Menu-item qualifications: read only, hidden, or none.
enum Qualifier : std::int32_t { ReadOnly = 1, Hidden = 3, Plain = 10 };

class MenuForm {
public:
    MenuForm(Request& request, CDDObject* item) : request_(request), menu_(static_cast<CDDMenu*>(item)) {}

    Request& request() { return request_; }
    std::int32_t id() const { return request_.id(); }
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

    // Attaches the menu's new, empty entry list; entries follow.
    MenuForm& entries();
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
    template <class Fetch>
    MenuForm& memberEntry(Fetch fetchCollection, const char* name, Qualifier qualifier);
    std::unique_ptr<CDDDefinitionList> actionList(std::initializer_list<std::int32_t> methods) const;

    Request& request_;
    CDDMenu* menu_;
};
