// The vocabulary of variable calculators: one call per attribute step, in the item's own order.
// The form supplies the frame (empty text first for labels, helps and units; the type's fixed
// attributes right after its creation; putAttributesAvailable last, from the binding).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "items/forms/request.h"
#include "items/forms/text.h"

enum Handling : std::int32_t { Write = 0, Read = 1 };

class VariableForm {
public:
    VariableForm(Request& request, CDDObject* item) : request_(request), variable_(static_cast<CDDVariable*>(item)) {}

    Request& request() { return request_; }
    std::int32_t id() const { return request_.id(); }
    std::int32_t instance() const { return request_.instance(); }
    // Shorthands for conditions: the current value of a variable, and the lock condition.
    const CDDCommonVariant& value(std::int32_t variableId) { return request_.value(variableId); }
    bool locked() { return request_.locked(); }

    // Texts: each is put as the empty text first, then as the item's text.
    VariableForm& label(const char* text);
    VariableForm& emptyLabel();  // the empty-text step alone
    VariableForm& help(const char* text);
    VariableForm& constantUnit(const char* text);

    // Clears the shared class codes, then sets each of the item's own, in order.
    VariableForm& classes(std::initializer_list<std::int32_t> codes);
    // The two halves of classes(), for items that read a condition between them.
    VariableForm& resetClasses();
    VariableForm& setClass(std::int32_t code);

    // Clears both handlings, then sets the item's own in the order given.
    VariableForm& handling(std::initializer_list<Handling> handlings);
    // Block parameters: read only while the device is locked, else write and read.
    VariableForm& lockedHandling();
    // The two halves of handling(), for items that read a condition between them.
    VariableForm& resetHandling();
    VariableForm& allow(std::initializer_list<Handling> handlings);

    // Types with their fixed attributes, set right after creation.
    VariableForm& floatType(bool hasRange);
    VariableForm& signedType(std::int32_t size, bool hasRange);
    VariableForm& unsignedType(std::int32_t size, bool hasRange);
    VariableForm& enumType(std::int32_t size, std::int32_t maxEnumIndex);
    VariableForm& bitEnumType(std::int32_t size, std::int32_t maxBitEnumIndex);
    VariableForm& stringType(std::int32_t size);
    VariableForm& timeStampType();

    // Further type steps.
    VariableForm& formats(const char* display, const char* edit);
    VariableForm& displayFormat(const char* format);
    VariableForm& editFormat(const char* format);
    VariableForm& minimum(const CDDCommonVariant& value);
    VariableForm& maximum(const CDDCommonVariant& value);
    VariableForm& range(const CDDCommonVariant& minimum, const CDDCommonVariant& maximum);
    VariableForm& defaultValue(const CDDCommonVariant& value);
    VariableForm& initialValue(const CDDCommonVariant& value);
    VariableForm& enumerator(std::int32_t value, const char* description, const char* help = "");
    // An enumerator whose description is the current text of another variable, asked for between
    // the enumerator's value and its description.
    VariableForm& enumeratorShowing(std::int32_t value, std::int32_t textVariable, const char* help = "");
    VariableForm& bitEnumerator(std::int32_t value, const char* description, const char* help = "");
    VariableForm& dedicatedValue(const CDDCommonVariant& value, const char* description, const char* help = "");

    // Action lists of one or two methods.
    VariableForm& postEditActions(std::initializer_list<std::int32_t> methods);
    VariableForm& postReadActions(std::initializer_list<std::int32_t> methods);
    VariableForm& postWriteActions(std::initializer_list<std::int32_t> methods);

    void finish() { variable_->putAttributesAvailable(true); }

private:
    CDDType& type() { return *variable_->getTypeInfo(); }
    void newType(std::int32_t code);
    VariableForm& numericType(std::int32_t code, std::int32_t size, const char* format, bool hasRange);
    std::unique_ptr<CDDDefinitionList> actionList(std::initializer_list<std::int32_t> methods) const;

    Request& request_;
    CDDVariable* variable_;
};
