#include "frame/dispatch_tables.h"

#include "definitions/command_table.h"
#include "items/areas.h"
#include "items/commands/command_calculator.h"

namespace dispatch {
namespace {

template <class Function>
DispatchTable<Function> expand(std::span<const Binding<Function>> AreaBindings::*role) {
    DispatchTable<Function> table{};
    for (const AreaBindings* area : items::kAreas) bindInto(table, area->*role);
    return table;
}

// Expanded once, the first time a module object is initialised.
const DispatchTable<AttributeCalculator>& calculators() {
    static const DispatchTable<AttributeCalculator> table = expand(&AreaBindings::calculators);
    return table;
}

const DispatchTable<ValidityFunction>& validityFunctions() {
    static const DispatchTable<ValidityFunction> table = expand(&AreaBindings::validity);
    return table;
}

const DispatchTable<MethodEntry>& methodEntries() {
    static const DispatchTable<MethodEntry> table = expand(&AreaBindings::methods);
    return table;
}

}  // namespace

AttributeCalculator calculator(std::int32_t id) {
    if (const AttributeCalculator bound = calculators()[id]) return bound;
    return commands::entry(id).isCommand() ? &commands::calculateCommand : nullptr;
}

ValidityFunction validityFunction(std::int32_t id) { return validityFunctions()[id]; }

MethodEntry methodEntry(std::int32_t id) { return methodEntries()[id]; }

}  // namespace dispatch
