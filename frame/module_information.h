// The module's constant facts, as the host asks for them through IModuleInformation.
#pragma once

#include <cstdint>

#include "frame/module_interfaces.h"

// Holds no data of its own, so any two objects give the same answers and it does not matter how
// many exist. GetInformation() creates a new one for each request and hands it out as
// IModuleInformation. Texts are returned by value, so the caller receives its own CStrPP object
// and not a reference to the module's constants.
class ModuleInformation final : public IModuleInformation {
public:
    std::int32_t getFormatCode() override;
    std::int32_t getManufacturerId() override;
    std::int32_t getManufacturerIconId() override;
    std::int32_t getManufacturerBitmapId() override;
    CStrPP getManufacturerName() override;
    std::int32_t getDeviceIdent() override;
    std::int32_t getDeviceIconId() override;
    std::int32_t getDeviceBitmapId() override;
    CStrPP getDeviceName() override;
    CStrPP getDescription() override;
    std::int32_t getCategoryCode() override;
    CStrPP getHelpFileName() override;
    CStrPP getMenuName(std::int32_t kind) override;
    CStrPP getInfoKeys() override;
    CStrPP getInfoValue(const CStrPP& key) override;
    CStrPP getSpecialItemName(std::int32_t selector) override;
    CStrPP getModuleBasePath() override;
    CStrPP getModulePath() override;
    CStrPP getVersionLabel() override;
    CStrPP getVersion() override;
    CStrPP getSecondVersion() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getBuildDate() override;
};
