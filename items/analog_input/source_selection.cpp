// The analog-input source variables whose enumerator lists their list selectors choose.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::analog_input {

const AreaBindings kSourceSelection{};

}  // namespace items::analog_input
