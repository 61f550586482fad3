#include "items/menus/level_channel_menus.h"

#include <array>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/inputs/input_sources.h"
#include "items/level/table_values.h"
#include "items/texts/menu_labels.h"

namespace items::menus {

namespace {

namespace level_channel = families::level_channel;

// The entries below name channel 1's items; a menu lists channel k's, the items of the sensor
// channel of the same number included (both families share the stride).

// The sensor's variables that the basic-setup and calibration menus show, members of the input-list
// collection that the channel's sensor-input selection selects. The sensor's detected type
// ("POS25"), actual distance ("POS39") and blocking distance ("POS83") stay read-only.
constexpr EntryRow sensorMember(const char* name, Qualifier qualifier = Plain) {
    return {.id = ids::LESelectSensorInput_1, .qualifier = qualifier, .member = name, .selected = true};
}
constexpr EntryRow kSetupMembers[] = {sensorMember("POS24"), sensorMember("POS25", ReadOnly), sensorMember("POS26"),
                                      sensorMember("POS27"), sensorMember("POS28")};
constexpr EntryRow kBlockingDistanceMember[] = {sensorMember("POS83", ReadOnly)};
constexpr EntryRow kMeasuredMembers[] = {sensorMember("POS39", ReadOnly), sensorMember("POS30"), sensorMember("POS31"),
                                         sensorMember("POS32"), sensorMember("POS33")};
// The offline tree lists no "POS32".
constexpr EntryRow kOfflineMeasuredMembers[] = {sensorMember("POS39", ReadOnly), sensorMember("POS30"),
                                                sensorMember("POS31"), sensorMember("POS33")};

// Basic setup, in the order of the menu.
constexpr EntryRow kSensorInput[] = {{.id = ids::LESelectSensorInput_1}};
constexpr EntryRow kLevelEntries[] = {{.id = ids::LEEmptyValue_1},
                                      {.id = ids::LEFullValue_1},
                                      {.id = ids::LELevelUnit16_1},
                                      {.id = ids::LELevelValue_1},
                                      {.id = ids::LESensorValue_1}};
constexpr EntryRow kLinearisationEntries[] = {
    {.id = ids::LELinearisation_1}, {.id = ids::LESelectUllageMode_1}, {.id = ids::LEEdit_1}};
constexpr EntryRow kCustomerUnit[] = {{.id = ids::LECustomerUnit16_1}};
constexpr EntryRow kTankShape[] = {
    {.id = ids::LELinUnitText_1}, {.id = ids::LELinTankDiameter_1}, {.id = ids::LELinIntermediateLength_1}};
// The table's number and the point being entered: offline read-only in either case.
constexpr EntryRow kTableEntries[] = {
    {.id = ids::LETabNumber_1}, {.id = ids::LEInputLevelManual_1}, {.id = ids::LEInputVolume_1}};
constexpr EntryRow kOfflineTableEntries[] = {{.id = ids::LETabNumber_1, .qualifier = ReadOnly},
                                             {.id = ids::LEInputLevelManual_1, .qualifier = ReadOnly},
                                             {.id = ids::LEInputVolume_1, .qualifier = ReadOnly}};
constexpr EntryRow kTableEnd[] = {{.id = ids::LEStatusTable_1}, {.id = ids::LELinMaxVolume_1}};
// The units, hidden; channels 6-10 list the first three only.
constexpr EntryRow kSetupUnits[] = {{.id = ids::LEDistanceUnit16_1, .qualifier = Hidden},
                                    {.id = ids::LESensorUnit16_1, .qualifier = Hidden},
                                    {.id = ids::LECustomerUnit16_1, .qualifier = Hidden},
                                    {.id = ids::USDistanceUnit16_1, .qualifier = Hidden}};

// Extended calibration.
constexpr EntryRow kOffsetEntries[] = {
    {.id = ids::LESensorOffset_1}, {.id = ids::LELevelOffset_1}, {.id = ids::LELevelValue_1}};
constexpr EntryRow kLimiterEntries[] = {
    {.id = ids::LESelectLimiterMode_1}, {.id = ids::LEUpperLimiterValue_1}, {.id = ids::LELowerLimiterValue_1}};
constexpr EntryRow kCalibrationUnits[] = {{.id = ids::LESensorUnit16_1, .qualifier = Hidden},
                                          {.id = ids::LELevelUnit16_1, .qualifier = Hidden}};
constexpr EntryRow kSensorDistanceUnit[] = {{.id = ids::USDistanceUnit16_1, .qualifier = Hidden}};

// Simulation.
constexpr EntryRow kSimulationEntries[] = {{.id = ids::LESelectSimulationMode_1},
                                           {.id = ids::LESimulationValueLevel_1},
                                           {.id = ids::LESimulationValueVolume_1}};
constexpr EntryRow kSimulationUnits[] = {{.id = ids::LELevelUnit16_1, .qualifier = Hidden},
                                         {.id = ids::LECustomerUnit16_1, .qualifier = Hidden}};

}  // namespace

// What one tree's level-channel menus are.
struct LevelMenus {
    Access access = Online;
    const Family* menus = nullptr;  // the channel's four menus
    LockRule basicSetupLock = LockRule::Device;
    LockRule calibrationLock = LockRule::Device;       // channels 1-5
    LockRule upperCalibrationLock = LockRule::Device;  // channels 6-10
    LockRule simulationLock = LockRule::Device;
    const char* simulationLabel = nullptr;  // null: the channel's label
    std::span<const EntryRow> tableEntries = kTableEntries;
    std::span<const EntryRow> measuredMembers = kMeasuredMembers;
};

constexpr const char* kSimulationLabel = "|en|simulation|de|Simulation";

constexpr LevelMenus kOnlineLevelMenus{
    .access = Online, .menus = &level_channel::menus, .simulationLabel = kSimulationLabel};
constexpr LevelMenus kOfflineLevelMenus{.access = Offline,
                                        .menus = &level_channel::offlineMenus,
                                        .basicSetupLock = LockRule::LockingCode,
                                        .calibrationLock = LockRule::LockingCode,
                                        .upperCalibrationLock = LockRule::Device,
                                        .simulationLock = LockRule::Always,
                                        .simulationLabel = kSimulationLabel,
                                        .tableEntries = kOfflineTableEntries,
                                        .measuredMembers = kOfflineMeasuredMembers};
constexpr LevelMenus kSimulationContextLevelMenus{.access = Offline};

namespace {

static_assert(level_channel::offlineMenus.id(1, level_channel::menu::grpSimulation_I_MENU) ==
              ids::grpSimulation_I1_MENU_OFFLINE);
static_assert(level_channel::offlineMenus.last(level_channel::menu::grpExtendedCalibration_I_MENU) ==
              ids::grpExtendedCalibration_I10_MENU_OFFLINE);

// "|en|level   k  |de|Füllstand (FST)   k", the label of channel k's menu and context menu.
constexpr auto kLevelLabels = text::numbered<level_channel::family.count>("|en|level   #  |de|Füllstand (FST)   #"_t);
const char* levelLabel(std::int32_t k) { return kLevelLabels[static_cast<std::size_t>(k - 1)].c_str(); }

bool sensorSelected(MenuForm& m, std::int32_t k) {
    return m.value(level_channel::family.id(k, level_channel::LESelectSensorInput)) != inputs::kNoSourceCode;
}

}  // namespace

bool upperLevelChannelsExist(MenuForm& m) {
    return m.value(ids::RBActualNumberOfLEBlocks) > level_channel::kLowerChannels;
}

void levelChannelMenu(MenuForm& m, const LevelMenus& style) {
    const std::int32_t k = m.instance();
    m.head({.access = style.access, .label = levelLabel(k)});
    m.item(style.menus->id(k, level_channel::menu::grpBasicSetup_I_MENU));
    if (!level_channel::isLowerChannel(k) && !upperLevelChannelsExist(m)) return;
    if (sensorSelected(m, k)) m.item(style.menus->id(k, level_channel::menu::grpExtendedCalibration_I_MENU));
    m.item(style.menus->id(k, level_channel::menu::grpSimulation_I_MENU));
}

// While a sensor input is selected: the sensor's set-up members, calibration, level,
// linearisation and measured members. Channels 1-5 guard the member groups by the input test
// again, channels 6-10 by the block count. Then the units, hidden: channels 1-5 list four, in the
// writable case only; channels 6-10 three, in either case.
void basicSetupMenu(MenuForm& m, const LevelMenus& style) {
    const std::int32_t k = m.instance();
    m.head({.access = style.access, .label = texts::kBasicSetupMenu});
    const bool lower = level_channel::isLowerChannel(k);
    const bool locked = lockedBy(m, style.basicSetupLock);
    const auto add = [&](std::span<const EntryRow> rows) { m.lockedEntries(rows, locked, level_channel::family, k); };
    const auto membersShown = [&] { return lower ? sensorSelected(m, k) : upperLevelChannelsExist(m); };
    add(kSensorInput);
    if (sensorSelected(m, k)) {
        if (membersShown()) add(kSetupMembers);
        add(kLevelEntries);
        if (membersShown()) add(kBlockingDistanceMember);
        add(kLinearisationEntries);
        // Channels 6 to 10 test the block count before the linearisation.
        if ((lower || upperLevelChannelsExist(m)) &&
            m.value(level_channel::family.id(k, level_channel::LELinearisation)) !=
                items::level::table_values::kLinearisationNone)
            add(kCustomerUnit);
        add(kTankShape);
        add(style.tableEntries);
        add(kTableEnd);
        if (membersShown()) add(style.measuredMembers);
    }
    if (!lower)
        m.entries(std::span(kSetupUnits).first(3), level_channel::family, k);
    else if (!locked)
        m.entries(kSetupUnits, level_channel::family, k);
}

// The measured sensor members, offsets and level, blocking distance, limiter, then the units,
// hidden in either case; the sensor channel's distance unit for channels 1-5 only. Channels 6-10
// guard the members by the block count before the input test.
void extendedCalibrationMenu(MenuForm& m, const LevelMenus& style) {
    const std::int32_t k = m.instance();
    m.head({.access = style.access, .label = texts::kExtendedCalibrationMenu});
    const bool lower = level_channel::isLowerChannel(k);
    const bool locked = lockedBy(m, lower ? style.calibrationLock : style.upperCalibrationLock);
    const auto add = [&](std::span<const EntryRow> rows) { m.lockedEntries(rows, locked, level_channel::family, k); };
    const auto membersShown = [&] { return (lower || upperLevelChannelsExist(m)) && sensorSelected(m, k); };
    if (membersShown()) add(style.measuredMembers);
    add(kOffsetEntries);
    if (membersShown()) add(kBlockingDistanceMember);
    add(kLimiterEntries);
    m.entries(kCalibrationUnits, level_channel::family, k);
    if (lower) m.entries(kSensorDistanceUnit, level_channel::family, k);
}

// The simulation entries under the lock, then the two units hidden.
void levelSimulationMenu(MenuForm& m, const LevelMenus& style) {
    const std::int32_t k = m.instance();
    m.head({.access = style.access, .label = style.simulationLabel != nullptr ? style.simulationLabel : levelLabel(k)});
    m.lockedEntries(kSimulationEntries, lockedBy(m, style.simulationLock), level_channel::family, k);
    m.entries(kSimulationUnits, level_channel::family, k);
}

}  // namespace items::menus
