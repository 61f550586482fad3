// The composition root: the one place that puts the module together from its layers. The frame
// asks for the parts (frame/module_parts.h); the areas, the command form, the transfer lists and
// the dependency sets come from the layers above it, and no layer includes one above itself.
#include "dependencies/unit_dependencies.h"
#include "frame/module_parts.h"
#include "items/areas.h"
#include "items/commands/command_calculator.h"
#include "transactions/transaction_refs.h"

namespace {

void registerBuildLists(CalculationHost& host, CDDDefinition* const* definitions) {
    transactions::registerTransactionRefs(host, definitions);
    dependencies::registerUnitDependencies(host, definitions);
}

constexpr ModuleParts kModuleParts{
    .areas = items::kAreas,
    .commandCalculator = &commands::calculateCommand,
    .registerBuildLists = &registerBuildLists,
};

}  // namespace

const ModuleParts& moduleParts() { return kModuleParts; }
