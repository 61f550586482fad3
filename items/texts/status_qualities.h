// Texts of a block's status byte as function block 1 and the parameter selection show it: the
// quality names (good, uncertain, bad with their sub-states), the limit bits and the alarm statuses.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

// Provides the wording for status values, limit conditions and alarm states in five languages.
// Each string opens with the English text without a tag, followed by sections tagged |de|, |fr|,
// |it| and |sp|; Spanish is thus tagged differently from the |es| of the source, menu and unit
// texts. Two blanks close every section but the last and belong to the text. The strings hold no
// numeric status code, so whatever pairs a code with its text has to do so where the constants are
// used. They are constant pointers without shared state or any order of use.
inline constexpr const char* kStatusUpperLimitAlarm =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato "
    "Valore limite superiore allarme  |sp|Status Valor límite superior de la alarma"_t;
// The literal is split over two source lines, which the compiler joins before applying the suffix.
// The single _t at the end therefore converts the whole text, not just the last piece.
inline constexpr const char* kStatusUpperLimitWarning =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
    "|it|Stato Valore limite superiore avviso  |sp|Status Valor límite superior de advertencia"_t;
inline constexpr const char* kStatusLowerLimitWarning =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
    "|it|Stato Valore limite inferiore avviso  |sp|Status Valor límite inferior de advertencia"_t;
// The blank at the end of the first piece, after Stato, is needed: joining adds nothing, so
// without it the text would read StatoValore.
inline constexpr const char* kStatusLowerLimitAlarm =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato "
    "Valore limite inferiore allarme  |sp|Status Valor límite inferior de la alarma"_t;
// The bare quality name. The longer Good texts repeat it as a prefix in every language, so each of
// them can be shown alone without this one in front.
inline constexpr const char* kGood = "Good  |de|Gut  |fr|Bon  |it|Buono  |sp|Bueno";
// The parametrisation wording appears in German only; the French, Italian and Spanish sections
// keep the English term Update event after their own quality prefix.
inline constexpr const char* kGoodUpdateEvent =
    "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  "
    "|sp|Bueno: Update event"_t;
inline constexpr const char* kGoodWarningLimit =
    "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
    "|sp|Bueno: Límite de advertencia"_t;
inline constexpr const char* kGoodAlarmLimit =
    "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  |sp|Bueno: "
    "Límite de alarma"_t;
inline constexpr const char* kGoodUnacknowledgedBlockAlarm =
    "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  "
    "|it|Buono: allarme di blocco non confermato  |sp|Bueno: Alarma en bloque ignorada"_t;
// Differs from kGoodUnacknowledgedAlarm and kGoodUnacknowledgedBlockAlarm only in what is
// unacknowledged; the three are separate texts and none is built from another.
inline constexpr const char* kGoodUnacknowledgedWarning =
    "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  |it|Buono: "
    "avviso non confermato  |sp|Bueno: Advertencia ignorada"_t;
inline constexpr const char* kGoodUnacknowledgedAlarm =
    "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: allarme "
    "non confermato  |sp|Bueno: Alarma ignorada"_t;
inline constexpr const char* kGoodInitiateFailSafe =
    "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
    "|it|Buono: vai in posizione di sicurezza  |sp|Bueno: Pasa a autoprotección"_t;
// The full stop after the English, German, Italian and Spanish sentences is part of the text; the
// French section has none.
inline constexpr const char* kGoodMaintenanceRequired =
    "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  |it|Buono: "
    "manutenzione necessaria.  |sp|Bueno: Requiere mantenimiento."_t;
// Start of the group with the Uncertain prefix. This one is ASCII in all five languages and so
// goes without _t.
inline constexpr const char* kUncertain = "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |sp|Inseguro";
inline constexpr const char* kUncertainLastUsableValue =
    "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur "
    "utilisable  |it|Incerto: ultimo valore utilizzabile  |sp|Inseguro: Último valor utilizable"_t;
// ASCII throughout, like kUncertainInitialValue and kUncertainSubNormal, whereas other members of
// the group need _t for a single accented letter or an ß.
inline constexpr const char* kUncertainSubstituteValue =
    "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  |it|Incerto: "
    "valore sostitutivo  |sp|Inseguro: Valor substitutivo";
inline constexpr const char* kUncertainInitialValue =
    "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore "
    "iniziale  |sp|Inseguro: Valor inicial";
inline constexpr const char* kUncertainValueUncertain =
    "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  |it|Incerto: valore "
    "impreciso  |sp|Inseguro: valor inexacto"_t;
inline constexpr const char* kUncertainRangeViolation =
    "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
    "|it|Incerto: oltre il campo valori  |sp|Inseguro: por fuera del margen"_t;
inline constexpr const char* kUncertainSubNormal =
    "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  |sp|Inseguro: "
    "anormal";
// The same sub-state exists under Bad as kBadConfigurationError. Only the quality prefix tells the
// two apart on screen, so choosing the wrong constant changes the reported quality, not the
// described cause.
inline constexpr const char* kUncertainConfigurationError =
    "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  "
    "|it|Incerto: errore di configurazione  |sp|Inseguro: Error de configuración"_t;
// Start of the group with the Bad prefix, built like the Good and Uncertain groups.
inline constexpr const char* kBad = "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |sp|Malo";
inline constexpr const char* kBadConfigurationError =
    "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
    "|it|Scarto: errore di configurazione  |sp|Malo: Error de configuración"_t;
inline constexpr const char* kBadDeviceFailure =
    "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: errore "
    "apparrecchio  |sp|Malo: Aparato averiado"_t;
inline constexpr const char* kBadSensorFailure =
    "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: errore "
    "trasduttore  |sp|Malo: Sensor averiado"_t;
// Three source lines make one literal. Both breaks fall after a blank, which keeps pas de valeur
// and ningún valor as separate words.
inline constexpr const char* kBadNoUsableValue =
    "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : pas de "
    "valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  |sp|Malo: ningún "
    "valor utilizable (sin com.)"_t;
inline constexpr const char* kBadOutOfService =
    "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  "
    "|sp|Malo: Fuera de servicio"_t;
// The limit texts carry no quality prefix, so they can stand beside any of the Good, Uncertain or
// Bad texts.
inline constexpr const char* kLimitUnderflow =
    "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite "
    "superato verso il basso  |sp|Por debajo del límite inferior"_t;
inline constexpr const char* kLimitOverflow =
    "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato verso "
    "l'alto  |sp|Por encima del límite superior"_t;
// Belongs with the two limit texts but is ASCII in all languages, hence no suffix.
inline constexpr const char* kValueConstant =
    "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |sp|Valor constante";
// A heading word rather than a state: it names the quality itself and has no sub-state after it.
inline constexpr const char* kQuality = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |sp|Calidad"_t;

}  // namespace items::texts
