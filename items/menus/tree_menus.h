// Menus that the online and the offline tree show alike: the level quick setup, the safety groups,
// the analog-input and display menus, the min/max, sensor-management, measured-value diagnosis,
// error and service menus, and the twins of twin_menus.h. What differs between the trees is their
// TreeMenus (the access, the lock rule, the tree's menu families and the entries only one tree
// lists); each tree binds the functions below with `.withRow(kOnlineTree)` or
// `.withRow(kOfflineTree)`. A service page's row names the tree and the page:
// kTreeServicePages<tree>[page].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "items/forms/menu_form.h"
#include "items/menus/menu_tables.h"
#include "items/menus/service_pages.h"

namespace items::menus {

enum Tree : std::int32_t { OnlineTree = 0, OfflineTree = 1 };

// What one tree's menus here are, for `.withRow(...)`.
struct TreeMenus;
extern const TreeMenus kOnlineTree;
extern const TreeMenus kOfflineTree;
constexpr const TreeMenus& treeMenus(Tree tree) { return tree == OnlineTree ? kOnlineTree : kOfflineTree; }

// A service page of one tree: the row of servicePageMenu.
struct TreeServicePage {
    const service_pages::ServicePage* page = nullptr;
    const TreeMenus* tree = nullptr;
};
// The twelve service pages of `tree`, in the order of kServicePages (the info page .. the debug page).
template <Tree tree>
inline constexpr auto kTreeServicePages = [] {
    std::array<TreeServicePage, service_pages::kServicePages.size()> rows{};
    for (std::size_t page = 0; page < rows.size(); ++page)
        rows[page] = {&service_pages::kServicePages[page], &treeMenus(tree)};
    return rows;
}();

// grpQSLevel_MENU: the level menus of channels 1-5, and of 6-10 only while the device has exactly
// ten level blocks.
void quickSetupLevelMenu(MenuForm& m, const TreeMenus& tree);
// The analog-input group (the twenty block menus, whatever the number of blocks) and block k's
// menu: its entries under the lock; the labels before the access.
void analogInputGroupMenu(MenuForm& m, const TreeMenus& tree);
void analogInputBlockMenu(MenuForm& m, const TreeMenus& tree);
// The display settings and the calculation blocks' enables (calculation_blocks.h) under the lock.
void displaySettingsMenu(MenuForm& m, const TreeMenus& tree);
// grpSafSetOutEchoLoss_MENU .. grpSafSetTempera_MENU (bound in that order): each group's
// variables of channels 1 to 10 under the lock, then its unit, hidden, where it has one.
void safetyGroupMenu(MenuForm& m, const TreeMenus& tree);
// The min/max root: the level menus, then the temperature menus, each kind's 6-10 only with exactly
// ten blocks of it.
void minMaxValuesMenu(MenuForm& m, const TreeMenus& tree);
// A channel's extremes under the lock, then its unit, hidden.
void minMaxLevelMenu(MenuForm& m, const TreeMenus& tree);
void minMaxTemperatureMenu(MenuForm& m, const TreeMenus& tree);
// The sensor-management root and channel k's five settings (selection before operation) under the
// lock, whatever the number of sensor blocks.
void sensorManagementMenu(MenuForm& m, const TreeMenus& tree);
void sensorManagementChannelMenu(MenuForm& m, const TreeMenus& tree);
// The members DI_1..DI_10 / LE_1..LE_10 of the measured-value collection MV, read-only, then
// units: the ten distance units, or only the output units of level channels 6-10.
void actualDistanceMenu(MenuForm& m, const TreeMenus& tree);
void actualMeasuredValueMenu(MenuForm& m, const TreeMenus& tree);
// A sensor variable of all ten channels, whatever the number of sensor blocks.
void applicationParametersMenu(MenuForm& m, const TreeMenus& tree);
void echoQualityMenu(MenuForm& m, const TreeMenus& tree);
// RBActualError1..10 and RBLastError1..10.
void actualErrorsMenu(MenuForm& m, const TreeMenus& tree);
void lastErrorsMenu(MenuForm& m, const TreeMenus& tree);
// The service branches: the sensor menus (channels 6-10 only with exactly ten sensor blocks), a
// sensor's twelve pages whatever the number of channels, the level service menus, a level
// channel's speed limits and noise filling ramp under the lock, and the cards' hardware data.
void sensorBranchMenu(MenuForm& m, const TreeMenus& tree);
void sensorRootMenu(MenuForm& m, const TreeMenus& tree);
void servicePageMenu(MenuForm& m, const TreeServicePage& row);
void levelBranchMenu(MenuForm& m, const TreeMenus& tree);
void levelServiceMenu(MenuForm& m, const TreeMenus& tree);
void hardwareRecognitionMenu(MenuForm& m, const TreeMenus& tree);

}  // namespace items::menus
