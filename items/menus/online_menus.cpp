// The online menus: entry menus, level menus, display settings, analog-input, bus, sensor-management, device and
// service menus.
//
// Every menu sets access and label, attaches a new item list, adds its entries and is then marked
// available (the frame's menuCalculator). Items that the device shows read-only while it is
// locked form a lock block: the whole block is added with ReadOnly while Request::locked()
// holds and Plain otherwise. The level channels' menus are written once for both trees
// (level_channel_menus.h).
#include <array>
#include <cstdint>
#include <span>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"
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

// Whether the device has more sensor blocks than there are lower channels: the upper channels'
// entries are listed only then.
bool upperSensorChannelsExist(MenuForm& m) {
    return m.value(ids::RBActualNumberOfUSBlocks) > sensor_channel::kLowerChannels;
}

constexpr std::int32_t kChannels = sensor_channel::family.count;

// Calls add(k) for the lower channels 1-5, then, while upperExist(m) (asked only then), for the
// upper channels 6-10.
template <class Add>
void lowerThenUpperChannels(MenuForm& m, bool (*upperExist)(MenuForm&), Add add) {
    for (std::int32_t k = 1; k <= sensor_channel::kLowerChannels; ++k) add(k);
    if (upperExist(m))
        for (std::int32_t k = sensor_channel::kLowerChannels + 1; k <= kChannels; ++k) add(k);
}

// ---------------------------------------------------------------------------------------------
// Menus of fixed entries

constexpr EntryRow kHeaderEntries[] = {
    {.id = ids::DeviceType_LOCAL}, {.id = ids::RBDeviceName_LOCAL}, {.id = ids::RBDeviceName},
    {.id = ids::RBDeviceRevision}, {.id = ids::RBDeviceTag23},      {.id = ids::RBSWVersion},
    {.id = ids::RBStatusLocking},  {.id = ids::LELevelValue_1},     {.id = ids::LELevelValue_2}};
constexpr EntryRow kResetEntries[] = {{.id = ids::RBResetCode_999}};
constexpr EntryRow kWriteLockingEntries[] = {{.id = ids::RBLockingCode}, {.id = ids::RBStatusLocking}};
// clang-format off
constexpr EntryRow kDiagnosisEntries[] = {
    {.id = ids::RBOpHourCounter_h},     {.id = ids::grpSIActDist_MENU},      {.id = ids::grpSIActMeas_MENU},
    {.id = ids::grpSIApplication_MENU}, {.id = ids::grpSIEchoQuality_MENU}, {.id = ids::MenuDiagnosticsGeneral},
    {.id = ids::MenuDiagnosticsAlarm}};
// clang-format on
constexpr EntryRow kOnlineRootEntries[] = {{.id = ids::matrix_parameters}};
constexpr EntryRow kPrintEntries[] = {{.id = ids::matrix_parameters}, {.id = ids::MenuProfile}};

// clang-format off
constexpr auto kTableMenus = std::to_array<TableMenu>({
    {.id = ids::menu_Header, .menu = {.access = Online, .label = "Header", .entries = kHeaderEntries}},
    {.id = ids::DTM_reset,
     .menu = {.access = Online,
              .label = "|de|Rücksetzen|en|reset|es|borrar|fr|Remise à zéro|it|reset|nl|reset"_t,
              .place = AfterLabel,
              .entries = kResetEntries}},
    {.id = ids::DTM_write_locking,
     .menu = {.access = Online,
              .label = "|de|Ent-/Verriegelung|en|un-/locking|es|des-/bloqueo|fr|Ver/Deverouil.|it|blocco/sblocco|nl|un-/locking",
              .place = AfterLabel,
              .entries = kWriteLockingEntries}},
    {.id = ids::DTM_diagnosis_menu,
     .menu = {.access = Online, .label = texts::kDiagnosticsMenu, .entries = kDiagnosisEntries}},
    {.id = ids::DTM_online_root_menu,
     .menu = {.access = Online,
              .label = "Online  |de|Online  |fr|Exploitation  |it|Online  |es|Online",
              .entries = kOnlineRootEntries}},
    {.id = ids::grpQSFirst_MENU,
     .menu = {.access = Online, .label = texts::kInitialSetupMenu, .entries = twins::kQuickSetupFirst}},
    // The empty label only.
    {.id = ids::menu_Print_Online, .menu = {.access = Online, .place = AfterLabel, .entries = kPrintEntries}},
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Entry menus with conditions

// PS_TAB_0_MappedParamID_00 to _29.
constexpr Family kMappedParameters = families::mapped_parameter_ids::family;

void observeMenu(MenuForm& m) {  // DTM_observe_menu
    m.head({.access = Offline, .label = "|de|Beobachten|en|observe|es|observar|fr|Observez|it|osservi|nl|observeren"});
    if (m.value(ids::PS_Status) < 1)
        for (std::int32_t n = 1; n <= kMappedParameters.count; ++n) m.item(kMappedParameters.id(n));
}

// The context menus grpSimulation_Ik_CONTEXTMENU, channel k's at id(k).
constexpr Family kSimulationContextMenus = families::simulation_context_menus::family;

void simulationMenu(MenuForm& m) {  // DTM_Simulation_menu
    m.head({.access = Online, .label = "Force", .place = AfterLabel});
    lowerThenUpperChannels(m, upperLevelChannelsExist, [&](std::int32_t k) { m.item(kSimulationContextMenus.id(k)); });
    for (std::int32_t n = 1; n <= analog_input_block::family.count; ++n)
        m.item(analog_input_block::family.id(n, analog_input_block::Menu_AI_simulation));  // Menu_AI_nn_simulation
}

// The initial-setup group is listed unless the start-up flags read 255 (all eight set).
constexpr std::int32_t kAllStartUpFlags = 255;

void matrixParameters(MenuForm& m) {  // matrix_parameters
    m.head({.access = Online, .label = texts::kMatrixGroupSelectionMenu});
    if (m.value(ids::RBDeviceStartUpFlags) != kAllStartUpFlags) m.item(ids::grpQSFirst_MENU);
    m.items({ids::grpDeviceInfo_MENU, ids::grpQSLevel_MENU, ids::grpSafetySettings_MENU, ids::grpOutputCalculateDP_MENU,
             ids::grpDisplaySettings_MENU, ids::grpSensorManagement_MENU, ids::grpDeviceProperties_MENU,
             ids::grpSystemInformation_MENU});
    if (locking::state(m.value(ids::RBStatusLocking)) == locking::kServiceUnlocked ||
        locking::state(m.value(ids::RBStatusLocking)) == locking::kDebugUnlocked || m.value(ids::PrintActivate) > 0)
        m.item(ids::grpService_MENU);
}

// The members TE_1 .. TE_10 of the measured-value collection MV.
constexpr auto kTemperatures = text::numbered<kChannels, 8>("TE_#");

void trendMenu(MenuForm& m) {  // DTM_trend_menu
    m.head({.access = Online, .label = "|en|Trend"});
    lowerThenUpperChannels(m, upperLevelChannelsExist,
                           [&](std::int32_t k) { m.item(level_channel::family.id(k, level_channel::LEVolumeValue)); });
    lowerThenUpperChannels(m, upperSensorChannelsExist, [&](std::int32_t k) {
        m.collectionMember(ids::MV, kTemperatures[static_cast<std::size_t>(k - 1)].c_str());
    });
    lowerThenUpperChannels(m, upperSensorChannelsExist, [&](std::int32_t k) {
        m.item(sensor_channel::family.id(k, sensor_channel::USSensorValue_mm));
    });
}

// ---------------------------------------------------------------------------------------------
// Bindings

constexpr auto kCalculators = withTwinMenus<OnlineTree>(withTableMenus(
    std::to_array<Binding<AttributeCalculator>>({
        bindOne(ids::DTM_observe_menu, asMenu<observeMenu>),
        bindOne(ids::DTM_trend_menu, asMenu<trendMenu>),
        bindOne(ids::DTM_Simulation_menu, asMenu<simulationMenu>),
        bindFamily(kSimulationContextMenus, 0, asMenu<levelSimulationMenu>).withRow(kSimulationContextLevelMenus),
        bindOne(ids::matrix_parameters, asMenu<matrixParameters>),
        bindOne(ids::grpQSLevel_MENU, asMenu<quickSetupLevelMenu>).withRow(kOnlineTree),
        bindEvery(ids::grpSafSetOutEchoLoss_MENU, ids::grpSafSetTempera_MENU, 1, asMenu<safetyGroupMenu>)
            .withRow(kOnlineTree),
        bindOne(ids::grpAnalogInput_MENU, asMenu<analogInputGroupMenu>).withRow(kOnlineTree),
    }),
    kTableMenus));

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::menu_Header, ids::grpAnalogInput_MENU),
    validAtAllTimes(ids::grpProfibusDP_MENU),
    validAtAllTimes(ids::grpDeviceProperties_MENU, ids::grpLanguage_MENU),
    validAtAllTimes(ids::grpSystemInformation_MENU, ids::grpDeviceInformation_MENU),
    validAtAllTimes(ids::grpSIDiagnose_MENU),
    validAtAllTimes(ids::grpSIError_MENU),
    validAtAllTimes(ids::grpService_MENU),
    validAtAllTimes(ids::grpCommon_MENU),
});

}  // namespace

const AreaBindings kOnlineMenus{"items::menus::kOnlineMenus", kCalculators, kAlwaysValid, {}};

}  // namespace items::menus
