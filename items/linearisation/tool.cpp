// The linearisation tool's collections, per-table variables and menus.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::linearisation {

const AreaBindings kTool{};

}  // namespace items::linearisation
