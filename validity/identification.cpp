// Validity of identification, profile and analog-input items (IDs 1-1663). Every item of the
// range is valid at all times (the frame answers true for items without a function of their
// own) except the fail-safe default value of each analog-input block.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

// Analog-input block k occupies the 80 IDs from 60 + 80(k - 1); the offsets below are those of
// block 1 (k = 1), the same in every block.
constexpr std::int32_t kFirstBlock = 60;
constexpr std::int32_t kBlockStride = 80;
constexpr std::int32_t kBlockCount = 20;
constexpr std::int32_t kLastBlock = kFirstBlock + kBlockStride * (kBlockCount - 1);
constexpr std::int32_t kFailSafeValueOffset = 31;  // AI_01_FSafeValue (91)
constexpr std::int32_t kFailSafeTypeOffset = 28;   // AI_01_FSafeType (88)

// The fail-safe mode in which the fail-safe default value is the block's output value.
constexpr std::int32_t kUseFailSafeValue = 0;

// AI_kk_FSafeValue: shown only while its own block's fail-safe mode uses it.
bool failSafeValue(Request& r) {
    const std::int32_t block = r.id() - kFailSafeValueOffset;
    return r.value(block + kFailSafeTypeOffset) == kUseFailSafeValue;
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindEvery<ValidityFunction>(kFirstBlock + kFailSafeValueOffset, kLastBlock + kFailSafeValueOffset, kBlockStride,
                                &validityFunction<failSafeValue>),
});

}  // namespace

const AreaBindings kIdentificationValidity{{}, kValidity, {}};

}  // namespace validity
