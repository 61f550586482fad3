// The item catalogue: the one list of all 11,412 items the module defines for the host.
//
// Every item has a fixed definition ID (1..11412), a kind and a name; a variable also has the type
// code its CDDType is created with and the class mask of its definition (bit i = class code i), and
// the items that need particular treatment by the host carry their data category.
// Item names are written in the catalogue table and nowhere else: the build, the dispatch reports,
// the reference host's name look-up and the tests all read them from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace catalogue {

// enumDDObjectKind values used by the module.
enum class Kind : std::uint8_t {
    Variable = 0,
    Command = 1,
    Menu = 2,
    Method = 4,
    Refresh = 5,
    Unit = 6,
    Collection = 9,
    ItemArray = 10,
    Block = 12,
};

// The data category of an item, which the host reads for every item once
// (GetAttributeCalcDataCategory). What the host does with an item of a category is the host's; the
// module only carries them.
enum class DataCategory : std::uint16_t {
    Ordinary = 0,
    // Values the module keeps on the tool's side: the module-local block counts, the local order
    // code and its parts, and the flags of an upload or download in progress.
    ModuleLocal = 1,
    // The GSD parameters of the bus interface.
    GsdParameter = 3,
    // The online state.
    OnlineState = 4,
};

struct Entry {
    std::int32_t id;
    Kind kind;
    const char* name;
    std::int8_t type;         // enumDDVariableType of a variable; -1 for other kinds
    std::uint32_t classMask;  // class flags of a variable's definition; 0 for other kinds
};

inline constexpr std::int32_t kFirstId = 1;
inline constexpr std::int32_t kLastId = 11412;
inline constexpr std::int32_t kTableSize = kLastId + 1;  // every per-item table is indexed by ID

// Row id of the table holds the item of that ID; row 0 names no item (ID 0, empty name). The table
// is built at compile time from the declarations in definitions/catalogue_table.cpp.
extern const std::array<Entry, kTableSize> kItems;

// DataCategoryTable[id] is the data category of item `id` (entry 0 belongs to no item): the table
// the host is handed, built at compile time from the same declarations as kItems.
extern const std::array<std::uint16_t, kTableSize> DataCategoryTable;

inline constexpr bool isItemId(std::int32_t id) { return id >= kFirstId && id <= kLastId; }

inline const Entry& item(std::int32_t id) { return kItems[id]; }

}  // namespace catalogue
