// The 62 variables of each of level channels 1-10, the family of definitions/families/level_channel.h.
//
// Each member is written once and bound to its offset in every channel; a calculator takes its
// channel from the item's instance. The channels differ only in:
//   - the IDs of the channel's own variables, polling items and customer-unit method they name;
//   - the block-count guard: channels 1-5 need more than 0 level blocks, channels 6-10 more than 5;
//   - the default input of LESelectSensorInput_k, the code of sensor k;
//   - the channel number in four labels (error handling, error constant, error ramp, reset).
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/inputs/input_sources.h"
#include "items/level/selector_values.h"
#include "items/level/table_values.h"
#include "items/level/unit_codes.h"
#include "items/sensor/channel_forms.h"
#include "items/sensor/channel_variable_texts.h"
#include "items/texts/choices.h"
#include "items/texts/menu_labels.h"
#include "items/texts/units.h"

namespace items::level {
namespace {

namespace level_channel = families::level_channel;
using channels::kLength;
using channels::NumberedLabel;
using channels::UnitCase;
using channels::UnitSelection;

constexpr std::int32_t kChannels = level_channel::family.count;

// The channel's block-count guard: more level blocks than 0 in channels 1-5, than 5 in 6-10.
channels::BlockGuard guardOf(VariableForm& v) {
    return {ids::RBActualNumberOfLEBlocks, level_channel::blockThreshold(v.instance())};
}

// The ID of the member at `offset` in the channel of the item being asked for.
std::int32_t member(VariableForm& v, std::int32_t offset) { return level_channel::family.id(v.instance(), offset); }

// The channel's method that copies its customer unit to the module-side copy.
std::int32_t setCustomerUnitLocal(VariableForm& v) {
    namespace linearisation_table = families::linearisation_table;
    return linearisation_table::customerUnitMethods.id(v.instance(),
                                                       linearisation_table::unit_method::SET_LECustomerUnit16_LOCAL);
}

void quantityUnits(VariableForm& v) { enumerators(v, kQuantityUnits); }

// --- enumerator lists ---------------------------------------------------------------------------

// Units of the sensor distance, in the order offered.
// clang-format off
constexpr auto kSensorUnits = std::to_array<Enumerator>({
    {profile::kMetre, "m"},  {profile::kMillimetre, "mm"},  {profile::kFoot, "ft"},  {profile::kInch, "inch"},
    {profile::kMilliampere, "mA"}, {profile::kPercent, "%"},
    {1038, "l"},      {1041, "hl"},      {1034, "m3"},     {1035, "dm3"},    {1036, "cm3"},    {1043, "ft3"},
    {1048, "usgal"},  {1049, "i gal"},   {1088, "kg"},     {1092, "t"},      {1094, "lb"},     {1095, "ton"},
    {1138, "mbar"},   {1137, "bar"},     {1149, "mm H2O"}, {1152, "Ft H2O"}, {1146, "In H2O"}, {1130, "Pa"},
    {1136, "hPa"},    {1133, "kPa"},     {1132, "M PA"},   {1141, "psi"},    {1157, "mm Hg"},  {1155, "In Hg"},
    {1139, "torr"},   {1144, "g/cm²"_t}, {1145, "kg/cm²"_t}, {1140, "atm"},  {1249, "pF"},     {profile::kNanofarad, "nF"},
    {profile::kNoUnit, ""},
    {kCustomerSpecificUnit, kCustomerSpecificText},
});
// clang-format on

// clang-format off
constexpr auto kLevelUnits =
    std::to_array<Enumerator>({{profile::kMetre, "m"}, {profile::kMillimetre, "mm"}, {profile::kFoot, "ft"},
                               {profile::kInch, "inch"}, {profile::kPercent, "%"}});
// clang-format on

// clang-format off
constexpr auto kLinearisationModes = std::to_array<Enumerator>({
    {table_values::kLinearisationNone, "|en|none|de|keine|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t},
    {table_values::kLinearisationLinear, "|en|linear|de|linear|es|Lineal|it|lineare|nl|lineair|fr|linear"},
    {table_values::kLinearisationHorizontalCylinder, texts::kHorizontalCyl},
    {table_values::kLinearisationSphere, texts::kSphere},
    {table_values::kLinearisationPyramidBottom, "|en|pyramid bottom|de|Pyramidenboden|es|fondo piram.|it|fondo piramide|nl|pyramide bodem|fr|Fond trapézoï."_t},
    {table_values::kLinearisationConicalBottom, "|en|conical bottom|de|konischer Bod.|es|fondo cónico|it|fondo conico|nl|conische bodem|fr|Fond conique"_t},
    {table_values::kLinearisationAngledBottom, "|en|angled bottom|de|Fl.Schrägboden|es|fondo angulado|it|fondo angolato|nl|hellingbodem|fr|Fond incliné"_t},
    {table_values::kLinearisationByTable, "|en|table|de|Tabelle|es|tabla|it|tabella|nl|tabel|fr|Tableau"},
});
// clang-format on

constexpr auto kEditModes = std::to_array<Enumerator>({
    {table_values::kEditRead, texts::kRead},
    {table_values::kEditManual, texts::kManual},
    {table_values::kEditSemiAutomatic, texts::kSemiAutomatic},
});
constexpr Enumerator kDeleteMode{table_values::kEditDelete, texts::kDelete};

// clang-format off
constexpr auto kTableStates = std::to_array<Enumerator>({
    {table_values::kTableEnabled, "|en|enabled|de|Aktiviert|es|activar|it|abilita|nl|geactiveerd|fr|Activer"},
    {table_values::kTableDisabled, "|en|disabled|de|Deaktiviert|es|desactivar|it|disabilita|nl|gedeactiveerd|fr|Désactiver"_t},
});
// clang-format on

constexpr auto kClearChoices = std::to_array<Enumerator>({
    {0, "|en|keep|de|beibehalten|es|mantener|it|mantieni|nl|houden|fr|Garder"},
    {1, "|en|erase|de|löschen|es|borrar|it|cancella|nl|wissen|fr|Effacer"_t},
    {2, "|en|reset min.|de|Reset Min.|es|borrar min|it|Reset Min.|nl|Reset min.|fr|reset min."},
    {3, "|en|reset max.|de|Reset Max.|es|borrar max|it|Reset Max.|nl|Reset max.|fr|reset max."},
});

constexpr auto kUllageModes = std::to_array<Enumerator>({
    {30001, texts::kLevel},
    {30000, "|en|ullage|de|Leerraum|es|espacio vacio|it|ullage|nl|lege gedeelte|fr|Vol. manquant"},
});

// clang-format off
constexpr auto kErrorHandlings = std::to_array<Enumerator>({
    {selector_values::kErrorHold, texts::kHold},
    {selector_values::kErrorRamp, "|en|ramp %/min|de|Rampe %/min|es|rampa %/min|it|rampa %/min|nl|Steilh. %/min|fr|Rampe %/mn"},
    {selector_values::kErrorCustomerValue, kCustomerSpecificText},  // the customer-specific error value
    {selector_values::kErrorAlarm, texts::kAlarm},
});
// clang-format on

// clang-format off
constexpr auto kLimiterModes = std::to_array<Enumerator>({
    {selector_values::kLimiterOff, texts::kOff},
    {selector_values::kLimiterLow, "|en|low limit|de|Untere Grenze|es|limit inferior|it|soglia inf.|nl|Onderste grens|fr|limite infér."_t},
    {selector_values::kLimiterHigh, "|en|high limit|de|Obere Grenze|es|limit superior|it|soglia sup.|nl|Bovenste grens|fr|limite supér."_t},
    {selector_values::kLimiterLowAndHigh, "|en|low/high limit|de|Unt./Ob.Grenze|es|lim. bajo/alto|it|soglia inf/sup|nl|Grenslimieten|fr|lim. inf./sup."},
});
// clang-format on

// clang-format off
constexpr auto kSimulationModes = std::to_array<Enumerator>({
    {selector_values::kSimulationOff, "|en|sim. off|de|Sim. aus|es|sim, conectada|it|sim. disattiva|nl|sim. off|fr|simul. inact."},
    {selector_values::kSimulationLevel, "|en|sim. level|de|Sim. Füllstand|es|sim, nivel|it|sim. livello|nl|sim. level|fr|simul. Niveau"_t},
    {selector_values::kSimulationVolume, "|en|sim. volume|de|Sim. Volumen|es|sim, volumen|it|sim. volume|nl|sim. volume|fr|simul. Volume"},
});
// clang-format on

// Labels that carry the channel number: three blanks before it, two after it in the English text.
constexpr NumberedLabel kErrorHandlingLabels = text::numbered<kChannels>(texts::kLevelNumberedMenu);
constexpr NumberedLabel kErrorConstantLabels =
    text::numbered<kChannels>("|en|value level   #  |de|Wert Füllstand   #"_t);
constexpr NumberedLabel kErrorRampLabels = text::numbered<kChannels>("|en|ramp level   #  |de|Rampe FST   #");
constexpr NumberedLabel kClearMinMaxLabels = text::numbered<kChannels>("|en|reset level   #  |de|Rücksetzen FST   #"_t);

// A level channel's input is a sensor's distance input or its debug value (items/inputs/
// input_sources.h); channel k's default input is sensor k.
using inputs::debugCode;
using inputs::distanceCode;
using inputs::kNoSourceCode;
constexpr std::int32_t kSensors = families::sensor_channel::family.count;
constexpr auto kSensorTexts =
    text::numbered<kSensors, 96>("|en|sensor #|de|Sensor #|es|sensor #|it|sensore #|nl|sensor #|fr|sonde #");
// "sensor n debug", English only; sensor 10's is written "sensor10 debug", without the blank.
constexpr auto kDebugTexts = [] {
    auto texts = text::numbered<kSensors, 24>("sensor # debug");
    texts[kSensors - 1] = text::ComposedText<24>().append("sensor10 debug");
    return texts;
}();

// The inputs that one value of the list selector LELSSensorValue_k offers: no sensor, the first
// `sensors` sensors, then, where `withDebug`, the debug values of all ten.
struct InputList {
    std::int32_t sensors = 0;
    bool withDebug = false;
};
constexpr auto kInputLists = std::to_array<InputList>({
    {.sensors = 10, .withDebug = true},  // 0
    {.sensors = 0},                      // 1
    {.sensors = 1},                      // 2
    {.sensors = 2},                      // 3
    {.sensors = 5},                      // 4: five level and five sensor blocks
    {.sensors = 10},                     // 5: ten level and ten sensor blocks
    {.sensors = 1},                      // 6
    {.sensors = 0},                      // 7
    {.sensors = 0},                      // 8
    {.sensors = 0},                      // 9
    {.sensors = 5},                      // 10
    {.sensors = 10, .withDebug = true},  // 11
});

// --- unit-bound selections ----------------------------------------------------------------------

// The sensor offset's selection also bounds nF like metres, unlike its neighbour pF (1249).
// clang-format off
constexpr auto kSensorOffsetCases =
    std::to_array<UnitCase>({{profile::kMetre, 999.999}, {profile::kFoot, 3280.84}, {profile::kInch, 39370.0},
                             {profile::kNanofarad, 999.999}});
// clang-format on
constexpr UnitSelection kSensorOffsetLimit{kSensorOffsetCases, 999999.0};
// A table point's level: about 100 m.
constexpr auto kHundredMetres =
    std::to_array<UnitCase>({{profile::kMetre, 100.0}, {profile::kFoot, 328.084}, {profile::kInch, 3937.01}});
constexpr UnitSelection kTableLevelLimit{kHundredMetres, 100000.0};
// A table point's volume.
constexpr auto kTableVolumeCases =
    std::to_array<UnitCase>({{profile::kMetre, 99.999}, {profile::kFoot, 328.081}, {profile::kInch, 3936.97}});
constexpr UnitSelection kTableVolumeLimit{kTableVolumeCases, 99999.0};

// The range of a value by the unit at `unitOffset`, inside the channel's guard: the minimum found
// and set, then the maximum.
void unitRange(VariableForm& v, std::int32_t unitOffset, const UnitSelection& minimum, const UnitSelection& maximum) {
    channels::unitRange(v, guardOf(v), member(v, unitOffset), minimum, maximum);
}

// --- the members' rows --------------------------------------------------------------------------

// The writable floats whose range follows a unit of the channel: the correction values, the tank
// dimensions and full scale, the error value, the simulated values and the limiter's limits.
struct UnitBoundValue {
    std::int32_t offset = 0;
    const char* label = nullptr;
    const NumberedLabel* numberedLabel = nullptr;
    const char* help = nullptr;
    std::optional<double> defaultValue{};
    std::int32_t unitOffset = 0;
    UnitSelection minimum{};
    UnitSelection maximum{};
};
// clang-format off
constexpr auto kUnitBoundValues = std::to_array<UnitBoundValue>({
    {.offset = level_channel::LESensorOffset,
     .label = "|en|correction|de|Korrektur|es|corrección|it|correzione|nl|correctie|fr|correction"_t,
     .help = "|en|will be added to the\u00A0sensor value|de|Wird zum Sensorwert\u00A0korrgiert|es||it||nl||fr|"_t,
     .defaultValue = 0.0, .unitOffset = level_channel::LESensorUnit16,
     .minimum = kSensorOffsetLimit.below(), .maximum = kSensorOffsetLimit},
    {.offset = level_channel::LELevelOffset,
     .label = "|en|offset|de|Füllhöhenkorrekt|es|deriva|it|offset|nl|offset|fr|Correct. niveau"_t,
     .help = "|en|will be added to the\u00A0measured level|de|wird zum gemessennen\u00A0Füllstand addiert"
             "|es|sera añadido\u00A0al nivel medido|it|sara addizionata\u00A0al livello misurato"
             "|nl|zal werd. toegevoegd\u00A0an de gemeten waarde|fr|sera additionnée\u00A0au niveau mesuré"_t,
     .defaultValue = 0.0, .unitOffset = level_channel::LELevelUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LELinTankDiameter,
     .label = "|en|diameter|de|Durchmesser|es|diametro|it|diametro|nl|diameter|fr|Diamètre"_t,
     .defaultValue = 5.0, .unitOffset = level_channel::LEDistanceUnit16, .minimum = channels::kZero, .maximum = kLength},
    {.offset = level_channel::LELinIntermediateLength,
     .label = "|en|intermed. height|de|Zwischenhöhe (H)|es|altura interm.|it|altezza interm.|nl|tussenhoogte|fr|Hauteur intermé."_t,
     .defaultValue = 0.0, .unitOffset = level_channel::LEDistanceUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LELinMaxVolume,
     .label = "|en|max. scale|de|Endwert Messber.|es|máx fondo escala|it|max.valore|nl|eindw.meetbereik|fr|Gamme mes. max."_t,
     .defaultValue = 100.0, .unitOffset = level_channel::LECustomerUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LEValueErrorConstant, .numberedLabel = &kErrorConstantLabels,
     .defaultValue = 0.0, .unitOffset = level_channel::LEOutputValueUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LESimulationValueLevel,
     .label = "|en|sim. level value|de|Sim. Füll. Wert|es|sim valor nivel|it|simul. Livello|nl|sim.waarde niv.|fr|Sim.Niveau"_t,
     .unitOffset = level_channel::LELevelUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LESimulationValueVolume,
     .label = "|en|sim. vol. value|de|Sim. Volumenwert|es|sim valor vol.|it|sim.val. volume|nl|sim.waard.volum.|fr|Simul.Volume",
     .unitOffset = level_channel::LECustomerUnit16, .minimum = kLength.below(), .maximum = kLength},
    // The two limits: both bounded by the level unit alone, not by each other.
    {.offset = level_channel::LEUpperLimiterValue,
     .label = "|en|upper limit|de|Obere Grenze|es|limite superior|it|limite superiore|nl|bovengrens|fr|Limite supérieur"_t,
     .unitOffset = level_channel::LELevelUnit16, .minimum = kLength.below(), .maximum = kLength},
    {.offset = level_channel::LELowerLimiterValue,
     .label = "|en|lower limit|de|Untere Grenze|es|límite inferior|it|limite inferiore|nl|onderste grens|fr|Seuil bas"_t,
     .unitOffset = level_channel::LELevelUnit16, .minimum = kLength.below(), .maximum = kLength},
});
// clang-format on

void unitBoundValue(VariableForm& v, const UnitBoundValue& m) {
    v.handling({Read, Write});
    channels::putLabel(v, m.label, m.numberedLabel);
    if (m.help != nullptr) v.help(m.help);
    v.classes({11}).floatType(true);
    if (m.defaultValue) v.defaultValue(*m.defaultValue);
    v.formats("11.3f", "11.3f");
    unitRange(v, m.unitOffset, m.minimum, m.maximum);
}

// The rates in %/min: fixed ranges; some have the default 0.0.
struct Rate {
    std::int32_t offset = 0;
    const char* label = nullptr;
    const NumberedLabel* numberedLabel = nullptr;
    bool hasDefault = false;
    double minimum = -999999.0;
    double maximum = 999999.0;
};
constexpr auto kRates = std::to_array<Rate>({
    {.offset = level_channel::LEValueErrorRamp, .numberedLabel = &kErrorRampLabels, .hasDefault = true},
    {.offset = level_channel::LEValueNoiseFillingRamp, .label = "|en|noise fill. ramp"},
    {.offset = level_channel::LEPosSpeedLimit, .label = "|en|max. fill. speed", .minimum = 0.0},
    {.offset = level_channel::LENegSpeedLimit, .label = "|en|max. drain speed", .hasDefault = true, .maximum = 0.0},
});

void rate(VariableForm& v, const Rate& r) {
    v.handling({Read, Write});
    channels::putLabel(v, r.label, r.numberedLabel);
    v.classes({11}).constantUnit("|en|%/min").floatType(true);
    if (r.hasDefault) v.defaultValue(0.0);
    v.formats("11.3f", "11.3f").minimum(r.minimum).maximum(r.maximum);
}

// The read-only values shown with the device's number of decimals: the level and the linearised
// value with its measured extremes.
struct DecimalsValue {
    std::int32_t offset = 0;
    const char* label = nullptr;
    double defaultValue = 0.0;
};
constexpr const char* kLevelLabel = "|en|level|de|Füllstand"_t;
constexpr auto kDecimalsValues = std::to_array<DecimalsValue>({
    {.offset = level_channel::LELevelValue, .label = kLevelLabel, .defaultValue = 100.0},
    {.offset = level_channel::LEVolumeValue, .label = kLevelLabel, .defaultValue = 99999.0},
    {.offset = level_channel::LEMaxMeasuredVolume, .label = texts::kMaxValue},
    {.offset = level_channel::LEMinMeasuredVolume, .label = texts::kMinValue},
});

void decimalsValue(VariableForm& v, const DecimalsValue& m) {
    v.label(m.label).classes({9}).handling({Read}).floatType(false).defaultValue(m.defaultValue);
    v.displayFormat(channels::decimalsFormat(v, guardOf(v)));
}

// The empty and full calibration values, alike but for these.
struct CalibrationValue {
    std::int32_t offset = 0;
    const char* label = nullptr;
    const char* help = nullptr;
    double defaultValue = 0.0;
    std::int32_t pollSwitch = 0;  // offsets in the channel's polling items
    std::int32_t pollCheck = 0;
};
constexpr auto kCalibrationValues = std::to_array<CalibrationValue>({
    {.offset = level_channel::LEEmptyValue,
     .label = "|en|empty E|de|Leer E|es|vacio E|it|dist. di vuoto E|nl|leeg E|fr|Vide E",
     .help = "|en|distance membrane\u00A0to min. level|de|Abstand Membran zu\u00A0minimalem Füllstand"
             "|es|distancia membrana\u00A0a min nivel|it|dist.E: da membrana\u00A0a livello zero"
             "|nl|membraanafstand\u00A0tot min. niveau|fr|Distance membrane\u00A0par rap. Niveau mini"_t,
     .defaultValue = 10.0,
     .pollSwitch = level_channel::poll::poll_LEEmptyValue,
     .pollCheck = level_channel::poll::check_poll_LEEmptyValue},
    {.offset = level_channel::LEFullValue,
     .label = "|en|full F|de|Voll F|es|lleno F|it|pieno F|nl|vol F|fr|Plein F",
     .help =
         "|en|span\u00A0max: emptyE - BD|de|Messspanne Maximal:\u00A0Abgleich LeerE-B|es|span \u00A0max: vacioE - BD"
         "|it|campo massimo F:\u00A0(Fmax=E-DB)|nl|max.meetbereik voor\u00A0leegafregeling"
         "|fr|Plage de mesure max:\u00A0Etal. VideE - B"_t,
     .defaultValue = 9.7,
     .pollSwitch = level_channel::poll::poll_LEFullValue,
     .pollCheck = level_channel::poll::check_poll_LEFullValue},
});

// A calibration value: class 9 while it is polled; its range is the channel's calibration limits
// while the channel has level blocks, else 0.0 to 0.0; the polling check runs after every read.
void calibrationValue(VariableForm& v, const CalibrationValue& m) {
    const channels::BlockGuard guard = guardOf(v);
    v.handling({Read, Write}).label(m.label).help(m.help);
    v.resetClasses();
    if (v.value(level_channel::polling.id(v.instance(), m.pollSwitch)) != 0) v.setClass(9);
    v.setClass(11);
    v.floatType(true).defaultValue(m.defaultValue).formats("11.3f", "11.3f");
    v.minimum(guard.holds(v) ? v.value(member(v, level_channel::LEERMinCalibration)) : CDDCommonVariant(0.0));
    v.maximum(guard.holds(v) ? v.value(member(v, level_channel::LEERMaxCalibration)) : CDDCommonVariant(0.0));
    v.postReadActions({level_channel::polling.id(v.instance(), m.pollCheck)});
}

// The limits of the calibration values: read only, unlabelled.
struct CalibrationLimit {
    std::int32_t offset = 0;
    double defaultValue = 0.0;
};
constexpr auto kCalibrationLimits = std::to_array<CalibrationLimit>({
    {.offset = level_channel::LEERMinCalibration, .defaultValue = 0.0},
    {.offset = level_channel::LEERMaxCalibration, .defaultValue = 100.0},
});

void calibrationLimit(VariableForm& v, const CalibrationLimit& m) {
    v.emptyLabel().classes({11}).handling({Read}).floatType(false).defaultValue(m.defaultValue);
    v.displayFormat("11.3f");
}

// The enumerated members without logic of their own.
// clang-format off
constexpr auto kEnums = std::to_array<channels::EnumMember>({
    {.offset = level_channel::LESensorUnit16, .access = channels::Access::Reading, .label = texts::kDistanceUnit,
     .help = texts::kDistanceUnitHelp, .size = 2, .maxEnumIndex = profile::kNoUnit, .enumerators = kSensorUnits},
    {.offset = level_channel::LELevelUnit16,
     .label = "|en|unit level|de|Einh. Füllstand|es|unidad nivel|it|unità livello|nl|niveau eenheid|fr|Unité niveau"_t,
     .size = 2, .defaultValue = profile::kPercent, .enumerators = kLevelUnits},
    {.offset = level_channel::LELinearisation, .label = "|en|type|de|Form|es|tipo|it|tipo|nl|vorm|fr|Forme", .size = 1,
     .defaultValue = 0, .enumerators = kLinearisationModes},
    {.offset = level_channel::LEDistanceUnit16, .label = texts::kDistanceUnit, .help = texts::kDistanceUnitHelp, .size = 2,
     .maxEnumIndex = profile::kInch, .enumerators = sensor::texts::kDistanceUnits},
    {.offset = level_channel::LEStatusTable,
     .label = "|en|status table|de|Status Tabelle|es|tabla estado|it|stato tabella|nl|status tabel|fr|Etat tableau",
     .size = 1, .defaultValue = 1, .enumerators = kTableStates},
    {.offset = level_channel::LESelectUllageMode, .label = "|en|mode|de|Modus|es|modo|it|modo|nl|keuze|fr|Mode", .size = 2,
     .defaultValue = 30001, .enumerators = kUllageModes},
    {.offset = level_channel::LESelectErrorHandling, .numberedLabel = &kErrorHandlingLabels, .size = 1, .defaultValue = 0,
     .enumerators = kErrorHandlings},
    {.offset = level_channel::LEClearMinMaxMeasuredVol, .numberedLabel = &kClearMinMaxLabels, .size = 1, .maxEnumIndex = 3,
     .enumerators = kClearChoices},
    {.offset = level_channel::LESelectLimiterMode,
     .label = "|en|limitation|de|Begrenzung|es|limitación|it|limitazione|nl|begrenzing|fr|Limitation"_t,
     .help = "|en|limitation of level|de|Füllstand Begrenzung|es|limitación de nivel|it|limitazione livello|nl|niveaulimiet|fr|Limite de niveau"_t,
     .size = 1, .maxEnumIndex = 3, .enumerators = kLimiterModes},
    {.offset = level_channel::LESelectSimulationMode,
     .label = "|en|simulation|de|Simulation|es|simulación|it|simulazione|nl|simulatie|fr|Simulation"_t,
     .size = 1, .maxEnumIndex = 2, .enumerators = kSimulationModes},
});
// clang-format on

void enumRow(VariableForm& v, const channels::EnumMember& m) { channels::enumeration(v, m); }

// --- members with logic of their own ------------------------------------------------------------

// The channel's input: the inputs the list selector offers while the channel has level blocks.
void selectSensorInput(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|input|de|Eingang|es|entrada|it|ingresso|nl|Ingang|fr|entrée"_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(distanceCode(v.instance()));
    if (guardOf(v).holds(v)) {
        const CDDCommonVariant& selector = v.value(member(v, level_channel::LELSSensorValue));
        for (std::int32_t s = 0; s < static_cast<std::int32_t>(kInputLists.size()); ++s) {
            if (!(selector == s)) continue;
            const InputList& list = kInputLists[static_cast<std::size_t>(s)];
            v.enumerator(kNoSourceCode, texts::kNoSensor);
            for (std::int32_t n = 1; n <= list.sensors; ++n)
                v.enumerator(distanceCode(n), kSensorTexts[static_cast<std::size_t>(n - 1)].c_str());
            if (list.withDebug)
                for (std::int32_t n = 1; n <= kSensors; ++n)
                    v.enumerator(debugCode(n), kDebugTexts[static_cast<std::size_t>(n - 1)].c_str());
            break;
        }
    }
    v.postWriteActions({ids::avoid_W103});
}

// The list selector of the input: read only, unlabelled, twelve values.
constexpr auto kListSelectorTexts = text::numbered<12, 24>("|en|sensor in l #", 0);
void sensorListSelector(VariableForm& v) {
    v.emptyLabel().classes({11}).handling({Read}).enumType(2, 11);
    for (std::int32_t value = 0; value < 12; ++value)
        v.enumerator(value, kListSelectorTexts[static_cast<std::size_t>(value)].c_str());
}

void sensorValue(VariableForm& v) {
    v.label("|en|distance|de|Distanz|es|distancia|it|distanza|nl|afstand|fr|Distance")
        .classes({9})
        .handling({Read})
        .floatType(false)
        .defaultValue(0.0)
        .displayFormat("11.3f");
}

void zeroPoint(VariableForm& v) {
    v.classes({14})
        .label("empty E|de|Leer E")
        .handling({Read, Write})
        .constantUnit("m")
        .floatType(true)
        .formats("8.3f", "8.3f")
        .minimum(0.0)
        .maximum(999999.0);
}

// Read only; its label is put as the empty text twice.
void unfilteredSensorValue(VariableForm& v) {
    v.classes({9, 14})
        .label("")
        .handling({Read})
        .constantUnit("m")
        .floatType(true)
        .formats("8.3f", "8.3f")
        .minimum(-999999.0)
        .maximum(999999.0);
}

// Writable (write first) only while the channel has level blocks and a linearisation is chosen.
void customerUnit(VariableForm& v) {
    v.resetHandling();
    if (guardOf(v).holds(v) && v.value(member(v, level_channel::LELinearisation)) != table_values::kLinearisationNone) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.label(texts::kCustomerUnit).classes({11}).enumType(2, 0).defaultValue(profile::kPercent);
    quantityUnits(v);
    v.enumerator(kCustomerSpecificUnit, kCustomerSpecificText);
    v.postReadActions({setCustomerUnitLocal(v)}).postEditActions({setCustomerUnitLocal(v)});
}

void linUnitText(VariableForm& v) {
    v.handling({Read, Write}).label(texts::kCustomizedText).classes({11}).stringType(5);
}

// The entry mode; "delete" only while the host is online.
void edit(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|edit|de|Bearbeiten|es|modificar|it|edit|nl|bewerken|fr|Editer")
        .classes({11})
        .enumType(1, table_values::kEditSemiAutomatic);
    enumerators(v, kEditModes);
    if (v.value(ids::is_Online) != 0) v.enumerator(kDeleteMode.value, kDeleteMode.description);
}

// N with the ordinal indicator in Spanish, with the degree sign in Italian.
void tabNumber(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|table no.|de|Tabellen Nummer|es|Nº en la tab|it|N° tabella|nl|tabel nummer|fr|Numéro tableau"_t)
        .classes({11})
        .unsignedType(2, true)
        .formats("2u", "2u")
        .minimum(1)
        .maximum(32);
}

// A table point's level: writable (write first) in manual entry while the channel has level blocks.
void inputLevelManual(VariableForm& v) {
    v.label(
         "|en|input level|de|Eingabe Füllst.|es|introducir nivel|it|Dato livello|nl|invoer niveau|fr|Entrée niveau"_t)
        .classes({11})
        .resetHandling();
    if (guardOf(v).holds(v) && v.value(member(v, level_channel::LEEdit)) == table_values::kEditManual) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.floatType(true).defaultValue(0.0).formats("11.3f", "11.3f");
    unitRange(v, level_channel::LELevelUnit16, channels::kZero, kTableLevelLimit);
}

// A table point's volume: writable (write first) in manual or semi-automatic entry while the
// channel has level blocks.
void inputVolume(VariableForm& v) {
    v.label("|en|input volume|de|Eingabe Volumen|es|introducir vol.|it|Dato volume|nl|invoer volume|fr|entrée volume"_t)
        .classes({11})
        .resetHandling();
    if (guardOf(v).holds(v) && (v.value(member(v, level_channel::LEEdit)) == table_values::kEditManual ||
                                v.value(member(v, level_channel::LEEdit)) == table_values::kEditSemiAutomatic)) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.floatType(true).defaultValue(0.0).formats("11.3f", "11.3f");
    unitRange(v, level_channel::LECustomerUnit16, kTableVolumeLimit.below(), kTableVolumeLimit);
}

// The output unit: the quantity units, the customer-specific unit described by the channel's unit
// text as it is now (read on every request, whatever the block count).
void outputUnit(VariableForm& v) {
    v.handling({Read, Write}).label(texts::kCustomerUnit).classes({11}).enumType(2, profile::kNoUnit);
    quantityUnits(v);
    v.enumeratorShowing(kCustomerSpecificUnit, member(v, level_channel::LELinUnitText));
}

// The 18 flag variables LEVAStandard_k ... LEARTableYValues_k: read only, unlabelled unsigned
// values shown as "0u".
void flag(VariableForm& v) { v.emptyLabel().classes({11}).handling({Read}).unsignedType(2, false).displayFormat("0u"); }

// --- bindings -----------------------------------------------------------------------------------

constexpr auto kOwnBindings = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(level_channel::family, level_channel::LESelectSensorInput, asVariable<selectSensorInput>),
    bindFamily(level_channel::family, level_channel::LESensorValue, asVariable<sensorValue>),
    bindFamily(level_channel::family, level_channel::LECustomerUnit16, asVariable<customerUnit>),
    bindFamily(level_channel::family, level_channel::LELinUnitText, asVariable<linUnitText>),
    bindFamily(level_channel::family, level_channel::LEEdit, asVariable<edit>),
    bindFamily(level_channel::family, level_channel::LETabNumber, asVariable<tabNumber>),
    bindFamily(level_channel::family, level_channel::LEInputLevelManual, asVariable<inputLevelManual>),
    bindFamily(level_channel::family, level_channel::LEInputVolume, asVariable<inputVolume>),
    bindFamily(level_channel::family, level_channel::LEOutputValueUnit16, asVariable<outputUnit>),
    bindFamily(level_channel::family, level_channel::LELSSensorValue, asVariable<sensorListSelector>),
    bindFamily(level_channel::family, level_channel::ZeroPointFromLE_FS_mm, asVariable<zeroPoint>),
    bindFamily(level_channel::family, level_channel::USUnfilterdSensorValue_mm, asVariable<unfilteredSensorValue>),
});

// The rows of each table at their offsets in every channel, then the members of their own and the
// 18 flags.
template <class Row, std::size_t N>
constexpr void bindRows(const std::array<Row, N>& rows, FormFunction<AttributeCalculator, Row> form,
                        std::span<Binding<AttributeCalculator>> into, std::size_t& at) {
    for (const Row& row : rows) into[at++] = bindFamily(level_channel::family, row.offset, form).withRow(row);
}

constexpr std::int32_t kVariablesPerChannel = level_channel::kVariables;

constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kVariablesPerChannel> all{};
    std::size_t at = 0;
    bindRows(kUnitBoundValues, asVariable<unitBoundValue>, all, at);
    bindRows(kRates, asVariable<rate>, all, at);
    bindRows(kDecimalsValues, asVariable<decimalsValue>, all, at);
    bindRows(kCalibrationValues, asVariable<calibrationValue>, all, at);
    bindRows(kCalibrationLimits, asVariable<calibrationLimit>, all, at);
    bindRows(kEnums, asVariable<enumRow>, all, at);
    for (const auto& b : kOwnBindings) all[at++] = b;
    for (std::int32_t o = level_channel::LEVAStandard; o <= level_channel::LEARTableYValues; ++o)
        all[at++] = bindFamily(level_channel::family, o, asVariable<flag>);
    return all;
}();

// Every one of the 62 offsets has exactly one calculator.
constexpr bool coversEveryMemberOnce() {
    std::array<int, kVariablesPerChannel> seen{};
    for (const auto& b : kCalculators) ++seen[static_cast<std::size_t>(level_channel::family.offsetOf(b.first))];
    for (const int count : seen)
        if (count != 1) return false;
    return true;
}
static_assert(coversEveryMemberOnce());

}  // namespace

// The members' validity, conditions and valid at all times alike, is bound in channel_validity.cpp.
const AreaBindings kChannelVariables{"items::level::kChannelVariables", kCalculators, {}, {}};

}  // namespace items::level
