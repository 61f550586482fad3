// A scripted method runtime: it records every call a method body makes, reads and writes variable
// values by name in the reference model, logs messages and commands, and fails the calls a test
// or a person tells it to fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/call_log.h"
#include "host/reference_model.h"

// What a run should meet; shared by every runtime the host hands out.
struct RuntimeScript {
    // Fallible operations to fail: operation name -> which of its calls (1-based) fail; an
    // empty set fails every call of that operation.
    std::map<std::string, std::set<int>> failures;
    // The value getEditedValue gives.
    std::int32_t editedValue = 0;
    // The result getMethodResult gives unless the run aborted (then -2).
    std::int32_t methodResult = 0;
    // Device values a read command brings into the model: command name -> (variable, value).
    std::map<std::string, std::vector<std::pair<std::string, CDDCommonVariant>>> readResults;
    // Device values per call: command name -> for its 1st, 2nd, ... call the (variable, value)
    // pairs that call brings. A call with an entry here takes it instead of readResults.
    std::map<std::string, std::vector<std::vector<std::pair<std::string, CDDCommonVariant>>>> readReplies;

    void fail(const std::string& operation, int nth = 0) {
        auto& calls = failures[operation];
        if (nth > 0) calls.insert(nth);
    }
};

class ScriptedRuntime final : public MethodRuntime {
public:
    // `alive`, when given, counts the runtimes not deleted yet.
    ScriptedRuntime(const RuntimeScript& script, ReferenceModel& model, HostCallLog& log, std::size_t* alive = nullptr)
        : script_(script), model_(model), log_(log), alive_(alive) {
        if (alive_ != nullptr) ++*alive_;
    }
    ~ScriptedRuntime() override;
    ScriptedRuntime(const ScriptedRuntime&) = delete;
    ScriptedRuntime& operator=(const ScriptedRuntime&) = delete;

    void beginMethod(Context context, CalculationHost* host, const CDDDefinition* method, std::int32_t value) override;
    void setLocalVariables(CVBCollection* locals) override;
    std::int32_t getMethodResult() override;
    void setAbortStatus(std::int32_t status) override;
    bool lastCallFailed() override;
    void setTransferSettingA(std::int32_t a, std::int32_t b) override;
    void setTransferSettingB(std::int32_t a, std::int32_t b) override;
    void setTransferSettingC(std::int32_t a) override;
    void setTransferSettingD(std::int32_t a) override;
    void abortOnError(std::int32_t mode) override;
    std::int32_t displayMessage(const CStrPP& text, std::int32_t mode) override;
    bool addAbortMethod(const CStrPP& method) override;
    bool putFloatValue(const CStrPP& variable, float value) override;
    float getFloatValue(const CStrPP& variable) override;
    bool putIntValue(const CStrPP& variable, std::int32_t value) override;
    std::int32_t getIntValue(const CStrPP& variable) override;
    bool putLongValue(const CStrPP& variable, std::int32_t value) override;
    std::int32_t getEditedValue() override;
    // A whole number within 32 bits; any other value (a fraction, a text such as "3x", an empty
    // value) fails the call, which lastCallFailed reports, and answers 0.
    std::int32_t getLongValue(const CStrPP& variable) override;
    void abortMethod() override;
    bool removeAbortMethod(const CStrPP& method) override;
    void commitValues() override;
    void putStringValue(const CStrPP& variable, const CStrPP& text) override;
    std::int32_t getItemId(const CStrPP& variable) override;
    bool copyValue(const CStrPP& destination, const CStrPP& source) override;
    void sendReadCommand(const CStrPP& command) override;
    void sendWriteCommand(const CStrPP& command) override;
    std::int32_t callBuiltin(std::int32_t builtin, const CDDCommonVariant& argument) override;

private:
    // Records the call; for a fallible operation also decides, from the script, whether it failed.
    void record(const std::string& line);
    bool recordFallible(const std::string& operation, const std::string& line);
    // A value as the method sees it: put but not yet committed, else the model's current value.
    CDDCommonVariant read(const CStrPP& variable) const;
    void put(const CStrPP& variable, const CDDCommonVariant& value);

    const RuntimeScript& script_;
    ReferenceModel& model_;
    HostCallLog& log_;
    std::size_t* alive_;
    std::map<std::string, CDDCommonVariant> pending_;
    std::map<std::string, int> fallibleCalls_;
    std::map<std::string, std::size_t> readCalls_;  // per read command
    bool lastFailed_ = false;
    bool aborted_ = false;
    std::unique_ptr<CVBCollection> locals_;
};
