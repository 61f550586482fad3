// A careless host, everywhere: for every item and every question a host can ask about it (its
// attributes, the three validity questions, a method run), each host call the question makes is
// made to throw, and each call that answers with an object is made to answer null, one at a time.
// Every time the question must end cleanly (the host's exception passes out unchanged; a null
// answer never crashes), the method runtime must be deleted, and the same question asked again
// must answer exactly as before, with the same calls. Under AddressSanitizer the leak check at
// exit sees anything the faults left behind.
//
// Questions take the paths the current values choose, so the sweep runs twice: against the host's
// defaults (every value 0: a locked device without blocks) and against a commissioned device
// (unlocked, online, every block present, the level channels linearised by a table entered by
// hand), which opens the long paths: the table writes, the downloads, the service menus.
// The items are shared out over shards (item IDs shard + 1, shard + 1 + kShards, ...), so the
// sweep runs in parallel; every shard builds its own module.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/built_module.h"

namespace {

using Fault = HostCallLog::Fault;

constexpr std::int32_t kShards = 16;

enum class Profile { Defaults, CommissionedDevice };

const char* nameOf(Profile p) { return p == Profile::Defaults ? "Defaults" : "CommissionedDevice"; }
void PrintTo(Profile p, std::ostream* out) { *out << nameOf(p); }

// The values of a commissioned device, by variable name.
std::vector<std::pair<std::string, CDDCommonVariant>> commissionedDevice() {
    // clang-format off
    std::vector<std::pair<std::string, CDDCommonVariant>> values = {
        {"RBStatusLocking", CDDCommonVariant(3)},           {"is_Online", CDDCommonVariant(1)},
        {"OrderCodeLocal_Available", CDDCommonVariant(1)}, {"PrintActivate", CDDCommonVariant(1)},
    };
    // clang-format on
    for (const char* kind : {"US", "LE", "DY", "AI", "SV", "AV", "SX", "AX"}) {
        for (const char* suffix : {"", "_LOCAL", "_DIAGNOSTIC"})
            values.emplace_back(std::string("RBActualNumberOf") + kind + "Blocks" + suffix, CDDCommonVariant(10));
    }
    for (int k = 1; k <= 10; ++k) {
        values.emplace_back("LELinearisation_" + std::to_string(k), CDDCommonVariant(7));  // by table
        values.emplace_back("LEEdit_" + std::to_string(k), CDDCommonVariant(240));         // entered by hand
    }
    return values;
}

enum class Question { Attributes, VariableValidity, MenuValidity, MethodValidity, MethodRun };
constexpr Question kQuestions[] = {Question::Attributes, Question::VariableValidity, Question::MenuValidity,
                                   Question::MethodValidity, Question::MethodRun};

const char* nameOf(Question q) {
    switch (q) {
        case Question::Attributes: return "attributes";
        case Question::VariableValidity: return "variable validity";
        case Question::MenuValidity: return "menu validity";
        case Question::MethodValidity: return "method validity";
        case Question::MethodRun: return "method run";
    }
    return "?";
}

// The host calls that answer with an object, the ones a host may answer with null.
bool answersAnObject(const std::string& call) {
    for (const char* name : {"getModel(", "getReporter(", "getMethodRuntime(", "getBlock(", "getObject(", "getMember(",
                             "getArrayElement(", "dereference(", "getValue("})
        if (call.rfind(name, 0) == 0) return true;
    return false;
}

// What a question answered: its result, and every call it made in order (for attributes also
// every call on the item).
struct Answer {
    std::string result;
    std::vector<std::string> calls;
    bool operator==(const Answer&) const = default;
};

// Installs a library call recorder for its lifetime, also when the question throws.
class TraceScope {
public:
    TraceScope() { om_trace::install(&recorder_); }
    ~TraceScope() { om_trace::install(nullptr); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    std::vector<std::string>& lines() { return recorder_.lines; }

private:
    om_trace::Recorder recorder_;
};

class HostFaultSweep : public BuiltModuleTest, public ::testing::WithParamInterface<std::tuple<Profile, std::int32_t>> {
protected:
    void SetUp() override {
        BuiltModuleTest::SetUp();
        if (std::get<Profile>(GetParam()) == Profile::CommissionedDevice) {
            for (const auto& [name, value] : commissionedDevice()) {
                const auto id = host.model().idOf(name);
                ASSERT_TRUE(id.has_value()) << name;
                set(*id, value);
            }
        }
        initialValues_ = host.model().values();
    }

    // Asks `question` about item `id` on a fresh copy of the item, as the host holds it.
    Answer ask(Question question, std::int32_t id) {
        const std::unique_ptr<CDDObject> object = fresh(id);
        IAttributeCalculation& module = calculation;
        host.log().clear();
        switch (question) {
            case Question::Attributes: {
                TraceScope trace;
                CDDObject* const returned = module.calculateAttributes5(kContext, object.get());
                const bool available = object->isAttributesAvailable();
                return {std::string(returned == object.get() ? "item" : "another object") +
                            (available ? ", available" : ", not available"),
                        trace.lines()};
            }
            case Question::VariableValidity:
                return {module.calculateVariableValidity(kContext, object.get()) ? "true" : "false",
                        host.log().calls()};
            case Question::MenuValidity:
                return {module.calculateMenuValidity(kContext, object.get()) ? "true" : "false", host.log().calls()};
            case Question::MethodValidity:
                return {module.calculateMethodValidity(kContext, object.get()) ? "true" : "false", host.log().calls()};
            case Question::MethodRun: {
                // A run commits values into the model; they are put back so that every run starts alike.
                struct Restore {
                    ReferenceModel& model;
                    const ReferenceModel::Values& values;
                    ~Restore() { model.restoreValues(values); }
                } restore{host.model(), initialValues_};
                return {std::to_string(module.executeMethod(kContext, object.get(), 0, false)), host.log().calls()};
            }
        }
        return {};
    }

    // Every fault at every host call of one question about one item.
    void sweep(Question question, std::int32_t id) {
        const std::string what =
            std::string(nameOf(question)) + " of " + std::to_string(id) + " " + catalogue::item(id).name;
        const Answer before = ask(question, id);
        const std::vector<std::string> calls = host.log().calls();  // one line per call the faults count
        ASSERT_EQ(host.runtimesAlive(), 0u) << what;
        for (std::size_t k = 1; k <= calls.size(); ++k) {
            const std::string& call = calls[k - 1];
            for (const Fault fault : {Fault::Throw, Fault::Null}) {
                if (fault == Fault::Null && !answersAnObject(call)) continue;
                const std::string where = what + ", " + (fault == Fault::Throw ? "throw at " : "null at ") + call;
                host.log().failAtCall(k, fault);
                bool threw = false;
                Answer faulted;
                try {
                    faulted = ask(question, id);
                } catch (const HostFault&) {
                    threw = true;
                }
                host.log().failAtCall(0);
                ++faults_;
                // The runtime's deletion is the one call that never throws.
                EXPECT_EQ(threw, fault == Fault::Throw && call != "runtime: deleted") << where;
                EXPECT_EQ(host.runtimesAlive(), 0u) << where;
                if (fault == Fault::Null) expectRefused(question, call, faulted, where);
                ASSERT_EQ(ask(question, id), before) << where;
            }
        }
    }

    // A question whose model or runtime the host did not give is refused; an attribute request
    // always returns the item it was given.
    static void expectRefused(Question question, const std::string& call, const Answer& answer,
                              const std::string& where) {
        const bool noModel = call == "getModel()";
        switch (question) {
            case Question::Attributes: EXPECT_EQ(answer.result.rfind("item", 0), 0u) << where; break;
            case Question::MethodRun:
                if (noModel || call.rfind("getMethodRuntime(", 0) == 0) {
                    EXPECT_EQ(answer.result, "-1") << where;
                }
                break;
            default:
                if (noModel) {
                    EXPECT_EQ(answer.result, "false") << where;
                }
                break;
        }
    }

    ReferenceModel::Values initialValues_;
    std::size_t faults_ = 0;
};

TEST_P(HostFaultSweep, EveryHostCallOfEveryQuestionFailsCleanly) {
    for (std::int32_t id = catalogue::kFirstId + std::get<std::int32_t>(GetParam()); id <= catalogue::kLastId;
         id += kShards)
        for (const Question question : kQuestions) sweep(question, id);
    EXPECT_GT(faults_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Shards, HostFaultSweep,
                         ::testing::Combine(::testing::Values(Profile::Defaults, Profile::CommissionedDevice),
                                            ::testing::Range(0, kShards)),
                         [](const auto& info) {
                             return std::string(nameOf(std::get<Profile>(info.param))) + "_" +
                                    std::to_string(std::get<std::int32_t>(info.param));
                         });

}  // namespace
