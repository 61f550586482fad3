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

struct Message {
    const char* english;
    const char* german;
};

// Messages that several groups share.
constexpr const char* kChecksumError = "checksum error general reset & new calibr.required ";
constexpr Message kElectronicsDefect{"electronics defect   ", "Elektronik defekt   "};
constexpr Message kChecksumResetRequired{kChecksumError, "Prüfsummenfehler Totalreset & Neu- abgl. erfordert "_t};
constexpr Message kInitialising{"initialising - please wait  ", "Initialisierung - bitte warten  "};
constexpr Message kSensorDefect{"sensor # defect check connection  ", "Sensor # defekt Prüfe Verbindung  "_t};
constexpr Message kUnitsDifferent{"Unit for calculat. different check units ",
                                  "Einh. Berechnung  unterschiedlich Einh. überprüfen "_t};

struct Group {
    char letter;
    std::int32_t first;  // value of the group's first entry
    Message message;
    std::int32_t count = 1;  // entries at steps of 1000
    std::int32_t shown = 0;  // value written in the first entry's code, where it is not `first`
};

constexpr Group kGroups[] = {
    {'A', 111, kElectronicsDefect},
    {'A', 112, kElectronicsDefect},
    {'A', 113, kElectronicsDefect},
    {'A', 100, {"software version not compatible with hardware ", "Softwareversion passt nicht zur  Hardware "}},
    {'A', 117, {"hardware after change not identified ", "Hardware nach Tausch nicht erkannt "}},
    {'A', 182, {"wrong component detected  ", "Falsche  Kartenreihenfolge  "}},
    {'A', 183, {"not supported  hardware  ", "Hardware nicht unterstützt  "_t}},
    {'A', 114, kElectronicsDefect},
    {'A', 101, kChecksumResetRequired},
    {'W', 103, kInitialising},
    {'W', 153, kInitialising},
    {'A', 1122, {"Current output 1 not calibrated  ", "Stromausgang 1 nicht abgeglichen  "}},
    {'A', 171, kElectronicsDefect},
    {'A', 110, {kChecksumError, "Prüfsummenfehler Totalreset & Neu- abgl. nötig "_t}},
    {'A', 160, kChecksumResetRequired},
    {'A', 155, kElectronicsDefect},
    {'A', 164, kElectronicsDefect},
    {'A', 125, kElectronicsDefect},
    {'A', 1231, kSensorDefect, 10},
    {'A', 1232, kSensorDefect, 10},
    {'A', 115, kElectronicsDefect},
    {'A', 1502, {"sensor # not recognised manual setting ", "Sensor # nicht erkannt manuelle Einstellung "}, 10},
    {'E', 1281, {"temperature readings sensor # defect check connection ",
                 "Temperaturmessung Sensor # defekt Prüfe Verbindung "_t}, 10},
    {'W', 1521, {"New sensor # recognized  ", "Neuer Sensor # erkannt  "}, 10},
    {'A', 511, {"no factory cali- bration ch1  ", "kein Werksab- gleich Kanal1  "}},
    {'A', 106, {"downloading please wait  ", "Download läuft bitte warten  "_t}},
    {'A', 116, {"download error repeat download  ", "Downloadfehler Download wiederholen  "}},
    {'A', 180, {"synchronistaion  failure check connection ", "Synchronisations- fehler Prüfe Verbindung "_t}},
    {'E', 1250, {"External temperature # defect check connection ", "Externe Temperatur # defekt Prüfe Verbindung "_t}, 2},
    {'E', 1641, {"no usable echo sensor # check calibr. ", "kein verwertbares Echo Sensor # Abgleich prüfen "_t}, 10},
    {'E', 1661, {"sensor# temperature too high  ", "Temperatur Sensor # zu hoch  "}, 10},
    {'A', 1604, {"calibration level # failure check calibr. ", "Abgleich Füllstand# fehlerhaft Bitte überprüfen "_t}, 10},
    {'A', 1671, {"linearisat. failure level #  ", "Linearisierung fehlerhaft Füllstand #  "_t}, 10},
    {'A', 1684, {"current 1 turn down fault check calibr. ", "Strom 1 Turn-down Fehler Abgleich prüfen "_t}},
    {'E', 1651, {"level in safety distance sensor # risk overspill ",
                 "Füllstand im Sicherheitsabstand Sensor # Überfüllgefahr "_t}, 10},
    // The device shows the codes x828, x829 and x830 with the description of x831, code included.
    {'A', 1828, kUnitsDifferent, 3, 1831},
    {'A', 1829, kUnitsDifferent, 3, 1831},
    {'A', 1830, kUnitsDifferent, 5, 1831},
    {'A', 1831, kUnitsDifferent, 5},
    {'W', 1501, {"no sensor # selected  ", "kein Sensor # ausgewählt  "_t}, 10},
    {'W', 1808, {"sensor # switched off  ", "Sensor # ausgeschaltet  "}, 10},
    {'W', 1682, {"current 1 out of range  ", "Strom 1 ausserhalb des Bereichs  "}},
    {'W', 1512, {"recording of mapping please wait  ", "Ausblendung wird aufgenommen bitte warten  "}, 10},
    {'W', 1611, {"less than 2 linea- risation points for level # ", "Linearisierungspkt. Füllstand # Anzahl <2  "_t}, 10},
    {'W', 1601, {"linearisation curve steps incorrec level # ", "Linearisierungskurve Stufen fehlerhaft Füllstand # "_t}, 10},
    {'W', 1691, {"noise filling detected sensor # ", "Befüllgeräusch erkannt Sensor # "_t}, 10},
    {'W', 1810, {"Current D/A adjustment active ", "Stromnachabgleich D/A aktiv  "}},
    {'W', 1801, {"simulation level  # on  ", "Simul. Füllstand # eingeschaltet  "_t}, 10},
    {'W', 1802, {"simulation sensor # on  ", "Simul. Sensor # eingeschaltet  "}, 10},
    {'W', 1805, {"simulation current1 on  ", "Simulation Strom 1 eingeschaltet  "}},
};

// The last entry: no code, no German part.
constexpr std::int32_t kSystemOkValue = 0;
constexpr const char* kSystemOk = "|en| SYSTEM OK ";

using Description = ComposedText<136>;

struct ComposedCode {
    std::int32_t value = 0;
    Description description;
};

constexpr auto kComposed = [] {
    std::array<ComposedCode, kDeviceErrorCodeCount> codes{};
    std::size_t at = 0;
    for (const Group& group : kGroups) {
        for (std::int32_t n = 1; n <= group.count; ++n) {
            const std::int32_t step = 1000 * (n - 1);
            const std::int32_t shown = (group.shown != 0 ? group.shown : group.first) + step;
            const std::int32_t width = shown < 1000 ? 4 : 5;
            ComposedCode& code = codes.at(at++);
            code.value = group.first + step;
            code.description.append("|en|").append(group.message.english, n);
            code.description.append(group.letter).appendNumber(shown, width).append(" |de|");
            code.description.append(group.message.german, n);
            code.description.append(group.letter).appendNumber(shown, width).append(' ');
        }
    }
    codes.at(at).value = kSystemOkValue;
    codes.at(at++).description.append(kSystemOk);
    if (at != codes.size()) throw "the groups do not make up the list";
    return codes;
}();

}  // namespace

constexpr std::array<DeviceErrorCode, kDeviceErrorCodeCount> kDeviceErrorCodes = [] {
    std::array<DeviceErrorCode, kDeviceErrorCodeCount> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = {kComposed[i].value, kComposed[i].description.c_str()};
    return codes;
}();

}  // namespace items::device
