#include "host/reference_host.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace {

template <class Fn>
Fn resolve(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) throw std::runtime_error(std::string("module lacks the export ") + name);
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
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
    return (error ? std::filesystem::path(".") : self.parent_path()) / "Tarnwick.so";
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
