// Validity of the display and synchronisation block variables. Every variable is valid at all
// times (listed below) except the display block's change time and its ten inputs, which depend on
// the display mode, and its three list selectors, which need a display block.
#include <array>

#include "definitions/families/display_input.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/display/display_modes.h"
#include "items/forms/form_bindings.h"

namespace items::display {
namespace {

namespace display_input = families::display_input;

using namespace items::display_modes;

constexpr std::int32_t kDisplayMode = ids::DYDisplayModeWithBargraph_1;

// DYLSBlockInput_1, DYLSDisplayMode_1, DYLSLanguages_1: only while the device has a display block.
bool displayListSelector(Request& r) { return r.value(ids::RBActualNumberOfDYBlocks) > 0; }

// The display inputs N = 1 .. 10: source DYInput<N>Source_1 and text DYInput<N>Text_1 share their
// test. Each comparison reads the mode anew.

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

// The source and text variables of display inputs `first` to `last`.
constexpr Binding<ValidityFunction> inputs(std::int32_t first, std::int32_t last, FormFunction<ValidityFunction> test) {
    return bindEvery(display_input::family.id(first, display_input::DYInputSource_1),
                     display_input::family.id(last, display_input::DYInputText_1), 1, test);
}

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindOne(ids::DYChangeTime_1, asValidity<displayChangeTime>),
    inputs(1, 1, asValidity<displayInput1>),
    inputs(2, 2, asValidity<displayInput2>),
    inputs(3, 6, asValidity<displayInputs3To6>),
    inputs(7, 10, asValidity<displayInputs7To10>),
    bindOne(ids::DYLSBlockInput_1, asValidity<displayListSelector>),
    bindOne(ids::DYLSDisplayMode_1, asValidity<displayListSelector>),
    bindOne(ids::DYLSLanguages_1, asValidity<displayListSelector>),
});

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::DYLanguage_1, ids::DYDisplayModeWithBargraph_1),
    validAtAllTimes(ids::DYLabelText_1),
    validAtAllTimes(ids::DYVAStandard_1, ids::DYVAChangeTime_1),
    validAtAllTimes(ids::SYSynchronisationDelay_ms_1, ids::SYVAService_1),
});

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kDisplayValidity{"items::display::kDisplayValidity", {}, kValidity, {}};

}  // namespace items::display
