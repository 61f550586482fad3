// The display block's and synchronisation block's variables (IDs 8194-8235): the display language,
// settings and mode, the ten displayed values (source and text), the list selectors and
// availability flags of the display block, and the four synchronisation variables.
//
// Three variables are selected enumerations: their enumerator list is chosen, on every
// calculation, by the current value of a list selector of the display block, read once:
//   DYLanguage_1 (8194)                by DYLSLanguages_1 (8231), lists 0-8;
//   DYDisplayModeWithBargraph_1 (8198) by DYLSDisplayMode_1 (8222), lists 0-2;
//   DYInputNSource_1 (8199 + 2N)       by DYLSBlockInput_1 (8221), input-source lists 0-13.
// A selector value without a list leaves the enumerator set empty; every other attribute is set.
#include <algorithm>
#include <array>
#include <span>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::display {
namespace {

// ---------------------------------------------------------------------------------------------
// Selection on a current value: the selector is read once and copied; the cases are compared in
// order (selector on the left), and the first equal one appends its enumerators.

struct Entry {
    std::int32_t code;
    const char* description;
};

// Appends the entries of `lists[k]` for the first k equal to the selector's current value.
template <class Lists, class Append>
void selectList(VariableForm& v, std::int32_t selector, const Lists& lists, Append append) {
    CDDCommonVariant selectorValue;
    selectorValue = v.value(selector);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        if (selectorValue == CDDCommonVariant(static_cast<std::int32_t>(k))) {
            append(lists[k]);
            return;
        }
    }
}

void appendEntries(VariableForm& v, std::span<const Entry> entries) {
    for (const Entry& e : entries) v.enumerator(e.code, e.description);
}

// ---------------------------------------------------------------------------------------------
// Input-source lists (selector DYLSBlockInput_1). Every list is made of these groups, in this
// order, each ascending: none; levels 1..L; sums 1..S; averages 1..S; temperatures of sensors
// 1..T; distances of sensors 1..T. The sums and averages come from one of two code sets.

constexpr std::int32_t kNoSource = 0;
constexpr std::int32_t levelCode(std::int32_t n) { return 6496 + 300 * (n - 1); }
constexpr std::int32_t temperatureCode(std::int32_t n) { return 3496 + 300 * (n - 1); }
constexpr std::int32_t distanceCode(std::int32_t n) { return 3495 + 300 * (n - 1); }

// The two code sets of sums and averages, with the same descriptions.
struct SumSet {
    std::int32_t firstSum;
    std::int32_t firstAverage;
    std::int32_t step;
};
constexpr SumSet kSums3{10895, 11195, 100};  // sums and averages 1-3
constexpr SumSet kSums5{11545, 12295, 150};  // sums and averages 1-5

constexpr const char* kNoSourceText = "|en|none|de|keine Funktion|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t;
constexpr auto kLevelTexts =
    text::numbered<10, 96>("|en|level #|de|Füllstand #|es|nivel #|it|livello #|nl|niveau #|fr|Niveau #"_t);
constexpr auto kSumTexts = text::numbered<5, 16>("sum #");
constexpr auto kAverageTexts = text::numbered<5, 16>("average #");
// The sensor texts are not regular (capitals from sensor 4 on, no blank before 10 in places).
constexpr std::array<const char*, 10> kTemperatureTexts = {
    "|en|temp. sensor 1|de|Temp. Sensor 1|es|sensor temp 1|it|temp.sensore 1|nl|temp. sensor 1|fr|Temp.sonde 1",
    "|en|temp. sensor 2|de|Temp. Sensor 2|es|sensor temp 2|it|temp.sensore 2|nl|temp. sensor 2|fr|Temp.sonde 2",
    "|en|temp. sensor 3|de|Temp. Sensor 3|es|sensor temp 3|it|temp.sensore 3|nl|temp. sensor 3|fr|Temp.sonde 3",
    "|en|Temp. Sensor 4|de|Temp. Sensor 4|es|sensor temp 4|it|temp.sensore 4|nl|temp. sensor 4|fr|Temp.sonde 4",
    "|en|Temp. Sensor 5|de|Temp. Sensor 5|es|sensor temp 5|it|temp.sensore 5|nl|temp. sensor 5|fr|Temp.sonde 5",
    "|en|Temp. Sensor 6|de|Temp. Sensor 6|es|sensor temp 6|it|temp.sensore 6|nl|temp. sensor 6|fr|Temp.sonde 6",
    "|en|Temp. Sensor 7|de|Temp. Sensor 7|es|sensor temp 7|it|temp.sensore 7|nl|temp. sensor 7|fr|Temp.sonde 7",
    "|en|Temp. Sensor 8|de|Temp. Sensor 8|es|sensor temp 8|it|temp.sensore 8|nl|temp. sensor 8|fr|Temp.sonde 8",
    "|en|Temp. Sensor 9|de|Temp. Sensor 9|es|sensor temp 9|it|temp.sensore 9|nl|temp. sensor 9|fr|Temp.sonde 9",
    "|en|Temp. Sensor10|de|Temp. Sensor10|es|sensor temp 10|it|temp.sensore10|nl|temp. sensor10|fr|Temp.sonde 10",
};
constexpr std::array<const char*, 10> kDistanceTexts = {
    "|en|Dist. Sensor 1|de|Dist. Sensor 1|es|sensor dist. 1|it|dist.sensore 1|nl|afst. sensor 1|fr|Dist. sonde 1",
    "|en|Dist. Sensor 2|de|Dist. Sensor 2|es|sensor dist. 2|it|dist.sensore 2|nl|afst. sensor 2|fr|Dist. sonde 2",
    "|en|Dist. Sensor 3|de|Dist. Sensor 3|es|sensor dist. 3|it|dist.sensore 3|nl|afst. sensor 3|fr|Dist. sonde 3",
    "|en|Dist. Sensor 4|de|Dist. Sensor 4|es|sensor dist. 4|it|dist.sensore 4|nl|afst. sensor 4|fr|Dist. sonde 4",
    "|en|Dist. Sensor 5|de|Dist. Sensor 5|es|sensor dist. 5|it|dist.sensore 5|nl|afst. sensor 5|fr|Dist. sonde 5",
    "|en|Dist. Sensor 6|de|Dist. Sensor 6|es|sensor dist. 6|it|dist.sensore 6|nl|afst. sensor 6|fr|Dist. sonde 6",
    "|en|Dist. Sensor 7|de|Dist. Sensor 7|es|sensor dist. 7|it|dist.sensore 7|nl|afst. sensor 7|fr|Dist. sonde 7",
    "|en|Dist. Sensor 8|de|Dist. Sensor 8|es|sensor dist. 8|it|dist.sensore 8|nl|afst. sensor 8|fr|Dist. sonde 8",
    "|en|Dist. Sensor 9|de|Dist. Sensor 9|es|sensor dist. 9|it|dist.sensore 9|nl|afst. sensor 9|fr|Dist. sonde 9",
    "|en|Dist. Sensor10|de|Dist. Sensor10|es|sensor dist.10|it|dist.sensore10|nl|afst. sensor10|fr|Dist. sonde 10",
};

struct InputSourceList {
    std::int32_t levels;   // L
    std::int32_t sums;     // S, sums and averages each
    const SumSet* sumSet;  // the code set of the sums and averages (none when S is 0)
    std::int32_t sensors;  // T
};

// Input-source list k, for DYLSBlockInput_1 = k.
constexpr std::array<InputSourceList, 14> kInputSourceLists = {{
    {10, 3, &kSums3, 10},  // 0
    {0, 0, nullptr, 0},    // 1
    {1, 0, nullptr, 1},    // 2
    {2, 0, nullptr, 2},    // 3
    {5, 3, &kSums3, 5},    // 4
    {10, 5, &kSums5, 10},  // 5
    {0, 0, nullptr, 1},    // 6
    {0, 0, nullptr, 2},    // 7
    {2, 0, nullptr, 2},    // 8
    {1, 0, nullptr, 1},    // 9
    {2, 0, nullptr, 2},    // 10
    {2, 0, nullptr, 1},    // 11: levels 1 and 2, sensor 1 only
    {0, 0, nullptr, 1},    // 12
    {2, 0, nullptr, 1},    // 13: levels 1 and 2, sensor 1 only
}};

void appendInputSources(VariableForm& v, const InputSourceList& list) {
    v.enumerator(kNoSource, kNoSourceText);
    for (std::int32_t n = 1; n <= list.levels; ++n) v.enumerator(levelCode(n), kLevelTexts[n - 1].c_str());
    for (std::int32_t m = 1; m <= list.sums; ++m)
        v.enumerator(list.sumSet->firstSum + list.sumSet->step * (m - 1), kSumTexts[m - 1].c_str());
    for (std::int32_t m = 1; m <= list.sums; ++m)
        v.enumerator(list.sumSet->firstAverage + list.sumSet->step * (m - 1), kAverageTexts[m - 1].c_str());
    for (std::int32_t n = 1; n <= list.sensors; ++n) v.enumerator(temperatureCode(n), kTemperatureTexts[n - 1]);
    for (std::int32_t n = 1; n <= list.sensors; ++n) v.enumerator(distanceCode(n), kDistanceTexts[n - 1]);
}

// ---------------------------------------------------------------------------------------------
// Displayed values N = 1-10: DYInputNSource_1 (8199 + 2N) and DYInputNText_1 (8200 + 2N).

constexpr std::int32_t kBlockInputSelector = 8221;  // DYLSBlockInput_1
constexpr std::int32_t kAvoidW103 = 10213;          // avoid_W103

constexpr auto kValueLabels =
    text::numbered<10, 96>("|en|value #|de|Wert #|es|valor #|it|valore #|nl|Waarde #|fr|valeur #");
constexpr auto kCustomTextLabels = text::numbered<10, 112>(
    "|en|cust. text #|de|Freitext #|es|texto cliente #|it|testo libero #|nl|vrije text #|fr|Texte libre #");

constexpr std::int32_t sourceInput(std::int32_t id) { return (id - 8199) / 2; }
constexpr std::int32_t textInput(std::int32_t id) { return (id - 8200) / 2; }

// The source of value N: the input sources the selector allows; by default level N.
void inputSource(VariableForm& v) {
    const std::int32_t n = sourceInput(v.id());
    v.handling({Read, Write}).label(kValueLabels[n - 1].c_str()).classes({11});
    v.enumType(2, 0).defaultValue(levelCode(n));
    selectList(v, kBlockInputSelector, kInputSourceLists, [&](const InputSourceList& l) { appendInputSources(v, l); });
    v.postWriteActions({kAvoidW103});
}

// The free text of value N; label and class come before the handling.
void inputText(VariableForm& v) {
    const std::int32_t n = textInput(v.id());
    v.label(kCustomTextLabels[n - 1].c_str()).classes({11}).handling({Read, Write});
    v.stringType(16).defaultValue(CDDCommonVariant("-"));
}

// ---------------------------------------------------------------------------------------------
// DYLanguage_1 (8194): the languages DYLSLanguages_1 allows; no default, maximum index 30409.

constexpr std::int32_t kLanguageSelector = 8231;  // DYLSLanguages_1

constexpr Entry kEnglish{0, "English"}, kGerman{1, "Deutsch"}, kFrench{2, "Français"_t}, kSpanish{3, "Español"_t},
    kItalian{4, "Italiano"}, kDutch{5, "Nederlands"}, kPortuguese{6, "Portuguesa"}, kRussian{30400, "Russian"},
    kPolish{30401, "polski"}, kCzech{30402, "Czech"}, kArabic{30403, "Arab"}, kChinese{30404, "Chinese"},
    kJapanese{30405, "Japanese"}, kKorean{30406, "Korean"}, kBahasa{30407, "Bahasa"}, kThai{30408, "Thai"},
    kVietnamese{30409, "Vietnamese"};

constexpr std::array kLanguages0{kEnglish, kGerman,  kFrench, kSpanish, kItalian, kDutch,
                                 kPortuguese, kRussian, kPolish, kCzech, kArabic, kChinese,
                                 kJapanese, kKorean, kBahasa, kThai, kVietnamese};
constexpr std::array kLanguages1{kEnglish, kGerman, kFrench, kSpanish, kItalian, kDutch};
constexpr std::array kLanguages2{kEnglish, kGerman, kFrench, kSpanish, kItalian, kDutch, kPortuguese};
constexpr std::array kLanguages3{kEnglish, kGerman, kRussian, kPolish, kCzech};
constexpr std::array kLanguages4{kEnglish, kGerman, kRussian, kPolish, kCzech, kArabic};
constexpr std::array kLanguages5{kEnglish, kChinese, kJapanese};
constexpr std::array kLanguages6{kEnglish, kChinese, kJapanese, kKorean};
constexpr std::array kLanguages7{kEnglish, kChinese, kJapanese, kKorean, kBahasa, kThai};
constexpr std::array kLanguages8{kEnglish, kChinese, kJapanese, kKorean, kBahasa, kThai, kVietnamese};

// Language list k, for DYLSLanguages_1 = k.
constexpr std::array<std::span<const Entry>, 9> kLanguageLists = {
    kLanguages0, kLanguages1, kLanguages2, kLanguages3, kLanguages4,
    kLanguages5, kLanguages6, kLanguages7, kLanguages8,
};

void language(VariableForm& v) {
    v.handling({Read, Write}).label("|en|language|de|Sprache|es|lenguaje|it|Lingua|nl|taal|fr|Langue").classes({11});
    v.enumType(2, 30409);
    selectList(v, kLanguageSelector, kLanguageLists, [&](std::span<const Entry> l) { appendEntries(v, l); });
}

// ---------------------------------------------------------------------------------------------
// DYDisplayModeWithBargraph_1 (8198): the display modes DYLSDisplayMode_1 allows; default 30235.

constexpr std::int32_t kDisplayModeSelector = 8222;  // DYLSDisplayMode_1

constexpr Entry kOneValue{30230, "|en|1x value+bargr|de|1x Wert+Bargr.|es|1x valor+bargr|it|1x valore+barg|nl|1xwaarde+barg.|fr|1x val+bargr"};
constexpr Entry kTwoValues{30231, "|en|2x value+bargr|de|2x Wert+Bargr.|es|2x valor+bargr|it|2x valore+barg|nl|2xwaarde+barg.|fr|2x val+bargr"};
constexpr Entry kMaxSize{30232, "|en|value max size|de|Wert max. Gr.|es|tam.valor max.|it|max dim valore|nl|max.waarde|fr|Taille max val"};
constexpr Entry kAlternate3x2{30233, "|en|alter. 3x2 val|de|3x2 im Wechsel|es|alter. 3x2 val|it|alter. 3x2 val|nl|altern.3x2|fr|3x2 par alter."};
constexpr Entry kAlternate5x2{30234, "|en|alter.5x2 val.|de|5x2 im Wechsel|es|alter.5x2 val.|it|alter.5x2 val.|nl|altern.5x2|fr|5x2 par alter."};
constexpr Entry kBargraphProfile{30235, "|en|bargr. profil|de|Bargraphprofil|es|form. bargraph|it|profilo bargr|nl|bargr. profiel|fr|Profil bargra."};

constexpr std::array kModes0{kOneValue, kTwoValues, kMaxSize, kAlternate3x2, kAlternate5x2, kBargraphProfile};
constexpr std::array kModes1{kOneValue, kTwoValues, kMaxSize, kAlternate3x2};
constexpr std::array kModes2{kOneValue, kTwoValues, kMaxSize, kAlternate5x2, kBargraphProfile};
constexpr std::array<std::span<const Entry>, 3> kDisplayModeLists = {kModes0, kModes1, kModes2};

void displayMode(VariableForm& v) {
    v.handling({Read, Write}).label("|en|type|de|Typ|es|tipo|it|tipo|nl|type|fr|Type").classes({11});
    v.enumType(2, 0).defaultValue(kBargraphProfile.code);
    selectList(v, kDisplayModeSelector, kDisplayModeLists, [&](std::span<const Entry> l) { appendEntries(v, l); });
}

// ---------------------------------------------------------------------------------------------
// Display settings with fixed attributes.

// DYBackToHome_1 (8195): seconds, 10-9999, default 900.
void backToHome(VariableForm& v) {
    v.handling({Read, Write});
    v.label("|en|back to home|de|Zur Startseite|es|Ir al inicio|it|Vai a menù princ|nl|Home|fr|Retour affi val."_t);
    v.classes({11}).constantUnit("|en|s");
    v.signedType(2, true).defaultValue(900).formats("4i", "4i").range(10, 9999);
}

// DYChangeTime_1 (8199): seconds, 0-255, default 3; its handling after the classes, write first.
void changeTime(VariableForm& v) {
    v.label("|en|time|de|Zeit|es|hora|it|tempo|nl|tijd|fr|Temps").classes({11}).handling({Write, Read});
    v.constantUnit("|en|s");
    v.unsignedType(1, true).defaultValue(3).formats("3u", "3u").range(0, 255);
}

// Writable two-entry switches: values 0 and 1, default 0.
struct TwoEntrySwitch {
    std::int32_t id;
    const char* label;
    const char* entry0;
    const char* entry1;
};
constexpr std::array<TwoEntrySwitch, 3> kSwitches = {{
    {8196,  // DYFormatDisplayDecInch_1
     "|en|format|de|Format|es|formato|it|formato|nl|format|fr|Format",
     "|en|decimal|de|dezimal|es|decimal|it|decimale|nl|decimaal|fr|décimal"_t, "ft-in-1/16''"},
    {8197,  // DYSeparationCharacter_1
     "|en|sep. character|de|Trennungszeichen|es|caracter. separ.|it|segni separaz.|nl|scheidingsteken|fr|Signe séparation"_t,
     ".", ","},
    {8200,  // DYLabelText_1
     "|en|customized text|de|Freitext|es|texto cliente|it|testo libero|nl|vrije text|fr|Texte libre",
     "|en|no|de|nein|es|no|it|no|nl|nee|fr|non", "|en|yes|de|ja|es|si|it|si|nl|ja|fr|oui"},
}};

void twoEntrySwitch(VariableForm& v) {
    const TwoEntrySwitch& s = *std::find_if(kSwitches.begin(), kSwitches.end(), [&](const auto& e) { return e.id == v.id(); });
    v.handling({Read, Write}).label(s.label).classes({11});
    v.enumType(1, 0).defaultValue(0).enumerator(0, s.entry0).enumerator(1, s.entry1);
}

// ---------------------------------------------------------------------------------------------
// Read-only values the device reports: list selectors and availability flags. No label text;
// the handling comes after the classes.

void reported(VariableForm& v) { v.emptyLabel().classes({11}).handling({Read}); }

constexpr auto kBlockInputTexts = text::numbered<14, 24>("|en|disp hart l #", 0);

// DYLSBlockInput_1 (8221): input-source lists 0-13.
void blockInputSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 13);
    for (std::int32_t k = 0; k < 14; ++k) v.enumerator(k, kBlockInputTexts[k].c_str());
}

// DYLSDisplayMode_1 (8222): display-mode lists 0-2, default 2.
void displayModeSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 0).defaultValue(2);
    v.enumerator(0, "|en|display mode 0").enumerator(1, "|en|display mode 1").enumerator(2, "|en|display mode 2");
}

// DYLSLanguages_1 (8231): language lists 0-8.
constexpr std::array<const char*, 9> kLanguageSelectorTexts = {
    "|en|langs all",      "|en|langs eu us 1",  "|en|langs eu us 2",  "|en|langs mi eas 1", "|en|langs mi eas 2",
    "|en|langs fa eas 1", "|en|langs fa eas 2", "|en|langs fa eas 3", "|en|langs fa eas 4",
};
void languageSelector(VariableForm& v) {
    reported(v);
    v.enumType(2, 8);
    for (std::int32_t k = 0; k < 9; ++k) v.enumerator(k, kLanguageSelectorTexts[k]);
}

// Availability flags DYVAStandard_1 .. DYVAChangeTime_1 (8223-8230) and SYVAService_1 (8235).
void availabilityFlag(VariableForm& v) {
    reported(v);
    v.unsignedType(2, false).displayFormat("0u");
}

// ---------------------------------------------------------------------------------------------
// Synchronisation block.

// SYSynchronisationDelay_ms_1 (8232): 0-65000 ms, no default.
void synchronisationDelay(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync delay").classes({11}).constantUnit("|en|ms");
    v.unsignedType(2, true).formats("5u", "5u").range(0, 65000);
}

// SYSynchronisationAlarm_1 (8233): 0 on, 1 off.
void synchronisationAlarm(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync alarm").classes({11});
    v.enumType(1, 1).enumerator(0, "|en|on").enumerator(1, "|en|off");
}

// SYSyncAlarmDelay_ms_1 (8234): 3000-32000 ms, default 3000.
void synchronisationAlarmDelay(VariableForm& v) {
    v.handling({Read, Write}).label("|en|sync alarm delay").classes({11}).constantUnit("|en|ms");
    v.unsignedType(2, true).defaultValue(3000).formats("5u", "5u").range(3000, 32000);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindOne<AttributeCalculator>(8194, &variableCalculator<language>),           // DYLanguage_1
    bindOne<AttributeCalculator>(8195, &variableCalculator<backToHome>),         // DYBackToHome_1
    bindOne<AttributeCalculator>(8196, &variableCalculator<twoEntrySwitch>),     // DYFormatDisplayDecInch_1
    bindOne<AttributeCalculator>(8197, &variableCalculator<twoEntrySwitch>),     // DYSeparationCharacter_1
    bindOne<AttributeCalculator>(8198, &variableCalculator<displayMode>),        // DYDisplayModeWithBargraph_1
    bindOne<AttributeCalculator>(8199, &variableCalculator<changeTime>),         // DYChangeTime_1
    bindOne<AttributeCalculator>(8200, &variableCalculator<twoEntrySwitch>),     // DYLabelText_1
    bindEvery<AttributeCalculator>(8201, 8219, 2, &variableCalculator<inputSource>),  // DYInput1Source_1 ..
    bindEvery<AttributeCalculator>(8202, 8220, 2, &variableCalculator<inputText>),    // DYInput1Text_1 ..
    bindOne<AttributeCalculator>(8221, &variableCalculator<blockInputSelector>),   // DYLSBlockInput_1
    bindOne<AttributeCalculator>(8222, &variableCalculator<displayModeSelector>),  // DYLSDisplayMode_1
    bindEvery<AttributeCalculator>(8223, 8230, 1, &variableCalculator<availabilityFlag>),  // DYVAStandard_1 ..
    bindOne<AttributeCalculator>(8231, &variableCalculator<languageSelector>),           // DYLSLanguages_1
    bindOne<AttributeCalculator>(8232, &variableCalculator<synchronisationDelay>),       // SYSynchronisationDelay_ms_1
    bindOne<AttributeCalculator>(8233, &variableCalculator<synchronisationAlarm>),       // SYSynchronisationAlarm_1
    bindOne<AttributeCalculator>(8234, &variableCalculator<synchronisationAlarmDelay>),  // SYSyncAlarmDelay_ms_1
    bindOne<AttributeCalculator>(8235, &variableCalculator<availabilityFlag>),           // SYVAService_1
});

}  // namespace

const AreaBindings kDisplayVariables{kCalculators, {}, {}};

}  // namespace items::display
