// dtm-host's command line read into Options: its commands, their options and operands, and the help
// pages. host/dtm_host_command_line.cpp is the one source that includes CLI11, whose header alone
// takes most of a compile; the commands themselves (dtm_host_cli.cpp) do without it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dtm_host {

// A mistake in what the person typed: exit status 2, with a pointer to the help.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct Options {
    bool version = false;  // --version: dtm-host's version and the module's, no command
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

// "; closest: a, b, c" for the candidates nearest to `name` (at most `limit` edits away), or "".
// A candidate whose length differs by more than the limit cannot be near enough and is skipped
// before its distance is computed, so a long typo costs no more than a short one.
std::string closest(const std::string& name, const std::vector<std::string>& candidates);

// Reads the command line into `o`: the command (o.command), its options and its operands, or
// --version (o.version). Returns the text to print instead when the command line asks for help
// (--help, help [COMMAND]). A usage mistake throws UsageError; o.command then names the command as
// far as it was read, for the pointer to its help.
std::optional<std::string> readCommandLine(const std::vector<std::string>& arguments, Options& o);

}  // namespace dtm_host
