// The online display-settings menu and its calculation-block enable selection.
//
// The menu lists the display block's settings (27 fixed items, the same in every display mode),
// then the input enables of every calculation block that a displayed value used by the current
// display mode shows: each such block's enables once, blocks in a fixed order. Every item takes
// the request's one qualifier: read-only while the device is locked (RBStatusLocking below or
// above the unlocked states), none otherwise. Every comparison asks the host for the current value anew. The menu is
// written once for both trees (tree_menus.h).
#include <array>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/menus/tree_menus.h"

namespace items::menus {
namespace {

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::grpDisplaySettings_MENU, asMenu<displaySettingsMenu>).withRow(kOnlineTree),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::grpDisplaySettings_MENU),
});

}  // namespace

const AreaBindings kOnlineDisplayMenu{"items::menus::kOnlineDisplayMenu", kCalculators, kAlwaysValid, {}};

}  // namespace items::menus
