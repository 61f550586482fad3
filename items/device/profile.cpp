// Profile menus and the profile physical block's variables.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {

const AreaBindings kProfile{};

}  // namespace items::device
