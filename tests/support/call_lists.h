// Comparing whole lists of calls (a run's host record, a request's trace) with a readable diff of
// where they part, and building the whole record of a method run from its body.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace call_lists {

using Lines = std::vector<std::string>;

namespace detail {

// One line of a diff: ' ' in both lists, '-' expected only, '+' actual only; `at` is its 1-based
// position in the list it comes from (the actual list for a line in both).
struct DiffLine {
    char mark;
    std::size_t at;
    const std::string* line;
};

// The lines of both lists in order, from a longest common subsequence of the middle that lies
// between the common head and tail.
inline std::vector<DiffLine> diff(const Lines& actual, const Lines& expected) {
    std::size_t head = 0;
    while (head < actual.size() && head < expected.size() && actual[head] == expected[head]) ++head;
    std::size_t tail = 0;
    while (tail < actual.size() - head && tail < expected.size() - head &&
           actual[actual.size() - 1 - tail] == expected[expected.size() - 1 - tail])
        ++tail;
    const std::size_t n = actual.size() - head - tail;
    const std::size_t m = expected.size() - head - tail;
    // common[i][j]: the longest common subsequence of actual[head+i..] and expected[head+j..]; a
    // middle too long for the table is shown as replaced whole.
    constexpr std::size_t kLargestTable = 4'000'000;
    const bool compared = n * m <= kLargestTable;
    std::vector<std::vector<std::size_t>> common(compared ? n + 1 : 0, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = compared ? n : 0; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = actual[head + i] == expected[head + j] ? common[i + 1][j + 1] + 1
                                                                  : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<DiffLine> lines;
    for (std::size_t k = 0; k < head; ++k) lines.push_back({' ', k + 1, &actual[k]});
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (compared && i < n && j < m && actual[head + i] == expected[head + j]) {
            lines.push_back({' ', head + i + 1, &actual[head + i]});
            ++i, ++j;
        } else if (j < m && (i == n || !compared || common[i][j + 1] >= common[i + 1][j])) {
            lines.push_back({'-', head + j + 1, &expected[head + j]});
            ++j;
        } else {
            lines.push_back({'+', head + i + 1, &actual[head + i]});
            ++i;
        }
    }
    for (std::size_t k = actual.size() - tail; k < actual.size(); ++k) lines.push_back({' ', k + 1, &actual[k]});
    return lines;
}

}  // namespace detail

// Success when `actual` is `expected` line for line; else the lines that differ, marked "-" (only
// expected) and "+" (only made), each with its position in its list and two unchanged lines
// around it.
inline ::testing::AssertionResult same(const Lines& actual, const Lines& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const std::vector<detail::DiffLine> lines = detail::diff(actual, expected);
    std::vector<bool> shown(lines.size(), false);
    constexpr std::size_t kContext = 2;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].mark != ' ')
            for (std::size_t s = k >= kContext ? k - kContext : 0; s <= std::min(k + kContext, lines.size() - 1); ++s)
                shown[s] = true;
    std::ostringstream out;
    out << "the calls differ (made " << actual.size() << ", expected " << expected.size()
        << "); - expected only, + made only:\n";
    // At most kMostLines lines, so that a run that went another way stays readable.
    constexpr std::size_t kMostLines = 80;
    std::size_t written = 0;
    bool skipped = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!shown[k]) {
            skipped = true;
            continue;
        }
        if (written == kMostLines) {
            out << "    ... (more differences left out)\n";
            skipped = false;
            break;
        }
        if (skipped) out << "    ...\n";
        skipped = false;
        out << lines[k].mark << ' ' << lines[k].at << ": " << *lines[k].line << '\n';
        ++written;
    }
    if (skipped) out << "    ...\n";
    return ::testing::AssertionFailure() << out.str();
}

// `lines` with `mark` in front of each.
inline Lines marked(const std::string& mark, const Lines& lines) {
    Lines all;
    for (const std::string& line : lines) all.push_back(mark + line);
    return all;
}

// The host's whole record of one run of method `name` in `context` (7 unless given) with
// `argument`: the runtime asked for, beginMethod, the calls of `body` (runtime calls, written
// without their "runtime: " mark, up to and including an abort's setAbortStatus(-2)), the result
// asked for, the runtime deleted.
inline Lines methodRun(const std::string& name, const Lines& body, std::int32_t argument = 0,
                       std::int32_t context = 7) {
    const std::string in = std::to_string(context);
    Lines all = {"getMethodRuntime(" + in + ")",
                 "runtime: beginMethod(" + in + ", " + name + ", " + std::to_string(argument) + ")"};
    const Lines calls = marked("runtime: ", body);
    all.insert(all.end(), calls.begin(), calls.end());
    all.push_back("runtime: getMethodResult()");
    all.push_back("runtime: deleted");
    return all;
}

}  // namespace call_lists
