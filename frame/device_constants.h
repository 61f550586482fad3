// Numbers the device's maker has fixed, kept in one place: the module information, the
// registry's technical description and the identification variables all read them here.
#pragma once

#include <cstdint>

namespace maker {

// The maker's PROFIBUS manufacturer number.
inline constexpr std::int32_t kManufacturerNumber = 17;

// PROFIBUS ident number of device version V01.01.xx, the version the module information and the
// registry key name.
inline constexpr std::int32_t kIdentNumberV0101 = 0x1522;

// PROFIBUS ident number of the later device version V02.01.xx (the GSD's ident number).
inline constexpr std::int32_t kIdentNumberV0201 = 0x1551;

}  // namespace maker
