// The 31 block parameters (variables) of analog-input blocks 1-20.
//
// Block k holds its 80 items at IDs 60 + 80(k-1) + offset; each parameter is written once, for the
// offset, and finds its own block from the item's ID. All twenty blocks show the same texts and
// constants; what one parameter refers to (the block's target mode, its alarm limits, its check
// method) is always the item of the same block. RBStatusLocking, the lock condition's variable, is
// one item for the whole device.
//
// Nineteen parameters are writable only while the device is unlocked (lockedHandling); the output
// value and status in addition only while the block's target mode is MAN; the static revision,
// the actual mode and the eight alarm reports are read only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "items/analog_input/block_family.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::analog_input {
namespace {

// The target mode's value MAN, the one mode in which the block's output may be written.
constexpr std::int32_t kManualMode = 16;

// --- Texts (the same in every block) -----------------------------------------------------------

constexpr const char* kStaticRevisionLabel = "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  |sp|Revisión estática n°"_t;
constexpr const char* kStaticRevisionHelp = "The revision level of the static data associated with the block.  The Static Revision No. is changed by the device each time data are  written to the static parameter.  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.  Wird nach jeder Parameteränderung inkrementiert.  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée  à chaque modification de paramètre.  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato  dopo ogni modifica dei parametri.  |sp|El nivel de revisión de datos estáticos relacionados con el bloque.  Se incrementa cada vez que se cambian parámetros."_t;
constexpr const char* kTagLabel = "TAG";
constexpr const char* kTagHelp = "TAG: Text; can be used in any way. A recommended use is as a unique label for a   Process Device in the plant.  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es wird   empfohlen, eine eindeutige Kennzeichnung für das Prozessgerät in der Anlage zu   vergeben."_t;
constexpr const char* kTargetModeLabel = "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |sp|Modo de destino";
constexpr const char* kTargetModeHelp = "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  |fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  |sp|Modos de destino: Modo ajustable para el bloque."_t;
constexpr const char* kRemoteOutput = "Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie déportée  |it|Uscita remota  |sp|Salida remota"_t;
constexpr const char* kOutOfService = "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio"_t;
constexpr const char* kActualModeLabel = "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |sp|Modo actual";
constexpr const char* kActualModeHelp = "The actual mode attribute reflects the mode of operation it is able  to achieve. Comparison of the actual with the target indicates whether  the target was achieved. The actual mode is set by the block.  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden  kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob  der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  |fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.  La comparaison entre le mode actuel et le mode cible indique si le  mode cible a été atteint. Le mode actuel est activé par le bloc.  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra  modo attuale e modo di destinazione indica se il modo di destinazione  è stato raggiunto. Il modo attuale viene impostato dal gruppo.  |sp|El modo actual indica el modo de operación que se puede alcanzar.  La comparación del modo actual con el modo de destino indica si ha  sido alcanzado el modo de destino. El modo actual lo establece el bloque."_t;
constexpr const char* kOutputValueLabel = "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |sp|Valor de salida";
constexpr const char* kOutputValueHelp = "Output Value: Process variable (including transfer function and damping  settings). In MAN mode the output value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).  Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie : grandeur de processus (y compris caractéristique  et réglages d'amorti). en mode MAN, la valeur de sortie est définie  par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri   stiche e le impostazioni di smorzamento). In modalità MAN il valore  di uscita viene definito dall'utiente.  |sp|Valor de salida: variable de proceso (incluye ajustes de características  y atenuación). En el modo MAN, el valor de salida lo especifica el  operador."_t;
constexpr const char* kStatusLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |sp|Status";
constexpr const char* kOutputStatusHelp = "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |sp|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;
constexpr const char* kPvScaleUpperLabel = "PV Scale Upper Range Value  |de|PV Messende";
constexpr const char* kUpperRangeHelp = "Defines the operational upper range value of the input value (100%)  in engineering units.  |de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  |fr|Détermine le point final de fonctionnement de la grandeur d'entrée  (100%) en unité physique.  |it|Determina il valore finale di esercizio della grandezza di ingresso  (100%) in unità fisica.  |sp|Define el alcance final de operación del valor de entrada (100%)  en unidades técnicas."_t;
constexpr const char* kPvScaleLowerLabel = "PV Scale Lower Range Value  |de|PV Messanfang";
constexpr const char* kLowerRangeHelp = "Defines the operational lower range value of the input value (0%)  in engineering units.  |de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  |fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée  (0%) en unité physique.  |it|Determina il valore iniziale di esercizio della grandezza di ingresso  (0%) in unità fisica.  |sp|Define el alcance inicial de operación del valor de entrada (0%)  en unidades técnicas."_t;
constexpr const char* kOutScaleUpperLabel = "Out Scale Upper Range Value  |de|Ausgang Oberwert";
constexpr const char* kOutScaleLowerLabel = "Out Scale Lower Range Value  |de|Ausgang Unterwert";
constexpr const char* kUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |sp|Unidad"_t;
constexpr const char* kUnitHelp = "The engineering unit of the input value.  |de|Physikalische Einheit der Eingangsgröße.  |fr|Unité physique de la grandeur d'entrée  |it|Unità fisica della grandezza di ingresso.  |sp|Unidad física del valor de entrada."_t;
constexpr const char* kDecimalPointLabel = "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |sp|Punto decimal"_t;
constexpr const char* kDecimalPointHelp = "The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  |sp|El número de dígitos a la derecha del punto decimal."_t;
constexpr const char* kFilterTimeLabel = "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  |sp|Constante de periodo de filtro";
constexpr const char* kFilterTimeHelp = "This parameter contains the time constant for the rise time of the  output up to a value of 63.21% resulting from a jump at the filter  input. The engineering unit of this parameter is always seconds.  |de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung  am Filtereingang. Die Angabe erfolgt immer in Sekunden.  |fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification  d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours  affichée en secondes.  |it|Questo parametro determina la costante del tempo per l'aumento da  0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino  all'ingresso del filtro. L'informazione avviene sempre in secondi.  |sp|Duración para un incremento de 63,21% de la salida como consecuencia  de un salto en la entrada del filtro. La unidad física en este caso  se expresa siempre en segundos"_t;
constexpr const char* kFailSafeModeLabel = "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  |sp|Comportamiento en caso de fallo";
constexpr const char* kFailSafeModeHelp = "Fail safe mode: Defines reaction of device if failure of the actual  used setpoint is still detected after 'Fail safe time' or if the  status of the actual used setpoint is 'Initiate fail safe'.  |de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall  des aktuell verwendeten Sollwertes nach der 'Verzögerungszeit_ noch  besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet wird.  |fr|Comportement en cas de panne : définit la réaction de l'appareil  lorsque la valeur de consigne actuellement utilisée est encore défectueuse  après le 'temps de retard' ou que l'état de consigne 'aller en position  de sécurité' est signalé.  |it|Comportamento in assenza valore: determina la reazione del dispositivo  quando l'assenza del set point (attualmente impiegato) persiste anche  dopo il superamento del tempo di sicurezza, oppure quando viene segnalato  lo stato set point 'Vai in posizione di sicurezza'.  |sp|Reacción de fallo: determina la reacción del aparato, en caso de  que el actual valor nominal, utilizado después del 'Tiempo de retardo',  aún falte o si el estado del valor nominal indica 'Pasa a autoprotección'."_t;
constexpr const char* kFailSafeDefaultUsed = "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito dall'uscita  |sp|El valor de salida adopta el valor de sustitución"_t;
constexpr const char* kFailSafeLastValid = "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |sp|Guardando el último valor de salida."_t;
constexpr const char* kFailSafeIncorrect = "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |sp|La salida tiene aplicado un valor de medida incorrecto."_t;
constexpr const char* kFailSafeValueLabel = "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore di sicurezza prefissato  |sp|Valor predeterminado de autoprotección"_t;
constexpr const char* kFailSafeValueHelp = "Default value for the OUT parameter, if sensor or sensor electronic  fault is detected. The unit of this parameter is the same as the OUT one.  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-  Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist  dieselbe wie die von OUT.  |fr|Valeur par défaut pour le paramètre de sortie si une défaillance  du capteur ou du capteur électrique est détectée. L'unité de ce paramètre  est la même que celle du paramètre de sortie.  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore  o dei componenti elettronici è stato individuato. L'unità di questo  parametro è la stessa del parametro d'uscita"_t;
constexpr const char* kHysteresisLabel = "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse  |it|Isteresi valore limite  |sp|Valor límite de la histéresis"_t;
constexpr const char* kHysteresisHelp = "Hysteresis expressed in the engineering units of the output value  scale. An alarm occurs when a value exceeds an upper limit. The alarm's  status remains true until the value drops below the limit minus the  alarm hysteresis. The directions are reversed for low limit detection.  The hysteresis is also used for the warnings.  |de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.  Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.  Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die  Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem  unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen  verwendet.  |fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.  Une alarme est générée si la limite d'alarme supérieure est dépassée.  L'alarme persiste jusqu'à ce que la valeur de sortie descende sous  la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée  à la valeur d'alarme inférieure. L'hystérèse est également utilisée  pour les avertissements.  |it|Isteresi espressa nell'unità fisica della scala del valore di uscita.  Al superamento del valore limite superiore scatta un allarme. L'allarme  permane sino a che il valore di uscita non è sceso sotto al valore  limite detratta l'isteresi. L'isteresi viene sommata al valore limite  d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi  di allarme.  |sp|histéresis representada en unidades técnicas de la escala de valor  de salida. Una alarma se activa al superarse el valor límite superior  de alarma. Una alarma persiste hasta que el valor inicial desciende  por debajo del límite de alarma menos la histéresis. La histéresis  se suma al valor límite inferior de alarma y se utiliza también para  generar advertencias."_t;
constexpr const char* kUpperAlarmLimitLabel = "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |sp|Límite superior de alarma"_t;
constexpr const char* kUpperAlarmLimitHelp = "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme superiore  |sp|Valor de salida a partir del cual se genera una alarma superior"_t;
constexpr const char* kUpperWarningLimitLabel = "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |sp|Límite superior de advertencia"_t;
constexpr const char* kUpperWarningLimitHelp = "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur  est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |sp|valor de salida a partir del cual se genera una advertencia superior"_t;
constexpr const char* kLowerWarningLimitLabel = "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |sp|Límite inferior de advertencia"_t;
constexpr const char* kLowerWarningLimitHelp = "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur  est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |sp|Valor de salida a partir del cual se genera una advertencia inferior"_t;
constexpr const char* kLowerAlarmLimitLabel = "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |sp|Límite inferior de alarma"_t;
constexpr const char* kLowerAlarmLimitHelp = "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |sp|Valor de salida a partir del cual se genera una alarma inferior"_t;
constexpr const char* kUpperAlarmStateHelp = "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |sp|Status: El status del valor límite superior de la alarma."_t;
constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |sp|No alarma";
constexpr const char* kUpperLimitAlarm = "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme  |sp|Valor límite superior de la alarma"_t;
constexpr const char* kAlarmValueLabel = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |sp|Valor de salida de la alarma";
constexpr const char* kUpperAlarmValueHelp = "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement  de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento  verso l'alto del valore limite allarme  |sp|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse  el límite superior de la alarma"_t;
constexpr const char* kUpperWarningStateHelp = "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |sp|Status: El status del valor limite superior de advertencia."_t;
constexpr const char* kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |sp|No advertencia";
constexpr const char* kUpperLimitWarning = "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso  |sp|Valor límite superior de advertencia"_t;
constexpr const char* kWarningValueLabel = "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |sp|Valor de salida de advertencia";
constexpr const char* kUpperWarningValueHelp = "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du  dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento  verso l'alto del valore limite avviso  |sp|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse  el límite superior de advertencia"_t;
constexpr const char* kLowerWarningStateHelp = "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |sp|Status: El status del valor límite inferior de advertencia."_t;
constexpr const char* kLowerLimitWarning = "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso  |sp|Valor límite inferior de advertencia"_t;
constexpr const char* kLowerWarningValueHelp = "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du  passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento  verso il basso del valore limite avviso  |sp|Valor inicial de advertencia: valor de salida en el momento que quedar  por debajo del límite inferior de advertencia."_t;
constexpr const char* kLowerAlarmStateHelp = "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |sp|Status: el status del valor límite inferior de la alarma."_t;
constexpr const char* kLowerLimitAlarm = "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme  |sp|Valor límite inferior de la alarma"_t;
constexpr const char* kLowerAlarmValueHelp = "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage  en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento  verso il basso del valore limite d'allarme  |sp|Valor inicial de la alarma: valor de salida en el momento que quedar  por debajo del límite inferior de alarma."_t;
constexpr const char* kSimulationValueLabel = "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |sp|Valor de simulación"_t;
constexpr const char* kSimulationValueHelp = "Simulation Value: Instead of the transmitter output value, the simulation  value is used as the input to the function block.  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert  als Eingang für den Funktionsblock verwendet.  |fr|Valeur de simulation : la valeur de simulation est utilisée en tant  qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore  viene utilizzato il valore di simulazione come ingresso per il blocco  funzionale.  |sp|Valor de simulación: el lugar del valor inicial del transductor de  medida, el valor de simulación es usa como la entrada al bloque funcional."_t;
constexpr const char* kSimulationStatusHelp = "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |sp|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"_t;
constexpr const char* kSimulationLabel = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulación"_t;
constexpr const char* kSimulationHelp = "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |sp|Habilitar o inhabilitar la simulación."_t;
constexpr const char* kDisabled = "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"_t;
constexpr const char* kEnabled = "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"_t;

// --- Identification and mode -------------------------------------------------------------------

VariableForm& blockModes(VariableForm& v) {
    return v.enumerator(8, "AUTO").enumerator(16, "MAN").enumerator(128, kOutOfService);
}

void staticRevision(VariableForm& v) {
    v.label(kStaticRevisionLabel).help(kStaticRevisionHelp).classes({14}).unsignedType(2, false).defaultValue(0);
    v.handling({Read});
}

void tagDescription(VariableForm& v) {
    v.label(kTagLabel).help(kTagHelp).classes({14}).stringType(32).lockedHandling();
}

// The remote-output mode is 0, not 1.
void targetMode(VariableForm& v) {
    v.label(kTargetModeLabel).help(kTargetModeHelp).classes({14}).enumType(1, 0).defaultValue(8);
    blockModes(v.enumerator(0, kRemoteOutput)).lockedHandling();
}

void actualMode(VariableForm& v) {
    v.label(kActualModeLabel).help(kActualModeHelp).classes({9, 14}).enumType(1, 0).defaultValue(8);
    blockModes(v).handling({Read});
}

// --- Output value and status -------------------------------------------------------------------

// Handling of the output pair: write and read while the block's own target mode is MAN and the
// device is unlocked, else read alone. The target mode is asked first; the locking status only in
// MAN, and a second time only when not below 3.
VariableForm& manualModeHandling(VariableForm& v) {
    v.resetHandling();
    const bool writable = v.value(sameBlock(v.id(), offset::targetMode)) == kManualMode && !v.locked();
    return writable ? v.allow({Write, Read}) : v.allow({Read});
}

void outputValue(VariableForm& v) {
    v.label(kOutputValueLabel).help(kOutputValueHelp).classes({9, 15}).floatType(false).defaultValue(0.0);
    manualModeHandling(v);
}

// A plain one-byte number: the quality states its help names are no enumerators.
void outputStatus(VariableForm& v) {
    v.label(kStatusLabel).help(kOutputStatusHelp).classes({9, 15}).unsignedType(1, false).defaultValue(0);
    manualModeHandling(v);
}

// --- Process-value scale and output scale --------------------------------------------------------

// The four range values: floats without range or default, writable while unlocked.
struct RangeValue {
    const char* label;
    const char* help;
};
constexpr RangeValue kRangeValues[] = {
    {kPvScaleUpperLabel, kUpperRangeHelp},   // AI_kk_pv_scale_upper_range_value
    {kPvScaleLowerLabel, kLowerRangeHelp},   // AI_kk_pv_scale_lower_range_value
    {kOutScaleUpperLabel, kUpperRangeHelp},  // AI_kk_out_scale_at_100_percent
    {kOutScaleLowerLabel, kLowerRangeHelp},  // AI_kk_out_scale_at_0_percent
};

template <std::size_t Row>
void rangeValue(VariableForm& v) {
    v.label(kRangeValues[Row].label).help(kRangeValues[Row].help).classes({14}).floatType(false).lockedHandling();
}

// The unit code, a plain number without an enumeration of units.
void outScaleUnit(VariableForm& v) {
    v.label(kUnitLabel).help(kUnitHelp).classes({14}).unsignedType(2, false).lockedHandling();
}

void outScaleDecimalPoint(VariableForm& v) {
    v.label(kDecimalPointLabel).help(kDecimalPointHelp).classes({14}).signedType(1, false).lockedHandling();
}

// The filter time in seconds: range 0 from the double 0.0 to the int 300, default the int 1.
void filterTime(VariableForm& v) {
    v.label(kFilterTimeLabel).help(kFilterTimeHelp).classes({14}).floatType(true).defaultValue(1);
    v.range(0.0, 300).constantUnit("s").lockedHandling();
}

// --- Fail-safe parameters ----------------------------------------------------------------------

void failSafeType(VariableForm& v) {
    v.label(kFailSafeModeLabel).help(kFailSafeModeHelp).classes({14}).enumType(1, 0).defaultValue(1);
    v.enumerator(0, kFailSafeDefaultUsed).enumerator(1, kFailSafeLastValid).enumerator(2, kFailSafeIncorrect);
    v.lockedHandling();
}

// The fail-safe value's range runs from the block's current lower to its current upper alarm
// limit, as the host reports them (neither converted nor ordered); the default is the int 0.
void failSafeValue(VariableForm& v) {
    v.label(kFailSafeValueLabel).help(kFailSafeValueHelp).classes({14}).floatType(true).defaultValue(0);
    v.minimum(v.value(sameBlock(v.id(), offset::loLoLim)));
    v.maximum(v.value(sameBlock(v.id(), offset::hiHiLim)));
    v.lockedHandling();
}

// --- Hysteresis and alarm limits ---------------------------------------------------------------
// Each names the block's own hysteresis check as its post-edit action.

void alarmHysteresis(VariableForm& v) {
    v.label(kHysteresisLabel).help(kHysteresisHelp).classes({14}).floatType(false).defaultValue(9999.99);
    v.lockedHandling().postEditActions({sameBlock(v.id(), offset::checkAlarmHys)});
}

// The four limits: floats without range whose defaults are int values.
struct AlarmLimit {
    const char* label;
    const char* help;
    std::int32_t defaultValue;
};
constexpr AlarmLimit kAlarmLimits[] = {
    {kUpperAlarmLimitLabel, kUpperAlarmLimitHelp, 999999},     // AI_kk_hi_hi_lim
    {kUpperWarningLimitLabel, kUpperWarningLimitHelp, 999999},  // AI_kk_hi_lim
    {kLowerWarningLimitLabel, kLowerWarningLimitHelp, -999999},  // AI_kk_lo_lim
    {kLowerAlarmLimitLabel, kLowerAlarmLimitHelp, -999999},      // AI_kk_lo_lo_lim
};

template <std::size_t Row>
void alarmLimit(VariableForm& v) {
    const AlarmLimit& limit = kAlarmLimits[Row];
    v.label(limit.label).help(limit.help).classes({14}).floatType(false).defaultValue(limit.defaultValue);
    v.lockedHandling().postEditActions({sameBlock(v.id(), offset::checkAlarmHys)});
}

// --- Alarm reports (read only) -----------------------------------------------------------------

struct AlarmReport {
    const char* stateHelp;
    const char* noEvent;  // state 0
    const char* event;    // state 1
    const char* valueLabel;
    const char* valueHelp;
};
constexpr AlarmReport kAlarmReports[] = {
    {kUpperAlarmStateHelp, kNoAlarm, kUpperLimitAlarm, kAlarmValueLabel, kUpperAlarmValueHelp},          // hi_hi
    {kUpperWarningStateHelp, kNoWarning, kUpperLimitWarning, kWarningValueLabel, kUpperWarningValueHelp},  // hi
    {kLowerWarningStateHelp, kNoWarning, kLowerLimitWarning, kWarningValueLabel, kLowerWarningValueHelp},  // lo
    {kLowerAlarmStateHelp, kNoAlarm, kLowerLimitAlarm, kAlarmValueLabel, kLowerAlarmValueHelp},          // lo_lo
};

template <std::size_t Row>
void alarmState(VariableForm& v) {
    const AlarmReport& report = kAlarmReports[Row];
    v.label(kStatusLabel).help(report.stateHelp).classes({9, 14}).enumType(1, 0).defaultValue(0);
    v.enumerator(0, report.noEvent).enumerator(1, report.event).handling({Read});
}

template <std::size_t Row>
void alarmValue(VariableForm& v) {
    const AlarmReport& report = kAlarmReports[Row];
    v.label(report.valueLabel).help(report.valueHelp).classes({9, 14}).floatType(false).handling({Read});
}

// --- Simulation --------------------------------------------------------------------------------

void simulateValue(VariableForm& v) {
    v.label(kSimulationValueLabel).help(kSimulationValueHelp).classes({11, 14}).floatType(false).defaultValue(0.0);
    v.lockedHandling();
}

// No default, unlike the output status.
void simulateStatus(VariableForm& v) {
    v.label(kStatusLabel).help(kSimulationStatusHelp).classes({11, 14}).unsignedType(1, false).lockedHandling();
}

// Its enumerators mark Spanish "|es|", where its label and help use "|sp|".
void simulationEnabled(VariableForm& v) {
    v.label(kSimulationLabel).help(kSimulationHelp).classes({14}).enumType(1, 0).defaultValue(0);
    v.enumerator(0, kDisabled).enumerator(1, kEnabled).lockedHandling();
}

// --- Bindings ----------------------------------------------------------------------------------

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    everyBlock<AttributeCalculator>(offset::stRev, &variableCalculator<staticRevision>),
    everyBlock<AttributeCalculator>(offset::tagDesc, &variableCalculator<tagDescription>),
    everyBlock<AttributeCalculator>(offset::targetMode, &variableCalculator<targetMode>),
    everyBlock<AttributeCalculator>(offset::actualMode, &variableCalculator<actualMode>),
    everyBlock<AttributeCalculator>(offset::outValue, &variableCalculator<outputValue>),
    everyBlock<AttributeCalculator>(offset::outStatus, &variableCalculator<outputStatus>),
    everyBlock<AttributeCalculator>(offset::pvScaleUpperRangeValue, &variableCalculator<rangeValue<0>>),
    everyBlock<AttributeCalculator>(offset::pvScaleLowerRangeValue, &variableCalculator<rangeValue<1>>),
    everyBlock<AttributeCalculator>(offset::outScaleAt100Percent, &variableCalculator<rangeValue<2>>),
    everyBlock<AttributeCalculator>(offset::outScaleAt0Percent, &variableCalculator<rangeValue<3>>),
    everyBlock<AttributeCalculator>(offset::outScaleUnit, &variableCalculator<outScaleUnit>),
    everyBlock<AttributeCalculator>(offset::outScaleDecimalpoint, &variableCalculator<outScaleDecimalPoint>),
    everyBlock<AttributeCalculator>(offset::pvFtime, &variableCalculator<filterTime>),
    everyBlock<AttributeCalculator>(offset::fSafeType, &variableCalculator<failSafeType>),
    everyBlock<AttributeCalculator>(offset::fSafeValue, &variableCalculator<failSafeValue>),
    everyBlock<AttributeCalculator>(offset::alarmHys, &variableCalculator<alarmHysteresis>),
    everyBlock<AttributeCalculator>(offset::hiHiLim, &variableCalculator<alarmLimit<0>>),
    everyBlock<AttributeCalculator>(offset::hiLim, &variableCalculator<alarmLimit<1>>),
    everyBlock<AttributeCalculator>(offset::loLim, &variableCalculator<alarmLimit<2>>),
    everyBlock<AttributeCalculator>(offset::loLoLim, &variableCalculator<alarmLimit<3>>),
    everyBlock<AttributeCalculator>(offset::hiHiAlmState, &variableCalculator<alarmState<0>>),
    everyBlock<AttributeCalculator>(offset::hiHiAlmValue, &variableCalculator<alarmValue<0>>),
    everyBlock<AttributeCalculator>(offset::hiAlmState, &variableCalculator<alarmState<1>>),
    everyBlock<AttributeCalculator>(offset::hiAlmValue, &variableCalculator<alarmValue<1>>),
    everyBlock<AttributeCalculator>(offset::loAlmState, &variableCalculator<alarmState<2>>),
    everyBlock<AttributeCalculator>(offset::loAlmValue, &variableCalculator<alarmValue<2>>),
    everyBlock<AttributeCalculator>(offset::loLoAlmState, &variableCalculator<alarmState<3>>),
    everyBlock<AttributeCalculator>(offset::loLoAlmValue, &variableCalculator<alarmValue<3>>),
    everyBlock<AttributeCalculator>(offset::simulateValue, &variableCalculator<simulateValue>),
    everyBlock<AttributeCalculator>(offset::simulateStatus, &variableCalculator<simulateStatus>),
    everyBlock<AttributeCalculator>(offset::simulationEnabled, &variableCalculator<simulationEnabled>),
});

}  // namespace

const AreaBindings kBlockParameters{kCalculators, {}, {}};

}  // namespace items::analog_input
