// One row of an enumerated variable's list: the value the device stores and the text the host shows
// for it. Areas write their lists as constexpr arrays of these rows and hand a list to a variable
// with enumerators(v, list), in the list's order.
#pragma once

#include <cstdint>
#include <span>

#include "items/forms/variable_form.h"

struct Enumerator {
    std::int32_t value = 0;
    const char* description = "";
};

// Adds every row of `list` to the variable's enumerators, in order.
inline void enumerators(VariableForm& v, std::span<const Enumerator> list) {
    for (const Enumerator& e : list) v.enumerator(e.value, e.description);
}
