// Validity of the online and offline menus (IDs 10216-10770).
//
// Every menu of the range is valid at all times except the offline device data, which is shown
// only once an order code has been confirmed or read from the device. Locking state and block
// counts act on the menus' entries in their calculators, never on their validity.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

// OrderCodeLocal_Available: 0 until ConfirmOrderCode or the read from the device sets it to 1.
constexpr std::int32_t kOrderCodeAvailable = 10118;

// device_data_offline: invalid while no order code is available (the flag equals 0).
bool orderCodeAvailable(Request& r) { return !(r.value(kOrderCodeAvailable) == 0); }

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindOne<ValidityFunction>(10505, &validityFunction<orderCodeAvailable>),  // device_data_offline
});

}  // namespace

const AreaBindings kMenuValidity{{}, kValidity, {}};

}  // namespace validity
