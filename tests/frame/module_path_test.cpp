// The module's own path: the reported file name rebuilt from the names the directories store.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/module_texts.h"
#include "frame/registration.h"
#include "platform/win/win_control.h"

namespace {

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

struct PathCase {
    const char* what;
    std::string reported;                                     // the module's file name, in UTF-8
    std::vector<std::pair<std::string, std::string>> stored;  // full path -> stored name
    std::vector<std::string> denied;                          // paths FindFirstFileA cannot find
    std::string path;                                         // ModulePath
    std::string basePath;                                     // ModuleBasePath
    bool cut = false;                                         // ModulePathCut
};

// clang-format off
const PathCase kCases[] = {
    {"short_names_become_stored_long_names",
     "C:\\PROGRA~1\\QUILLF~1\\TARNWI~1.DLL",
     {{"C:\\PROGRA~1", "Program Files"},
      {"C:\\PROGRA~1\\QUILLF~1", "Quillfen DTMs"},
      {"C:\\PROGRA~1\\QUILLF~1\\TARNWI~1.DLL", "Tarnwick.dll"}},
     {"C:"},  // the drive part is never looked up
     "C:\\Program Files\\Quillfen DTMs\\Tarnwick.dll",
     "C:\\Program Files\\Quillfen DTMs\\Tarnwick"},
    {"letter_case_is_the_stored_one_and_a_lower_case_drive_stays",
     "c:\\program files\\tarnwick.dll",
     {{"c:\\program files", "Program Files"}, {"C:\\PROGRAM FILES\\TARNWICK.DLL", "Tarnwick.dll"}},
     {},
     "c:\\Program Files\\Tarnwick.dll",
     "c:\\Program Files\\Tarnwick"},
    {"file_in_the_root_directory",
     "D:\\TARNWI~1.DLL",
     {{"D:\\TARNWI~1.DLL", "Tarnwick.dll"}},
     {},
     "D:\\Tarnwick.dll",
     "D:\\Tarnwick"},
    {"directory_that_cannot_be_listed_keeps_the_reported_name",
     "C:\\LOCKED~1\\TARNWI~1.DLL",
     {{"C:\\LOCKED~1\\TARNWI~1.DLL", "Tarnwick.dll"}},
     {"C:\\LOCKED~1"},
     "C:\\LOCKED~1\\TARNWI~1.DLL",
     "C:\\LOCKED~1\\TARNWI~1"},
    {"file_that_cannot_be_found_keeps_the_reported_name",
     "C:\\PROGRA~1\\TARNWI~1.DLL",
     {{"C:\\PROGRA~1", "Program Files"}},
     {"C:\\PROGRA~1\\TARNWI~1.DLL"},
     "C:\\PROGRA~1\\TARNWI~1.DLL",
     "C:\\PROGRA~1\\TARNWI~1"},
    {"no_dot_in_the_file_name_cuts_at_the_directorys_last_dot",
     "C:\\TOOLS~1.V2\\TARNWICK",
     {{"C:\\TOOLS~1.V2", "Tools.v2.old"}, {"C:\\TOOLS~1.V2\\TARNWICK", "Tarnwick"}},
     {},
     "C:\\Tools.v2.old\\Tarnwick",
     "C:\\Tools.v2"},
    {"no_dot_at_all_gives_an_empty_base_path",
     "C:\\DTM\\TARNWICK",
     {{"C:\\DTM", "Dtm"}, {"C:\\DTM\\TARNWICK", "Tarnwick"}},
     {},
     "C:\\Dtm\\Tarnwick",
     ""},
    {"name_without_backslash_is_taken_whole", "/opt/dtm/Tarnwick.so", {}, {}, "/opt/dtm/Tarnwick.so", "/opt/dtm/Tarnwick"},
    {"drive_alone_is_taken_whole", "C:", {}, {}, "C:", ""},
    {"empty_name", "", {}, {}, "", ""},
    {"one_character", "x", {}, {}, "x", ""},
    {"long_name_is_cut_to_the_buffer", std::string(300, 'a') + ".dll", {}, {}, std::string(259, 'a'), "", true},
    // The file system's UTF-8 name reaches the module in its code page, Windows-1252, or not at all.
    {"name_the_code_page_holds_reaches_the_module_in_it", "/opt/d \u00fc \u20ac/Tarnwick.so", {}, {},
     "/opt/d \xfc \x80/Tarnwick.so", "/opt/d \xfc \x80/Tarnwick"},
    {"name_the_code_page_cannot_hold_is_no_name", "/opt/d \u0101/Tarnwick.so", {}, {}, "", ""},
    {"name_that_is_not_utf8_is_no_name", "/opt/d \xfc/Tarnwick.so", {}, {}, "", ""},
    {"buffer_holds_the_code_pages_bytes", "/" + std::string(200, 'a') + repeated("\u00fc", 55) + ".so", {}, {},
     "/" + std::string(200, 'a') + std::string(55, '\xfc') + ".so", "/" + std::string(200, 'a') + std::string(55, '\xfc')},
    {"long_name_is_cut_to_the_buffer_in_the_code_pages_bytes", "/" + repeated("\u00fc", 300), {}, {},
     "/" + std::string(258, '\xfc'), "", true},
};
// clang-format on

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.what; }

class ModulePathTest : public ::testing::TestWithParam<PathCase> {
protected:
    // The paths the module computed at load belong to the rest of the program: put them back.
    void SetUp() override {
        savedPath_ = ModulePath;
        savedBasePath_ = ModuleBasePath;
        savedCut_ = ModulePathCut;
    }
    void TearDown() override {
        winctl::resetFileSystem();
        ModulePath = savedPath_;
        ModuleBasePath = savedBasePath_;
        ModulePathCut = savedCut_;
    }

private:
    CStrPP savedPath_, savedBasePath_;
    bool savedCut_ = false;
};

TEST_P(ModulePathTest, RebuildsTheReportedName) {
    const PathCase& c = GetParam();
    winctl::setModuleFileName(c.reported);
    winctl::setStoredNames(c.stored);
    for (const std::string& path : c.denied) winctl::denyFind(path);

    computeModulePaths(nullptr);

    EXPECT_EQ(std::string(ModulePath.c_str()), c.path);
    EXPECT_EQ(std::string(ModuleBasePath.c_str()), c.basePath);
    EXPECT_EQ(ModulePathCut, c.cut);
    EXPECT_EQ(winctl::openFindHandles(), 0) << "every search handle is closed";
}

INSTANTIATE_TEST_SUITE_P(ModulePaths, ModulePathTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.what); });

// Registration with the path the module found at load: a name that filled the buffer is not
// registered cut short, and no name (the file name could not be had, or the module's code page
// cannot hold it) is not registered empty.
class ModulePathRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath_ = ModulePath;
        savedBasePath_ = ModuleBasePath;
        savedCut_ = ModulePathCut;
        winctl::resetRegistry();
        winctl::useInMemoryRegistry();
    }
    void TearDown() override {
        winctl::resetRegistry();
        winctl::resetFileSystem();
        ModulePath = savedPath_;
        ModuleBasePath = savedBasePath_;
        ModulePathCut = savedCut_;
    }

    // Registers the module as if it had been loaded from `reported`.
    static std::int32_t registerFrom(const std::string& reported) {
        winctl::setModuleFileName(reported);
        computeModulePaths(nullptr);
        return registerModule();
    }

    static constexpr const char* kDeviceKey = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx";

private:
    CStrPP savedPath_, savedBasePath_;
    bool savedCut_ = false;
};

// An absolute path of `length` characters: "/", then `fill` (one character in UTF-8), then ".so".
std::string pathOfLength(std::size_t length, const std::string& fill) {
    // Appended piece by piece: "/" + a temporary trips a false overlap warning of GCC 12's optimiser.
    std::string path = "/";
    path += repeated(fill, length - 4);
    path += ".so";
    return path;
}

TEST_F(ModulePathRegistrationTest, APathTheModuleCannotHoldIsRefusedAndNothingIsWritten) {
    // MAX_PATH - 1 bytes of the module's code page fit with their zero, however many bytes their
    // UTF-8 form takes; one more is cut.
    const std::pair<std::string, std::string> registrable[] = {
        {pathOfLength(MAX_PATH - 1, "a"), pathOfLength(MAX_PATH - 1, "a")},
        {"/opt/d \u00fc/Tarnwick.so", "/opt/d \xfc/Tarnwick.so"},
        {pathOfLength(MAX_PATH - 1, "\u00fc"), pathOfLength(MAX_PATH - 1, "\xfc")},
    };
    for (const auto& [reported, path] : registrable) {
        ASSERT_EQ(registerFrom(reported), kRegistrationOk) << reported;
        const auto registered = winctl::values(kDeviceKey);
        ASSERT_FALSE(registered.empty());
        EXPECT_EQ(registered[0].second, winctl::textValue(path)) << reported;
    }

    // Over an existing registration, and into an empty registry. GetModuleFileNameA reports an
    // empty name (and 0) when it cannot have the module's path, or not in the module's code page.
    const std::vector<std::string> refused = {
        pathOfLength(MAX_PATH, "b"),      pathOfLength(MAX_PATH + 1, "b"), pathOfLength(4096, "b"),  "",
        pathOfLength(MAX_PATH, "\u00fc"), "/opt/d \u0101/Tarnwick.so",     "/opt/d \xfc/Tarnwick.so"};
    const std::string before = winctl::registryText();
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(registerFrom(refused[i]), kRegistrationFailed) << i;
        EXPECT_EQ(winctl::registryText(), before) << i;
    }
    for (std::size_t i = 0; i < refused.size(); ++i) {
        winctl::resetRegistry();
        winctl::useInMemoryRegistry();
        const std::string empty = winctl::registryText();
        EXPECT_EQ(registerFrom(refused[i]), kRegistrationFailed) << i;
        EXPECT_EQ(winctl::registryText(), empty) << i;
        EXPECT_FALSE(winctl::keyExists("SOFTWARE")) << i;
        EXPECT_EQ(winctl::openRegistryHandles(), 0) << i;
    }
}

}  // namespace
