#include "host/reference_host.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "host/module_file_check.h"

namespace {

template <class Fn>
Fn resolve(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) throw std::runtime_error(std::string("module lacks the export ") + name);
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path)
    // A path is a path: a name without a slash is a file in the current folder, which the loader
    // would instead look for along its search path.
    : file_(path.find('/') == std::string::npos ? "./" + path : path) {
    // Only a regular file can be a module: the loader opens a FIFO or a device without O_NONBLOCK
    // and would wait on it for ever. stat opens nothing.
    struct stat file {};
    if (stat(file_.c_str(), &file) != 0)
        throw std::runtime_error("cannot load module " + path + ": " + std::strerror(errno));
    if (!S_ISREG(file.st_mode)) throw std::runtime_error("cannot load module " + path + ": not a regular file");
    // A cut file (an interrupted copy or install) would be mapped past its end and kill the program
    // with SIGBUS. The file may change between this check and dlopen: that race is accepted.
    if (const auto defect = moduleFileDefect(file_))
        throw std::runtime_error("cannot load module " + path + ": " + *defect);
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) throw std::runtime_error("cannot load module " + path + ": " + dlerror());
    try {
        GetAttributeCalculation = resolve<GetAttributeCalculationFn>(handle_, "GetAttributeCalculation");
        GetAttributeCalcDataCategory = resolve<GetAttributeCalcDataCategoryFn>(handle_, "GetAttributeCalcDataCategory");
        GetInformation = resolve<GetInformationFn>(handle_, "GetInformation");
        DllRegisterServer = resolve<DllRegisterServerFn>(handle_, "DllRegisterServer");
        DllUnregisterServer = resolve<DllUnregisterServerFn>(handle_, "DllUnregisterServer");
    } catch (...) {
        dlclose(handle_);
        throw;
    }
}

LoadedModule::~LoadedModule() { dlclose(handle_); }

std::string defaultModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    const std::filesystem::path beside = folder / "Tarnwick.so";
    // The program's path is free of links, so its folder's "bin/.." is the folder above it: the
    // path without it is the one the module's own file name gives.
    const std::filesystem::path installed = (folder / TARNWICK_BIN_TO_MODULEDIR / "Tarnwick.so").lexically_normal();
    // Whatever lies beside the program wins, even what cannot be loaded: the error names it.
    if (std::filesystem::exists(std::filesystem::symlink_status(beside, error))) return beside;
    if (std::filesystem::exists(std::filesystem::symlink_status(installed, error))) return installed;
    return beside;
}

void ListReporter::report(const CStrPP& text) {
    log_.record([&] { return std::string("report(") + text.c_str() + ")"; });
    lines_.emplace_back(text.c_str());
}

MethodRuntime* ReferenceHost::getMethodRuntime(Context context) {
    if (log_.record([&] { return "getMethodRuntime(" + std::to_string(context) + ")"; })) return nullptr;
    return new ScriptedRuntime(script_, model_, log_, &runtimesAlive_);
}

DDModel* ReferenceHost::getModel() {
    if (log_.record([] { return std::string("getModel()"); })) return nullptr;
    return &model_;
}

Reporter* ReferenceHost::getReporter() {
    if (log_.record([] { return std::string("getReporter()"); })) return nullptr;
    return &reporter_;
}

HostedModule::HostedModule(LoadedModule& module, ReferenceHost& host)
    : host_(host), calculation_(module.GetAttributeCalculation()) {
    if (calculation_ == nullptr) throw std::runtime_error("the module could not create its calculation object");
    calculation_->init(&host_);
    host_.model().attachModule(calculation_);
}

HostedModule::~HostedModule() {
    host_.model().attachModule(nullptr);
    calculation_->detachHost();
    delete calculation_;
}
