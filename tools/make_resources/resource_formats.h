// The Windows resource data formats, written byte for byte (little-endian):
//
// - a bitmap resource: a device-independent bitmap without file header, that is a
//   BITMAPINFOHEADER (40 bytes), 256 RGBQUAD palette entries and the pixel rows, bottom row first,
//   each padded to four bytes;
// - an icon image (RT_ICON): the same with the height doubled in the header, followed by the AND
//   mask (one bit a pixel, 1 = transparent, rows padded to four bytes);
// - an icon group (RT_GROUP_ICON): GRPICONDIR (reserved 0, type 1, count) and one 14-byte
//   GRPICONDIRENTRY per image, naming the RT_ICON resource by identifier;
// - a string table block (RT_STRING): 16 strings, each a 16-bit length and that many UTF-16 units;
// - the version block (RT_VERSION): the VS_VERSIONINFO tree of nodes (wLength, wValueLength,
//   wType, UTF-16 key, value, children, each aligned to four bytes), with VS_FIXEDFILEINFO,
//   StringFileInfo and VarFileInfo;
// - the resource file that holds them all: the 32-bit ".res" layout, an empty first entry, then
//   per resource a header (DataSize, HeaderSize, type and name as 0xFFFF + number, DataVersion,
//   MemoryFlags, LanguageId, Version, Characteristics) and its data, each aligned to four bytes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/make_resources/canvas.h"

using Bytes = std::vector<std::uint8_t>;

Bytes bitmapResource(const IndexedPicture& picture);
Bytes iconImageResource(const IndexedPicture& picture);
Bytes iconGroupResource(const IndexedPicture& picture, std::uint32_t imageSize, std::uint16_t imageId);
// The block that holds string `id` (block id / 16 + 1), with `text` (ASCII) at its place.
Bytes stringTableBlock(std::uint32_t id, const std::string& text);
// Numeric version a.b.c.d for file and product; texts (ASCII) in the one string table of
// `language` and `codePage`, which is also the one translation.
Bytes versionResource(const std::uint16_t (&version)[4], const std::vector<std::pair<std::string, std::string>>& texts,
                      std::uint16_t language, std::uint16_t codePage);

struct Resource {
    std::uint16_t type;
    std::uint16_t id;
    std::uint16_t language;
    Bytes data;
};
Bytes resourceFile(const std::vector<Resource>& resources);
