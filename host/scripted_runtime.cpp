/*
 * Answers a method's runtime calls from a script and a reference model, logging each one. Values
 * put by name wait in a pending map that later reads consult first; commitValues moves them into
 * the model, while the values a read command brings go there directly. Scripted failures are
 * decided in recordFallible, whose outcome stays in lastFailed_ until the next fallible call or
 * getLongValue overwrites it, so a caller has to ask lastCallFailed before making either.
 */
#include "host/scripted_runtime.h"

#include <cmath>

#include "host/number_text.h"

namespace {

std::string quoted(const CStrPP& text) { return std::string("\"") + text.c_str() + "\""; }

// A value as a 32-bit whole number, or nothing when it is not one: a fraction, a number beyond 32
// bits, NaN, a text other than a decimal integer ("3x"), an empty value.
std::optional<std::int32_t> wholeNumber(const CDDCommonVariant& value) {
    using ValueKind = CDDCommonVariant::ValueKind;
    switch (value.kind()) {
        case ValueKind::Bool:
        case ValueKind::Int:
        case ValueKind::IntRef: return value.getLong();
        case ValueKind::Float:
        case ValueKind::Double: {
            const double number = value.getDouble();
            // The range test must come before the cast, because converting an out-of-range double
            // to a 32-bit integer is undefined. 2147483647.5 is refused here, 2.5 by the
            // truncation test below, and 3.0 passes as 3.
            const bool inRange = number >= -2147483648.0 && number <= 2147483647.0;  // false for NaN
            if (!inRange || std::trunc(number) != number) return std::nullopt;
            return static_cast<std::int32_t>(number);
        }
        case ValueKind::Text: {
            const auto read = number_text::decimalInt32(value.getString().c_str());
            if (read.reading != number_text::Reading::number) return std::nullopt;
            return read.value;
        }
        case ValueKind::Empty: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

ScriptedRuntime::~ScriptedRuntime() {
    // The counter and the log are both used here, so they must outlive the runtime.
    if (alive_ != nullptr) --*alive_;
    log_.note([] { return std::string("runtime: deleted"); });
}

void ScriptedRuntime::record(const std::string& line) {
    log_.record([&] { return "runtime: " + line; });
}

bool ScriptedRuntime::recordFallible(const std::string& operation, const std::string& line) {
    record(line);
    // Calls are counted per operation name, whatever their arguments, starting at 1. With the
    // failing set {2} the first call passes, the second fails, and the third passes and clears
    // lastFailed_ again.
    const int nth = ++fallibleCalls_[operation];
    const auto rule = script_.failures.find(operation);
    lastFailed_ = rule != script_.failures.end() && (rule->second.empty() || rule->second.count(nth) != 0);
    return lastFailed_;
}

// A name found neither among the pending values nor in the model reads as the integer 0, so
// getLongValue counts it as a success.
CDDCommonVariant ScriptedRuntime::read(const CStrPP& variable) const {
    const auto found = pending_.find(variable.c_str());
    if (found != pending_.end()) return found->second;
    const auto id = model_.idOf(variable.c_str());
    return id ? model_.value(*id) : CDDCommonVariant(std::int32_t{0});
}

// The last put of a name wins. The name is not checked against the model until commitValues.
void ScriptedRuntime::put(const CStrPP& variable, const CDDCommonVariant& value) { pending_[variable.c_str()] = value; }

// The method must not be null, since its name goes into the log. Pending values, call counts and
// the abort flag are not reset here.
void ScriptedRuntime::beginMethod(Context context, CalculationHost*, const CDDDefinition* method, std::int32_t value) {
    record("beginMethod(" + std::to_string(context) + ", " + method->getName().c_str() + ", " + std::to_string(value) +
           ")");
}

// Each local as NAME=VALUE, in the order the method handed them, values as the call trace writes
// them (int:1, text:"abc"); an intref shows the referenced integer's value at the call. The
// collection is taken over only once the call is recorded: a call that fails leaves it with the
// caller.
void ScriptedRuntime::setLocalVariables(CVBCollection* locals) {
    std::string line = "setLocalVariables(";
    if (locals != nullptr) {
        const char* separator = "";
        for (const CVBEntry& local : *locals) {
            line += separator + std::string(local.key.c_str()) + "=" + om_trace::format(local.value);
            separator = ", ";
        }
    }
    record(line + ")");
    // Deletes the collection held from an earlier call; null leaves the runtime holding none.
    locals_.reset(locals);
}

std::int32_t ScriptedRuntime::getMethodResult() {
    record("getMethodResult()");
    return aborted_ ? -2 : script_.methodResult;
}

void ScriptedRuntime::setAbortStatus(std::int32_t status) {
    record("setAbortStatus(" + std::to_string(status) + ")");
    // Nothing clears the flag: a later status is logged but does not undo the abort.
    if (status == -2) aborted_ = true;
}

// Asking does not clear the state. Calls such as putIntValue leave it alone too, so a failed
// getItemId is still reported after one.
bool ScriptedRuntime::lastCallFailed() {
    record(std::string("lastCallFailed() -> ") + (lastFailed_ ? "true" : "false"));
    return lastFailed_;
}

void ScriptedRuntime::setTransferSettingA(std::int32_t a, std::int32_t b) {
    record("setTransferSettingA(" + std::to_string(a) + ", " + std::to_string(b) + ")");
}
void ScriptedRuntime::setTransferSettingB(std::int32_t a, std::int32_t b) {
    record("setTransferSettingB(" + std::to_string(a) + ", " + std::to_string(b) + ")");
}
void ScriptedRuntime::setTransferSettingC(std::int32_t a) { record("setTransferSettingC(" + std::to_string(a) + ")"); }
void ScriptedRuntime::setTransferSettingD(std::int32_t a) { record("setTransferSettingD(" + std::to_string(a) + ")"); }
void ScriptedRuntime::abortOnError(std::int32_t mode) { record("abortOnError(" + std::to_string(mode) + ")"); }

// The answer is 0 even when the script fails the call; only lastCallFailed shows the difference.
std::int32_t ScriptedRuntime::displayMessage(const CStrPP& text, std::int32_t mode) {
    recordFallible("displayMessage", "displayMessage(" + quoted(text) + ", " + std::to_string(mode) + ")");
    return 0;
}

bool ScriptedRuntime::addAbortMethod(const CStrPP& method) {
    record("addAbortMethod(" + std::string(method.c_str()) + ")");
    return true;
}

// Abort methods are logged but not kept, so removing one that was never added also gives true.
bool ScriptedRuntime::removeAbortMethod(const CStrPP& method) {
    record("removeAbortMethod(" + std::string(method.c_str()) + ")");
    return true;
}

bool ScriptedRuntime::putFloatValue(const CStrPP& variable, float value) {
    record("putFloatValue(" + std::string(variable.c_str()) + ", " + om_trace::format(CDDCommonVariant(value)) + ")");
    put(variable, CDDCommonVariant(value));
    return true;
}

float ScriptedRuntime::getFloatValue(const CStrPP& variable) {
    record("getFloatValue(" + std::string(variable.c_str()) + ")");
    return static_cast<float>(read(variable).getDouble());
}

bool ScriptedRuntime::putIntValue(const CStrPP& variable, std::int32_t value) {
    record("putIntValue(" + std::string(variable.c_str()) + ", " + std::to_string(value) + ")");
    put(variable, CDDCommonVariant(value));
    return true;
}

// Unlike getLongValue, this neither checks for a whole number nor touches lastFailed_.
std::int32_t ScriptedRuntime::getIntValue(const CStrPP& variable) {
    record("getIntValue(" + std::string(variable.c_str()) + ")");
    return read(variable).getInt();
}

bool ScriptedRuntime::putLongValue(const CStrPP& variable, std::int32_t value) {
    record("putLongValue(" + std::string(variable.c_str()) + ", " + std::to_string(value) + ")");
    put(variable, CDDCommonVariant(value));
    return true;
}

std::int32_t ScriptedRuntime::getLongValue(const CStrPP& variable) {
    record("getLongValue(" + std::string(variable.c_str()) + ")");
    const std::optional<std::int32_t> value = wholeNumber(read(variable));
    // Set on success too, which clears an earlier failure. The call bypasses recordFallible, so
    // the script cannot make it fail.
    lastFailed_ = !value;
    return value.value_or(0);
}

std::int32_t ScriptedRuntime::getEditedValue() {
    record("getEditedValue()");
    return script_.editedValue;
}

// Leaves aborted_ unchanged, so getMethodResult still gives the scripted result.
void ScriptedRuntime::abortMethod() { record("abortMethod()"); }

void ScriptedRuntime::commitValues() {
    record("commitValues()");
    // Names the model does not know are dropped without an error.
    for (const auto& [name, value] : pending_)
        if (const auto id = model_.idOf(name)) model_.setValue(*id, value);
    pending_.clear();
}

// A failed call leaves the variable as it was, including a value still pending for it.
void ScriptedRuntime::putStringValue(const CStrPP& variable, const CStrPP& text) {
    if (!recordFallible("putStringValue",
                        "putStringValue(" + std::string(variable.c_str()) + ", " + quoted(text) + ")"))
        put(variable, CDDCommonVariant(text.c_str()));
}

// Gives 0 both for a failed call and for an unknown name; lastCallFailed tells them apart.
std::int32_t ScriptedRuntime::getItemId(const CStrPP& variable) {
    if (recordFallible("getItemId", "getItemId(" + std::string(variable.c_str()) + ")")) return 0;
    return model_.idOf(variable.c_str()).value_or(0);
}

bool ScriptedRuntime::copyValue(const CStrPP& destination, const CStrPP& source) {
    record("copyValue(" + std::string(destination.c_str()) + ", " + source.c_str() + ")");
    // Takes a pending source value before the model's, and the copy itself stays pending until
    // commitValues.
    put(destination, read(source));
    return true;
}

void ScriptedRuntime::sendReadCommand(const CStrPP& command) {
    // Counted before the failure check, so a failed call uses up its reply: with two replies
    // scripted and the first call failing, the second call brings the second reply, and a third
    // falls back to readResults.
    const std::size_t call = ++readCalls_[command.c_str()];
    if (recordFallible("sendReadCommand", "sendReadCommand(" + std::string(command.c_str()) + ")")) return;
    const std::vector<std::pair<std::string, CDDCommonVariant>>* values = nullptr;
    if (const auto replies = script_.readReplies.find(command.c_str());
        replies != script_.readReplies.end() && call <= replies->second.size())
        values = &replies->second[call - 1];
    else if (const auto results = script_.readResults.find(command.c_str()); results != script_.readResults.end())
        values = &results->second;
    // A command without scripted values still succeeds and leaves the model unchanged.
    if (values == nullptr) return;
    // These bypass the pending map: a value already pending for the same name still hides the new
    // one from reads, and commitValues then overwrites it.
    for (const auto& [name, value] : *values)
        if (const auto id = model_.idOf(name)) model_.setValue(*id, value);
}

// Sends no values anywhere and does not commit pending ones.
void ScriptedRuntime::sendWriteCommand(const CStrPP& command) {
    recordFallible("sendWriteCommand", "sendWriteCommand(" + std::string(command.c_str()) + ")");
}

std::int32_t ScriptedRuntime::callBuiltin(std::int32_t builtin, const CDDCommonVariant& argument) {
    recordFallible("callBuiltin", "callBuiltin(" + std::to_string(builtin) + ", " + om_trace::format(argument) + ")");
    return 0;
}
