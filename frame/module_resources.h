// The Windows resources the module carries for its host, as facts: identifiers, language, the
// string table entry and the version block. The module information names the pictures by these
// identifiers; tools/make_resources draws the pictures and lays all of it out in the resource
// format at build time, into the module's ".rsrc" section (see platform/win/resources_file.h).
#pragma once

#include <cstdint>

namespace module_resources {

// Every resource is in one language: German (Germany).
inline constexpr std::uint16_t kLanguage = 0x0407;
// The version block's texts are Unicode (UTF-16), code page 1200.
inline constexpr std::uint16_t kCodePage = 1200;

// Named by the module information.
inline constexpr std::int32_t kManufacturerIconId = 101;    // names no resource: the module has none
inline constexpr std::int32_t kDeviceIconId = 102;          // icon group: one icon, 16 x 16, 256 colours
inline constexpr std::int32_t kManufacturerBitmapId = 103;  // 128 x 147, 8 bits a pixel: tool-chain maker's logo
inline constexpr std::int32_t kDeviceBitmapId = 104;        // 128 x 189, 8 bits a pixel: the device, "INFO"

// The one icon image the icon group 102 points to.
inline constexpr std::uint16_t kDeviceIconImageId = 1;

// String table entry: the maker's name in capitals.
inline constexpr std::uint32_t kMakerNameStringId = 1000;
inline constexpr const char* kMakerNameString = "QUORVANE";

// Version block: numeric file and product version, and its text entries in this order.
inline constexpr std::uint16_t kVersion[4] = {1, 5, 155, 349};

struct VersionText {
    const char* key;
    const char* value;
};
// clang-format off
inline constexpr VersionText kVersionTexts[] = {
    {"CompanyName", "QUORVANE"},
    {"FileDescription", "LWRPBAttrCalc"},
    {"FileVersion", "1,5,155,349"},
    {"InternalName", "Tarnwick"},
    {"OriginalFilename", "Tarnwick.dll"},
    {"ProductName", "Quillfen generated DTM"},
    {"ProductVersion", "1,5,155,349"},
    {"OLESelfRegister", ""},  // marks a module that registers itself
};
// clang-format on

}  // namespace module_resources
