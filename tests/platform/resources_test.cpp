// The resource and version stand-ins on resources this test program carries itself: its own
// ".rsrc" section, laid out below at compile time, with languages to choose between, entries
// named by text, a string table with characters beyond ASCII and a version block with odd entries.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/win_api.h"

namespace {

// ---- the test program's resources ----------------------------------------------------------------

constexpr std::size_t kCapacity = 2048;

// Little-endian bytes written at compile time; lengths are patched in once known.
struct Blob {
    // The array starts as zeros, so whatever lies past `size` is already the padding of the
    // finished section.
    std::array<std::uint8_t, kCapacity> bytes{};
    std::size_t size = 0;
    std::size_t versionEntry = 0;  // where the version block's resource header starts
    std::size_t versionRoot = 0;   // where the version block itself starts

    // Each write goes through here and moves `size` on. The blob is built in a constant
    // expression, so a byte past kCapacity stops the build instead of overrunning the array.
    constexpr void u8(unsigned v) { bytes[size++] = static_cast<std::uint8_t>(v); }
    constexpr void u16(unsigned v) { u8(v & 0xFF), u8(v >> 8 & 0xFF); }
    constexpr void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    // Copies UTF-16 units as they are. The zero is optional because strings in a string table
    // carry a length instead, and one version text is left unterminated on purpose.
    constexpr void text(std::u16string_view s, bool zero) {
        for (const char16_t c : s) u16(c);
        if (zero) u16(0);
    }
    // Counts from the start of the blob, not of the current entry. The two agree because endEntry
    // pads each entry, so the next one starts at a multiple of 4.
    constexpr void align4() {
        while (size % 4 != 0) u8(0);
    }
    // Overwrites two bytes already written and leaves `size` alone; bits of `v` above the low 16
    // are dropped.
    constexpr void patch16(std::size_t at, std::size_t v) {
        bytes[at] = static_cast<std::uint8_t>(v), bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    constexpr void patch32(std::size_t at, std::size_t v) { patch16(at, v & 0xFFFF), patch16(at + 2, v >> 16); }

    // A resource header; type or name 0 is written as the text given instead.
    constexpr std::size_t beginEntry(unsigned type, std::u16string_view typeText, unsigned name,
                                     std::u16string_view nameText, unsigned language) {
        // This offset is handed back to endEntry, which needs it to find the header again. Both
        // size fields are written as zero first because the header's length depends on its texts.
        const std::size_t start = size;
        u32(0), u32(0);  // data size, header size
        // Number 0 with an empty text is written as the number 0, which is how the empty first
        // entry gets its type and name.
        if (type != 0 || typeText.empty())
            u16(0xFFFF), u16(type);
        else
            text(typeText, true);
        if (name != 0 || nameText.empty())
            u16(0xFFFF), u16(name);
        else
            text(nameText, true);
        // Texts can end off a 4-byte boundary and the fixed fields after them must start on one.
        // For "LOGO": 8 bytes of sizes, 4 of type and 10 of name make 22, padded to 24.
        align4();
        u32(0), u16(0x1030), u16(language), u32(0), u32(0);
        // The header size covers everything so far: 32 bytes when type and name are numbers (8 + 4
        // + 4 + 16), 40 for the entry named "LOGO".
        patch32(start + 4, size - start);
        return start;
    }
    constexpr void endEntry(std::size_t start) {
        // Data size is what was written since `start` less the header size, read back from its low
        // two bytes. For "english", 39 - 32 = 7. This has to come before the padding, which would
        // otherwise count as data.
        patch32(start, size - start - (bytes[start + 4] | bytes[start + 5] << 8));
        align4();
    }
    constexpr void entry(unsigned type, unsigned name, unsigned language, std::string_view data) {
        const std::size_t start = beginEntry(type, u"", name, u"", language);
        for (const char c : data) u8(static_cast<unsigned char>(c));
        endEntry(start);
    }

    // A version node: header and key; its value and children follow, then endNode.
    constexpr std::size_t beginNode(std::u16string_view key, unsigned valueLength, bool isText) {
        // A node's length leaves out the padding behind it, so the gap before the next sibling or
        // child is filled here, when that node begins.
        align4();
        const std::size_t start = size;
        // The length stays 0 until endNode. `valueLength` is stored as given: callers pass
        // characters for a text value and bytes for a binary one.
        u16(0), u16(valueLength), u16(isText ? 1 : 0);
        text(key, true);
        // The value begins on a 4-byte boundary: for the root, 6 bytes of header and 32 of key
        // make 38, so its value starts at 40.
        align4();
        return start;
    }
    // Children written since `start` are part of the length, so nodes must be closed from the
    // innermost outwards.
    constexpr void endNode(std::size_t start) { patch16(start, size - start); }
    constexpr void textNode(std::u16string_view key, std::u16string_view value, bool terminated) {
        // The zero counts towards the value length only when it is written: 15 for the 14
        // characters of the company name, but 3 for the unterminated "abc".
        const std::size_t start = beginNode(key, static_cast<unsigned>(value.size() + (terminated ? 1 : 0)), true);
        text(value, terminated);
        endNode(start);
    }
};

// The same numbers as RT_BITMAP, RT_STRING and RT_VERSION, which the tests use to look these
// entries up.
constexpr unsigned kBitmap = 2, kString = 6, kVersion = 16;
constexpr unsigned kGerman = 0x0407, kEnglish = 0x0409;

// The order of the entries matters: the tests expect lookups without an exact language, and the
// enumerations, to depend on which entry comes first.
constexpr Blob testResources() {
    Blob b;
    b.entry(0, 0, 0, "");  // the empty first entry
    // Bitmap 5 has no neutral language, so a lookup that names none has to settle for the first
    // entry, the English one.
    b.entry(kBitmap, 5, kEnglish, "english");
    b.entry(kBitmap, 5, kGerman, "deutsch");
    // The German entry stands before the neutral one, so finding "six-neutral" shows that neutral
    // is preferred and not merely first.
    b.entry(kBitmap, 6, kGerman, "six-de");
    b.entry(kBitmap, 6, 0, "six-neutral");
    std::size_t e = b.beginEntry(0, u"PNG", 7, u"", kGerman);  // type named by a text
    b.u8('x');
    b.endEntry(e);
    e = b.beginEntry(kBitmap, u"", 0, u"LOGO", kGerman);  // name given as a text
    b.u8('y');
    b.endEntry(e);

    // Strings 0-15: 1 beyond ASCII, 2 empty, 3 and 15 plain.
    e = b.beginEntry(kString, u"", 1, u"", kGerman);
    // Block 1 of a string table holds ids 0 to 15, and all sixteen must be written, since a string
    // is found by walking over the lengths before it. An absent string is a length of 0.
    for (unsigned id = 0; id < 16; ++id) {
        const std::u16string_view s = id == 1    ? u"Gr\u00fc\u00dfe \u20ac\u4e2d"
                                      : id == 3  ? u"x"
                                      : id == 15 ? u"last"
                                                 : u"";
        // The length counts UTF-16 units, 8 for string 1, and no zero follows the text.
        b.u16(static_cast<unsigned>(s.size()));
        b.text(s, false);
    }
    b.endEntry(e);

    b.versionEntry = b.size;
    e = b.beginEntry(kVersion, u"", 1, u"", kGerman);
    // The header just written ends on a 4-byte boundary, so beginNode adds no padding and this
    // offset is exactly where the root node starts.
    b.versionRoot = b.size;
    // 52 is the size in bytes of the thirteen 32-bit values below, the fixed file information.
    const std::size_t root = b.beginNode(u"VS_VERSION_INFO", 52, false);
    for (const std::uint32_t v :
         {0xFEEF04BDu, 0x00010000u, 0x00020003u, 0x00040005u, 0x00060007u, 0x00080009u, 0x3Fu, 0u, 4u, 2u, 0u, 0u, 0u})
        b.u32(v);
    const std::size_t strings = b.beginNode(u"StringFileInfo", 0, true);
    // The key is language and code page in hexadecimal: 0407 is German and 04b0 is 1200, the code
    // page of UTF-16.
    const std::size_t table = b.beginNode(u"040704b0", 0, true);
    b.textNode(u"CompanyName", u"M\u00fcller & S\u00f6hne", true);
    b.textNode(u"Unterminated", u"abc", false);
    // No value bytes follow the key and the value length is 0, unlike a text that consists of just
    // its zero.
    const std::size_t empty = b.beginNode(u"Empty", 0, true);
    b.endNode(empty);
    b.endNode(table);
    b.endNode(strings);
    const std::size_t vars = b.beginNode(u"VarFileInfo", 0, true);
    const std::size_t translation = b.beginNode(u"Translation", 8, false);
    // Pairs of language and code page. 1200 is 0x04B0 and 1252 is 0x04E4, which gives the bytes 07
    // 04 B0 04 09 04 E4 04 that the translation test expects.
    b.u16(kGerman), b.u16(1200), b.u16(kEnglish), b.u16(1252);
    b.endNode(translation);
    b.endNode(vars);
    b.endNode(root);
    b.endEntry(e);
    return b;
}

// Being constexpr, the blob is complete before the program runs, so the section initialised from
// it holds the real bytes in the file on disk, where the version calls read them.
constexpr Blob kBlob = testResources();

// The section: the blob, then zero padding up to its capacity.
__attribute__((section(".rsrc"), used)) const std::array<std::uint8_t, kCapacity> kTestResources = kBlob.bytes;

// ---- helpers ----------------------------------------------------------------------------------------

std::string dataOf(HMODULE module, HRSRC resource) {
    const void* data = LockResource(LoadResource(module, resource));
    if (data == nullptr) return "<none>";
    return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}

// Resolves the link, so the result is the program's real path and its parent directory is where
// the test module is looked for.
std::string selfPath() { return std::filesystem::canonical("/proc/self/exe").string(); }

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class TemporaryFile {
public:
    // The process id keeps test programs running at the same time apart. Within one process each
    // live object needs a name of its own, or two would share a file and the first destroyed would
    // remove it.
    explicit TemporaryFile(const std::string& name, const std::vector<char>& content)
        : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // the file is complete once the constructor returns.
        std::ofstream(path_, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A copy of this program whose version block is changed by `change` (given the block's resource
// header and the block, in the copy), wherever the resources' bytes appear in the file.
std::vector<char> selfWithChangedVersion(void (*change)(char* versionEntry, char* versionRoot)) {
    std::vector<char> copy = fileBytes(selfPath());
    const auto* blob = reinterpret_cast<const char*>(kBlob.bytes.data());
    int changed = 0;
    // The bytes can occur more than once, since both `kBlob` and the section hold them. Only the
    // used `size` bytes are compared. Stepping on by one after each match ends the loop even if
    // `change` altered nothing.
    for (auto at = copy.begin(); (at = std::search(at, copy.end(), blob, blob + kBlob.size)) != copy.end();
         ++at, ++changed)
        change(&*at + kBlob.versionEntry, &*at + kBlob.versionRoot);
    // Without a match the copy would equal the program itself and the tests built on it would
    // prove nothing.
    EXPECT_GT(changed, 0);
    return copy;
}

// ---- finding, sizing and loading --------------------------------------------------------------------

TEST(ResourcesTest, FindsByTypeNameAndLanguage) {
    // The handles are looked up while the table is built; the loop then reads their data. "#65541"
    // is there because 65541 - 65536 = 5: a number cut to 16 bits would wrongly find bitmap 5. The
    // "PNG" and "LOGO" rows ask for entries that do exist in the section but are expected to stay
    // unfound.
    struct Case {
        const char* what;
        HRSRC found;
        std::string data;
    };
    // clang-format off
    const Case cases[] = {
        {"English 5", FindResourceExA(nullptr, RT_BITMAP, MAKEINTRESOURCEA(5), kEnglish), "english"},
        {"German 5", FindResourceExA(nullptr, RT_BITMAP, MAKEINTRESOURCEA(5), kGerman), "deutsch"},
        {"5 without neutral: the first kept", FindResourceA(nullptr, MAKEINTRESOURCEA(5), RT_BITMAP), "english"},
        {"5, language neutral asked", FindResourceExA(nullptr, RT_BITMAP, MAKEINTRESOURCEA(5), LANG_NEUTRAL), "english"},
        {"6: the neutral one first", FindResourceA(nullptr, MAKEINTRESOURCEA(6), RT_BITMAP), "six-neutral"},
        {"\"#n\" texts", FindResourceA(nullptr, "#6", "#2"), "six-neutral"},
        {"French 5", FindResourceExA(nullptr, RT_BITMAP, MAKEINTRESOURCEA(5), 0x040C), "<none>"},
        {"wrong type", FindResourceA(nullptr, MAKEINTRESOURCEA(5), RT_ICON), "<none>"},
        {"no such name", FindResourceA(nullptr, MAKEINTRESOURCEA(101), RT_BITMAP), "<none>"},
        {"type named by a text", FindResourceA(nullptr, MAKEINTRESOURCEA(7), "PNG"), "<none>"},
        {"name given as a text", FindResourceA(nullptr, "LOGO", RT_BITMAP), "<none>"},
        {"\"#\" without a number", FindResourceA(nullptr, "#", RT_BITMAP), "<none>"},
        {"\"#\" with a letter", FindResourceA(nullptr, "#5a", RT_BITMAP), "<none>"},
        {"number out of range", FindResourceA(nullptr, "#65541", RT_BITMAP), "<none>"},
        {"null name", FindResourceA(nullptr, nullptr, RT_BITMAP), "<none>"},
        {"null type", FindResourceA(nullptr, MAKEINTRESOURCEA(5), nullptr), "<none>"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(dataOf(nullptr, c.found), c.data) << c.what;
        EXPECT_EQ(c.found == nullptr, c.data == "<none>") << c.what;
    }
}

TEST(ResourcesTest, HandlesThatNameNoResourceAnswerNothing) {
    const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(5), RT_BITMAP);
    ASSERT_NE(found, nullptr);
    // Lies four bytes past a real handle, so it is close to a resource without being a handle that
    // a lookup returned.
    const HRSRC inside = reinterpret_cast<HRSRC>(reinterpret_cast<char*>(found) + 4);
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
    EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
    EXPECT_EQ(LockResource(nullptr), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, inside), 0u);
    EXPECT_EQ(LoadResource(nullptr, inside), nullptr);

    // A module that carries no resources, loaded and known by its handle, and addresses that are
    // no module's handle.
    const std::string other = (std::filesystem::path(selfPath()).parent_path() / "win_app_test_module.so").string();
    void* loaded = dlopen(other.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(loaded, nullptr) << dlerror();
    // The module reports its own handle through this exported function; the pointer from dlopen is
    // not used as an HMODULE.
    const auto instance = reinterpret_cast<HINSTANCE (*)()>(dlsym(loaded, "testModuleInstanceNow"));
    ASSERT_NE(instance, nullptr);
    const HMODULE noResources = instance();
    ASSERT_NE(noResources, nullptr);
    int local = 0;
    // Besides the module without resources: a stack address, a low constant address, and the
    // section's own data, which belongs to this program but is not its handle.
    const HMODULE notModules[] = {noResources, reinterpret_cast<HMODULE>(&local), reinterpret_cast<HMODULE>(0x1000),
                                  reinterpret_cast<HMODULE>(const_cast<std::uint8_t*>(kTestResources.data()))};
    for (const HMODULE module : notModules) {
        EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(5), RT_BITMAP), nullptr);
        // `found` is valid for this program, so an answer of 0 must come from the mismatch between
        // module and resource.
        EXPECT_EQ(SizeofResource(module, found), 0u) << "a resource of another module";
        EXPECT_EQ(LoadResource(module, found), nullptr);
        EXPECT_EQ(EnumResourceTypesA(
                      module, [](HMODULE, char*, LONG_PTR) { return TRUE; }, 0),
                  FALSE);
    }
    // The text is preset so that the empty string checked below proves the buffer was written
    // although no string was found.
    char text[8] = "unset";
    EXPECT_EQ(LoadStringA(noResources, 3, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    // The handle in `noResources` is used up to the call above, so the module may be unloaded only
    // now.
    dlclose(loaded);
}

TEST(ResourcesTest, LoadStringCopiesWindows1252CutToTheBuffer) {
    struct Case {
        // `bufferMax` includes the terminating zero and `copied` does not: a buffer of 4 takes
        // "Gr\xFC" and reports 3, a buffer of 1 takes just the zero and reports 0. Id 16 would be
        // the first string of block 2.
        UINT id;
        int bufferMax;
        int copied;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {1, 64, 8, "Gr\xFC\xDF" "e \x80?"},  // the CJK character has no Windows-1252 form
        {1, 4, 3, "Gr\xFC"},
        {1, 1, 0, ""},
        {2, 64, 0, ""},  // empty
        {3, 64, 1, "x"},
        {15, 64, 4, "last"},
        {4, 64, 0, ""},   // not in the table
        {16, 64, 0, ""},  // in a block the module lacks
    };
    // clang-format on
    for (const Case& c : cases) {
        char buffer[64];
        // The filler makes a missing terminator or an untouched buffer show up as extra '#'
        // characters.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(LoadStringA(nullptr, c.id, buffer, c.bufferMax), c.copied) << c.id << "/" << c.bufferMax;
        EXPECT_EQ(std::string(buffer), c.text) << c.id << "/" << c.bufferMax;
    }
    // With a size of 0 there is no room even for the zero, so the buffer must stay as it was.
    char untouched[4] = "abc";
    EXPECT_EQ(LoadStringA(nullptr, 1, untouched, 0), 0);
    EXPECT_STREQ(untouched, "abc");
    EXPECT_EQ(LoadStringA(nullptr, 1, nullptr, 10), 0);
}

// ---- enumeration ------------------------------------------------------------------------------------

std::vector<unsigned> seen;

TEST(ResourcesTest, EnumeratesEachTypeNameAndLanguageOnceInOrder) {
    // The callbacks are lambdas without captures, as a plain function pointer requires, so they
    // collect into the shared `seen`, which has to be emptied before each enumeration.
    seen.clear();
    EXPECT_EQ(EnumResourceTypesA(
                  nullptr,
                  [](HMODULE, char* type, LONG_PTR) {
                      // Numbered types arrive as the number itself in the pointer's value, not as
                      // a text to read. The comma expression records it and then answers TRUE to
                      // go on.
                      return seen.push_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(type))), TRUE;
                  },
                  0),
              TRUE);
    EXPECT_EQ(seen, (std::vector<unsigned>{kBitmap, kString, kVersion}));  // the type named by a text is left out

    seen.clear();
    EXPECT_EQ(EnumResourceNamesA(
                  nullptr, RT_BITMAP,
                  [](HMODULE, const char*, char* name, LONG_PTR) {
                      return seen.push_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name))), TRUE;
                  },
                  0),
              TRUE);
    // Five bitmap entries give two names: 5 and 6 occur in two languages each but are reported
    // once, and "LOGO" is left out.
    EXPECT_EQ(seen, (std::vector<unsigned>{5, 6}));

    seen.clear();
    EXPECT_EQ(
        EnumResourceLanguagesA(
            nullptr, RT_BITMAP, MAKEINTRESOURCEA(6),
            [](HMODULE, const char*, const char*, WORD language, LONG_PTR) { return seen.push_back(language), TRUE; },
            0),
        TRUE);
    // Languages come in the order of the section, so German precedes neutral here although a
    // lookup prefers the neutral one.
    EXPECT_EQ(seen, (std::vector<unsigned>{kGerman, 0}));

    // A callback that answers FALSE stops the enumeration, which then answers FALSE.
    seen.clear();
    EXPECT_EQ(EnumResourceNamesA(
                  nullptr, RT_BITMAP,
                  [](HMODULE, const char*, char* name, LONG_PTR) {
                      return seen.push_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name))), FALSE;
                  },
                  0),
              FALSE);
    // Name 6 is missing because the callback was not called again after its first FALSE.
    EXPECT_EQ(seen, (std::vector<unsigned>{5}));
    // A type the module lacks.
    EXPECT_EQ(EnumResourceNamesA(
                  nullptr, RT_ICON, [](HMODULE, const char*, char*, LONG_PTR) { return TRUE; }, 0),
              FALSE);
    EXPECT_EQ(EnumResourceTypesA(nullptr, nullptr, 0), FALSE);
}

// ---- version information ----------------------------------------------------------------------------

class VersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Any value but 0 will do: the check below shows that the call itself sets the handle to
        // 0.
        DWORD handle = 99;
        const DWORD size = GetFileVersionInfoSizeA(selfPath().c_str(), &handle);
        EXPECT_EQ(handle, 0u);
        // The buffer has exactly the reported size, so the tests can take block.size() as that
        // size.
        block.assign(size, '\x55');
        ASSERT_GT(size, 0u);
        ASSERT_EQ(GetFileVersionInfoA(selfPath().c_str(), 0, size, block.data()), TRUE);
    }

    // The entry's bytes, or "<none>" when VerQueryValueA answers FALSE (then with null and 0).
    std::string query(const char* subBlock, UINT* length = nullptr) {
        // Neither preset can pass for a failed answer, so the checks below prove that both outputs
        // are reset when nothing is found.
        void* value = reinterpret_cast<void*>(1);
        UINT size = 77;
        const BOOL found = VerQueryValueA(block.data(), subBlock, &value, &size);
        if (length != nullptr) *length = size;
        if (!found) {
            EXPECT_EQ(value, nullptr) << subBlock;
            EXPECT_EQ(size, 0u) << subBlock;
            return "<none>";
        }
        // For a binary value `size` is in bytes; for a text it counts characters including the
        // zero, so the result then ends in a zero character. queryText avoids that.
        return std::string(static_cast<const char*>(value), size);
    }
    // Reads up to the terminating zero and ignores `size`, so it also checks that a text stored
    // without a zero comes back with one.
    std::string queryText(const char* subBlock) {
        void* value = nullptr;
        UINT size = 0;
        return VerQueryValueA(block.data(), subBlock, &value, &size) ? static_cast<const char*>(value) : "<none>";
    }

    std::vector<char> block;
};

TEST_F(VersionTest, SizeIsTheBlockTwiceAndASmallerBufferGetsNothing) {
    // The root node's first two bytes are its length, low byte first.
    const std::size_t rootLength = static_cast<unsigned char>(kBlob.bytes[kBlob.versionRoot]) |
                                   static_cast<unsigned char>(kBlob.bytes[kBlob.versionRoot + 1]) << 8;
    // The length is rounded up to a multiple of 4 and doubled: the root here is 348 bytes long, so
    // 696 are reported.
    EXPECT_EQ(block.size(), 2 * ((rootLength + 3) & ~std::size_t{3}));
    EXPECT_EQ(std::memcmp(block.data(), &kBlob.bytes[kBlob.versionRoot], rootLength), 0);
    // One byte less than reported must be refused, and the filler shows that nothing was copied
    // before the refusal.
    std::vector<char> small(block.size() - 1, '\x55');
    EXPECT_EQ(GetFileVersionInfoA(selfPath().c_str(), 0, static_cast<DWORD>(small.size()), small.data()), FALSE);
    EXPECT_EQ(small, std::vector<char>(block.size() - 1, '\x55'));
    EXPECT_EQ(GetFileVersionInfoA(selfPath().c_str(), 0, static_cast<DWORD>(block.size()), nullptr), FALSE);
}

TEST_F(VersionTest, RootAndTranslations) {
    UINT length = 0;
    const std::string root = query("\\", &length);
    // Has to stop the test on a mismatch, since the copy below reads that many bytes from `root`.
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, root.data(), sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00020003u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0x00080009u);
    EXPECT_EQ(fixed.dwFileType, VFT_DLL);
    EXPECT_EQ(query("\\VarFileInfo\\Translation"), std::string("\x07\x04\xB0\x04\x09\x04\xE4\x04", 8));
}

TEST_F(VersionTest, TextsAsWindows1252AndMissingEntries) {
    UINT length = 0;
    EXPECT_EQ(queryText("\\StringFileInfo\\040704b0\\CompanyName"), "M\xFCller & S\xF6hne");
    query("\\StringFileInfo\\040704b0\\CompanyName", &length);
    EXPECT_EQ(length, 15u);  // characters with the zero
    // Keys match whatever their case, and doubled backslashes count as one.
    EXPECT_EQ(queryText("\\stringfileinfo\\040704B0\\COMPANYNAME"), "M\xFCller & S\xF6hne");
    EXPECT_EQ(queryText("\\\\StringFileInfo\\040704b0\\\\CompanyName"), "M\xFCller & S\xF6hne");
    EXPECT_EQ(queryText("\\StringFileInfo\\040704b0\\Unterminated"), "abc");
    EXPECT_EQ(queryText("\\StringFileInfo\\040704b0\\Empty"), "");
    query("\\StringFileInfo\\040704b0\\Empty", &length);
    EXPECT_EQ(length, 0u);
    EXPECT_NE(query("\\StringFileInfo\\040704b0\\"), "<none>");  // a block, without a value

    // Each path misses by one thing: an absent key, another language, a key one letter short or
    // one too long, a step below a text, an unknown block.
    for (const char* missing :
         {"\\StringFileInfo\\040704b0\\ProductName", "\\StringFileInfo\\040904b0\\CompanyName",
          "\\StringFileInfo\\040704b0\\CompanyNam", "\\StringFileInfo\\040704b0\\CompanyName\\More", "\\NoSuchBlock",
          "\\VarFileInfo\\Translations"})
        EXPECT_EQ(query(missing), "<none>") << missing;

    void* value = nullptr;
    UINT size = 0;
    EXPECT_EQ(VerQueryValueA(nullptr, "\\", &value, &size), FALSE);
    EXPECT_EQ(VerQueryValueA(block.data(), nullptr, &value, &size), FALSE);
    EXPECT_EQ(VerQueryValueA(block.data(), "\\", nullptr, &size), FALSE);
}

TEST(VersionFilesTest, FilesWithoutAVersionBlockAnswerNothing) {
    const std::vector<char> self = fileBytes(selfPath());
    Dl_info platform{};
    // Finds the file that holds the version calls, to be used as a library without a version
    // block. That function must therefore live outside this program, which does have one.
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&GetFileVersionInfoSizeA), &platform), 0);
    const TemporaryFile text("version_text", {'n', 'o', ' ', 'E', 'L', 'F'});
    // 64 bytes are the size of a 64-bit ELF header, so everything the header points to is missing.
    const TemporaryFile headerOnly("version_header_only", std::vector<char>(self.begin(), self.begin() + 64));
    // Keeps the header and half of the contents, so offsets into the rest point past the end of
    // the file.
    const TemporaryFile firstHalf(
        "version_first_half",
        std::vector<char>(self.begin(), self.begin() + static_cast<std::ptrdiff_t>(self.size() / 2)));
    const TemporaryFile otherType("version_other_type", selfWithChangedVersion([](char* entry, char*) {
                                      // The header holds 8 bytes of sizes, then 0xFFFF and the
                                      // type, so the type's low byte is at 10; it goes from 16 to
                                      // 17.
                                      entry[10] = 17;  // the resource's type: no longer RT_VERSION
                                  }));
    const TemporaryFile otherName("version_other_name", selfWithChangedVersion([](char* entry, char*) {
                                      // A second 0xFFFF follows the type at 12, which puts the
                                      // name's low byte at 14.
                                      entry[14] = 2;  // the resource's name: no longer 1
                                  }));
    const TemporaryFile tooLong("version_too_long", selfWithChangedVersion([](char*, char* root) {
                                    // Changing the high byte alone turns the length 348 (0x015C)
                                    // into 0x7F5C, which is 32604.
                                    root[1] = 0x7F;  // the block claims more bytes than its resource has
                                }));
    const TemporaryFile tooShort("version_too_short", selfWithChangedVersion([](char*, char* root) {
                                     // A node's header takes 6 bytes, so a length of 4 cannot even
                                     // hold that.
                                     root[0] = 4, root[1] = 0;  // shorter than a node's header
                                 }));
    const std::string files[] = {"/nonexistent/file.so",
                                 std::filesystem::temp_directory_path().string(),
                                 text.path(),
                                 headerOnly.path(),
                                 firstHalf.path(),
                                 platform.dli_fname,
                                 otherType.path(),
                                 otherName.path(),
                                 tooLong.path(),
                                 tooShort.path()};
    for (const std::string& file : files) {
        DWORD handle = 99;
        EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), &handle), 0u) << file;
        EXPECT_EQ(handle, 0u);
        // Far more than the 696 bytes the intact block needs, so FALSE cannot be put down to a
        // buffer that is too small.
        char buffer[4096];
        EXPECT_EQ(GetFileVersionInfoA(file.c_str(), 0, sizeof buffer, buffer), FALSE) << file;
    }
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
    // The unchanged copy still has its block: the changes above are what made the difference.
    const TemporaryFile unchanged("version_unchanged", self);
    EXPECT_GT(GetFileVersionInfoSizeA(unchanged.path().c_str(), nullptr), 0u);
}

// A FIFO (or other file that is not a regular file) named as the module file is never waited on:
// the version calls answer at once that it holds no version block.
TEST(VersionFilesTest, AFifoIsNotWaitedOn) {
    // mkdtemp replaces the X's in place, so this must be a writable array; afterwards it holds the
    // directory's name.
    char pattern[] = "/tmp/version_fifo_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string fifo = std::string(pattern) + "/module.so";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The calls run on their own thread so that this one can notice if they hang. `fifo` is
    // captured by reference and must outlive them.
    auto answers = std::async(std::launch::async, [&fifo] {
        char buffer[4096];
        // Both calls are made before the pair exists, so there may be two waiting opens to
        // release, one after the other.
        return std::make_pair(GetFileVersionInfoSizeA(fifo.c_str(), nullptr),
                              GetFileVersionInfoA(fifo.c_str(), 0, sizeof buffer, buffer));
    });
    // The loop below is needed before leaving: a future from std::async waits for its thread when
    // destroyed, so a stuck call would hang the whole test program.
    if (answers.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the version calls wait for a writer of the FIFO";
        // Let each waiting open go on: a writer that opens and closes gives the reader an end of file.
        while (answers.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
            // With O_NONBLOCK this open fails at once when nobody is reading, instead of waiting
            // in turn, and the loop tries again 100 ms later.
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
        }
    }
    EXPECT_EQ(answers.get(), std::make_pair(DWORD{0}, BOOL{FALSE}));
    // Comes after get(), when the thread has finished with the path.
    std::filesystem::remove_all(pattern);
}

}  // namespace
