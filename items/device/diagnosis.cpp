// Diagnosis menus and the header menu.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {

const AreaBindings kDiagnosis{};

}  // namespace items::device
