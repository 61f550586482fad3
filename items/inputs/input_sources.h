// The input-source codes: the numbers by which the device names a measured value that an
// analog-input block, a display input or a level channel takes as its source (no source, a level,
// a sensor's distance, temperature or debug input, a sum or an average), and the fourteen lists of
// sources that a list selector's value 0-13 offers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/families/calculation_block.h"
#include "items/forms/variable_form.h"
#include "items/texts/input_sources.h"

namespace items::inputs {

inline constexpr std::int32_t kNoSourceCode = 0;
// Level channel n, and sensor channel n's distance, temperature and debug input: 300 apart per n.
constexpr std::int32_t levelCode(std::int32_t n) { return 6496 + 300 * (n - 1); }
constexpr std::int32_t distanceCode(std::int32_t n) { return 3495 + 300 * (n - 1); }
constexpr std::int32_t temperatureCode(std::int32_t n) { return 3496 + 300 * (n - 1); }
constexpr std::int32_t debugCode(std::int32_t n) { return 3497 + 300 * (n - 1); }

// The calculation blocks a list offers: none, the blocks of five inputs (sums and averages 1-3) or
// those of ten inputs (sums and averages 1-5).
struct Calculations {
    const families::calculation_block::Blocks* sums = nullptr;
    const families::calculation_block::Blocks* averages = nullptr;
    std::int32_t count = 0;
};
inline constexpr Calculations kNoCalculations{};
inline constexpr Calculations kCalculationsOfFive{.sums = &families::calculation_block::kSumsOfFive,
                                                  .averages = &families::calculation_block::kAveragesOfFive,
                                                  .count = families::calculation_block::kSumsOfFive.blocks.count};
inline constexpr Calculations kCalculationsOfTen{.sums = &families::calculation_block::kSumsOfTen,
                                                 .averages = &families::calculation_block::kAveragesOfTen,
                                                 .count = families::calculation_block::kSumsOfTen.blocks.count};

// One list, in this order: no source, levels 1 to `levels`, the sums, the averages, the
// temperatures of sensors 1 to `sensors`, then their distances.
struct SourceList {
    std::int32_t levels = 0;
    const Calculations* calculations = &kNoCalculations;
    std::int32_t sensors = 0;
};

// Indexed by the list selector's value.
inline constexpr std::array<SourceList, 14> kSourceLists{{
    {.levels = 10, .calculations = &kCalculationsOfFive, .sensors = 10},  // 0
    {},                                                                   // 1: no source only
    {.levels = 1, .sensors = 1},                                          // 2
    {.levels = 2, .sensors = 2},                                          // 3
    {.levels = 5, .calculations = &kCalculationsOfFive, .sensors = 5},    // 4: five level and sensor blocks
    {.levels = 10, .calculations = &kCalculationsOfTen, .sensors = 10},   // 5: ten level and sensor blocks
    {.sensors = 1},                                                       // 6
    {.sensors = 2},                                                       // 7
    {.levels = 2, .sensors = 2},                                          // 8
    {.levels = 1, .sensors = 1},                                          // 9
    {.levels = 2, .sensors = 2},                                          // 10
    {.levels = 2, .sensors = 1},                                          // 11: levels 1 and 2, sensor 1 only
    {.sensors = 1},                                                       // 12
    {.levels = 2, .sensors = 1},                                          // 13: levels 1 and 2, sensor 1 only
}};

// The texts of the levels, sums and averages, the same wherever they are offered.
inline constexpr std::array<const char*, 10> kLevelTexts = {
    texts::kLevel1, texts::kLevel2, texts::kLevel3, texts::kLevel4, texts::kLevel5,
    texts::kLevel6, texts::kLevel7, texts::kLevel8, texts::kLevel9, texts::kLevel10,
};
inline constexpr auto kSumTexts = text::numbered<5, 16>("sum #");
inline constexpr auto kAverageTexts = text::numbered<5, 16>("average #");

// The distance texts of sensors 1-10: sensors 1-9 the same wherever they are offered, sensor 10's
// text the area's own.
constexpr std::array<const char*, 10> distanceTexts(const char* sensor10) {
    return {texts::kDistSensor1, texts::kDistSensor2, texts::kDistSensor3, texts::kDistSensor4, texts::kDistSensor5,
            texts::kDistSensor6, texts::kDistSensor7, texts::kDistSensor8, texts::kDistSensor9, sensor10};
}

// The texts of sensors 1-10, which differ between the areas that offer them.
struct SensorTexts {
    std::span<const char* const, 10> temperatures;
    std::span<const char* const, 10> distances;
};

// Offers the sources of `list` as enumerators, code and text, in the list's order.
inline void offerSources(VariableForm& v, const SourceList& list, const SensorTexts& sensors) {
    v.enumerator(kNoSourceCode, texts::kNone);
    for (std::int32_t n = 1; n <= list.levels; ++n)
        v.enumerator(levelCode(n), kLevelTexts[static_cast<std::size_t>(n - 1)]);
    const Calculations& calculations = *list.calculations;
    for (std::int32_t n = 1; n <= calculations.count; ++n)
        v.enumerator(calculations.sums->code(n), kSumTexts[static_cast<std::size_t>(n - 1)].c_str());
    for (std::int32_t n = 1; n <= calculations.count; ++n)
        v.enumerator(calculations.averages->code(n), kAverageTexts[static_cast<std::size_t>(n - 1)].c_str());
    for (std::int32_t n = 1; n <= list.sensors; ++n)
        v.enumerator(temperatureCode(n), sensors.temperatures[static_cast<std::size_t>(n - 1)]);
    for (std::int32_t n = 1; n <= list.sensors; ++n)
        v.enumerator(distanceCode(n), sensors.distances[static_cast<std::size_t>(n - 1)]);
}

// The list a selector chooses: its current value is read once and compared with 0, 1, ...
// `count` - 1 in turn; the first equal index, or `count` when no index is equal.
inline std::size_t selectedList(VariableForm& v, std::int32_t selector, std::size_t count) {
    CDDCommonVariant selection;
    selection = v.value(selector);
    for (std::size_t k = 0; k < count; ++k)
        if (selection == CDDCommonVariant(static_cast<std::int32_t>(k))) return k;
    return count;
}

}  // namespace items::inputs
