// The 62 variables of each of level channels 1-10 (IDs 8362-10115).
//
// Level channel k owns the variables 8362 + 188(k - 1) + offset, offset 0-61, the same set in every
// channel. A member is written once here and finds its channel from the item's ID. The channels
// differ only in:
//   - the IDs of the channel's own variables, polling items and customer-unit method they name;
//   - the block-count guard: channels 1-5 need more than 0 level blocks, channels 6-10 more than 5;
//   - the default input of LESelectSensorInput_k, the code of sensor k;
//   - the channel number in four labels (error handling, error constant, error ramp, reset).
#include <array>
#include <cstdint>
#include <span>

#include "items/areas.h"
#include "items/level/unit_codes.h"
#include "items/forms/form_bindings.h"

namespace items::level {
namespace {

constexpr std::int32_t kChannels = 10;
constexpr std::int32_t kFirstVariable = 8362;  // LESelectSensorInput_1
constexpr std::int32_t kChannelStride = 188;
constexpr std::int32_t kVariablesPerChannel = 62;

// Items every channel shares.
constexpr std::int32_t kLevelBlocks = 8157;   // RBActualNumberOfLEBlocks
constexpr std::int32_t kDecimals = 8087;      // RBNrOfDecimalsUpTo3
constexpr std::int32_t kIsOnline = 11409;     // is_Online
constexpr std::int32_t kAvoidW103 = 10213;    // avoid_W103

// Offsets of the members within a channel.
namespace offset {
constexpr std::int32_t selectSensorInput = 0;
constexpr std::int32_t sensorValue = 1;
constexpr std::int32_t sensorUnit = 2;
constexpr std::int32_t sensorOffset = 3;
constexpr std::int32_t emptyValue = 4;
constexpr std::int32_t fullValue = 5;
constexpr std::int32_t levelUnit = 6;
constexpr std::int32_t levelValue = 7;
constexpr std::int32_t levelOffset = 8;
constexpr std::int32_t linearisation = 9;
constexpr std::int32_t customerUnit = 10;
constexpr std::int32_t linUnitText = 11;
constexpr std::int32_t distanceUnit = 12;
constexpr std::int32_t tankDiameter = 13;
constexpr std::int32_t intermediateLength = 14;
constexpr std::int32_t maxVolume = 15;
constexpr std::int32_t edit = 16;
constexpr std::int32_t statusTable = 17;
constexpr std::int32_t tabNumber = 18;
constexpr std::int32_t inputLevelManual = 19;
constexpr std::int32_t inputVolume = 20;
constexpr std::int32_t ullageMode = 21;
constexpr std::int32_t errorHandling = 22;
constexpr std::int32_t errorConstant = 23;
constexpr std::int32_t errorRamp = 24;
constexpr std::int32_t noiseFillingRamp = 25;
constexpr std::int32_t simulationMode = 26;
constexpr std::int32_t simulationLevel = 27;
constexpr std::int32_t simulationVolume = 28;
constexpr std::int32_t volumeValue = 29;
constexpr std::int32_t maxMeasuredVolume = 30;
constexpr std::int32_t minMeasuredVolume = 31;
constexpr std::int32_t clearMinMax = 32;
constexpr std::int32_t posSpeedLimit = 33;
constexpr std::int32_t negSpeedLimit = 34;
constexpr std::int32_t limiterMode = 35;
constexpr std::int32_t upperLimiter = 36;
constexpr std::int32_t lowerLimiter = 37;
constexpr std::int32_t outputUnit = 38;
constexpr std::int32_t minCalibration = 39;
constexpr std::int32_t maxCalibration = 40;
constexpr std::int32_t sensorListSelector = 41;
constexpr std::int32_t firstFlag = 42;  // LEVAStandard_k ... LEARTableYValues_k: 18 flags
constexpr std::int32_t lastFlag = 59;
constexpr std::int32_t zeroPoint = 60;
constexpr std::int32_t unfilteredSensorValue = 61;
}  // namespace offset

// The channel an item belongs to, found from its ID, with the items outside the set that belong to it.
class LevelChannel {
public:
    explicit LevelChannel(std::int32_t itemId) : index_((itemId - kFirstVariable) / kChannelStride) {}

    std::int32_t number() const { return index_ + 1; }
    std::int32_t index() const { return index_; }
    // The channel's variable at `memberOffset`.
    std::int32_t id(std::int32_t memberOffset) const { return kFirstVariable + kChannelStride * index_ + memberOffset; }

    // Polling of the calibration values: 8 IDs per channel (poll_LEEmptyValue_1 1727, its check
    // method 1730, poll_LEFullValue_1 1731, its check method 1734).
    std::int32_t emptyPollSwitch() const { return 1727 + 8 * index_; }
    std::int32_t emptyPollCheck() const { return 1730 + 8 * index_; }
    std::int32_t fullPollSwitch() const { return 1731 + 8 * index_; }
    std::int32_t fullPollCheck() const { return 1734 + 8 * index_; }
    // SET_LECustomerUnit16_LOCAL_k: 2 IDs per channel.
    std::int32_t setCustomerUnitLocal() const { return 10189 + 2 * index_; }

    // The input code of sensor k, the channel's default input.
    std::int32_t ownSensorCode() const { return 3495 + 300 * index_; }

    // The block-count guard: more level blocks than the channel's threshold (0 for channels 1-5,
    // 5 for channels 6-10). Asks the host at every test.
    bool blocksPresent(VariableForm& v) const { return v.value(kLevelBlocks) > (number() <= 5 ? 0 : 5); }

private:
    std::int32_t index_;
};

// --- tables -------------------------------------------------------------------------------------

struct Enumerator {
    std::int32_t value;
    const char* description;
};

void addEnumerators(VariableForm& v, std::span<const Enumerator> list) {
    for (const Enumerator& e : list) v.enumerator(e.value, e.description);
}

void addEnumerators(VariableForm& v, std::span<const UnitCode> units) {
    for (const UnitCode& unit : units) v.enumerator(unit.code, unit.text);
}

// Units of the sensor distance, in the order offered.
constexpr auto kSensorUnits = std::to_array<Enumerator>({
    {1010, "m"},      {1013, "mm"},      {1018, "ft"},     {1019, "inch"},   {1211, "mA"},     {1342, "%"},
    {1038, "l"},      {1041, "hl"},      {1034, "m3"},     {1035, "dm3"},    {1036, "cm3"},    {1043, "ft3"},
    {1048, "usgal"},  {1049, "i gal"},   {1088, "kg"},     {1092, "t"},      {1094, "lb"},     {1095, "ton"},
    {1138, "mbar"},   {1137, "bar"},     {1149, "mm H2O"}, {1152, "Ft H2O"}, {1146, "In H2O"}, {1130, "Pa"},
    {1136, "hPa"},    {1133, "kPa"},     {1132, "M PA"},   {1141, "psi"},    {1157, "mm Hg"},  {1155, "In Hg"},
    {1139, "torr"},   {1144, "g/cm²"_t}, {1145, "kg/cm²"_t}, {1140, "atm"},  {1249, "pF"},     {1248, "nF"},
    {1997, ""},
    {kCustomerSpecificUnit, kCustomerSpecificText},
});

constexpr auto kDistanceUnits = std::to_array<Enumerator>({{1010, "m"}, {1018, "ft"}, {1013, "mm"}, {1019, "inch"}});

constexpr auto kLevelUnits = std::to_array<Enumerator>({{1010, "m"}, {1013, "mm"}, {1018, "ft"}, {1019, "inch"}, {1342, "%"}});

constexpr auto kLinearisationModes = std::to_array<Enumerator>({
    {0, "|en|none|de|keine|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t},
    {1, "|en|linear|de|linear|es|Lineal|it|lineare|nl|lineair|fr|linear"},
    {20, "|en|horizontal cyl|de|zyl.liegend|es|cilind. horiz.|it|cilind. orizz.|nl|horizont. cyl.|fr|Cyl. horizont."},
    {3, "|en|sphere|de|Kugeltank|es|esfera|it|sfera|nl|sferisch|fr|Sphérique"_t},
    {4, "|en|pyramid bottom|de|Pyramidenboden|es|fondo piram.|it|fondo piramide|nl|pyramide bodem|fr|Fond trapézoï."_t},
    {5, "|en|conical bottom|de|konischer Bod.|es|fondo cónico|it|fondo conico|nl|conische bodem|fr|Fond conique"_t},
    {6, "|en|angled bottom|de|Fl.Schrägboden|es|fondo angulado|it|fondo angolato|nl|hellingbodem|fr|Fond incliné"_t},
    {7, "|en|table|de|Tabelle|es|tabla|it|tabella|nl|tabel|fr|Tableau"},
});

constexpr auto kEditModes = std::to_array<Enumerator>({
    {0, "|en|read|de|lesen|es|leer|it|leggi|nl|lezen|fr|Lire"},
    {240, "|en|manual|de|manuell|es|manual|it|manuale|nl|handmatig|fr|Manuelle"},
    {241, "|en|semi-automatic|de|halbautomat.|es|semiautomatico|it|semi-auto.|nl|half-automat.|fr|Semi-automat."},
});
constexpr Enumerator kDeleteMode{3, "|en|delete|de|Löschen|es|borrar|it|cancella|nl|wissen|fr|Effacer"_t};

constexpr auto kTableStates = std::to_array<Enumerator>({
    {0, "|en|enabled|de|Aktiviert|es|activar|it|abilita|nl|geactiveerd|fr|Activer"},
    {1, "|en|disabled|de|Deaktiviert|es|desactivar|it|disabilita|nl|gedeactiveerd|fr|Désactiver"_t},
});

constexpr auto kClearChoices = std::to_array<Enumerator>({
    {0, "|en|keep|de|beibehalten|es|mantener|it|mantieni|nl|houden|fr|Garder"},
    {1, "|en|erase|de|löschen|es|borrar|it|cancella|nl|wissen|fr|Effacer"_t},
    {2, "|en|reset min.|de|Reset Min.|es|borrar min|it|Reset Min.|nl|Reset min.|fr|reset min."},
    {3, "|en|reset max.|de|Reset Max.|es|borrar max|it|Reset Max.|nl|Reset max.|fr|reset max."},
});

constexpr auto kUllageModes = std::to_array<Enumerator>({
    {30001, "|en|level|de|Füllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"_t},
    {30000, "|en|ullage|de|Leerraum|es|espacio vacio|it|ullage|nl|lege gedeelte|fr|Vol. manquant"},
});

constexpr auto kErrorHandlings = std::to_array<Enumerator>({
    {0, "|en|hold|de|Halten|es|Mantener|it|Ultimo valore|nl|hold|fr|Maintien"},
    {1, "|en|ramp %/min|de|Rampe %/min|es|rampa %/min|it|rampa %/min|nl|Steilh. %/min|fr|Rampe %/mn"},
    {2, kCustomerSpecificText},  // the customer-specific error value
    {3, "|en|alarm|de|Alarm|es|alarma|it|allarme|nl|Alarm|fr|Alarme"},
});

constexpr auto kLimiterModes = std::to_array<Enumerator>({
    {0, "|en|off|de|aus|es|desconectado|it|disattivato|nl|uit|fr|Inactif"},
    {1, "|en|low limit|de|Untere Grenze|es|limit inferior|it|soglia inf.|nl|Onderste grens|fr|limite infér."_t},
    {2, "|en|high limit|de|Obere Grenze|es|limit superior|it|soglia sup.|nl|Bovenste grens|fr|limite supér."_t},
    {3, "|en|low/high limit|de|Unt./Ob.Grenze|es|lim. bajo/alto|it|soglia inf/sup|nl|Grenslimieten|fr|lim. inf./sup."},
});

constexpr auto kSimulationModes = std::to_array<Enumerator>({
    {0, "|en|sim. off|de|Sim. aus|es|sim, conectada|it|sim. disattiva|nl|sim. off|fr|simul. inact."},
    {1, "|en|sim. level|de|Sim. Füllstand|es|sim, nivel|it|sim. livello|nl|sim. level|fr|simul. Niveau"_t},
    {2, "|en|sim. volume|de|Sim. Volumen|es|sim, volumen|it|sim. volume|nl|sim. volume|fr|simul. Volume"},
});

// Labels that carry the channel number: three blanks before it, two after it in the English part.
constexpr auto kErrorHandlingLabels = text::numbered<kChannels>("|en|level   #  |de|Füllstand   #"_t);
constexpr auto kErrorConstantLabels = text::numbered<kChannels>("|en|value level   #  |de|Wert Füllstand   #"_t);
constexpr auto kErrorRampLabels = text::numbered<kChannels>("|en|ramp level   #  |de|Rampe FST   #");
constexpr auto kClearMinMaxLabels = text::numbered<kChannels>("|en|reset level   #  |de|Rücksetzen FST   #"_t);

// Input codes of the sensors and their debug values: sensor n is 3495 + 300(n - 1), its debug
// value two above.
constexpr std::int32_t kNoSensor = 0;
constexpr std::int32_t sensorCode(std::int32_t n) { return 3495 + 300 * (n - 1); }
constexpr std::int32_t debugCode(std::int32_t n) { return sensorCode(n) + 2; }
constexpr std::int32_t kSensors = 10;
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
    std::int32_t sensors;
    bool withDebug;
};
constexpr auto kInputLists = std::to_array<InputList>({
    {10, true},   // 0
    {0, false},   // 1
    {1, false},   // 2
    {2, false},   // 3
    {5, false},   // 4: five level and five sensor blocks
    {10, false},  // 5: ten level and ten sensor blocks
    {1, false},   // 6
    {0, false},   // 7
    {0, false},   // 8
    {0, false},   // 9
    {5, false},   // 10
    {10, true},   // 11
});

// Range limits chosen by a unit: the limit of the listed units, `otherUnits` for every other value.
// Ranges are symmetric (-limit to limit) or start at 0.0.
struct UnitLimit {
    std::int32_t unit;
    double limit;
};
struct UnitScale {
    std::span<const UnitLimit> units;
    double otherUnits;

    // The limit of the first listed unit equal to `unit` (the units are distinct, so the first
    // equal is the only equal one).
    double limitFor(const CDDCommonVariant& unit) const {
        for (const UnitLimit& row : units)
            if (unit == row.unit) return row.limit;
        return otherUnits;
    }
};

// About 1000 m in every length unit; volumes, masses, percent, mm and other codes 999999.0.
constexpr auto kThousandMetres = std::to_array<UnitLimit>({{1010, 999.999}, {1018, 3280.84}, {1019, 39370.0}});
constexpr UnitScale kLengthScale{kThousandMetres, 999999.0};
// The sensor offset's scale also bounds nF (1248) like metres, unlike its neighbour pF (1249).
constexpr auto kSensorOffsetLimits =
    std::to_array<UnitLimit>({{1010, 999.999}, {1018, 3280.84}, {1019, 39370.0}, {1248, 999.999}});
constexpr UnitScale kSensorOffsetScale{kSensorOffsetLimits, 999999.0};
// A table point's level: about 100 m.
constexpr auto kHundredMetres = std::to_array<UnitLimit>({{1010, 100.0}, {1018, 328.084}, {1019, 3937.01}});
constexpr UnitScale kTableLevelScale{kHundredMetres, 100000.0};
// A table point's volume.
constexpr auto kTableVolumeLimits = std::to_array<UnitLimit>({{1010, 99.999}, {1018, 328.081}, {1019, 3936.97}});
constexpr UnitScale kTableVolumeScale{kTableVolumeLimits, 99999.0};

// The display format of a value shown with the device's number of decimals (0-3, else 2).
constexpr auto kDecimalFormats = std::to_array<const char*>({"11.0f", "11.1f", "11.2f", "11.3f"});
constexpr const char* kTwoDecimals = "11.2f";

// --- conditions ---------------------------------------------------------------------------------

enum class RangeStart { Negative, Zero };

// One end of a range that follows a unit: 0.0 while the channel's guard fails (the unit is then
// not read), else the unit's limit, read anew for each end.
CDDCommonVariant unitMinimum(VariableForm& v, const LevelChannel& ch, std::int32_t unitOffset, const UnitScale& scale,
                             RangeStart start) {
    if (!ch.blocksPresent(v)) return 0.0;
    const double limit = scale.limitFor(v.value(ch.id(unitOffset)));
    return start == RangeStart::Negative ? -limit : 0.0;
}
CDDCommonVariant unitMaximum(VariableForm& v, const LevelChannel& ch, std::int32_t unitOffset, const UnitScale& scale) {
    if (!ch.blocksPresent(v)) return 0.0;
    return scale.limitFor(v.value(ch.id(unitOffset)));
}

// The range of index 0 by the unit at `unitOffset`: the minimum found and set, then the maximum.
void unitRange(VariableForm& v, const LevelChannel& ch, std::int32_t unitOffset, const UnitScale& scale,
               RangeStart start = RangeStart::Negative) {
    v.minimum(unitMinimum(v, ch, unitOffset, scale, start));
    v.maximum(unitMaximum(v, ch, unitOffset, scale));
}

// The display format by the device's number of decimals, while the channel's guard holds.
const char* decimalsFormat(VariableForm& v, const LevelChannel& ch) {
    if (!ch.blocksPresent(v)) return kTwoDecimals;
    const CDDCommonVariant& decimals = v.value(kDecimals);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(kDecimalFormats.size()); ++n)
        if (decimals == n) return kDecimalFormats[static_cast<std::size_t>(n)];
    return kTwoDecimals;
}

// --- sensor input -------------------------------------------------------------------------------

// The channel's input: the inputs the list selector offers while the channel has level blocks.
void selectSensorInput(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label("|en|input|de|Eingang|es|entrada|it|ingresso|nl|Ingang|fr|entrée"_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(ch.ownSensorCode());
    if (ch.blocksPresent(v)) {
        const CDDCommonVariant& selector = v.value(ch.id(offset::sensorListSelector));
        for (std::int32_t s = 0; s < static_cast<std::int32_t>(kInputLists.size()); ++s) {
            if (!(selector == s)) continue;
            const InputList& list = kInputLists[static_cast<std::size_t>(s)];
            v.enumerator(kNoSensor, "|en|no sensor|de|kein Sensor|es|sin sensor|it|no sensore|nl|geen sensor|fr|pas de capteur");
            for (std::int32_t n = 1; n <= list.sensors; ++n)
                v.enumerator(sensorCode(n), kSensorTexts[static_cast<std::size_t>(n - 1)].c_str());
            if (list.withDebug)
                for (std::int32_t n = 1; n <= kSensors; ++n)
                    v.enumerator(debugCode(n), kDebugTexts[static_cast<std::size_t>(n - 1)].c_str());
            break;
        }
    }
    v.postWriteActions({kAvoidW103});
}

// The list selector of the input: read only, unlabelled, twelve values.
constexpr auto kListSelectorTexts = text::numbered<12, 24>("|en|sensor in l #", 0);
void sensorListSelector(VariableForm& v) {
    v.emptyLabel().classes({11}).handling({Read}).enumType(2, 11);
    for (std::int32_t value = 0; value < 12; ++value)
        v.enumerator(value, kListSelectorTexts[static_cast<std::size_t>(value)].c_str());
}

// --- sensor value, units and offset -------------------------------------------------------------

constexpr const char* kDistanceUnitLabel =
    "|en|distance unit|de|Längeneinheit|es|unidades de dist|it|Unità distanza|nl|lengte-eenheid|fr|Unité longueur"_t;
constexpr const char* kDistanceUnitHelp =
    "|en|unit for calculation\u00A0of distance|de|Einheit zur Berech-\u00A0nung der Distanz"
    "|es|unidad de cálculo\u00A0de distancia|it|unità di calcolo \u00A0della distanza"
    "|nl|eenheid voor\u00A0afstandsberekening|fr|Unité pour calcul\u00A0de distance"_t;

void sensorValue(VariableForm& v) {
    v.label("|en|distance|de|Distanz|es|distancia|it|distanza|nl|afstand|fr|Distance")
        .classes({9})
        .handling({Read})
        .floatType(false)
        .defaultValue(0.0)
        .displayFormat("11.3f");
}

void sensorUnit(VariableForm& v) {
    v.label(kDistanceUnitLabel).help(kDistanceUnitHelp).classes({11}).handling({Read}).enumType(2, 1997);
    addEnumerators(v, kSensorUnits);
}

void sensorOffset(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label("|en|correction|de|Korrektur|es|corrección|it|correzione|nl|correctie|fr|correction"_t)
        .help("|en|will be added to the\u00A0sensor value|de|Wird zum Sensorwert\u00A0korrgiert|es||it||nl||fr|"_t)
        .classes({11})
        .floatType(true)
        .defaultValue(0.0)
        .formats("11.3f", "11.3f");
    unitRange(v, ch, offset::sensorUnit, kSensorOffsetScale);
}

void distanceUnit(VariableForm& v) {
    v.handling({Read, Write}).label(kDistanceUnitLabel).help(kDistanceUnitHelp).classes({11}).enumType(2, 1019);
    addEnumerators(v, kDistanceUnits);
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

// --- calibration and level ----------------------------------------------------------------------

// The empty and full calibration values alike but for these.
struct CalibrationValue {
    const char* label;
    const char* help;
    double defaultValue;
    std::int32_t (LevelChannel::*pollSwitch)() const;
    std::int32_t (LevelChannel::*pollCheck)() const;
};
constexpr CalibrationValue kEmptyValue{
    "|en|empty E|de|Leer E|es|vacio E|it|dist. di vuoto E|nl|leeg E|fr|Vide E",
    "|en|distance membrane\u00A0to min. level|de|Abstand Membran zu\u00A0minimalem Füllstand"
    "|es|distancia membrana\u00A0a min nivel|it|dist.E: da membrana\u00A0a livello zero"
    "|nl|membraanafstand\u00A0tot min. niveau|fr|Distance membrane\u00A0par rap. Niveau mini"_t,
    10.0, &LevelChannel::emptyPollSwitch, &LevelChannel::emptyPollCheck};
constexpr CalibrationValue kFullValue{
    "|en|full F|de|Voll F|es|lleno F|it|pieno F|nl|vol F|fr|Plein F",
    "|en|span\u00A0max: emptyE - BD|de|Messspanne Maximal:\u00A0Abgleich LeerE-B|es|span \u00A0max: vacioE - BD"
    "|it|campo massimo F:\u00A0(Fmax=E-DB)|nl|max.meetbereik voor\u00A0leegafregeling"
    "|fr|Plage de mesure max:\u00A0Etal. VideE - B"_t,
    9.7, &LevelChannel::fullPollSwitch, &LevelChannel::fullPollCheck};

// A calibration value: class 9 while it is polled; its range is the channel's calibration limits
// while the channel has level blocks, else 0.0 to 0.0; the polling check runs after every read.
template <const CalibrationValue& Value>
void calibrationValue(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(Value.label).help(Value.help);
    v.resetClasses();
    if (v.value((ch.*Value.pollSwitch)()) != 0) v.setClass(9);
    v.setClass(11);
    v.floatType(true).defaultValue(Value.defaultValue).formats("11.3f", "11.3f");
    v.minimum(ch.blocksPresent(v) ? v.value(ch.id(offset::minCalibration)) : CDDCommonVariant(0.0));
    v.maximum(ch.blocksPresent(v) ? v.value(ch.id(offset::maxCalibration)) : CDDCommonVariant(0.0));
    v.postReadActions({(ch.*Value.pollCheck)()});
}

void levelUnit(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|unit level|de|Einh. Füllstand|es|unidad nivel|it|unità livello|nl|niveau eenheid|fr|Unité niveau"_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(1342);
    addEnumerators(v, kLevelUnits);
}

void levelValue(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.label("|en|level|de|Füllstand"_t).classes({9}).handling({Read}).floatType(false).defaultValue(100.0);
    v.displayFormat(decimalsFormat(v, ch));
}

void levelOffset(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label("|en|offset|de|Füllhöhenkorrekt|es|deriva|it|offset|nl|offset|fr|Correct. niveau"_t)
        .help("|en|will be added to the\u00A0measured level|de|wird zum gemessennen\u00A0Füllstand addiert"
              "|es|sera añadido\u00A0al nivel medido|it|sara addizionata\u00A0al livello misurato"
              "|nl|zal werd. toegevoegd\u00A0an de gemeten waarde|fr|sera additionnée\u00A0au niveau mesuré"_t)
        .classes({11})
        .floatType(true)
        .defaultValue(0.0)
        .formats("11.3f", "11.3f");
    unitRange(v, ch, offset::levelUnit, kLengthScale);
}

// The limits of the calibration values: read only, unlabelled.
template <double Default>
void calibrationLimit(VariableForm& v) {
    v.emptyLabel().classes({11}).handling({Read}).floatType(false).defaultValue(Default).displayFormat("11.3f");
}

// --- linearisation ------------------------------------------------------------------------------

void linearisation(VariableForm& v) {
    v.handling({Read, Write}).label("|en|type|de|Form|es|tipo|it|tipo|nl|vorm|fr|Forme").classes({11}).enumType(1, 0).defaultValue(0);
    addEnumerators(v, kLinearisationModes);
}

// Writable (write first) only while the channel has level blocks and a linearisation is chosen.
void customerUnit(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.resetHandling();
    if (ch.blocksPresent(v) && v.value(ch.id(offset::linearisation)) != 0) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.label("|en|customer unit|de|Kundeneinheit|es|unidad. usuario|it|Unità di misura|nl|klanteenheid|fr|Unité utilisat."_t)
        .classes({11})
        .enumType(2, 0)
        .defaultValue(1342);
    addEnumerators(v, kQuantityUnits);
    v.enumerator(kCustomerSpecificUnit, kCustomerSpecificText);
    v.postReadActions({ch.setCustomerUnitLocal()}).postEditActions({ch.setCustomerUnitLocal()});
}

void linUnitText(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|customized text|de|Freitext|es|texto cliente|it|testo libero|nl|vrije text|fr|Texte libre")
        .classes({11})
        .stringType(5);
}

// The tank dimensions and the full-scale value: ranges by a unit of the channel.
struct Dimension {
    const char* label;
    double defaultValue;
    std::int32_t unitOffset;
    RangeStart start;
};
constexpr Dimension kTankDiameter{"|en|diameter|de|Durchmesser|es|diametro|it|diametro|nl|diameter|fr|Diamètre"_t, 5.0,
                                  offset::distanceUnit, RangeStart::Zero};
constexpr Dimension kIntermediateLength{
    "|en|intermed. height|de|Zwischenhöhe (H)|es|altura interm.|it|altezza interm.|nl|tussenhoogte|fr|Hauteur intermé."_t,
    0.0, offset::distanceUnit, RangeStart::Negative};
constexpr Dimension kMaxVolume{
    "|en|max. scale|de|Endwert Messber.|es|máx fondo escala|it|max.valore|nl|eindw.meetbereik|fr|Gamme mes. max."_t,
    100.0, offset::customerUnit, RangeStart::Negative};

template <const Dimension& D>
void dimension(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(D.label).classes({11}).floatType(true).defaultValue(D.defaultValue).formats("11.3f", "11.3f");
    unitRange(v, ch, D.unitOffset, kLengthScale, D.start);
}

// --- linearisation table ------------------------------------------------------------------------

// The entry mode; "delete" only while the host is online.
void edit(VariableForm& v) {
    v.handling({Read, Write}).label("|en|edit|de|Bearbeiten|es|modificar|it|edit|nl|bewerken|fr|Editer").classes({11}).enumType(1, 241);
    addEnumerators(v, kEditModes);
    if (v.value(kIsOnline) != 0) v.enumerator(kDeleteMode.value, kDeleteMode.description);
}

void statusTable(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|status table|de|Status Tabelle|es|tabla estado|it|stato tabella|nl|status tabel|fr|Etat tableau")
        .classes({11})
        .enumType(1, 0)
        .defaultValue(1);
    addEnumerators(v, kTableStates);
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
    const LevelChannel ch(v.id());
    v.label("|en|input level|de|Eingabe Füllst.|es|introducir nivel|it|Dato livello|nl|invoer niveau|fr|Entrée niveau"_t)
        .classes({11})
        .resetHandling();
    if (ch.blocksPresent(v) && v.value(ch.id(offset::edit)) == 240) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.floatType(true).defaultValue(0.0).formats("11.3f", "11.3f");
    unitRange(v, ch, offset::levelUnit, kTableLevelScale, RangeStart::Zero);
}

// A table point's volume: writable (write first) in manual or semi-automatic entry while the
// channel has level blocks.
void inputVolume(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.label("|en|input volume|de|Eingabe Volumen|es|introducir vol.|it|Dato volume|nl|invoer volume|fr|entrée volume"_t)
        .classes({11})
        .resetHandling();
    if (ch.blocksPresent(v) && (v.value(ch.id(offset::edit)) == 240 || v.value(ch.id(offset::edit)) == 241)) {
        v.allow({Write, Read});
    } else {
        v.allow({Read});
    }
    v.floatType(true).defaultValue(0.0).formats("11.3f", "11.3f");
    unitRange(v, ch, offset::customerUnit, kTableVolumeScale);
}

// The linearised value and its measured extremes: read only, shown with the device's decimals.
template <const char* const& Label, double Default>
void linearisedValue(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.label(Label).classes({9}).handling({Read}).floatType(false).defaultValue(Default);
    v.displayFormat(decimalsFormat(v, ch));
}
constexpr const char* kVolumeValueLabel = "|en|level|de|Füllstand"_t;
constexpr const char* kMaxMeasuredLabel = "|en|max. value|de|Max. Wert|es|valor máximo|it|valore max|nl|max.waarde|fr|Valeur max."_t;
constexpr const char* kMinMeasuredLabel = "|en|min. value|de|Min. Wert|es|valor mínimo|it|valore min|nl|min.waarde|fr|Valeur min."_t;

void clearMinMax(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(kClearMinMaxLabels[static_cast<std::size_t>(ch.index())].c_str()).classes({11}).enumType(1, 3);
    addEnumerators(v, kClearChoices);
}

// --- output: ullage, error handling, speed limits, limiter, output unit --------------------------

void ullageMode(VariableForm& v) {
    v.handling({Read, Write}).label("|en|mode|de|Modus|es|modo|it|modo|nl|keuze|fr|Mode").classes({11}).enumType(2, 0).defaultValue(30001);
    addEnumerators(v, kUllageModes);
}

void errorHandling(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(kErrorHandlingLabels[static_cast<std::size_t>(ch.index())].c_str()).classes({11}).enumType(1, 0).defaultValue(0);
    addEnumerators(v, kErrorHandlings);
}

// The value output on an error: its range follows the output unit.
void errorConstant(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label(kErrorConstantLabels[static_cast<std::size_t>(ch.index())].c_str())
        .classes({11})
        .floatType(true)
        .defaultValue(0.0)
        .formats("11.3f", "11.3f");
    unitRange(v, ch, offset::outputUnit, kLengthScale);
}

// The rates in %/min: fixed ranges; some have a default.
struct Rate {
    const char* label;  // null: the channel's numbered ramp label
    bool hasDefault;    // the default is 0.0
    double minimum;
    double maximum;
};
constexpr Rate kErrorRamp{nullptr, true, -999999.0, 999999.0};
constexpr Rate kNoiseFillingRamp{"|en|noise fill. ramp", false, -999999.0, 999999.0};
constexpr Rate kPosSpeedLimit{"|en|max. fill. speed", false, 0.0, 999999.0};
constexpr Rate kNegSpeedLimit{"|en|max. drain speed", true, -999999.0, 0.0};

template <const Rate& R>
void rate(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label(R.label != nullptr ? R.label : kErrorRampLabels[static_cast<std::size_t>(ch.index())].c_str())
        .classes({11})
        .constantUnit("|en|%/min")
        .floatType(true);
    if (R.hasDefault) v.defaultValue(0.0);
    v.formats("11.3f", "11.3f").minimum(R.minimum).maximum(R.maximum);
}

void limiterMode(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|limitation|de|Begrenzung|es|limitación|it|limitazione|nl|begrenzing|fr|Limitation"_t)
        .help("|en|limitation of level|de|Füllstand Begrenzung|es|limitación de nivel|it|limitazione livello|nl|niveaulimiet|fr|Limite de niveau"_t)
        .classes({11})
        .enumType(1, 3);
    addEnumerators(v, kLimiterModes);
}

// The two limits: both bounded by the level unit alone, not by each other.
template <const char* const& Label>
void limiterValue(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(Label).classes({11}).floatType(true).formats("11.3f", "11.3f");
    unitRange(v, ch, offset::levelUnit, kLengthScale);
}
constexpr const char* kUpperLimiterLabel =
    "|en|upper limit|de|Obere Grenze|es|limite superior|it|limite superiore|nl|bovengrens|fr|Limite supérieur"_t;
constexpr const char* kLowerLimiterLabel =
    "|en|lower limit|de|Untere Grenze|es|límite inferior|it|limite inferiore|nl|onderste grens|fr|Seuil bas"_t;

// The output unit: the quantity units, 1995 described by the channel's unit text as it is now
// (read on every request, whatever the block count).
void outputUnit(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write})
        .label("|en|customer unit|de|Kundeneinheit|es|unidad. usuario|it|Unità di misura|nl|klanteenheid|fr|Unité utilisat."_t)
        .classes({11})
        .enumType(2, 1997);
    addEnumerators(v, kQuantityUnits);
    v.enumeratorShowing(kCustomerSpecificUnit, ch.id(offset::linUnitText));
}

// --- simulation ---------------------------------------------------------------------------------

void simulationMode(VariableForm& v) {
    v.handling({Read, Write})
        .label("|en|simulation|de|Simulation|es|simulación|it|simulazione|nl|simulatie|fr|Simulation"_t)
        .classes({11})
        .enumType(1, 2);
    addEnumerators(v, kSimulationModes);
}

template <const char* const& Label, std::int32_t UnitOffset>
void simulationValue(VariableForm& v) {
    const LevelChannel ch(v.id());
    v.handling({Read, Write}).label(Label).classes({11}).floatType(true).formats("11.3f", "11.3f");
    unitRange(v, ch, UnitOffset, kLengthScale);
}
constexpr const char* kSimulatedLevelLabel =
    "|en|sim. level value|de|Sim. Füll. Wert|es|sim valor nivel|it|simul. Livello|nl|sim.waarde niv.|fr|Sim.Niveau"_t;
constexpr const char* kSimulatedVolumeLabel =
    "|en|sim. vol. value|de|Sim. Volumenwert|es|sim valor vol.|it|sim.val. volume|nl|sim.waard.volum.|fr|Simul.Volume";

// --- flags --------------------------------------------------------------------------------------

// The 18 flag variables: read only, unlabelled unsigned values shown as "0u".
void flag(VariableForm& v) { v.emptyLabel().classes({11}).handling({Read}).unsignedType(2, false).displayFormat("0u"); }

// --- bindings -----------------------------------------------------------------------------------

constexpr std::int32_t kLastChannelFirst = kFirstVariable + kChannelStride * (kChannels - 1);

// The member at `memberOffset` in every channel.
constexpr Binding<AttributeCalculator> member(std::int32_t memberOffset, AttributeCalculator calculator) {
    return bindEvery<AttributeCalculator>(kFirstVariable + memberOffset, kLastChannelFirst + memberOffset, kChannelStride,
                                          calculator);
}

constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kVariablesPerChannel> bindings{{
        member(offset::selectSensorInput, &variableCalculator<selectSensorInput>),
        member(offset::sensorValue, &variableCalculator<sensorValue>),
        member(offset::sensorUnit, &variableCalculator<sensorUnit>),
        member(offset::sensorOffset, &variableCalculator<sensorOffset>),
        member(offset::emptyValue, &variableCalculator<calibrationValue<kEmptyValue>>),
        member(offset::fullValue, &variableCalculator<calibrationValue<kFullValue>>),
        member(offset::levelUnit, &variableCalculator<levelUnit>),
        member(offset::levelValue, &variableCalculator<levelValue>),
        member(offset::levelOffset, &variableCalculator<levelOffset>),
        member(offset::linearisation, &variableCalculator<linearisation>),
        member(offset::customerUnit, &variableCalculator<customerUnit>),
        member(offset::linUnitText, &variableCalculator<linUnitText>),
        member(offset::distanceUnit, &variableCalculator<distanceUnit>),
        member(offset::tankDiameter, &variableCalculator<dimension<kTankDiameter>>),
        member(offset::intermediateLength, &variableCalculator<dimension<kIntermediateLength>>),
        member(offset::maxVolume, &variableCalculator<dimension<kMaxVolume>>),
        member(offset::edit, &variableCalculator<edit>),
        member(offset::statusTable, &variableCalculator<statusTable>),
        member(offset::tabNumber, &variableCalculator<tabNumber>),
        member(offset::inputLevelManual, &variableCalculator<inputLevelManual>),
        member(offset::inputVolume, &variableCalculator<inputVolume>),
        member(offset::ullageMode, &variableCalculator<ullageMode>),
        member(offset::errorHandling, &variableCalculator<errorHandling>),
        member(offset::errorConstant, &variableCalculator<errorConstant>),
        member(offset::errorRamp, &variableCalculator<rate<kErrorRamp>>),
        member(offset::noiseFillingRamp, &variableCalculator<rate<kNoiseFillingRamp>>),
        member(offset::simulationMode, &variableCalculator<simulationMode>),
        member(offset::simulationLevel, &variableCalculator<simulationValue<kSimulatedLevelLabel, offset::levelUnit>>),
        member(offset::simulationVolume, &variableCalculator<simulationValue<kSimulatedVolumeLabel, offset::customerUnit>>),
        member(offset::volumeValue, &variableCalculator<linearisedValue<kVolumeValueLabel, 99999.0>>),
        member(offset::maxMeasuredVolume, &variableCalculator<linearisedValue<kMaxMeasuredLabel, 0.0>>),
        member(offset::minMeasuredVolume, &variableCalculator<linearisedValue<kMinMeasuredLabel, 0.0>>),
        member(offset::clearMinMax, &variableCalculator<clearMinMax>),
        member(offset::posSpeedLimit, &variableCalculator<rate<kPosSpeedLimit>>),
        member(offset::negSpeedLimit, &variableCalculator<rate<kNegSpeedLimit>>),
        member(offset::limiterMode, &variableCalculator<limiterMode>),
        member(offset::upperLimiter, &variableCalculator<limiterValue<kUpperLimiterLabel>>),
        member(offset::lowerLimiter, &variableCalculator<limiterValue<kLowerLimiterLabel>>),
        member(offset::outputUnit, &variableCalculator<outputUnit>),
        member(offset::minCalibration, &variableCalculator<calibrationLimit<0.0>>),
        member(offset::maxCalibration, &variableCalculator<calibrationLimit<100.0>>),
        member(offset::sensorListSelector, &variableCalculator<sensorListSelector>),
        member(offset::zeroPoint, &variableCalculator<zeroPoint>),
        member(offset::unfilteredSensorValue, &variableCalculator<unfilteredSensorValue>),
    }};
    // The 18 flags fill the entries after the 44 members above.
    std::size_t at = kVariablesPerChannel - (offset::lastFlag - offset::firstFlag + 1);
    for (std::int32_t o = offset::firstFlag; o <= offset::lastFlag; ++o) bindings[at++] = member(o, &variableCalculator<flag>);
    return bindings;
}();

}  // namespace

// Every member is valid at every moment as far as this part goes: no validity functions here.
const AreaBindings kChannelVariables{kCalculators, {}, {}};

}  // namespace items::level
