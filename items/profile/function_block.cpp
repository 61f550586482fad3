// Function block 1 (the analog-input block function_block_1): its output unit with the PROFIBUS PA
// unit codes and the unit relation hanging on it, the parameters not shared with the other blocks
// (decimal point, linearisation, failsafe, the four alarm records, simulation and unit text), the
// out-scale placeholders and the two status-limit methods. The physical-block identification,
// DTM state and order-code items are in function_block_identification.cpp; this file binds both.
#include <array>
#include <memory>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"
#include "items/profile/function_block_identification.h"
#include "items/profile/pa_unit_codes.h"

namespace items::profile {
namespace {

constexpr std::int32_t kOutUnit = 11310;             // func1_AI_out_unit
constexpr std::int32_t kOutScaleUnit = 11311;        // AI_1_OUT_SCALE_UNIT
constexpr std::int32_t kFirstAlarmRecord = 11316;    // func1_AI_hi_hi_alm_unacknowledged
constexpr std::int32_t kLastAlarmRecord = 11331;     // func1_AI_lo_lo_alm_unacknowledged
constexpr std::int32_t kAlarmRecordStride = 5;
constexpr std::int32_t kSimulateQuality = 11337;     // func1_AI_simulate_status_quality
constexpr std::int32_t kSimulateLimit = 11338;       // func1_AI_simulate_status_limit
constexpr std::int32_t kOutUnitText = 11340;         // func1_AI_out_unit_text
constexpr std::int32_t kTargetMode = 11290;          // func1_AI_target_mode
constexpr std::int32_t kOutQuality = 11304;          // func1_AI_out_status_quality
constexpr std::int32_t kOutLimit = 11305;            // func1_AI_out_status_limit
constexpr std::int32_t kSetStatusLimit = 11390;      // method_set_status_limit_1
constexpr std::int32_t kSetStatusLimitOffline = 11391;  // method_set_status_limit_1_offline

// Status qualities after which a status limit goes back to 0 (OK): good, and 48, which no quality
// enumerator names but the device may report.
constexpr std::int32_t kGood = 32;
constexpr std::int32_t kGoodAlternative = 48;
// The target mode "MAN": only then is the output's limit reset.
constexpr std::int32_t kManualMode = 16;

struct Enumerator {
    std::int32_t value;
    const char* description;
};

void addEnumerators(VariableForm& v, std::span<const Enumerator> enumerators) {
    for (const Enumerator& e : enumerators) v.enumerator(e.value, e.description);
}

// --- output unit and scale-unit relation ---------------------------------------------------------

constexpr const char* kOutUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |sp|Unidad"_t;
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
    v.label(kOutUnitLabel).help(kOutUnitHelp).classes({11, 14}).enumType(2, 0).defaultValue(1342);  // "%"
    for (const ProfileUnitCode& unit : kProfileUnitCodes) v.enumerator(unit.code, unit.description, unit.help);
    v.enumeratorShowing(kTextualUnitCode, kOutUnitText);
    v.handling({Read, Write});
}

// The variables shown in the output unit: output value, range values, alarm hysteresis, limits,
// alarm values and failsafe value.
constexpr std::array<std::int32_t, 13> kOutScaleUnitMembers = {
    11303,  // func1_AI_out_value
    11308,  // func1_AI_out_upper_range_value
    11309,  // func1_AI_out_lower_range_value
    11279,  // func1_AI_alarm_hys
    11280,  // func1_AI_hi_hi_lim
    11281,  // func1_AI_hi_lim
    11282,  // func1_AI_lo_lim
    11283,  // func1_AI_lo_lo_lim
    11320,  // func1_AI_hi_hi_alm_value
    11325,  // func1_AI_hi_alm_value
    11330,  // func1_AI_lo_alm_value
    11335,  // func1_AI_lo_lo_alm_value
    11315,  // func1_AI_FSafeValue
};

CDDObject* outScaleUnit(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    fillUnit(request, item, kOutUnit, kOutScaleUnitMembers);
    return item;
}

// --- decimal point, linearisation and failsafe ---------------------------------------------------

void outDecimalPoint(VariableForm& v) {
    v.label("Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |sp|Punto decimal"_t)
        .help("The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem "
              "Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  "
              "|sp|El número de dígitos a la derecha del punto decimal."_t)
        .classes({14})
        .signedType(1, false)
        .defaultValue(2);
    constexpr std::array<const char*, 8> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7"};
    for (std::int32_t digits = 0; digits < static_cast<std::int32_t>(kDigits.size()); ++digits)
        v.dedicatedValue(digits, kDigits[static_cast<std::size_t>(digits)]);
    v.handling({Read, Write});
}

void linearisationType(VariableForm& v) {
    v.label("Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve "
            "caratteristiche  |sp|Tipo de característica"_t)
        .help("Selects the type of linearization. The selection LINEAR means no  linearization.  |de|Kennlinien-Typ: "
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

constexpr std::array<Enumerator, 3> kFailSafeModes = {{
    {0, "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La "
        "valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito "
        "dall'uscita  |sp|El valor de salida adopta el valor de sustitución"_t},
    {1, "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de "
        "la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |sp|Guardando el último valor "
        "de salida."_t},
    {2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La "
        "valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |sp|La salida "
        "tiene aplicado un valor de medida incorrecto."_t},
}};

// The maximum enumerator index stays 0 although three modes follow.
void failSafeType(VariableForm& v) {
    v.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
            "guasto  |sp|Comportamiento en caso de fallo"_t)
        .help("Fail safe mode: Defines reaction of device if failure of the actual  used setpoint is still detected "
              "after 'Fail safe time' or if the  status of the actual used setpoint is 'Initiate fail safe'.  "
              "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall  des aktuell verwendeten "
              "Sollwertes nach der 'Verzögerungszeit_ noch  besteht oder der Sollwert-Status 'Gehe in Fail-Safe' "
              "gemeldet wird.  |fr|Comportement en cas de panne : définit la réaction de l'appareil  lorsque la "
              "valeur de consigne actuellement utilisée est encore défectueuse  après le 'temps de retard' ou que "
              "l'état de consigne 'aller en position  de sécurité' est signalé.  |it|Comportamento in assenza "
              "valore: determina la reazione del dispositivo  quando l'assenza del set point (attualmente impiegato) "
              "persiste anche  dopo il superamento del tempo di sicurezza, oppure quando viene segnalato  lo stato "
              "set point 'Vai in posizione di sicurezza'.  |sp|Reacción de fallo: determina la reacción del aparato, "
              "en caso de  que el actual valor nominal, utilizado después del 'Tiempo de retardo',  aún falte o si "
              "el estado del valor nominal indica 'Pasa a autoprotección'."_t)
        .classes({14})
        .enumType(1, 0)
        .defaultValue(1);  // keep the last valid output value
    addEnumerators(v, kFailSafeModes);
    v.handling({Read, Write});
}

// The value used while the failsafe mode is 0; its default is the integer 0, not a float.
void failSafeValue(VariableForm& v) {
    v.label("Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore "
            "di sicurezza prefissato  |sp|Valor predeterminado de autoprotección"_t)
        .help("Default value for the OUT parameter, if sensor or sensor electronic  fault is detected. The unit of "
              "this parameter is the same as the OUT one.  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- "
              "oder Sensor-  Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist  dieselbe wie die "
              "von OUT.  |fr|Valeur par défaut pour le paramètre de sortie si une défaillance  du capteur ou du "
              "capteur électrique est détectée. L'unité de ce paramètre  est la même que celle du paramètre de "
              "sortie.  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore  o dei "
              "componenti elettronici è stato individuato. L'unità di questo  parametro è la stessa del parametro "
              "d'uscita"_t)
        .classes({14})
        .floatType(false)
        .defaultValue(0)
        .handling({Read, Write});
}

// --- the four alarm records: unacknowledged flag, state, time stamp, subcode, value -------------

// The texts of one record that differ between records; time-stamp texts and the subcode label are
// the same in all four.
struct AlarmRecordTexts {
    const char* unacknowledgedLabel;
    const char* stateLabel;
    const char* stateHelp;
    const char* noLimit;  // state 0
    const char* atLimit;  // state 1
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

constexpr const char* kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |sp|Alarmas "
    "ignoradas"_t;
constexpr const char* kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|sp|Advertencias ignoradas"_t;
constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |sp|No alarma";
constexpr const char* kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |sp|No advertencia";
constexpr const char* kAlarmOutputValue =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|sp|Valor de salida de la alarma";
constexpr const char* kWarningOutputValue =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  "
    "|sp|Valor de salida de advertencia";

constexpr const char* kTimeStampLabel = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |sp|Fecha y hora";
constexpr const char* kTimeStampHelp =
    "The time of day when a change in limit state was detected that was  unreported.  |de|Der Zeitpunkt einer "
    "Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui "
    "n'a pas  été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello  stato del "
    "valore limite .  |sp|La fecha y hora en que se detectó un cambio de estado límite que  no se había declarado."_t;
constexpr const char* kSubcodeLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |sp|Causa";

// hi_hi, hi, lo, lo_lo, in ID order.
constexpr std::array<AlarmRecordTexts, 4> kAlarmRecords = {{
    {kUnacknowledgedAlarms,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato "
     "Valore limite superiore allarme  |sp|Status Valor límite superior de la alarma"_t,
     "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat "
     "de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |sp|Status: El "
     "status del valor límite superior de la alarma."_t,
     kNoAlarm,
     "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore "
     "allarme  |sp|Valor límite superior de la alarma"_t,
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : "
     "cause du dépassement de la valeur limite d'alarme  |it|Causa del superamento verso l'alto del valore limite "
     "allarme.  |sp|Causa: la causa para haberse sobrepasado el valor límite de alarma  superior."_t,
     kAlarmOutputValue,
     "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert "
     "zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du "
     "dépassement  de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del "
     "superamento  verso l'alto del valore limite allarme  |sp|Valor inicial de la alarma: el valor de salida en el "
     "momento de sobrepasarse  el límite superior de la alarma"_t},
    {kUnacknowledgedWarnings,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |sp|Status Valor límite superior de advertencia"_t,
     "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de "
     "la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |sp|Status: El "
     "status del valor limite superior de advertencia."_t,
     kNoWarning,
     "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite "
     "superiore avviso  |sp|Valor límite superior de advertencia"_t,
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : "
     "cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore "
     "limite avviso.  |sp|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"_t,
     kWarningOutputValue,
     "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert "
     "zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au "
     "moment du  dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al "
     "momento del superamento  verso l'alto del valore limite avviso  |sp|Valor inicial de advertencia: valor de "
     "salida en el momento de sobrepasarse  el límite superior de advertencia"_t},
    {kUnacknowledgedWarnings,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |sp|Status Valor límite inferior de advertencia"_t,
     "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat "
     "de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |sp|Status: "
     "El status del valor límite inferior de advertencia."_t,
     kNoWarning,
     "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite "
     "inferiore avviso  |sp|Valor límite inferior de advertencia"_t,
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : "
     "cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del "
     "valore limite avviso.  |sp|Causa para haber quedado por debajo del valor límite inferior de  advertencia"_t,
     kWarningOutputValue,
     "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert "
     "zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au "
     "moment du  passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di "
     "uscita al momento del superamento  verso il basso del valore limite avviso  |sp|Valor inicial de "
     "advertencia: valor de salida en el momento que quedar  por debajo del límite inferior de advertencia."_t},
    {kUnacknowledgedAlarms,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato "
     "Valore limite inferiore allarme  |sp|Status Valor límite inferior de la alarma"_t,
     "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : "
     "Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |sp|Status: el "
     "status del valor límite inferior de la alarma."_t,
     kNoAlarm,
     "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore "
     "allarme  |sp|Valor límite inferior de la alarma"_t,
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause "
     ": cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore "
     "limite allarme.  |sp|Causa: la causa para haber quedado por debajo del valor límite inferior  de alarma."_t,
     kAlarmOutputValue,
     "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum "
     "Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du "
     "passage  en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento "
     "del superamento  verso il basso del valore limite d'allarme  |sp|Valor inicial de la alarma: valor de salida "
     "en el momento que quedar  por debajo del límite inferior de alarma."_t},
}};

// The record a member belongs to, from its ID.
const AlarmRecordTexts& alarmRecord(const VariableForm& v) {
    return kAlarmRecords[static_cast<std::size_t>((v.id() - kFirstAlarmRecord) / kAlarmRecordStride)];
}

// Every member is read only and carries classes 9 and 14.
void alarmUnacknowledged(VariableForm& v) {
    v.label(alarmRecord(v).unacknowledgedLabel).help("").classes({9, 14}).unsignedType(1, false).handling({Read});
}

void alarmState(VariableForm& v) {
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

void alarmTimeStamp(VariableForm& v) {
    v.label(kTimeStampLabel).help(kTimeStampHelp).classes({9, 14}).timeStampType().handling({Read});
}

void alarmSubcode(VariableForm& v) {
    v.label(kSubcodeLabel).help(alarmRecord(v).subcodeHelp).classes({9, 14}).unsignedType(2, false).handling({Read});
}

void alarmValue(VariableForm& v) {
    const AlarmRecordTexts& record = alarmRecord(v);
    v.label(record.valueLabel).help(record.valueHelp).classes({9, 14}).floatType(false).handling({Read});
}

// --- simulation and unit text --------------------------------------------------------------------

void simulateValue(VariableForm& v) {
    v.label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |sp|Valor "
            "de simulación"_t)
        .help("Simulation Value: Instead of the transmitter output value, the simulation  value is used as the input "
              "to the function block.  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der "
              "Simulationswert  als Eingang für den Funktionsblock verwendet.  |fr|Valeur de simulation : la valeur "
              "de simulation est utilisée en tant  qu'entrée du bloc fonctionnel à la place de la sortie du "
              "transmetteur.  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore  viene "
              "utilizzato il valore di simulazione come ingresso per il blocco  funzionale.  |sp|Valor de "
              "simulación: el lugar del valor inicial del transductor de  medida, el valor de simulación es usa como "
              "la entrada al bloque funcional."_t)
        .classes({11, 14})
        .floatType(false)
        .defaultValue(0.0)
        .handling({Read, Write});
}

constexpr const char* kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
    "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : "
    "bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|sp|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;

// Status qualities, the status byte shifted right by two: good, uncertain, bad.
constexpr std::array<Enumerator, 23> kStatusQualities = {{
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |sp|Bueno"},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  "
         "|sp|Bueno: Update event"_t},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
         "|sp|Bueno: Límite de advertencia"_t},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  |sp|Bueno: "
         "Límite de alarma"_t},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  "
         "|it|Buono: allarme di blocco non confermato  |sp|Bueno: Alarma en bloque ignorada"_t},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  |it|Buono: "
         "avviso non confermato  |sp|Bueno: Advertencia ignorada"_t},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: allarme "
         "non confermato  |sp|Bueno: Alarma ignorada"_t},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
         "|it|Buono: vai in posizione di sicurezza  |sp|Bueno: Pasa a autoprotección"_t},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  |it|Buono: "
         "manutenzione necessaria.  |sp|Bueno: Requiere mantenimiento."_t},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |sp|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur "
         "utilisable  |it|Incerto: ultimo valore utilizzabile  |sp|Inseguro: Último valor utilizable"_t},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  |it|Incerto: "
         "valore sostitutivo  |sp|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore "
         "iniziale  |sp|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  |it|Incerto: valore "
         "impreciso  |sp|Inseguro: valor inexacto"_t},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
         "|it|Incerto: oltre il campo valori  |sp|Inseguro: por fuera del margen"_t},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  |sp|Inseguro: "
         "anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  "
         "|it|Incerto: errore di configurazione  |sp|Inseguro: Error de configuración"_t},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |sp|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  |sp|Malo: Error de configuración"_t},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: errore "
        "apparrecchio  |sp|Malo: Aparato averiado"_t},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: errore "
        "trasduttore  |sp|Malo: Sensor averiado"_t},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : pas de "
        "valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  |sp|Malo: ningún "
        "valor utilizable (sin com.)"_t},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  "
        "|sp|Malo: Fuera de servicio"_t},
}};

// Status limits: the low two bits of the status byte.
constexpr Enumerator kLimitOk = {0, "OK  |fr|OK  |it|OK  |sp|OK"};
constexpr Enumerator kLimitUnderflow = {
    1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite "
       "superato verso il basso  |sp|Por debajo del límite inferior"_t};
constexpr Enumerator kLimitOverflow = {
    2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato verso "
       "l'alto  |sp|Por encima del límite superior"_t};
constexpr Enumerator kLimitConstant = {
    3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |sp|Valor constante"};

// After an edit of either half of the simulated status the host runs the status-limit methods,
// the offline one first.
void simulateStatusQuality(VariableForm& v) {
    v.label("Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |sp|Calidad"_t)
        .help(kStatusHelp)
        .classes({11, 14})
        .enumType(1, 0)
        .defaultValue(0);
    addEnumerators(v, kStatusQualities);
    v.postEditActions({kSetStatusLimitOffline, kSetStatusLimit}).handling({Read, Write});
}

// A good quality admits no limit violation: the limit then offers OK and constant only.
void simulateStatusLimit(VariableForm& v) {
    v.label("Status  |de|Status  |fr|Etat  |it|Stato  |sp|Status").help(kStatusHelp).classes({11, 14}).enumType(1, 3);
    if (v.value(kSimulateQuality) == kGood || v.value(kSimulateQuality) == kGoodAlternative) {
        addEnumerators(v, std::array{kLimitOk, kLimitConstant});
    } else {
        addEnumerators(v, std::array{kLimitOk, kLimitUnderflow, kLimitOverflow, kLimitConstant});
    }
    v.postEditActions({kSetStatusLimitOffline, kSetStatusLimit}).handling({Read, Write});
}

void simulationEnabled(VariableForm& v) {
    v.label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulación"_t)
        .help("Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou "
              "verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |sp|Habilitar o inhabilitar la "
              "simulación."_t)
        .classes({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"_t)
        .enumerator(1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"_t)
        .handling({Read, Write});
}

// The unit shown for code 1995 of the output unit.
void outUnitText(VariableForm& v) {
    v.label("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità "
            "specificata dall'utente  |sp|Unidad personalizada"_t)
        .help("If a specific unit of OUT parameter is not in the code list (see  General Requirement) the user has "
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
void placeholder1Byte(VariableForm& v) { v.emptyLabel().classes({14}).unsignedType(1, false); }
void placeholderFloat(VariableForm& v) { v.emptyLabel().classes({14}).floatType(false); }

// --- status-limit methods ------------------------------------------------------------------------

void statusLimitMethod(MethodForm& m) { m.label("").classFlag(2).access(Online); }
void statusLimitMethodOffline(MethodForm& m) { m.label("").classFlag(2).access(Offline); }

// A good simulated quality resets the simulated limit; in manual mode a good output quality resets
// the output's limit. All three values are read on every run.
void setStatusLimits(MethodRun& run) {
    std::int32_t quality = run.getIntValue(kSimulateQuality);
    if (quality == kGood || quality == kGoodAlternative) run.putIntValue(kSimulateLimit, 0);
    const std::int32_t mode = run.getIntValue(kTargetMode);
    quality = run.getIntValue(kOutQuality);
    if (mode == kManualMode && (quality == kGood || quality == kGoodAlternative)) run.putIntValue(kOutLimit, 0);
    run.commitValues();
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(kOutUnit, &variableCalculator<outUnit>),
    bindOne<AttributeCalculator>(kOutScaleUnit, &outScaleUnit),
    bindOne<AttributeCalculator>(11312, &variableCalculator<outDecimalPoint>),   // func1_AI_out_decimal_point
    bindOne<AttributeCalculator>(11313, &variableCalculator<linearisationType>),  // func1_AI_lin_type
    bindOne<AttributeCalculator>(11314, &variableCalculator<failSafeType>),       // func1_AI_FSafeType
    bindOne<AttributeCalculator>(11315, &variableCalculator<failSafeValue>),      // func1_AI_FSafeValue
    bindEvery<AttributeCalculator>(kFirstAlarmRecord, kLastAlarmRecord, kAlarmRecordStride,
                                   &variableCalculator<alarmUnacknowledged>),
    bindEvery<AttributeCalculator>(kFirstAlarmRecord + 1, kLastAlarmRecord + 1, kAlarmRecordStride,
                                   &variableCalculator<alarmState>),
    bindEvery<AttributeCalculator>(kFirstAlarmRecord + 2, kLastAlarmRecord + 2, kAlarmRecordStride,
                                   &variableCalculator<alarmTimeStamp>),
    bindEvery<AttributeCalculator>(kFirstAlarmRecord + 3, kLastAlarmRecord + 3, kAlarmRecordStride,
                                   &variableCalculator<alarmSubcode>),
    bindEvery<AttributeCalculator>(kFirstAlarmRecord + 4, kLastAlarmRecord + 4, kAlarmRecordStride,
                                   &variableCalculator<alarmValue>),
    bindOne<AttributeCalculator>(11336, &variableCalculator<simulateValue>),  // func1_AI_simulate_value
    bindOne<AttributeCalculator>(kSimulateQuality, &variableCalculator<simulateStatusQuality>),
    bindOne<AttributeCalculator>(kSimulateLimit, &variableCalculator<simulateStatusLimit>),
    bindOne<AttributeCalculator>(11339, &variableCalculator<simulationEnabled>),  // func1_AI_simulation_enabled
    bindOne<AttributeCalculator>(kOutUnitText, &variableCalculator<outUnitText>),
    bindOne<AttributeCalculator>(11360, &variableCalculator<placeholder2Bytes>),  // dummy_2bytes_value
    bindOne<AttributeCalculator>(11361, &variableCalculator<placeholder1Byte>),   // dummy_1byte_value
    bindOne<AttributeCalculator>(11363, &variableCalculator<placeholderFloat>),   // dummy_float_value
    bindOne<AttributeCalculator>(kSetStatusLimit, &methodCalculator<statusLimitMethod>),
    bindOne<AttributeCalculator>(kSetStatusLimitOffline, &methodCalculator<statusLimitMethodOffline>),
    // Physical-block identification, DTM state and order code.
    bindOne<AttributeCalculator>(11392, &variableCalculator<gsdC1Timeout>),       // _LWRGSD_C1_Timeout
    bindOne<AttributeCalculator>(11394, &variableCalculator<physDeviceManId>),    // phys_device_man_id
    bindOne<AttributeCalculator>(11396, &variableCalculator<physDeviceId>),       // phys_device_id
    bindOne<AttributeCalculator>(11398, &variableCalculator<physSoftwareRev>),    // phys_software_rev
    bindEvery<AttributeCalculator>(11400, 11402, 1, &methodCalculator<orderCodeMethod>),  // post_edit_OrderCodeLocal*
    bindOne<AttributeCalculator>(11404, &menuCalculator<orderCodeMenu>),          // OrderCode_MENU
    bindOne<AttributeCalculator>(11405, &menuCalculator<orderCodeMenuOffline>),   // OrderCode_MENU_OFFLINE
    bindOne<AttributeCalculator>(11406, &menuCalculator<orderCodeMainOffline>),   // OrderCode_MAIN_OFFLINE
    bindOne<AttributeCalculator>(11407, &methodCalculator<postReadDeviceIdMethod>),  // post_read_phys_device_id
    bindOne<AttributeCalculator>(11408, &variableCalculator<dtmOnlineState>),     // __LWR__DTMOnlineState
    bindOne<AttributeCalculator>(11409, &variableCalculator<isOnline>),           // is_Online
    bindOne<AttributeCalculator>(11410, &variableCalculator<printActivate>),      // PrintActivate
    bindOne<AttributeCalculator>(11411, &orderCodeRefresh),                       // RBOrderCode23_refresh
    bindOne<AttributeCalculator>(11412, &menuCalculator<diagnosisMenu>),          // DTM_DIAGNOSIS_MENU
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne<MethodEntry>(kSetStatusLimit, &methodEntry<setStatusLimits>),
    bindOne<MethodEntry>(kSetStatusLimitOffline, &methodEntry<setStatusLimits>),
    bindOne<MethodEntry>(11400, &methodEntry<levelInputsFromOrderCode>),     // post_edit_OrderCodeLocal_Levelinputs
    bindOne<MethodEntry>(11401, &methodEntry<customerSpecificFromOrderCode>),  // ..._Customerspecific
    bindOne<MethodEntry>(11402, &methodEntry<composeOrderCode>),             // post_edit_OrderCodeLocal
    bindOne<MethodEntry>(11407, &methodEntry<markOnline>),                   // post_read_phys_device_id
});

}  // namespace

const AreaBindings kFunctionBlock{kCalculators, {}, kMethods};

}  // namespace items::profile
