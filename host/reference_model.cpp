/*
 * Stores the items a module defines and answers the module's queries about them from memory.
 * Definitions arrive through addObject and the put methods, which keep clones or plain IDs. Most
 * queries then go through withAttributes, which on a miss clones the stored item, has the attached
 * module calculate its attributes and keeps the result. That calculation may query the model
 * again, so the lists of values read form a stack with one level per running calculation.
 */
#include "host/reference_model.h"

namespace {

// Reduces a set to its IDs in iteration order, so the model keeps no pointer into a set the module
// passed in.
std::vector<std::int32_t> idsOf(const CDDDefinitionSet& set) {
    std::vector<std::int32_t> ids;
    ids.reserve(set.size());
    for (const CDDDefinition& definition : set) ids.push_back(definition.getID());
    return ids;
}

}  // namespace

std::string ReferenceModel::describe(const CDDDefinition& definition) {
    return std::to_string(definition.getID()) + " " + definition.getName().c_str();
}

void ReferenceModel::addObject(CDDObject* item) {
    log_.record([&] { return "addObject(" + describe(*item->getcDefinition()) + ")"; });
    const CDDDefinition& definition = *item->getcDefinition();
    const std::int32_t id = definition.getID();
    items_[id].reset(item->clone());
    // The calculated copy and its reads came from the earlier definition of this ID. Both must go,
    // or later queries would still answer from it.
    withAttributes_.erase(id);
    withAttributesReads_.erase(id);
    // A later item with the same name takes the name over, so idOf then finds the later ID.
    ids_[definition.getName().c_str()] = id;
    received_.push_back(id);
}

void ReferenceModel::putRequestItems(CDDTransactionRef* command, CDDDefinitionSet* request) {
    log_.record([&] {
        return "putRequestItems(" + describe(command->getCommand()) + ", " + std::to_string(request->size()) + ")";
    });
    // Replaces the command's earlier request list and leaves its reply list alone. An empty set
    // still fills the optional, which keeps it distinct from a list never given.
    transfers_[command->getCommand().getID()].request = idsOf(*request);
}

void ReferenceModel::putReplyItems(CDDTransactionRef* command, CDDDefinitionSet* reply) {
    log_.record([&] {
        return "putReplyItems(" + describe(command->getCommand()) + ", " + std::to_string(reply->size()) + ")";
    });
    transfers_[command->getCommand().getID()].reply = idsOf(*reply);
}

void ReferenceModel::putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) {
    log_.record(
        [&] { return "putDependentUnits(" + describe(*variable) + ", " + std::to_string(units->size()) + ")"; });
    // Appends without merging, so a variable registered twice gets two entries.
    dependencies_.emplace_back(variable->getID(), idsOf(*units));
}

// The returned object stays the model's and lasts until the item is redefined or a value is set,
// so the queries clone it before handing it out. Null means that the ID is unknown.
CDDObject* ReferenceModel::withAttributes(Context context, std::int32_t id) {
    auto found = withAttributes_.find(id);
    if (found != withAttributes_.end()) {
        // A kept result spares the module the reads it once made, so they are credited to the
        // running calculation here. If item 7 had read values 3 and 4, an outer calculation that
        // reaches it gains 3 and 4.
        noteReads(withAttributesReads_[id]);
        return found->second.get();
    }
    // Stays in force until the function returns, so it covers the queries the module makes back
    // into this model while it calculates.
    const HostCallLog::Pause ownRequest(log_);
    beginReads();
    std::unique_ptr<CDDObject> object;
    try {
        object = calculated(context, id);
    } catch (...) {
        // The level opened above must be popped on failure too, or later reads would land in the
        // list of a calculation that has ended.
        endReads();
        throw;
    }
    std::vector<std::int32_t> reads = endReads();
    if (object == nullptr) return nullptr;
    withAttributesReads_[id] = std::move(reads);
    // The map holds the object through a unique_ptr, so the returned pointer survives a rehash
    // when more items are added.
    return (withAttributes_[id] = std::move(object)).get();
}

// Needs a matching beginReads, since the list must not be empty. The level is popped before
// noteReads runs, so its reads go to the enclosing calculation: an outer list of 5 and an inner
// one of 7, 5 leave the outer as 5, 7, 5.
std::vector<std::int32_t> ReferenceModel::endReads() {
    std::vector<std::int32_t> reads = std::move(reads_.back());
    reads_.pop_back();
    noteReads(reads);
    return reads;
}

// Works on a clone, so the stored item stays as the module defined it. With no module attached,
// the clone comes back without calculated attributes.
std::unique_ptr<CDDObject> ReferenceModel::calculated(Context context, std::int32_t id) {
    const CDDObject* stored = item(id);
    if (stored == nullptr) return nullptr;
    std::unique_ptr<CDDObject> object(stored->clone());
    if (module_ != nullptr) module_->calculateAttributes5(context, object.get());
    return object;
}

CDDBlock* ReferenceModel::getBlock(Context context, CDDDefinition* block) {
    const bool nullAnswer =
        log_.record([&] { return "getBlock(" + std::to_string(context) + ", " + describe(*block) + ")"; });
    if (nullAnswer) return nullptr;  // a test asked for one
    // The cast gives null both for an unknown ID and for an item that is not a block, so the
    // caller gets the same answer for the two.
    auto* object = dynamic_cast<CDDBlock*>(withAttributes(context, block->getID()));
    return object == nullptr ? nullptr : object->clone();
}

CDDObject* ReferenceModel::getObject(Context context, CDDDefinition* itemDefinition) {
    const bool nullAnswer =
        log_.record([&] { return "getObject(" + std::to_string(context) + ", " + describe(*itemDefinition) + ")"; });
    if (nullAnswer) return nullptr;  // a test asked for one
    CDDObject* object = withAttributes(context, itemDefinition->getID());
    return object == nullptr ? nullptr : object->clone();
}

CDDObject* ReferenceModel::getMember(Context context, CDDObject* collection, CStrPP name) {
    const bool nullAnswer = log_.record([&] {
        return "getMember(" + std::to_string(context) + ", " + describe(*collection->getcDefinition()) + ", " +
               name.c_str() + ")";
    });
    if (nullAnswer) return nullptr;  // a test asked for one
    // The member set comes from the object the caller passed, not from the stored item. The
    // member's ID then leads back into the model.
    const auto* asCollection = dynamic_cast<const CDDCollection*>(collection);
    if (asCollection == nullptr || asCollection->getMemberSet() == nullptr) return nullptr;
    const CDDMember* member = asCollection->getMemberSet()->getItem(name);
    if (member == nullptr || !member->getDefinition()) return nullptr;
    CDDObject* object = withAttributes(context, member->getDefinition()->getID());
    return object == nullptr ? nullptr : object->clone();
}

CDDObject* ReferenceModel::getArrayElement(Context context, CDDDefinition* itemArray, std::int32_t index) {
    const bool nullAnswer = log_.record([&] {
        return "getArrayElement(" + std::to_string(context) + ", " + describe(*itemArray) + ", " +
               std::to_string(index) + ")";
    });
    if (nullAnswer) return nullptr;  // a test asked for one
    const auto* array = dynamic_cast<const CDDItemArray*>(withAttributes(context, itemArray->getID()));
    if (array == nullptr || array->getElementSet() == nullptr) return nullptr;
    const CDDElement* element = array->getElementSet()->getItem(index);
    if (element == nullptr || !element->getDefinition()) return nullptr;
    // The element is handed out as a copy of the item it refers to, as the host's own element object.
    const CDDObject* referenced = item(element->getDefinition()->getID());
    return referenced == nullptr ? nullptr : referenced->clone();
}

CDDObject* ReferenceModel::dereference(Context context, CDDObject* element) {
    const bool nullAnswer = log_.record(
        [&] { return "dereference(" + std::to_string(context) + ", " + describe(*element->getcDefinition()) + ")"; });
    if (nullAnswer) return nullptr;  // a test asked for one
    // Just the ID of the element's definition matters here. Unlike getArrayElement, this returns
    // the item with its attributes calculated.
    CDDObject* object = withAttributes(context, element->getcDefinition()->getID());
    return object == nullptr ? nullptr : object->clone();
}

CDDCommonVariant* ReferenceModel::getValue(Context context, CDDDefinition* variable) {
    const bool nullAnswer =
        log_.record([&] { return "getValue(" + std::to_string(context) + ", " + describe(*variable) + ")"; });
    if (nullAnswer) return nullptr;  // a test asked for one
    // Noted even for a variable never set, because the calculation still used the default answer
    // and a later setValue could change it.
    if (!reads_.empty()) reads_.back().push_back(variable->getID());
    return new CDDCommonVariant(value(variable->getID()));
}

CDDCommonVariant ReferenceModel::value(std::int32_t id) const {
    const auto found = values_.find(id);
    return found == values_.end() ? CDDCommonVariant(std::int32_t{0}) : found->second;
}

const CDDObject* ReferenceModel::item(std::int32_t id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

std::optional<std::int32_t> ReferenceModel::idOf(const std::string& name) const {
    const auto found = ids_.find(name);
    if (found == ids_.end()) return std::nullopt;
    return found->second;
}

std::map<std::int32_t, std::size_t> ReferenceModel::countsByKind() const {
    std::map<std::int32_t, std::size_t> counts;
    // Counts an ID once however often it was received, as items_ holds one object per ID. A kind
    // without items has no entry.
    for (const auto& [id, object] : items_) ++counts[static_cast<std::int32_t>(object->getcDefinition()->getKind())];
    return counts;
}
