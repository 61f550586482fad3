// The online display-settings menu and its calculation-block enable selection.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::menus {

const AreaBindings kOnlineDisplayMenu{};

}  // namespace items::menus
