// Labels of the menus that the online and offline menu trees both show.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

// Supplies menu captions as single strings in which language tags such as |en| and |de| separate
// the translations. The set of languages differs from label to label: some have English and German
// only, others add French and Italian, and the hardware label adds French and Spanish. The
// constants are independent compile-time pointers, so they can be used in any order and during
// static initialisation. In this first label the # and the blanks around it are part of the text:
// three blanks before it in both languages, and two after it in the English one.
inline constexpr const char* kLevelNumberedMenu = "|en|level   #  |de|Füllstand   #"_t;
// The one label here with a Spanish section; it has no Italian one. The accented ó in that section
// is what calls for _t.
inline constexpr const char* kHardwareConfigurationMenu =
    "|en|Hardware configuration|de|Hardware-Konfiguration|fr|Configuration HW|es|Configuración de hardware"_t;
// English and German only, both ASCII, hence no suffix.
inline constexpr const char* kMatrixGroupSelectionMenu = "|en|Matrix group sel.|de|Matrixgruppenauswahl";
inline constexpr const char* kInitialSetupMenu = "|en|initial setup|de|Erstbetrieb|fr|première m.e.s.|it|primo setup"_t;
inline constexpr const char* kDeviceInformationMenu =
    "|en|deviceinformation|de|Geräteinformation|fr|Info appareil|it|info dispositivo"_t;
// The plain caption without a number sign, kept apart from kLevelNumberedMenu; the two strings
// also differ in their languages.
inline constexpr const char* kLevelMenu = "|en|level|de|Füllstand|fr|niveau|it|livello"_t;
inline constexpr const char* kBasicSetupMenu = "|en|basic setup|de|Grundabgleich";
inline constexpr const char* kExtendedCalibrationMenu = "|en|extended calibr.|de|erweit. Abgleich";
// The French and Italian sections carry the English words, so the string stays ASCII and needs no
// _t.
inline constexpr const char* kSafetySettingsMenu =
    "|en|safety settings|de|Sicherheitseinstell.|fr|safety settings|it|safety settings";
inline constexpr const char* kOutputEchoLossMenu = "|en|output echo loss|de|Ausg. Echoverlust";
// Needs _t for the ö in Verzög., unlike its neighbour kOutputEchoLossMenu, whose German text is
// ASCII.
inline constexpr const char* kDelayEchoLossMenu = "|en|delay echo loss|de|Verzög. Echoverl."_t;
inline constexpr const char* kSafetyDistanceMenu =
    "|en|safety distance|de|Sicherheitsabstand|fr|safety distance|it|safety distance";
inline constexpr const char* kTemperatureMenu = "|en|temperature|de|Temperature|fr|temperature|it|temperature";
// The English text comes first without a tag, the form the status texts also use; the first tag in
// the string is |de|.
inline constexpr const char* kOutputCalculationMenu = "output/calculat.|de|Ausgänge/Berech."_t;
inline constexpr const char* kAnalogInputMenu = "|en|analog input|de|Analog Eingang";
inline constexpr const char* kSensorManagementMenu = "|en|sensor management|de|Sensorverwaltung";
inline constexpr const char* kDevicePropertiesMenu =
    "|en|device properties|de|Gerätekonfig.|fr|Réglages|it|proprietà disp."_t;
inline constexpr const char* kOperatingParameterMenu =
    "|en|operating param.|de|Betriebsparameter|fr|Param.de fonctio.|it|parametri oper.";
inline constexpr const char* kTagMarkingMenu = "|en|tag marking|de|Messstelle / Tag|fr|Désignation Tag|it|march.tag"_t;
inline constexpr const char* kLanguageMenu = "|en|language|de|Sprache|fr|Langue|it|lingua";
inline constexpr const char* kPasswordResetMenu =
    "|en|password/reset|de|Passwort/Rücksetz.|fr|Régl. afficheur|it|password/reset"_t;
inline constexpr const char* kSystemInformationMenu =
    "|en|system informat.|de|Diagnose/Info|fr|Info système|it|info sistema"_t;
inline constexpr const char* kMinMaxValuesMenu =
    "|en|min/max values|de|Min/Max Werte|fr|Valeurs min/max|it|valori min/max";
inline constexpr const char* kActualDistanceMenu =
    "|en|actual distance|de|Aktuelle Distanz|fr|Dernière modif.|it|distanza attuale"_t;
inline constexpr const char* kActualMeasuredValueMenu =
    "|en|act. meas. value|de|Akt. Messwert|fr|Valeur mes actu.|it|val.misur.attuale";
inline constexpr const char* kDiagnosticsMenu = "|en|diagnostics|de|Diagnose|fr|Diagnostic|it|Param. operativi";
inline constexpr const char* kApplicationParameterMenu =
    "|en|appl. parameter|de|Anwend. Parameter|fr|Param. utili.|it|param. operat.";
// The missing blank in the Italian qualitàEco is part of the label, and the accents in both the
// French and the Italian text call for _t.
inline constexpr const char* kEchoQualitySensorMenu =
    "|en|echo quality sen.|de|Echoqualität Sen.|fr|Qualité écho|it|qualitàEco Sens"_t;
inline constexpr const char* kErrorListMenu = "|en|error list|de|Fehlerliste|fr|liste défauts|it|lista errori"_t;
inline constexpr const char* kActualErrorMenu = "|en|actual error|de|Akt. Fehler|fr|défaut actuel|it|errore attuale"_t;
inline constexpr const char* kLastErrorMenu = "|en|last error|de|Letzter Fehler|fr|dernier défaut|it|ultimo errore"_t;
// One word serves English, French and Italian, yet each language still has its own tagged section.
inline constexpr const char* kDisplayMenu = "|en|display|de|Anzeige|fr|display|it|display";

}  // namespace items::texts
