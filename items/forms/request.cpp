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
    // Below 3 locks after one read; otherwise a second read decides "above 5". A read that names
    // no state (missing, a text, NaN, a fraction, outside the enumeration) locks at once.
    const std::optional<std::int32_t> first = locking::state(value(ids::RBStatusLocking));
    if (!first || *first < 3) return true;
    const std::optional<std::int32_t> second = locking::state(value(ids::RBStatusLocking));
    return !second || *second > 5;
}
