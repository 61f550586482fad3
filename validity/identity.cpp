// Validity of the device identity items and their methods.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kIdentityValidity{};

}  // namespace validity
