#include "host/dtm_host_cli.h"
#include "host/dtm_host_batch.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "host/dtm_host_command_line.h"
#include "host/item_printer.h"
#include "host/json_value.h"
#include "host/number_text.h"
#include "host/reference_host.h"
#include "host/resource_listing.h"
#include "host/text_encoding.h"
#include "platform/win/win_control.h"

namespace {

using dtm_host::closest;
using dtm_host::Options;
using dtm_host::readCommandLine;
using dtm_host::UsageError;

// dtm-host's own version, whatever module it loads.
constexpr const char* kVersion = "1.1.0";

// The runtime operations whose failure a method body checks.
const std::vector<std::string> kFallibleOperations = {"displayMessage",  "putStringValue",   "getItemId",
                                                      "sendReadCommand", "sendWriteCommand", "callBuiltin"};

// One scripted device reply: the values a read command brings on one call.
struct Reply {
    std::string command;
    std::vector<std::pair<std::string, std::string>> values;
};

// A decimal 32-bit integer (so "010" is ten), or nothing.
std::optional<std::int32_t> decimal(const std::string& text) {
    const auto read = number_text::decimalInt32(text);
    if (read.reading != number_text::Reading::number) return std::nullopt;
    return read.value;
}

// Whether the text has the form of a decimal integer, whatever its size.
bool looksInteger(const std::string& text) {
    return number_text::decimalInt32(text).reading != number_text::Reading::malformed;
}

std::int32_t parseInt(const std::string& text, const std::string& what) {
    const auto read = number_text::decimalInt32(text);
    if (read.reading == number_text::Reading::number) return read.value;
    if (read.reading == number_text::Reading::outOfRange)
        throw UsageError(what + " '" + text + "' does not fit in 32 bits");
    throw UsageError("malformed " + what + ": '" + text + "' (want a decimal integer)");
}

// A double as typed: decimal or exponent form, or nan, inf and -inf by name.
double parseDouble(const std::string& text, const std::string& what, const std::string& want) {
    const auto read = number_text::decimalDouble(text);
    if (read.reading == number_text::Reading::malformed)
        throw UsageError("malformed " + what + ": '" + text + "' (want " + want + ")");
    if (read.reading == number_text::Reading::outOfRange)
        throw UsageError(what + " '" + text + "' is out of the range of a double");
    return read.value;
}

CDDCommonVariant parseText(const std::string& text, const std::string& what) {
    try {
        return CDDCommonVariant(utf8ToWindows1252(text).c_str());
    } catch (const std::invalid_argument& e) {
        throw UsageError(what + " '" + text + "': " + e.what());
    }
}

// A value typed by its form alone: a decimal integer is an int (it must fit in 32 bits), a number
// with "." or an exponent a double (it must be finite), anything else a text.
CDDCommonVariant parseValueByForm(const std::string& text, const std::string& what) {
    if (looksInteger(text)) return CDDCommonVariant(parseInt(text, what));
    if (text.find_first_of(".eE") != std::string::npos) {
        const auto read = number_text::decimalDouble(text);
        if (read.reading != number_text::Reading::malformed) {
            if (read.reading == number_text::Reading::outOfRange || !std::isfinite(read.value))
                throw UsageError(what + " '" + text + "' is out of the range of a double");
            return CDDCommonVariant(read.value);
        }
    }
    return parseText(text, what);
}

// The values an integer variable takes: those of its type's size (signed for an integer, unsigned
// for the other integral kinds), within 32 bits.
std::pair<std::int64_t, std::int64_t> integerRange(const CDDType& type) {
    const bool isSigned = type.getType() == VariableTypeInteger;
    const std::int32_t size = type.getSize().value_or(4);
    if (size < 1 || size >= 4)
        return {isSigned ? std::numeric_limits<std::int32_t>::min() : 0, std::numeric_limits<std::int32_t>::max()};
    const int bits = 8 * size;
    if (isSigned) return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
    return {0, (std::int64_t{1} << bits) - 1};
}

// A value typed on the command line for a variable of `type` (null: not known). "int:", "double:"
// or "text:" in front hands that type whatever the variable's is, to try values a device should
// never deliver. Without one the value takes the variable's type: an integer, unsigned, enumerated
// or bit-enumerated variable a decimal integer within the range of its size, a float a double (nan,
// inf and -inf included), a string a text; a variable of another type (a time stamp) takes the
// value by its form.
CDDCommonVariant parseValue(const std::string& text, const std::string& what, const CDDType* type) {
    const auto prefixed = [&](const char* prefix) { return text.rfind(prefix, 0) == 0; };
    if (prefixed("int:")) return CDDCommonVariant(parseInt(text.substr(4), what));
    if (prefixed("double:")) return CDDCommonVariant(parseDouble(text.substr(7), what, "a number, nan, inf or -inf"));
    if (prefixed("text:")) return parseText(text.substr(5), what);
    if (type == nullptr) return parseValueByForm(text, what);
    const std::string kind = itemCodeName({"type", "kind"}, type->getType());
    const std::string other = "; int:, double: or text: in front hands another type";
    switch (type->getType()) {
        case VariableTypeInteger:
        case VariableTypeUnsigned:
        case VariableTypeEnumerated:
        case VariableTypeBitEnumerated: {
            const auto read = number_text::decimalInt32(text);
            if (read.reading == number_text::Reading::malformed)
                throw UsageError("malformed " + what + ": '" + text + "' (want a decimal integer for type " + kind +
                                 other + ")");
            // A value past 32 bits lies outside the variable's range as surely as -1 does for an
            // unsigned one: the message names that range, and offers int: only where int: takes it.
            const bool fits = read.reading == number_text::Reading::number;
            const auto [low, high] = integerRange(*type);
            if (!fits || read.value < low || read.value > high)
                throw UsageError(what + " '" + text + "' is outside the range of its type, " + kind + " (" +
                                 std::to_string(low) + " to " + std::to_string(high) +
                                 (fits ? "; int: in front hands it anyway)" : ")"));
            return CDDCommonVariant(read.value);
        }
        case VariableTypeFloat:
            return CDDCommonVariant(parseDouble(text, what, "a number, nan, inf or -inf for type float" + other));
        case VariableTypeString: return parseText(text, what);
        default: return parseValueByForm(text, what);
    }
}

std::pair<std::string, std::string> assignment(const std::string& text, const std::string& what) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("malformed " + what + " '" + text + "': want NAME=VALUE");
    return {text.substr(0, eq), text.substr(eq + 1)};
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
        throw std::runtime_error(
            "no folder for the registry file: neither XDG_STATE_HOME (an absolute path) nor HOME "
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
        throw std::runtime_error(
            "the registry folder " + folder.string() +
            " is not a private folder of this user (a folder it owns that no one else can write to)");
    return (folder / "registry").string();
}

// Points the registry stand-in at the registry file; a command that writes makes its folder. A file
// that cannot serve as a registry is an error for every command, so that no typo in a path lets the
// module fall back to its delivered codes; a file that does not exist yet is an empty registry.
// Returns the file's path.
std::string useRegistry(const Options& o, bool writes) {
    const std::string file = o.registry.empty() ? defaultRegistryFile(writes) : o.registry;
    winctl::useRegistryFile(file);
    if (const std::string problem = winctl::registryFileProblem(); !problem.empty()) throw std::runtime_error(problem);
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!writes || o.registry.empty() || folder.empty()) return file;  // a bare name lies in the current folder
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot create the folder " + folder.string() + " of the registry file " + file +
                                 ": " + error.message());
    return file;
}

std::string utf8(const CStrPP& text) { return windows1252ToUtf8(text.c_str()); }

void print(std::ostream& out, const Options& o, const Json& value, const CodeNamer& names = {}) {
    out << (o.json ? jsonLine(value) : textView(value, names));
}

bool isPattern(const std::string& text) { return text.find_first_of("*?[") != std::string::npos; }

// --- commands ------------------------------------------------------------------------------------

int info(LoadedModule& module, const Options& o, std::ostream& out) {
    std::unique_ptr<IModuleInformation> information(module.GetInformation());
    if (information == nullptr) throw std::runtime_error("the module could not create its information object");
    IModuleInformation& m = *information;
    Json menus = Json::object();
    for (std::int32_t kind = 0; kind <= 15; ++kind) menus[std::to_string(kind)] = utf8(m.getMenuName(kind));
    for (std::int32_t kind = 10001; kind <= 10007; ++kind) menus[std::to_string(kind)] = utf8(m.getMenuName(kind));
    Json special = Json::object();
    for (std::int32_t selector = 0; selector <= 2; ++selector)
        special[std::to_string(selector)] = utf8(m.getSpecialItemName(selector));
    Json result = Json::object();
    result["format_code"] = m.getFormatCode();
    result["manufacturer_id"] = m.getManufacturerId();
    result["manufacturer_icon_id"] = m.getManufacturerIconId();
    result["manufacturer_bitmap_id"] = m.getManufacturerBitmapId();
    result["manufacturer_name"] = utf8(m.getManufacturerName());
    result["device_ident"] = m.getDeviceIdent();
    result["device_icon_id"] = m.getDeviceIconId();
    result["device_bitmap_id"] = m.getDeviceBitmapId();
    result["device_name"] = utf8(m.getDeviceName());
    result["description"] = utf8(m.getDescription());
    result["category_code"] = m.getCategoryCode();
    result["help_file_name"] = utf8(m.getHelpFileName());
    result["menu_names"] = std::move(menus);
    result["info_keys"] = utf8(m.getInfoKeys());
    result["special_item_names"] = std::move(special);
    result["module_base_path"] = utf8(m.getModuleBasePath());
    result["module_path"] = utf8(m.getModulePath());
    result["version_label"] = utf8(m.getVersionLabel());
    result["version"] = utf8(m.getVersion());
    result["second_version"] = utf8(m.getSecondVersion());
    result["technical_description"] = utf8(m.getTechnicalDescription());
    result["build_date"] = utf8(m.getBuildDate());
    print(out, o, result);
    return 0;
}

int categories(LoadedModule& module, const Options& o, std::ostream& out) {
    const std::uint16_t* table = nullptr;
    std::int32_t count = 0;
    module.GetAttributeCalcDataCategory(&table, &count);
    Json entries = Json::object();
    for (std::int32_t id = 0; id < count; ++id)
        if (table[id] != 0) entries[std::to_string(id)] = static_cast<std::int32_t>(table[id]);
    Json result = Json::object();
    result["count"] = count;
    result["categories"] = std::move(entries);
    print(out, o, result);
    return 0;
}

// The key below HKEY_LOCAL_MACHINE that the module registers: the tool chain's key and the
// module's device name (README, "Settings"); "" when the module gives no information.
std::string moduleKey(LoadedModule& module) {
    std::unique_ptr<IModuleInformation> information(module.GetInformation());
    if (information == nullptr) return "";
    return std::string("SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\") + information->getDeviceName().c_str();
}

// Why the module refused to register when its own path is the reason ("" when it is not): the
// module finds its path when it is loaded, in its code page (Windows-1252), and registers none that
// is empty (it could not find it, or the code page cannot hold it) or cut to its buffer of MAX_PATH
// bytes; it refuses before it opens the registry. The path is that of the file dtm-host loaded,
// resolved as the module resolves it; its length is counted in the module's code page.
std::string modulePathProblem(LoadedModule& module) {
    std::unique_ptr<IModuleInformation> information(module.GetInformation());
    if (information == nullptr) return "";
    std::error_code error;
    const std::string resolved = std::filesystem::canonical(module.file(), error).string();
    std::string notHeld;
    const std::optional<std::string> held = error ? std::nullopt : windows1252FromUtf8(resolved, &notHeld);
    if (information->getModulePath().length() == 0) {
        if (!error && !held)
            return "its path " + resolved +
                   " holds characters the module's code page, Windows-1252, cannot hold: " + notHeld;
        return "it could not find the path of its own file " + module.file() +
               (error ? " (resolving it fails: " + error.message() + ")" : "") + ", so it has no path to register";
    }
    if (held && held->size() >= MAX_PATH)
        return "its path " + resolved + " is " + std::to_string(held->size()) + " bytes long" +
               (held->size() == resolved.size() ? "" : " in Windows-1252") + ", longer than the module can hold (" +
               std::to_string(MAX_PATH - 1) + " bytes at most)";
    return "";
}

// Why the module refused to unregister when its key has subkeys ("" when it has none): the
// registry removes no key that has subkeys, and the status alone does not say so.
std::string subkeysProblem(LoadedModule& module) {
    const std::string key = moduleKey(module);
    const std::vector<std::string> below = key.empty() ? std::vector<std::string>() : winctl::subkeys(key);
    if (below.empty()) return "";
    std::string names;
    for (const std::string& name : below) names += (names.empty() ? "" : ", ") + windows1252ToUtf8(name);
    return "its key HKEY_LOCAL_MACHINE\\" + windows1252ToUtf8(key) + " has subkeys (" + names +
           "); a key with subkeys is not removed: remove them first";
}

// Prints the status only when the command succeeded: a failure prints nothing on the output (with
// --json neither), so that no success line stands beside it, and names the module's status and
// the reason on stderr. `saved` tells, once the change is saved, what lasts whatever becomes of the
// output.
int registration(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err, bool add,
                 std::string& saved) {
    const std::string file = useRegistry(o, true);
    const std::int32_t status = add ? module.DllRegisterServer() : module.DllUnregisterServer();
    // The registry saves when the module closes its last handle, after the module chose its status:
    // a save that failed shows only in the registry's error.
    const std::string registryError = winctl::registryFileError();
    if (status == 0 && registryError.empty()) {
        saved = add ? "the module's registration was saved in " + file
                    : "the module's registration was removed from " + file;
        Json result = Json::object();
        result["status"] = status;
        print(out, o, result);
        return 0;
    }
    if (status == 0) {
        err << "dtm-host: " << registryError << "\n";
        return 1;
    }
    std::string reason = add ? modulePathProblem(module) : "";
    if (reason.empty()) reason = registryError;
    if (reason.empty() && !add) reason = subkeysProblem(module);
    err << "dtm-host: the module could not " << (add ? "register" : "unregister") << " (status " << status << ")"
        << (reason.empty() ? "" : ": " + reason) << "\n";
    return 1;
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

    Session(LoadedModule& module, const Options& o) : Session(module) { set(o.settings); }

    // The model as the build leaves it, no value set.
    explicit Session(LoadedModule& module) {
        host.log().setRecording(false);
        hosted.emplace(module, host);
        const auto start = std::chrono::steady_clock::now();
        hosted->build();
        buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        builtValues_ = host.model().values();
        builtReports_ = host.reporter().lines();
    }

    // Puts the host back as the build left it (the model's values, the reporter's lines, an empty
    // call log, a runtime script that fails nothing and brings no reply), then sets `settings`:
    // what a new session would hold, without building the model again.
    void reset(const std::vector<std::string>& settings) {
        host.log().setRecording(false);
        host.model().restoreValues(builtValues_);
        host.reporter().restoreLines(builtReports_);
        host.script() = RuntimeScript{};
        host.log().clear();
        set(settings);
    }

    // Sets the current values of --set NAME=VALUE, then records the host's calls from here on.
    void set(const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            const auto [name, text] = assignment(setting, "--set");
            const std::int32_t id = variable(name, "--set " + setting);
            host.model().setValue(id, valueFor(id, text, "--set " + name));
        }
        host.log().setRecording(true);
    }

    std::string nameOf(std::int32_t id) const { return utf8(host.model().item(id)->getcDefinition()->getName()); }
    // The name as the library keeps it (Windows-1252).
    std::string storedName(std::int32_t id) const { return host.model().item(id)->getcDefinition()->getName().c_str(); }
    std::int32_t kindOf(std::int32_t id) const {
        return static_cast<std::int32_t>(host.model().item(id)->getcDefinition()->getKind());
    }

    // An item by name or decimal ID, or nothing.
    std::optional<std::int32_t> find(const std::string& item) const {
        if (const auto id = host.model().idOf(utf8ToWindows1252Lenient(item))) return *id;
        if (const auto id = decimal(item); id && host.model().item(*id) != nullptr) return *id;
        return std::nullopt;
    }

    // An item by name or decimal ID; an unknown one is a usage error that names the closest names.
    std::int32_t resolve(const std::string& item) const {
        if (const auto id = find(item)) return *id;
        throw UsageError("unknown item '" + item + "'" + closest(item, namesOf({})) +
                         (isPattern(item) ? "" : " (a name pattern such as 'RBStatus*' lists matching items)"));
    }

    // An item of one kind by name or decimal ID, for `what` (the option or command that names it,
    // which takes no pattern); an unknown one names the closest items of that kind.
    std::int32_t resolve(const std::string& name, std::int32_t kind, const std::string& what) const {
        const auto id = find(name);
        if (!id)
            throw UsageError(what + ": unknown " + kindName(kind) + " '" + name + "'" + closest(name, namesOf({kind})));
        if (kindOf(*id) != kind)
            throw UsageError(what + ": '" + name + "' is a " + kindName(kindOf(*id)) + ", not a " + kindName(kind));
        return *id;
    }

    // A variable by name or ID, for `what` (the option that names it).
    std::int32_t variable(const std::string& name, const std::string& what) const {
        return resolve(name, ObjectKindVariable, what);
    }

    // A value typed on the command line for the variable `id`, by the variable's type.
    CDDCommonVariant valueFor(std::int32_t id, const std::string& text, const std::string& what) {
        const std::unique_ptr<CDDObject> item = host.model().calculated(0, id);
        const auto* variable = dynamic_cast<const CDDVariable*>(item.get());
        return parseValue(text, what, variable != nullptr ? variable->getTypeInfo() : nullptr);
    }

    // Operands as item IDs, each once and in ID order: a name, an ID, or a name pattern (shell-style:
    // * ? [...]) that stands for every matching item of the `kinds` given (all kinds when empty).
    std::vector<std::int32_t> select(const std::vector<std::string>& operands,
                                     const std::set<std::int32_t>& kinds) const {
        std::set<std::int32_t> ids;
        std::set<std::string> patterns;  // a pattern given twice matches the same items
        for (const std::string& operand : operands) {
            if (!isPattern(operand) || host.model().idOf(utf8ToWindows1252Lenient(operand))) {
                ids.insert(resolve(operand));
                continue;
            }
            if (!patterns.insert(operand).second) continue;
            bool matched = false;
            const bool every = operand == "*";  // every name matches: no name need be made
            for (const std::int32_t id : host.model().received()) {
                if ((kinds.empty() || kinds.count(kindOf(id)) != 0) &&
                    (every || fnmatch(operand.c_str(), nameOf(id).c_str(), 0) == 0)) {
                    ids.insert(id);
                    matched = true;
                }
            }
            if (!matched)
                throw UsageError(std::string(kinds.empty() ? "no item" : "no variable, menu or method") + " matches '" +
                                 operand + "'");
        }
        return {ids.begin(), ids.end()};
    }

    // The names of the items of the `kinds` given (every item when empty).
    std::vector<std::string> namesOf(const std::set<std::int32_t>& kinds) const {
        std::vector<std::string> names;
        for (const std::int32_t id : host.model().received())
            if (kinds.empty() || kinds.count(kindOf(id)) != 0) names.push_back(nameOf(id));
        return names;
    }

private:
    // Texts typed by a person that are not Windows-1252 name no item; lookups need not fail on them.
    static std::string utf8ToWindows1252Lenient(const std::string& text) {
        try {
            return utf8ToWindows1252(text);
        } catch (const std::invalid_argument&) {
            return {};
        }
    }

    ReferenceModel::Values builtValues_;
    std::vector<std::string> builtReports_;
};

// Where a command that asks the model gets it, once its command line is checked: a session built
// for the command (dtm-host), or one kept across commands and reset for each (DtmHostBatch).
using SessionFor = std::function<Session&(const Options&)>;

// Takes each line of a command's answer: `make` makes it, and `item` is the item it is about (an item
// of show or valid; 0 for run's one answer). False stops the command (its output failed).
using AnswerLines = std::function<bool(std::int32_t item, const std::function<Json()>& make)>;

int build(LoadedModule& module, const Options& o, std::ostream& out) {
    Session session(module, o);
    const ReferenceModel& model = session.host.model();
    Json kinds = Json::object();
    std::size_t total = 0;
    for (const auto& [kind, count] : model.countsByKind()) {
        kinds[kindName(kind)] = count;
        total += count;
    }
    Json result = Json::object();
    result["items"] = total;
    result["kinds"] = std::move(kinds);
    result["transaction_references"] = model.transferLists().size();
    result["dependency_sets"] = model.dependentUnits().size();
    result["milliseconds"] = session.buildMilliseconds;
    print(out, o, result);
    return 0;
}

// Every item is handed on as soon as it is described, so the items' descriptions never sit in
// memory all at once (dtm-host holds only the text it prints, until the command has succeeded).
int showItems(const SessionFor& sessionFor, const Options& o, const AnswerLines& lines, std::ostream& /*err*/) {
    if (o.operands.empty()) throw UsageError("show needs at least one item");
    Session& session = sessionFor(o);
    for (const std::int32_t id : session.select(o.operands, {}))
        if (!lines(id, [&] { return describeItem(*session.host.model().calculated(0, id)); })) break;
    return 0;
}

int validity(const SessionFor& sessionFor, const Options& o, const AnswerLines& lines, std::ostream& /*err*/) {
    if (o.operands.empty()) throw UsageError("valid needs at least one item");
    Session& session = sessionFor(o);
    // A pattern stands for the variables, menus and methods it matches: the items with a validity.
    const std::vector<std::int32_t> ids =
        session.select(o.operands, {ObjectKindVariable, ObjectKindMenu, ObjectKindMethod});
    const auto entry = [&](std::int32_t id) {
        std::unique_ptr<CDDObject> object(session.host.model().item(id)->clone());
        const std::int32_t kind = session.kindOf(id);
        IAttributeCalculation& calculation = session.hosted->calculation();
        bool isValid = false;
        if (kind == ObjectKindVariable)
            isValid = calculation.calculateVariableValidity(0, object.get());
        else if (kind == ObjectKindMenu)
            isValid = calculation.calculateMenuValidity(0, object.get());
        else if (kind == ObjectKindMethod)
            isValid = calculation.calculateMethodValidity(0, object.get());
        else
            throw UsageError("'" + session.nameOf(id) + "' is a " + kindName(kind) +
                             ": only variables, menus and methods have a validity");
        Json line = Json::object();
        line["id"] = id;
        line["name"] = utf8(object->getcDefinition()->getName());
        line["kind"] = kindName(kind);
        line["valid"] = isValid;
        return line;
    };
    for (const std::int32_t id : ids)
        if (!lines(id, [&] { return entry(id); })) break;
    return 0;
}

// "COMMAND=NAME=VALUE[,NAME=VALUE...]": what one call of a read command brings from the device.
Reply parseReply(const std::string& text) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
        throw UsageError("malformed --reply '" + text + "': want COMMAND=NAME=VALUE[,NAME=VALUE...]");
    Reply reply{text.substr(0, eq), {}};
    std::size_t at = eq + 1;
    while (true) {
        const auto comma = text.find(',', at);
        reply.values.push_back(assignment(text.substr(at, comma - at), "--reply value"));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return reply;
}

// How often the run called an operation, from the runtime's lines in the call record.
std::size_t callsOf(const std::vector<std::string>& calls, const std::string& operation,
                    const std::string& argument = "") {
    const std::string start = "runtime: " + operation + "(" + argument;
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.rfind(start, 0) == 0 &&
               (argument.empty() || (call.size() > start.size() && call[start.size()] == ')'));
    }));
}

std::string ordinal(std::size_t n) {
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

int runMethod(const SessionFor& sessionFor, const Options& o, const AnswerLines& lines, std::ostream& err) {
    const std::int32_t argument = parseInt(o.argument, "--argument");
    const std::int32_t edited = parseInt(o.edited, "--edited");
    if (o.operands.size() != 1) throw UsageError("run needs exactly one method");
    std::vector<std::pair<std::string, int>> failures;
    for (const std::string& failure : o.failures) {
        const auto colon = failure.find(':');
        const std::string operation = failure.substr(0, colon);
        if (std::find(kFallibleOperations.begin(), kFallibleOperations.end(), operation) == kFallibleOperations.end())
            throw UsageError("--fail names no fallible runtime operation: '" + operation + "'");
        int nth = 0;  // every call
        if (colon != std::string::npos) {
            nth = parseInt(failure.substr(colon + 1), "--fail call number");
            if (nth < 1) throw UsageError("--fail call number must be 1 or more: '" + failure.substr(colon + 1) + "'");
        }
        failures.emplace_back(operation, nth);
    }
    std::vector<Reply> replies;
    for (const std::string& reply : o.replies) replies.push_back(parseReply(reply));

    Session& session = sessionFor(o);
    const std::string& name = o.operands.front();
    const std::optional<std::int32_t> id = session.find(name);
    if (!id) throw UsageError("unknown method '" + name + "'" + closest(name, session.namesOf({ObjectKindMethod})));
    std::unique_ptr<CDDObject> method(session.host.model().item(*id)->clone());
    if (method->getcDefinition()->getKind() != ObjectKindMethod) throw UsageError("'" + name + "' is not a method");
    RuntimeScript& script = session.host.script();
    for (const auto& [operation, nth] : failures) script.fail(operation, nth);
    for (const Reply& reply : replies) {
        const std::string what = "--reply " + reply.command;
        const std::int32_t command = session.resolve(reply.command, ObjectKindCommand, what);
        // Only a read command brings values from the device: a reply scripted for a write command
        // would never be handed, and the notice of unused replies would then count the wrong sends.
        const std::unique_ptr<CDDObject> calculated = session.host.model().calculated(0, command);
        const auto* asCommand = dynamic_cast<const CDDCommand*>(calculated.get());
        if (asCommand == nullptr || asCommand->getOperation() != OperationRead)
            throw UsageError(what + ": '" + reply.command + "' is " +
                             (asCommand != nullptr && asCommand->getOperation() == OperationWrite ? "a write command"
                                                                                                  : "no read command") +
                             ": a reply is what a read command brings from the device");
        std::vector<std::pair<std::string, CDDCommonVariant>> values;
        for (const auto& [variableName, text] : reply.values) {
            const std::int32_t variable = session.variable(variableName, what);
            values.emplace_back(session.storedName(variable),
                                session.valueFor(variable, text, what + " " + variableName));
        }
        script.readReplies[session.storedName(command)].push_back(std::move(values));
    }
    script.editedValue = edited;
    session.host.log().clear();
    const std::int32_t result =
        session.hosted->calculation().executeMethod(0, method.get(), argument, o.continueOnError);
    const std::vector<std::string>& log = session.host.log().calls();
    Json calls = Json::array();
    for (const std::string& call : log) calls.push_back(windows1252ToUtf8(call));
    Json reports = Json::array();
    for (const std::string& line : session.host.reporter().lines()) reports.push_back(windows1252ToUtf8(line));
    Json answer = Json::object();
    answer["method"] = utf8(method->getcDefinition()->getName());
    answer["result"] = result;
    answer["calls"] = std::move(calls);
    answer["reports"] = std::move(reports);
    lines(0, [&] { return std::move(answer); });

    // Scripted events the run never reached.
    for (const auto& [operation, nth] : failures) {
        const std::size_t made = callsOf(log, operation);
        if (nth > 0 && static_cast<std::size_t>(nth) > made)
            err << "dtm-host: --fail " << operation << ":" << nth << " injected nothing: the method called "
                << operation << " " << made << (made == 1 ? " time" : " times") << "\n";
    }
    for (const auto& [command, calls] : script.readReplies) {
        const std::size_t made = callsOf(log, "sendReadCommand", command);
        if (calls.size() > made)
            err << "dtm-host: --reply " << windows1252ToUtf8(command) << ": the " << ordinal(made + 1)
                << " reply and later went unused: the method sent the command " << made
                << (made == 1 ? " time" : " times") << "\n";
    }
    return 0;
}

// The commands that answer line by line, by name: dtm-host prints their lines, a batch hands them on.
using LineCommand = int (*)(const SessionFor&, const Options&, const AnswerLines&, std::ostream& err);
const std::map<std::string, LineCommand> kLineCommands = {{"show", showItems}, {"valid", validity}, {"run", runMethod}};

// A session built for the one command dtm-host runs, kept in `session`.
SessionFor freshSession(LoadedModule& module, std::optional<Session>& session) {
    return [&module, &session](const Options& options) -> Session& { return session.emplace(module, options); };
}

// The commands as dtm-host prints them, each on a model built for it. show writes every item as it
// comes (JSON: one array); valid and run print their whole answer at the end.
int show(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err) {
    std::optional<Session> session;
    bool first = true;
    const int code = showItems(
        freshSession(module, session), o,
        [&](std::int32_t, const std::function<Json()>& make) {
            Json item = make();
            if (o.json) {
                out << (first ? "[" : ",") << jsonText(item);
            } else {
                Json list = Json::array();
                list.push_back(std::move(item));
                out << textView(list, itemCodeName);
            }
            first = false;
            return static_cast<bool>(out);
        },
        err);
    if (o.json) out << (first ? "[]\n" : "]\n");
    return code;
}

int valid(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err) {
    std::optional<Session> session;
    Json items = Json::array();
    const int code = validity(
        freshSession(module, session), o,
        [&](std::int32_t, const std::function<Json()>& make) {
            items.push_back(make());
            return true;
        },
        err);
    print(out, o, items);
    return code;
}

int run(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err) {
    std::optional<Session> session;
    Json answer;
    const int code = runMethod(
        freshSession(module, session), o,
        [&](std::int32_t, const std::function<Json()>& make) {
            answer = make();
            return true;
        },
        err);
    print(out, o, answer);
    return code;
}

// dtm-host's version and that of the module it would load. A module that cannot be loaded, or
// that gives no information, fails the command once dtm-host's own version is printed.
int versions(const Options& o, std::ostream& out) {
    Json result = Json::object();
    result["dtm_host"] = kVersion;
    const std::string path = o.module.empty() ? defaultModulePath() : o.module;
    result["module"] = path;
    std::string failure;
    try {
        LoadedModule module(path);
        std::unique_ptr<IModuleInformation> information(module.GetInformation());
        if (information == nullptr)
            failure = "the module " + path + " could not create its information object";
        else
            result["module_version"] = utf8(information->getVersion());
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (o.json) {
        out << jsonLine(result);
    } else {
        out << "dtm-host " << kVersion << "\n";
        if (failure.empty())
            out << "module " << path << ": version " << result["module_version"].get<std::string>() << "\n";
    }
    if (!failure.empty()) throw std::runtime_error(failure);
    return 0;
}

// While a command runs, a registry change that waits for the lock another process holds says so
// on stderr, naming the lock file and how long it waits at most.
class LockWaitNotice {
public:
    explicit LockWaitNotice(std::ostream& err) {
        winctl::onRegistryLockWait([&err](const std::string& lockFile, std::chrono::milliseconds limit) {
            const auto ms = limit.count();
            err << "dtm-host: waiting for the registry's lock file " << lockFile
                << ", which another process holds (giving up after "
                << (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms") << ")\n"
                << std::flush;
        });
    }
    ~LockWaitNotice() { winctl::onRegistryLockWait(nullptr); }
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;
};

// Runs the command the options name, its answer to `out`; `saved` as registration sets it.
int runCommand(const Options& o, std::ostream& out, std::ostream& err, std::string& saved) {
    if (o.command == "registry") return registry(o, out);
    LoadedModule module(o.module.empty() ? defaultModulePath() : o.module);
    if (o.command == "register") return registration(module, o, out, err, true, saved);
    if (o.command == "unregister") return registration(module, o, out, err, false, saved);
    // The module reads its code settings from the registry: a named file, else an empty one.
    if (!o.registry.empty()) useRegistry(o, false);
    const int code = [&] {
        if (o.command == "info") return info(module, o, out);
        if (o.command == "categories") return categories(module, o, out);
        if (o.command == "build") return build(module, o, out);
        if (o.command == "show") return show(module, o, out, err);
        if (o.command == "valid") return valid(module, o, out, err);
        if (o.command == "resources") return listResources(module, o.json, o.outDirectory, out);
        return run(module, o, out, err);
    }();
    // A registry read that failed while the command ran left the module with its delivered codes
    // in place of the stored ones: the answer is not the registry's.
    if (!o.registry.empty() && !winctl::registryFileError().empty())
        throw std::runtime_error(winctl::registryFileError());
    return code;
}

// Runs `command` and turns what it throws into dtm-host's exit status, its reason on `err`: 2 for a
// mistake in what was typed (with a pointer to the help of the command `o` names), 1 for any other
// failure.
template <class Command>
int exitStatusOf(const Options& o, std::ostream& err, Command&& command) {
    try {
        return command();
    } catch (const UsageError& e) {
        const std::string help =
            o.command.empty() || o.command == "help" ? "dtm-host --help" : "dtm-host " + o.command + " --help";
        err << "dtm-host: " << e.what() << "\n"
            << "run '" << help << "' for usage\n";
        return 2;
    } catch (const std::exception& e) {
        err << "dtm-host: " << e.what() << "\n";
        return 1;
    }
}

// Runs the command line; `saved` says what a registry change saved (see registration).
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   std::string& saved) {
    Options o;
    const LockWaitNotice notice(err);
    return exitStatusOf(o, err, [&] {
        if (const std::optional<std::string> help = readCommandLine(arguments, o)) {
            out << *help;
            return 0;
        }
        // dtm-host's own version is printed even when the module's cannot be had.
        if (o.version) return versions(o, out);
        // The answer is held until the command is done and printed only when it succeeded: a
        // command that fails prints nothing on the output (with --json neither), so no answer
        // stands beside its failure, and names the reason on stderr.
        std::ostringstream answer;
        const int code = runCommand(o, answer, err, saved);
        if (code == 0) out << answer.view();
        return code;
    });
}

}  // namespace

int runDtmHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string saved;
    const int code = runCommandLine(arguments, out, err, saved);
    // Output that did not reach its file is a failure, whatever the command did: a full disk or a
    // closed standard output must not pass for an answer.
    out.flush();
    if (out) return code;
    const auto* file = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
    const std::string reason =
        file != nullptr && file->error() != 0 ? std::string(": ") + std::strerror(file->error()) : std::string();
    // A registry change is saved before the answer is written: the failure is the output's alone,
    // and a script that sees exit status 1 must not take the change for undone.
    err << "dtm-host: cannot write the output" << reason << (saved.empty() ? "" : "; " + saved + " all the same")
        << "\n";
    return code == 0 ? 1 : code;
}

bool DescriptorOutput::drain() {
    const char* at = pbase();
    while (error_ == 0 && at < pptr()) {
        const ssize_t written = ::write(descriptor_, at, static_cast<std::size_t>(pptr() - at));
        if (written >= 0) {
            at += written;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

// --- many commands in one process --------------------------------------------------------------

// What the batch keeps of a line of show or valid: the values its calculation read, as they were,
// and the key it was handed under.
struct Remembered {
    std::vector<std::pair<std::int32_t, CDDCommonVariant>> reads;
    std::uint64_t key = 0;
};

struct DtmHostBatch::State {
    LoadedModule module;
    Session session;
    // By command, then item.
    std::map<std::string, std::unordered_map<std::int32_t, Remembered>> remembered;
    std::uint64_t lastKey = 0;

    explicit State(const std::string& path) : module(path.empty() ? defaultModulePath() : path), session(module) {}

    // Whether every value a remembered line read still holds, of the same kind.
    bool unchanged(const Remembered& line) const {
        const ReferenceModel& model = session.host.model();
        return std::all_of(line.reads.begin(), line.reads.end(), [&](const auto& read) {
            const CDDCommonVariant now = model.value(read.first);
            return now.kind() == read.second.kind() && now == read.second;
        });
    }

    // Makes a line and remembers what its calculation read.
    Json make(const std::function<Json()>& make, Remembered& line) {
        ReferenceModel& model = session.host.model();
        model.beginReads();
        Json value;
        try {
            value = make();
        } catch (...) {
            model.endReads();
            throw;
        }
        std::vector<std::int32_t> ids = model.endReads();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        line.reads.clear();
        for (const std::int32_t id : ids) line.reads.emplace_back(id, model.value(id));
        line.key = ++lastKey;
        return value;
    }
};

DtmHostBatch::DtmHostBatch(const std::string& modulePath) : state_(std::make_unique<State>(modulePath)) {}

DtmHostBatch::~DtmHostBatch() = default;

int DtmHostBatch::answer(const std::vector<std::string>& arguments, const Line& line, bool reuse, std::ostream& err) {
    Options o;
    return exitStatusOf(o, err, [&] {
        const bool help = readCommandLine(arguments, o).has_value();
        const auto command = kLineCommands.find(o.command);
        if (help || o.version || !o.module.empty() || !o.registry.empty() || command == kLineCommands.end())
            throw UsageError("a batch answers show, valid and run with the module and the registry it was given");
        const SessionFor sessionFor = [this](const Options& options) -> Session& {
            state_->session.reset(options.settings);
            return state_->session;
        };
        auto& remembered = state_->remembered[o.command];
        const AnswerLines lines = [&](std::int32_t item, const std::function<Json()>& make) {
            if (item == 0) {
                const Json value = make();
                line(&value, 0);
                return true;
            }
            Remembered& kept = remembered[item];
            if (reuse && kept.key != 0 && state_->unchanged(kept)) {
                line(nullptr, kept.key);
                return true;
            }
            const Json value = state_->make(make, kept);
            line(&value, kept.key);
            return true;
        };
        return command->second(sessionFor, o, lines, err);
    });
}
