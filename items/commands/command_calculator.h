// The one calculator form of every COMMAND item: addressing, operation and the one transaction,
// all read from the command table.
#pragma once

#include "frame/attribute_calculation.h"

namespace commands {

// Fills the host's CDDCommand for command `id` from its row of the command table.
CDDObject* calculateCommand(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place);

}  // namespace commands
