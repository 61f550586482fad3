// The analog-input source variables whose enumerator lists their list selectors choose.
//
// AIInputSource_1 to AIInputSource_20 carry an input-source code: the number by which the device
// names a measured value (no source, a level, a sensor's temperature or distance, a sum or an
// average). On every request the calculator reads the block's list selector AILSInputValue_k once
// and offers the list that its value 0 to 13 chooses; any other value offers nothing. The plain
// AIInputSource does the same with its own selector AILSInputValue, without sums and averages and
// with a numbering of its own instead of the codes.
#include <array>
#include <cstdint>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::analog_input {
namespace {

// --- Input-source codes -----------------------------------------------------------------------

// One measured-value source as the analog-input source variables offer it: its code and its text.
struct InputSourceCode {
    std::int32_t code;
    const char* text;
};

constexpr InputSourceCode kNoSource{0, "|en|none|de|keine Funktion|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t};

// Level channel n: 6496 + 300(n - 1).
constexpr std::array<InputSourceCode, 10> kLevels{{
    {6496, "|en|level 1|de|Füllstand 1|es|nivel 1|it|livello 1|nl|niveau 1|fr|Niveau 1"_t},
    {6796, "|en|level 2|de|Füllstand 2|es|nivel 2|it|livello 2|nl|niveau 2|fr|Niveau 2"_t},
    {7096, "|en|level 3|de|Füllstand 3|es|nivel 3|it|livello 3|nl|niveau 3|fr|Niveau 3"_t},
    {7396, "|en|level 4|de|Füllstand 4|es|nivel 4|it|livello 4|nl|niveau 4|fr|Niveau 4"_t},
    {7696, "|en|level 5|de|Füllstand 5|es|nivel 5|it|livello 5|nl|niveau 5|fr|Niveau 5"_t},
    {7996, "|en|level 6|de|Füllstand 6|es|nivel 6|it|livello 6|nl|niveau 6|fr|Niveau 6"_t},
    {8296, "|en|level 7|de|Füllstand 7|es|nivel 7|it|livello 7|nl|niveau 7|fr|Niveau 7"_t},
    {8596, "|en|level 8|de|Füllstand 8|es|nivel 8|it|livello 8|nl|niveau 8|fr|Niveau 8"_t},
    {8896, "|en|level 9|de|Füllstand 9|es|nivel 9|it|livello 9|nl|niveau 9|fr|Niveau 9"_t},
    {9196, "|en|level 10|de|Füllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10"_t},
}};

// Temperature of sensor channel n: 3496 + 300(n - 1).
constexpr std::array<InputSourceCode, 10> kTemperatures{{
    {3496, "|en|temp. sensor 1|de|Temp. Sensor 1|es|sensor temp 1|it|temp.sensore 1|nl|temp. sensor 1|fr|Temp.sonde 1"},
    {3796, "|en|temp. sensor 2|de|Temp. Sensor 2|es|sensor temp 2|it|temp.sensore 2|nl|temp. sensor 2|fr|Temp.sonde 2"},
    {4096, "|en|temp. sensor 3|de|Temp. Sensor 3|es|sensor temp 3|it|temp.sensore 3|nl|temp. sensor 3|fr|Temp.sonde 3"},
    {4396, "|en|temp. sensor 4|de|Temp. Sensor 4|es|sensor temp 4|it|temp.sensore 4|nl|temp. sensor 4|fr|Temp.sonde 4"},
    {4696, "|en|temp. sensor 5|de|Temp. Sensor 5|es|sensor temp 5|it|temp.sensore 5|nl|temp. sensor 5|fr|Temp.sonde 5"},
    {4996, "|en|temp. sensor 6|de|Temp. Sensor 6|es|sensor temp 6|it|temp.sensore 6|nl|temp. sensor 6|fr|Temp.sonde 6"},
    {5296, "|en|temp. sensor 7|de|Temp. Sensor 7|es|sensor temp 7|it|temp.sensore 7|nl|temp. sensor 7|fr|Temp.sonde 7"},
    {5596, "|en|temp. sensor 8|de|Temp. Sensor 8|es|sensor temp 8|it|temp.sensore 8|nl|temp. sensor 8|fr|Temp.sonde 8"},
    {5896, "|en|temp. sensor 9|de|Temp. Sensor 9|es|sensor temp 9|it|temp.sensore 9|nl|temp. sensor 9|fr|Temp.sonde 9"},
    {6196, "|en|temp. sensor 10|de|Temp. Sensor 10|es|sensor temp 10|it|temp.sensore 10|nl|temp. sensor 10|fr|Temp.sonde 10"},
}};

// Distance of sensor channel n: 3495 + 300(n - 1).
constexpr std::array<InputSourceCode, 10> kDistances{{
    {3495, "|en|Dist. Sensor 1|de|Dist. Sensor 1|es|sensor dist. 1|it|dist.sensore 1|nl|afst. sensor 1|fr|Dist. sonde 1"},
    {3795, "|en|Dist. Sensor 2|de|Dist. Sensor 2|es|sensor dist. 2|it|dist.sensore 2|nl|afst. sensor 2|fr|Dist. sonde 2"},
    {4095, "|en|Dist. Sensor 3|de|Dist. Sensor 3|es|sensor dist. 3|it|dist.sensore 3|nl|afst. sensor 3|fr|Dist. sonde 3"},
    {4395, "|en|Dist. Sensor 4|de|Dist. Sensor 4|es|sensor dist. 4|it|dist.sensore 4|nl|afst. sensor 4|fr|Dist. sonde 4"},
    {4695, "|en|Dist. Sensor 5|de|Dist. Sensor 5|es|sensor dist. 5|it|dist.sensore 5|nl|afst. sensor 5|fr|Dist. sonde 5"},
    {4995, "|en|Dist. Sensor 6|de|Dist. Sensor 6|es|sensor dist. 6|it|dist.sensore 6|nl|afst. sensor 6|fr|Dist. sonde 6"},
    {5295, "|en|Dist. Sensor 7|de|Dist. Sensor 7|es|sensor dist. 7|it|dist.sensore 7|nl|afst. sensor 7|fr|Dist. sonde 7"},
    {5595, "|en|Dist. Sensor 8|de|Dist. Sensor 8|es|sensor dist. 8|it|dist.sensore 8|nl|afst. sensor 8|fr|Dist. sonde 8"},
    {5895, "|en|Dist. Sensor 9|de|Dist. Sensor 9|es|sensor dist. 9|it|dist.sensore 9|nl|afst. sensor 9|fr|Dist. sonde 9"},
    {6195, "|en|Dist. Sensor 10|de|Dist. Sensor 10|es|sensor dist. 10|it|dist.sensore 10|nl|afst. sensor 10|fr|Dist. sonde 10"},
}};

// The summing and averaging blocks of the set-up with five level channels (SV blocks 1-3, slots
// 115-117; AV blocks 1-3, slots 118-120): the first calculation group.
constexpr std::array<InputSourceCode, 6> kFirstGroup{{
    {10895, "sum 1"},
    {10995, "sum 2"},
    {11095, "sum 3"},
    {11195, "average 1"},
    {11295, "average 2"},
    {11395, "average 3"},
}};

// The summing and averaging blocks of the set-up with ten level channels (SX blocks 1-5, slots
// 121-125; AX blocks 1-5, slots 126-130): the second calculation group.
constexpr std::array<InputSourceCode, 10> kSecondGroup{{
    {11545, "sum 1"},
    {11695, "sum 2"},
    {11845, "sum 3"},
    {11995, "sum 4"},
    {12145, "sum 5"},
    {12295, "average 1"},
    {12445, "average 2"},
    {12595, "average 3"},
    {12745, "average 4"},
    {12895, "average 5"},
}};

// --- The fourteen lists -----------------------------------------------------------------------

enum class Calculations { None, FirstGroup, SecondGroup };

// One list: none, levels 1 to `levels`, the calculation results, temperature sensors 1 to
// `sensors`, then distance sensors 1 to `sensors`. The plain AIInputSource offers the same list
// without the calculation results, numbering levels 30200 + n - 1 and the sensors from
// `plainFirstSensor` on (temperatures first, the distances continuing without a gap).
struct SourceList {
    std::size_t levels;
    Calculations calculations;
    std::size_t sensors;
    std::int32_t plainFirstSensor;
};

// Indexed by the list selector's value.
constexpr std::array<SourceList, 14> kSourceLists{{
    {10, Calculations::FirstGroup, 10, 40},  // 0
    {0, Calculations::None, 0, 0},           // 1: none only
    {1, Calculations::None, 1, 2},           // 2
    {2, Calculations::None, 2, 8},           // 3
    {5, Calculations::FirstGroup, 5, 12},    // 4: five level and sensor blocks
    {10, Calculations::SecondGroup, 10, 21}, // 5: ten level and sensor blocks
    {0, Calculations::None, 1, 8},           // 6
    {0, Calculations::None, 2, 13},          // 7
    {2, Calculations::None, 2, 15},          // 8
    {1, Calculations::None, 1, 9},           // 9
    {2, Calculations::None, 2, 20},          // 10
    {2, Calculations::None, 1, 8},           // 11
    {0, Calculations::None, 1, 13},          // 12
    {2, Calculations::None, 1, 20},          // 13
}};

constexpr std::int32_t kPlainFirstLevel = 30200;  // level 1 of AIInputSource; level 10 is 30209

void offer(VariableForm& v, std::span<const InputSourceCode> sources) {
    for (const InputSourceCode& source : sources) v.enumerator(source.code, source.text);
}

void offerCodes(VariableForm& v, const SourceList& list) {
    v.enumerator(kNoSource.code, kNoSource.text);
    offer(v, std::span(kLevels).first(list.levels));
    if (list.calculations == Calculations::FirstGroup) offer(v, kFirstGroup);
    if (list.calculations == Calculations::SecondGroup) offer(v, kSecondGroup);
    offer(v, std::span(kTemperatures).first(list.sensors));
    offer(v, std::span(kDistances).first(list.sensors));
}

void offerPlainNumbers(VariableForm& v, const SourceList& list) {
    v.enumerator(0, kNoSource.text);
    const auto sensors = static_cast<std::int32_t>(list.sensors);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(list.levels); ++n) v.enumerator(kPlainFirstLevel + n, kLevels[n].text);
    for (std::int32_t n = 0; n < sensors; ++n) v.enumerator(list.plainFirstSensor + n, kTemperatures[n].text);
    for (std::int32_t n = 0; n < sensors; ++n) v.enumerator(list.plainFirstSensor + sensors + n, kDistances[n].text);
}

// The selection on the list selector: its current value is read once and compared with 0, 1, ...
// 13 in turn; the first equal value's list is offered, no value 0 to 13 offers nothing.
void offerSelectedList(VariableForm& v, std::int32_t selector, void (*offerList)(VariableForm&, const SourceList&)) {
    CDDCommonVariant selection;
    selection = v.value(selector);
    for (int k = 0; k < static_cast<int>(kSourceLists.size()); ++k) {
        if (selection == k) {
            offerList(v, kSourceLists[k]);
            return;
        }
    }
}

// --- The variables ----------------------------------------------------------------------------

constexpr const char* kSourceLabel = "measured value|de|Messwert|es|valor medida|it|val. Misurato|nl|meetwaarde|fr|Valeur mesurée"_t;
constexpr std::int32_t kAvoidW103 = 10213;          // avoid_W103
constexpr std::int32_t kPlainSource = 7521;         // AIInputSource
constexpr std::int32_t kPlainSelector = 7542;       // AILSInputValue
constexpr std::int32_t kFirstSource = 7522;         // AIInputSource_1
constexpr std::int32_t kLastSource = 7541;          // AIInputSource_20
constexpr std::int32_t kSelectorDistance = 21;      // AILSInputValue_k is AIInputSource_k + 21
constexpr std::int32_t kPlainMaxEnumIndex = 30209;  // the plain numbering's largest value, level 10

// AIInputSource_k: blocks 1 to 10 default to level k, blocks 11 to 20 to no source.
void numberedSource(VariableForm& v) {
    const int k = v.id() - kFirstSource + 1;
    v.classes({14}).label(kSourceLabel).handling({Read, Write});
    v.enumType(2, 0).defaultValue(k <= 10 ? kLevels[k - 1].code : kNoSource.code);
    offerSelectedList(v, v.id() + kSelectorDistance, offerCodes);
    v.postWriteActions({kAvoidW103});
}

// AIInputSource: its own numbering, the largest number as the maximum index, no default.
void plainSource(VariableForm& v) {
    v.classes({14}).label(kSourceLabel).handling({Read, Write});
    v.enumType(2, kPlainMaxEnumIndex);
    offerSelectedList(v, kPlainSelector, offerPlainNumbers);
    v.postWriteActions({kAvoidW103});
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(kPlainSource, &variableCalculator<plainSource>),
    bindEvery<AttributeCalculator>(kFirstSource, kLastSource, 1, &variableCalculator<numberedSource>),
});

}  // namespace

const AreaBindings kSourceSelection{kCalculators, {}, {}};

}  // namespace items::analog_input
