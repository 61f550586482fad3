#include "items/menus/calculation_blocks.h"

#include <array>

#include "definitions/families/analog_input_block.h"
#include "definitions/families/calculation_block.h"
#include "definitions/families/display_input.h"
#include "definitions/item_ids.h"
#include "items/display/display_modes.h"

namespace items::menus {
namespace {

namespace calculation_block = families::calculation_block;
namespace display_input = families::display_input;

// A calculation block: the input-source code that names it and its input enables, input j's at
// enables.id(j).
struct CalculationBlock {
    std::int32_t code = 0;
    Family enables{};
};

// SV_1-3, AV_1-3, SX_1-5, AX_1-5, in the order the selections compare them.
constexpr std::array<CalculationBlock, 16> calculationBlocks() {
    std::array<CalculationBlock, 16> blocks{};
    std::size_t i = 0;
    for (const calculation_block::Blocks& kind : calculation_block::kKinds)
        for (std::int32_t n = 1; n <= kind.blocks.count; ++n)
            blocks[i++] = {.code = kind.code(n), .enables = kind.enables(n)};
    return blocks;
}
constexpr auto kCalculationBlocks = calculationBlocks();

void addEnables(MenuForm& m, const CalculationBlock& block, Qualifier qualifier) {
    for (std::int32_t j = 1; j <= block.enables.count; ++j) m.item(block.enables.id(j), qualifier);
}

// The display modes that decide which displayed values a block's enables depend on.
using display_modes::kAlternating3x2Values;
using display_modes::kAlternating5x2Values;
using display_modes::kOneValueWithBargraph;

// The source of displayed value n (DYInputnSource_1).
constexpr std::int32_t displaySource(std::int32_t n) {
    return display_input::family.id(n, display_input::DYInputSource_1);
}

// True at the first of displayed values first..last that shows `code` (asked in order).
bool someSourceShows(MenuForm& m, std::int32_t first, std::int32_t last, std::int32_t code) {
    for (std::int32_t n = first; n <= last; ++n)
        if (m.value(displaySource(n)) == code) return true;
    return false;
}

// True when each of displayed values 1..last differs from `code` (asked in order while they do).
bool noSourceUpToShows(MenuForm& m, std::int32_t last, std::int32_t code) {
    for (std::int32_t n = 1; n <= last; ++n)
        if (!(m.value(displaySource(n)) != code)) return false;
    return true;
}

// The block's enables, once: each test covers the displayed values one display mode more uses and
// adds them only when no value of an earlier test shows the block.
void displayedBlockEnables(MenuForm& m, const CalculationBlock& block, Qualifier qualifier) {
    constexpr std::int32_t kDisplayMode = ids::DYDisplayModeWithBargraph_1;
    // Value 1, used in every mode.
    if (m.value(displaySource(1)) == block.code) addEnables(m, block, qualifier);
    // Value 2, used in every mode but one value with bar graph.
    if (m.value(kDisplayMode) != kOneValueWithBargraph && m.value(displaySource(2)) == block.code &&
        m.value(displaySource(1)) != block.code)
        addEnables(m, block, qualifier);
    // Values 3-6, used by the 3x2 and 5x2 alternating modes.
    if ((m.value(kDisplayMode) == kAlternating3x2Values || m.value(kDisplayMode) == kAlternating5x2Values) &&
        someSourceShows(m, 3, 6, block.code) && noSourceUpToShows(m, 2, block.code))
        addEnables(m, block, qualifier);
    // Values 7-10, used by the 5x2 alternating mode alone.
    if (m.value(kDisplayMode) == kAlternating5x2Values && someSourceShows(m, 7, 10, block.code) &&
        noSourceUpToShows(m, 6, block.code))
        addEnables(m, block, qualifier);
}

constexpr auto kAnalogInputBlockLabels =
    text::numbered<families::analog_input_block::family.count>("|en|analog input #|de|Analog Eingang #");

}  // namespace

const char* analogInputBlockLabel(std::int32_t k) {
    return kAnalogInputBlockLabels[static_cast<std::size_t>(k - 1)].c_str();
}

void displaySettingsEntries(MenuForm& m, Qualifier qualifier) {
    m.items({ids::DYDisplayModeWithBargraph_1, ids::DYChangeTime_1}, qualifier);
    for (std::int32_t n = 1; n <= display_input::family.count; ++n)
        m.items({displaySource(n), display_input::family.id(n, display_input::DYInputText_1)}, qualifier);
    m.items({ids::DYBackToHome_1, ids::DYFormatDisplayDecInch_1, ids::RBNrOfDecimalsUpTo3, ids::DYSeparationCharacter_1,
             ids::DYLabelText_1},
            qualifier);
    for (const CalculationBlock& block : kCalculationBlocks) displayedBlockEnables(m, block, qualifier);
}

void analogInputBlockEntries(MenuForm& m, std::int32_t k, Qualifier qualifier) {
    namespace analog_input_block = families::analog_input_block;
    const std::int32_t inputSource = analog_input_block::inputSource(k);
    m.items({inputSource, analog_input_block::outValueShown(k), analog_input_block::outStatusShown(k)}, qualifier);
    const CDDCommonVariant source = m.value(inputSource);
    for (const CalculationBlock& block : kCalculationBlocks) {
        if (!(source == block.code)) continue;
        addEnables(m, block, qualifier);
        break;
    }
}

}  // namespace items::menus
