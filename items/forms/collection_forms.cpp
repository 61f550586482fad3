/*
 * Fills an item array or a collection step by step, each step writing straight to the item and
 * returning the form so that calls chain. The set must be attached before the first element or
 * member, because those steps fetch it back from the item and add to it at once.
 */
#include "items/forms/collection_forms.h"
#include "items/forms/hand_over.h"

#include <memory>

ItemArrayForm& ItemArrayForm::emptyLabel() {
    array_->putLabel(CStrPP(""));
    return *this;
}

ItemArrayForm& ItemArrayForm::help(const char* text) {
    array_->putHelp(CStrPP(""));
    array_->putHelp(CStrPP(text));
    return *this;
}

ItemArrayForm& ItemArrayForm::newElementSet() {
    handOver(*array_, &CDDItemArray::setElementSet, std::make_unique<CDDElementSet>());
    return *this;
}

ItemArrayForm& ItemArrayForm::element(std::int32_t index, std::int32_t itemId, const char* description,
                                      const char* help) {
    // Stays owned here: Add receives a reference, and the local object is freed on return or when
    // a step throws.
    const auto element = std::make_unique<CDDElement>();
    element->putValue(index);
    element->putDefinition(request_.definition(itemId));
    element->putDescription(CStrPP(description));
    element->putHelp(CStrPP(help));
    array_->getElementSet()->Add(index, *element);
    return *this;
}

CollectionForm& CollectionForm::emptyLabel() {
    collection_->putLabel(CStrPP(""));
    return *this;
}

CollectionForm& CollectionForm::newMemberSet() {
    handOver(*collection_, &CDDCollection::setMemberSet, std::make_unique<CDDMemberSet>());
    return *this;
}

CollectionForm& CollectionForm::member(const char* key, std::int32_t itemId, const char* description,
                                       const char* help) {
    // The key is fixed at construction, so Add takes the member alone, where an element also needs
    // its index.
    const auto member = std::make_unique<CDDMember>(CStrPP(key));
    member->putDefinition(request_.definition(itemId));
    member->putDescription(CStrPP(description));
    member->putHelp(CStrPP(help));
    collection_->getMemberSet()->Add(*member);
    return *this;
}
