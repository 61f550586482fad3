// Polling of the level calibration values, with the check methods.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::level {

const AreaBindings kPolling{};

}  // namespace items::level
