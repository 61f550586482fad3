// The vocabulary of item arrays and collections: the label step, a new element or member set
// handed to the item, then the elements or members in order, each a copy the set keeps.
#pragma once

#include <cstdint>

#include "items/forms/request.h"
#include "items/forms/text.h"

class ItemArrayForm {
public:
    ItemArrayForm(Request& request, CDDObject* item) : request_(request), array_(static_cast<CDDItemArray*>(item)) {}

    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }

    ItemArrayForm& emptyLabel();            // put once, with no second text after it
    ItemArrayForm& help(const char* text);  // the empty text, then the text
    ItemArrayForm& newElementSet();
    // Element `index` naming item `itemId`.
    ItemArrayForm& element(std::int32_t index, std::int32_t itemId, const char* description = "",
                           const char* help = "");

    void finish() { array_->putAttributesAvailable(true); }

private:
    Request& request_;
    CDDItemArray* array_;
};

class CollectionForm {
public:
    CollectionForm(Request& request, CDDObject* item)
        : request_(request), collection_(static_cast<CDDCollection*>(item)) {}

    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }
    Request& request() { return request_; }

    CollectionForm& emptyLabel();  // put once, with no second text after it
    CollectionForm& newMemberSet();
    // Member `key` naming item `itemId`.
    CollectionForm& member(const char* key, std::int32_t itemId, const char* description = "", const char* help = "");

    void finish() { collection_->putAttributesAvailable(true); }

private:
    Request& request_;
    CDDCollection* collection_;
};
