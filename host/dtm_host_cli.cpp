#include "host/dtm_host_cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "host/item_printer.h"
#include "host/json_value.h"
#include "host/reference_host.h"
#include "host/resource_listing.h"
#include "host/text_encoding.h"
#include "platform/win/win_control.h"

namespace {

constexpr const char* kUsage = R"(usage: dtm-host [options] COMMAND [ARGS]

commands:
  info                 every answer of the module information
  categories           the non-zero data categories and the table length
  register             write the module's registry key
  unregister           remove the module's registry key
  registry             print what the registry file holds
  resources            the module's resources and version block (--out DIR: write its pictures)
  build                define every item; counts per kind, transfer lists, dependency sets, time
  show ITEM...         attributes of items (name or ID) after the build
  valid ITEM...        validity of variables, menus and methods after the build
  run METHOD           run a method through the scripted method runtime

options:
  --json               machine-readable output
  --module PATH        the module to load (default: Tarnwick.so beside dtm-host)
  --registry FILE      where the registry is kept (default: $XDG_STATE_HOME/dtm-host/registry,
                       else ~/.local/state/dtm-host/registry)
  --set NAME=VALUE     a current value for show, valid and run (integer: int; with '.' or 'e':
                       double; anything else: text); may be repeated
  --argument N         run: the argument handed to the method (default 0)
  --continue-on-error  run: ask the method to continue when a runtime call fails
  --fail OP[:N]        run: fail runtime operation OP (its N-th call, or every call); OP is one
                       of displayMessage, putStringValue, getItemId, sendReadCommand,
                       sendWriteCommand, callBuiltin
  --edited N           run: the value the runtime reports as just edited
  --out DIR            resources: write the bitmaps (.bmp) and icons (.ico) into DIR
)";

// The runtime operations whose failure a method body checks.
const std::set<std::string> kFallibleOperations = {"displayMessage", "putStringValue", "getItemId",
                                                   "sendReadCommand", "sendWriteCommand", "callBuiltin"};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    bool json = false;
    std::string module;
    std::string registry;
    std::vector<std::pair<std::string, std::string>> values;
    std::int32_t argument = 0;
    bool continueOnError = false;
    std::vector<std::pair<std::string, int>> failures;
    std::int32_t edited = 0;
    std::string outDirectory;
    std::string command;
    std::vector<std::string> operands;
};

std::int32_t parseInt(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used, 0);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value < INT32_MIN || value > INT32_MAX)
        throw UsageError("malformed " + what + ": '" + text + "'");
    return static_cast<std::int32_t>(value);
}

Options parse(const std::vector<std::string>& args) {
    Options o;
    auto next = [&](std::size_t& i, const std::string& flag) -> const std::string& {
        if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            o.json = true;
        } else if (a == "--module") {
            o.module = next(i, a);
        } else if (a == "--registry") {
            o.registry = next(i, a);
        } else if (a == "--set") {
            const std::string& assignment = next(i, a);
            const auto eq = assignment.find('=');
            if (eq == std::string::npos || eq == 0) throw UsageError("malformed --set '" + assignment + "': want NAME=VALUE");
            o.values.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
        } else if (a == "--argument") {
            o.argument = parseInt(next(i, a), "--argument");
        } else if (a == "--continue-on-error") {
            o.continueOnError = true;
        } else if (a == "--fail") {
            const std::string& failure = next(i, a);
            const auto colon = failure.find(':');
            const std::string operation = failure.substr(0, colon);
            if (kFallibleOperations.count(operation) == 0)
                throw UsageError("--fail names no fallible runtime operation: '" + operation + "'");
            int nth = 0;  // every call
            if (colon != std::string::npos) {
                nth = parseInt(failure.substr(colon + 1), "--fail call number");
                if (nth < 1) throw UsageError("--fail call number must be 1 or more: '" + failure.substr(colon + 1) + "'");
            }
            o.failures.emplace_back(operation, nth);
        } else if (a == "--out") {
            o.outDirectory = next(i, a);
        } else if (a == "--edited") {
            o.edited = parseInt(next(i, a), "--edited");
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError("unknown option " + a);
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.operands.push_back(a);
        }
    }
    if (o.command.empty()) throw UsageError("no command given");
    return o;
}

// The default registry file, in this user's private state folder: $XDG_STATE_HOME/dtm-host, or
// ~/.local/state/dtm-host. With neither variable set there is no folder known to be the user's
// own, and the file must be named with --registry. When `create`, missing folders are made 0700;
// an existing dtm-host folder must be a folder (not a link) of this user that no one else can
// write to, so nobody else can plant a link or swap the file in it.
std::string defaultRegistryFile(bool create) {
    namespace fs = std::filesystem;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (state != nullptr && fs::path(state).is_absolute())
        base = state;
    else if (home != nullptr && *home != '\0')
        base = fs::path(home) / ".local" / "state";
    else
        throw std::runtime_error("no folder for the registry file: neither XDG_STATE_HOME (an absolute path) nor HOME "
                                 "is set; name the file with --registry FILE");
    const fs::path folder = base / "dtm-host";
    if (create) {
        fs::path made;
        for (const fs::path& part : folder) {
            made /= part;
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
                throw std::runtime_error("cannot create the folder " + made.string() + ": " + std::strerror(errno));
        }
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) == 0 &&
        (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0))
        throw std::runtime_error("the registry folder " + folder.string() +
                                 " is not a private folder of this user (a folder it owns that no one else can write to)");
    return (folder / "registry").string();
}

// Points the registry stand-in at the registry file; a command that writes makes its folder.
void useRegistry(const Options& o, bool writes) {
    std::string file = o.registry;
    if (file.empty()) {
        file = defaultRegistryFile(writes);
    } else if (writes) {
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder);  // a bare name lies in the current folder
    }
    winctl::useRegistryFile(file);
}

CDDCommonVariant parseValue(const std::string& text) {
    std::size_t used = 0;
    try {
        const long long n = std::stoll(text, &used, 10);
        if (used == text.size() && n >= INT32_MIN && n <= INT32_MAX) return CDDCommonVariant(static_cast<std::int32_t>(n));
    } catch (const std::exception&) {
    }
    if (text.find_first_of(".eE") != std::string::npos) {
        try {
            const double d = std::stod(text, &used);
            if (used == text.size()) return CDDCommonVariant(d);
        } catch (const std::exception&) {
        }
    }
    return CDDCommonVariant(utf8ToWindows1252(text).c_str());
}

std::string utf8(const CStrPP& text) { return windows1252ToUtf8(text.c_str()); }

void print(std::ostream& out, const Options& o, const Json& value) {
    out << (o.json ? value.dump() + "\n" : value.text());
}

// --- commands ------------------------------------------------------------------------------------

int info(LoadedModule& module, const Options& o, std::ostream& out) {
    std::unique_ptr<IModuleInformation> information(module.GetInformation());
    if (information == nullptr) throw std::runtime_error("the module could not create its information object");
    IModuleInformation& m = *information;
    Json menus = Json::object();
    for (std::int32_t kind = 0; kind <= 15; ++kind) menus.set(std::to_string(kind), utf8(m.getMenuName(kind)));
    for (std::int32_t kind = 10001; kind <= 10007; ++kind) menus.set(std::to_string(kind), utf8(m.getMenuName(kind)));
    Json special = Json::object();
    for (std::int32_t selector = 0; selector <= 2; ++selector)
        special.set(std::to_string(selector), utf8(m.getSpecialItemName(selector)));
    Json result = Json::object();
    result.set("format_code", m.getFormatCode())
        .set("manufacturer_id", m.getManufacturerId())
        .set("manufacturer_icon_id", m.getManufacturerIconId())
        .set("manufacturer_bitmap_id", m.getManufacturerBitmapId())
        .set("manufacturer_name", utf8(m.getManufacturerName()))
        .set("device_ident", m.getDeviceIdent())
        .set("device_icon_id", m.getDeviceIconId())
        .set("device_bitmap_id", m.getDeviceBitmapId())
        .set("device_name", utf8(m.getDeviceName()))
        .set("description", utf8(m.getDescription()))
        .set("category_code", m.getCategoryCode())
        .set("help_file_name", utf8(m.getHelpFileName()))
        .set("menu_names", std::move(menus))
        .set("info_keys", utf8(m.getInfoKeys()))
        .set("special_item_names", std::move(special))
        .set("module_base_path", utf8(m.getModuleBasePath()))
        .set("module_path", utf8(m.getModulePath()))
        .set("version_label", utf8(m.getVersionLabel()))
        .set("version", utf8(m.getVersion()))
        .set("second_version", utf8(m.getSecondVersion()))
        .set("technical_description", utf8(m.getTechnicalDescription()))
        .set("build_date", utf8(m.getBuildDate()));
    print(out, o, result);
    return 0;
}

int categories(LoadedModule& module, const Options& o, std::ostream& out) {
    const std::uint16_t* table = nullptr;
    std::int32_t count = 0;
    module.GetAttributeCalcDataCategory(&table, &count);
    Json entries = Json::object();
    for (std::int32_t id = 0; id < count; ++id)
        if (table[id] != 0) entries.set(std::to_string(id), static_cast<std::int32_t>(table[id]));
    Json result = Json::object();
    result.set("count", count).set("categories", std::move(entries));
    print(out, o, result);
    return 0;
}

int registration(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err, bool add) {
    useRegistry(o, true);
    const std::int32_t status = add ? module.DllRegisterServer() : module.DllUnregisterServer();
    Json result = Json::object();
    result.set("status", status);
    print(out, o, result);
    if (status != 0 && !winctl::registryFileError().empty()) err << "dtm-host: " << winctl::registryFileError() << "\n";
    return status == 0 ? 0 : 1;
}

int registry(const Options& o, std::ostream& out) {
    useRegistry(o, false);
    out << (o.json ? winctl::registryJson() + "\n" : winctl::registryText());
    return 0;
}

// A built model: the module's calculation object bound to a reference host, after defineItems,
// with the current values the command line set.
struct Session {
    ReferenceHost host;
    std::optional<HostedModule> hosted;
    double buildMilliseconds = 0;

    Session(LoadedModule& module, const Options& o) {
        host.log().setRecording(false);
        hosted.emplace(module, host);
        const auto start = std::chrono::steady_clock::now();
        hosted->build();
        buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (const auto& [name, text] : o.values) host.model().setValue(resolve(name), parseValue(text));
        host.log().setRecording(true);
    }

    std::int32_t resolve(const std::string& item) {
        if (const auto id = host.model().idOf(item)) return *id;
        std::size_t used = 0;
        try {
            const long long id = std::stoll(item, &used, 10);
            if (used == item.size() && id >= INT32_MIN && id <= INT32_MAX && host.model().item(static_cast<std::int32_t>(id)) != nullptr)
                return static_cast<std::int32_t>(id);
        } catch (const std::exception&) {
        }
        throw UsageError("unknown item '" + item + "'");
    }
};

int build(LoadedModule& module, const Options& o, std::ostream& out) {
    Session session(module, o);
    const ReferenceModel& model = session.host.model();
    Json kinds = Json::object();
    std::size_t total = 0;
    for (const auto& [kind, count] : model.countsByKind()) {
        kinds.set(kindName(kind), count);
        total += count;
    }
    Json result = Json::object();
    result.set("items", total)
        .set("kinds", std::move(kinds))
        .set("transaction_references", model.transferLists().size())
        .set("dependency_sets", model.dependentUnits().size())
        .set("milliseconds", session.buildMilliseconds);
    print(out, o, result);
    return 0;
}

int show(LoadedModule& module, const Options& o, std::ostream& out) {
    if (o.operands.empty()) throw UsageError("show needs at least one item");
    Session session(module, o);
    std::vector<std::int32_t> ids;
    for (const std::string& item : o.operands) ids.push_back(session.resolve(item));
    Json items = Json::array();
    for (const std::int32_t id : ids) items.push(describeItem(*session.host.model().calculated(0, id)));
    if (o.json)
        out << items.dump() << "\n";
    else
        out << items.text();
    return 0;
}

int valid(LoadedModule& module, const Options& o, std::ostream& out) {
    if (o.operands.empty()) throw UsageError("valid needs at least one item");
    Session session(module, o);
    std::vector<std::int32_t> ids;
    for (const std::string& item : o.operands) ids.push_back(session.resolve(item));
    Json items = Json::array();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::int32_t id = ids[i];
        std::unique_ptr<CDDObject> object(session.host.model().item(id)->clone());
        const std::int32_t kind = static_cast<std::int32_t>(object->getcDefinition()->getKind());
        IAttributeCalculation& calculation = session.hosted->calculation();
        bool isValid = false;
        if (kind == 0)
            isValid = calculation.calculateVariableValidity(0, object.get());
        else if (kind == 2)
            isValid = calculation.calculateMenuValidity(0, object.get());
        else if (kind == 4)
            isValid = calculation.calculateMethodValidity(0, object.get());
        else
            throw UsageError("'" + o.operands[i] + "' is a " + kindName(kind) +
                             ": only variables, menus and methods have a validity");
        Json entry = Json::object();
        entry.set("id", id).set("name", utf8(object->getcDefinition()->getName())).set("kind", kindName(kind)).set("valid", isValid);
        items.push(std::move(entry));
    }
    print(out, o, items);
    return 0;
}

int run(LoadedModule& module, const Options& o, std::ostream& out) {
    if (o.operands.size() != 1) throw UsageError("run needs exactly one method");
    Session session(module, o);
    const std::int32_t id = session.resolve(o.operands.front());
    std::unique_ptr<CDDObject> method(session.host.model().item(id)->clone());
    if (method->getcDefinition()->getKind() != 4) throw UsageError("'" + o.operands.front() + "' is not a method");
    RuntimeScript& script = session.host.script();
    for (const auto& [operation, nth] : o.failures) script.fail(operation, nth);
    script.editedValue = o.edited;
    session.host.log().clear();
    const std::int32_t result = session.hosted->calculation().executeMethod(0, method.get(), o.argument, o.continueOnError);
    Json calls = Json::array();
    for (const std::string& call : session.host.log().calls()) calls.push(windows1252ToUtf8(call));
    Json reports = Json::array();
    for (const std::string& line : session.host.reporter().lines()) reports.push(windows1252ToUtf8(line));
    Json answer = Json::object();
    answer.set("method", utf8(method->getcDefinition()->getName()))
        .set("result", result)
        .set("calls", std::move(calls))
        .set("reports", std::move(reports));
    print(out, o, answer);
    return 0;
}

}  // namespace

int runDtmHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options o = parse(args);
        if (o.command == "help") {
            out << kUsage;
            return 0;
        }
        if (o.command == "registry") return registry(o, out);
        static const std::map<std::string, int> known = {{"info", 0},  {"categories", 0}, {"register", 0}, {"unregister", 0},
                                                         {"build", 0}, {"show", 0},       {"valid", 0},    {"run", 0}, {"resources", 0}};
        if (known.count(o.command) == 0) throw UsageError("unknown command '" + o.command + "'");
        LoadedModule module(o.module.empty() ? defaultModulePath() : o.module);
        if (o.command == "info") return info(module, o, out);
        if (o.command == "categories") return categories(module, o, out);
        if (o.command == "register") return registration(module, o, out, err, true);
        if (o.command == "unregister") return registration(module, o, out, err, false);
        if (o.command == "build") return build(module, o, out);
        if (o.command == "show") return show(module, o, out);
        if (o.command == "valid") return valid(module, o, out);
        if (o.command == "resources") return listResources(module, o.json, o.outDirectory, out);
        return run(module, o, out);
    } catch (const UsageError& e) {
        err << "dtm-host: " << e.what() << "\n" << "run 'dtm-host help' for usage\n";
        return 2;
    } catch (const std::exception& e) {
        err << "dtm-host: " << e.what() << "\n";
        return 1;
    }
}
