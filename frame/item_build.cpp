// The build: every item of the catalogue is defined in the host's model, kind by kind, in
// ascending ID order within each kind; then the command transfer lists and the unit-relation
// dependencies are registered.
#include <initializer_list>
#include <memory>

#include "frame/attribute_calculation.h"
#include "frame/module_parts.h"

namespace {

using catalogue::Kind;

// The build's phases in order; relations define refresh and unit relations interleaved by ID.
// clang-format off
const std::initializer_list<std::initializer_list<Kind>> kBuildPhases = {
    {Kind::Block},   {Kind::ItemArray},  {Kind::Variable},                 {Kind::Command},
    {Kind::Menu},    {Kind::Method},     {Kind::Collection},               {Kind::Refresh, Kind::Unit},
};
// clang-format on

bool inPhase(Kind kind, std::initializer_list<Kind> phase) {
    for (const Kind k : phase)
        if (k == kind) return true;
    return false;
}

// A new item object of the definition's kind.
std::unique_ptr<CDDObject> makeItemObject(const CDDDefinition& definition, Kind kind) {
    switch (kind) {
        case Kind::Block: return std::make_unique<CDDBlock>(definition, BlockKindDefault);
        case Kind::ItemArray: return std::make_unique<CDDItemArray>(definition);
        case Kind::Variable: return std::make_unique<CDDVariable>(definition);
        case Kind::Command: return std::make_unique<CDDCommand>(definition);
        case Kind::Menu: return std::make_unique<CDDMenu>(definition);
        case Kind::Method: return std::make_unique<CDDMethod>(definition);
        case Kind::Collection: return std::make_unique<CDDCollection>(definition);
        case Kind::Refresh: return std::make_unique<CDDRefresh>(definition);
        case Kind::Unit: return std::make_unique<CDDUnit>(definition);
    }
    return nullptr;
}

}  // namespace

void AttributeCalculation::buildItems() {
    if (host_ == nullptr) return;  // every phase hands objects to the host's model
    for (const auto& phase : kBuildPhases)
        for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
            if (inPhase(catalogue::item(id).kind, phase)) define(id);
    moduleParts().registerBuildLists(*host_, DefinitionTable.data());
}

void AttributeCalculation::define(std::int32_t id) {
    const catalogue::Entry& entry = catalogue::item(id);
    if (entry.kind == Kind::Variable) {
        defineVariable(entry);
        return;
    }
    storeDefinition(entry);
    const std::unique_ptr<CDDObject> item = makeItemObject(*DefinitionTable[id], entry.kind);
    model()->addObject(item.get());
}

void AttributeCalculation::storeDefinition(const catalogue::Entry& entry) {
    // A second build replaces the definitions of the first; the replaced one is freed.
    const CStrPP name(entry.name);
    auto* definition = new CDDDefinition(entry.id, name, static_cast<enumDDObjectKind>(entry.kind));
    const std::unique_ptr<CDDDefinition> replaced(DefinitionTable[entry.id]);
    DefinitionTable[entry.id] = definition;
}

void AttributeCalculation::defineVariable(const catalogue::Entry& entry) {
    storeDefinition(entry);
    const auto variable = std::make_unique<CDDVariable>(*DefinitionTable[entry.id]);
    variable->setTypeInfo(new CDDType(static_cast<enumDDVariableType>(entry.type)));
    // All 19 class codes are written, the unset ones as false, so the flags are exactly the mask.
    for (std::int32_t code = 0; code < ClassCodeCount; ++code)
        variable->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code),
                                           ((entry.classMask >> code) & 1U) != 0);
    model()->addObject(variable.get());
}
