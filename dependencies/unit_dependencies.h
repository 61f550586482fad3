// Unit-relation dependency sets: the last phase of the build.
//
// For every variable of the module the host's model learns which unit relations it has to
// calculate again when that variable's value changes: one putDependentUnits call per variable,
// empty sets included, in the module's fixed registration order (neither ID nor name order). Only the customer-unit
// variables of the ten level channels have a member: their own customer-unit relation.
#pragma once

#include <cstdint>

#include "definitions/item_ids.h"
#include "platform/host/host_interfaces.h"

namespace dependencies {

// Every variable of the module is registered once.
inline constexpr std::int32_t kRegisteredVariableCount = item_counts::kVariables;

// Registers the dependency set of every variable with the host's model, in registration order.
// The registration runs in five stages (1,009, 1,000, 1,000, 1,000 and 345 variables); each stage
// asks the host for its model once, before its first registration, and hands all its sets to that
// model. Per variable: a new CDDDefinitionSet, the definitions of its unit relations inserted in
// order, putDependentUnits(definitionTable[variable], set), then the set is deleted.
// `definitionTable` is indexed by definition ID and must hold the definition of every variable
// and unit relation. Nothing is caught: an exception from the host or the library leaves at once,
// the registrations made before it staying with the model. A stage whose getModel answers null
// calls nothing and throws MissingModel (frame/host_model.h), so the remaining stages do not run.
void registerUnitDependencies(CalculationHost& host, CDDDefinition* const* definitionTable);

}  // namespace dependencies
