// The offline menus: entry menus, level menus, display settings, analog-input, bus, service and diagnosis menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {

const AreaBindings kOfflineMenus{};

}  // namespace items::menus
