#include "host/dtm_host_cli.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "host/item_printer.h"
#include "host/json_value.h"
#include "host/reference_host.h"
#include "host/resource_listing.h"
#include "host/text_encoding.h"
#include "platform/win/win_control.h"

namespace {

// dtm-host's own version, whatever module it loads.
constexpr const char* kVersion = "1.1.0";

// The runtime operations whose failure a method body checks.
const std::vector<std::string> kFallibleOperations = {"displayMessage",  "putStringValue",   "getItemId",
                                                      "sendReadCommand", "sendWriteCommand", "callBuiltin"};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One scripted device reply: the values a read command brings on one call.
struct Reply {
    std::string command;
    std::vector<std::pair<std::string, std::string>> values;
};

struct Options {
    bool json = false;
    std::string module;
    std::string registry;
    std::vector<std::string> settings;  // NAME=VALUE
    std::string argument = "0";
    bool continueOnError = false;
    std::vector<std::string> failures;  // OP[:N]
    std::string edited = "0";
    std::vector<std::string> replies;  // COMMAND=NAME=VALUE[,NAME=VALUE...]
    std::string outDirectory;
    std::string command;
    std::vector<std::string> operands;
};

// A decimal 32-bit integer: an optional sign and digits, nothing else (so "010" is ten).
std::optional<std::int32_t> decimal(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, 10);
    if (begin == end || stop != end || error != std::errc()) return std::nullopt;
    return value;
}

// Whether the text has the form of a decimal integer, whatever its size.
bool looksInteger(const std::string& text) {
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return at < text.size() && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

std::int32_t parseInt(const std::string& text, const std::string& what) {
    if (const auto value = decimal(text)) return *value;
    if (looksInteger(text)) throw UsageError(what + " '" + text + "' does not fit in 32 bits");
    throw UsageError("malformed " + what + ": '" + text + "' (want a decimal integer)");
}

// A value typed on the command line: a decimal integer is an int (it must fit in 32 bits), a
// number with "." or an exponent a double (it must be finite), anything else a text.
CDDCommonVariant parseValue(const std::string& text, const std::string& what) {
    if (looksInteger(text)) return CDDCommonVariant(parseInt(text, what));
    if (text.find_first_of(".eE") != std::string::npos) {
        const char* begin = text.data();
        const char* end = begin + text.size();
        if (begin != end && *begin == '+') ++begin;
        double d = 0;
        const auto [stop, error] = std::from_chars(begin, end, d);
        if (begin != end && stop == end) {
            if (error != std::errc() || !std::isfinite(d))
                throw UsageError(what + " '" + text + "' is out of the range of a double");
            return CDDCommonVariant(d);
        }
    }
    try {
        return CDDCommonVariant(utf8ToWindows1252(text).c_str());
    } catch (const std::invalid_argument& e) {
        throw UsageError(what + " '" + text + "': " + e.what());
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

std::string utf8(const CStrPP& text) { return windows1252ToUtf8(text.c_str()); }

void print(std::ostream& out, const Options& o, const Json& value, const CodeNamer& names = {}) {
    out << (o.json ? jsonLine(value) : textView(value, names));
}

// Edit distance between two names (insertions, deletions and substitutions count one each).
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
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

int registration(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err, bool add) {
    useRegistry(o, true);
    const std::int32_t status = add ? module.DllRegisterServer() : module.DllUnregisterServer();
    Json result = Json::object();
    result["status"] = status;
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
        for (const std::string& setting : o.settings) {
            const auto [name, text] = assignment(setting, "--set");
            host.model().setValue(variable(name, "--set " + setting), parseValue(text, "--set " + name));
        }
        host.log().setRecording(true);
    }

    std::string nameOf(std::int32_t id) const { return utf8(host.model().item(id)->getcDefinition()->getName()); }
    // The name as the library keeps it (Windows-1252).
    std::string storedName(std::int32_t id) const { return host.model().item(id)->getcDefinition()->getName().c_str(); }
    std::int32_t kindOf(std::int32_t id) const {
        return static_cast<std::int32_t>(host.model().item(id)->getcDefinition()->getKind());
    }

    // An item by name or decimal ID; an unknown one is a usage error that names the closest names.
    std::int32_t resolve(const std::string& item) const {
        if (const auto id = host.model().idOf(utf8ToWindows1252Lenient(item))) return *id;
        if (const auto id = decimal(item); id && host.model().item(*id) != nullptr) return *id;
        throw UsageError("unknown item '" + item + "'" + suggestions(item));
    }

    // A variable by name or ID, for `what` (the option that names it).
    std::int32_t variable(const std::string& name, const std::string& what) const {
        const std::int32_t id = resolve(name);
        if (kindOf(id) != ObjectKindVariable)
            throw UsageError(what + ": '" + name + "' is a " + kindName(kindOf(id)) + ", not a variable");
        return id;
    }

    // Operands as item IDs: a name, an ID, or a name pattern (shell-style: * ? [...]) that stands
    // for every matching item of the `kinds` given (all kinds when empty), in ID order.
    std::vector<std::int32_t> select(const std::vector<std::string>& operands, const std::set<std::int32_t>& kinds) const {
        std::vector<std::int32_t> ids;
        for (const std::string& operand : operands) {
            if (!isPattern(operand) || host.model().idOf(utf8ToWindows1252Lenient(operand))) {
                ids.push_back(resolve(operand));
                continue;
            }
            std::vector<std::int32_t> matches;
            for (const std::int32_t id : host.model().received())
                if ((kinds.empty() || kinds.count(kindOf(id)) != 0) && fnmatch(operand.c_str(), nameOf(id).c_str(), 0) == 0)
                    matches.push_back(id);
            if (matches.empty()) throw UsageError("no item matches '" + operand + "'");
            std::sort(matches.begin(), matches.end());
            ids.insert(ids.end(), matches.begin(), matches.end());
        }
        return ids;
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

    // "; closest: a, b, c" for the catalogue names nearest to `item`, when some are near enough.
    std::string suggestions(const std::string& item) const {
        const std::size_t limit = std::max<std::size_t>(2, item.size() / 3);
        std::vector<std::pair<std::size_t, std::string>> near;
        for (const std::int32_t id : host.model().received()) {
            std::string name = nameOf(id);
            const std::size_t distance = editDistance(item, name);
            if (distance <= limit) near.emplace_back(distance, std::move(name));
        }
        std::sort(near.begin(), near.end());
        std::string out;
        for (std::size_t i = 0; i < near.size() && i < 3; ++i) out += (i == 0 ? "; closest: " : ", ") + near[i].second;
        return out + (isPattern(item) ? "" : " (a name pattern such as 'RBStatus*' lists matching items)");
    }
};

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

int show(LoadedModule& module, const Options& o, std::ostream& out) {
    if (o.operands.empty()) throw UsageError("show needs at least one item");
    Session session(module, o);
    Json items = Json::array();
    for (const std::int32_t id : session.select(o.operands, {}))
        items.push_back(describeItem(*session.host.model().calculated(0, id)));
    print(out, o, items, itemCodeName);
    return 0;
}

int valid(LoadedModule& module, const Options& o, std::ostream& out) {
    if (o.operands.empty()) throw UsageError("valid needs at least one item");
    Session session(module, o);
    // A pattern stands for the variables, menus and methods it matches: the items with a validity.
    const std::vector<std::int32_t> ids =
        session.select(o.operands, {ObjectKindVariable, ObjectKindMenu, ObjectKindMethod});
    Json items = Json::array();
    for (const std::int32_t id : ids) {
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
        Json entry = Json::object();
        entry["id"] = id;
        entry["name"] = utf8(object->getcDefinition()->getName());
        entry["kind"] = kindName(kind);
        entry["valid"] = isValid;
        items.push_back(std::move(entry));
    }
    print(out, o, items);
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
std::size_t callsOf(const std::vector<std::string>& calls, const std::string& operation, const std::string& argument = "") {
    const std::string start = "runtime: " + operation + "(" + argument;
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.rfind(start, 0) == 0 && (argument.empty() || (call.size() > start.size() && call[start.size()] == ')'));
    }));
}

std::string ordinal(std::size_t n) {
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

int run(LoadedModule& module, const Options& o, std::ostream& out, std::ostream& err) {
    if (o.operands.size() != 1) throw UsageError("run needs exactly one method");
    const std::int32_t argument = parseInt(o.argument, "--argument");
    const std::int32_t edited = parseInt(o.edited, "--edited");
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

    Session session(module, o);
    const std::int32_t id = session.resolve(o.operands.front());
    std::unique_ptr<CDDObject> method(session.host.model().item(id)->clone());
    if (method->getcDefinition()->getKind() != ObjectKindMethod) throw UsageError("'" + o.operands.front() + "' is not a method");
    RuntimeScript& script = session.host.script();
    for (const auto& [operation, nth] : failures) script.fail(operation, nth);
    for (const Reply& reply : replies) {
        const std::string what = "--reply " + reply.command;
        const std::int32_t command = session.resolve(reply.command);
        if (session.kindOf(command) != ObjectKindCommand)
            throw UsageError(what + ": '" + reply.command + "' is a " + kindName(session.kindOf(command)) + ", not a command");
        std::vector<std::pair<std::string, CDDCommonVariant>> values;
        for (const auto& [name, text] : reply.values)
            values.emplace_back(session.storedName(session.variable(name, what)), parseValue(text, what + " " + name));
        script.readReplies[session.storedName(command)].push_back(std::move(values));
    }
    script.editedValue = edited;
    session.host.log().clear();
    const std::int32_t result = session.hosted->calculation().executeMethod(0, method.get(), argument, o.continueOnError);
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
    print(out, o, answer);

    // Scripted events the run never reached.
    for (const auto& [operation, nth] : failures) {
        const std::size_t made = callsOf(log, operation);
        if (nth > 0 && static_cast<std::size_t>(nth) > made)
            err << "dtm-host: --fail " << operation << ":" << nth << " injected nothing: the method called " << operation
                << " " << made << (made == 1 ? " time" : " times") << "\n";
    }
    for (const auto& [command, calls] : script.readReplies) {
        const std::size_t made = callsOf(log, "sendReadCommand", command);
        if (calls.size() > made)
            err << "dtm-host: --reply " << windows1252ToUtf8(command) << ": the " << ordinal(made + 1)
                << " reply and later went unused: the method sent the command " << made << (made == 1 ? " time" : " times")
                << "\n";
    }
    return 0;
}

std::string moduleVersion(const Options& o) {
    const std::string path = o.module.empty() ? defaultModulePath() : o.module;
    try {
        LoadedModule module(path);
        std::unique_ptr<IModuleInformation> information(module.GetInformation());
        if (information == nullptr) return path + ": no module information";
        return path + ": version " + utf8(information->getVersion());
    } catch (const std::exception& e) {
        return path + ": not loaded (" + std::string(e.what()) + ")";
    }
}

// --- the command line --------------------------------------------------------------------------------

constexpr const char* kFooter = R"(Global options (--json, --module, --registry) go before or after the command.
--registry FILE: the file register and unregister write and registry prints (default:
$XDG_STATE_HOME/dtm-host/registry, else ~/.local/state/dtm-host/registry); the other commands let
the module read its code settings from it (default: an empty registry).
Run 'dtm-host COMMAND --help' for a command's options.
Exit status: 0 done, 1 failure (module not loadable, registry file unusable, registration failed),
2 usage error.)";

struct Commands {
    CLI::App app{"dtm-host: loads the Tarnwick module as a host would and shows its answers", "dtm-host"};
    bool version = false;
    std::vector<std::string> helpTopic;
    std::map<std::string, CLI::App*> byName;

    explicit Commands(Options& o) {
        app.footer(kFooter);
        app.require_subcommand(0, 1);
        app.allow_extras();  // reported by refuseExtras, which names the command
        app.add_flag("--version", version, "print dtm-host's version and the version of the module it would load");
        addGlobals(app, o);

        add("info", "every answer of the module information", o);
        add("categories", "the non-zero data categories and the table length", o);
        add("register", "write the module's registry key", o);
        add("unregister", "remove the module's registry key", o);
        add("registry", "print what the registry file holds", o);
        add("resources", "the module's resources and version block", o)
            ->add_option("--out", o.outDirectory, "write the bitmaps (.bmp) and icons (.ico) into DIR")
            ->type_name("DIR");
        add("build", "define every item; counts per kind, transfer lists, dependency sets, time", o);
        CLI::App* show = add("show", "attributes of items (name, ID or name pattern) after the build", o);
        show->add_option("ITEM", o.operands, "an item's name or ID, or a name pattern (* ? [...]) for every match");
        addSettings(*show, o);
        CLI::App* valid = add("valid", "validity of variables, menus and methods after the build", o);
        valid->add_option("ITEM", o.operands,
                          "an item's name or ID, or a name pattern (* ? [...]) for every variable, menu and "
                          "method that matches");
        addSettings(*valid, o);
        CLI::App* run = add("run", "run a method through the scripted method runtime", o);
        run->footer(
            "Exit status 0 when the method ran, whatever its result: an aborted method's result (-2) and its "
            "calls are printed as data. A --fail call number or a --reply the run never reached is reported on "
            "stderr.\n" +
            std::string(kFooter));
        run->add_option("METHOD", o.operands, "the method's name or ID");
        addSettings(*run, o);
        run->add_option("--argument", o.argument, "the argument handed to the method (decimal; default 0)")->type_name("N");
        run->add_flag("--continue-on-error", o.continueOnError, "ask the method to continue when a runtime call fails");
        run->add_option("--fail", o.failures,
                        "fail runtime operation OP (its N-th call, or every call); OP is one of displayMessage, "
                        "putStringValue, getItemId, sendReadCommand, sendWriteCommand, callBuiltin")
            ->type_name("OP[:N]")
            ->allow_extra_args(false);
        run->add_option("--reply", o.replies,
                        "what a call of read command COMMAND brings from the device: the variables' new values; "
                        "repeated for the same command, the options script its successive calls (a call beyond "
                        "them brings nothing)")
            ->type_name("COMMAND=NAME=VALUE[,NAME=VALUE...]")
            ->allow_extra_args(false);
        run->add_option("--edited", o.edited, "the value the runtime reports as just edited (decimal; default 0)")
            ->type_name("N");
        CLI::App* help = app.add_subcommand("help", "print this help, or a command's");
        help->add_option("COMMAND", helpTopic, "the command");
    }

    // What the parser left over is a usage error: an option of no command, an option of another
    // command, or an operand of a command that takes none.
    void refuseExtras(const std::string& command) const {
        std::vector<std::string> left = app.remaining();
        for (const CLI::App* chosen : app.get_subcommands()) {
            const std::vector<std::string> more = chosen->remaining();
            left.insert(left.end(), more.begin(), more.end());
        }
        if (left.empty()) return;
        const std::string& first = left.front();
        if (first.size() < 2 || first[0] != '-') {
            if (command.empty()) throw UsageError("unexpected argument '" + first + "' before the command");
            throw UsageError(command + " takes no operand '" + first + "'");
        }
        const std::string option = first.substr(0, first.find('='));
        std::string owners;
        for (const auto& [name, other] : byName)
            if (other->get_option_no_throw(option) != nullptr) owners += (owners.empty() ? "" : ", ") + name;
        if (owners.empty()) throw UsageError("unknown option " + option);
        throw UsageError(option + " is not an option of " + (command.empty() ? "dtm-host" : command) + " (an option of " +
                         owners + ")");
    }

    CLI::App* add(const std::string& name, const std::string& description, Options& o) {
        CLI::App* command = app.add_subcommand(name, description);
        command->footer(kFooter);
        command->allow_extras();
        addGlobals(*command, o);
        byName[name] = command;
        return command;
    }

    static void addGlobals(CLI::App& command, Options& o) {
        command.add_flag("--json", o.json, "machine-readable output");
        command.add_option("--module", o.module, "the module to load (default: Tarnwick.so beside dtm-host)")
            ->type_name("PATH");
        command
            .add_option("--registry", o.registry,
                        "the registry file (see below)")
            ->type_name("FILE");
    }

    static void addSettings(CLI::App& command, Options& o) {
        command
            .add_option("--set", o.settings,
                        "a variable's current value (decimal integer: int; with '.' or an exponent: double; "
                        "anything else: text); may be repeated")
            ->type_name("NAME=VALUE")
            ->allow_extra_args(false);
    }
};

// Splits what follows a "--" off: operands, whatever they look like.
std::vector<std::string> afterMark(std::vector<std::string>& args) {
    const auto mark = std::find(args.begin(), args.end(), "--");
    if (mark == args.end()) return {};
    std::vector<std::string> rest(mark + 1, args.end());
    args.erase(mark, args.end());
    return rest;
}

// The command word: the first argument that is neither an option nor a global option's value.
std::string commandWord(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--module" || args[i] == "--registry") {
            ++i;
        } else if (args[i].empty() || args[i][0] != '-') {
            return args[i];
        }
    }
    return "";
}

}  // namespace

int runDtmHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options o;
    Commands commands(o);
    try {
        std::vector<std::string> args = arguments;
        const std::vector<std::string> operands = afterMark(args);
        const std::string word = commandWord(args);
        if (!word.empty() && word != "help" && commands.byName.count(word) == 0)
            throw UsageError("unknown command '" + word + "'");
        o.command = word;
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes the arguments last first
        try {
            commands.app.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            const auto chosen = commands.app.get_subcommands();
            out << (chosen.empty() ? commands.app.help() : chosen.front()->help());
            return 0;
        } catch (const CLI::ParseError& e) {
            throw UsageError(e.what());
        }
        commands.refuseExtras(word);
        if (commands.version) {
            out << "dtm-host " << kVersion << "\nmodule " << moduleVersion(o) << "\n";
            return 0;
        }
        const auto chosen = commands.app.get_subcommands();
        if (chosen.empty()) throw UsageError("no command given");
        o.command = chosen.front()->get_name();
        if (o.command == "help") {
            if (commands.helpTopic.size() > 1) throw UsageError("help takes one command");
            if (commands.helpTopic.empty()) {
                out << commands.app.help();
                return 0;
            }
            const auto topic = commands.byName.find(commands.helpTopic.front());
            if (topic == commands.byName.end()) throw UsageError("unknown command '" + commands.helpTopic.front() + "'");
            out << topic->second->help();
            return 0;
        }
        if (!operands.empty()) {
            if (o.command != "show" && o.command != "valid" && o.command != "run")
                throw UsageError(o.command + " takes no operands: '" + operands.front() + "'");
            o.operands.insert(o.operands.end(), operands.begin(), operands.end());
        }

        if (o.command == "registry") return registry(o, out);
        LoadedModule module(o.module.empty() ? defaultModulePath() : o.module);
        if (o.command == "register") return registration(module, o, out, err, true);
        if (o.command == "unregister") return registration(module, o, out, err, false);
        // The module reads its code settings from the registry: a named file, else an empty one.
        if (!o.registry.empty()) useRegistry(o, false);
        if (o.command == "info") return info(module, o, out);
        if (o.command == "categories") return categories(module, o, out);
        if (o.command == "build") return build(module, o, out);
        if (o.command == "show") return show(module, o, out);
        if (o.command == "valid") return valid(module, o, out);
        if (o.command == "resources") return listResources(module, o.json, o.outDirectory, out);
        return run(module, o, out, err);
    } catch (const UsageError& e) {
        const std::string help = o.command.empty() || o.command == "help" ? "dtm-host --help" : "dtm-host " + o.command + " --help";
        err << "dtm-host: " << e.what() << "\n" << "run '" << help << "' for usage\n";
        return 2;
    } catch (const std::exception& e) {
        err << "dtm-host: " << e.what() << "\n";
        return 1;
    }
}
