// Menu entries shared by the online and offline menus that show calculation blocks: the display
// settings with the input enables of every block a displayed value shows, and an analog-input
// block's entries with the enables of the block its input source names.
#pragma once

#include <cstdint>

#include "items/forms/menu_form.h"

namespace items::menus {

// The display block's 27 settings, then the enables of each calculation block that a displayed
// value in use by the current display mode shows (each block once, in a fixed order). Every
// entry takes `qualifier`; every comparison asks the host anew.
void displaySettingsEntries(MenuForm& m, Qualifier qualifier);

// Analog-input block k's input source, output value and output status, then, while the input
// source (read once) names a calculation block, that block's input enables.
void analogInputBlockEntries(MenuForm& m, std::int32_t k, Qualifier qualifier);

// "|en|analog input k|de|Analog Eingang k", the label of block k's menu in either tree.
const char* analogInputBlockLabel(std::int32_t k);

}  // namespace items::menus
