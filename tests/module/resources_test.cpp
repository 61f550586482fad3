// The module's resources as a host reads them through the Windows calls, each read back with a
// parser of its format written here: bitmaps, the icon group and its image, string 1000, the
// version block; and the module file that carries them.

#include <gtest/gtest.h>

#include <elf.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/resource_listing.h"
#include "platform/win/win_api.h"
#include "tests/module/module_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the loaded module's resources through the Windows resource calls and checks their bytes
// with small parsers kept here. The tests fetch raw bytes with resource(), decode little-endian
// fields with u16() and u32(), and hand them to Dib for bitmaps and icon images or to parseNode()
// for the version tree. ModuleVersionTest loads the version block from the module's file before
// each of its tests, so that block can be compared with the loaded resource. The last two tests
// leave the shared module aside: one loads a copy and deletes its file, the other walks the ELF
// sections and symbols of the file on disk.
constexpr WORD kGermanGermany = 0x0407;

// The handle of the one shared module. Tests that need a second module take moduleHandle() of
// their own copy instead.
HMODULE module() { return moduleHandle(loadedModule()); }

// Little-endian: bytes 07 04 give 0x0407. An offset past the end gives 0xDEAD instead of reading
// outside the vector, so a truncated resource shows up as a failed expectation.
std::uint32_t u16(const Bytes& b, std::size_t at) {
    return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8) : 0xDEAD;
}
// Built from two u16() reads, so each half has its own range check: wholly past the end gives
// 0xDEADDEAD, and with two bytes left just the upper half is 0xDEAD.
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
std::int32_t s32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

// The resource's bytes, in German (Germany); empty when it cannot be found.
Bytes resource(const char* type, WORD id) {
    // The language must match exactly here. A later test shows that neutral German does not find
    // bitmap 103, although its German (Germany) entry exists.
    const HRSRC found = FindResourceExA(module(), type, MAKEINTRESOURCEA(id), kGermanGermany);
    // A failed look-up needs no branch of its own: a null handle passes through LoadResource and
    // LockResource and comes out as a null pointer, which the next line turns into an empty
    // vector.
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module(), found)));
    return data == nullptr ? Bytes() : Bytes(data, data + SizeofResource(module(), found));
}

// BITMAPINFOHEADER and what follows it.
struct Dib {
    // The order of these fields matters, because members are initialised in declaration order:
    // paletteEntries is computed from bitCount, and pixelsAt from headerSize and paletteEntries.
    std::uint32_t headerSize;
    std::int32_t width, height;
    std::uint32_t planes, bitCount, compression, imageSize, paletteEntries;
    std::size_t pixelsAt;

    // A colour count of zero in the header means the full palette for the depth, so 8 bits give 1
    // << 8 = 256 entries. The cap of 24 keeps the shift within 32 bits when bitCount is the 0xDEAD
    // of a short buffer. Pixels follow the palette of four-byte entries: 40 + 4 * 256 = 1064.
    explicit Dib(const Bytes& b)
        : headerSize(u32(b, 0)),
          width(s32(b, 4)),
          height(s32(b, 8)),
          planes(u16(b, 12)),
          bitCount(u16(b, 14)),
          compression(u32(b, 16)),
          imageSize(u32(b, 20)),
          paletteEntries(u32(b, 32) != 0 ? u32(b, 32) : 1u << std::min(bitCount, 24u)),
          pixelsAt(headerSize + 4 * static_cast<std::size_t>(paletteEntries)) {}
    // Red, green and blue of palette entry i.
    static std::array<int, 3> colour(const Bytes& b, std::size_t i) {
        // Palette entries are stored as blue, green, red and an unused byte, hence the reversed
        // offsets: entry 1 starts at 44 and has its red at 46. The base 40 is a fixed header size,
        // which the callers' bitmaps are checked to have.
        return {b[40 + 4 * i + 2], b[40 + 4 * i + 1], b[40 + 4 * i]};
    }
};

TEST(ModuleResourcesTest, BitmapsAreDeviceIndependentBitmapsWith256Colours) {
    struct Case {
        WORD id;
        std::int32_t width, height;
    };
    // The expected byte sizes follow from these dimensions: 1064 + 128 * 147 = 19880 for bitmap
    // 103 and 1064 + 128 * 189 = 25256 for bitmap 104.
    for (const Case c : {Case{103, 128, 147}, Case{104, 128, 189}}) {
        const Bytes b = resource(RT_BITMAP, c.id);
        ASSERT_FALSE(b.empty()) << c.id;
        // 0x4D42 is "BM", the mark at the start of a .bmp file. A bitmap resource starts directly
        // with its BITMAPINFOHEADER.
        EXPECT_NE(u16(b, 0), 0x4D42u) << "no file header in a resource";
        const Dib dib(b);
        EXPECT_EQ(dib.headerSize, 40u);
        EXPECT_EQ(dib.width, c.width) << c.id;
        // The sign carries meaning: a positive height stands for bottom-up rows, a negative one
        // for top-down rows, so s32() must keep it.
        EXPECT_EQ(dib.height, c.height) << c.id << ": rows bottom to top";
        EXPECT_EQ(dib.planes, 1u);
        EXPECT_EQ(dib.bitCount, 8u);
        EXPECT_EQ(dib.compression, 0u);
        EXPECT_EQ(dib.paletteEntries, 256u);
        // Bitmap rows are padded to four bytes. A width of 128 stays 128, while 125 would also
        // become 128.
        const std::size_t rowBytes = (static_cast<std::size_t>(c.width) + 3) & ~std::size_t{3};
        // An uncompressed bitmap may leave its image size at zero, so both forms are accepted. The
        // exact length is settled by the total size below.
        EXPECT_TRUE(dib.imageSize == 0 || dib.imageSize == rowBytes * static_cast<std::size_t>(c.height));
        EXPECT_EQ(b.size(), dib.pixelsAt + rowBytes * static_cast<std::size_t>(c.height)) << c.id;
        // A drawing, not a blank: many colours used.
        const std::set<std::uint8_t> used(b.begin() + static_cast<std::ptrdiff_t>(dib.pixelsAt), b.end());
        // This counts distinct palette indexes, not distinct colours; two indexes could hold the
        // same colour.
        EXPECT_GT(used.size(), 16u) << c.id;
    }
    // The device picture carries the word INFO in red.
    const Bytes device = resource(RT_BITMAP, 104);
    const Dib dib(device);
    std::size_t red = 0;
    // At 8 bits per pixel each byte from pixelsAt on is one palette index. The width of 128 needs
    // no row padding, so no filler bytes are counted as pixels.
    for (std::size_t i = dib.pixelsAt; i < device.size(); ++i) {
        const auto [r, g, b] = Dib::colour(device, device[i]);
        // The thresholds accept a range of reds, so blended edge pixels can count while greys and
        // whites, whose three parts are alike, do not.
        if (r > 170 && g < 90 && b < 90) ++red;
    }
    EXPECT_GT(red, 400u);
}

TEST(ModuleResourcesTest, IconGroup102HoldsOne16By16IconOf256Colours) {
    // The group holds no pixels. It describes the icon and names the RT_ICON resource that has
    // them, so the test reads the group first and then follows the id.
    const Bytes group = resource(RT_GROUP_ICON, 102);
    ASSERT_EQ(group.size(), 6u + 14u);  // GRPICONDIR and one GRPICONDIRENTRY
    EXPECT_EQ(u16(group, 0), 0u);
    EXPECT_EQ(u16(group, 2), 1u);  // icons
    EXPECT_EQ(u16(group, 4), 1u);
    EXPECT_EQ(group[6], 16);  // width
    EXPECT_EQ(group[7], 16);  // height
    EXPECT_EQ(group[8], 0);   // colour count: 0 for 256
    EXPECT_EQ(u16(group, 10), 1u);
    EXPECT_EQ(u16(group, 12), 8u);
    // The image id is the last field of the entry, at 6 + 12 = 18; the image's byte count sits
    // before it at 6 + 8 = 14.
    const WORD imageId = static_cast<WORD>(u16(group, 18));
    // Icon id 101 must stay unused, because another test expects no resource of the tried types
    // under that number.
    EXPECT_NE(imageId, 101);

    const Bytes image = resource(RT_ICON, imageId);
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(u32(group, 14), image.size());
    const Dib dib(image);
    EXPECT_EQ(dib.headerSize, 40u);
    EXPECT_EQ(dib.width, 16);
    // An icon's header gives twice the visible height: 16 rows of colour followed by 16 rows of
    // mask.
    EXPECT_EQ(dib.height, 32) << "colour rows and mask rows";
    EXPECT_EQ(dib.bitCount, 8u);
    EXPECT_EQ(dib.paletteEntries, 256u);
    // Colour rows take 16 bytes each. A mask row needs 16 bits, two bytes, padded to four. The
    // whole image is therefore 1064 + 256 + 64 = 1384 bytes.
    const std::size_t maskAt = dib.pixelsAt + 16 * 16, maskRowBytes = 4;
    ASSERT_EQ(image.size(), maskAt + 16 * maskRowBytes);
    // Mask bit 1: transparent. Rows run bottom to top: the corners are clear, the housing's middle is drawn.
    auto transparent = [&](std::size_t x, std::size_t y) {
        // y counts from the top while rows are stored from the bottom, and the leftmost pixel is
        // the highest bit. Point (8, 4) is stored row 11, byte 1, bit 7.
        return (image[maskAt + (15 - y) * maskRowBytes + x / 8] >> (7 - x % 8) & 1) == 1;
    };
    EXPECT_TRUE(transparent(0, 0));
    EXPECT_TRUE(transparent(15, 15));
    EXPECT_FALSE(transparent(8, 4));
    EXPECT_FALSE(transparent(8, 10));
}

TEST(ModuleResourcesTest, String1000IsTheMakersName) {
    char text[32];
    // The result is the number of characters copied, without the terminating zero.
    EXPECT_EQ(LoadStringA(module(), 1000, text, sizeof text), 8);
    EXPECT_STREQ(text, "QUORVANE");
    // 999 and 1001 share a block with 1000, so they test empty entries, which also give 0. Ids 0
    // and 101 belong to blocks 1 and 7, which the module does not have.
    for (const UINT other : {999u, 1001u, 0u, 101u})
        EXPECT_EQ(LoadStringA(module(), other, text, sizeof text), 0) << other;

    // Its block: sixteen counted UTF-16 strings, 1000 at place 8 of block 63.
    const Bytes block = resource(RT_STRING, 63);
    std::size_t at = 0;
    for (int slot = 0; slot < 16; ++slot) {
        // The count is in UTF-16 units, not bytes, and no terminator follows the text. An empty
        // slot is a bare zero count.
        const std::size_t length = u16(block, at);
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += static_cast<char>(u16(block, at + 2 + 2 * i));
        EXPECT_EQ(s, slot == 8 ? "QUORVANE" : "") << slot;
        // Fifteen empty slots take 2 bytes each and the name takes 2 + 16, so the walk should end
        // at 48.
        at += 2 + 2 * length;
    }
    // Ending exactly at the size shows that the block has no trailing bytes and that no count was
    // misread.
    EXPECT_EQ(at, block.size());
}

// A node of the version tree: wLength, wValueLength, wType, key, value, children (four-byte aligned).
struct VersionNode {
    std::string key;
    // Set when wType is 1. It also decides the unit of wValueLength in parseNode().
    bool text = false;
    // Raw bytes as stored; a text value still includes its two-byte terminator.
    Bytes value;
    // A vector of the type being defined is allowed since C++17, as long as the type is complete
    // before the vector's members are used.
    std::vector<VersionNode> children;
};

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays 40.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// Offsets stay absolute in b through the recursion, because the padding is counted from the start
// of the block. For the root, the 15-character key runs from 6 to 36, its terminator ends at 38,
// the value starts at 40, and after 52 bytes the first child starts at 92.
VersionNode parseNode(const Bytes& b, std::size_t at) {
    VersionNode node;
    const std::size_t end = at + u16(b, at), valueLength = u16(b, at + 2);
    node.text = u16(b, at + 4) == 1;
    std::size_t p = at + 6;
    for (; u16(b, p) != 0; p += 2) node.key += static_cast<char>(u16(b, p));
    p = align4(p + 2);
    // Text values give their length in UTF-16 units, binary values in bytes. A stored length of 9
    // for "QUORVANE" and its zero means 18 bytes, while the fixed information's 52 is already a
    // byte count.
    const std::size_t valueBytes = node.text ? 2 * valueLength : valueLength;
    node.value.assign(b.begin() + static_cast<std::ptrdiff_t>(p),
                      b.begin() + static_cast<std::ptrdiff_t>(p + valueBytes));
    // A child's length leaves out the padding after it, so the step to the next sibling is rounded
    // up. The loop stops when fewer than the six header bytes remain before the end of this node.
    for (p = align4(p + valueBytes); p + 6 <= end; p = align4(p + u16(b, p))) node.children.push_back(parseNode(b, p));
    return node;
}

// Does not stop at a zero, so callers strip the terminator first. Units are narrowed to char,
// which suits the plain ASCII texts expected here.
std::string utf16Text(const Bytes& value) {
    std::string s;
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) s += static_cast<char>(u16(value, i));
    return s;
}

// clang-format off
const std::vector<std::pair<std::string, std::string>> kVersionTexts = {
    {"CompanyName", "QUORVANE"},       {"FileDescription", "LWRPBAttrCalc"},
    {"FileVersion", "1,5,155,349"},    {"InternalName", "Tarnwick"},
    {"OriginalFilename", "Tarnwick.dll"}, {"ProductName", "Quillfen generated DTM"},
    {"ProductVersion", "1,5,155,349"}, {"OLESelfRegister", ""},
};
// clang-format on

class ModuleVersionTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a filled
    // block. The size must be asked for first, because it decides the buffer that the second call
    // fills.
    void SetUp() override {
        char name[4096];
        ASSERT_GT(GetModuleFileNameA(module(), name, sizeof name), 0u);
        path = name;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
        ASSERT_GT(size, 0u);
        block.resize(size);
        ASSERT_EQ(GetFileVersionInfoA(path.c_str(), 0, size, block.data()), TRUE);
    }
    std::string path;
    Bytes block;
};

TEST_F(ModuleVersionTest, TheTreeHoldsVersionTextsAndTranslation) {
    const VersionNode root = parseNode(block, 0);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // VS_FIXEDFILEINFO is thirteen 32-bit fields, 52 bytes. The offsets below count from its
    // start.
    ASSERT_EQ(root.value.size(), 52u);
    EXPECT_EQ(u32(root.value, 0), 0xFEEF04BDu);
    // Shifts bind tighter than |, so this is 0x00010005, with the major number in the upper half.
    EXPECT_EQ(u32(root.value, 8), 1u << 16 | 5);       // file version 1.5
    EXPECT_EQ(u32(root.value, 12), 155u << 16 | 349);  // .155.349
    EXPECT_EQ(u32(root.value, 16), 1u << 16 | 5);      // product version
    EXPECT_EQ(u32(root.value, 20), 155u << 16 | 349);
    ASSERT_EQ(root.children.size(), 2u);

    const VersionNode& strings = root.children[0];
    EXPECT_EQ(strings.key, "StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    // The table's key is language and code page in hexadecimal: 0407 and 04b0, which is 1200. The
    // Translation value below must name the same pair, since callers build the path to the texts
    // from it.
    EXPECT_EQ(strings.children[0].key, "040704b0");
    std::vector<std::pair<std::string, std::string>> texts;
    for (const VersionNode& entry : strings.children[0].children) {
        EXPECT_TRUE(entry.text) << entry.key;
        // Stops before the size() - 2 below could wrap around on an empty value.
        ASSERT_FALSE(entry.value.empty()) << entry.key << ": the value ends in its zero";
        EXPECT_EQ(u16(entry.value, entry.value.size() - 2), 0u) << entry.key;
        // Drops the two terminator bytes. OLESelfRegister consists of the terminator alone and
        // becomes an empty string.
        texts.emplace_back(entry.key, utf16Text(Bytes(entry.value.begin(), entry.value.end() - 2)));
    }
    // Compared as a list, so the order of the entries counts as well as their texts.
    EXPECT_EQ(texts, kVersionTexts);

    const VersionNode& vars = root.children[1];
    EXPECT_EQ(vars.key, "VarFileInfo");
    ASSERT_EQ(vars.children.size(), 1u);
    EXPECT_EQ(vars.children[0].key, "Translation");
    EXPECT_EQ(vars.children[0].value, (Bytes{0x07, 0x04, 0xB0, 0x04}));  // German (Germany), code page 1200
}

TEST_F(ModuleVersionTest, VerQueryValueAnswersEveryEntry) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_EQ(VerQueryValueA(block.data(), "\\", &value, &length), TRUE);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    // Copied out rather than read through a cast, since value points into a byte buffer and its
    // alignment is not assured.
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010005u);
    // 155 is 0x9B and 349 is 0x15D, the same numbers the tree test reads at offset 12.
    EXPECT_EQ(fixed.dwFileVersionLS, 0x009B015Du);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
    EXPECT_EQ(fixed.dwFileType, VFT_DLL);

    ASSERT_EQ(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length), TRUE);
    ASSERT_EQ(length, 4u);
    WORD translation[2];
    std::memcpy(translation, value, sizeof translation);
    EXPECT_EQ(translation[0], kGermanGermany);
    EXPECT_EQ(translation[1], 1200);

    for (const auto& [name, text] : kVersionTexts) {
        const std::string entry = "\\StringFileInfo\\040704b0\\" + name;
        ASSERT_EQ(VerQueryValueA(block.data(), entry.c_str(), &value, &length), TRUE) << name;
        // The A call answers in narrow characters although the block stores UTF-16, so no
        // conversion is needed here.
        EXPECT_EQ(std::string(static_cast<const char*>(value)), text) << name;
        // The length counts characters including the terminator: 9 for "QUORVANE" and 1 for the
        // empty OLESelfRegister.
        EXPECT_EQ(length, text.size() + 1) << name;
    }
    // The first path has a known table but an absent name; the second has a known name under an
    // absent language.
    for (const char* missing :
         {"\\StringFileInfo\\040704b0\\LegalCopyright", "\\StringFileInfo\\040904b0\\CompanyName"})
        EXPECT_EQ(VerQueryValueA(block.data(), missing, &value, &length), FALSE) << missing;
}

TEST_F(ModuleVersionTest, TheFileAndTheLoadedModuleHoldTheSameBlock) {
    const Bytes loaded = resource(RT_VERSION, VS_VERSION_INFO);
    ASSERT_GE(loaded.size(), 6u);
    // The block's own wLength limits the comparison, because either buffer may be longer than the
    // version data it holds.
    const std::size_t length = u16(loaded, 0);
    ASSERT_LE(length, loaded.size());
    ASSERT_LE(length, block.size());
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(length), block.begin()));
}

TEST(ModuleResourcesTest, EveryResourceIsGermanAndNoneIs101) {
    std::vector<std::tuple<unsigned, unsigned, unsigned>> listed;
    // Three nested enumerations: types, the names in a type, the languages of a name. The
    // callbacks become plain function pointers and so cannot capture; the address of the list
    // travels through each level as the LONG_PTR argument.
    EnumResourceTypesA(
        module(),
        [](HMODULE m, char* type, LONG_PTR list) -> BOOL {
            return EnumResourceNamesA(
                m, type,
                [](HMODULE m, const char* type, char* name, LONG_PTR list) -> BOOL {
                    return EnumResourceLanguagesA(
                        m, type, name,
                        [](HMODULE, const char* type, const char* name, WORD language, LONG_PTR list) -> BOOL {
                            // Types and names given by number arrive as the number in the pointer
                            // itself. They are converted back and must not be read as strings.
                            reinterpret_cast<std::vector<std::tuple<unsigned, unsigned, unsigned>>*>(list)
                                ->emplace_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(type)),
                                               static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name)), language);
                            // TRUE asks for the next entry; FALSE would end the enumeration early.
                            return TRUE;
                        },
                        list);
                },
                list);
        },
        reinterpret_cast<LONG_PTR>(&listed));
    // Sorted so that the result does not depend on the order of enumeration.
    std::sort(listed.begin(), listed.end());
    using T = std::tuple<unsigned, unsigned, unsigned>;
    // The first numbers are the standard types: 2 bitmap, 3 icon, 6 string block, 14 icon group,
    // 16 version. The exact list also catches an unexpected extra resource.
    EXPECT_EQ(listed, (std::vector<T>{T{2, 103, 0x0407}, T{2, 104, 0x0407}, T{3, 1, 0x0407}, T{6, 63, 0x0407},
                                      T{14, 102, 0x0407}, T{16, 1, 0x0407}}));
}

TEST(ModuleResourcesTest, InformationNamesResourcesThatExistExceptIcon101) {
    // The test owns the returned object, and the unique_ptr deletes it even when an assertion
    // leaves early.
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    ASSERT_NE(info, nullptr);
    EXPECT_NE(FindResourceA(module(), MAKEINTRESOURCEA(info->getDeviceIconId()), RT_GROUP_ICON), nullptr);
    EXPECT_NE(FindResourceA(module(), MAKEINTRESOURCEA(info->getManufacturerBitmapId()), RT_BITMAP), nullptr);
    EXPECT_NE(FindResourceA(module(), MAKEINTRESOURCEA(info->getDeviceBitmapId()), RT_BITMAP), nullptr);
    const WORD manufacturerIcon = static_cast<WORD>(info->getManufacturerIconId());
    // The module reports 101 although no such resource exists, so a host must cope with a failed
    // look-up; the loop below checks that chain of calls.
    EXPECT_EQ(manufacturerIcon, 101);
    for (const char* type : {RT_ICON, RT_GROUP_ICON, RT_BITMAP, RT_STRING, RT_VERSION}) {
        const HRSRC none = FindResourceA(module(), MAKEINTRESOURCEA(manufacturerIcon), type);
        EXPECT_EQ(none, nullptr);
        // Null goes in deliberately: size 0 and a null pointer are the answers resource() depends
        // on for something not found.
        EXPECT_EQ(SizeofResource(module(), none), 0u);
        EXPECT_EQ(LockResource(LoadResource(module(), none)), nullptr);
    }
    // Another language or another type finds nothing either.
    EXPECT_EQ(FindResourceExA(module(), RT_BITMAP, MAKEINTRESOURCEA(103), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr);
    // Neutral German is 0x0007 and the stored language is 0x0407. Sharing the primary language is
    // not enough for a match.
    EXPECT_EQ(FindResourceExA(module(), RT_BITMAP, MAKEINTRESOURCEA(103), MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL)),
              nullptr);
    EXPECT_EQ(FindResourceA(module(), MAKEINTRESOURCEA(103), RT_ICON), nullptr);
    EXPECT_EQ(FindResourceA(module(), MAKEINTRESOURCEA(102), RT_BITMAP), nullptr);
}

// A module's resources are read from its file once, when first asked for, and then kept: a copy of
// the module whose file is removed after that still answers every call.
TEST(ModuleResourcesTest, AModuleFileIsReadOnce) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/module_resources_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path copyPath = std::filesystem::path(pattern) / "Tarnwick-copy.so";
    std::filesystem::copy_file(defaultModulePath(), copyPath);
    {
        const LoadedModule copy(copyPath.string());
        const HMODULE handle = moduleHandle(copy);
        // The copy must have its own handle; otherwise the calls below could be answered from the
        // module already loaded.
        ASSERT_NE(handle, module());
        // This look-up has to come before the removal, because it is what makes the resources be
        // read from the file.
        ASSERT_NE(FindResourceA(handle, MAKEINTRESOURCEA(103), RT_BITMAP), nullptr);
        std::filesystem::remove_all(pattern);

        const HRSRC found = FindResourceExA(handle, RT_BITMAP, MAKEINTRESOURCEA(104), kGermanGermany);
        EXPECT_NE(found, nullptr);
        // The comparison size comes from the original module, whose file is still in place.
        EXPECT_EQ(SizeofResource(handle, found), resource(RT_BITMAP, 104).size());
        EXPECT_NE(LockResource(LoadResource(handle, found)), nullptr);
        char text[32] = "";
        EXPECT_EQ(LoadStringA(handle, 1000, text, sizeof text), 8);
        // The callback keeps returning TRUE, so the enumeration runs to its end and reports TRUE
        // itself.
        EXPECT_EQ(EnumResourceTypesA(
                      handle, [](HMODULE, char*, LONG_PTR) -> BOOL { return TRUE; }, 0),
                  TRUE);
    }
    std::filesystem::remove_all(pattern);
}

// The module file, read with its ELF headers: the resources lie in a loaded section of their own,
// which no exported symbol names, and of the module's own code only the five entry points are
// exported (a build may also export standard-library template code it instantiated).
TEST(ModuleResourcesTest, TheFileCarriesTheResourcesWithoutNewExports) {
    std::ifstream in(std::filesystem::canonical(defaultModulePath()), std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), sizeof(Elf64_Ehdr));
    Elf64_Ehdr elf;
    std::memcpy(&elf, file.data(), sizeof elf);
    // The table is copied in one piece into an array of Elf64_Shdr, which works only if the file's
    // entries have that exact size.
    ASSERT_EQ(elf.e_shentsize, sizeof(Elf64_Shdr));
    std::vector<Elf64_Shdr> sections(elf.e_shnum);
    ASSERT_LE(elf.e_shoff + sections.size() * sizeof(Elf64_Shdr), file.size());
    std::memcpy(sections.data(), file.data() + elf.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    // Section names are offsets into a string section, whose index the ELF header gives.
    const char* names = reinterpret_cast<const char*>(file.data() + sections.at(elf.e_shstrndx).sh_offset);

    const Elf64_Shdr* resources = nullptr;
    const Elf64_Shdr* dynamicSymbols = nullptr;
    for (const Elf64_Shdr& s : sections) {
        if (std::strcmp(names + s.sh_name, ".rsrc") == 0) resources = &s;
        if (s.sh_type == SHT_DYNSYM) dynamicSymbols = &s;
    }
    ASSERT_NE(resources, nullptr);
    // SHF_ALLOC marks a section that occupies memory at run time; without it the data would be in
    // the file but not in the loaded image.
    EXPECT_NE(resources->sh_flags & SHF_ALLOC, 0u);
    // The two bitmaps alone need 19880 + 25256 = 45136 bytes, so a section below this limit could
    // not hold them.
    EXPECT_GT(resources->sh_size, 40000u);
    ASSERT_NE(dynamicSymbols, nullptr);
    // A symbol table's sh_link is the index of the string section that holds its names.
    const char* symbolNames =
        reinterpret_cast<const char*>(file.data() + sections.at(dynamicSymbols->sh_link).sh_offset);
    const std::set<std::string> entryPoints = {"DllRegisterServer", "DllUnregisterServer",
                                               "GetAttributeCalcDataCategory", "GetAttributeCalculation",
                                               "GetInformation"};
    std::set<std::string> exported;
    for (std::size_t at = dynamicSymbols->sh_offset;
         at + sizeof(Elf64_Sym) <= dynamicSymbols->sh_offset + dynamicSymbols->sh_size; at += sizeof(Elf64_Sym)) {
        Elf64_Sym symbol;
        std::memcpy(&symbol, file.data() + at, sizeof symbol);
        // Undefined symbols are imports, and the reserved first entry is undefined too; neither is
        // an export.
        if (symbol.st_shndx == SHN_UNDEF) continue;
        // Symbol values and section addresses are both virtual addresses in a shared library, so
        // they compare directly. The end of the range is exclusive.
        EXPECT_FALSE(symbol.st_value >= resources->sh_addr && symbol.st_value < resources->sh_addr + resources->sh_size)
            << symbolNames + symbol.st_name << " exports the resources";
        const std::string name = symbolNames + symbol.st_name;
        if (entryPoints.count(name) != 0) {
            EXPECT_EQ(ELF64_ST_TYPE(symbol.st_info), STT_FUNC) << name;
            exported.insert(name);
            continue;
        }
        // The prefixes are the start of mangled names in namespace std, such as _ZNSt for its
        // members. rfind with position 0 matches at the start of the name and nowhere else.
        bool standardLibrary = false;
        for (const char* prefix : {"_ZNSt", "_ZNKSt", "_ZZNSt", "_ZSt", "_ZGVZNSt"})
            standardLibrary |= name.rfind(prefix, 0) == 0;
        EXPECT_TRUE(standardLibrary) << name << " is exported";
    }
    // The loop rejects unexpected names; this comparison also fails when one of the five entry
    // points is absent.
    EXPECT_EQ(exported, entryPoints);
}

}  // namespace
