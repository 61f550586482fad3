// Validity of the function block's items.
//
// The function block's and physical block's parameters, the offline order-code menus and the last
// online-state items are valid at all times (listed below). Two items depend on a current value: the function block's
// fail-safe default value is valid only in the fail-safe mode that uses it, and the offline order-code configuration
// only once an order code is available.
#include <array>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::profile {
namespace {

// func1_AI_FSafeValue: valid only while the fail-safe mode func1_AI_FSafeType is 0 (0 uses the
// fail-safe default value as output, 1 and 2 do not).
bool failSafeValueInUse(Request& r) { return r.value(ids::func1_AI_FSafeType) == 0; }

// OrderCode_MAIN_OFFLINE: valid once an order code is available (OrderCodeLocal_Available is 0 until
// ConfirmOrderCode or the read from the device sets it to 1).
bool orderCodeAvailable(Request& r) { return r.value(ids::OrderCodeLocal_Available) != 0; }

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindOne(ids::func1_AI_FSafeValue, asValidity<failSafeValueInUse>),
    bindOne(ids::OrderCode_MAIN_OFFLINE, asValidity<orderCodeAvailable>),
});

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::func1_AI_out_unit, ids::func1_AI_FSafeType),
    validAtAllTimes(ids::func1_AI_hi_hi_alm_unacknowledged, ids::OrderCode_MENU_OFFLINE),
    validAtAllTimes(ids::post_read_phys_device_id, ids::DTM_DIAGNOSIS_MENU),
});

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kFunctionBlockValidity{"items::profile::kFunctionBlockValidity", {}, kValidity, {}};

}  // namespace items::profile
