// The offline menus: entry menus, level menus, display settings, analog-input, bus, service and diagnosis menus.
//
// Every offline menu puts access 1 (offline), its label, a new item list, then its entries.
// Menus with a lock test decide it once, after the new list and before the first entry, from the
// locking code (writable only while it holds one of the two codes: LockRule::LockingCode). The
// level channels' menus are written once for both trees (level_channel_menus.h), the sensor's
// service pages too (service_pages.h).
#include <array>
#include <cstdint>
#include <span>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/menus/calculation_blocks.h"
#include "items/menus/level_channel_menus.h"
#include "items/menus/menu_tables.h"
#include "items/menus/service_pages.h"
#include "items/texts/menu_labels.h"

namespace items::menus {
namespace {

namespace level = families::level_channel;
namespace sensor = families::sensor_channel;
namespace analog_input = families::analog_input_block;
using enum AccessPlace;

bool offlineLocked(MenuForm& m) { return lockedBy(m, LockRule::LockingCode); }
// The qualifier of a guarded list: read-only while locked, else `writable`.
constexpr Qualifier chosen(bool locked, Qualifier writable) { return locked ? ReadOnly : writable; }

// Appends the menus of channels 1-5 (family.id(k, offset)), then those of channels 6-10 only
// while `blockCount` equals 10 (equality, not more than five).
void channelMenus(MenuForm& m, const Family& family, std::int32_t offset, std::int32_t blockCount) {
    for (std::int32_t k = 1; k <= 5; ++k) m.item(family.id(k, offset));
    if (m.value(blockCount) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(family.id(k, offset));
}

// The numbered label of channel k.
template <std::size_t N>
const char* numberedLabel(const std::array<text::ComposedText<N>, 10>& labels, std::int32_t k) {
    return labels[static_cast<std::size_t>(k - 1)].c_str();
}

// ---------------------------------------------------------------------------------------------
// Menus of fixed entries

constexpr EntryRow kPrintEntries[] = {{.id = ids::matrix_parameters_offline}, {.id = ids::device_data_offline}};
constexpr EntryRow kRootEntries[] = {{.id = ids::matrix_parameters_offline},
                                     {.id = ids::device_data_offline},
                                     {.id = ids::_LWRGSD_channel_module_setup},
                                     {.id = ids::OrderCode_MAIN_OFFLINE}};
// The module-local block counts, not the device's.
constexpr EntryRow kHardwareConfigurationEntries[] = {
    {.id = ids::RBActualNumberOfUSBlocks_LOCAL}, {.id = ids::RBActualNumberOfSYBlocks_LOCAL},
    {.id = ids::RBActualNumberOfLEBlocks_LOCAL}, {.id = ids::RBActualNumberOfDYBlocks_LOCAL},
    {.id = ids::RBActualNumberOfAIBlocks_LOCAL}};
constexpr EntryRow kDeviceDataEntries[] = {
    {.id = ids::RBDeviceName}, {.id = ids::RBDeviceRevision}, {.id = ids::RBDeviceTag23}, {.id = ids::RBSWVersion}};
constexpr EntryRow kQuickSetupFirstEntries[] = {
    {.id = ids::DYLanguage_1}, {.id = ids::RBDistanceUnit16}, {.id = ids::RBTemperatureUnit16}};
// The order code and the serial number stay read-only in the writable case too.
constexpr EntryRow kDeviceInfoEntries[] = {{.id = ids::RBDeviceFamily},
                                           {.id = ids::RBDeviceName},
                                           {.id = ids::RBOrderCode23, .qualifier = ReadOnly},
                                           {.id = ids::RBSerienNr, .qualifier = ReadOnly},
                                           {.id = ids::RBSWVersion},
                                           {.id = ids::RBDeviceTag23}};
constexpr EntryRow kSafetySettingsEntries[] = {
    {.id = ids::grpSafSetOutEchoLoss_MENU_OFFLINE}, {.id = ids::grpSafSetDelEchoLoss_MENU_OFFLINE},
    {.id = ids::grpSafSetSafDist_MENU_OFFLINE}, {.id = ids::grpSafSetTempera_MENU_OFFLINE}};
constexpr EntryRow kOutputCalculationEntries[] = {{.id = ids::grpAnalogInput_MENU_OFFLINE},
                                                  {.id = ids::grpProfibusDP_MENU_OFFLINE}};
constexpr EntryRow kProfibusEntries[] = {
    {.id = ids::RBPAProfileRevision}, {.id = ids::RBDeviceBusAddress}, {.id = ids::RBIdentNumberSelector}};
constexpr EntryRow kDevicePropertiesEntries[] = {
    {.id = ids::grpOperatingParam_MENU_OFFLINE}, {.id = ids::grpDeviceMarking_MENU_OFFLINE},
    {.id = ids::grpLanguage_MENU_OFFLINE}, {.id = ids::grpPasswordReset_MENU_OFFLINE}};
// The two units under the lock, then the status callbacks of linearisation tables 00-04, hidden.
constexpr EntryRow kOperatingParameterEntries[] = {
    {.id = ids::RBDistanceUnit16},
    {.id = ids::RBTemperatureUnit16},
    {.id = ids::StatusCallback_00, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_01, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_02, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_03, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_04, .qualifier = Hidden, .whileLocked = Hidden}};
constexpr EntryRow kDeviceMarkingEntries[] = {{.id = ids::RBDeviceTag23}};
constexpr EntryRow kLanguageEntries[] = {{.id = ids::DYLanguage_1}};
// Offline the password/reset menu has no reset code and no lock test.
constexpr EntryRow kPasswordResetEntries[] = {{.id = ids::RBLockingCode}, {.id = ids::RBStatusLocking}};
constexpr EntryRow kSystemInformationEntries[] = {
    {.id = ids::grpDeviceInformation_MENU_OFFLINE}, {.id = ids::grpMinMaxValue_MENU_OFFLINE},
    {.id = ids::grpSIDiagnose_MENU_OFFLINE}, {.id = ids::grpSIError_MENU_OFFLINE}};
constexpr EntryRow kDeviceInformationEntries[] = {{.id = ids::RBDeviceFamily}, {.id = ids::RBDeviceName},
                                                  {.id = ids::RBOrderCode23},  {.id = ids::RBSerienNr},
                                                  {.id = ids::RBSWVersion}};
constexpr EntryRow kServiceEntries[] = {{.id = ids::grpSensor_MENU_OFFLINE}, {.id = ids::grpLevel_MENU_OFFLINE},
                                        {.id = ids::grpCommon_MENU_OFFLINE}, {.id = ids::grpHWRecognition_MENU_OFFLINE}};
// Its values are read-only offline.
constexpr EntryRow kCommonServiceEntries[] = {
    {.id = ids::SYSynchronisationDelay_ms_1, .qualifier = ReadOnly}, {.id = ids::SYSynchronisationAlarm_1, .qualifier = ReadOnly},
    {.id = ids::SYSyncAlarmDelay_ms_1, .qualifier = ReadOnly},       {.id = ids::RBClearErrorList, .qualifier = ReadOnly},
    {.id = ids::RBBuildNumber, .qualifier = ReadOnly},               {.id = ids::RBSyncGSMModem, .qualifier = ReadOnly},
    {.id = ids::RBUpTimeStr, .qualifier = ReadOnly}};
constexpr EntryRow kDiagnosisEntries[] = {
    {.id = ids::RBOpHourCounter_h}, {.id = ids::grpSIActDist_MENU_OFFLINE}, {.id = ids::grpSIActMeas_MENU_OFFLINE},
    {.id = ids::grpSIApplication_MENU_OFFLINE}, {.id = ids::grpSIEchoQuality_MENU_OFFLINE}};
constexpr EntryRow kErrorListEntries[] = {{.id = ids::grpSIActError_MENU_OFFLINE}, {.id = ids::grpSILastError_MENU_OFFLINE}};

constexpr auto kTableMenus = std::to_array<TableMenu>({
    // No label text, and the access after the empty label.
    {.id = ids::menu_Print_Offline, .menu = {.access = Offline, .place = AfterLabel, .entries = kPrintEntries}},
    {.id = ids::DTM_offline_root_menu, .menu = {.access = Offline, .label = "|en|Offline", .entries = kRootEntries}},
    {.id = ids::hardware_configuration_OFFLINE,
     .menu = {.access = Offline, .label = texts::kHardwareConfigurationMenu, .entries = kHardwareConfigurationEntries}},
    {.id = ids::device_data_offline,
     .menu = {.access = Offline, .label = "|en|Device data", .entries = kDeviceDataEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpQSFirst_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kInitialSetupMenu, .entries = kQuickSetupFirstEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpDeviceInfo_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kDeviceInformationMenu, .entries = kDeviceInfoEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpSafetySettings_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kSafetySettingsMenu, .entries = kSafetySettingsEntries}},
    {.id = ids::grpOutputCalculateDP_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kOutputCalculationMenu, .place = AfterLabel, .entries = kOutputCalculationEntries}},
    {.id = ids::grpProfibusDP_MENU_OFFLINE,
     .menu = {.access = Offline, .label = "Profibus DP|de|Profibus DP", .place = AfterLabel, .entries = kProfibusEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpDeviceProperties_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kDevicePropertiesMenu, .entries = kDevicePropertiesEntries}},
    {.id = ids::grpOperatingParam_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kOperatingParameterMenu, .entries = kOperatingParameterEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpDeviceMarking_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kTagMarkingMenu, .entries = kDeviceMarkingEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpLanguage_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kLanguageMenu, .entries = kLanguageEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpPasswordReset_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kPasswordResetMenu, .entries = kPasswordResetEntries}},
    {.id = ids::grpSystemInformation_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kSystemInformationMenu, .entries = kSystemInformationEntries}},
    {.id = ids::grpDeviceInformation_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kDeviceInformationMenu, .entries = kDeviceInformationEntries},
     .lock = LockRule::LockingCode},
    {.id = ids::grpService_MENU_OFFLINE, .menu = {.access = Offline, .label = "|en|service", .entries = kServiceEntries}},
    {.id = ids::grpCommon_MENU_OFFLINE,
     .menu = {.access = Offline, .label = "|en|common", .entries = kCommonServiceEntries}},
    {.id = ids::grpSIDiagnose_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kDiagnosticsMenu, .entries = kDiagnosisEntries}},
    {.id = ids::grpSIError_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kErrorListMenu, .entries = kErrorListEntries}},
});

void offlineTableMenu(MenuForm& m) { writeTableMenu(m, kTableMenus[m.row()]); }

// ---------------------------------------------------------------------------------------------
// Menus with conditions

// The parameter groups once an order code is available; the service group only under the second
// code or a positive PrintActivate (the unlock code does not open it).
void matrixParametersOffline(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kMatrixGroupSelectionMenu});
    if (m.value(ids::OrderCodeLocal_Available) == 0) {
        m.item(ids::OrderCode_MENU_OFFLINE);
        return;
    }
    m.items({ids::grpQSFirst_MENU_OFFLINE, ids::grpDeviceInfo_MENU_OFFLINE, ids::grpQSLevel_MENU_OFFLINE,
             ids::grpSafetySettings_MENU_OFFLINE, ids::grpOutputCalculateDP_MENU_OFFLINE,
             ids::grpDisplaySettings_MENU_OFFLINE, ids::grpSensorManagement_MENU_OFFLINE,
             ids::grpDeviceProperties_MENU_OFFLINE, ids::grpSystemInformation_MENU_OFFLINE});
    if (m.value(ids::RBLockingCode) == settings::secondLockingCode() || m.value(ids::PrintActivate) > 0)
        m.item(ids::grpService_MENU_OFFLINE);
}

// Menus 1-5 are always listed; 6-10 only while the device has exactly ten level blocks.
void qsLevel(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kLevelMenu});
    channelMenus(m, level::offlineMenus, level::menu::level, ids::RBActualNumberOfLEBlocks);
}

// ---------------------------------------------------------------------------------------------
// Safety settings: four submenus, each listing its group's variables of all ten channels, channel
// after channel (the entries name channel 1's; sensor and level channels share the stride),
// read-only while the offline lock condition holds.

struct SafetyGroup {
    const char* label = nullptr;
    std::span<const EntryRow> perChannel = {};
    std::span<const EntryRow> unit = {};  // hidden, after all channels; empty: none
};

constexpr EntryRow kEchoLossOutput[] = {
    {.id = ids::LESelectErrorHandling_1}, {.id = ids::LEValueErrorRamp_1}, {.id = ids::LEValueErrorConstant_1}};
constexpr EntryRow kEchoLossDelay[] = {{.id = ids::USOnNoEchoDelayTime_s_1}};
constexpr EntryRow kSafetyDistance[] = {{.id = ids::USSafetyDistance_mm_1}, {.id = ids::USInSafetyDistance_1}};
constexpr EntryRow kDistanceUnit[] = {{.id = ids::USDistanceUnit16_1, .qualifier = Hidden}};
constexpr EntryRow kTemperatureSafety[] = {
    {.id = ids::USOnHighMeasuredTemp_1}, {.id = ids::MaxValidSensorTemp_DegC_1}, {.id = ids::USOutputOnTempSensDefect_1}};

// grpSafSetOutEchoLoss_MENU_OFFLINE .. grpSafSetTempera_MENU_OFFLINE, in the order of their IDs.
constexpr std::array<SafetyGroup, 4> kSafetyGroups = {{
    {.label = texts::kOutputEchoLossMenu, .perChannel = kEchoLossOutput},
    {.label = texts::kDelayEchoLossMenu, .perChannel = kEchoLossDelay},
    {.label = texts::kSafetyDistanceMenu, .perChannel = kSafetyDistance, .unit = kDistanceUnit},
    {.label = texts::kTemperatureMenu, .perChannel = kTemperatureSafety},
}};

void safetyGroup(MenuForm& m) {
    const SafetyGroup& group = kSafetyGroups[static_cast<std::size_t>(m.instance() - 1)];
    m.head({.access = Offline, .label = group.label});
    const bool locked = offlineLocked(m);
    for (std::int32_t k = 1; k <= 10; ++k) m.lockedEntries(group.perChannel, locked, level::family, k);
    for (std::int32_t k = 1; k <= 10; ++k) m.entries(group.unit, level::family, k);
}

// ---------------------------------------------------------------------------------------------
// Analog input: all twenty block menus, whatever the number of analog-input blocks; a block menu
// lists its block's entries under the offline lock condition. Labels come before access.

void analogInputOffline(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kAnalogInputMenu, .place = AfterLabel});
    for (std::int32_t k = 1; k <= analog_input::family.count; ++k) m.item(analog_input::inputMenuOffline(k));
}

void analogInputBlock(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = analogInputBlockLabel(k), .place = AfterLabel});
    analogInputBlockEntries(m, k, chosen(offlineLocked(m), Plain));
}

// ---------------------------------------------------------------------------------------------
// Sensor management: channel k's settings, selection before operation, under the lock condition.

constexpr auto kSensorManagementLabels = text::numbered<10>("|en|SNR sensor   #  |de|SNR sensor   #");
constexpr EntryRow kSensorManagementEntries[] = {
    {.id = ids::USSensorDetectionMode_1}, {.id = ids::USOperationMode_1}, {.id = ids::USIdentifiedSensorType_1},
    {.id = ids::USPriorityLevel_1}, {.id = ids::USDetectionWindow_1}};

// The channel menus, one per sensor channel, consecutive.
constexpr Family kSensorManagementMenus{sensor::managementMenuOffline(1), 1, 10};

void sensorManagement(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kSensorManagementMenu});
    channelMenus(m, kSensorManagementMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void sensorManagementChannel(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = numberedLabel(kSensorManagementLabels, k)});
    m.lockedEntries(kSensorManagementEntries, offlineLocked(m), sensor::family, k);
}

// ---------------------------------------------------------------------------------------------
// Min/max menus: the root lists the level and temperature menus of channels 1-5, and of 6-10 only
// while the respective block count is 10; each channel menu lists its extremes under the lock
// condition, then its unit, hidden.

constexpr Family kMinMaxLevelMenus{ids::grpSiMinMaxLevel1_MENU_OFFLINE,
                                   ids::grpSiMinMaxLevel2_MENU_OFFLINE - ids::grpSiMinMaxLevel1_MENU_OFFLINE, 10};
constexpr Family kMinMaxTemperatureMenus{
    ids::grpSiMinMaxTemperature1_MENU_OFFLINE,
    ids::grpSiMinMaxTemperature2_MENU_OFFLINE - ids::grpSiMinMaxTemperature1_MENU_OFFLINE, 10};
constexpr auto kMinMaxLevelLabels = text::numbered<10>(texts::kLevelNumberedMenu);
constexpr auto kMinMaxTemperatureLabels = text::numbered<10>("|en|temperature sen   #  |de|Temperatur Sen.   #");

constexpr EntryRow kMinMaxLevelEntries[] = {{.id = ids::LEMaxMeasuredVolume_1},
                                            {.id = ids::LEMinMeasuredVolume_1},
                                            {.id = ids::LEOutputValueUnit16_1, .qualifier = Hidden, .whileLocked = Hidden}};
// Maximum, minimum, then the present temperature.
constexpr EntryRow kMinMaxTemperatureEntries[] = {
    {.id = ids::USMaxMeasuredTemp_DegC_1},
    {.id = ids::USMinMeasuredTemp_DegC_1},
    {.id = ids::USSensorTemperature_DegC_1},
    {.id = ids::USTemperatureUnit16_1, .qualifier = Hidden, .whileLocked = Hidden}};

void minMaxValues(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kMinMaxValuesMenu});
    channelMenus(m, kMinMaxLevelMenus, 0, ids::RBActualNumberOfLEBlocks);
    channelMenus(m, kMinMaxTemperatureMenus, 0, ids::RBActualNumberOfUSBlocks);
}

void minMaxLevel(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = numberedLabel(kMinMaxLevelLabels, k)});
    m.lockedEntries(kMinMaxLevelEntries, offlineLocked(m), level::family, k);
}

void minMaxTemperature(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = numberedLabel(kMinMaxTemperatureLabels, k)});
    m.lockedEntries(kMinMaxTemperatureEntries, offlineLocked(m), sensor::family, k);
}

// ---------------------------------------------------------------------------------------------
// Measured-value diagnosis: members of the measured-value collection MV, read-only, then units.

constexpr auto kDistanceMembers = text::numbered<10, 8>("DI_#");
constexpr auto kLevelMembers = text::numbered<10, 8>("LE_#");

template <std::size_t N>
void measuredValueMembers(MenuForm& m, const std::array<text::ComposedText<N>, 10>& names) {
    for (const auto& name : names) m.collectionMember(ids::MV, name.c_str(), ReadOnly);
}

void actualDistance(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kActualDistanceMenu});
    measuredValueMembers(m, kDistanceMembers);
    for (std::int32_t k = 1; k <= 10; ++k) m.item(sensor::family.id(k, sensor::USDistanceUnit16), Hidden);
}

// Only the output units of level channels 6-10 follow the values.
void actualMeasuredValue(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kActualMeasuredValueMenu});
    measuredValueMembers(m, kLevelMembers);
    for (std::int32_t k = 6; k <= 10; ++k) m.item(level::family.id(k, level::LEOutputValueUnit16), Hidden);
}

// ---------------------------------------------------------------------------------------------
// Service: the sensor branch (per sensor channel a sensor menu and its twelve service pages right
// after it), the level service pages and the hardware menu; their values are read-only offline.

constexpr auto kSensorRootLabels = text::numbered<10>("|en|US sensor   #");
constexpr auto kLevelServiceLabels = text::numbered<10>("|en|level(LVL)   #");
constexpr Family kLevelServiceMenus{ids::grpLevel1_MENU_OFFLINE, ids::grpLevel2_MENU_OFFLINE - ids::grpLevel1_MENU_OFFLINE, 10};

void sensorBranch(MenuForm& m) {
    m.head({.access = Offline, .label = "|en|input"});
    channelMenus(m, sensor::offlineMenus, sensor::page::sensor, ids::RBActualNumberOfUSBlocks);
}

// The twelve service pages of the channel, whatever the number of sensor channels.
void sensorPage(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = numberedLabel(kSensorRootLabels, k)});
    for (std::int32_t page = sensor::page::info; page <= sensor::page::debug; ++page)
        m.item(sensor::offlineMenus.id(k, page));
}

// The pages lie at offsets 1 to 12 after their sensor menu, in the order of kServicePages.
static_assert(sensor::page::info == 1 && sensor::page::envelopeCrv == 2 && sensor::page::weightCurve == 3 &&
              sensor::page::temperature == 4 && sensor::page::sonicSpeed == 5 && sensor::page::distance == 6 &&
              sensor::page::firstEchoSel == 7 && sensor::page::recordMapping == 8 && sensor::page::algorithm == 9 &&
              sensor::page::detectionWindow == 10 && sensor::page::systemParameter == 11 && sensor::page::debug == 12);

// A service page is read-only offline whatever the locking code; its units hidden.
void servicePage(MenuForm& m) {
    using namespace service_pages;
    const ServicePage& page = kServicePages[m.row()];
    m.head({.access = Offline, .label = page.label});
    for (const PageEntry& entry : page.entries)
        m.item(itemOf(entry, m.instance()), entry.role == PageRole::Unit ? Hidden : ReadOnly);
}

void levelService(MenuForm& m) {
    m.head({.access = Offline, .label = "|en|level (LVL)"});
    channelMenus(m, kLevelServiceMenus, 0, ids::RBActualNumberOfLEBlocks);
}

// Filling and draining speed limits, then the noise filling ramp.
constexpr EntryRow kLevelServiceEntries[] = {{.id = ids::LEPosSpeedLimit_1, .qualifier = ReadOnly},
                                             {.id = ids::LENegSpeedLimit_1, .qualifier = ReadOnly},
                                             {.id = ids::LEValueNoiseFillingRamp_1, .qualifier = ReadOnly}};

void levelServiceChannel(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.head({.access = Offline, .label = numberedLabel(kLevelServiceLabels, k)});
    m.entries(kLevelServiceEntries, level::family, k);
}

// Name, serial number, hardware version and revision of the eight cards, in the order of their IDs.
void hardwareRecognition(MenuForm& m) {
    m.head({.access = Offline, .label = "|en|hardware"});
    for (std::int32_t id = ids::RBCard1Name; id <= ids::RBCard8HardwareRevision; ++id) m.item(id);
}

// ---------------------------------------------------------------------------------------------
// Diagnosis and error-list menus: fixed lists, no qualification.

// Sensor channel variable `offset` of all ten channels, whatever the number of sensor blocks.
void allChannels(MenuForm& m, std::int32_t offset) {
    for (std::int32_t k = 1; k <= 10; ++k) m.item(sensor::family.id(k, offset));
}

void applicationParameters(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kApplicationParameterMenu});
    allChannels(m, sensor::USAWPStatus);
}

void echoQuality(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kEchoQualitySensorMenu});
    allChannels(m, sensor::USSSignalToNoiseRatio_dB);
}

void actualErrors(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kActualErrorMenu});
    for (std::int32_t id = ids::RBActualError1; id <= ids::RBActualError10; ++id) m.item(id);
}

void lastErrors(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kLastErrorMenu});
    for (std::int32_t id = ids::RBLastError1; id <= ids::RBLastError10; ++id) m.item(id);
}

// ---------------------------------------------------------------------------------------------
// Display settings: the display block's settings, then the input enables of every calculation
// block that a display value considered in the current mode shows; all under the lock condition.

void displaySettings(MenuForm& m) {
    m.head({.access = Offline, .label = texts::kDisplayMenu});
    displaySettingsEntries(m, chosen(offlineLocked(m), Plain));
}

// ---------------------------------------------------------------------------------------------
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::matrix_parameters_offline, asMenu<matrixParametersOffline>),
    bindOne(ids::grpQSLevel_MENU_OFFLINE, asMenu<qsLevel>),
    bindFamily(level::offlineMenus, level::menu::level, asMenu<levelChannelMenu>).withRow(OfflineLevelMenus),
    bindFamily(level::offlineMenus, level::menu::basicSetup, asMenu<basicSetupMenu>).withRow(OfflineLevelMenus),
    bindFamily(level::offlineMenus, level::menu::extendedCalibration, asMenu<extendedCalibrationMenu>)
        .withRow(OfflineLevelMenus),
    bindFamily(level::offlineMenus, level::menu::simulation, asMenu<levelSimulationMenu>).withRow(OfflineLevelMenus),
    bindEvery(ids::grpSafSetOutEchoLoss_MENU_OFFLINE, ids::grpSafSetTempera_MENU_OFFLINE, 1, asMenu<safetyGroup>),
    bindOne(ids::grpAnalogInput_MENU_OFFLINE, asMenu<analogInputOffline>),
    bindEvery(analog_input::inputMenuOffline(1), analog_input::inputMenuOffline(analog_input::family.count), 1,
              asMenu<analogInputBlock>),
    bindOne(ids::grpSensorManagement_MENU_OFFLINE, asMenu<sensorManagement>),
    bindFamily(kSensorManagementMenus, 0, asMenu<sensorManagementChannel>),
    bindOne(ids::grpMinMaxValue_MENU_OFFLINE, asMenu<minMaxValues>),
    bindFamily(kMinMaxLevelMenus, 0, asMenu<minMaxLevel>),
    bindFamily(kMinMaxTemperatureMenus, 0, asMenu<minMaxTemperature>),
    bindOne(ids::grpSIActDist_MENU_OFFLINE, asMenu<actualDistance>),
    bindOne(ids::grpSIActMeas_MENU_OFFLINE, asMenu<actualMeasuredValue>),
    bindOne(ids::grpSensor_MENU_OFFLINE, asMenu<sensorBranch>),
    bindFamily(sensor::offlineMenus, sensor::page::sensor, asMenu<sensorPage>),
    bindFamily(sensor::offlineMenus, sensor::page::info, asMenu<servicePage>).withRow(0),
    bindFamily(sensor::offlineMenus, sensor::page::envelopeCrv, asMenu<servicePage>).withRow(1),
    bindFamily(sensor::offlineMenus, sensor::page::weightCurve, asMenu<servicePage>).withRow(2),
    bindFamily(sensor::offlineMenus, sensor::page::temperature, asMenu<servicePage>).withRow(3),
    bindFamily(sensor::offlineMenus, sensor::page::sonicSpeed, asMenu<servicePage>).withRow(4),
    bindFamily(sensor::offlineMenus, sensor::page::distance, asMenu<servicePage>).withRow(5),
    bindFamily(sensor::offlineMenus, sensor::page::firstEchoSel, asMenu<servicePage>).withRow(6),
    bindFamily(sensor::offlineMenus, sensor::page::recordMapping, asMenu<servicePage>).withRow(7),
    bindFamily(sensor::offlineMenus, sensor::page::algorithm, asMenu<servicePage>).withRow(8),
    bindFamily(sensor::offlineMenus, sensor::page::detectionWindow, asMenu<servicePage>).withRow(9),
    bindFamily(sensor::offlineMenus, sensor::page::systemParameter, asMenu<servicePage>).withRow(10),
    bindFamily(sensor::offlineMenus, sensor::page::debug, asMenu<servicePage>).withRow(11),
    bindOne(ids::grpDisplaySettings_MENU_OFFLINE, asMenu<displaySettings>),
    bindOne(ids::grpLevel_MENU_OFFLINE, asMenu<levelService>),
    bindFamily(kLevelServiceMenus, 0, asMenu<levelServiceChannel>),
    bindOne(ids::grpHWRecognition_MENU_OFFLINE, asMenu<hardwareRecognition>),
    bindOne(ids::grpSIApplication_MENU_OFFLINE, asMenu<applicationParameters>),
    bindOne(ids::grpSIEchoQuality_MENU_OFFLINE, asMenu<echoQuality>),
    bindOne(ids::grpSIActError_MENU_OFFLINE, asMenu<actualErrors>),
    bindOne(ids::grpSILastError_MENU_OFFLINE, asMenu<lastErrors>),
});

constexpr auto kAllCalculators = withTableMenus<offlineTableMenu>(kCalculators, kTableMenus);

}  // namespace

const AreaBindings kOfflineMenus{kAllCalculators, {}, {}};

}  // namespace items::menus
