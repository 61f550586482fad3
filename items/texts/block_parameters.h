// Texts of the parameters that the analog-input blocks and function block 1 share: their labels,
// helps and enumerator texts, and the labels of the limit menus.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

// Supplies compile-time C strings that each pack several languages into one literal: English comes
// first without a tag, and a translation follows its own tag such as |de| or |fr|. Nothing here
// picks a language or splits a text, so a string is handed on whole. The order follows the topics:
// block identification, fail-safe behaviour, limit events, simulation, limit settings, then
// output, filter and input scaling. Because the constants are constexpr, _t has to run during
// compilation and no start-up order matters; inline gives one shared definition however many
// source files include the header.
inline constexpr const char* kStaticRevision =
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  |sp|Revisión estática n°"_t;
// Describes a counter that moves when static data are written, so a host can detect changes by
// comparing numbers: if it remembers 7 and now reads 9, static parameters were written in between
// and its copies may be stale.
inline constexpr const char* kStaticRevisionHelp =
    "The revision level of the static data associated with the block.  The Static Revision No. is changed by the device each time data are  written to the static parameter.  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.  Wird nach jeder Parameteränderung inkrementiert.  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée  à chaque modification de paramètre.  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato  dopo ogni modifica dei parametri.  |sp|El nivel de revisión de datos estáticos relacionados con el bloque.  Se incrementa cada vez que se cambian parámetros."_t;
// Has an English and a German section, so code that splits these texts must not count on a fixed
// number of languages. The text recommends a unique tag but does not demand one: the content is
// free.
inline constexpr const char* kTagDescriptionHelp =
    "TAG: Text; can be used in any way. A recommended use is as a unique label for a   Process Device in the plant.  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es wird   empfohlen, eine eindeutige Kennzeichnung für das Prozessgerät in der Anlage zu   vergeben."_t;
// The English word is plain ASCII, but one accented letter in any language section is enough to
// need _t for the whole string.
inline constexpr const char* kUnit = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |sp|Unidad"_t;
// Labels a number of digits, not the choice between a point and a comma as separator.
inline constexpr const char* kDecimalPoint =
    "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |sp|Punto decimal"_t;
// A setting of 2 shows 3.5 as 3.50, and 0 leaves no decimals. Adjacent literals are joined with
// nothing between them, so the blank at the end of a fragment counts: without it the German would
// read "demDezimalpunkt". The single _t after the last fragment applies to the joined string, not
// just to that fragment.
inline constexpr const char* kDecimalPointHelp =
    "The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem "
    "Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  "
    "|sp|El número de dígitos a la derecha del punto decimal."_t;
// First of three alternative reactions to a fault; this one replaces the output with a preset
// number. Suppose the preset is 50, the last valid output was 42 and the faulty calculation gives
// 97: this choice puts out 50.
inline constexpr const char* kDefaultValueIsOutput =
    "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La "
    "valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito "
    "dall'uscita  |sp|El valor de salida adopta el valor de sustitución"_t;
// The output stays at the last valid result, 42 in the same example, so a reader sees a plausible
// but frozen number and needs the status to tell that it is old.
inline constexpr const char* kStoreLastValidOutput =
    "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de "
    "la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |sp|Guardando el último valor "
    "de salida."_t;
// The faulty result is passed on unchanged, 97 in the same example. The wording says outright that
// the value is wrong, which separates this choice from the two that substitute another number.
inline constexpr const char* kCalculatedOutputIncorrect =
    "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La "
    "valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |sp|La salida "
    "tiene aplicado un valor de medida incorrecto."_t;
// Names the setting as a whole, while the three texts above word its possible reactions; a change
// of terminology here should be matched in the help below.
inline constexpr const char* kFailSafeMode =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
    "guasto  |sp|Comportamiento en caso de fallo"_t;
// Two separate conditions trigger the reaction: a setpoint failure that is still present after the
// fail safe time, or a setpoint status that asks for fail safe directly. With a time of 10 s, a
// failure that clears after 6 s causes no reaction, while the status request does not depend on
// that delay. The quoted names are part of the displayed text, and so are the double blanks inside
// sentences; keep both when rewrapping the source.
inline constexpr const char* kFailSafeModeHelp =
    "Fail safe mode: Defines reaction of device if failure of the actual  used setpoint is still detected "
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
    "el estado del valor nominal indica 'Pasa a autoprotección'."_t;
// Names the preset number that the "Default value is used as output value" reaction refers to; it
// has no effect to describe under the other two reactions.
inline constexpr const char* kFailSafeDefaultValue =
    "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore "
    "di sicurezza prefissato  |sp|Valor predeterminado de autoprotección"_t;
// The value is read in the unit of OUT, not in a unit of its own: 2.5 means 2.5 m while OUT is in
// metres. A change of the OUT unit therefore changes what a stored number means unless the number
// is converted too.
inline constexpr const char* kFailSafeDefaultValueHelp =
    "Default value for the OUT parameter, if sensor or sensor electronic  fault is detected. The unit of "
    "this parameter is the same as the OUT one.  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- "
    "oder Sensor-  Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist  dieselbe wie die "
    "von OUT.  |fr|Valeur par défaut pour le paramètre de sortie si une défaillance  du capteur ou du "
    "capteur électrique est détectée. L'unité de ce paramètre  est la même que celle du paramètre de "
    "sortie.  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore  o dei "
    "componenti elettronici è stato individuato. L'unità di questo  parametro è la stessa del parametro "
    "d'uscita"_t;
// Pure ASCII in its five languages, so it goes without _t. Adding an accented letter to any
// section means adding the suffix as well.
inline constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |sp|No alarma";
// Kept apart from the alarm text because warnings and alarms are separate levels: a value can be
// past a warning limit while there is still no alarm.
inline constexpr const char* kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |sp|No advertencia";
// Does not say which side was crossed, so it suits the upper and the lower alarm alike; the
// matching help text names the side. Those helps open with the same English words, so rename them
// together.
inline constexpr const char* kAlarmOutputValue =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|sp|Valor de salida de la alarma";
// Neutral about the side in the same way as the alarm label, with the upper and lower warning
// helps supplying the direction.
inline constexpr const char* kWarningOutputValue =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  "
    "|sp|Valor de salida de advertencia";
// Starts four groups, each made of a status help, a limit label and a value help. They run from
// the highest limit to the lowest: upper alarm, upper warning, lower warning, lower alarm. With
// limits of 90, 80, 20 and 10 they would stand in exactly that order.
inline constexpr const char* kUpperAlarmStatusHelp =
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat "
    "de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |sp|Status: El "
    "status del valor límite superior de la alarma."_t;
// Shares its English and French wording with kUpperLimitAlarmMenu, but the German, Italian and
// Spanish differ. Replacing one constant with the other would change what those users see.
inline constexpr const char* kUpperLimitAlarm =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore "
    "allarme  |sp|Valor límite superior de la alarma"_t;
// Refers to the output at the moment the limit was crossed, not the present one: if the alarm came
// at 91 and the output has since risen to 97, the text still describes 91.
inline constexpr const char* kUpperAlarmValueHelp =
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert "
    "zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du "
    "dépassement  de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del "
    "superamento  verso l'alto del valore limite allarme  |sp|Valor inicial de la alarma: el valor de salida en el "
    "momento de sobrepasarse  el límite superior de la alarma"_t;
inline constexpr const char* kUpperWarningStatusHelp =
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de "
    "la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |sp|Status: El "
    "status del valor limite superior de advertencia."_t;
// Differs from kUpperLimitWarningMenu in German, Italian and Spanish although the English is
// identical, so the two are not interchangeable.
inline constexpr const char* kUpperLimitWarning =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite "
    "superiore avviso  |sp|Valor límite superior de advertencia"_t;
// Describes a captured value as the upper alarm help does, but for the warning limit, which an
// output rising through 80 and then 90 reaches first.
inline constexpr const char* kUpperWarningValueHelp =
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert "
    "zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au "
    "moment du  dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al "
    "momento del superamento  verso l'alto del valore limite avviso  |sp|Valor inicial de advertencia: valor de "
    "salida en el momento de sobrepasarse  el límite superior de advertencia"_t;
inline constexpr const char* kLowerWarningStatusHelp =
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat "
    "de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |sp|Status: "
    "El status del valor límite inferior de advertencia."_t;
// From here on the direction is reversed: the event is a fall below the limit, so with a limit of
// 20 an output of 19 counts and 21 does not.
inline constexpr const char* kLowerLimitWarning =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite "
    "inferiore avviso  |sp|Valor límite inferior de advertencia"_t;
// The translations speak of passing below the limit where the upper texts speak of exceeding it.
// When copying a text from the upper group, change the verbs as well as "upper" to "lower".
inline constexpr const char* kLowerWarningValueHelp =
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert "
    "zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au "
    "moment du  passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di "
    "uscita al momento del superamento  verso il basso del valore limite avviso  |sp|Valor inicial de "
    "advertencia: valor de salida en el momento que quedar  por debajo del límite inferior de advertencia."_t;
inline constexpr const char* kLowerAlarmStatusHelp =
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : "
    "Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |sp|Status: el "
    "status del valor límite inferior de la alarma."_t;
// Belongs to the event group; kLowerLimitAlarmMenu has the same English but other German, Italian
// and Spanish wording.
inline constexpr const char* kLowerLimitAlarm =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore "
    "allarme  |sp|Valor límite inferior de la alarma"_t;
// Closes the four event groups. A falling output passes the lower warning before the lower alarm,
// so the two captured values normally differ, for example 19 and 9.
inline constexpr const char* kLowerAlarmValueHelp =
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum "
    "Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du "
    "passage  en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento "
    "del superamento  verso il basso del valore limite d'allarme  |sp|Valor inicial de la alarma: valor de salida "
    "en el momento que quedar  por debajo del límite inferior de alarma."_t;
// Names the substitute number itself; whether it is used at all is the subject of kSimulation and
// its help.
inline constexpr const char* kSimulationValue =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |sp|Valor "
    "de simulación"_t;
// The substitute enters at the input of the function block, in place of the transmitter output, so
// the block still processes it. That differs from MAN mode in kOutputValueHelp, where an operator
// specifies the output itself.
inline constexpr const char* kSimulationValueHelp =
    "Simulation Value: Instead of the transmitter output value, the simulation  value is used as the input "
    "to the function block.  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der "
    "Simulationswert  als Eingang für den Funktionsblock verwendet.  |fr|Valeur de simulation : la valeur "
    "de simulation est utilisée en tant  qu'entrée du bloc fonctionnel à la place de la sortie du "
    "transmetteur.  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore  viene "
    "utilizzato il valore di simulazione come ingresso per il blocco  funzionale.  |sp|Valor de "
    "simulación: el lugar del valor inicial del transductor de  medida, el valor de simulación es usa como "
    "la entrada al bloque funcional."_t;
// Nearly a twin of kOutStatusHelp: the two differ in one Spanish word, so merging them would alter
// the delivered bytes. This one belongs to the simulated input, the other to the output.
inline constexpr const char* kSimulateStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
    "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : "
    "bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|sp|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;
inline constexpr const char* kStatus = "Status  |de|Status  |fr|Etat  |it|Stato  |sp|Status";
// Four of the five languages use an ASCII word; the Spanish accent alone makes _t necessary.
inline constexpr const char* kSimulation =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulación"_t;
// Covers just the switching on and off; the number and the status that take effect while
// simulation is on have their own helps above.
inline constexpr const char* kSimulationEnableHelp =
    "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou "
    "verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |sp|Habilitar o inhabilitar la "
    "simulación."_t;
inline constexpr const char* kDisabled = "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"_t;
inline constexpr const char* kEnabled = "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"_t;
// A single label for one setting that serves both sides and both levels, as the help below
// explains.
inline constexpr const char* kLimitHysteresis =
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse  |it|Isteresi valore limite  "
    "|sp|Valor límite de la histéresis"_t;
// The band lies on the inner side of a limit and delays the clearing, not the raising. With a
// hysteresis of 2, an upper alarm at 90 comes when the output exceeds 90 and stays until it falls
// below 88; a lower alarm at 10 comes below 10 and stays until the output rises above 12. Warnings
// follow the same rule. The number is in output units, not percent, so it has to be set again if
// the output scale changes.
inline constexpr const char* kLimitHysteresisHelp =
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
    "se utiliza también para  generar advertencias."_t;
// Begins the texts for setting the limits, in the same order as the event groups: upper alarm,
// upper warning, lower warning, lower alarm. Each menu label is followed by the help for its limit
// value.
inline constexpr const char* kUpperLimitAlarmMenu =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|sp|Límite superior de alarma"_t;
// Explains the threshold that is set, whereas kUpperAlarmValueHelp explains the output recorded
// when it was crossed: the limit may be 90 and the recorded value 91.
inline constexpr const char* kUpperAlarmLimitHelp =
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|sp|Valor de salida a partir del cual se genera una alarma superior"_t;
// The short menu form puts the direction last in German, "Warngrenze Oben", unlike the longer
// label in the event group.
inline constexpr const char* kUpperLimitWarningMenu =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |sp|Límite superior de advertencia"_t;
// The warning limit is given in engineering units, like the alarm limit, so the two can be
// compared directly; a warning at 80 gives notice before an alarm at 90.
inline constexpr const char* kUpperWarningLimitHelp =
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur  est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|sp|valor de salida a partir del cual se genera una advertencia superior"_t;
// The English and French match kLowerLimitWarning; check the other three languages before treating
// the two as duplicates.
inline constexpr const char* kLowerLimitWarningMenu =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |sp|Límite inferior de advertencia"_t;
// The translations say "from which a lower warning is generated", meaning on the way down: with a
// limit of 20, it is falling values that trigger it.
inline constexpr const char* kLowerWarningLimitHelp =
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur  est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|sp|Valor de salida a partir del cual se genera una advertencia inferior"_t;
inline constexpr const char* kLowerLimitAlarmMenu =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|sp|Límite inferior de alarma"_t;
// The lowest of the four thresholds in a usual setup; placing it above the lower warning limit
// would make the alarm come before its warning.
inline constexpr const char* kLowerAlarmLimitHelp =
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|sp|Valor de salida a partir del cual se genera una alarma inferior"_t;
// The same term appears inside the alarm and warning labels and opens the next help, so a new
// wording has to be carried through those texts too.
inline constexpr const char* kOutputValue =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |sp|Valor de salida";
// Two sources are described: normally the process variable after transfer function and damping,
// and in MAN mode a number that the operator may specify. A displayed output is therefore not
// proof of a measurement unless the mode is known.
inline constexpr const char* kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping  settings). In MAN mode the output "
    "value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).  Im MAN-Modus wird der "
    "Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique  et réglages d'amorti). en mode MAN, "
    "la valeur de sortie est définie  par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri   stiche e le impostazioni di "
    "smorzamento). In modalità MAN il valore  di uscita viene definito dall'utiente.  "
    "|sp|Valor de salida: variable de proceso (incluye ajustes de características  y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el  operador."_t;
// A plural heading for the limits as a group; the individual limits have their own labels above.
inline constexpr const char* kOutputLimits =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|sp|Límites de salida"_t;
// Quality is graded in three steps rather than good or bad, so Uncertain must stay distinct in any
// text or logic that builds on this one.
inline constexpr const char* kOutStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|sp|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;
// Shortened to "Const" in English while the translations spell the word out; they are also free of
// accents, so _t is not needed.
inline constexpr const char* kFilterTimeConstant =
    "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
    "|it|Costante tempo filtro  |sp|Constante de periodo de filtro";
// The 63.21% is 1 - 1/e, the share of a step that a first-order filter has covered after one time
// constant. With 5 s and an input jump from 0 to 100, the output reaches about 63.2 after 5 s, not
// 100. The unit is fixed to seconds, whatever unit the output has.
inline constexpr const char* kFilterTimeConstantHelp =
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
    "filtro. La unidad física en este caso  se expresa siempre en segundos"_t;
// Sets the input value that counts as 100%. Together with the lower help it defines a span: with 2
// as 0% and 10 as 100%, an input of 6 lies at 50%. Pass this text to printf-style functions as an
// argument and not as the format, because its percent sign would be read as a conversion.
inline constexpr const char* kPvScaleUpperHelp =
    "Defines the operational upper range value of the input value (100%)  in engineering units.  "
    "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
    "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée  (100%) en unité physique.  "
    "|it|Determina il valore finale di esercizio della grandezza di ingresso  (100%) in unità fisica.  "
    "|sp|Define el alcance final de operación del valor de entrada (100%)  en unidades técnicas."_t;
// The 0% point need not be zero in engineering units; in the example above it is 2. If it equalled
// the upper value, the span would be zero and a percentage could not be worked out.
inline constexpr const char* kPvScaleLowerHelp =
    "Defines the operational lower range value of the input value (0%)  in engineering units.  "
    "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
    "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée  (0%) en unité physique.  "
    "|it|Determina il valore iniziale di esercizio della grandezza di ingresso  (0%) in unità fisica.  "
    "|sp|Define el alcance inicial de operación del valor de entrada (0%)  en unidades técnicas."_t;

}  // namespace items::texts
