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

    bool called(const std::string& call) const {
        const auto& calls = host.log().calls();
        return std::find(calls.begin(), calls.end(), "runtime: " + call) != calls.end();
    }
};

// The fallible operations, each with the name the runtime's script knows it by.
const std::vector<std::pair<std::string, std::function<void(MethodRun&)>>> kFallible = {
    {"displayMessage", [](MethodRun& r) { r.displayMessage("text"); }},
    {"putStringValue", [](MethodRun& r) { r.putStringValue(7359, CStrPP("tag")); }},
    {"getItemId", [](MethodRun& r) { r.getItemId(7359); }},
    {"sendReadCommand", [](MethodRun& r) { r.sendReadCommand(3321); }},
    {"sendWriteCommand", [](MethodRun& r) { r.sendWriteCommand(3322); }},
    {"callBuiltin", [](MethodRun& r) { r.callBuiltin(4002, CDDCommonVariant("name")); }},
};

TEST_F(MethodRunTest, AFailedFallibleCallAbortsUnlessAskedToContinue) {
    for (const auto& [operation, statement] : kFallible) {
        host.script() = RuntimeScript{};
        EXPECT_FALSE(aborts(statement, false)) << operation;
        EXPECT_TRUE(called("lastCallFailed() -> false")) << operation;
        EXPECT_FALSE(called("abortOnError(0)")) << operation;

        host.script().fail(operation);
        EXPECT_TRUE(aborts(statement, false)) << operation;
        EXPECT_TRUE(called("abortOnError(0)")) << operation;

        EXPECT_FALSE(aborts(statement, true)) << operation;
        EXPECT_TRUE(called("lastCallFailed() -> true")) << operation;
        EXPECT_FALSE(called("abortOnError(0)")) << operation;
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
    for (const std::string& call : host.log().calls())
        EXPECT_EQ(call.find("lastCallFailed"), std::string::npos) << call;
}

TEST_F(MethodRunTest, AbortEndsTheRunWhateverContinueOnErrorSays) {
    for (const bool continueOnError : {false, true}) {
        EXPECT_TRUE(aborts([](MethodRun& r) { r.abort(); }, continueOnError));
        EXPECT_TRUE(called("abortMethod()"));
    }
}

TEST_F(MethodRunTest, ItemsAreNamedByTheirDefinitionNames) {
    aborts([](MethodRun& r) { r.sendReadCommand(3321); }, false);
    EXPECT_TRUE(called("sendReadCommand(read_RBDeviceName)"));
}

TEST_F(MethodRunTest, AnAbortedRunReturnsTheRuntimeResultAfterSetAbortStatus) {
    // method_check_AI_01_alarm_hys shows a message when the hysteresis is invalid; failing it aborts.
    host.script().fail("displayMessage");
    set(95, CDDCommonVariant(-1.0));  // AI_01_alarm_hys: negative, so the method corrects it
    const std::int32_t result = run(98);
    const auto& calls = host.log().calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(traces::fromEnd(calls, 3), "runtime: setAbortStatus(-2)");
    EXPECT_EQ(traces::fromEnd(calls, 2), "runtime: getMethodResult()");
    EXPECT_EQ(calls.back(), "runtime: deleted");
}

}  // namespace
