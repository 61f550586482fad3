// The module's five exports, the only symbols a host sees.
#include <cstdint>
#include <new>

#include "definitions/catalogue.h"
#include "frame/attribute_calculation.h"
#include "frame/module_information.h"
#include "frame/registration.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT IAttributeCalculation* GetAttributeCalculation() { return new (std::nothrow) AttributeCalculation(); }

// The data category of every item, as the catalogue declares it. Writes where the host gave a
// place: a null pointer gets nothing.
MODULE_EXPORT void GetAttributeCalcDataCategory(const std::uint16_t** table, std::int32_t* count) {
    if (table != nullptr) *table = catalogue::DataCategoryTable.data();
    if (count != nullptr) *count = static_cast<std::int32_t>(catalogue::DataCategoryTable.size());
}

MODULE_EXPORT IModuleInformation* GetInformation() { return new (std::nothrow) ModuleInformation(); }

MODULE_EXPORT std::int32_t DllRegisterServer() { return registerModule(); }

MODULE_EXPORT std::int32_t DllUnregisterServer() { return unregisterModule(); }
