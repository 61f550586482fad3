// Function block 1's output unit, identification items, order-code methods and menus and the DTM state items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::profile {

const AreaBindings kFunctionBlock{};

}  // namespace items::profile
