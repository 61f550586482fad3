// Validity of the summing and averaging input enables.
//
// Each summing or averaging block has one enable per level channel it can take as input. The
// five-input blocks (SV, AV) serve a device with exactly five level blocks, the ten-input blocks
// (SX, AX) a device with exactly ten; for any other count neither kind is valid. Neither the
// enable's channel, nor its block, nor summing against averaging enters the answer.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/calculation_block.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::inputs {
namespace {

namespace calculation_block = families::calculation_block;
using calculation_block::kKinds;

// Valid only while the device has exactly as many level blocks (RBActualNumberOfLEBlocks) as the
// block of the binding's row (a kind of kKinds) has inputs.
bool levelBlockCountIsInputs(Request& r, const calculation_block::Blocks& kind) {
    return r.value(ids::RBActualNumberOfLEBlocks) == kind.inputs;
}

// Every enable of the blocks of one kind: the two kinds of a size interleave, so the enables of one
// kind lie a block stride apart from input 1 of block 1 to the last input of the last block.
constexpr auto kValidity = [] {
    std::array<Binding<ValidityFunction>, kKinds.size()> bindings{};
    for (std::size_t row = 0; row < kKinds.size(); ++row) {
        const calculation_block::Blocks& kind = kKinds[row];
        bindings[row] = bindEvery(kind.enable(1, 1), kind.enable(kind.blocks.count, kind.inputs), kind.blocks.stride,
                                  asValidity<levelBlockCountIsInputs>)
                            .withRow(kind);
    }
    return bindings;
}();

}  // namespace

const AreaBindings kInputEnableValidity{"items::inputs::kInputEnableValidity", {}, kValidity, {}};

}  // namespace items::inputs
