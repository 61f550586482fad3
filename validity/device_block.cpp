// Validity of device-block items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kDeviceBlockValidity{};

}  // namespace validity
