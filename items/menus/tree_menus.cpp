/*
 * Builds the menus that the online and offline trees have in common, with one function per kind of
 * menu and one constant table per tree. A menu function receives the form and its tree's TreeMenus
 * row, or a row that leads to it, writes the head and then appends entries in display order.
 * Access, lock rules, menu IDs and the shorter offline entry lists come from that row, so the
 * functions hardly branch on the tree. Numbered menus take their channel or group from
 * m.instance() and shift channel 1's IDs to it. Where a lock applies, it is read after the head
 * and before the first entry that depends on it.
 */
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

// The sensor and level channels: as many of each.
constexpr std::int32_t kChannels = sensor_channel::family.count;

// The channel menus of a tree, channel k's at id(k).
constexpr Family consecutive(std::int32_t first, std::int32_t count = kChannels) { return {first, 1, count}; }

// The reset must stay last: the offline tree takes first(2) of this list to leave it out.
constexpr EntryRow kMinMaxLevelEntries[] = {
    {.id = ids::LEMaxMeasuredVolume_1}, {.id = ids::LEMinMeasuredVolume_1}, {.id = ids::LEClearMinMaxMeasuredVol_1}};
// Maximum, minimum, the present temperature, then the reset.
constexpr EntryRow kMinMaxTemperatureEntries[] = {{.id = ids::USMaxMeasuredTemp_DegC_1},
                                                  {.id = ids::USMinMeasuredTemp_DegC_1},
                                                  {.id = ids::USSensorTemperature_DegC_1},
                                                  {.id = ids::USClearMinMaxMeasuredTemp_1}};
// Kept apart from the lists above because units are added with m.entries, outside the lock block,
// and stay hidden whatever the lock says.
constexpr EntryRow kOutputUnit[] = {{.id = ids::LEOutputValueUnit16_1, .qualifier = Hidden}};
constexpr EntryRow kTemperatureUnit[] = {{.id = ids::USTemperatureUnit16_1, .qualifier = Hidden}};
// clang-format off
constexpr EntryRow kSensorManagementEntries[] = {
    {.id = ids::USSensorDetectionMode_1}, {.id = ids::USOperationMode_1}, {.id = ids::USIdentifiedSensorType_1},
    {.id = ids::USPriorityLevel_1}, {.id = ids::USDetectionWindow_1}};
// clang-format on
// Filling and draining speed limits, then the noise filling ramp.
constexpr EntryRow kLevelServiceEntries[] = {
    {.id = ids::LEPosSpeedLimit_1}, {.id = ids::LENegSpeedLimit_1}, {.id = ids::LEValueNoiseFillingRamp_1}};

// Safety settings: a group menu lists, channel by channel (1 to 10), the same one to three
// variables of the channel under the lock; a unit, where there is one, follows hidden for every
// channel. The entries name channel 1's variables (sensor and level channels share the stride).
struct SafetyGroup {
    const char* label = nullptr;
    // Views into the constant arrays below; the group owns nothing, so an array used here must
    // have static storage.
    std::span<const EntryRow> perChannel = {};
    std::span<const EntryRow> unit = {};  // empty: none
};

constexpr EntryRow kEchoLossOutput[] = {
    {.id = ids::LESelectErrorHandling_1}, {.id = ids::LEValueErrorRamp_1}, {.id = ids::LEValueErrorConstant_1}};
// One variable per channel and no unit, so the second loop of safetyGroupMenu appends nothing for
// this group.
constexpr EntryRow kEchoLossDelay[] = {{.id = ids::USOnNoEchoDelayTime_s_1}};
// The offline tree lists the first two only.
constexpr EntryRow kSafetyDistance[] = {
    {.id = ids::USSafetyDistance_mm_1}, {.id = ids::USInSafetyDistance_1}, {.id = ids::USAcknSafetyDistanceAlarm_1}};
constexpr EntryRow kTemperatureSafety[] = {{.id = ids::USOnHighMeasuredTemp_1},
                                           {.id = ids::MaxValidSensorTemp_DegC_1},
                                           {.id = ids::USOutputOnTempSensDefect_1}};
// A sensor channel variable, though safetyGroupMenu shifts it with the level family; that works
// only because both families share the stride.
constexpr EntryRow kDistanceUnit[] = {{.id = ids::USDistanceUnit16_1, .qualifier = Hidden}};

// The four groups in the order of their menus' IDs; offline the echo-loss output has no unit.
constexpr std::array<SafetyGroup, 4> kSafetyGroups = {{
    {.label = texts::kOutputEchoLossMenu, .perChannel = kEchoLossOutput, .unit = kOutputUnit},
    {.label = texts::kDelayEchoLossMenu, .perChannel = kEchoLossDelay},
    {.label = texts::kSafetyDistanceMenu, .perChannel = kSafetyDistance, .unit = kDistanceUnit},
    {.label = texts::kTemperatureMenu, .perChannel = kTemperatureSafety},
}};
// Must keep the order of kSafetyGroups, since both arrays are indexed by the same menu instance.
// The safety distance drops its third variable, the alarm acknowledgement, but still lists the
// hidden unit.
constexpr std::array<SafetyGroup, 4> kOfflineSafetyGroups = {{
    {.label = texts::kOutputEchoLossMenu, .perChannel = kEchoLossOutput},
    {.label = texts::kDelayEchoLossMenu, .perChannel = kEchoLossDelay},
    {.label = texts::kSafetyDistanceMenu, .perChannel = std::span(kSafetyDistance).first(2), .unit = kDistanceUnit},
    {.label = texts::kTemperatureMenu, .perChannel = kTemperatureSafety},
}};

}  // namespace

// What one tree's menus here are.
struct TreeMenus {
    Access access = Online;
    // Also governs the analog input blocks, the display settings and the twin menus marked
    // TwinLock::Settings, so changing it reaches beyond the channel menus.
    LockRule lock = LockRule::Device;         // safety groups, min/max and sensor-management channels
    // Also applies to twin menus marked TwinLock::Service.
    LockRule serviceLock = LockRule::Device;  // service pages and level service
    // This and the next four families have one menu per channel or block with IDs in steps of 1:
    // channel 3's menu is first + 2. They are therefore used with offset 0.
    Family minMaxLevelMenus{};
    Family minMaxTemperatureMenus{};
    Family sensorManagementMenus{};
    Family levelServiceMenus{};
    Family analogInputMenus{};
    // Both trees must set this pointer and the next one, because the menu functions dereference
    // them without a test. Unlike the families above, these hold several menus per channel, picked
    // by an offset.
    const Family* levelMenus = nullptr;   // a level channel's four menus
    const Family* sensorMenus = nullptr;  // a sensor's menu and its twelve pages
    // The offline min/max menus list no reset.
    std::span<const EntryRow> minMaxLevelEntries = kMinMaxLevelEntries;
    std::span<const EntryRow> minMaxTemperatureEntries = kMinMaxTemperatureEntries;
    // Indexed by instance - 1, so the span needs one group for each instance of the safety group
    // menu.
    std::span<const SafetyGroup> safetyGroups = kSafetyGroups;
};

// Both lock rules, the entry lists and the safety groups keep their defaults from TreeMenus, so
// changing a default there changes the online tree.
constexpr TreeMenus kOnlineTree{
    .access = Online,
    .minMaxLevelMenus = consecutive(ids::grpSiMinMaxLevel1_MENU),
    .minMaxTemperatureMenus = consecutive(ids::grpSiMinMaxTemperature1_MENU),
    .sensorManagementMenus = consecutive(sensor_channel::managementMenu(1)),
    .levelServiceMenus = consecutive(ids::grpLevel1_MENU),
    .analogInputMenus = consecutive(analog_input_block::inputMenu(1), analog_input_block::family.count),
    .levelMenus = &level_channel::menus,
    .sensorMenus = &sensor_channel::menus};
// Overrides each default that differs offline. LockRule::Always keeps service values read-only in
// any state, while the settings follow the locking code. The shortened spans cut the reset from
// the end of the min/max lists.
constexpr TreeMenus kOfflineTree{
    .access = Offline,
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
    .safetyGroups = kOfflineSafetyGroups};

namespace {

// consecutive() assumes IDs without gaps. These checks compare the computed last ID with the named
// one, so an ID inserted into a range stops the build instead of shifting later channels to wrong
// menus.
static_assert(kOnlineTree.minMaxLevelMenus.last() == ids::grpSiMinMaxLevel10_MENU);
static_assert(kOnlineTree.minMaxTemperatureMenus.last() == ids::grpSiMinMaxTemperature10_MENU);
static_assert(kOnlineTree.levelServiceMenus.last() == ids::grpLevel10_MENU);
// The count here is that of the analog input blocks, not kChannels; the last block is number 20.
static_assert(kOnlineTree.analogInputMenus.last() == ids::grpAnalogInput_I20_MENU);
static_assert(kOfflineTree.analogInputMenus.last() == ids::grpAnalogInput_I20_MENU_OFFLINE);
static_assert(kOfflineTree.minMaxLevelMenus.last() == ids::grpSiMinMaxLevel10_MENU_OFFLINE);
static_assert(kOfflineTree.minMaxTemperatureMenus.last() == ids::grpSiMinMaxTemperature10_MENU_OFFLINE);
static_assert(kOfflineTree.levelServiceMenus.last() == ids::grpLevel10_MENU_OFFLINE);
// sensorRootMenu walks the offsets from the first page to the last, so a gap or an extra page
// between them would put a wrong entry in each sensor menu.
static_assert(sensor_channel::page::grpDebug_MENU - sensor_channel::page::grpInfo_MENU == 11,
              "the twelve pages follow their sensor menu");

// The head of a tree's menu: access first, then the label.
MenuForm& head(MenuForm& m, const TreeMenus& tree, const char* label) {
    // Leaves the access place at its default. Menus that need another place, such as the analog
    // input ones, call m.head themselves.
    return m.head({.access = tree.access, .label = label});
}

// Appends the menus of the lower channels 1-5, then those of the upper channels 6-10 only while
// `blockCount` holds a block for every channel: a count of 6 to 9 lists the lower channels only.
void channelMenus(MenuForm& m, const Family& menus, std::int32_t offset, std::int32_t blockCount) {
    // Runs without looking at the count: a device that reports 3 blocks still gets channels 1 to
    // 5.
    for (std::int32_t k = 1; k <= sensor_channel::kLowerChannels; ++k) m.item(menus.id(k, offset));
    if (m.value(blockCount) == kChannels)
        for (std::int32_t k = sensor_channel::kLowerChannels + 1; k <= kChannels; ++k) m.item(menus.id(k, offset));
}

// The numbered label of channel k.
template <std::size_t N>
const char* numberedLabel(const std::array<text::ComposedText<N>, kChannels>& labels, std::int32_t k) {
    // Channels count from 1 and the array from 0, so channel 10 reads element 9. k must lie within
    // 1 to kChannels, as nothing here checks it.
    return labels[static_cast<std::size_t>(k - 1)].c_str();
}

// The label arrays are constants at namespace scope, so the pointers that numberedLabel returns
// stay valid after the menu function ends.
constexpr auto kMinMaxLevelLabels = text::numbered<kChannels>(texts::kLevelNumberedMenu);
constexpr auto kMinMaxTemperatureLabels = text::numbered<kChannels>("|en|temperature sen   #  |de|Temperatur Sen.   #");
constexpr auto kSensorManagementLabels = text::numbered<kChannels>("|en|SNR sensor   #  |de|SNR sensor   #");
constexpr auto kSensorRootLabels = text::numbered<kChannels>("|en|US sensor   #");
constexpr auto kLevelServiceLabels = text::numbered<kChannels>("|en|level(LVL)   #");
constexpr auto kDistanceMembers = text::numbered<kChannels, 8>("DI_#");
constexpr auto kLevelMembers = text::numbered<kChannels, 8>("LE_#");

// A template because the text size N depends on the array passed in; both member arrays are built
// with 8.
template <std::size_t N>
void measuredValueMembers(MenuForm& m, const std::array<text::ComposedText<N>, kChannels>& names) {
    // The ID is the same for each member and only the name tells the channels apart. No lock is
    // read: measured values are read-only in both trees.
    for (const auto& name : names) m.collectionMember(ids::MV, name.c_str(), ReadOnly);
}

// Sensor channel variable `offset` of all ten channels.
void allChannels(MenuForm& m, std::int32_t offset) {
    // Neither the block count nor a lock is consulted, so channels 6 to 10 appear even when
    // channelMenus would leave them out.
    for (std::int32_t k = 1; k <= kChannels; ++k) m.item(sensor_channel::family.id(k, offset));
}

}  // namespace

void twinMenu(MenuForm& m, const TwinInTree& row) {
    // The tree's enumerator value doubles as the index into twin.entries, so the two must keep the
    // same order.
    const auto tree = static_cast<std::size_t>(row.tree);
    const TwinMenu& twin = *row.twin;
    const TreeMenus& rules = treeMenus(row.tree);
    m.head({.access = rules.access, .label = twin.label, .place = twin.place});
    // The twin names only the kind of lock and the tree supplies the rule: a Service twin gives
    // LockRule::Device online and LockRule::Always offline. A twin of neither kind is never
    // locked.
    const LockRule lock = twin.lock == TwinLock::Settings  ? rules.lock
                          : twin.lock == TwinLock::Service ? rules.serviceLock
                                                           : LockRule::Never;
    m.lockedEntries(twin.entries[tree], lockedBy(m, lock));
}

void quickSetupLevelMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kLevelMenu);
    // The offset selects one of the four menus that each level channel has.
    channelMenus(m, *tree.levelMenus, level_channel::menu::grpLevel_I_MENU, ids::RBActualNumberOfLEBlocks);
}

void analogInputGroupMenu(MenuForm& m, const TreeMenus& tree) {
    m.head({.access = tree.access, .label = texts::kAnalogInputMenu, .place = AccessPlace::AfterLabel});
    // Lists each block's menu unconditionally; no block count limits it as in channelMenus.
    for (std::int32_t k = 1; k <= tree.analogInputMenus.count; ++k) m.item(tree.analogInputMenus.id(k));
}

// The block's input source is read once for the selection of the calculation block.
void analogInputBlockMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    m.head({.access = tree.access, .label = analogInputBlockLabel(k), .place = AccessPlace::AfterLabel});
    // The lock is evaluated as an argument, hence before the first entry is added, and the one
    // result serves the whole block.
    analogInputBlockEntries(m, k, lockedBy(m, tree.lock) ? ReadOnly : Plain);
}

// The lock is decided once, after the new item list.
void displaySettingsMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kDisplayMenu);
    displaySettingsEntries(m, lockedBy(m, tree.lock) ? ReadOnly : Plain);
}

void safetyGroupMenu(MenuForm& m, const TreeMenus& tree) {
    // Instances start at 1: instance 3 reads element 2, the safety distance group.
    const SafetyGroup& group = tree.safetyGroups[static_cast<std::size_t>(m.instance() - 1)];
    head(m, tree, group.label);
    // Read once ahead of the loop, so all ten channels get the same answer.
    const bool locked = lockedBy(m, tree.lock);
    for (std::int32_t k = 1; k <= kChannels; ++k) m.lockedEntries(group.perChannel, locked, level_channel::family, k);
    // A separate loop puts the hidden units after the last channel's variables instead of between
    // channels. An empty span adds nothing.
    for (std::int32_t k = 1; k <= kChannels; ++k) m.entries(group.unit, level_channel::family, k);
}

void minMaxValuesMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kMinMaxValuesMenu);
    // The two lists depend on different counts: with 10 level blocks and 5 sensor blocks, the menu
    // shows ten level entries followed by five temperature entries.
    channelMenus(m, tree.minMaxLevelMenus, 0, ids::RBActualNumberOfLEBlocks);
    channelMenus(m, tree.minMaxTemperatureMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void minMaxLevelMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    head(m, tree, numberedLabel(kMinMaxLevelLabels, k));
    // The span decides whether the reset is listed, so this call serves both trees: three entries
    // online, two offline.
    m.lockedEntries(tree.minMaxLevelEntries, lockedBy(m, tree.lock), level_channel::family, k);
    m.entries(kOutputUnit, level_channel::family, k);
}

void minMaxTemperatureMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    head(m, tree, numberedLabel(kMinMaxTemperatureLabels, k));
    // Temperatures belong to the sensor channel, so the sensor family shifts these IDs, not the
    // level family used for the min/max levels.
    m.lockedEntries(tree.minMaxTemperatureEntries, lockedBy(m, tree.lock), sensor_channel::family, k);
    m.entries(kTemperatureUnit, sensor_channel::family, k);
}

void sensorManagementMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kSensorManagementMenu);
    channelMenus(m, tree.sensorManagementMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void sensorManagementChannelMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    head(m, tree, numberedLabel(kSensorManagementLabels, k));
    // Both trees list the same five settings; only the lock rule differs. No unit follows.
    m.lockedEntries(kSensorManagementEntries, lockedBy(m, tree.lock), sensor_channel::family, k);
}

void actualDistanceMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kActualDistanceMenu);
    measuredValueMembers(m, kDistanceMembers);
    for (std::int32_t k = 1; k <= kChannels; ++k)
        m.item(sensor_channel::family.id(k, sensor_channel::USDistanceUnit16), Hidden);
}

void actualMeasuredValueMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kActualMeasuredValueMenu);
    measuredValueMembers(m, kLevelMembers);
    for (std::int32_t k = level_channel::kLowerChannels + 1; k <= level_channel::family.count; ++k)
        m.item(level_channel::family.id(k, level_channel::LEOutputValueUnit16), Hidden);
}

void applicationParametersMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kApplicationParameterMenu);
    allChannels(m, sensor_channel::USAWPStatus);
}

void echoQualityMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kEchoQualitySensorMenu);
    allChannels(m, sensor_channel::USSSignalToNoiseRatio_dB);
}

void actualErrorsMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kActualErrorMenu);
    // Relies on the ten error IDs being consecutive; an ID defined between them would show up in
    // this menu too. lastErrorsMenu has the same condition.
    for (std::int32_t id = ids::RBActualError1; id <= ids::RBActualError10; ++id) m.item(id);
}

void lastErrorsMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, texts::kLastErrorMenu);
    for (std::int32_t id = ids::RBLastError1; id <= ids::RBLastError10; ++id) m.item(id);
}

void sensorBranchMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, "|en|input");
    // Offset grpSensor_MENU picks the sensor's own menu; its twelve pages are listed one level
    // down, by sensorRootMenu.
    channelMenus(m, *tree.sensorMenus, sensor_channel::page::grpSensor_MENU, ids::RBActualNumberOfUSBlocks);
}

void sensorRootMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    head(m, tree, numberedLabel(kSensorRootLabels, k));
    for (std::int32_t page = sensor_channel::page::grpInfo_MENU; page <= sensor_channel::page::grpDebug_MENU; ++page)
        m.item(tree.sensorMenus->id(k, page));
}

// Guarded and kept entries decide the lock once, at the first of them; fixed entries before it
// are read-only without it.
void servicePageMenu(MenuForm& m, const TreeServicePage& row) {
    using namespace service_pages;
    const TreeMenus& tree = *row.tree;
    const ServicePage& page = *row.page;
    m.head({.access = tree.access, .label = page.label});
    // Empty means the lock has not been read yet, which differs from a lock read as open.
    std::optional<bool> locked;
    for (const PageEntry& entry : page.entries) {
        // Fixed entries keep this start value, as neither branch below applies to them.
        Qualifier qualifier = ReadOnly;
        if (entry.role == PageRole::Unit) {
            qualifier = Hidden;
        } else if (entry.role != PageRole::Fixed) {
            // On the mapping page the range is listed first without the lock, the mapping adder
            // triggers the read, and the window size reuses the result.
            if (!locked) locked = lockedBy(m, tree.serviceLock);
            // A Kept entry is read-only even when the lock is open, yet it still triggers the read
            // if it comes first.
            qualifier = entry.role == PageRole::Kept || *locked ? ReadOnly : Plain;
        }
        // Entries name channel 1's item, so itemOf shifts it: for channel 3 a consecutive entry
        // becomes id + 2, the others move by the channel stride.
        m.item(itemOf(entry, m.instance()), qualifier);
    }
}

void levelBranchMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, "|en|level (LVL)");
    channelMenus(m, tree.levelServiceMenus, 0, ids::RBActualNumberOfLEBlocks);
}

void levelServiceMenu(MenuForm& m, const TreeMenus& tree) {
    const std::int32_t k = m.instance();
    head(m, tree, numberedLabel(kLevelServiceLabels, k));
    // Uses serviceLock, not lock, so these limits are read-only offline whatever the locking code
    // says.
    m.lockedEntries(kLevelServiceEntries, lockedBy(m, tree.serviceLock), level_channel::family, k);
}

// Name, serial number, hardware version and revision of the eight cards, in the order of their IDs.
void hardwareRecognitionMenu(MenuForm& m, const TreeMenus& tree) {
    head(m, tree, "|en|hardware");
    // One pass over a closed ID range: cards appear in ID order, and anything defined between the
    // first and last ID is listed as well.
    for (std::int32_t id = ids::RBCard1Name; id <= ids::RBCard8HardwareRevision; ++id) m.item(id);
}

}  // namespace items::menus
