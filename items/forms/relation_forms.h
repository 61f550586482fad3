// Refresh relations, unit relations and blocks: each a constant row turned into library calls by
// one form.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "items/forms/request.h"

// A refresh relation: the variables to read again, then the variables whose change it concerns.
void fillRefresh(Request& request, CDDObject* item, std::span<const std::int32_t> reread,
                 std::span<const std::int32_t> changed);

// A unit relation: its unit variable, then the variables that show values in that unit.
void fillUnit(Request& request, CDDObject* item, std::int32_t unit, std::span<const std::int32_t> reread);

// A block: type (0 physical, 2 function), number, and block kind 0.
void fillBlock(CDDObject* item, std::int32_t type, std::int32_t number);
