// The online menus: entry menus, level menus, display settings, analog-input, bus, sensor-management, device and service menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {

const AreaBindings kOnlineMenus{};

}  // namespace items::menus
