// The transfer menus with their pre- and post-transfer methods, and the locking-code and block-count diagnostics.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {

const AreaBindings kTransfer{};

}  // namespace items::device
