// Menus that the online and the offline tree both show with the same label: one row each, giving
// per tree the menu's ID and entries, and which of the tree's lock rules the menu takes. Each tree
// binds every twin's ID, and the four menus of every level channel (level_channel_menus.h), with
// withTwinMenus(bindings, tree); the row a twin's binding names is kTwinsInTree<tree>[twin].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/item_ids.h"
#include "items/forms/form_bindings.h"
#include "items/forms/menu_form.h"
#include "items/menus/level_channel_menus.h"
#include "items/menus/tree_menus.h"
#include "items/texts/menu_labels.h"

namespace items::menus {

// Which of its tree's lock rules a twin takes.
enum class TwinLock : std::uint8_t {
    None,      // no lock test
    Settings,  // the tree's lock of settings: the device's lock online, the locking code offline
    Service,   // the tree's lock of service values: the device's lock online, read-only offline
};

struct TwinMenu {
    std::array<std::int32_t, 2> id{};  // per tree, in the order of Tree
    const char* label = nullptr;
    AccessPlace place = AccessPlace::First;
    std::array<std::span<const EntryRow>, 2> entries{};  // per tree
    TwinLock lock = TwinLock::None;
};

// A twin in one tree: the row of twinMenu.
struct TwinInTree {
    const TwinMenu* twin = nullptr;
    Tree tree = OnlineTree;
};

// Writes the twin of the binding's row for its tree: the head with the tree's access, the lock
// decided by the tree's rule, then the tree's entries.
void twinMenu(MenuForm& m, const TwinInTree& row);

namespace twins {

inline constexpr EntryRow kDeviceData[] = {
    {.id = ids::RBDeviceName}, {.id = ids::RBDeviceRevision}, {.id = ids::RBDeviceTag23}, {.id = ids::RBSWVersion}};
// clang-format off
inline constexpr EntryRow kHardwareConfiguration[] = {
    {.id = ids::RBActualNumberOfUSBlocks}, {.id = ids::RBActualNumberOfSYBlocks}, {.id = ids::RBActualNumberOfLEBlocks},
    {.id = ids::RBActualNumberOfDYBlocks}, {.id = ids::RBActualNumberOfAIBlocks}};
// clang-format on
// The module-local block counts, not the device's.
// clang-format off
inline constexpr EntryRow kOfflineHardwareConfiguration[] = {
    {.id = ids::RBActualNumberOfUSBlocks_LOCAL}, {.id = ids::RBActualNumberOfSYBlocks_LOCAL},
    {.id = ids::RBActualNumberOfLEBlocks_LOCAL}, {.id = ids::RBActualNumberOfDYBlocks_LOCAL},
    {.id = ids::RBActualNumberOfAIBlocks_LOCAL}};
// clang-format on
// The initial setup (not a twin: only the offline one has a lock test).
inline constexpr EntryRow kQuickSetupFirst[] = {
    {.id = ids::DYLanguage_1}, {.id = ids::RBDistanceUnit16}, {.id = ids::RBTemperatureUnit16}};
inline constexpr EntryRow kDeviceInfo[] = {{.id = ids::RBDeviceFamily}, {.id = ids::RBDeviceName},
                                           {.id = ids::RBOrderCode23},  {.id = ids::RBSerienNr},
                                           {.id = ids::RBSWVersion},    {.id = ids::RBDeviceTag23}};
// Offline the order code and the serial number stay read-only in the writable case too.
inline constexpr EntryRow kOfflineDeviceInfo[] = {{.id = ids::RBDeviceFamily},
                                                  {.id = ids::RBDeviceName},
                                                  {.id = ids::RBOrderCode23, .qualifier = ReadOnly},
                                                  {.id = ids::RBSerienNr, .qualifier = ReadOnly},
                                                  {.id = ids::RBSWVersion},
                                                  {.id = ids::RBDeviceTag23}};
inline constexpr EntryRow kSafetySettings[] = {{.id = ids::grpSafSetOutEchoLoss_MENU},
                                               {.id = ids::grpSafSetDelEchoLoss_MENU},
                                               {.id = ids::grpSafSetSafDist_MENU},
                                               {.id = ids::grpSafSetTempera_MENU}};
// clang-format off
inline constexpr EntryRow kOfflineSafetySettings[] = {
    {.id = ids::grpSafSetOutEchoLoss_MENU_OFFLINE}, {.id = ids::grpSafSetDelEchoLoss_MENU_OFFLINE},
    {.id = ids::grpSafSetSafDist_MENU_OFFLINE}, {.id = ids::grpSafSetTempera_MENU_OFFLINE}};
// clang-format on
inline constexpr EntryRow kOutputCalculation[] = {{.id = ids::grpAnalogInput_MENU}, {.id = ids::grpProfibusDP_MENU}};
inline constexpr EntryRow kOfflineOutputCalculation[] = {{.id = ids::grpAnalogInput_MENU_OFFLINE},
                                                         {.id = ids::grpProfibusDP_MENU_OFFLINE}};
// Profile version, bus address, ident-number selector (not in the order of their IDs).
inline constexpr EntryRow kProfibus[] = {
    {.id = ids::RBPAProfileRevision}, {.id = ids::RBDeviceBusAddress}, {.id = ids::RBIdentNumberSelector}};
inline constexpr EntryRow kDeviceProperties[] = {{.id = ids::grpOperatingParam_MENU},
                                                 {.id = ids::grpDeviceMarking_MENU},
                                                 {.id = ids::grpLanguage_MENU},
                                                 {.id = ids::grpPasswordReset_MENU}};
// clang-format off
inline constexpr EntryRow kOfflineDeviceProperties[] = {
    {.id = ids::grpOperatingParam_MENU_OFFLINE}, {.id = ids::grpDeviceMarking_MENU_OFFLINE},
    {.id = ids::grpLanguage_MENU_OFFLINE}, {.id = ids::grpPasswordReset_MENU_OFFLINE}};
// clang-format on
// The two device units under the lock, then the status callbacks of linearisation tables 00-04,
// hidden whatever the lock.
inline constexpr EntryRow kOperatingParameters[] = {
    {.id = ids::RBDistanceUnit16},
    {.id = ids::RBTemperatureUnit16},
    {.id = ids::StatusCallback_00, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_01, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_02, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_03, .qualifier = Hidden, .whileLocked = Hidden},
    {.id = ids::StatusCallback_04, .qualifier = Hidden, .whileLocked = Hidden}};
inline constexpr EntryRow kDeviceMarking[] = {{.id = ids::RBDeviceTag23}};
inline constexpr EntryRow kLanguage[] = {{.id = ids::DYLanguage_1}};
inline constexpr EntryRow kSystemInformation[] = {{.id = ids::grpDeviceInformation_MENU},
                                                  {.id = ids::grpMinMaxValue_MENU},
                                                  {.id = ids::grpSIDiagnose_MENU},
                                                  {.id = ids::grpSIError_MENU}};
// clang-format off
inline constexpr EntryRow kOfflineSystemInformation[] = {
    {.id = ids::grpDeviceInformation_MENU_OFFLINE}, {.id = ids::grpMinMaxValue_MENU_OFFLINE},
    {.id = ids::grpSIDiagnose_MENU_OFFLINE}, {.id = ids::grpSIError_MENU_OFFLINE}};
// clang-format on
// The family before the name.
inline constexpr EntryRow kDeviceInformation[] = {{.id = ids::RBDeviceFamily},
                                                  {.id = ids::RBDeviceName},
                                                  {.id = ids::RBOrderCode23},
                                                  {.id = ids::RBSerienNr},
                                                  {.id = ids::RBSWVersion}};
inline constexpr EntryRow kDiagnosis[] = {{.id = ids::RBOpHourCounter_h},
                                          {.id = ids::grpSIActDist_MENU},
                                          {.id = ids::grpSIActMeas_MENU},
                                          {.id = ids::grpSIApplication_MENU},
                                          {.id = ids::grpSIEchoQuality_MENU}};
// clang-format off
inline constexpr EntryRow kOfflineDiagnosis[] = {
    {.id = ids::RBOpHourCounter_h}, {.id = ids::grpSIActDist_MENU_OFFLINE}, {.id = ids::grpSIActMeas_MENU_OFFLINE},
    {.id = ids::grpSIApplication_MENU_OFFLINE}, {.id = ids::grpSIEchoQuality_MENU_OFFLINE}};
// clang-format on
inline constexpr EntryRow kErrorList[] = {{.id = ids::grpSIActError_MENU}, {.id = ids::grpSILastError_MENU}};
inline constexpr EntryRow kOfflineErrorList[] = {{.id = ids::grpSIActError_MENU_OFFLINE},
                                                 {.id = ids::grpSILastError_MENU_OFFLINE}};
inline constexpr EntryRow kService[] = {{.id = ids::grpSensor_MENU},
                                        {.id = ids::grpLevel_MENU},
                                        {.id = ids::grpCommon_MENU},
                                        {.id = ids::grpHWRecognition_MENU}};
inline constexpr EntryRow kOfflineService[] = {{.id = ids::grpSensor_MENU_OFFLINE},
                                               {.id = ids::grpLevel_MENU_OFFLINE},
                                               {.id = ids::grpCommon_MENU_OFFLINE},
                                               {.id = ids::grpHWRecognition_MENU_OFFLINE}};
// Synchronisation, error list, build, modem and up-time.
// clang-format off
inline constexpr EntryRow kCommonService[] = {
    {.id = ids::SYSynchronisationDelay_ms_1}, {.id = ids::SYSynchronisationAlarm_1}, {.id = ids::SYSyncAlarmDelay_ms_1},
    {.id = ids::RBClearErrorList},            {.id = ids::RBBuildNumber},            {.id = ids::RBSyncGSMModem},
    {.id = ids::RBUpTimeStr}};
// clang-format on

using enum AccessPlace;

inline constexpr auto kTwinMenus = std::to_array<TwinMenu>({
    {.id = {ids::device_data, ids::device_data_offline},
     .label = "|en|Device data",
     .entries = {kDeviceData, kDeviceData},
     .lock = TwinLock::Settings},
    {.id = {ids::hardware_configuration, ids::hardware_configuration_OFFLINE},
     .label = texts::kHardwareConfigurationMenu,
     .entries = {kHardwareConfiguration, kOfflineHardwareConfiguration}},
    {.id = {ids::grpDeviceInfo_MENU, ids::grpDeviceInfo_MENU_OFFLINE},
     .label = texts::kDeviceInformationMenu,
     .entries = {kDeviceInfo, kOfflineDeviceInfo},
     .lock = TwinLock::Settings},
    {.id = {ids::grpSafetySettings_MENU, ids::grpSafetySettings_MENU_OFFLINE},
     .label = texts::kSafetySettingsMenu,
     .entries = {kSafetySettings, kOfflineSafetySettings}},
    {.id = {ids::grpOutputCalculateDP_MENU, ids::grpOutputCalculateDP_MENU_OFFLINE},
     .label = texts::kOutputCalculationMenu,
     .place = AfterLabel,
     .entries = {kOutputCalculation, kOfflineOutputCalculation}},
    {.id = {ids::grpProfibusDP_MENU, ids::grpProfibusDP_MENU_OFFLINE},
     .label = "Profibus DP|de|Profibus DP",
     .place = AfterLabel,
     .entries = {kProfibus, kProfibus},
     .lock = TwinLock::Settings},
    {.id = {ids::grpDeviceProperties_MENU, ids::grpDeviceProperties_MENU_OFFLINE},
     .label = texts::kDevicePropertiesMenu,
     .entries = {kDeviceProperties, kOfflineDeviceProperties}},
    {.id = {ids::grpOperatingParam_MENU, ids::grpOperatingParam_MENU_OFFLINE},
     .label = texts::kOperatingParameterMenu,
     .entries = {kOperatingParameters, kOperatingParameters},
     .lock = TwinLock::Settings},
    {.id = {ids::grpDeviceMarking_MENU, ids::grpDeviceMarking_MENU_OFFLINE},
     .label = texts::kTagMarkingMenu,
     .entries = {kDeviceMarking, kDeviceMarking},
     .lock = TwinLock::Settings},
    {.id = {ids::grpLanguage_MENU, ids::grpLanguage_MENU_OFFLINE},
     .label = texts::kLanguageMenu,
     .entries = {kLanguage, kLanguage},
     .lock = TwinLock::Settings},
    {.id = {ids::grpSystemInformation_MENU, ids::grpSystemInformation_MENU_OFFLINE},
     .label = texts::kSystemInformationMenu,
     .entries = {kSystemInformation, kOfflineSystemInformation}},
    {.id = {ids::grpDeviceInformation_MENU, ids::grpDeviceInformation_MENU_OFFLINE},
     .label = texts::kDeviceInformationMenu,
     .entries = {kDeviceInformation, kDeviceInformation},
     .lock = TwinLock::Settings},
    {.id = {ids::grpSIDiagnose_MENU, ids::grpSIDiagnose_MENU_OFFLINE},
     .label = texts::kDiagnosticsMenu,
     .entries = {kDiagnosis, kOfflineDiagnosis}},
    {.id = {ids::grpSIError_MENU, ids::grpSIError_MENU_OFFLINE},
     .label = texts::kErrorListMenu,
     .entries = {kErrorList, kOfflineErrorList}},
    {.id = {ids::grpService_MENU, ids::grpService_MENU_OFFLINE},
     .label = "|en|service",
     .entries = {kService, kOfflineService}},
    // Its values are read-only offline.
    {.id = {ids::grpCommon_MENU, ids::grpCommon_MENU_OFFLINE},
     .label = "|en|common",
     .entries = {kCommonService, kCommonService},
     .lock = TwinLock::Service},
});

}  // namespace twins

// Every twin in `tree`, in the order of kTwinMenus.
template <Tree tree>
inline constexpr auto kTwinsInTree = [] {
    std::array<TwinInTree, twins::kTwinMenus.size()> rows{};
    for (std::size_t twin = 0; twin < rows.size(); ++twin) rows[twin] = {&twins::kTwinMenus[twin], tree};
    return rows;
}();

// The four menus of every level channel in `tree`, in the tree's style.
constexpr std::array<Binding<AttributeCalculator>, 4> levelChannelMenuBindings(Tree tree) {
    namespace level_channel = families::level_channel;
    const Family& menus = tree == OnlineTree ? level_channel::menus : level_channel::offlineMenus;
    const LevelMenus& style = tree == OnlineTree ? kOnlineLevelMenus : kOfflineLevelMenus;
    return {bindFamily(menus, level_channel::menu::grpLevel_I_MENU, asMenu<levelChannelMenu>).withRow(style),
            bindFamily(menus, level_channel::menu::grpBasicSetup_I_MENU, asMenu<basicSetupMenu>).withRow(style),
            bindFamily(menus, level_channel::menu::grpExtendedCalibration_I_MENU, asMenu<extendedCalibrationMenu>)
                .withRow(style),
            bindFamily(menus, level_channel::menu::grpSimulation_I_MENU, asMenu<levelSimulationMenu>).withRow(style)};
}

// `bindings`, then a binding of twinMenu for each twin's ID in `tree`, naming its row, then the
// tree's level channel menus.
template <Tree tree, std::size_t B>
constexpr std::array<Binding<AttributeCalculator>, B + twins::kTwinMenus.size() + 4> withTwinMenus(
    const std::array<Binding<AttributeCalculator>, B>& bindings) {
    std::array<Binding<AttributeCalculator>, B + twins::kTwinMenus.size() + 4> all{};
    std::size_t i = 0;
    for (const auto& binding : bindings) all[i++] = binding;
    for (std::size_t twin = 0; twin < twins::kTwinMenus.size(); ++twin)
        all[i++] = bindOne(twins::kTwinMenus[twin].id[static_cast<std::size_t>(tree)], asMenu<twinMenu>)
                       .withRow(kTwinsInTree<tree>[twin]);
    for (const auto& binding : levelChannelMenuBindings(tree)) all[i++] = binding;
    return all;
}

}  // namespace items::menus
