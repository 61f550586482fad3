// The reference host: loads a module by path as a real host would, implements CalculationHost
// with the in-memory model, a reporter that keeps its lines and the scripted method runtime, and
// records every call it receives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/module_interfaces.h"
#include "host/call_log.h"
#include "host/reference_model.h"
#include "host/scripted_runtime.h"

// A module loaded with dlopen and its five exports.
class LoadedModule {
public:
    // Loads the regular file at `path` (a name without a slash lies in the current folder); throws
    // std::runtime_error naming the path when it cannot load.
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    GetAttributeCalculationFn GetAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn GetAttributeCalcDataCategory = nullptr;
    GetInformationFn GetInformation = nullptr;
    DllRegisterServerFn DllRegisterServer = nullptr;
    DllUnregisterServerFn DllUnregisterServer = nullptr;

    // The file loaded, as the loader was given it ("./NAME" for a name without a slash).
    const std::string& file() const { return file_; }

private:
    std::string file_;
    void* handle_ = nullptr;
};

// Where the module lies by default: Tarnwick.so beside the running program (the build tree), else in
// the folder the install puts it, ../lib/tarnwick from the program's (the install tree), named
// without the "..": the path the module's own file name gives.
std::string defaultModulePath();

class ListReporter final : public Reporter {
public:
    explicit ListReporter(HostCallLog& log) : log_(log) {}
    void report(const CStrPP& text) override;
    const std::vector<std::string>& lines() const { return lines_; }
    // Puts the lines back as a caller kept them (a host that answers many questions on one model).
    void restoreLines(const std::vector<std::string>& lines) { lines_ = lines; }

private:
    HostCallLog& log_;
    std::vector<std::string> lines_;
};

class ReferenceHost final : public CalculationHost {
public:
    ReferenceHost() : model_(log_), reporter_(log_) {}

    MethodRuntime* getMethodRuntime(Context context) override;
    DDModel* getModel() override;
    Reporter* getReporter() override;

    ReferenceModel& model() { return model_; }
    const ReferenceModel& model() const { return model_; }
    ListReporter& reporter() { return reporter_; }
    const ListReporter& reporter() const { return reporter_; }
    HostCallLog& log() { return log_; }
    const HostCallLog& log() const { return log_; }
    RuntimeScript& script() { return script_; }
    // The runtimes handed out and not deleted yet.
    std::size_t runtimesAlive() const { return runtimesAlive_; }

private:
    HostCallLog log_;
    ReferenceModel model_;
    ListReporter reporter_;
    RuntimeScript script_;
    std::size_t runtimesAlive_ = 0;
};

// A module's calculation object bound to a reference host: init on creation, detachHost and
// delete on destruction.
class HostedModule {
public:
    HostedModule(LoadedModule& module, ReferenceHost& host);
    ~HostedModule();
    HostedModule(const HostedModule&) = delete;
    HostedModule& operator=(const HostedModule&) = delete;

    IAttributeCalculation& calculation() { return *calculation_; }
    void build() { calculation_->defineItems(); }

private:
    ReferenceHost& host_;
    IAttributeCalculation* calculation_;
};
