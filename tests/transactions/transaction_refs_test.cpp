// The transfer lists registered during the build agree, for every command, with the data items of
// the transaction its calculator builds, and arrive in the order the host expects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/command_table.h"
#include "frame/attribute_calculation.h"
#include "frame/host_model.h"
#include "host/reference_host.h"
#include "tests/support/built_module.h"

namespace {

std::vector<std::int32_t> variables(const CDDDataItemList* list) {
    std::vector<std::int32_t> ids;
    if (list != nullptr)
        for (const CDDDataItem& item : *list) ids.push_back(item.getReference()->getDefinition()->getID());
    return ids;
}

// The host's record keeps the calls of the build: the transfer lists arrive there.
class TransactionRefsTest : public BuiltModuleTest {
protected:
    TransactionRefsTest() { recordBuild = true; }
};

TEST_F(TransactionRefsTest, EveryCommandRegistersExactlyItsTransaction) {
    const auto& lists = host.model().transferLists();
    std::size_t commandCount = 0;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        if (catalogue::item(id).kind != catalogue::Kind::Command) {
            EXPECT_EQ(lists.count(id), 0u) << id;
            continue;
        }
        ++commandCount;
        const auto registered = lists.find(id);
        ASSERT_NE(registered, lists.end()) << "command " << id << " registered no transfer lists";
        const std::unique_ptr<CDDObject> command = fresh(id);
        calculation.calculateAttributes5(0, command.get());
        const CDDTransactionSet* transactions = static_cast<const CDDCommand*>(command.get())->getTransactionSet();
        ASSERT_NE(transactions, nullptr) << id;
        ASSERT_EQ(transactions->size(), 1u) << id;
        EXPECT_EQ(registered->second.request, variables(transactions->at(0).getRequest())) << id;
        EXPECT_EQ(registered->second.reply, variables(transactions->at(0).getReply())) << id;
    }
    EXPECT_EQ(commandCount, 5482u);
    EXPECT_EQ(lists.size(), 5482u);
}

TEST_F(TransactionRefsTest, RequestThenReplyPerCommandInAscendingOrderAfterTheLastItem) {
    const std::vector<std::string>& calls = host.log().calls();
    std::size_t first = 0;
    while (first < calls.size() && calls[first].rfind("putRequestItems(", 0) != 0) ++first;
    ASSERT_LT(first, calls.size());
    for (std::size_t i = 0; i < first; ++i) EXPECT_EQ(calls[i].rfind("put", 0), std::string::npos) << calls[i];
    // getModel, putRequestItems, getModel, putReplyItems for each command, IDs rising.
    ASSERT_EQ(calls[first - 1], "getModel()");
    std::int32_t previous = 0;
    std::size_t i = first - 1;
    for (std::size_t n = 0; n < 5482; ++n, i += 4) {
        ASSERT_EQ(calls[i], "getModel()");
        ASSERT_EQ(calls[i + 1].rfind("putRequestItems(", 0), 0u) << calls[i + 1];
        ASSERT_EQ(calls[i + 2], "getModel()");
        ASSERT_EQ(calls[i + 3].rfind("putReplyItems(", 0), 0u) << calls[i + 3];
        const std::int32_t id = std::stoi(calls[i + 1].substr(16));
        EXPECT_GT(id, previous);
        previous = id;
    }
    EXPECT_EQ(calls[i].rfind("getModel()", 0), 0u);  // the dependency sets follow
}

// A host that gives no model when the transfer lists are due: the build stops before it calls on
// the missing model, with every transfer list before that point registered.
TEST(TransactionRefsWithoutModel, TheBuildStopsWithoutACallOnTheMissingModel) {
    std::size_t firstTransferModel = 0;  // 1-based number of the build's getModel before the first transfer list
    {
        ReferenceHost host;
        AttributeCalculation calculation;
        calculation.init(&host);
        calculation.defineItems();
        const std::vector<std::string>& calls = host.log().calls();
        while (firstTransferModel < calls.size() && calls[firstTransferModel].rfind("putRequestItems(", 0) != 0)
            ++firstTransferModel;
        ASSERT_LT(firstTransferModel, calls.size());
        ASSERT_EQ(calls[firstTransferModel - 1], "getModel()");
    }
    for (const std::size_t stage : {firstTransferModel, firstTransferModel + 2, firstTransferModel + 4 * 100}) {
        ReferenceHost host;
        AttributeCalculation calculation;
        calculation.init(&host);
        host.log().failAtCall(stage, HostCallLog::Fault::Null);
        EXPECT_THROW(calculation.defineItems(), MissingModel) << stage;
        EXPECT_EQ(host.log().calls().size(), stage) << "a call after the missing model, at " << stage;
        // Each command: getModel, putRequestItems, getModel, putReplyItems; a command whose request
        // went in before the missing model is listed.
        EXPECT_EQ(host.model().transferLists().size(), (stage - firstTransferModel + 3) / 4) << stage;
    }
}

}  // namespace
