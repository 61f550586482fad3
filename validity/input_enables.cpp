// Validity of the summing and averaging input enables.
//
// Each summing or averaging block has one enable per level channel it can take as input. The
// five-input blocks (SV, AV) serve a device with exactly five level blocks, the ten-input blocks
// (SX, AX) a device with exactly ten; for any other count neither kind is valid. Neither the
// enable's channel, nor its block, nor summing against averaging enters the answer.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

// RBActualNumberOfLEBlocks: the number of level channel blocks the device has.
constexpr std::int32_t kLevelBlockCount = 8157;

// Valid only while the device has exactly `Count` level blocks.
template <int Count>
bool levelBlockCountIs(Request& r) {
    return r.value(kLevelBlockCount) == Count;
}

// One row per kind of block. The enable of input N of block k lies at
//   SV, AV: first + 6(N-1) + 2(k-1), N 1-5, k 1-3 (the two kinds interleaved, 30 IDs);
//   SX, AX: first + 10(N-1) + 2(k-1), N 1-10, k 1-5 (the two kinds interleaved, 100 IDs).
constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindEvery<ValidityFunction>(7667, 7695, 2, &validityFunction<levelBlockCountIs<5>>),   // SVInput<N>Enable_<k>
    bindEvery<ValidityFunction>(7668, 7696, 2, &validityFunction<levelBlockCountIs<5>>),   // AVInput<N>Enable_<k>
    bindEvery<ValidityFunction>(7697, 7795, 2, &validityFunction<levelBlockCountIs<10>>),  // SXInput<N>Enable_<k>
    bindEvery<ValidityFunction>(7698, 7796, 2, &validityFunction<levelBlockCountIs<10>>),  // AXInput<N>Enable_<k>
});

}  // namespace

const AreaBindings kInputEnableValidity{{}, kValidity, {}};

}  // namespace validity
