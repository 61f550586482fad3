// GSD parameter variables and the channel module set-up.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {

const AreaBindings kGsd{};

}  // namespace items::device
