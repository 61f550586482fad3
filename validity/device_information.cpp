// Validity of device information and display items (IDs 8078-8235). Every variable of the range
// is valid at all times (the frame answers true for items without a function of their own)
// except the display block's change time and its ten inputs, which depend on the display mode,
// and its three list selectors, which need a display block.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

constexpr std::int32_t kDisplayBlockCount = 8160;  // RBActualNumberOfDYBlocks
constexpr std::int32_t kDisplayMode = 8198;        // DYDisplayModeWithBargraph_1

// The enumerators of DYDisplayModeWithBargraph_1.
constexpr std::int32_t kOneValueWithBargraph = 30230;   // "1x value+bargr"
constexpr std::int32_t kValueMaxSize = 30232;           // "value max size"
constexpr std::int32_t kAlternating3x2Values = 30233;   // "alter. 3x2 val"
constexpr std::int32_t kAlternating5x2Values = 30234;   // "alter.5x2 val."
constexpr std::int32_t kBargraphProfile = 30235;        // "bargr. profil" (the default)

// DYLSBlockInput_1, DYLSDisplayMode_1, DYLSLanguages_1: only while the device has a display block.
bool displayListSelector(Request& r) { return r.value(kDisplayBlockCount) > 0; }

// The display inputs N = 1 .. 10: source DYInput<N>Source_1 at 8199 + 2N, text DYInput<N>Text_1 at
// 8200 + 2N; source and text share their test. Each comparison reads the mode anew.

// Input 1: shown in every mode but the bargraph profile.
bool displayInput1(Request& r) { return r.value(kDisplayMode) != kBargraphProfile; }

// Input 2: shown in every mode that shows more than one value.
bool displayInput2(Request& r) {
    return r.value(kDisplayMode) != kOneValueWithBargraph && r.value(kDisplayMode) != kBargraphProfile;
}

// Inputs 3 to 6: shown in the alternating modes and in the maximum-size mode.
bool displayInputs3To6(Request& r) {
    return r.value(kDisplayMode) == kAlternating3x2Values || r.value(kDisplayMode) == kAlternating5x2Values ||
           r.value(kDisplayMode) == kValueMaxSize;
}

// Inputs 7 to 10: shown in the 5x2 alternating mode and in the maximum-size mode.
bool displayInputs7To10(Request& r) {
    return r.value(kDisplayMode) == kAlternating5x2Values || r.value(kDisplayMode) == kValueMaxSize;
}

// DYChangeTime_1: the same modes as inputs 3 to 6, tested in its own order.
bool displayChangeTime(Request& r) {
    return r.value(kDisplayMode) == kValueMaxSize || r.value(kDisplayMode) == kAlternating5x2Values ||
           r.value(kDisplayMode) == kAlternating3x2Values;
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindOne<ValidityFunction>(8199, &validityFunction<displayChangeTime>),          // DYChangeTime_1
    bindEvery<ValidityFunction>(8201, 8202, 1, &validityFunction<displayInput1>),   // input 1
    bindEvery<ValidityFunction>(8203, 8204, 1, &validityFunction<displayInput2>),   // input 2
    bindEvery<ValidityFunction>(8205, 8212, 1, &validityFunction<displayInputs3To6>),
    bindEvery<ValidityFunction>(8213, 8220, 1, &validityFunction<displayInputs7To10>),
    bindOne<ValidityFunction>(8221, &validityFunction<displayListSelector>),        // DYLSBlockInput_1
    bindOne<ValidityFunction>(8222, &validityFunction<displayListSelector>),        // DYLSDisplayMode_1
    bindOne<ValidityFunction>(8231, &validityFunction<displayListSelector>),        // DYLSLanguages_1
});

}  // namespace

const AreaBindings kDeviceInformationValidity{{}, kValidity, {}};

}  // namespace validity
