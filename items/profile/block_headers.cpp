// The block headers of function block 1 (func1_AI_) and of the physical block (phys_).
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::profile {
namespace {

// The header variables other than the two tag descriptions: signed or unsigned integers ("%d" or
// "%u") of `size` bytes.
struct HeaderRow {
    std::int32_t id = 0;
    bool isSigned = false;
    std::int32_t size = 0;
};

constexpr HeaderRow kHeaders[] = {
    {.id = ids::func1_AI_blk_dd_reference, .size = 4},
    {.id = ids::func1_AI_blk_dd_rev, .size = 2},
    {.id = ids::func1_AI_blk_profile, .size = 1},
    {.id = ids::func1_AI_blk_profile_rev, .size = 1},
    {.id = ids::func1_AI_blk_execution_time, .size = 1},
    {.id = ids::func1_AI_blk_num_parameters, .size = 2},
    {.id = ids::func1_AI_blk_index_view_1, .size = 2},
    {.id = ids::func1_AI_blk_num_view_lists, .size = 1},
    {.id = ids::func1_AI_st_rev, .size = 2},
    {.id = ids::func1_AI_strategy, .size = 2},
    {.id = ids::func1_AI_alert_key, .size = 1},
    {.id = ids::phys_disabled_state_alarm_sum, .isSigned = true, .size = 2},
    {.id = ids::phys_current_state_alarm_sum, .isSigned = true, .size = 2},
    {.id = ids::phys_unacknowledged_state_alarm_sum, .isSigned = true, .size = 2},
    {.id = ids::phys_unreported_state_alarm_sum, .isSigned = true, .size = 2},
    {.id = ids::phys_blk_reserve, .isSigned = true, .size = 2},
    {.id = ids::phys_alert_key, .size = 1},
    {.id = ids::phys_strategy, .size = 2},
    {.id = ids::phys_st_rev, .size = 2},
    {.id = ids::phys_blk_num_view_lists, .size = 1},
    {.id = ids::phys_blk_index_view_1, .size = 2},
    {.id = ids::phys_blk_num_parameters, .size = 2},
    {.id = ids::phys_blk_execution_time, .size = 1},
    {.id = ids::phys_blk_profile_rev, .size = 1},
    {.id = ids::phys_blk_profile, .size = 1},
    {.id = ids::phys_blk_dd_rev, .size = 2},
    {.id = ids::phys_blk_dd_reference, .size = 4},
};

void headerVariable(VariableForm& v, const HeaderRow& row) {
    v.emptyLabel().classes({14});
    if (row.isSigned)
        v.signedType(row.size, false);
    else
        v.unsignedType(row.size, false);
}

// func1_AI_tag_desc, phys_tag_desc: writable only while the locking status is one of the unlocked
// states, which is the lock condition itself, with the same reads
// (one for a state below the unlocked ones, two otherwise). Class and type come before the label.
void tagDescription(VariableForm& v) {
    v.classes({14}).stringType(32);
    v.label("|en|tag no.  |de|Messstelle  |fr|N° Repere  |es|Messstelle  |it|Tag n°  |nl|tag nummer"_t);
    v.lockedHandling();
}

// =============================================================================================
// Bindings: one row of kHeaders each, then the two tag descriptions.

constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, std::size(kHeaders) + 2> bindings{};
    for (std::size_t r = 0; r < std::size(kHeaders); ++r)
        bindings[r] = bindOne(kHeaders[r].id, asVariable<headerVariable>).withRow(kHeaders[r]);
    bindings[std::size(kHeaders)] = bindOne(ids::func1_AI_tag_desc, asVariable<tagDescription>);
    bindings[std::size(kHeaders) + 1] = bindOne(ids::phys_tag_desc, asVariable<tagDescription>);
    return bindings;
}();

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::func1_AI_blk_dd_reference, ids::phys_blk_dd_reference),
});

}  // namespace

const AreaBindings kBlockHeaders{"items::profile::kBlockHeaders", kCalculators, kAlwaysValid, {}};

}  // namespace items::profile
