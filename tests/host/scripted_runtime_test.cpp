// The scripted method runtime as a method body meets it.
#include "host/scripted_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// getLongValue answers a value that is a whole number within 32 bits; any other value fails the
// call, which lastCallFailed then reports, instead of being cut to a number.
TEST(ScriptedRuntime, GetLongValueFailsOnWhatIsNoWholeNumber) {
    struct Case {
        const char* what;
        CDDCommonVariant value;
        std::int32_t answer;
        bool fails;
    };
    const Case cases[] = {
        {"int", CDDCommonVariant(std::int32_t{-7}), -7, false},
        {"bool", CDDCommonVariant(true), 1, false},
        {"whole float", CDDCommonVariant(2.0f), 2, false},
        {"whole double", CDDCommonVariant(-2147483648.0), -2147483647 - 1, false},
        {"decimal text", CDDCommonVariant("42"), 42, false},
        {"fraction", CDDCommonVariant(2.5), 0, true},
        {"beyond 32 bits", CDDCommonVariant(2147483648.0), 0, true},
        {"NaN", CDDCommonVariant(std::numeric_limits<double>::quiet_NaN()), 0, true},
        {"infinity", CDDCommonVariant(std::numeric_limits<float>::infinity()), 0, true},
        {"text with a tail", CDDCommonVariant("3x"), 0, true},
        {"text beyond 32 bits", CDDCommonVariant("2147483648"), 0, true},
        {"text with a space", CDDCommonVariant(" 3"), 0, true},
        {"text with two signs", CDDCommonVariant("+-3"), 0, true},
        {"text with a plus", CDDCommonVariant("+3"), 3, false},
        {"empty text", CDDCommonVariant(""), 0, true},
        {"empty value", CDDCommonVariant(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostCallLog log;
        ReferenceModel model(log);
        CDDVariable variable(CDDDefinition(1, "v", ObjectKindVariable));
        model.addObject(&variable);
        model.setValue(1, c.value);
        RuntimeScript script;
        ScriptedRuntime runtime(script, model, log);
        EXPECT_EQ(runtime.getLongValue("v"), c.answer);
        EXPECT_EQ(runtime.lastCallFailed(), c.fails);
    }
}

// A value the method put itself is read the same way; a whole number after a failure clears it.
TEST(ScriptedRuntime, GetLongValueReadsPutValuesAlike) {
    HostCallLog log;
    ReferenceModel model(log);
    RuntimeScript script;
    ScriptedRuntime runtime(script, model, log);
    runtime.putFloatValue("v", 2.5f);
    EXPECT_EQ(runtime.getLongValue("v"), 0);
    EXPECT_TRUE(runtime.lastCallFailed());
    runtime.putIntValue("v", 3);
    EXPECT_EQ(runtime.getLongValue("v"), 3);
    EXPECT_FALSE(runtime.lastCallFailed());
}

// The locals a method hands over are shown in its call, name=value in the order handed, each
// value as the call trace writes it: texts keep their Windows-1252 bytes, an integer reference
// shows the integer's value at the call.
TEST(ScriptedRuntime, SetLocalVariablesShowsEachLocal) {
    HostCallLog log;
    ReferenceModel model(log);
    RuntimeScript script;
    ScriptedRuntime runtime(script, model, log);
    std::int32_t referenced = 7;
    auto locals = std::make_unique<CVBCollection>();
    locals->Add("onValue", CDDCommonVariant(std::int32_t{66}));
    locals->Add("offValue", CDDCommonVariant(std::int32_t{-1}));
    locals->Add("hyst", CDDCommonVariant(2.5f));
    locals->Add("buffer", CDDCommonVariant("Ger\xE4t 1"));
    locals->Add("var_id", CDDCommonVariant(&referenced));
    locals->Add("flag", CDDCommonVariant(true));
    runtime.setLocalVariables(locals.release());
    runtime.setLocalVariables(new CVBCollection);
    EXPECT_EQ(log.calls(), (std::vector<std::string>{
                               "runtime: setLocalVariables(onValue=int:66, offValue=int:-1, hyst=float:2.5, "
                               "buffer=text:\"Ger\xE4t 1\", var_id=intref:7, flag=bool:true)",
                               "runtime: setLocalVariables()",
                           }));
}

// A call the host fails leaves the collection with the caller, which frees it.
TEST(ScriptedRuntime, AFailedSetLocalVariablesTakesNothingOver) {
    HostCallLog log;
    ReferenceModel model(log);
    RuntimeScript script;
    ScriptedRuntime runtime(script, model, log);
    auto locals = std::make_unique<CVBCollection>();
    locals->Add("i", CDDCommonVariant(std::int32_t{0}));
    log.failAtCall(1);
    EXPECT_THROW(runtime.setLocalVariables(locals.get()), HostFault);
    EXPECT_EQ(log.calls(), std::vector<std::string>{"runtime: setLocalVariables(i=int:0)"});
}

}  // namespace
