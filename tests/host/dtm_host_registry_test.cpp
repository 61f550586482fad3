// dtm-host's registration and the registry file it reads and writes.
#include "host/dtm_host_cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "tests/support/files.h"
#include "tests/support/other_device_registry.h"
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
class DtmHostRegistry : public OtherDeviceRegistry {
protected:
    Result run(const std::string& command) { return dtmHost({command, "--registry", file_.string(), "--json"}); }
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
        const std::string text = regular ? fileBytes(file) : "";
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
                EXPECT_EQ(fileBytes(file), text) << command;
            }
        }
        EXPECT_EQ(fileBytes(victim), "victim\n");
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

// A registry file whose line feeds were all turned into carriage returns (here one that register
// wrote, holding a stored device unlock code, which starts with a comment) is refused by every
// command, naming the file and the line, rather than read as one comment: no answer from the
// delivered codes, and no save that drops the stored ones.
TEST_F(DtmHostRegistry, AFileWhoseLineFeedsBecameCarriageReturnsIsRefused) {
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    ASSERT_EQ(run("register").code, 0);
    std::string text = fileBytes(file_);
    ASSERT_THAT(text, AllOf(StartsWith(";"), HasSubstr("\"DeviceUnlockCode\" = dword 0x00001234\n")));
    std::replace(text.begin(), text.end(), '\n', '\r');
    std::ofstream(file_, std::ios::trunc | std::ios::binary) << text;
    const std::vector<std::vector<std::string>> commands = {{"registry"}, {"show", "RBLockingCode"}, {"register"}};
    for (const std::vector<std::string>& command : commands) {
        for (const char* format : {"", "--json"}) {
            SCOPED_TRACE(command.front() + format);
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--registry", file_.string()});
            if (*format != '\0') args.push_back(format);
            const Result r = dtmHost(args);
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_THAT(r.err, AllOf(StartsWith("dtm-host: "),
                                     HasSubstr("registry file " + file_.string() +
                                               " line 1: carriage return not followed by a line feed")));
            EXPECT_EQ(fileBytes(file_), text);
        }
    }
}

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

// Runs dtm-host in a child process, where the module reads its codes afresh and a command that
// would hang is ended by SIGALRM after a minute rather than stalling the tests; a result that never
// came has code -1. `prepare` runs first in the child. `meanwhile` runs here while the child runs,
// given a descriptor that turns readable when the child is done; it must return then.
Result dtmHostInChild(const std::vector<std::string>& args, const std::function<void()>& prepare = {},
                      const std::function<void(int)>& meanwhile = {}) {
    int result[2];
    if (pipe(result) != 0) return {-1, "", "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(result[0]);
        alarm(60);
        if (prepare) prepare();
        const Result r = dtmHost(args);
        const std::string text = std::to_string(r.code) + " " + std::to_string(r.out.size()) + "\n" + r.out + r.err;
        _exit(write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(result[1]);
    if (child > 0 && meanwhile) meanwhile(result[0]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(result[0]);
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    int code = -1;
    std::size_t outSize = 0, header = 0;
    if (std::sscanf(text.c_str(), "%d %zu\n%zn", &code, &outSize, &header) != 2 || header + outSize > text.size())
        return {-1, "", "no result: wait status " + std::to_string(status)};
    return {code, text.substr(header, outSize), text.substr(header + outSize)};
}

// Holds the writers' lock of a registry file in a process of its own, through the lock file opened
// for reading (all flock needs); as root, a process of another user.
class LockHolder {
public:
    explicit LockHolder(const std::string& lockFile) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release_[1]);
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0))
                _exit(1);
            const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0 || write(ready[1], "r", 1) != 1) _exit(1);
            char end;
            static_cast<void>(read(release_[0], &end, 1));  // until released
            _exit(0);
        }
        close(ready[1]);
        close(release_[0]);
        char got;
        holds_ = pid_ > 0 && read(ready[0], &got, 1) == 1;
        close(ready[0]);
    }
    ~LockHolder() {
        close(release_[1]);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool holds() const { return holds_; }

private:
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holds_ = false;
};

// While another process holds the registry's writers' lock (as root: one of another user, who may
// not even read the registry but may read its lock file, enough to lock it), the commands that
// only read answer at once from the file, and take no lock; register and unregister say on stderr
// that they wait for the lock file, give up at the limit (shortened here), exit 1 naming the file
// with nothing on the output, and change nothing. Once the lock is free, register goes ahead.
TEST_F(DtmHostRegistry, WhileAnotherProcessHoldsTheLockReadsAnswerAndChangesGiveUp) {
    if (moduleStillLoaded()) GTEST_SKIP() << kCodesReadBefore;
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    const std::string file = file_.string(), lockFile = file + ".lock";
    std::ofstream(lockFile) << "";
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(chmod(file_.c_str(), 0600), 0);
    ASSERT_EQ(chmod(lockFile.c_str(), 0644), 0);
    const std::string before = fileBytes(file_);
    const auto shortWait = [] { winctl::setRegistryLockWait(std::chrono::milliseconds(300)); };
    {
        const LockHolder holder(lockFile);
        ASSERT_TRUE(holder.holds());
        Result r = dtmHostInChild({"show", "RBLockingCode", "--registry", file}, shortWait);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("default_value: 4660\n"));
        r = dtmHostInChild({"show", "RBLockingCode", "--json", "--registry", file}, shortWait);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("\"default_value\":4660"));
        r = dtmHostInChild({"registry", "--registry", file}, shortWait);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("\"DeviceUnlockCode\" = dword 0x00001234\n"));

        for (const std::string command : {"register", "unregister"}) {
            for (const char* format : {"", "--json"}) {
                std::vector<std::string> args = {command, "--registry", file};
                if (*format != '\0') args.push_back(format);
                r = dtmHostInChild(args, shortWait);
                EXPECT_EQ(r.code, 1) << command << format;
                EXPECT_EQ(r.out, "") << command << format;
                EXPECT_EQ(r.err, "dtm-host: waiting for the registry's lock file " + lockFile +
                                     ", which another process holds (giving up after 300 ms)\n"
                                     "dtm-host: the module could not " +
                                     command + " (status -2147220991): cannot lock the registry file " + file +
                                     ": its lock file " + lockFile +
                                     " is held by another process; gave up after 300 ms\n")
                    << command << format;
            }
        }
        EXPECT_EQ(fileBytes(file_), before);
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            EXPECT_TRUE(entry.path() == file_ || entry.path() == lockFile) << entry.path();
    }
    const Result r = dtmHostInChild({"register", "--registry", file}, shortWait);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// Root reading another user's private registry leaves nothing in their folder, and root changing
// it leaves everything there theirs: no lock file of root's that the owner could not open, which
// would lock them out of changing their own registry. As root only, which can act as another user.
TEST_F(DtmHostRegistry, RootLeavesAnotherUsersRegistryTheirs) {
    if (geteuid() != 0) GTEST_SKIP() << "acts as another user, which needs root";
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    for (const auto& made : {folder_, file_}) ASSERT_EQ(chown(made.c_str(), kAnotherUser, kAnotherUser), 0);
    ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
    ASSERT_EQ(chmod(file_.c_str(), 0600), 0);
    Result r = dtmHost({"show", "RBLockingCode", "--registry", file_.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    r = dtmHost({"registry", "--registry", file_.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path(), file_) << "a read left this in the folder";

    r = dtmHost({"register", "--registry", file_.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        struct stat made {};
        ASSERT_EQ(lstat(entry.path().c_str(), &made), 0);
        EXPECT_EQ(made.st_uid, kAnotherUser) << entry.path();
    }
    constexpr int kModuleOutOfReach = 77;
    const int status = runAsAnotherUser([&] {
        if (access(defaultModulePath().c_str(), R_OK) != 0) return kModuleOutOfReach;
        if (dtmHost({"unregister", "--registry", file_.string()}).code != 0) return 2;
        return dtmHost({"register", "--registry", file_.string()}).code == 0 ? 0 : 3;
    });
    if (WIFEXITED(status) && WEXITSTATUS(status) == kModuleOutOfReach)
        GTEST_SKIP() << "the built module is out of reach of uid " << kAnotherUser;
    EXPECT_TRUE(exitedWithZero(status)) << "wait status " << status << ", step " << (status >> 8);
}

// Answers the permission requests of a fanotify watch while a child runs, until `done` turns
// readable: `allow` says for each whether the open may go ahead (refused ones fail with EPERM).
void answerOpens(int watch, int done, const std::function<bool()>& allow) {
    while (true) {
        pollfd waits[] = {{watch, POLLIN, 0}, {done, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
        if ((waits[0].revents & POLLIN) != 0) {
            alignas(fanotify_event_metadata) char buffer[4096];
            ssize_t got = read(watch, buffer, sizeof buffer);
            auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
            for (; got > 0 && FAN_EVENT_OK(event, got); event = FAN_EVENT_NEXT(event, got)) {
                const fanotify_response answer{event->fd, allow() ? __u32{FAN_ALLOW} : __u32{FAN_DENY}};
                static_cast<void>(write(watch, &answer, sizeof answer));
                if (event->fd >= 0) close(event->fd);
            }
        }
        if ((waits[1].revents & (POLLIN | POLLHUP)) != 0) return;
    }
}

// A registry read that fails while the command runs, after the check before it, fails the command:
// exit 1 with the file and the reason on stderr, and nothing on the output (text or JSON), as the
// answer came from the delivered codes. Here every open of the file after the check's is refused,
// through a permission watch on it (fanotify, which needs root).
TEST_F(DtmHostRegistry, ARegistryReadThatFailsDuringTheCommandFailsIt) {
    if (moduleStillLoaded()) GTEST_SKIP() << kCodesReadBefore;
    std::ofstream(file_, std::ios::app) << kStoredUnlockCode;
    const int watch = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    if (watch < 0) GTEST_SKIP() << "no permission watch on files here: " << std::strerror(errno);
    ASSERT_EQ(fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, file_.c_str()), 0);
    // This process opens no file of the folder while the watch is on: it would wait for itself.
    for (const char* format : {"", "--json"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = {"show", "RBLockingCode", "--registry", file_.string()};
        if (*format != '\0') args.push_back(format);
        int opens = 0;
        const Result r =
            dtmHostInChild(args, {}, [&](int done) { answerOpens(watch, done, [&] { return ++opens == 1; }); });
        EXPECT_GE(opens, 2);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "dtm-host: cannot read the registry file " + file_.string() + ": Operation not permitted\n");
    }
    close(watch);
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
    const std::string before = fileBytes(file_);
    const std::string module = fileBytes(fs::canonical(defaultModulePath()));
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
        for (const json& r : json::parse(fileBytes(results))) {
            EXPECT_EQ(r["code"], 1);
            EXPECT_EQ(r["out"], "");
            EXPECT_EQ(r["err"], c.err);
        }
        EXPECT_EQ(fileBytes(file_), before);
    }
}

// A registration whose save fails (here: the file may not grow) fails, though the module reports
// success: the registry saves only when the module closes its last handle. It prints no status,
// as text or JSON, only the reason. The process exits with 1 (text) or 2 (JSON) for the first
// run that printed a status, 3 or 4 for one that did not fail naming the file.
TEST_F(DtmHostRegistry, ARegistrationThatCannotBeSavedFails) {
    const std::string before = fileBytes(file_);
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
    EXPECT_EQ(fileBytes(file_), before);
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
    EXPECT_THAT(fileBytes(folder_ / "reg"), HasSubstr("DLLPATH"));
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
            EXPECT_THAT(fileBytes(c.file), HasSubstr("DLLPATH"));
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
