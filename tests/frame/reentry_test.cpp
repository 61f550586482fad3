// A host that calls back into the module while the module is asking it something: every call that
// changes the host, the item model or the built state (init with any host, detachHost,
// defineItems, defineItem) is refused while a question or a build runs, from whichever call the
// module makes on the host, its model, its reporter or a method runtime. The host stays bound, the
// definitions handed out stay alive, and the question in progress ends as if the host had given no
// model, with no further call on the host. Outside a question each call works as before.
#include <gtest/gtest.h>

#include <algorithm>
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

// Every call that changes the host, the item model or the built state of the module object.
struct Change {
    const char* what;
    void (*make)(AttributeCalculation& calculation, CalculationHost& otherHost);
};
// clang-format off
constexpr Change kChanges[] = {
    {"init with no host", [](AttributeCalculation& c, CalculationHost&) { c.init(nullptr); }},
    {"init with its own host", [](AttributeCalculation& c, CalculationHost&) { c.init(c.host()); }},
    {"init with another host", [](AttributeCalculation& c, CalculationHost& other) { c.init(&other); }},
    {"detachHost", [](AttributeCalculation& c, CalculationHost&) { c.detachHost(); }},
    {"defineItems", [](AttributeCalculation& c, CalculationHost&) { c.defineItems(); }},
    {"defineItem", [](AttributeCalculation& c, CalculationHost&) { c.defineItem(ids::RBStatusLocking); }},
};
// clang-format on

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
        host.model().attachModule(&calculation);
        calculation.defineItems();
        host.model().setValue(ids::OrderCodeLocal_Available, CDDCommonVariant(1));
        host.model().setValue(ids::RBStatusLocking, CDDCommonVariant(3));  // unlocked: a download runs
    }
    void TearDown() override { host.model().attachModule(nullptr); }

    std::unique_ptr<CDDObject> fresh(std::int32_t id) {
        return std::unique_ptr<CDDObject>(host.model().item(id)->clone());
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

    // Makes `change` inside the n-th call on the host from now (model, reporter and runtime calls
    // included; 0: never), and starts the host's record of calls afresh.
    void changeAt(std::size_t n, const Change* change) {
        host.log().clear();
        refusedAt = 0;
        if (change == nullptr) return host.log().callBackAt(0, {});
        host.log().callBackAt(n, [this, change] {
            change->make(calculation, otherHost);
            refusedAt = host.log().calls().size();
        });
    }
    // The calls on the host a `step` makes.
    std::size_t callsOf(const std::function<void()>& step) {
        const std::size_t before = host.log().count();
        step();
        return host.log().count() - before;
    }

    ReferenceHost host;
    ReferenceHost otherHost;
    AttributeCalculation calculation;
    std::size_t refusedAt = 0;  // the host's recorded calls when the change was made
};

TEST_F(ReentryTest, EachChangeFromEachHostCallOfAQuestionIsRefusedAndTheQuestionFails) {
    using Module = IAttributeCalculation;
    struct Question {
        const char* what;
        std::function<std::string()> ask;
        std::string answered;
        std::string refused;
    };
    // clang-format off
    const Question questions[] = {
        {"attributes of a lock-guarded parameter (reads values)",
         [&] { return attributes(ids::profile_phys_tag_desc); }, "item available", "item not available"},
        {"attributes of a command (asks for its block)",
         [&] { return attributes(ids::read_LWR_phys_device_man_id); }, "item available", "item not available"},
        {"attributes of a menu whose entries depend on values",
         [&] { return attributes(ids::device_data_offline); }, "item available", "item not available"},
        {"attributes of a method whose validity reads values",
         [&] { return attributes(ids::start_polling_1); }, "item available", "item not available"},
        {"validity of a variable that reads a value",
         [&] { return validity(ids::AI_01_FSafeValue, &Module::calculateVariableValidity); }, "true", "false"},
        {"validity of a menu that reads a value",
         [&] { return validity(ids::device_data_offline, &Module::calculateMenuValidity); }, "true", "false"},
        {"run of a method (asks for a runtime)", [&] { return run(ids::meth_Dummy); }, "0", "-1"},
        {"run of a method that reads and writes the device (runtime calls)",
         [&] { return run(ids::WriteTableToDevice_01); }, "0", "-1"},
        // A wrong kind is answered false either way; the reporter's calls are the host calls.
        {"validity of a menu asked as a variable (reporter calls)",
         [&] { return validity(ids::device_data_offline, &Module::calculateVariableValidity); }, "false", "false"},
    };
    // clang-format on
    const std::vector<const CDDDefinition*> built = definitions(calculation);

    for (const Question& q : questions) {
        changeAt(0, nullptr);
        q.ask();  // the host keeps the attributes it asks the module for: count without them
        std::string answered;
        const std::size_t calls = callsOf([&] { answered = q.ask(); });
        ASSERT_EQ(answered, q.answered) << q.what;
        ASSERT_GT(calls, 0u) << q.what;
        for (const Change& change : kChanges) {
            // Inside each of the question's host calls in turn.
            for (std::size_t n = 1; n <= calls; ++n) {
                const std::string what =
                    std::string(q.what) + ", " + change.what + " in host call " + std::to_string(n);
                changeAt(n, &change);
                EXPECT_EQ(q.ask(), q.refused) << what;
                EXPECT_EQ(calculation.host(), &host) << what;
                ASSERT_EQ(definitions(calculation), built) << what;
                EXPECT_EQ(host.runtimesAlive(), 0u) << what;
                const std::vector<std::string>& lines = host.log().calls();
                ASSERT_GT(refusedAt, 0u) << what;
                for (std::size_t i = refusedAt; i < lines.size(); ++i)
                    EXPECT_EQ(lines[i], "runtime: deleted") << what << ": a host call after the refused one";

                // The refusal ends with its question.
                changeAt(0, nullptr);
                EXPECT_EQ(q.ask(), answered) << what;
            }
        }
    }
}

TEST_F(ReentryTest, EachChangeFromABuildCallIsRefusedAndTheBuildFails) {
    const auto ask = [&] { return validity(ids::device_data_offline, &IAttributeCalculation::calculateMenuValidity); };
    const std::string answered = ask();
    changeAt(0, nullptr);
    const std::size_t calls = callsOf([&] { calculation.defineItems(); });
    // The build's first calls, one in the middle, the first of each list it registers and its last.
    std::vector<std::size_t> points = {1, 2, calls / 2};
    for (const char* list : {"putRequestItems(", "putReplyItems(", "putDependentUnits("}) {
        const std::vector<std::string>& lines = host.log().calls();
        const auto first =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(list); });
        ASSERT_NE(first, lines.end()) << list;
        points.push_back(static_cast<std::size_t>(first - lines.begin()) + 1);
    }
    const std::size_t firstList = points[3];
    points.push_back(calls);
    for (const Change& change : kChanges) {
        for (const std::size_t n : points) {
            const std::string what = std::string(change.what) + " in build call " + std::to_string(n);
            changeAt(n, &change);
            const std::size_t made = callsOf([&] { EXPECT_THROW(calculation.defineItems(), MissingModel) << what; });
            EXPECT_EQ(calculation.host(), &host) << what;
            // No item after the refused call; lists being registered are finished. No build inside the build.
            EXPECT_EQ(made, n < firstList ? n : calls) << what;
            changeAt(0, nullptr);
            EXPECT_EQ(ask(), answered) << what;
        }
    }
}

TEST_F(ReentryTest, OutsideAQuestionEachChangeIsMade) {
    // After a refused one, too.
    changeAt(1, &kChanges[0]);
    EXPECT_EQ(attributes(ids::profile_phys_tag_desc), "item not available");
    changeAt(0, nullptr);

    const CDDDefinition* first = calculation.definition(ids::RBStatusLocking);
    calculation.defineItems();
    EXPECT_NE(calculation.definition(ids::RBStatusLocking), first) << "a second build replaces the definitions";
    const CDDDefinition* rebuilt = calculation.definition(ids::RBStatusLocking);
    calculation.defineItem(ids::RBStatusLocking);
    EXPECT_NE(calculation.definition(ids::RBStatusLocking), rebuilt) << "defineItem replaces one definition";
    calculation.init(&otherHost);
    EXPECT_EQ(calculation.host(), &otherHost);
    calculation.init(nullptr);
    EXPECT_EQ(calculation.host(), nullptr);
    calculation.init(&host);
    calculation.detachHost();
    EXPECT_EQ(calculation.host(), nullptr);
}

}  // namespace
