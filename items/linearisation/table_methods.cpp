// The methods that read, write and abort the writing of a linearisation table.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {

const AreaBindings kTableMethods{};

}  // namespace items::linearisation
