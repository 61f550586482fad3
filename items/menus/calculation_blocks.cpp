#include "items/menus/calculation_blocks.h"

#include <array>

#include "definitions/families/analog_input_block.h"
#include "definitions/item_ids.h"

namespace items::menus {
namespace {

// A calculation block: the input-source code that names it and its input enables, input j's at
// enables.id(j).
struct CalculationBlock {
    std::int32_t code = 0;
    Family enables{};
};

// The summing and averaging blocks SV/AV 1-3 (five inputs) and SX/AX 1-5 (ten inputs): the first
// input's enable of every block, block after block, and the enables of one block's inputs.
constexpr Family kSVBlocks{ids::SVInput1Enable_1, ids::SVInput1Enable_2 - ids::SVInput1Enable_1, 3};
constexpr Family kAVBlocks{ids::AVInput1Enable_1, ids::AVInput1Enable_2 - ids::AVInput1Enable_1, 3};
constexpr Family kSXBlocks{ids::SXInput1Enable_1, ids::SXInput1Enable_2 - ids::SXInput1Enable_1, 5};
constexpr Family kAXBlocks{ids::AXInput1Enable_1, ids::AXInput1Enable_2 - ids::AXInput1Enable_1, 5};
constexpr std::int32_t kFiveInputStride = ids::SVInput2Enable_1 - ids::SVInput1Enable_1;
constexpr std::int32_t kTenInputStride = ids::SXInput2Enable_1 - ids::SXInput1Enable_1;

// A kind of block: its blocks, the input-source code of its block 1 (the codes of its blocks lie
// codeStep apart) and its inputs' enables, `inputStride` apart.
struct BlockKind {
    Family blocks;
    std::int32_t firstCode;
    std::int32_t codeStep;
    std::int32_t inputStride;
    std::int32_t inputs;
};
constexpr std::array<BlockKind, 4> kBlockKinds = {{
    {.blocks = kSVBlocks, .firstCode = 10895, .codeStep = 100, .inputStride = kFiveInputStride, .inputs = 5},
    {.blocks = kAVBlocks, .firstCode = 11195, .codeStep = 100, .inputStride = kFiveInputStride, .inputs = 5},
    {.blocks = kSXBlocks, .firstCode = 11545, .codeStep = 150, .inputStride = kTenInputStride, .inputs = 10},
    {.blocks = kAXBlocks, .firstCode = 12295, .codeStep = 150, .inputStride = kTenInputStride, .inputs = 10},
}};

// SV_1-3, AV_1-3, SX_1-5, AX_1-5, in the order the selections compare them.
constexpr std::array<CalculationBlock, 16> calculationBlocks() {
    std::array<CalculationBlock, 16> blocks{};
    std::size_t i = 0;
    for (const BlockKind& kind : kBlockKinds)
        for (std::int32_t n = 1; n <= kind.blocks.count; ++n)
            blocks[i++] = {.code = kind.firstCode + kind.codeStep * (n - 1),
                           .enables = {kind.blocks.id(n), kind.inputStride, kind.inputs}};
    return blocks;
}
constexpr auto kCalculationBlocks = calculationBlocks();
static_assert(kCalculationBlocks[2].enables.last() == ids::SVInput5Enable_3);
static_assert(kCalculationBlocks[15].enables.last() == ids::AXInput10Enable_5);

void addEnables(MenuForm& m, const CalculationBlock& block, Qualifier qualifier) {
    for (std::int32_t j = 1; j <= block.enables.count; ++j) m.item(block.enables.id(j), qualifier);
}

// The display modes that show more than the first two values.
constexpr std::int32_t kOneValueWithBargraph = 30230;
constexpr std::int32_t kThreeTimesTwoValues = 30233;
constexpr std::int32_t kFiveTimesTwoValues = 30234;

// Displayed values 1-10: the source of value n (DYInputnSource_1), its customised text right after.
constexpr Family kDisplayInputs{ids::DYInput1Source_1, ids::DYInput2Source_1 - ids::DYInput1Source_1, 10};
constexpr std::int32_t kDisplayText = ids::DYInput1Text_1 - ids::DYInput1Source_1;
constexpr std::int32_t displaySource(std::int32_t n) { return kDisplayInputs.id(n); }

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
    if ((m.value(kDisplayMode) == kThreeTimesTwoValues || m.value(kDisplayMode) == kFiveTimesTwoValues) &&
        someSourceShows(m, 3, 6, block.code) && noSourceUpToShows(m, 2, block.code))
        addEnables(m, block, qualifier);
    // Values 7-10, used by the 5x2 alternating mode alone.
    if (m.value(kDisplayMode) == kFiveTimesTwoValues && someSourceShows(m, 7, 10, block.code) &&
        noSourceUpToShows(m, 6, block.code))
        addEnables(m, block, qualifier);
}

// The analog-input blocks' output values and statuses, block k's at id(k).
constexpr Family kOutValues{ids::AIOutValue_AIOut_1, ids::AIOutValue_AIOut_2 - ids::AIOutValue_AIOut_1, 20};
constexpr Family kOutStatuses{ids::AIOutStatus_AIOut_1, ids::AIOutStatus_AIOut_2 - ids::AIOutStatus_AIOut_1, 20};

constexpr auto kAnalogInputBlockLabels =
    text::numbered<families::analog_input_block::family.count>("|en|analog input #|de|Analog Eingang #");

}  // namespace

const char* analogInputBlockLabel(std::int32_t k) {
    return kAnalogInputBlockLabels[static_cast<std::size_t>(k - 1)].c_str();
}

void displaySettingsEntries(MenuForm& m, Qualifier qualifier) {
    m.items({ids::DYDisplayModeWithBargraph_1, ids::DYChangeTime_1}, qualifier);
    for (std::int32_t n = 1; n <= kDisplayInputs.count; ++n)
        m.items({displaySource(n), kDisplayInputs.id(n, kDisplayText)}, qualifier);
    m.items({ids::DYBackToHome_1, ids::DYFormatDisplayDecInch_1, ids::RBNrOfDecimalsUpTo3, ids::DYSeparationCharacter_1,
             ids::DYLabelText_1},
            qualifier);
    for (const CalculationBlock& block : kCalculationBlocks) displayedBlockEnables(m, block, qualifier);
}

void analogInputBlockEntries(MenuForm& m, std::int32_t k, Qualifier qualifier) {
    const std::int32_t inputSource = families::analog_input_block::inputSource(k);
    m.items({inputSource, kOutValues.id(k), kOutStatuses.id(k)}, qualifier);
    const CDDCommonVariant source = m.value(inputSource);
    for (const CalculationBlock& block : kCalculationBlocks) {
        if (!(source == block.code)) continue;
        addEnables(m, block, qualifier);
        break;
    }
}

}  // namespace items::menus
