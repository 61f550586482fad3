#include "items/menus/tree_menus.h"

#include <array>
#include <optional>
#include <span>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "items/menus/calculation_blocks.h"
#include "items/menus/service_pages.h"
#include "items/menus/twin_menus.h"
#include "items/texts/menu_labels.h"

namespace items::menus {
namespace {

namespace level_channel = families::level_channel;
namespace sensor_channel = families::sensor_channel;
namespace analog_input_block = families::analog_input_block;

// The channel menus of a tree, channel k's at id(k).
constexpr Family consecutive(std::int32_t first, std::int32_t count = 10) { return {first, 1, count}; }

constexpr EntryRow kMinMaxLevelEntries[] = {{.id = ids::LEMaxMeasuredVolume_1},
                                            {.id = ids::LEMinMeasuredVolume_1},
                                            {.id = ids::LEClearMinMaxMeasuredVol_1}};
// Maximum, minimum, the present temperature, then the reset.
constexpr EntryRow kMinMaxTemperatureEntries[] = {{.id = ids::USMaxMeasuredTemp_DegC_1},
                                                  {.id = ids::USMinMeasuredTemp_DegC_1},
                                                  {.id = ids::USSensorTemperature_DegC_1},
                                                  {.id = ids::USClearMinMaxMeasuredTemp_1}};
constexpr EntryRow kOutputUnit[] = {{.id = ids::LEOutputValueUnit16_1, .qualifier = Hidden}};
constexpr EntryRow kTemperatureUnit[] = {{.id = ids::USTemperatureUnit16_1, .qualifier = Hidden}};
constexpr EntryRow kSensorManagementEntries[] = {
    {.id = ids::USSensorDetectionMode_1}, {.id = ids::USOperationMode_1}, {.id = ids::USIdentifiedSensorType_1},
    {.id = ids::USPriorityLevel_1}, {.id = ids::USDetectionWindow_1}};
// Filling and draining speed limits, then the noise filling ramp.
constexpr EntryRow kLevelServiceEntries[] = {
    {.id = ids::LEPosSpeedLimit_1}, {.id = ids::LENegSpeedLimit_1}, {.id = ids::LEValueNoiseFillingRamp_1}};

// Safety settings: a group menu lists, channel by channel (1 to 10), the same one to three
// variables of the channel under the lock; a unit, where there is one, follows hidden for every
// channel. The entries name channel 1's variables (sensor and level channels share the stride).
struct SafetyGroup {
    const char* label = nullptr;
    std::span<const EntryRow> perChannel = {};
    std::span<const EntryRow> unit = {};  // empty: none
};

constexpr EntryRow kEchoLossOutput[] = {
    {.id = ids::LESelectErrorHandling_1}, {.id = ids::LEValueErrorRamp_1}, {.id = ids::LEValueErrorConstant_1}};
constexpr EntryRow kEchoLossDelay[] = {{.id = ids::USOnNoEchoDelayTime_s_1}};
// The offline tree lists the first two only.
constexpr EntryRow kSafetyDistance[] = {
    {.id = ids::USSafetyDistance_mm_1}, {.id = ids::USInSafetyDistance_1}, {.id = ids::USAcknSafetyDistanceAlarm_1}};
constexpr EntryRow kTemperatureSafety[] = {
    {.id = ids::USOnHighMeasuredTemp_1}, {.id = ids::MaxValidSensorTemp_DegC_1}, {.id = ids::USOutputOnTempSensDefect_1}};
constexpr EntryRow kDistanceUnit[] = {{.id = ids::USDistanceUnit16_1, .qualifier = Hidden}};

// The four groups in the order of their menus' IDs; offline the echo-loss output has no unit.
constexpr std::array<SafetyGroup, 4> kSafetyGroups = {{
    {.label = texts::kOutputEchoLossMenu, .perChannel = kEchoLossOutput, .unit = kOutputUnit},
    {.label = texts::kDelayEchoLossMenu, .perChannel = kEchoLossDelay},
    {.label = texts::kSafetyDistanceMenu, .perChannel = kSafetyDistance, .unit = kDistanceUnit},
    {.label = texts::kTemperatureMenu, .perChannel = kTemperatureSafety},
}};
constexpr std::array<SafetyGroup, 4> kOfflineSafetyGroups = {{
    {.label = texts::kOutputEchoLossMenu, .perChannel = kEchoLossOutput},
    {.label = texts::kDelayEchoLossMenu, .perChannel = kEchoLossDelay},
    {.label = texts::kSafetyDistanceMenu, .perChannel = std::span(kSafetyDistance).first(2), .unit = kDistanceUnit},
    {.label = texts::kTemperatureMenu, .perChannel = kTemperatureSafety},
}};

// What one tree's menus here are.
struct TreeMenus {
    Access access = Online;
    LockRule lock = LockRule::Device;         // safety groups, min/max and sensor-management channels
    LockRule serviceLock = LockRule::Device;  // service pages and level service
    Family minMaxLevelMenus{};
    Family minMaxTemperatureMenus{};
    Family sensorManagementMenus{};
    Family levelServiceMenus{};
    Family analogInputMenus{};
    const Family* levelMenus = nullptr;   // a level channel's four menus
    const Family* sensorMenus = nullptr;  // a sensor's menu and its twelve pages
    // The offline min/max menus list no reset.
    std::span<const EntryRow> minMaxLevelEntries = kMinMaxLevelEntries;
    std::span<const EntryRow> minMaxTemperatureEntries = kMinMaxTemperatureEntries;
    std::span<const SafetyGroup> safetyGroups = kSafetyGroups;
};

// In the order of Tree.
constexpr std::array<TreeMenus, 2> kTrees = {{
    {.access = Online,
     .minMaxLevelMenus = consecutive(ids::grpSiMinMaxLevel1_MENU),
     .minMaxTemperatureMenus = consecutive(ids::grpSiMinMaxTemperature1_MENU),
     .sensorManagementMenus = consecutive(sensor_channel::managementMenu(1)),
     .levelServiceMenus = consecutive(ids::grpLevel1_MENU),
     .analogInputMenus = consecutive(analog_input_block::inputMenu(1), analog_input_block::family.count),
     .levelMenus = &level_channel::menus,
     .sensorMenus = &sensor_channel::menus},
    {.access = Offline,
     .lock = LockRule::LockingCode,
     .serviceLock = LockRule::Always,
     .minMaxLevelMenus = consecutive(ids::grpSiMinMaxLevel1_MENU_OFFLINE),
     .minMaxTemperatureMenus = consecutive(ids::grpSiMinMaxTemperature1_MENU_OFFLINE),
     .sensorManagementMenus = consecutive(sensor_channel::managementMenuOffline(1)),
     .levelServiceMenus = consecutive(ids::grpLevel1_MENU_OFFLINE),
     .analogInputMenus = consecutive(analog_input_block::inputMenuOffline(1), analog_input_block::family.count),
     .levelMenus = &level_channel::offlineMenus,
     .sensorMenus = &sensor_channel::offlineMenus,
     .minMaxLevelEntries = std::span(kMinMaxLevelEntries).first(2),
     .minMaxTemperatureEntries = std::span(kMinMaxTemperatureEntries).first(3),
     .safetyGroups = kOfflineSafetyGroups},
}};

static_assert(kTrees[OnlineTree].minMaxLevelMenus.last() == ids::grpSiMinMaxLevel10_MENU);
static_assert(kTrees[OnlineTree].minMaxTemperatureMenus.last() == ids::grpSiMinMaxTemperature10_MENU);
static_assert(kTrees[OnlineTree].levelServiceMenus.last() == ids::grpLevel10_MENU);
static_assert(kTrees[OnlineTree].analogInputMenus.last() == ids::grpAnalogInput_I20_MENU);
static_assert(kTrees[OfflineTree].analogInputMenus.last() == ids::grpAnalogInput_I20_MENU_OFFLINE);
static_assert(kTrees[OfflineTree].minMaxLevelMenus.last() == ids::grpSiMinMaxLevel10_MENU_OFFLINE);
static_assert(kTrees[OfflineTree].minMaxTemperatureMenus.last() == ids::grpSiMinMaxTemperature10_MENU_OFFLINE);
static_assert(kTrees[OfflineTree].levelServiceMenus.last() == ids::grpLevel10_MENU_OFFLINE);
static_assert(sensor_channel::page::debug - sensor_channel::page::info == 11, "the twelve pages follow their sensor menu");

const TreeMenus& treeOf(const MenuForm& m) { return kTrees[m.row()]; }

// The head of a tree's menu: access first, then the label.
MenuForm& head(MenuForm& m, const char* label) { return m.head({.access = treeOf(m).access, .label = label}); }

// Appends the menus of channels 1-5, then those of channels 6-10 only while `blockCount` equals 10:
// a count of 6 to 9 lists the first five only.
void channelMenus(MenuForm& m, const Family& menus, std::int32_t offset, std::int32_t blockCount) {
    for (std::int32_t k = 1; k <= 5; ++k) m.item(menus.id(k, offset));
    if (m.value(blockCount) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(menus.id(k, offset));
}

// The numbered label of channel k.
template <std::size_t N>
const char* numberedLabel(const std::array<text::ComposedText<N>, 10>& labels, std::int32_t k) {
    return labels[static_cast<std::size_t>(k - 1)].c_str();
}

constexpr auto kMinMaxLevelLabels = text::numbered<10>(texts::kLevelNumberedMenu);
constexpr auto kMinMaxTemperatureLabels = text::numbered<10>("|en|temperature sen   #  |de|Temperatur Sen.   #");
constexpr auto kSensorManagementLabels = text::numbered<10>("|en|SNR sensor   #  |de|SNR sensor   #");
constexpr auto kSensorRootLabels = text::numbered<10>("|en|US sensor   #");
constexpr auto kLevelServiceLabels = text::numbered<10>("|en|level(LVL)   #");
constexpr auto kDistanceMembers = text::numbered<10, 8>("DI_#");
constexpr auto kLevelMembers = text::numbered<10, 8>("LE_#");

template <std::size_t N>
void measuredValueMembers(MenuForm& m, const std::array<text::ComposedText<N>, 10>& names) {
    for (const auto& name : names) m.collectionMember(ids::MV, name.c_str(), ReadOnly);
}

// Sensor channel variable `offset` of all ten channels.
void allChannels(MenuForm& m, std::int32_t offset) {
    for (std::int32_t k = 1; k <= 10; ++k) m.item(sensor_channel::family.id(k, offset));
}

}  // namespace

void twinMenu(MenuForm& m) {
    const auto tree = static_cast<std::size_t>(m.row() % 2);
    const TwinMenu& twin = twins::kTwinMenus[m.row() / 2];
    const TreeMenus& rules = kTrees[tree];
    m.head({.access = rules.access, .label = twin.label, .place = twin.place});
    const LockRule lock = twin.lock == TwinLock::Settings  ? rules.lock
                          : twin.lock == TwinLock::Service ? rules.serviceLock
                                                           : LockRule::Never;
    m.lockedEntries(twin.entries[tree], lockedBy(m, lock));
}

void quickSetupLevelMenu(MenuForm& m) {
    head(m, texts::kLevelMenu);
    channelMenus(m, *treeOf(m).levelMenus, level_channel::menu::level, ids::RBActualNumberOfLEBlocks);
}

void analogInputGroupMenu(MenuForm& m) {
    const TreeMenus& tree = treeOf(m);
    m.head({.access = tree.access, .label = texts::kAnalogInputMenu, .place = AccessPlace::AfterLabel});
    for (std::int32_t k = 1; k <= tree.analogInputMenus.count; ++k) m.item(tree.analogInputMenus.id(k));
}

// The block's input source is read once for the selection of the calculation block.
void analogInputBlockMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = treeOf(m).access, .label = analogInputBlockLabel(k), .place = AccessPlace::AfterLabel});
    analogInputBlockEntries(m, k, lockedBy(m, treeOf(m).lock) ? ReadOnly : Plain);
}

// The lock is decided once, after the new item list.
void displaySettingsMenu(MenuForm& m) {
    head(m, texts::kDisplayMenu);
    displaySettingsEntries(m, lockedBy(m, treeOf(m).lock) ? ReadOnly : Plain);
}

void safetyGroupMenu(MenuForm& m) {
    const TreeMenus& tree = treeOf(m);
    const SafetyGroup& group = tree.safetyGroups[static_cast<std::size_t>(m.instance() - 1)];
    head(m, group.label);
    const bool locked = lockedBy(m, tree.lock);
    for (std::int32_t k = 1; k <= 10; ++k) m.lockedEntries(group.perChannel, locked, level_channel::family, k);
    for (std::int32_t k = 1; k <= 10; ++k) m.entries(group.unit, level_channel::family, k);
}

void minMaxValuesMenu(MenuForm& m) {
    const TreeMenus& tree = treeOf(m);
    head(m, texts::kMinMaxValuesMenu);
    channelMenus(m, tree.minMaxLevelMenus, 0, ids::RBActualNumberOfLEBlocks);
    channelMenus(m, tree.minMaxTemperatureMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void minMaxLevelMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    head(m, numberedLabel(kMinMaxLevelLabels, k));
    m.lockedEntries(treeOf(m).minMaxLevelEntries, lockedBy(m, treeOf(m).lock), level_channel::family, k);
    m.entries(kOutputUnit, level_channel::family, k);
}

void minMaxTemperatureMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    head(m, numberedLabel(kMinMaxTemperatureLabels, k));
    m.lockedEntries(treeOf(m).minMaxTemperatureEntries, lockedBy(m, treeOf(m).lock), sensor_channel::family, k);
    m.entries(kTemperatureUnit, sensor_channel::family, k);
}

void sensorManagementMenu(MenuForm& m) {
    head(m, texts::kSensorManagementMenu);
    channelMenus(m, treeOf(m).sensorManagementMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void sensorManagementChannelMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    head(m, numberedLabel(kSensorManagementLabels, k));
    m.lockedEntries(kSensorManagementEntries, lockedBy(m, treeOf(m).lock), sensor_channel::family, k);
}

void actualDistanceMenu(MenuForm& m) {
    head(m, texts::kActualDistanceMenu);
    measuredValueMembers(m, kDistanceMembers);
    for (std::int32_t k = 1; k <= 10; ++k) m.item(sensor_channel::family.id(k, sensor_channel::USDistanceUnit16), Hidden);
}

void actualMeasuredValueMenu(MenuForm& m) {
    head(m, texts::kActualMeasuredValueMenu);
    measuredValueMembers(m, kLevelMembers);
    for (std::int32_t k = 6; k <= 10; ++k) m.item(level_channel::family.id(k, level_channel::LEOutputValueUnit16), Hidden);
}

void applicationParametersMenu(MenuForm& m) {
    head(m, texts::kApplicationParameterMenu);
    allChannels(m, sensor_channel::USAWPStatus);
}

void echoQualityMenu(MenuForm& m) {
    head(m, texts::kEchoQualitySensorMenu);
    allChannels(m, sensor_channel::USSSignalToNoiseRatio_dB);
}

void actualErrorsMenu(MenuForm& m) {
    head(m, texts::kActualErrorMenu);
    for (std::int32_t id = ids::RBActualError1; id <= ids::RBActualError10; ++id) m.item(id);
}

void lastErrorsMenu(MenuForm& m) {
    head(m, texts::kLastErrorMenu);
    for (std::int32_t id = ids::RBLastError1; id <= ids::RBLastError10; ++id) m.item(id);
}

void sensorBranchMenu(MenuForm& m) {
    head(m, "|en|input");
    channelMenus(m, *treeOf(m).sensorMenus, sensor_channel::page::sensor, ids::RBActualNumberOfUSBlocks);
}

void sensorRootMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    head(m, numberedLabel(kSensorRootLabels, k));
    for (std::int32_t page = sensor_channel::page::info; page <= sensor_channel::page::debug; ++page)
        m.item(treeOf(m).sensorMenus->id(k, page));
}

// Guarded and kept entries decide the lock once, at the first of them; fixed entries before it
// are read-only without it.
void servicePageMenu(MenuForm& m) {
    using namespace service_pages;
    const TreeMenus& tree = kTrees[m.row() / 12];
    const ServicePage& page = kServicePages[m.row() % 12];
    m.head({.access = tree.access, .label = page.label});
    std::optional<bool> locked;
    for (const PageEntry& entry : page.entries) {
        Qualifier qualifier = ReadOnly;
        if (entry.role == PageRole::Unit) {
            qualifier = Hidden;
        } else if (entry.role != PageRole::Fixed) {
            if (!locked) locked = lockedBy(m, tree.serviceLock);
            qualifier = entry.role == PageRole::Kept || *locked ? ReadOnly : Plain;
        }
        m.item(itemOf(entry, m.instance()), qualifier);
    }
}

void levelBranchMenu(MenuForm& m) {
    head(m, "|en|level (LVL)");
    channelMenus(m, treeOf(m).levelServiceMenus, 0, ids::RBActualNumberOfLEBlocks);
}

void levelServiceMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    head(m, numberedLabel(kLevelServiceLabels, k));
    m.lockedEntries(kLevelServiceEntries, lockedBy(m, treeOf(m).serviceLock), level_channel::family, k);
}

// Name, serial number, hardware version and revision of the eight cards, in the order of their IDs.
void hardwareRecognitionMenu(MenuForm& m) {
    head(m, "|en|hardware");
    for (std::int32_t id = ids::RBCard1Name; id <= ids::RBCard8HardwareRevision; ++id) m.item(id);
}

}  // namespace items::menus
