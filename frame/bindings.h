// How item functions are bound to definition IDs.
//
// Each area of the module lists its functions as bindings: one function for the IDs first, first +
// step, ..., last (a family of items with a fixed stride), or for a single ID. The frame turns all
// bindings of a role into one table indexed by definition ID, at compile time, so a request costs
// one indexed read.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "definitions/catalogue.h"

template <class Function>
struct Binding {
    std::int32_t first;
    std::int32_t last;
    std::int32_t step;
    Function function;
};

// A binding for one ID.
template <class Function>
constexpr Binding<Function> bindOne(std::int32_t id, Function function) {
    return {id, id, 1, function};
}

// A binding for first, first + step, ..., up to last.
template <class Function>
constexpr Binding<Function> bindEvery(std::int32_t first, std::int32_t last, std::int32_t step,
                                      Function function) {
    return {first, last, step, function};
}

template <class Function>
using DispatchTable = std::array<Function, catalogue::kTableSize>;

// Expands bindings into a table; a later binding for the same ID replaces an earlier one.
template <class Function, std::size_t... N>
constexpr DispatchTable<Function> makeDispatchTable(const std::array<Binding<Function>, N>&... lists) {
    DispatchTable<Function> table{};
    auto apply = [&table](const auto& list) {
        for (const auto& binding : list)
            for (std::int32_t id = binding.first; id <= binding.last; id += binding.step)
                table[static_cast<std::size_t>(id)] = binding.function;
    };
    (apply(lists), ...);
    return table;
}
