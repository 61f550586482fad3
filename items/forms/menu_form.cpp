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
