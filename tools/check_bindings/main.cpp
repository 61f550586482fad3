// Checks the bindings of every area against the catalogue when the module is built: an item left
// without its attribute calculator, validity binding or method entry, or a fault
// (an ID bound twice without an explicit replacement, a form serving another kind of item than
// the catalogue gives its ID, a range that leaves the catalogue, an area whose name is not the one
// items/areas.h lists it by) fails the build with one line per fault.
//
// Usage: check_bindings STAMP (written when the bindings are sound)
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "frame/dispatch_tables.h"
#include "items/areas.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_bindings STAMP\n";
        return 2;
    }
    std::vector<std::string> problems = dispatch::bindingProblems(items::kAreas);
    for (std::size_t i = 0; i < std::size(items::kAreas); ++i)
        if (std::string_view(items::kAreas[i]->name) != items::kAreaNames[i])
            problems.push_back("area " + std::string(items::kAreaNames[i]) + " is named \"" + items::kAreas[i]->name +
                               "\"");
    for (const std::string& problem : problems) std::cerr << "check_bindings: " << problem << "\n";
    if (!problems.empty()) return 1;
    std::ofstream(argv[1]) << "bindings sound\n";
    return 0;
}
