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

// Channel k exists while the device has more sensor blocks (RBActualNumberOfUSBlocks) than this:
// channels 1-5 need one block, channels 6-10 more than five. Exception: both menu trees list the menus
// of channels 6-10 only at exactly ten blocks (see items/menus/tree_menus.cpp, channelMenus).
constexpr std::int32_t blockThreshold(std::int32_t k) { return k <= 5 ? 0 : 5; }

// --- Neighbours of channel k ------------------------------------------------------------------

// The channel's PROFIBUS slot: its commands read and write its variables there.
constexpr std::int32_t slot(std::int32_t k) { return 42 + 2 * k; }

// The channel's 226 commands (read_USBlockTag_k first): see definitions/commands/sensor_channels.h.
inline constexpr Family commands = sensor_channel_commands::family;

// The channel's three methods: start_polling_k, which a write of the operation or detection mode
// runs, then the post-edit methods that send the module-side min/max reset and record-map selectors
// to the device.
inline constexpr Family methods = sensor_channel_methods::family;
namespace method {
inline constexpr std::int32_t startPolling = sensor_channel_methods::start_polling;
inline constexpr std::int32_t postEditClearMinMax = sensor_channel_methods::post_edit_USClearMinMaxMeasuredTemp;
inline constexpr std::int32_t postEditRecordMap = sensor_channel_methods::post_edit_USRecordMapToDo;
}  // namespace method

// The channel's sensor-management menu, online and offline (one per channel, consecutive).
constexpr std::int32_t managementMenu(std::int32_t k) { return ids::grpSensManageSens_I1_MENU + (k - 1); }
constexpr std::int32_t managementMenuOffline(std::int32_t k) {
    return ids::grpSensManageSens_I1_MENU_OFFLINE + (k - 1);
}

// The channel's sensor menu and its twelve service pages, online and offline: thirteen menus per
// channel, the pages at the offsets below.
inline constexpr Family menus = sensor_channel_menus::family;
inline constexpr Family offlineMenus = sensor_channel_menus_offline::family;
namespace page {
inline constexpr std::int32_t sensor = sensor_channel_menus::grpSensor_MENU;
inline constexpr std::int32_t info = sensor_channel_menus::grpInfo_MENU;
inline constexpr std::int32_t envelopeCrv = sensor_channel_menus::grpEnvelopeCrv_MENU;
inline constexpr std::int32_t weightCurve = sensor_channel_menus::grpWeightCurve_MENU;
inline constexpr std::int32_t temperature = sensor_channel_menus::grpTemperature_MENU;
inline constexpr std::int32_t sonicSpeed = sensor_channel_menus::grpSonicSpeed_MENU;
inline constexpr std::int32_t distance = sensor_channel_menus::grpDistance_MENU;
inline constexpr std::int32_t firstEchoSel = sensor_channel_menus::grpFirstEchoSel_MENU;
inline constexpr std::int32_t recordMapping = sensor_channel_menus::grpRecordMapping_MENU;
inline constexpr std::int32_t algorithm = sensor_channel_menus::grpalgorithm_MENU;
inline constexpr std::int32_t detectionWindow = sensor_channel_menus::grpDetectionWindow_MENU;
inline constexpr std::int32_t systemParameter = sensor_channel_menus::grpSystemParameter_MENU;
inline constexpr std::int32_t debug = sensor_channel_menus::grpDebug_MENU;
}  // namespace page

// --- Geometry checks: the neighbours the catalogue does not declare as families -----------------
static_assert(managementMenu(10) == ids::grpSensManageSens_I10_MENU);
static_assert(managementMenuOffline(10) == ids::grpSensManageSens_I10_MENU_OFFLINE);
static_assert(offlineMenus.id(1, page::info) == ids::grpInfo_1_MENU_OFFLINE);

}  // namespace families::sensor_channel
