// The MFC application object of a module, and the load-time start-up that drives it.
//
// The module defines one object of a class derived from CWinApp; its constructor registers it.
// The module's last static initialiser calls mfc::attachModule with an address inside the module:
// that stores the module's handle in m_hInstance and calls InitInstance once; a FALSE result fails
// the load (message on stderr, then abort). The matching static destructor calls
// mfc::detachModule, which calls ExitInstance once. These files are compiled into the module, so
// each module has its own registration.
#pragma once

#include "platform/win/win_api.h"

class CWinApp {
public:
    // A null name means the module's base name, filled in at attach.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();  // TRUE
    virtual int ExitInstance();   // 0

    HINSTANCE m_hInstance;
    const char* m_pszAppName;
};

namespace mfc {

// Process attach: once per module, after every other static initialiser of the module.
void attachModule(const void* addressInModule);
// Process detach: calls ExitInstance if attachModule ran; later calls do nothing.
void detachModule();

}  // namespace mfc
