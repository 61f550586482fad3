// Validity of the offline menus.
//
// Every menu is valid at all times (listed below) except the offline device data, which is shown
// only once an order code has been confirmed or read from the device. Locking state and block
// counts act on the menus' entries in their calculators, never on their validity.
#include <array>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {
namespace {

// device_data_offline: invalid while no order code is available (OrderCodeLocal_Available is 0 until
// ConfirmOrderCode or the read from the device sets it to 1).
bool orderCodeAvailable(Request& r) { return !(r.value(ids::OrderCodeLocal_Available) == 0); }

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindOne(ids::device_data_offline, asValidity<orderCodeAvailable>),
});

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::menu_Print_Offline, ids::hardware_configuration_OFFLINE),
    validAtAllTimes(ids::matrix_parameters_offline, ids::grpHWRecognition_MENU_OFFLINE),
});

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kOfflineMenusValidity{"items::menus::kOfflineMenusValidity", {}, kValidity, {}};

}  // namespace items::menus
