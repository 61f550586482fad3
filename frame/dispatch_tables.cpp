#include "frame/dispatch_tables.h"

namespace dispatch {
namespace {

constexpr auto kCalculators = makeDispatchTable<AttributeCalculator>();
constexpr auto kValidity = makeDispatchTable<ValidityFunction>();
constexpr auto kMethods = makeDispatchTable<MethodEntry>();

}  // namespace

const DispatchTable<AttributeCalculator>& calculators() { return kCalculators; }
const DispatchTable<ValidityFunction>& validityFunctions() { return kValidity; }
const DispatchTable<MethodEntry>& methodEntries() { return kMethods; }

}  // namespace dispatch
