// The command form: the calls it makes on the host's CDDCommand, in order, for a slot-addressed
// read and write and a block-addressed read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

using CommandFormTest = BuiltModuleTest;

// A read leaves the request empty and carries the item in the reply. Both lists are recorded as
// [0] when they are attached, and the item added afterwards shows up in the final Insert, with
// request [0] and reply [1].
TEST_F(CommandFormTest, SlotAddressedReadAttachesBothListsBeforeFillingTheReply) {
    const std::vector<std::string> expected = {
        "CDDCommand::setSlot(CDDSlot(0))",
        "CDDCommand::setIndex(CDDIndex(90))",
        "CDDCommand::putOperation(2)",
        "CDDCommand::setTransactionSet(CDDTransactionSet[0])",
        "CDDTransaction::setRequest(CDDDataItemList[0])",
        "CDDTransaction::setReply(CDDDataItemList[0])",
        "CDDDataItem::putKind(1)",
        "CDDReference::putDefinition(def(8078,\"RBDeviceName\",0))",
        "CDDDataItem::putMask(0)",
        "CDDDataItemList::Add(dataitem(1,0,def(8078,\"RBDeviceName\",0)),-1,-1)",
        "CDDTransactionSet::Insert(CDDTransaction(0,CDDDataItemList[0],CDDDataItemList[1]))",
        "CDDObject::putAttributesAvailable(true)",
    };
    EXPECT_EQ(trace(ids::read_RBDeviceName), expected);
}

// A write carries the item in the request, which is filled before the reply is attached. Operation
// 3, this order and the sizes at Insert, [1] and [0], tell the record from that of the read.
TEST_F(CommandFormTest, SlotAddressedWriteFillsTheRequestBeforeAttachingTheReply) {
    const std::vector<std::string> expected = {
        "CDDCommand::setSlot(CDDSlot(0))",
        "CDDCommand::setIndex(CDDIndex(90))",
        "CDDCommand::putOperation(3)",
        "CDDCommand::setTransactionSet(CDDTransactionSet[0])",
        "CDDTransaction::setRequest(CDDDataItemList[0])",
        "CDDDataItem::putKind(1)",
        "CDDReference::putDefinition(def(8078,\"RBDeviceName\",0))",
        "CDDDataItem::putMask(0)",
        "CDDDataItemList::Add(dataitem(1,0,def(8078,\"RBDeviceName\",0)),-1,-1)",
        "CDDTransaction::setReply(CDDDataItemList[0])",
        "CDDTransactionSet::Insert(CDDTransaction(0,CDDDataItemList[1],CDDDataItemList[0]))",
        "CDDObject::putAttributesAvailable(true)",
    };
    EXPECT_EQ(trace(ids::write_RBDeviceName), expected);
    const auto* result = static_cast<const CDDCommand*>(item.get());
    ASSERT_EQ(result->getTransactionSet()->size(), 1u);
    const CDDTransaction& transaction = result->getTransactionSet()->at(0);
    ASSERT_NE(transaction.getReply(), nullptr);
    // The reply of a write exists but holds no items; a null reply would already have stopped the
    // test at the assertion above.
    EXPECT_TRUE(transaction.getReply()->empty());
    EXPECT_EQ(transaction.getRequest()->size(), 1u);
}

// A block-addressed command looks its block up through the model before its first call on the
// command, and ends up with a block and no slot.
TEST_F(CommandFormTest, BlockAddressedReadAsksTheModelForItsBlock) {
    trace(2);  // the host calculates the block's own attributes at its first query
    const std::vector<std::string> lines = trace(ids::read_LWR_phys_device_man_id);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "host: getModel()");
    EXPECT_EQ(lines[1], "host: getBlock(7, 11393 physical_block)");
    // rfind with position 0 can match only at the start of the line, so this is a prefix test that
    // leaves the text of the block itself open.
    EXPECT_EQ(lines[2].rfind("CDDCommand::putBlock(", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "CDDCommand::setIndex(CDDIndex(10))");
    const auto* result = static_cast<const CDDCommand*>(item.get());
    EXPECT_EQ(result->getSlot(), nullptr);
    ASSERT_NE(result->getBlock(), nullptr);
    EXPECT_EQ(result->getBlock()->getcDefinition()->getID(), 11393);
}

// Runs two calculation methods on the same command; the second must not add another transaction to
// the set that the first one left.
TEST_F(CommandFormTest, CalculatingTwiceKeepsOneTransaction) {
    const std::unique_ptr<CDDObject> command = fresh(3321);
    calculation.calculateAttributes5(0, command.get());
    calculation.calculateAttributes26(0, command.get());
    EXPECT_EQ(static_cast<const CDDCommand*>(command.get())->getTransactionSet()->size(), 1u);
}

}  // namespace
