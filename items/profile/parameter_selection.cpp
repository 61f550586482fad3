// Parameter-selection module items, the measured-value collection, block headers and function block 1's items.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::profile {

const AreaBindings kParameterSelection{};

}  // namespace items::profile
