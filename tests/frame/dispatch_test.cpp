// Attribute, validity and method dispatch of the module object, against the reference host.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host/reference_host.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

using catalogue::Kind;

constexpr std::int32_t kContext = 7;

// IDs that name no item of the module.
constexpr std::int32_t kNotItems[] = {0, 11413, 20000, INT32_MAX};
constexpr std::int32_t kNegative[] = {-1, -11412, INT32_MIN};

// An item object as the host holds it: of its item's class (a variable object for an ID that
// names no item), its definition carrying the ID and a name of the test's, so a report can be seen
// to use the item's own name.
std::unique_ptr<CDDObject> itemWithId(std::int32_t id) {
    const Kind kind = catalogue::isItemId(id) ? catalogue::item(id).kind : Kind::Variable;
    const CDDDefinition definition(id, CStrPP(("own_name_" + std::to_string(id)).c_str()),
                                   static_cast<enumDDObjectKind>(kind));
    return objectOf(kind, definition);
}

// A module object bound to a reference host and built, with the host's record cleared.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        calculation->init(&host);
        calculation->defineItems();
        host.log().clear();
    }
    void TearDown() override { om_trace::install(nullptr); }

    IAttributeCalculation& module() { return *calculation; }
    const std::vector<std::string>& hostCalls() { return host.log().calls(); }
    const std::vector<std::string>& reports() { return host.reporter().lines(); }

    ReferenceHost host;
    std::unique_ptr<AttributeCalculation> calculation = std::make_unique<AttributeCalculation>();
};

// --- attribute dispatch ------------------------------------------------------------------------

using AttributeSlot = CDDObject* (IAttributeCalculation::*)(Context, CDDObject*);

// The 18 slots that carry the attribute request, with their slot numbers.
struct NumberedSlot {
    int number;
    AttributeSlot calculate;
};
constexpr NumberedSlot kAttributeSlots[] = {
    {5, &IAttributeCalculation::calculateAttributes5},   {6, &IAttributeCalculation::calculateAttributes6},
    {7, &IAttributeCalculation::calculateAttributes7},   {8, &IAttributeCalculation::calculateAttributes8},
    {9, &IAttributeCalculation::calculateAttributes9},   {10, &IAttributeCalculation::calculateAttributes10},
    {11, &IAttributeCalculation::calculateAttributes11}, {12, &IAttributeCalculation::calculateAttributes12},
    {13, &IAttributeCalculation::calculateAttributes13}, {15, &IAttributeCalculation::calculateAttributes15},
    {18, &IAttributeCalculation::calculateAttributes18}, {19, &IAttributeCalculation::calculateAttributes19},
    {20, &IAttributeCalculation::calculateAttributes20}, {21, &IAttributeCalculation::calculateAttributes21},
    {22, &IAttributeCalculation::calculateAttributes22}, {24, &IAttributeCalculation::calculateAttributes24},
    {25, &IAttributeCalculation::calculateAttributes25}, {26, &IAttributeCalculation::calculateAttributes26},
};
static_assert(std::size(kAttributeSlots) == 18);

// Every slot hands the item back as the same pointer, with no call on it and none on the host.
void expectReturnedUntouched(IAttributeCalculation& module, ReferenceHost& host, std::int32_t id) {
    for (const auto& [slot, calculate] : kAttributeSlots) {
        const auto item = itemWithId(id);
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        CDDObject* result = (module.*calculate)(kContext, item.get());
        om_trace::install(nullptr);
        EXPECT_EQ(result, item.get()) << "ID " << id << ", slot " << slot;
        EXPECT_EQ(recorder.lines, std::vector<std::string>{}) << "ID " << id << ", slot " << slot;
        EXPECT_FALSE(item->getAttributesAvailable().has_value()) << "ID " << id << ", slot " << slot;
    }
    EXPECT_TRUE(host.log().calls().empty()) << "ID " << id;
}

TEST_F(DispatchTest, AttributeRequestForNoItemReturnsTheItemUnchanged) {
    for (const std::int32_t id : kNotItems) expectReturnedUntouched(module(), host, id);
    for (const std::int32_t id : kNegative) expectReturnedUntouched(module(), host, id);
}

TEST_F(DispatchTest, AttributeRequestWithoutHostReturnsTheItemUnchanged) {
    calculation->detachHost();
    for (const std::int32_t id : {1, 27, 98, 11412}) expectReturnedUntouched(module(), host, id);
}

TEST_F(DispatchTest, EverySlotTreatsAnItemAlike) {
    for (const std::int32_t id : {1, 2, 22, 27, 98, 2477, 7646, 10790, 11411, 11412}) {
        std::vector<std::string> first;
        for (const auto& [slot, calculate] : kAttributeSlots) {
            const auto item = itemWithId(id);
            om_trace::Recorder recorder;
            om_trace::install(&recorder);
            CDDObject* result = (module().*calculate)(kContext, item.get());
            om_trace::install(nullptr);
            EXPECT_EQ(result, item.get()) << "ID " << id << ", slot " << slot;
            // The ID alone selects the calculator; one that is bound runs and marks the item.
            EXPECT_EQ(item->isAttributesAvailable(), calculation->calculator(id) != nullptr) << "ID " << id;
            if (slot == 5)
                first = recorder.lines;
            else
                EXPECT_EQ(recorder.lines, first) << "ID " << id << ", slot " << slot;
        }
    }
}

// --- validity dispatch -------------------------------------------------------------------------

enum class Asked { Variable, Menu, Method };

bool askValidity(IAttributeCalculation& module, Asked asked, CDDObject* item) {
    switch (asked) {
        case Asked::Variable: return module.calculateVariableValidity(kContext, item);
        case Asked::Menu: return module.calculateMenuValidity(kContext, item);
        case Asked::Method: return module.calculateMethodValidity(kContext, item);
    }
    return false;
}

std::string illegalObjectReport(Asked asked, std::int32_t id) {
    const char* what = asked == Asked::Variable ? "Variable" : asked == Asked::Menu ? "Menu" : "Method";
    return std::string(":   0,  0 : illegal object ID (calculate ") + what + " validity) for object own_name_" +
           std::to_string(id);
}

struct ValidityCase {
    Asked asked;
    std::vector<std::int32_t> rightKind;  // items valid at all times (with the host's default values)
    std::vector<std::int32_t> wrongKind;  // one report, false
};

// clang-format off
const ValidityCase kValidityCases[] = {
    // variables: the first, a fail-safe value while its mode is 0, the highest
    {Asked::Variable,
     {1, 91, 11410},
     {0, 2, 22, 27, 98, 2477, 7646, 10790, 11411, 11412, 11413, 20000, INT32_MAX}},
    // menus: the first, one of the online menus, the last item of the module
    {Asked::Menu, {22, 1661, 10216, 11412}, {0, 1, 2, 27, 98, 3137, 11411, 11413, INT32_MAX}},
    // methods: the first, a single one, the highest
    {Asked::Method, {98, 1660, 11407}, {0, 1, 22, 2477, 10790, 11411, 11412, 11413, INT32_MAX}},
};
// clang-format on

TEST_F(DispatchTest, ValidityOfTheRightKindIsAnsweredWithoutReport) {
    for (const ValidityCase& c : kValidityCases) {
        for (const std::int32_t id : c.rightKind) {
            const auto item = itemWithId(id);
            EXPECT_TRUE(askValidity(module(), c.asked, item.get())) << "ID " << id;
        }
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(DispatchTest, ValidityNeedsAnIdOfTheKindAndAnObjectOfItsClass) {
    // A command object carrying a variable's ID is reported as a wrong kind, like ...
    CDDCommand command(CDDDefinition(1, CStrPP("x"), ObjectKindCommand));
    EXPECT_FALSE(module().calculateVariableValidity(kContext, &command));
    // ... a variable object carrying a command's ID.
    CDDVariable variable(CDDDefinition(2, CStrPP("y"), ObjectKindVariable));
    EXPECT_FALSE(module().calculateVariableValidity(kContext, &variable));
    EXPECT_EQ(reports(),
              (std::vector<std::string>{":   0,  0 : illegal object ID (calculate Variable validity) for object x",
                                        ":   0,  0 : illegal object ID (calculate Variable validity) for object y"}));
}

TEST_F(DispatchTest, ValidityOfAnotherKindIsReportedOnceWithTheItemsOwnName) {
    for (const ValidityCase& c : kValidityCases) {
        for (const std::int32_t id : c.wrongKind) {
            host.log().clear();
            const std::size_t before = reports().size();
            const auto item = itemWithId(id);
            EXPECT_FALSE(askValidity(module(), c.asked, item.get())) << "ID " << id;
            const std::string expected = illegalObjectReport(c.asked, id);
            ASSERT_EQ(reports().size(), before + 1) << "ID " << id;
            EXPECT_EQ(reports().back(), expected);
            EXPECT_EQ(hostCalls(), (std::vector<std::string>{"getReporter()", "report(" + expected + ")"}));
        }
    }
}

TEST_F(DispatchTest, AReportIsRepeatedForEveryQuestion) {
    const auto item = itemWithId(2);
    EXPECT_FALSE(module().calculateVariableValidity(kContext, item.get()));
    EXPECT_FALSE(module().calculateVariableValidity(kContext, item.get()));
    EXPECT_EQ(reports(), std::vector<std::string>(2, illegalObjectReport(Asked::Variable, 2)));
}

TEST_F(DispatchTest, NegativeIdIsInvalidWithoutAnyHostCall) {
    for (const Asked asked : {Asked::Variable, Asked::Menu, Asked::Method})
        for (const std::int32_t id : kNegative) {
            const auto item = itemWithId(id);
            EXPECT_FALSE(askValidity(module(), asked, item.get())) << "ID " << id;
        }
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(DispatchTest, ValidityWithoutHostIsFalseWithoutReport) {
    calculation->detachHost();
    for (const ValidityCase& c : kValidityCases) {
        for (const auto* ids : {&c.rightKind, &c.wrongKind})
            for (const std::int32_t id : *ids) {
                const auto item = itemWithId(id);
                EXPECT_FALSE(askValidity(module(), c.asked, item.get())) << "ID " << id;
            }
    }
    EXPECT_TRUE(hostCalls().empty());
}

// --- method dispatch ---------------------------------------------------------------------------

constexpr const char* kIllegalMethodReport = ":   0,  0 : illegal method ID (execute)";

TEST_F(DispatchTest, ExecutingWhatIsNoMethodIsReportedWithoutNameAndAnswersMinusOne) {
    for (const std::int32_t id : {0, 1, 2, 22, 27, 2477, 7646, 10790, 11411, 11412, 11413, INT32_MAX}) {
        for (const bool continueOnError : {false, true}) {
            host.log().clear();
            const auto item = itemWithId(id);
            EXPECT_EQ(module().executeMethod(kContext, item.get(), 5, continueOnError), -1) << "ID " << id;
            EXPECT_EQ(hostCalls(),
                      (std::vector<std::string>{"getReporter()", std::string("report(") + kIllegalMethodReport + ")"}))
                << "ID " << id;
        }
    }
    EXPECT_EQ(reports(), std::vector<std::string>(24, kIllegalMethodReport));
}

TEST_F(DispatchTest, ExecutingANegativeIdAnswersMinusOneWithoutAnyHostCall) {
    for (const std::int32_t id : kNegative) {
        const auto item = itemWithId(id);
        EXPECT_EQ(module().executeMethod(kContext, item.get(), 0, false), -1) << "ID " << id;
    }
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(DispatchTest, ExecutingAMethodReportsNothing) {
    for (const std::int32_t id : {98, 1660, 11407}) {
        const auto item = itemWithId(id);
        module().executeMethod(kContext, item.get(), 0, false);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(DispatchTest, ExecutingWithoutHostAnswersMinusOneAndCallsNothing) {
    calculation->detachHost();
    for (const std::int32_t id : {98, 1660, 11407, 0, 2, 11413}) {
        const auto item = itemWithId(id);
        EXPECT_EQ(module().executeMethod(kContext, item.get(), 0, false), -1) << "ID " << id;
    }
    EXPECT_TRUE(hostCalls().empty());
}

// --- what the host did not give ----------------------------------------------------------------

// An item object of the host's whose definition is missing; its class and the ID it was made with
// would otherwise be answered.
template <class Item>
class WithoutDefinition final : public Item {
public:
    explicit WithoutDefinition(std::int32_t id) : Item(CDDDefinition(id, CStrPP("unseen"), ObjectKindVariable)) {}
    const CDDDefinition* getcDefinition() const override { return nullptr; }
    CDDDefinition* getDefinition() override { return nullptr; }
    WithoutDefinition* clone() const override { return new WithoutDefinition(*this); }
};

// Every question a host can ask about an item, its answer as text: for an attribute slot which
// object came back ("null", "item" or "other"), for validity "true" or "false", for a run its result.
struct AnyQuestion {
    std::string name;
    std::function<std::string(IAttributeCalculation&, CDDObject*)> ask;
    const char* noItem;        // the answer for a null item pointer
    const char* noDefinition;  // the answer for an item without a definition
};

std::vector<AnyQuestion> everyQuestion() {
    std::vector<AnyQuestion> questions;
    for (const auto& [slot, calculate] : kAttributeSlots) {
        questions.push_back({"attribute slot " + std::to_string(slot),
                             [calculate](IAttributeCalculation& m, CDDObject* item) {
                                 CDDObject* returned = (m.*calculate)(kContext, item);
                                 return std::string(returned == nullptr ? "null" : returned == item ? "item" : "other");
                             },
                             "null", "item"});
    }
    for (const Asked asked : {Asked::Variable, Asked::Menu, Asked::Method}) {
        questions.push_back({"validity " + std::to_string(static_cast<int>(asked)),
                             [asked](IAttributeCalculation& m, CDDObject* item) {
                                 return std::string(askValidity(m, asked, item) ? "true" : "false");
                             },
                             "false", "false"});
    }
    for (const bool continueOnError : {false, true}) {
        questions.push_back({std::string("executeMethod, continue on error ") + (continueOnError ? "on" : "off"),
                             [continueOnError](IAttributeCalculation& m, CDDObject* item) {
                                 return std::to_string(m.executeMethod(kContext, item, 0, continueOnError));
                             },
                             "-1", "-1"});
    }
    return questions;
}

TEST_F(DispatchTest, NoItemOrAnItemWithoutDefinitionIsAnsweredWithoutACall) {
    const std::vector<AnyQuestion> questions = everyQuestion();
    ASSERT_EQ(questions.size(), 18u + 3u + 2u);
    for (const AnyQuestion& q : questions) {
        EXPECT_EQ(q.ask(module(), nullptr), q.noItem) << q.name;

        // A variable, a menu and a method, each made with an ID of its kind.
        std::vector<std::unique_ptr<CDDObject>> items;
        items.push_back(std::make_unique<WithoutDefinition<CDDVariable>>(1));
        items.push_back(std::make_unique<WithoutDefinition<CDDMenu>>(22));
        items.push_back(std::make_unique<WithoutDefinition<CDDMethod>>(98));
        for (const auto& item : items) {
            om_trace::Recorder recorder;
            om_trace::install(&recorder);
            const std::string answer = q.ask(module(), item.get());
            om_trace::install(nullptr);
            EXPECT_EQ(answer, q.noDefinition) << q.name;
            EXPECT_EQ(recorder.lines, std::vector<std::string>{}) << q.name << ": no call on the item";
        }
    }
    EXPECT_TRUE(hostCalls().empty());
}

// --- every item of the module ------------------------------------------------------------------

// The whole module after its build, with the model answering queries from the module's own
// calculators: every request reaches its item's function and nothing is reported.
class WholeModuleTest : public BuiltModuleTest {};

TEST_F(WholeModuleTest, EveryCalculatorMarksItsOwnItemAndReturnsIt) {
    // The build's check (check_bindings) makes sure that every item has its calculator.
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        ASSERT_NE(calculation.calculator(id), nullptr) << "ID " << id;
        const auto object = fresh(id);
        ASSERT_EQ(calculation.calculateAttributes(kContext, object.get()), object.get()) << "ID " << id;
        ASSERT_TRUE(object->isAttributesAvailable()) << "ID " << id;
    }
    EXPECT_TRUE(host.reporter().lines().empty());
}

TEST_F(WholeModuleTest, EveryVariableMenuAndMethodGetsAnAnswerWithoutReport) {
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const Kind kind = catalogue::item(id).kind;
        if (kind == Kind::Variable || kind == Kind::Menu || kind == Kind::Method) valid(id);
        if (kind == Kind::Method) run(id);
        ASSERT_TRUE(host.reporter().lines().empty()) << "ID " << id;
    }
}

TEST(DispatchBeforeInit, EveryRequestIsAnsweredWithoutAHost) {
    const std::unique_ptr<IAttributeCalculation> module = std::make_unique<AttributeCalculation>();
    const auto item = itemWithId(1);
    EXPECT_EQ(module->calculateAttributes5(kContext, item.get()), item.get());
    EXPECT_FALSE(item->getAttributesAvailable().has_value());
    EXPECT_FALSE(module->calculateVariableValidity(kContext, item.get()));
    const auto other = itemWithId(2);
    EXPECT_FALSE(module->calculateMenuValidity(kContext, other.get()));
    EXPECT_EQ(module->executeMethod(kContext, other.get(), 0, false), -1);
}

}  // namespace
