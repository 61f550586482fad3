// CWinApp and the module start-up. All state is plain data, constant-initialised, so it is valid
// whichever static initialiser of the module runs first and stays valid until the last static
// destructor.

#include "platform/mfc/win_app.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

CWinApp* registeredApp = nullptr;
bool attached = false;
char defaultAppName[MAX_PATH] = "";

[[noreturn]] void failLoad(const char* why) {
    std::fprintf(stderr, "module start-up failed: %s\n", why);
    std::abort();
}

// The file's base name without its extension, as MFC names an application without a name.
void fillDefaultAppName(const char* fileName) {
    const char* base = std::strrchr(fileName, '/');
    base = base != nullptr ? base + 1 : fileName;
    std::snprintf(defaultAppName, sizeof defaultAppName, "%s", base);
    if (char* dot = std::strrchr(defaultAppName, '.'); dot != nullptr && dot != defaultAppName) *dot = '\0';
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_hInstance(nullptr), m_pszAppName(appName) {
    if (registeredApp != nullptr) failLoad("a second application object");
    registeredApp = this;
}

CWinApp::~CWinApp() {
    if (registeredApp == this) {
        registeredApp = nullptr;
        attached = false;
    }
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

namespace mfc {

void attachModule(const void* addressInModule) {
    if (attached || registeredApp == nullptr) return;
    Dl_info info{};
    if (dladdr(addressInModule, &info) == 0 || info.dli_fbase == nullptr) failLoad("the module cannot be found");
    registeredApp->m_hInstance = static_cast<HINSTANCE>(info.dli_fbase);
    if (registeredApp->m_pszAppName == nullptr) {
        fillDefaultAppName(info.dli_fname != nullptr ? info.dli_fname : "");
        registeredApp->m_pszAppName = defaultAppName;
    }
    attached = true;
    if (registeredApp->InitInstance() == FALSE) failLoad("InitInstance returned FALSE");
}

void detachModule() {
    if (!attached || registeredApp == nullptr) return;
    attached = false;
    registeredApp->ExitInstance();
}

}  // namespace mfc
