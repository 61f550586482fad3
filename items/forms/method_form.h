// The vocabulary of methods: the calculator's steps (class, label, access, in the method's own
// order; validity and availability follow from the binding) and the run of a method body
// through the host's MethodRuntime.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "items/forms/menu_form.h"
#include "items/forms/request.h"
#include "items/forms/text.h"

class MethodForm {
public:
    MethodForm(Request& request, CDDObject* item) : request_(request), method_(static_cast<CDDMethod*>(item)) {}

    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }

    // Clears the shared class codes, then sets the method's one flag (14, 2 or 1).
    MethodForm& classFlag(std::int32_t code);
    MethodForm& label(const char* text);  // once, with no empty step
    MethodForm& access(Access access);

    // The validity the frame answers for this method, then the attributes are available.
    void finish(CDDObject* item);

private:
    Request& request_;
    CDDMethod* method_;
};

// One run of a method body. Items are named to the runtime by their definition's name. After each
// fallible operation a failure ends the run (abortOnError(0) and MethodAborted) unless the
// caller asked to continue on errors; abort() always ends it.
class MethodRun {
public:
    MethodRun(Request& request, MethodRuntime& runtime, bool continueOnError)
        : request_(request), runtime_(runtime), continueOnError_(continueOnError) {}

    Request& request() { return request_; }
    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }
    // The run's runtime, for one call on it: MissingModel instead once a call of the host back into
    // the module was refused, so the run makes no runtime call after it.
    MethodRuntime& runtime() {
        request_.self().endIfRefused();
        return runtime_;
    }

    // Fallible operations.
    void displayMessage(const char* text);
    void putStringValue(std::int32_t variable, const CStrPP& text);
    std::int32_t getItemId(std::int32_t variable);
    void sendReadCommand(std::int32_t command);
    void sendWriteCommand(std::int32_t command);
    void callBuiltin(std::int32_t builtin, const CDDCommonVariant& argument);

    // Operations whose failure is not tested.
    float getFloatValue(std::int32_t variable);
    void putFloatValue(std::int32_t variable, float value);
    std::int32_t getIntValue(std::int32_t variable);
    void putIntValue(std::int32_t variable, std::int32_t value);
    std::int32_t getLongValue(std::int32_t variable);
    void putLongValue(std::int32_t variable, std::int32_t value);
    std::int32_t getEditedValue();
    void copyValue(std::int32_t destination, std::int32_t source);
    void commitValues();
    void addAbortMethod(std::int32_t method);
    void removeAbortMethod(std::int32_t method);

    // The method's local variables, as (name, value) pairs, handed to the runtime before a message.
    void setLocalVariables(std::initializer_list<std::pair<const char*, CDDCommonVariant>> locals);

    // Ends the run on the method's own account.
    [[noreturn]] void abort();

    // An integer local that lives until the run has ended and its runtime is deleted, for a local
    // the runtime may still refer to through setLocalVariables.
    std::int32_t& keptInteger();

private:
    CStrPP name(std::int32_t item) const { return request_.definition(item).getName(); }
    void checkFailure();

    Request& request_;
    MethodRuntime& runtime_;
    bool continueOnError_;
};

// What a body throws to end its run (its own abort, or a failed runtime call it does not continue
// after); caught by the body's own frame (methodEntry), which reports the abort to the runtime.
struct MethodAborted {};
