// The device's diagnostic codes, each with the text that stands for it: the enumeration that all
// twenty error-list variables (current errors 1-10, last errors 1-10) show their value through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "items/forms/enumerator.h"

namespace items::device {

// A code and its Windows-1252 description "|en|... code |de|... code "; every help is the empty text.
using DeviceErrorCode = Enumerator;

inline constexpr std::size_t kDeviceErrorCodeCount = 226;

// The 225 diagnostic codes in the device's own order (not sorted by value), then 0 "SYSTEM OK".
extern const std::array<DeviceErrorCode, kDeviceErrorCodeCount> kDeviceErrorCodes;

}  // namespace items::device
