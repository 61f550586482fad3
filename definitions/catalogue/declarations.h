// How the catalogue table is declared: single items as rows, families once, and the compile-time
// expansion of both into the table the module reads (catalogue::kItems).
//
// A family is a group of members repeated per instance: instance k's member at offset o has the ID
// instances.id(k, o) (definitions/family.h). A member's name is a pattern in which `{..}` counts the
// instances: it holds instance 1's number as the name writes it, and instance k writes that number
// plus k - 1, zero-padded to at least as many digits: "AI_{01}_st_rev" names AI_01_st_rev ..
// AI_20_st_rev, "LEEmptyValue_{1}" names LEEmptyValue_1 .. LEEmptyValue_10, "StatusCallback_{00}"
// starts at _00. A family whose members also repeat within an instance (the points of a
// linearisation table) has `points`: every member repeats `points.count` times, `points.stride` IDs
// apart, and `[..]` in its name counts the points the same way.
//
// The expansion runs at compile time: the names are written into one character pool and the table
// points into it, so the table is constant-initialised and looking an item up is one indexed read.
// An ID written twice, an ID outside the catalogue, an ID left without an item or a malformed pattern
// stops the compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/catalogue.h"
#include "definitions/family.h"

namespace catalogue::declarations {

// An item written as it stands in the table.
struct Item {
    std::int32_t id;
    Kind kind;
    const char* name;
    std::int8_t type = -1;        // variables only
    std::uint32_t classMask = 0;  // variables only
    DataCategory category = DataCategory::Ordinary;
};

// A member of a family: its offset within an instance and its name pattern.
struct Member {
    std::int32_t offset;
    Kind kind;
    const char* name;
    std::int8_t type = -1;
    std::uint32_t classMask = 0;
    DataCategory category = DataCategory::Ordinary;
};

// Repetition of every member within an instance.
struct Points {
    std::int32_t stride = 1;
    std::int32_t count = 1;
};

// A family: its name, its instances (first ID, stride, count), its members and their points. The name
// (lower case, words joined by `_`) is the namespace under which the generated header of item IDs
// gives the family's geometry: families::NAME::family, its member offsets and its counts.
struct FamilyRows {
    const char* name;
    Family instances;
    std::span<const Member> members;
    Points points = {};
};

// Every declaration of the catalogue: the lists of single items and the families.
struct Source {
    std::span<const std::span<const Item>> items;
    std::span<const FamilyRows> families;
};

// The catalogue's declarations, for the tool that writes the header of item IDs.
const Source& source();

// A name pattern read once: its length without the counters, and each counter's first number and
// width. A pattern holds at most one `{..}` and one `[..]`; a single item's name holds neither.
struct Pattern {
    const char* text;
    std::size_t fixedLength = 0;
    std::int32_t first[2] = {0, 0};  // [0]: the instance counter `{..}`, [1]: the point counter `[..]`
    std::int32_t width[2] = {0, 0};  // 0 where the pattern has no such counter
};

constexpr Pattern readPattern(const char* text) {
    Pattern pattern{text};
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != '{' && *p != '[') {
            ++pattern.fixedLength;
            continue;
        }
        const int counter = *p == '{' ? 0 : 1;
        const char close = *p == '{' ? '}' : ']';
        if (pattern.width[counter] != 0) throw "a name pattern repeats a counter";
        for (++p; *p != close; ++p) {
            if (*p == '\0') throw "a counter in a name pattern is not closed";
            if (*p < '0' || *p > '9') throw "a counter in a name pattern holds something other than digits";
            pattern.first[counter] = pattern.first[counter] * 10 + (*p - '0');
            ++pattern.width[counter];
        }
        if (pattern.width[counter] == 0) throw "a counter in a name pattern is empty";
    }
    return pattern;
}

constexpr std::int32_t digitCount(std::int32_t value) {
    std::int32_t count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}

// Index k of the instance counter (0 for instance 1) and j of the point counter.
struct Counters {
    std::int32_t k = 0;
    std::int32_t j = 0;
    constexpr std::int32_t operator[](int counter) const { return counter == 0 ? k : j; }
};

// The length of the name `pattern` gives at `at`, without its NUL.
constexpr std::size_t nameLength(const Pattern& pattern, Counters at) {
    std::size_t length = pattern.fixedLength;
    for (int counter = 0; counter < 2; ++counter) {
        if (pattern.width[counter] == 0) continue;
        const std::int32_t digits = digitCount(pattern.first[counter] + at[counter]);
        length += static_cast<std::size_t>(digits > pattern.width[counter] ? digits : pattern.width[counter]);
    }
    return length;
}

// One row of the table as the declarations give it.
struct Row {
    std::int32_t id;
    Kind kind;
    std::int8_t type;
    std::uint32_t classMask;
    DataCategory category;
    const Pattern& name;
    Counters at;
};

// Calls visit(row) for every row: single items first, then each family member by member, instance
// by instance, point by point.
template <class Visit>
constexpr void forEachRow(const Source& source, Visit visit) {
    for (const std::span<const Item> list : source.items)
        for (const Item& item : list)
            visit(Row{item.id, item.kind, item.type, item.classMask, item.category, readPattern(item.name), {}});
    for (const FamilyRows& family : source.families)
        for (const Member& m : family.members) {
            const Pattern name = readPattern(m.name);
            for (std::int32_t k = 0; k < family.instances.count; ++k)
                for (std::int32_t j = 0; j < family.points.count; ++j)
                    visit(Row{family.instances.id(k + 1, m.offset) + family.points.stride * j,
                              m.kind,
                              m.type,
                              m.classMask,
                              m.category,
                              name,
                              {k, j}});
        }
}

// Characters of all names, each with its terminating NUL.
constexpr std::size_t poolSize(const Source& source) {
    std::size_t size = 0;
    forEachRow(source, [&](const Row& row) { size += nameLength(row.name, row.at) + 1; });
    return size;
}

template <std::size_t N>
struct Pool {
    char chars[N];
};

// Every name, in the order forEachRow visits the rows.
template <std::size_t N>
constexpr Pool<N> makePool(const Source& source) {
    Pool<N> pool;
    std::size_t at = 0;
    forEachRow(source, [&](const Row& row) {
        for (const char* p = row.name.text; *p != '\0'; ++p) {
            if (*p != '{' && *p != '[') {
                pool.chars[at++] = *p;
                continue;
            }
            const int counter = *p == '{' ? 0 : 1;
            const char close = *p == '{' ? '}' : ']';
            while (*p != close) ++p;
            std::int32_t value = row.name.first[counter] + row.at[counter];
            const std::int32_t digits = digitCount(value);
            for (std::int32_t pad = digits; pad < row.name.width[counter]; ++pad) pool.chars[at++] = '0';
            at += static_cast<std::size_t>(digits);
            std::size_t digit = at;
            do {
                pool.chars[--digit] = static_cast<char>('0' + value % 10);
                value /= 10;
            } while (value != 0);
        }
        pool.chars[at++] = '\0';
    });
    if (at != N) throw "the names do not fill the pool";
    return pool;
}

// The table: row id holds the item of that ID, its name pointing into `pool` (made by makePool from
// the same source); row 0 names no item.
constexpr std::array<Entry, kTableSize> makeTable(const Source& source, const char* pool) {
    std::array<Entry, kTableSize> table{};
    table[0] = Entry{0, Kind::Variable, "", -1, 0};
    std::size_t at = 0;
    forEachRow(source, [&](const Row& row) {
        if (!isItemId(row.id)) throw "an item's ID lies outside the catalogue";
        const auto index = static_cast<std::size_t>(row.id);
        if (table[index].name != nullptr) throw "two items have the same ID";
        table[index] = Entry{row.id, row.kind, pool + at, row.type, row.classMask};
        at += nameLength(row.name, row.at) + 1;
    });
    for (std::int32_t id = kFirstId; id <= kLastId; ++id)
        if (table[static_cast<std::size_t>(id)].name == nullptr) throw "an ID has no item";
    return table;
}

// The data category of every item, by ID (0 for entry 0 and every ordinary item).
constexpr std::array<std::uint16_t, kTableSize> makeDataCategories(const Source& source) {
    std::array<std::uint16_t, kTableSize> table{};
    forEachRow(source, [&](const Row& row) {
        table[static_cast<std::size_t>(row.id)] = static_cast<std::uint16_t>(row.category);
    });
    return table;
}

}  // namespace catalogue::declarations
