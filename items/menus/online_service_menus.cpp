// The online sensor-management, device-properties, system-information, diagnosis and service menus.
//
// Every menu puts access 0 (online) before its label, attaches a new item list and adds its
// entries; the frame's menuCalculator marks it available. A lock block is decided once, by
// Request::locked(), before its first entry: its entries are read-only while the device is
// locked and plain otherwise. Unit variables that follow a lock block are always hidden.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"

namespace items::menus {
namespace {

using locking::kStatusLocking;                     // RBStatusLocking
constexpr std::int32_t kNumberOfUSBlocks = 8151;   // RBActualNumberOfUSBlocks
constexpr std::int32_t kNumberOfLEBlocks = 8157;   // RBActualNumberOfLEBlocks
constexpr std::int32_t kMeasuredValues = 11167;    // MV, the measured-value collection

// Variables of sensor or level channel k lie 188 IDs after those of channel k - 1.
constexpr std::int32_t kChannelStride = 188;
constexpr std::int32_t onChannel(std::int32_t id1, std::int32_t k) { return id1 + kChannelStride * (k - 1); }

// Access first, then the label twice and the new item list: the head of every menu here.
MenuForm& onlineMenu(MenuForm& m, const char* label) { return m.access(Online).label(label).entries(); }

// The lock block: `ids` read-only while the device is locked, plain otherwise.
void lockBlock(MenuForm& m, std::initializer_list<std::int32_t> ids) { m.items(ids, m.locked() ? ReadOnly : Plain); }

// Appends the menus of channels 1-5 (first, first + step, ...), then those of channels 6-10 only
// while `blockCount` equals 10: a count of 6 to 9 lists the first five only.
void channelMenus(MenuForm& m, std::int32_t first, std::int32_t step, std::int32_t blockCount) {
    for (std::int32_t k = 1; k <= 5; ++k) m.item(first + step * (k - 1));
    if (m.value(blockCount) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(first + step * (k - 1));
}

// The numbered label of channel k.
template <std::size_t N>
const char* numberedLabel(const std::array<text::ComposedText<N>, 10>& labels, std::int32_t k) {
    return labels[static_cast<std::size_t>(k - 1)].c_str();
}

// ---------------------------------------------------------------------------------------------
// Sensor management: the root lists the channel menus; each lists five settings of its sensor
// channel (selection before operation), whatever the number of sensor blocks.

constexpr std::int32_t kFirstSensorManagement = 10311;  // grpSensManageSens_I1_MENU
constexpr auto kSensorManagementLabels = text::numbered<10>("|en|SNR sensor   #  |de|SNR sensor   #");

void sensorManagement(MenuForm& m) {  // grpSensorManagement_MENU
    onlineMenu(m, "|en|sensor management|de|Sensorverwaltung");
    channelMenus(m, kFirstSensorManagement, 1, kNumberOfUSBlocks);
}

void sensorManagementChannel(MenuForm& m) {  // grpSensManageSens_Ik_MENU
    const std::int32_t k = m.id() - kFirstSensorManagement + 1;
    onlineMenu(m, numberedLabel(kSensorManagementLabels, k));
    lockBlock(m, {onChannel(8237, k) /* USSensorDetectionMode_k */, onChannel(8236, k) /* USOperationMode_k */,
                  onChannel(8238, k) /* USIdentifiedSensorType_k */, onChannel(8275, k) /* USPriorityLevel_k */,
                  onChannel(8361, k) /* USDetectionWindow_k */});
}

// ---------------------------------------------------------------------------------------------
// Device properties and system information

void deviceProperties(MenuForm& m) {  // grpDeviceProperties_MENU
    onlineMenu(m, "|en|device properties|de|Gerätekonfig.|fr|Réglages|it|proprietà disp."_t);
    m.items({10322 /* grpOperatingParam_MENU */, 10323 /* grpDeviceMarking_MENU */, 10324 /* grpLanguage_MENU */,
             10325 /* grpPasswordReset_MENU */});
}

// The two device units under the lock, then the status callbacks of linearisation tables 00-04,
// hidden whatever the lock.
void operatingParameters(MenuForm& m) {  // grpOperatingParam_MENU
    onlineMenu(m, "|en|operating param.|de|Betriebsparameter|fr|Param.de fonctio.|it|parametri oper.");
    lockBlock(m, {8085 /* RBDistanceUnit16 */, 8086 /* RBTemperatureUnit16 */});
    m.items({3201, 3208, 3215, 3222, 3229} /* StatusCallback_00 to _04 */, Hidden);
}

void deviceMarking(MenuForm& m) {  // grpDeviceMarking_MENU
    onlineMenu(m, "|en|tag marking|de|Messstelle / Tag|fr|Désignation Tag|it|march.tag"_t);
    lockBlock(m, {8190 /* RBDeviceTag23 */});
}

void language(MenuForm& m) {  // grpLanguage_MENU
    onlineMenu(m, "|en|language|de|Sprache|fr|Langue|it|lingua");
    lockBlock(m, {8194 /* DYLanguage_1 */});
}

// The reset code under the lock; the locking code read-only while the device is locked by its
// switch (status 0) and while the status names no state; the locking status itself always writable.
void passwordReset(MenuForm& m) {  // grpPasswordReset_MENU
    onlineMenu(m, "|en|password/reset|de|Passwort/Rücksetz.|fr|Régl. afficheur|it|password/reset"_t);
    lockBlock(m, {8091 /* RBResetCode_999 */});
    const std::optional<std::int32_t> status = locking::state(m.value(kStatusLocking));
    m.item(8089 /* RBLockingCode */, !status || *status == 0 ? ReadOnly : Plain);
    m.item(kStatusLocking);
}

void systemInformation(MenuForm& m) {  // grpSystemInformation_MENU
    onlineMenu(m, "|en|system informat.|de|Diagnose/Info|fr|Info système|it|info sistema"_t);
    m.items({10327 /* grpDeviceInformation_MENU */, 10328 /* grpMinMaxValue_MENU */, 10349 /* grpSIDiagnose_MENU */,
             10354 /* grpSIError_MENU */});
}

// The family before the name.
void deviceInformation(MenuForm& m) {  // grpDeviceInformation_MENU
    onlineMenu(m, "|en|deviceinformation|de|Geräteinformation|fr|Info appareil|it|info dispositivo"_t);
    lockBlock(m, {8079 /* RBDeviceFamily */, 8078 /* RBDeviceName */, 8191 /* RBOrderCode23 */, 8081 /* RBSerienNr */,
                  8082 /* RBSWVersion */});
}

// ---------------------------------------------------------------------------------------------
// Min/max values: the root lists the level menus, then the temperature menus, each kind's 6-10 only
// with exactly ten blocks of it; a channel menu lists its extremes under the lock, then its unit.

constexpr std::int32_t kFirstMinMaxLevel = 10329;        // grpSiMinMaxLevel1_MENU
constexpr std::int32_t kFirstMinMaxTemperature = 10339;  // grpSiMinMaxTemperature1_MENU
constexpr auto kMinMaxLevelLabels = text::numbered<10>("|en|level   #  |de|Füllstand   #"_t);
constexpr auto kMinMaxTemperatureLabels = text::numbered<10>("|en|temperature sen   #  |de|Temperatur Sen.   #");

void minMaxValues(MenuForm& m) {  // grpMinMaxValue_MENU
    onlineMenu(m, "|en|min/max values|de|Min/Max Werte|fr|Valeurs min/max|it|valori min/max");
    channelMenus(m, kFirstMinMaxLevel, 1, kNumberOfLEBlocks);
    channelMenus(m, kFirstMinMaxTemperature, 1, kNumberOfUSBlocks);
}

void minMaxLevel(MenuForm& m) {  // grpSiMinMaxLevelk_MENU
    const std::int32_t k = m.id() - kFirstMinMaxLevel + 1;
    onlineMenu(m, numberedLabel(kMinMaxLevelLabels, k));
    lockBlock(m, {onChannel(8392, k) /* LEMaxMeasuredVolume_k */, onChannel(8393, k) /* LEMinMeasuredVolume_k */,
                  onChannel(8394, k) /* LEClearMinMaxMeasuredVol_k */});
    m.item(onChannel(8400, k) /* LEOutputValueUnit16_k */, Hidden);
}

// Maximum, minimum, the present temperature, then the reset.
void minMaxTemperature(MenuForm& m) {  // grpSiMinMaxTemperaturek_MENU
    const std::int32_t k = m.id() - kFirstMinMaxTemperature + 1;
    onlineMenu(m, numberedLabel(kMinMaxTemperatureLabels, k));
    lockBlock(m, {onChannel(8263, k) /* USMaxMeasuredTemp_DegC_k */, onChannel(8265, k) /* USMinMeasuredTemp_DegC_k */,
                  onChannel(8260, k) /* USSensorTemperature_DegC_k */,
                  onChannel(8268, k) /* USClearMinMaxMeasuredTemp_k */});
    m.item(onChannel(8259, k) /* USTemperatureUnit16_k */, Hidden);
}

// ---------------------------------------------------------------------------------------------
// Diagnosis: the measured values come from the members of MV (read-only), their units follow.

void diagnosis(MenuForm& m) {  // grpSIDiagnose_MENU
    onlineMenu(m, "|en|diagnostics|de|Diagnose|fr|Diagnostic|it|Param. operativi");
    m.items({8092 /* RBOpHourCounter_h */, 10350 /* grpSIActDist_MENU */, 10351 /* grpSIActMeas_MENU */,
             10352 /* grpSIApplication_MENU */, 10353 /* grpSIEchoQuality_MENU */});
}

constexpr auto kDistanceMembers = text::numbered<10, 8>("DI_#");
constexpr auto kLevelMembers = text::numbered<10, 8>("LE_#");

template <std::size_t N>
void measuredValueMembers(MenuForm& m, const std::array<text::ComposedText<N>, 10>& names) {
    for (const auto& name : names) m.collectionMember(kMeasuredValues, name.c_str(), ReadOnly);
}

void actualDistance(MenuForm& m) {  // grpSIActDist_MENU
    onlineMenu(m, "|en|actual distance|de|Aktuelle Distanz|fr|Dernière modif.|it|distanza attuale"_t);
    measuredValueMembers(m, kDistanceMembers);
    for (std::int32_t k = 1; k <= 10; ++k) m.item(onChannel(8252, k) /* USDistanceUnit16_k */, Hidden);
}

// Only the output units of level channels 6-10 follow the values.
void actualMeasuredValue(MenuForm& m) {  // grpSIActMeas_MENU
    onlineMenu(m, "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale");
    measuredValueMembers(m, kLevelMembers);
    for (std::int32_t k = 6; k <= 10; ++k) m.item(onChannel(8400, k) /* LEOutputValueUnit16_k */, Hidden);
}

// ---------------------------------------------------------------------------------------------
// Application, echo quality and error lists: fixed lists without qualification.

// The variable `id1` of all ten sensor channels, whatever the number of sensor blocks.
void allChannels(MenuForm& m, std::int32_t id1) {
    for (std::int32_t k = 1; k <= 10; ++k) m.item(onChannel(id1, k));
}

void applicationParameters(MenuForm& m) {  // grpSIApplication_MENU
    onlineMenu(m, "|en|appl. parameter|de|Anwend. Parameter|fr|Param. utili.|it|param. operat.");
    allChannels(m, 8243);  // USAWPStatus_k
}

void echoQuality(MenuForm& m) {  // grpSIEchoQuality_MENU
    onlineMenu(m, "|en|echo quality sen.|de|Echoqualität Sen.|fr|Qualité écho|it|qualitàEco Sens"_t);
    allChannels(m, 8277);  // USSSignalToNoiseRatio_dB_k
}

void errorList(MenuForm& m) {  // grpSIError_MENU
    onlineMenu(m, "|en|error list|de|Fehlerliste|fr|liste défauts|it|lista errori"_t);
    m.items({10355 /* grpSIActError_MENU */, 10356 /* grpSILastError_MENU */});
}

void actualErrors(MenuForm& m) {  // grpSIActError_MENU
    onlineMenu(m, "|en|actual error|de|Akt. Fehler|fr|défaut actuel|it|errore attuale"_t);
    for (std::int32_t n = 1; n <= 10; ++n) m.item(8096 + n);  // RBActualErrorn
}

void lastErrors(MenuForm& m) {  // grpSILastError_MENU
    onlineMenu(m, "|en|last error|de|Letzter Fehler|fr|dernier défaut|it|ultimo errore"_t);
    for (std::int32_t n = 1; n <= 10; ++n) m.item(8106 + n);  // RBLastErrorn
}

// ---------------------------------------------------------------------------------------------
// Service: the sensor branch, the level service menus, the common and the hardware menu.

constexpr std::int32_t kFirstSensorRoot = 10359;  // grpSensor1_MENU
constexpr std::int32_t kSensorMenuStride = 13;     // a root and its twelve service pages per sensor
constexpr std::int32_t kFirstLevelService = 10490;  // grpLevel1_MENU
constexpr auto kLevelServiceLabels = text::numbered<10>("|en|level(LVL)   #");
constexpr auto kSensorRootLabels = text::numbered<10>("|en|US sensor   #");

void service(MenuForm& m) {  // grpService_MENU
    onlineMenu(m, "|en|service");
    m.items({10358 /* grpSensor_MENU */, 10489 /* grpLevel_MENU */, 10500 /* grpCommon_MENU */,
             10501 /* grpHWRecognition_MENU */});
}

void sensorBranch(MenuForm& m) {  // grpSensor_MENU
    onlineMenu(m, "|en|input");
    channelMenus(m, kFirstSensorRoot, kSensorMenuStride, kNumberOfUSBlocks);
}

void levelBranch(MenuForm& m) {  // grpLevel_MENU
    onlineMenu(m, "|en|level (LVL)");
    channelMenus(m, kFirstLevelService, 1, kNumberOfLEBlocks);
}

// Filling and draining speed limits, then the noise filling ramp.
void levelService(MenuForm& m) {  // grpLevelk_MENU
    const std::int32_t k = m.id() - kFirstLevelService + 1;
    onlineMenu(m, numberedLabel(kLevelServiceLabels, k));
    lockBlock(m, {onChannel(8395, k) /* LEPosSpeedLimit_k */, onChannel(8396, k) /* LENegSpeedLimit_k */,
                  onChannel(8387, k) /* LEValueNoiseFillingRamp_k */});
}

void commonService(MenuForm& m) {  // grpCommon_MENU
    onlineMenu(m, "|en|common");
    lockBlock(m, {8232 /* SYSynchronisationDelay_ms_1 */, 8233 /* SYSynchronisationAlarm_1 */,
                  8234 /* SYSyncAlarmDelay_ms_1 */, 8094 /* RBClearErrorList */, 8095 /* RBBuildNumber */,
                  8150 /* RBSyncGSMModem */, 8093 /* RBUpTimeStr */});
}

// Name, serial number, hardware version and revision of the eight cards: IDs 8117 to 8148.
void hardwareRecognition(MenuForm& m) {  // grpHWRecognition_MENU
    onlineMenu(m, "|en|hardware");
    for (std::int32_t id = 8117; id <= 8148; ++id) m.item(id);
}

// The twelve service pages of the sensor, whatever the device state.
void sensorRoot(MenuForm& m) {  // grpSensork_MENU
    const std::int32_t k = (m.id() - kFirstSensorRoot) / kSensorMenuStride + 1;
    onlineMenu(m, numberedLabel(kSensorRootLabels, k));
    for (std::int32_t place = 1; place <= 12; ++place) m.item(m.id() + place);
}

// ---------------------------------------------------------------------------------------------
// The sensor's twelve service pages. An entry of a page, by its sensor-1 ID, is one of:
//   Fixed    read-only, added before the lock block (the lock is not yet read);
//   Guarded  in the lock block: read-only while locked, plain otherwise;
//   Kept     in the lock block, but read-only in both lists;
//   Unit     hidden, after the lock block.
// Four variables of the distance page number their ten instances consecutively (one ID per sensor)
// instead of by the channel stride.

enum class Role : std::uint8_t { Fixed, Guarded, Kept, Unit };

struct PageEntry {
    std::int32_t id1;
    Role role;
    bool consecutive;
};
constexpr PageEntry F(std::int32_t id1) { return {id1, Role::Fixed, false}; }
constexpr PageEntry G(std::int32_t id1) { return {id1, Role::Guarded, false}; }
constexpr PageEntry K(std::int32_t id1) { return {id1, Role::Kept, false}; }
constexpr PageEntry C(std::int32_t id1) { return {id1, Role::Guarded, true}; }
constexpr PageEntry U(std::int32_t id1) { return {id1, Role::Unit, false}; }

constexpr std::int32_t kDistanceUnit = 8252;         // USDistanceUnit16_1
constexpr std::int32_t kServiceDistanceUnit = 8336;  // USDistUnitService16_1
constexpr std::int32_t kTemperatureUnit = 8259;      // USTemperatureUnit16_1
constexpr std::int32_t kServiceSpeedUnit = 8355;     // USDistUnitPerSecService16_1

// Amplitudes (absolute, over map, over weighting curve), actual distance, present FEF, zero distance.
constexpr PageEntry kInfo[] = {G(8338), G(8339), G(8340), G(8254), G(8305), G(8341), U(kDistanceUnit)};
// Smoothing window sizes, envelope statistics down and up.
constexpr PageEntry kEnvelope[] = {G(8278), G(8279), G(8280), G(8281), U(kServiceDistanceUnit)};
// Weighting mode, minimum S/N, weighting offset, FAC scan rate.
constexpr PageEntry kWeighting[] = {G(8282), G(8283), G(8284), G(8285), U(kServiceDistanceUnit)};
// The maximum valid sensor temperature (8271) stays read-only when unlocked.
constexpr PageEntry kTemperature[] = {G(8261), G(8269), G(8268), G(8274), G(8286),
                                      K(8271), G(8264), G(8266), U(kTemperatureUnit)};
// Dipping distance, temperature coefficient, present sonic speed.
constexpr PageEntry kSonicSpeed[] = {G(8287), G(8288), G(8289), U(kServiceDistanceUnit)};
constexpr PageEntry kDistance[] = {
    G(8254), G(8250), G(8251), C(7478) /* USSimDistanceStatus */, G(8335), G(8342), G(8290), G(8291), G(8292),
    G(8356), G(8357), G(8293), G(8359), G(8360), G(8358), G(8294), G(8295), C(7511) /* RefDistanceFound_mm */,
    C(7489) /* RefDistanceAmplitude_dB */, C(7500) /* RefDistanceRelAmplitude_dB */, U(kDistanceUnit),
    U(kServiceDistanceUnit)};
constexpr PageEntry kFirstEcho[] = {G(8296), G(8297), G(8298), G(8299), G(8300), G(8301),
                                    G(8302), G(8303), G(8304), G(8305), U(kDistanceUnit)};
// The range of the mapping (8246) is read-only in every state and listed before the lock is read.
constexpr PageEntry kMapping[] = {F(8246), G(8306), G(8307), U(kDistanceUnit), U(kServiceDistanceUnit)};
// Noise recognition switch, average noise, noise threshold.
constexpr PageEntry kNoise[] = {G(8308), G(8309), G(8311)};
// Echo-found delay, minimum jump delay, jump delay, echo window, delay timer.
constexpr PageEntry kDetectionWindow[] = {G(8351), G(8352), G(8353), G(8354), G(8350),
                                          U(kServiceDistanceUnit), U(kServiceSpeedUnit)};
constexpr PageEntry kSystem[] = {G(8312), G(8239), G(8313), G(8314), G(8315), G(8316), G(8317), G(8318), G(8319),
                                 G(8320), G(8321), G(8322), G(8323), G(8324), G(8341), G(8310),
                                 U(kDistanceUnit), U(kServiceDistanceUnit)};
// Index and value of the five debug areas.
constexpr PageEntry kDebug[] = {G(8325), G(8326), G(8327), G(8328), G(8329),
                                G(8330), G(8331), G(8332), G(8333), G(8334)};

struct ServicePage {
    const char* label;
    std::span<const PageEntry> entries;
};

// In the order of the places 1 to 12 after the sensor's root.
constexpr std::array<ServicePage, 12> kServicePages = {{
    {"|en|info", kInfo},
    {"|en|envelope curve", kEnvelope},
    {"|en|weight. curve", kWeighting},
    {"|en|temperature", kTemperature},
    {"|en|sonic speed", kSonicSpeed},
    {"|en|distance", kDistance},
    {"|en|first echo sel.", kFirstEcho},
    {"|en|mapping", kMapping},
    {"|en|noise recog", kNoise},
    {"|en|detection window", kDetectionWindow},
    {"|en|system parameters", kSystem},
    {"|en|debug", kDebug},
}};

Qualifier qualifierOf(MenuForm& m, Role role, std::optional<bool>& locked) {
    switch (role) {
        case Role::Fixed: return ReadOnly;
        case Role::Unit: return Hidden;
        case Role::Guarded:
        case Role::Kept: break;
    }
    if (!locked) locked = m.locked();  // once, at the block's first entry
    return role == Role::Kept || *locked ? ReadOnly : Plain;
}

void servicePage(MenuForm& m) {  // grpInfo_k_MENU .. grpDebug_k_MENU
    const std::int32_t offset = m.id() - kFirstSensorRoot;
    const std::int32_t k = offset / kSensorMenuStride + 1;
    const ServicePage& page = kServicePages[static_cast<std::size_t>(offset % kSensorMenuStride - 1)];
    onlineMenu(m, page.label);
    std::optional<bool> locked;
    for (const PageEntry& e : page.entries)
        m.item(e.consecutive ? e.id1 + (k - 1) : onChannel(e.id1, k), qualifierOf(m, e.role, locked));
}

// ---------------------------------------------------------------------------------------------
// Bindings

constexpr std::int32_t kLastSensorRoot = kFirstSensorRoot + 9 * kSensorMenuStride;  // grpSensor10_MENU

// The ten instances of the service page at `place`.
constexpr Binding<AttributeCalculator> servicePages(std::int32_t place) {
    return bindEvery<AttributeCalculator>(kFirstSensorRoot + place, kLastSensorRoot + place, kSensorMenuStride,
                                          &menuCalculator<servicePage>);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(10310, &menuCalculator<sensorManagement>),
    bindEvery<AttributeCalculator>(10311, 10320, 1, &menuCalculator<sensorManagementChannel>),
    bindOne<AttributeCalculator>(10321, &menuCalculator<deviceProperties>),
    bindOne<AttributeCalculator>(10322, &menuCalculator<operatingParameters>),
    bindOne<AttributeCalculator>(10323, &menuCalculator<deviceMarking>),
    bindOne<AttributeCalculator>(10324, &menuCalculator<language>),
    bindOne<AttributeCalculator>(10325, &menuCalculator<passwordReset>),
    bindOne<AttributeCalculator>(10326, &menuCalculator<systemInformation>),
    bindOne<AttributeCalculator>(10327, &menuCalculator<deviceInformation>),
    bindOne<AttributeCalculator>(10328, &menuCalculator<minMaxValues>),
    bindEvery<AttributeCalculator>(10329, 10338, 1, &menuCalculator<minMaxLevel>),
    bindEvery<AttributeCalculator>(10339, 10348, 1, &menuCalculator<minMaxTemperature>),
    bindOne<AttributeCalculator>(10349, &menuCalculator<diagnosis>),
    bindOne<AttributeCalculator>(10350, &menuCalculator<actualDistance>),
    bindOne<AttributeCalculator>(10351, &menuCalculator<actualMeasuredValue>),
    bindOne<AttributeCalculator>(10352, &menuCalculator<applicationParameters>),
    bindOne<AttributeCalculator>(10353, &menuCalculator<echoQuality>),
    bindOne<AttributeCalculator>(10354, &menuCalculator<errorList>),
    bindOne<AttributeCalculator>(10355, &menuCalculator<actualErrors>),
    bindOne<AttributeCalculator>(10356, &menuCalculator<lastErrors>),
    bindOne<AttributeCalculator>(10357, &menuCalculator<service>),
    bindOne<AttributeCalculator>(10358, &menuCalculator<sensorBranch>),
    bindEvery<AttributeCalculator>(kFirstSensorRoot, kLastSensorRoot, kSensorMenuStride, &menuCalculator<sensorRoot>),
    servicePages(1), servicePages(2), servicePages(3), servicePages(4), servicePages(5), servicePages(6),
    servicePages(7), servicePages(8), servicePages(9), servicePages(10), servicePages(11), servicePages(12),
    bindOne<AttributeCalculator>(10489, &menuCalculator<levelBranch>),
    bindEvery<AttributeCalculator>(10490, 10499, 1, &menuCalculator<levelService>),
    bindOne<AttributeCalculator>(10500, &menuCalculator<commonService>),
    bindOne<AttributeCalculator>(10501, &menuCalculator<hardwareRecognition>),
});

}  // namespace

const AreaBindings kOnlineServiceMenus{kCalculators, {}, {}};

}  // namespace items::menus
