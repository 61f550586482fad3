// The command form: the calls it makes on the host's CDDCommand, in order, for a slot-addressed
// read and write and a block-addressed read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host/reference_host.h"

namespace {

class CommandFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.log().setRecording(false);
        calculation.init(&host);
        host.model().attachModule(&calculation);
        calculation.defineItems();
        host.log().setRecording(true);
    }
    void TearDown() override { host.model().attachModule(nullptr); }

    // The library and host calls one attribute request makes, in order.
    std::vector<std::string> trace(std::int32_t id, std::unique_ptr<CDDObject>& command) {
        command.reset(host.model().item(id)->clone());
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        EXPECT_EQ(calculation.calculateAttributes5(7, command.get()), command.get());
        om_trace::install(nullptr);
        return recorder.lines;
    }

    ReferenceHost host;
    AttributeCalculation calculation;
};

TEST_F(CommandFormTest, SlotAddressedReadAttachesBothListsBeforeFillingTheReply) {
    std::unique_ptr<CDDObject> command;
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
    EXPECT_EQ(trace(3321, command), expected);  // read_RBDeviceName
}

TEST_F(CommandFormTest, SlotAddressedWriteFillsTheRequestBeforeAttachingTheReply) {
    std::unique_ptr<CDDObject> command;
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
    EXPECT_EQ(trace(3322, command), expected);  // write_RBDeviceName
    const auto* result = static_cast<const CDDCommand*>(command.get());
    ASSERT_EQ(result->getTransactionSet()->size(), 1u);
    const CDDTransaction& transaction = result->getTransactionSet()->at(0);
    ASSERT_NE(transaction.getReply(), nullptr);
    EXPECT_TRUE(transaction.getReply()->empty());
    EXPECT_EQ(transaction.getRequest()->size(), 1u);
}

TEST_F(CommandFormTest, BlockAddressedReadAsksTheModelForItsBlock) {
    std::unique_ptr<CDDObject> command;
    trace(2, command);  // the host calculates the block's own attributes at its first query
    const std::vector<std::string> lines = trace(2, command);  // read__LWR__phys_device_man_id
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "host: getModel()");
    EXPECT_EQ(lines[1], "host: getBlock(7, 11393 physical_block)");
    EXPECT_EQ(lines[2].rfind("CDDCommand::putBlock(", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "CDDCommand::setIndex(CDDIndex(10))");
    const auto* result = static_cast<const CDDCommand*>(command.get());
    EXPECT_EQ(result->getSlot(), nullptr);
    ASSERT_NE(result->getBlock(), nullptr);
    EXPECT_EQ(result->getBlock()->getcDefinition()->getID(), 11393);
}

TEST_F(CommandFormTest, CalculatingTwiceKeepsOneTransaction) {
    std::unique_ptr<CDDObject> command(host.model().item(3321)->clone());
    calculation.calculateAttributes5(0, command.get());
    calculation.calculateAttributes26(0, command.get());
    EXPECT_EQ(static_cast<const CDDCommand*>(command.get())->getTransactionSet()->size(), 1u);
}

}  // namespace
