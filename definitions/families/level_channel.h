// The level channels: ten instances of 62 variables, channel k's member at offset o having the ID
// LESelectSensorInput_1 + 188(k - 1) + o. They share the 188-ID stride with the sensor channels: level
// channel k lies right after sensor channel k's 126 variables. The family and its member offsets,
// named after the members (the catalogue name without its channel number: LEEmptyValue), come with
// the item IDs (definitions/item_ids.h, generated from the catalogue); this header adds the rules and
// neighbours.
#pragma once

#include <cstdint>

#include "definitions/families/sensor_channel.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::level_channel {

// Channel k exists while the device has more level blocks (RBActualNumberOfLEBlocks) than
// blockThreshold(k), the sensor channels' rule: channels 1-5 need one block, channels 6-10 more than
// five. Some validity checks ask the same of the sensor block count as well. Exceptions: both menu
// trees list the menus of channels 6-10 only at exactly ten blocks (tree_menus.cpp, channelMenus);
// the level menus (online and offline) test only channels 6-10 for more than five blocks and test
// channels 1-5 for a selected sensor input instead of a block.
using sensor_channel::blockThreshold;
// The lower channels 1-5 and the upper channels 6-10, as for the sensor channels.
using sensor_channel::isLowerChannel;
using sensor_channel::kLowerChannels;

// Sensor channel k and level channel k move together: an item of either channel 1 is moved to
// channel k by the same shift, and there are as many of each.
static_assert(family.stride == sensor_channel::family.stride && family.count == sensor_channel::family.count);

// --- Neighbours of channel k ------------------------------------------------------------------

// The channel's PROFIBUS slot: its commands read and write its variables there.
constexpr std::int32_t slot(std::int32_t k) { return 91 + 2 * k; }

// The channel's 114 commands (read_LESelectSensorInput_k first): see definitions/commands/level_channels.h.
inline constexpr Family commands = level_channel_commands::family;

// The channel's four menus, online and offline: the level menu, then basic setup, extended calibration
// and simulation.
inline constexpr Family menus = level_channel_menus::family;
inline constexpr Family offlineMenus = level_channel_menus_offline::family;
// The menus' offsets: those of the online family, which the offline family shares.
namespace menu = level_channel_menus;

// The polling of the channel's calibration values: for the empty value, then the full value, a poll
// switch, the diagnostic copy, the cycle counter and the check method.
inline constexpr Family polling = level_value_polling::family;
namespace poll = level_value_polling;

// The helper variable pardLevelkNoSensor: whether the channel exists and has a sensor input selected.
constexpr std::int32_t noSensor(std::int32_t k) { return level_no_sensor_helpers::family.id(k); }

// The validity helpers of the channel's basic setup: parDVPBasicSetup6_m_Ik (m 1-6: which linearisation
// the channel uses) and parDVPBasicSetup3_m_Ik (m 1-9: tank, medium and process); member m at offset m - 1.
inline constexpr Family linearisationSetupHelpers = basic_setup6_helpers::family;
inline constexpr Family basicSetupHelpers = basic_setup3_helpers::family;

// --- Geometry checks: what the catalogue's families do not say ---------------------------------
static_assert(family.first == ids::USDetectionWindow_1 + 1 && family.last() == ids::USDetectionWindow_10 + 1,
              "level channel k follows sensor channel k's last variable");
static_assert(offlineMenus.id(1, menu::grpBasicSetup_I_MENU) == ids::grpBasicSetup_I1_MENU_OFFLINE);

}  // namespace families::level_channel
