// make_resources OUTPUT.cpp [OUTPUT.res]
//
// Draws the module's pictures and lays out every resource of frame/module_resources.h in the
// resource file format; writes them as a C++ source that puts the bytes in the section ".rsrc" of
// whatever links it (the module), and optionally as a plain ".res" file.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "frame/module_resources.h"
#include "tools/make_resources/pictures.h"
#include "tools/make_resources/resource_formats.h"

namespace {

// The type numbers Windows itself uses for these resources, so they cannot be chosen freely.
constexpr std::uint16_t kBitmap = 2, kIcon = 3, kString = 6, kIconGroup = 14, kVersion = 16;

Bytes moduleResources() {
    namespace mr = module_resources;
    const IndexedPicture icon = drawDeviceIcon();
    // Kept in a variable because the icon group below must state this image's size in bytes as
    // well as its id.
    const Bytes iconImage = iconImageResource(icon);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const mr::VersionText& t : mr::kVersionTexts) texts.emplace_back(t.key, t.value);
    // Windows stores strings in blocks of 16, and a block's resource id is the string id / 16 + 1:
    // string 100 would be in block 7. The version resource has the fixed id 1.
    const std::vector<Resource> resources = {
        {kBitmap, mr::kManufacturerBitmapId, mr::kLanguage, bitmapResource(drawMakerLogo())},
        {kBitmap, mr::kDeviceBitmapId, mr::kLanguage, bitmapResource(drawDevicePicture())},
        {kIcon, mr::kDeviceIconImageId, mr::kLanguage, iconImage},
        {kString, static_cast<std::uint16_t>(mr::kMakerNameStringId / 16 + 1), mr::kLanguage,
         stringTableBlock(mr::kMakerNameStringId, mr::kMakerNameString)},
        {kIconGroup, mr::kDeviceIconId, mr::kLanguage,
         iconGroupResource(icon, static_cast<std::uint32_t>(iconImage.size()), mr::kDeviceIconImageId)},
        {kVersion, 1, mr::kLanguage, versionResource(mr::kVersion, texts, mr::kLanguage, mr::kCodePage)},
    };
    return resourceFile(resources);
}

// The `used` attribute keeps the array in the object file although nothing in the generated source
// refers to it.
std::string asSource(const Bytes& bytes) {
    std::string out =
        "// Written by tools/make_resources from frame/module_resources.h: the module's resources in\n"
        "// the resource file format, kept in the section \".rsrc\" where the Windows stand-ins find them.\n"
        "\n"
        "namespace {\n"
        "\n"
        "__attribute__((section(\".rsrc\"), used, aligned(16))) const unsigned char kModuleResources[" +
        std::to_string(bytes.size()) + "] = {";
    // The longest item, "255,", takes five characters with its terminator.
    char number[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(number, sizeof number, "%u,", bytes[i]);
        out += (i % 24 == 0 ? "\n    " : "") + std::string(number);
    }
    out += "\n};\n\n}  // namespace\n";
    return out;
}

bool write(const std::string& path, const std::string& content) {
    // Binary mode stops newline translation, which would corrupt the resource bytes on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    // Flushing first lets a late write error show in the result; a file that failed to open gives
    // false as well.
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_resources OUTPUT.cpp [OUTPUT.res]\n");
        return 2;
    }
    try {
        // Everything is built before a file is opened, so an exception from the drawing, such as
        // an unknown letter, leaves existing outputs untouched.
        const Bytes resources = moduleResources();
        // The source is written first and stays in place if the second file fails.
        if (!write(argv[1], asSource(resources)) ||
            (argc == 3 && !write(argv[2], std::string(resources.begin(), resources.end())))) {
            std::fprintf(stderr, "make_resources: cannot write the output\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_resources: %s\n", e.what());
        return 1;
    }
    return 0;
}
