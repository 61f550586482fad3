// The device error codes, put together at compile time from their groups.
//
// A description reads "|en|" English message, code, " |de|" German message, code, " ". Each
// message below carries the blanks that stand before the code (one to three, in a few entries a
// different number in German). The code is the letter and the value, four digits below 1000 and
// five from 1000 on ("A0111", "A01231", "A10231").
//
// A channel group holds the values first + 1000·(n − 1) for n = 1 to its count; '#' in its
// messages stands for n ("sensor # defect" reads "sensor 10 defect" for n = 10).
#include "items/device/error_codes.h"

#include "items/forms/text.h"

namespace items::device {
namespace {

using text::ComposedText;

// One description's message in both languages, held without its code. The composer appends the
// code directly after each text, so the blanks at the end of a string are the only gap between
// message and code and must be kept when a text is edited.
struct Message {
    // Goes in after "|en|". Each '#' becomes the entry's channel number, so a text for a single
    // entry writes its number out, as "Current output 1" does.
    const char* english = "";
    // Goes in after "|de|" with the same channel number and the same code as the English text. Its
    // trailing blanks are independent of the English ones.
    const char* german = "";
};

// Messages that several groups share.
constexpr const char* kChecksumError = "checksum error general reset & new calibr.required ";
// Ends in three blanks, so the entry for 111 reads "electronics defect   A0111".
constexpr Message kElectronicsDefect{.english = "electronics defect   ", .german = "Elektronik defekt   "};
// Used for 101 and 160. Code 110 takes the same English text but a German one with a different
// ending, which is why the English string stands on its own and that group spells out its message.
constexpr Message kChecksumResetRequired{.english = kChecksumError,
                                         .german = "Prüfsummenfehler Totalreset & Neu- abgl. erfordert "_t};
// Used by the two W groups 103 and 153, whose descriptions therefore differ only in the code.
constexpr Message kInitialising{.english = "initialising - please wait  ",
                                .german = "Initialisierung - bitte warten  "};
// Meant for groups with a count above 1. In a group of one entry the '#' would still be replaced,
// by 1.
constexpr Message kSensorDefect{.english = "sensor # defect check connection  ",
                                .german = "Sensor # defekt Prüfe Verbindung  "_t};
// Contains no '#', so the entries of a group using it differ in their code alone: "A01831", then
// "A02831", and so on.
constexpr Message kUnitsDifferent{.english = "Unit for calculat. different check units ",
                                  .german = "Einh. Berechnung  unterschiedlich Einh. überprüfen "_t};

// One row of the table below, expanded into `count` entries. The rows' order is the order of the
// finished list. Adding a row or changing a count alters the number of entries, so
// kDeviceErrorCodeCount has to change with it or the build stops.
struct Group {
    // Written before the number in both language sections. It is not part of the numeric value, so
    // W0103 is stored as plain 103.
    char letter = 'A';
    std::int32_t first = 0;  // value of the group's first entry
    std::int32_t count = 1;  // entries at steps of 1000
    // Changes the text only, never the stored value. Zero means "not set", and later entries step
    // by 1000 from here as well: first 1828 with shown 1831 gives value 2828 with the text code
    // "A02831" for n = 2.
    std::int32_t shown = 0;  // value written in the first entry's code, where it is not `first`
    Message message{};
};

// clang-format off
constexpr Group kGroups[] = {
    {.letter = 'A', .first = 111, .message = kElectronicsDefect},
    {.letter = 'A', .first = 112, .message = kElectronicsDefect},
    {.letter = 'A', .first = 113, .message = kElectronicsDefect},
    {.letter = 'A', .first = 100, .message = {.english = "software version not compatible with hardware ",
                                              .german = "Softwareversion passt nicht zur  Hardware "}},
    {.letter = 'A', .first = 117, .message = {.english = "hardware after change not identified ",
                                              .german = "Hardware nach Tausch nicht erkannt "}},
    {.letter = 'A', .first = 182, .message = {.english = "wrong component detected  ",
                                              .german = "Falsche  Kartenreihenfolge  "}},
    {.letter = 'A', .first = 183, .message = {.english = "not supported  hardware  ",
                                              .german = "Hardware nicht unterstützt  "_t}},
    {.letter = 'A', .first = 114, .message = kElectronicsDefect},
    {.letter = 'A', .first = 101, .message = kChecksumResetRequired},
    {.letter = 'W', .first = 103, .message = kInitialising},
    {.letter = 'W', .first = 153, .message = kInitialising},
    {.letter = 'A', .first = 1122, .message = {.english = "Current output 1 not calibrated  ",
                                               .german = "Stromausgang 1 nicht abgeglichen  "}},
    {.letter = 'A', .first = 171, .message = kElectronicsDefect},
    {.letter = 'A', .first = 110, .message = {.english = kChecksumError,
                                              .german = "Prüfsummenfehler Totalreset & Neu- abgl. nötig "_t}},
    {.letter = 'A', .first = 160, .message = kChecksumResetRequired},
    {.letter = 'A', .first = 155, .message = kElectronicsDefect},
    {.letter = 'A', .first = 164, .message = kElectronicsDefect},
    {.letter = 'A', .first = 125, .message = kElectronicsDefect},
    {.letter = 'A', .first = 1231, .count = 10, .message = kSensorDefect},
    {.letter = 'A', .first = 1232, .count = 10, .message = kSensorDefect},
    {.letter = 'A', .first = 115, .message = kElectronicsDefect},
    {.letter = 'A', .first = 1502, .count = 10, .message = {.english = "sensor # not recognised manual setting ",
                                                            .german = "Sensor # nicht erkannt manuelle Einstellung "}},
    {.letter = 'E', .first = 1281, .count = 10, .message = {.english = "temperature readings sensor # defect check connection ",
                                                            .german = "Temperaturmessung Sensor # defekt Prüfe Verbindung "_t}},
    {.letter = 'W', .first = 1521, .count = 10, .message = {.english = "New sensor # recognized  ",
                                                            .german = "Neuer Sensor # erkannt  "}},
    {.letter = 'A', .first = 511, .message = {.english = "no factory cali- bration ch1  ",
                                              .german = "kein Werksab- gleich Kanal1  "}},
    {.letter = 'A', .first = 106, .message = {.english = "downloading please wait  ",
                                              .german = "Download läuft bitte warten  "_t}},
    {.letter = 'A', .first = 116, .message = {.english = "download error repeat download  ",
                                              .german = "Downloadfehler Download wiederholen  "}},
    {.letter = 'A', .first = 180, .message = {.english = "synchronistaion  failure check connection ",
                                              .german = "Synchronisations- fehler Prüfe Verbindung "_t}},
    {.letter = 'E', .first = 1250, .count = 2, .message = {.english = "External temperature # defect check connection ",
                                                           .german = "Externe Temperatur # defekt Prüfe Verbindung "_t}},
    {.letter = 'E', .first = 1641, .count = 10, .message = {.english = "no usable echo sensor # check calibr. ",
                                                            .german = "kein verwertbares Echo Sensor # Abgleich prüfen "_t}},
    {.letter = 'E', .first = 1661, .count = 10, .message = {.english = "sensor# temperature too high  ",
                                                            .german = "Temperatur Sensor # zu hoch  "}},
    {.letter = 'A', .first = 1604, .count = 10, .message = {.english = "calibration level # failure check calibr. ",
                                                            .german = "Abgleich Füllstand# fehlerhaft Bitte überprüfen "_t}},
    {.letter = 'A', .first = 1671, .count = 10, .message = {.english = "linearisat. failure level #  ",
                                                            .german = "Linearisierung fehlerhaft Füllstand #  "_t}},
    {.letter = 'A', .first = 1684, .message = {.english = "current 1 turn down fault check calibr. ",
                                               .german = "Strom 1 Turn-down Fehler Abgleich prüfen "_t}},
    {.letter = 'E', .first = 1651, .count = 10, .message = {.english = "level in safety distance sensor # risk overspill ",
                                                            .german = "Füllstand im Sicherheitsabstand Sensor # Überfüllgefahr "_t}},
    // The device shows the codes x828, x829 and x830 with the description of x831, code included.
    {.letter = 'A', .first = 1828, .count = 3, .shown = 1831, .message = kUnitsDifferent},
    {.letter = 'A', .first = 1829, .count = 3, .shown = 1831, .message = kUnitsDifferent},
    {.letter = 'A', .first = 1830, .count = 5, .shown = 1831, .message = kUnitsDifferent},
    {.letter = 'A', .first = 1831, .count = 5, .message = kUnitsDifferent},
    {.letter = 'W', .first = 1501, .count = 10, .message = {.english = "no sensor # selected  ",
                                                            .german = "kein Sensor # ausgewählt  "_t}},
    {.letter = 'W', .first = 1808, .count = 10, .message = {.english = "sensor # switched off  ",
                                                            .german = "Sensor # ausgeschaltet  "}},
    {.letter = 'W', .first = 1682, .message = {.english = "current 1 out of range  ",
                                               .german = "Strom 1 ausserhalb des Bereichs  "}},
    {.letter = 'W', .first = 1512, .count = 10, .message = {.english = "recording of mapping please wait  ",
                                                            .german = "Ausblendung wird aufgenommen bitte warten  "}},
    {.letter = 'W', .first = 1611, .count = 10, .message = {.english = "less than 2 linea- risation points for level # ",
                                                            .german = "Linearisierungspkt. Füllstand # Anzahl <2  "_t}},
    {.letter = 'W', .first = 1601, .count = 10, .message = {.english = "linearisation curve steps incorrec level # ",
                                                            .german = "Linearisierungskurve Stufen fehlerhaft Füllstand # "_t}},
    {.letter = 'W', .first = 1691, .count = 10, .message = {.english = "noise filling detected sensor # ",
                                                            .german = "Befüllgeräusch erkannt Sensor # "_t}},
    {.letter = 'W', .first = 1810, .message = {.english = "Current D/A adjustment active ",
                                               .german = "Stromnachabgleich D/A aktiv  "}},
    {.letter = 'W', .first = 1801, .count = 10, .message = {.english = "simulation level  # on  ",
                                                            .german = "Simul. Füllstand # eingeschaltet  "_t}},
    {.letter = 'W', .first = 1802, .count = 10, .message = {.english = "simulation sensor # on  ",
                                                            .german = "Simul. Sensor # eingeschaltet  "}},
    {.letter = 'W', .first = 1805, .message = {.english = "simulation current1 on  ",
                                               .german = "Simulation Strom 1 eingeschaltet  "}},
};
// clang-format on

// The last entry: no code, no German section.
constexpr std::int32_t kSystemOkValue = 0;
// Appended as it stands, so the blank after "|en|" and the one at the end are part of the
// description.
constexpr const char* kSystemOk = "|en| SYSTEM OK ";

using Description = ComposedText<136>;

// An entry that owns its text. The exported table takes its strings from these objects.
struct ComposedCode {
    std::int32_t value = 0;
    Description description;
};

// The lambda runs during compilation, so a mistake in the groups shows up as a build error and not
// at run time.
constexpr auto kComposed = [] {
    // Value initialisation gives each entry an empty description, which the appends below rely on,
    // as they only add to what is there.
    std::array<ComposedCode, kDeviceErrorCodeCount> codes{};
    // Next free position in the list. It runs on across groups and is never reset.
    std::size_t at = 0;
    for (const Group& group : kGroups) {
        for (std::int32_t n = 1; n <= group.count; ++n) {
            // The first entry has step 0 and so keeps `first` itself; the tenth has step 9000,
            // turning 1604 into 10604.
            const std::int32_t step = 1000 * (n - 1);
            // The step is added to whichever start was chosen, so the displayed code keeps pace
            // with the value.
            const std::int32_t shown = (group.shown != 0 ? group.shown : group.first) + step;
            // Judged by the displayed number, not the stored value, because this is the number
            // that gets padded: 111 becomes "0111" and 1122 becomes "01122".
            const std::int32_t width = shown < 1000 ? 4 : 5;
            // The checked access matters here: with more entries than the array holds, at()
            // throws, which is not allowed in a constant expression, and compilation fails.
            ComposedCode& code = codes.at(at++);
            // Built from `first` even where another code is displayed, so 1828, 1829 and 1830
            // remain separate values although their texts all show 1831.
            code.value = group.first + step;
            // The appends must run in reading order. For first 1250 and n = 2 they give
            // "|en|External temperature 2 defect check connection E02250 |de|Externe Temperatur 2
            // defekt Prüfe Verbindung E02250 ".
            code.description.append("|en|").append(group.message.english, n);
            code.description.append(group.letter).appendNumber(shown, width).append(" |de|");
            code.description.append(group.message.german, n);
            code.description.append(group.letter).appendNumber(shown, width).append(' ');
        }
    }
    // Uses the position without advancing it, since the next line fills the same entry. The value
    // is already 0 from the initialisation; the assignment makes it explicit.
    codes.at(at).value = kSystemOkValue;
    // Advances past the last entry, so `at` now equals the number of entries written, which the
    // check below needs.
    codes.at(at++).description.append(kSystemOk);
    // Catches a list that is too short, which would otherwise leave empty entries with value 0 at
    // the end. Reaching the throw during constant evaluation makes the build fail; a list that is
    // too long has already failed in at().
    if (at != codes.size()) throw "the groups do not make up the list";
    return codes;
}();

}  // namespace

// The exported list, in the same order as the composed one, with the system-OK entry last.
constexpr std::array<DeviceErrorCode, kDeviceErrorCodeCount> kDeviceErrorCodes = [] {
    std::array<DeviceErrorCode, kDeviceErrorCodeCount> codes{};
    // The strings come from kComposed, which has static storage duration, so they last as long as
    // the program. Taking them from an array local to a lambda would not work, as its texts would
    // be gone once the lambda returned.
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = {kComposed[i].value, kComposed[i].description.c_str()};
    return codes;
}();

}  // namespace items::device
