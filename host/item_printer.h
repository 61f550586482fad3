// Turns an item object, as the module left it, into dtm-host's output: every attribute the module
// set, under the keys of the host's output format, texts converted to UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "host/json_value.h"
#include "platform/object_model/object_model.h"

// "variable", "command", "menu", ... for an enumDDObjectKind value; "unknown" otherwise.
std::string kindName(std::int32_t kind);

Json describeItem(const CDDObject& item);

Json describeValue(const CDDCommonVariant& value);
