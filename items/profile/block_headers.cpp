// The block headers of function block 1 (func1_AI_) and of the physical block (phys_).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/table_forms.h"

namespace items::profile {
namespace {

constexpr std::int32_t kFirstHeader = 11208;  // func1_AI_blk_dd_reference

// Kind (2 signed "%d", 3 unsigned "%u") and size of each header variable from kFirstHeader on;
// the two tag descriptions (kind 7) have their own function.
struct HeaderRow {
    std::int32_t kind;
    std::int32_t size;
};
constexpr HeaderRow kHeaderRows[] = {
    {3, 4}, {3, 2}, {3, 1}, {3, 1}, {3, 1}, {3, 2}, {3, 2}, {3, 1},  // func1_AI_blk_dd_reference .. blk_num_view_lists
    {3, 2}, {7, 32}, {3, 2}, {3, 1},                                  // func1_AI_st_rev, tag_desc, strategy, alert_key
    {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},                           // phys_ alarm summaries (4), blk_reserve
    {3, 1}, {3, 2}, {7, 32}, {3, 2},                                  // phys_alert_key, strategy, tag_desc, st_rev
    {3, 1}, {3, 2}, {3, 2}, {3, 1}, {3, 1}, {3, 1}, {3, 2}, {3, 4},   // phys_blk_num_view_lists .. blk_dd_reference
};

void headerVariable(VariableForm& v) {
    const HeaderRow& row = kHeaderRows[v.id() - kFirstHeader];
    v.emptyLabel().classes({14});
    if (row.kind == 2)
        v.signedType(row.size, false);
    else
        v.unsignedType(row.size, false);
}

// func1_AI_tag_desc, phys_tag_desc: writable only while the locking status lies strictly between
// 2 and 6, which for the states of the status is the lock condition itself, with the same reads
// (one for a state below 3, two otherwise). Class and type come before the label.
void tagDescription(VariableForm& v) {
    v.classes({14}).stringType(32);
    v.label("|en|tag no.  |de|Messstelle  |fr|N° Repere  |es|Messstelle  |it|Tag n°  |nl|tag nummer"_t);
    v.lockedHandling();
}

// =============================================================================================
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstHeader, 11216, 1, &variableCalculator<headerVariable>),
    variable<tagDescription>(11217),  // func1_AI_tag_desc
    bindEvery<AttributeCalculator>(11218, 11226, 1, &variableCalculator<headerVariable>),
    variable<tagDescription>(11227),  // phys_tag_desc
    bindEvery<AttributeCalculator>(11228, 11236, 1, &variableCalculator<headerVariable>),
});

}  // namespace

const AreaBindings kBlockHeaders{kCalculators, {}, {}};

}  // namespace items::profile
