#include "items/menus/calculation_blocks.h"

#include <array>

namespace items::menus {
namespace {

// A calculation block: its input-source code and its input enables (first ID, stride, count).
struct CalculationBlock {
    std::int32_t code;
    std::int32_t firstEnable;
    std::int32_t stride;
    std::int32_t inputs;
};

// SV_1-3, AV_1-3 (five inputs), SX_1-5, AX_1-5 (ten inputs), in the order the selections compare them.
constexpr std::array<CalculationBlock, 16> calculationBlocks() {
    std::array<CalculationBlock, 16> blocks{};
    std::size_t i = 0;
    for (std::int32_t n = 0; n < 3; ++n) blocks[i++] = {10895 + 100 * n, 7667 + 2 * n, 6, 5};   // SV_n+1
    for (std::int32_t n = 0; n < 3; ++n) blocks[i++] = {11195 + 100 * n, 7668 + 2 * n, 6, 5};   // AV_n+1
    for (std::int32_t n = 0; n < 5; ++n) blocks[i++] = {11545 + 150 * n, 7697 + 2 * n, 10, 10};  // SX_n+1
    for (std::int32_t n = 0; n < 5; ++n) blocks[i++] = {12295 + 150 * n, 7698 + 2 * n, 10, 10};  // AX_n+1
    return blocks;
}
constexpr auto kCalculationBlocks = calculationBlocks();

void addEnables(MenuForm& m, const CalculationBlock& block, Qualifier qualifier) {
    for (std::int32_t j = 0; j < block.inputs; ++j) m.item(block.firstEnable + block.stride * j, qualifier);
}

constexpr std::int32_t kDisplayMode = 8198;  // DYDisplayModeWithBargraph_1
constexpr std::int32_t kOneValueWithBargraph = 30230;
constexpr std::int32_t kThreeTimesTwoValues = 30233;
constexpr std::int32_t kFiveTimesTwoValues = 30234;

// The source of displayed value n (DYInputnSource_1); its customised text is the next ID.
constexpr std::int32_t displaySource(std::int32_t n) { return 8201 + 2 * (n - 1); }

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
    // Value 1, used in every mode.
    if (m.value(displaySource(1)) == block.code) addEnables(m, block, qualifier);
    // Value 2, used in every mode but one value with bar graph.
    if (m.value(kDisplayMode) != kOneValueWithBargraph && m.value(displaySource(2)) == block.code &&
        m.value(displaySource(1)) != block.code)
        addEnables(m, block, qualifier);
    // Values 3-6, used by the 3x2 and 5x2 alternating modes.
    if ((m.value(kDisplayMode) == kThreeTimesTwoValues || m.value(kDisplayMode) == kFiveTimesTwoValues) &&
        someSourceShows(m, 3, 6, block.code) && noSourceUpToShows(m, 2, block.code))
        addEnables(m, block, qualifier);
    // Values 7-10, used by the 5x2 alternating mode alone.
    if (m.value(kDisplayMode) == kFiveTimesTwoValues && someSourceShows(m, 7, 10, block.code) &&
        noSourceUpToShows(m, 6, block.code))
        addEnables(m, block, qualifier);
}

}  // namespace

void displaySettingsEntries(MenuForm& m, Qualifier qualifier) {
    m.items({kDisplayMode, 8199 /* DYChangeTime_1 */}, qualifier);
    for (std::int32_t n = 1; n <= 10; ++n)
        m.items({displaySource(n), displaySource(n) + 1 /* DYInputnText_1 */}, qualifier);
    m.items({8195 /* DYBackToHome_1 */, 8196 /* DYFormatDisplayDecInch_1 */, 8087 /* RBNrOfDecimalsUpTo3 */,
             8197 /* DYSeparationCharacter_1 */, 8200 /* DYLabelText_1 */},
            qualifier);
    for (const CalculationBlock& block : kCalculationBlocks) displayedBlockEnables(m, block, qualifier);
}

void analogInputBlockEntries(MenuForm& m, std::int32_t k, Qualifier qualifier) {
    const std::int32_t inputSource = 7521 + k;  // AIInputSource_k
    m.items({inputSource, 7564 + k /* AIOutValue_AIOut_k */, 7584 + k /* AIOutStatus_AIOut_k */}, qualifier);
    const CDDCommonVariant source = m.value(inputSource);
    for (const CalculationBlock& block : kCalculationBlocks) {
        if (!(source == block.code)) continue;
        addEnables(m, block, qualifier);
        break;
    }
}

}  // namespace items::menus
