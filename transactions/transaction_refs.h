// Build-time registration of the variables each command's transaction sends and receives.
#pragma once

#include "frame/host_interfaces.h"

namespace transactions {

// Registers, for every command in ascending ID order, the variables its transaction sends
// (request set) and receives (reply set), from the command table.
void registerTransactionRefs(CalculationHost& host, CDDDefinition* const* definitionTable);

}  // namespace transactions
