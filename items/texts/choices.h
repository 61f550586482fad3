// Enumerator texts and labels that several areas' variables offer: yes/no, on/off, the tank shapes,
// the table-edit modes, the error reactions.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

inline constexpr const char* kNo = "|en|no|de|nein|es|no|it|no|nl|nee|fr|non";
inline constexpr const char* kYes = "|en|yes|de|ja|es|si|it|si|nl|ja|fr|oui";
inline constexpr const char* kOff = "|en|off|de|aus|es|desconectado|it|disattivato|nl|uit|fr|Inactif";
inline constexpr const char* kAlarm = "|en|alarm|de|Alarm|es|alarma|it|allarme|nl|Alarm|fr|Alarme";
inline constexpr const char* kNoSensor =
    "|en|no sensor|de|kein Sensor|es|sin sensor|it|no sensore|nl|geen sensor|fr|pas de capteur";
inline constexpr const char* kHold = "|en|hold|de|Halten|es|Mantener|it|Ultimo valore|nl|hold|fr|Maintien";
inline constexpr const char* kHorizontalCyl =
    "|en|horizontal cyl|de|zyl.liegend|es|cilind. horiz.|it|cilind. orizz.|nl|horizont. cyl.|fr|Cyl. horizont.";
inline constexpr const char* kSphere = "|en|sphere|de|Kugeltank|es|esfera|it|sfera|nl|sferisch|fr|Sphérique"_t;
inline constexpr const char* kManual = "|en|manual|de|manuell|es|manual|it|manuale|nl|handmatig|fr|Manuelle";
inline constexpr const char* kMaxValue =
    "|en|max. value|de|Max. Wert|es|valor máximo|it|valore max|nl|max.waarde|fr|Valeur max."_t;
inline constexpr const char* kMinValue =
    "|en|min. value|de|Min. Wert|es|valor mínimo|it|valore min|nl|min.waarde|fr|Valeur min."_t;
inline constexpr const char* kStatusLabel = "|en|status|de|Status|es|Estado|it|Status|nl|status|fr|Statut";
inline constexpr const char* kRead = "|en|read|de|lesen|es|leer|it|leggi|nl|lezen|fr|Lire";
inline constexpr const char* kSemiAutomatic =
    "|en|semi-automatic|de|halbautomat.|es|semiautomatico|it|semi-auto.|nl|half-automat.|fr|Semi-automat.";
inline constexpr const char* kDelete = "|en|delete|de|Löschen|es|borrar|it|cancella|nl|wissen|fr|Effacer"_t;
inline constexpr const char* kLevel = "|en|level|de|Füllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"_t;
inline constexpr const char* kCustomizedText =
    "|en|customized text|de|Freitext|es|texto cliente|it|testo libero|nl|vrije text|fr|Texte libre";

}  // namespace items::texts
