// Texts that more than one of function block 1's areas shows.
#pragma once

#include "items/forms/text.h"

namespace items::profile {

// The parent class of the block, and the label of its input group.
inline constexpr const char* kInputText = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |sp|Entrada"_t;

}  // namespace items::profile
