// The online analog-input and PROFIBUS DP menus.
//
// Both set the label (empty text, then the text) before access 0 and hold one lock block: its
// items are read-only while the device is locked (Request::locked(): RBStatusLocking below 3, or
// read again and above 5) and plain otherwise.
#include <array>
#include <cstdint>

#include "definitions/families/analog_input_block.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/menus/calculation_blocks.h"

namespace items::menus {
namespace {

Qualifier lockQualifier(MenuForm& m) { return m.locked() ? ReadOnly : Plain; }

// ---------------------------------------------------------------------------------------------
// Analog-input block menus, blocks k = 1 to 20 (grpAnalogInput_Ik_MENU).

using families::analog_input_block::inputMenu;
constexpr std::int32_t kBlocks = families::analog_input_block::family.count;

// Block k's input source, output value and output status; then, while the input source names a
// calculation block, that block's input-enable switches. The source is read once for the
// selection, into a value of its own; the first equal code ends the comparisons.
void analogInputBlockMenu(MenuForm& m) {
    const std::int32_t k = m.instance();
    m.label(analogInputBlockLabel(k)).access(Online).entries();
    analogInputBlockEntries(m, k, lockQualifier(m));
}

// ---------------------------------------------------------------------------------------------
// PROFIBUS DP: profile version, bus address, ident-number selector (not in the order of their IDs).

void profibusDPMenu(MenuForm& m) {  // grpProfibusDP_MENU
    m.label("Profibus DP|de|Profibus DP").access(Online).entries();
    m.items({ids::RBPAProfileRevision, ids::RBDeviceBusAddress, ids::RBIdentNumberSelector}, lockQualifier(m));
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(inputMenu(1), inputMenu(kBlocks), 1, asMenu<analogInputBlockMenu>),
    bindOne(ids::grpProfibusDP_MENU, asMenu<profibusDPMenu>),
});

}  // namespace

const AreaBindings kOnlineInputMenus{kCalculators, {}, {}};

}  // namespace items::menus
