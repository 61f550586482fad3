// The host as the module sees it: the interfaces it calls (declared with the platform) and the
// object-model library whose objects cross the boundary.
#pragma once

#include "platform/host/host_interfaces.h"
#include "platform/object_model/object_model.h"
