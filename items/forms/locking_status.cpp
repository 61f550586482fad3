#include "items/forms/locking_status.h"

namespace locking {

std::optional<std::int32_t> state(const CDDCommonVariant& status) {
    if (!status.isNumeric()) return std::nullopt;  // empty or text
    // Exact for every numeric kind: bool, 32-bit integers and floats all fit a double.
    const double value = status.getDouble();
    // NaN fails both comparisons.
    if (!(value >= kFirstState && value <= kLastState)) return std::nullopt;
    const auto whole = static_cast<std::int32_t>(value);
    if (whole != value) return std::nullopt;
    return whole;
}

}  // namespace locking
