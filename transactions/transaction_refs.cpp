#include "transactions/transaction_refs.h"

namespace transactions {

// The command table that the transfer lists derive from is not part of the module yet, so no
// command has a transfer list to register.
void registerTransactionRefs(CalculationHost&, CDDDefinition* const*) {}

}  // namespace transactions
