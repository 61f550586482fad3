// The analog-input source variables whose enumerator lists their list selectors choose.
//
// AIInputSource_1 to AIInputSource_20 carry an input-source code: the number by which the device
// names a measured value (no source, a level, a sensor's temperature or distance, a sum or an
// average; items/inputs/input_sources.h). On every request the calculator reads the block's list
// selector AILSInputValue_k once and offers the list that its value 0 to 13 chooses; any other value
// offers nothing. The plain AIInputSource does the same with its own selector AILSInputValue,
// without sums and averages and with a numbering of its own instead of the codes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/inputs/input_sources.h"
#include "items/texts/input_sources.h"

namespace items::analog_input {
namespace {

namespace analog_input_block = families::analog_input_block;
using inputs::kSourceLists;
using inputs::SourceList;

// --- The sensors' texts -----------------------------------------------------------------------

constexpr std::array<const char*, 10> kTemperatureTexts = {
    texts::kTempSensor1,
    texts::kTempSensor2,
    texts::kTempSensor3,
    "|en|temp. sensor 4|de|Temp. Sensor 4|es|sensor temp 4|it|temp.sensore 4|nl|temp. sensor 4|fr|Temp.sonde 4",
    "|en|temp. sensor 5|de|Temp. Sensor 5|es|sensor temp 5|it|temp.sensore 5|nl|temp. sensor 5|fr|Temp.sonde 5",
    "|en|temp. sensor 6|de|Temp. Sensor 6|es|sensor temp 6|it|temp.sensore 6|nl|temp. sensor 6|fr|Temp.sonde 6",
    "|en|temp. sensor 7|de|Temp. Sensor 7|es|sensor temp 7|it|temp.sensore 7|nl|temp. sensor 7|fr|Temp.sonde 7",
    "|en|temp. sensor 8|de|Temp. Sensor 8|es|sensor temp 8|it|temp.sensore 8|nl|temp. sensor 8|fr|Temp.sonde 8",
    "|en|temp. sensor 9|de|Temp. Sensor 9|es|sensor temp 9|it|temp.sensore 9|nl|temp. sensor 9|fr|Temp.sonde 9",
    "|en|temp. sensor 10|de|Temp. Sensor 10|es|sensor temp 10|it|temp.sensore 10|nl|temp. sensor 10|fr|Temp.sonde 10",
};

constexpr auto kDistanceTexts = inputs::distanceTexts(
    "|en|Dist. Sensor 10|de|Dist. Sensor 10|es|sensor dist. 10|it|dist.sensore 10|nl|afst. sensor 10|fr|Dist. sonde "
    "10");

constexpr inputs::SensorTexts kSensorTexts{.temperatures = kTemperatureTexts, .distances = kDistanceTexts};

// --- The plain AIInputSource's numbering ------------------------------------------------------

// Without the calculation results, levels numbered 30200 + n - 1 and the sensors from the list's
// first sensor number on (temperatures first, the distances continuing without a gap).
constexpr std::int32_t kPlainFirstLevel = 30200;    // level 1 of AIInputSource; level 10 is 30209
constexpr std::int32_t kPlainMaxEnumIndex = 30209;  // the plain numbering's largest value, level 10

// The number of temperature sensor 1 in list k, by the list selector's value.
constexpr std::array<std::int32_t, kSourceLists.size()> kPlainFirstSensor = {40, 0,  2, 8,  12, 21, 8,
                                                                             13, 15, 9, 20, 8,  13, 20};

void offerPlainNumbers(VariableForm& v, std::size_t k) {
    const SourceList& list = kSourceLists[k];
    const std::int32_t firstSensor = kPlainFirstSensor[k];
    v.enumerator(0, texts::kNone);
    for (std::int32_t n = 0; n < list.levels; ++n)
        v.enumerator(kPlainFirstLevel + n, inputs::kLevelTexts[static_cast<std::size_t>(n)]);
    for (std::int32_t n = 0; n < list.sensors; ++n)
        v.enumerator(firstSensor + n, kTemperatureTexts[static_cast<std::size_t>(n)]);
    for (std::int32_t n = 0; n < list.sensors; ++n)
        v.enumerator(firstSensor + list.sensors + n, kDistanceTexts[static_cast<std::size_t>(n)]);
}

// --- The variables ----------------------------------------------------------------------------

constexpr const char* kSourceLabel =
    "measured value|de|Messwert|es|valor medida|it|val. Misurato|nl|meetwaarde|fr|Valeur mesurée"_t;

// AIInputSource_k: blocks 1 to 10 default to level k, blocks 11 to 20 to no source.
void numberedSource(VariableForm& v) {
    const std::int32_t k = v.instance();
    v.classes({14}).label(kSourceLabel).handling({Read, Write});
    v.enumType(2, 0).defaultValue(k <= 10 ? inputs::levelCode(k) : inputs::kNoSourceCode);
    const std::size_t list = inputs::selectedList(v, analog_input_block::inputSelector(k), kSourceLists.size());
    if (list < kSourceLists.size()) inputs::offerSources(v, kSourceLists[list], kSensorTexts);
    v.postWriteActions({ids::avoid_W103});
}

// AIInputSource: its own numbering, the largest number as the maximum index, no default.
void plainSource(VariableForm& v) {
    v.classes({14}).label(kSourceLabel).handling({Read, Write});
    v.enumType(2, kPlainMaxEnumIndex);
    const std::size_t list = inputs::selectedList(v, ids::AILSInputValue, kSourceLists.size());
    if (list < kSourceLists.size()) offerPlainNumbers(v, list);
    v.postWriteActions({ids::avoid_W103});
}

// clang-format off
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::AIInputSource, asVariable<plainSource>),
    bindEvery(analog_input_block::inputSource(1), analog_input_block::inputSource(analog_input_block::family.count), 1, asVariable<numberedSource>),
});
// clang-format on

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::AIInputSource, ids::AIInputSource_20),
});

}  // namespace

const AreaBindings kSourceSelection{"items::analog_input::kSourceSelection", kCalculators, kAlwaysValid, {}};

}  // namespace items::analog_input
