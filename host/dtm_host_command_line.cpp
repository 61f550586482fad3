#include "host/dtm_host_command_line.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include <CLI/CLI.hpp>

namespace dtm_host {
namespace {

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

// --- the command line --------------------------------------------------------------------------------

// The width help pages fit in: the usual terminal's.
constexpr std::size_t kHelpWidth = 80;

// The end of every page, one paragraph a line (the page wraps them).
constexpr const char* kFooter =
    "Global options (--json, --module, --registry) go before or after the command.\n"
    "--registry FILE: the file register and unregister write and registry prints (default: "
    "$XDG_STATE_HOME/dtm-host/registry, else ~/.local/state/dtm-host/registry); the other commands let the "
    "module read its code settings from it (default: an empty registry). A FILE that does not exist yet is an "
    "empty registry; one that cannot be a registry file is an error.\n"
    "Run 'dtm-host COMMAND --help' for a command's options.\n"
    "Exit status: 0 done, 1 failure (module not loadable, registry file unusable, registration failed, output "
    "not written), 2 usage error.";

// `text` with every line longer than `width` broken at spaces into lines that fit (a word longer
// than the width keeps a line of its own).
std::string wrapped(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        while (line.size() > width) {
            std::size_t cut = line.rfind(' ', width);
            if (cut == std::string_view::npos || cut == 0) cut = line.find(' ', width);
            if (cut == std::string_view::npos) break;
            out.append(line.substr(0, cut)).push_back('\n');
            line.remove_prefix(cut + 1);
        }
        out.append(line);
        if (end == text.size()) return out;
        out.push_back('\n');
        start = end + 1;
    }
}

// What --set and --reply say about the values they take.
constexpr const char* kValueHelp =
    "a VALUE takes the variable's type (integer kinds: a decimal integer within the type's range; float: a "
    "number, nan, inf or -inf; string: a text); int:, double: or text: in front hands that type instead";

// A command's operands. dtm-host collects them itself from what CLI11 leaves over, since CLI11
// would rewrite an operand in brackets ('[ab]' becomes 'ab'), which here is a name pattern.
struct OperandHelp {
    std::string usage;  // in the usage line, required ones without brackets: "ITEM..."
    std::string description;
};

// Help pages whose usage line names dtm-host, the command and its operands, required ones as
// required: "Usage: dtm-host show [OPTIONS] ITEM...", and whose lines fit in kHelpWidth columns:
// descriptions beside a name wrap within their column, the texts above and below within the page.
class HelpFormat final : public CLI::Formatter {
public:
    std::map<std::string, OperandHelp> operands;  // by command

    std::string make_description(const CLI::App* app) const override {
        return wrapped(CLI::Formatter::make_description(app), kHelpWidth);
    }

    std::string make_footer(const CLI::App* app) const override {
        return wrapped(CLI::Formatter::make_footer(app), kHelpWidth);
    }

    std::string make_option_desc(const CLI::Option* option) const override {
        return wrapped(CLI::Formatter::make_option_desc(option), descriptionWidth());
    }

    std::string make_subcommand(const CLI::App* command) const override {
        std::ostringstream out;
        CLI::detail::format_help(out, command->get_display_name(true),
                                 wrapped(command->get_description(), descriptionWidth()), get_column_width());
        return out.str();
    }

    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string usage = "Usage: " + name + " [OPTIONS]";
        if (app->get_parent() == nullptr) {
            usage += " COMMAND";
        } else if (const OperandHelp* help = of(app)) {
            usage += " " + help->usage;
        }
        return usage + "\n";
    }

    std::string make_positionals(const CLI::App* app) const override {
        const OperandHelp* help = of(app);
        if (help == nullptr) return "";
        std::ostringstream out;
        out << "\nOperands:\n";
        CLI::detail::format_help(out, help->usage, wrapped(help->description, descriptionWidth()), get_column_width());
        return out.str();
    }

private:
    // What is left of a line beside the column of names.
    std::size_t descriptionWidth() const { return kHelpWidth - get_column_width(); }

    const OperandHelp* of(const CLI::App* app) const {
        const auto found = operands.find(app->get_name());
        return found == operands.end() ? nullptr : &found->second;
    }
};

struct Commands {
    CLI::App app{"dtm-host: loads the Tarnwick module as a host would and shows its answers", "dtm-host"};
    std::shared_ptr<HelpFormat> format = std::make_shared<HelpFormat>();
    bool version = false;
    std::map<std::string, CLI::App*> byName;  // every command, help included

    explicit Commands(Options& o) {
        app.formatter(format);  // before the commands, which take it over
        app.group("Commands");
        app.footer(kFooter);
        app.require_subcommand(0, 1);
        app.allow_extras();  // reported by operands(), which names the command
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
        format->operands["show"] = {"ITEM...",
                                    "an item's name or ID, or a name pattern (* ? [...]) for every match; "
                                    "each item is shown once, in ID order"};
        addSettings(*show, o);
        CLI::App* valid = add("valid", "validity of variables, menus and methods after the build", o);
        format->operands["valid"] = {"ITEM...",
                                     "an item's name or ID, or a name pattern (* ? [...]) for every variable, menu "
                                     "and method that matches; each item is answered once, in ID order"};
        addSettings(*valid, o);
        CLI::App* run = add("run", "run a method through the scripted method runtime", o);
        run->footer(
            "Exit status 0 when the method ran, whatever its result: an aborted method's result (-2) and its "
            "calls are printed as data. A --fail call number or a --reply the run never reached is reported on "
            "stderr.\n" +
            std::string(kFooter));
        format->operands["run"] = {"METHOD", "the method's name or ID"};
        addSettings(*run, o);
        run->add_option("--argument", o.argument, "the argument handed to the method (decimal; default 0)")
            ->type_name("N");
        run->add_flag("--continue-on-error", o.continueOnError, "ask the method to continue when a runtime call fails");
        run->add_option("--fail", o.failures,
                        "fail runtime operation OP (its N-th call, or every call); OP is one of displayMessage, "
                        "putStringValue, getItemId, sendReadCommand, sendWriteCommand, callBuiltin")
            ->type_name("OP[:N]")
            ->allow_extra_args(false);
        run->add_option("--reply", o.replies,
                        "what a call of read command COMMAND brings from the device: the variables' new values; " +
                            std::string(kValueHelp) +
                            "; repeated for the same command, the options script its successive calls (a call "
                            "beyond them brings nothing)")
            ->type_name("COMMAND=NAME=VALUE[,NAME=VALUE...]")
            ->allow_extra_args(false);
        run->add_option("--edited", o.edited, "the value the runtime reports as just edited (decimal; default 0)")
            ->type_name("N");
        CLI::App* help = app.add_subcommand("help", "print this help, or a command's");
        help->allow_extras();
        format->operands["help"] = {"[COMMAND]", "the command"};
        byName["help"] = help;
    }

    // The overview, whatever command was parsed (CLI11's help() shows the parsed command's page).
    std::string overview() const { return format->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal); }
    // A command's page, under the name "dtm-host COMMAND".
    static std::string page(const CLI::App& command) { return command.help("dtm-host"); }

    // An option of dtm-host or of any command, by its name ("--set"), or null.
    const CLI::Option* option(const std::string& name) const {
        if (const CLI::Option* global = app.get_option_no_throw(name)) return global;
        for (const auto& [command, sub] : byName)
            if (const CLI::Option* found = sub->get_option_no_throw(name)) return found;
        return nullptr;
    }

    static bool isOption(const std::string& arg) { return arg.size() >= 2 && arg[0] == '-'; }

    // "--opt=" gives the option an empty value (which the option refuses as malformed) instead of
    // letting it take the next argument.
    std::vector<std::string> emptyValuesKept(const std::vector<std::string>& args) const {
        std::vector<std::string> kept;
        for (const std::string& arg : args) {
            const CLI::Option* known =
                isOption(arg) && arg.back() == '=' ? option(arg.substr(0, arg.size() - 1)) : nullptr;
            if (known != nullptr && known->get_expected_max() > 0) {
                kept.push_back(arg.substr(0, arg.size() - 1));
                kept.emplace_back();
            } else {
                kept.push_back(arg);
            }
        }
        return kept;
    }

    // A flag is set by its name alone: "--json=", "--json=false" or "--json=abc" is a mistake, not
    // a value the parser would take as true, as false or as a conversion error.
    void refuseFlagValues(const std::vector<std::string>& args) const {
        for (const std::string& arg : args) {
            const auto eq = arg.find('=');
            if (!isOption(arg) || eq == std::string::npos) continue;
            const std::string name = arg.substr(0, eq);
            const CLI::Option* known = option(name);
            if (known != nullptr && known->get_expected_max() == 0)
                throw UsageError(name + " takes no value: '" + arg + "'");
        }
    }

    // The command word: the first argument that is neither an option nor an option's value. An
    // unknown option before it is refused here: whether it takes the next argument as its value
    // cannot be told, so the next argument is no command ("--modul x info").
    std::string commandWord(const std::vector<std::string>& args) const {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (!isOption(args[i])) return args[i];
            const std::string name = args[i].substr(0, args[i].find('='));
            const CLI::Option* known = option(name);
            if (known == nullptr) throw UsageError("unknown option " + name + closest(name, optionNames()));
            if (app.get_option_no_throw(name) == nullptr)
                throw UsageError(name + " goes after the command (an option of " + ownersOf(name) + ")");
            if (known->get_expected_max() > 0 && args[i].find('=') == std::string::npos) ++i;  // its value
        }
        return "";
    }

    // A command by name; an unknown one is a usage error that names the closest commands.
    CLI::App& command(const std::string& name) const {
        const auto found = byName.find(name);
        if (found != byName.end()) return *found->second;
        std::vector<std::string> names;
        for (const auto& entry : byName) names.push_back(entry.first);
        throw UsageError("unknown command '" + name + "'" + closest(name, names));
    }

    // What the parser left over: the command's operands, as typed. Anything else is a usage error:
    // an option of no command, an option of another command, or an operand of a command that takes
    // none.
    std::vector<std::string> operands(const std::string& command) const {
        std::vector<std::string> left = app.remaining();
        for (const CLI::App* chosen : app.get_subcommands()) {
            const std::vector<std::string> more = chosen->remaining();
            left.insert(left.end(), more.begin(), more.end());
        }
        for (const std::string& arg : left) {
            if (!isOption(arg)) {
                if (command.empty()) throw UsageError("unexpected argument '" + arg + "' before the command");
                if (format->operands.count(command) == 0) throw UsageError(command + " takes no operand '" + arg + "'");
                continue;
            }
            const std::string option = arg.substr(0, arg.find('='));
            const std::string owners = ownersOf(option);
            if (owners.empty()) throw UsageError("unknown option " + option + closest(option, optionNames()));
            throw UsageError(option + " is not an option of " + (command.empty() ? "dtm-host" : command) +
                             " (an option of " + owners + ")");
        }
        std::vector<std::string> operands;
        std::copy_if(left.begin(), left.end(), std::back_inserter(operands),
                     [](const std::string& arg) { return !isOption(arg); });
        return operands;
    }

    // Whether the option was given on the command line (before or after the command).
    bool given(const std::string& name) const {
        std::size_t count = 0;
        if (const CLI::Option* global = app.get_option_no_throw(name)) count += global->count();
        for (const CLI::App* chosen : app.get_subcommands())
            if (const CLI::Option* found = chosen->get_option_no_throw(name)) count += found->count();
        return count > 0;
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
        command
            .add_option("--module", o.module,
                        "the module to load (default: Tarnwick.so beside dtm-host, else in ../lib/tarnwick; a "
                        "name without / lies in the current folder)")
            ->type_name("PATH");
        command.add_option("--registry", o.registry, "the registry file (see below)")->type_name("FILE");
    }

    static void addSettings(CLI::App& command, Options& o) {
        command
            .add_option("--set", o.settings,
                        "a variable's current value, set after the build; may be repeated; " + std::string(kValueHelp))
            ->type_name("NAME=VALUE")
            ->allow_extra_args(false);
    }

private:
    // "run, show, valid": the commands that have the option.
    std::string ownersOf(const std::string& option) const {
        std::string owners;
        for (const auto& [name, command] : byName)
            if (command->get_option_no_throw(option) != nullptr) owners += (owners.empty() ? "" : ", ") + name;
        return owners;
    }

    // Every option name, for the closest ones to a mistyped option.
    std::vector<std::string> optionNames() const {
        std::set<std::string> names;
        auto collect = [&names](const CLI::App& from) {
            for (const CLI::Option* opt : from.get_options())
                for (const std::string& name : opt->get_lnames()) names.insert("--" + name);
        };
        collect(app);
        for (const auto& entry : byName) collect(*entry.second);
        return {names.begin(), names.end()};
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

// An option that names a path must name one: an empty path is not the default.
void refuseEmptyPaths(const Commands& commands, const Options& o) {
    const std::pair<const char*, const std::string*> paths[] = {
        {"--module", &o.module}, {"--registry", &o.registry}, {"--out", &o.outDirectory}};
    for (const auto& [name, value] : paths)
        if (value->empty() && commands.given(name))
            throw UsageError(std::string("malformed ") + name + ": '' (want a path)");
}

}  // namespace

std::string closest(const std::string& name, const std::vector<std::string>& candidates) {
    const std::size_t limit = std::max<std::size_t>(2, name.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& candidate : candidates) {
        const std::size_t longer = std::max(name.size(), candidate.size());
        if (longer - std::min(name.size(), candidate.size()) > limit) continue;
        const std::size_t distance = editDistance(name, candidate);
        if (distance <= limit) near.emplace_back(distance, candidate);
    }
    std::sort(near.begin(), near.end());
    std::string out;
    for (std::size_t i = 0; i < near.size() && i < 3; ++i) out += (i == 0 ? "; closest: " : ", ") + near[i].second;
    return out;
}

std::optional<std::string> readCommandLine(const std::vector<std::string>& arguments, Options& o) {
    Commands commands(o);
    std::vector<std::string> args = commands.emptyValuesKept(arguments);
    const std::vector<std::string> marked = afterMark(args);
    const std::string word = commands.commandWord(args);
    if (!word.empty()) commands.command(word);
    o.command = word;
    commands.refuseFlagValues(args);
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes the arguments last first
    try {
        commands.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        const auto chosen = commands.app.get_subcommands();
        return chosen.empty() ? commands.overview() : Commands::page(*chosen.front());
    } catch (const CLI::ParseError& e) {
        throw UsageError(e.what());
    }
    o.operands = commands.operands(word);
    refuseEmptyPaths(commands, o);
    if (commands.version) {
        o.version = true;
        return std::nullopt;
    }
    const auto chosen = commands.app.get_subcommands();
    if (chosen.empty()) throw UsageError("no command given");
    o.command = chosen.front()->get_name();
    if (!marked.empty()) {
        if (commands.format->operands.count(o.command) == 0)
            throw UsageError(o.command + " takes no operands: '" + marked.front() + "'");
        o.operands.insert(o.operands.end(), marked.begin(), marked.end());
    }
    if (o.command == "help") {
        if (o.operands.size() > 1) throw UsageError("help takes one command");
        return o.operands.empty() ? commands.overview() : Commands::page(commands.command(o.operands.front()));
    }
    return std::nullopt;
}

}  // namespace dtm_host
