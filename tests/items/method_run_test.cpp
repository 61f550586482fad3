// The run frame of method bodies: which runtime operations are checked for failure, what a
// failure does with and without continue-on-error, and abort.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/forms/method_form.h"
#include "tests/support/built_module.h"

namespace {

class MethodRunTest : public BuiltModuleTest {
protected:
    // Runs `statement` in a MethodRun over a scripted runtime; true when it aborted the run.
    bool aborts(const std::function<void(MethodRun&)>& statement, bool continueOnError) {
        Request request(calculation, kContext, 1660);
        ScriptedRuntime runtime(host.script(), host.model(), host.log());
        MethodRun run(request, runtime, continueOnError);
        host.log().clear();
        try {
            statement(run);
        } catch (const MethodAborted&) {
            return true;
        }
        return false;
    }

    // Whether the host's record of the last aborts() is `calls` (runtime calls, without their
    // "runtime: " mark), then the runtime's deletion.
    ::testing::AssertionResult made(std::vector<std::string> calls) const {
        calls.push_back("deleted");
        return call_lists::same(host.log().calls(), call_lists::marked("runtime: ", calls));
    }

    static std::string name(std::int32_t id) { return catalogue::item(id).name; }
};

// The fallible operations, each with the name the runtime's script knows it by and its call.
struct Fallible {
    std::string operation;
    std::function<void(MethodRun&)> statement;
    std::string call;
};
const std::vector<Fallible> kFallible = {
    {"displayMessage", [](MethodRun& r) { r.displayMessage("text"); }, "displayMessage(\"text\", 0)"},
    {"putStringValue", [](MethodRun& r) { r.putStringValue(7359, CStrPP("tag")); },
     "putStringValue(" + std::string(catalogue::item(7359).name) + ", \"tag\")"},
    {"getItemId", [](MethodRun& r) { r.getItemId(7359); },
     "getItemId(" + std::string(catalogue::item(7359).name) + ")"},
    {"sendReadCommand", [](MethodRun& r) { r.sendReadCommand(3321); }, "sendReadCommand(read_RBDeviceName)"},
    {"sendWriteCommand", [](MethodRun& r) { r.sendWriteCommand(3322); },
     "sendWriteCommand(" + std::string(catalogue::item(3322).name) + ")"},
    {"callBuiltin", [](MethodRun& r) { r.callBuiltin(4002, CDDCommonVariant("name")); },
     "callBuiltin(4002, text:\"name\")"},
};

TEST_F(MethodRunTest, AFailedFallibleCallAbortsUnlessAskedToContinue) {
    for (const Fallible& f : kFallible) {
        host.script() = RuntimeScript{};
        EXPECT_FALSE(aborts(f.statement, false)) << f.operation;
        EXPECT_TRUE(made({f.call, "lastCallFailed() -> false"})) << f.operation;

        host.script().fail(f.operation);
        EXPECT_TRUE(aborts(f.statement, false)) << f.operation;
        EXPECT_TRUE(made({f.call, "lastCallFailed() -> true", "abortOnError(0)"})) << f.operation;

        EXPECT_FALSE(aborts(f.statement, true)) << f.operation;
        EXPECT_TRUE(made({f.call, "lastCallFailed() -> true"})) << f.operation;
    }
}

TEST_F(MethodRunTest, OtherOperationsAreNotChecked) {
    host.script().fail("sendWriteCommand");
    EXPECT_FALSE(aborts(
        [](MethodRun& r) {
            r.putLongValue(8089, 5);
            r.getLongValue(8089);
            r.putFloatValue(8366, 1.5f);
            r.copyValue(8366, 8367);
            r.commitValues();
        },
        false));
    EXPECT_TRUE(made({"putLongValue(" + name(8089) + ", 5)", "getLongValue(" + name(8089) + ")",
                      "putFloatValue(" + name(8366) + ", float:1.5)",
                      "copyValue(" + name(8366) + ", " + name(8367) + ")", "commitValues()"}));
}

TEST_F(MethodRunTest, AbortEndsTheRunWhateverContinueOnErrorSays) {
    for (const bool continueOnError : {false, true}) {
        EXPECT_TRUE(aborts([](MethodRun& r) { r.abort(); }, continueOnError));
        EXPECT_TRUE(made({"abortMethod()"}));
    }
}

TEST_F(MethodRunTest, AnAbortedRunReturnsTheRuntimeResultAfterSetAbortStatus) {
    // method_check_AI_01_alarm_hys shows a message when the hysteresis is invalid; failing it aborts.
    host.script().fail("displayMessage");
    set(95, CDDCommonVariant(-1.0));  // AI_01_alarm_hys: negative, so the method corrects it
    const std::int32_t result = run(98);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(
        traces::lastOf(host.log().calls(), 5),
        (std::vector<std::string>{"runtime: lastCallFailed() -> true", "runtime: abortOnError(0)",
                                  "runtime: setAbortStatus(-2)", "runtime: getMethodResult()", "runtime: deleted"}));
}

}  // namespace
