// The offline menus: entry menus, level menus, display settings, analog-input, bus, service and diagnosis menus.
//
// Every offline menu puts access 1 (offline), its label, a new item list, then its entries.
// Menus with a lock test decide it once, after the new list and before the first entry, from the
// locking code (writable only while it holds one of the two codes).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "frame/settings.h"
#include "items/areas.h"
#include "items/menus/calculation_blocks.h"
#include "items/forms/form_bindings.h"

namespace items::menus {
namespace {

constexpr std::int32_t kLockingCode = 8089;         // RBLockingCode
constexpr std::int32_t kNumberOfLEBlocks = 8157;    // RBActualNumberOfLEBlocks
constexpr std::int32_t kOrderCodeAvailable = 10118;  // OrderCodeLocal_Available
constexpr std::int32_t kPrintActivate = 11410;       // PrintActivate

// The offline lock condition: true (read-only) while the locking code equals neither code; the
// second read happens only when the first comparison fails.
bool offlineLocked(MenuForm& m) {
    if (m.value(kLockingCode) == settings::deviceUnlockCode()) return false;
    return !(m.value(kLockingCode) == settings::secondLockingCode());
}

// Access, the label twice and the new item list: the head of every offline menu with a label.
MenuForm& offlineMenu(MenuForm& m, const char* label) { return m.access(Offline).label(label).entries(); }

// One entry of a menu with a lock test: its qualifier in the read-only and in the writable list.
struct LockedEntry {
    std::int32_t id;
    Qualifier readOnly;
    Qualifier writable;
};

// Appends the read-only or the writable qualifiers of `list`, as the lock condition chooses.
void lockedEntries(MenuForm& m, std::initializer_list<LockedEntry> list) {
    const bool locked = offlineLocked(m);
    for (const LockedEntry& e : list) m.item(e.id, locked ? e.readOnly : e.writable);
}

// ---------------------------------------------------------------------------------------------
// Root menus

// menu_Print_Offline: no label text, and its access comes after the empty label.
void printOffline(MenuForm& m) {
    m.emptyLabel().access(Offline).entries();
    m.items({10506 /* matrix_parameters_offline */, 10505 /* device_data_offline */});
}

void dtmOfflineRoot(MenuForm& m) {
    offlineMenu(m, "|en|Offline");
    m.items({10506 /* matrix_parameters_offline */, 10505 /* device_data_offline */,
             1726 /* _LWRGSD_channel_module_setup */, 11406 /* OrderCode_MAIN_OFFLINE */});
}

// The module-local block counts, not the device's.
void hardwareConfiguration(MenuForm& m) {
    offlineMenu(m, "|en|Hardware configuration|de|Hardware-Konfiguration|fr|Configuration HW|es|Configuración de hardware"_t);
    m.items({8152 /* RBActualNumberOfUSBlocks_LOCAL */, 8173 /* RBActualNumberOfSYBlocks_LOCAL */,
             8158 /* RBActualNumberOfLEBlocks_LOCAL */, 8161 /* RBActualNumberOfDYBlocks_LOCAL */,
             8164 /* RBActualNumberOfAIBlocks_LOCAL */});
}

void deviceDataOffline(MenuForm& m) {
    offlineMenu(m, "|en|Device data");
    lockedEntries(m, {{8078 /* RBDeviceName */, ReadOnly, Plain},
                      {8084 /* RBDeviceRevision */, ReadOnly, Plain},
                      {8190 /* RBDeviceTag23 */, ReadOnly, Plain},
                      {8082 /* RBSWVersion */, ReadOnly, Plain}});
}

// The parameter groups once an order code is available; the service group only under the second
// code or a positive PrintActivate (the unlock code does not open it).
void matrixParametersOffline(MenuForm& m) {
    offlineMenu(m, "|en|Matrix group sel.|de|Matrixgruppenauswahl");
    if (m.value(kOrderCodeAvailable) == 0) {
        m.item(11405);  // OrderCode_MENU_OFFLINE
        return;
    }
    m.items({10507 /* grpQSFirst */, 10508 /* grpDeviceInfo */, 10509 /* grpQSLevel */,
             10550 /* grpSafetySettings */, 10555 /* grpOutputCalculateDP */, 10578 /* grpDisplaySettings */,
             10579 /* grpSensorManagement */, 10590 /* grpDeviceProperties */, 10595 /* grpSystemInformation */});
    if (m.value(kLockingCode) == settings::secondLockingCode() || m.value(kPrintActivate) > 0) m.item(10626);  // grpService_MENU_OFFLINE
}

// ---------------------------------------------------------------------------------------------
// Quick-setup, device-information and level-selection menus

void qsFirst(MenuForm& m) {
    offlineMenu(m, "|en|initial setup|de|Erstbetrieb|fr|première m.e.s.|it|primo setup"_t);
    lockedEntries(m, {{8194 /* DYLanguage_1 */, ReadOnly, Plain},
                      {8085 /* RBDistanceUnit16 */, ReadOnly, Plain},
                      {8086 /* RBTemperatureUnit16 */, ReadOnly, Plain}});
}

// The order code and the serial number stay read-only in the writable list too.
void deviceInfo(MenuForm& m) {
    offlineMenu(m, "|en|deviceinformation|de|Geräteinformation|fr|Info appareil|it|info dispositivo"_t);
    lockedEntries(m, {{8079 /* RBDeviceFamily */, ReadOnly, Plain},
                      {8078 /* RBDeviceName */, ReadOnly, Plain},
                      {8191 /* RBOrderCode23 */, ReadOnly, ReadOnly},
                      {8081 /* RBSerienNr */, ReadOnly, ReadOnly},
                      {8082 /* RBSWVersion */, ReadOnly, Plain},
                      {8190 /* RBDeviceTag23 */, ReadOnly, Plain}});
}

// ---------------------------------------------------------------------------------------------
// Level channels k = 1 to 10: four menus each, consecutive from 10510 + 4(k-1) (level, basic
// setup, extended calibration, simulation); the channel's variables are channel 1's + 188(k-1).

constexpr std::int32_t kFirstLevelMenu = 10510;  // grpLevel_I1_MENU_OFFLINE
constexpr std::int32_t kLevelMenuStride = 4;
constexpr std::int32_t kLastLevelMenu = kFirstLevelMenu + 9 * kLevelMenuStride;  // grpLevel_I10_MENU_OFFLINE
constexpr std::int32_t kChannelStride = 188;

constexpr std::int32_t levelMenu(std::int32_t k) { return kFirstLevelMenu + kLevelMenuStride * (k - 1); }
// The channel of a menu of the level-channel family.
constexpr std::int32_t channelOf(std::int32_t menuId) { return (menuId - kFirstLevelMenu) / kLevelMenuStride + 1; }
// Level-channel variable of channel k whose channel-1 ID is `id1`.
constexpr std::int32_t onChannel(std::int32_t id1, std::int32_t k) { return id1 + kChannelStride * (k - 1); }

constexpr std::int32_t kSelectSensorInput1 = 8362;  // LESelectSensorInput_1

// Labels of the level menus: three blanks before each channel number, two before "|de|".
constexpr auto kLevelLabels = std::to_array<const char*>({
    "|en|level   1  |de|Füllstand (FST)   1"_t,
    "|en|level   2  |de|Füllstand (FST)   2"_t,
    "|en|level   3  |de|Füllstand (FST)   3"_t,
    "|en|level   4  |de|Füllstand (FST)   4"_t,
    "|en|level   5  |de|Füllstand (FST)   5"_t,
    "|en|level   6  |de|Füllstand (FST)   6"_t,
    "|en|level   7  |de|Füllstand (FST)   7"_t,
    "|en|level   8  |de|Füllstand (FST)   8"_t,
    "|en|level   9  |de|Füllstand (FST)   9"_t,
    "|en|level   10  |de|Füllstand (FST)   10"_t,
});

// Menus 1-5 are always listed; 6-10 only while the device has exactly ten level blocks.
void qsLevel(MenuForm& m) {
    offlineMenu(m, "|en|level|de|Füllstand|fr|niveau|it|livello"_t);
    for (std::int32_t k = 1; k <= 5; ++k) m.item(levelMenu(k));
    if (m.value(kNumberOfLEBlocks) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(levelMenu(k));
}

// Basic setup always; extended calibration while a sensor input is selected; simulation. On
// channels 6 to 10 both follow only while the device has more than five level blocks (the
// threshold is 5 on each of them).
void levelChannel(MenuForm& m) {
    const std::int32_t k = channelOf(m.id());
    offlineMenu(m, kLevelLabels[static_cast<std::size_t>(k - 1)]);
    m.item(m.id() + 1);  // grpBasicSetup_Ik_MENU_OFFLINE
    if (k > 5 && !(m.value(kNumberOfLEBlocks) > 5)) return;
    if (m.value(onChannel(kSelectSensorInput1, k)) != 0) m.item(m.id() + 2);  // grpExtendedCalibration_Ik
    m.item(m.id() + 3);                                                      // grpSimulation_Ik_MENU_OFFLINE
}

// The simulation variables read-only and the two units hidden, whatever the device's state.
void simulation(MenuForm& m) {
    const std::int32_t k = channelOf(m.id());
    offlineMenu(m, "|en|simulation|de|Simulation");
    m.items({onChannel(8388, k) /* LESelectSimulationMode */, onChannel(8389, k) /* LESimulationValueLevel */,
             onChannel(8390, k) /* LESimulationValueVolume */},
            ReadOnly);
    m.items({onChannel(8368, k) /* LELevelUnit16 */, onChannel(8372, k) /* LECustomerUnit16 */}, Hidden);
}

// ---------------------------------------------------------------------------------------------
// Sensor-input member items: a variable of the sensor that the channel's selector names, found
// through the member `name` of the input-list collection that the dynamic-instance array gives
// for the selector's current value. The first walk finds the item's definition, the second the
// member's description and help; each walk reads the selector and resolves the element and the
// collection afresh. The collection of the second walk is deleted as soon as the texts are put.
// A host that cannot give an object or the member leaves the item out rather than list a blank.

// The qualifier of an entry: read-only while the menu is locked, else its writable qualifier.
constexpr Qualifier chosen(bool locked, Qualifier writable) { return locked ? ReadOnly : writable; }

// Member items of channel k: each read-only while locked, and those marked so in any case.
struct MemberEntry {
    const char* name;
    bool alwaysReadOnly;
};
void memberItems(MenuForm& m, std::int32_t k, bool locked, std::initializer_list<MemberEntry> members) {
    for (const MemberEntry& e : members) m.selectedMember(onChannel(kSelectSensorInput1, k), e.name, locked || e.alwaysReadOnly ? ReadOnly : Plain);
}

// Plain items of channel k (channel-1 IDs), with one writable qualifier.
void channelItems(MenuForm& m, std::int32_t k, bool locked, Qualifier writable, std::initializer_list<std::int32_t> ids1) {
    for (const std::int32_t id1 : ids1) m.item(onChannel(id1, k), chosen(locked, writable));
}

bool sensorSelected(MenuForm& m, std::int32_t k) { return m.value(onChannel(kSelectSensorInput1, k)) != 0; }

// More than five level blocks: the guard of the sensor entries on channels 6 to 10.
bool moreThanFiveLevelBlocks(MenuForm& m) { return m.value(kNumberOfLEBlocks) > 5; }

// Basic setup of channel k: the selector; while a sensor input is selected, the sensor's set-up
// members, calibration, level, linearisation and measured members; then the units, hidden.
// Channels 1-5 guard the member groups by the selector again and list the four units only in the
// writable list; channels 6-10 guard them by the block count and list three units after either.
void basicSetup(MenuForm& m) {
    const std::int32_t k = channelOf(m.id());
    const bool upper = k > 5;
    const auto memberGuard = [&] { return upper ? moreThanFiveLevelBlocks(m) : sensorSelected(m, k); };
    offlineMenu(m, "|en|basic setup|de|Grundabgleich");
    const bool locked = offlineLocked(m);
    m.item(onChannel(kSelectSensorInput1, k), chosen(locked, Plain));  // LESelectSensorInput_k
    if (sensorSelected(m, k)) {
        if (memberGuard())
            memberItems(m, k, locked, {{"POS24", false}, {"POS25", true}, {"POS26", false}, {"POS27", false}, {"POS28", false}});
        channelItems(m, k, locked, Plain,
                     {8366 /* LEEmptyValue */, 8367 /* LEFullValue */, 8368 /* LELevelUnit16 */,
                      8369 /* LELevelValue */, 8363 /* LESensorValue */});
        if (memberGuard()) memberItems(m, k, locked, {{"POS83", true}});
        channelItems(m, k, locked, Plain, {8371 /* LELinearisation */, 8383 /* LESelectUllageMode */, 8378 /* LEEdit */});
        if ((!upper || moreThanFiveLevelBlocks(m)) && m.value(onChannel(8371 /* LELinearisation */, k)) != 0)
            channelItems(m, k, locked, Plain, {8372 /* LECustomerUnit16 */});
        channelItems(m, k, locked, Plain,
                     {8373 /* LELinUnitText */, 8375 /* LELinTankDiameter */, 8376 /* LELinIntermediateLength */});
        channelItems(m, k, locked, ReadOnly,
                     {8380 /* LETabNumber */, 8381 /* LEInputLevelManual */, 8382 /* LEInputVolume */});
        channelItems(m, k, locked, Plain, {8379 /* LEStatusTable */, 8377 /* LELinMaxVolume */});
        if (memberGuard())
            memberItems(m, k, locked, {{"POS39", true}, {"POS30", false}, {"POS31", false}, {"POS33", false}});
    }
    if (upper) {
        channelItems(m, k, false, Hidden, {8374 /* LEDistanceUnit16 */, 8364 /* LESensorUnit16 */, 8372 /* LECustomerUnit16 */});
        return;
    }
    if (locked) return;
    // USDistanceUnit16_k, the sensor channel of the same number, follows the same stride.
    channelItems(m, k, false, Hidden,
                 {8374 /* LEDistanceUnit16 */, 8364 /* LESensorUnit16 */, 8372 /* LECustomerUnit16 */,
                  8252 /* USDistanceUnit16 */});
}

// Extended calibration of channel k: the measured sensor members, offsets and level, blocking
// distance, limiter, then the units, hidden in either list. Channels 1-5 take the offline lock
// test and list the sensor channel's distance unit too; channels 6-10 take the device's own lock
// test and guard the members by the block count as well.
void extendedCalibration(MenuForm& m) {
    const std::int32_t k = channelOf(m.id());
    const bool upper = k > 5;
    const auto memberGuard = [&] { return upper ? moreThanFiveLevelBlocks(m) && sensorSelected(m, k) : sensorSelected(m, k); };
    offlineMenu(m, "|en|extended calibr.|de|erweit. Abgleich");
    const bool locked = upper ? m.locked() : offlineLocked(m);
    if (memberGuard())
        memberItems(m, k, locked, {{"POS39", true}, {"POS30", false}, {"POS31", false}, {"POS33", false}});
    channelItems(m, k, locked, Plain, {8365 /* LESensorOffset */, 8370 /* LELevelOffset */, 8369 /* LELevelValue */});
    if (memberGuard()) memberItems(m, k, locked, {{"POS83", true}});
    channelItems(m, k, locked, Plain,
                 {8397 /* LESelectLimiterMode */, 8398 /* LEUpperLimiterValue */, 8399 /* LELowerLimiterValue */});
    channelItems(m, k, false, Hidden, {8364 /* LESensorUnit16 */, 8368 /* LELevelUnit16 */});
    if (!upper) m.item(onChannel(8252, k), Hidden);  // USDistanceUnit16_k
}

// ---------------------------------------------------------------------------------------------
// Safety settings: a section menu and four submenus, each listing its group's variables of all ten
// channels, channel after channel, read-only while the offline lock condition holds.

void safetySettings(MenuForm& m) {
    offlineMenu(m, "|en|safety settings|de|Sicherheitseinstell.|fr|safety settings|it|safety settings");
    m.items({10551 /* grpSafSetOutEchoLoss */, 10552 /* grpSafSetDelEchoLoss */, 10553 /* grpSafSetSafDist */,
             10554 /* grpSafSetTempera */});
}

// A safety submenu: its label and its items' channel-1 IDs, in the order of a channel.
struct SafetyGroup {
    std::int32_t id;
    const char* label;
    std::array<std::int32_t, 3> items;  // 0 ends a shorter group
};

constexpr auto kSafetyGroups = std::to_array<SafetyGroup>({
    {10551, "|en|output echo loss|de|Ausg. Echoverlust",
     {8384 /* LESelectErrorHandling */, 8386 /* LEValueErrorRamp */, 8385 /* LEValueErrorConstant */}},
    {10552, "|en|delay echo loss|de|Verzög. Echoverl."_t, {8258 /* USOnNoEchoDelayTime_s */, 0, 0}},
    {10553, "|en|safety distance|de|Sicherheitsabstand|fr|safety distance|it|safety distance",
     {8255 /* USSafetyDistance_mm */, 8256 /* USInSafetyDistance */, 0}},
    {10554, "|en|temperature|de|Temperature|fr|temperature|it|temperature",
     {8272 /* USOnHighMeasuredTemp */, 8270 /* MaxValidSensorTemp_DegC */, 8273 /* USOutputOnTempSensDefect */}},
});

void safetyGroup(MenuForm& m) {
    const SafetyGroup& group = kSafetyGroups[static_cast<std::size_t>(m.id() - kSafetyGroups[0].id)];
    offlineMenu(m, group.label);
    const Qualifier qualifier = chosen(offlineLocked(m), Plain);
    for (std::int32_t k = 1; k <= 10; ++k)
        for (const std::int32_t id1 : group.items)
            if (id1 != 0) m.item(onChannel(id1, k), qualifier);
    // The safety distance ends with the ten distance units, hidden, after all channels.
    if (group.id == 10553)
        for (std::int32_t k = 1; k <= 10; ++k) m.item(onChannel(8252 /* USDistanceUnit16 */, k), Hidden);
}

// ---------------------------------------------------------------------------------------------
// Output calculation and analog input: fixed menus of submenus; their labels come before access.

void outputCalculation(MenuForm& m) {
    m.label("output/calculat.|de|Ausgänge/Berech."_t).access(Offline).entries();
    m.items({10556 /* grpAnalogInput_MENU_OFFLINE */, 10577 /* grpProfibusDP_MENU_OFFLINE */});
}

// All twenty block menus, whatever the number of analog-input blocks.
void analogInputOffline(MenuForm& m) {
    m.label("|en|analog input|de|Analog Eingang").access(Offline).entries();
    for (std::int32_t n = 1; n <= 20; ++n) m.item(10556 + n);  // grpAnalogInput_In_MENU_OFFLINE
}

// ---------------------------------------------------------------------------------------------
// Analog-input block menus (blocks k = 1 to 20) and the PROFIBUS DP menu: label before access,
// the whole list under the offline lock condition.


constexpr std::int32_t kFirstAnalogInputMenu = 10557;  // grpAnalogInput_I1_MENU_OFFLINE

// Block k's input source, output value and output status; while the input source names a
// calculation block, that block's input-enable switches (the source is read once).
void analogInputBlock(MenuForm& m) {
    const std::int32_t k = m.id() - kFirstAnalogInputMenu + 1;
    const std::string label = "|en|analog input " + std::to_string(k) + "|de|Analog Eingang " + std::to_string(k);
    m.label(label.c_str()).access(Offline).entries();
    analogInputBlockEntries(m, k, chosen(offlineLocked(m), Plain));
}

void profibusDP(MenuForm& m) {
    m.label("Profibus DP|de|Profibus DP").access(Offline).entries();
    m.items({7409 /* RBPAProfileRevision */, 7408 /* RBDeviceBusAddress */, 7411 /* RBIdentNumberSelector */},
            chosen(offlineLocked(m), Plain));
}

// ---------------------------------------------------------------------------------------------
// Service, diagnosis and device menus: access before the label; a guarded list takes read-only
// while the offline lock condition holds.

constexpr std::int32_t kNumberOfUSBlocks = 8151;  // RBActualNumberOfUSBlocks

// The guarded list of a menu, read-only while locked.
void guardedItems(MenuForm& m, std::initializer_list<std::int32_t> ids) { m.items(ids, chosen(offlineLocked(m), Plain)); }

// Appends menus first, first + step, ... for channels 1-5, then for 6-10 only while `blockCount`
// equals 10 (equality, not more than five).
void channelMenus(MenuForm& m, std::int32_t first, std::int32_t step, std::int32_t blockCount) {
    for (std::int32_t k = 1; k <= 5; ++k) m.item(first + step * (k - 1));
    if (m.value(blockCount) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(first + step * (k - 1));
}

// The sensor label of channel k: three blanks before each number, two before "|de|".
std::string sensorLabel(const char* stem, std::int32_t k) {
    const std::string n = std::to_string(k);
    return std::string("|en|") + stem + "   " + n + "  |de|" + stem + "   " + n;
}

void sensorManagement(MenuForm& m) {
    offlineMenu(m, "|en|sensor management|de|Sensorverwaltung");
    channelMenus(m, 10580 /* grpSensManageSens_I1_MENU_OFFLINE */, 1, kNumberOfUSBlocks);
}

// Sensor channel k's management settings; selection comes before operation.
void sensorManagementChannel(MenuForm& m) {
    const std::int32_t k = m.id() - 10579;
    offlineMenu(m, sensorLabel("SNR sensor", k).c_str());
    const std::int32_t shift = kChannelStride * (k - 1);
    guardedItems(m, {8237 + shift /* USSensorDetectionMode */, 8236 + shift /* USOperationMode */,
                     8238 + shift /* USIdentifiedSensorType */, 8275 + shift /* USPriorityLevel */,
                     8361 + shift /* USDetectionWindow */});
}

void deviceProperties(MenuForm& m) {
    offlineMenu(m, "|en|device properties|de|Gerätekonfig.|fr|Réglages|it|proprietà disp."_t);
    m.items({10591 /* grpOperatingParam */, 10592 /* grpDeviceMarking */, 10593 /* grpLanguage */,
             10594 /* grpPasswordReset */});
}

// The two units, then the status callbacks of the linearisation tables of level channels 1-5.
void operatingParameters(MenuForm& m) {
    offlineMenu(m, "|en|operating param.|de|Betriebsparameter|fr|Param.de fonctio.|it|parametri oper.");
    guardedItems(m, {8085 /* RBDistanceUnit16 */, 8086 /* RBTemperatureUnit16 */});
    m.items({3201, 3208, 3215, 3222, 3229} /* StatusCallback_00 to _04 */, Hidden);
}

void deviceMarking(MenuForm& m) {
    offlineMenu(m, "|en|tag marking|de|Messstelle / Tag|fr|Désignation Tag|it|march.tag"_t);
    guardedItems(m, {8190 /* RBDeviceTag23 */});
}

void language(MenuForm& m) {
    offlineMenu(m, "|en|language|de|Sprache|fr|Langue|it|lingua");
    guardedItems(m, {8194 /* DYLanguage_1 */});
}

// Offline the password/reset menu has no reset code and no lock test.
void passwordReset(MenuForm& m) {
    offlineMenu(m, "|en|password/reset|de|Passwort/Rücksetz.|fr|Régl. afficheur|it|password/reset"_t);
    m.items({8089 /* RBLockingCode */, 8088 /* RBStatusLocking */});
}

void systemInformation(MenuForm& m) {
    offlineMenu(m, "|en|system informat.|de|Diagnose/Info|fr|Info système|it|info sistema"_t);
    m.items({10596 /* grpDeviceInformation */, 10597 /* grpMinMaxValue */, 10618 /* grpSIDiagnose */,
             10623 /* grpSIError */});
}

void deviceInformation(MenuForm& m) {
    offlineMenu(m, "|en|deviceinformation|de|Geräteinformation|fr|Info appareil|it|info dispositivo"_t);
    guardedItems(m, {8079 /* RBDeviceFamily */, 8078 /* RBDeviceName */, 8191 /* RBOrderCode23 */,
                     8081 /* RBSerienNr */, 8082 /* RBSWVersion */});
}

// ---------------------------------------------------------------------------------------------
// Min/max menus: the root lists the level and temperature menus of channels 1-5, and of 6-10 only
// while the respective block count is 10; each channel menu lists its extremes under the lock
// condition, then its unit, hidden.

void minMaxValues(MenuForm& m) {
    offlineMenu(m, "|en|min/max values|de|Min/Max Werte|fr|Valeurs min/max|it|valori min/max");
    channelMenus(m, 10598 /* grpSiMinMaxLevel1_MENU_OFFLINE */, 1, kNumberOfLEBlocks);
    channelMenus(m, 10608 /* grpSiMinMaxTemperature1_MENU_OFFLINE */, 1, kNumberOfUSBlocks);
}

// Label of a channel menu: "|en|<en>   k  |de|<de>   k".
std::string channelLabel(const char* en, const char* de, std::int32_t k) {
    const std::string n = std::to_string(k);
    return std::string("|en|") + en + "   " + n + "  |de|" + de + "   " + n;
}

void minMaxLevel(MenuForm& m) {
    const std::int32_t k = m.id() - 10597;
    offlineMenu(m, channelLabel("level", "Füllstand"_t, k).c_str());
    guardedItems(m, {onChannel(8392, k) /* LEMaxMeasuredVolume */, onChannel(8393, k) /* LEMinMeasuredVolume */});
    m.item(onChannel(8400, k), Hidden);  // LEOutputValueUnit16_k
}

// Maximum, minimum, then the present temperature.
void minMaxTemperature(MenuForm& m) {
    const std::int32_t k = m.id() - 10607;
    offlineMenu(m, channelLabel("temperature sen", "Temperatur Sen.", k).c_str());
    guardedItems(m, {onChannel(8263, k) /* USMaxMeasuredTemp_DegC */, onChannel(8265, k) /* USMinMeasuredTemp_DegC */,
                     onChannel(8260, k) /* USSensorTemperature_DegC */});
    m.item(onChannel(8259, k), Hidden);  // USTemperatureUnit16_k
}

// ---------------------------------------------------------------------------------------------
// Measured-value diagnosis: members of the measured-value collection, read-only, then units.

constexpr std::int32_t kMeasuredValues = 11167;  // MV

// The ten members `<prefix>1` to `<prefix>10` of MV, read-only.
void measuredValueMembers(MenuForm& m, const char* prefix) {
    for (std::int32_t k = 1; k <= 10; ++k) {
        const std::string name = prefix + std::to_string(k);
        m.collectionMember(kMeasuredValues, name.c_str(), ReadOnly);
    }
}

void actualDistance(MenuForm& m) {
    offlineMenu(m, "|en|actual distance|de|Aktuelle Distanz|fr|Dernière modif.|it|distanza attuale"_t);
    measuredValueMembers(m, "DI_");
    for (std::int32_t k = 1; k <= 10; ++k) m.item(onChannel(8252, k), Hidden);  // USDistanceUnit16_k
}

// Only the output units of level channels 6-10 follow the values.
void actualMeasuredValue(MenuForm& m) {
    offlineMenu(m, "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale");
    measuredValueMembers(m, "LE_");
    for (std::int32_t k = 6; k <= 10; ++k) m.item(onChannel(8400, k), Hidden);  // LEOutputValueUnit16_k
}

// ---------------------------------------------------------------------------------------------
// Service menu and its sensor branch: per sensor channel k a sensor page (10628 + 13(k-1)) and its
// twelve service pages right after it, each listing its values read-only and its units hidden.

constexpr std::int32_t kFirstSensorPage = 10628;  // grpSensor1_MENU_OFFLINE
constexpr std::int32_t kSensorPageStride = 13;

void service(MenuForm& m) {
    offlineMenu(m, "|en|service");
    m.items({10627 /* grpSensor_MENU_OFFLINE */, 10758 /* grpLevel_MENU_OFFLINE */, 10769 /* grpCommon_MENU_OFFLINE */,
             10770 /* grpHWRecognition_MENU_OFFLINE */});
}

void sensorBranch(MenuForm& m) {
    offlineMenu(m, "|en|input");
    channelMenus(m, kFirstSensorPage, kSensorPageStride, kNumberOfUSBlocks);
}

// The twelve service pages of the channel, whatever the number of sensor channels.
void sensorPage(MenuForm& m) {
    const std::int32_t k = (m.id() - kFirstSensorPage) / kSensorPageStride + 1;
    offlineMenu(m, ("|en|US sensor   " + std::to_string(k)).c_str());
    for (std::int32_t page = 1; page <= 12; ++page) m.item(m.id() + page);
}

// An item of a service page, by its channel-1 ID: a value (read-only) or a unit (hidden); four
// variables number their ten instances consecutively instead of by the channel stride.
struct PageItem {
    std::int32_t id1;
    Qualifier qualifier;
    bool consecutive;
};
constexpr PageItem V(std::int32_t id1) { return {id1, ReadOnly, false}; }
constexpr PageItem C(std::int32_t id1) { return {id1, ReadOnly, true}; }
constexpr PageItem U(std::int32_t id1) { return {id1, Hidden, false}; }

constexpr std::int32_t kDistanceUnit = 8252;          // USDistanceUnit16
constexpr std::int32_t kServiceDistanceUnit = 8336;   // USDistUnitService16
constexpr std::int32_t kTemperatureUnit = 8259;       // USTemperatureUnit16
constexpr std::int32_t kServiceSpeedUnit = 8355;      // USDistUnitPerSecService16

constexpr PageItem kInfoItems[] = {V(8338), V(8339), V(8340), V(8254), V(8305), V(8341), U(kDistanceUnit)};
constexpr PageItem kEnvelopeItems[] = {V(8278), V(8279), V(8280), V(8281), U(kServiceDistanceUnit)};
constexpr PageItem kWeightingItems[] = {V(8282), V(8283), V(8284), V(8285), U(kServiceDistanceUnit)};
constexpr PageItem kTemperatureItems[] = {V(8261), V(8269), V(8268), V(8274), V(8286),
                                          V(8271), V(8264), V(8266), U(kTemperatureUnit)};
constexpr PageItem kSonicSpeedItems[] = {V(8287), V(8288), V(8289), U(kServiceDistanceUnit)};
constexpr PageItem kDistanceItems[] = {
    V(8254), V(8250), V(8251), C(7478) /* USSimDistanceStatus */, V(8335), V(8342), V(8290), V(8291),
    V(8292), V(8356), V(8357), V(8293), V(8359), V(8360), V(8358), V(8294), V(8295),
    C(7511) /* RefDistanceFound_mm */, C(7489) /* RefDistanceAmplitude_dB */, C(7500) /* RefDistanceRelAmplitude_dB */,
    U(kDistanceUnit), U(kServiceDistanceUnit)};
constexpr PageItem kFirstEchoItems[] = {V(8296), V(8297), V(8298), V(8299), V(8300), V(8301),
                                        V(8302), V(8303), V(8304), V(8305), U(kDistanceUnit)};
constexpr PageItem kMappingItems[] = {V(8246), V(8306), V(8307), U(kDistanceUnit), U(kServiceDistanceUnit)};
constexpr PageItem kNoiseItems[] = {V(8308), V(8309), V(8311)};
constexpr PageItem kDetectionWindowItems[] = {V(8351), V(8352), V(8353), V(8354), V(8350),
                                              U(kServiceDistanceUnit), U(kServiceSpeedUnit)};
constexpr PageItem kSystemItems[] = {V(8312), V(8239), V(8313), V(8314), V(8315), V(8316), V(8317),
                                     V(8318), V(8319), V(8320), V(8321), V(8322), V(8323), V(8324),
                                     V(8341), V(8310), U(kDistanceUnit), U(kServiceDistanceUnit)};
constexpr PageItem kDebugItems[] = {V(8325), V(8326), V(8327), V(8328), V(8329),
                                    V(8330), V(8331), V(8332), V(8333), V(8334)};

struct ServicePage {
    const char* label;
    std::span<const PageItem> items;
};

// In the order of the pages after their sensor page.
constexpr std::array<ServicePage, 12> kServicePages = {{
    {"|en|info", kInfoItems},
    {"|en|envelope curve", kEnvelopeItems},
    {"|en|weight. curve", kWeightingItems},
    {"|en|temperature", kTemperatureItems},
    {"|en|sonic speed", kSonicSpeedItems},
    {"|en|distance", kDistanceItems},
    {"|en|first echo sel.", kFirstEchoItems},
    {"|en|mapping", kMappingItems},
    {"|en|noise recog", kNoiseItems},
    {"|en|detection window", kDetectionWindowItems},
    {"|en|system parameters", kSystemItems},
    {"|en|debug", kDebugItems},
}};

// A service page is read-only offline whatever the locking code.
void servicePage(MenuForm& m) {
    const std::int32_t offset = m.id() - kFirstSensorPage;
    const std::int32_t k = offset / kSensorPageStride + 1;
    const ServicePage& page = kServicePages[static_cast<std::size_t>(offset % kSensorPageStride - 1)];
    offlineMenu(m, page.label);
    for (const PageItem& e : page.items) m.item(e.consecutive ? e.id1 + (k - 1) : onChannel(e.id1, k), e.qualifier);
}

// ---------------------------------------------------------------------------------------------
// Level, common and hardware service pages; their values are read-only offline.

void levelService(MenuForm& m) {
    offlineMenu(m, "|en|level (LVL)");
    channelMenus(m, 10759 /* grpLevel1_MENU_OFFLINE */, 1, kNumberOfLEBlocks);
}

// Filling and draining speed limits, then the noise filling ramp.
void levelServiceChannel(MenuForm& m) {
    const std::int32_t k = m.id() - 10758;
    offlineMenu(m, ("|en|level(LVL)   " + std::to_string(k)).c_str());
    m.items({onChannel(8395, k) /* LEPosSpeedLimit */, onChannel(8396, k) /* LENegSpeedLimit */,
             onChannel(8387, k) /* LEValueNoiseFillingRamp */},
            ReadOnly);
}

void commonService(MenuForm& m) {
    offlineMenu(m, "|en|common");
    m.items({8232 /* SYSynchronisationDelay_ms_1 */, 8233 /* SYSynchronisationAlarm_1 */,
             8234 /* SYSyncAlarmDelay_ms_1 */, 8094 /* RBClearErrorList */, 8095 /* RBBuildNumber */,
             8150 /* RBSyncGSMModem */, 8093 /* RBUpTimeStr */},
            ReadOnly);
}

// Name, serial number, hardware version and revision of the eight cards: IDs 8117 to 8148.
void hardwareRecognition(MenuForm& m) {
    offlineMenu(m, "|en|hardware");
    for (std::int32_t id = 8117; id <= 8148; ++id) m.item(id);
}

// ---------------------------------------------------------------------------------------------
// Diagnosis and error-list menus: fixed lists, no qualification.

void diagnosis(MenuForm& m) {
    offlineMenu(m, "|en|diagnostics|de|Diagnose|fr|Diagnostic|it|Param. operativi");
    m.items({8092 /* RBOpHourCounter_h */, 10619 /* grpSIActDist */, 10620 /* grpSIActMeas */,
             10621 /* grpSIApplication */, 10622 /* grpSIEchoQuality */});
}

// Sensor channel variables of all ten channels, whatever the number of sensor blocks.
void allChannels(MenuForm& m, std::int32_t id1) {
    for (std::int32_t k = 1; k <= 10; ++k) m.item(onChannel(id1, k));
}

void applicationParameters(MenuForm& m) {
    offlineMenu(m, "|en|appl. parameter|de|Anwend. Parameter|fr|Param. utili.|it|param. operat.");
    allChannels(m, 8243);  // USAWPStatus_k
}

void echoQuality(MenuForm& m) {
    offlineMenu(m, "|en|echo quality sen.|de|Echoqualität Sen.|fr|Qualité écho|it|qualitàEco Sens"_t);
    allChannels(m, 8277);  // USSSignalToNoiseRatio_dB_k
}

void errorList(MenuForm& m) {
    offlineMenu(m, "|en|error list|de|Fehlerliste|fr|liste défauts|it|lista errori"_t);
    m.items({10624 /* grpSIActError */, 10625 /* grpSILastError */});
}

void actualErrors(MenuForm& m) {
    offlineMenu(m, "|en|actual error|de|Akt. Fehler|fr|défaut actuel|it|errore attuale"_t);
    for (std::int32_t n = 1; n <= 10; ++n) m.item(8096 + n);  // RBActualErrorn
}

void lastErrors(MenuForm& m) {
    offlineMenu(m, "|en|last error|de|Letzter Fehler|fr|dernier défaut|it|ultimo errore"_t);
    for (std::int32_t n = 1; n <= 10; ++n) m.item(8106 + n);  // RBLastErrorn
}

// ---------------------------------------------------------------------------------------------
// Display settings: the display block's settings, then the input enables of every calculation
// block that a display value considered in the current mode shows; all under the lock condition.

void displaySettings(MenuForm& m) {
    offlineMenu(m, "|en|display|de|Anzeige|fr|display|it|display");
    displaySettingsEntries(m, chosen(offlineLocked(m), Plain));
}

// The bindings of the twelve service-page families, one per page.
constexpr std::array<Binding<AttributeCalculator>, 12> servicePageBindings() {
    std::array<Binding<AttributeCalculator>, 12> bindings{};
    for (std::int32_t page = 1; page <= 12; ++page)
        bindings[static_cast<std::size_t>(page - 1)] = bindEvery<AttributeCalculator>(
            kFirstSensorPage + page, kFirstSensorPage + 9 * kSensorPageStride + page, kSensorPageStride,
            &menuCalculator<servicePage>);
    return bindings;
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(10502, &menuCalculator<printOffline>),             // menu_Print_Offline
    bindOne<AttributeCalculator>(10503, &menuCalculator<dtmOfflineRoot>),           // DTM_offline_root_menu
    bindOne<AttributeCalculator>(10504, &menuCalculator<hardwareConfiguration>),    // hardware_configuration_OFFLINE
    bindOne<AttributeCalculator>(10505, &menuCalculator<deviceDataOffline>),        // device_data_offline
    bindOne<AttributeCalculator>(10506, &menuCalculator<matrixParametersOffline>),  // matrix_parameters_offline
    bindOne<AttributeCalculator>(10507, &menuCalculator<qsFirst>),                  // grpQSFirst_MENU_OFFLINE
    bindOne<AttributeCalculator>(10508, &menuCalculator<deviceInfo>),               // grpDeviceInfo_MENU_OFFLINE
    bindOne<AttributeCalculator>(10509, &menuCalculator<qsLevel>),                  // grpQSLevel_MENU_OFFLINE
    bindEvery<AttributeCalculator>(kFirstLevelMenu, kLastLevelMenu, kLevelMenuStride, &menuCalculator<levelChannel>),
    bindEvery<AttributeCalculator>(kFirstLevelMenu + 1, kLastLevelMenu + 1, kLevelMenuStride, &menuCalculator<basicSetup>),
    bindEvery<AttributeCalculator>(kFirstLevelMenu + 2, kLastLevelMenu + 2, kLevelMenuStride, &menuCalculator<extendedCalibration>),
    bindEvery<AttributeCalculator>(kFirstLevelMenu + 3, kLastLevelMenu + 3, kLevelMenuStride, &menuCalculator<simulation>),
    bindOne<AttributeCalculator>(10550, &menuCalculator<safetySettings>),       // grpSafetySettings_MENU_OFFLINE
    bindEvery<AttributeCalculator>(10551, 10554, 1, &menuCalculator<safetyGroup>),  // the four safety submenus
    bindOne<AttributeCalculator>(10555, &menuCalculator<outputCalculation>),    // grpOutputCalculateDP_MENU_OFFLINE
    bindOne<AttributeCalculator>(10556, &menuCalculator<analogInputOffline>),   // grpAnalogInput_MENU_OFFLINE
    bindEvery<AttributeCalculator>(kFirstAnalogInputMenu, kFirstAnalogInputMenu + 19, 1, &menuCalculator<analogInputBlock>),
    bindOne<AttributeCalculator>(10577, &menuCalculator<profibusDP>),  // grpProfibusDP_MENU_OFFLINE
    bindOne<AttributeCalculator>(10579, &menuCalculator<sensorManagement>),  // grpSensorManagement_MENU_OFFLINE
    bindEvery<AttributeCalculator>(10580, 10589, 1, &menuCalculator<sensorManagementChannel>),
    bindOne<AttributeCalculator>(10590, &menuCalculator<deviceProperties>),
    bindOne<AttributeCalculator>(10591, &menuCalculator<operatingParameters>),
    bindOne<AttributeCalculator>(10592, &menuCalculator<deviceMarking>),
    bindOne<AttributeCalculator>(10593, &menuCalculator<language>),
    bindOne<AttributeCalculator>(10594, &menuCalculator<passwordReset>),
    bindOne<AttributeCalculator>(10595, &menuCalculator<systemInformation>),
    bindOne<AttributeCalculator>(10596, &menuCalculator<deviceInformation>),
    bindOne<AttributeCalculator>(10597, &menuCalculator<minMaxValues>),  // grpMinMaxValue_MENU_OFFLINE
    bindEvery<AttributeCalculator>(10598, 10607, 1, &menuCalculator<minMaxLevel>),
    bindEvery<AttributeCalculator>(10608, 10617, 1, &menuCalculator<minMaxTemperature>),
    bindOne<AttributeCalculator>(10619, &menuCalculator<actualDistance>),       // grpSIActDist_MENU_OFFLINE
    bindOne<AttributeCalculator>(10620, &menuCalculator<actualMeasuredValue>),  // grpSIActMeas_MENU_OFFLINE
    bindOne<AttributeCalculator>(10626, &menuCalculator<service>),       // grpService_MENU_OFFLINE
    bindOne<AttributeCalculator>(10627, &menuCalculator<sensorBranch>),  // grpSensor_MENU_OFFLINE
    bindEvery<AttributeCalculator>(kFirstSensorPage, kFirstSensorPage + 9 * kSensorPageStride, kSensorPageStride,
                                   &menuCalculator<sensorPage>),
    bindOne<AttributeCalculator>(10578, &menuCalculator<displaySettings>),  // grpDisplaySettings_MENU_OFFLINE
    bindOne<AttributeCalculator>(10758, &menuCalculator<levelService>),  // grpLevel_MENU_OFFLINE
    bindEvery<AttributeCalculator>(10759, 10768, 1, &menuCalculator<levelServiceChannel>),
    bindOne<AttributeCalculator>(10769, &menuCalculator<commonService>),        // grpCommon_MENU_OFFLINE
    bindOne<AttributeCalculator>(10770, &menuCalculator<hardwareRecognition>),  // grpHWRecognition_MENU_OFFLINE
    bindOne<AttributeCalculator>(10618, &menuCalculator<diagnosis>),              // grpSIDiagnose_MENU_OFFLINE
    bindOne<AttributeCalculator>(10621, &menuCalculator<applicationParameters>),  // grpSIApplication_MENU_OFFLINE
    bindOne<AttributeCalculator>(10622, &menuCalculator<echoQuality>),            // grpSIEchoQuality_MENU_OFFLINE
    bindOne<AttributeCalculator>(10623, &menuCalculator<errorList>),              // grpSIError_MENU_OFFLINE
    bindOne<AttributeCalculator>(10624, &menuCalculator<actualErrors>),           // grpSIActError_MENU_OFFLINE
    bindOne<AttributeCalculator>(10625, &menuCalculator<lastErrors>),             // grpSILastError_MENU_OFFLINE
});

constexpr auto kServicePageCalculators = servicePageBindings();

// Every binding of the offline menus, in one list.
constexpr auto allCalculators() {
    std::array<Binding<AttributeCalculator>, kCalculators.size() + kServicePageCalculators.size()> all{};
    std::size_t i = 0;
    for (const auto& b : kCalculators) all[i++] = b;
    for (const auto& b : kServicePageCalculators) all[i++] = b;
    return all;
}
constexpr auto kAllCalculators = allCalculators();

}  // namespace

const AreaBindings kOfflineMenus{kAllCalculators, {}, {}};

}  // namespace items::menus
