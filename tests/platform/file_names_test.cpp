// GetModuleFileNameA and FindFirstFileA/FindClose: the real file system with odd letter case, the
// injected table of stored names, denials, truncation and handle counting.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/win_api.h"
#include "platform/win/win_control.h"

namespace {

namespace fs = std::filesystem;

// The stored name FindFirstFileA reports for `path`, or "<invalid>"; closes the search.
std::string storedName(const std::string& path) {
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFileA(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return "<invalid>";
    // Expects this search to be the only one open, so callers must not hold another while they use
    // this helper.
    EXPECT_EQ(winctl::openFindHandles(), 1);
    EXPECT_EQ(FindClose(search), TRUE);
    return data.cFileName;
}

// Turns a Linux path into the drive form: /tmp/a becomes c:\tmp\a. The bytes of the names are left
// alone.
std::string windowsForm(const fs::path& p) {
    std::string s = "c:" + p.string();
    for (char& c : s) {
        if (c == '/') c = '\\';
    }
    return s;
}

// Gives each test a fresh directory tree and cleared file system settings, so that no table,
// denial or open search carries over from another test.
class FileNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        winctl::resetFileSystem();
        // A writable array, because mkdtemp puts the final name into it.
        char pattern[] = "/tmp/file_names_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "Program Files" / "Quillfen.DTM");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test looks for it.
        std::ofstream(root / "Program Files" / "Quillfen.DTM" / "Tarnwick.dll") << "x";
        // Three names that differ in case or in one letter; they can exist side by side only on a
        // case-sensitive file system.
        fs::create_directories(root / "twins" / "abc");
        fs::create_directories(root / "twins" / "ABC");
        fs::create_directories(root / "twins" / "Abd");
        fs::create_directories(root / "Ger\u00e4te");
    }
    void TearDown() override {
        winctl::resetFileSystem();
        fs::remove_all(root);
    }
    fs::path root;
};

// Rows vary the letter case of each path component, and just the last one is answered. "aBc"
// matches both "ABC" and "abc" but neither exactly, so name order decides: 'A' (0x41) sorts before
// 'a' (0x61).
TEST_F(FileNamesTest, RealFileSystemGivesTheStoredNameOfTheLastComponent) {
    const std::string base = windowsForm(root);
    struct Case {
        std::string path, expected;
    };
    // clang-format off
    const Case cases[] = {
        {base + "\\PROGRAM FILES", "Program Files"},
        {base + "\\program files\\quillfen.dtm", "Quillfen.DTM"},
        {base + "\\PROGRAM files\\QUILLFEN.dtm\\TARNWICK.DLL", "Tarnwick.dll"},
        {root.string() + "/Program Files/quillfen.dtm", "Quillfen.DTM"},  // Linux form, no drive
        {base + "\\twins\\ABC", "ABC"},                                   // exact name preferred
        {base + "\\twins\\abc", "abc"},
        {base + "\\twins\\aBc", "ABC"},  // else the first match in name order
        {base + "\\twins\\abD", "Abd"},
        {base + "\\Program Files\\Missing", "<invalid>"},
        {base + "\\Program Files\\", "<invalid>"},  // no entry named
        {base + "\\Program Files\\Quillfen.DTM\\Tarnwick.dll\\x", "<invalid>"},  // not a directory
        {base + "\\Program*", "<invalid>"},                                     // no wildcards
        {base + "\\PROGRA~1", "<invalid>"},  // aliases come only from the table
        {base + "\\GER\xe4TE", "Ger\xe4" "te"},  // asked and answered in Windows-1252
        {base + "\\Ger\u00e4te", "<invalid>"},  // its UTF-8 bytes read as Windows-1252 name no entry
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(storedName(c.path), c.expected) << c.path;
    // Failed searches must leave no handle behind either.
    EXPECT_EQ(winctl::openFindHandles(), 0);
}

TEST_F(FileNamesTest, TableAndDenialsComeBeforeTheFileSystem) {
    const std::string base = windowsForm(root);
    // Table paths match without regard to case. The second entry names a folder that really
    // exists, which shows that the table wins over the disk.
    winctl::setStoredNames({{"C:\\PROGRA~1", "Program Files"}, {base + "\\PROGRAM FILES", "Injected"}});
    // Denies this one path in any letter case; the file inside the folder is still found below.
    winctl::denyFind(base + "\\Program Files\\Quillfen.dtm");
    EXPECT_EQ(storedName("c:\\progra~1"), "Program Files");
    EXPECT_EQ(storedName(base + "\\program files"), "Injected");
    EXPECT_EQ(storedName(base + "\\PROGRAM FILES\\QUILLFEN.DTM"), "<invalid>");
    EXPECT_EQ(storedName(base + "\\Program Files\\Quillfen.DTM\\tarnwick.dll"), "Tarnwick.dll");

    winctl::setStoredNames({});  // replaces the table
    EXPECT_EQ(storedName("C:\\PROGRA~1"), "<invalid>");
    // Lifts the denial as well, so the real stored name is answered again.
    winctl::resetFileSystem();
    EXPECT_EQ(storedName(base + "\\PROGRAM FILES\\QUILLFEN.DTM"), "Quillfen.DTM");
}

TEST_F(FileNamesTest, SearchHandlesAreCountedAndClosedOnce) {
    WIN32_FIND_DATAA data{};
    const std::string dir = windowsForm(root / "Program Files");
    HANDLE first = FindFirstFileA(dir.c_str(), &data);
    // A second search for the same path must get its own handle, or closing one would end the
    // other.
    HANDLE second = FindFirstFileA(dir.c_str(), &data);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    ASSERT_NE(second, first);
    EXPECT_EQ(winctl::openFindHandles(), 2);
    EXPECT_EQ(FindClose(first), TRUE);
    // A second close is refused and must not lower the count, which stays at 1 for the search
    // still open.
    EXPECT_EQ(FindClose(first), FALSE);
    EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), FALSE);
    EXPECT_EQ(winctl::openFindHandles(), 1);
    // Resetting drops open searches, so the handle left over is no longer accepted.
    winctl::resetFileSystem();
    EXPECT_EQ(winctl::openFindHandles(), 0);
    EXPECT_EQ(FindClose(second), FALSE);
}

TEST(GetModuleFileNameTest, InjectedNameIsCutToTheBuffer) {
    winctl::setModuleFileName("C:\\PROGRA~1\\QUILLF~1\\TARNWI~1.DLL");  // 33 characters
    const std::string name = "C:\\PROGRA~1\\QUILLF~1\\TARNWI~1.DLL";
    struct Case {
        DWORD size, result;
        std::string text;
    };
    // The size includes the closing zero. 34 holds all 33 characters; 33 keeps 32 of them and
    // returns 33, the size itself, which is how a caller can tell that the name was cut. Size 4
    // leaves "C:\" and size 1 an empty text.
    const Case cases[] = {
        {260, 33, name}, {34, 33, name}, {33, 33, name.substr(0, 32)}, {4, 4, "C:\\"}, {1, 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[300];
        // The filler shows any write past the given size. The buffer is larger than the biggest
        // size, 260, so the byte checked behind it always exists.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, c.size), c.result) << c.size;
        EXPECT_EQ(std::string(buffer), c.text) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer, size " << c.size;
    }
    char untouched = '#';
    // With size 0 there is no room even for the closing zero, so nothing may be written.
    EXPECT_EQ(GetModuleFileNameA(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, '#');
    // Takes the injected name out again so that it does not reach later tests.
    winctl::setModuleFileName(std::nullopt);
}

TEST(GetModuleFileNameTest, DefaultIsTheRealPathOfTheObjectTheHandleLiesIn) {
    winctl::resetFileSystem();
    Dl_info info{};
    // Finds the program or library that holds the function itself. Unlike most calls of its
    // family, dladdr returns 0 on failure.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&GetModuleFileNameA), &info), 0);
    char expected[PATH_MAX];
    // The loader may report a relative or linked path, so it is resolved before comparing.
    ASSERT_NE(realpath(info.dli_fname, expected), nullptr);

    char buffer[MAX_PATH];
    // The load address of the object serves as its module handle.
    DWORD length = GetModuleFileNameA(static_cast<HMODULE>(info.dli_fbase), buffer, MAX_PATH);
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_EQ(length, std::strlen(expected));

    // A null handle names the program.
    ASSERT_NE(realpath("/proc/self/exe", expected), nullptr);
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    EXPECT_EQ(std::string(buffer), expected);
}

}  // namespace
