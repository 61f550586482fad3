// The menus gathering the diagnosis and alarm menus of the twenty analog-input blocks, and the
// menu of header variables.
#include <array>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

namespace analog_input_block = families::analog_input_block;

// A menu listing one menu of every analog-input block, block 1 first: the block's menu at `offset`.
struct BlockMenus {
    std::int32_t id = 0;
    MenuRow head;
    std::int32_t offset = 0;
};
// clang-format off
constexpr auto kBlockMenus = std::to_array<BlockMenus>({
    {.id = ids::MenuDiagnosticsGeneral,
     .head = {.label = "|en|Diagnosis  |de|Diagnose", .place = AccessPlace::AfterLabel},
     .offset = analog_input_block::Menu_AI_diagnostics},
    {.id = ids::MenuDiagnosticsAlarm,
     .head = {.label = "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma",
              .place = AccessPlace::AfterLabel},
     .offset = analog_input_block::Menu_AI_alarm},
});
// clang-format on

void blockMenus(MenuForm& m, const BlockMenus& row) {
    m.head(row.head);
    for (std::int32_t k = 1; k <= analog_input_block::family.count; ++k)
        m.item(analog_input_block::family.id(k, row.offset));
}

constexpr auto kHeaderEntries = std::to_array<EntryRow>({{.id = ids::DeviceNameLocal}});
constexpr MenuRow kHeaderDummy{.access = Offline,
                               .label = "Dummy menu for header variables",
                               .place = AccessPlace::AfterLabel,
                               .entries = kHeaderEntries};

void headerDummy(MenuForm& m) { tableMenu(m, kHeaderDummy); }

// The header menu, then the block menus, each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::DTM_HeaderDummy, asMenu<headerDummy>),
});
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kBlockMenus, asMenu<blockMenus>));

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::MenuDiagnosticsGeneral, ids::DTM_HeaderDummy),
});

}  // namespace

const AreaBindings kDiagnosis{"items::device::kDiagnosis", kCalculators, kAlwaysValid, {}};

}  // namespace items::device
