// The module-local order-code and identity variables and their methods.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {

const AreaBindings kIdentity{};

}  // namespace items::device
