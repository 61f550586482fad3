/*
 * Puts a method item's attributes and carries out the operations of a running method body. The
 * form's steps write straight to the item and return the form, so they chain until finish() closes
 * them. In a run, item IDs become definition names, and calls reach the host through runtime(),
 * which first ends a run whose host call was refused. Some operations then go through
 * checkFailure(), which turns a failed call into MethodAborted.
 */
#include "items/forms/method_form.h"
#include "items/forms/hand_over.h"

// The reset must come first, or it would clear the flag set here.
MethodForm& MethodForm::classFlag(std::int32_t code) {
    AttributeCalculation::resetMethodClasses(method_->getClass());
    method_->getClass()->putClassInfo(static_cast<enumDDMethodClass>(code), true);
    return *this;
}

MethodForm& MethodForm::label(const char* text) {
    method_->putLabel(CStrPP(text));
    return *this;
}

MethodForm& MethodForm::access(Access access) {
    method_->putAccess(static_cast<enumDDAccessType>(access));
    return *this;
}

void MethodForm::finish(CDDObject* item) {
    // Asked through the interface, so the host's direct question and this attribute agree.
    IAttributeCalculation& module = request_.self();
    method_->putValidity(module.calculateMethodValidity(request_.context(), item));
    method_->putAttributesAvailable(true);
}

// Call this right after the operation it judges, because it asks about the last call. With
// continueOnError_ set, a failure is passed over and the body goes on.
void MethodRun::checkFailure() {
    if (runtime().lastCallFailed() && !continueOnError_) {
        runtime().abortOnError(0);
        throw MethodAborted{};
    }
}

void MethodRun::displayMessage(const char* text) {
    runtime().displayMessage(CStrPP(text), 0);
    checkFailure();
}

void MethodRun::putStringValue(std::int32_t variable, const CStrPP& text) {
    runtime().putStringValue(name(variable), text);
    checkFailure();
}

// The ID is held back until the failure test, so a failed lookup throws instead of returning it,
// unless the run continues on errors.
std::int32_t MethodRun::getItemId(std::int32_t variable) {
    const std::int32_t id = runtime().getItemId(name(variable));
    checkFailure();
    return id;
}

void MethodRun::sendReadCommand(std::int32_t command) {
    runtime().sendReadCommand(name(command));
    checkFailure();
}

void MethodRun::sendWriteCommand(std::int32_t command) {
    runtime().sendWriteCommand(name(command));
    checkFailure();
}

void MethodRun::callBuiltin(std::int32_t builtin, const CDDCommonVariant& argument) {
    runtime().callBuiltin(builtin, argument);
    checkFailure();
}

float MethodRun::getFloatValue(std::int32_t variable) { return runtime().getFloatValue(name(variable)); }
void MethodRun::putFloatValue(std::int32_t variable, float value) { runtime().putFloatValue(name(variable), value); }
std::int32_t MethodRun::getIntValue(std::int32_t variable) { return runtime().getIntValue(name(variable)); }
void MethodRun::putIntValue(std::int32_t variable, std::int32_t value) { runtime().putIntValue(name(variable), value); }
std::int32_t MethodRun::getLongValue(std::int32_t variable) { return runtime().getLongValue(name(variable)); }
void MethodRun::putLongValue(std::int32_t variable, std::int32_t value) {
    runtime().putLongValue(name(variable), value);
}
std::int32_t MethodRun::getEditedValue() { return runtime().getEditedValue(); }
void MethodRun::copyValue(std::int32_t destination, std::int32_t source) {
    runtime().copyValue(name(destination), name(source));
}
void MethodRun::commitValues() { runtime().commitValues(); }
void MethodRun::addAbortMethod(std::int32_t method) { runtime().addAbortMethod(name(method)); }
void MethodRun::removeAbortMethod(std::int32_t method) { runtime().removeAbortMethod(name(method)); }

void MethodRun::setLocalVariables(std::initializer_list<std::pair<const char*, CDDCommonVariant>> locals) {
    auto collection = std::make_unique<CVBCollection>();
    for (const auto& [localName, value] : locals) collection->Add(CStrPP(localName), value);
    handOver(runtime(), &MethodRuntime::setLocalVariables, std::move(collection));
}

namespace {

struct KeptInteger final : CDDPersistent {
    std::int32_t value = 0;
    KeptInteger* clone() const override { return new KeptInteger(*this); }
};

}  // namespace

// Each call keeps a new integer that starts at 0, so a body must hold on to the reference; a
// second call yields a different integer.
std::int32_t& MethodRun::keptInteger() { return request_.keeper().keep(new KeptInteger)->value; }

// Unlike checkFailure(), this ignores continueOnError_. The runtime is told first, since nothing
// after the throw runs.
void MethodRun::abort() {
    runtime().abortMethod();
    throw MethodAborted{};
}
