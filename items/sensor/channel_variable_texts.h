// Texts of the sensor-channel variables: labels, helps and enumerator lists shared by the ten
// channels. Six-language texts carry the markers |en| |de| |es| |it| |nl| |fr| in this order.
#pragma once

#include <array>
#include <cstdint>

#include "items/forms/enumerator.h"
#include "items/forms/text.h"
#include "items/sensor/channel_forms.h"
#include "items/texts/choices.h"
#include "items/texts/units.h"

namespace items::sensor::texts {

// Texts that other areas show too.
using items::texts::kAlarm;
using items::texts::kDegreesCelsius;
using items::texts::kDegreesFahrenheit;
using items::texts::kDistanceUnit;
using items::texts::kDistanceUnitHelp;
using items::texts::kHold;
using items::texts::kHorizontalCyl;
using items::texts::kManual;
using items::texts::kMaxValue;
using items::texts::kMinValue;
using items::texts::kNo;
using items::texts::kNoSensor;
using items::texts::kOff;
using items::texts::kSphere;
using items::texts::kStatusLabel;
using items::texts::kTemperatureUnit;
using items::texts::kTemperatureUnitHelp;
using items::texts::kYes;

// The nine labels that carry the channel number: "|en|<English>   k  |de|<German>   k".
using NumberedLabel = channels::NumberedLabel;
// Entry 0 holds the text of channel 1: putLabel() indexes the array with instance() - 1, so
// channel 10 reads entry 9. The template arguments have to match the NumberedLabel alias, ten
// texts of ComposedText<64>. The # stands in the English and in the German part, so both carry the
// number.
inline constexpr NumberedLabel kSensorStatus = text::numbered<10, 64>("|en|sensor   #  |de|Sensor   #");
inline constexpr NumberedLabel kSafetyDistance =
    text::numbered<10, 64>("|en|saf. dist. sen   #  |de|Sich. Abst.Sen   #");
inline constexpr NumberedLabel kInSafetyDistance =
    text::numbered<10, 64>("|en|in saf.dist. s   #  |de|In Sich.Abst.S   #");
// The _t suffix is put on the texts of this header that contain characters outside ASCII, here the
// ü; pure ASCII texts such as the label above do without it.
inline constexpr NumberedLabel kResetSensor = text::numbered<10, 64>("|en|reset sensor   #  |de|Zurücksetz.Sen   #"_t);
inline constexpr NumberedLabel kDelaySensor = text::numbered<10, 64>("|en|delay sensor   #  |de|Verzö. Sensor   #"_t);
inline constexpr NumberedLabel kMaxSensorTemperature =
    text::numbered<10, 64>("|en|max.temp. sen.   #  |de|Max.Temp. Sen.   #");
inline constexpr NumberedLabel kOvertemperature =
    text::numbered<10, 64>("|en|overtemp. sen   #  |de|Übertemp. Sen   #"_t);
inline constexpr NumberedLabel kDefectTemperatureSensor =
    text::numbered<10, 64>("|en|def. temp.sen   #  |de|Def. Temp.Sen   #");
inline constexpr NumberedLabel kEchoQuality = text::numbered<10, 64>("|en|echo quality   #  |de|Echoqualität   #"_t);

// Helps; \u00A0 is the no-break space that stands where a help breaks its line.
inline constexpr const char* kMapRangeHelp =
    "|en|input of\u00A0mapping range|de|Eingabe des\u00A0Ausbl.bereiches|es|introducir\u00A0rango mapeado"
    "|it|dato distanza\u00A0fino a mappa|nl|invoer van het\u00A0uitwaard. bereik|fr|entrée plage\u00A0de suppression"_t;
// The suffix after the last piece applies to the whole text, because adjacent string literals are
// joined before it takes effect. The first piece therefore needs none of its own.
inline constexpr const char* kSafetyDistanceHelp =
    "|en|from blocking\u00A0distance|de|ab Blockdistanz|es|desde la distancia\u00A0de bloqueo"
    "|it|dalla distanza\u00A0di blocco|nl|tot blok afstand|fr|A partir de la\u00A0distance de blocage"_t;
// The limit of 4000 seconds is written out in each of the six languages, so a different limit
// means editing all six parts. The text sets no range itself.
inline constexpr const char* kNoEchoDelayHelp =
    "|en|in case of echo loss\u00A0max. 4000 sec.|de|Zeit bei Echoverlust\u00A0max. 4000 sec."
    "|es|en caso de pérd. eco\u00A0máx. 4000 segundos|it|se manca eco\u00A0max. 4000 sec."
    "|nl|i.g.v. echoverlies\u00A0max. 4000 s.|fr|si perte écho\u00A0max. 4000 sec."_t;

// Common enumerator texts.
inline constexpr const char* kOn = "|en|on|de|an|es|conectado|it|attivato|nl|aan|fr|Actif";
inline constexpr const char* kWarning = "|en|warning|de|Warnung|es|aviso|it|avviso|nl|Waarschuwing|fr|Avertissement";
// Row 0 of the sensor selection and of kIdentifiedSensorTypes; the service and stored lists pass
// their own English-only text for that row.
inline constexpr const char* kAutomatic =
    "|en|automatic|de|automatisch|es|automatico|it|automatico|nl|automatisch|fr|Automatique";
inline constexpr const char* kNotRecognised =
    "|en|no sens. recog|de|Sens.unbekannt|es|no rec. sensor|it|no ric.sensore|nl|Sens. onbekend|fr|capt. inconnu";
// Carries no language markers, unlike its neighbours; the three sensor-type lists below all use it
// for value 18.
inline constexpr const char* kServiceSensor = "service sensor";

// The sensor-type rows. The three sensor-type variables and the stored sensor type share the
// model rows 1-16; they differ in rows 0 and 17 and in the rows after 17. Value 0 of the sensor
// selection (USSensorDetectionMode_k) is the automatic detection.
inline constexpr std::int32_t kAutomaticDetection = 0;
// clang-format off
inline constexpr auto kDetectionModes = std::to_array<Enumerator>({
    {kAutomaticDetection, kAutomatic}, {1, "SNR-01"}, {2, "SNR-02"}, {3, "SNR-03"}, {4, "SNR-04"}, {5, "SNR-05"},
    {6, "SNR-06"}, {7, "SNR-07"}, {8, "SNR-08"}, {9, "SNR-09"}, {10, "SNR-10"}, {11, "SNR-11"},
    {12, "SNR-12"}, {13, "SNR-13"}, {14, "SNR-14"}, {15, "SNR-15"}, {16, "SNR-16"}, {17, "SNR-17"},
});
// clang-format on

// The rows 0..16 of a sensor-type list with its own row 0, followed by its further rows.
template <std::size_t Extra>
constexpr std::array<Enumerator, 17 + Extra> sensorTypes(const char* automatic,
                                                         const std::array<Enumerator, Extra>& further) {
    // The three steps below fill every row: one for value 0, sixteen for the models, Extra for the
    // rest. With Extra = 3 that makes 20 rows, indexes 0, 1-16 and 17-19.
    std::array<Enumerator, 17 + Extra> rows{};
    rows[0] = {kAutomaticDetection, automatic};
    // Copying by index relies on kDetectionModes holding value i at index i, so its rows must stay
    // in ascending order without gaps. The loop stops before 17 because that value is a model in
    // the selection list but "no sensor" in the lists built here.
    for (std::size_t i = 1; i < 17; ++i) rows[i] = kDetectionModes[i];
    // The further rows keep their own values, so from here on index and value can differ: with
    // three extra rows, index 19 holds value 200. A row has to be found by its value, not by its
    // position.
    for (std::size_t i = 0; i < Extra; ++i) rows[17 + i] = further[i];
    return rows;
}

// Extra is given explicitly because it can't be deduced from a braced list. It must equal the
// number of rows written: one row too many fails to compile, while one too few leaves a
// value-initialised row at the end of the list.
inline constexpr auto kIdentifiedSensorTypes =
    sensorTypes<3>(kAutomatic, {{{17, kNoSensor}, {18, kServiceSensor}, {200, kNotRecognised}}});
// Same values as kIdentifiedSensorTypes, with English-only texts for 0, 17 and 200. A value added
// to one list has to be added to the other to keep the two in step.
inline constexpr auto kIdentifiedSensorTypesService =
    sensorTypes<3>("|en|automatic", {{{17, "|en|no sensor"}, {18, kServiceSensor}, {200, "|en|no sens. recog"}}});
// Has 19 rows and none for 200, so "not recognised" can't be shown from this list.
inline constexpr auto kStoredSensorTypes =
    sensorTypes<2>("|en|automatic", {{{17, "|en|no sensor"}, {18, kServiceSensor}}});

// On is 0 and off is 2 here, while kDetectionWindowStates has off as 0 and on as 1. Code that
// tests for "on" must compare with the value of the right list and not treat nonzero as on.
inline constexpr auto kOperationModes = std::to_array<Enumerator>({
    {0, kOn},
    {1, kHold},
    {2, kOff},
});

// Value 20 stands second and there is no row for 1, so the values are neither ascending nor equal
// to the positions: index 1 holds 20, index 2 holds 2.
inline constexpr auto kTankShapes = std::to_array<Enumerator>({
    {0, "|en|dome ceiling|de|Klöpperdeckel|es|techo bóveda|it|tetto bombato|nl|dome plafond|fr|Toit bombé"_t},
    {20, kHorizontalCyl},
    {2, "|en|bypass|de|Bypass|es|bypass|it|bypass|nl|by-pass|fr|Bypass"},
    {3, "|en|stilling well|de|Schwallrohr|es|tubo tranquil.|it|tubo di calma|nl|duikpyp|fr|Tube de mesure"},
    {4, "|en|flat ceiling|de|Flachdeckel|es|techo plano|it|tetto piatto|nl|vlak plafond|fr|Toit plat"},
    {5, kSphere},
    {6, "|en|no ceiling|de|offene Behält.|es|nivel abierto|it|livello aperto|nl|open niveau|fr|Ouvert"_t},
});

// "Unknown" is a choice of its own with value 4; a value of 0 reads as liquid, not as unset.
inline constexpr auto kMediumProperties = std::to_array<Enumerator>({
    {0, "|en|liquid|de|Flüssig|es|líquido|it|liquidi|nl|vloeistof|fr|Liquide"_t},
    {1, "|en|paste like|de|pastös|es|pegar|it|incolla come|nl|pasta-achtig|fr|coller comme"_t},
    {2, "|en|solid<4mm|de|Feststoff <4mm|es|sólido<4mm|it|solidi<4mm|nl|vaste stof<4mm|fr|Solide < 4mm"_t},
    {3, "|en|solid>4mm|de|Feststoff >4mm|es|sólido>4mm|it|solidi>4mm|nl|vaste stof>4mm|fr|Solide > 4mm"_t},
    {4, "|en|unknown|de|unbekannt|es|desconocido|it|sconosciuto|nl|Onbekend|fr|Inconnu"},
});

// clang-format off
inline constexpr auto kProcessConditions = std::to_array<Enumerator>({
    {0, "|en|standard liq.|de|Standard fl.|es|estándar líq.|it|standard liq.|nl|standaard vl.|fr|Liquide stand."_t},
    {1, "|en|calm surface|de|Oberfl. ruhig|es|sup. calmada|it|superf.calma|nl|rustig|fr|Surface calme"},
    {2, "|en|turb. surface|de|Oberfl.unruhig|es|sup. turbul.|it|superf.turbol.|nl|onrustig|fr|Surface agitée"_t},
    {3, "|en|add. agitator|de|zus. Rührwerk|es|adic. agitador|it|supp.agitatore|nl|plus roerwerk|fr|Agitateur"_t},
    {4, "|en|fast change|de|schnelle Änder|es|camb. rápidos|it|cambiam.veloci|nl|snelle variat.|fr|Variat. rapide"_t},
    {5, "|en|standard solid|de|Standard Fest.|es|estándar sólid|it|standard solid|nl|standaard vast|fr|Solide stand."_t},
    {6, "|en|solid dusty|de|Staubig|es|sólido pulv.|it|solidi polver.|nl|stofwolk|fr|Solide pouss."_t},
    {7, "|en|conveyor belt|de|Bandbelegung|es|cinta transp.|it|nastro trasp.|nl|lopende band|fr|Bande transp."},
    {8, "|en|test:no filter|de|Test:Filt. aus|es|test:no filtro|it|test:no filtro|nl|test:no filter|fr|Test:pas filt."},
});
// clang-format on

inline constexpr auto kModificationStates = std::to_array<Enumerator>({
    {0, "|en|not modified|de|nicht geändert|es|non modificato|it|non modificato|nl|niet verander.|fr|Non modifiée"_t},
    {1, "|en|modified|de|geändert|es|modificato|it|modificato|nl|veranderet|fr|Modifiée"_t},
});

// The values jump from 3 to 240, so the highest value says nothing about the number of rows, which
// is five.
inline constexpr auto kDistanceChecks = std::to_array<Enumerator>({
    {0, "|en|distance = ok|de|Distanz = ok|es|distancia = ok|it|distanza = ok|nl|afstand = ok|fr|Distance = ok"},
    {1, "|en|dist.too small|de|Dist. zu klein|es|dist. muy pequ|it|dist.trop.picc|nl|afst. te klein|fr|Dis.trop petit"},
    {2, "|en|dist. too big|de|Dist. zu gross|es|dist.muy grand|it|dist.trop.gran|nl|afst. te groot|fr|Dis.trop grand"},
    {3, "|en|dist. unknown|de|Dist.unbekannt|es|dist.desconoc.|it|dist. sconosc.|nl|afst.niet  bek|fr|Dist. inconnue"},
    {240, kManual},
});

inline constexpr auto kNoYes = std::to_array<Enumerator>({{0, kNo}, {1, kYes}});
// Same values as kNoYes, but the texts exist in English only.
inline constexpr auto kEnglishNoYes = std::to_array<Enumerator>({{0, "|en|no"}, {1, "|en|yes"}});

// The map status; "delete mapping" is offered only online.
inline constexpr auto kMapStates = std::to_array<Enumerator>({
    {0, "|en|disable map|de|Ausbl. inaktiv|es|desactiv mapa|it|disabilita map|nl|map inactief|fr|Map inactive"},
    {1, "|en|enable map|de|Ausbl. aktiv|es|activar mapa|it|abilita map|nl|map actief|fr|Map active"},
});
// Kept out of kMapStates so that the list can be shown without it. Its value follows the two
// states there, so a further map state must not take 2.
inline constexpr Enumerator kDeleteMapping = {
    2, "|en|delete mapping|de|Ausbl. Löschen|es|borrar map.|it|canc.mappatura|nl|map wissen|fr|Suppr. étendue"_t};

// USSimDistanceMode_k.
inline constexpr std::int32_t kSimulationOff = 0;
// The validity condition of USSimDistanceValue_mm compares the mode with this constant: once the
// sensor-block guard holds, mode 1 makes the value valid and mode 0 does not.
inline constexpr std::int32_t kSimulatedDistance = 1;
// The rows are built from the named constants, so the list shown and the validity test can't drift
// apart.
inline constexpr auto kSimulationModes =
    std::to_array<Enumerator>({{kSimulationOff, "|en|sim. off"}, {kSimulatedDistance, "sim. distance"}});

// Unit codes (PROFIBUS PA) of the unit selectors.
inline constexpr auto kDistanceUnits = std::to_array<Enumerator>(
    {{profile::kMetre, "m"}, {profile::kFoot, "ft"}, {profile::kMillimetre, "mm"}, {profile::kInch, "inch"}});
// A subset of kDistanceUnits: a unit variable that uses this list has no row for metre or foot.
inline constexpr auto kServiceDistanceUnits =
    std::to_array<Enumerator>({{profile::kMillimetre, "mm"}, {profile::kInch, "inch"}});
inline constexpr auto kServiceSpeedUnits =
    std::to_array<Enumerator>({{profile::kMillimetrePerSecond, "mm/s"}, {profile::kInchPerSecond, "in/s"}});
// The value of a row is the unit's code from the profile header, not its position, and has to be
// compared with those constants.
inline constexpr auto kTemperatureUnits = std::to_array<Enumerator>({
    {profile::kDegreeCelsius, kDegreesCelsius},
    {profile::kDegreeFahrenheit, kDegreesFahrenheit},
});

// USInSafetyDistance_k.
inline constexpr std::int32_t kSafetyAlarm = 0;
inline constexpr std::int32_t kSafetyWarning = 1;
// The validity condition of USAcknSafetyDistanceAlarm tests for this value. With the sensor-block
// guard holding, the acknowledgement is valid at 2 and invalid at 0 (alarm) or 1 (warning).
// Renumbering the constant moves both the list row and that condition.
inline constexpr std::int32_t kSafetySelfHolding = 2;
inline constexpr auto kSafetyReactions = std::to_array<Enumerator>({
    {kSafetyAlarm, kAlarm},
    {kSafetyWarning, kWarning},
    {kSafetySelfHolding, "|en|self holding|de|Selbsthaltung|es|mantener|it|autoritenuto|nl|Hold|fr|Maintien"},
});
// Alarm and warning have the same values as in kSafetyReactions, but there is no self-holding row,
// so 2 has no text here.
inline constexpr auto kTemperatureReactions = std::to_array<Enumerator>({{0, kAlarm}, {1, kWarning}});

// clang-format off
inline constexpr auto kMinMaxResets = std::to_array<Enumerator>({
    {0, "|en|keep"}, {1, "|en|erase"}, {2, "|en|reset min."}, {3, "|en|reset max."},
});
// clang-format on

// USSensorDetectManualStart_k.
inline constexpr std::int32_t kManualStartOff = 0;
// Second way for USIdentifiedSensorType and its service twin to become valid. With selection 5
// they are valid only while the manual start reads 1; with selection 0, automatic, the condition
// is already met and the manual start isn't read.
inline constexpr std::int32_t kManualStartStarted = 1;
inline constexpr auto kManualStart = std::to_array<Enumerator>({
    {kManualStartOff, kOff},
    {kManualStartStarted, "|en|start|de|Start|es|empezar|it|start|nl|start|fr|Start"},
});

// clang-format off
inline constexpr auto kWeightingModes = std::to_array<Enumerator>({
    {0, "FMC"}, {1, "FMC rising"}, {2, "FAC"}, {3, "FAC rising"}, {4, "constant"}, {5, "ideal echo crv"},
});
// clang-format on
// clang-format off
inline constexpr auto kRefinementModes = std::to_array<Enumerator>({
    {0, "none"}, {1, "parablefit"}, {2, "gravity center"}, {3, "merg. gravity"}, {4, "merging ratio"},
    {5, "|en|flank|de|Flanke|es||it||nl||fr|"},
});
// clang-format on
// clang-format off
inline constexpr auto kFirstEchoModes = std::to_array<Enumerator>({
    {0, "none"}, {1, "fixonweightcrv"}, {2, "fix on maxecho"}, {3, "dyn on maxecho"}, {4, "dist.dependend"},
});
// clang-format on

// The detection window; "reset" is offered only online.
inline constexpr auto kDetectionWindowStates = std::to_array<Enumerator>({{0, kOff}, {1, kOn}});
// A separate row like kDeleteMapping: value 2 continues the off and on of kDetectionWindowStates,
// and must stay free in that list.
inline constexpr Enumerator kDetectionWindowReset = {2,
                                                     "|en|reset|de|rücksetzen|es|borrar|it|reset|nl|reset|fr|reset"_t};

}  // namespace items::sensor::texts
