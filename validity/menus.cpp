// Validity of the online and offline menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kMenuValidity{};

}  // namespace validity
