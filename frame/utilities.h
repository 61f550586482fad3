// Small utilities shared by the frame and the item functions.
#pragma once

#include <array>
#include <cstdint>

#include "platform/object_model/object_model.h"

// Class codes every variable and method calculator clears before it sets its own, in this order.
inline constexpr std::array<std::int32_t, 10> kResetClassCodes = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};

// A new text holding `first` followed by `second`; neither argument changes.
CStrPP concatStrings(const CStrPP& first, const CStrPP& second);
