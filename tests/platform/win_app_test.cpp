// The CWinApp start-up, seen from outside a module as a host sees it: loading the module stores its
// handle in the application object and calls InitInstance once; unloading calls ExitInstance.
// The module under test is win_app_test_module.so, expected beside this test program.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/win/win_api.h"
#include "platform/win/win_control.h"

namespace {

std::string testModulePath() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "win_app_test_module.so").string();
}

template <typename F>
F symbol(void* module, const char* name) {
    void* address = dlsym(module, name);
    EXPECT_NE(address, nullptr) << name;
    return reinterpret_cast<F>(address);
}

TEST(WinAppTest, LoadCallsInitInstanceOnceWithTheModuleHandle) {
    winctl::resetFileSystem();
    const std::string path = testModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();

    auto initCalls = symbol<int (*)()>(module, "testModuleInitCalls");
    auto instanceSeen = symbol<HINSTANCE (*)()>(module, "testModuleInstanceSeen");
    auto instanceNow = symbol<HINSTANCE (*)()>(module, "testModuleInstanceNow");
    EXPECT_EQ(initCalls(), 1);

    // The handle is the module's load base, set before InitInstance ran.
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(initCalls), &info), 0);
    EXPECT_EQ(instanceSeen(), static_cast<HINSTANCE>(info.dli_fbase));
    EXPECT_EQ(instanceNow(), instanceSeen());

    // GetModuleFileNameA on that handle names the module's own file, not the program.
    EXPECT_EQ(std::string(symbol<const char* (*)()>(module, "testModuleFileNameSeen")()),
              std::filesystem::canonical(path).string());
    EXPECT_EQ(std::string(symbol<const char* (*)()>(module, "testModuleAppName")()), "win_app_test_module");

    // A second attach does nothing; the start-up symbols stay inside the module.
    symbol<void (*)()>(module, "testModuleAttachAgain")();
    EXPECT_EQ(initCalls(), 1);
    EXPECT_EQ(dlsym(module, "_ZN4mfc12attachModuleEPKv"), nullptr);

    int exits = 0;
    symbol<void (*)(int*)>(module, "testModuleCountExits")(&exits);
    ASSERT_EQ(dlclose(module), 0);
    // glibc unloads a module without other users at once, running its static destructors.
    EXPECT_EQ(exits, 1);
}

TEST(WinAppDeathTest, InitInstanceReturningFalseFailsTheLoad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = testModulePath();
    EXPECT_DEATH(
        {
            setenv("WIN_APP_TEST_FAIL_INIT", "1", 1);
            dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        },
        "InitInstance returned FALSE");
}

}  // namespace
