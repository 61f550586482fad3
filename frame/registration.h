// Writing and removing the module's registry entry.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kRegistrationOk = 0;
// SELFREG_E_CLASS: the key could not be created, opened or removed, or a value not written, or
// the module's own path was too long for its buffer or could not be had at all (then nothing is
// written).
inline constexpr std::int32_t kRegistrationFailed = static_cast<std::int32_t>(0x80040201u);

std::int32_t registerModule();
std::int32_t unregisterModule();
