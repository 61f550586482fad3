// Validity of identification, profile and analog-input items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kIdentificationValidity{};

}  // namespace validity
