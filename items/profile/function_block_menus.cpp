// Function block 1's collections and its pages, groups and tabs.
#include <array>
#include <cstdint>
#include <span>

#include "definitions/families/function_block_alarm.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/function_block_texts.h"
#include "items/profile/pa_unit_codes.h"
#include "items/profile/table_forms.h"
#include "items/texts/block_modes.h"
#include "items/texts/block_parameters.h"
#include "items/texts/status_qualities.h"

namespace items::profile {
namespace {

// =============================================================================================
// Function block 1: collections

constexpr const char* kOutputText = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |sp|Salida";
// Serves twice: as the description of the alarm_sum member and as the label of
// Page_alarm_sum_func1, so an edit changes both. In this file the texts with accented letters or ß
// carry the _t suffix, and the plain ASCII ones, such as kOutputText, do not; follow that when a
// translation is added.
constexpr const char* kAlarmSummary =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |sp|Alarma agrupada"_t;

// The four members share one description, so the name is what tells them apart. Three of the items
// appear again in kFunc1BlankMembers, there with a description of their own.
constexpr CollectionMember kFunc1Members[] = {
    {.name = "actual_mode", .item = ids::func1_AI_actual_mode, .description = kOutputText},
    {.name = "simulation_enabled", .item = ids::func1_AI_simulation_enabled, .description = kOutputText},
    {.name = "out", .item = ids::func1_AI_out_value, .description = kOutputText},
    {.name = "simulate_value", .item = ids::func1_AI_simulate_value, .description = kOutputText},
};
// kGroupDisplayOutEntries refers to this member by the string "alarm_sum". The compiler does not
// tie the two strings together, so a rename has to be made in both places.
constexpr CollectionMember kFunc1ShortMembers[] = {
    {.name = "alarm_sum", .item = ids::func1_AI_current_state_alarm_sum, .description = kAlarmSummary},
};
// The eight alarm members are addressed by name from kAlarmOverviewEntries. They stand here from
// lower to upper alarm and there from upper to lower, which does no harm because the entries give
// a member name and not a position. A renamed member must be renamed there too.
constexpr CollectionMember kFunc1BlankMembers[] = {
    {.name = "actual_mode", .item = ids::func1_AI_actual_mode, .description = texts::kActualMode},
    {.name = "simulation_enabled", .item = ids::func1_AI_simulation_enabled, .description = texts::kSimulation},
    {.name = "out", .item = ids::func1_AI_out_value, .description = texts::kOutputValue},
    {.name = "lo_lo_alm_state", .item = ids::func1_AI_lo_lo_alm_state, .description = texts::kStatusLowerLimitAlarm},
    {.name = "lo_alm_state", .item = ids::func1_AI_lo_alm_state, .description = texts::kStatusLowerLimitWarning},
    {.name = "hi_alm_state", .item = ids::func1_AI_hi_alm_state, .description = texts::kStatusUpperLimitWarning},
    {.name = "hi_hi_alm_state", .item = ids::func1_AI_hi_hi_alm_state, .description = texts::kStatusUpperLimitAlarm},
    {.name = "lo_lo_alm_value",
     .item = ids::func1_AI_lo_lo_alm_value,
     .description = "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
                    "|it|Valore di uscita inferiore allarme  |sp|Valor de salida inferior de la alarma"_t},
    {.name = "lo_alm_value",
     .item = ids::func1_AI_lo_alm_value,
     .description = "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie "
                    "d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |sp|Valor de salida "
                    "inferior de advertencia"_t},
    {.name = "hi_alm_value",
     .item = ids::func1_AI_hi_alm_value,
     .description = "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie "
                    "d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |sp|Valor de salida "
                    "superior de advertencia"_t},
    {.name = "hi_hi_alm_value",
     .item = ids::func1_AI_hi_hi_alm_value,
     .description = "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
                    "|it|Valore di uscita superiore allarme  |sp|Valor de salida superior de la alarma"_t},
};

// The three collections and their members.
struct CollectionRow {
    // Identifies the collection when the row is bound; collection() itself does not read it.
    std::int32_t id = 0;
    // A view, not a copy: the members must live in an array with static storage, like the
    // constexpr arrays above.
    std::span<const CollectionMember> members;
};
// The array size follows from the rows, and kCalculators is built from this table, so a new
// collection needs its member array and a row here but no binding line of its own.
constexpr auto kCollections = std::to_array<CollectionRow>({
    {.id = ids::func1, .members = kFunc1Members},
    {.id = ids::func1_short, .members = kFunc1ShortMembers},
    {.id = ids::func1_blank, .members = kFunc1BlankMembers},
});

// Handed to asCollection as a template argument, with one row per call. The three collections
// differ just in their member lists, so a single function builds them.
void collection(CollectionForm& c, const CollectionRow& row) { memberCollection(c, row.members); }

// =============================================================================================
// Function block 1: pages, groups and tabs

constexpr const char* kPvScaleLabel =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos"_t;
// Shared by Tab_s_func1_outscale and Tab_m_func1_outscale, which keeps the label the same in both
// variants of the tab.
constexpr const char* kOutScaleLabel =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|sp|Escala de salida";

// The output value without a qualifier; the bar display below marks the same item ReadOnly.
constexpr EntryRow kValOutDisplayEntries[] = {{.id = ids::func1_AI_out_value}};
// The value comes first, then the lower and upper end of its range. This menu is itself an entry
// of Page_display_func1 and Group_display_func1, so a change to these rows shows in both.
constexpr EntryRow kBarValOutDisplayEntries[] = {{.id = ids::func1_AI_out_value, .qualifier = ReadOnly},
                                                 {.id = ids::func1_AI_out_lower_range_value, .qualifier = ReadOnly},
                                                 {.id = ids::func1_AI_out_upper_range_value, .qualifier = ReadOnly}};
// The simulation switch is marked ReadOnly because this page is for looking at the block's state;
// Page_simulation_input_func1 lists the same item without the qualifier.
constexpr EntryRow kPageDiagnosisEntries[] = {
    {.id = ids::func1_AI_blk_object},      {.id = ids::func1_AI_blk_parent_class},
    {.id = ids::func1_AI_blk_class},       {.id = ids::func1_AI_blk_dd_reference},
    {.id = ids::func1_AI_blk_dd_rev},      {.id = ids::func1_AI_blk_profile},
    {.id = ids::func1_AI_blk_profile_rev}, {.id = ids::func1_AI_st_rev},
    {.id = ids::func1_AI_actual_mode},     {.id = ids::func1_AI_simulation_enabled, .qualifier = ReadOnly}};
// Overview, summary, then upper alarm down to lower alarm.
constexpr EntryRow kAlarmWindowEntries[] = {
    {.id = ids::Page_alarm_overview_func1},  {.id = ids::Page_alarm_sum_func1},
    {.id = ids::Page_alarm_hi_hi_alm_func1}, {.id = ids::Page_alarm_hi_alm_func1},
    {.id = ids::Page_alarm_lo_alm_func1},    {.id = ids::Page_alarm_lo_lo_alm_func1}};
// Twelve entries in three runs of four: limits, states, alarm values, which the page's help text
// calls columns 1 to 3. Each run goes from upper alarm to lower alarm, so entries 2, 6 and 10
// belong together as hi_lim, hi_alm_state and hi_alm_value. An entry added to or moved in one run
// needs the same change in the other two, or the rows no longer match.
constexpr EntryRow kAlarmOverviewEntries[] = {
    {.id = ids::func1_AI_hi_hi_lim, .qualifier = ReadOnly}, {.id = ids::func1_AI_hi_lim, .qualifier = ReadOnly},
    {.id = ids::func1_AI_lo_lim, .qualifier = ReadOnly},    {.id = ids::func1_AI_lo_lo_lim, .qualifier = ReadOnly},
    {.id = ids::func1_blank, .member = "hi_hi_alm_state"},  {.id = ids::func1_blank, .member = "hi_alm_state"},
    {.id = ids::func1_blank, .member = "lo_alm_state"},     {.id = ids::func1_blank, .member = "lo_lo_alm_state"},
    {.id = ids::func1_blank, .member = "hi_hi_alm_value"},  {.id = ids::func1_blank, .member = "hi_alm_value"},
    {.id = ids::func1_blank, .member = "lo_alm_value"},     {.id = ids::func1_blank, .member = "lo_lo_alm_value"},
};
// Each alarm page: unacknowledged, state, subcode, the limit read-only, value. Alarm record r (1 hi_hi,
// 2 hi, 3 lo, 4 lo_lo) goes with limit r; the limits stand in the records' order.
static_assert(ids::func1_AI_hi_lim == ids::func1_AI_hi_hi_lim + 1 &&
              ids::func1_AI_lo_lim == ids::func1_AI_hi_hi_lim + 2 &&
              ids::func1_AI_lo_lo_lim == ids::func1_AI_hi_hi_lim + 3);
// Builds one alarm page from the record number r, which has to be 1 to 4 because the limit id is
// plain arithmetic. For r = 3 the limit is func1_AI_hi_hi_lim + 2, which the assertion above pins
// to func1_AI_lo_lim, and the other four ids come from record 3 of the alarm family. The assertion
// covers the limits, not the order of the records.
constexpr std::array<EntryRow, 5> alarmPageEntries(std::int32_t r) {
    namespace function_block_alarm = families::function_block_alarm;
    // Three opening braces: the std::array, the plain array inside it, and the first EntryRow. The
    // middle pair cannot be dropped, since the first row's braces would then be taken for the
    // inner array's and the other rows would be left over.
    return {{{.id = function_block_alarm::family.id(r, function_block_alarm::unacknowledged)},
             {.id = function_block_alarm::family.id(r, function_block_alarm::state)},
             {.id = function_block_alarm::family.id(r, function_block_alarm::subcode)},
             {.id = ids::func1_AI_hi_hi_lim + (r - 1), .qualifier = ReadOnly},
             {.id = function_block_alarm::family.id(r, function_block_alarm::value)}}};
}
// Kept as a named constant because page() takes a span: the span needs an array that outlives the
// call, and a function result passed directly would be a temporary. r = 1 adds 0 to the first
// limit id, giving func1_AI_hi_hi_lim.
constexpr auto kAlarmHiHiEntries = alarmPageEntries(1);
// r = 2 adds 1, giving func1_AI_hi_lim.
constexpr auto kAlarmHiEntries = alarmPageEntries(2);
// r = 3 adds 2, giving func1_AI_lo_lim; here the pages pass from the upper to the lower limits.
constexpr auto kAlarmLoEntries = alarmPageEntries(3);
// r = 4 adds 3, giving func1_AI_lo_lo_lim, the last id the assertion covers.
constexpr auto kAlarmLoLoEntries = alarmPageEntries(4);
// The first entry is the item that func1_short also offers as alarm_sum, so the output group shows
// the same current state as this page.
constexpr EntryRow kAlarmSumEntries[] = {{.id = ids::func1_AI_current_state_alarm_sum},
                                         {.id = ids::func1_AI_unacknowledged_state_alarm_sum},
                                         {.id = ids::func1_AI_unreported_state_alarm_sum},
                                         {.id = ids::func1_AI_disabled_state_alarm_sum}};
// The entries are menus rather than variables: the bar display, then the output and the input
// group. What the page shows is therefore changed in those three menus.
constexpr EntryRow kPageDisplayEntries[] = {
    {.id = ids::BarVal_out_display_func1}, {.id = ids::Group_display_func1_out}, {.id = ids::Group_display_func1_in}};
// A compact form with the bar and the status in one group. Page_display_func1 does not list it but
// takes the bar and the separate output group instead, so a change to the status rows may be
// wanted in kGroupDisplayOutEntries as well.
constexpr EntryRow kGroupDisplayEntries[] = {{.id = ids::BarVal_out_display_func1},
                                             {.id = ids::func1_AI_out_status_quality, .qualifier = ReadOnly},
                                             {.id = ids::func1_AI_out_status_limit, .qualifier = ReadOnly}};
// The alarm summary is reached through the func1_short collection, whose member carries
// kAlarmSummary as its description; the member string must match the name given there.
constexpr EntryRow kGroupDisplayOutEntries[] = {{.id = ids::func1_AI_actual_mode},
                                                {.id = ids::func1_AI_out_status_quality, .qualifier = ReadOnly},
                                                {.id = ids::func1_AI_out_status_limit, .qualifier = ReadOnly},
                                                {.id = ids::func1_short, .member = "alarm_sum"}};
// ReadOnly, since the display tells whether simulation is on; switching it belongs to
// Page_simulation_input_func1.
constexpr EntryRow kGroupDisplayInEntries[] = {{.id = ids::func1_AI_simulation_enabled, .qualifier = ReadOnly}};
constexpr EntryRow kSimulationDialogEntries[] = {{.id = ids::Page_simulation_input_func1},
                                                 {.id = ids::Page_simulation_output_func1}};
// The switch stands ahead of the group with the simulated value and status, and has no ReadOnly
// mark, unlike on the diagnosis and display pages.
constexpr EntryRow kSimulationInputEntries[] = {{.id = ids::func1_AI_simulation_enabled},
                                                {.id = ids::Group_simulate_input_func1}};
// A simulated input consists of a value and its status, the status being split into quality and
// limit. The output group below has the same three parts.
constexpr EntryRow kSimulateInputEntries[] = {{.id = ids::func1_AI_simulate_value},
                                              {.id = ids::func1_AI_simulate_status_quality},
                                              {.id = ids::func1_AI_simulate_status_limit}};
// The target mode is the mode asked for and the actual mode is the one the block reports. They
// stand side by side ahead of the output group, so the user can see whether a requested mode has
// been reached before turning to the value.
constexpr EntryRow kSimulationOutputEntries[] = {
    {.id = ids::func1_AI_target_mode}, {.id = ids::func1_AI_actual_mode}, {.id = ids::Group_simulate_output_func1}};
// The status items carry no ReadOnly mark here, although the display groups put one on the same
// two items.
constexpr EntryRow kSimulateOutputEntries[] = {
    {.id = ids::func1_AI_out_value}, {.id = ids::func1_AI_out_status_quality}, {.id = ids::func1_AI_out_status_limit}};

// One list serves both parameter tabs, as there is no read-only twin of the batch tab.
constexpr EntryRow kTabBatchEntries[] = {{.id = ids::func1_AI_batch_id},
                                         {.id = ids::func1_AI_batch_unit},
                                         {.id = ids::func1_AI_batch_operation},
                                         {.id = ids::func1_AI_batch_phase}};
// Shown under Tab_s_func1. kTabMPvRangeEntries repeats the two ids with ReadOnly for Tab_m_func1,
// so an added parameter belongs in both lists.
constexpr EntryRow kTabPvRangeEntries[] = {{.id = ids::func1_AI_pv_lower_range_value},
                                           {.id = ids::func1_AI_pv_upper_range_value}};
constexpr EntryRow kTabOutScaleEntries[] = {{.id = ids::func1_AI_out_lower_range_value},
                                            {.id = ids::func1_AI_out_upper_range_value}};
constexpr EntryRow kTabFSafeEntries[] = {{.id = ids::func1_AI_FSafeType}, {.id = ids::func1_AI_FSafeValue}};
// The Tab_m_ lists repeat the Tab_s_ lists, with the same ids in the same order, and put ReadOnly
// on each entry. The qualifier has to stand here because parameterTab passes its own qualifier to
// its three parameters and not down into the sub-tabs.
constexpr EntryRow kTabMPvRangeEntries[] = {{.id = ids::func1_AI_pv_lower_range_value, .qualifier = ReadOnly},
                                            {.id = ids::func1_AI_pv_upper_range_value, .qualifier = ReadOnly}};
constexpr EntryRow kTabMOutScaleEntries[] = {{.id = ids::func1_AI_out_lower_range_value, .qualifier = ReadOnly},
                                             {.id = ids::func1_AI_out_upper_range_value, .qualifier = ReadOnly}};
constexpr EntryRow kTabMFSafeEntries[] = {{.id = ids::func1_AI_FSafeType, .qualifier = ReadOnly},
                                          {.id = ids::func1_AI_FSafeValue, .qualifier = ReadOnly}};
// Lower alarm up to upper alarm, then the hysteresis.
constexpr EntryRow kTabLimitsEntries[] = {{.id = ids::func1_AI_lo_lo_lim},
                                          {.id = ids::func1_AI_lo_lim},
                                          {.id = ids::func1_AI_hi_lim},
                                          {.id = ids::func1_AI_hi_hi_lim},
                                          {.id = ids::func1_AI_alarm_hys}};
// Mirrors kTabLimitsEntries entry by entry. A row added without the qualifier would lack the
// read-only mark inside the otherwise read-only tab.
constexpr EntryRow kTabMLimitsEntries[] = {{.id = ids::func1_AI_lo_lo_lim, .qualifier = ReadOnly},
                                           {.id = ids::func1_AI_lo_lim, .qualifier = ReadOnly},
                                           {.id = ids::func1_AI_hi_lim, .qualifier = ReadOnly},
                                           {.id = ids::func1_AI_hi_hi_lim, .qualifier = ReadOnly},
                                           {.id = ids::func1_AI_alarm_hys, .qualifier = ReadOnly}};
// Reached from Tab_s_func1 and Tab_m_func1 alike, so the decimal point carries no ReadOnly mark
// even under the read-only tab.
constexpr EntryRow kTabInterfaceEntries[] = {{.id = ids::func1_AI_out_decimal_point}};

// Pages and groups put their access after the label; the tabs put it first.
constexpr MenuRow page(const char* label, std::span<const EntryRow> entries, const char* help = nullptr) {
    // Fixes what the pages and groups have in common, so a table row gives just label, entries
    // and, where there is one, help. A null help stands for a menu without help text. The entries
    // are passed on as a span and must come from an array with static storage.
    return {.access = Online, .label = label, .help = help, .place = AccessPlace::AfterLabel, .entries = entries};
}
constexpr MenuRow tab(const char* label, std::span<const EntryRow> entries) {
    // Sets neither help nor place, and so relies on MenuRow's defaults for both; the default place
    // is what puts the access ahead of the label.
    return {.access = Offline, .label = label, .entries = entries};
}

// One row per menu with fixed content, found by its id through menuBinding. A new menu needs a row
// here and a menuBinding line in kTableMenus; without that line the row is never bound. The two
// alarm windows, S and M, use the same entry list, so they cannot differ unless one gets a list of
// its own.
constexpr TableMenu kMenus[] = {
    {.id = ids::Val_func1_out_display, .menu = page(kOutputText, kValOutDisplayEntries, texts::kOutputValueHelp)},
    {.id = ids::BarVal_out_display_func1,
     .menu = page(texts::kOutputValue, kBarValOutDisplayEntries, texts::kOutputValueHelp)},
    {.id = ids::Page_diagnosis_func1, .menu = page(kOutputText, kPageDiagnosisEntries)},
    {.id = ids::OnlineWindow_S_alarm_func1, .menu = page(kOutputText, kAlarmWindowEntries)},
    {.id = ids::OnlineWindow_M_alarm_func1, .menu = page(kOutputText, kAlarmWindowEntries)},
    {.id = ids::Page_alarm_overview_func1,
     .menu = page("Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"_t, kAlarmOverviewEntries,
                  "Column 1: limit, column 2: state, column 3: alarm value  "
                  "|de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  "
                  "|fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
                  "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
                  "|sp|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma"_t)},
    {.id = ids::Page_alarm_hi_hi_alm_func1, .menu = page(texts::kUpperLimitAlarmMenu, kAlarmHiHiEntries)},
    {.id = ids::Page_alarm_hi_alm_func1, .menu = page(texts::kUpperLimitWarningMenu, kAlarmHiEntries)},
    {.id = ids::Page_alarm_lo_alm_func1, .menu = page(texts::kLowerLimitWarningMenu, kAlarmLoEntries)},
    {.id = ids::Page_alarm_lo_lo_alm_func1, .menu = page(texts::kLowerLimitAlarmMenu, kAlarmLoLoEntries)},
    {.id = ids::Page_alarm_sum_func1, .menu = page(kAlarmSummary, kAlarmSumEntries)},
    {.id = ids::Page_display_func1, .menu = page(kOutputText, kPageDisplayEntries)},
    {.id = ids::Group_display_func1, .menu = page(kOutputText, kGroupDisplayEntries)},
    {.id = ids::Group_display_func1_out, .menu = page(kOutputText, kGroupDisplayOutEntries)},
    {.id = ids::Group_display_func1_in, .menu = page(kInputText, kGroupDisplayInEntries)},
    {.id = ids::OnlineDialog_simulation_func1, .menu = page(kOutputText, kSimulationDialogEntries)},
    {.id = ids::Page_simulation_input_func1,
     .menu = page("Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
                  "|it|Simulazione (valore di misura)  |sp|Simulación (valor medido)"_t,
                  kSimulationInputEntries)},
    {.id = ids::Group_simulate_input_func1, .menu = page(texts::kSimulationValue, kSimulateInputEntries)},
    {.id = ids::Page_simulation_output_func1,
     .menu = page("Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
                  "|sp|Simulación (salida)"_t,
                  kSimulationOutputEntries)},
    {.id = ids::Group_simulate_output_func1, .menu = page(texts::kOutputValue, kSimulateOutputEntries)},
    {.id = ids::Tab_s_func1_batch,
     .menu = tab("Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
                 "|sp|Información batch"_t,
                 kTabBatchEntries)},
    {.id = ids::Tab_s_func1_pv_range, .menu = tab(kPvScaleLabel, kTabPvRangeEntries)},
    {.id = ids::Tab_s_func1_outscale, .menu = tab(kOutScaleLabel, kTabOutScaleEntries)},
    {.id = ids::Tab_s_func1_FSafe, .menu = tab(texts::kFailSafeMode, kTabFSafeEntries)},
    {.id = ids::Tab_m_func1_pv_range, .menu = tab(kPvScaleLabel, kTabMPvRangeEntries)},
    {.id = ids::Tab_m_func1_outscale, .menu = tab(kOutScaleLabel, kTabMOutScaleEntries)},
    {.id = ids::Tab_m_func1_FSafe, .menu = tab(texts::kFailSafeMode, kTabMFSafeEntries)},
    {.id = ids::Tab_s_func1_limits, .menu = tab(texts::kOutputLimits, kTabLimitsEntries)},
    {.id = ids::Tab_m_func1_limits, .menu = tab(texts::kOutputLimits, kTabMLimitsEntries)},
    {.id = ids::Tab_s_func1_interface,
     .menu = tab("Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
                 "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t,
                 kTabInterfaceEntries)},
};

// The table is a template argument, so it must be a constexpr object with static storage, and the
// id selects the row. Used in a constexpr array, the binding is settled at compile time.
constexpr Binding<AttributeCalculator> menuBinding(std::int32_t id) { return tableMenuBinding<kMenus>(id); }

// Tab_s_func1 and Tab_m_func1: the revision counter, the output unit, its text only while the unit
// is the one given as text, the filter time, then the sub-tabs. Tab_m_ shows its three parameters
// read-only.
struct ParameterTab {
    // Identifies the tab for its binding; parameterTab does not read it.
    std::int32_t id = 0;
    // Applies to the output unit, the unit text and the filter time. The revision counter is
    // listed without it, and the sub-tabs carry qualifiers in their own entry lists.
    Qualifier parameters = Plain;
    // A view of one of the two static arrays below, added after the parameters in the order given
    // there.
    std::span<const EntryRow> subTabs = {};
};

// The order here is the order in which the sub-tabs are added. kTabMSubTabs keeps the same
// sequence, so both tabs are laid out alike.
constexpr EntryRow kTabSSubTabs[] = {{.id = ids::Tab_s_func1_batch},    {.id = ids::Tab_s_func1_pv_range},
                                     {.id = ids::Tab_s_func1_outscale}, {.id = ids::Tab_s_func1_limits},
                                     {.id = ids::Tab_s_func1_FSafe},    {.id = ids::Tab_s_func1_interface}};
// The four sub-tabs in the middle are the Tab_m_ versions. The first and last are the Tab_s_ ones,
// because the menu table has no Tab_m_ version of the batch and interface tabs.
constexpr EntryRow kTabMSubTabs[] = {{.id = ids::Tab_s_func1_batch},    {.id = ids::Tab_m_func1_pv_range},
                                     {.id = ids::Tab_m_func1_outscale}, {.id = ids::Tab_m_func1_limits},
                                     {.id = ids::Tab_m_func1_FSafe},    {.id = ids::Tab_s_func1_interface}};
// The qualifier and the sub-tab list must be chosen together: ReadOnly with kTabSSubTabs would
// lock the three parameters but leave the ranges, limits and fail-safe settings without the mark.
constexpr auto kParameterTabs = std::to_array<ParameterTab>({
    {.id = ids::Tab_s_func1, .parameters = Plain, .subTabs = kTabSSubTabs},
    {.id = ids::Tab_m_func1, .parameters = ReadOnly, .subTabs = kTabMSubTabs},
});

// Built by code rather than from the menu table because one entry depends on a value. With the
// textual unit the tab has ten entries: revision, unit, unit text, filter time and six sub-tabs.
// With another unit it has nine.
void parameterTab(MenuForm& m, const ParameterTab& tab) {
    // Both tabs get the same label, so the label does not tell the editable one from the read-only
    // one. As in the other hand-built menus, entries() comes ahead of the first item.
    m.access(Offline).label(kOutputText).entries();
    // The revision counter is added without a qualifier in both tabs, while the unit takes the
    // row's.
    m.item(ids::func1_AI_st_rev).item(ids::func1_AI_out_unit, tab.parameters);
    // The unit's value is read while the menu is being built, so the decision holds for that one
    // build. The text goes between unit and filter time, next to the unit it spells out, and takes
    // the same qualifier so that the two can be edited, or not, together.
    if (m.value(ids::func1_AI_out_unit) == kTextualUnitCode) m.item(ids::func1_AI_out_unit_text, tab.parameters);
    m.item(ids::func1_AI_pv_ftime, tab.parameters);
    // Added as they stand, without tab.parameters: a sub-tab is read-only through the ReadOnly
    // marks in its own entries.
    m.entries(tab.subTabs);
}

// =============================================================================================
// Bindings

// The menus of the menu table, then the collections and the parameter tabs, each with its row.
constexpr auto kTableMenus = std::to_array<Binding<AttributeCalculator>>({
    menuBinding(ids::Val_func1_out_display),
    menuBinding(ids::BarVal_out_display_func1),
    menuBinding(ids::Page_diagnosis_func1),
    menuBinding(ids::OnlineWindow_S_alarm_func1),
    menuBinding(ids::OnlineWindow_M_alarm_func1),
    menuBinding(ids::Page_alarm_overview_func1),
    menuBinding(ids::Page_alarm_hi_hi_alm_func1),
    menuBinding(ids::Page_alarm_hi_alm_func1),
    menuBinding(ids::Page_alarm_lo_alm_func1),
    menuBinding(ids::Page_alarm_lo_lo_alm_func1),
    menuBinding(ids::Page_alarm_sum_func1),
    menuBinding(ids::Page_display_func1),
    menuBinding(ids::Group_display_func1),
    menuBinding(ids::Group_display_func1_out),
    menuBinding(ids::Group_display_func1_in),
    menuBinding(ids::OnlineDialog_simulation_func1),
    menuBinding(ids::Page_simulation_input_func1),
    menuBinding(ids::Group_simulate_input_func1),
    menuBinding(ids::Page_simulation_output_func1),
    menuBinding(ids::Group_simulate_output_func1),
    menuBinding(ids::Tab_s_func1_batch),
    menuBinding(ids::Tab_s_func1_pv_range),
    menuBinding(ids::Tab_s_func1_outscale),
    menuBinding(ids::Tab_s_func1_FSafe),
    menuBinding(ids::Tab_m_func1_pv_range),
    menuBinding(ids::Tab_m_func1_outscale),
    menuBinding(ids::Tab_m_func1_FSafe),
    menuBinding(ids::Tab_s_func1_limits),
    menuBinding(ids::Tab_m_func1_limits),
    menuBinding(ids::Tab_s_func1_interface),
});
// Joins 35 bindings into one list: 30 from the menu table, one for each of the three collections
// and one for each of the two parameter tabs. Rows added to kCollections or kParameterTabs are
// picked up here by themselves; menu rows need their line in kTableMenus.
constexpr auto kCalculators = joined(kTableMenus, bindEachRow(kCollections, asCollection<collection>),
                                     bindEachRow(kParameterTabs, asMenu<parameterTab>));

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::Val_func1_out_display, ids::Tab_s_func1_interface),
});

}  // namespace

// Stands outside the unnamed namespace, as the one name this area offers to other code; the tables
// and functions above are reached through it. The string repeats the qualified name of the object
// and should change with it.
const AreaBindings kFunctionBlockMenus{"items::profile::kFunctionBlockMenus", kCalculators, kAlwaysValid, {}};

}  // namespace items::profile
