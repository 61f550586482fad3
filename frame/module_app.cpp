// Everything the module constructs at load, in one translation unit so the order is fixed: the
// constant texts, the two (empty) paths, the application object, and last the attach object that
// runs the application object's start-up.
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/device_constants.h"
#include "frame/module_texts.h"
#include "platform/mfc/win_app.h"
#include "platform/win/win_api.h"

namespace {

// "1:<manufacturer>;<ident>,1,1", formatted at compile time from the maker's numbers.
constexpr std::size_t decimalLength(std::int32_t n) { return n < 10 ? 1 : 1 + decimalLength(n / 10); }

template <std::int32_t Manufacturer, std::int32_t Ident>
constexpr auto technicalDescription() {
    constexpr std::string_view head = "1:", middle = ";", tail = ",1,1";
    std::array<char, head.size() + decimalLength(Manufacturer) + middle.size() + decimalLength(Ident) +
                         tail.size() + 1>
        text{};
    std::size_t at = 0;
    auto put = [&](std::string_view part) {
        for (const char c : part) text[at++] = c;
    };
    auto putNumber = [&](std::int32_t n) {
        const std::size_t length = decimalLength(n);
        for (std::size_t i = 0; i < length; ++i, n /= 10) text[at + length - 1 - i] = static_cast<char>('0' + n % 10);
        at += length;
    };
    put(head);
    putNumber(Manufacturer);
    put(middle);
    putNumber(Ident);
    put(tail);
    return text;
}

constexpr auto kTechnicalDescription = technicalDescription<maker::kManufacturerNumber, maker::kIdentNumberV0101>();

}  // namespace

const CStrPP ManufacturerText("Quorvane");
const CStrPP DeviceNameText("Echovant S / TLX 40 / DP / V1.01.xx");
const CStrPP DescriptionText("Level (Ultrasonic)");
const CStrPP HelpFileText("Tarnwick.html");
const CStrPP VersionLabelText("Version:");
const CStrPP VersionText("1.5.155.349");
const CStrPP SecondVersionText("1.0.1");
const CStrPP TechnicalDescriptionText(kTechnicalDescription.data());
const CStrPP BuildDateText("Wed May 11 23:29:37 2016");

CStrPP ModulePath;
CStrPP ModuleBasePath;

namespace {

CStrPP appendText(const CStrPP& a, const char* b) {
    CStrPP joined(a);
    joined.AddStr(b);
    return joined;
}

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
        path = appendText(appendText(path, "\\"), found.cFileName);
    }
    return path;
}

}  // namespace

void computeModulePaths(HMODULE module) {
    std::array<char, MAX_PATH> name{};
    GetModuleFileNameA(module, name.data(), MAX_PATH);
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
