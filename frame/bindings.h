// How item functions are bound to definition IDs.
//
// Each area of the module lists its functions as bindings: one function for the IDs first,
// first + step, ..., last (a family of items with a fixed stride), or for a single ID. A binding
// carries the kinds of item its function's form serves, so the build can check it against the
// catalogue. A function that serves a whole table of rows (instead of one function per row) takes
// the row as an argument of its own type; its form says so, and each binding of it must name a
// row of that type with `.withRow(kTable[r])`: a binding without a row, or with a row of another
// table, does not compile. The frame expands the bindings of every area into one
// table per role, indexed by definition ID, so a request costs one indexed read.
//
// Every item is bound in every role it has (the build reports an item left out), and an ID is
// bound once per role. An area that means to replace one of its own bindings for some
// IDs says so with `replacing()`; any other ID bound twice, across areas or within one, is a
// fault that the build reports (dispatch::bindingProblems, run by tools/check_bindings).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "definitions/catalogue.h"
#include "definitions/family.h"
#include "frame/attribute_calculation.h"

// A set of catalogue kinds, one bit per kind.
using KindSet = std::uint32_t;

constexpr KindSet kindSet(catalogue::Kind kind) { return KindSet{1} << static_cast<unsigned>(kind); }

template <class... Kinds>
constexpr KindSet kindSet(catalogue::Kind first, Kinds... rest) {
    return (kindSet(first) | ... | kindSet(rest));
}

// A per-ID function together with the kinds of item it serves and the type of the table row it
// reads (void for a function that reads none).
template <class Function, class Row = void>
struct FormFunction {
    Function function = nullptr;
    KindSet kinds = 0;
};

template <class Function>
struct Binding {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t step = 1;
    Function function = nullptr;
    KindSet kinds = 0;
    // The row the function reads (a Row of the function's form), null for a function without one.
    const void* row = nullptr;
    bool replaces = false;

    // The same binding, meant to replace the area's earlier binding of these IDs.
    constexpr Binding replacing() const {
        Binding copy = *this;
        copy.replaces = true;
        return copy;
    }
};

// A binding of a function that reads a row of type Row, until it names its row: only withRow
// makes it a Binding. The row is a table's element with static storage; a temporary is refused.
template <class Function, class Row>
struct RowlessBinding {
    Binding<Function> binding;

    constexpr Binding<Function> withRow(const Row& row) const {
        Binding<Function> copy = binding;
        copy.row = &row;
        return copy;
    }
    void withRow(const Row&&) const = delete;
};

// The binding of `form` for first, first + step, ..., up to last: a Binding for a form without a
// row, a RowlessBinding for one with a row.
template <class Function, class Row>
constexpr auto bindEvery(std::int32_t first, std::int32_t last, std::int32_t step, FormFunction<Function, Row> form) {
    const Binding<Function> binding{first, last, step, form.function, form.kinds};
    if constexpr (std::is_void_v<Row>)
        return binding;
    else
        return RowlessBinding<Function, Row>{binding};
}

// A binding for one ID.
template <class Function, class Row>
constexpr auto bindOne(std::int32_t id, FormFunction<Function, Row> form) {
    return bindEvery(id, id, 1, form);
}

// A binding for the member at `offset` of every instance of `family`; the item's Place gives its
// instance.
template <class Function, class Row>
constexpr auto bindFamily(const Family& family, std::int32_t offset, FormFunction<Function, Row> form) {
    return bindEvery(family.id(1, offset), family.last(offset), family.stride, form);
}

// One binding per row of `rows`: `bind(row)` for each, naming that row.
template <class Function, class Row, std::size_t N, class Bind>
constexpr std::array<Binding<Function>, N> bindRows(const std::array<Row, N>& rows, Bind bind) {
    std::array<Binding<Function>, N> bindings{};
    for (std::size_t r = 0; r < N; ++r) bindings[r] = bind(rows[r]).withRow(rows[r]);
    return bindings;
}

// One binding of `form` per row of `rows`, each for the item its row carries (`row.id`): a table
// whose rows are items binds them all at once, so that a row and its item cannot disagree.
template <class Function, class Row, std::size_t N>
constexpr std::array<Binding<Function>, N> bindEachRow(const std::array<Row, N>& rows,
                                                       FormFunction<Function, Row> form) {
    return bindRows<Function>(rows, [form](const Row& row) { return bindOne(row.id, form); });
}

// One binding of `form` per row of `rows`, each for the member of `family` at its row's offset
// (`row.offset`) in every instance.
template <class Function, class Row, std::size_t N>
constexpr std::array<Binding<Function>, N> bindEachRow(const Family& family, const std::array<Row, N>& rows,
                                                       FormFunction<Function, Row> form) {
    return bindRows<Function>(rows, [&family, form](const Row& row) { return bindFamily(family, row.offset, form); });
}

// The validity form of the items that are valid at all times: no function; the frame answers such
// an item "valid" without a question to the host. Every variable, menu and method is bound in the
// validity role, to a condition of its own or explicitly to this form, so that a lost binding is a
// fault the build reports. A binding of this form covers the variables, menus and methods among its
// IDs; items of other kinds among them have no validity answer and are passed over.
inline constexpr FormFunction<ValidityFunction> kValidAtAllTimes{
    nullptr, kindSet(catalogue::Kind::Variable, catalogue::Kind::Menu, catalogue::Kind::Method)};

// The variables, menus and methods among IDs first..last are valid at all times.
constexpr Binding<ValidityFunction> validAtAllTimes(std::int32_t first, std::int32_t last) {
    return bindEvery(first, last, 1, kValidAtAllTimes);
}

// The variable, menu or method `id` is valid at all times.
constexpr Binding<ValidityFunction> validAtAllTimes(std::int32_t id) { return validAtAllTimes(id, id); }

// The items first..last of instance 1 of `family` and the same members of every other instance
// are valid at all times: one binding per instance.
template <const Family& family>
constexpr std::array<Binding<ValidityFunction>, family.count> validAtAllTimesInEvery(std::int32_t first,
                                                                                     std::int32_t last) {
    std::array<Binding<ValidityFunction>, family.count> bindings{};
    for (std::int32_t k = 1; k <= family.count; ++k)
        bindings[static_cast<std::size_t>(k - 1)] = validAtAllTimes(first + family.shift(k), last + family.shift(k));
    return bindings;
}

// The bindings of several lists, in order, as one list.
template <class Function, std::size_t... Sizes>
constexpr std::array<Binding<Function>, (Sizes + ...)> joined(const std::array<Binding<Function>, Sizes>&... lists) {
    std::array<Binding<Function>, (Sizes + ...)> all{};
    std::size_t at = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += Sizes), ...);
    return all;
}

// The row of type Row that the binding of an item names: read only by the frame of a form
// whose Row is the same type, to which the binding could only give a Row.
template <class Row>
const Row& rowAt(Place place) {
    return *static_cast<const Row*>(place.row);
}

// Every ID of a binding with its place, in order.
template <class Function, class Visit>
constexpr void forEachBound(const Binding<Function>& binding, Visit visit) {
    if (binding.step <= 0) return;
    std::int32_t instance = 1;
    for (std::int32_t id = binding.first; id <= binding.last; id += binding.step, ++instance)
        visit(id, Place{instance, binding.row});
}

namespace dispatch {

// What the table holds for one ID: the function and the item's place in its binding.
template <class Function>
struct Bound {
    Function function = nullptr;
    Place place{};
};

template <class Function>
using DispatchTable = std::array<Bound<Function>, catalogue::kTableSize>;

}  // namespace dispatch
