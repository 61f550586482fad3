// dtm-host's registration and the registry file it reads and writes.
#include "host/dtm_host_cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
#include "tests/support/dtm_host_runs.h"
#include "tests/support/processes.h"

namespace {

using Result = DtmHostResult;

using json = nlohmann::ordered_json;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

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

// A key of the registry's JSON view, by the names on its path below HKEY_LOCAL_MACHINE; null if missing.
json keyAt(const json& tree, const std::vector<std::string>& path) {
    const json* key = &tree;
    for (const std::string& name : path) {
        const json* next = nullptr;
        for (const json& sub : (*key)["subkeys"])
            if (sub["name"] == name) next = &sub;
        if (next == nullptr) return nullptr;
        key = next;
    }
    return *key;
}

const std::vector<std::string> kDevices = {"SOFTWARE", "Quillfen", "PB", "DTMs", "Z27"};

std::vector<std::string> below(std::vector<std::string> path, const std::string& name) {
    path.push_back(name);
    return path;
}

TEST_F(DtmHostRegistry, RegisterWritesTheKeyAndUnregisterRemovesOnlyIt) {
    const std::vector<std::string> device = below(kDevices, "Echovant S / TLX 40 / DP / V1.01.xx");
    const std::string modulePath = std::filesystem::canonical(defaultModulePath()).string();

    Result r = run("register");
    EXPECT_EQ(parsed(r), json({{"status", 0}}));
    json key = keyAt(parsed(run("registry")), device);
    ASSERT_TRUE(key.is_object());
    EXPECT_THAT(
        key["values"],
        AllOf(Contains(Has(json{{"name", "DLLPATH"}, {"type", 1}, {"text", modulePath}})),
              Contains(Has(json{{"type", 1}, {"text", "Level (Ultrasonic)"}})),
              Contains(Has(json{{"name", "TechnicalDescription"}, {"type", 1}})),
              Contains(json{{"name", "BottomBarStyle"}, {"type", 4}, {"data", "01000000"}}),
              Contains(json{{"name", "WriteNotAvailableVariablesToDevice"}, {"type", 4}, {"data", "01000000"}})));
    EXPECT_TRUE(keyAt(parsed(run("registry")), below(kDevices, "Other device")).is_object());

    r = run("unregister");
    EXPECT_EQ(parsed(r), json({{"status", 0}}));
    const json tree = parsed(run("registry"));
    EXPECT_TRUE(keyAt(tree, device).is_null());
    EXPECT_THAT(keyAt(tree, below(kDevices, "Other device"))["values"],
                ElementsAre(Has(json{{"name", "DLLPATH"}, {"text", "/opt/other.so"}})));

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
        const char* reason;                                                        // empty: register works
    };
    // clang-format off
    const Case cases[] = {
        {"malformed", [](const auto& f) { std::ofstream(f) << "[A]\nnot a value\n"; return f; }, "line 2: expected"},
        {"link", [&](const auto& f) { std::filesystem::create_symlink(victim, f); return f; }, "is a symbolic link; refused"},
        {"directory", [](const auto& f) { std::filesystem::create_directory(f); return f; }, "is a directory; refused"},
        {"FIFO", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }, "is not a regular file; refused"},
        {"device", [](const auto&) { return std::filesystem::path("/dev/null"); }, "is not a regular file; refused"},
        {"path under a file", [](const auto& f) { std::ofstream(f) << "[A]\n"; return f / "registry"; }, "Not a directory"},
        {"link at FILE.tmp", [&](const auto& f) { std::filesystem::create_symlink(victim, f.string() + ".tmp"); return f; }, ""},
    };
    // clang-format on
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
            EXPECT_THAT(r.err,
                        AllOf(StartsWith("dtm-host: "), HasSubstr(c.reason), Not(HasSubstr("filesystem error"))));
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << command;
            if (regular) {
                EXPECT_EQ(fileText(file), text) << command;
            }
        }
        EXPECT_EQ(fileText(victim), "victim\n");
    }
}

// The commands that let the module read its codes refuse a registry file that cannot be one, naming
// the file and the reason, rather than letting the module fall back to its delivered codes; a file
// that does not exist yet is an empty registry.
TEST_F(DtmHostRegistry, EveryCommandRefusesAnUnusableRegistryFile) {
    // clang-format off
    const std::pair<const char*, std::function<std::filesystem::path(const std::filesystem::path&)>> cases[] = {
        {"line 2: expected", [](const auto& f) { std::ofstream(f) << "[A]\nnot a value\n"; return f; }},
        {"is a directory; refused", [](const auto& f) { std::filesystem::create_directory(f); return f; }},
        {"is a symbolic link; refused", [&](const auto& f) { std::filesystem::create_symlink(file_, f); return f; }},
        {"is not a regular file; refused", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }},
        {"Not a directory", [](const auto& f) { std::ofstream(f) << "[A]\n"; return f / "registry"; }},
    };
    // clang-format on
    const std::vector<std::vector<std::string>> commands = {{"info"},       {"categories"}, {"build"},
                                                            {"show", "27"}, {"valid", "1"}, {"run", "meth_Dummy"}};
    for (const auto& [reason, plant] : cases) {
        SCOPED_TRACE(reason);
        const std::filesystem::path file = plant(folder_ / "unusable");
        for (std::vector<std::string> args : commands) {
            args.insert(args.end(), {"--registry", file.string()});
            const Result r = dtmHost(args);
            EXPECT_EQ(r.code, 1) << args.front();
            EXPECT_THAT(r.err, AllOf(StartsWith("dtm-host: "), HasSubstr(file.string()), HasSubstr(reason)));
            EXPECT_EQ(r.out, "");
        }
        std::filesystem::remove_all(folder_ / "unusable");
    }
    for (std::vector<std::string> args : commands) {
        args.insert(args.end(), {"--registry", (folder_ / "not yet").string()});
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << args.front() << r.err;
    }
}

// The module reads its codes once per process. Where it stays loaded after dlclose (as in the
// sanitizer builds), it keeps the codes an earlier test in this process had it read, so a test of
// what it reads means something only in a process of its own (as ctest runs each test).
bool moduleStillLoaded() {
    void* handle = dlopen(defaultModulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

constexpr const char* kCodesReadBefore = "the module stayed loaded with the codes an earlier test had it read";

constexpr const char* kStoredUnlockCode =
    "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx]\n"
    "\"DeviceUnlockCode\" = dword 0x00001234\n";

// Reading the codes needs no write access: another user, who may read root's registry file but not
// write its folder (so cannot take the writers' lock), gets the stored device unlock code. As root
// only, which can run dtm-host as another user.
TEST_F(DtmHostRegistry, AnotherUserReadsTheCodesOfARootOwnedFile) {
    if (geteuid() != 0) GTEST_SKIP() << "runs dtm-host as another user, which needs root";
    if (moduleStillLoaded()) GTEST_SKIP() << kCodesReadBefore;
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(chmod(file_.c_str(), 0644), 0);
    constexpr int kModuleOutOfReach = 77;
    const int status = runAsAnotherUser([&] {
        if (access(defaultModulePath().c_str(), R_OK) != 0) return kModuleOutOfReach;
        const Result r = dtmHost({"show", "RBLockingCode", "--json", "--registry", file_.string()});
        if (r.code != 0) return 2;
        return json::parse(r.out)[0]["type"]["default_value"] == 0x1234 ? 0 : 3;
    });
    if (WIFEXITED(status) && WEXITSTATUS(status) == kModuleOutOfReach)
        GTEST_SKIP() << "the built module is out of reach of uid " << kAnotherUser;
    EXPECT_TRUE(exitedWithZero(status)) << "wait status " << status;
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".lock"));
}

// A registry read that fails while the command runs, after the check before it, fails the command
// with the file and the reason rather than letting the module use its delivered codes. Here the
// file turns malformed while the command waits for the writers' lock that this test holds.
TEST_F(DtmHostRegistry, ARegistryReadThatFailsDuringTheCommandFailsIt) {
    if (moduleStillLoaded()) GTEST_SKIP() << kCodesReadBefore;
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    const int lock = open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(lock);
        close(report[0]);
        const Result r = dtmHost({"show", "RBLockingCode", "--registry", file_.string()});
        const std::string text = std::to_string(r.code) + " " + r.err;
        _exit(write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(report[1]);
    // Until the command waits for the lock (listed in /proc/locks as waiting), or has ended.
    const std::string waiter = std::string(" ") + std::to_string(child) + ' ';
    bool waiting = false;
    for (int i = 0; i < 12000 && !waiting && waitpid(child, nullptr, WNOHANG) == 0; ++i) {
        std::ifstream locks("/proc/locks");
        for (std::string line; !waiting && std::getline(locks, line);)
            waiting = line.find("-> FLOCK") != std::string::npos && line.find(waiter) != std::string::npos;
        if (!waiting) usleep(5000);
    }
    EXPECT_TRUE(waiting) << "dtm-host never waited for the registry file's lock";
    std::ofstream(file_, std::ios::trunc) << "[A]\nnot a value\n";
    flock(lock, LOCK_UN);
    close(lock);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    waitpid(child, nullptr, 0);
    EXPECT_THAT(text,
                AllOf(StartsWith("1 dtm-host: registry file " + file_.string() + " line 2: expected"), EndsWith("\n")));
}

// unregister fails on a module key that holds a subkey, and says so.
TEST_F(DtmHostRegistry, UnregisterNamesTheSubkeysItCannotRemove) {
    ASSERT_EQ(run("register").code, 0);
    std::ofstream(file_, std::ios::app)
        << "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx\\Extra]\n";
    const Result r = run("unregister");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "dtm-host: the module could not unregister (status -2147220991): its key "
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx has "
              "subkeys (Extra); a key with subkeys is not removed: remove them first\n");
}

// A chain of folders below `base`, each named by 200 of one letter, `levels` deep: deeper than
// PATH_MAX for 21 levels. Made, filled and removed through descriptors, as no path that long can
// be handed to a system call.
class DeepFolder {
public:
    DeepFolder(const std::filesystem::path& base, int levels) {
        int at = ::open(base.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < levels && at >= 0; ++i) {
            const std::string name(200, static_cast<char>('a' + i));
            ::mkdirat(at, name.c_str(), 0700);
            parents_.emplace_back(at, name);
            at = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY);
        }
        deepest_ = at;
    }
    ~DeepFolder() {
        for (const std::string& file : files_) ::unlinkat(deepest_, file.c_str(), 0);
        if (deepest_ >= 0) ::close(deepest_);
        for (auto parent = parents_.rbegin(); parent != parents_.rend(); ++parent) {
            ::unlinkat(parent->first, parent->second.c_str(), AT_REMOVEDIR);
            ::close(parent->first);
        }
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // The deepest folder; -1 when it could not be made.
    int descriptor() const { return deepest_; }
    // Writes a file of `bytes` into the deepest folder.
    bool put(const std::string& name, const std::string& bytes) {
        const int fd = ::openat(deepest_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return false;
        files_.push_back(name);
        const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        return ::close(fd) == 0 && written;
    }

private:
    std::vector<std::pair<int, std::string>> parents_;  // each folder's parent and its name there
    std::vector<std::string> files_;
    int deepest_ = -1;
};

// register refuses a module whose path it cannot hold, as the module does (status and reason on
// stderr, nothing on the output), and leaves a good registration as it was. Each run goes in a
// process of its own: it loads its own copy of the module, which finds its path when loaded.
TEST_F(DtmHostRegistry, ARegistrationOfAPathTheModuleCannotHoldFailsAndSaysWhy) {
    namespace fs = std::filesystem;
    ASSERT_EQ(run("register").code, 0);
    const std::string before = fileText(file_);
    const std::string module = fileText(fs::canonical(defaultModulePath()));
    // Deeper than PATH_MAX, run from there: the module cannot find its own path.
    DeepFolder deep(folder_, 21);
    ASSERT_TRUE(deep.put("Tarnwick.so", module));
    // MAX_PATH bytes and more: the module's buffer holds it cut.
    const fs::path longFolder = folder_ / std::string(240, 'l');
    fs::create_directory(longFolder);
    const std::string longPath = (longFolder / "Tarnwick.so").string();
    ASSERT_GE(longPath.size(), MAX_PATH);
    std::ofstream(longPath, std::ios::binary) << module;

    const std::string refused = "dtm-host: the module could not register (status -2147220991): ";
    struct Case {
        const char* what;
        int folder;  // the current folder of the run; -1: the test's own
        std::string module, err;
    };
    const Case cases[] = {
        {"deeper than PATH_MAX", deep.descriptor(), "Tarnwick.so",
         refused + "it could not find the path of its own file ./Tarnwick.so (resolving it fails: File name too "
                   "long), so it has no path to register\n"},
        {"longer than MAX_PATH", -1, longPath,
         refused + "its path " + longPath + " is " + std::to_string(longPath.size()) +
             " bytes long, longer than the module can hold (259 bytes at most)\n"},
    };
    const fs::path results = folder_ / "results";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> statuses = runAtOnce(1, [&](int) {
            if (c.folder >= 0 && ::fchdir(c.folder) != 0) return 1;
            json runs = json::array();
            for (const bool asJson : {false, true}) {
                std::vector<std::string> args = {"register", "--module", c.module, "--registry", file_.string()};
                if (asJson) args.push_back("--json");
                const Result r = dtmHost(args);
                runs.push_back({{"code", r.code}, {"out", r.out}, {"err", r.err}});
            }
            std::ofstream(results) << runs.dump();
            return 0;
        });
        ASSERT_TRUE(exitedWithZero(statuses.front())) << statuses.front();
        for (const json& r : json::parse(fileText(results))) {
            EXPECT_EQ(r["code"], 1);
            EXPECT_EQ(r["out"], "");
            EXPECT_EQ(r["err"], c.err);
        }
        EXPECT_EQ(fileText(file_), before);
    }
}

// A registration whose save fails (here: the file may not grow) fails, though the module reports
// success: the registry saves only when the module closes its last handle. It prints no status,
// as text or JSON, only the reason. The process exits with 1 (text) or 2 (JSON) for the first
// run that printed a status, 3 or 4 for one that did not fail naming the file.
TEST_F(DtmHostRegistry, ARegistrationThatCannotBeSavedFails) {
    const std::string before = fileText(file_);
    const std::vector<int> statuses = runAtOnce(1, [&](int) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size(), before.size()};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (const bool asJson : {false, true}) {
            std::vector<std::string> args = {"register", "--registry", file_.string()};
            if (asJson) args.push_back("--json");
            const Result r = dtmHost(args);
            if (!r.out.empty()) return asJson ? 2 : 1;
            if (r.code != 1 ||
                r.err != "dtm-host: cannot write the registry file " + file_.string() + ": File too large\n")
                return asJson ? 4 : 3;
        }
        return 0;
    });
    EXPECT_TRUE(exitedWithZero(statuses.front())) << statuses.front();
    EXPECT_EQ(fileText(file_), before);
}

// Runs in separate processes at once on one file: every register and unregister succeeds, and the
// other device's key is never lost.
TEST_F(DtmHostRegistry, ParallelRunsAllSucceed) {
    constexpr int kRuns = 24;
    for (const int status : runAtOnce(kRuns, [&](int i) { return run(i % 2 == 0 ? "register" : "unregister").code; }))
        EXPECT_TRUE(exitedWithZero(status)) << status;
    EXPECT_THAT(keyAt(parsed(run("registry")), below(kDevices, "Other device"))["values"],
                ElementsAre(Has(json{{"name", "DLLPATH"}, {"text", "/opt/other.so"}})));
}

TEST_F(DtmHostRegistry, ABareFileNameLiesInTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    const Result r = dtmHost({"register", "--registry", "reg"});
    std::filesystem::current_path(before);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(fileText(folder_ / "reg"), HasSubstr("DLLPATH"));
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
            EXPECT_THAT(fileText(c.file), HasSubstr("DLLPATH"));
            for (fs::path folder = fs::path(c.file).parent_path(); folder != folder_; folder = folder.parent_path())
                EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        } else {
            EXPECT_EQ(written.code, 1);
            EXPECT_EQ(shown.code, 1);
            EXPECT_THAT(written.err, HasSubstr(c.refusal));
            EXPECT_THAT(shown.err, HasSubstr(c.refusal));
        }
    }
    put("XDG_STATE_HOME", state);
    put("HOME", home);
}

}  // namespace
