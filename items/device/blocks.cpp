// The 23 BLOCK items: type (0 physical, 2 function block) and number, set on request.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"

namespace items::device {
namespace {

namespace analog_input_block = families::analog_input_block;

constexpr std::int32_t kPhysical = 0;
constexpr std::int32_t kFunction = 2;

// A block of its own number: the physical block (twice, under two names) and function block 1.
struct FixedBlock {
    std::int32_t type = kPhysical;
    std::int32_t number = 1;
};
constexpr auto kFixedBlocks = std::to_array<FixedBlock>({
    {.type = kPhysical, .number = 1},
    {.type = kFunction, .number = 1},
});
constexpr std::int32_t kPhysicalRow = 0;
constexpr std::int32_t kFunctionRow = 1;

CDDObject* fixedBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place place) {
    const FixedBlock& block = kFixedBlocks[static_cast<std::size_t>(place.row)];
    fillBlock(item, block.type, block.number);
    return item;
}

// Analog-input block k (block_AI_01 .. block_AI_20) is function block number k.
CDDObject* analogInputBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place place) {
    fillBlock(item, kFunction, place.instance);
    return item;
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::profile_phys_block, asCalculator(&fixedBlock, catalogue::Kind::Block)).withRow(kPhysicalRow),
    bindFamily(analog_input_block::family, 0, asCalculator(&analogInputBlock, catalogue::Kind::Block)),
    bindOne(ids::function_block_1, asCalculator(&fixedBlock, catalogue::Kind::Block)).withRow(kFunctionRow),
    bindOne(ids::physical_block, asCalculator(&fixedBlock, catalogue::Kind::Block)).withRow(kPhysicalRow),
});

}  // namespace

const AreaBindings kBlocks{"items::device::kBlocks", kCalculators, {}, {}};

}  // namespace items::device
