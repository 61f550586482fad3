// Values of a level channel's mode selectors that the validity rules compare: error handling
// (LESelectErrorHandling_k), simulation (LESelectSimulationMode_k) and limiter
// (LESelectLimiterMode_k). The enumerator rows of the channel's variables
// (items/level/channel_variables.cpp) give each its text.
#pragma once

#include <cstdint>

namespace items::level::selector_values {

// LESelectErrorHandling_k.
inline constexpr std::int32_t kErrorHold = 0;
inline constexpr std::int32_t kErrorRamp = 1;
inline constexpr std::int32_t kErrorCustomerValue = 2;
inline constexpr std::int32_t kErrorAlarm = 3;

// LESelectSimulationMode_k.
inline constexpr std::int32_t kSimulationOff = 0;
inline constexpr std::int32_t kSimulationLevel = 1;
inline constexpr std::int32_t kSimulationVolume = 2;

// LESelectLimiterMode_k.
inline constexpr std::int32_t kLimiterOff = 0;
inline constexpr std::int32_t kLimiterLow = 1;
inline constexpr std::int32_t kLimiterHigh = 2;
inline constexpr std::int32_t kLimiterLowAndHigh = 3;

}  // namespace items::level::selector_values
