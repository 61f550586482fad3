// Writes the header of item IDs: one named constant per catalogue item, so that code names an item
// by its catalogue name (`ids::RBStatusLocking`) and a misspelt name fails to compile. The file
// is rewritten only when its text changes, so an unchanged catalogue rebuilds nothing.
//
// Usage: make_item_ids OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "definitions/catalogue.h"

namespace {

std::string headerText() {
    std::ostringstream out;
    out << "// Generated at build time from the item catalogue (tools/make_item_ids): the definition ID of\n"
           "// every item, named as in the catalogue. Do not edit; change the catalogue instead.\n"
           "#pragma once\n\n#include <cstdint>\n\nnamespace ids {\n";
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        out << "inline constexpr std::int32_t " << catalogue::item(id).name << " = " << id << ";\n";
    out << "}  // namespace ids\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_item_ids OUTPUT\n";
        return 2;
    }
    const std::string text = headerText();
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
