// The online analog-input and PROFIBUS DP menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {

const AreaBindings kOnlineInputMenus{};

}  // namespace items::menus
