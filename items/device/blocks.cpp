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
    std::int32_t id = 0;
    std::int32_t type = kPhysical;
    std::int32_t number = 1;
};
constexpr auto kFixedBlocks = std::to_array<FixedBlock>({
    {.id = ids::profile_phys_block, .type = kPhysical, .number = 1},
    {.id = ids::function_block_1, .type = kFunction, .number = 1},
    {.id = ids::physical_block, .type = kPhysical, .number = 1},
});

CDDObject* fixedBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place, const FixedBlock& block) {
    fillBlock(item, block.type, block.number);
    return item;
}

// Analog-input block k (block_AI_01 .. block_AI_20) is function block number k.
CDDObject* analogInputBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place place) {
    fillBlock(item, kFunction, place.instance);
    return item;
}

// The analog-input blocks, then the fixed blocks, each with its row.
constexpr auto kAnalogInputBlocks = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(analog_input_block::family, 0, asCalculator(&analogInputBlock, catalogue::Kind::Block)),
});
constexpr auto kCalculators =
    joined(kAnalogInputBlocks, bindEachRow(kFixedBlocks, asRowCalculator<&fixedBlock>(catalogue::Kind::Block)));

}  // namespace

const AreaBindings kBlocks{"items::device::kBlocks", kCalculators, {}, {}};

}  // namespace items::device
