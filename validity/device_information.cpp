// Validity of device information and display items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kDeviceInformationValidity{};

}  // namespace validity
