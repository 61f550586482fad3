// Validity of the transfer, parameter-selection and function-block items (IDs 10771-11412).
//
// The download and upload menus with their actions and flags, the parameter-selection items, the
// function block's and physical block's parameters and the last online-state items are valid at
// all times. Two items depend on a current value: the function block's fail-safe default value
// is valid only in the fail-safe mode that uses it, and the offline order-code configuration only
// once an order code is available.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

// func1_AI_FSafeType: 0 uses the fail-safe default value as output, 1 and 2 do not.
constexpr std::int32_t kFunctionBlockFailSafeType = 11314;
// OrderCodeLocal_Available: 0 until ConfirmOrderCode or the read from the device sets it to 1.
constexpr std::int32_t kOrderCodeAvailable = 10118;

// func1_AI_FSafeValue: valid only while the fail-safe mode is 0.
bool failSafeValueInUse(Request& r) { return r.value(kFunctionBlockFailSafeType) == 0; }

// OrderCode_MAIN_OFFLINE: valid once an order code is available (the flag is not 0).
bool orderCodeAvailable(Request& r) { return r.value(kOrderCodeAvailable) != 0; }

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindOne<ValidityFunction>(11315, &validityFunction<failSafeValueInUse>),  // func1_AI_FSafeValue
    bindOne<ValidityFunction>(11406, &validityFunction<orderCodeAvailable>),  // OrderCode_MAIN_OFFLINE
});

}  // namespace

const AreaBindings kTransferValidity{{}, kValidity, {}};

}  // namespace validity
