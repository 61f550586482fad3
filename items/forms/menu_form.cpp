#include "items/forms/menu_form.h"
#include "items/forms/hand_over.h"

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

namespace {

constexpr std::int32_t kDynamicInstanceArray = 7645;  // variable_array_DynamicInstanz_L

}  // namespace

template <class Fetch>
MenuForm& MenuForm::memberEntry(Fetch fetchCollection, const char* name, Qualifier qualifier) {
    Request& r = request_;
    CDDObject* collection = fetchCollection(true);
    if (collection == nullptr) return *this;
    CDDObject* member = r.keeper().keep(r.self().model()->getMember(r.context(), collection, CStrPP(name)));
    if (member == nullptr || member->getDefinition() == nullptr) return *this;
    const auto entry = std::make_unique<CDDMenuItem>();
    entry->putDefinition(*member->getDefinition());
    const std::unique_ptr<CDDObject> forTexts(fetchCollection(false));
    const auto* texts = dynamic_cast<const CDDCollection*>(forTexts.get());
    const CDDMember* described =
        texts != nullptr && texts->getMemberSet() != nullptr ? texts->getMemberSet()->getItem(CStrPP(name)) : nullptr;
    if (described == nullptr) return *this;
    entry->putDescription(described->getDescription());
    entry->putHelp(described->getHelp());
    if (qualifier == ReadOnly || qualifier == Hidden)
        entry->putQualification(static_cast<enumDDMenuItemQualificationType>(qualifier), true);
    menu_->getMenuItems()->Add(*entry, -1, -1);
    return *this;
}

MenuForm& MenuForm::collectionMember(std::int32_t collection, const char* name, Qualifier qualifier) {
    const auto fetch = [&](bool keep) {
        CDDObject* object = request_.self().model()->getObject(request_.context(), request_.self().definition(collection));
        return keep ? request_.keeper().keep(object) : object;
    };
    return memberEntry(fetch, name, qualifier);
}

MenuForm& MenuForm::selectedMember(std::int32_t selector, const char* name, Qualifier qualifier) {
    const auto fetch = [&](bool keep) -> CDDObject* {
        Request& r = request_;
        AttributeCalculation& self = r.self();
        const std::int32_t index = CDDCommonVariant(r.value(selector)).getLong();
        CDDObject* element =
            r.keeper().keep(self.model()->getArrayElement(r.context(), self.definition(kDynamicInstanceArray), index));
        if (element == nullptr) return nullptr;
        CDDObject* referred = r.keeper().keep(self.model()->dereference(r.context(), element));
        if (referred == nullptr || referred->getDefinition() == nullptr) return nullptr;
        CDDObject* object = self.model()->getObject(r.context(), referred->getDefinition());
        return keep ? r.keeper().keep(object) : object;
    };
    return memberEntry(fetch, name, qualifier);
}
