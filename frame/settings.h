// The module's settings: built-in codes that a site may change in the module's registry key
// (the key the module registers itself under). Each is read once, on first use, and falls back
// to the value the module was delivered with. The module itself never logs or reports a code;
// the device unlock code is the locking-code variable's default, which the host is given.
#pragma once

#include <cstdint>

namespace settings {

// A code kept as a REG_DWORD value of the module's key. It stands for a value of one variable
// (it is compared with that variable's current value, or is its default), so only a value inside
// that variable's range is accepted.
struct CodeSetting {
    const char* valueName;
    std::int32_t delivered;
    std::int32_t minimum;  // the range of the variable the code stands for
    std::int32_t maximum;
};

// The range of RBLockingCode, the device's locking code, for which all three codes stand.
inline constexpr std::int32_t kLockingCodeMinimum = 0;
inline constexpr std::int32_t kLockingCodeMaximum = 65535;

// Unlocks the simulation-status variables when the device's locking code equals it.
inline constexpr CodeSetting kServiceAccessCode{"ServiceAccessCode", 59160, kLockingCodeMinimum, kLockingCodeMaximum};
// The locking code that unlocks the device, the locking-code variable's default.
inline constexpr CodeSetting kDeviceUnlockCode{"DeviceUnlockCode", 7306, kLockingCodeMinimum, kLockingCodeMaximum};
// The second locking code the locking-code actions accept.
inline constexpr CodeSetting kSecondLockingCode{"SecondLockingCode", 48163, kLockingCodeMinimum, kLockingCodeMaximum};

// Reads a code from the registry now: the REG_DWORD value in the module's own key (below
// HKEY_LOCAL_MACHINE, the key registration writes). The delivered code when the key or the value is
// missing, the value is not a four-byte REG_DWORD or it lies outside the setting's range.
std::int32_t readCode(const CodeSetting& setting);

// The codes of this process: each read by readCode() on its first use and kept for every later one.
std::int32_t serviceAccessCode();
std::int32_t deviceUnlockCode();
std::int32_t secondLockingCode();

}  // namespace settings
