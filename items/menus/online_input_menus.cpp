// The online analog-input block menus and the PROFIBUS DP menu, written once for both trees
// (tree_menus.h, twin_menus.h): both set the label (empty text, then the text) before access 0 and
// hold one lock block, its items read-only while the device is locked (Request::locked():
// RBStatusLocking below the unlocked states, or read again and above them) and plain otherwise.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/menus/tree_menus.h"

namespace items::menus {
namespace {

namespace analog_input_block = families::analog_input_block;

// Analog-input block menus, blocks k = 1 to 20 (grpAnalogInput_Ik_MENU); the PROFIBUS DP menu is
// bound with the twin menus.
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(analog_input_block::inputMenu(1), analog_input_block::inputMenu(analog_input_block::family.count), 1,
              asMenu<analogInputBlockMenu>)
        .withRow(OnlineTree),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::grpAnalogInput_I1_MENU, ids::grpAnalogInput_I20_MENU),
});

}  // namespace

const AreaBindings kOnlineInputMenus{"items::menus::kOnlineInputMenus", kCalculators, kAlwaysValid, {}};

}  // namespace items::menus
