// Turns a short item function written with the vocabulary into the frame's per-ID function:
// each wrapper sets up the call (Request with its keeper), runs the item's steps and finishes
// the item as its form requires.
#pragma once

#include <memory>
#include <type_traits>

#include "frame/dispatch_tables.h"
#include "items/forms/collection_forms.h"
#include "items/forms/menu_form.h"
#include "items/forms/method_form.h"
#include "items/forms/variable_form.h"

// An item function of the vocabulary takes its form (or the Request, for a validity test, or
// MethodRun, for a method body) and, where one function serves a table of rows, the row:
// `void f(VariableForm&)` or `void f(VariableForm&, const Row&)`. Its form's Row is that type.
template <class Steps>
struct StepsOf;
template <class Result, class Form>
struct StepsOf<Result (*)(Form&)> {
    using Row = void;
};
template <class Result, class Form, class RowType>
struct StepsOf<Result (*)(Form&, const RowType&)> {
    using Row = RowType;
};
// A calculator of its own with the row as its last argument (asRowCalculator below).
template <class RowType>
struct StepsOf<CDDObject* (*)(AttributeCalculation&, Context, CDDObject*, std::int32_t, Place, const RowType&)> {
    using Row = RowType;
};
template <auto Steps>
using RowOfSteps = typename StepsOf<decltype(Steps)>::Row;

// Calls the item's steps with `form`, and with the row its binding names where they take one.
template <auto Steps, class Form>
decltype(auto) runSteps(Form& form, Place place) {
    using Row = RowOfSteps<Steps>;
    if constexpr (std::is_void_v<Row>)
        return Steps(form);
    else
        return Steps(form, rowAt<Row>(place));
}

// The calculator frame of every form that finishes by marking its item: the item's steps, then
// putAttributesAvailable(true).
template <class Form, auto Steps>
CDDObject* formCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    Form form(request, item);
    runSteps<Steps>(form, place);
    form.finish();
    return item;
}

template <auto Steps>
CDDObject* methodCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id,
                            Place place) {
    Request request(self, context, id, place);
    MethodForm form(request, item);
    runSteps<Steps>(form, place);
    form.finish(item);
    return item;
}

// The validity function frame: true unless the item's test says otherwise.
template <auto Test>
bool validityFunction(AttributeCalculation& self, Context context, CDDObject*, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    return runSteps<Test>(request, place);
}

// The method entry and the frame of its body: a runtime of the host's for this run (owned here
// and deleted on every path; a host that gives none gets -1 and no run), beginMethod, the body's statements, an abort
// (MethodAborted) caught, and the runtime's result. Every runtime call goes through run.runtime(),
// so a run whose host called back into the module and was refused ends at its next one.
template <auto Body>
std::int32_t methodEntry(AttributeCalculation& self, Context context, CDDObject* method, std::int32_t argument,
                         bool continueOnError, std::int32_t id, Place place) {
    CalculationHost* host = self.host();
    Request request(self, context, id, place);
    self.endIfRefused();
    const std::unique_ptr<MethodRuntime> runtime(host->getMethodRuntime(context));
    if (runtime == nullptr) return -1;  // no runtime, no run
    MethodRun run(request, *runtime, continueOnError);
    run.runtime().beginMethod(context, host, method->getcDefinition(), argument);
    try {
        runSteps<Body>(run, place);
    } catch (const MethodAborted&) {
        run.runtime().setAbortStatus(-2);
    }
    return run.runtime().getMethodResult();
}

// The functions above as bindable forms, with the kinds of item they serve and the row their
// steps read: `bindOne(ids::menu_Header, asMenu<menuHeader>)`.
template <class Form, auto Steps, catalogue::Kind kind>
inline constexpr FormFunction<AttributeCalculator, RowOfSteps<Steps>> asForm{&formCalculator<Form, Steps>,
                                                                             kindSet(kind)};
template <auto Steps>
inline constexpr auto asVariable = asForm<VariableForm, Steps, catalogue::Kind::Variable>;
template <auto Steps>
inline constexpr auto asMenu = asForm<MenuForm, Steps, catalogue::Kind::Menu>;
template <auto Steps>
inline constexpr auto asItemArray = asForm<ItemArrayForm, Steps, catalogue::Kind::ItemArray>;
template <auto Steps>
inline constexpr auto asCollection = asForm<CollectionForm, Steps, catalogue::Kind::Collection>;
// A method's attributes.
template <auto Steps>
inline constexpr FormFunction<AttributeCalculator, RowOfSteps<Steps>> asMethod{&methodCalculator<Steps>,
                                                                               kindSet(catalogue::Kind::Method)};
// A validity test, for the variables, menus and methods that have one.
template <auto Test>
inline constexpr FormFunction<ValidityFunction, RowOfSteps<Test>> asValidity{
    &validityFunction<Test>, kindSet(catalogue::Kind::Variable, catalogue::Kind::Menu, catalogue::Kind::Method)};
// A method's body.
template <auto Body>
inline constexpr FormFunction<MethodEntry, RowOfSteps<Body>> asMethodBody{&methodEntry<Body>,
                                                                          kindSet(catalogue::Kind::Method)};

// A calculator of its own (no form of the vocabulary) for items of `kind`.
constexpr FormFunction<AttributeCalculator> asCalculator(AttributeCalculator calculator, catalogue::Kind kind) {
    return {calculator, kindSet(kind)};
}

// A calculator of its own that reads a row: an AttributeCalculator with the row as a last
// argument, for items of `kind`: `asRowCalculator<&f>(kind)`.
template <class Row>
using RowCalculator = CDDObject* (*)(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id,
                                     Place place, const Row& row);
template <class Row, RowCalculator<Row> Calculate>
CDDObject* rowCalculator(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    return Calculate(self, context, item, id, place, rowAt<Row>(place));
}
template <auto Calculate, class Row = typename StepsOf<decltype(Calculate)>::Row>
constexpr FormFunction<AttributeCalculator, Row> asRowCalculator(catalogue::Kind kind) {
    return {&rowCalculator<Row, Calculate>, kindSet(kind)};
}
