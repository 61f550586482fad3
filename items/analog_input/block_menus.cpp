// The menus, refresh relation and alarm-hysteresis check method of analog-input blocks 1-20.
//
// Every block is the same family of 80 items (definitions/families/analog_input_block.h); each
// function is bound to its member of every block, and names the other items of the same block by
// their members. The only per-block text is the label "Analog Input-  kk" of four of the menus.
#include <array>
#include <cstddef>
#include <span>

#include "definitions/families/analog_input_block.h"
#include "items/analog_input/alarm_hysteresis.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"
#include "items/texts/block_parameters.h"

namespace items::analog_input {
namespace {

namespace analog_input_block = families::analog_input_block;

// "Analog Input-  kk" (two blanks after the hyphen, the block number in two digits), block 1-20.
constexpr auto kBlockLabels = text::numbered<analog_input_block::family.count, 24>("Analog Input-  #", 1, 2);

// ---------------------------------------------------------------------------------------------
// Menus: access 1, the label, then the items, written for block 1 and listed for the menu's own
// block. Ten have fixed items; the two simulation menus show their items after the switch
// read-only while simulation is disabled.

// A menu of every block: its member, and its head and entries (a null label: the block's own).
struct BlockMenu {
    std::int32_t offset = 0;
    MenuRow menu;
};

constexpr EntryRow kTabFSafeEntries[] = {{.id = ids::AI_01_FSafeType}, {.id = ids::AI_01_FSafeValue}};

// clang-format off
constexpr EntryRow kMenuAIEntries[] = {
    {.id = ids::AI_01_st_rev},
    {.id = ids::AI_01_tag_desc},
    {.id = ids::AI_01_target_mode},
    {.id = ids::AI_01_actual_mode},
    {.id = ids::Tab_AI_01_FSafe},
    {.id = ids::Tab_AI_01_limits},
    {.id = ids::AI_01_out_value},
    {.id = ids::AI_01_out_status},
    {.id = ids::AI_01_pv_ftime},
    {.id = ids::Menu_AI_01_simulation_for_online},
    {.id = ids::Menu_AI_01_alarm_hi_hi},
    {.id = ids::Menu_AI_01_alarm_hi},
    {.id = ids::Menu_AI_01_alarm_lo},
    {.id = ids::Menu_AI_01_alarm_lo_lo},
    {.id = ids::Menu_AI_01_pv_scale},
};
// clang-format on

constexpr EntryRow kMenuDiagnosticsEntries[] = {
    {.id = ids::AI_01_st_rev, .qualifier = ReadOnly},
    {.id = ids::AI_01_actual_mode, .qualifier = ReadOnly},
    {.id = ids::AI_01_simulation_enabled, .qualifier = ReadOnly},
};

constexpr EntryRow kMenuAlarmEntries[] = {
    {.id = ids::Menu_AI_01_alarm_hi_hi},
    {.id = ids::Menu_AI_01_alarm_hi},
    {.id = ids::Menu_AI_01_alarm_lo},
    {.id = ids::Menu_AI_01_alarm_lo_lo},
};

// The four limit menus: the alarm state, the limit read-only, the alarm value.
constexpr EntryRow kAlarmHiHiEntries[] = {{.id = ids::AI_01_hi_hi_alm_state},
                                          {.id = ids::AI_01_hi_hi_lim, .qualifier = ReadOnly},
                                          {.id = ids::AI_01_hi_hi_alm_value}};
constexpr EntryRow kAlarmHiEntries[] = {
    {.id = ids::AI_01_hi_alm_state}, {.id = ids::AI_01_hi_lim, .qualifier = ReadOnly}, {.id = ids::AI_01_hi_alm_value}};
constexpr EntryRow kAlarmLoEntries[] = {
    {.id = ids::AI_01_lo_alm_state}, {.id = ids::AI_01_lo_lim, .qualifier = ReadOnly}, {.id = ids::AI_01_lo_alm_value}};
constexpr EntryRow kAlarmLoLoEntries[] = {{.id = ids::AI_01_lo_lo_alm_state},
                                          {.id = ids::AI_01_lo_lo_lim, .qualifier = ReadOnly},
                                          {.id = ids::AI_01_lo_lo_alm_value}};

// clang-format off
constexpr EntryRow kMenuPvScaleEntries[] = {
    {.id = ids::AI_01_pv_scale_upper_range_value}, {.id = ids::AI_01_pv_scale_lower_range_value},
    {.id = ids::AI_01_out_scale_at_100_percent},   {.id = ids::AI_01_out_scale_at_0_percent},
    {.id = ids::AI_01_out_scale_unit},             {.id = ids::AI_01_out_scale_decimalpoint},
};
// clang-format on

// The limits from low-low up to high-high, then the hysteresis.
constexpr EntryRow kTabLimitsEntries[] = {
    {.id = ids::AI_01_lo_lo_lim}, {.id = ids::AI_01_lo_lim},    {.id = ids::AI_01_hi_lim},
    {.id = ids::AI_01_hi_hi_lim}, {.id = ids::AI_01_alarm_hys},
};

// clang-format off
constexpr BlockMenu kFixedMenus[] = {
    {.offset = analog_input_block::Tab_AI_FSafe, .menu = {.access = Offline, .label = texts::kFailSafeMode, .entries = kTabFSafeEntries}},
    {.offset = analog_input_block::MenuAI, .menu = {.access = Offline, .entries = kMenuAIEntries}},
    {.offset = analog_input_block::Menu_AI_diagnostics, .menu = {.access = Offline, .entries = kMenuDiagnosticsEntries}},
    {.offset = analog_input_block::Menu_AI_alarm, .menu = {.access = Offline, .entries = kMenuAlarmEntries}},
    {.offset = analog_input_block::Menu_AI_alarm_hi_hi,
     .menu = {.access = Offline, .label = texts::kUpperLimitAlarmMenu, .entries = kAlarmHiHiEntries}},
    {.offset = analog_input_block::Menu_AI_alarm_hi,
     .menu = {.access = Offline, .label = texts::kUpperLimitWarningMenu, .entries = kAlarmHiEntries}},
    {.offset = analog_input_block::Menu_AI_alarm_lo,
     .menu = {.access = Offline, .label = texts::kLowerLimitWarningMenu, .entries = kAlarmLoEntries}},
    {.offset = analog_input_block::Menu_AI_alarm_lo_lo,
     .menu = {.access = Offline, .label = texts::kLowerLimitAlarmMenu, .entries = kAlarmLoLoEntries}},
    {.offset = analog_input_block::Menu_AI_pv_scale, .menu = {.access = Offline, .label = "Scaling  |de|Skalierung", .entries = kMenuPvScaleEntries}},
    {.offset = analog_input_block::Tab_AI_limits, .menu = {.access = Offline, .label = texts::kOutputLimits, .entries = kTabLimitsEntries}},
};
// clang-format on

// The simulation menus' items after the switch: plain while simulation is enabled, read-only
// while it is disabled.
constexpr EntryRow kSimulationSwitched[] = {
    {.id = ids::AI_01_simulate_value}, {.id = ids::AI_01_simulate_status}, {.id = ids::AI_01_FSafeType},
    {.id = ids::AI_01_FSafeValue},     {.id = ids::AI_01_target_mode},     {.id = ids::AI_01_actual_mode},
    {.id = ids::AI_01_out_value},      {.id = ids::AI_01_out_status},
};

// The online simulation menu shows the first five of them, without the actual mode and the output.
constexpr BlockMenu kSimulationMenus[] = {
    {.offset = analog_input_block::Menu_AI_simulation, .menu = {.access = Offline, .entries = kSimulationSwitched}},
    {.offset = analog_input_block::Menu_AI_simulation_for_online,
     .menu = {.access = Offline, .label = texts::kSimulation, .entries = std::span(kSimulationSwitched).first(5)}},
};

// The head of a block's menu: the row's label, or the block's own.
MenuForm& blockHead(MenuForm& m, const MenuRow& row) {
    return m.head(row,
                  row.label != nullptr ? row.label : kBlockLabels[static_cast<std::size_t>(m.instance() - 1)].c_str());
}

void fixedMenu(MenuForm& m, const BlockMenu& menu) {
    const MenuRow& row = menu.menu;
    blockHead(m, row).entries(row.entries, analog_input_block::family, m.instance());
}

void simulationMenu(MenuForm& m, const BlockMenu& menu) {
    const MenuRow& row = menu.menu;
    const std::int32_t simulationEnabled =
        analog_input_block::family.id(m.instance(), analog_input_block::AI_simulation_enabled);
    blockHead(m, row).item(simulationEnabled);
    const bool disabled = m.value(simulationEnabled) == 0;
    m.lockedEntries(row.entries, disabled, analog_input_block::family, m.instance());
}

// ---------------------------------------------------------------------------------------------
// Refresh relation AI_kk_REFRESH_st_rev: after a change of any of 23 parameters the host reads
// the static revision number again.

constexpr std::int32_t kRereadOffsets[] = {analog_input_block::AI_st_rev};
// clang-format off
constexpr std::int32_t kChangedOffsets[] = {
    analog_input_block::AI_tag_desc,      analog_input_block::AI_target_mode,  analog_input_block::AI_pv_ftime,     analog_input_block::AI_FSafeType,         analog_input_block::AI_FSafeValue,    analog_input_block::AI_lo_lo_lim,
    analog_input_block::AI_lo_lim,        analog_input_block::AI_hi_lim,       analog_input_block::AI_hi_hi_lim,     analog_input_block::AI_alarm_hys,          analog_input_block::AI_lo_lo_alm_state,  analog_input_block::AI_lo_alm_state,
    analog_input_block::AI_hi_alm_state,   analog_input_block::AI_hi_hi_alm_state, analog_input_block::AI_lo_lo_alm_value, analog_input_block::AI_lo_alm_value,      analog_input_block::AI_hi_alm_value,    analog_input_block::AI_hi_hi_alm_value,
    analog_input_block::AI_out_value,     analog_input_block::AI_out_status,   analog_input_block::AI_simulation_enabled, analog_input_block::AI_simulate_value, analog_input_block::AI_simulate_status,
};
// clang-format on

// The IDs of the members `offsets` of block k.
template <std::size_t N>
constexpr std::array<std::int32_t, N> inBlock(std::int32_t k, const std::int32_t (&offsets)[N]) {
    std::array<std::int32_t, N> members{};
    for (std::size_t i = 0; i < N; ++i) members[i] = analog_input_block::family.id(k, offsets[i]);
    return members;
}

CDDObject* refreshStRev(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    fillRefresh(request, item, inBlock(place.instance, kRereadOffsets), inBlock(place.instance, kChangedOffsets));
    return item;
}

// ---------------------------------------------------------------------------------------------
// method_check_AI_kk_alarm_hys: keeps the hysteresis inside the span of the outer alarm limits.

void checkAlarmHysMethod(MethodForm& m) { m.label("").access(Offline).classFlag(2); }

void checkAlarmHys(MethodRun& run) {
    const std::int32_t k = run.instance();
    const float hiHiLim = run.getFloatValue(analog_input_block::family.id(k, analog_input_block::AI_hi_hi_lim));
    const float loLoLim = run.getFloatValue(analog_input_block::family.id(k, analog_input_block::AI_lo_lo_lim));
    const float hyst = run.getFloatValue(analog_input_block::family.id(k, analog_input_block::AI_alarm_hys));
    const HysteresisCheck check = checkHysteresis(hiHiLim, loLoLim, hyst);
    if (check.valid) return;

    run.putFloatValue(analog_input_block::family.id(k, analog_input_block::AI_alarm_hys), check.corrected);
    std::int32_t& varId = run.keptInteger();
    varId = run.getItemId(analog_input_block::family.id(k, analog_input_block::AI_alarm_hys));
    tellCorrection(run, hiHiLim, loLoLim, hyst, check, varId);
    run.commitValues();
}

// ---------------------------------------------------------------------------------------------
// Bindings: each function for its member of all twenty blocks, the menus with their rows.

constexpr std::size_t kOwnCalculators = 2;

constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kOwnCalculators + std::size(kFixedMenus) + std::size(kSimulationMenus)>
        all{};
    std::size_t at = 0;
    all[at++] = bindFamily(analog_input_block::family, analog_input_block::method_check_AI_alarm_hys,
                           asMethod<checkAlarmHysMethod>);
    all[at++] = bindFamily(analog_input_block::family, analog_input_block::AI_REFRESH_st_rev,
                           asCalculator(&refreshStRev, catalogue::Kind::Refresh));
    for (std::size_t r = 0; r < std::size(kFixedMenus); ++r)
        all[at++] =
            bindFamily(analog_input_block::family, kFixedMenus[r].offset, asMenu<fixedMenu>).withRow(kFixedMenus[r]);
    for (std::size_t r = 0; r < std::size(kSimulationMenus); ++r)
        all[at++] = bindFamily(analog_input_block::family, kSimulationMenus[r].offset, asMenu<simulationMenu>)
                        .withRow(kSimulationMenus[r]);
    return all;
}();

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindFamily(analog_input_block::family, analog_input_block::method_check_AI_alarm_hys, asMethodBody<checkAlarmHys>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid =
    joined(validAtAllTimesInEvery<analog_input_block::family>(ids::Tab_AI_01_FSafe, ids::Tab_AI_01_FSafe),
           validAtAllTimesInEvery<analog_input_block::family>(ids::method_check_AI_01_alarm_hys,
                                                              ids::method_check_AI_01_alarm_hys),
           validAtAllTimesInEvery<analog_input_block::family>(ids::MenuAI_01, ids::Tab_AI_01_limits));

}  // namespace

const AreaBindings kBlockMenus{"items::analog_input::kBlockMenus", kCalculators, kAlwaysValid, kMethods};

}  // namespace items::analog_input
