// What the frame takes from the module composed above it. The frame includes no layer above it:
// the composition root (module/composition.cpp) names every part once and hands it over here.
#pragma once

#include <span>

#include "frame/dispatch_tables.h"

struct ModuleParts {
    // Every area's bindings, in the order of the area list (items/areas.h).
    std::span<const AreaBindings* const> areas;
    // The attribute calculator of every command: the one command form.
    AttributeCalculator commandCalculator = nullptr;
    // What a build registers after it has defined every item: the command transfer lists, then
    // the unit-relation dependencies. `definitions` is indexed by definition ID.
    void (*registerBuildLists)(CalculationHost& host, CDDDefinition* const* definitions) = nullptr;
};

// The parts of this module.
const ModuleParts& moduleParts();
