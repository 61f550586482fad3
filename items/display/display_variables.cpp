// The display block's and synchronisation block's variables.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::display {

const AreaBindings kDisplayVariables{};

}  // namespace items::display
