// The module's settings: built-in codes that a site may change in the module's registry key
// (the key the module registers itself under). Each is read once, on first use, and falls back
// to the value the module was delivered with. The codes are never logged or reported.
#pragma once

#include <cstdint>

namespace settings {

// A code of at most five decimal digits, kept as a REG_DWORD value of the module's key.
struct CodeSetting {
    const char* valueName;
    std::int32_t delivered;
};

// The largest code that five decimal digits can hold.
inline constexpr std::int32_t kLargestCode = 99999;

// Unlocks the simulation-status variables when the device's locking code equals it.
inline constexpr CodeSetting kServiceAccessCode{"ServiceAccessCode", 59160};
// The locking code that unlocks the device, the locking-code variable's default.
inline constexpr CodeSetting kDeviceUnlockCode{"DeviceUnlockCode", 7306};
// The second locking code the locking-code actions accept.
inline constexpr CodeSetting kSecondLockingCode{"SecondLockingCode", 48163};

// Reads a code from the registry now: the REG_DWORD value in the module's own key (below
// HKEY_LOCAL_MACHINE, the key registration writes). The delivered code when the key or the value is
// missing, the value is not a four-byte REG_DWORD or it exceeds five digits.
std::int32_t readCode(const CodeSetting& setting);

// The codes of this process: each read by readCode() on its first use and kept for every later one.
std::int32_t serviceAccessCode();
std::int32_t deviceUnlockCode();
std::int32_t secondLockingCode();

}  // namespace settings
