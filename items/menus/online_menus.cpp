// The online menus: entry menus, level menus, display settings, analog-input, bus, sensor-management, device and service menus.
//
// Every menu sets access and label, attaches a new item list, adds its entries and is then marked
// available (the frame's menuCalculator). Items that the device shows read-only while it is
// locked form a lock block: the whole block is added with ReadOnly while Request::locked()
// holds and Plain otherwise.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/locking_status.h"

namespace items::menus {
namespace {

// Device-wide variables the menus test.
using locking::kStatusLocking;                        // RBStatusLocking
constexpr std::int32_t kNumberOfUSBlocks = 8151;      // RBActualNumberOfUSBlocks
constexpr std::int32_t kNumberOfLEBlocks = 8157;      // RBActualNumberOfLEBlocks
constexpr std::int32_t kDeviceStartUpFlags = 8149;    // RBDeviceStartUpFlags
constexpr std::int32_t kPrintActivate = 11410;        // PrintActivate
constexpr std::int32_t kProfileStatus = 11162;        // PS_Status
constexpr std::int32_t kMeasuredValues = 11167;       // MV, the measured-value collection

// Level channel k (1..10): its variables lie at 8362 + 188 (k - 1) + n, its four menus at
// 10241 + 4 (k - 1) + m (channel menu, basic setup, extended calibration, simulation).
constexpr std::int32_t kChannelStride = 188;
constexpr std::int32_t levelVariable(std::int32_t k, std::int32_t n) { return 8362 + kChannelStride * (k - 1) + n; }
constexpr std::int32_t levelMenu(std::int32_t k, std::int32_t m) { return 10241 + 4 * (k - 1) + m; }
// Variable `id` of sensor channel k, given by its channel-1 ID.
constexpr std::int32_t sensorVariable(std::int32_t k, std::int32_t channel1Id) { return channel1Id + kChannelStride * (k - 1); }

// Offsets n of the level channel's variables.
enum LevelOffset : std::int32_t {
    SelectSensorInput = 0,
    SensorValue = 1,
    SensorUnit16 = 2,
    SensorOffset = 3,
    EmptyValue = 4,
    FullValue = 5,
    LevelUnit16 = 6,
    LevelValue = 7,
    LevelOffset = 8,
    Linearisation = 9,
    CustomerUnit16 = 10,
    LinUnitText = 11,
    DistanceUnit16 = 12,
    LinTankDiameter = 13,
    LinIntermediateLength = 14,
    LinMaxVolume = 15,
    Edit = 16,
    StatusTable = 17,
    TabNumber = 18,
    InputLevelManual = 19,
    InputVolume = 20,
    SelectUllageMode = 21,
    SelectSimulationMode = 26,
    SimulationValueLevel = 27,
    SimulationValueVolume = 28,
    VolumeValue = 29,
    SelectLimiterMode = 35,
    UpperLimiterValue = 36,
    LowerLimiterValue = 37,
};

constexpr std::int32_t kUSDistanceUnit16 = 8252;  // USDistanceUnit16_1
constexpr std::int32_t kUSSensorValue = 8253;     // USSensorValue_mm_1

// "|en|level   k  |de|Füllstand (FST)   k", the label of channel k's menu and context menu.
constexpr auto kLevelLabels = text::numbered<10>("|en|level   #  |de|Füllstand (FST)   #"_t);
const char* levelLabel(std::int32_t k) { return kLevelLabels[static_cast<std::size_t>(k - 1)].c_str(); }

// The level channel of a menu of the family starting at `first` with stride `step`.
std::int32_t channelOf(const MenuForm& m, std::int32_t first, std::int32_t step) { return (m.id() - first) / step + 1; }

// Adds the lock block: read-only while the device is locked, plain otherwise.
void lockBlock(MenuForm& m, std::initializer_list<std::int32_t> ids) { m.items(ids, m.locked() ? ReadOnly : Plain); }

// ---------------------------------------------------------------------------------------------
// Entries that show the item a collection member refers to. A host that answers a query of the
// path with nothing gets no entry (the path is never followed through a missing object).

// ---------------------------------------------------------------------------------------------
// Entries that show a variable of the sensor a level channel takes as its input. The channel's
// input selection holds an input-source code, the index of an element of the item array
// variable_array_DynamicInstanz_L; the element refers to the sensor's input-list collection, whose
// members (named "POS24" ... "POS83") refer to the sensor's variables.

// ---------------------------------------------------------------------------------------------
// Entry menus

void menuHeader(MenuForm& m) {  // menu_Header
    m.access(Online).label("Header").entries();
    m.items({10117, 8080, 8078, 8084, 8190, 8082, 8088, 8369, 8557});
}

void observeMenu(MenuForm& m) {  // DTM_observe_menu
    m.access(Offline).label("|de|Beobachten|en|observe|es|observar|fr|Observez|it|osservi|nl|observeren").entries();
    if (m.value(kProfileStatus) < 1)
        for (std::int32_t nn = 0; nn < 30; ++nn) m.item(11176 + nn);  // PS_TAB_0_MappedParamID_nn
}

void simulationMenu(MenuForm& m) {  // DTM_Simulation_menu
    m.label("Force").access(Online).entries();
    for (std::int32_t k = 1; k <= 5; ++k) m.item(10219 + k);  // grpSimulation_Ik_CONTEXTMENU
    if (m.value(kNumberOfLEBlocks) > 5)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(10219 + k);
    for (std::int32_t n = 1; n <= 20; ++n) m.item(130 + 80 * (n - 1));  // Menu_AI_nn_simulation
}

void resetMenu(MenuForm& m) {  // DTM_reset
    m.label("|de|Rücksetzen|en|reset|es|borrar|fr|Remise à zéro|it|reset|nl|reset"_t).access(Online).entries();
    m.item(8091);  // RBResetCode_999
}

void writeLockingMenu(MenuForm& m) {  // DTM_write_locking
    m.label("|de|Ent-/Verriegelung|en|un-/locking|es|des-/bloqueo|fr|Ver/Deverouil.|it|blocco/sblocco|nl|un-/locking")
        .access(Online)
        .entries();
    m.items({8089, 8088});  // RBLockingCode, RBStatusLocking
}

void diagnosisMenu(MenuForm& m) {  // DTM_diagnosis_menu
    m.access(Online).label("|en|diagnostics|de|Diagnose|fr|Diagnostic|it|Param. operativi").entries();
    m.items({8092, 10350, 10351, 10352, 10353, 1661, 1662});
}

void onlineRootMenu(MenuForm& m) {  // DTM_online_root_menu
    m.access(Online).label("Online  |de|Online  |fr|Exploitation  |it|Online  |es|Online").entries();
    m.item(10237);  // matrix_parameters
}

void printOnlineMenu(MenuForm& m) {  // menu_Print_Online: the empty label only
    m.emptyLabel().access(Online).entries();
    m.items({10237, 22});  // matrix_parameters, MenuProfile
}

void deviceDataMenu(MenuForm& m) {  // device_data
    m.access(Online).label("|en|Device data").entries();
    lockBlock(m, {8078, 8084, 8190, 8082});
}

void hardwareConfigurationMenu(MenuForm& m) {  // hardware_configuration
    m.access(Online)
        .label("|en|Hardware configuration|de|Hardware-Konfiguration|fr|Configuration HW|es|Configuración de hardware"_t)
        .entries();
    m.items({8151, 8172, 8157, 8160, 8163});
}

void matrixParameters(MenuForm& m) {  // matrix_parameters
    m.access(Online).label("|en|Matrix group sel.|de|Matrixgruppenauswahl").entries();
    if (m.value(kDeviceStartUpFlags) != 255) m.item(10238);  // grpQSFirst_MENU
    m.items({10239, 10240, 10281, 10286, 10309, 10310, 10321, 10326});
    if (locking::state(m.value(kStatusLocking)) == 4 || locking::state(m.value(kStatusLocking)) == 5 ||
        m.value(kPrintActivate) > 0)
        m.item(10357);  // grpService_MENU
}

void quickSetupFirstMenu(MenuForm& m) {  // grpQSFirst_MENU
    m.access(Online).label("|en|initial setup|de|Erstbetrieb|fr|première m.e.s.|it|primo setup"_t).entries();
    m.items({8194, 8085, 8086});  // DYLanguage_1, RBDistanceUnit16, RBTemperatureUnit16
}

void deviceInfoMenu(MenuForm& m) {  // grpDeviceInfo_MENU
    m.access(Online).label("|en|deviceinformation|de|Geräteinformation|fr|Info appareil|it|info dispositivo"_t).entries();
    lockBlock(m, {8079, 8078, 8191, 8081, 8082, 8190});
}

void quickSetupLevelMenu(MenuForm& m) {  // grpQSLevel_MENU
    m.access(Online).label("|en|level|de|Füllstand|fr|niveau|it|livello"_t).entries();
    for (std::int32_t k = 1; k <= 5; ++k) m.item(levelMenu(k, 0));
    if (m.value(kNumberOfLEBlocks) == 10)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(levelMenu(k, 0));
}

void trendMenu(MenuForm& m) {  // DTM_trend_menu
    m.access(Online).label("|en|Trend").entries();
    for (std::int32_t k = 1; k <= 5; ++k) m.item(levelVariable(k, VolumeValue));
    if (m.value(kNumberOfLEBlocks) > 5)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(levelVariable(k, VolumeValue));
    constexpr auto kTemperatures = text::numbered<10, 8>("TE_#");
    for (std::size_t i = 0; i < 5; ++i) m.collectionMember(kMeasuredValues, kTemperatures[i].c_str());
    if (m.value(kNumberOfUSBlocks) > 5)
        for (std::size_t i = 5; i < 10; ++i) m.collectionMember(kMeasuredValues, kTemperatures[i].c_str());
    for (std::int32_t k = 1; k <= 5; ++k) m.item(sensorVariable(k, kUSSensorValue));
    if (m.value(kNumberOfUSBlocks) > 5)
        for (std::int32_t k = 6; k <= 10; ++k) m.item(sensorVariable(k, kUSSensorValue));
}

// ---------------------------------------------------------------------------------------------
// Level menus

// The simulation items of channel k: the lock block, then the two units hidden.
void simulationItems(MenuForm& m, std::int32_t k) {
    lockBlock(m, {levelVariable(k, SelectSimulationMode), levelVariable(k, SimulationValueLevel),
                  levelVariable(k, SimulationValueVolume)});
    m.item(levelVariable(k, LevelUnit16), Hidden).item(levelVariable(k, CustomerUnit16), Hidden);
}

void simulationContextMenu(MenuForm& m) {  // grpSimulation_Ik_CONTEXTMENU
    const std::int32_t k = channelOf(m, 10220, 1);
    m.access(Offline).label(levelLabel(k)).entries();
    simulationItems(m, k);
}

void levelSimulationMenu(MenuForm& m) {  // grpSimulation_Ik_MENU
    const std::int32_t k = channelOf(m, levelMenu(1, 3), 4);
    m.access(Online).label("|en|simulation|de|Simulation").entries();
    simulationItems(m, k);
}

void levelMenu1to5(MenuForm& m) {  // grpLevel_Ik_MENU, k = 1..5
    const std::int32_t k = channelOf(m, levelMenu(1, 0), 4);
    m.access(Online).label(levelLabel(k)).entries();
    m.item(levelMenu(k, 1));
    if (m.value(levelVariable(k, SelectSensorInput)) != 0) m.item(levelMenu(k, 2));
    m.item(levelMenu(k, 3));
}

// Channels 6 to 10 offer calibration and simulation only while the device has more than five
// level blocks.
void levelMenu6to10(MenuForm& m) {  // grpLevel_Ik_MENU, k = 6..10
    const std::int32_t k = channelOf(m, levelMenu(1, 0), 4);
    m.access(Online).label(levelLabel(k)).entries();
    m.item(levelMenu(k, 1));
    if (m.value(kNumberOfLEBlocks) > 5) {
        if (m.value(levelVariable(k, SelectSensorInput)) != 0) m.item(levelMenu(k, 2));
        m.item(levelMenu(k, 3));
    }
}

// ---------------------------------------------------------------------------------------------
// Basic-setup and extended-calibration menus of the level channels
//
// Both menus list their items in one of two branches chosen by the lock condition: locked, every
// item read-only; writable, no qualification except the sensor's detected type ("POS25"), actual
// distance ("POS39") and blocking distance ("POS83"), which stay read-only. Channels 1 to 5 guard
// their sensor entries by the input test only; channels 6 to 10 also by the device having more
// than five level blocks.

bool sensorSelected(MenuForm& m, std::int32_t k) { return m.value(levelVariable(k, SelectSensorInput)) != 0; }
bool moreThanFiveLevelBlocks(MenuForm& m) { return m.value(kNumberOfLEBlocks) > 5; }

// The guard of a run of sensor entries inside the input test: channels 1 to 5 repeat the input
// test, channels 6 to 10 test the block count.
bool sensorEntriesShown(MenuForm& m, std::int32_t k) { return k <= 5 ? sensorSelected(m, k) : moreThanFiveLevelBlocks(m); }

// The sensor entries named by `members`, each under the branch's qualification unless it is one of
// the three that stay read-only.
void sensorEntries(MenuForm& m, std::int32_t k, bool locked, std::initializer_list<const char*> members) {
    for (const char* name : members) {
        const std::string_view member(name);
        const bool alwaysReadOnly = member == "POS25" || member == "POS39" || member == "POS83";
        m.selectedMember(levelVariable(k, SelectSensorInput), name, locked || alwaysReadOnly ? ReadOnly : Plain);
    }
}

// One branch of the basic-setup menu of channel k.
void basicSetupBranch(MenuForm& m, std::int32_t k, bool locked) {
    const Qualifier q = locked ? ReadOnly : Plain;
    auto level = [k](std::int32_t n) { return levelVariable(k, n); };
    m.item(level(SelectSensorInput), q);
    if (!sensorSelected(m, k)) return;
    if (sensorEntriesShown(m, k)) sensorEntries(m, k, locked, {"POS24", "POS25", "POS26", "POS27", "POS28"});
    m.items({level(EmptyValue), level(FullValue), level(LevelUnit16), level(LevelValue), level(SensorValue)}, q);
    if (sensorEntriesShown(m, k)) sensorEntries(m, k, locked, {"POS83"});
    m.items({level(Linearisation), level(SelectUllageMode), level(Edit)}, q);
    // Channels 6 to 10 test the block count before the linearisation.
    if ((k <= 5 || moreThanFiveLevelBlocks(m)) && m.value(level(Linearisation)) != 0) m.item(level(CustomerUnit16), q);
    m.items({level(LinUnitText), level(LinTankDiameter), level(LinIntermediateLength), level(TabNumber),
             level(InputLevelManual), level(InputVolume), level(StatusTable), level(LinMaxVolume)},
            q);
    if (sensorEntriesShown(m, k)) sensorEntries(m, k, locked, {"POS39", "POS30", "POS31", "POS32", "POS33"});
}

// Channels 1 to 5 list four hidden units, in the writable branch only; channels 6 to 10 list three
// (no sensor distance unit) after either branch.
void basicSetupMenu(MenuForm& m) {  // grpBasicSetup_Ik_MENU
    const std::int32_t k = channelOf(m, levelMenu(1, 1), 4);
    m.access(Online).label("|en|basic setup|de|Grundabgleich").entries();
    const bool locked = m.locked();
    basicSetupBranch(m, k, locked);
    if (k <= 5 && !locked)
        m.items({levelVariable(k, DistanceUnit16), levelVariable(k, SensorUnit16), levelVariable(k, CustomerUnit16),
                 sensorVariable(k, kUSDistanceUnit16)},
                Hidden);
    if (k > 5) m.items({levelVariable(k, DistanceUnit16), levelVariable(k, SensorUnit16), levelVariable(k, CustomerUnit16)}, Hidden);
}

// The guard of a run of sensor entries of the extended-calibration menu: the input test, for
// channels 6 to 10 only after the block count.
bool calibrationSensorEntriesShown(MenuForm& m, std::int32_t k) {
    return (k <= 5 || moreThanFiveLevelBlocks(m)) && sensorSelected(m, k);
}

// Hidden units after either branch; the sensor channel's distance unit for channels 1 to 5 only.
void extendedCalibrationMenu(MenuForm& m) {  // grpExtendedCalibration_Ik_MENU
    const std::int32_t k = channelOf(m, levelMenu(1, 2), 4);
    m.access(Online).label("|en|extended calibr.|de|erweit. Abgleich").entries();
    const bool locked = m.locked();
    const Qualifier q = locked ? ReadOnly : Plain;
    if (calibrationSensorEntriesShown(m, k)) sensorEntries(m, k, locked, {"POS39", "POS30", "POS31", "POS32", "POS33"});
    m.items({levelVariable(k, SensorOffset), levelVariable(k, LevelOffset), levelVariable(k, LevelValue)}, q);
    if (calibrationSensorEntriesShown(m, k)) sensorEntries(m, k, locked, {"POS83"});
    m.items({levelVariable(k, SelectLimiterMode), levelVariable(k, UpperLimiterValue), levelVariable(k, LowerLimiterValue)}, q);
    m.items({levelVariable(k, SensorUnit16), levelVariable(k, LevelUnit16)}, Hidden);
    if (k <= 5) m.item(sensorVariable(k, kUSDistanceUnit16), Hidden);
}

// ---------------------------------------------------------------------------------------------
// Safety settings
//
// Each group menu lists, channel by channel (1 to 10), the same one or three variables of the
// channel, read-only while the device is locked; a unit list, where there is one, follows hidden.

void safetySettingsMenu(MenuForm& m) {  // grpSafetySettings_MENU
    m.access(Online).label("|en|safety settings|de|Sicherheitseinstell.|fr|safety settings|it|safety settings").entries();
    m.items({10282, 10283, 10284, 10285});
}

struct SafetyGroup {
    std::int32_t id;
    const char* label;
    std::array<std::int32_t, 3> perChannel;  // channel-1 IDs in list order; 0 ends the list
    std::int32_t unit;                       // channel-1 ID of the hidden unit, 0 for none
};

constexpr std::array<SafetyGroup, 4> kSafetyGroups = {{
    // LESelectErrorHandling_k, LEValueErrorRamp_k, LEValueErrorConstant_k; LEOutputValueUnit16_k
    {10282, "|en|output echo loss|de|Ausg. Echoverlust", {8384, 8386, 8385}, 8400},
    // USOnNoEchoDelayTime_s_k
    {10283, "|en|delay echo loss|de|Verzög. Echoverl."_t, {8258, 0, 0}, 0},
    // USSafetyDistance_mm_k, USInSafetyDistance_k, USAcknSafetyDistanceAlarm_k; USDistanceUnit16_k
    {10284, "|en|safety distance|de|Sicherheitsabstand|fr|safety distance|it|safety distance", {8255, 8256, 8257}, 8252},
    // USOnHighMeasuredTemp_k, MaxValidSensorTemp_DegC_k, USOutputOnTempSensDefect_k
    {10285, "|en|temperature|de|Temperature|fr|temperature|it|temperature", {8272, 8270, 8273}, 0},
}};

void safetyGroupMenu(MenuForm& m) {  // grpSafSetOutEchoLoss_MENU .. grpSafSetTempera_MENU
    const SafetyGroup& group = kSafetyGroups[static_cast<std::size_t>(m.id() - kSafetyGroups[0].id)];
    m.access(Online).label(group.label).entries();
    const Qualifier q = m.locked() ? ReadOnly : Plain;
    for (std::int32_t k = 1; k <= 10; ++k)
        for (const std::int32_t id : group.perChannel)
            if (id != 0) m.item(sensorVariable(k, id), q);
    if (group.unit != 0)
        for (std::int32_t k = 1; k <= 10; ++k) m.item(sensorVariable(k, group.unit), Hidden);
}

// ---------------------------------------------------------------------------------------------
// Output-calculation and analog-input groups: the label before the access.

void outputCalculationMenu(MenuForm& m) {  // grpOutputCalculateDP_MENU
    m.label("output/calculat.|de|Ausgänge/Berech."_t).access(Online).entries();
    m.items({10287, 10308});  // grpAnalogInput_MENU, grpProfibusDP_MENU
}

void analogInputGroupMenu(MenuForm& m) {  // grpAnalogInput_MENU
    m.label("|en|analog input|de|Analog Eingang").access(Online).entries();
    for (std::int32_t k = 1; k <= 20; ++k) m.item(10287 + k);  // grpAnalogInput_Ik_MENU
}

// ---------------------------------------------------------------------------------------------
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(10216, &menuCalculator<menuHeader>),
    bindOne<AttributeCalculator>(10217, &menuCalculator<observeMenu>),
    bindOne<AttributeCalculator>(10218, &menuCalculator<trendMenu>),
    bindOne<AttributeCalculator>(10219, &menuCalculator<simulationMenu>),
    bindEvery<AttributeCalculator>(10220, 10229, 1, &menuCalculator<simulationContextMenu>),
    bindOne<AttributeCalculator>(10230, &menuCalculator<resetMenu>),
    bindOne<AttributeCalculator>(10231, &menuCalculator<writeLockingMenu>),
    bindOne<AttributeCalculator>(10232, &menuCalculator<diagnosisMenu>),
    bindOne<AttributeCalculator>(10233, &menuCalculator<onlineRootMenu>),
    bindOne<AttributeCalculator>(10234, &menuCalculator<printOnlineMenu>),
    bindOne<AttributeCalculator>(10235, &menuCalculator<deviceDataMenu>),
    bindOne<AttributeCalculator>(10236, &menuCalculator<hardwareConfigurationMenu>),
    bindOne<AttributeCalculator>(10237, &menuCalculator<matrixParameters>),
    bindOne<AttributeCalculator>(10238, &menuCalculator<quickSetupFirstMenu>),
    bindOne<AttributeCalculator>(10239, &menuCalculator<deviceInfoMenu>),
    bindOne<AttributeCalculator>(10240, &menuCalculator<quickSetupLevelMenu>),
    bindEvery<AttributeCalculator>(levelMenu(1, 0), levelMenu(5, 0), 4, &menuCalculator<levelMenu1to5>),
    bindEvery<AttributeCalculator>(levelMenu(6, 0), levelMenu(10, 0), 4, &menuCalculator<levelMenu6to10>),
    bindEvery<AttributeCalculator>(levelMenu(1, 1), levelMenu(10, 1), 4, &menuCalculator<basicSetupMenu>),
    bindEvery<AttributeCalculator>(levelMenu(1, 2), levelMenu(10, 2), 4, &menuCalculator<extendedCalibrationMenu>),
    bindEvery<AttributeCalculator>(levelMenu(1, 3), levelMenu(10, 3), 4, &menuCalculator<levelSimulationMenu>),
    bindOne<AttributeCalculator>(10281, &menuCalculator<safetySettingsMenu>),
    bindEvery<AttributeCalculator>(10282, 10285, 1, &menuCalculator<safetyGroupMenu>),
    bindOne<AttributeCalculator>(10286, &menuCalculator<outputCalculationMenu>),
    bindOne<AttributeCalculator>(10287, &menuCalculator<analogInputGroupMenu>),
});

}  // namespace

const AreaBindings kOnlineMenus{kCalculators, {}, {}};

}  // namespace items::menus
