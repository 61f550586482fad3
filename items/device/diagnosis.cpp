// The menus gathering the diagnosis and alarm menus of the twenty analog-input blocks, and the
// menu of header variables (IDs 1661-1663).
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// Analog-input block k has its diagnosis menu Menu_AI_kk_diagnostics at 132 + 80(k - 1) and its
// alarm menu Menu_AI_kk_alarm at 133 + 80(k - 1).
constexpr std::int32_t kFirstDiagnosticsMenu = 132;
constexpr std::int32_t kFirstAlarmMenu = 133;
constexpr std::int32_t kAnalogInputStride = 80;
constexpr std::int32_t kAnalogInputBlocks = 20;

// One entry per analog-input block, block 1 first.
void perAnalogInputBlock(MenuForm& m, std::int32_t firstMenu) {
    m.entries();
    for (std::int32_t k = 1; k <= kAnalogInputBlocks; ++k) m.item(firstMenu + kAnalogInputStride * (k - 1));
}

void menuDiagnosticsGeneral(MenuForm& m) {
    m.label("|en|Diagnosis  |de|Diagnose").access(Online);
    perAnalogInputBlock(m, kFirstDiagnosticsMenu);
}

void menuDiagnosticsAlarm(MenuForm& m) {
    m.label("Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma").access(Online);
    perAnalogInputBlock(m, kFirstAlarmMenu);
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
