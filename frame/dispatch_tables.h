// The per-ID tables of item functions, built at compile time from every area's bindings.
#pragma once

#include "frame/attribute_calculation.h"
#include "frame/bindings.h"

namespace dispatch {

// The attribute calculator of every item; copied into CalculatorTable by init.
const DispatchTable<AttributeCalculator>& calculators();
// The validity function of every variable, menu and method that has one of its own; an item
// of those kinds without one is valid at all times.
const DispatchTable<ValidityFunction>& validityFunctions();
// The entry of every method.
const DispatchTable<MethodEntry>& methodEntries();

}  // namespace dispatch
