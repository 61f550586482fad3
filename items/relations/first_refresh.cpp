// The first refresh relations.
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::relations {

const AreaBindings kFirstRefreshRelations{};

}  // namespace items::relations
