// Self-registration: the module's key below the tool chain's key in HKEY_LOCAL_MACHINE, where
// the host finds the module's path and the texts and switches it reads about the device type.
#include "frame/registration.h"

#include <array>
#include <cstring>

#include "frame/module_texts.h"
#include "frame/registry_key.h"
#include "frame/utilities.h"
#include "platform/win/win_api.h"

namespace {

constexpr const char* kToolChainKey = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27";
constexpr const char* kToolChainKeyWithSeparator = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\";

bool setText(HKEY key, const char* name, const CStrPP& text) {
    const auto* data = reinterpret_cast<const BYTE*>(text.c_str());
    return RegSetValueExA(key, name, 0, REG_SZ, data, static_cast<DWORD>(text.length() + 1)) == ERROR_SUCCESS;
}

bool setSwitch(HKEY key, const char* name, DWORD value) {
    const std::array<BYTE, 4> data = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                      static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
    return RegSetValueExA(key, name, 0, REG_DWORD, data.data(), 4) == ERROR_SUCCESS;
}

}  // namespace

std::int32_t registerModule() {
    // A path cut to the buffer names another file, and an empty one (the module's file name could
    // not be had) names none: nothing is written, so a good registration is not overwritten.
    if (ModulePathCut || ModulePath.length() == 0) return kRegistrationFailed;
    RegistryKey machine;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, machine.out()) != ERROR_SUCCESS) return kRegistrationFailed;
    RegistryKey device;
    const LONG created =
        RegCreateKeyExA(machine.get(), concatStrings(kToolChainKeyWithSeparator, DeviceNameText).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, device.out(), nullptr);
    if (created != ERROR_SUCCESS) return kRegistrationFailed;
    // Every value is attempted; one that cannot be written still fails the registration.
    bool written = setText(device.get(), "DLLPATH", ModulePath);
    written = setText(device.get(), "Description", DescriptionText) && written;
    written = setText(device.get(), "TechnicalDescription", TechnicalDescriptionText) && written;
    written = setSwitch(device.get(), "BottomBarStyle", 1) && written;
    written = setSwitch(device.get(), "WriteNotAvailableVariablesToDevice", 1) && written;
    return written ? kRegistrationOk : kRegistrationFailed;
}

std::int32_t unregisterModule() {
    RegistryKey machine;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, machine.out()) != ERROR_SUCCESS) return kRegistrationFailed;
    RegistryKey toolChain;
    const LONG opened = RegOpenKeyExA(machine.get(), kToolChainKey, 0, KEY_WRITE, toolChain.out());
    if (opened == ERROR_FILE_NOT_FOUND) return kRegistrationOk;  // nothing to remove
    if (opened != ERROR_SUCCESS) return kRegistrationFailed;
    const LONG deleted = RegDeleteKeyA(toolChain.get(), DeviceNameText.c_str());
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND ? kRegistrationOk : kRegistrationFailed;
}
