// Turns a short item function written with the vocabulary into the frame's per-ID function:
// each wrapper sets up the call (Request with its keeper), runs the item's steps and finishes
// the item as its form requires.
#pragma once

#include <memory>

#include "frame/dispatch_tables.h"
#include "items/forms/collection_forms.h"
#include "items/forms/menu_form.h"
#include "items/forms/method_form.h"
#include "items/forms/variable_form.h"

using VariableSteps = void (*)(VariableForm&);
using MenuSteps = void (*)(MenuForm&);
using MethodSteps = void (*)(MethodForm&);
using MethodBody = void (*)(MethodRun&);
using ValidityTest = bool (*)(Request&);

// The calculator frame of every form that finishes by marking its item: the item's steps, then
// putAttributesAvailable(true).
template <class Form, void (*Steps)(Form&)>
CDDObject* formCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    Form form(request, item);
    Steps(form);
    form.finish();
    return item;
}

template <VariableSteps Steps>
CDDObject* variableCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    return formCalculator<VariableForm, Steps>(self, context, item, id, place);
}

template <MenuSteps Steps>
CDDObject* menuCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    return formCalculator<MenuForm, Steps>(self, context, item, id, place);
}

template <void (*Steps)(ItemArrayForm&)>
CDDObject* itemArrayCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    return formCalculator<ItemArrayForm, Steps>(self, context, item, id, place);
}

template <void (*Steps)(CollectionForm&)>
CDDObject* collectionCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    return formCalculator<CollectionForm, Steps>(self, context, item, id, place);
}

template <MethodSteps Steps>
CDDObject* methodCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    MethodForm form(request, item);
    Steps(form);
    form.finish(item);
    return item;
}

// The validity function frame: true unless the item's test says otherwise.
template <ValidityTest Test>
bool validityFunction(AttributeCalculation& self, Context context, CDDObject*, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    return Test(request);
}

// The method entry and the frame of its body: a runtime of the host's for this run (owned here
// and deleted on every path; a host that gives none gets -1 and no run), beginMethod, the body's statements, an abort (MethodAborted) caught, and
// the runtime's result.
template <MethodBody Body>
std::int32_t methodEntry(AttributeCalculation& self, Context context, CDDObject* method, std::int32_t argument,
                         bool continueOnError, std::int32_t id, Place place) {
    CalculationHost* host = self.host();
    Request request(self, context, id, place);
    const std::unique_ptr<MethodRuntime> runtime(host->getMethodRuntime(context));
    if (runtime == nullptr) return -1;  // no runtime, no run
    runtime->beginMethod(context, host, method->getcDefinition(), argument);
    MethodRun run(request, *runtime, continueOnError);
    try {
        Body(run);
    } catch (const MethodAborted&) {
        runtime->setAbortStatus(-2);
    }
    return runtime->getMethodResult();
}

// The functions above as bindable forms, with the kinds of item they serve:
// `bindOne(ids::menu_Header, asMenu<menuHeader>)`.
template <VariableSteps Steps>
inline constexpr FormFunction<AttributeCalculator> asVariable{&variableCalculator<Steps>, kindSet(catalogue::Kind::Variable)};
template <MenuSteps Steps>
inline constexpr FormFunction<AttributeCalculator> asMenu{&menuCalculator<Steps>, kindSet(catalogue::Kind::Menu)};
template <void (*Steps)(ItemArrayForm&)>
inline constexpr FormFunction<AttributeCalculator> asItemArray{&itemArrayCalculator<Steps>,
                                                               kindSet(catalogue::Kind::ItemArray)};
template <void (*Steps)(CollectionForm&)>
inline constexpr FormFunction<AttributeCalculator> asCollection{&collectionCalculator<Steps>,
                                                                kindSet(catalogue::Kind::Collection)};
// A method's attributes.
template <MethodSteps Steps>
inline constexpr FormFunction<AttributeCalculator> asMethod{&methodCalculator<Steps>, kindSet(catalogue::Kind::Method)};
// A validity test, for the variables, menus and methods that have one.
template <ValidityTest Test>
inline constexpr FormFunction<ValidityFunction> asValidity{
    &validityFunction<Test>, kindSet(catalogue::Kind::Variable, catalogue::Kind::Menu, catalogue::Kind::Method)};
// A method's body.
template <MethodBody Body>
inline constexpr FormFunction<MethodEntry> asMethodBody{&methodEntry<Body>, kindSet(catalogue::Kind::Method)};

// A calculator of its own (no form of the vocabulary) for items of `kind`.
constexpr FormFunction<AttributeCalculator> asCalculator(AttributeCalculator calculator, catalogue::Kind kind) {
    return {calculator, kindSet(kind)};
}
