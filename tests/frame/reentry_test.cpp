// A host that calls back into the module while the module is asking it something: detachHost and
// defineItems are refused while a question or a build runs (the host stays bound, the definitions
// handed out stay alive), and the question in progress ends as if the host had given no model.
// Outside a question both work as before.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/attribute_calculation.h"
#include "host/reference_host.h"

namespace {

constexpr Context kContext = 7;

// The reference host's model, with a call back into the module before the host's N-th call.
class ReenteringModel final : public DDModel {
public:
    ReenteringModel(ReferenceModel& model, std::function<void()> beforeCall)
        : model_(model), beforeCall_(std::move(beforeCall)) {}

    void addObject(CDDObject* item) override {
        beforeCall_();
        model_.addObject(item);
    }
    void putRequestItems(CDDTransactionRef* command, CDDDefinitionSet* request) override {
        beforeCall_();
        model_.putRequestItems(command, request);
    }
    void putReplyItems(CDDTransactionRef* command, CDDDefinitionSet* reply) override {
        beforeCall_();
        model_.putReplyItems(command, reply);
    }
    void putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) override {
        beforeCall_();
        model_.putDependentUnits(variable, units);
    }
    CDDBlock* getBlock(Context context, CDDDefinition* block) override {
        beforeCall_();
        return model_.getBlock(context, block);
    }
    CDDObject* getObject(Context context, CDDDefinition* item) override {
        beforeCall_();
        return model_.getObject(context, item);
    }
    CDDObject* getMember(Context context, CDDObject* collection, CStrPP name) override {
        beforeCall_();
        return model_.getMember(context, collection, name);
    }
    CDDObject* getArrayElement(Context context, CDDDefinition* itemArray, std::int32_t index) override {
        beforeCall_();
        return model_.getArrayElement(context, itemArray, index);
    }
    CDDObject* dereference(Context context, CDDObject* element) override {
        beforeCall_();
        return model_.dereference(context, element);
    }
    CDDCommonVariant* getValue(Context context, CDDDefinition* variable) override {
        beforeCall_();
        return model_.getValue(context, variable);
    }

private:
    ReferenceModel& model_;
    std::function<void()> beforeCall_;
};

class ReenteringHost final : public CalculationHost {
public:
    MethodRuntime* getMethodRuntime(Context context) override {
        beforeCall();
        return reference.getMethodRuntime(context);
    }
    DDModel* getModel() override {
        beforeCall();
        return reference.getModel() == nullptr ? nullptr : &model_;
    }
    Reporter* getReporter() override {
        beforeCall();
        return reference.getReporter();
    }

    // Calls `callBack` before the `n`-th call from now (0: never) and counts the calls.
    void callBackAt(std::size_t n, std::function<void()> callBack) {
        calls = 0;
        at_ = n;
        callBack_ = std::move(callBack);
    }

    ReferenceHost reference;
    std::size_t calls = 0;

private:
    void beforeCall() {
        if (++calls == at_ && callBack_) callBack_();
    }

    std::size_t at_ = 0;
    std::function<void()> callBack_;
    ReenteringModel model_{reference.model(), [this] { beforeCall(); }};
};

// The definition of every item, by address.
std::vector<const CDDDefinition*> definitions(const AttributeCalculation& calculation) {
    std::vector<const CDDDefinition*> all;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        all.push_back(calculation.definition(id));
    return all;
}

class ReentryTest : public ::testing::Test {
protected:
    void SetUp() override {
        calculation.init(&host);
        host.reference.model().attachModule(&calculation);
        calculation.defineItems();
        host.reference.model().setValue(ids::OrderCodeLocal_Available, CDDCommonVariant(1));
    }
    void TearDown() override { host.reference.model().attachModule(nullptr); }

    std::unique_ptr<CDDObject> fresh(std::int32_t id) {
        return std::unique_ptr<CDDObject>(host.reference.model().item(id)->clone());
    }

    // The questions a host asks, each with its answer as text.
    std::string attributes(std::int32_t id) {
        const auto object = fresh(id);
        CDDObject* returned = calculation.calculateAttributes5(kContext, object.get());
        return std::string(returned == object.get() ? "item" : "other") +
               (object->isAttributesAvailable() ? " available" : " not available");
    }
    std::string validity(std::int32_t id, bool (IAttributeCalculation::*ask)(Context, CDDObject*)) {
        const auto object = fresh(id);
        return (calculation.*ask)(kContext, object.get()) ? "true" : "false";
    }
    std::string run(std::int32_t id) {
        const auto method = fresh(id);
        return std::to_string(calculation.executeMethod(kContext, method.get(), 0, false));
    }

    // The two calls a host must not make while the module is asking it something.
    struct CallBack {
        const char* what;
        void (AttributeCalculation::*call)();
    };
    static constexpr CallBack kCallBacks[] = {
        {"detachHost", &AttributeCalculation::detachHost},
        {"defineItems", &AttributeCalculation::defineItems},
    };

    ReenteringHost host;
    AttributeCalculation calculation;
};

TEST_F(ReentryTest, DetachOrRebuildFromACallbackIsRefusedAndTheQuestionFails) {
    using Module = IAttributeCalculation;
    struct Question {
        const char* what;
        std::function<std::string()> ask;
        std::string refused;
    };
    // clang-format off
    const Question questions[] = {
        {"attributes of a lock-guarded parameter (reads values)",
         [&] { return attributes(ids::profile_phys_tag_desc); }, "item not available"},
        {"attributes of a command (asks for its block)",
         [&] { return attributes(ids::read_LWR_phys_device_man_id); }, "item not available"},
        {"attributes of a menu whose entries depend on values",
         [&] { return attributes(ids::device_data_offline); }, "item not available"},
        {"attributes of a method whose validity reads values",
         [&] { return attributes(ids::start_polling_1); }, "item not available"},
        {"validity of a variable that reads a value",
         [&] { return validity(ids::AI_01_FSafeValue, &Module::calculateVariableValidity); }, "false"},
        {"validity of a menu that reads a value",
         [&] { return validity(ids::device_data_offline, &Module::calculateMenuValidity); }, "false"},
        {"run of a method", [&] { return run(ids::meth_Dummy); }, "-1"},
    };
    // clang-format on
    const std::vector<const CDDDefinition*> built = definitions(calculation);

    for (const Question& q : questions) {
        host.callBackAt(0, {});
        q.ask();  // the host keeps the attributes it asks the module for: count without them
        host.callBackAt(0, {});
        const std::string answered = q.ask();
        const std::size_t calls = host.calls;
        ASSERT_NE(answered, q.refused) << q.what;
        ASSERT_GT(calls, 0u) << q.what;
        for (const CallBack& callBack : kCallBacks) {
            // Before each of the question's host calls in turn.
            for (std::size_t n = 1; n <= calls; ++n) {
                const std::string what =
                    std::string(q.what) + ", " + callBack.what + " before host call " + std::to_string(n);
                host.callBackAt(n, [&] { (calculation.*callBack.call)(); });
                EXPECT_EQ(q.ask(), q.refused) << what;
                EXPECT_EQ(calculation.host(), &host) << what;
                ASSERT_EQ(definitions(calculation), built) << what;
                EXPECT_EQ(host.reference.runtimesAlive(), 0u) << what;

                // The refusal ends with its question.
                host.callBackAt(0, {});
                EXPECT_EQ(q.ask(), answered) << what;
            }
        }
    }
}

TEST_F(ReentryTest, DetachOrRebuildFromABuildCallbackIsRefusedAndTheBuildFails) {
    const auto ask = [&] { return validity(ids::device_data_offline, &IAttributeCalculation::calculateMenuValidity); };
    const std::string answered = ask();
    host.callBackAt(0, {});
    calculation.defineItems();
    const std::size_t calls = host.calls;
    for (const CallBack& callBack : kCallBacks) {
        // The first calls, one in the middle and the build's last.
        for (const std::size_t n : {std::size_t{1}, std::size_t{2}, calls / 2, calls}) {
            const std::string what = std::string(callBack.what) + " before build call " + std::to_string(n);
            host.callBackAt(n, [&] { (calculation.*callBack.call)(); });
            EXPECT_THROW(calculation.defineItems(), MissingModel) << what;
            EXPECT_EQ(calculation.host(), &host) << what;
            EXPECT_LE(host.calls, calls) << what << ": no build inside the build";
            host.callBackAt(0, {});
            EXPECT_EQ(ask(), answered) << what;
        }
    }
}

TEST_F(ReentryTest, OutsideAQuestionDetachAndRebuildWork) {
    host.callBackAt(0, {});
    const CDDDefinition* first = calculation.definition(1);
    calculation.defineItems();
    EXPECT_NE(calculation.definition(1), first) << "a second build replaces the definitions";
    calculation.detachHost();
    EXPECT_EQ(calculation.host(), nullptr);
}

}  // namespace
