// Function block 1's collections and its pages, groups and tabs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/function_block_texts.h"
#include "items/profile/table_forms.h"

namespace items::profile {
namespace {

// Items named by more than one function.
constexpr std::int32_t kStRev = 11216;              // func1_AI_st_rev
constexpr std::int32_t kFunc1Short = 11238;         // func1_short
constexpr std::int32_t kFunc1Blank = 11239;         // func1_blank
constexpr std::int32_t kPvFtime = 11286;
constexpr std::int32_t kOutUnit = 11310;
constexpr std::int32_t kOutUnitText = 11340;

// =============================================================================================
// Function block 1: collections

constexpr const char* kOutputText = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |sp|Salida";

constexpr Member kFunc1Members[] = {
    {"actual_mode", 11291, kOutputText},
    {"simulation_enabled", 11339, kOutputText},
    {"out", 11303, kOutputText},
    {"simulate_value", 11336, kOutputText},
};
constexpr Member kFunc1ShortMembers[] = {
    {"alarm_sum", 11294,
     "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |sp|Alarma agrupada"_t},
};
constexpr Member kFunc1BlankMembers[] = {
    {"actual_mode", 11291,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |sp|Modo actual"},
    {"simulation_enabled", 11339,
     "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulación"_t},
    {"out", 11303,
     "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |sp|Valor de salida"},
    {"lo_lo_alm_state", 11332,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |sp|Status Valor límite inferior de la alarma"_t},
    {"lo_alm_state", 11327,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |sp|Status Valor límite inferior de advertencia"_t},
    {"hi_alm_state", 11322,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |sp|Status Valor límite superior de advertencia"_t},
    {"hi_hi_alm_state", 11317,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |sp|Status Valor límite superior de la alarma"_t},
    {"lo_lo_alm_value", 11335,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |sp|Valor de salida inferior de la alarma"_t},
    {"lo_alm_value", 11330,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
     "|it|Valore di uscita inferiore avviso  |sp|Valor de salida inferior de advertencia"_t},
    {"hi_alm_value", 11325,
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
     "|it|Valore di uscita superiore  avviso  |sp|Valor de salida superior de advertencia"_t},
    {"hi_hi_alm_value", 11320,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |sp|Valor de salida superior de la alarma"_t},
};

// =============================================================================================
// Function block 1: pages, groups and tabs

constexpr const char* kPvScaleLabel =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos"_t;
constexpr const char* kOutScaleLabel =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|sp|Escala de salida";
constexpr const char* kFailSafeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|sp|Comportamiento en caso de fallo";
constexpr const char* kOutputLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|sp|Límites de salida"_t;

using enum AccessPlace;

constexpr Entry kValOutDisplayEntries[] = {{11303}};
constexpr Entry kBarValOutDisplayEntries[] = {readOnly(11303), readOnly(11309), readOnly(11308)};
constexpr Entry kPageDiagnosisEntries[] = {{11274}, {11275}, {11276}, {11208}, {11209},
                                           {11210}, {11211}, {11216}, {11291}, readOnly(11339)};
// Overview, summary, then upper alarm down to lower alarm.
constexpr Entry kAlarmWindowEntries[] = {{11245}, {11250}, {11246}, {11247}, {11248}, {11249}};
constexpr Entry kAlarmOverviewEntries[] = {
    readOnly(11280),
    readOnly(11281),
    readOnly(11282),
    readOnly(11283),
    member(kFunc1Blank, "hi_hi_alm_state"),
    member(kFunc1Blank, "hi_alm_state"),
    member(kFunc1Blank, "lo_alm_state"),
    member(kFunc1Blank, "lo_lo_alm_state"),
    member(kFunc1Blank, "hi_hi_alm_value"),
    member(kFunc1Blank, "hi_alm_value"),
    member(kFunc1Blank, "lo_alm_value"),
    member(kFunc1Blank, "lo_lo_alm_value"),
};
// Each alarm page: unacknowledged, state, subcode, the limit read-only, value.
constexpr Entry kAlarmHiHiEntries[] = {{11316}, {11317}, {11319}, readOnly(11280), {11320}};
constexpr Entry kAlarmHiEntries[] = {{11321}, {11322}, {11324}, readOnly(11281), {11325}};
constexpr Entry kAlarmLoEntries[] = {{11326}, {11327}, {11329}, readOnly(11282), {11330}};
constexpr Entry kAlarmLoLoEntries[] = {{11331}, {11332}, {11334}, readOnly(11283), {11335}};
constexpr Entry kAlarmSumEntries[] = {{11294}, {11295}, {11296}, {11297}};
constexpr Entry kPageDisplayEntries[] = {{11241}, {11253}, {11254}};
constexpr Entry kGroupDisplayEntries[] = {{11241}, readOnly(11304), readOnly(11305)};
constexpr Entry kGroupDisplayOutEntries[] = {
    {11291}, readOnly(11304), readOnly(11305), member(kFunc1Short, "alarm_sum")};
constexpr Entry kGroupDisplayInEntries[] = {readOnly(11339)};
constexpr Entry kSimulationDialogEntries[] = {{11256}, {11258}};
constexpr Entry kSimulationInputEntries[] = {{11339}, {11257}};
constexpr Entry kSimulateInputEntries[] = {{11336}, {11337}, {11338}};
constexpr Entry kSimulationOutputEntries[] = {{11290}, {11291}, {11259}};
constexpr Entry kSimulateOutputEntries[] = {{11303}, {11304}, {11305}};

constexpr Entry kTabBatchEntries[] = {{11298}, {11299}, {11300}, {11301}};
constexpr Entry kTabPvRangeEntries[] = {{11307}, {11306}};
constexpr Entry kTabOutScaleEntries[] = {{11309}, {11308}};
constexpr Entry kTabFSafeEntries[] = {{11314}, {11315}};
constexpr Entry kTabMPvRangeEntries[] = {readOnly(11307), readOnly(11306)};
constexpr Entry kTabMOutScaleEntries[] = {readOnly(11309), readOnly(11308)};
constexpr Entry kTabMFSafeEntries[] = {readOnly(11314), readOnly(11315)};
// Lower alarm up to upper alarm, then the hysteresis.
constexpr Entry kTabLimitsEntries[] = {{11283}, {11282}, {11281}, {11280}, {11279}};
constexpr Entry kTabMLimitsEntries[] = {
    readOnly(11283), readOnly(11282), readOnly(11281), readOnly(11280), readOnly(11279)};
constexpr Entry kTabInterfaceEntries[] = {{11312}};

constexpr MenuRow kValOutDisplay{AfterLabel, Online, kOutputText, kOutputValueHelp, kValOutDisplayEntries};
constexpr MenuRow kBarValOutDisplay{AfterLabel, Online, kOutputValueLabel, kOutputValueHelp, kBarValOutDisplayEntries};
constexpr MenuRow kPageDiagnosis{AfterLabel, Online, kOutputText, nullptr, kPageDiagnosisEntries};
// OnlineWindow_S_alarm_func1 and OnlineWindow_M_alarm_func1 alike.
constexpr MenuRow kAlarmWindow{AfterLabel, Online, kOutputText, nullptr, kAlarmWindowEntries};
constexpr MenuRow kAlarmOverview{
    AfterLabel, Online,
    "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"_t,
    "Column 1: limit, column 2: state, column 3: alarm value  "
    "|de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  "
    "|fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
    "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
    "|sp|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma"_t,
    kAlarmOverviewEntries};
constexpr MenuRow kAlarmHiHi{
    AfterLabel, Online,
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|sp|Límite superior de alarma"_t,
    nullptr, kAlarmHiHiEntries};
constexpr MenuRow kAlarmHi{
    AfterLabel, Online,
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |sp|Límite superior de advertencia"_t,
    nullptr, kAlarmHiEntries};
constexpr MenuRow kAlarmLo{
    AfterLabel, Online,
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |sp|Límite inferior de advertencia"_t,
    nullptr, kAlarmLoEntries};
constexpr MenuRow kAlarmLoLo{
    AfterLabel, Online,
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|sp|Límite inferior de alarma"_t,
    nullptr, kAlarmLoLoEntries};
constexpr MenuRow kAlarmSum{
    AfterLabel, Online,
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |sp|Alarma agrupada"_t,
    nullptr, kAlarmSumEntries};
constexpr MenuRow kPageDisplay{AfterLabel, Online, kOutputText, nullptr, kPageDisplayEntries};
constexpr MenuRow kGroupDisplay{AfterLabel, Online, kOutputText, nullptr, kGroupDisplayEntries};
constexpr MenuRow kGroupDisplayOut{AfterLabel, Online, kOutputText, nullptr, kGroupDisplayOutEntries};
constexpr MenuRow kGroupDisplayIn{
    AfterLabel, Online, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |sp|Entrada"_t,
    nullptr, kGroupDisplayInEntries};
constexpr MenuRow kSimulationDialog{AfterLabel, Online, kOutputText, nullptr, kSimulationDialogEntries};
constexpr MenuRow kSimulationInput{
    AfterLabel, Online,
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
    "|it|Simulazione (valore di misura)  |sp|Simulación (valor medido)"_t,
    nullptr, kSimulationInputEntries};
constexpr MenuRow kSimulateInput{
    AfterLabel, Online,
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
    "|sp|Valor de simulación"_t,
    nullptr, kSimulateInputEntries};
constexpr MenuRow kSimulationOutput{
    AfterLabel, Online,
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|sp|Simulación (salida)"_t,
    nullptr, kSimulationOutputEntries};
constexpr MenuRow kSimulateOutput{AfterLabel, Online, kOutputValueLabel, nullptr, kSimulateOutputEntries};

constexpr MenuRow kTabBatch{
    First, Offline,
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |sp|Información batch"_t,
    nullptr, kTabBatchEntries};
constexpr MenuRow kTabPvRange{First, Offline, kPvScaleLabel, nullptr, kTabPvRangeEntries};
constexpr MenuRow kTabOutScale{First, Offline, kOutScaleLabel, nullptr, kTabOutScaleEntries};
constexpr MenuRow kTabFSafe{First, Offline, kFailSafeLabel, nullptr, kTabFSafeEntries};
constexpr MenuRow kTabMPvRange{First, Offline, kPvScaleLabel, nullptr, kTabMPvRangeEntries};
constexpr MenuRow kTabMOutScale{First, Offline, kOutScaleLabel, nullptr, kTabMOutScaleEntries};
constexpr MenuRow kTabMFSafe{First, Offline, kFailSafeLabel, nullptr, kTabMFSafeEntries};
constexpr MenuRow kTabLimits{First, Offline, kOutputLimitsLabel, nullptr, kTabLimitsEntries};
constexpr MenuRow kTabMLimits{First, Offline, kOutputLimitsLabel, nullptr, kTabMLimitsEntries};
constexpr MenuRow kTabInterface{
    First, Offline,
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
    "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t,
    nullptr, kTabInterfaceEntries};

// Tab_s_func1 and Tab_m_func1: the revision counter, the output unit, its text only while the unit
// is the one given as text, the filter time, then the sub-tabs. Tab_m_ shows its three parameters
// read-only.
constexpr std::int32_t kUnitGivenAsText = 1995;

struct ParameterTab {
    Qualifier parameters;
    std::span<const Entry> subTabs;
};

template <const ParameterTab& Tab>
void parameterTab(MenuForm& m) {
    m.access(Offline).label(kOutputText).entries();
    m.item(kStRev).item(kOutUnit, Tab.parameters);
    if (m.value(kOutUnit) == kUnitGivenAsText) m.item(kOutUnitText, Tab.parameters);
    m.item(kPvFtime, Tab.parameters);
    for (const Entry& entry : Tab.subTabs) addEntry(m, entry);
}

constexpr Entry kTabSSubTabs[] = {{11262}, {11263}, {11264}, {11269}, {11265}, {11271}};
constexpr Entry kTabMSubTabs[] = {{11262}, {11266}, {11267}, {11270}, {11268}, {11271}};
constexpr ParameterTab kTabS{Plain, kTabSSubTabs};
constexpr ParameterTab kTabM{ReadOnly, kTabMSubTabs};

// =============================================================================================
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(11237, &collectionCalculator<memberCollection<kFunc1Members>>),
    bindOne<AttributeCalculator>(kFunc1Short, &collectionCalculator<memberCollection<kFunc1ShortMembers>>),
    bindOne<AttributeCalculator>(kFunc1Blank, &collectionCalculator<memberCollection<kFunc1BlankMembers>>),

    // Function block 1: pages, groups and tabs
    menu<kValOutDisplay>(11240),
    menu<kBarValOutDisplay>(11241),
    menu<kPageDiagnosis>(11242),
    menu<kAlarmWindow>(11243),  // OnlineWindow_S_alarm_func1
    menu<kAlarmWindow>(11244),  // OnlineWindow_M_alarm_func1
    menu<kAlarmOverview>(11245),
    menu<kAlarmHiHi>(11246),
    menu<kAlarmHi>(11247),
    menu<kAlarmLo>(11248),
    menu<kAlarmLoLo>(11249),
    menu<kAlarmSum>(11250),
    menu<kPageDisplay>(11251),
    menu<kGroupDisplay>(11252),
    menu<kGroupDisplayOut>(11253),
    menu<kGroupDisplayIn>(11254),
    menu<kSimulationDialog>(11255),
    menu<kSimulationInput>(11256),
    menu<kSimulateInput>(11257),
    menu<kSimulationOutput>(11258),
    menu<kSimulateOutput>(11259),
    bindOne<AttributeCalculator>(11260, &menuCalculator<parameterTab<kTabS>>),  // Tab_s_func1
    bindOne<AttributeCalculator>(11261, &menuCalculator<parameterTab<kTabM>>),  // Tab_m_func1
    menu<kTabBatch>(11262),
    menu<kTabPvRange>(11263),
    menu<kTabOutScale>(11264),
    menu<kTabFSafe>(11265),
    menu<kTabMPvRange>(11266),
    menu<kTabMOutScale>(11267),
    menu<kTabMFSafe>(11268),
    menu<kTabLimits>(11269),
    menu<kTabMLimits>(11270),
    menu<kTabInterface>(11271),
});

}  // namespace

const AreaBindings kFunctionBlockMenus{kCalculators, {}, {}};

}  // namespace items::profile
