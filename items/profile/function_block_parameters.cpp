// Function block 1's parameters: class variables, alarm limits and the hysteresis checks, output
// value and status, filter time, channel, modes, alarm summaries, batch identifiers and scales.
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/item_ids.h"
#include "items/analog_input/alarm_hysteresis.h"
#include "items/areas.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/profile/function_block_texts.h"
#include "items/profile/status_byte.h"
#include "items/texts/block_modes.h"
#include "items/texts/block_parameters.h"

namespace items::profile {
namespace {

namespace ai = items::analog_input;

// =============================================================================================
// Function block 1: class variables

void blockReserve(VariableForm& v) { v.emptyLabel().classes({14}).signedType(2, false); }

// func1_AI_blk_object, _parent_class, _class: read-only, with the one value they can have.
struct ClassRow {
    // Each row gives blockClass what it needs for one item. bindEachRow pairs the row with the
    // variable named by its id, so a further fixed class variable needs a row here and no new
    // function.
    std::int32_t id = 0;
    const char* label = "";
    const char* help = "";
    // Stands in for both the value given to the type and its single enumerator. A number has
    // meaning within its own row: 1 is "Input" for the parent class and "Analog Input" for the
    // class.
    std::int32_t value = 0;
    const char* description = "";
};

// The rows differ just in id, texts and value, so one calculator serves them. The table is
// constexpr because kCalculators is built from it at compile time.
constexpr auto kClasses = std::to_array<ClassRow>({
    {.id = ids::func1_AI_blk_object,
     .label = "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |sp|Objeto bloque",
     .help = "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
             "|it|Tipo del relativo blocco.  |sp|Tipo del respectivo bloque",
     .value = 2,
     .description =
         "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |sp|Bloque de función"_t},
    {.id = ids::func1_AI_blk_parent_class,
     .label = "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |sp|Clase principal"_t,
     .help =
         "Parent Class: Defines the function block parent class (Input, Output,  Control etc.).  "
         "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,  Ausgang, Steuerung usw.).  "
         "|fr|Catégorie principale : définit la catégorie principale du bloc de  fonctions (entrée, sortie, élément de "
         "réglage, etc.).  "
         "|it|Classe principale: determina la classe principale del blocco funzionale  (ingresso, uscita, elemento di "
         "posizionamento etc)  "
         "|sp|Clase principal: define la clase principal del bloque de función  (entrada, salida, control, etc.)"_t,
     .value = 1,
     .description = kInputText},
    {.id = ids::func1_AI_blk_class,
     .label = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |sp|Clase"_t,
     .help =
         "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
         "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter  Eingang usw.).  "
         "|fr|Catégorie : définit la catégorie principale du bloc de fonctions  (entrée analogique, entrée TOR, etc.)  "
         "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,  ingresso digitale etc.)  "
         "|sp|Clase: Define la clase del bloque de función (entrada analógica,  entrada digital, etc.)."_t,
     .value = 1,
     .description =
         "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |sp|Entrada analógica"_t},
});

// Passes the same row value to enumType and to enumerator, so the value given to the type cannot
// lack a description. Changing one of the two uses alone would break that match.
void blockClass(VariableForm& v, const ClassRow& row) {
    v.label(row.label).help(row.help).classes({14}).enumType(1, row.value).enumerator(row.value, row.description);
    v.handling({Read});
}

// =============================================================================================
// Function block 1: alarm limits and the hysteresis checks

// Display format of a float from the current value of `valueId` and the output's decimal point
// (0-7 digits; any other value takes the last row): exponent formats beyond +-999999999, fixed
// formats otherwise.
const char* floatDisplayFormat(VariableForm& v, std::int32_t valueId) {
    // With "g" formats the precision counts significant digits, so row n shows n + 1 of them:
    // decimal point 2 gives ".3g", one digit before the point and two after it in exponent form.
    static constexpr const char* kLarge[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g"};
    // Must keep the same length and order as kLarge, because one row number indexes whichever
    // table is chosen. A decimal point of 2 selects ".2f" here and ".3g" there.
    static constexpr const char* kFixed[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f"};
    // Both comparisons are strict and look at the magnitude of the value, not at the decimal
    // point. The default upper limit of 3.4E+38 takes the exponent table; in a fixed format it
    // would print 39 digits before the point.
    const bool large = v.value(valueId) > 999999999 || v.value(valueId) < -999999999;
    const char* const* formats = large ? kLarge : kFixed;
    // The same decimal point variable governs the limits, the hysteresis and the output value, so
    // these are shown with matching precision as long as their magnitudes choose the same table.
    const CDDCommonVariant& decimalPoint = v.value(ids::func1_AI_out_decimal_point);
    // Counts up until the decimal point equals row. The bound is tested first, so the search ends
    // at 8 when nothing matches: 3 stops at row 3, while -1, 8 or 12 run through to row 8, the
    // last entry of both tables.
    std::int32_t row = 0;
    while (row < 8 && !(decimalPoint == row)) ++row;
    // The index lies between 0 and 8 whatever the decimal point holds, so it stays inside the nine
    // entries. The returned pointer refers to a string literal and remains valid after the call.
    return formats[row];
}

// Holds plain pointers, so the strings must outlive the tables, as literals do. The texts written
// out in this file keep their languages in one string: untagged English first, then parts
// introduced by tags such as |de| or |fr|. A part can be absent, as |de| is in the batch labels.
struct TextPair {
    const char* label = "";
    const char* help = "";
};

// The steps of a limit variable up to its type, and those after its default value.
void limitHead(VariableForm& v, const TextPair& texts) {
    // Shared by the hysteresis and the four limits. It stops before the default value because that
    // is the step in which they differ: the hysteresis calculates it, the limits take it from
    // their row.
    v.label(texts.label).help(texts.help).classes({14}).floatType(false);
}
// Completes what limitHead began, once the caller has set the default. The format comes from
// v.id(), so each limit is formatted by its own current value and one very large limit does not
// push the others into exponent form.
void limitTail(VariableForm& v) {
    v.displayFormat(floatDisplayFormat(v, v.id())).handling({Read, Write});
    // Attaches the offline and the online check to the hysteresis and to each limit. The inner
    // limits hi_lim and lo_lim carry them too, although the check itself reads just hi_hi_lim,
    // lo_lo_lim and the hysteresis.
    v.postEditActions({ids::method_check_func1_AI_alarm_hys, ids::method_check_func1_AI_alarm_hys_online});
}

// Kept apart from kAlarmLimits because that table holds constant defaults, while the default of
// the hysteresis depends on other variables.
constexpr TextPair kAlarmHysTexts{.label = texts::kLimitHysteresis, .help = texts::kLimitHysteresisHelp};

// The hysteresis defaults to 1 % of the output scale.
void alarmHysteresis(VariableForm& v) {
    // Follows the same head, default, tail sequence as alarmLimit, so the hysteresis gets the same
    // class, type, format rule and post-edit checks as the limits it belongs to.
    limitHead(v, kAlarmHysTexts);
    // Both ends of the output scale are read from the current values, so the default follows a
    // changed scale rather than staying at a fixed number.
    const CDDCommonVariant& lower = v.value(ids::func1_AI_out_lower_range_value);
    const CDDCommonVariant& upper = v.value(ids::func1_AI_out_upper_range_value);
    // The divisor is wrapped so that the whole expression is worked out between variants. With the
    // scale defaults of 1.0 and 0.0 the result is (1.0 - 0.0) / 100 = 0.01; a scale of 0 to 250
    // gives 2.5.
    v.defaultValue((upper - lower) / CDDCommonVariant(100));
    limitTail(v);
}

// One alarm limit with a constant default. The rows are bound through alarmLimit, so a limit added
// to the table also receives the display format and the hysteresis checks.
struct LimitRow {
    std::int32_t id = 0;
    TextPair texts;
    // The rows use +3.4E+38 for the upper limits and -3.4E+38 for the lower ones. That is just
    // inside the single-precision range, which ends near 3.4028E+38, so an untouched limit sits
    // practically at the end of what the variable can hold.
    double defaultValue = 0.0;
};

// hi_hi, hi, lo, lo_lo.
constexpr auto kAlarmLimits = std::to_array<LimitRow>({
    {.id = ids::func1_AI_hi_hi_lim,
     .texts = {.label = texts::kUpperLimitAlarmMenu, .help = texts::kUpperAlarmLimitHelp},
     .defaultValue = 3.4E+38},
    {.id = ids::func1_AI_hi_lim,
     .texts = {.label = texts::kUpperLimitWarningMenu, .help = texts::kUpperWarningLimitHelp},
     .defaultValue = 3.4E+38},
    {.id = ids::func1_AI_lo_lim,
     .texts = {.label = texts::kLowerLimitWarningMenu, .help = texts::kLowerWarningLimitHelp},
     .defaultValue = -3.4E+38},
    {.id = ids::func1_AI_lo_lo_lim,
     .texts = {.label = texts::kLowerLimitAlarmMenu, .help = texts::kLowerAlarmLimitHelp},
     .defaultValue = -3.4E+38},
});

// The sign of the row's default separates upper from lower limits; nothing else in this function
// depends on which limit is being described.
void alarmLimit(VariableForm& v, const LimitRow& row) {
    limitHead(v, row.texts);
    v.defaultValue(row.defaultValue);
    limitTail(v);
}

// Keeps the two check methods identical apart from their access. The label is empty, and both
// methods are reached from the post-edit actions set in limitTail.
void checkMethod(MethodForm& m, Access access) { m.label("").classFlag(2).access(access); }
// asMethod takes a function as its template argument, so each access needs a function of its own
// even though the bodies differ in one word.
void checkAlarmHysMethod(MethodForm& m) { checkMethod(m, Offline); }
void checkAlarmHysOnlineMethod(MethodForm& m) { checkMethod(m, Online); }

// Both checks: a hysteresis that is negative or not smaller than the span between the outer alarm
// limits is set to 5 % of the span, and the user is told.
void checkAlarmHysteresis(MethodRun& run) {
    // Takes the three inputs as local copies before anything is written, so the later correction
    // of the hysteresis cannot alter what is checked or reported.
    const float hiHiLim = run.getFloatValue(ids::func1_AI_hi_hi_lim);
    const float loLoLim = run.getFloatValue(ids::func1_AI_lo_lo_lim);
    const float hyst = run.getFloatValue(ids::func1_AI_alarm_hys);
    // The result carries the verdict and the replacement value together. This method therefore
    // does no arithmetic of its own; a change to the limit or percentage rule belongs in
    // checkHysteresis.
    const ai::HysteresisCheck check = ai::checkHysteresis(hiHiLim, loLoLim, hyst);
    if (!check.valid) {
        // The stored value is replaced here, but hyst still holds the number the user entered.
        // tellCorrection below receives both that number and the check result, so the message can
        // refer to the old and the new value.
        run.putFloatValue(ids::func1_AI_alarm_hys, check.corrected);
        // The reference matters: the assignment that follows writes into the integer that the run
        // hands out. Without the ampersand it would change a local copy and leave the run's
        // integer untouched.
        std::int32_t& varId = run.keptInteger();
        varId = run.getItemId(ids::func1_AI_alarm_hys);
        run.getItemId(ids::func1_AI_out_unit);  // asked, not used
        ai::tellCorrection(run, hiHiLim, loLoLim, hyst, check, varId);
    }
    // Stands outside the condition, so the method ends with a commit whether or not the hysteresis
    // was corrected.
    run.commitValues();
}

// =============================================================================================
// Function block 1: output value and status

// The output value may be edited in MAN only.
bool manual(VariableForm& v) { return v.value(ids::func1_AI_target_mode) == kManualMode; }

// Shared by the output value and its two status variables, so that they become writable together.
// The decision rests on the target mode, not on the actual mode the block reports.
void manualHandling(VariableForm& v) {
    // Clears the handling first, so that what remains afterwards comes from the branch below and
    // not from an earlier setting.
    v.resetHandling();
    if (manual(v))
        v.allow({Write, Read});
    else
        v.allow({Read});
}

// In MAN the status variables carry the two status-limit methods; outside MAN an empty list.
void statusActions(VariableForm& v) {
    // Uses the same MAN test as manualHandling. The status methods are thus attached in exactly
    // the mode in which the status can be edited.
    if (manual(v))
        v.postEditActions({ids::method_set_status_limit_1_offline, ids::method_set_status_limit_1});
    else
        v.postEditActions({});
}

// Read-only in every mode, unlike outValue, with which it shares texts, classes, type and default.
// Its current value also decides the number format of outValue.
void outValueDiagnostic(VariableForm& v) {
    v.label(texts::kOutputValue).help(texts::kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    v.handling({Read});
}

void outValue(VariableForm& v) {
    v.label(texts::kOutputValue).help(texts::kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    // Passes the diagnostic variable's id, where limitTail passes the variable's own. If the
    // diagnostic value is 2E+9, the output value is shown in an exponent format even while its own
    // value is small.
    v.displayFormat(floatDisplayFormat(v, ids::func1_AI_out_value_DIAGNOSTIC));
    manualHandling(v);
}

void outStatusQuality(VariableForm& v) {
    v.label(texts::kQuality);
    v.help(texts::kOutStatusHelp).classes({9, 15}).enumType(1, 0).defaultValue(0);
    // The enumerators depend on the mode, since the result of the MAN test is passed along with
    // the table. The list therefore has to be set up again when the target mode changes.
    statusEnumerators(v, kStatusQualities, manual(v));
    statusActions(v);
    manualHandling(v);
}

void outStatusLimit(VariableForm& v) {
    v.label(texts::kStatus).help(texts::kOutStatusHelp).classes({9, 15}).enumType(1, 3);
    // Here the flag comes from the current quality value instead of the mode, which makes the
    // limit's enumerators depend on the quality variable. Editing rights and post-edit actions
    // still follow MAN, as they do for the quality.
    statusEnumerators(v, kStatusLimits, plainGood(v, ids::func1_AI_out_status_quality));
    statusActions(v);
    manualHandling(v);
}

// =============================================================================================
// Function block 1: filter time, channel, modes, alarm summaries, batch identifiers, scales

// Filter time constant in seconds, 0 to 300, default 1.
void filterTime(VariableForm& v) {
    v.label(texts::kFilterTimeConstant);
    v.help(texts::kFilterTimeConstantHelp);
    // The default of 1 lies inside the permitted range and must stay there if the bounds change.
    // The unit is a constant text, so it does not follow a unit variable.
    v.classes({14}).floatType(true).defaultValue(1).range(0.0, 300).constantUnit("s").handling({Read, Write});
}

void channel(VariableForm& v) {
    v.label("Channel  |de|Kanal  |fr|Voie  |it|Canale  |sp|Canal");
    v.help(
        "The number of the channel that is connected to this function  block. It defines the associated transducer "
        "block.  "
        "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden  ist. Sie bestimmt den zugehörigen "
        "Transducer Block.  "
        "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine  le bloc transmetteur "
        "correspondant.  "
        "|it|Il numero del canale collegato a questo blocco funzionale.  Il numero del canale determina il blocco "
        "trasduttore.  "
        "|sp|El número del canal que esta conectado con este bloque  de funciones. Define el bloque transductor "
        "correspondiente."_t);
    // 273 is above 255 and so needs the two-byte type. It appears twice, as the type's value and
    // as the sole enumerator, and both must change together. The variable is writable, but "pv" is
    // the one choice offered.
    v.classes({14}).enumType(2, 273).enumerator(273, "pv").handling({Read, Write});
}

// The modes a block can be in, for target, actual, normal and permitted mode.
constexpr Enumerator kModes[] = {
    {.value = 8, .description = "AUTO"},
    {.value = kManualMode, .description = "MAN"},
    {.value = 128, .description = texts::kOutOfService},
};

// Target, actual and normal mode: default AUTO. The actual mode is the block's (class 9, read-only);
// only the target mode is writable.
struct ModeRow {
    std::int32_t id = 0;
    TextPair texts;
    // Chooses the class list and nothing else. It does not make the variable read-only; that is
    // decided separately by writable, so a new row has to set both deliberately.
    bool actual = false;
    // When false, mode allows reading alone. The normal mode is read-only in this way although it
    // is not an actual mode.
    bool writable = false;
};

// Target, actual and normal mode.
constexpr auto kModeRows = std::to_array<ModeRow>({
    {.id = ids::func1_AI_target_mode,
     .texts = {.label = texts::kTargetMode, .help = texts::kTargetModeHelp},
     .actual = false,
     .writable = true},
    {.id = ids::func1_AI_actual_mode,
     .texts = {.label = texts::kActualMode, .help = texts::kActualModeHelp},
     .actual = true,
     .writable = false},
    {.id = ids::func1_AI_normal_mode,
     .texts =
         {.label = "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |sp|Modo normal",
          .help = "To help an operator select the normal mode of operation from those  available, a normal mode "
                  "attribute is "
                  "provided in the mode parameter.  This attribute may be used by a human interface application to "
                  "help  guide "
                  "the operator in setting the operation mode of a block. The  normal mode is the desired operating "
                  "mode of the "
                  "block.  "
                  "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus  geben zu können, wird ein "
                  "entsprechendes Attribut im Modus-Parameter  zur Verfügung gestellt. Der Normalmodus stellt den "
                  "gewünschten "
                  "Betriebsmodus dar.  "
                  "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement  normal, l'attribut "
                  "correspondant est fourni dans le paramètre de  mode. Le mode normal représente le mode de "
                  "fonctionnement "
                  "souhaité.  "
                  "|it|Per supportare l'operatore nella scelta del modo operativo normale,  nel parametro di modo "
                  "viene messo a "
                  "disposizione un relativo attributo.  Il modo normale rappresenta il modo operativo desiderato.  "
                  "|sp|Para ayudar al operador a seleccionar el modo normal de operación,  en el parámetro de modos se "
                  "suministra el atributo correspondiente.  El modo normal constituye el modo de operación deseado."_t},
     .actual = false,
     .writable = false},
});

// Serves the three modes that hold one value at a time. The permitted mode has its own function
// because it can hold several modes at once and needs a bit enumeration.
void mode(VariableForm& v, const ModeRow& row) {
    v.label(row.texts.label).help(row.texts.help);
    if (row.actual)
        v.classes({9, 14});
    else
        v.classes({14});
    // The default 8 has to match the AUTO entry of kModes. If that value changes, this line and
    // the default in permittedMode must change with it.
    v.enumType(1, 0).defaultValue(8);
    enumerators(v, kModes);
    if (row.writable)
        v.handling({Read, Write});
    else
        v.handling({Read});
}

// The permitted mode: the same modes as bits.
void permittedMode(VariableForm& v) {
    v.label("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |sp|Modo permitido"_t);
    v.help(
        "The permitted mode attribute is the part of the mode parameter that  indicates what mode of operation is "
        "allowed for the block.  "
        "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block  möglich ist.  "
        "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
        "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
        "|sp|El atributo de modo permitido es la parte del parámetro que indica  cuál de los modos de servicio es "
        "compatible con el bloque."_t);
    // Default 8 sets the AUTO bit alone. Because modes combine here as bits, 8 + 128 = 136 would
    // permit AUTO and out of service together.
    v.classes({14}).bitEnumType(1, 0).defaultValue(8);
    // Reuses kModes, so an added mode appears here and in the three mode variables at once. Its
    // value must be a single bit not yet taken, or combined modes could not be told apart. Inside
    // the loop the name mode means the table entry and hides the function of that name.
    for (const Enumerator& mode : kModes) v.bitEnumerator(mode.value, mode.description);
    v.handling({Read});
}

// Each value is a separate bit, from bit 9 for 512 to bit 12 for 4096, then bit 15 for 32768.
// Several alarms can stand together: 512 + 4096 = 4608 means upper limit alarm and lower limit
// warning.
constexpr Enumerator kAlarmBits[] = {
    {.value = 512, .description = texts::kUpperLimitAlarm},
    {.value = 1024, .description = texts::kUpperLimitWarning},
    {.value = 2048, .description = texts::kLowerLimitAlarm},
    {.value = 4096, .description = texts::kLowerLimitWarning},
    {.value = 32768,
     .description = "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
                    "|it|Modifica set di parametri  |sp|Modificación de los parámetros"_t},
};

// The four alarm summaries: no label text, no help, no handling.
void alarmSummary(VariableForm& v) {
    // Two bytes are needed because the highest bit, 32768, is bit 15. One function serves the four
    // summaries, which are bound as a run of ids with step 1, so those ids must stay consecutive.
    v.emptyLabel().classes({14}).bitEnumType(2, 32768);
    for (const Enumerator& bit : kAlarmBits) v.bitEnumerator(bit.value, bit.description);
}

struct BatchRow {
    std::int32_t id = 0;
    TextPair texts;
    // Width of the unsigned number in bytes, passed on to unsignedType. With 4 the batch ID can
    // reach 4294967295; the 2 of the other rows ends at 65535.
    std::int32_t size = 0;
};

// Batch ID, unit, operation and phase.
constexpr auto kBatches = std::to_array<BatchRow>({
    {.id = ids::func1_AI_batch_id,
     .texts =
         {.label = "Batch ID  |fr|Batch ID  |it|Batch ID  |sp|Batch ID",
          .help =
              "Identifies a certain batch to allow assignment of equipment-related  information (e.g. faults, alarms "
              "...) to "
              "the batch.  "
              "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung  der gerätespezifischen "
              "Information (z. "
              "B. Fehler, Alarme,...) zu  erlauben.  "
              "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques  à l'appareil (par ex. "
              "erreurs, alarmes,...).  "
              "|it|Batch ID: identifica un determinato batch, che permette la trasmissione  di informazioni specifiche "
              "del "
              "dispositivo (ad es. guasti, allarmi....).  "
              "|sp|Batch ID: identifica una receta determinada que permite la asignación  de la información específica "
              "del "
              "aparato (p.ej. fallos, alarmas, ...)"_t},
     .size = 4},
    {.id = ids::func1_AI_batch_unit,
     .texts =
         {.label = "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |sp|Batch Unit",
          .help =
              "Identifies the active Control Recipe Unit Procedure or the related  Unit (e.g. reactor, centrifuge, "
              "drier).  "
              "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die  zugeordnete Einheit (z. B. "
              "Reaktor, "
              "Zentrifuge, Trockner).  "
              "|fr|Identifie la procédure de recette de commande active ou l'entité  associée (par ex. réacteur, "
              "centrifigeuse, séchoir).  "
              "|it|Batch Unit: identifica la procedura attiva del programma di controllo  sull'unità assegnata (ad es. "
              "reattore, centrifuga, essiccatore).  "
              "|sp|Batch Unit: identifica el proceso activo en la unidad de control  de la receta o la unidad "
              "correspondiente (p.ej. reactor, centrífuga,  secadora)."_t},
     .size = 2},
    {.id = ids::func1_AI_batch_operation,
     .texts = {.label = "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |sp|Batch Operation",
               .help = "Identifies the active Control Recipe Operation.  "
                       "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
                       "|fr|Identifie l'opération de recette de commande active.  "
                       "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
                       "|sp|Batch Operation: identifica la operación activa en el control de  la receta."_t},
     .size = 2},
    {.id = ids::func1_AI_batch_phase,
     .texts = {.label = "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |sp|Batch Phase",
               .help = "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive "
                       "Steuerrezeptphase.  "
                       "|fr|Identifie la phase de recette de commande active  "
                       "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
                       "|sp|Batch Phase: identifica la fase activa en el control de la receta"},
     .size = 2},
});

// Width and texts come from the row, while the default 0 and the access are common. Writing does
// not depend on the target mode, in contrast to the output value.
void batch(VariableForm& v, const BatchRow& row) {
    v.label(row.texts.label).help(row.texts.help).classes({14}).unsignedType(row.size, false).defaultValue(0);
    v.handling({Read, Write});
}

// Range values of the input and output scales: 0.0 to 1.0 by default, always writable.
struct RangeRow {
    std::int32_t id = 0;
    TextPair texts;
    // The defaults form a scale from 0.0 to 1.0. Those of the output scale also feed
    // alarmHysteresis, where they lead to a default hysteresis of 0.01.
    double defaultValue = 0.0;
};

// The input and output scales share this label and the next one, so the wording stays the same for
// both; the help text of each row tells which scale is meant.
constexpr const char* kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  "
    "|sp|Valor final";
constexpr const char* kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  "
    "|sp|Valor inicial";
// The input scale's upper and lower value, then the output scale's.
constexpr auto kRanges = std::to_array<RangeRow>({
    {.id = ids::func1_AI_pv_upper_range_value,
     .texts = {.label = kUpperValueLabel, .help = texts::kPvScaleUpperHelp},
     .defaultValue = 1.0},
    {.id = ids::func1_AI_pv_lower_range_value,
     .texts = {.label = kLowerValueLabel, .help = texts::kPvScaleLowerHelp},
     .defaultValue = 0.0},
    {.id = ids::func1_AI_out_upper_range_value,
     .texts =
         {.label = kUpperValueLabel,
          .help =
              "Upper Value (Output Signal Range): Upper range value of the process  variable (100%) in engineering "
              "units.  "
              "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes  (100%) in "
              "physikalischer "
              "Einheit.  "
              "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement  de la grandeur de sortie "
              "(100%) en "
              "unité physique.  "
              "|it|Valore finale (uscita): Determina il punto finale di esercizio del  valore di uscita (100%) in "
              "unità "
              "fisica.  "
              "|sp|Valor final (señal de salida): define el alcance final del valor  de salida (100%) en unidades técnicas."_t},
     .defaultValue = 1.0},
    {.id = ids::func1_AI_out_lower_range_value,
     .texts =
         {.label = kLowerValueLabel,
          .help =
              "Lower Value (Output Signal Range): Lower range value of the process  variable (0%) in engineering "
              "units.  "
              "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des  Ausgangswertes (0%) in "
              "physikalischer Einheit.  "
              "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement  de la Valeur de sortie "
              "(0%) en "
              "unité physique.  "
              "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio  del valore di uscita (0%) in "
              "unità "
              "fisica.  "
              "|sp|Valor inicial (señal de salida): define el alcance inicial del valor  de salida (0%) en unidades técnicas."_t},
     .defaultValue = 0.0},
});

// Handles both ends of both scales alike and does not compare an upper value with its lower one.
// No display format is set here, so the decimal point variable has no influence through this
// function.
void rangeValue(VariableForm& v, const RangeRow& row) {
    v.label(row.texts.label).help(row.texts.help).classes({14}).floatType(false).defaultValue(row.defaultValue);
    v.handling({Read, Write});
}

// =============================================================================================
// Bindings

// The items bound one by one; then the rows of each table (class variables, alarm limits, modes,
// batch identifiers, scales), each with its item.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    // The block reserve
    bindOne(ids::func1_AI_blk_reserve, asVariable<blockReserve>),

    // Hysteresis checks and the hysteresis
    bindOne(ids::method_check_func1_AI_alarm_hys, asMethod<checkAlarmHysMethod>),
    bindOne(ids::method_check_func1_AI_alarm_hys_online, asMethod<checkAlarmHysOnlineMethod>),
    bindOne(ids::func1_AI_alarm_hys, asVariable<alarmHysteresis>),

    // Parameters, permitted mode, alarm summaries, output
    bindOne(ids::func1_AI_pv_ftime, asVariable<filterTime>),
    bindOne(ids::func1_AI_channel, asVariable<channel>),
    bindOne(ids::func1_AI_permitted_mode, asVariable<permittedMode>),
    bindEvery(ids::func1_AI_current_state_alarm_sum, ids::func1_AI_disabled_state_alarm_sum, 1,
              asVariable<alarmSummary>),
    bindOne(ids::func1_AI_out_value_DIAGNOSTIC, asVariable<outValueDiagnostic>),
    bindOne(ids::func1_AI_out_value, asVariable<outValue>),
    bindOne(ids::func1_AI_out_status_quality, asVariable<outStatusQuality>),
    bindOne(ids::func1_AI_out_status_limit, asVariable<outStatusLimit>),
});
// Joins the individually bound items with one binding per table row. A row added to one of these
// tables is picked up here without further change, whereas a new single item must be entered in
// kSingleBindings.
constexpr auto kCalculators =
    joined(kSingleBindings, bindEachRow(kClasses, asVariable<blockClass>),
           bindEachRow(kAlarmLimits, asVariable<alarmLimit>), bindEachRow(kModeRows, asVariable<mode>),
           bindEachRow(kBatches, asVariable<batch>), bindEachRow(kRanges, asVariable<rangeValue>));

// Supplies the code the two methods run, while their entries in kSingleBindings supply label,
// class and access. A method needs both entries under the same id. Sharing one body keeps the
// offline and online checks from drifting apart.
constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne(ids::method_check_func1_AI_alarm_hys, asMethodBody<checkAlarmHysteresis>),
    bindOne(ids::method_check_func1_AI_alarm_hys_online, asMethodBody<checkAlarmHysteresis>),
});

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::func1_AI_blk_reserve, ids::func1_AI_out_lower_range_value),
});

}  // namespace

// Stands outside the unnamed namespace that hides the tables, and gathers calculators, validity
// and method bodies for this area. The string repeats the object's qualified name and should be
// changed along with it.
const AreaBindings kFunctionBlockParameters{"items::profile::kFunctionBlockParameters", kCalculators, kAlwaysValid,
                                            kMethods};

}  // namespace items::profile
