// The dynamic instance array, the sensor input-list collections and the summing and averaging input
// enables (IDs 7645-7796).
//
// variable_array_DynamicInstanz_L maps an input-source code to the input-list collection of a
// sensor channel: code 0 (no sensor), the distance code of sensor n and the debug code of sensor n.
// Each collection names eleven variables of its sensor channel under fixed keys; other parts reach a
// level channel's sensor through the element of its selected input and a member's key. The enables
// switch input N of a summing or averaging block on or off. All answers are constant: the host is
// asked nothing and no current value is read.
#include <array>
#include <cstdint>
#include <memory>

#include "definitions/commands/sensor_channels.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::inputs {
namespace {

// --- The sensor input-list collections (IDs 7646-7666) ----------------------------------------

constexpr std::int32_t kSensors = commands::sensor_channels::kChannels;

constexpr std::int32_t kNoSensorList = 7646;      // var_collection_SensorInputList0_no_sensor
constexpr std::int32_t kFirstSensorList = 7647;   // var_collection_SensorInputList0_Sensor1
constexpr std::int32_t kFirstDebugList = 7657;    // var_collection_SensorInputList0_Sensor1Debug
constexpr std::int32_t kLastDebugList = kFirstDebugList + kSensors - 1;  // ..._Sensor10Debug

// The sensor channel whose variables a collection lists. The no-sensor collection lists those of
// channel 1, like the sensor 1 collection; a debug collection those of its sensor, like the plain one.
constexpr std::int32_t sensorOfList(std::int32_t id) {
    if (id == kNoSensorList) return 1;
    return id < kFirstDebugList ? id - kFirstSensorList + 1 : id - kFirstDebugList + 1;
}

struct ListMember {
    const char* key;
    std::int32_t offset;  // variable ID - first variable ID of the sensor channel
};

// key, offset   (sensor channel n: variable ID 8236 + 188(n - 1) + offset)
constexpr ListMember kListMembers[] = {
    {"POS24", 1},    // USSensorDetectionMode
    {"POS25", 2},    // USIdentifiedSensorType
    {"POS26", 4},    // USTankShapeWithOpenLevel
    {"POS27", 5},    // USMediumProperty
    {"POS28", 6},    // USProcessCondLiquidSolid
    {"POS30", 8},    // USCheckDistance
    {"POS31", 9},    // USMapRecordDistance_mm
    {"POS32", 12},   // USRecordMapToDo_n_LOCAL
    {"POS33", 13},   // USActivateClearMap
    {"POS39", 17},   // USSensorValue_mm
    {"POS83", 107},  // BlockDistanceReadonly_mm
};

void sensorInputList(CollectionForm& c) {
    using namespace commands::sensor_channels;
    const std::int32_t firstVariable = kFirstVariable + kVariableStride * (sensorOfList(c.id()) - 1);
    c.emptyLabel().newMemberSet();
    for (const ListMember& m : kListMembers) c.member(m.key, firstVariable + m.offset);
}

// --- The dynamic instance array (ID 7645) -------------------------------------------------------

constexpr std::int32_t kInstanceArray = 7645;  // variable_array_DynamicInstanz_L

constexpr std::int32_t kNoSensorCode = 0;
// Input-source codes of sensor n: its distance, and its debug input.
constexpr std::int32_t sensorCode(std::int32_t n) { return 3495 + 300 * (n - 1); }
constexpr std::int32_t debugCode(std::int32_t n) { return 3497 + 300 * (n - 1); }

// 518 characters: English, German, French, Italian, Spanish; the triple blanks and the two blanks
// before each marker belong to the text, as does the final blank.
constexpr const char* kInstanceArrayHelp =
    "Digital measurement that changes with respect to time without user   intervention.  "
    "|de|Digitaler Meßwert, der ohne Zutun des Bedieners zeitweise seinen   Wert ändern kann.  "
    "|fr|Valeur de mesure numérique qui peut changer dans le temps sans intervention   de l'utilisateur.  "
    "|it|Variabile apparecchio di campo. Valore di misura digitale che può   variare il proprio valore in "
    "funzione del tempo senza l'intervento   dell'utente.  "
    "|es|Valor digital medido que se altera temporalmente sin la intervención   del usuario. "_t;

// No sensor first, then the ten sensors, then their ten debug inputs (not in ascending code order).
void dynamicInstanceArray(ItemArrayForm& a) {
    a.emptyLabel().help(kInstanceArrayHelp).newElementSet();
    a.element(kNoSensorCode, kNoSensorList);
    for (std::int32_t n = 1; n <= kSensors; ++n) a.element(sensorCode(n), kFirstSensorList + n - 1);
    for (std::int32_t n = 1; n <= kSensors; ++n) a.element(debugCode(n), kFirstDebugList + n - 1);
}

// --- Input enables of the summing and averaging blocks (IDs 7667-7796) -----------------------

// Five-input blocks SV/AV 1-3: input N of summing block M at 7667 + 6(N - 1) + 2(M - 1), the
// averaging block's enable one above. Ten-input blocks SX/AX 1-5: input N of summing block M at
// 7697 + 10(N - 1) + 2(M - 1), the averaging block's one above.
constexpr std::int32_t kFirstFiveInputEnable = 7667;  // SVInput1Enable_1
constexpr std::int32_t kFirstTenInputEnable = 7697;   // SXInput1Enable_1
constexpr std::int32_t kLastTenInputEnable = 7796;    // AXInput10Enable_5
constexpr std::int32_t kFiveInputStride = 6;          // enables per input: 3 summing, 3 averaging
constexpr std::int32_t kTenInputStride = 10;          // enables per input: 5 summing, 5 averaging

constexpr std::int32_t inputOfEnable(std::int32_t id) {
    return id < kFirstTenInputEnable ? (id - kFirstFiveInputEnable) / kFiveInputStride + 1
                                     : (id - kFirstTenInputEnable) / kTenInputStride + 1;
}

// Input N is level channel N; three blanks also before 10.
constexpr std::array<const char*, 10> kInputLabels = {
    "Level   1", "Level   2", "Level   3", "Level   4", "Level   5",
    "Level   6", "Level   7", "Level   8", "Level   9", "Level   10",
};

// The one-byte no/yes switch of one input; help, handling and default are left as they were.
void inputEnable(VariableForm& v) {
    v.classes({14}).label(kInputLabels[inputOfEnable(v.id()) - 1]);
    v.enumType(1, 1).enumerator(0, "no").enumerator(1, "yes");
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(kInstanceArray, &itemArrayCalculator<dynamicInstanceArray>),
    bindEvery<AttributeCalculator>(kNoSensorList, kLastDebugList, 1, &collectionCalculator<sensorInputList>),
    bindEvery<AttributeCalculator>(kFirstFiveInputEnable, kLastTenInputEnable, 1, &variableCalculator<inputEnable>),
});

}  // namespace

const AreaBindings kInputLists{kCalculators, {}, {}};

}  // namespace items::inputs
