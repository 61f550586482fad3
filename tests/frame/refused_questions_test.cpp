// Questions the module refuses because answering would call on something it did not obtain: an
// object whose class does not fit the kind of its definition ID, a question before a build has
// made every definition, a host that gives no model or no reporter. Attributes return the item
// without a call on it, validity answers false, executeMethod -1, and a wrong kind is reported
// where the frame reports one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/attribute_calculation.h"
#include "host/reference_host.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

using catalogue::Kind;

constexpr Context kContext = 7;
constexpr Kind kKinds[] = {Kind::Variable, Kind::Command,    Kind::Menu,      Kind::Method, Kind::Refresh,
                           Kind::Unit,     Kind::Collection, Kind::ItemArray, Kind::Block};

// The first item of each kind.
std::int32_t firstOf(Kind kind) {
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        if (catalogue::item(id).kind == kind) return id;
    return 0;
}

CDDDefinition definitionOf(std::int32_t id) {
    const catalogue::Entry& entry = catalogue::item(id);
    return CDDDefinition(id, CStrPP(entry.name), static_cast<enumDDObjectKind>(entry.kind));
}

// The validity question of a kind that has one, and its report.
using Question = bool (IAttributeCalculation::*)(Context, CDDObject*);
struct ValidityQuestion {
    Kind kind;
    Question ask;
    const char* name;
};
constexpr ValidityQuestion kValidityQuestions[] = {
    {Kind::Variable, &IAttributeCalculation::calculateVariableValidity, "Variable"},
    {Kind::Menu, &IAttributeCalculation::calculateMenuValidity, "Menu"},
    {Kind::Method, &IAttributeCalculation::calculateMethodValidity, "Method"},
};

// An attribute request that must leave the object alone: the object comes back, no call is made
// on it and none on the host.
void expectUntouched(IAttributeCalculation& module, ReferenceHost& host, CDDObject& object, const std::string& what) {
    host.log().clear();
    om_trace::Recorder recorder;
    om_trace::install(&recorder);
    CDDObject* returned = module.calculateAttributes5(kContext, &object);
    om_trace::install(nullptr);
    EXPECT_EQ(returned, &object) << what;
    EXPECT_EQ(recorder.lines, std::vector<std::string>{}) << what;
    EXPECT_TRUE(host.log().calls().empty()) << what;
}

class RefusedQuestionsTest : public BuiltModuleTest {
protected:
    IAttributeCalculation& module() { return calculation; }
};

TEST_F(RefusedQuestionsTest, AnObjectOfAnotherClassThanItsIdsKindIsRefused) {
    for (const Kind kind : kKinds) {
        const std::int32_t id = firstOf(kind);
        for (const Kind wrong : kKinds) {
            if (wrong == kind) continue;
            const std::string what = std::string(catalogue::item(id).name) + " in an object of kind " +
                                     std::to_string(static_cast<int>(wrong));
            const auto object = objectOf(wrong, definitionOf(id));
            expectUntouched(module(), host, *object, what);

            for (const ValidityQuestion& q : kValidityQuestions) {
                if (q.kind != kind) continue;
                host.log().clear();
                EXPECT_FALSE((module().*q.ask)(kContext, object.get())) << what;
                const std::string report = std::string(":   0,  0 : illegal object ID (calculate ") + q.name +
                                           " validity) for object " + catalogue::item(id).name;
                EXPECT_EQ(host.log().calls(), (std::vector<std::string>{"getReporter()", "report(" + report + ")"}))
                    << what;
            }
            if (kind == Kind::Method) {
                host.log().clear();
                EXPECT_EQ(module().executeMethod(kContext, object.get(), 0, false), -1) << what;
                EXPECT_EQ(host.log().calls(), (std::vector<std::string>{
                                                  "getReporter()", "report(:   0,  0 : illegal method ID (execute))"}))
                    << what;
            }
        }
    }
}

// A host's own item class, derived from the library's.
class HostVariable final : public CDDVariable {
public:
    using CDDVariable::CDDVariable;
    HostVariable* clone() const override { return new HostVariable(*this); }
};

TEST_F(RefusedQuestionsTest, AnObjectOfAClassDerivedFromTheKindsIsAnswered) {
    HostVariable variable(definitionOf(ids::profile_phys_tag_desc));
    variable.setTypeInfo(new CDDType(static_cast<enumDDVariableType>(catalogue::item(30).type)));
    EXPECT_EQ(module().calculateAttributes5(kContext, &variable), &variable);
    EXPECT_TRUE(variable.isAttributesAvailable());
    EXPECT_TRUE(module().calculateVariableValidity(kContext, &variable));
    EXPECT_TRUE(host.reporter().lines().empty());
}

// Questions whose answer needs the model, asked of a host that answers getModel with null.
TEST_F(RefusedQuestionsTest, AHostWithoutAModelGetsTheRefusal) {
    set(10118, 1);  // OrderCodeLocal_Available: device_data_offline is valid
    ASSERT_TRUE(menuValid(10505));
    struct Case {
        const char* what;
        std::int32_t id;
        std::function<std::string()> ask;
        std::string refused;
    };
    // Whether the calculator returned the item it was given, and whether it marked it available.
    const auto attributesOf = [&](std::int32_t id) {
        const auto object = fresh(id);
        host.log().clear();
        CDDObject* returned = calculation.calculateAttributes(kContext, object.get());
        return std::string(returned == object.get() ? "item" : "other") +
               (object->isAttributesAvailable() ? " available" : " not available");
    };
    // clang-format off
    const Case cases[] = {
        {"attributes of a lock-guarded parameter", 30,
         [&] { return attributesOf(30); },
         "item not available"},
        {"attributes of a command, which asks for its block", 2,
         [&] { return attributesOf(2); },
         "item not available"},
        {"validity of a variable that reads a value", 91, [&] { return std::to_string(variableValid(91)); }, "0"},
        {"validity of device_data_offline", 10505, [&] { return std::to_string(menuValid(10505)); }, "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string answered = c.ask();
        host.log().failAtCall(1, HostCallLog::Fault::Null);
        EXPECT_EQ(c.ask(), c.refused) << c.what;
        host.log().failAtCall(0);
        EXPECT_EQ(host.log().calls().front(), "getModel()") << c.what;
        EXPECT_EQ(c.ask(), answered) << c.what;
    }
}

TEST_F(RefusedQuestionsTest, AHostWithoutAReporterGetsNoReport) {
    const auto notAVariable = fresh(2);
    host.log().failAtCall(1, HostCallLog::Fault::Null);
    EXPECT_FALSE(calculation.calculateVariableValidity(kContext, notAVariable.get()));
    host.log().failAtCall(1, HostCallLog::Fault::Null);
    EXPECT_EQ(calculation.executeMethod(kContext, notAVariable.get(), 0, false), -1);
    host.log().failAtCall(0);
    EXPECT_TRUE(host.reporter().lines().empty());
}

// A module bound to a host but not built, or built only in part.
class UnbuiltModuleTest : public ::testing::Test {
protected:
    void SetUp() override { calculation->init(&host); }

    // Every question about the first item of every kind is refused without a call.
    void expectEveryQuestionRefused(const std::string& when) {
        for (const Kind kind : kKinds) {
            const std::int32_t id = firstOf(kind);
            const std::string what = std::string(catalogue::item(id).name) + " " + when;
            const auto object = objectOf(kind, definitionOf(id));
            expectUntouched(*calculation, host, *object, what);
            host.log().clear();
            for (const ValidityQuestion& q : kValidityQuestions) {
                if (q.kind == kind) {
                    EXPECT_FALSE(((*calculation).*q.ask)(kContext, object.get())) << what;
                }
            }
            if (kind == Kind::Method) {
                EXPECT_EQ(calculation->executeMethod(kContext, object.get(), 0, false), -1) << what;
            }
            EXPECT_TRUE(host.log().calls().empty()) << what;
        }
    }

    ReferenceHost host;
    std::unique_ptr<AttributeCalculation> calculation = std::make_unique<AttributeCalculation>();
};

TEST_F(UnbuiltModuleTest, QuestionsBeforeTheBuildAreRefused) { expectEveryQuestionRefused("before the build"); }

TEST_F(UnbuiltModuleTest, QuestionsAfterAFailedBuildAreRefusedUntilABuildCompletes) {
    host.log().failAtCall(1001);  // half way through the definitions
    EXPECT_THROW(calculation->defineItems(), HostFault);
    expectEveryQuestionRefused("after a failed build");

    host.log().failAtCall(1, HostCallLog::Fault::Null);  // no model for the first item
    EXPECT_THROW(calculation->defineItems(), MissingModel);
    expectEveryQuestionRefused("after a build without a model");

    calculation->defineItems();
    const auto variable = objectOf(Kind::Variable, definitionOf(1));
    EXPECT_TRUE(calculation->calculateVariableValidity(kContext, variable.get()));
    EXPECT_EQ(calculation->calculateAttributes(kContext, variable.get()), variable.get());
    EXPECT_TRUE(variable->isAttributesAvailable());
}

}  // namespace
