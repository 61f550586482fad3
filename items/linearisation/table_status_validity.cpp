// Validity of GSD, polling and linearisation items.
//
// Every variable, menu and method of the range is valid at all times except the ten status
// variables of the linearisation tables: the GSD parameters, the channel set-up menu, the polling
// items and their check methods, the linearisation points, the linearisation tool's variables,
// the table methods and menus need no function of their own.
#include <array>

#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/level/table_values.h"

namespace items::linearisation {
namespace {

namespace level_channel = families::level_channel;
namespace linearisation_table = families::linearisation_table;

using items::level::table_values::kLinearisationByTable;

// StatusCallback of the table of level channel k: shown when the device has the channel's level
// block and either the host is online or the channel is linearised by table. The block count is
// read once in either branch.
bool tableStatus(Request& r) {
    const std::int32_t k = r.instance();
    const std::int32_t threshold = level_channel::blockThreshold(k);
    if (r.value(ids::is_Online) > 0) return r.value(ids::RBActualNumberOfLEBlocks) > threshold;
    if (r.value(ids::RBActualNumberOfLEBlocks) > threshold)
        return r.value(level_channel::family.id(k, level_channel::LELinearisation)) == kLinearisationByTable;
    return false;
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindFamily(linearisation_table::variables, linearisation_table::variable::StatusCallback, asValidity<tableStatus>),
});

}  // namespace

const AreaBindings kTableStatusValidity{"items::linearisation::kTableStatusValidity", {}, kValidity, {}};

}  // namespace items::linearisation
