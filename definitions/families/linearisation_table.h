// The linearisation tables: one per level channel. Table nn (00-09) serves level channel k = nn + 1;
// every family here is numbered by k, so instance k of each belongs to level channel k (see
// level_channel.h for the channel's own variables LELinearisation_k, LEEdit_k, LEStatusTable_k ...).
// Each table has its local variables, its transfer methods, its index collections and menu, its two
// point arrays, and 32 points, each an X/Y variable pair carried by a read/write command pair.
#pragma once

#include <cstdint>

#include "definitions/families/level_channel.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::linearisation_table {

inline constexpr std::int32_t kTables = linearisation_tool_variables::family.count;
inline constexpr std::int32_t kPoints = linearisation_point_values::kPoints;  // points 0-31 per table

// Each family's members are the catalogue's, by their generated names (the catalogue name without
// its table number): variable::StatusCallback, method::WriteTableToDevice, ...

// The table's local variables: the tool's status and progress callbacks, the X and Y value types, the
// tank list, the channel's customer unit as the tool edits it, and the device channel it belongs to.
inline constexpr Family variables = linearisation_tool_variables::family;
namespace variable = linearisation_tool_variables;

// The table's transfer methods: read from the device, abort a write, write to the device.
inline constexpr Family methods = linearisation_table_methods::family;
namespace method = linearisation_table_methods;

// The table's index collections, in the tool's order.
inline constexpr Family collections = linearisation_collections::family;
namespace collection = linearisation_collections;

// The table's menu (one per table).
constexpr std::int32_t menu(std::int32_t k) { return linearisation_menus::family.id(k); }

// The table's two point arrays: the X values, then the Y values.
inline constexpr Family pointArrays = linearisation_point_arrays::family;
namespace point_array = linearisation_point_arrays;

// The points' variables: point n's Y value LE_InputVolume_k_n, then its X value LEInputLevelManual_k_n,
// one pair per point.
inline constexpr Family pointVariables = linearisation_point_values::family;
constexpr std::int32_t yValue(std::int32_t n) {
    return linearisation_point_values::kPointStride * n + linearisation_point_values::LE_InputVolume;
}
constexpr std::int32_t xValue(std::int32_t n) {
    return linearisation_point_values::kPointStride * n + linearisation_point_values::LEInputLevelManual;
}

// The points' commands: point n's read command read_XY_LE_Input_k_n, then its write twin, one pair per
// point; both carry the point's X and Y values (see definitions/commands/linearisation_points.h).
inline constexpr Family pointCommands = linearisation_point_commands::family;
constexpr std::int32_t readPoint(std::int32_t n) {
    return linearisation_point_commands::kPointStride * n + linearisation_point_commands::read_XY_LE_Input;
}
constexpr std::int32_t writePoint(std::int32_t n) {
    return linearisation_point_commands::kPointStride * n + linearisation_point_commands::write_XY_LE_Input;
}

// The PROFIBUS slot of the points' commands: level channel k's slot plus one.
constexpr std::int32_t pointSlot(std::int32_t k) { return level_channel::slot(k) + 1; }

// The methods that copy the customer unit between LECustomerUnit16_k_LOCAL and LECustomerUnit16_k: the
// one run after an edit of the local copy (SET_LECustomerUnit16_LOCAL_k), then SET_LECustomerUnit16_k,
// which the tool's edit of the local copy runs.
inline constexpr Family customerUnitMethods = customer_unit_methods::family;
namespace unit_method = customer_unit_methods;

// --- Geometry checks: table k belongs to level channel k -----------------------------------------
static_assert(variables.count == level_channel::family.count && methods.count == kTables &&
                  collections.count == kTables && linearisation_menus::family.count == kTables &&
                  pointArrays.count == kTables && pointVariables.count == kTables && pointCommands.count == kTables &&
                  customerUnitMethods.count == kTables,
              "every family of the tables has one instance per level channel");
static_assert(linearisation_point_commands::kPoints == kPoints, "a command pair per point");

}  // namespace families::linearisation_table
