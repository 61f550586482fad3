// Function block 1's parameters: class variables, alarm limits and the hysteresis checks, output
// value and status, filter time, channel, modes, alarm summaries, batch identifiers and scales.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "items/analog_input/alarm_hysteresis.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/profile/function_block_texts.h"
#include "items/profile/table_forms.h"

namespace items::profile {
namespace {

namespace ai = items::analog_input;

// Items named by more than one function.
constexpr std::int32_t kCheckAlarmHys = 11277;      // method_check_func1_AI_alarm_hys
constexpr std::int32_t kCheckAlarmHysOnline = 11278;
constexpr std::int32_t kAlarmHys = 11279;           // func1_AI_alarm_hys
constexpr std::int32_t kHiHiLim = 11280;
constexpr std::int32_t kLoLoLim = 11283;
constexpr std::int32_t kPvFtime = 11286;
constexpr std::int32_t kTargetMode = 11290;
constexpr std::int32_t kOutValueDiagnostic = 11302;  // the diagnostic copy that decides the output's format
constexpr std::int32_t kOutStatusQuality = 11304;
constexpr std::int32_t kOutUpperRange = 11308;
constexpr std::int32_t kOutLowerRange = 11309;
constexpr std::int32_t kOutUnit = 11310;
constexpr std::int32_t kOutDecimalPoint = 11312;
constexpr std::int32_t kSetStatusLimit = 11390;         // method_set_status_limit_1
constexpr std::int32_t kSetStatusLimitOffline = 11391;  // method_set_status_limit_1_offline

// =============================================================================================
// Function block 1: class variables

void blockReserve(VariableForm& v) { v.emptyLabel().classes({14}).signedType(2, false); }

// func1_AI_blk_object, _parent_class, _class: read-only, with the one value they can have.
struct ClassRow {
    const char* label;
    const char* help;
    std::int32_t value;
    const char* description;
};

template <const ClassRow& Row>
void blockClass(VariableForm& v) {
    v.label(Row.label).help(Row.help).classes({14}).enumType(1, Row.value).enumerator(Row.value, Row.description);
    v.handling({Read});
}

constexpr ClassRow kBlockObject{
    "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |sp|Objeto bloque",
    "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
    "|it|Tipo del relativo blocco.  |sp|Tipo del respectivo bloque",
    2,
    "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |sp|Bloque de función"_t};
constexpr ClassRow kBlockParentClass{
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |sp|Clase principal"_t,
    "Parent Class: Defines the function block parent class (Input, Output,  Control etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,  Ausgang, Steuerung usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc de  fonctions (entrée, sortie, élément de "
    "réglage, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco funzionale  (ingresso, uscita, elemento di "
    "posizionamento etc)  "
    "|sp|Clase principal: define la clase principal del bloque de función  (entrada, salida, control, etc.)"_t,
    1,
    "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |sp|Entrada"_t};
constexpr ClassRow kBlockClass{
    "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |sp|Clase"_t,
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
    "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter  Eingang usw.).  "
    "|fr|Catégorie : définit la catégorie principale du bloc de fonctions  (entrée analogique, entrée TOR, etc.)  "
    "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,  ingresso digitale etc.)  "
    "|sp|Clase: Define la clase del bloque de función (entrada analógica,  entrada digital, etc.)."_t,
    1,
    "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |sp|Entrada analógica"_t};

// =============================================================================================
// Function block 1: alarm limits and the hysteresis checks

// Display format of a float from the current value of `valueId` and the output's decimal point
// (0-7 digits; any other value takes the last row): exponent formats beyond +-999999999, fixed
// formats otherwise.
const char* floatDisplayFormat(VariableForm& v, std::int32_t valueId) {
    static constexpr const char* kLarge[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g"};
    static constexpr const char* kFixed[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f"};
    const bool large = v.value(valueId) > 999999999 || v.value(valueId) < -999999999;
    const char* const* formats = large ? kLarge : kFixed;
    const CDDCommonVariant& decimalPoint = v.value(kOutDecimalPoint);
    std::int32_t row = 0;
    while (row < 8 && !(decimalPoint == row)) ++row;
    return formats[row];
}

struct TextPair {
    const char* label;
    const char* help;
};

// The steps of a limit variable up to its type, and those after its default value.
void limitHead(VariableForm& v, const TextPair& texts) {
    v.label(texts.label).help(texts.help).classes({14}).floatType(false);
}
void limitTail(VariableForm& v) {
    v.displayFormat(floatDisplayFormat(v, v.id())).handling({Read, Write});
    v.postEditActions({kCheckAlarmHys, kCheckAlarmHysOnline});
}

constexpr TextPair kAlarmHysTexts{
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse  |it|Isteresi valore limite  "
    "|sp|Valor límite de la histéresis"_t,
    "Hysteresis expressed in the engineering units of the output value  scale. An alarm occurs when a value "
    "exceeds an upper limit. The alarm's  status remains true until the value drops below the limit minus the  "
    "alarm hysteresis. The directions are reversed for low limit detection.  The hysteresis is also used for the "
    "warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.  Ein Alarm wird beim Überschreiten "
    "des oberen Alarmgrenzwerts erzeugt.  Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die  "
    "Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem  unteren Alarmgrenzwert addiert. Die "
    "Hysterese wird auch für die Warnungen  verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.  Une alarme est générée si la limite "
    "d'alarme supérieure est dépassée.  L'alarme persiste jusqu'à ce que la valeur de sortie descende sous  la "
    "limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée  à la valeur d'alarme inférieure. "
    "L'hystérèse est également utilisée  pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.  Al superamento del valore limite "
    "superiore scatta un allarme. L'allarme  permane sino a che il valore di uscita non è sceso sotto al valore  "
    "limite detratta l'isteresi. L'isteresi viene sommata al valore limite  d'allarme inferiore. L'isteresi viene "
    "utilizzata anche per i messaggi  di allarme.  "
    "|sp|histéresis representada en unidades técnicas de la escala de valor  de salida. Una alarma se activa al "
    "superarse el valor límite superior  de alarma. Una alarma persiste hasta que el valor inicial desciende  por "
    "debajo del límite de alarma menos la histéresis. La histéresis  se suma al valor límite inferior de alarma y "
    "se utiliza también para  generar advertencias."_t};

// The hysteresis defaults to 1 % of the output scale.
void alarmHysteresis(VariableForm& v) {
    limitHead(v, kAlarmHysTexts);
    const CDDCommonVariant& lower = v.value(kOutLowerRange);
    const CDDCommonVariant& upper = v.value(kOutUpperRange);
    v.defaultValue((upper - lower) / CDDCommonVariant(100));
    limitTail(v);
}

struct LimitRow {
    TextPair texts;
    double defaultValue;
};

template <const LimitRow& Row>
void alarmLimit(VariableForm& v) {
    limitHead(v, Row.texts);
    v.defaultValue(Row.defaultValue);
    limitTail(v);
}

constexpr LimitRow kHiHiLimit{{
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|sp|Límite superior de alarma"_t,
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|sp|Valor de salida a partir del cual se genera una alarma superior"_t}, 3.4E+38};
constexpr LimitRow kHiLimit{{
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |sp|Límite superior de advertencia"_t,
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur  est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|sp|valor de salida a partir del cual se genera una advertencia superior"_t}, 3.4E+38};
constexpr LimitRow kLoLimit{{
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |sp|Límite inferior de advertencia"_t,
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur  est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|sp|Valor de salida a partir del cual se genera una advertencia inferior"_t}, -3.4E+38};
constexpr LimitRow kLoLoLimit{{
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|sp|Límite inferior de alarma"_t,
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|sp|Valor de salida a partir del cual se genera una alarma inferior"_t}, -3.4E+38};

void checkMethod(MethodForm& m, Access access) { m.label("").classFlag(2).access(access); }
void checkAlarmHysMethod(MethodForm& m) { checkMethod(m, Offline); }
void checkAlarmHysOnlineMethod(MethodForm& m) { checkMethod(m, Online); }

// Both checks: a hysteresis that is negative or not smaller than the span between the outer alarm
// limits is set to 5 % of the span, and the user is told.
void checkAlarmHysteresis(MethodRun& run) {
    const float hiHiLim = run.getFloatValue(kHiHiLim);
    const float loLoLim = run.getFloatValue(kLoLoLim);
    const float hyst = run.getFloatValue(kAlarmHys);
    const ai::HysteresisCheck check = ai::checkHysteresis(hiHiLim, loLoLim, hyst);
    if (!check.valid) {
        run.putFloatValue(kAlarmHys, check.corrected);
        std::int32_t& varId = run.keptInteger();
        varId = run.getItemId(kAlarmHys);
        run.getItemId(kOutUnit);  // asked, not used
        ai::tellCorrection(run, hiHiLim, loLoLim, hyst, check, varId);
    }
    run.commitValues();
}

// =============================================================================================
// Function block 1: output value and status

// The output value may be edited in MAN (target mode 16) only.
bool manual(VariableForm& v) { return v.value(kTargetMode) == 16; }

void manualHandling(VariableForm& v) {
    v.resetHandling();
    if (manual(v))
        v.allow({Write, Read});
    else
        v.allow({Read});
}

// In MAN the status variables carry the two status-limit methods; outside MAN an empty list.
void statusActions(VariableForm& v) {
    if (manual(v))
        v.postEditActions({kSetStatusLimitOffline, kSetStatusLimit});
    else
        v.postEditActions({});
}

void outValueDiagnostic(VariableForm& v) {
    v.label(kOutputValueLabel).help(kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    v.handling({Read});
}

void outValue(VariableForm& v) {
    v.label(kOutputValueLabel).help(kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    v.displayFormat(floatDisplayFormat(v, kOutValueDiagnostic));
    manualHandling(v);
}

constexpr const char* kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|sp|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;

struct StatusRow {
    std::int32_t value;
    const char* description;
    bool offeredInManual;
};

constexpr StatusRow kQualities[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |sp|Bueno", true},
    {33,
     "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  "
     "|sp|Bueno: Update event"_t,
     true},
    {34,
     "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
     "|sp|Bueno: Límite de advertencia"_t,
     true},
    {35,
     "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
     "|sp|Bueno: Límite de alarma"_t,
     true},
    {36,
     "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  "
     "|it|Buono: allarme di blocco non confermato  |sp|Bueno: Alarma en bloque ignorada"_t,
     true},
    {37,
     "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  "
     "|it|Buono: avviso non confermato  |sp|Bueno: Advertencia ignorada"_t,
     true},
    {38,
     "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  "
     "|it|Buono: allarme non confermato  |sp|Bueno: Alarma ignorada"_t,
     true},
    {40,
     "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
     "|it|Buono: vai in posizione di sicurezza  |sp|Bueno: Pasa a autoprotección"_t,
     true},
    {41,
     "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  "
     "|it|Buono: manutenzione necessaria.  |sp|Bueno: Requiere mantenimiento."_t,
     true},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |sp|Inseguro", true},
    {17,
     "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  "
     "|fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  "
     "|sp|Inseguro: Último valor utilizable"_t,
     true},
    {18,
     "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
     "|it|Incerto: valore sostitutivo  |sp|Inseguro: Valor substitutivo",
     true},
    {19,
     "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
     "|it|Incerto: valore iniziale  |sp|Inseguro: Valor inicial",
     true},
    {20,
     "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  "
     "|it|Incerto: valore impreciso  |sp|Inseguro: valor inexacto"_t,
     true},
    {21,
     "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
     "|it|Incerto: oltre il campo valori  |sp|Inseguro: por fuera del margen"_t,
     true},
    {22,
     "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
     "|sp|Inseguro: anormal",
     true},
    {23,
     "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  "
     "|it|Incerto: errore di configurazione  |sp|Inseguro: Error de configuración"_t,
     true},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |sp|Malo", true},
    {1,
     "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
     "|it|Scarto: errore di configurazione  |sp|Malo: Error de configuración"_t,
     true},
    {2,
     "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
     "|it|Scarto: nessun collegamento  |sp|Malo: sin conexión"_t,
     false},
    {3,
     "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  "
     "|it|Scarto: errore apparrecchio  |sp|Malo: Aparato averiado"_t,
     true},
    {4,
     "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  "
     "|it|Scarto: errore trasduttore  |sp|Malo: Sensor averiado"_t,
     true},
    {5,
     "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
     "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
     "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  |sp|Malo: último valor utilizable (sin com.)"_t,
     false},
    {6,
     "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
     "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
     "|it|Scarto: nessun valore utilizzabile (nessuna com.)  |sp|Malo: ningún valor utilizable (sin com.)"_t,
     true},
    {7,
     "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  "
     "|sp|Malo: Fuera de servicio"_t,
     true},
};

void outStatusQuality(VariableForm& v) {
    v.label("Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |sp|Calidad"_t);
    v.help(kStatusHelp).classes({9, 15}).enumType(1, 0).defaultValue(0);
    const bool inManual = manual(v);
    for (const StatusRow& row : kQualities)
        if (row.offeredInManual || !inManual) v.enumerator(row.value, row.description);
    statusActions(v);
    manualHandling(v);
}

// The limit bits; "OK" and "Value constant" are the only ones offered while the quality is 32
// ("Good") or 48.
constexpr StatusRow kLimits[] = {
    {0, "OK  |fr|OK  |it|OK  |sp|OK", true},
    {1,
     "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
     "|it|Valore limite superato verso il basso  |sp|Por debajo del límite inferior"_t,
     false},
    {2,
     "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
     "|it|Valore limite superato verso l'alto  |sp|Por encima del límite superior"_t,
     false},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |sp|Valor constante", true},
};

void outStatusLimit(VariableForm& v) {
    v.label("Status  |de|Status  |fr|Etat  |it|Stato  |sp|Status").help(kStatusHelp).classes({9, 15}).enumType(1, 3);
    const bool plainGood = v.value(kOutStatusQuality) == 32 || v.value(kOutStatusQuality) == 48;
    for (const StatusRow& row : kLimits)
        if (row.offeredInManual || !plainGood) v.enumerator(row.value, row.description);
    statusActions(v);
    manualHandling(v);
}

// =============================================================================================
// Function block 1: filter time, channel, modes, alarm summaries, batch identifiers, scales

// Filter time constant in seconds, 0 to 300, default 1.
void filterTime(VariableForm& v) {
    v.label("Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
            "|it|Costante tempo filtro  |sp|Constante de periodo de filtro");
    v.help(
        "This parameter contains the time constant for the rise time of the  output up to a value of 63.21% "
        "resulting from a jump at the filter  input. The engineering unit of this parameter is always seconds.  "
        "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung  am Filtereingang. Die "
        "Angabe erfolgt immer in Sekunden.  "
        "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification  d'un nouvel échelon à "
        "l'entrée du filtre. Cette valeur est toujours  affichée en secondes.  "
        "|it|Questo parametro determina la costante del tempo per l'aumento da  0 a 63,21% della velocità d'uscita "
        "in seguito ad un cambiamento repentino  all'ingresso del filtro. L'informazione avviene sempre in "
        "secondi.  "
        "|sp|Duración para un incremento de 63,21% de la salida como consecuencia  de un salto en la entrada del "
        "filtro. La unidad física en este caso  se expresa siempre en segundos"_t);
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
    v.classes({14}).enumType(2, 273).enumerator(273, "pv").handling({Read, Write});
}

// The modes a block can be in, for target, actual, normal and permitted mode.
struct ModeValue {
    std::int32_t value;
    const char* description;
};
constexpr ModeValue kModes[] = {
    {8, "AUTO"},
    {16, "MAN"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio"_t},
};

// Target, actual and normal mode: default AUTO. The actual mode is the block's (class 9, read-only);
// only the target mode is writable.
struct ModeRow {
    TextPair texts;
    bool actual;
    bool writable;
};

template <const ModeRow& Row>
void mode(VariableForm& v) {
    v.label(Row.texts.label).help(Row.texts.help);
    if (Row.actual)
        v.classes({9, 14});
    else
        v.classes({14});
    v.enumType(1, 0).defaultValue(8);
    for (const ModeValue& mode : kModes) v.enumerator(mode.value, mode.description);
    if (Row.writable)
        v.handling({Read, Write});
    else
        v.handling({Read});
}

constexpr ModeRow kTargetModeRow{{
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |sp|Modo de destino",
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
    "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
    "|sp|Modos de destino: Modo ajustable para el bloque."_t},
    false, true};
constexpr ModeRow kActualModeRow{{
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |sp|Modo actual",
    "The actual mode attribute reflects the mode of operation it is able  to achieve. Comparison of the actual "
    "with the target indicates whether  the target was achieved. The actual mode is set by the block.  "
    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden  kann. Der Vergleich des aktuellen "
    "Modus mit dem Zielmodus zeigt ob  der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block "
    "gesetzt.  "
    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.  La comparaison entre le mode "
    "actuel et le mode cible indique si le  mode cible a été atteint. Le mode actuel est activé par le bloc.  "
    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra  modo attuale e modo di destinazione "
    "indica se il modo di destinazione  è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
    "|sp|El modo actual indica el modo de operación que se puede alcanzar.  La comparación del modo actual con el "
    "modo de destino indica si ha  sido alcanzado el modo de destino. El modo actual lo establece el bloque."_t},
    true, false};
constexpr ModeRow kNormalModeRow{{
    "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |sp|Modo normal",
    "To help an operator select the normal mode of operation from those  available, a normal mode attribute is "
    "provided in the mode parameter.  This attribute may be used by a human interface application to help  guide "
    "the operator in setting the operation mode of a block. The  normal mode is the desired operating mode of the "
    "block.  "
    "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus  geben zu können, wird ein "
    "entsprechendes Attribut im Modus-Parameter  zur Verfügung gestellt. Der Normalmodus stellt den gewünschten "
    "Betriebsmodus dar.  "
    "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement  normal, l'attribut "
    "correspondant est fourni dans le paramètre de  mode. Le mode normal représente le mode de fonctionnement "
    "souhaité.  "
    "|it|Per supportare l'operatore nella scelta del modo operativo normale,  nel parametro di modo viene messo a "
    "disposizione un relativo attributo.  Il modo normale rappresenta il modo operativo desiderato.  "
    "|sp|Para ayudar al operador a seleccionar el modo normal de operación,  en el parámetro de modos se "
    "suministra el atributo correspondiente.  El modo normal constituye el modo de operación deseado."_t},
    false, false};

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
    v.classes({14}).bitEnumType(1, 0).defaultValue(8);
    for (const ModeValue& mode : kModes) v.bitEnumerator(mode.value, mode.description);
    v.handling({Read});
}

constexpr ModeValue kAlarmBits[] = {
    {512,
     "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
     "|it|Valore limite superiore allarme  |sp|Valor límite superior de la alarma"_t},
    {1024,
     "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
     "|it|Valore limite superiore avviso  |sp|Valor límite superior de advertencia"_t},
    {2048,
     "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
     "|it|Valore limite inferiore allarme  |sp|Valor límite inferior de la alarma"_t},
    {4096,
     "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
     "|it|Valore limite inferiore avviso  |sp|Valor límite inferior de advertencia"_t},
    {32768,
     "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
     "|it|Modifica set di parametri  |sp|Modificación de los parámetros"_t},
};

// The four alarm summaries: no label text, no help, no handling.
void alarmSummary(VariableForm& v) {
    v.emptyLabel().classes({14}).bitEnumType(2, 32768);
    for (const ModeValue& bit : kAlarmBits) v.bitEnumerator(bit.value, bit.description);
}

struct BatchRow {
    TextPair texts;
    std::int32_t size;
};

template <const BatchRow& Row>
void batch(VariableForm& v) {
    v.label(Row.texts.label).help(Row.texts.help).classes({14}).unsignedType(Row.size, false).defaultValue(0);
    v.handling({Read, Write});
}

constexpr BatchRow kBatchId{{
    "Batch ID  |fr|Batch ID  |it|Batch ID  |sp|Batch ID",
    "Identifies a certain batch to allow assignment of equipment-related  information (e.g. faults, alarms ...) to "
    "the batch.  "
    "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung  der gerätespezifischen Information (z. "
    "B. Fehler, Alarme,...) zu  erlauben.  "
    "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques  à l'appareil (par ex. "
    "erreurs, alarmes,...).  "
    "|it|Batch ID: identifica un determinato batch, che permette la trasmissione  di informazioni specifiche del "
    "dispositivo (ad es. guasti, allarmi....).  "
    "|sp|Batch ID: identifica una receta determinada que permite la asignación  de la información específica del "
    "aparato (p.ej. fallos, alarmas, ...)"_t},
    4};
constexpr BatchRow kBatchUnit{{
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |sp|Batch Unit",
    "Identifies the active Control Recipe Unit Procedure or the related  Unit (e.g. reactor, centrifuge, drier).  "
    "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die  zugeordnete Einheit (z. B. Reaktor, "
    "Zentrifuge, Trockner).  "
    "|fr|Identifie la procédure de recette de commande active ou l'entité  associée (par ex. réacteur, "
    "centrifigeuse, séchoir).  "
    "|it|Batch Unit: identifica la procedura attiva del programma di controllo  sull'unità assegnata (ad es. "
    "reattore, centrifuga, essiccatore).  "
    "|sp|Batch Unit: identifica el proceso activo en la unidad de control  de la receta o la unidad "
    "correspondiente (p.ej. reactor, centrífuga,  secadora)."_t},
    2};
constexpr BatchRow kBatchOperation{{
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |sp|Batch Operation",
    "Identifies the active Control Recipe Operation.  "
    "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
    "|fr|Identifie l'opération de recette de commande active.  "
    "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
    "|sp|Batch Operation: identifica la operación activa en el control de  la receta."_t},
    2};
constexpr BatchRow kBatchPhase{{
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |sp|Batch Phase",
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
    "|fr|Identifie la phase de recette de commande active  "
    "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
    "|sp|Batch Phase: identifica la fase activa en el control de la receta"},
    2};

// Range values of the input and output scales: 0.0 to 1.0 by default, always writable.
struct RangeRow {
    TextPair texts;
    double defaultValue;
};

template <const RangeRow& Row>
void rangeValue(VariableForm& v) {
    v.label(Row.texts.label).help(Row.texts.help).classes({14}).floatType(false).defaultValue(Row.defaultValue);
    v.handling({Read, Write});
}

constexpr const char* kUpperValueLabel = "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  "
                                         "|sp|Valor final";
constexpr const char* kLowerValueLabel = "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  "
                                         "|sp|Valor inicial";
constexpr RangeRow kPvUpperRange{{
    kUpperValueLabel,
    "Defines the operational upper range value of the input value (100%)  in engineering units.  "
    "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
    "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée  (100%) en unité physique.  "
    "|it|Determina il valore finale di esercizio della grandezza di ingresso  (100%) in unità fisica.  "
    "|sp|Define el alcance final de operación del valor de entrada (100%)  en unidades técnicas."_t},
    1.0};
constexpr RangeRow kPvLowerRange{{
    kLowerValueLabel,
    "Defines the operational lower range value of the input value (0%)  in engineering units.  "
    "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
    "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée  (0%) en unité physique.  "
    "|it|Determina il valore iniziale di esercizio della grandezza di ingresso  (0%) in unità fisica.  "
    "|sp|Define el alcance inicial de operación del valor de entrada (0%)  en unidades técnicas."_t},
    0.0};
constexpr RangeRow kOutUpperRangeRow{{
    kUpperValueLabel,
    "Upper Value (Output Signal Range): Upper range value of the process  variable (100%) in engineering units.  "
    "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes  (100%) in physikalischer "
    "Einheit.  "
    "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement  de la grandeur de sortie (100%) en "
    "unité physique.  "
    "|it|Valore finale (uscita): Determina il punto finale di esercizio del  valore di uscita (100%) in unità "
    "fisica.  "
    "|sp|Valor final (señal de salida): define el alcance final del valor  de salida (100%) en unidades técnicas."_t},
    1.0};
constexpr RangeRow kOutLowerRangeRow{{
    kLowerValueLabel,
    "Lower Value (Output Signal Range): Lower range value of the process  variable (0%) in engineering units.  "
    "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des  Ausgangswertes (0%) in "
    "physikalischer Einheit.  "
    "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement  de la Valeur de sortie (0%) en "
    "unité physique.  "
    "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio  del valore di uscita (0%) in unità "
    "fisica.  "
    "|sp|Valor inicial (señal de salida): define el alcance inicial del valor  de salida (0%) en unidades técnicas."_t},
    0.0};

// =============================================================================================
// Bindings

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    variable<blockReserve>(11273),
    variable<blockClass<kBlockObject>>(11274),
    variable<blockClass<kBlockParentClass>>(11275),
    variable<blockClass<kBlockClass>>(11276),

    // Function block 1: hysteresis checks and alarm limits
    bindOne<AttributeCalculator>(kCheckAlarmHys, &methodCalculator<checkAlarmHysMethod>),
    bindOne<AttributeCalculator>(kCheckAlarmHysOnline, &methodCalculator<checkAlarmHysOnlineMethod>),
    variable<alarmHysteresis>(kAlarmHys),
    variable<alarmLimit<kHiHiLimit>>(kHiHiLim),
    variable<alarmLimit<kHiLimit>>(11281),
    variable<alarmLimit<kLoLimit>>(11282),
    variable<alarmLimit<kLoLoLimit>>(kLoLoLim),

    // Function block 1: parameters, modes, alarm summaries, batch identifiers, scales, output
    variable<filterTime>(kPvFtime),
    variable<channel>(11289),
    variable<mode<kTargetModeRow>>(kTargetMode),
    variable<mode<kActualModeRow>>(11291),
    variable<permittedMode>(11292),
    variable<mode<kNormalModeRow>>(11293),
    bindEvery<AttributeCalculator>(11294, 11297, 1, &variableCalculator<alarmSummary>),
    variable<batch<kBatchId>>(11298),
    variable<batch<kBatchUnit>>(11299),
    variable<batch<kBatchOperation>>(11300),
    variable<batch<kBatchPhase>>(11301),
    variable<outValueDiagnostic>(kOutValueDiagnostic),
    variable<outValue>(11303),
    variable<outStatusQuality>(kOutStatusQuality),
    variable<outStatusLimit>(11305),
    variable<rangeValue<kPvUpperRange>>(11306),
    variable<rangeValue<kPvLowerRange>>(11307),
    variable<rangeValue<kOutUpperRangeRow>>(kOutUpperRange),
    variable<rangeValue<kOutLowerRangeRow>>(kOutLowerRange),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    bindOne<MethodEntry>(kCheckAlarmHys, &methodEntry<checkAlarmHysteresis>),
    bindOne<MethodEntry>(kCheckAlarmHysOnline, &methodEntry<checkAlarmHysteresis>),
});

}  // namespace

const AreaBindings kFunctionBlockParameters{kCalculators, {}, kMethods};

}  // namespace items::profile
