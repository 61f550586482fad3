// Writes the header of item IDs: one named constant per catalogue item, so that code names an item
// by its catalogue name (`ids::RBStatusLocking`) and a misspelt name fails to compile, and the
// geometry of every catalogue family, so that code names a family's members by offset without
// restating them. The file is rewritten only when its text changes, so an unchanged catalogue
// rebuilds nothing.
//
// Spelling of names: C++ reserves identifiers that begin with an underscore and a capital or that
// hold two underscores in a row (the device's generator items, `__LWR__DTMOnlineState`,
// `_LWRGSD_SlaveType`, `read__LWR__software_rev`). Such a catalogue name is written as an
// identifier by one fixed rule: leading underscores are dropped and every run of underscores
// becomes one (`ids::LWR_DTMOnlineState`, `ids::LWRGSD_SlaveType`, `ids::read_LWR_software_rev`).
// Every other name is its catalogue name unchanged. Two names that spell the same stop the tool.
//
// Under namespace command_names: per variable X that has a command read_X, {X, read_X, write_X or 0},
// by variable ID, so that a command row names the variable it carries and finds its commands. Names
// are compared as spelt (the rule above): the generator's read__LWR__phys_device_man_id is the read
// named after __LWR__phys_device_man_id, as ids::read_LWR_phys_device_man_id is after
// ids::LWR_phys_device_man_id.
//
// Under namespace item_counts: how many items of each kind (kVariables, kCommands, ...) the catalogue
// holds.
//
// Per family (definitions/catalogue/declarations.h), under namespace families::NAME:
//   family        its instances {first ID, stride, count};
//   kPoints, kPointStride
//                 for a family whose members repeat within an instance: the repetitions and the IDs
//                 between two of them;
//   kVariables, kCommands, ...
//                 how many members of each kind an instance holds (per point);
//   MEMBER        each member's offset within an instance, named after its pattern without the
//                 counters, spelt by the rule above (`LEEmptyValue_{1}` is LEEmptyValue,
//                 `USSensorValue_mm_{1}_SERVICE` is USSensorValue_mm_SERVICE).
//
// Usage: make_item_ids OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "definitions/catalogue.h"
#include "definitions/catalogue/declarations.h"

namespace {

namespace declarations = catalogue::declarations;

// The identifier of catalogue name `name` by the rule above.
std::string identifier(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == '_' && (out.empty() || out.back() == '_')) continue;
        out += c;
    }
    if (out.empty()) throw std::runtime_error("the name '" + name + "' has no letters");
    return out;
}

// A member's name pattern without its counters `{..}` and `[..]`, as an identifier.
std::string memberName(const char* pattern) {
    std::string name;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p == '{' || *p == '[') {
            const char close = *p == '{' ? '}' : ']';
            while (*p != close) ++p;
            continue;
        }
        name += *p;
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return identifier(name);
}

const char* kindCountName(catalogue::Kind kind) {
    switch (kind) {
        case catalogue::Kind::Variable: return "kVariables";
        case catalogue::Kind::Command: return "kCommands";
        case catalogue::Kind::Menu: return "kMenus";
        case catalogue::Kind::Method: return "kMethods";
        case catalogue::Kind::Refresh: return "kRefreshes";
        case catalogue::Kind::Unit: return "kUnits";
        case catalogue::Kind::Collection: return "kCollections";
        case catalogue::Kind::ItemArray: return "kItemArrays";
        case catalogue::Kind::Block: return "kBlocks";
    }
    throw std::runtime_error("a member has an unknown kind");
}

void writeIds(std::ostream& out) {
    std::set<std::string> written;
    out << "namespace ids {\n";
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const std::string name = identifier(catalogue::item(id).name);
        if (!written.insert(name).second) throw std::runtime_error("two item names are spelt " + name);
        out << "inline constexpr std::int32_t " << name << " = " << id << ";\n";
    }
    out << "}  // namespace ids\n";
}

void writeItemCounts(std::ostream& out) {
    std::map<std::string, int> kinds;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        ++kinds[kindCountName(catalogue::item(id).kind)];
    out << "\nnamespace item_counts {\n";
    for (const auto& [name, count] : kinds) out << "inline constexpr std::int32_t " << name << " = " << count << ";\n";
    out << "}  // namespace item_counts\n";
}

void writeCommandNames(std::ostream& out) {
    std::map<std::string, std::int32_t> byName;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        byName[identifier(catalogue::item(id).name)] = id;
    auto command = [&byName](const std::string& name) {
        const auto found = byName.find(name);
        return found != byName.end() && catalogue::item(found->second).kind == catalogue::Kind::Command ? found->second
                                                                                                        : 0;
    };
    out << "\nnamespace command_names {\n"
        << "// {variable X, read_X, write_X or 0}, by variable ID.\n"
        << "inline constexpr std::int32_t kReadWrite[][3] = {\n";
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        const catalogue::Entry& entry = catalogue::item(id);
        if (entry.kind != catalogue::Kind::Variable) continue;
        const std::string name = identifier(entry.name);
        const std::int32_t read = command("read_" + name);
        if (read == 0) continue;
        out << "    {" << id << ", " << read << ", " << command("write_" + name) << "},\n";
    }
    out << "};\n}  // namespace command_names\n";
}

void writeFamily(std::ostream& out, const declarations::FamilyRows& family) {
    const Family& f = family.instances;
    out << "\nnamespace families::" << family.name << " {\n"
        << "inline constexpr Family family{" << f.first << ", " << f.stride << ", " << f.count << "};\n";
    if (family.points.count > 1)
        out << "inline constexpr std::int32_t kPoints = " << family.points.count << ";\n"
            << "inline constexpr std::int32_t kPointStride = " << family.points.stride << ";\n";
    std::map<std::string, int> kinds;
    for (const declarations::Member& m : family.members) ++kinds[kindCountName(m.kind)];
    for (const auto& [name, count] : kinds) out << "inline constexpr std::int32_t " << name << " = " << count << ";\n";
    std::set<std::string> written{"family", "kPoints", "kPointStride"};
    for (const auto& [name, count] : kinds) written.insert(name);
    for (const declarations::Member& m : family.members) {
        const std::string name = memberName(m.name);
        if (!written.insert(name).second)
            throw std::runtime_error(std::string("family ") + family.name + " has two members spelt " + name);
        out << "inline constexpr std::int32_t " << name << " = " << m.offset << ";\n";
    }
    out << "}  // namespace families::" << family.name << "\n";
}

std::string headerText() {
    std::ostringstream out;
    out << "// Generated at build time from the item catalogue (tools/make_item_ids): the definition ID of\n"
           "// every item, named as in the catalogue, and the geometry of every catalogue family. Do not\n"
           "// edit; change the catalogue instead.\n"
           "//\n"
           "// A catalogue name that C++ reserves (a leading underscore, or two underscores in a row) is\n"
           "// spelt with its leading underscores dropped and each run of underscores written as one:\n"
           "// __LWR__DTMOnlineState is ids::LWR_DTMOnlineState, read__LWR__software_rev is\n"
           "// ids::read_LWR_software_rev, _LWRGSD_SlaveType is ids::LWRGSD_SlaveType.\n"
           "//\n"
           "// command_names::kReadWrite gives the commands read_X and write_X named after variable X.\n"
           "//\n"
           "// item_counts holds the catalogue's items per kind (kVariables, kCommands, ...).\n"
           "//\n"
           "// families::NAME holds a family's instances (`family`), its points (kPoints, kPointStride),\n"
           "// its members per kind (kVariables, kCommands, ...) and each member's offset, named after\n"
           "// the member's pattern without its counters (LEEmptyValue_{1} is LEEmptyValue).\n"
           "#pragma once\n\n#include <cstdint>\n\n#include \"definitions/family.h\"\n\n";
    writeIds(out);
    writeItemCounts(out);
    writeCommandNames(out);
    for (const declarations::FamilyRows& family : declarations::source().families) writeFamily(out, family);
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_item_ids OUTPUT\n";
        return 2;
    }
    std::string text;
    try {
        text = headerText();
    } catch (const std::exception& e) {
        std::cerr << "make_item_ids: " << e.what() << "\n";
        return 1;
    }
    {
        std::ifstream existing(argv[1], std::ios::binary);
        const std::string old{std::istreambuf_iterator<char>(existing), std::istreambuf_iterator<char>()};
        if (existing && old == text) return 0;
    }
    const std::string temporary = std::string(argv[1]) + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out || std::rename(temporary.c_str(), argv[1]) != 0) {
        std::cerr << "make_item_ids: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
