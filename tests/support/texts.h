// Texts the module hands the host that tests of more than one area check, written once.
#pragma once

namespace expected_texts {

// The message the alarm-hysteresis checks show when they correct an invalid hysteresis
// (Windows-1252 bytes).
inline constexpr const char* kHysteresisCorrected =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm "
    "limit value.  |de|Alarm-Hysterese ist ung\xFCltig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
    "|fr|L'hyst\xE9r\xE9sis du signal d'alarme n'est pas valide et sera r\xE9gl\xE9"
    "e \xE0 5 % de la valeur "
    "limite d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non \xE8 valida e viene, pertanto "
    "impostata al 5 % dei valori limite.  |sp|La hist\xE9resis de la alarma no es v\xE1lida, por lo que se "
    "ajustar\xE1 al 5% de los l\xEDmites de la alarma.";

}  // namespace expected_texts
