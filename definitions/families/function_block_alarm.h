// The four alarm records of function block 1 (hi_hi, hi, lo, lo_lo), each of five members:
// unacknowledged flag, state, time stamp, subcode and value (func1_AI_hi_hi_alm_unacknowledged ..
// func1_AI_lo_lo_alm_value). Their names carry the limit, not a number, so the catalogue lists them as
// single items; this header is their one home as a family.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::function_block_alarm {

inline constexpr std::int32_t kStride = ids::func1_AI_hi_alm_unacknowledged - ids::func1_AI_hi_hi_alm_unacknowledged;
inline constexpr Family family{
    ids::func1_AI_hi_hi_alm_unacknowledged, kStride,
    (ids::func1_AI_lo_lo_alm_unacknowledged - ids::func1_AI_hi_hi_alm_unacknowledged) / kStride + 1};

// Member offsets within a record.
inline constexpr std::int32_t unacknowledged = 0;
inline constexpr std::int32_t state = ids::func1_AI_hi_hi_alm_state - family.first;
inline constexpr std::int32_t timeStamp = ids::func1_AI_hi_hi_alm_time_stamp - family.first;
inline constexpr std::int32_t subcode = ids::func1_AI_hi_hi_alm_subcode - family.first;
inline constexpr std::int32_t value = ids::func1_AI_hi_hi_alm_value - family.first;

// --- Geometry checks: the other records' members lie on the family's grid ------------------------
static_assert(family.stride == value + 1, "a record's five members fill its IDs");
static_assert(family.id(2, state) == ids::func1_AI_hi_alm_state);
static_assert(family.id(3, timeStamp) == ids::func1_AI_lo_alm_time_stamp);
static_assert(family.last(value) == ids::func1_AI_lo_lo_alm_value);

}  // namespace families::function_block_alarm
