// What one calculator, validity function or method body call works with: the module object, the
// request's context, the item's ID and the call's TemporaryKeeper, through which every current
// value is read.
#pragma once

#include <cstdint>

#include "frame/attribute_calculation.h"
#include "frame/temporary_keeper.h"

class Request {
public:
    Request(AttributeCalculation& self, Context context, std::int32_t id, Place place = {})
        : self_(self), context_(context), id_(id), place_(place) {}
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    AttributeCalculation& self() const { return self_; }
    Context context() const { return context_; }
    // The definition ID of the item the call is about.
    std::int32_t id() const { return id_; }
    // The item's instance in the family its binding covers: 1 for the binding's first ID, 2 for
    // the next, ...
    std::int32_t instance() const { return place_.instance; }
    TemporaryKeeper& keeper() { return keeper_; }
    const CDDDefinition& definition(std::int32_t id) const { return *self_.definition(id); }

    // The current value of variable `id`, asked from the host now (never cached) and kept until
    // the call ends. A host that answers with nothing gives an empty value, which compares
    // unequal to everything.
    const CDDCommonVariant& value(std::int32_t id);

    // The lock condition of block parameters: true while the device is locked, that is while
    // RBStatusLocking is below or above the unlocked states (the value is read once, or twice when
    // not below them), and whenever a read names no state of it (items/forms/locking_status.h): a
    // missing value, a text, NaN, a fraction or a number outside the enumeration.
    bool locked();

private:
    AttributeCalculation& self_;
    Context context_;
    std::int32_t id_;
    Place place_;
    TemporaryKeeper keeper_;
};
