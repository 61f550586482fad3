/*
 * Turns registry values into the module's integer codes, with a built-in number to fall back on. A
 * getter calls readCode() once, which takes the raw number from readModuleDword() and then checks
 * its range. A failure at either step yields the delivered code and reports nothing.
 * DeviceNameText completes the key's path, so it must be constructed before a getter first runs.
 */
#include "frame/settings.h"

#include <array>
#include <string>

#include "frame/module_texts.h"
#include "frame/registry_key.h"
#include "platform/win/win_api.h"

namespace settings {
namespace {

constexpr const char* kModuleKeyPrefix = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\";

// The REG_DWORD value `name` of the module's key, if it is there and is exactly four bytes.
bool readModuleDword(const char* name, DWORD& number) {
    RegistryKey machine;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, machine.out()) != ERROR_SUCCESS) return false;
    const std::string path = std::string(kModuleKeyPrefix) + DeviceNameText.c_str();
    RegistryKey module;
    if (RegOpenKeyExA(machine.get(), path.c_str(), 0, KEY_READ, module.out()) != ERROR_SUCCESS) return false;
    DWORD type = REG_NONE;
    std::array<BYTE, 4> data{};
    DWORD size = static_cast<DWORD>(data.size());
    if (RegQueryValueExA(module.get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return false;
    // The query replaced `size` with the stored length, so a two-byte value succeeds above and is
    // refused here.
    if (type != REG_DWORD || size != data.size()) return false;
    // Bytes 39 30 00 00 (hex) give 0x3039, which is 12345.
    number = DWORD{data[0]} | DWORD{data[1]} << 8 | DWORD{data[2]} << 16 | DWORD{data[3]} << 24;  // little-endian
    return true;
}

}  // namespace

std::int32_t readCode(const CodeSetting& setting) {
    DWORD stored = 0;
    if (!readModuleDword(setting.valueName, stored)) return setting.delivered;
    // Widened so that 0xFFFFFFFF stays 4294967295 and fails the maximum; as a 32-bit signed number
    // it would be -1.
    const std::int64_t code = stored;
    if (code < setting.minimum || code > setting.maximum) return setting.delivered;
    return static_cast<std::int32_t>(code);
}

std::int32_t serviceAccessCode() {
    // A failed first read sticks too: the delivered code then stays until the process ends.
    static const std::int32_t code = readCode(kServiceAccessCode);
    return code;
}

std::int32_t deviceUnlockCode() {
    static const std::int32_t code = readCode(kDeviceUnlockCode);
    return code;
}

std::int32_t secondLockingCode() {
    static const std::int32_t code = readCode(kSecondLockingCode);
    return code;
}

}  // namespace settings
