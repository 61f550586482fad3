// The per-ID tables of item functions, expanded from every area's bindings.
#pragma once

#include <span>

#include "frame/attribute_calculation.h"
#include "frame/bindings.h"

// What one area of the module contributes: its attribute calculators, validity functions and
// method entries, by ID.
struct AreaBindings {
    std::span<const Binding<AttributeCalculator>> calculators;
    std::span<const Binding<ValidityFunction>> validity;
    std::span<const Binding<MethodEntry>> methods;
};

namespace dispatch {

// The attribute calculator of item `id` (null for an item without one); init copies them into
// CalculatorTable. Every command has the one command form; other items their area's function.
AttributeCalculator calculator(std::int32_t id);
// The validity function of every variable, menu and method that has one of its own; an item
// of those kinds without one is valid at all times.
ValidityFunction validityFunction(std::int32_t id);
// The entry of every method.
MethodEntry methodEntry(std::int32_t id);

}  // namespace dispatch
