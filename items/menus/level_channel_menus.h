// The four menus of a level channel (the level menu, basic setup, extended calibration and
// simulation), written once for the online and the offline menu tree and for the online
// simulation context menus. What differs between them is their LevelMenus: the access,
// the lock rule of each menu, and the entries that only one tree lists. Each tree binds the
// functions below to its menu families with `.withRow(kOnlineLevelMenus)` (or another); the channel
// is the item's instance.
#pragma once

#include <cstdint>

#include "items/forms/menu_form.h"
#include "items/menus/menu_tables.h"

namespace items::menus {

// The menus of one tree or context, for `.withRow(...)`.
struct LevelMenus;
extern const LevelMenus kOnlineLevelMenus;             // grpLevel_Ik_MENU and its submenus
extern const LevelMenus kOfflineLevelMenus;            // grpLevel_Ik_MENU_OFFLINE and its submenus
extern const LevelMenus kSimulationContextLevelMenus;  // grpSimulation_Ik_CONTEXTMENU

// Whether the device has more level blocks (RBActualNumberOfLEBlocks) than there are lower channels
// (families::level_channel::kLowerChannels): the upper channels list their menus' entries only then.
bool upperLevelChannelsExist(MenuForm& m);

// grpLevel_Ik_MENU: basic setup, then extended calibration while a sensor input is selected, then
// simulation; channels 6-10 list the last two only while the device has more than five level blocks.
void levelChannelMenu(MenuForm& m, const LevelMenus& style);
// grpBasicSetup_Ik_MENU
void basicSetupMenu(MenuForm& m, const LevelMenus& style);
// grpExtendedCalibration_Ik_MENU
void extendedCalibrationMenu(MenuForm& m, const LevelMenus& style);
// grpSimulation_Ik_MENU and grpSimulation_Ik_CONTEXTMENU
void levelSimulationMenu(MenuForm& m, const LevelMenus& style);

}  // namespace items::menus
