// The commands a variable's name gives: variable X is read by read_X and, where the catalogue has
// one, written by write_X. A command row that carries X under these commands names X alone; its
// commands come from the catalogue's names (command_names in definitions/item_ids.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "definitions/item_ids.h"

namespace commands {

struct NamedCommands {
    std::int32_t read = 0;
    std::int32_t write = 0;  // 0: no write_X
};

// read_X and write_X of variable X; a variable without read_X stops the compile-time expansion.
constexpr NamedCommands commandsNamedAfter(std::int32_t variable) {
    std::size_t low = 0;
    std::size_t high = std::size(command_names::kReadWrite);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const auto& row = command_names::kReadWrite[middle];
        if (row[0] == variable) return {row[1], row[2]};
        if (row[0] < variable)
            low = middle + 1;
        else
            high = middle;
    }
    throw "no read command is named after the variable";
}

}  // namespace commands
