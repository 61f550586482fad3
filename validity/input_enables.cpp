// Validity of the summing and averaging input enables.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kInputEnableValidity{};

}  // namespace validity
