// The module's settings: built-in codes that a site may change in the module's registry key
// (the key the module registers itself under). Each is read once, on first use, and falls back
// to the value the module was delivered with. The codes are never logged or reported.
#pragma once

#include <cstdint>

namespace settings {

// The service access code as delivered: five decimal digits.
inline constexpr std::int32_t kDeliveredServiceAccessCode = 59160;
// The largest code that five decimal digits can hold.
inline constexpr std::int32_t kLargestServiceAccessCode = 99999;

// The name of the value in the module's key that holds the service access code (REG_DWORD).
inline constexpr const char* kServiceAccessCodeValueName = "ServiceAccessCode";

// Reads the service access code from the registry now: the REG_DWORD value ServiceAccessCode of
// HKEY_LOCAL_MACHINE\SOFTWARE\Quillfen\PB\DTMs\Z27\<device name>. The delivered code when the key
// or the value is missing, the value is not a four-byte REG_DWORD or it exceeds five digits.
std::int32_t readServiceAccessCode();

// The service access code of this process: read by readServiceAccessCode() on the first call
// and kept for every later one.
std::int32_t serviceAccessCode();

}  // namespace settings
