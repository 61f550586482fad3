// The online sensor-management, device-properties, system-information, diagnosis and service menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {

const AreaBindings kOnlineServiceMenus{};

}  // namespace items::menus
