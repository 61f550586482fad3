// The twenty error-list variables (current errors 1-10, last errors 1-10) and the device error
// codes they enumerate: final attributes of the first, middle and last members of both lists and
// of the one label exception, the texts of the code table byte for byte, the exact call order of
// a request, and what a request leaves of an item's earlier state.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "items/device/error_codes.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"
#include "tests/support/item_readers.h"

namespace {

using items::device::DeviceErrorCode;
using items::device::kDeviceErrorCodes;

constexpr std::int32_t kActualError1 = 8097;
constexpr std::int32_t kLastError10 = 8116;

class ErrorListsTest : public BuiltModuleTest {
protected:
    // The description of code `value` as the module hands it to the host.
    std::string descriptionOf(std::int32_t value) {
        const CDDEnumerator* const found = enumeratorOf(*calculate<CDDVariable>(kActualError1).getTypeInfo(), value);
        if (found != nullptr) return text(found->getDescription());
        ADD_FAILURE() << "no code " << value;
        return {};
    }
};

TEST_F(ErrorListsTest, MembersAreReadOnlyEnumerationsOfAllDeviceErrorCodes) {
    struct Case {
        std::int32_t id;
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
        SCOPED_TRACE(c.id);
        const auto& variable = calculate<CDDVariable>(c.id);
        EXPECT_EQ(text(variable.getLabel()), c.label);
        EXPECT_FALSE(variable.getHelp().has_value());
        EXPECT_EQ(classesSet(variable), (std::vector<std::int32_t>{1, 9}));  // 1 from the build, untouched
        EXPECT_EQ(variable.getHandling(HandlingRead), true);
        EXPECT_EQ(variable.getHandling(HandlingWrite), false);
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), 4);
        EXPECT_EQ(type.getSize(), 2);
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        ASSERT_TRUE(type.getDefaultValue().has_value());
        EXPECT_EQ(type.getDefaultValue()->kind(), CDDCommonVariant(0).kind());
        EXPECT_TRUE(*type.getDefaultValue() == 0);
        EXPECT_FALSE(type.getDisplayFormat().has_value());
        EXPECT_FALSE(type.getScalingFactor().has_value());

        std::vector<DeviceErrorCode> shown;
        for (const CDDEnumerator& e : *type.getEnumeratorSet()) {
            EXPECT_EQ(text(e.getHelp()), "");
            ASSERT_EQ(shown.size() < kDeviceErrorCodes.size(), true);
            const DeviceErrorCode& expected = kDeviceErrorCodes[shown.size()];
            EXPECT_EQ(*e.getValue(), expected.value);
            EXPECT_EQ(text(e.getDescription()), expected.description);
            shown.push_back(expected);
        }
        EXPECT_EQ(shown.size(), 226u);
        EXPECT_TRUE(host.log().calls().empty());  // no current value is read
    }
}

TEST_F(ErrorListsTest, CodeTableHoldsEachValueOnceFrom111ToSystemOk) {
    std::set<std::int32_t> values;
    std::size_t letters[3] = {};  // A, W, E
    for (const DeviceErrorCode& code : kDeviceErrorCodes) {
        values.insert(code.value);
        const std::string description = code.description;
        if (code.value == 0) continue;
        const std::size_t german = description.find(" |de|");
        ASSERT_NE(german, std::string::npos) << code.value;
        const char letter = description[german - (code.value < 1000 ? 5 : 6)];
        letters[0] += letter == 'A';
        letters[1] += letter == 'W';
        letters[2] += letter == 'E';
        EXPECT_EQ(description.back(), ' ');
    }
    EXPECT_EQ(values.size(), 226u);
    EXPECT_EQ(*values.rbegin(), 10808);
    EXPECT_EQ(kDeviceErrorCodes.front().value, 111);
    EXPECT_EQ(kDeviceErrorCodes.back().value, 0);
    EXPECT_EQ(letters[0], 88u);
    EXPECT_EQ(letters[1], 95u);
    EXPECT_EQ(letters[2], 42u);
}

TEST_F(ErrorListsTest, DescriptionsByteForByte) {
    struct Case {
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
        SCOPED_TRACE(c.value);
        EXPECT_EQ(descriptionOf(c.value), c.description);
    }
}

TEST_F(ErrorListsTest, CodesX828ToX830ShowTheDescriptionOfX831) {
    for (const std::int32_t value : {1828, 2828, 3828, 1829, 2829, 3829, 1830, 2830, 3830, 4830, 5830}) {
        SCOPED_TRACE(value);
        const std::string description = descriptionOf(value);
        EXPECT_EQ(description, descriptionOf(value / 1000 * 1000 + 831));
        const std::string code = "A0" + std::to_string(value / 1000) + "831 ";
        EXPECT_EQ(description, "|en|Unit for calculat. different check units " + code +
                                   "|de|Einh. Berechnung  unterschiedlich Einh. \xFC" "berpr\xFC" "fen " + code);
    }
}

TEST_F(ErrorListsTest, RequestSetsLabelClassHandlingTypeThenEveryCodeInOrder) {
    const std::string label =
        "|en|last error 2|de|Letzt. Fehler 2|es|ultimo error 2|it|ultimo errore 2|nl|laatste fout 2|fr|Dern. erreur 2";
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
    for (const DeviceErrorCode& code : kDeviceErrorCodes) {
        const std::vector<std::string> value = traces::enumeratorLines(code.value, code.description);
        expected.insert(expected.end(), value.begin(), value.end());
    }
    expected.push_back("CDDObject::putAttributesAvailable(true)");
    EXPECT_EQ(trace(8108), expected);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(ErrorListsTest, RequestReplacesEarlierStateButKeepsOtherClassFlags) {
    item = fresh(kLastError10);
    auto& variable = *static_cast<CDDVariable*>(item.get());
    variable.putHandling(HandlingWrite, true);
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(2), true);
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(5), true);
    variable.putLabel(CStrPP("old"));
    // Two requests on the same item, with different contexts.
    calculation.calculateAttributes(kContext, item.get());
    calculation.calculateAttributes(0, item.get());
    EXPECT_EQ(variable.getHandling(HandlingWrite), false);
    EXPECT_EQ(variable.getHandling(HandlingRead), true);
    EXPECT_EQ(classesSet(variable), (std::vector<std::int32_t>{1, 5, 9}));
    EXPECT_EQ(text(variable.getLabel()),
              "|en|last error 10|de|Letzt. Fehler 10|es|ultimo error 10|it|ultimo errore 10|nl|laatste fout 10|fr|Dern. erreur 10");
    const auto& set = *variable.getTypeInfo()->getEnumeratorSet();
    EXPECT_EQ(std::distance(set.begin(), set.end()), 226);
}

TEST_F(ErrorListsTest, MembersAreValidAtAllTimes) {
    for (const std::int32_t id : {8097, 8106, 8107, 8116}) {
        EXPECT_TRUE(variableValid(id)) << id;
        EXPECT_TRUE(host.log().calls().empty()) << id;
    }
}

}  // namespace
