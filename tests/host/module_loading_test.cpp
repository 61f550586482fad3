// Loading a module by path: what a path names, and what is never handed to the loader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "host/dtm_host_cli.h"
#include "host/reference_host.h"
#include "tests/support/dtm_host_runs.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

using Result = DtmHostResult;

// The message of loading `path`, or "loaded".
std::string loading(const std::string& path) {
    try {
        LoadedModule module(path);
        return "loaded";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Runs `work` in a thread of its own. Should it still wait after 30 s (the loader blocked opening the
// FIFO for reading), the test fails and a writer opening the FIFO sets the reader free.
template <class Work>
auto withoutHangingOn(const std::filesystem::path& fifo, Work work) {
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        ADD_FAILURE() << "blocked on the FIFO " << fifo;
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    return result.get();
}

// A folder of the test's own, the current folder while the test runs.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/module_loading_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        builtModule_ = std::filesystem::canonical(defaultModulePath());
        ASSERT_EQ(mkfifo("fifo", 0600), 0);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
    std::filesystem::path builtModule_;
};

TEST_F(ModuleLoading, OnlyARegularFileIsHandedToTheLoader) {
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("fifo", "link-to-fifo");
    std::filesystem::create_symlink(builtModule_, "link-to-module.so");
    const std::string fifo = (folder_ / "fifo").string();
    struct Case {
        std::string path;
        std::string message;
    };
    const std::vector<Case> cases = {
        {fifo, "cannot load module " + fifo + ": not a regular file"},
        {"link-to-fifo", "cannot load module link-to-fifo: not a regular file"},
        {"folder", "cannot load module folder: not a regular file"},
        {"/dev/zero", "cannot load module /dev/zero: not a regular file"},
        {"absent.so", "cannot load module absent.so: No such file or directory"},
        {"link-to-module.so", "loaded"},
    };
    for (const Case& c : cases) EXPECT_EQ(withoutHangingOn("fifo", [&] { return loading(c.path); }), c.message);
}

TEST_F(ModuleLoading, EveryCommandThatLoadsAFifoFailsNamingIt) {
    const std::string fifo = (folder_ / "fifo").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"info", "--module", fifo},
                                                 {"resources", "--module", fifo},
                                                 {"build", "--module", fifo}}) {
        const Result r = withoutHangingOn(fifo, [&] { return dtmHost(args); });
        EXPECT_EQ(r.code, 1) << args.front();
        EXPECT_THAT(r.err, HasSubstr("cannot load module " + fifo + ": not a regular file")) << args.front();
    }
    // --version reports the module it would load beside its own version.
    const Result r = withoutHangingOn(fifo, [&] { return dtmHost({"--version", "--module", fifo}); });
    EXPECT_THAT(r.out + r.err, AllOf(HasSubstr(fifo), HasSubstr("not a regular file")));
}

TEST_F(ModuleLoading, ANameWithoutASlashIsAFileInTheCurrentFolder) {
    // A Tarnwick.so here that is no module: the loader's search would find the built one beside the
    // test program (its run path) or the one already loaded under that name.
    std::ofstream("Tarnwick.so") << "not a module\n";
    EXPECT_THAT(loading("Tarnwick.so"), HasSubstr("cannot load module Tarnwick.so: "));
    const Result refused = dtmHost({"info", "--module", "Tarnwick.so"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("cannot load module Tarnwick.so: "));

    std::filesystem::create_symlink(builtModule_, "module.so");
    const Result loaded = dtmHost({"--json", "info", "--module", "module.so"});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(nlohmann::json::parse(loaded.out)["module_path"], builtModule_.string());
}

}  // namespace
