// Two threads asking one built module object at the same time: a request only reads the object,
// so the answers are those of one thread asking alone, and a ThreadSanitizer build sees no race.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/attribute_calculation.h"
#include "tests/support/item_readers.h"

namespace {

using catalogue::Kind;

constexpr Context kContext = 7;

// A host that keeps nothing, so any number of threads may ask it: the build's objects are
// dropped, every current value is int 0, and blocks, objects, members, elements, a reporter and
// a method runtime are not there.
class StatelessHost final : public CalculationHost, private DDModel {
public:
    MethodRuntime* getMethodRuntime(Context) override { return nullptr; }
    DDModel* getModel() override { return this; }
    Reporter* getReporter() override { return nullptr; }

private:
    void addObject(CDDObject*) override {}
    void putRequestItems(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void putReplyItems(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void putDependentUnits(CDDDefinition*, CDDDefinitionSet*) override {}
    CDDBlock* getBlock(Context, CDDDefinition*) override { return nullptr; }
    CDDObject* getObject(Context, CDDDefinition*) override { return nullptr; }
    CDDObject* getMember(Context, CDDObject*, CStrPP) override { return nullptr; }
    CDDObject* getArrayElement(Context, CDDDefinition*, std::int32_t) override { return nullptr; }
    CDDObject* dereference(Context, CDDObject*) override { return nullptr; }
    CDDCommonVariant* getValue(Context, CDDDefinition*) override { return new CDDCommonVariant(std::int32_t{0}); }
};

// Every item's answers, one line each: whether its attributes became available, and its
// validity (variables, menus, methods) and run result (methods).
std::vector<std::string> everyAnswer(AttributeCalculation& calculation) {
    std::vector<std::string> answers;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const catalogue::Entry& entry = catalogue::item(id);
        const CDDDefinition definition(id, CStrPP(entry.name), static_cast<enumDDObjectKind>(entry.kind));
        const std::unique_ptr<CDDObject> item = objectOf(entry.kind, definition);
        std::string answer = std::to_string(id);
        calculation.calculateAttributes(kContext, item.get());
        answer += item->isAttributesAvailable() ? " available" : " not available";
        const auto fresh = objectOf(entry.kind, definition);
        const auto validity = [](bool valid) { return valid ? " valid" : " invalid"; };
        if (entry.kind == Kind::Variable)
            answer += validity(calculation.calculateVariableValidity(kContext, fresh.get()));
        if (entry.kind == Kind::Menu) answer += validity(calculation.calculateMenuValidity(kContext, fresh.get()));
        if (entry.kind == Kind::Method) {
            answer += validity(calculation.calculateMethodValidity(kContext, fresh.get()));
            answer += " run " + std::to_string(calculation.executeMethod(kContext, fresh.get(), 0, false));
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

TEST(ConcurrentQuestions, TwoThreadsAskingOneObjectGetTheAnswersOfOne) {
    StatelessHost host;
    AttributeCalculation calculation;
    calculation.init(&host);
    calculation.defineItems();

    // The threads ask first, right after the build, so that nothing is settled between them.
    std::vector<std::string> first, second;
    std::thread a([&] { first = everyAnswer(calculation); });
    std::thread b([&] { second = everyAnswer(calculation); });
    a.join();
    b.join();

    const std::vector<std::string> alone = everyAnswer(calculation);
    ASSERT_EQ(alone.size(), 11412u);
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

}  // namespace
