#include "items/commands/command_calculator.h"
#include "items/forms/hand_over.h"

#include <memory>

#include "definitions/command_table.h"
#include "frame/temporary_keeper.h"

namespace commands {
namespace {

void addItems(const AttributeCalculation& self, CDDDataItemList& list, std::span<const Item> items) {
    for (const Item& item : items) {
        const auto dataItem = std::make_unique<CDDDataItem>();
        dataItem->putKind(DataItemReference);
        dataItem->getReference()->putDefinition(*self.definition(item.variable));
        dataItem->putMask(item.mask);
        list.Add(*dataItem, -1, -1);
    }
}

}  // namespace

CDDObject* calculateCommand(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place) {
    auto* command = static_cast<CDDCommand*>(item);
    const Entry& row = entry(id);
    TemporaryKeeper keeper;

    // A block-addressed command carries a copy of the host's block object; a slot-addressed one
    // its PROFIBUS slot. A block the host cannot give leaves the block out.
    if (row.isBlockAddressed()) {
        const CDDBlock* block = keeper.keep(self.model()->getBlock(context, self.definition(row.address.block)));
        if (block != nullptr) command->putBlock(*block);
    } else {
        handOver(*command, &CDDCommand::setSlot, std::make_unique<CDDSlot>(row.address.slot));
    }
    handOver(*command, &CDDCommand::setIndex, std::make_unique<CDDIndex>(row.address.index));
    command->putOperation(static_cast<enumDDCommandOperationType>(row.operation));

    // One transaction, number 0: a read fills the reply list once both lists are attached; a
    // write fills the request list and attaches the empty reply list after it.
    handOver(*command, &CDDCommand::setTransactionSet, std::make_unique<CDDTransactionSet>());
    const auto transaction = std::make_unique<CDDTransaction>(0);
    CDDDataItemList& request = handOver(*transaction, &CDDTransaction::setRequest, std::make_unique<CDDDataItemList>());
    if (row.operation == Operation::Read) {
        addItems(self, handOver(*transaction, &CDDTransaction::setReply, std::make_unique<CDDDataItemList>()),
                 items(row));
    } else {
        addItems(self, request, items(row));
        handOver(*transaction, &CDDTransaction::setReply, std::make_unique<CDDDataItemList>());
    }
    command->getTransactionSet()->Insert(*transaction);
    command->putAttributesAvailable(true);
    return item;
}

}  // namespace commands
