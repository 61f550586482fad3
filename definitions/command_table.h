// The command table: for every COMMAND item, how it addresses the device (a PROFIBUS slot and
// index, or a block item and an index relative to it), whether it reads or writes, and the
// variables its one transaction carries, in the order of the transferred data.
//
// The command calculators and the build-time transaction references both read this table, so a
// command's transaction and its registered transfer lists cannot differ. The rows are written per
// area, family by family (definitions/commands/*.h), and expanded into the table at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "definitions/catalogue.h"

namespace commands {

// enumDDCommandOperationType values; None marks an ID that is not a command.
enum class Operation : std::uint8_t { None = 0, Read = 2, Write = 3 };

// One data item: a reference to a variable, with the bit mask of the field it fills.
struct Item {
    std::int32_t variable;
    std::int32_t mask = 0;
};

// Where a command addresses the device.
struct Address {
    std::int32_t block;  // the BLOCK item's ID for a block-addressed command; 0 for a slot
    std::int32_t slot;   // PROFIBUS slot (slot-addressed only)
    std::int32_t index;  // index in the slot, or relative to the block
};

constexpr Address slot(std::int32_t slotNumber, std::int32_t index) { return {0, slotNumber, index}; }
constexpr Address block(std::int32_t blockId, std::int32_t index) { return {blockId, 0, index}; }

struct Entry {
    Operation operation = Operation::None;
    Address address{};
    std::uint16_t firstItem = 0;
    std::uint16_t itemCount = 0;

    constexpr bool isCommand() const { return operation != Operation::None; }
    constexpr bool isBlockAddressed() const { return address.block != 0; }
};

// The room for the data items of all commands together: they carry 6,865 (Table::itemsUsed after
// the expansion), and the next power of two leaves room for more. The number need only be large
// enough: a pool that overflows stops the compile-time expansion (items.at), so no answer depends on
// it. An index into the pool must fit Entry::firstItem.
inline constexpr std::size_t kItemPoolSize = 8192;
static_assert(kItemPoolSize - 1 <= std::numeric_limits<decltype(Entry::firstItem)>::max());

// The expanded table: one entry per definition ID and one pool of data items.
struct Table {
    std::array<Entry, catalogue::kTableSize> entries{};
    std::array<Item, kItemPoolSize> items{};
    std::size_t itemsUsed = 0;
};

// What the area row files call to add their commands.
class Builder {
public:
    constexpr explicit Builder(Table& table) : table_(table) {}

    constexpr void read(std::int32_t id, Address address, std::initializer_list<Item> items) {
        add(id, Operation::Read, address, items);
    }
    constexpr void write(std::int32_t id, Address address, std::initializer_list<Item> items) {
        add(id, Operation::Write, address, items);
    }
    // A read command at `readId` and its write twin at readId + 1, same address and items.
    constexpr void readWrite(std::int32_t readId, Address address, std::initializer_list<Item> items) {
        read(readId, address, items);
        write(readId + 1, address, items);
    }

    constexpr void add(std::int32_t id, Operation operation, Address address, std::span<const Item> items) {
        Entry& entry = table_.entries.at(static_cast<std::size_t>(id));
        if (entry.isCommand()) throw "command defined twice";  // stops the compile-time expansion
        entry.operation = operation;
        entry.address = address;
        entry.firstItem = static_cast<std::uint16_t>(table_.itemsUsed);
        entry.itemCount = static_cast<std::uint16_t>(items.size());
        for (const Item& item : items) table_.items.at(table_.itemsUsed++) = item;
    }
    constexpr void add(std::int32_t id, Operation operation, Address address, std::initializer_list<Item> items) {
        add(id, operation, address, std::span<const Item>(items.begin(), items.size()));
    }

private:
    Table& table_;
};

// The command at `id`; an entry whose operation is None for every other ID.
const Entry& entry(std::int32_t id);

// The data items of a command, in transfer order.
std::span<const Item> items(const Entry& entry);

}  // namespace commands
