// The per-ID tables of item functions, expanded from every area's bindings.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "frame/bindings.h"

// What one area of the module contributes: its attribute calculators, validity answers and
// method entries, by ID. The build's check names the area by `name` (its constant's qualified name).
struct AreaBindings {
    const char* name = "";
    std::span<const Binding<AttributeCalculator>> calculators;
    std::span<const Binding<ValidityFunction>> validity;
    std::span<const Binding<MethodEntry>> methods;
};

namespace dispatch {

// The attribute calculator of item `id` with the item's place (a null function for an item
// without one); init copies them into CalculatorTable. Every command has the one command form;
// other items their area's function.
Bound<AttributeCalculator> calculator(std::int32_t id);
// The validity function of every variable, menu and method that has one of its own; a null
// function for an item bound as valid at all times (kValidAtAllTimes).
Bound<ValidityFunction> validityFunction(std::int32_t id);
// The entry of every method.
Bound<MethodEntry> methodEntry(std::int32_t id);

// What is wrong with the bindings of `areas`, one line each (none when they are sound): a range
// that is empty or leaves the catalogue; an ID bound twice in a role
// without an explicit replacement within the same area, or a replacement with nothing to replace;
// a function whose form serves other kinds than the catalogue gives the ID, or declares none.
std::vector<std::string> bindingFaults(std::span<const AreaBindings* const> areas);

// The items `areas` leave without an answer, one line each: an item without its attribute
// calculator (a command has the command form when the command table holds it), a variable, menu
// or method without its validity binding (a condition of its own or kValidAtAllTimes), a method
// without its entry.
std::vector<std::string> unboundItems(std::span<const AreaBindings* const> areas);

// Both of the above: what the build's check (tools/check_bindings) reports for the module.
std::vector<std::string> bindingProblems(std::span<const AreaBindings* const> areas);

}  // namespace dispatch
