// Everything the module constructs at load, in one translation unit so the order is fixed: the
// constant texts, the two (empty) paths, the application object, and last the attach object that
// runs the application object's start-up.
#include <array>
#include <cstring>
#include <string>

#include "frame/composed_text.h"
#include "frame/device_constants.h"
#include "frame/module_texts.h"
#include "frame/utilities.h"
#include "platform/mfc/win_app.h"
#include "platform/win/win_api.h"

namespace {

// "1:<manufacturer>;<ident>,1,1", formatted at compile time from the maker's numbers.
constexpr auto kTechnicalDescription = text::ComposedText<32>()
                                           .append("1:")
                                           .appendNumber(maker::kManufacturerNumber)
                                           .append(";")
                                           .appendNumber(maker::kIdentNumberV0101)
                                           .append(",1,1");

}  // namespace

const CStrPP ManufacturerText("Quorvane");
const CStrPP DeviceNameText("Echovant S / TLX 40 / DP / V1.01.xx");
const CStrPP DescriptionText("Level (Ultrasonic)");
const CStrPP HelpFileText("Tarnwick.html");
const CStrPP VersionLabelText("Version:");
const CStrPP VersionText("1.5.155.349");
const CStrPP SecondVersionText("1.0.1");
const CStrPP TechnicalDescriptionText(kTechnicalDescription.c_str());
const CStrPP BuildDateText("Wed May 11 23:29:37 2016");

CStrPP ModulePath;
CStrPP ModuleBasePath;
bool ModulePathCut = false;

namespace {

// The reported name rebuilt in the form its directory entries store (long names, stored letter
// case). The drive part stays as reported; every further component is looked up by its full
// path from the drive on. A component that cannot be found leaves the name exactly as reported.
CStrPP rebuildLongName(char* name) {
    std::size_t i = std::strlen(name) >= 2 ? 2 : std::strlen(name);
    while (name[i] != '\0' && name[i] != '\\') ++i;
    if (name[i] == '\0') return CStrPP(name);
    CStrPP path(std::string(name, i).c_str());
    while (name[i] != '\0') {
        ++i;
        while (name[i] != '\0' && name[i] != '\\') ++i;
        const char saved = name[i];
        name[i] = '\0';
        WIN32_FIND_DATAA found{};
        const HANDLE search = FindFirstFileA(name, &found);
        name[i] = saved;
        if (search == INVALID_HANDLE_VALUE) return CStrPP(name);
        FindClose(search);
        path = concatStrings(concatStrings(path, "\\"), found.cFileName);
    }
    return path;
}

}  // namespace

void computeModulePaths(HMODULE module) {
    std::array<char, MAX_PATH> name{};
    // A name that does not fit is cut to MAX_PATH - 1 characters and MAX_PATH is answered.
    ModulePathCut = GetModuleFileNameA(module, name.data(), MAX_PATH) == MAX_PATH;
    ModulePath = rebuildLongName(name.data());
    ModuleBasePath = ModulePath.Left(ModulePath.FindLast("."));
}

namespace {

// The module's application object: finds the module's own path once, when the module is loaded.
class ModuleApp final : public CWinApp {
public:
    ModuleApp() : CWinApp(nullptr) {}

    BOOL InitInstance() override {
        computeModulePaths(m_hInstance);
        return TRUE;
    }
};

ModuleApp theApp;

// Runs the application object's start-up once every static object above exists.
struct ModuleAttach {
    ModuleAttach() { mfc::attachModule(this); }
    ~ModuleAttach() { mfc::detachModule(); }
};

ModuleAttach theAttach;

}  // namespace
