// The menus, refresh relation and alarm-hysteresis check method of analog-input blocks 1-20.
//
// Every block is the same family of 80 items at ID 60 + 80(k - 1) + offset; a function finds its
// block from the item's own ID and names every other item by its offset in the same block. The
// only per-block text is the label "Analog Input-  kk" of four of the menus.
#include <array>
#include <cstddef>
#include <span>

#include "items/analog_input/alarm_hysteresis.h"
#include "items/analog_input/block_family.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"

namespace items::analog_input {
namespace {


// "Analog Input-  kk" (two blanks after the hyphen, the block number in two digits), block 1-20.
constexpr auto kBlockLabels = text::numbered<kBlockCount, 24>("Analog Input-  #", 1, 2);

// The block an item belongs to, found from the item's ID.
class Block {
public:
    explicit Block(std::int32_t itemId) : index_(blockNumber(itemId) - 1) {}
    // The ID of the item at `itemOffset` in this block.
    std::int32_t id(std::int32_t itemOffset) const { return kFirstBlock + kBlockStride * index_ + itemOffset; }
    const char* label() const { return kBlockLabels[static_cast<std::size_t>(index_)].c_str(); }

private:
    std::int32_t index_;
};

// ---------------------------------------------------------------------------------------------
// Menus: access 1, the label, then the items. Ten have fixed items; the two simulation menus
// show their items after the switch read-only while simulation is disabled.

struct Entry {
    std::int32_t offset;
    Qualifier qualifier;
};

struct FixedMenu {
    const char* label;  // null: the block's own label "Analog Input-  kk"
    std::span<const Entry> entries;
};

struct SimulationMenu {
    const char* label;                       // null: the block's own label
    std::span<const std::int32_t> switched;  // the items after the switch, qualified by it
};

template <const FixedMenu& Menu>
void fixedMenu(MenuForm& m) {
    const Block block(m.id());
    m.access(Offline).label(Menu.label != nullptr ? Menu.label : block.label()).entries();
    for (const Entry& entry : Menu.entries) m.item(block.id(entry.offset), entry.qualifier);
}

template <const SimulationMenu& Menu>
void simulationMenu(MenuForm& m) {
    const Block block(m.id());
    m.access(Offline).label(Menu.label != nullptr ? Menu.label : block.label()).entries();
    m.item(block.id(offset::simulationEnabled));
    const Qualifier qualifier = m.value(block.id(offset::simulationEnabled)) == 0 ? ReadOnly : Plain;
    for (const std::int32_t itemOffset : Menu.switched) m.item(block.id(itemOffset), qualifier);
}

constexpr Entry kTabFSafeEntries[] = {{offset::fSafeType, Plain}, {offset::fSafeValue, Plain}};
constexpr FixedMenu kTabFSafe{
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|sp|Comportamiento en caso de fallo",
    kTabFSafeEntries};

constexpr Entry kMenuAIEntries[] = {
    {offset::stRev, Plain},         {offset::tagDesc, Plain},
    {offset::targetMode, Plain},    {offset::actualMode, Plain},
    {offset::tabFSafe, Plain},      {offset::tabLimits, Plain},
    {offset::outValue, Plain},      {offset::outStatus, Plain},
    {offset::pvFtime, Plain},       {offset::menuSimulationForOnline, Plain},
    {offset::menuAlarmHiHi, Plain}, {offset::menuAlarmHi, Plain},
    {offset::menuAlarmLo, Plain},   {offset::menuAlarmLoLo, Plain},
    {offset::menuPvScale, Plain},
};
constexpr FixedMenu kMenuAI{nullptr, kMenuAIEntries};

constexpr std::int32_t kSimulationSwitched[] = {
    offset::simulateValue, offset::simulateStatus, offset::fSafeType, offset::fSafeValue,
    offset::targetMode,    offset::actualMode,     offset::outValue,  offset::outStatus,
};
constexpr SimulationMenu kMenuSimulation{nullptr, kSimulationSwitched};
// The online simulation menu: the first five of them, without the actual mode and the output.
constexpr SimulationMenu kMenuSimulationForOnline{
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulación"_t,
    std::span(kSimulationSwitched).first(5)};

constexpr Entry kMenuDiagnosticsEntries[] = {
    {offset::stRev, ReadOnly}, {offset::actualMode, ReadOnly}, {offset::simulationEnabled, ReadOnly}};
constexpr FixedMenu kMenuDiagnostics{nullptr, kMenuDiagnosticsEntries};

constexpr Entry kMenuAlarmEntries[] = {
    {offset::menuAlarmHiHi, Plain}, {offset::menuAlarmHi, Plain}, {offset::menuAlarmLo, Plain}, {offset::menuAlarmLoLo, Plain}};
constexpr FixedMenu kMenuAlarm{nullptr, kMenuAlarmEntries};

// The four limit menus: the alarm state, the limit read-only, the alarm value.
constexpr Entry kAlarmHiHiEntries[] = {{offset::hiHiAlmState, Plain}, {offset::hiHiLim, ReadOnly}, {offset::hiHiAlmValue, Plain}};
constexpr Entry kAlarmHiEntries[] = {{offset::hiAlmState, Plain}, {offset::hiLim, ReadOnly}, {offset::hiAlmValue, Plain}};
constexpr Entry kAlarmLoEntries[] = {{offset::loAlmState, Plain}, {offset::loLim, ReadOnly}, {offset::loAlmValue, Plain}};
constexpr Entry kAlarmLoLoEntries[] = {{offset::loLoAlmState, Plain}, {offset::loLoLim, ReadOnly}, {offset::loLoAlmValue, Plain}};
constexpr FixedMenu kMenuAlarmHiHi{
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|sp|Límite superior de alarma"_t,
    kAlarmHiHiEntries};
constexpr FixedMenu kMenuAlarmHi{
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  "
    "|sp|Límite superior de advertencia"_t,
    kAlarmHiEntries};
constexpr FixedMenu kMenuAlarmLo{
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  "
    "|sp|Límite inferior de advertencia"_t,
    kAlarmLoEntries};
constexpr FixedMenu kMenuAlarmLoLo{
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|sp|Límite inferior de alarma"_t,
    kAlarmLoLoEntries};

constexpr Entry kMenuPvScaleEntries[] = {
    {offset::pvScaleUpperRangeValue, Plain}, {offset::pvScaleLowerRangeValue, Plain},
    {offset::outScaleAt100Percent, Plain},   {offset::outScaleAt0Percent, Plain},
    {offset::outScaleUnit, Plain},           {offset::outScaleDecimalpoint, Plain},
};
constexpr FixedMenu kMenuPvScale{"Scaling  |de|Skalierung", kMenuPvScaleEntries};

// The limits from low-low up to high-high, then the hysteresis.
constexpr Entry kTabLimitsEntries[] = {
    {offset::loLoLim, Plain}, {offset::loLim, Plain}, {offset::hiLim, Plain}, {offset::hiHiLim, Plain}, {offset::alarmHys, Plain}};
constexpr FixedMenu kTabLimits{
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |sp|Límites de salida"_t,
    kTabLimitsEntries};

// ---------------------------------------------------------------------------------------------
// Refresh relation AI_kk_REFRESH_st_rev: after a change of any of 23 parameters the host reads
// the static revision number again.

constexpr std::int32_t kRereadOffsets[] = {offset::stRev};
constexpr std::int32_t kChangedOffsets[] = {
    offset::tagDesc,      offset::targetMode,   offset::pvFtime,      offset::fSafeType,    offset::fSafeValue,
    offset::loLoLim,      offset::loLim,        offset::hiLim,        offset::hiHiLim,      offset::alarmHys,
    offset::loLoAlmState, offset::loAlmState,   offset::hiAlmState,   offset::hiHiAlmState, offset::loLoAlmValue,
    offset::loAlmValue,   offset::hiAlmValue,   offset::hiHiAlmValue, offset::outValue,     offset::outStatus,
    offset::simulationEnabled, offset::simulateValue, offset::simulateStatus,
};

template <std::size_t N>
constexpr std::array<std::int32_t, N> inBlock(const Block& block, const std::int32_t (&offsets)[N]) {
    std::array<std::int32_t, N> ids{};
    for (std::size_t i = 0; i < N; ++i) ids[i] = block.id(offsets[i]);
    return ids;
}

CDDObject* refreshStRev(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    const Block block(id);
    fillRefresh(request, item, inBlock(block, kRereadOffsets), inBlock(block, kChangedOffsets));
    return item;
}

// ---------------------------------------------------------------------------------------------
// method_check_AI_kk_alarm_hys: keeps the hysteresis inside the span of the outer alarm limits.

void checkAlarmHysMethod(MethodForm& m) { m.label("").access(Offline).classFlag(2); }

void checkAlarmHys(MethodRun& run) {
    const Block block(run.id());
    const float hiHiLim = run.getFloatValue(block.id(offset::hiHiLim));
    const float loLoLim = run.getFloatValue(block.id(offset::loLoLim));
    const float hyst = run.getFloatValue(block.id(offset::alarmHys));
    const HysteresisCheck check = checkHysteresis(hiHiLim, loLoLim, hyst);
    if (check.valid) return;

    run.putFloatValue(block.id(offset::alarmHys), check.corrected);
    std::int32_t& varId = run.keptInteger();
    varId = run.getItemId(block.id(offset::alarmHys));
    tellCorrection(run, hiHiLim, loLoLim, hyst, check, varId);
    run.commitValues();
}

// ---------------------------------------------------------------------------------------------
// Bindings: each function for its offset in all twenty blocks.

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    everyBlock<AttributeCalculator>(offset::tabFSafe, &menuCalculator<fixedMenu<kTabFSafe>>),
    everyBlock<AttributeCalculator>(offset::checkAlarmHys, &methodCalculator<checkAlarmHysMethod>),
    everyBlock<AttributeCalculator>(offset::refreshStRev, &refreshStRev),
    everyBlock<AttributeCalculator>(offset::menuAI, &menuCalculator<fixedMenu<kMenuAI>>),
    everyBlock<AttributeCalculator>(offset::menuSimulation, &menuCalculator<simulationMenu<kMenuSimulation>>),
    everyBlock<AttributeCalculator>(offset::menuSimulationForOnline,
                                    &menuCalculator<simulationMenu<kMenuSimulationForOnline>>),
    everyBlock<AttributeCalculator>(offset::menuDiagnostics, &menuCalculator<fixedMenu<kMenuDiagnostics>>),
    everyBlock<AttributeCalculator>(offset::menuAlarm, &menuCalculator<fixedMenu<kMenuAlarm>>),
    everyBlock<AttributeCalculator>(offset::menuAlarmHiHi, &menuCalculator<fixedMenu<kMenuAlarmHiHi>>),
    everyBlock<AttributeCalculator>(offset::menuAlarmHi, &menuCalculator<fixedMenu<kMenuAlarmHi>>),
    everyBlock<AttributeCalculator>(offset::menuAlarmLo, &menuCalculator<fixedMenu<kMenuAlarmLo>>),
    everyBlock<AttributeCalculator>(offset::menuAlarmLoLo, &menuCalculator<fixedMenu<kMenuAlarmLoLo>>),
    everyBlock<AttributeCalculator>(offset::menuPvScale, &menuCalculator<fixedMenu<kMenuPvScale>>),
    everyBlock<AttributeCalculator>(offset::tabLimits, &menuCalculator<fixedMenu<kTabLimits>>),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    everyBlock<MethodEntry>(offset::checkAlarmHys, &methodEntry<checkAlarmHys>),
});

}  // namespace

const AreaBindings kBlockMenus{kCalculators, {}, kMethods};

}  // namespace items::analog_input
