/*
 * Writes a menu's attributes and entries in chained steps, straight into the menu object. For a
 * table row, the head comes first and ends by attaching an empty entry list; then each entry row
 * is sent on as a plain item, a collection member or a selected member. Both member kinds share
 * one routine and differ only in how they fetch the collection. Entries are added to the list the
 * menu already holds, so that list has to be attached before them.
 */
#include "items/forms/menu_form.h"
#include "items/forms/hand_over.h"

#include "definitions/item_ids.h"

#include <memory>

MenuForm& MenuForm::label(const char* text) {
    menu_->putLabel(CStrPP(""));
    menu_->putLabel(CStrPP(text));
    return *this;
}

MenuForm& MenuForm::emptyLabel() {
    menu_->putLabel(CStrPP(""));
    return *this;
}

MenuForm& MenuForm::help(const char* text) {
    menu_->putHelp(CStrPP(""));
    menu_->putHelp(CStrPP(text));
    return *this;
}

MenuForm& MenuForm::access(Access access) {
    menu_->putAccess(static_cast<enumDDAccessType>(access));
    return *this;
}

// Keeps the order of the arguments. Empty braces still give a list, so the menu then gets an empty
// one rather than none.
std::unique_ptr<CDDDefinitionList> MenuForm::actionList(std::initializer_list<std::int32_t> methods) const {
    auto list = std::make_unique<CDDDefinitionList>();
    for (const std::int32_t method : methods) list->Add(request_.definition(method), -1, -1);
    return list;
}

MenuForm& MenuForm::preReadActions(std::initializer_list<std::int32_t> methods) {
    handOver(*menu_, &CDDMenu::setPreReadActions, actionList(methods));
    return *this;
}

MenuForm& MenuForm::postReadActions(std::initializer_list<std::int32_t> methods) {
    handOver(*menu_, &CDDMenu::setPostReadActions, actionList(methods));
    return *this;
}

MenuForm& MenuForm::preWriteActions(std::initializer_list<std::int32_t> methods) {
    handOver(*menu_, &CDDMenu::setPreWriteActions, actionList(methods));
    return *this;
}

MenuForm& MenuForm::postWriteActions(std::initializer_list<std::int32_t> methods) {
    handOver(*menu_, &CDDMenu::setPostWriteActions, actionList(methods));
    return *this;
}

MenuForm& MenuForm::entries() {
    handOver(*menu_, &CDDMenu::setMenuItems, std::make_unique<CDDMenuItemList>());
    return *this;
}

MenuForm& MenuForm::item(std::int32_t itemId, Qualifier qualifier) {
    request_.self().addMenuItem(menu_, itemId, qualifier);
    return *this;
}

MenuForm& MenuForm::items(std::initializer_list<std::int32_t> itemIds, Qualifier qualifier) {
    for (const std::int32_t itemId : itemIds) item(itemId, qualifier);
    return *this;
}

// The argument of fetchCollection decides ownership: true leaves the object with the request's
// keeper, false gives it to the caller. The entry is added in the last step, so an early return
// leaves the menu unchanged.
template <class Fetch>
MenuForm& MenuForm::memberEntry(Fetch fetchCollection, const char* name, Qualifier qualifier) {
    Request& r = request_;
    CDDObject* collection = fetchCollection(true);
    if (collection == nullptr) return *this;
    CDDObject* member = r.keeper().keep(r.self().model()->getMember(r.context(), collection, CStrPP(name)));
    if (member == nullptr || member->getDefinition() == nullptr) return *this;
    const auto entry = std::make_unique<CDDMenuItem>();
    entry->putDefinition(*member->getDefinition());
    // Fetched with false so that this pointer alone owns the object and can delete it on every way
    // out.
    const std::unique_ptr<CDDObject> forTexts(fetchCollection(false));
    const auto* texts = dynamic_cast<const CDDCollection*>(forTexts.get());
    // Points into the object forTexts owns, so the description and help must be read before that
    // goes out of scope.
    const CDDMember* described =
        texts != nullptr && texts->getMemberSet() != nullptr ? texts->getMemberSet()->getItem(CStrPP(name)) : nullptr;
    if (described == nullptr) return *this;
    entry->putDescription(described->getDescription());
    entry->putHelp(described->getHelp());
    // Plain makes no qualification call at all; its value 10 is never cast to the host's
    // enumeration.
    if (qualifier == ReadOnly || qualifier == Hidden)
        entry->putQualification(static_cast<enumDDMenuItemQualificationType>(qualifier), true);
    menu_->getMenuItems()->Add(*entry, -1, -1);
    return *this;
}

MenuForm& MenuForm::collectionMember(std::int32_t collection, const char* name, Qualifier qualifier) {
    const auto fetch = [&](bool keep) {
        CDDObject* object =
            request_.self().model()->getObject(request_.context(), request_.self().definition(collection));
        return keep ? request_.keeper().keep(object) : object;
    };
    return memberEntry(fetch, name, qualifier);
}

MenuForm& MenuForm::selectedMember(std::int32_t selector, const char* name, Qualifier qualifier) {
    // The selector's value is the array index: a value of 4 asks for element 4, and the object
    // that element refers to supplies the collection's definition. The element and the referred
    // object go to the keeper on both calls; only the final collection follows the keep flag. A
    // null at either fetch drops the entry, since memberEntry treats a null collection as nothing
    // to add.
    const auto fetch = [&](bool keep) -> CDDObject* {
        Request& r = request_;
        AttributeCalculation& self = r.self();
        const std::int32_t index = CDDCommonVariant(r.value(selector)).getLong();
        CDDObject* element = r.keeper().keep(
            self.model()->getArrayElement(r.context(), self.definition(ids::variable_array_DynamicInstanz_L), index));
        if (element == nullptr) return nullptr;
        CDDObject* referred = r.keeper().keep(self.model()->dereference(r.context(), element));
        if (referred == nullptr || referred->getDefinition() == nullptr) return nullptr;
        CDDObject* object = self.model()->getObject(r.context(), referred->getDefinition());
        return keep ? r.keeper().keep(object) : object;
    };
    return memberEntry(fetch, name, qualifier);
}

MenuForm& MenuForm::head(const MenuRow& row) { return head(row, row.label); }

MenuForm& MenuForm::head(const MenuRow& row, const char* label) {
    // The parameter hides the method of the same name, hence this->. A null label, from the row or
    // the caller, ends in emptyLabel.
    const auto putLabel = [&] { label != nullptr ? this->label(label) : emptyLabel(); };
    if (row.place == AccessPlace::First) {
        access(row.access);
        putLabel();
    } else {
        putLabel();
        access(row.access);
    }
    if (row.help != nullptr) help(row.help);
    // Attaching the list last lets callers chain entry steps directly onto head.
    return entries();
}

MenuForm& MenuForm::entry(const EntryRow& row, Qualifier qualifier) { return shiftedEntry(row, qualifier, 0); }

// The entry with its IDs moved on by `shift`, from instance 1 of a family to another instance.
MenuForm& MenuForm::shiftedEntry(const EntryRow& row, Qualifier qualifier, std::int32_t shift) {
    // A row without a member name is a plain item, whatever its selected flag says. The shift
    // moves the item, collection or selector ID alike: with a shift of 20, ID 105 becomes 125.
    if (row.member == nullptr) return item(row.id + shift, qualifier);
    if (row.selected) return selectedMember(row.id + shift, row.member, qualifier);
    return collectionMember(row.id + shift, row.member, qualifier);
}

// A table without a lock test is a table that is never locked.
MenuForm& MenuForm::entries(std::span<const EntryRow> list) { return lockedEntries(list, false); }

MenuForm& MenuForm::entries(std::span<const EntryRow> list, const Family& family, std::int32_t instance) {
    return lockedEntries(list, false, family, instance);
}

// A row that names no qualifiers is listed as ReadOnly when locked is true and as Plain when it is
// false.
MenuForm& MenuForm::lockedEntries(std::span<const EntryRow> list, bool locked) {
    for (const EntryRow& row : list) entry(row, locked ? row.whileLocked : row.qualifier);
    return *this;
}

MenuForm& MenuForm::lockedEntries(std::span<const EntryRow> list, bool locked, const Family& family,
                                  std::int32_t instance) {
    // One shift serves the whole list, so every row must be written with the IDs of instance 1.
    const std::int32_t shift = family.shift(instance);
    for (const EntryRow& row : list) shiftedEntry(row, locked ? row.whileLocked : row.qualifier, shift);
    return *this;
}

// Does no lock test, so the rows' whileLocked values have no effect here; a menu that depends on
// the lock calls head and then lockedEntries.
void tableMenu(MenuForm& m, const MenuRow& row) { m.head(row).entries(row.entries); }
