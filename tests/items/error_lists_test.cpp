// The twenty error-list variables (current errors 1-10, last errors 1-10) and the device error
// codes they enumerate: final attributes of the first, middle and last members of both lists and
// of the one label exception, the texts of the code table byte for byte, the exact call order of
// a request, and what a request leaves of an item's earlier state.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"
#include "tests/support/traces.h"

namespace {

// One row of the code table: the number a variable can hold and the text shown for it. The
// expected table and the rows read back from a calculated variable both use this type, so a whole
// enumeration can be compared with a single vector equality that covers values, texts, order and
// length.
struct ErrorCode {
    // The same number keys the lookup in descriptionOf. The table's values run from 0, the SYSTEM
    // OK row, up to 10808.
    std::int32_t value;
    std::string description;  // Windows-1252 bytes
    // Member-wise comparison: two rows are equal only if the number matches and the text matches
    // byte for byte, so a single blank more or less makes them differ. EXPECT_EQ on vectors of
    // ErrorCode relies on this operator.
    bool operator==(const ErrorCode&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print rows in failure
// messages, so it has to stay in the same namespace as ErrorCode. Without it a mismatch would be
// reported as a dump of the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const ErrorCode& code) {
    // Prints a row as 111 "|en|electronics ...", with quotes so that the blanks at the end of a
    // text stay visible. The text goes out unconverted, so a console that expects UTF-8 may show
    // the umlauts wrongly although the bytes match.
    return out << code.value << " \"" << code.description << '"';
}

// The device's 226 diagnostic codes in the order the device lists them (neither by value nor by
// letter), each with its text byte for byte, and "SYSTEM OK" last.
const std::vector<ErrorCode>& deviceErrorCodes() {
    // Built on the first call and shared by the tests. Some literals are split right after an
    // umlaut because a hex escape takes in every hex digit that follows: "\xFCfe" would be read as
    // one oversized escape, while "\xFC" "fe" gives the byte and then the letters. No split is
    // needed before a letter that is not a hex digit, as in "\xFCllstand". Spelling, double blanks
    // and the blank at the end of each text are part of the expected bytes, so tidying them makes
    // the comparisons fail.
    static const std::vector<ErrorCode> codes = {
        {111, "|en|electronics defect   A0111 |de|Elektronik defekt   A0111 "},
        {112, "|en|electronics defect   A0112 |de|Elektronik defekt   A0112 "},
        {113, "|en|electronics defect   A0113 |de|Elektronik defekt   A0113 "},
        {100,
         "|en|software version not compatible with hardware A0100 |de|Softwareversion passt nicht zur  Hardware "
         "A0100 "},
        {117, "|en|hardware after change not identified A0117 |de|Hardware nach Tausch nicht erkannt A0117 "},
        {182, "|en|wrong component detected  A0182 |de|Falsche  Kartenreihenfolge  A0182 "},
        {183, "|en|not supported  hardware  A0183 |de|Hardware nicht unterst\xFCtzt  A0183 "},
        {114, "|en|electronics defect   A0114 |de|Elektronik defekt   A0114 "},
        {101,
         "|en|checksum error general reset & new calibr.required A0101 |de|Pr\xFC"
         "fsummenfehler Totalreset & Neu- abgl. erfordert A0101 "},
        {103, "|en|initialising - please wait  W0103 |de|Initialisierung - bitte warten  W0103 "},
        {153, "|en|initialising - please wait  W0153 |de|Initialisierung - bitte warten  W0153 "},
        {1122, "|en|Current output 1 not calibrated  A01122 |de|Stromausgang 1 nicht abgeglichen  A01122 "},
        {171, "|en|electronics defect   A0171 |de|Elektronik defekt   A0171 "},
        {110,
         "|en|checksum error general reset & new calibr.required A0110 |de|Pr\xFC"
         "fsummenfehler Totalreset & Neu- abgl. n\xF6tig A0110 "},
        {160,
         "|en|checksum error general reset & new calibr.required A0160 |de|Pr\xFC"
         "fsummenfehler Totalreset & Neu- abgl. erfordert A0160 "},
        {155, "|en|electronics defect   A0155 |de|Elektronik defekt   A0155 "},
        {164, "|en|electronics defect   A0164 |de|Elektronik defekt   A0164 "},
        {125, "|en|electronics defect   A0125 |de|Elektronik defekt   A0125 "},
        {1231,
         "|en|sensor 1 defect check connection  A01231 |de|Sensor 1 defekt Pr\xFC"
         "fe Verbindung  A01231 "},
        {2231,
         "|en|sensor 2 defect check connection  A02231 |de|Sensor 2 defekt Pr\xFC"
         "fe Verbindung  A02231 "},
        {3231,
         "|en|sensor 3 defect check connection  A03231 |de|Sensor 3 defekt Pr\xFC"
         "fe Verbindung  A03231 "},
        {4231,
         "|en|sensor 4 defect check connection  A04231 |de|Sensor 4 defekt Pr\xFC"
         "fe Verbindung  A04231 "},
        {5231,
         "|en|sensor 5 defect check connection  A05231 |de|Sensor 5 defekt Pr\xFC"
         "fe Verbindung  A05231 "},
        {6231,
         "|en|sensor 6 defect check connection  A06231 |de|Sensor 6 defekt Pr\xFC"
         "fe Verbindung  A06231 "},
        {7231,
         "|en|sensor 7 defect check connection  A07231 |de|Sensor 7 defekt Pr\xFC"
         "fe Verbindung  A07231 "},
        {8231,
         "|en|sensor 8 defect check connection  A08231 |de|Sensor 8 defekt Pr\xFC"
         "fe Verbindung  A08231 "},
        {9231,
         "|en|sensor 9 defect check connection  A09231 |de|Sensor 9 defekt Pr\xFC"
         "fe Verbindung  A09231 "},
        {10231,
         "|en|sensor 10 defect check connection  A10231 |de|Sensor 10 defekt Pr\xFC"
         "fe Verbindung  A10231 "},
        {1232,
         "|en|sensor 1 defect check connection  A01232 |de|Sensor 1 defekt Pr\xFC"
         "fe Verbindung  A01232 "},
        {2232,
         "|en|sensor 2 defect check connection  A02232 |de|Sensor 2 defekt Pr\xFC"
         "fe Verbindung  A02232 "},
        {3232,
         "|en|sensor 3 defect check connection  A03232 |de|Sensor 3 defekt Pr\xFC"
         "fe Verbindung  A03232 "},
        {4232,
         "|en|sensor 4 defect check connection  A04232 |de|Sensor 4 defekt Pr\xFC"
         "fe Verbindung  A04232 "},
        {5232,
         "|en|sensor 5 defect check connection  A05232 |de|Sensor 5 defekt Pr\xFC"
         "fe Verbindung  A05232 "},
        {6232,
         "|en|sensor 6 defect check connection  A06232 |de|Sensor 6 defekt Pr\xFC"
         "fe Verbindung  A06232 "},
        {7232,
         "|en|sensor 7 defect check connection  A07232 |de|Sensor 7 defekt Pr\xFC"
         "fe Verbindung  A07232 "},
        {8232,
         "|en|sensor 8 defect check connection  A08232 |de|Sensor 8 defekt Pr\xFC"
         "fe Verbindung  A08232 "},
        {9232,
         "|en|sensor 9 defect check connection  A09232 |de|Sensor 9 defekt Pr\xFC"
         "fe Verbindung  A09232 "},
        {10232,
         "|en|sensor 10 defect check connection  A10232 |de|Sensor 10 defekt Pr\xFC"
         "fe Verbindung  A10232 "},
        {115, "|en|electronics defect   A0115 |de|Elektronik defekt   A0115 "},
        {1502,
         "|en|sensor 1 not recognised manual setting A01502 |de|Sensor 1 nicht erkannt manuelle Einstellung A01502 "},
        {2502,
         "|en|sensor 2 not recognised manual setting A02502 |de|Sensor 2 nicht erkannt manuelle Einstellung A02502 "},
        {3502,
         "|en|sensor 3 not recognised manual setting A03502 |de|Sensor 3 nicht erkannt manuelle Einstellung A03502 "},
        {4502,
         "|en|sensor 4 not recognised manual setting A04502 |de|Sensor 4 nicht erkannt manuelle Einstellung A04502 "},
        {5502,
         "|en|sensor 5 not recognised manual setting A05502 |de|Sensor 5 nicht erkannt manuelle Einstellung A05502 "},
        {6502,
         "|en|sensor 6 not recognised manual setting A06502 |de|Sensor 6 nicht erkannt manuelle Einstellung A06502 "},
        {7502,
         "|en|sensor 7 not recognised manual setting A07502 |de|Sensor 7 nicht erkannt manuelle Einstellung A07502 "},
        {8502,
         "|en|sensor 8 not recognised manual setting A08502 |de|Sensor 8 nicht erkannt manuelle Einstellung A08502 "},
        {9502,
         "|en|sensor 9 not recognised manual setting A09502 |de|Sensor 9 nicht erkannt manuelle Einstellung A09502 "},
        {10502,
         "|en|sensor 10 not recognised manual setting A10502 |de|Sensor 10 nicht erkannt manuelle Einstellung A10502 "},
        {1281,
         "|en|temperature readings sensor 1 defect check connection E01281 |de|Temperaturmessung Sensor 1 defekt Pr\xFC"
         "fe Verbindung E01281 "},
        {2281,
         "|en|temperature readings sensor 2 defect check connection E02281 |de|Temperaturmessung Sensor 2 defekt Pr\xFC"
         "fe Verbindung E02281 "},
        {3281,
         "|en|temperature readings sensor 3 defect check connection E03281 |de|Temperaturmessung Sensor 3 defekt Pr\xFC"
         "fe Verbindung E03281 "},
        {4281,
         "|en|temperature readings sensor 4 defect check connection E04281 |de|Temperaturmessung Sensor 4 defekt Pr\xFC"
         "fe Verbindung E04281 "},
        {5281,
         "|en|temperature readings sensor 5 defect check connection E05281 |de|Temperaturmessung Sensor 5 defekt Pr\xFC"
         "fe Verbindung E05281 "},
        {6281,
         "|en|temperature readings sensor 6 defect check connection E06281 |de|Temperaturmessung Sensor 6 defekt Pr\xFC"
         "fe Verbindung E06281 "},
        {7281,
         "|en|temperature readings sensor 7 defect check connection E07281 |de|Temperaturmessung Sensor 7 defekt Pr\xFC"
         "fe Verbindung E07281 "},
        {8281,
         "|en|temperature readings sensor 8 defect check connection E08281 |de|Temperaturmessung Sensor 8 defekt Pr\xFC"
         "fe Verbindung E08281 "},
        {9281,
         "|en|temperature readings sensor 9 defect check connection E09281 |de|Temperaturmessung Sensor 9 defekt Pr\xFC"
         "fe Verbindung E09281 "},
        {10281,
         "|en|temperature readings sensor 10 defect check connection E10281 |de|Temperaturmessung Sensor 10 defekt "
         "Pr\xFC"
         "fe Verbindung E10281 "},
        {1521, "|en|New sensor 1 recognized  W01521 |de|Neuer Sensor 1 erkannt  W01521 "},
        {2521, "|en|New sensor 2 recognized  W02521 |de|Neuer Sensor 2 erkannt  W02521 "},
        {3521, "|en|New sensor 3 recognized  W03521 |de|Neuer Sensor 3 erkannt  W03521 "},
        {4521, "|en|New sensor 4 recognized  W04521 |de|Neuer Sensor 4 erkannt  W04521 "},
        {5521, "|en|New sensor 5 recognized  W05521 |de|Neuer Sensor 5 erkannt  W05521 "},
        {6521, "|en|New sensor 6 recognized  W06521 |de|Neuer Sensor 6 erkannt  W06521 "},
        {7521, "|en|New sensor 7 recognized  W07521 |de|Neuer Sensor 7 erkannt  W07521 "},
        {8521, "|en|New sensor 8 recognized  W08521 |de|Neuer Sensor 8 erkannt  W08521 "},
        {9521, "|en|New sensor 9 recognized  W09521 |de|Neuer Sensor 9 erkannt  W09521 "},
        {10521, "|en|New sensor 10 recognized  W10521 |de|Neuer Sensor 10 erkannt  W10521 "},
        {511, "|en|no factory cali- bration ch1  A0511 |de|kein Werksab- gleich Kanal1  A0511 "},
        {106, "|en|downloading please wait  A0106 |de|Download l\xE4uft bitte warten  A0106 "},
        {116, "|en|download error repeat download  A0116 |de|Downloadfehler Download wiederholen  A0116 "},
        {180,
         "|en|synchronistaion  failure check connection A0180 |de|Synchronisations- fehler Pr\xFC"
         "fe Verbindung A0180 "},
        {1250,
         "|en|External temperature 1 defect check connection E01250 |de|Externe Temperatur 1 defekt Pr\xFC"
         "fe Verbindung E01250 "},
        {2250,
         "|en|External temperature 2 defect check connection E02250 |de|Externe Temperatur 2 defekt Pr\xFC"
         "fe Verbindung E02250 "},
        {1641,
         "|en|no usable echo sensor 1 check calibr. E01641 |de|kein verwertbares Echo Sensor 1 Abgleich pr\xFC"
         "fen E01641 "},
        {2641,
         "|en|no usable echo sensor 2 check calibr. E02641 |de|kein verwertbares Echo Sensor 2 Abgleich pr\xFC"
         "fen E02641 "},
        {3641,
         "|en|no usable echo sensor 3 check calibr. E03641 |de|kein verwertbares Echo Sensor 3 Abgleich pr\xFC"
         "fen E03641 "},
        {4641,
         "|en|no usable echo sensor 4 check calibr. E04641 |de|kein verwertbares Echo Sensor 4 Abgleich pr\xFC"
         "fen E04641 "},
        {5641,
         "|en|no usable echo sensor 5 check calibr. E05641 |de|kein verwertbares Echo Sensor 5 Abgleich pr\xFC"
         "fen E05641 "},
        {6641,
         "|en|no usable echo sensor 6 check calibr. E06641 |de|kein verwertbares Echo Sensor 6 Abgleich pr\xFC"
         "fen E06641 "},
        {7641,
         "|en|no usable echo sensor 7 check calibr. E07641 |de|kein verwertbares Echo Sensor 7 Abgleich pr\xFC"
         "fen E07641 "},
        {8641,
         "|en|no usable echo sensor 8 check calibr. E08641 |de|kein verwertbares Echo Sensor 8 Abgleich pr\xFC"
         "fen E08641 "},
        {9641,
         "|en|no usable echo sensor 9 check calibr. E09641 |de|kein verwertbares Echo Sensor 9 Abgleich pr\xFC"
         "fen E09641 "},
        {10641,
         "|en|no usable echo sensor 10 check calibr. E10641 |de|kein verwertbares Echo Sensor 10 Abgleich pr\xFC"
         "fen E10641 "},
        {1661, "|en|sensor1 temperature too high  E01661 |de|Temperatur Sensor 1 zu hoch  E01661 "},
        {2661, "|en|sensor2 temperature too high  E02661 |de|Temperatur Sensor 2 zu hoch  E02661 "},
        {3661, "|en|sensor3 temperature too high  E03661 |de|Temperatur Sensor 3 zu hoch  E03661 "},
        {4661, "|en|sensor4 temperature too high  E04661 |de|Temperatur Sensor 4 zu hoch  E04661 "},
        {5661, "|en|sensor5 temperature too high  E05661 |de|Temperatur Sensor 5 zu hoch  E05661 "},
        {6661, "|en|sensor6 temperature too high  E06661 |de|Temperatur Sensor 6 zu hoch  E06661 "},
        {7661, "|en|sensor7 temperature too high  E07661 |de|Temperatur Sensor 7 zu hoch  E07661 "},
        {8661, "|en|sensor8 temperature too high  E08661 |de|Temperatur Sensor 8 zu hoch  E08661 "},
        {9661, "|en|sensor9 temperature too high  E09661 |de|Temperatur Sensor 9 zu hoch  E09661 "},
        {10661, "|en|sensor10 temperature too high  E10661 |de|Temperatur Sensor 10 zu hoch  E10661 "},
        {1604,
         "|en|calibration level 1 failure check calibr. A01604 |de|Abgleich F\xFCllstand1 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A01604 "},
        {2604,
         "|en|calibration level 2 failure check calibr. A02604 |de|Abgleich F\xFCllstand2 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A02604 "},
        {3604,
         "|en|calibration level 3 failure check calibr. A03604 |de|Abgleich F\xFCllstand3 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A03604 "},
        {4604,
         "|en|calibration level 4 failure check calibr. A04604 |de|Abgleich F\xFCllstand4 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A04604 "},
        {5604,
         "|en|calibration level 5 failure check calibr. A05604 |de|Abgleich F\xFCllstand5 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A05604 "},
        {6604,
         "|en|calibration level 6 failure check calibr. A06604 |de|Abgleich F\xFCllstand6 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A06604 "},
        {7604,
         "|en|calibration level 7 failure check calibr. A07604 |de|Abgleich F\xFCllstand7 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A07604 "},
        {8604,
         "|en|calibration level 8 failure check calibr. A08604 |de|Abgleich F\xFCllstand8 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A08604 "},
        {9604,
         "|en|calibration level 9 failure check calibr. A09604 |de|Abgleich F\xFCllstand9 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A09604 "},
        {10604,
         "|en|calibration level 10 failure check calibr. A10604 |de|Abgleich F\xFCllstand10 fehlerhaft Bitte \xFC"
         "berpr\xFC"
         "fen A10604 "},
        {1671, "|en|linearisat. failure level 1  A01671 |de|Linearisierung fehlerhaft F\xFCllstand 1  A01671 "},
        {2671, "|en|linearisat. failure level 2  A02671 |de|Linearisierung fehlerhaft F\xFCllstand 2  A02671 "},
        {3671, "|en|linearisat. failure level 3  A03671 |de|Linearisierung fehlerhaft F\xFCllstand 3  A03671 "},
        {4671, "|en|linearisat. failure level 4  A04671 |de|Linearisierung fehlerhaft F\xFCllstand 4  A04671 "},
        {5671, "|en|linearisat. failure level 5  A05671 |de|Linearisierung fehlerhaft F\xFCllstand 5  A05671 "},
        {6671, "|en|linearisat. failure level 6  A06671 |de|Linearisierung fehlerhaft F\xFCllstand 6  A06671 "},
        {7671, "|en|linearisat. failure level 7  A07671 |de|Linearisierung fehlerhaft F\xFCllstand 7  A07671 "},
        {8671, "|en|linearisat. failure level 8  A08671 |de|Linearisierung fehlerhaft F\xFCllstand 8  A08671 "},
        {9671, "|en|linearisat. failure level 9  A09671 |de|Linearisierung fehlerhaft F\xFCllstand 9  A09671 "},
        {10671, "|en|linearisat. failure level 10  A10671 |de|Linearisierung fehlerhaft F\xFCllstand 10  A10671 "},
        {1684,
         "|en|current 1 turn down fault check calibr. A01684 |de|Strom 1 Turn-down Fehler Abgleich pr\xFC"
         "fen A01684 "},
        {1651,
         "|en|level in safety distance sensor 1 risk overspill E01651 |de|F\xFCllstand im Sicherheitsabstand Sensor 1 "
         "\xDC"
         "berf\xFCllgefahr E01651 "},
        {2651,
         "|en|level in safety distance sensor 2 risk overspill E02651 |de|F\xFCllstand im Sicherheitsabstand Sensor 2 "
         "\xDC"
         "berf\xFCllgefahr E02651 "},
        {3651,
         "|en|level in safety distance sensor 3 risk overspill E03651 |de|F\xFCllstand im Sicherheitsabstand Sensor 3 "
         "\xDC"
         "berf\xFCllgefahr E03651 "},
        {4651,
         "|en|level in safety distance sensor 4 risk overspill E04651 |de|F\xFCllstand im Sicherheitsabstand Sensor 4 "
         "\xDC"
         "berf\xFCllgefahr E04651 "},
        {5651,
         "|en|level in safety distance sensor 5 risk overspill E05651 |de|F\xFCllstand im Sicherheitsabstand Sensor 5 "
         "\xDC"
         "berf\xFCllgefahr E05651 "},
        {6651,
         "|en|level in safety distance sensor 6 risk overspill E06651 |de|F\xFCllstand im Sicherheitsabstand Sensor 6 "
         "\xDC"
         "berf\xFCllgefahr E06651 "},
        {7651,
         "|en|level in safety distance sensor 7 risk overspill E07651 |de|F\xFCllstand im Sicherheitsabstand Sensor 7 "
         "\xDC"
         "berf\xFCllgefahr E07651 "},
        {8651,
         "|en|level in safety distance sensor 8 risk overspill E08651 |de|F\xFCllstand im Sicherheitsabstand Sensor 8 "
         "\xDC"
         "berf\xFCllgefahr E08651 "},
        {9651,
         "|en|level in safety distance sensor 9 risk overspill E09651 |de|F\xFCllstand im Sicherheitsabstand Sensor 9 "
         "\xDC"
         "berf\xFCllgefahr E09651 "},
        {10651,
         "|en|level in safety distance sensor 10 risk overspill E10651 |de|F\xFCllstand im Sicherheitsabstand Sensor "
         "10 \xDC"
         "berf\xFCllgefahr E10651 "},
        {1828,
         "|en|Unit for calculat. different check units A01831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A01831 "},
        {2828,
         "|en|Unit for calculat. different check units A02831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A02831 "},
        {3828,
         "|en|Unit for calculat. different check units A03831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A03831 "},
        {1829,
         "|en|Unit for calculat. different check units A01831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A01831 "},
        {2829,
         "|en|Unit for calculat. different check units A02831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A02831 "},
        {3829,
         "|en|Unit for calculat. different check units A03831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A03831 "},
        {1830,
         "|en|Unit for calculat. different check units A01831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A01831 "},
        {2830,
         "|en|Unit for calculat. different check units A02831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A02831 "},
        {3830,
         "|en|Unit for calculat. different check units A03831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A03831 "},
        {4830,
         "|en|Unit for calculat. different check units A04831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A04831 "},
        {5830,
         "|en|Unit for calculat. different check units A05831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A05831 "},
        {1831,
         "|en|Unit for calculat. different check units A01831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A01831 "},
        {2831,
         "|en|Unit for calculat. different check units A02831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A02831 "},
        {3831,
         "|en|Unit for calculat. different check units A03831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A03831 "},
        {4831,
         "|en|Unit for calculat. different check units A04831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A04831 "},
        {5831,
         "|en|Unit for calculat. different check units A05831 |de|Einh. Berechnung  unterschiedlich Einh. \xFC"
         "berpr\xFC"
         "fen A05831 "},
        {1501, "|en|no sensor 1 selected  W01501 |de|kein Sensor 1 ausgew\xE4hlt  W01501 "},
        {2501, "|en|no sensor 2 selected  W02501 |de|kein Sensor 2 ausgew\xE4hlt  W02501 "},
        {3501, "|en|no sensor 3 selected  W03501 |de|kein Sensor 3 ausgew\xE4hlt  W03501 "},
        {4501, "|en|no sensor 4 selected  W04501 |de|kein Sensor 4 ausgew\xE4hlt  W04501 "},
        {5501, "|en|no sensor 5 selected  W05501 |de|kein Sensor 5 ausgew\xE4hlt  W05501 "},
        {6501, "|en|no sensor 6 selected  W06501 |de|kein Sensor 6 ausgew\xE4hlt  W06501 "},
        {7501, "|en|no sensor 7 selected  W07501 |de|kein Sensor 7 ausgew\xE4hlt  W07501 "},
        {8501, "|en|no sensor 8 selected  W08501 |de|kein Sensor 8 ausgew\xE4hlt  W08501 "},
        {9501, "|en|no sensor 9 selected  W09501 |de|kein Sensor 9 ausgew\xE4hlt  W09501 "},
        {10501, "|en|no sensor 10 selected  W10501 |de|kein Sensor 10 ausgew\xE4hlt  W10501 "},
        {1808, "|en|sensor 1 switched off  W01808 |de|Sensor 1 ausgeschaltet  W01808 "},
        {2808, "|en|sensor 2 switched off  W02808 |de|Sensor 2 ausgeschaltet  W02808 "},
        {3808, "|en|sensor 3 switched off  W03808 |de|Sensor 3 ausgeschaltet  W03808 "},
        {4808, "|en|sensor 4 switched off  W04808 |de|Sensor 4 ausgeschaltet  W04808 "},
        {5808, "|en|sensor 5 switched off  W05808 |de|Sensor 5 ausgeschaltet  W05808 "},
        {6808, "|en|sensor 6 switched off  W06808 |de|Sensor 6 ausgeschaltet  W06808 "},
        {7808, "|en|sensor 7 switched off  W07808 |de|Sensor 7 ausgeschaltet  W07808 "},
        {8808, "|en|sensor 8 switched off  W08808 |de|Sensor 8 ausgeschaltet  W08808 "},
        {9808, "|en|sensor 9 switched off  W09808 |de|Sensor 9 ausgeschaltet  W09808 "},
        {10808, "|en|sensor 10 switched off  W10808 |de|Sensor 10 ausgeschaltet  W10808 "},
        {1682, "|en|current 1 out of range  W01682 |de|Strom 1 ausserhalb des Bereichs  W01682 "},
        {1512, "|en|recording of mapping please wait  W01512 |de|Ausblendung wird aufgenommen bitte warten  W01512 "},
        {2512, "|en|recording of mapping please wait  W02512 |de|Ausblendung wird aufgenommen bitte warten  W02512 "},
        {3512, "|en|recording of mapping please wait  W03512 |de|Ausblendung wird aufgenommen bitte warten  W03512 "},
        {4512, "|en|recording of mapping please wait  W04512 |de|Ausblendung wird aufgenommen bitte warten  W04512 "},
        {5512, "|en|recording of mapping please wait  W05512 |de|Ausblendung wird aufgenommen bitte warten  W05512 "},
        {6512, "|en|recording of mapping please wait  W06512 |de|Ausblendung wird aufgenommen bitte warten  W06512 "},
        {7512, "|en|recording of mapping please wait  W07512 |de|Ausblendung wird aufgenommen bitte warten  W07512 "},
        {8512, "|en|recording of mapping please wait  W08512 |de|Ausblendung wird aufgenommen bitte warten  W08512 "},
        {9512, "|en|recording of mapping please wait  W09512 |de|Ausblendung wird aufgenommen bitte warten  W09512 "},
        {10512, "|en|recording of mapping please wait  W10512 |de|Ausblendung wird aufgenommen bitte warten  W10512 "},
        {1611,
         "|en|less than 2 linea- risation points for level 1 W01611 |de|Linearisierungspkt. F\xFCllstand 1 Anzahl <2  "
         "W01611 "},
        {2611,
         "|en|less than 2 linea- risation points for level 2 W02611 |de|Linearisierungspkt. F\xFCllstand 2 Anzahl <2  "
         "W02611 "},
        {3611,
         "|en|less than 2 linea- risation points for level 3 W03611 |de|Linearisierungspkt. F\xFCllstand 3 Anzahl <2  "
         "W03611 "},
        {4611,
         "|en|less than 2 linea- risation points for level 4 W04611 |de|Linearisierungspkt. F\xFCllstand 4 Anzahl <2  "
         "W04611 "},
        {5611,
         "|en|less than 2 linea- risation points for level 5 W05611 |de|Linearisierungspkt. F\xFCllstand 5 Anzahl <2  "
         "W05611 "},
        {6611,
         "|en|less than 2 linea- risation points for level 6 W06611 |de|Linearisierungspkt. F\xFCllstand 6 Anzahl <2  "
         "W06611 "},
        {7611,
         "|en|less than 2 linea- risation points for level 7 W07611 |de|Linearisierungspkt. F\xFCllstand 7 Anzahl <2  "
         "W07611 "},
        {8611,
         "|en|less than 2 linea- risation points for level 8 W08611 |de|Linearisierungspkt. F\xFCllstand 8 Anzahl <2  "
         "W08611 "},
        {9611,
         "|en|less than 2 linea- risation points for level 9 W09611 |de|Linearisierungspkt. F\xFCllstand 9 Anzahl <2  "
         "W09611 "},
        {10611,
         "|en|less than 2 linea- risation points for level 10 W10611 |de|Linearisierungspkt. F\xFCllstand 10 Anzahl <2 "
         " W10611 "},
        {1601,
         "|en|linearisation curve steps incorrec level 1 W01601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 1 W01601 "},
        {2601,
         "|en|linearisation curve steps incorrec level 2 W02601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 2 W02601 "},
        {3601,
         "|en|linearisation curve steps incorrec level 3 W03601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 3 W03601 "},
        {4601,
         "|en|linearisation curve steps incorrec level 4 W04601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 4 W04601 "},
        {5601,
         "|en|linearisation curve steps incorrec level 5 W05601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 5 W05601 "},
        {6601,
         "|en|linearisation curve steps incorrec level 6 W06601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 6 W06601 "},
        {7601,
         "|en|linearisation curve steps incorrec level 7 W07601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 7 W07601 "},
        {8601,
         "|en|linearisation curve steps incorrec level 8 W08601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 8 W08601 "},
        {9601,
         "|en|linearisation curve steps incorrec level 9 W09601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 9 W09601 "},
        {10601,
         "|en|linearisation curve steps incorrec level 10 W10601 |de|Linearisierungskurve Stufen fehlerhaft "
         "F\xFCllstand 10 W10601 "},
        {1691, "|en|noise filling detected sensor 1 W01691 |de|Bef\xFCllger\xE4usch erkannt Sensor 1 W01691 "},
        {2691, "|en|noise filling detected sensor 2 W02691 |de|Bef\xFCllger\xE4usch erkannt Sensor 2 W02691 "},
        {3691, "|en|noise filling detected sensor 3 W03691 |de|Bef\xFCllger\xE4usch erkannt Sensor 3 W03691 "},
        {4691, "|en|noise filling detected sensor 4 W04691 |de|Bef\xFCllger\xE4usch erkannt Sensor 4 W04691 "},
        {5691, "|en|noise filling detected sensor 5 W05691 |de|Bef\xFCllger\xE4usch erkannt Sensor 5 W05691 "},
        {6691, "|en|noise filling detected sensor 6 W06691 |de|Bef\xFCllger\xE4usch erkannt Sensor 6 W06691 "},
        {7691, "|en|noise filling detected sensor 7 W07691 |de|Bef\xFCllger\xE4usch erkannt Sensor 7 W07691 "},
        {8691, "|en|noise filling detected sensor 8 W08691 |de|Bef\xFCllger\xE4usch erkannt Sensor 8 W08691 "},
        {9691, "|en|noise filling detected sensor 9 W09691 |de|Bef\xFCllger\xE4usch erkannt Sensor 9 W09691 "},
        {10691, "|en|noise filling detected sensor 10 W10691 |de|Bef\xFCllger\xE4usch erkannt Sensor 10 W10691 "},
        {1810, "|en|Current D/A adjustment active W01810 |de|Stromnachabgleich D/A aktiv  W01810 "},
        {1801, "|en|simulation level  1 on  W01801 |de|Simul. F\xFCllstand 1 eingeschaltet  W01801 "},
        {2801, "|en|simulation level  2 on  W02801 |de|Simul. F\xFCllstand 2 eingeschaltet  W02801 "},
        {3801, "|en|simulation level  3 on  W03801 |de|Simul. F\xFCllstand 3 eingeschaltet  W03801 "},
        {4801, "|en|simulation level  4 on  W04801 |de|Simul. F\xFCllstand 4 eingeschaltet  W04801 "},
        {5801, "|en|simulation level  5 on  W05801 |de|Simul. F\xFCllstand 5 eingeschaltet  W05801 "},
        {6801, "|en|simulation level  6 on  W06801 |de|Simul. F\xFCllstand 6 eingeschaltet  W06801 "},
        {7801, "|en|simulation level  7 on  W07801 |de|Simul. F\xFCllstand 7 eingeschaltet  W07801 "},
        {8801, "|en|simulation level  8 on  W08801 |de|Simul. F\xFCllstand 8 eingeschaltet  W08801 "},
        {9801, "|en|simulation level  9 on  W09801 |de|Simul. F\xFCllstand 9 eingeschaltet  W09801 "},
        {10801, "|en|simulation level  10 on  W10801 |de|Simul. F\xFCllstand 10 eingeschaltet  W10801 "},
        {1802, "|en|simulation sensor 1 on  W01802 |de|Simul. Sensor 1 eingeschaltet  W01802 "},
        {2802, "|en|simulation sensor 2 on  W02802 |de|Simul. Sensor 2 eingeschaltet  W02802 "},
        {3802, "|en|simulation sensor 3 on  W03802 |de|Simul. Sensor 3 eingeschaltet  W03802 "},
        {4802, "|en|simulation sensor 4 on  W04802 |de|Simul. Sensor 4 eingeschaltet  W04802 "},
        {5802, "|en|simulation sensor 5 on  W05802 |de|Simul. Sensor 5 eingeschaltet  W05802 "},
        {6802, "|en|simulation sensor 6 on  W06802 |de|Simul. Sensor 6 eingeschaltet  W06802 "},
        {7802, "|en|simulation sensor 7 on  W07802 |de|Simul. Sensor 7 eingeschaltet  W07802 "},
        {8802, "|en|simulation sensor 8 on  W08802 |de|Simul. Sensor 8 eingeschaltet  W08802 "},
        {9802, "|en|simulation sensor 9 on  W09802 |de|Simul. Sensor 9 eingeschaltet  W09802 "},
        {10802, "|en|simulation sensor 10 on  W10802 |de|Simul. Sensor 10 eingeschaltet  W10802 "},
        {1805, "|en|simulation current1 on  W01805 |de|Simulation Strom 1 eingeschaltet  W01805 "},
        {0, "|en| SYSTEM OK "},
    };
    // The reference points to a function-local static and stays valid after the call, so callers
    // can loop over the table without copying it. The order of the rows matters to them: it is
    // compared with the module's enumeration and also drives the expected call trace.
    return codes;
}

// Ids run without a gap: 8097 to 8106 are actual errors 1 to 10, and 8107 to 8116 are last errors
// 1 to 10. The number in the label follows from the offset, so 8101 is actual error 5 (8097 + 4)
// and 8108 is last error 2 (8107 + 1).
constexpr std::int32_t kActualError1 = 8097;
// The upper end of the id range. The test that repeats a request on a prepared item uses it.
constexpr std::int32_t kLastError10 = 8116;

// Adds two readers for the enumeration of a calculated variable to the shared module fixture.
// GoogleTest builds a new fixture object for each test, so an item altered in one test is not
// carried into the next through the fixture's members. The helpers are protected because every
// TEST_F body becomes a class derived from this one.
class ErrorListsTest : public BuiltModuleTest {
protected:
    // The description of code `value` as the module hands it to the host.
    std::string descriptionOf(std::int32_t value) {
        // Calculates the first variable anew on each call and looks the code up by value, so the
        // result does not depend on the position of a row. One variable can stand for all here
        // because the enumeration of the other members is compared with the same table in the
        // first test. The text is returned as a string of its own, which lets a caller hold two
        // results side by side.
        const CDDEnumerator* const found = enumeratorOf(*calculate<CDDVariable>(kActualError1).getTypeInfo(), value);
        if (found != nullptr) return text(found->getDescription());
        // A fatal ASSERT cannot be used in a function that returns a value, so the missing code is
        // recorded as a non-fatal failure and an empty string is returned. The test has failed
        // from that moment, even if the caller goes on to compare two such empty strings and finds
        // them equal.
        ADD_FAILURE() << "no code " << value;
        return {};
    }

    // The codes of variable `id` in the order the module adds them.
    std::vector<ErrorCode> shownCodes(std::int32_t id) {
        // Collects the rows in iteration order and keeps duplicates. Sorting or using a map here
        // would hide just what the callers look for, namely the first row, the last row and
        // repeated codes.
        std::vector<ErrorCode> shown;
        // Each enumerator is reduced to its number and its description. The help text is left out
        // here; the first test reads that separately.
        for (const CDDEnumerator& e : *calculate<CDDVariable>(id).getTypeInfo()->getEnumeratorSet())
            shown.push_back({static_cast<std::int32_t>(*e.getValue()), text(e.getDescription())});
        // The rows are copies, so the result does not depend on how long the calculated variable
        // lives.
        return shown;
    }
};

// Checks the finished attributes of seven members: the first, a middle one and the last of each
// list, plus 8105. That one sits beside 8106, whose label breaks the spacing pattern, so the pair
// shows that the exception starts at 10 and not earlier. Everything except the label has to be the
// same for all of them.
TEST_F(ErrorListsTest, MembersAreReadOnlyEnumerationsOfAllDeviceErrorCodes) {
    struct Case {
        std::int32_t id;
        // The expected label holds six language parts, each led by its tag. Spacing differs by
        // part: the French text of the actual errors joins the number directly ("actu.1"), while
        // that of the last errors has a blank ("erreur 1"). The spelling is expected output too
        // and is compared as it stands.
        std::string label;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {8097, "|en|actual error 1|de|Akt. Fehler 1|es|error actual 1|it|errore atttivo 1|nl|actuele fout 1|fr|Erreur actu.1"},
        {8101, "|en|actual error 5|de|Akt. Fehler 5|es|error actual 5|it|errore atttivo 5|nl|actuele fout 5|fr|Erreur actu.5"},
        {8105, "|en|actual error 9|de|Akt. Fehler 9|es|error actual 9|it|errore atttivo 9|nl|actuele fout 9|fr|Erreur actu.9"},
        // The one exception: no blank before the number in the Italian part either.
        {8106,
         "|en|actual error 10|de|Akt. Fehler 10|es|error actual 10|it|errore atttivo10|nl|actuele fout 10|fr|Erreur actu.10"},
        {8107, "|en|last error 1|de|Letzt. Fehler 1|es|ultimo error 1|it|ultimo errore 1|nl|laatste fout 1|fr|Dern. erreur 1"},
        {8112, "|en|last error 6|de|Letzt. Fehler 6|es|ultimo error 6|it|ultimo errore 6|nl|laatste fout 6|fr|Dern. erreur 6"},
        {8116,
         "|en|last error 10|de|Letzt. Fehler 10|es|ultimo error 10|it|ultimo errore 10|nl|laatste fout 10|fr|Dern. erreur 10"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Adds the id to every failure message from this pass of the loop. Without it a failed
        // check would not tell which member it belongs to, as the expectations are the same lines
        // for all seven.
        SCOPED_TRACE(c.id);
        // A single calculation per member; the expectations below all read this one result.
        const auto& variable = calculate<CDDVariable>(c.id);
        EXPECT_EQ(text(variable.getLabel()), c.label);
        // Asks for an absent help text and not for an empty one. This differs from the enumerators
        // further down, whose help is compared with an empty string.
        EXPECT_FALSE(variable.getHelp().has_value());
        // The comparison covers the complete list of set classes, so an additional flag fails just
        // as a missing one does. Class 9 is the one the request switches on, as the trace test
        // below shows.
        EXPECT_EQ(classesSet(variable), (std::vector<std::int32_t>{1, 9}));  // 1 from the build, untouched
        // Read and write are separate flags, so read-only takes two checks: read has to be on and
        // write has to be off. A request gets there by clearing both flags first and then setting
        // one.
        EXPECT_EQ(variable.getHandling(HandlingRead), true);
        EXPECT_EQ(variable.getHandling(HandlingWrite), false);
        // The reference is bound once, and the rest of the loop body inspects only the type and
        // its enumerators.
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), 4);
        EXPECT_EQ(type.getSize(), 2);
        // The index limit stays 0 although the enumeration holds 226 entries. It is therefore not
        // a count of the codes and must not be raised when codes are added.
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        // Has to be an ASSERT because the next two lines dereference the optional, which is
        // undefined when it is empty. A failure leaves the whole test, so the remaining members
        // are then not checked.
        ASSERT_TRUE(type.getDefaultValue().has_value());
        // The kind is compared with that of a variant built from an int. The default must be
        // stored as an integer, and this check shows a difference in kind whatever the equality on
        // the next line makes of it.
        EXPECT_EQ(type.getDefaultValue()->kind(), CDDCommonVariant(0).kind());
        // Zero is also the value of the SYSTEM OK row, so the default is itself one of the
        // enumerated codes.
        EXPECT_TRUE(*type.getDefaultValue() == 0);
        // Neither a display format nor a scaling factor may be present. This fits the trace of a
        // request, where only the size, the index limit and the default value are put on the type
        // before the codes follow.
        EXPECT_FALSE(type.getDisplayFormat().has_value());
        EXPECT_FALSE(type.getScalingFactor().has_value());

        // Rows are gathered here and not through shownCodes because the loop also checks the help
        // text of each enumerator, and it can do so on the variable that is already calculated.
        std::vector<ErrorCode> shown;
        for (const CDDEnumerator& e : *type.getEnumeratorSet()) {
            EXPECT_EQ(text(e.getHelp()), "");
            // The value is cast to the field's 32-bit type explicitly, since brace initialisation
            // does not accept a narrowing conversion.
            shown.push_back({static_cast<std::int32_t>(*e.getValue()), text(e.getDescription())});
        }
        // One comparison covers the count, the order, the values and the texts. A code that is
        // added, dropped or moved in the module therefore needs the same change at the same place
        // in the table above.
        EXPECT_EQ(shown, deviceErrorCodes());
        // The attributes have to come out without a single logged call to the host. Checking
        // inside the loop ties a stray call to the member that caused it.
        EXPECT_TRUE(host.log().calls().empty());  // no current value is read
    }
}

// Checks the enumeration by counting and does not use the expected table at all. A mistake made in
// both the module and the table, such as a row entered twice, passes the row-by-row comparison but
// shows up here.
TEST_F(ErrorListsTest, CodeTableHoldsEachValueOnceFrom111ToSystemOk) {
    // A set drops repeated values, so its size is the number of distinct codes and its last
    // element is the largest one.
    std::set<std::int32_t> values;
    // The braces set all three counters to zero. The index order A, W, E is used again for the
    // increments and for the expected totals.
    std::size_t letters[3] = {};  // A, W, E
    const std::vector<ErrorCode> shown = shownCodes(kActualError1);
    for (const ErrorCode& code : shown) {
        // The insertion comes before the skip of code 0, so that SYSTEM OK is counted among the
        // 226 values.
        values.insert(code.value);
        const std::string description = code.description;
        // The SYSTEM OK text has no German part and no lettered code, so the search below would
        // fail on it.
        if (code.value == 0) continue;
        // Finds the blank just before the German tag. The printed code stands directly in front of
        // that blank, which makes it the fixed point to count back from, however long the English
        // text is.
        const std::size_t german = description.find(" |de|");
        // Stops the test if there is no German part, because the position is used for arithmetic
        // next. Counting back from npos would index far outside the string.
        ASSERT_NE(german, std::string::npos) << code.value;
        // The printed code is a letter and four digits below 1000, and a letter and five digits
        // from 1000 on, so the letter is 5 or 6 characters before the blank. For 111 the blank is
        // at index 30 and the "A" of "A0111" at 25. For 1231 the code is "A01231", six characters,
        // and for 10231 it is "A10231", also six.
        const char letter = description[german - (code.value < 1000 ? 5 : 6)];
        // The comparison yields true or false and adds 1 or 0. A letter other than A, W or E
        // raises none of the counters, so it shows up as a total that is too low.
        letters[0] += letter == 'A';
        letters[1] += letter == 'W';
        letters[2] += letter == 'E';
        // Each text ends with a blank after its German code. Calling back() is valid here because
        // the German tag was found, so the string cannot be empty.
        EXPECT_EQ(description.back(), ' ');
    }
    // The 226 distinct values are the 225 lettered codes and the 0 of SYSTEM OK.
    EXPECT_EQ(values.size(), 226u);
    // The last element of the sorted set is the largest value, 10808, the row for sensor 10 being
    // switched off. It is not the last row of the list.
    EXPECT_EQ(*values.rbegin(), 10808);
    // First and last are taken from the vector, which keeps the module's order. In the sorted set,
    // 0 would come first and 111 would not.
    EXPECT_EQ(shown.front().value, 111);
    EXPECT_EQ(shown.back().value, 0);
    // The three totals add up to 88 + 95 + 42 = 225, one for each row except SYSTEM OK. They count
    // rows and not distinct values, so a lettered code listed twice pushes a total too high even
    // though the set above hides the repeat.
    EXPECT_EQ(letters[0], 88u);
    EXPECT_EQ(letters[1], 95u);
    EXPECT_EQ(letters[2], 42u);
}

// Spells out sixteen texts a second time and looks them up by value, independent of the table at
// the top and of its order. The selection favours near-identical texts that are easily mixed up:
// 101 and 160 end in "erfordert" where 110 has "n\xF6tig". Changing one of these texts means
// changing it in both places.
TEST_F(ErrorListsTest, DescriptionsByteForByte) {
    struct Case {
        // The code to look up. The cases need not follow the device's order, as descriptionOf
        // searches the enumeration.
        std::int32_t value;
        std::string description;  // Windows-1252 bytes
    };
    // clang-format off
    const std::vector<Case> cases = {
        {111, "|en|electronics defect   A0111 |de|Elektronik defekt   A0111 "},
        {0, "|en| SYSTEM OK "},
        {1231, "|en|sensor 1 defect check connection  A01231 |de|Sensor 1 defekt Pr\xFC" "fe Verbindung  A01231 "},
        {10232, "|en|sensor 10 defect check connection  A10232 |de|Sensor 10 defekt Pr\xFC" "fe Verbindung  A10232 "},
        {101, "|en|checksum error general reset & new calibr.required A0101 "
              "|de|Pr\xFC" "fsummenfehler Totalreset & Neu- abgl. erfordert A0101 "},
        {160, "|en|checksum error general reset & new calibr.required A0160 "
              "|de|Pr\xFC" "fsummenfehler Totalreset & Neu- abgl. erfordert A0160 "},
        {110, "|en|checksum error general reset & new calibr.required A0110 "
              "|de|Pr\xFC" "fsummenfehler Totalreset & Neu- abgl. n\xF6tig A0110 "},
        {10604, "|en|calibration level 10 failure check calibr. A10604 "
                "|de|Abgleich F\xFCllstand10 fehlerhaft Bitte \xFC" "berpr\xFC" "fen A10604 "},
        // One blank before the code in English, two in German.
        {1611, "|en|less than 2 linea- risation points for level 1 W01611 |de|Linearisierungspkt. F\xFCllstand 1 Anzahl <2  W01611 "},
        {1810, "|en|Current D/A adjustment active W01810 |de|Stromnachabgleich D/A aktiv  W01810 "},
        {10661, "|en|sensor10 temperature too high  E10661 |de|Temperatur Sensor 10 zu hoch  E10661 "},
        {10801, "|en|simulation level  10 on  W10801 |de|Simul. F\xFCllstand 10 eingeschaltet  W10801 "},
        {1805, "|en|simulation current1 on  W01805 |de|Simulation Strom 1 eingeschaltet  W01805 "},
        {2250, "|en|External temperature 2 defect check connection E02250 |de|Externe Temperatur 2 defekt Pr\xFC" "fe Verbindung E02250 "},
        {5651, "|en|level in safety distance sensor 5 risk overspill E05651 "
               "|de|F\xFCllstand im Sicherheitsabstand Sensor 5 \xDC" "berf\xFCllgefahr E05651 "},
        {153, "|en|initialising - please wait  W0153 |de|Initialisierung - bitte warten  W0153 "},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Puts the code into the failure message, since all cases share the one expectation below.
        SCOPED_TRACE(c.value);
        // Compares complete strings, so blanks inside and at the end count. A code that is not in
        // the enumeration fails twice: once in descriptionOf and once here, because no expected
        // text is empty.
        EXPECT_EQ(descriptionOf(c.value), c.description);
    }
}

// For these rows the number printed in the text is not the row's own value: 1828, 1829 and 1830
// all show A01831. The test pins this down as expected behaviour, so a text must not be derived
// from its value for these codes.
TEST_F(ErrorListsTest, CodesX828ToX830ShowTheDescriptionOfX831) {
    // Lists the eleven values that occur. Ending in 828 and 829 there are only the thousands 1 to
    // 3, while 830 goes up to 5, so the values cannot be produced by a plain nested loop.
    for (const std::int32_t value : {1828, 2828, 3828, 1829, 2829, 3829, 1830, 2830, 3830, 4830, 5830}) {
        SCOPED_TRACE(value);
        // Kept in a variable because it is compared twice: with another row of the module, and
        // with the text written out below.
        const std::string description = descriptionOf(value);
        // Integer division drops the last three digits, so the partner keeps the thousands and
        // ends in 831: 2829 / 1000 * 1000 + 831 = 2831, and 5830 leads to 5831.
        EXPECT_EQ(description, descriptionOf(value / 1000 * 1000 + 831));
        // Builds the printed code with its trailing blank, for example "A0" + "2" + "831 " for
        // 2829. The fixed "A0" fits only a single thousands digit, which holds for the values
        // above, where the highest is 5.
        const std::string code = "A0" + std::to_string(value / 1000) + "831 ";
        // Equality with the partner row alone would also hold if both texts were wrong in the same
        // way, so the text itself is checked too. The code appears twice, after the English part
        // and after the German part, and its own blank separates it from the German tag.
        EXPECT_EQ(description, "|en|Unit for calculat. different check units " + code +
                                   "|de|Einh. Berechnung  unterschiedlich Einh. \xFC"
                                   "berpr\xFC"
                                   "fen " +
                                   code);
    }
}

// Compares the full list of recorded calls for last error 2. The other tests look at the end
// state, where the order of the calls and a clear followed by a set leave no trace; this one fails
// if a step is added, dropped or moved.
TEST_F(ErrorListsTest, RequestSetsLabelClassHandlingTypeThenEveryCodeInOrder) {
    // The label of id 8108. It is kept apart because it becomes part of one expected trace line
    // below.
    const std::string label =
        "|en|last error 2|de|Letzt. Fehler 2|es|ultimo error 2|it|ultimo errore 2|nl|laatste fout 2|fr|Dern. erreur 2";
    // The expected order is clear before set. The label is emptied and then written, the class
    // reset runs before class 9 is switched on, and both handling flags go to false before flag 1
    // becomes true. The type is set only after that, and its size, index limit and default value
    // are filled in before the first code. The lines of the class reset come from a shared helper.
    std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + label + "\")"},
        resetClassLines("CDDVariableClass"),
        {
            "CDDVariableClass::putClassInfo(9,true)",
            "CDDVariable::putHandling(0,false)",
            "CDDVariable::putHandling(1,false)",
            "CDDVariable::putHandling(1,true)",
            "CDDVariable::setTypeInfo(CDDType(4))",
            "CDDType::putSize(2)",
            "CDDType::putMaxEnumIndex(0)",
            "CDDType::putDefaultValue(int:0)",
        },
    });
    // Walks the table in the device's order, so the position of each code within the trace is
    // checked as well. The calls expected for one code come from a shared helper that needs only
    // its value and its text.
    for (const ErrorCode& code : deviceErrorCodes()) {
        const std::vector<std::string> value = traces::enumeratorLines(code.value, code.description);
        // Appends the lines of this code behind those of the codes before it, which keeps the
        // expected trace in call order.
        expected.insert(expected.end(), value.begin(), value.end());
    }
    // The attributes are reported as available only after the last code has been added. In any
    // earlier place the item would be marked as ready while its enumeration was still incomplete.
    expected.push_back("CDDObject::putAttributesAvailable(true)");
    // Both sides are plain lists of lines, so the check is exact: a surplus call anywhere in the
    // request fails it.
    EXPECT_EQ(trace(8108), expected);
    // The trace covers calls on the item, whereas the host keeps a log of its own. The log has to
    // be empty too, so building the attributes asks nothing of the host.
    EXPECT_TRUE(host.log().calls().empty());
}

// Starts from an item that already carries a label, a write permission and two class flags, then
// requests its attributes twice. It shows which parts a request overwrites, which it leaves alone,
// and that repeating it does not pile anything up.
TEST_F(ErrorListsTest, RequestReplacesEarlierStateButKeepsOtherClassFlags) {
    // Takes a new item and does not go through calculate, because the earlier state has to be put
    // in before the first request runs.
    item = fresh(kLastError10);
    // The downcast is not checked at run time. It holds because id 8116 is a variable; an id of
    // another item kind would make every access below undefined.
    auto& variable = *static_cast<CDDVariable*>(item.get());
    // Write is switched on first so that the request has something to undo. On an untouched item
    // the check for false could pass even if the request never cleared the flag.
    variable.putHandling(HandlingWrite, true);
    // Classes 2 and 5 are set as a pair with opposite outcomes: the request clears 2 and keeps 5.
    // The numbers are cast to the enumeration type, as putClassInfo takes that type and not an
    // int.
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(2), true);
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(5), true);
    // A label that the request has to replace in full; nothing of "old" may remain in the final
    // text.
    variable.putLabel(CStrPP("old"));
    // Two requests on the same item, with different contexts.
    calculation.calculateAttributes(kContext, item.get());
    // Runs on the item as the first request left it, with context 0 in place of kContext. The
    // expectations below describe a single end state, so neither the repetition nor the other
    // context may change the result.
    calculation.calculateAttributes(0, item.get());
    // The permission given by hand above is gone after the requests, so the read-only state does
    // not depend on how the item was set up before.
    EXPECT_EQ(variable.getHandling(HandlingWrite), false);
    EXPECT_EQ(variable.getHandling(HandlingRead), true);
    // Class 1 was there from the build, 5 was set by hand and 9 comes from the request, while 2 is
    // missing although it was set. The class reset is thus selective: it must neither wipe all
    // flags nor leave all of them in place.
    EXPECT_EQ(classesSet(variable), (std::vector<std::int32_t>{1, 5, 9}));
    // The literal is split in the middle of the Dutch part, and the compiler joins the pieces to
    // "laatste fout 10|fr|". The blank at the end of the first line of that part therefore belongs
    // to the label.
    EXPECT_EQ(text(variable.getLabel()),
              "|en|last error 10|de|Letzt. Fehler 10|es|ultimo error 10|it|ultimo errore 10|nl|laatste fout "
              "10|fr|Dern. erreur 10");
    // Read through the variable after both requests, so this is the enumeration the second one
    // left behind.
    const auto& set = *variable.getTypeInfo()->getEnumeratorSet();
    // Codes that were appended and not replaced would give 2 * 226 = 452 entries here. The
    // distance is a signed number, which is why the expected value has no unsigned suffix, unlike
    // the size checks above.
    EXPECT_EQ(std::distance(set.begin(), set.end()), 226);
}

// Asks for the validity of the first and last member of each list.
TEST_F(ErrorListsTest, MembersAreValidAtAllTimes) {
    // 8097 and 8106 enclose the actual errors, 8107 and 8116 the last errors, so a range check
    // that is off by one at either end of a list would be noticed.
    for (const std::int32_t id : {8097, 8106, 8107, 8116}) {
        // The id is streamed into the message in place of a SCOPED_TRACE, as the loop has only two
        // expectations.
        EXPECT_TRUE(variableValid(id)) << id;
        // The answer has to come without any logged host call, so validity does not depend on a
        // value fetched for the purpose.
        EXPECT_TRUE(host.log().calls().empty()) << id;
    }
}

}  // namespace
