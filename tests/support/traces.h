// Builders of the trace lines an attribute request records, shared by the item tests: the class
// reset and class codes, the handling steps, enumerators and the host's value reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"

namespace traces {

using Lines = std::vector<std::string>;

// The lines of `parts`, one part after the other.
inline Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The lines of `all` that start with one of `prefixes`, in order.
inline Lines only(const Lines& all, std::initializer_list<std::string_view> prefixes) {
    Lines kept;
    for (const std::string& line : all)
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return line.rfind(p, 0) == 0; }))
            kept.push_back(line);
    return kept;
}

// The lines of `all` that do not start with `prefix`, in order.
inline Lines without(const Lines& all, std::string_view prefix) {
    Lines kept;
    for (const std::string& line : all)
        if (line.rfind(prefix, 0) != 0) kept.push_back(line);
    return kept;
}

// The class reset every variable and method form makes, on `classType` ("CDDVariableClass" or
// "CDDMethodClass"): the ten shared class codes cleared.
inline Lines resetClassLines(const std::string& classType) {
    Lines lines;
    for (const int code : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        lines.push_back(classType + "::putClassInfo(" + std::to_string(code) + ",false)");
    return lines;
}

// The lines every variable makes between its texts and its type: the class reset, then its own
// class codes set.
inline Lines classLines(std::initializer_list<int> codes) {
    Lines lines = resetClassLines("CDDVariableClass");
    for (const int code : codes) lines.push_back("CDDVariableClass::putClassInfo(" + std::to_string(code) + ",true)");
    return lines;
}

// The handling steps of a variable: both cleared, then read and write set in the order named.
inline const Lines kReadWrite = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                 "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"};
inline const Lines kReadOnly = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                "CDDVariable::putHandling(1,true)"};
inline const Lines kWriteRead = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                 "CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"};

// The calls that add one enumerator with an empty help.
inline Lines enumeratorLines(std::int32_t value, const std::string& description) {
    const std::string v = std::to_string(value);
    return {"CDDEnumerator::putValue(" + v + ")", "CDDEnumerator::putDescription(\"" + description + "\")",
            "CDDEnumerator::putHelp(\"\")", "CDDEnumeratorSet::Add(enum(" + v + ",\"" + description + "\",\"\"))"};
}

// The calls that add each of `rows` (value, description), in order, as enumerators with an empty help.
inline Lines enumeratorLines(const std::vector<std::pair<std::int32_t, std::string>>& rows) {
    Lines lines;
    for (const auto& [value, description] : rows) {
        const Lines one = enumeratorLines(value, description);
        lines.insert(lines.end(), one.begin(), one.end());
    }
    return lines;
}

// The host's line for a read of the current value of variable `id` named `name`.
inline std::string valueAsked(std::int32_t id, const std::string& name) {
    return "host: getValue(7, " + std::to_string(id) + " " + name + ")";
}

// The host's two lines for one read of the current value of variable `id` named `name`: the
// model asked for, then the value.
inline Lines valueRead(std::int32_t id, const std::string& name) { return {"host: getModel()", valueAsked(id, name)}; }

// The host's log of `times` reads of the current value of item `id` in context 7, named as the
// catalogue names it: each asks for the model, then the value.
inline Lines modelReads(std::int32_t id, int times = 1) {
    Lines calls;
    for (int i = 0; i < times; ++i) {
        calls.push_back("getModel()");
        calls.push_back("getValue(7, " + std::to_string(id) + " " + catalogue::item(id).name + ")");
    }
    return calls;
}

// The first `count` entries of `all`, or all of them where there are fewer (a short trace then
// fails its comparison instead of being read past its end).
template <class T>
std::vector<T> firstOf(const std::vector<T>& all, std::size_t count) {
    return std::vector<T>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
}

// The last `count` entries of `all`, or all of them where there are fewer.
template <class T>
std::vector<T> lastOf(const std::vector<T>& all, std::size_t count) {
    return std::vector<T>(all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

// The entries of `all` from position `first` on (none where it is past the end), at most `count`.
template <class T>
std::vector<T> entriesFrom(const std::vector<T>& all, std::size_t first, std::size_t count = SIZE_MAX) {
    const std::size_t begin = std::min(first, all.size());
    const std::size_t end = begin + std::min(count, all.size() - begin);
    return std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(begin),
                          all.begin() + static_cast<std::ptrdiff_t>(end));
}

// The entry `n` places from the end of `all` (1 is the last), or a default-made one where there
// are fewer entries.
template <class T>
T fromEnd(const std::vector<T>& all, std::size_t n) {
    return n >= 1 && n <= all.size() ? all[all.size() - n] : T{};
}

// The entries of `all` before the first that equals `line` (all of them where none does).
template <class T>
std::vector<T> before(const std::vector<T>& all, const T& line) {
    return std::vector<T>(all.begin(), std::find(all.begin(), all.end(), line));
}

// The entries of `all` from the first that equals `line` on (none where none does).
template <class T>
std::vector<T> startingAt(const std::vector<T>& all, const T& line) {
    return std::vector<T>(std::find(all.begin(), all.end(), line), all.end());
}

}  // namespace traces
