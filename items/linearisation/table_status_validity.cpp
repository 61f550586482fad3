// Validity of the linearisation tool's variables and menus.
//
// Every one is valid at all times (listed below) except the ten status variables of the
// linearisation tables.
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

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindFamily(linearisation_table::variables, linearisation_table::variable::StatusCallback, asValidity<tableStatus>),
});

// The variables, menus and methods beside them without a condition of their own: every table's
// variables after its status, the tool's own variables and the table menus.
constexpr auto kAlwaysValid =
    joined(validAtAllTimesInEvery<linearisation_table::variables>(ids::ProgressCallback_00, ids::TofDeviceChannel1),
           std::to_array<Binding<ValidityFunction>>({
               validAtAllTimes(ids::DeviceKind, ids::DDTofDeviceBlockLE_LOCAL),
               validAtAllTimes(ids::LinearisationMenu_00_00, ids::LinearisationMenu_09_00),
           }));

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kTableStatusValidity{"items::linearisation::kTableStatusValidity", {}, kValidity, {}};

}  // namespace items::linearisation
