#include "transactions/transaction_refs.h"

#include <memory>

#include "definitions/command_table.h"
#include "frame/host_model.h"

namespace transactions {

void registerTransactionRefs(CalculationHost& host, CDDDefinition* const* definitionTable) {
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const commands::Entry& command = commands::entry(id);
        if (!command.isCommand()) continue;
        auto reference = std::make_unique<CDDTransactionRef>(0, *definitionTable[id]);
        auto request = std::make_unique<CDDDefinitionSet>();
        auto reply = std::make_unique<CDDDefinitionSet>();
        // A write command sends its variables, a read command receives them; the other set
        // stays empty but is registered all the same.
        CDDDefinitionSet& carried = command.operation == commands::Operation::Write ? *request : *reply;
        for (const commands::Item& item : commands::items(command)) carried.Insert(*definitionTable[item.variable]);
        modelOf(host).putRequestItems(reference.get(), request.get());
        modelOf(host).putReplyItems(reference.get(), reply.get());
        request.reset();
        reply.reset();
        reference.reset();
    }
}

}  // namespace transactions
