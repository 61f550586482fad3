// The menus gathering the diagnosis and alarm menus of the twenty analog-input blocks, and the
// menu of header variables (IDs 1661-1663).
#include <array>

#include "items/analog_input/block_family.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

namespace ai = items::analog_input;

// One entry per analog-input block, block 1 first: the block's menu at `menuOffset`.
void perAnalogInputBlock(MenuForm& m, std::int32_t menuOffset) {
    m.entries();
    for (std::int32_t k = 1; k <= ai::kBlockCount; ++k) m.item(ai::inBlock(k, menuOffset));
}

void menuDiagnosticsGeneral(MenuForm& m) {
    m.label("|en|Diagnosis  |de|Diagnose").access(Online);
    perAnalogInputBlock(m, ai::offset::menuDiagnostics);  // Menu_AI_kk_diagnostics
}

void menuDiagnosticsAlarm(MenuForm& m) {
    m.label("Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma").access(Online);
    perAnalogInputBlock(m, ai::offset::menuAlarm);  // Menu_AI_kk_alarm
}

void headerDummy(MenuForm& m) {
    m.label("Dummy menu for header variables").access(Offline);
    m.entries().item(21);  // DeviceNameLocal
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(1661, &menuCalculator<menuDiagnosticsGeneral>),
    bindOne<AttributeCalculator>(1662, &menuCalculator<menuDiagnosticsAlarm>),
    bindOne<AttributeCalculator>(1663, &menuCalculator<headerDummy>),
});

}  // namespace

const AreaBindings kDiagnosis{kCalculators, {}, {}};

}  // namespace items::device
