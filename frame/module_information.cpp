/*
 * Answers the host's questions about the module from constants, two small code-to-name tables and
 * the texts of module_app.cpp. Nothing is computed or changed here apart from joining the info
 * keys. The two path answers copy globals that computeModulePaths() fills, so they are meaningful
 * only once it has run. A question without an answer gets an empty text, not an error.
 */
#include "frame/module_information.h"

#include <utility>

#include "frame/device_constants.h"
#include "frame/module_resources.h"
#include "frame/module_texts.h"

namespace {

struct NamedCode {
    std::int32_t code;
    const char* name;
};

// Entry menus the host asks for by kind; every other kind has no menu.
// clang-format off
constexpr NamedCode kMenuNames[] = {
    {0, "ReadFromDeviceMenu"},    {1, "WriteToDeviceMenu"},       {2, "DTM_online_root_menu"},
    {4, "DTM_offline_root_menu"}, {6, "DTM_observe_menu"},        {8, "DTM_Simulation_menu"},
    {9, "DTM_diagnosis_menu"},    {14, "DTM_trend_menu"},         {15, "__LWR__CommunicationMenu"},
    {10007, "DTM_trend_menu"},
};
// clang-format on

// Items the host treats specially, by selector.
constexpr NamedCode kSpecialItemNames[] = {
    {0, "__LWR__CommunicationMenu"},
    {1, "__LWR__BusAddress"},
    {2, "phys_tag_desc"},
};

// Takes the first row with the code, so rows need no order. Menu kind 4 gives
// "DTM_offline_root_menu"; kind 3 has no row and gives an empty text.
template <std::size_t N>
CStrPP lookUp(const NamedCode (&table)[N], std::int32_t code) {
    for (const NamedCode& row : table)
        if (row.code == code) return CStrPP(row.name);
    return CStrPP("");
}

// Key/value pairs the host may ask about; the device has none.
struct InfoEntry {
    const char* key;
    const char* value;
};
// The loops below stop at the empty key and know no count, so new rows go before it and it must
// stay last. With this row alone, both info answers are empty for any key.
constexpr InfoEntry kInfoKeyTable[] = {{"", ""}};  // ended by an empty key

}  // namespace

std::int32_t ModuleInformation::getFormatCode() { return 1; }
std::int32_t ModuleInformation::getManufacturerId() { return maker::kManufacturerNumber; }
std::int32_t ModuleInformation::getManufacturerIconId() { return module_resources::kManufacturerIconId; }
std::int32_t ModuleInformation::getManufacturerBitmapId() { return module_resources::kManufacturerBitmapId; }
CStrPP ModuleInformation::getManufacturerName() { return ManufacturerText; }
// The same constant goes into TechnicalDescriptionText, which keeps the two answers in step.
std::int32_t ModuleInformation::getDeviceIdent() { return maker::kIdentNumberV0101; }
std::int32_t ModuleInformation::getDeviceIconId() { return module_resources::kDeviceIconId; }
std::int32_t ModuleInformation::getDeviceBitmapId() { return module_resources::kDeviceBitmapId; }
CStrPP ModuleInformation::getDeviceName() { return DeviceNameText; }
CStrPP ModuleInformation::getDescription() { return DescriptionText; }
std::int32_t ModuleInformation::getCategoryCode() { return 11; }
CStrPP ModuleInformation::getHelpFileName() { return HelpFileText; }
CStrPP ModuleInformation::getMenuName(std::int32_t kind) { return lookUp(kMenuNames, kind); }

CStrPP ModuleInformation::getInfoKeys() {
    // The keys whose value is not empty, joined by ",".
    CStrPP keys("");
    // Tracks whether a key has been written, not the row number, so skipped rows leave no stray
    // comma: rows A=1, B="" and C=3 would give "A,C".
    bool first = true;
    for (const InfoEntry* entry = kInfoKeyTable; entry->key[0] != '\0'; ++entry) {
        if (entry->value[0] == '\0') continue;
        if (!first) keys.AddStr(",");
        keys.AddStr(entry->key);
        first = false;
    }
    return keys;
}

// A key listed with an empty value and a key not listed get the same answer. An empty key matches
// nothing, since the loop ends before comparing it.
CStrPP ModuleInformation::getInfoValue(const CStrPP& key) {
    for (const InfoEntry* entry = kInfoKeyTable; entry->key[0] != '\0'; ++entry)
        if (CStrPP(entry->key).strCompare(key) == 0) return CStrPP(entry->value);
    return CStrPP("");
}

CStrPP ModuleInformation::getSpecialItemName(std::int32_t selector) { return lookUp(kSpecialItemNames, selector); }
CStrPP ModuleInformation::getModuleBasePath() { return ModuleBasePath; }
CStrPP ModuleInformation::getModulePath() { return ModulePath; }
CStrPP ModuleInformation::getVersionLabel() { return VersionLabelText; }
CStrPP ModuleInformation::getVersion() { return VersionText; }
CStrPP ModuleInformation::getSecondVersion() { return SecondVersionText; }
CStrPP ModuleInformation::getTechnicalDescription() { return TechnicalDescriptionText; }
CStrPP ModuleInformation::getBuildDate() { return BuildDateText; }
