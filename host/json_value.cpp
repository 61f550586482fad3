/*
 * Prints a Json value compactly through dump, or as indented text through a recursive walk. The
 * walk appends to one string and keeps one shared path of keys, from which the namer tells what an
 * integer means.
 */
#include "host/json_value.h"

namespace {

std::string scalar(const Json& value, const std::vector<std::string>& path, const CodeNamer& names) {
    // With the replace handler bad UTF-8 is substituted; the default one would throw.
    std::string out = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (names && value.is_number_integer()) {
        const std::string name = names(path, value.get<std::int64_t>());
        if (!name.empty()) out += " (" + name + ")";
    }
    return out;
}

// An empty array is not nested, so it fits on its key's line as "(none)". An empty object is, and
// leaves a bare "key:" line.
bool nested(const Json& value) { return value.is_object() || (value.is_array() && !value.empty()); }

// Each key pushed on the path is popped after its member, so siblings see the same parents. Array
// elements push nothing.
void write(std::string& out, const Json& value, int indent, std::vector<std::string>& path, const CodeNamer& names) {
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            path.push_back(key);
            if (nested(member)) {
                out += pad + key + ":\n";
                write(out, member, indent + 1, path, names);
            } else {
                // An array that gets here is empty, since nested took the others.
                out += pad + key + ": " + (member.is_array() ? "(none)" : scalar(member, path, names)) + "\n";
            }
            path.pop_back();
        }
    } else if (value.is_array()) {
        if (value.empty()) out += "(none)";
        for (const Json& element : value) {
            if (element.is_object()) {
                out += pad + "-\n";
                write(out, element, indent + 1, path, names);
            } else if (element.is_array()) {
                out += pad + "- ";
                if (element.empty()) {
                    out += "(none)\n";
                } else {
                    out += "\n";
                    write(out, element, indent + 1, path, names);
                }
            } else {
                out += pad + "- " + scalar(element, path, names) + "\n";
            }
        }
    } else {
        out += scalar(value, path, names);
    }
}

}  // namespace

std::string jsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string jsonLine(const Json& value) { return jsonText(value) + "\n"; }

std::string textView(const Json& value, const CodeNamer& names) {
    std::string out;
    std::vector<std::string> path;
    write(out, value, 0, path, names);
    return out;
}
