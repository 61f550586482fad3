// The 23 BLOCK items: type (0 physical, 2 function block) and number, set on request.
#include <array>

#include "items/areas.h"
#include "items/forms/relation_forms.h"

namespace items::device {
namespace {

constexpr std::int32_t kPhysical = 0;
constexpr std::int32_t kFunction = 2;

// The analog-input blocks: block_AI_01 .. block_AI_20 at ID 60 + 80(k - 1), numbered k.
constexpr std::int32_t kFirstAnalogInputBlock = 60;
constexpr std::int32_t kAnalogInputStride = 80;

CDDObject* analogInputBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t id, Place) {
    fillBlock(item, kFunction, (id - kFirstAnalogInputBlock) / kAnalogInputStride + 1);
    return item;
}

template <std::int32_t Type, std::int32_t Number>
CDDObject* fixedBlock(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place) {
    fillBlock(item, Type, Number);
    return item;
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(27, &fixedBlock<kPhysical, 1>),     // profile_phys_block
    bindEvery<AttributeCalculator>(kFirstAnalogInputBlock, kFirstAnalogInputBlock + 19 * kAnalogInputStride,
                                   kAnalogInputStride, &analogInputBlock),
    bindOne<AttributeCalculator>(11272, &fixedBlock<kFunction, 1>),  // function_block_1
    bindOne<AttributeCalculator>(11393, &fixedBlock<kPhysical, 1>),  // physical_block
});

}  // namespace

const AreaBindings kBlocks{kCalculators, {}, {}};

}  // namespace items::device
