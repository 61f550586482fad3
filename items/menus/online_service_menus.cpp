// The online sensor-management, device-properties, system-information, diagnosis and service menus.
//
// Every menu puts access 0 (online) before its label, attaches a new item list and adds its
// entries; the frame's menuCalculator marks it available. A lock block is decided once, by
// Request::locked(), before its first entry: its entries are read-only while the device is
// locked and plain otherwise. Unit variables that follow a lock block are always hidden. The menus
// that the offline tree shows alike are written once for both (tree_menus.h, twin_menus.h).
#include <array>
#include <cstdint>
#include <optional>

#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
#include "items/menus/tree_menus.h"
#include "items/texts/menu_labels.h"

namespace items::menus {
namespace {

namespace sensor_channel = families::sensor_channel;

// The reset code under the lock; the locking code read-only while the device is locked by its
// switch and while the status names no state; the locking status itself always writable.
void passwordReset(MenuForm& m) {  // grpPasswordReset_MENU
    m.head({.access = Online, .label = texts::kPasswordResetMenu});
    m.item(ids::RBResetCode_999, m.locked() ? ReadOnly : Plain);
    const std::optional<std::int32_t> status = locking::state(m.value(ids::RBStatusLocking));
    m.item(ids::RBLockingCode, !status || *status == locking::kSwitchLocked ? ReadOnly : Plain);
    m.item(ids::RBStatusLocking);
}

// ---------------------------------------------------------------------------------------------
// Bindings

// The ten instances of the service page at offset `page` after the sensor menu.
constexpr Binding<AttributeCalculator> servicePages(std::int32_t page) {
    return bindFamily(sensor_channel::menus, page, asMenu<servicePageMenu>)
        .withRow(kTreeServicePages<OnlineTree>[static_cast<std::size_t>(page - sensor_channel::page::grpInfo_MENU)]);
}

// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::grpSensorManagement_MENU, asMenu<sensorManagementMenu>).withRow(kOnlineTree),
    bindEvery(sensor_channel::managementMenu(1), sensor_channel::managementMenu(10), 1, asMenu<sensorManagementChannelMenu>)
        .withRow(kOnlineTree),
    bindOne(ids::grpPasswordReset_MENU, asMenu<passwordReset>),
    bindOne(ids::grpMinMaxValue_MENU, asMenu<minMaxValuesMenu>).withRow(kOnlineTree),
    bindEvery(ids::grpSiMinMaxLevel1_MENU, ids::grpSiMinMaxLevel10_MENU, 1, asMenu<minMaxLevelMenu>).withRow(kOnlineTree),
    bindEvery(ids::grpSiMinMaxTemperature1_MENU, ids::grpSiMinMaxTemperature10_MENU, 1, asMenu<minMaxTemperatureMenu>)
        .withRow(kOnlineTree),
    bindOne(ids::grpSIActDist_MENU, asMenu<actualDistanceMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSIActMeas_MENU, asMenu<actualMeasuredValueMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSIApplication_MENU, asMenu<applicationParametersMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSIEchoQuality_MENU, asMenu<echoQualityMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSIActError_MENU, asMenu<actualErrorsMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSILastError_MENU, asMenu<lastErrorsMenu>).withRow(kOnlineTree),
    bindOne(ids::grpSensor_MENU, asMenu<sensorBranchMenu>).withRow(kOnlineTree),
    bindFamily(sensor_channel::menus, sensor_channel::page::grpSensor_MENU, asMenu<sensorRootMenu>).withRow(kOnlineTree),
    servicePages(sensor_channel::page::grpInfo_MENU), servicePages(sensor_channel::page::grpEnvelopeCrv_MENU), servicePages(sensor_channel::page::grpWeightCurve_MENU),
    servicePages(sensor_channel::page::grpTemperature_MENU), servicePages(sensor_channel::page::grpSonicSpeed_MENU),
    servicePages(sensor_channel::page::grpDistance_MENU), servicePages(sensor_channel::page::grpFirstEchoSel_MENU),
    servicePages(sensor_channel::page::grpRecordMapping_MENU), servicePages(sensor_channel::page::grpalgorithm_MENU),
    servicePages(sensor_channel::page::grpDetectionWindow_MENU), servicePages(sensor_channel::page::grpSystemParameter_MENU),
    servicePages(sensor_channel::page::grpDebug_MENU),
    bindOne(ids::grpLevel_MENU, asMenu<levelBranchMenu>).withRow(kOnlineTree),
    bindEvery(ids::grpLevel1_MENU, ids::grpLevel10_MENU, 1, asMenu<levelServiceMenu>).withRow(kOnlineTree),
    bindOne(ids::grpHWRecognition_MENU, asMenu<hardwareRecognitionMenu>).withRow(kOnlineTree),
});
// clang-format on

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::grpSensorManagement_MENU, ids::grpSensManageSens_I10_MENU),
    validAtAllTimes(ids::grpPasswordReset_MENU),
    validAtAllTimes(ids::grpMinMaxValue_MENU, ids::grpSiMinMaxTemperature10_MENU),
    validAtAllTimes(ids::grpSIActDist_MENU, ids::grpSIEchoQuality_MENU),
    validAtAllTimes(ids::grpSIActError_MENU, ids::grpSILastError_MENU),
    validAtAllTimes(ids::grpSensor_MENU, ids::grpLevel10_MENU),
    validAtAllTimes(ids::grpHWRecognition_MENU),
});

}  // namespace

const AreaBindings kOnlineServiceMenus{"items::menus::kOnlineServiceMenus", kCalculators, kAlwaysValid, {}};

}  // namespace items::menus
