// How item functions are bound to definition IDs.
//
// Each area of the module lists its functions as bindings: one function for the IDs first,
// first + step, ..., last (a family of items with a fixed stride), or for a single ID. The frame
// expands the bindings of every area into one table per role, indexed by definition ID, so a
// request costs one indexed read.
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
constexpr Binding<Function> bindEvery(std::int32_t first, std::int32_t last, std::int32_t step, Function function) {
    return {first, last, step, function};
}

template <class Function>
using DispatchTable = std::array<Function, catalogue::kTableSize>;

// Writes bindings into a table; a later binding for the same ID replaces an earlier one.
template <class Function>
constexpr void bindInto(DispatchTable<Function>& table, std::span<const Binding<Function>> bindings) {
    for (const auto& binding : bindings)
        for (std::int32_t id = binding.first; id <= binding.last; id += binding.step)
            table[static_cast<std::size_t>(id)] = binding.function;
}
