/*
 * Serialises indexed pictures, strings and version data into Windows resource bytes, then packs
 * finished resources into one resource file. Small append helpers write little-endian fields into
 * a growing byte vector, and padding is counted from the start of that vector. Bitmap and icon
 * images share the header, palette and pixel-row writers. The version block is built from the
 * leaves up, since a node can state its length only once its children are in place. The icon group
 * needs the byte size and identifier of an icon image, so that image is built first.
 */
#include "tools/make_resources/resource_formats.h"

#include <cstdio>
#include <stdexcept>

namespace {

void u16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void u32(Bytes& out, std::uint32_t v) {
    u16(out, v & 0xFFFF);
    u16(out, v >> 16);
}
void utf16(Bytes& out, const std::string& ascii, bool terminated) {
    // The cast to an unsigned byte keeps a negative char from being sign-extended into a unit of
    // the form 0xFFxx.
    for (const char c : ascii) u16(out, static_cast<std::uint8_t>(c));
    if (terminated) u16(out, 0);
}
void align4(Bytes& out) {
    while (out.size() % 4 != 0) out.push_back(0);
}
// Overwrites two bytes already written, so `at + 1` must lie inside the buffer. A length of 65535
// still fits; anything above throws instead of being cut to 16 bits.
void set16(Bytes& out, std::size_t at, std::size_t v) {
    if (v > 0xFFFF) throw std::length_error("a version node longer than 64 KiB");
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr std::uint32_t kInfoHeaderSize = 40;

// BITMAPINFOHEADER for 8 bits a pixel, 256 palette entries; `rows` is the height the header
// states (doubled for an icon image), `imageSize` the bytes after the palette.
void infoHeader(Bytes& out, const IndexedPicture& picture, std::uint32_t rows, std::uint32_t imageSize) {
    u32(out, kInfoHeaderSize);
    u32(out, static_cast<std::uint32_t>(picture.width));
    u32(out, rows);
    u16(out, 1);  // planes
    u16(out, 8);  // bits a pixel
    u32(out, 0);  // BI_RGB: not compressed
    u32(out, imageSize);
    u32(out, 0);  // pixels a metre, x and y: not stated
    u32(out, 0);
    u32(out, 256);  // palette entries used
    u32(out, 0);    // all of them important
    // The header states 256 entries, so the palette must hold exactly that many: the pixel rows
    // then start at byte 40 + 256 * 4 = 1064.
    for (const std::uint32_t rgb : picture.palette) {
        out.push_back(static_cast<std::uint8_t>(rgb));        // blue
        out.push_back(static_cast<std::uint8_t>(rgb >> 8));   // green
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));  // red
        out.push_back(0);
    }
}

// Rounds up to a multiple of four, one byte a pixel: width 130 gives 133 & ~3 = 132.
std::uint32_t pixelRowBytes(const IndexedPicture& p) { return (static_cast<std::uint32_t>(p.width) + 3) & ~3u; }
// One bit a pixel in whole 32-bit words: width 16 gives 4 bytes, width 33 gives 8.
std::uint32_t maskRowBytes(const IndexedPicture& p) { return ((static_cast<std::uint32_t>(p.width) + 31) / 32) * 4; }

void pixelRows(Bytes& out, const IndexedPicture& p) {
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) out.push_back(p.pixels[static_cast<std::size_t>(y * p.width + x)]);
        // Padding by total size pads the row correctly only because header and palette end on a
        // four-byte boundary.
        align4(out);
    }
}

// One version node: header, key, value, then its children each at a four-byte boundary;
// wLength counts up to the end of the last child.
Bytes versionNode(const std::string& key, bool text, const Bytes& value, std::uint32_t valueLength,
                  const std::vector<Bytes>& children) {
    Bytes node;
    u16(node, 0);  // wLength, set below
    u16(node, valueLength);
    u16(node, text ? 1 : 0);
    utf16(node, key, true);
    align4(node);
    node.insert(node.end(), value.begin(), value.end());
    // Padding goes before a child, not after it, so a node's length leaves out the padding that
    // follows it. Offsets inside a child stay aligned because it is inserted at a multiple of
    // four.
    for (const Bytes& child : children) {
        align4(node);
        node.insert(node.end(), child.begin(), child.end());
    }
    // For the "Translation" node: 6 header bytes and 24 key bytes make 30, padded to 32, and the
    // 4-byte value gives a length of 36.
    set16(node, 0, node.size());
    return node;
}

}  // namespace

Bytes bitmapResource(const IndexedPicture& picture) {
    Bytes out;
    infoHeader(out, picture, static_cast<std::uint32_t>(picture.height),
               pixelRowBytes(picture) * static_cast<std::uint32_t>(picture.height));
    pixelRows(out, picture);
    return out;
}

Bytes iconImageResource(const IndexedPicture& picture) {
    const std::uint32_t height = static_cast<std::uint32_t>(picture.height);
    Bytes out;
    // The doubled height covers colour rows and mask rows together. A 16 x 16 icon has (16 + 4) *
    // 16 = 320 bytes after the palette.
    infoHeader(out, picture, 2 * height, (pixelRowBytes(picture) + maskRowBytes(picture)) * height);
    pixelRows(out, picture);
    // The mask runs bottom row first like the pixels, with the leftmost pixel in the highest bit:
    // an uncovered pixel at x = 10 sets 0x20 in byte 1.
    for (int y = picture.height - 1; y >= 0; --y) {
        Bytes row(maskRowBytes(picture), 0);
        for (int x = 0; x < picture.width; ++x)
            if (!picture.covered[static_cast<std::size_t>(y * picture.width + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes iconGroupResource(const IndexedPicture& picture, std::uint32_t imageSize, std::uint16_t imageId) {
    Bytes out;
    u16(out, 0);  // reserved
    u16(out, 1);  // icons
    u16(out, 1);  // one image
    // One byte holds the side length; 256 wraps to 0, which the format reads as 256.
    out.push_back(static_cast<std::uint8_t>(picture.width));
    out.push_back(static_cast<std::uint8_t>(picture.height));
    out.push_back(0);  // colour count: 0 for 256 colours
    out.push_back(0);  // reserved
    u16(out, 1);       // planes
    u16(out, 8);       // bits a pixel
    u32(out, imageSize);
    u16(out, imageId);
    return out;
}

Bytes stringTableBlock(std::uint32_t id, const std::string& text) {
    Bytes out;
    for (std::uint32_t slot = 0; slot < 16; ++slot) {
        // String 35 belongs to block 3 and lands in slot 3. The other 15 slots still need their
        // zero length, because a string is found by walking over the ones before it.
        if (slot == id % 16) {
            u16(out, static_cast<std::uint32_t>(text.size()));
            utf16(out, text, false);
        } else {
            u16(out, 0);
        }
    }
    return out;
}

Bytes versionResource(const std::uint16_t (&version)[4], const std::vector<std::pair<std::string, std::string>>& texts,
                      std::uint16_t language, std::uint16_t codePage) {
    const std::uint32_t high = static_cast<std::uint32_t>(version[0]) << 16 | version[1];
    const std::uint32_t low = static_cast<std::uint32_t>(version[2]) << 16 | version[3];
    Bytes fixed;             // VS_FIXEDFILEINFO
    u32(fixed, 0xFEEF04BD);  // signature
    u32(fixed, 0x00010000);  // structure version 1.0
    u32(fixed, high);        // file version
    u32(fixed, low);
    u32(fixed, high);  // product version
    u32(fixed, low);
    u32(fixed, 0x3F);  // file flags mask: every defined flag
    u32(fixed, 0);     // file flags: none
    u32(fixed, 0x4);   // VOS__WINDOWS32
    u32(fixed, 0x2);   // VFT_DLL
    u32(fixed, 0);     // subtype
    u32(fixed, 0);     // file date
    u32(fixed, 0);

    std::vector<Bytes> strings;
    for (const auto& [key, value] : texts) {
        Bytes text;
        utf16(text, value, true);
        // For text the value length counts UTF-16 units including the terminator, not bytes,
        // whereas binary nodes state bytes.
        strings.push_back(versionNode(key, true, text, static_cast<std::uint32_t>(value.size() + 1), {}));
    }
    // Eight hex digits and the terminator: language 0x0409 with code page 1200 gives "040904b0".
    char tableKey[9];
    std::snprintf(tableKey, sizeof tableKey, "%04x%04x", language, codePage);
    const Bytes stringFileInfo =
        versionNode("StringFileInfo", true, {}, 0, {versionNode(tableKey, true, {}, 0, strings)});

    Bytes translation;
    u16(translation, language);
    u16(translation, codePage);
    const Bytes varFileInfo =
        versionNode("VarFileInfo", true, {}, 0, {versionNode("Translation", false, translation, 4, {})});

    return versionNode("VS_VERSION_INFO", false, fixed, static_cast<std::uint32_t>(fixed.size()),
                       {stringFileInfo, varFileInfo});
}

Bytes resourceFile(const std::vector<Resource>& resources) {
    Bytes out;
    auto entry = [&out](std::uint16_t type, std::uint16_t id, std::uint16_t language, std::uint16_t flags,
                        const Bytes& data) {
        u32(out, static_cast<std::uint32_t>(data.size()));
        // The size is constant because type and name are both numbers; names written as strings
        // would lengthen the header.
        u32(out, 32);  // header size
        u16(out, 0xFFFF);
        u16(out, type);
        u16(out, 0xFFFF);
        u16(out, id);
        u32(out, 0);  // data version
        u16(out, flags);
        u16(out, language);
        u32(out, 0);  // version
        u32(out, 0);  // characteristics
        out.insert(out.end(), data.begin(), data.end());
        // The padding is not part of the stated data size; it brings the next header to a
        // four-byte boundary.
        align4(out);
    };
    // This empty entry, a bare 32-byte header, marks the file as the 32-bit format and must come
    // first.
    entry(0, 0, 0, 0, {});
    for (const Resource& r : resources) entry(r.type, r.id, r.language, 0x1030, r.data);  // moveable, pure, discardable
    return out;
}
