#include "items/forms/request.h"

namespace {

// RBStatusLocking, the device's locking status: 3, 4 and 5 are the unlocked states.
constexpr std::int32_t kStatusLocking = 8088;

const CDDCommonVariant kNoValue;

}  // namespace

const CDDCommonVariant& Request::value(std::int32_t id) {
    const CDDCommonVariant* current = keeper_.keep(self_.model()->getValue(context_, self_.definition(id)));
    return current != nullptr ? *current : kNoValue;
}

bool Request::locked() {
    // A host that gives no locking status leaves the parameters locked rather than open.
    const CDDCommonVariant& status = value(kStatusLocking);
    if (status.isEmpty()) return true;
    return status < 3 || value(kStatusLocking) > 5;
}
