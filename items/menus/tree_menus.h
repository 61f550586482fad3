// Menus that the online and the offline tree show alike: the level quick setup, the safety groups,
// the analog-input and display menus, the min/max, sensor-management, measured-value diagnosis,
// error and service menus, and the twins of twin_menus.h. What differs between the trees is a row of
// kTrees (the access, the lock rule, the tree's menu families and the entries only one tree
// lists); each tree binds the functions below with `.withRow(tree)`. A service page's row names
// the tree and the page: servicePageRow(tree, page).
#pragma once

#include <cstdint>

#include "items/forms/menu_form.h"
#include "items/menus/menu_tables.h"

namespace items::menus {

// The rows of kTrees, for `.withRow(...)`.
enum Tree : std::int32_t { OnlineTree = 0, OfflineTree = 1 };

// The row of service page `page` (0 for the info page .. 11 for the debug page) of `tree`.
constexpr std::int32_t servicePageRow(Tree tree, std::int32_t page) { return 12 * tree + page; }

// grpQSLevel_MENU: the level menus of channels 1-5, and of 6-10 only while the device has exactly
// ten level blocks.
void quickSetupLevelMenu(MenuForm& m);
// The analog-input group (the twenty block menus, whatever the number of blocks) and block k's
// menu: its entries under the lock; the labels before the access.
void analogInputGroupMenu(MenuForm& m);
void analogInputBlockMenu(MenuForm& m);
// The display settings and the calculation blocks' enables (calculation_blocks.h) under the lock.
void displaySettingsMenu(MenuForm& m);
// grpSafSetOutEchoLoss_MENU .. grpSafSetTempera_MENU (bound in that order): each group's
// variables of channels 1 to 10 under the lock, then its unit, hidden, where it has one.
void safetyGroupMenu(MenuForm& m);
// The min/max root: the level menus, then the temperature menus, each kind's 6-10 only with exactly
// ten blocks of it.
void minMaxValuesMenu(MenuForm& m);
// A channel's extremes under the lock, then its unit, hidden.
void minMaxLevelMenu(MenuForm& m);
void minMaxTemperatureMenu(MenuForm& m);
// The sensor-management root and channel k's five settings (selection before operation) under the
// lock, whatever the number of sensor blocks.
void sensorManagementMenu(MenuForm& m);
void sensorManagementChannelMenu(MenuForm& m);
// The members DI_1..DI_10 / LE_1..LE_10 of the measured-value collection MV, read-only, then
// units: the ten distance units, or only the output units of level channels 6-10.
void actualDistanceMenu(MenuForm& m);
void actualMeasuredValueMenu(MenuForm& m);
// A sensor variable of all ten channels, whatever the number of sensor blocks.
void applicationParametersMenu(MenuForm& m);
void echoQualityMenu(MenuForm& m);
// RBActualError1..10 and RBLastError1..10.
void actualErrorsMenu(MenuForm& m);
void lastErrorsMenu(MenuForm& m);
// The service branches: the sensor menus (channels 6-10 only with exactly ten sensor blocks), a
// sensor's twelve pages whatever the number of channels, the level service menus, a level
// channel's speed limits and noise filling ramp under the lock, and the cards' hardware data.
void sensorBranchMenu(MenuForm& m);
void sensorRootMenu(MenuForm& m);
void servicePageMenu(MenuForm& m);
void levelBranchMenu(MenuForm& m);
void levelServiceMenu(MenuForm& m);
void hardwareRecognitionMenu(MenuForm& m);

}  // namespace items::menus
