// The 31 block parameters (variables) of analog-input blocks 1-20.
//
// Every block holds the same 80 items (definitions/families/analog_input_block.h); each parameter
// is written once, bound to its member of every block, and takes its block from its instance. All
// twenty blocks show the same texts and constants; what one parameter refers to (the block's
// target mode, its alarm limits, its check method) is always the item of the same block.
// RBStatusLocking, the lock condition's variable, is one item for the whole device.
//
// Nineteen parameters are writable only while the device is unlocked (lockedHandling); the output
// value and status in addition only while the block's target mode is MAN; the static revision,
// the actual mode and the eight alarm reports are read only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/analog_input_block.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/texts/block_modes.h"
#include "items/texts/block_parameters.h"

namespace items::analog_input {
namespace {

namespace analog_input_block = families::analog_input_block;

// The target mode's value MAN, the one mode in which the block's output may be written.
constexpr std::int32_t kManualMode = 16;

// --- Texts (the same in every block) -----------------------------------------------------------

constexpr const char* kTagLabel = "TAG";
constexpr const char* kPvScaleUpperLabel = "PV Scale Upper Range Value  |de|PV Messende";
constexpr const char* kPvScaleLowerLabel = "PV Scale Lower Range Value  |de|PV Messanfang";
constexpr const char* kOutScaleUpperLabel = "Out Scale Upper Range Value  |de|Ausgang Oberwert";
constexpr const char* kOutScaleLowerLabel = "Out Scale Lower Range Value  |de|Ausgang Unterwert";
constexpr const char* kUnitHelp =
    "The engineering unit of the input value.  |de|Physikalische Einheit der Eingangsgröße.  |fr|Unité physique de la grandeur d'entrée  |it|Unità fisica della grandezza di ingresso.  |sp|Unidad física del valor de entrada."_t;

// --- Identification and mode -------------------------------------------------------------------

// The modes both mode parameters offer; the target mode offers the remote output (0, not 1)
// before them.
constexpr Enumerator kBlockModes[] = {
    {.value = 8, .description = "AUTO"},
    {.value = kManualMode, .description = "MAN"},
    {.value = 128, .description = texts::kOutOfService},
};
constexpr Enumerator kRemoteOutput[] = {{.value = 0, .description = texts::kRemoteOutput}};

void staticRevision(VariableForm& v) {
    v.label(texts::kStaticRevision)
        .help(texts::kStaticRevisionHelp)
        .classes({14})
        .unsignedType(2, false)
        .defaultValue(0);
    v.handling({Read});
}

void tagDescription(VariableForm& v) {
    v.label(kTagLabel).help(texts::kTagDescriptionHelp).classes({14}).stringType(32).lockedHandling();
}

void targetMode(VariableForm& v) {
    v.label(texts::kTargetMode).help(texts::kTargetModeHelp).classes({14}).enumType(1, 0).defaultValue(8);
    enumerators(v, kRemoteOutput);
    enumerators(v, kBlockModes);
    v.lockedHandling();
}

void actualMode(VariableForm& v) {
    v.label(texts::kActualMode).help(texts::kActualModeHelp).classes({9, 14}).enumType(1, 0).defaultValue(8);
    enumerators(v, kBlockModes);
    v.handling({Read});
}

// --- Output value and status -------------------------------------------------------------------

// Handling of the output pair: write and read while the block's own target mode is MAN and the
// device is unlocked, else read alone. The target mode is asked first; the locking status only in
// MAN, and a second time only when not below the unlocked states.
VariableForm& manualModeHandling(VariableForm& v) {
    v.resetHandling();
    const bool writable =
        v.value(analog_input_block::family.id(v.instance(), analog_input_block::AI_target_mode)) == kManualMode &&
        !v.locked();
    return writable ? v.allow({Write, Read}) : v.allow({Read});
}

void outputValue(VariableForm& v) {
    v.label(texts::kOutputValue).help(texts::kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    manualModeHandling(v);
}

// A plain one-byte number: the quality states its help names are no enumerators.
void outputStatus(VariableForm& v) {
    v.label(texts::kStatus).help(texts::kOutStatusHelp).classes({9, 15}).unsignedType(1, false).defaultValue(0);
    manualModeHandling(v);
}

// --- Process-value scale and output scale --------------------------------------------------------

// The four range values: floats without range or default, writable while unlocked.
struct RangeValue {
    std::int32_t offset = 0;
    const char* label = "";
    const char* help = "";
};
// clang-format off
constexpr RangeValue kRangeValues[] = {
    {.offset = analog_input_block::AI_pv_scale_upper_range_value, .label = kPvScaleUpperLabel, .help = texts::kPvScaleUpperHelp},
    {.offset = analog_input_block::AI_pv_scale_lower_range_value, .label = kPvScaleLowerLabel, .help = texts::kPvScaleLowerHelp},
    {.offset = analog_input_block::AI_out_scale_at_100_percent, .label = kOutScaleUpperLabel, .help = texts::kPvScaleUpperHelp},
    {.offset = analog_input_block::AI_out_scale_at_0_percent, .label = kOutScaleLowerLabel, .help = texts::kPvScaleLowerHelp},
};
// clang-format on

void rangeValue(VariableForm& v, const RangeValue& range) {
    v.label(range.label).help(range.help).classes({14}).floatType(false).lockedHandling();
}

// The unit code, a plain number without an enumeration of units.
void outScaleUnit(VariableForm& v) {
    v.label(texts::kUnit).help(kUnitHelp).classes({14}).unsignedType(2, false).lockedHandling();
}

void outScaleDecimalPoint(VariableForm& v) {
    v.label(texts::kDecimalPoint).help(texts::kDecimalPointHelp).classes({14}).signedType(1, false).lockedHandling();
}

// The filter time in seconds: range 0 from the double 0.0 to the int 300, default the int 1.
void filterTime(VariableForm& v) {
    v.label(texts::kFilterTimeConstant)
        .help(texts::kFilterTimeConstantHelp)
        .classes({14})
        .floatType(true)
        .defaultValue(1);
    v.range(0.0, 300).constantUnit("s").lockedHandling();
}

// --- Fail-safe parameters ----------------------------------------------------------------------

void failSafeType(VariableForm& v) {
    v.label(texts::kFailSafeMode).help(texts::kFailSafeModeHelp).classes({14}).enumType(1, 0).defaultValue(1);
    v.enumerator(0, texts::kDefaultValueIsOutput)
        .enumerator(1, texts::kStoreLastValidOutput)
        .enumerator(2, texts::kCalculatedOutputIncorrect);
    v.lockedHandling();
}

// The fail-safe value's range runs from the block's current lower to its current upper alarm
// limit, as the host reports them (neither converted nor ordered); the default is the int 0.
void failSafeValue(VariableForm& v) {
    v.label(texts::kFailSafeDefaultValue)
        .help(texts::kFailSafeDefaultValueHelp)
        .classes({14})
        .floatType(true)
        .defaultValue(0);
    v.minimum(v.value(analog_input_block::family.id(v.instance(), analog_input_block::AI_lo_lo_lim)));
    v.maximum(v.value(analog_input_block::family.id(v.instance(), analog_input_block::AI_hi_hi_lim)));
    v.lockedHandling();
}

// --- Hysteresis and alarm limits ---------------------------------------------------------------
// Each names the block's own hysteresis check as its post-edit action.

void alarmHysteresis(VariableForm& v) {
    v.label(texts::kLimitHysteresis)
        .help(texts::kLimitHysteresisHelp)
        .classes({14})
        .floatType(false)
        .defaultValue(9999.99);
    v.lockedHandling().postEditActions(
        {analog_input_block::family.id(v.instance(), analog_input_block::method_check_AI_alarm_hys)});
}

// The four limits: floats without range whose defaults are int values.
struct AlarmLimit {
    std::int32_t offset = 0;
    const char* label = "";
    const char* help = "";
    std::int32_t defaultValue = 0;
};
// clang-format off
constexpr AlarmLimit kAlarmLimits[] = {
    {.offset = analog_input_block::AI_hi_hi_lim, .label = texts::kUpperLimitAlarmMenu, .help = texts::kUpperAlarmLimitHelp, .defaultValue = 999999},
    {.offset = analog_input_block::AI_hi_lim, .label = texts::kUpperLimitWarningMenu, .help = texts::kUpperWarningLimitHelp, .defaultValue = 999999},
    {.offset = analog_input_block::AI_lo_lim, .label = texts::kLowerLimitWarningMenu, .help = texts::kLowerWarningLimitHelp, .defaultValue = -999999},
    {.offset = analog_input_block::AI_lo_lo_lim, .label = texts::kLowerLimitAlarmMenu, .help = texts::kLowerAlarmLimitHelp, .defaultValue = -999999},
};
// clang-format on

void alarmLimit(VariableForm& v, const AlarmLimit& limit) {
    v.label(limit.label).help(limit.help).classes({14}).floatType(false).defaultValue(limit.defaultValue);
    v.lockedHandling().postEditActions(
        {analog_input_block::family.id(v.instance(), analog_input_block::method_check_AI_alarm_hys)});
}

// --- Alarm reports (read only) -----------------------------------------------------------------

// One alarm report: its state (0: no event, 1: the event) and the output value at the event.
struct AlarmReport {
    std::int32_t stateOffset = 0;
    std::int32_t valueOffset = 0;
    const char* stateHelp = "";
    const char* noEvent = "";
    const char* event = "";
    const char* valueLabel = "";
    const char* valueHelp = "";
};
// clang-format off
constexpr AlarmReport kAlarmReports[] = {
    {.stateOffset = analog_input_block::AI_hi_hi_alm_state, .valueOffset = analog_input_block::AI_hi_hi_alm_value, .stateHelp = texts::kUpperAlarmStatusHelp,
     .noEvent = texts::kNoAlarm, .event = texts::kUpperLimitAlarm, .valueLabel = texts::kAlarmOutputValue,
     .valueHelp = texts::kUpperAlarmValueHelp},
    {.stateOffset = analog_input_block::AI_hi_alm_state, .valueOffset = analog_input_block::AI_hi_alm_value, .stateHelp = texts::kUpperWarningStatusHelp,
     .noEvent = texts::kNoWarning, .event = texts::kUpperLimitWarning, .valueLabel = texts::kWarningOutputValue,
     .valueHelp = texts::kUpperWarningValueHelp},
    {.stateOffset = analog_input_block::AI_lo_alm_state, .valueOffset = analog_input_block::AI_lo_alm_value, .stateHelp = texts::kLowerWarningStatusHelp,
     .noEvent = texts::kNoWarning, .event = texts::kLowerLimitWarning, .valueLabel = texts::kWarningOutputValue,
     .valueHelp = texts::kLowerWarningValueHelp},
    {.stateOffset = analog_input_block::AI_lo_lo_alm_state, .valueOffset = analog_input_block::AI_lo_lo_alm_value, .stateHelp = texts::kLowerAlarmStatusHelp,
     .noEvent = texts::kNoAlarm, .event = texts::kLowerLimitAlarm, .valueLabel = texts::kAlarmOutputValue,
     .valueHelp = texts::kLowerAlarmValueHelp},
};
// clang-format on

void alarmState(VariableForm& v, const AlarmReport& report) {
    v.label(texts::kStatus).help(report.stateHelp).classes({9, 14}).enumType(1, 0).defaultValue(0);
    v.enumerator(0, report.noEvent).enumerator(1, report.event).handling({Read});
}

void alarmValue(VariableForm& v, const AlarmReport& report) {
    v.label(report.valueLabel).help(report.valueHelp).classes({9, 14}).floatType(false).handling({Read});
}

// --- Simulation --------------------------------------------------------------------------------

void simulateValue(VariableForm& v) {
    v.label(texts::kSimulationValue)
        .help(texts::kSimulationValueHelp)
        .classes({11, 14})
        .floatType(false)
        .defaultValue(0.0);
    v.lockedHandling();
}

// No default, unlike the output status.
void simulateStatus(VariableForm& v) {
    v.label(texts::kStatus).help(texts::kSimulateStatusHelp).classes({11, 14}).unsignedType(1, false).lockedHandling();
}

// Its enumerators mark Spanish "|es|", where its label and help use "|sp|".
void simulationEnabled(VariableForm& v) {
    v.label(texts::kSimulation).help(texts::kSimulationEnableHelp).classes({14}).enumType(1, 0).defaultValue(0);
    v.enumerator(0, texts::kDisabled).enumerator(1, texts::kEnabled).lockedHandling();
}

// --- Bindings ----------------------------------------------------------------------------------

// The parameters with a function of their own, each for its member of every block.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindFamily(analog_input_block::family, analog_input_block::AI_st_rev, asVariable<staticRevision>),
    bindFamily(analog_input_block::family, analog_input_block::AI_tag_desc, asVariable<tagDescription>),
    bindFamily(analog_input_block::family, analog_input_block::AI_target_mode, asVariable<targetMode>),
    bindFamily(analog_input_block::family, analog_input_block::AI_actual_mode, asVariable<actualMode>),
    bindFamily(analog_input_block::family, analog_input_block::AI_out_value, asVariable<outputValue>),
    bindFamily(analog_input_block::family, analog_input_block::AI_out_status, asVariable<outputStatus>),
    bindFamily(analog_input_block::family, analog_input_block::AI_out_scale_unit, asVariable<outScaleUnit>),
    bindFamily(analog_input_block::family, analog_input_block::AI_out_scale_decimalpoint,
               asVariable<outScaleDecimalPoint>),
    bindFamily(analog_input_block::family, analog_input_block::AI_pv_ftime, asVariable<filterTime>),
    bindFamily(analog_input_block::family, analog_input_block::AI_FSafeType, asVariable<failSafeType>),
    bindFamily(analog_input_block::family, analog_input_block::AI_FSafeValue, asVariable<failSafeValue>),
    bindFamily(analog_input_block::family, analog_input_block::AI_alarm_hys, asVariable<alarmHysteresis>),
    bindFamily(analog_input_block::family, analog_input_block::AI_simulate_value, asVariable<simulateValue>),
    bindFamily(analog_input_block::family, analog_input_block::AI_simulate_status, asVariable<simulateStatus>),
    bindFamily(analog_input_block::family, analog_input_block::AI_simulation_enabled, asVariable<simulationEnabled>),
});

// Those above, then the table rows: each row's member of every block, with its row.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kSingleBindings.size() + std::size(kRangeValues) +
                                                 std::size(kAlarmLimits) + 2 * std::size(kAlarmReports)>
        all{};
    std::size_t at = 0;
    for (const Binding<AttributeCalculator>& binding : kSingleBindings) all[at++] = binding;
    for (std::size_t r = 0; r < std::size(kRangeValues); ++r)
        all[at++] = bindFamily(analog_input_block::family, kRangeValues[r].offset, asVariable<rangeValue>)
                        .withRow(kRangeValues[r]);
    for (std::size_t r = 0; r < std::size(kAlarmLimits); ++r)
        all[at++] = bindFamily(analog_input_block::family, kAlarmLimits[r].offset, asVariable<alarmLimit>)
                        .withRow(kAlarmLimits[r]);
    for (std::size_t r = 0; r < std::size(kAlarmReports); ++r) {
        all[at++] = bindFamily(analog_input_block::family, kAlarmReports[r].stateOffset, asVariable<alarmState>)
                        .withRow(kAlarmReports[r]);
        all[at++] = bindFamily(analog_input_block::family, kAlarmReports[r].valueOffset, asVariable<alarmValue>)
                        .withRow(kAlarmReports[r]);
    }
    return all;
}();

}  // namespace

// Validity, conditions and valid at all times alike, is bound in fail_safe_validity.cpp.
const AreaBindings kBlockParameters{"items::analog_input::kBlockParameters", kCalculators, {}, {}};

}  // namespace items::analog_input
