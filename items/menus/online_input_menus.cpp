// The online analog-input block menus and the PROFIBUS DP menu, written once for both trees
// (tree_menus.h, twin_menus.h): both set the label (empty text, then the text) before access 0 and
// hold one lock block, its items read-only while the device is locked (Request::locked():
// RBStatusLocking below 3, or read again and above 5) and plain otherwise.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/menus/tree_menus.h"

namespace items::menus {
namespace {

namespace analog_input = families::analog_input_block;

// Analog-input block menus, blocks k = 1 to 20 (grpAnalogInput_Ik_MENU); the PROFIBUS DP menu is
// bound with the twin menus.
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(analog_input::inputMenu(1), analog_input::inputMenu(analog_input::family.count), 1,
              asMenu<analogInputBlockMenu>)
        .withRow(kOnlineTree),
});

}  // namespace

const AreaBindings kOnlineInputMenus{kCalculators, {}, {}};

}  // namespace items::menus
