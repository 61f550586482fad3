#include "items/forms/request.h"

#include "definitions/item_ids.h"
#include "items/forms/locking_status.h"

namespace {

const CDDCommonVariant kNoValue;

}  // namespace

const CDDCommonVariant& Request::value(std::int32_t id) {
    const CDDCommonVariant* current = keeper_.keep(self_.model()->getValue(context_, self_.definition(id)));
    return current != nullptr ? *current : kNoValue;
}

bool Request::locked() {
    // A state below the unlocked ones locks after one read; otherwise a second read decides "above
    // them". A read that names no state (missing, a text, NaN, a fraction, outside the enumeration)
    // locks at once.
    const std::optional<std::int32_t> first = locking::state(value(ids::RBStatusLocking));
    if (!first || locking::belowUnlocked(*first)) return true;
    const std::optional<std::int32_t> second = locking::state(value(ids::RBStatusLocking));
    return !second || locking::aboveUnlocked(*second);
}
