// Asks the module many questions in one process and prints what the answers' record keeps of each:
// the answers' check and renewal (scripts/answers.py) hand it their questions, so that thousands of
// answers cost one model build instead of a dtm-host process each.
//
// Reads one question a line on the standard input, as JSON: {"name": ..., "args": [dtm-host's
// arguments], "item": the ID the answer is about when its lines carry none (a run's method), "full":
// whether to print the whole answer too}. Writes one JSON line per question:
//     {"name", "exit", "digest", "attributes": {"QUESTION PATH": digest}, "error"?, "answer"?}
// and at the end {"items": {"ID": sum}}. An answer's digest covers its exit status and every line in
// order; an attribute's (a line's key, or a key one level down, "type.kind") covers its value on
// every line, with the line's item; an item's sum adds one 64-bit digest of each line about it
// (with the answer's name), so that sums from several runners add up in any order. A line the
// batch hands again by its key alone is digested once.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/dtm_host_batch.h"

namespace {

// 64-bit FNV-1a with a final avalanche (MurmurHash3's), so that every output bit depends on every
// input bit: a digest to notice change, not a defence against anyone.
class Digest {
public:
    Digest& add(std::string_view text) {
        for (const char c : text) {
            state_ ^= static_cast<unsigned char>(c);
            state_ *= 0x100000001b3ULL;
        }
        return *this;
    }
    std::uint64_t value() const {
        std::uint64_t h = state_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// The record keeps 48 bits of a digest, as 12 hex digits.
std::string hex48(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(value >> 16));
    return text;
}

std::string hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::uint64_t digestOf(std::uint64_t a, std::uint64_t b) {
    return Digest()
        .add(std::string_view(reinterpret_cast<const char*>(&a), sizeof a))
        .add(std::string_view(reinterpret_cast<const char*>(&b), sizeof b))
        .value();
}

// Attribute paths ("type.kind") by number, so that a line's digests name them cheaply.
class Paths {
public:
    std::uint32_t number(const std::string& path) {
        const auto [at, added] = numbers_.try_emplace(path, static_cast<std::uint32_t>(names_.size()));
        if (added) names_.push_back(path);
        return at->second;
    }
    const std::string& name(std::uint32_t number) const { return names_[number]; }

private:
    std::unordered_map<std::string, std::uint32_t> numbers_;
    std::vector<std::string> names_;
};

// One line's digests: the whole line's, and each attribute's value with the line's item.
struct LineDigests {
    std::uint64_t line = 0;
    std::optional<std::int64_t> item;
    std::vector<std::pair<std::uint32_t, std::uint64_t>> attributes;
};

// Digests one line about `item` (the line's own "id" where it has one): each value is written out
// once, and that text feeds the line's digest and its attribute's.
LineDigests digestLine(const Json& line, const Json& item, Paths& paths) {
    LineDigests digests;
    const Json& about = line.is_object() && line.contains("id") ? line["id"] : item;
    if (about.is_number_integer()) digests.item = about.get<std::int64_t>();
    const std::string itemText = about.is_null() ? "-" : jsonText(about);
    Digest whole;
    const auto leaf = [&](const std::string& path, const Json& value) {
        const std::string text = jsonText(value);
        whole.add(path).add("\t").add(text).add("\n");
        digests.attributes.emplace_back(paths.number(path), Digest().add(itemText).add("\t").add(text).value());
    };
    if (!line.is_object()) {
        leaf("-", line);
    } else {
        for (const auto& [key, value] : line.items()) {
            if (!value.is_object()) {
                leaf(key, value);
                continue;
            }
            whole.add(key).add("{");  // an empty object is a value too
            for (const auto& [sub, subValue] : value.items()) leaf(key + "." + sub, subValue);
        }
    }
    digests.line = whole.value();
    return digests;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
        std::cerr << "usage: answers-runner [MODULE] < QUESTIONS (one JSON question a line)\n";
        return 2;
    }
    try {
        DtmHostBatch batch(argc == 2 ? argv[1] : "");
        Paths paths;
        std::unordered_map<std::uint64_t, LineDigests> byKey;
        std::map<std::int64_t, std::uint64_t> sums;
        std::string text;
        while (std::getline(std::cin, text)) {
            if (text.empty()) continue;
            const Json question = Json::parse(text);
            const std::string name = question.at("name").get<std::string>();
            const std::vector<std::string> arguments = question.at("args").get<std::vector<std::string>>();
            const Json item = question.value("item", Json());
            const bool full = question.value("full", false);
            const std::string command = arguments.empty() ? "" : arguments.front();
            const std::uint64_t nameDigest = Digest().add(name).value();
            Digest whole;
            // By path number: whether a line had the attribute, and the sum of its digests.
            std::vector<std::pair<bool, std::uint64_t>> attributes;
            Json lines = Json::array();
            const auto take = [&](const LineDigests& line) {
                whole.add(std::string_view(reinterpret_cast<const char*>(&line.line), sizeof line.line));
                if (line.item) sums[*line.item] += digestOf(nameDigest, line.line);
                for (const auto& [path, digest] : line.attributes) {
                    if (path >= attributes.size()) attributes.resize(path + 1);
                    attributes[path].first = true;
                    attributes[path].second += digest;
                }
            };
            std::ostringstream err;
            const int exit = batch.answer(
                arguments,
                [&](const Json* value, std::uint64_t key) {
                    if (value == nullptr) return take(byKey.at(key));
                    if (full) lines.push_back(*value);
                    if (key == 0) return take(digestLine(*value, item, paths));
                    take(byKey[key] = digestLine(*value, item, paths));
                },
                !full, err);
            whole.add("exit " + std::to_string(exit));
            Json result = Json::object();
            result["name"] = name;
            result["exit"] = exit;
            result["digest"] = hex48(whole.value());
            Json named = Json::object();
            for (std::uint32_t path = 0; path < attributes.size(); ++path)
                if (attributes[path].first) named[command + " " + paths.name(path)] = hex48(attributes[path].second);
            result["attributes"] = std::move(named);
            if (exit != 0) result["error"] = err.str();
            if (full) result["answer"] = std::move(lines);
            std::cout << jsonLine(result);
        }
        // Written by hand: an ordered JSON object finds each new key by a search through the others.
        std::cout << "{\"items\":{";
        for (auto sum = sums.begin(); sum != sums.end(); ++sum)
            std::cout << (sum == sums.begin() ? "" : ",") << '"' << sum->first << "\":\"" << hex64(sum->second) << '"';
        std::cout << "}}\n" << std::flush;
        return std::cout ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "answers-runner: " << e.what() << "\n";
        return 1;
    }
}
