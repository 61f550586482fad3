// The display block's and synchronisation block's variables: the display language, settings and
// mode, the ten displayed values (source and text), the list selectors and availability flags of
// the display block, and the four synchronisation variables.
//
// Three variables are selected enumerations: their enumerator list is chosen, on every
// calculation, by the current value of a list selector of the display block, read once:
//   DYLanguage_1                by DYLSLanguages_1, lists 0-8;
//   DYDisplayModeWithBargraph_1 by DYLSDisplayMode_1, lists 0-2;
//   DYInputNSource_1            by DYLSBlockInput_1, input-source lists 0-13 (items/inputs/input_sources.h).
// A selector value without a list leaves the enumerator set empty; every other attribute is set.
#include <array>
#include <cstddef>
#include <span>

#include "definitions/families/display_input.h"
#include "items/areas.h"
#include "items/display/display_modes.h"
#include "items/forms/enumerator.h"
#include "items/forms/form_bindings.h"
#include "items/inputs/input_sources.h"
#include "items/texts/choices.h"
#include "items/texts/input_sources.h"

namespace items::display {
namespace {

namespace display_input = families::display_input;

// ---------------------------------------------------------------------------------------------
// Selection on a current value: the selector is read once; the lists are compared in order
// (selector on the left), and the first equal one's enumerators are offered.

void offerSelected(VariableForm& v, std::int32_t selector, std::span<const std::span<const Enumerator>> lists) {
    const std::size_t list = inputs::selectedList(v, selector, lists.size());
    if (list < lists.size()) enumerators(v, lists[list]);
}

// ---------------------------------------------------------------------------------------------
// Input sources: the sensor texts are not regular (capitals from sensor 4 on, no blank before 10
// in places).

constexpr std::array<const char*, 10> kTemperatureTexts = {
    texts::kTempSensor1,
    texts::kTempSensor2,
    texts::kTempSensor3,
    "|en|Temp. Sensor 4|de|Temp. Sensor 4|es|sensor temp 4|it|temp.sensore 4|nl|temp. sensor 4|fr|Temp.sonde 4",
    "|en|Temp. Sensor 5|de|Temp. Sensor 5|es|sensor temp 5|it|temp.sensore 5|nl|temp. sensor 5|fr|Temp.sonde 5",
    "|en|Temp. Sensor 6|de|Temp. Sensor 6|es|sensor temp 6|it|temp.sensore 6|nl|temp. sensor 6|fr|Temp.sonde 6",
    "|en|Temp. Sensor 7|de|Temp. Sensor 7|es|sensor temp 7|it|temp.sensore 7|nl|temp. sensor 7|fr|Temp.sonde 7",
    "|en|Temp. Sensor 8|de|Temp. Sensor 8|es|sensor temp 8|it|temp.sensore 8|nl|temp. sensor 8|fr|Temp.sonde 8",
    "|en|Temp. Sensor 9|de|Temp. Sensor 9|es|sensor temp 9|it|temp.sensore 9|nl|temp. sensor 9|fr|Temp.sonde 9",
    "|en|Temp. Sensor10|de|Temp. Sensor10|es|sensor temp 10|it|temp.sensore10|nl|temp. sensor10|fr|Temp.sonde 10",
};
constexpr auto kDistanceTexts = inputs::distanceTexts(
    "|en|Dist. Sensor10|de|Dist. Sensor10|es|sensor dist.10|it|dist.sensore10|nl|afst. sensor10|fr|Dist. sonde 10");
constexpr inputs::SensorTexts kSensorTexts{.temperatures = kTemperatureTexts, .distances = kDistanceTexts};

// ---------------------------------------------------------------------------------------------
// Displayed values N = 1-10: DYInputNSource_1 and DYInputNText_1.

constexpr auto kValueLabels = text::numbered<display_input::family.count, 96>(
    "|en|value #|de|Wert #|es|valor #|it|valore #|nl|Waarde #|fr|valeur #");
constexpr auto kCustomTextLabels = text::numbered<display_input::family.count, 112>(
    "|en|cust. text #|de|Freitext #|es|texto cliente #|it|testo libero #|nl|vrije text #|fr|Texte libre #");

// The source of value N: the input sources the selector allows; by default level N.
void inputSource(VariableForm& v) {
    const std::int32_t n = v.instance();
    v.handling({Read, Write}).label(kValueLabels[static_cast<std::size_t>(n - 1)].c_str()).classes({11});
    v.enumType(2, 0).defaultValue(inputs::levelCode(n));
    const std::size_t list = inputs::selectedList(v, ids::DYLSBlockInput_1, inputs::kSourceLists.size());
    if (list < inputs::kSourceLists.size()) inputs::offerSources(v, inputs::kSourceLists[list], kSensorTexts);
    v.postWriteActions({ids::avoid_W103});
}

// The free text of value N; label and class come before the handling.
void inputText(VariableForm& v) {
    v.label(kCustomTextLabels[static_cast<std::size_t>(v.instance() - 1)].c_str())
        .classes({11})
        .handling({Read, Write});
    v.stringType(16).defaultValue(CDDCommonVariant("-"));
}

// ---------------------------------------------------------------------------------------------
// DYLanguage_1: the languages DYLSLanguages_1 allows; no default, maximum index 30409.

constexpr Enumerator kEnglish{.value = 0, .description = "English"};
constexpr Enumerator kGerman{.value = 1, .description = "Deutsch"};
constexpr Enumerator kFrench{.value = 2, .description = "Français"_t};
constexpr Enumerator kSpanish{.value = 3, .description = "Español"_t};
constexpr Enumerator kItalian{.value = 4, .description = "Italiano"};
constexpr Enumerator kDutch{.value = 5, .description = "Nederlands"};
constexpr Enumerator kPortuguese{.value = 6, .description = "Portuguesa"};
constexpr Enumerator kRussian{.value = 30400, .description = "Russian"};
constexpr Enumerator kPolish{.value = 30401, .description = "polski"};
constexpr Enumerator kCzech{.value = 30402, .description = "Czech"};
constexpr Enumerator kArabic{.value = 30403, .description = "Arab"};
constexpr Enumerator kChinese{.value = 30404, .description = "Chinese"};
constexpr Enumerator kJapanese{.value = 30405, .description = "Japanese"};
constexpr Enumerator kKorean{.value = 30406, .description = "Korean"};
constexpr Enumerator kBahasa{.value = 30407, .description = "Bahasa"};
constexpr Enumerator kThai{.value = 30408, .description = "Thai"};
constexpr Enumerator kVietnamese{.value = 30409, .description = "Vietnamese"};

constexpr std::array kLanguages0{kEnglish,    kGerman,  kFrench, kSpanish, kItalian,   kDutch,
                                 kPortuguese, kRussian, kPolish, kCzech,   kArabic,    kChinese,
                                 kJapanese,   kKorean,  kBahasa, kThai,    kVietnamese};
constexpr std::array kLanguages1{kEnglish, kGerman, kFrench, kSpanish, kItalian, kDutch};
constexpr std::array kLanguages2{kEnglish, kGerman, kFrench, kSpanish, kItalian, kDutch, kPortuguese};
constexpr std::array kLanguages3{kEnglish, kGerman, kRussian, kPolish, kCzech};
constexpr std::array kLanguages4{kEnglish, kGerman, kRussian, kPolish, kCzech, kArabic};
constexpr std::array kLanguages5{kEnglish, kChinese, kJapanese};
constexpr std::array kLanguages6{kEnglish, kChinese, kJapanese, kKorean};
constexpr std::array kLanguages7{kEnglish, kChinese, kJapanese, kKorean, kBahasa, kThai};
constexpr std::array kLanguages8{kEnglish, kChinese, kJapanese, kKorean, kBahasa, kThai, kVietnamese};

// Language list k, for DYLSLanguages_1 = k.
// clang-format off
constexpr std::array<std::span<const Enumerator>, 9> kLanguageLists = {
    kLanguages0, kLanguages1, kLanguages2, kLanguages3, kLanguages4,
    kLanguages5, kLanguages6, kLanguages7, kLanguages8,
};
// clang-format on

void language(VariableForm& v) {
    v.handling({Read, Write}).label("|en|language|de|Sprache|es|lenguaje|it|Lingua|nl|taal|fr|Langue").classes({11});
    v.enumType(2, 30409);
    offerSelected(v, ids::DYLSLanguages_1, kLanguageLists);
}

// ---------------------------------------------------------------------------------------------
// DYDisplayModeWithBargraph_1: the display modes DYLSDisplayMode_1 allows; default 30235.

constexpr Enumerator kOneValue{
    .value = display_modes::kOneValueWithBargraph,
    .description =
        "|en|1x value+bargr|de|1x Wert+Bargr.|es|1x valor+bargr|it|1x valore+barg|nl|1xwaarde+barg.|fr|1x val+bargr"};
constexpr Enumerator kTwoValues{
    .value = display_modes::kTwoValuesWithBargraph,
    .description =
        "|en|2x value+bargr|de|2x Wert+Bargr.|es|2x valor+bargr|it|2x valore+barg|nl|2xwaarde+barg.|fr|2x val+bargr"};
constexpr Enumerator kMaxSize{
    .value = display_modes::kValueMaxSize,
    .description =
        "|en|value max size|de|Wert max. Gr.|es|tam.valor max.|it|max dim valore|nl|max.waarde|fr|Taille max val"};
constexpr Enumerator kAlternate3x2{
    .value = display_modes::kAlternating3x2Values,
    .description =
        "|en|alter. 3x2 val|de|3x2 im Wechsel|es|alter. 3x2 val|it|alter. 3x2 val|nl|altern.3x2|fr|3x2 par alter."};
constexpr Enumerator kAlternate5x2{
    .value = display_modes::kAlternating5x2Values,
    .description =
        "|en|alter.5x2 val.|de|5x2 im Wechsel|es|alter.5x2 val.|it|alter.5x2 val.|nl|altern.5x2|fr|5x2 par alter."};
constexpr Enumerator kBargraphProfile{
    .value = display_modes::kBargraphProfile,
    .description =
        "|en|bargr. profil|de|Bargraphprofil|es|form. bargraph|it|profilo bargr|nl|bargr. profiel|fr|Profil bargra."};

constexpr std::array kModes0{kOneValue, kTwoValues, kMaxSize, kAlternate3x2, kAlternate5x2, kBargraphProfile};
constexpr std::array kModes1{kOneValue, kTwoValues, kMaxSize, kAlternate3x2};
constexpr std::array kModes2{kOneValue, kTwoValues, kMaxSize, kAlternate5x2, kBargraphProfile};
constexpr std::array<std::span<const Enumerator>, 3> kDisplayModeLists = {kModes0, kModes1, kModes2};

void displayMode(VariableForm& v) {
    v.handling({Read, Write}).label("|en|type|de|Typ|es|tipo|it|tipo|nl|type|fr|Type").classes({11});
    v.enumType(2, 0).defaultValue(kBargraphProfile.value);
    offerSelected(v, ids::DYLSDisplayMode_1, kDisplayModeLists);
}

// ---------------------------------------------------------------------------------------------
// Display settings with fixed attributes.

// DYBackToHome_1: seconds, 10-9999, default 900.
void backToHome(VariableForm& v) {
    v.handling({Read, Write});
    v.label("|en|back to home|de|Zur Startseite|es|Ir al inicio|it|Vai a menù princ|nl|Home|fr|Retour affi val."_t);
    v.classes({11}).constantUnit("|en|s");
    v.signedType(2, true).defaultValue(900).formats("4i", "4i").range(10, 9999);
}

// DYChangeTime_1: seconds, 0-255, default 3; its handling after the classes, write first.
void changeTime(VariableForm& v) {
    v.label("|en|time|de|Zeit|es|hora|it|tempo|nl|tijd|fr|Temps").classes({11}).handling({Write, Read});
    v.constantUnit("|en|s");
    v.unsignedType(1, true).defaultValue(3).formats("3u", "3u").range(0, 255);
}

// Writable two-entry switches: values 0 and 1, default 0.
struct TwoEntrySwitch {
    std::int32_t id = 0;
    const char* label = "";
    const char* entry0 = "";
    const char* entry1 = "";
};
// clang-format off
constexpr std::array<TwoEntrySwitch, 3> kSwitches = {{
    {.id = ids::DYFormatDisplayDecInch_1,
     .label = "|en|format|de|Format|es|formato|it|formato|nl|format|fr|Format",
     .entry0 = "|en|decimal|de|dezimal|es|decimal|it|decimale|nl|decimaal|fr|décimal"_t,
     .entry1 = "ft-in-1/16''"},
    {.id = ids::DYSeparationCharacter_1,
     .label = "|en|sep. character|de|Trennungszeichen|es|caracter. separ.|it|segni separaz.|nl|scheidingsteken|fr|Signe séparation"_t,
     .entry0 = ".",
     .entry1 = ","},
    {.id = ids::DYLabelText_1, .label = texts::kCustomizedText, .entry0 = texts::kNo, .entry1 = texts::kYes},
}};
// clang-format on

void twoEntrySwitch(VariableForm& v, const TwoEntrySwitch& row) {
    v.handling({Read, Write}).label(row.label).classes({11});
    v.enumType(1, 0).defaultValue(0).enumerator(0, row.entry0).enumerator(1, row.entry1);
}

// ---------------------------------------------------------------------------------------------
// Read-only values the device reports: list selectors and availability flags. No label text;
// the handling comes after the classes.

void reported(VariableForm& v) { v.emptyLabel().classes({11}).handling({Read}); }

constexpr auto kBlockInputTexts = text::numbered<14, 24>("|en|disp hart l #", 0);

// DYLSBlockInput_1: input-source lists 0-13.
void blockInputSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 13);
    for (std::size_t k = 0; k < kBlockInputTexts.size(); ++k)
        v.enumerator(static_cast<std::int32_t>(k), kBlockInputTexts[k].c_str());
}

// DYLSDisplayMode_1: display-mode lists 0-2, default 2.
void displayModeSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 0).defaultValue(2);
    v.enumerator(0, "|en|display mode 0").enumerator(1, "|en|display mode 1").enumerator(2, "|en|display mode 2");
}

// DYLSLanguages_1: language lists 0-8.
constexpr std::array<const char*, 9> kLanguageSelectorTexts = {
    "|en|langs all",      "|en|langs eu us 1",  "|en|langs eu us 2",  "|en|langs mi eas 1", "|en|langs mi eas 2",
    "|en|langs fa eas 1", "|en|langs fa eas 2", "|en|langs fa eas 3", "|en|langs fa eas 4",
};
void languageSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 8);
    for (std::int32_t k = 0; k < 9; ++k) v.enumerator(k, kLanguageSelectorTexts[k]);
}

// Availability flags DYVAStandard_1 .. DYVAChangeTime_1 and SYVAService_1.
void availabilityFlag(VariableForm& v) {
    reported(v);
    v.unsignedType(2, false).displayFormat("0u");
}

// ---------------------------------------------------------------------------------------------
// Synchronisation block.

// SYSynchronisationDelay_ms_1: 0-65000 ms, no default.
void synchronisationDelay(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync delay").classes({11}).constantUnit("|en|ms");
    v.unsignedType(2, true).formats("5u", "5u").range(0, 65000);
}

// SYSynchronisationAlarm_1: 0 on, 1 off.
void synchronisationAlarm(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync alarm").classes({11});
    v.enumType(1, 1).enumerator(0, "|en|on").enumerator(1, "|en|off");
}

// SYSyncAlarmDelay_ms_1: 3000-32000 ms, default 3000.
void synchronisationAlarmDelay(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync alarm delay").classes({11}).constantUnit("|en|ms");
    v.unsignedType(2, true).defaultValue(3000).formats("5u", "5u").range(3000, 32000);
}

// The items bound one by one, then the two-entry switches, each with its row.
constexpr auto kSingleBindings = std::to_array<Binding<AttributeCalculator>>({
    bindOne(ids::DYLanguage_1, asVariable<language>),
    bindOne(ids::DYBackToHome_1, asVariable<backToHome>),
    bindOne(ids::DYDisplayModeWithBargraph_1, asVariable<displayMode>),
    bindOne(ids::DYChangeTime_1, asVariable<changeTime>),
    bindFamily(display_input::family, display_input::DYInputSource_1, asVariable<inputSource>),
    bindFamily(display_input::family, display_input::DYInputText_1, asVariable<inputText>),
    bindOne(ids::DYLSBlockInput_1, asVariable<blockInputSelector>),
    bindOne(ids::DYLSDisplayMode_1, asVariable<displayModeSelector>),
    bindEvery(ids::DYVAStandard_1, ids::DYVAChangeTime_1, 1, asVariable<availabilityFlag>),
    bindOne(ids::DYLSLanguages_1, asVariable<languageSelector>),
    bindOne(ids::SYSynchronisationDelay_ms_1, asVariable<synchronisationDelay>),
    bindOne(ids::SYSynchronisationAlarm_1, asVariable<synchronisationAlarm>),
    bindOne(ids::SYSyncAlarmDelay_ms_1, asVariable<synchronisationAlarmDelay>),
    bindOne(ids::SYVAService_1, asVariable<availabilityFlag>),
});
constexpr auto kCalculators = joined(kSingleBindings, bindEachRow(kSwitches, asVariable<twoEntrySwitch>));

}  // namespace

// Validity, conditions and valid at all times alike, is bound in display_validity.cpp.
const AreaBindings kDisplayVariables{"items::display::kDisplayVariables", kCalculators, {}, {}};

}  // namespace items::display
