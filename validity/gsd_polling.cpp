// Validity of GSD, polling and linearisation items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {

const AreaBindings kGsdPollingValidity{};

}  // namespace validity
