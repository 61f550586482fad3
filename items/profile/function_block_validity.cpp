// Validity of the transfer, parameter-selection and function-block items.
//
// The download and upload menus with their actions and flags, the parameter-selection items, the
// function block's and physical block's parameters and the last online-state items are valid at
// all times. Two items depend on a current value: the function block's fail-safe default value
// is valid only in the fail-safe mode that uses it, and the offline order-code configuration only
// once an order code is available.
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

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindOne(ids::func1_AI_FSafeValue, asValidity<failSafeValueInUse>),
    bindOne(ids::OrderCode_MAIN_OFFLINE, asValidity<orderCodeAvailable>),
});

}  // namespace

const AreaBindings kFunctionBlockValidity{"items::profile::kFunctionBlockValidity", {}, kValidity, {}};

}  // namespace items::profile
