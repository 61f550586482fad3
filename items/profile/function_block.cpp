// Function block 1 (the analog-input block function_block_1): its output unit with the PROFIBUS PA
// unit codes and the unit relation hanging on it, the parameters not shared with the other blocks
// (decimal point, linearisation, failsafe, the four alarm records, simulation and unit text), the
// out-scale placeholders and the two status-limit methods. The physical-block identification,
// DTM state and order-code items are in function_block_identification.cpp; this file binds both.
#include <array>
#include <cstdint>

#include "definitions/families/function_block_alarm.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"
#include "items/profile/function_block_identification.h"
#include "items/profile/pa_unit_codes.h"
#include "items/profile/status_byte.h"
#include "items/texts/block_parameters.h"

namespace items::profile {
namespace {

// The four alarm records (hi_hi, hi, lo, lo_lo): definitions/families/function_block_alarm.h.
namespace function_block_alarm = families::function_block_alarm;

// --- output unit and scale-unit relation ---------------------------------------------------------

constexpr const char* kOutUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
    "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  |de|Physikal. Einheit angezeigt mit dem "
    "digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere Meßbereichsgrenze und obere "
    "Meßbereichsgrenze.  |fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., "
    "la fin de la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de "
    "l'étendue de mesure   supérieure.  |it|Unità visualizzata con il valore digitale per il campo min. di "
    "misurazione,   fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia "
    "superiore campo di misurazione.  |es|Unidad física que se visualiza con el valor digital del alcance "
    "mínimo,   inicio y final de medida, límite inferior y límite superior del rango   de medida."_t;

// func1_AI_out_unit: every unit code of the profile, the last one showing the block's unit text.
void outUnit(VariableForm& v) {
    // Two bytes are needed for the codes: 1995, the code of the textual unit, would not fit in
    // one. The second argument of enumType is the maximum enumerator index; it stays 0 although
    // the loop below adds a whole table of units.
    v.label(texts::kUnit).help(kOutUnitHelp).classes({11, 14}).enumType(2, 0).defaultValue(kPercent);
    // The units are added in the order of kProfileUnitCodes, so a new unit code belongs in that
    // table and needs no change here.
    for (const ProfileUnitCode& unit : kProfileUnitCodes) v.enumerator(unit.code, unit.description, unit.help);
    // This call follows the loop so that the textual unit ends the list. Its text is not fixed
    // like the others: it is taken from func1_AI_out_unit_text, which the user can write, so an
    // edit of that variable changes what this code shows.
    v.enumeratorShowing(kTextualUnitCode, ids::func1_AI_out_unit_text);
    v.handling({Read, Write});
}

// The variables shown in the output unit: output value, range values, alarm hysteresis, limits,
// alarm values and failsafe value.
constexpr std::array<std::int32_t, 13> kOutScaleUnitMembers = {
    ids::func1_AI_out_value,
    ids::func1_AI_out_upper_range_value,
    ids::func1_AI_out_lower_range_value,
    ids::func1_AI_alarm_hys,
    ids::func1_AI_hi_hi_lim,
    ids::func1_AI_hi_lim,
    ids::func1_AI_lo_lim,
    ids::func1_AI_lo_lo_lim,
    ids::func1_AI_hi_hi_alm_value,
    ids::func1_AI_hi_alm_value,
    ids::func1_AI_lo_alm_value,
    ids::func1_AI_lo_lo_alm_value,
    ids::func1_AI_FSafeValue,
};

// A unit relation has no label, type or handling, so this calculator works on the item itself
// instead of a form, and kCalculators binds it with asCalculator and Kind::Unit. It hands back the
// same item pointer that it received.
CDDObject* outScaleUnit(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    // func1_AI_out_unit gives the unit and the thirteen members take it. A further variable needs
    // its ID in kOutScaleUnitMembers and a larger array size: with the size left at 13 a
    // fourteenth ID does not compile, and a size larger than the number of IDs leaves zeros at the
    // end that would be passed on as IDs.
    fillUnit(request, item, ids::func1_AI_out_unit, kOutScaleUnitMembers);
    return item;
}

// --- decimal point, linearisation and failsafe ---------------------------------------------------

void outDecimalPoint(VariableForm& v) {
    // The default of 2 has to stay within the values that the loop below names, 0 to 7.
    v.label(texts::kDecimalPoint).help(texts::kDecimalPointHelp).classes({14}).signedType(1, false).defaultValue(2);
    // A text's position is the value it stands for, so the order matters: position 3 holds "3" and
    // becomes the text of value 3.
    constexpr std::array<const char*, 8> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7"};
    // The table's size sets the range, here 0 to 7. To allow an eighth decimal, add "8" to the
    // table and raise its size to 9; the loop then follows by itself. The casts are there because
    // the value is a signed 32-bit integer while the array is indexed with an unsigned size.
    for (std::int32_t digits = 0; digits < static_cast<std::int32_t>(kDigits.size()); ++digits)
        v.dedicatedValue(digits, kDigits[static_cast<std::size_t>(digits)]);
    v.handling({Read, Write});
}

// The variable can be written, but 0, linear, is the one value it offers and also its default.
// Another characteristic would need its own enumerator here.
void linearisationType(VariableForm& v) {
    v.label(
         "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve "
         "caratteristiche  |sp|Tipo de característica"_t)
        .help(
            "Selects the type of linearization. The selection LINEAR means no  linearization.  |de|Kennlinien-Typ: "
            "Bestimmt den Typ der Linearisierung. Die Auswahl  von LINEAR bedeutet, daß die Linearisierung "
            "ausgeschaltet ist.  |fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation  est "
            "désactivée.  |it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica  che la "
            "linearizzazione è disattivata.  |sp|Determina el tipo de linelización. La selección de LINEAL "
            "significa  que la linealización está desactivada"_t)
        .classes({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "linear  |de|Linear")
        .handling({Read, Write});
}

// The codes are written out in each row, so reordering the rows does not change what a code means.
// Two of them are relied on elsewhere: code 1 is the default in failSafeType, and code 0 is the
// mode in which func1_AI_FSafeValue is used.
constexpr Enumerator kFailSafeModes[] = {
    {.value = 0, .description = texts::kDefaultValueIsOutput},
    {.value = 1, .description = texts::kStoreLastValidOutput},
    {.value = 2, .description = texts::kCalculatedOutputIncorrect},
};

// The maximum enumerator index stays 0 although three modes follow.
void failSafeType(VariableForm& v) {
    v.label(texts::kFailSafeMode)
        .help(texts::kFailSafeModeHelp)
        .classes({14})
        .enumType(1, 0)
        .defaultValue(1);  // keep the last valid output value
    // The whole table is passed on, so a new failsafe mode needs just a row in kFailSafeModes.
    enumerators(v, kFailSafeModes);
    v.handling({Read, Write});
}

// The value used while the failsafe mode is 0; its default is the integer 0, not a float.
void failSafeValue(VariableForm& v) {
    // The literal's type matters for the default: 0 gives an integer, while simulateValue passes
    // 0.0 for a float. The variable is also one of kOutScaleUnitMembers, so its unit comes from
    // that relation and is not set here.
    v.label(texts::kFailSafeDefaultValue)
        .help(texts::kFailSafeDefaultValueHelp)
        .classes({14})
        .floatType(false)
        .defaultValue(0)
        .handling({Read, Write});
}

// --- the four alarm records: unacknowledged flag, state, time stamp, subcode, value -------------

// The texts of one record that differ between records; time-stamp texts and the subcode label are
// the same in all four.
struct AlarmRecordTexts {
    // This is one of two shared texts: the outer records, hi_hi and lo_lo, speak of alarms and the
    // inner ones, hi and lo, of warnings. The fields default to an empty text, so a row that
    // leaves one out yields an empty string and not a null pointer.
    const char* unacknowledgedLabel = "";
    const char* stateLabel = "";
    const char* stateHelp = "";
    // Together with atLimit this gives the two texts of the state variable. For the hi record,
    // state 0 shows texts::kNoWarning and state 1 shows texts::kUpperLimitWarning.
    const char* noLimit = "";  // state 0
    const char* atLimit = "";  // state 1
    // The subcode's label is the same for the four records, so this help is the place that tells
    // the user which limit the cause refers to.
    const char* subcodeHelp = "";
    // Follows the same split as unacknowledgedLabel: an alarm output value for hi_hi and lo_lo, a
    // warning output value for hi and lo.
    const char* valueLabel = "";
    const char* valueHelp = "";
};

// Used by the first and the last record, hi_hi and lo_lo; a change of wording reaches both.
constexpr const char* kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |sp|Alarmas "
    "ignoradas"_t;
// Used by the two middle records, hi and lo.
constexpr const char* kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|sp|Advertencias ignoradas"_t;

constexpr const char* kTimeStampLabel = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |sp|Fecha y hora";
// The text speaks of a change in limit state without naming upper or lower, alarm or warning,
// which is why one help can serve the four records. A wording that names a limit would have to
// move into AlarmRecordTexts.
constexpr const char* kTimeStampHelp =
    "The time of day when a change in limit state was detected that was  unreported.  |de|Der Zeitpunkt einer "
    "Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui "
    "n'a pas  été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello  stato del "
    "valore limite .  |sp|La fecha y hora en que se detectó un cambio de estado límite que  no se había declarado."_t;
constexpr const char* kSubcodeLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |sp|Causa";

// hi_hi, hi, lo, lo_lo, in ID order.
constexpr AlarmRecordTexts kAlarmRecords[] = {
    {.unacknowledgedLabel = kUnacknowledgedAlarms,
     .stateLabel = texts::kStatusUpperLimitAlarm,
     .stateHelp = texts::kUpperAlarmStatusHelp,
     .noLimit = texts::kNoAlarm,
     .atLimit = texts::kUpperLimitAlarm,
     .subcodeHelp =
         "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause "
         ": "
         "cause du dépassement de la valeur limite d'alarme  |it|Causa del superamento verso l'alto del valore limite "
         "allarme.  |sp|Causa: la causa para haberse sobrepasado el valor límite de alarma  superior."_t,
     .valueLabel = texts::kAlarmOutputValue,
     .valueHelp = texts::kUpperAlarmValueHelp},
    {.unacknowledgedLabel = kUnacknowledgedWarnings,
     .stateLabel = texts::kStatusUpperLimitWarning,
     .stateHelp = texts::kUpperWarningStatusHelp,
     .noLimit = texts::kNoWarning,
     .atLimit = texts::kUpperLimitWarning,
     .subcodeHelp =
         "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : "
         "cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore "
         "limite avviso.  |sp|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"_t,
     .valueLabel = texts::kWarningOutputValue,
     .valueHelp = texts::kUpperWarningValueHelp},
    {.unacknowledgedLabel = kUnacknowledgedWarnings,
     .stateLabel = texts::kStatusLowerLimitWarning,
     .stateHelp = texts::kLowerWarningStatusHelp,
     .noLimit = texts::kNoWarning,
     .atLimit = texts::kLowerLimitWarning,
     .subcodeHelp =
         "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : "
         "cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del "
         "valore limite avviso.  |sp|Causa para haber quedado por debajo del valor límite inferior de  advertencia"_t,
     .valueLabel = texts::kWarningOutputValue,
     .valueHelp = texts::kLowerWarningValueHelp},
    {.unacknowledgedLabel = kUnacknowledgedAlarms,
     .stateLabel = texts::kStatusLowerLimitAlarm,
     .stateHelp = texts::kLowerAlarmStatusHelp,
     .noLimit = texts::kNoAlarm,
     .atLimit = texts::kLowerLimitAlarm,
     .subcodeHelp =
         "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
         "|fr|Cause "
         ": cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore "
         "limite allarme.  |sp|Causa: la causa para haber quedado por debajo del valor límite inferior  de alarma."_t,
     .valueLabel = texts::kAlarmOutputValue,
     .valueHelp = texts::kLowerAlarmValueHelp},
};

// The record a member belongs to, from its ID.
const AlarmRecordTexts& alarmRecord(const VariableForm& v) { return kAlarmRecords[v.instance() - 1]; }

// Every member is read only and carries classes 9 and 14.
void alarmUnacknowledged(VariableForm& v) {
    // The record is found from the instance number, which counts from 1: instance 1 reads
    // kAlarmRecords[0], hi_hi, and instance 4 reads kAlarmRecords[3], lo_lo. The index is used as
    // it is, so the function may be bound only to members with instances 1 to 4, and the rows must
    // keep the order of the IDs.
    v.label(alarmRecord(v).unacknowledgedLabel).help("").classes({9, 14}).unsignedType(1, false).handling({Read});
}

// One function serves the state of the four records; the type, the default and the codes 0 and 1
// are common, and the four texts come from the record.
void alarmState(VariableForm& v) {
    // The reference points into a constant table that lives as long as the program, so it can be
    // held without a copy.
    const AlarmRecordTexts& record = alarmRecord(v);
    v.label(record.stateLabel)
        .help(record.stateHelp)
        .classes({9, 14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, record.noLimit)
        .enumerator(1, record.atLimit)
        .handling({Read});
}

// This function does not look up the record, since nothing in a time stamp differs between the
// four.
void alarmTimeStamp(VariableForm& v) {
    v.label(kTimeStampLabel).help(kTimeStampHelp).classes({9, 14}).timeStampType().handling({Read});
}

// The label and the two-byte type are shared; the record supplies the help alone.
void alarmSubcode(VariableForm& v) {
    v.label(kSubcodeLabel).help(alarmRecord(v).subcodeHelp).classes({9, 14}).unsignedType(2, false).handling({Read});
}

// The four alarm values are listed in kOutScaleUnitMembers, so they are shown in the block's
// output unit; none is named here.
void alarmValue(VariableForm& v) {
    const AlarmRecordTexts& record = alarmRecord(v);
    v.label(record.valueLabel).help(record.valueHelp).classes({9, 14}).floatType(false).handling({Read});
}

// --- simulation and unit text --------------------------------------------------------------------

void simulateValue(VariableForm& v) {
    // func1_AI_simulate_value is not listed in kOutScaleUnitMembers, so the relation filled by
    // outScaleUnit does not give it the output unit.
    v.label(texts::kSimulationValue)
        .help(texts::kSimulationValueHelp)
        .classes({11, 14})
        .floatType(false)
        .defaultValue(0.0)
        .handling({Read, Write});
}

// After an edit of either half of the simulated status the host runs the status-limit methods,
// the offline one first.
void simulateStatusQuality(VariableForm& v) {
    v.label(texts::kQuality).help(texts::kSimulateStatusHelp).classes({11, 14}).enumType(1, 0).defaultValue(0);
    statusEnumerators(v, kStatusQualities, true);
    // Both IDs run the same body, setStatusLimits, and differ in the access their heads declare.
    // The run after this edit keeps the two halves consistent: if the quality becomes good while
    // the limit still holds a violation, the limit is set to 0, since simulateStatusLimit no
    // longer offers the old value.
    v.postEditActions({ids::method_set_status_limit_1_offline, ids::method_set_status_limit_1}).handling({Read, Write});
}

// A good quality admits no limit violation: the limit then offers OK and constant only.
void simulateStatusLimit(VariableForm& v) {
    // Unlike the quality, the limit has 3 as its maximum enumerator index and sets no default
    // value.
    v.label(texts::kStatus).help(texts::kSimulateStatusHelp).classes({11, 14}).enumType(1, 3);
    // The choice depends on another variable: plainGood is given the ID of the simulated quality,
    // so the offered limits change with that quality and have to be worked out again after it is
    // edited.
    statusEnumerators(v, kStatusLimits, plainGood(v, ids::func1_AI_simulate_status_quality));
    // The same two methods run as after an edit of the quality, in the same order, so the rule
    // that ties the two halves is applied whichever of them was changed.
    v.postEditActions({ids::method_set_status_limit_1_offline, ids::method_set_status_limit_1}).handling({Read, Write});
}

// This switch has no post-edit action, and setStatusLimits does not read it. The simulated limit
// is therefore reset for a good simulated quality even while simulation is disabled.
void simulationEnabled(VariableForm& v) {
    v.label(texts::kSimulation)
        .help(texts::kSimulationEnableHelp)
        .classes({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, texts::kDisabled)
        .enumerator(1, texts::kEnabled)
        .handling({Read, Write});
}

// The unit shown for code 1995 of the output unit.
void outUnitText(VariableForm& v) {
    // The text can be written whatever output unit is selected; it is shown as a unit once the
    // output unit holds the textual code, through enumeratorShowing in outUnit.
    v.label(
         "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità "
         "specificata dall'utente  |sp|Unidad personalizada"_t)
        .help(
            "If a specific unit of OUT parameter is not in the code list (see  General Requirement) the user has "
            "the possibility to write the specific  text in this parameter. The unit code is then equal to the "
            "'textual  unit definition'.  |de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der  "
            "Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text  für diese Einheit festzulegen. "
            "Der Einheitencode ist dann gleich  'textual unit definition'.  |fr|Lorsqu'une unité de paramètre de "
            "sortie spécifique ne figure pas  sur la liste des unités (voir General Requirement), l'utilisateur  "
            "a la possibilité de définir lui-même le texte de cette unité. Le  code d'unité est alors le même que "
            "la définition textuelle de l'unité  ('textual unit definition')  |it|Se una determinata unità "
            "d'uscita non è presente nell'elenco delle  unità, l'utente può creare per quest'unità un testo "
            "specifico. Il  codice delle unità sarà quindi uguale alla definizione unitaria testuale.  |sp|El "
            "usuario puede complementar textos específicos a los parámetros  de salida en la lista de códigos (v. "
            "General Requirement). El código  de la unidad es 'definición textual de la unidad'."_t)
        .classes({14})
        .stringType(16)
        .handling({Read, Write});
}

// --- out-scale placeholders: the fields a read of the out-scale record does not store -----------

void placeholder2Bytes(VariableForm& v) { v.emptyLabel().classes({14}).unsignedType(2, false); }
// A placeholder has to be as wide as the field it stands for; with another size, the values that
// follow it in the record would be taken from the wrong bytes. No handling is set on the
// placeholders, unlike the block's real parameters above.
void placeholder1Byte(VariableForm& v) { v.emptyLabel().classes({14}).unsignedType(1, false); }
// Stands for a float field of the record, under the same rule of equal width.
void placeholderFloat(VariableForm& v) { v.emptyLabel().classes({14}).floatType(false); }

// --- status-limit methods ------------------------------------------------------------------------

void statusLimitMethod(MethodForm& m) { m.label("").classFlag(2).access(Online); }
// Differs from statusLimitMethod in its access alone. The logic is not doubled: kMethods binds
// both IDs to setStatusLimits, so a change there takes effect online and offline.
void statusLimitMethodOffline(MethodForm& m) { m.label("").classFlag(2).access(Offline); }

// A good simulated quality resets the simulated limit; in manual mode a good output quality resets
// the output's limit. All three values are read on every run.
void setStatusLimits(MethodRun& run) {
    // The variable quality is used twice, first for the simulated status and then for the output
    // status. The first test must therefore stay before the second read, which overwrites it.
    std::int32_t quality = run.getIntValue(ids::func1_AI_simulate_status_quality);
    // Two codes count as good, kGood and kGoodAlternative. With either one, a simulated limit of 2
    // becomes 0; with any other quality the limit keeps its value. The block's mode plays no part
    // in this half.
    if (quality == kGood || quality == kGoodAlternative) run.putIntValue(ids::func1_AI_simulate_status_limit, 0);
    // Mode and output quality are read into variables before the test. Reading the quality inside
    // the condition instead would skip that read outside manual mode, because && stops at the
    // first false operand.
    const std::int32_t mode = run.getIntValue(ids::func1_AI_target_mode);
    quality = run.getIntValue(ids::func1_AI_out_status_quality);
    // Both conditions must hold. In manual mode with a good output quality the output limit
    // becomes 0; in another mode it is left alone even if the quality is good, and in manual mode
    // a quality that is not good leaves it alone too.
    if (mode == kManualMode && (quality == kGood || quality == kGoodAlternative))
        run.putIntValue(ids::func1_AI_out_status_limit, 0);
    // One commit follows both possible writes, so a new putIntValue belongs above it. It also runs
    // when neither condition held and nothing was written.
    run.commitValues();
}

// The array takes its size from the rows, so a new binding needs no count. Each bindFamily row
// serves one alarm member in the four records, so five rows cover twenty variables. For methods
// this table holds just the heads; their bodies are in kMethods. bindEvery works on a range of IDs
// in steps of 1, so a new ID placed between its two ends would be given orderCodeMethod as well.
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::func1_AI_out_unit, asVariable<outUnit>),
    bindOne(ids::AI_1_OUT_SCALE_UNIT, asCalculator(&outScaleUnit, catalogue::Kind::Unit)),
    bindOne(ids::func1_AI_out_decimal_point, asVariable<outDecimalPoint>),
    bindOne(ids::func1_AI_lin_type, asVariable<linearisationType>),
    bindOne(ids::func1_AI_FSafeType, asVariable<failSafeType>),
    bindOne(ids::func1_AI_FSafeValue, asVariable<failSafeValue>),
    bindFamily(function_block_alarm::family, function_block_alarm::unacknowledged, asVariable<alarmUnacknowledged>),
    bindFamily(function_block_alarm::family, function_block_alarm::state, asVariable<alarmState>),
    bindFamily(function_block_alarm::family, function_block_alarm::timeStamp, asVariable<alarmTimeStamp>),
    bindFamily(function_block_alarm::family, function_block_alarm::subcode, asVariable<alarmSubcode>),
    bindFamily(function_block_alarm::family, function_block_alarm::value, asVariable<alarmValue>),
    bindOne(ids::func1_AI_simulate_value, asVariable<simulateValue>),
    bindOne(ids::func1_AI_simulate_status_quality, asVariable<simulateStatusQuality>),
    bindOne(ids::func1_AI_simulate_status_limit, asVariable<simulateStatusLimit>),
    bindOne(ids::func1_AI_simulation_enabled, asVariable<simulationEnabled>),
    bindOne(ids::func1_AI_out_unit_text, asVariable<outUnitText>),
    bindOne(ids::dummy_2bytes_value, asVariable<placeholder2Bytes>),
    bindOne(ids::dummy_1byte_value, asVariable<placeholder1Byte>),
    bindOne(ids::dummy_float_value, asVariable<placeholderFloat>),
    bindOne(ids::method_set_status_limit_1, asMethod<statusLimitMethod>),
    bindOne(ids::method_set_status_limit_1_offline, asMethod<statusLimitMethodOffline>),
    // Physical-block identification, DTM state and order code.
    bindOne(ids::LWRGSD_C1_Timeout, asVariable<gsdC1Timeout>),
    bindOne(ids::phys_device_man_id, asVariable<physDeviceManId>),
    bindOne(ids::phys_device_id, asVariable<physDeviceId>),
    bindOne(ids::phys_software_rev, asVariable<physSoftwareRev>),
    bindEvery(ids::post_edit_OrderCodeLocal_Levelinputs, ids::post_edit_OrderCodeLocal, 1, asMethod<orderCodeMethod>),
    bindOne(ids::OrderCode_MENU, asMenu<orderCodeMenu>),
    bindOne(ids::OrderCode_MENU_OFFLINE, asMenu<orderCodeMenuOffline>),
    bindOne(ids::OrderCode_MAIN_OFFLINE, asMenu<orderCodeMainOffline>),
    bindOne(ids::post_read_phys_device_id, asMethod<postReadDeviceIdMethod>),
    bindOne(ids::LWR_DTMOnlineState, asVariable<dtmOnlineState>),
    bindOne(ids::is_Online, asVariable<isOnline>),
    bindOne(ids::PrintActivate, asVariable<printActivate>),
    bindOne(ids::RBOrderCode23_refresh, asCalculator(&orderCodeRefresh, catalogue::Kind::Refresh)),
    bindOne(ids::DTM_DIAGNOSIS_MENU, asMenu<diagnosisMenu>),
});

// Each method ID here also has its head in kCalculators, and a new method needs both rows. The
// three order-code methods share one head through bindEvery but are listed singly here, because
// their bodies differ; the two status-limit methods have separate heads and one body.
constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne(ids::method_set_status_limit_1, asMethodBody<setStatusLimits>),
    bindOne(ids::method_set_status_limit_1_offline, asMethodBody<setStatusLimits>),
    bindOne(ids::post_edit_OrderCodeLocal_Levelinputs, asMethodBody<levelInputsFromOrderCode>),
    bindOne(ids::post_edit_OrderCodeLocal_Customerspecific, asMethodBody<customerSpecificFromOrderCode>),
    bindOne(ids::post_edit_OrderCodeLocal, asMethodBody<composeOrderCode>),
    bindOne(ids::post_read_phys_device_id, asMethodBody<markOnline>),
});

}  // namespace

// Validity, conditions and valid at all times alike, is bound in function_block_validity.cpp.
const AreaBindings kFunctionBlock{"items::profile::kFunctionBlock", kCalculators, {}, kMethods};

}  // namespace items::profile
