/*
 * Expands the six areas' rows into one constant table at compile time, then answers lookups by ID
 * and by entry from it.
 */
#include "definitions/command_table.h"

#include "definitions/commands/device_blocks.h"
#include "definitions/commands/inputs.h"
#include "definitions/commands/level_channels.h"
#include "definitions/commands/linearisation_points.h"
#include "definitions/commands/profile_blocks.h"
#include "definitions/commands/sensor_channels.h"

namespace commands {
namespace {

constexpr Table buildTable() {
    Table table;
    Builder builder(table);
    addProfileBlockCommands(builder);
    addLinearisationPointCommands(builder);
    addDeviceBlockCommands(builder);
    addSensorChannelCommands(builder);
    addLevelChannelCommands(builder);
    addInputCommands(builder);
    return table;
}

// constinit turns a duplicate ID or a full item pool into a build error, because a throw cannot be
// constant-evaluated.
constinit const Table kTable = buildTable();

constexpr Entry kNoCommand{};

}  // namespace

const Entry& entry(std::int32_t id) { return catalogue::isItemId(id) ? kTable.entries[id] : kNoCommand; }

// An entry with firstItem 10 and itemCount 2 yields pool items 10 and 11; kNoCommand yields an
// empty span.
std::span<const Item> items(const Entry& entry) { return {kTable.items.data() + entry.firstItem, entry.itemCount}; }

}  // namespace commands
