/*
 * Builds a variable's attributes step by step through chained calls that write directly to the
 * library object. Label, help, classes and handling go to the variable itself, whereas sizes,
 * formats, ranges, values and enumerators go to its type object. A type step such as floatType()
 * or enumType() therefore has to come before the steps that refine the type. Conditions and texts
 * taken from other variables are read through the request at the moment their step runs, so the
 * order of the chain is also the order of the host reads.
 */
#include "items/forms/variable_form.h"
#include "items/forms/hand_over.h"

#include <memory>

namespace {

// A size of 0 marks a numeric type that puts no size (floating point).
constexpr std::int32_t kNoSize = 0;

}  // namespace

VariableForm& VariableForm::label(const char* text) {
    variable_->putLabel(CStrPP(""));
    variable_->putLabel(CStrPP(text));
    return *this;
}

VariableForm& VariableForm::emptyLabel() {
    variable_->putLabel(CStrPP(""));
    return *this;
}

VariableForm& VariableForm::help(const char* text) {
    variable_->putHelp(CStrPP(""));
    variable_->putHelp(CStrPP(text));
    return *this;
}

VariableForm& VariableForm::constantUnit(const char* text) {
    variable_->putConstantUnit(CStrPP(""));
    variable_->putConstantUnit(CStrPP(text));
    return *this;
}

VariableForm& VariableForm::resetClasses() {
    AttributeCalculation::resetVariableClasses(variable_->getClass());
    return *this;
}

VariableForm& VariableForm::setClass(std::int32_t code) {
    variable_->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
    return *this;
}

// For example, classes({12}) clears the shared codes and then sets code 12; an empty list leaves
// them cleared.
VariableForm& VariableForm::classes(std::initializer_list<std::int32_t> codes) {
    resetClasses();
    for (const std::int32_t code : codes) setClass(code);
    return *this;
}

VariableForm& VariableForm::resetHandling() {
    AttributeCalculation::resetHandling(variable_);
    return *this;
}

// Adds to the handlings already set and clears none, so call resetHandling() first when earlier
// ones must not remain.
VariableForm& VariableForm::allow(std::initializer_list<Handling> handlings) {
    for (const Handling h : handlings) variable_->putHandling(static_cast<enumDDVariableHandlingType>(h), true);
    return *this;
}

VariableForm& VariableForm::handling(std::initializer_list<Handling> handlings) {
    return resetHandling().allow(handlings);
}

// The reset comes before locked(), which asks the host for the locking status once or twice. A
// status that cannot be read counts as locked and leaves Read alone.
VariableForm& VariableForm::lockedHandling() {
    resetHandling();
    return locked() ? allow({Read}) : allow({Write, Read});
}

// Gives the variable a new type object, so limits, formats or enumerators put on an earlier one do
// not carry over. The unique_ptr owns the type until handOver takes it.
void VariableForm::newType(std::int32_t code) {
    handOver(*variable_, &CDDVariable::setTypeInfo, std::make_unique<CDDType>(static_cast<enumDDVariableType>(code)));
}

// As an example, signedType(2, false) arrives here as code 2, size 2 and "%d": the type gets size
// 2, scaling factor 1.0, "%d" for display and edit, and a highest range number of -1.
VariableForm& VariableForm::numericType(std::int32_t code, std::int32_t size, const char* format, bool hasRange) {
    newType(code);
    // Floating-point types pass 0, and the new type then keeps the size it was created with.
    if (size != kNoSize) type().putSize(size);
    type().putScalingFactor(1.0);
    type().putDisplayFormat(CStrPP(format));
    type().putEditFormat(CStrPP(format));
    // This is the highest range index: 0 provides the one range that minimum() and maximum() fill,
    // and -1 stands for no range.
    type().putMaxRangeNo(hasRange ? 0 : -1);
    return *this;
}

VariableForm& VariableForm::floatType(bool hasRange) { return numericType(0, kNoSize, "%G", hasRange); }
VariableForm& VariableForm::signedType(std::int32_t size, bool hasRange) {
    return numericType(2, size, "%d", hasRange);
}
VariableForm& VariableForm::unsignedType(std::int32_t size, bool hasRange) {
    return numericType(3, size, "%u", hasRange);
}

// The highest index comes from the caller and is not derived from the enumerators added later, so
// the two must be kept in step by hand.
VariableForm& VariableForm::enumType(std::int32_t size, std::int32_t maxEnumIndex) {
    newType(4);
    type().putSize(size);
    type().putMaxEnumIndex(maxEnumIndex);
    return *this;
}

VariableForm& VariableForm::bitEnumType(std::int32_t size, std::int32_t maxBitEnumIndex) {
    newType(5);
    type().putSize(size);
    type().putMaxBitEnumIndex(maxBitEnumIndex);
    return *this;
}

VariableForm& VariableForm::stringType(std::int32_t size) {
    newType(7);
    type().putSize(size);
    return *this;
}

VariableForm& VariableForm::timeStampType() {
    newType(18);
    return *this;
}

// Replaces the formats a numeric type step put, so it has to follow that step; called before it,
// the new type would discard them.
VariableForm& VariableForm::formats(const char* display, const char* edit) {
    return displayFormat(display).editFormat(edit);
}

VariableForm& VariableForm::displayFormat(const char* format) {
    type().putDisplayFormat(CStrPP(format));
    return *this;
}

VariableForm& VariableForm::editFormat(const char* format) {
    type().putEditFormat(CStrPP(format));
    return *this;
}

// Writes to range index 0, which a numeric type has when it was created with hasRange true.
VariableForm& VariableForm::minimum(const CDDCommonVariant& value) {
    type().putMinValues(0, value);
    return *this;
}

VariableForm& VariableForm::maximum(const CDDCommonVariant& value) {
    type().putMaxValues(0, value);
    return *this;
}

VariableForm& VariableForm::range(const CDDCommonVariant& minimumValue, const CDDCommonVariant& maximumValue) {
    return minimum(minimumValue).maximum(maximumValue);
}

VariableForm& VariableForm::defaultValue(const CDDCommonVariant& value) {
    type().putDefaultValue(value);
    return *this;
}

VariableForm& VariableForm::initialValue(const CDDCommonVariant& value) {
    type().putInitialValue(value);
    return *this;
}

VariableForm& VariableForm::enumerator(std::int32_t value, const char* description, const char* help) {
    const auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(value);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    type().getEnumeratorSet()->Add(*entry);
    return *this;
}

// The description is the other variable's text at the time of this call; a later change shows up
// when the attributes are calculated again. If the host has no value, the text is taken from the
// request's empty value.
VariableForm& VariableForm::enumeratorShowing(std::int32_t value, std::int32_t textVariable, const char* help) {
    const auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(value);
    entry->putDescription(request_.value(textVariable).getString());
    entry->putHelp(CStrPP(help));
    type().getEnumeratorSet()->Add(*entry);
    return *this;
}

VariableForm& VariableForm::bitEnumerator(std::int32_t value, const char* description, const char* help) {
    const auto entry = std::make_unique<CDDBitEnumerator>(value);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    // A bit enumerator names no method: an empty definition, kept until the call ends.
    entry->putMethod(*request_.keeper().keep(new CDDDefinition()));
    type().getBitEnumeratorSet()->Add(*entry);
    return *this;
}

VariableForm& VariableForm::dedicatedValue(const CDDCommonVariant& value, const char* description, const char* help) {
    const auto entry = std::make_unique<CDDDedicatedValue>(value);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    type().getDedicatedValues()->Add(*entry);
    return *this;
}

// Keeps the methods in the order given and returns sole ownership, which the three callers below
// pass on to the variable. An empty list still produces a list object.
std::unique_ptr<CDDDefinitionList> VariableForm::actionList(std::initializer_list<std::int32_t> methods) const {
    auto list = std::make_unique<CDDDefinitionList>();
    for (const std::int32_t method : methods) list->Add(request_.definition(method), -1, -1);
    return list;
}

VariableForm& VariableForm::postEditActions(std::initializer_list<std::int32_t> methods) {
    handOver(*variable_, &CDDVariable::setPostEditActions, actionList(methods));
    return *this;
}

VariableForm& VariableForm::postReadActions(std::initializer_list<std::int32_t> methods) {
    handOver(*variable_, &CDDVariable::setPostReadActions, actionList(methods));
    return *this;
}

VariableForm& VariableForm::postWriteActions(std::initializer_list<std::int32_t> methods) {
    handOver(*variable_, &CDDVariable::setPostWriteActions, actionList(methods));
    return *this;
}
