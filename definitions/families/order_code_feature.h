// The ten order-code features, position 1 (Approval) to 10 (Customerspecific) of the order code:
// the device's value OrderCode_<feature> and its module-local twin OrderCodeLocal_<feature> right
// after it. Their names carry the feature, not a number, so the catalogue lists them as single items;
// this header is their one home as a family, for the features' variables (items/device/identity.cpp)
// and the order-code methods and menus (items/profile/function_block_identification.cpp).
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::order_code_feature {

inline constexpr std::int32_t kStride = ids::OrderCode_Application - ids::OrderCode_Approval;
inline constexpr Family family{ids::OrderCode_Approval, kStride,
                               (ids::OrderCode_Customerspecific - ids::OrderCode_Approval) / kStride + 1};

// Member offsets: the device's value, then the module-local twin.
inline constexpr std::int32_t device = 0;
inline constexpr std::int32_t local = ids::OrderCodeLocal_Approval - ids::OrderCode_Approval;

// The features the rules name, by instance (their position in the order code).
namespace feature {
inline constexpr std::int32_t approval = family.instanceOf(ids::OrderCode_Approval);
inline constexpr std::int32_t housing = family.instanceOf(ids::OrderCode_Housing);
inline constexpr std::int32_t operation = family.instanceOf(ids::OrderCode_Operation);
inline constexpr std::int32_t powersupply = family.instanceOf(ids::OrderCode_Powersupply);
inline constexpr std::int32_t levelinputs = family.instanceOf(ids::OrderCode_Levelinputs);
inline constexpr std::int32_t language = family.instanceOf(ids::OrderCode_Language);
inline constexpr std::int32_t customerspecific = family.instanceOf(ids::OrderCode_Customerspecific);
}  // namespace feature

// --- Geometry checks: every feature and its twin lie on the family's grid -------------------------
static_assert(family.id(feature::housing) == ids::OrderCode_Housing);
static_assert(family.id(feature::operation) == ids::OrderCode_Operation);
static_assert(family.id(feature::powersupply) == ids::OrderCode_Powersupply);
static_assert(family.id(feature::levelinputs) == ids::OrderCode_Levelinputs);
static_assert(family.id(feature::language) == ids::OrderCode_Language);
static_assert(family.id(feature::levelinputs, local) == ids::OrderCodeLocal_Levelinputs);
static_assert(family.last(local) == ids::OrderCodeLocal_Customerspecific);

}  // namespace families::order_code_feature
