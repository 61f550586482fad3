/*
 * Fills refresh relations, unit relations and blocks from constant IDs and numbers. The relations
 * resolve each ID to its definition through the request, while a block needs no request. Each
 * function marks the attributes available as its last step, once the rest is in place.
 */
#include "items/forms/relation_forms.h"
#include "items/forms/hand_over.h"

namespace {

void insertAll(const Request& request, CDDVariableDefinitionSet& set, std::span<const std::int32_t> ids) {
    for (const std::int32_t id : ids) set.Insert(request.definition(id));
}

}  // namespace

void fillRefresh(Request& request, CDDObject* item, std::span<const std::int32_t> reread,
                 std::span<const std::int32_t> changed) {
    auto* refresh = static_cast<CDDRefresh*>(item);
    // The set is handed over while still empty and then filled through the getter, so the IDs go
    // into the set the item holds. With no IDs the item still gets an empty set.
    handOver(*refresh, &CDDRefresh::setReread, std::make_unique<CDDVariableDefinitionSet>());
    insertAll(request, *refresh->getReread(), reread);
    handOver(*refresh, &CDDRefresh::setChanged, std::make_unique<CDDVariableDefinitionSet>());
    insertAll(request, *refresh->getChanged(), changed);
    refresh->putAttributesAvailable(true);
}

void fillUnit(Request& request, CDDObject* item, std::int32_t unit, std::span<const std::int32_t> reread) {
    auto* relation = static_cast<CDDUnit*>(item);
    relation->putUnit(request.definition(unit));
    handOver(*relation, &CDDUnit::setReread, std::make_unique<CDDVariableDefinitionSet>());
    insertAll(request, *relation->getReread(), reread);
    relation->putAttributesAvailable(true);
}

void fillBlock(CDDObject* item, std::int32_t type, std::int32_t number) {
    auto* block = static_cast<CDDBlock*>(item);
    block->putType(static_cast<enumDDBlockType>(type));
    block->putNumber(number);
    block->putBlockKind(BlockKindDefault);
    block->putAttributesAvailable(true);
}
