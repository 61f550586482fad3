// Turns an item object, as the module left it, into dtm-host's output: every attribute the module
// set, under the keys of the host's output format, texts converted to UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/json_value.h"
#include "platform/object_model/object_model.h"

// "variable", "command", "menu", ... for an enumDDObjectKind value; "unknown" otherwise.
std::string kindName(std::int32_t kind);

Json describeItem(const CDDObject& item);

// The names of the codes in describeItem's output, for the text view: a variable type's kind, a
// command's operation, a data item's kind, a block's type and kind, a menu's or method's access and
// a menu item's qualifiers.
std::string itemCodeName(const std::vector<std::string>& path, std::int64_t code);

Json describeValue(const CDDCommonVariant& value);
