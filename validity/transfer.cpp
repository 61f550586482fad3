// Validity of the transfer, parameter-selection and function-block items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kTransferValidity{};

}  // namespace validity
