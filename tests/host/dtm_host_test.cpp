// dtm-host's commands, driven in-process as a person would run them.
#include "host/dtm_host_cli.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/reference_host.h"
#include "platform/win/win_control.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result dtmHost(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = runDtmHost(args, out, err);
    return {code, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

#define EXPECT_CONTAINS(text, part) EXPECT_TRUE(contains(text, part)) << "missing " << (part) << " in\n" << (text)
#define EXPECT_LACKS(text, part) EXPECT_FALSE(contains(text, part)) << "unexpected " << (part) << " in\n" << (text)

TEST(DtmHost, InfoAnswersEveryConstantAndEveryMenuKind) {
    const Result r = dtmHost({"info", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_CONTAINS(r.out, "\"manufacturer_name\":\"Quorvane\"");
    EXPECT_CONTAINS(r.out, "\"device_name\":\"Echovant S / TLX 40 / DP / V1.01.xx\"");
    EXPECT_CONTAINS(r.out, "\"module_path\":\"" + std::filesystem::canonical(defaultModulePath()).string() + "\"");
    const std::size_t menusAt = r.out.find("\"menu_names\":{");
    ASSERT_NE(menusAt, std::string::npos);
    const std::string menus = r.out.substr(menusAt, r.out.find('}', menusAt) - menusAt);
    std::vector<std::string> kinds;
    for (int kind = 0; kind <= 15; ++kind) kinds.push_back(std::to_string(kind));
    for (int kind = 10001; kind <= 10007; ++kind) kinds.push_back(std::to_string(kind));
    for (const std::string& kind : kinds) EXPECT_CONTAINS(menus, "\"" + kind + "\":\"");
    EXPECT_CONTAINS(menus, "\"0\":\"ReadFromDeviceMenu\"");
    EXPECT_CONTAINS(menus, "\"10007\":\"DTM_trend_menu\"");
    EXPECT_LACKS(menus, "\"16\":");
    EXPECT_LACKS(menus, "\"10008\":");
}

TEST(DtmHost, CategoriesCoverTheWholeTable) {
    const Result r = dtmHost({"categories", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"count\":11413");
    EXPECT_CONTAINS(r.out, "\"11409\":4");
    EXPECT_CONTAINS(r.out, "\"1664\":3");
    EXPECT_LACKS(r.out, "\"0\":");  // only the non-zero categories are listed
}

TEST(DtmHost, BuildCountsEveryItemByKind) {
    const Result r = dtmHost({"build", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"items\":11412");
    EXPECT_CONTAINS(r.out,
                    "\"kinds\":{\"variable\":4354,\"command\":5482,\"menu\":864,\"method\":160,\"refresh\":328,"
                    "\"unit\":91,\"collection\":89,\"item_array\":21,\"block\":23}");
    EXPECT_CONTAINS(r.out, "\"dependency_sets\":4354");
}

TEST(DtmHost, ShowFindsAnItemByIdOrByName) {
    const Result byId = dtmHost({"show", "27", "--json"});
    const Result byName = dtmHost({"show", "profile_phys_block", "--json"});
    ASSERT_EQ(byId.code, 0) << byId.err;
    EXPECT_EQ(byName.code, 0) << byName.err;
    EXPECT_CONTAINS(byId.out, "\"id\":27,\"name\":\"profile_phys_block\",\"kind\":\"block\"");
    EXPECT_EQ(byName.out, byId.out);

    const Result text = dtmHost({"show", "profile_phys_block"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_CONTAINS(text.out, "id: 27");
}

TEST(DtmHost, ValidAnswersForAVariable) {
    const Result r = dtmHost({"valid", "__LWR__phys_device_man_id", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"id\":1,");
    EXPECT_CONTAINS(r.out, "\"valid\":true");
}

TEST(DtmHost, ResourcesListsEveryResourceAndWritesPicturesThatOpen) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("dtm_host_test_resources_" + std::to_string(getpid()));
    const Result r = dtmHost({"resources", "--json", "--out", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* entry : {"{\"type\":2,\"type_name\":\"RT_BITMAP\",\"id\":103,\"language\":1031,",
                              "{\"type\":2,\"type_name\":\"RT_BITMAP\",\"id\":104,\"language\":1031,",
                              "{\"type\":14,\"type_name\":\"RT_GROUP_ICON\",\"id\":102,\"language\":1031,\"size\":20}",
                              "{\"id\":1000,\"text\":\"QUORVANE\"}", "\"file_version\":\"1.5.155.349\"",
                              "\"string_table\":\"040704b0\"", "\"ProductName\":\"Quillfen generated DTM\"",
                              "\"OLESelfRegister\":\"\""})
        EXPECT_CONTAINS(r.out, entry);
    EXPECT_LACKS(r.out, "\"id\":101,");

    // A .bmp: BITMAPFILEHEADER ("BM", file size, pixels after header and palette); an .ico: ICONDIR
    // and one 16-byte entry whose image starts right after it.
    auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto u32 = [](const std::string& b, std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
        return v;
    };
    for (const char* name : {"bitmap-103.bmp", "bitmap-104.bmp"}) {
        const std::string bmp = bytes(dir / name);
        ASSERT_GT(bmp.size(), 54u) << name;
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(u32(bmp, 2), bmp.size());
        EXPECT_EQ(u32(bmp, 10), 14u + 40u + 1024u);
        EXPECT_CONTAINS(r.out, (dir / name).string());
    }
    const std::string ico = bytes(dir / "icon-102.ico");
    ASSERT_GT(ico.size(), 22u);
    EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(u32(ico, 6 + 8), ico.size() - 22);  // image size
    EXPECT_EQ(u32(ico, 6 + 12), 22u);             // image offset
    EXPECT_EQ(u32(ico, 22), 40u);                 // the image's BITMAPINFOHEADER
    std::filesystem::remove_all(dir);

    const Result text = dtmHost({"resources"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_CONTAINS(text.out, "RT_GROUP_ICON (14)    102  0x0407 German (Germany)");
    EXPECT_CONTAINS(text.out, "1000  \"QUORVANE\"");
    EXPECT_CONTAINS(text.out, "file version     1.5.155.349");
    EXPECT_CONTAINS(text.out, "\\StringFileInfo\\040704b0\\");
    EXPECT_LACKS(text.out, "written:");
}

TEST(DtmHost, MistakesExitNonZeroWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"show", "no_such_item"}, 2, "unknown item 'no_such_item'"},
        {{"show", "11413"}, 2, "unknown item '11413'"},
        {{"show", "0"}, 2, "unknown item '0'"},
        {{"show", "27", "--set", "no_equals_sign"}, 2, "malformed --set 'no_equals_sign': want NAME=VALUE"},
        {{"show", "27", "--set", "=5"}, 2, "malformed --set '=5'"},
        {{"show", "27", "--set", "no_such_item=5"}, 2, "unknown item 'no_such_item'"},
        {{"valid", "read__LWR__phys_device_man_id"}, 2, "'read__LWR__phys_device_man_id' is a command"},
        {{"valid", "27"}, 2, "'27' is a block"},
        {{"run", "MenuProfile"}, 2, "'MenuProfile' is not a method"},
        {{"show"}, 2, "show needs at least one item"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"--json"}, 2, "no command given"},
        {{"info", "--bogus"}, 2, "unknown option --bogus"},
        {{"run", "meth_Dummy", "--argument", "x1"}, 2, "malformed --argument: 'x1'"},
        {{"run", "meth_Dummy", "--fail", "commitValues"}, 2, "--fail names no fallible runtime operation: 'commitValues'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:two"}, 2, "malformed --fail call number: 'two'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:0"}, 2, "--fail call number must be 1 or more: '0'"},
        {{"run", "meth_Dummy", "--fail", "callBuiltin:-1"}, 2, "--fail call number must be 1 or more: '-1'"},
        {{"info", "--module", "/nonexistent/Tarnwick.so"}, 1, "cannot load module /nonexistent/Tarnwick.so"},
    };
    for (const Case& c : cases) {
        const Result r = dtmHost(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.front() << " " << r.err;
        EXPECT_CONTAINS(r.err, "dtm-host: " + c.message);
        EXPECT_EQ(r.out, "") << c.args.front();
    }
}

// Registration against a registry file (in a folder of its own) that already holds another
// device's key.
class DtmHostRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dtm_host_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ / "registry";
        std::ofstream(file_) << kOtherDevice;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        winctl::resetRegistry();
    }
    Result run(const std::string& command) { return dtmHost({command, "--registry", file_.string(), "--json"}); }
    std::string fileText(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static constexpr const char* kOtherDevice =
        "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device]\n\"DLLPATH\" = sz \"/opt/other.so\"\n";
    std::filesystem::path folder_, file_;
};

TEST_F(DtmHostRegistry, RegisterWritesTheKeyAndUnregisterRemovesOnlyIt) {
    const std::string deviceKey = "{\"name\":\"Echovant S / TLX 40 / DP / V1.01.xx\"";
    const std::string modulePath = std::filesystem::canonical(defaultModulePath()).string();

    Result r = run("register");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "{\"status\":0}\n");
    r = run("registry");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, deviceKey);
    EXPECT_CONTAINS(r.out, "{\"name\":\"DLLPATH\",\"type\":1,");
    EXPECT_CONTAINS(r.out, "\"text\":\"" + modulePath + "\"");
    EXPECT_CONTAINS(r.out, "\"text\":\"Level (Ultrasonic)\"");
    EXPECT_CONTAINS(r.out, "{\"name\":\"TechnicalDescription\",\"type\":1,");
    EXPECT_CONTAINS(r.out, "{\"name\":\"BottomBarStyle\",\"type\":4,\"data\":\"01000000\"}");
    EXPECT_CONTAINS(r.out, "{\"name\":\"WriteNotAvailableVariablesToDevice\",\"type\":4,\"data\":\"01000000\"}");
    EXPECT_CONTAINS(r.out, "\"name\":\"Other device\"");

    r = run("unregister");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "{\"status\":0}\n");
    r = run("registry");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_LACKS(r.out, deviceKey);
    EXPECT_LACKS(r.out, "BottomBarStyle");
    EXPECT_CONTAINS(r.out, "{\"name\":\"Z27\"");
    EXPECT_CONTAINS(r.out, "\"name\":\"Other device\"");
    EXPECT_CONTAINS(r.out, "\"text\":\"/opt/other.so\"");

    r = run("unregister");  // nothing left to remove
    EXPECT_EQ(r.code, 0) << r.err;
}

// A registry file that cannot be used fails every registry command with the reason, and nothing is
// written over it or through it; a link at the old fixed temporary name is not followed.
TEST_F(DtmHostRegistry, UnusableFilesFailAndAreLeftAsTheyWere) {
    const std::filesystem::path victim = folder_ / "victim";
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> plant;  // the registry file to use
        const char* reason;  // empty: register works
    };
    const Case cases[] = {
        {"malformed", [](const auto& f) { std::ofstream(f) << "[A]\nnot a value\n"; return f; }, "line 2: expected"},
        {"link", [&](const auto& f) { std::filesystem::create_symlink(victim, f); return f; }, "is a symbolic link; refused"},
        {"directory", [](const auto& f) { std::filesystem::create_directory(f); return f; }, "is a directory; refused"},
        {"FIFO", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }, "is not a regular file; refused"},
        {"device", [](const auto&) { return std::filesystem::path("/dev/null"); }, "is not a regular file; refused"},
        {"link at FILE.tmp", [&](const auto& f) { std::filesystem::create_symlink(victim, f.string() + ".tmp"); return f; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directory(folder_);
        std::ofstream(victim) << "victim\n";
        const std::filesystem::path file = c.plant(folder_ / "registry");
        const auto type = std::filesystem::symlink_status(file).type();
        const bool regular = type == std::filesystem::file_type::regular;
        const std::string text = regular ? fileText(file) : "";
        for (const char* command : {"registry", "register", "unregister"}) {
            const Result r = dtmHost({command, "--registry", file.string()});
            if (*c.reason == '\0') {
                EXPECT_EQ(r.code, 0) << command << r.err;
                continue;
            }
            EXPECT_EQ(r.code, 1) << command;
            EXPECT_CONTAINS(r.err, "dtm-host: ");
            EXPECT_CONTAINS(r.err, c.reason);
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << command;
            if (regular) {
                EXPECT_EQ(fileText(file), text) << command;
            }
        }
        EXPECT_EQ(fileText(victim), "victim\n");
    }
}

// Runs in separate processes at once on one file: every register and unregister succeeds, and the
// other device's key is never lost.
TEST_F(DtmHostRegistry, ParallelRunsAllSucceed) {
    constexpr int kRuns = 24;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kRuns; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(3);  // wait until every run is ready
            _exit(run(i % 2 == 0 ? "register" : "unregister").code);
        }
        children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const Result r = run("registry");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"name\":\"Other device\"");
    EXPECT_CONTAINS(r.out, "\"text\":\"/opt/other.so\"");
}

TEST_F(DtmHostRegistry, ABareFileNameLiesInTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    const Result r = dtmHost({"register", "--registry", "reg"});
    std::filesystem::current_path(before);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(fileText(folder_ / "reg"), "DLLPATH");
}

// Without --registry the file lives in the user's private state folder, made 0700; a folder that
// others can write to or that is a link is refused, and without HOME and XDG_STATE_HOME there is no
// default at all.
TEST_F(DtmHostRegistry, TheDefaultFileLivesInAPrivateFolder) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::optional<std::string> state, home;
        std::function<void()> prepare;
        std::string file;     // the registry file written, or empty
        std::string refusal;  // the error, or empty
    };
    const std::string f = folder_.string();
    const Case cases[] = {
        {"state home", f + "/state", f + "/home", [] {}, f + "/state/dtm-host/registry", ""},
        {"home", std::nullopt, f + "/home", [] {}, f + "/home/.local/state/dtm-host/registry", ""},
        {"relative state home", "state", f + "/home", [] {}, f + "/home/.local/state/dtm-host/registry", ""},
        {"neither", std::nullopt, std::nullopt, [] {}, "", "neither XDG_STATE_HOME (an absolute path) nor HOME is set"},
        {"shared folder", f + "/shared", std::nullopt,
         [&] {
             fs::create_directories(folder_ / "shared" / "dtm-host");
             fs::permissions(folder_ / "shared" / "dtm-host", fs::perms::all);
         },
         "", "is not a private folder of this user"},
        {"linked folder", f + "/linked", std::nullopt,
         [&] {
             fs::create_directories(folder_ / "linked");
             fs::create_directory_symlink(folder_, folder_ / "linked" / "dtm-host");
         },
         "", "is not a private folder of this user"},
    };
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    const std::optional<std::string> state = saved("XDG_STATE_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("XDG_STATE_HOME", c.state);
        put("HOME", c.home);
        c.prepare();
        const Result written = dtmHost({"register"});
        const Result shown = dtmHost({"registry"});
        if (c.refusal.empty()) {
            EXPECT_EQ(written.code, 0) << written.err;
            EXPECT_EQ(shown.code, 0) << shown.err;
            EXPECT_CONTAINS(fileText(c.file), "DLLPATH");
            for (fs::path folder = fs::path(c.file).parent_path(); folder != folder_; folder = folder.parent_path())
                EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        } else {
            EXPECT_EQ(written.code, 1);
            EXPECT_EQ(shown.code, 1);
            EXPECT_CONTAINS(written.err, c.refusal);
            EXPECT_CONTAINS(shown.err, c.refusal);
        }
    }
    put("XDG_STATE_HOME", state);
    put("HOME", home);
}

}  // namespace
