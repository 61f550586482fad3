// The offline menus: entry menus, level menus, display settings, analog-input, bus, service and diagnosis menus.
//
// Every offline menu puts access 1 (offline), its label, a new item list, then its entries.
// Menus with a lock test decide it once, after the new list and before the first entry, from the
// locking code (writable only while it holds one of the two codes: LockRule::LockingCode). The
// level channels' menus are written once for both trees (level_channel_menus.h), and so are the
// menus both trees show alike (tree_menus.h).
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
#include "items/menus/level_channel_menus.h"
#include "items/menus/menu_tables.h"
#include "items/menus/tree_menus.h"
#include "items/menus/twin_menus.h"
#include "items/texts/menu_labels.h"

namespace items::menus {
namespace {

namespace level_channel = families::level_channel;
namespace sensor_channel = families::sensor_channel;
namespace analog_input_block = families::analog_input_block;
using enum AccessPlace;

// ---------------------------------------------------------------------------------------------
// Menus of fixed entries

constexpr EntryRow kPrintEntries[] = {{.id = ids::matrix_parameters_offline}, {.id = ids::device_data_offline}};
constexpr EntryRow kRootEntries[] = {{.id = ids::matrix_parameters_offline},
                                     {.id = ids::device_data_offline},
                                     {.id = ids::LWRGSD_channel_module_setup},
                                     {.id = ids::OrderCode_MAIN_OFFLINE}};
// Offline the password/reset menu has no reset code and no lock test.
constexpr EntryRow kPasswordResetEntries[] = {{.id = ids::RBLockingCode}, {.id = ids::RBStatusLocking}};

constexpr auto kTableMenus = std::to_array<TableMenu>({
    // No label text, and the access after the empty label.
    {.id = ids::menu_Print_Offline, .menu = {.access = Offline, .place = AfterLabel, .entries = kPrintEntries}},
    {.id = ids::DTM_offline_root_menu, .menu = {.access = Offline, .label = "|en|Offline", .entries = kRootEntries}},
    {.id = ids::grpQSFirst_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kInitialSetupMenu, .entries = twins::kQuickSetupFirst},
     .lock = LockRule::LockingCode},
    {.id = ids::grpPasswordReset_MENU_OFFLINE,
     .menu = {.access = Offline, .label = texts::kPasswordResetMenu, .entries = kPasswordResetEntries}},
});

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

// ---------------------------------------------------------------------------------------------
// Bindings

// The ten instances of the service page at offset `page` after the sensor menu.
constexpr Binding<AttributeCalculator> servicePages(std::int32_t page) {
    return bindFamily(sensor_channel::offlineMenus, page, asMenu<servicePageMenu>)
        .withRow(kTreeServicePages<OfflineTree>[static_cast<std::size_t>(page - sensor_channel::page::grpInfo_MENU)]);
}

// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::matrix_parameters_offline, asMenu<matrixParametersOffline>),
    bindOne(ids::grpQSLevel_MENU_OFFLINE, asMenu<quickSetupLevelMenu>).withRow(kOfflineTree),
    bindEvery(ids::grpSafSetOutEchoLoss_MENU_OFFLINE, ids::grpSafSetTempera_MENU_OFFLINE, 1, asMenu<safetyGroupMenu>).withRow(kOfflineTree),
    bindOne(ids::grpAnalogInput_MENU_OFFLINE, asMenu<analogInputGroupMenu>).withRow(kOfflineTree),
    bindEvery(analog_input_block::inputMenuOffline(1), analog_input_block::inputMenuOffline(analog_input_block::family.count), 1,
              asMenu<analogInputBlockMenu>)
        .withRow(kOfflineTree),
    bindOne(ids::grpSensorManagement_MENU_OFFLINE, asMenu<sensorManagementMenu>).withRow(kOfflineTree),
    bindEvery(sensor_channel::managementMenuOffline(1), sensor_channel::managementMenuOffline(10), 1, asMenu<sensorManagementChannelMenu>)
        .withRow(kOfflineTree),
    bindOne(ids::grpMinMaxValue_MENU_OFFLINE, asMenu<minMaxValuesMenu>).withRow(kOfflineTree),
    bindEvery(ids::grpSiMinMaxLevel1_MENU_OFFLINE, ids::grpSiMinMaxLevel10_MENU_OFFLINE, 1, asMenu<minMaxLevelMenu>)
        .withRow(kOfflineTree),
    bindEvery(ids::grpSiMinMaxTemperature1_MENU_OFFLINE, ids::grpSiMinMaxTemperature10_MENU_OFFLINE, 1,
              asMenu<minMaxTemperatureMenu>)
        .withRow(kOfflineTree),
    bindOne(ids::grpSIActDist_MENU_OFFLINE, asMenu<actualDistanceMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSIActMeas_MENU_OFFLINE, asMenu<actualMeasuredValueMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSensor_MENU_OFFLINE, asMenu<sensorBranchMenu>).withRow(kOfflineTree),
    bindFamily(sensor_channel::offlineMenus, sensor_channel::page::grpSensor_MENU, asMenu<sensorRootMenu>).withRow(kOfflineTree),
    servicePages(sensor_channel::page::grpInfo_MENU), servicePages(sensor_channel::page::grpEnvelopeCrv_MENU), servicePages(sensor_channel::page::grpWeightCurve_MENU),
    servicePages(sensor_channel::page::grpTemperature_MENU), servicePages(sensor_channel::page::grpSonicSpeed_MENU), servicePages(sensor_channel::page::grpDistance_MENU),
    servicePages(sensor_channel::page::grpFirstEchoSel_MENU), servicePages(sensor_channel::page::grpRecordMapping_MENU),
    servicePages(sensor_channel::page::grpalgorithm_MENU), servicePages(sensor_channel::page::grpDetectionWindow_MENU),
    servicePages(sensor_channel::page::grpSystemParameter_MENU), servicePages(sensor_channel::page::grpDebug_MENU),
    bindOne(ids::grpDisplaySettings_MENU_OFFLINE, asMenu<displaySettingsMenu>).withRow(kOfflineTree),
    bindOne(ids::grpLevel_MENU_OFFLINE, asMenu<levelBranchMenu>).withRow(kOfflineTree),
    bindEvery(ids::grpLevel1_MENU_OFFLINE, ids::grpLevel10_MENU_OFFLINE, 1, asMenu<levelServiceMenu>).withRow(kOfflineTree),
    bindOne(ids::grpHWRecognition_MENU_OFFLINE, asMenu<hardwareRecognitionMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSIApplication_MENU_OFFLINE, asMenu<applicationParametersMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSIEchoQuality_MENU_OFFLINE, asMenu<echoQualityMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSIActError_MENU_OFFLINE, asMenu<actualErrorsMenu>).withRow(kOfflineTree),
    bindOne(ids::grpSILastError_MENU_OFFLINE, asMenu<lastErrorsMenu>).withRow(kOfflineTree),
});
// clang-format on

constexpr auto kAllCalculators = withTwinMenus<OfflineTree>(withTableMenus(kCalculators, kTableMenus));

}  // namespace

// Validity, conditions and valid at all times alike, is bound in offline_menus_validity.cpp.
const AreaBindings kOfflineMenus{"items::menus::kOfflineMenus", kAllCalculators, {}, {}};

}  // namespace items::menus
