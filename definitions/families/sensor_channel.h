// The sensor channels: ten instances of 126 variables, channel k's member at offset o having the ID
// USOperationMode_1 + 188(k - 1) + o. The 188-ID stride holds the level channel of the same number
// between two sensor channels (see level_channel.h). The family and its member offsets, named after
// the members (the catalogue name without its channel number: USSensorValue_mm), come with the item
// IDs (definitions/item_ids.h, generated from the catalogue); this header adds the rules and neighbours.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::sensor_channel {

// The channels fall into two groups: the lower channels 1-5 and the upper channels 6-10.
inline constexpr std::int32_t kLowerChannels = 5;
constexpr bool isLowerChannel(std::int32_t k) { return k <= kLowerChannels; }

// Channel k exists while the device has more sensor blocks (RBActualNumberOfUSBlocks) than this:
// a lower channel needs one block, an upper channel more than there are lower channels. Exception:
// both menu trees list the menus of the upper channels only while the device has a block for every
// channel (see items/menus/tree_menus.cpp, channelMenus).
constexpr std::int32_t blockThreshold(std::int32_t k) { return isLowerChannel(k) ? 0 : kLowerChannels; }

// --- Neighbours of channel k ------------------------------------------------------------------

// The channel's PROFIBUS slot: its commands read and write its variables there.
constexpr std::int32_t slot(std::int32_t k) { return 42 + 2 * k; }

// The channel's 226 commands (read_USBlockTag_k first): see definitions/commands/sensor_channels.h.
inline constexpr Family commands = sensor_channel_commands::family;

// The channel's three methods: start_polling_k, which a write of the operation or detection mode
// runs, then the post-edit methods that send the module-side min/max reset and record-map selectors
// to the device.
inline constexpr Family methods = sensor_channel_methods::family;
namespace method = sensor_channel_methods;

// The channel's sensor-management menu, online and offline (one per channel).
constexpr std::int32_t managementMenu(std::int32_t k) { return sensor_management_menus::family.id(k); }
constexpr std::int32_t managementMenuOffline(std::int32_t k) { return sensor_management_menus_offline::family.id(k); }

// The channel's sensor menu and its twelve service pages, online and offline: thirteen menus per
// channel, the pages at the offsets below.
inline constexpr Family menus = sensor_channel_menus::family;
inline constexpr Family offlineMenus = sensor_channel_menus_offline::family;
// The pages' offsets: those of the online family, which the offline family shares.
namespace page = sensor_channel_menus;

// --- Geometry checks: the offline menus lie at the online menus' offsets ------------------------
static_assert(sensor_channel_menus_offline::kMenus == sensor_channel_menus::kMenus &&
              offlineMenus.id(1, page::grpInfo_MENU) == ids::grpInfo_1_MENU_OFFLINE);

}  // namespace families::sensor_channel
