// The calculation blocks: three summing and three averaging blocks of five inputs (SV 1-3, AV 1-3)
// and five summing and five averaging blocks of ten inputs (SX 1-5, AX 1-5). Input j of a block is
// level channel j; each input has an enable variable. The enables interleave: input j's enables of
// all blocks of one size lie together (summing block n at 2(n - 1), its averaging twin one above),
// so the blocks of one kind form a family whose member is input 1's enable, and input j's enable
// lies inputStride(j - 1) after it. A block is also named by an input-source code (the value an
// analog-input block, a display input or a calculation selector stores to take the block's result).
#pragma once

#include <array>
#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::calculation_block {

// The blocks of one kind (SV, AV, SX or AX): where their enables lie and how their codes run.
struct Blocks {
    Family blocks;             // input 1's enable of block 1..count
    std::int32_t inputs;       // inputs per block
    std::int32_t inputStride;  // IDs from input j's enable to input j + 1's
    std::int32_t firstCode;    // input-source code of block 1
    std::int32_t codeStep;     // from one block's code to the next

    // The enable of input j (1..inputs) of block n.
    constexpr std::int32_t enable(std::int32_t n, std::int32_t j) const { return blocks.id(n) + inputStride * (j - 1); }
    // Block n's enables as a family of its inputs.
    constexpr Family enables(std::int32_t n) const { return {blocks.id(n), inputStride, inputs}; }
    // The input-source code that names block n.
    constexpr std::int32_t code(std::int32_t n) const { return firstCode + codeStep * (n - 1); }
};

// The blocks of one kind from the catalogue family of their enables, in which an instance is an
// input, a point a block and `member` the kind's enable.
constexpr Blocks blocksOf(Family inputs, std::int32_t blockStride, std::int32_t blocks, std::int32_t member,
                          std::int32_t firstCode, std::int32_t codeStep) {
    return {.blocks = {inputs.id(1, member), blockStride, blocks},
            .inputs = inputs.count,
            .inputStride = inputs.stride,
            .firstCode = firstCode,
            .codeStep = codeStep};
}

inline constexpr Blocks kSumsOfFive =
    blocksOf(svav_input_enables::family, svav_input_enables::kPointStride, svav_input_enables::kPoints,
             svav_input_enables::SVInputEnable, 10895, 100);
inline constexpr Blocks kAveragesOfFive =
    blocksOf(svav_input_enables::family, svav_input_enables::kPointStride, svav_input_enables::kPoints,
             svav_input_enables::AVInputEnable, 11195, 100);
inline constexpr Blocks kSumsOfTen =
    blocksOf(sxax_input_enables::family, sxax_input_enables::kPointStride, sxax_input_enables::kPoints,
             sxax_input_enables::SXInputEnable, 11545, 150);
inline constexpr Blocks kAveragesOfTen =
    blocksOf(sxax_input_enables::family, sxax_input_enables::kPointStride, sxax_input_enables::kPoints,
             sxax_input_enables::AXInputEnable, 12295, 150);

// The four kinds in the order the selections compare them: SV, AV, SX, AX.
inline constexpr std::array<Blocks, 4> kKinds = {kSumsOfFive, kAveragesOfFive, kSumsOfTen, kAveragesOfTen};

// --- Geometry checks: the last input of the last block of each kind is the catalogue's -----------
static_assert(kSumsOfFive.enable(1, 1) == ids::SVInput1Enable_1);
static_assert(kSumsOfFive.enable(3, 5) == ids::SVInput5Enable_3);
static_assert(kAveragesOfFive.enable(3, 5) == ids::AVInput5Enable_3);
static_assert(kSumsOfTen.enable(5, 10) == ids::SXInput10Enable_5);
static_assert(kAveragesOfTen.enable(5, 10) == ids::AXInput10Enable_5);
static_assert(kAveragesOfFive.enables(2).last() == ids::AVInput5Enable_2);
static_assert(kSumsOfFive.code(3) == 11095 && kAveragesOfTen.code(5) == 12895);

}  // namespace families::calculation_block
