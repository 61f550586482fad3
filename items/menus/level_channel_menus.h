// The four menus of a level channel (the level menu, basic setup, extended calibration and
// simulation), written once for the online and the offline menu tree and for the online
// simulation context menus. What differs between them is a row of kLevelMenuStyles: the access,
// the lock rule of each menu, and the entries that only one tree lists. Each tree binds the
// functions below to its menu families with `.withRow(style)`; the channel is the item's instance.
#pragma once

#include <cstdint>

#include "items/forms/menu_form.h"
#include "items/menus/menu_tables.h"

namespace items::menus {

// The rows of kLevelMenuStyles, for `.withRow(...)`.
enum LevelMenuStyle : std::int32_t {
    OnlineLevelMenus = 0,    // grpLevel_Ik_MENU and its submenus
    OfflineLevelMenus = 1,   // grpLevel_Ik_MENU_OFFLINE and its submenus
    SimulationContext = 2,   // grpSimulation_Ik_CONTEXTMENU
};

// Whether the device has more than five level blocks (RBActualNumberOfLEBlocks): channels 6-10
// list their menus' entries only then.
bool moreThanFiveLevelBlocks(MenuForm& m);

// grpLevel_Ik_MENU: basic setup, then extended calibration while a sensor input is selected, then
// simulation; channels 6-10 list the last two only while the device has more than five level blocks.
void levelChannelMenu(MenuForm& m);
// grpBasicSetup_Ik_MENU
void basicSetupMenu(MenuForm& m);
// grpExtendedCalibration_Ik_MENU
void extendedCalibrationMenu(MenuForm& m);
// grpSimulation_Ik_MENU and grpSimulation_Ik_CONTEXTMENU
void levelSimulationMenu(MenuForm& m);

}  // namespace items::menus
