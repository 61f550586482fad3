// The host's model, fetched for one use. Every call the module makes on the model goes through
// modelOf, so a host that gives no model meets an exception rather than a call on nothing.
#pragma once

#include <stdexcept>

#include "frame/host_interfaces.h"

// Thrown where the host answers getModel with null. The attribute, validity and method dispatch
// catch it and answer as for a question they cannot answer (the item returned without further
// change, false, -1); from the build it reaches the host, the steps before it staying done.
class MissingModel final : public std::runtime_error {
public:
    MissingModel() : std::runtime_error("the host gave no model") {}
};

// host.getModel(); MissingModel when the host gives none.
DDModel& modelOf(CalculationHost& host);
