// The 126 variables of each of sensor channels 1-10, the family USVariableSet.
//
// Instance rule: the member at offset j of channel k has the ID 8236 + 188(k - 1) + j. A calculator
// finds its channel from the ID it serves and reads only its own channel's variables and the
// shared items below. What differs between channels, besides the IDs:
//   - the block-count guards compare with 0 in channels 1-5 and with 5 in channels 6-10, except the
//     display-format guards of the two sensor values and the range guards of the reference window,
//     which compare with 0 in every channel (marked where they are used);
//   - channel 2's reaction to a defective temperature sensor defaults to "warning", not "alarm";
//   - nine labels carry the channel number (texts::NumberedLabel);
//   - the action lists name the channel's own methods.
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/sensor/channel_variable_texts.h"

namespace items::sensor {
namespace {

using texts::Enumerator;
using texts::NumberedLabel;

// Items shared by every channel.
constexpr std::int32_t kBlockCount = 8151;  // RBActualNumberOfUSBlocks
constexpr std::int32_t kDecimals = 8087;    // RBNrOfDecimalsUpTo3
constexpr std::int32_t kIsOnline = 11409;   // is_Online
constexpr std::int32_t kAvoidW103 = 10213;  // avoid_W103

constexpr std::int32_t kFirstId = 8236;  // USOperationMode_1
constexpr std::int32_t kStride = 188;
constexpr std::int32_t kChannels = 10;
constexpr std::int32_t kLastChannelFirstId = kFirstId + kStride * (kChannels - 1);

// Offsets of the members other members read.
namespace offset {
constexpr std::int32_t distanceUnit = 16;         // USDistanceUnit16_k
constexpr std::int32_t temperatureUnit = 23;      // USTemperatureUnit16_k
constexpr std::int32_t serviceDistanceUnit = 100; // USDistUnitService16_k
constexpr std::int32_t maxEmpty = 101;            // MaxEmpty_mm_k
constexpr std::int32_t serviceSpeedUnit = 119;    // USDistUnitPerSecService16_k
}  // namespace offset

// A guard that compares with 0 in every channel, also in channels 6-10.
constexpr std::int32_t kAnyBlock = 0;

// Sensor channel k, found from the ID of one of its members.
struct Channel {
    explicit Channel(std::int32_t id) : k((id - kFirstId) / kStride + 1) {}
    std::int32_t k;

    std::int32_t member(std::int32_t offset) const { return kFirstId + kStride * (k - 1) + offset; }
    // The block-count guard: more than 0 sensor blocks in channels 1-5, more than 5 in 6-10.
    std::int32_t threshold() const { return k <= 5 ? 0 : 5; }
    std::int32_t startPolling() const { return 10141 + 3 * (k - 1); }
    std::int32_t postEditClearMinMax() const { return 10142 + 3 * (k - 1); }
    std::int32_t postEditRecordMap() const { return 10143 + 3 * (k - 1); }
};

// ---- Unit-dependent bounds ------------------------------------------------------------------

// A bound chosen by a selection on a unit variable of the channel: the first case whose code
// equals the unit's current value (read once), else the value for any other unit.
struct UnitCase {
    std::int32_t code;
    double bound;
};
struct UnitSelection {
    std::int32_t unitOffset;
    std::array<UnitCase, 4> cases;
    std::size_t caseCount;
    double otherwise;
};

constexpr UnitSelection kDistanceMax{offset::distanceUnit, {{{1010, 999.999}, {1018, 3280.84}, {1013, 999999.0}, {1019, 39370.0}}}, 4, 999999.0};
constexpr UnitSelection kDistanceSignedMin{offset::distanceUnit, {{{1010, -999.999}, {1018, -3280.84}, {1013, -999999.0}, {1019, -39370.0}}}, 4, -999999.0};
constexpr UnitSelection kDistanceZeroMin{offset::distanceUnit, {{{1010, 0.0}, {1018, 0.0}, {1013, 0.0}, {1019, 0.0}}}, 4, 0.0};
constexpr UnitSelection kServiceDistanceMax{offset::serviceDistanceUnit, {{{1013, 999999.0}, {1019, 39370.0}}}, 2, 999999.0};
constexpr UnitSelection kServiceDistanceSignedMin{offset::serviceDistanceUnit, {{{1013, -999999.0}, {1019, -39370.0}}}, 2, -999999.0};
constexpr UnitSelection kServiceDistanceZeroMin{offset::serviceDistanceUnit, {{{1013, 0.0}, {1019, 0.0}}}, 2, 0.0};
constexpr UnitSelection kSpeedMax{offset::serviceSpeedUnit, {{{1062, 999999.0}, {1066, 39370.0}}}, 2, 999999.0};
constexpr UnitSelection kSpeedZeroMin{offset::serviceSpeedUnit, {{{1062, 0.0}, {1066, 0.0}}}, 2, 0.0};
constexpr UnitSelection kTemperatureMin{offset::temperatureUnit, {{{1001, -273.0}, {1002, -459.4}}}, 2, -273.0};
constexpr UnitSelection kTemperatureMax{offset::temperatureUnit, {{{1001, 1000.0}, {1002, 1832.0}}}, 2, 1000.0};

bool enoughBlocks(VariableForm& v, std::int32_t threshold) { return v.value(kBlockCount) > threshold; }

// A bound inside the block-count guard: the selection while the guard holds, else 0.0 without
// reading the unit.
double guardedBound(VariableForm& v, const Channel& ch, std::int32_t threshold, const UnitSelection& selection) {
    if (!enoughBlocks(v, threshold)) return 0.0;
    const CDDCommonVariant& unit = v.value(ch.member(selection.unitOffset));
    for (std::size_t i = 0; i < selection.caseCount; ++i)
        if (unit == selection.cases[i].code) return selection.cases[i].bound;
    return selection.otherwise;
}

// Minimum then maximum, each with its own guard and its own reads.
void guardedRange(VariableForm& v, std::int32_t threshold, const UnitSelection& min, const UnitSelection& max) {
    const Channel ch(v.id());
    v.minimum(guardedBound(v, ch, threshold, min));
    v.maximum(guardedBound(v, ch, threshold, max));
}

using RangeRule = void (*)(VariableForm&);

void distanceRange(VariableForm& v) { guardedRange(v, Channel(v.id()).threshold(), kDistanceZeroMin, kDistanceMax); }
void signedDistanceRange(VariableForm& v) { guardedRange(v, Channel(v.id()).threshold(), kDistanceSignedMin, kDistanceMax); }
void serviceDistanceRange(VariableForm& v) {
    guardedRange(v, Channel(v.id()).threshold(), kServiceDistanceZeroMin, kServiceDistanceMax);
}
// The reference window's guards compare with 0 in every channel.
void referenceWindowRange(VariableForm& v) { guardedRange(v, kAnyBlock, kServiceDistanceZeroMin, kServiceDistanceMax); }
void signedServiceDistanceRange(VariableForm& v) {
    guardedRange(v, Channel(v.id()).threshold(), kServiceDistanceSignedMin, kServiceDistanceMax);
}
void speedRange(VariableForm& v) { guardedRange(v, Channel(v.id()).threshold(), kSpeedZeroMin, kSpeedMax); }
void temperatureRange(VariableForm& v) { guardedRange(v, Channel(v.id()).threshold(), kTemperatureMin, kTemperatureMax); }

// Minimum 0.0 after the distance-unit selection; maximum the channel's current maximum empty
// distance while the guard holds.
void maxEmptyRange(VariableForm& v) {
    const Channel ch(v.id());
    v.minimum(guardedBound(v, ch, ch.threshold(), kDistanceZeroMin));
    if (enoughBlocks(v, ch.threshold())) {
        v.maximum(v.value(ch.member(offset::maxEmpty)));
    } else {
        v.maximum(0.0);
    }
}

// The display format by the device's number of decimals, "11.2f" when the guard fails.
const char* decimalsFormat(VariableForm& v, std::int32_t threshold) {
    if (!enoughBlocks(v, threshold)) return "11.2f";
    const CDDCommonVariant& decimals = v.value(kDecimals);
    if (decimals == 0) return "11.0f";
    if (decimals == 1) return "11.1f";
    if (decimals == 2) return "11.2f";
    if (decimals == 3) return "11.3f";
    return "11.2f";
}

// ---- Member descriptions --------------------------------------------------------------------

// A label: a fixed text, one of the numbered labels, or none (only the empty first text).
struct Label {
    const char* fixed = nullptr;
    const NumberedLabel* numbered = nullptr;
};
constexpr Label noLabel{};
constexpr Label numbered(const NumberedLabel& texts) { return {nullptr, &texts}; }

// The standard orders of the steps before the type.
enum class Order { HandlingFirst, LabelFirst };

struct Classes {
    std::int32_t first;
    std::int32_t second = 0;  // 0: none
};

// A constant bound or default: none, an int or a double.
struct Constant {
    enum Kind { None, Int, Double } kind = None;
    double value = 0.0;
    CDDCommonVariant variant() const {
        return kind == Int ? CDDCommonVariant(static_cast<std::int32_t>(value)) : CDDCommonVariant(value);
    }
};
constexpr Constant none{};
constexpr Constant i(std::int32_t value) { return {Constant::Int, static_cast<double>(value)}; }
constexpr Constant d(double value) { return {Constant::Double, value}; }

enum class Kind { Float, Integer, Unsigned };

// A numeric member: float, integer or unsigned.
struct NumberMember {
    std::int32_t offset;
    Order order;
    bool writable;
    Label label;
    const char* help;
    Classes classes;
    const char* unit;
    Kind kind;
    std::int32_t size;  // integer and unsigned only
    Constant defaultValue;
    const char* display;  // own display format
    const char* edit;     // own edit format, nullptr: the generic one stays
    Constant minimum;
    Constant maximum;
    RangeRule rangeRule;  // a unit-dependent range in place of the constant one
};

// An enumerated member.
struct EnumMember {
    std::int32_t offset;
    bool writable;  // read and write members set their handling first, read-only ones their label
    Label label;
    const char* help;
    std::int32_t classCode;
    std::int32_t size;
    std::int32_t maxEnumIndex;
    Constant defaultValue;
    std::span<const Enumerator> enumerators;
};

constexpr auto HF = Order::HandlingFirst;
constexpr auto LF = Order::LabelFirst;
constexpr bool RW = true;
constexpr bool R = false;
constexpr Classes c9{9};
constexpr Classes c11{11};
constexpr Classes c9and11{9, 11};
constexpr const char* noHelp = nullptr;
constexpr const char* noUnit = nullptr;
constexpr const char* generic = nullptr;  // the generic edit format stays
constexpr RangeRule fixed = nullptr;
constexpr auto F = Kind::Float;
constexpr auto I = Kind::Integer;
constexpr auto U = Kind::Unsigned;
constexpr Label l(const char* text) { return {text, nullptr}; }

constexpr auto kNumbers = std::to_array<NumberMember>({
//   off order  handling label                                   help                        classes  unit        kind size default   display  edit     minimum     maximum     range rule
    {  9, HF, RW, l("|en|range of mapping|de|Bereich Ausblend|es|ajuste del mapa|it|dist. mappa man.|nl|bereik uitwaard.|fr|Plage suppress."),
                                                                  texts::kMapRangeHelp,       c11, noUnit,     F, 0, d(1.0),  "11.3f", "11.3f", none,       none,       maxEmptyRange},
    { 10, HF, R,  l("|en|range of mapping"),                      "|en|input of mapping range", c11, noUnit,   F, 0, none,    "8.3f",  "8.3f",  d(0.0),     d(999999.0), fixed},
    { 15, HF, RW, l("|en|sim value"),                             noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       signedDistanceRange},
    { 19, HF, RW, numbered(texts::kSafetyDistance),               texts::kSafetyDistanceHelp, c11, noUnit,     F, 0, d(0.0),  "11.3f", "11.3f", none,       none,       maxEmptyRange},
    { 22, HF, RW, numbered(texts::kDelaySensor),                  texts::kNoEchoDelayHelp,    c11, "|en|s",    U, 2, i(60),   "4u",    "4u",    i(0),       i(4000),    fixed},
    { 24, LF, R,  l("|en|act. temperature|de|Akt. Temperatur"),   noHelp, c9,  noUnit,        F, 0, none,    "9.1f",  generic, none,       none,       fixed},
    { 25, LF, R,  l("|en|act. temperature"),                      noHelp, c9,  noUnit,        F, 0, none,    "9.1f",  generic, none,       none,       fixed},
    { 26, LF, R,  l("|en|ext. temperature"),                      noHelp, c9,  noUnit,        F, 0, none,    "9.1f",  generic, none,       none,       fixed},
    { 27, LF, R,  l("|en|max. value|de|Max. Wert|es|valor máximo|it|valore max|nl|max.waarde|fr|Valeur max."_t),
                                                                  noHelp, c9,  noUnit,        F, 0, d(-273.0), "9.1f", generic, none,      none,       fixed},
    { 28, LF, R,  l("|en|max. value"),                            noHelp, c9,  noUnit,        F, 0, d(-273.0), "9.1f", generic, none,      none,       fixed},
    { 29, LF, R,  l("|en|min. value|de|Min. Wert|es|valor mínimo|it|valore min|nl|min.waarde|fr|Valeur min."_t),
                                                                  noHelp, c9,  noUnit,        F, 0, d(1000.0), "9.1f", generic, none,      none,       fixed},
    { 30, LF, R,  l("|en|min. value"),                            noHelp, c9,  noUnit,        F, 0, d(1000.0), "9.1f", generic, none,      none,       fixed},
    { 33, LF, R,  l("|en|effective temp"),                        noHelp, c9,  noUnit,        F, 0, none,    "9.1f",  generic, none,       none,       fixed},
    { 34, LF, R,  numbered(texts::kMaxSensorTemperature),         noHelp, c11, noUnit,        F, 0, d(0.0),  "4.1f",  generic, none,       none,       fixed},
    { 35, LF, R,  l("|en|max.temp. sen."),                        noHelp, c11, noUnit,        F, 0, none,    "4.1f",  generic, none,       none,       fixed},
    { 38, HF, RW, l("|en|temp at warn."),                         noHelp, c11, noUnit,        F, 0, none,    "9.1f",  "9.1f",  none,       none,       temperatureRange},
    { 39, HF, RW, l("|en|sensor priority|de|Sensorpriorität|es|prioridad sensor|it|priorità sens.|nl|Sensor priorit.|fr|priorité capteur"_t),
                                                                  noHelp, c11, noUnit,        U, 1, i(1),    "3u",    "3u",    i(1),       i(255),     fixed},
    { 41, LF, R,  numbered(texts::kEchoQuality),                  noHelp, c9,  "|en|dB",      F, 0, d(0.0),  "9.1f",  generic, none,       none,       fixed},
    { 42, HF, RW, l("|en|env. smoothing"),                        noHelp, c11, noUnit,        F, 0, none,    "8.1f",  "8.1f",  none,       none,       serviceDistanceRange},
    { 43, HF, RW, l("|en|SG smoothing"),                          noHelp, c11, noUnit,        F, 0, none,    "8.1f",  "8.1f",  none,       none,       serviceDistanceRange},
    { 44, HF, RW, l("|en|env. stat. down"),                       noHelp, c11, noUnit,        U, 2, none,    "2u",    "2u",    i(0),       i(32),      fixed},
    { 45, HF, RW, l("|en|env. stat. up"),                         noHelp, c11, noUnit,        U, 2, none,    "2u",    "2u",    i(0),       i(32),      fixed},
    { 47, HF, RW, l("|en|minimum S/N"),                           noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 48, HF, RW, l("|en|weight. offset"),                        noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 49, HF, RW, l("|en| FAC/FMC scanr."),                       noHelp, c11, noUnit,        F, 0, none,    "6.1f",  "6.1f",  none,       none,       serviceDistanceRange},
    { 50, LF, R,  l("|en| temp.resistor"),                        noHelp, c9,  "|en|Ohm",     F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    { 51, HF, RW, l("|en|dipping dist."),                         noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
    { 52, HF, RW, l("|en|temp.coefficient"),                      noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(1.0),     d(999999.0), fixed},
    { 53, LF, R,  l("|en|sonic speed"),                           noHelp, c9,  "|en|m/s",     F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    { 55, HF, RW, l("|en|parable window"),                        noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
    { 56, HF, RW, l("|en|gravity window"),                        noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
    { 57, HF, RW, l("|en|min. low pass"),                         noHelp, c11, "|en|s",       F, 0, none,    "11.3f", "11.3f", d(0.0),     d(3600.0),  fixed},
    { 58, HF, RW, l("|en|reference dist"),                        noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       distanceRange},
    { 59, HF, RW, l("|en|ref. window"),                           noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       referenceWindowRange},
    { 61, HF, RW, l("|en|weight.crv.FEF"),                        noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 62, HF, RW, l("|en|max echo FEF"),                          noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 63, HF, RW, l("|en|FEF"),                                   noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 64, HF, RW, l("|en|FEF threshold"),                         noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 65, HF, RW, l("|en|near distance"),                         noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       distanceRange},
    { 66, HF, RW, l("|en|FEF near dist."),                        noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 67, HF, RW, l("|en|far distance"),                          noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       distanceRange},
    { 68, HF, RW, l("|en|FEF far dist."),                         noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 69, LF, R,  l("|en|present FEF"),                           noHelp, c9and11, "|en|dB",  F, 0, none,    "3.1f",  generic, none,       none,       fixed},
    { 70, HF, RW, l("|en|mapping offset"),                        noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 71, HF, RW, l("|en|map scanrate"),                          noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
    { 73, LF, R,  l("|en|average noise"),                         noHelp, c9,  "|en|dB",      F, 0, none,    "3.1f",  generic, none,       none,       fixed},
    { 74, LF, R,  l("|en|cycl. time"),                            noHelp, c9,  "|en|ms",      U, 2, none,    "5u",    generic, none,       none,       fixed},
    { 75, HF, RW, l("|en|noise threshold"),                       noHelp, c11, "|en|dB",      F, 0, none,    "3.1f",  "3.1f",  d(0.0),     d(120.0),   fixed},
    { 77, LF, R,  l("|en|recog.resit.val."),                      noHelp, c9,  "|en|Ohm",     F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    { 78, LF, R,  l("|en|stat.temp/recog"),                       noHelp, c9,  noUnit,        I, 2, none,    "6i",    generic, none,       none,       fixed},
    { 80, HF, RW, l("|en|serv.sen.index"),                        noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 81, HF, RW, l("|en|serv.sen.value"),                        noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 82, HF, RW, l("|en|blocking dist."),                        noHelp, c11, noUnit,        F, 0, d(0.3),  "11.3f", "11.3f", none,       none,       distanceRange},
    { 83, HF, RW, l("|en|frequency mode"),                        noHelp, c11, noUnit,        U, 2, none,    "8u",    "8u",    i(1),       i(3),       fixed},
    { 84, LF, R,  l("|en|used frequency"),                        noHelp, c9,  "|en|Hz",      F, 0, none,    "8.1f",  generic, none,       none,       fixed},
    { 85, HF, RW, l("|en|constant freq."),                        noHelp, c11, "|en|Hz",      F, 0, d(4000.0), "8.1f", "8.1f", d(1000.0),  d(99999.0), fixed},
    { 86, HF, RW, l("|en|reson.stim.freq."),                      noHelp, c11, "|en|Hz",      F, 0, d(2000.0), "8.1f", "8.1f", d(1000.0),  d(99999.0), fixed},
    { 87, LF, R,  l("|en|reson. freq."),                          noHelp, c9,  "|en|Hz",      F, 0, none,    "8.1f",  generic, none,       none,       fixed},
    { 88, LF, R,  l("|en|stat.reson.freq"),                       noHelp, c9,  noUnit,        I, 2, none,    "8i",    generic, none,       none,       fixed},
    // Five debug pairs, an index and a value each; the labels carry 190-194 in every channel.
    { 89, HF, RW, l("|en|index 190"),                             noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 90, HF, RW, l("|en|value 190"),                             noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 91, HF, RW, l("|en|index 191"),                             noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 92, HF, RW, l("|en|value 191"),                             noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 93, HF, RW, l("|en|index 192"),                             noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 94, HF, RW, l("|en|value 192"),                             noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 95, HF, RW, l("|en|index 193"),                             noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 96, HF, RW, l("|en|value 193"),                             noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 97, HF, RW, l("|en|index 194"),                             noHelp, c11, noUnit,        U, 1, none,    "3u",    "3u",    i(0),       i(255),     fixed},
    { 98, HF, RW, l("|en|value 194"),                             noHelp, c11, noUnit,        F, 0, none,    "14.6f", "14.6f", d(-999999.0), d(999999.0), fixed},
    { 99, LF, R,  l("|en|max meas dist"),                         noHelp, c11, noUnit,        F, 0, none,    "11.3f", generic, none,       none,       fixed},
    {101, LF, R,  noLabel,                                        noHelp, c11, noUnit,        F, 0, none,    "11.3f", generic, none,       none,       fixed},
    {102, LF, R,  l("|en|pres. amplitude"),                       noHelp, c9,  "|en|dB",      F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    {103, LF, R,  l("|en|ampl. over map."),                       noHelp, c9,  "|en|dB",      F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    {104, LF, R,  l("|en|amp.ov.weightcrv"),                      noHelp, c9,  "|en|dB",      F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    {105, HF, RW, l("|en|zero distance"),                         noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       signedServiceDistanceRange},
    {106, HF, RW, l("|en|add.sample dist."),                      noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       signedServiceDistanceRange},
    // Six status flags of the channel.
    {108, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {109, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {110, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {111, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {112, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {113, LF, R,  noLabel,                                        noHelp, c11, noUnit,        U, 2, none,    "0u",    generic, none,       none,       fixed},
    {114, LF, R,  l("|en|delay timer"),                           noHelp, c9,  "|en|s",       F, 0, none,    "6.1f",  generic, none,       none,       fixed},
    {115, HF, RW, l("|en|echo found delay"),                      noHelp, c11, "|en|s",       U, 2, none,    "6u",    "6u",    i(0),       i(999999),  fixed},
    {116, HF, RW, l("|en|min. jump delay"),                       noHelp, c11, "|en|s",       U, 2, none,    "6u",    "6u",    i(0),       i(999999),  fixed},
    {117, HF, RW, l("|en|jump delay"),                            noHelp, c11, noUnit,        F, 0, none,    "9.3f",  "9.3f",  none,       none,       speedRange},
    {118, HF, RW, l("|en|echo window"),                           noHelp, c11, noUnit,        F, 0, none,    "6.1f",  "6.1f",  none,       none,       serviceDistanceRange},
    {120, HF, RW, l("|en|merg. echo dist"),                       noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
    {121, HF, RW, l("|en|merging ratio"),                         noHelp, c11, "|en|%",       U, 2, none,    "3u",    "3u",    i(0),       i(100),     fixed},
    {122, HF, RW, l("|en|dead time"),                             noHelp, c11, "|en|s",       U, 2, none,    "5u",    "5u",    i(0),       i(16),      fixed},
    {123, HF, RW, l("|en|max. low pass"),                         noHelp, c11, "|en|s",       F, 0, none,    "11.3f", "11.3f", d(0.0),     d(3600.0),  fixed},
    {124, HF, RW, l("|en|delta at min."),                         noHelp, c11, noUnit,        F, 0, none,    "11.3f", "11.3f", none,       none,       serviceDistanceRange},
});

constexpr auto kEnums = std::to_array<EnumMember>({
//   off  handling label                                          help                          class size maxEnum default enumerators
    {  2, R,  l("|en|detected|de|Detektiert|es|detectado|it|rilevato|nl|Gedetecteerd|fr|détecte"_t),
                                                                 noHelp,                         9, 2, 200,  none, texts::kIdentifiedSensorTypes},
    {  3, R,  l("|en|detected"),                                 noHelp,                         9, 2, 200,  none, texts::kIdentifiedSensorTypesService},
    {  4, RW, l("|en|tank shape|de|Tankgeometrie|es|forma del dep.|it|Forma serbatoio|nl|Tankvorm|fr|Forme réservoir"_t),
                                                                 noHelp,                        11, 2, 0,    i(4), texts::kTankShapes},
    {  5, RW, l("|en|medium property|de|Medium Eigensch.|es|atributo medio|it|caratt.del prod.|nl|produktconstante|fr|Caract. prod."),
                                                                 noHelp,                        11, 1, 0,    i(0), texts::kMediumProperties},
    {  6, RW, l("|en|process cond.|de|Messbedingungen|es|cond. proceso|it|condiz. Processo|nl|proces conditier|fr|Cond. process"),
                                                                 noHelp,                        11, 1, 0,    i(1), texts::kProcessConditions},
    {  7, R,  numbered(texts::kSensorStatus),                    noHelp,                        11, 1, 0,    i(0), texts::kModificationStates},
    {  8, RW, l("|en|check distance|de|Distanz prüfen|es|comprob. dist.|it|Controll. dist.|nl|check afstand|fr|Vérifier dist."_t),
                                                                 noHelp,                        11, 2, 0,    i(0), texts::kDistanceChecks},
    { 11, RW, l("|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping"),
                                                                 noHelp,                        11, 2, 1,    none, texts::kNoYes},
    { 14, RW, l("|en|sim distance"),                             noHelp,                        11, 1, 1,    none, texts::kSimulationModes},
    { 16, RW, l("|en|distance unit|de|Längeneinheit|es|unidades de dist|it|Unità distanza|nl|lengte-eenheid|fr|Unité longueur"_t),
                                                                 texts::kDistanceUnitHelp,      11, 2, 1019, none, texts::kDistanceUnits},
    { 20, RW, numbered(texts::kInSafetyDistance),                noHelp,                        11, 1, 0,    i(1), texts::kSafetyReactions},
    { 21, RW, numbered(texts::kResetSensor),                     noHelp,                        11, 1, 1,    none, texts::kNoYes},
    { 23, RW, l("|en|temperature unit|de|Temperatureinh.|es|unidad temper.|it|unità temp.|nl|temp. eenheid|fr|Unité de Temp."_t),
                                                                 texts::kTemperatureUnitHelp,   11, 2, 1002, none, texts::kTemperatureUnits},
    { 31, RW, l("|en|min/maxT reset"),                           noHelp,                        11, 1, 3,    none, texts::kMinMaxResets},
    { 36, RW, numbered(texts::kOvertemperature),                 noHelp,                        11, 1, 0,    i(1), texts::kTemperatureReactions},
    { 40, RW, l("|en|recognition man.|de|Kennung manuell|es|reconocim manual|it|riconosc.manuale|nl|mauele herkenn.|fr|Reconnais. Manu."),
                                                                 noHelp,                        11, 2, 1,    none, texts::kManualStart},
    { 46, RW, l("|en|weight. curve"),                            noHelp,                        11, 2, 5,    none, texts::kWeightingModes},
    { 54, RW, l("|en|echo detec. type"),                         noHelp,                        11, 2, 5,    none, texts::kRefinementModes},
    { 60, RW, l("|en|first echo sel"),                           noHelp,                        11, 2, 4,    none, texts::kFirstEchoModes},
    { 72, RW, l("|en|noise recog."),                             noHelp,                        11, 2, 1,    none, texts::kEnglishNoYes},
    { 76, R,  l("|en|stored sensor"),                            noHelp,                        11, 2, 18,   none, texts::kStoredSensorTypes},
    { 79, RW, l("|en|service sensor"),                           noHelp,                        11, 2, 1,    none, texts::kEnglishNoYes},
    {100, R,  noLabel,                                           noHelp,                        11, 2, 1019, none, texts::kServiceDistanceUnits},
    {119, R,  noLabel,                                           noHelp,                        11, 2, 1066, none, texts::kServiceSpeedUnits},
});

// Members with an action list, an online-only enumerator or a per-channel default: their
// description here, their own function below.
constexpr EnumMember kOperationMode{0, RW, l("|en|sensor operation|de|Sensorbetrieb|es|tipo sensor|it|operaz.sensore|nl|sensorfunctie|fr|Fonction.sonde"),
                                    noHelp, 11, 1, 0, i(0), texts::kOperationModes};
constexpr EnumMember kDetectionMode{1, RW, l("|en|sensor selection|de|Sensorwahl|es|selección sensor|it|selez.sensore|nl|Sensorkeuze|fr|choix capteur"_t),
                                    noHelp, 11, 2, 0, i(0), texts::kDetectionModes};
constexpr EnumMember kRecordMapLocal{12, RW, l("|en|start mapping|de|Starte Ausblend.|es|emp. Mapeado|it|avvio mappatura|nl|start mapping|fr|Lancer mapping"),
                                     noHelp, 12, 2, 1, none, texts::kNoYes};
constexpr EnumMember kMapStatus{13, RW, l("|en|status|de|Status|es|Estado|it|Status|nl|status|fr|Statut"), noHelp, 11, 2, 2, none, texts::kMapStates};
constexpr EnumMember kClearMinMax{32, RW, l("|en|min/maxT reset"), noHelp, 12, 1, 3, none, texts::kMinMaxResets};
constexpr EnumMember kTemperatureSensorDefect{37, RW, numbered(texts::kDefectTemperatureSensor), noHelp, 11, 1, 0, i(0), texts::kTemperatureReactions};
// Channel 2's own description gives this reaction the default 1 ("warning") where every other
// channel has 0 ("alarm").
constexpr EnumMember kTemperatureSensorDefectChannel2{37, RW, numbered(texts::kDefectTemperatureSensor), noHelp, 11, 1, 0, i(1), texts::kTemperatureReactions};
constexpr EnumMember kDetectionWindow{125, RW, l("|en|detection window|de|Fensterung|es|ventana d detec.|it|finestra di ispz|nl|Detectie venster|fr|Fenêtre détec."_t),
                                      noHelp, 11, 2, 0, i(0), texts::kDetectionWindowStates};

// ---- The forms --------------------------------------------------------------------------------

void putLabel(VariableForm& v, const Label& label) {
    const Channel ch(v.id());
    if (label.numbered != nullptr) {
        v.label((*label.numbered)[static_cast<std::size_t>(ch.k - 1)].c_str());
    } else if (label.fixed != nullptr) {
        v.label(label.fixed);
    } else {
        v.emptyLabel();
    }
}

void putClasses(VariableForm& v, const Classes& classes) {
    if (classes.second == 0) {
        v.classes({classes.first});
    } else {
        v.classes({classes.first, classes.second});
    }
}

void putHandling(VariableForm& v, bool writable) {
    if (writable) {
        v.handling({Read, Write});
    } else {
        v.handling({Read});
    }
}

void number(VariableForm& v, const NumberMember& m) {
    if (m.order == Order::HandlingFirst) {
        putHandling(v, m.writable);
        putLabel(v, m.label);
        if (m.help != nullptr) v.help(m.help);
        putClasses(v, m.classes);
    } else {
        putLabel(v, m.label);
        putClasses(v, m.classes);
        putHandling(v, m.writable);
    }
    if (m.unit != nullptr) v.constantUnit(m.unit);
    const bool hasRange = m.rangeRule != nullptr || m.minimum.kind != Constant::None;
    switch (m.kind) {
        case Kind::Float: v.floatType(hasRange); break;
        case Kind::Integer: v.signedType(m.size, hasRange); break;
        case Kind::Unsigned: v.unsignedType(m.size, hasRange); break;
    }
    if (m.defaultValue.kind != Constant::None) v.defaultValue(m.defaultValue.variant());
    v.displayFormat(m.display);
    if (m.edit != nullptr) v.editFormat(m.edit);
    if (m.rangeRule != nullptr) {
        m.rangeRule(v);
    } else if (hasRange) {
        v.range(m.minimum.variant(), m.maximum.variant());
    }
}

void enumeration(VariableForm& v, const EnumMember& m) {
    if (m.writable) {
        putHandling(v, true);
        putLabel(v, m.label);
        if (m.help != nullptr) v.help(m.help);
        v.classes({m.classCode});
    } else {
        putLabel(v, m.label);
        v.classes({m.classCode});
        putHandling(v, false);
    }
    v.enumType(m.size, m.maxEnumIndex);
    if (m.defaultValue.kind != Constant::None) v.defaultValue(m.defaultValue.variant());
    for (const Enumerator& e : m.enumerators) v.enumerator(e.value, e.description);
}

template <std::size_t Row>
void numberRow(VariableForm& v) {
    number(v, kNumbers[Row]);
}

template <std::size_t Row>
void enumRow(VariableForm& v) {
    enumeration(v, kEnums[Row]);
}

// ---- Members with logic of their own --------------------------------------------------------

// Writing the operation mode starts the channel's polling.
void operationMode(VariableForm& v) {
    enumeration(v, kOperationMode);
    v.postWriteActions({Channel(v.id()).startPolling()});
}

// Writing the detection mode starts the polling, then waits out the errors 103 and 153.
void detectionMode(VariableForm& v) {
    enumeration(v, kDetectionMode);
    v.postWriteActions({Channel(v.id()).startPolling(), kAvoidW103});
}

// The module-side record command; its post-edit method sends it to the device.
void recordMapLocal(VariableForm& v) {
    enumeration(v, kRecordMapLocal);
    v.postEditActions({Channel(v.id()).postEditRecordMap()});
}

// The map status offers "delete mapping" only online.
void mapStatus(VariableForm& v) {
    enumeration(v, kMapStatus);
    if (v.value(kIsOnline) != 0) v.enumerator(texts::kDeleteMapping.value, texts::kDeleteMapping.description);
}

// The reaction to a defective temperature sensor; channel 2 differs in its default.
void temperatureSensorDefect(VariableForm& v) {
    enumeration(v, Channel(v.id()).k == 2 ? kTemperatureSensorDefectChannel2 : kTemperatureSensorDefect);
}

// The module-side min/max reset selector; its post-edit method sends it to the device.
void clearMinMax(VariableForm& v) {
    enumeration(v, kClearMinMax);
    v.postEditActions({Channel(v.id()).postEditClearMinMax()});
}

// The detection window offers "reset" only online.
void detectionWindow(VariableForm& v) {
    enumeration(v, kDetectionWindow);
    if (v.value(kIsOnline) != 0) v.enumerator(texts::kDetectionWindowReset.value, texts::kDetectionWindowReset.description);
}

// The measured distance, shown with the device's number of decimals; its guard compares with 0
// in every channel.
void sensorValue(VariableForm& v) {
    v.label("|en|act. distance|de|akt. Distanz").classes({9}).handling({Read}).floatType(false).defaultValue(0.0);
    v.displayFormat(decimalsFormat(v, kAnyBlock));
}
void sensorValueService(VariableForm& v) {
    v.label("|en|act. distance").classes({9}).handling({Read}).floatType(false);
    v.displayFormat(decimalsFormat(v, kAnyBlock));
}

// The blocking distance as the device reports it, shown with the device's number of decimals.
void blockDistanceReadonly(VariableForm& v) {
    v.label("|en|blocking dist.|de|Blockdistanz|es|dist de bloqueo|it|Dist. di blocco|nl|blokafstand|fr|Distance blocage")
        .classes({11})
        .handling({Read})
        .floatType(false)
        .defaultValue(0.3);
    v.displayFormat(decimalsFormat(v, Channel(v.id()).threshold()));
}

// ---- Bindings -------------------------------------------------------------------------------

// The member at `offset` in all ten channels.
constexpr Binding<AttributeCalculator> everyChannel(std::int32_t memberOffset, AttributeCalculator calculator) {
    return bindEvery<AttributeCalculator>(kFirstId + memberOffset, kLastChannelFirstId + memberOffset, kStride, calculator);
}

template <std::size_t... Rows>
constexpr auto numberBindings(std::index_sequence<Rows...>) {
    return std::array{everyChannel(kNumbers[Rows].offset, &variableCalculator<numberRow<Rows>>)...};
}

template <std::size_t... Rows>
constexpr auto enumBindings(std::index_sequence<Rows...>) {
    return std::array{everyChannel(kEnums[Rows].offset, &variableCalculator<enumRow<Rows>>)...};
}

constexpr auto kOwnBindings = std::to_array<Binding<AttributeCalculator>>({
    everyChannel(0, &variableCalculator<operationMode>),
    everyChannel(1, &variableCalculator<detectionMode>),
    everyChannel(12, &variableCalculator<recordMapLocal>),
    everyChannel(13, &variableCalculator<mapStatus>),
    everyChannel(17, &variableCalculator<sensorValue>),
    everyChannel(18, &variableCalculator<sensorValueService>),
    everyChannel(32, &variableCalculator<clearMinMax>),
    everyChannel(37, &variableCalculator<temperatureSensorDefect>),
    everyChannel(107, &variableCalculator<blockDistanceReadonly>),
    everyChannel(125, &variableCalculator<detectionWindow>),
});

template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<Binding<AttributeCalculator>, A + B + C> joined(const std::array<Binding<AttributeCalculator>, A>& a,
                                                                    const std::array<Binding<AttributeCalculator>, B>& b,
                                                                    const std::array<Binding<AttributeCalculator>, C>& c) {
    std::array<Binding<AttributeCalculator>, A + B + C> all{};
    std::size_t at = 0;
    for (const auto& x : a) all[at++] = x;
    for (const auto& x : b) all[at++] = x;
    for (const auto& x : c) all[at++] = x;
    return all;
}

constexpr auto kCalculators = joined(numberBindings(std::make_index_sequence<kNumbers.size()>()),
                                     enumBindings(std::make_index_sequence<kEnums.size()>()), kOwnBindings);

// Every one of the 126 offsets has exactly one calculator.
constexpr bool coversEveryMemberOnce() {
    std::array<int, 126> seen{};
    for (const auto& b : kCalculators) ++seen[static_cast<std::size_t>(b.first - kFirstId)];
    for (const int count : seen)
        if (count != 1) return false;
    return true;
}
static_assert(kCalculators.size() == 126 && coversEveryMemberOnce());

}  // namespace

const AreaBindings kChannelVariables{kCalculators, {}, {}};

}  // namespace items::sensor
