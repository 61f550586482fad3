// A small module for the CWinApp start-up test, built as its own shared library with hidden
// visibility exactly as the real module is: the application object, then the final "attach"
// object. Its InitInstance records what it saw; it returns FALSE when WIN_APP_TEST_FAIL_INIT is set.

#include <cstdlib>
#include <cstring>

#include "platform/mfc/win_app.h"

#define TEST_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int initCalls = 0;
int* exitCounter = nullptr;
HINSTANCE instanceSeen = nullptr;
char fileNameSeen[MAX_PATH] = "";

class TestApp : public CWinApp {
public:
    BOOL InitInstance() override {
        ++initCalls;
        instanceSeen = m_hInstance;
        GetModuleFileNameA(m_hInstance, fileNameSeen, MAX_PATH);
        return std::getenv("WIN_APP_TEST_FAIL_INIT") != nullptr ? FALSE : TRUE;
    }
    int ExitInstance() override {
        if (exitCounter != nullptr) ++*exitCounter;
        return CWinApp::ExitInstance();
    }
};

TestApp theApp;

struct ModuleAttach {
    ModuleAttach() { mfc::attachModule(this); }
    ~ModuleAttach() { mfc::detachModule(); }
} moduleAttach;

}  // namespace

TEST_MODULE_EXPORT int testModuleInitCalls() { return initCalls; }
TEST_MODULE_EXPORT HINSTANCE testModuleInstanceSeen() { return instanceSeen; }
TEST_MODULE_EXPORT HINSTANCE testModuleInstanceNow() { return theApp.m_hInstance; }
TEST_MODULE_EXPORT const char* testModuleFileNameSeen() { return fileNameSeen; }
TEST_MODULE_EXPORT const char* testModuleAppName() { return theApp.m_pszAppName; }
TEST_MODULE_EXPORT void testModuleAttachAgain() { mfc::attachModule(&initCalls); }
TEST_MODULE_EXPORT void testModuleCountExits(int* counter) { exitCounter = counter; }
