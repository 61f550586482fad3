// The linearisation tables: one per level channel. Table nn (00-09) serves level channel k = nn + 1;
// every family here is numbered by k, so instance k of each belongs to level channel k (see
// level_channel.h for the channel's own variables LELinearisation_k, LEEdit_k, LEStatusTable_k ...).
// Each table has its local variables, its transfer methods, its index collections and menu, its two
// point arrays, and 32 points, each an X/Y variable pair carried by a read/write command pair.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::linearisation_table {

inline constexpr std::int32_t kTables = linearisation_tool_variables::family.count;
inline constexpr std::int32_t kPoints = linearisation_point_values::kPoints;  // points 0-31 per table

// The table's local variables: the tool's status and progress callbacks, the X and Y value types, the
// tank list, the channel's customer unit as the tool edits it, and the device channel it belongs to.
inline constexpr Family variables = linearisation_tool_variables::family;
inline constexpr std::int32_t statusCallback = ids::StatusCallback_00 - variables.first;
inline constexpr std::int32_t progressCallback = ids::ProgressCallback_00 - variables.first;
inline constexpr std::int32_t linTypeX = ids::LinTypeX_00 - variables.first;
inline constexpr std::int32_t linTypeY = ids::LinTypeY_00 - variables.first;
inline constexpr std::int32_t linTankList = ids::LinTankList_00 - variables.first;
inline constexpr std::int32_t customerUnitLocal = ids::LECustomerUnit16_1_LOCAL - variables.first;
inline constexpr std::int32_t tofDeviceChannel = ids::TofDeviceChannel1 - variables.first;

// The table's transfer methods: read from the device, abort a write, write to the device.
inline constexpr Family methods = linearisation_table_methods::family;
inline constexpr std::int32_t readTableFromDevice = ids::ReadTableFromDevice_00 - methods.first;
inline constexpr std::int32_t abortWriteTableToDevice = ids::abort_WriteTableToDevice_00 - methods.first;
inline constexpr std::int32_t writeTableToDevice = ids::WriteTableToDevice_00 - methods.first;

// The table's index collections, in the tool's order.
inline constexpr Family collections = linearisation_collections::family;
inline constexpr std::int32_t arrayCollection = ids::LinearisationArray_00 - collections.first;
inline constexpr std::int32_t methodsCollection = ids::LinearisationMethods_00 - collections.first;
inline constexpr std::int32_t variablesCollection = ids::LinearisationVariables_00 - collections.first;
inline constexpr std::int32_t menuCollection = ids::LinearisationMenu_00 - collections.first;
inline constexpr std::int32_t methodSet = ids::LinearisationMethods_00_00 - collections.first;
inline constexpr std::int32_t variableSet = ids::LinearisationVariables_00_00 - collections.first;

// The table's menu (one per table, consecutive).
constexpr std::int32_t menu(std::int32_t k) { return ids::LinearisationMenu_00_00 + (k - 1); }

// The table's two point arrays: the X values, then the Y values.
inline constexpr Family pointArrays = linearisation_point_arrays::family;
inline constexpr std::int32_t xArray = ids::XValue_00_00 - pointArrays.first;
inline constexpr std::int32_t yArray = ids::YValue_00_00 - pointArrays.first;

// The points' variables: point n's Y value LE_InputVolume_k_n at offset 2n, its X value
// LEInputLevelManual_k_n right after it.
inline constexpr Family pointVariables = linearisation_point_values::family;
constexpr std::int32_t yValue(std::int32_t n) { return 2 * n; }
constexpr std::int32_t xValue(std::int32_t n) {
    return yValue(n) + (ids::LEInputLevelManual_1_0 - ids::LE_InputVolume_1_0);
}

// The points' commands: point n's read command read_XY_LE_Input_k_n at offset 2n, its write twin right
// after it; both carry the point's X and Y values (see definitions/commands/linearisation_points.h).
inline constexpr Family pointCommands = linearisation_point_commands::family;
constexpr std::int32_t readPoint(std::int32_t n) { return 2 * n; }
constexpr std::int32_t writePoint(std::int32_t n) {
    return readPoint(n) + (ids::write_XY_LE_Input_1_0 - ids::read_XY_LE_Input_1_0);
}

// The PROFIBUS slot of the points' commands: level channel k's slot plus one.
constexpr std::int32_t pointSlot(std::int32_t k) { return 92 + 2 * k; }

// The methods that copy the customer unit between LECustomerUnit16_k_LOCAL and LECustomerUnit16_k: the
// one run after an edit of the local copy (SET_LECustomerUnit16_LOCAL_k), then SET_LECustomerUnit16_k,
// which the tool's edit of the local copy runs.
inline constexpr Family customerUnitMethods = customer_unit_methods::family;
inline constexpr std::int32_t setCustomerUnitLocal = ids::SET_LECustomerUnit16_LOCAL_1 - customerUnitMethods.first;
inline constexpr std::int32_t setCustomerUnit = ids::SET_LECustomerUnit16_1 - customerUnitMethods.first;

// --- Geometry checks: table 09 (level channel 10) is the catalogue's ----------------------------
static_assert(variables.last(statusCallback) == ids::StatusCallback_09);
static_assert(variables.last(customerUnitLocal) == ids::LECustomerUnit16_10_LOCAL);
static_assert(variables.last(tofDeviceChannel) == ids::TofDeviceChannel10);
static_assert(variables.stride == tofDeviceChannel + 1, "a table's variables fill its 7 IDs");
static_assert(methods.last(writeTableToDevice) == ids::WriteTableToDevice_09);
static_assert(collections.last(variableSet) == ids::LinearisationVariables_09_00);
static_assert(menu(kTables) == ids::LinearisationMenu_09_00);
static_assert(pointArrays.last(yArray) == ids::YValue_09_00);
static_assert(pointVariables.id(1, yValue(1)) == ids::LE_InputVolume_1_1);
static_assert(pointVariables.id(1, xValue(1)) == ids::LEInputLevelManual_1_1);
static_assert(pointVariables.last(yValue(kPoints - 1)) == ids::LE_InputVolume_10_31);
static_assert(pointVariables.last(xValue(kPoints - 1)) == ids::LEInputLevelManual_10_31);
static_assert(pointCommands.id(1, readPoint(1)) == ids::read_XY_LE_Input_1_1);
static_assert(pointCommands.id(1, writePoint(1)) == ids::write_XY_LE_Input_1_1);
static_assert(pointCommands.last(readPoint(0)) == ids::read_XY_LE_Input_10_0);
static_assert(pointCommands.last(writePoint(kPoints - 1)) == ids::write_XY_LE_Input_10_31);
static_assert(customerUnitMethods.last(setCustomerUnitLocal) == ids::SET_LECustomerUnit16_LOCAL_10);
static_assert(customerUnitMethods.last(setCustomerUnit) == ids::SET_LECustomerUnit16_10);

}  // namespace families::linearisation_table
