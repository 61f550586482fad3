// dtm-host's output values: JSON objects that keep their keys in the order written, printed either
// as compact JSON or as readable text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Names a code for the text view: given the keys that lead to a number (array elements add none)
// and the number, the code's name, or "" to print the number bare.
using CodeNamer = std::function<std::string(const std::vector<std::string>& path, std::int64_t code)>;

// Compact JSON and a newline. Doubles print in the shortest form that reads back to the same value
// (an integral one with ".0"), texts as UTF-8 (a byte that is not UTF-8 becomes U+FFFD).
std::string jsonLine(const Json& value);
// The same without the newline, for output written piece by piece.
std::string jsonText(const Json& value);

// Readable text, one attribute a line, nested values indented; texts quoted with JSON's escapes,
// codes followed by their names in parentheses where `names` knows them ("kind: 4 (enumerated)").
std::string textView(const Json& value, const CodeNamer& names = {});
