#include "items/commands/command_calculator.h"

#include <memory>

#include "definitions/command_table.h"
#include "frame/temporary_keeper.h"

namespace commands {
namespace {

constexpr enumDDDataItemType kVariableReference = static_cast<enumDDDataItemType>(1);

void addItems(const AttributeCalculation& self, CDDDataItemList& list, std::span<const Item> items) {
    for (const Item& item : items) {
        const auto dataItem = std::make_unique<CDDDataItem>();
        dataItem->putKind(kVariableReference);
        dataItem->getReference()->putDefinition(*self.definition(item.variable));
        dataItem->putMask(item.mask);
        list.Add(*dataItem, -1, -1);
    }
}

}  // namespace

CDDObject* calculateCommand(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id) {
    auto* command = static_cast<CDDCommand*>(item);
    const Entry& row = entry(id);
    TemporaryKeeper keeper;

    // A block-addressed command carries a copy of the host's block object; a slot-addressed one
    // its PROFIBUS slot. A block the host cannot give leaves the block out.
    if (row.isBlockAddressed()) {
        const CDDBlock* block = keeper.keep(self.model()->getBlock(context, self.definition(row.address.block)));
        if (block != nullptr) command->putBlock(*block);
    } else {
        command->setSlot(new CDDSlot(row.address.slot));
    }
    command->setIndex(new CDDIndex(row.address.index));
    command->putOperation(static_cast<enumDDCommandOperationType>(row.operation));

    // One transaction, number 0: a read fills the reply list once both lists are attached; a
    // write fills the request list and attaches the empty reply list after it.
    command->setTransactionSet(new CDDTransactionSet());
    const auto transaction = std::make_unique<CDDTransaction>(0);
    transaction->setRequest(new CDDDataItemList());
    if (row.operation == Operation::Read) {
        transaction->setReply(new CDDDataItemList());
        addItems(self, *transaction->getReply(), items(row));
    } else {
        addItems(self, *transaction->getRequest(), items(row));
        transaction->setReply(new CDDDataItemList());
    }
    command->getTransactionSet()->Insert(*transaction);
    command->putAttributesAvailable(true);
    return item;
}

}  // namespace commands
