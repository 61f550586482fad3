// The diagnosis and header menus, the GSD station parameters, the slot set-up and protection
// variables and the channel module set-up menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/device_constants.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

using DiagnosisGsdTest = BuiltModuleTest;

// Builds the entry list of a menu that refers to the same item in 20 consecutive blocks, as a
// plain arithmetic run without a catalogue lookup. everyBlock(132, 80) gives 132, 212 and so on up
// to 1652; everyBlock(1686, 2) gives 1686 to 1724 in steps of two.
std::vector<std::int32_t> everyBlock(std::int32_t first, std::int32_t stride) {
    std::vector<std::int32_t> ids;
    for (std::int32_t k = 1; k <= 20; ++k) ids.push_back(first + stride * (k - 1));
    return ids;
}

// Writes the slot with at least two digits, so 7 becomes "07" and 10 stays "10". Wrapping the
// optional zero in std::string is what makes the + concatenate, since two plain character pointers
// cannot be added.
std::string slotText(const char* prefix, std::int32_t slot) {
    return prefix + std::string(slot < 10 ? "0" : "") + std::to_string(slot);
}

// Set-up and protection items alternate from 1686 on: slot 1 has 1686 and 1687, slot 7 has 1698
// and 1699, slot 20 has 1724 and 1725. Slots count from 1; a slot of 0 would land on 1684, which
// is a station parameter.
constexpr std::int32_t channelSetup(std::int32_t slot) { return 1686 + 2 * (slot - 1); }
constexpr std::int32_t channelProtection(std::int32_t slot) { return channelSetup(slot) + 1; }

// --- Menus ------------------------------------------------------------------------------------

TEST_F(DiagnosisGsdTest, MenusSetLabelThenAccessThenTheirUnqualifiedEntries) {
    // The first two menus use the same stride and start one ID apart, so they list neighbouring
    // items of the same blocks. The single-entry menu checks the length formula below on a short
    // list.
    const std::vector<UnqualifiedMenu> cases = {
        {1661, 0, "|en|Diagnosis  |de|Diagnose", everyBlock(132, 80)},
        {1662, 0, "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma",
         everyBlock(133, 80)},
        {1663, 1, "Dummy menu for header variables", {21}},
        {1726, 1, "Channel Module Setup", everyBlock(1686, 2)},
    };
    for (const UnqualifiedMenu& c : cases) {
        SCOPED_TRACE(c.id);
        expectUnqualifiedMenu(c);

        const std::vector<std::string> lines = trace(c.id);
        // Four leading steps, one line per entry and the closing availability step: 25 lines for a
        // menu of 20 entries, 6 for the menu of one. It is an ASSERT because the indexing below
        // needs at least four lines.
        ASSERT_EQ(lines.size(), 4 + c.entries.size() + 1);
        // The label is first cleared and then set, so two putLabel lines are expected before the
        // access value.
        EXPECT_EQ(lines[0], "CDDMenu::putLabel(\"\")");
        EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"" + c.label + "\")");
        EXPECT_EQ(lines[2], "CDDMenu::putAccess(" + std::to_string(c.access) + ")");
        EXPECT_EQ(lines[3], "CDDMenu::setMenuItems(CDDMenuItemList[0])");
        EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    }
}

// --- Station parameters and protection variables ------------------------------------------------

TEST_F(DiagnosisGsdTest, StationParametersAndProtectionsHaveLabelClassTypeAndDefaultOnly) {
    struct Case {
        std::int32_t id;
        std::string label;
        std::int32_t type;
        std::int32_t size;
        CDDCommonVariant defaultValue;
    };
    // The protection rows take slots 1, 9, 10 and 20 to cover both ends of the range and the
    // change from padded to unpadded numbers in the label. The text defaults of 1673 and 1681 are
    // exactly as long as their declared sizes, 8 and 6.
    const std::vector<Case> cases = {
        {1664, "SIFlag", 2, 1, CDDCommonVariant(140)},
        {1672, "C2_Timeout", 2, 2, CDDCommonVariant(4000)},
        {1673, "1_6_OctetReserverd", 7, 8, CDDCommonVariant("00000000")},
        {1679, "identNumber", 2, 2, CDDCommonVariant(maker::kIdentNumberV0201)},
        {1681, "userPrm", 7, 6, CDDCommonVariant("000000")},
        {1683, "MaxModule", 2, 1, CDDCommonVariant(20)},
        {1684, "AddTab", 7, 256, CDDCommonVariant("")},
        {1685, "SlaveUserData", 7, 256, CDDCommonVariant("")},
        {channelProtection(1), "Protection 01", 2, 1, CDDCommonVariant(0)},
        {channelProtection(9), "Protection 09", 2, 1, CDDCommonVariant(0)},
        {channelProtection(10), "Protection 10", 2, 1, CDDCommonVariant(0)},
        {channelProtection(20), "Protection 20", 2, 1, CDDCommonVariant(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& variable = calculate<CDDVariable>(c.id);
        EXPECT_EQ(text(variable.getLabel()), c.label);
        const CDDType& type = *variable.getTypeInfo();
        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        // Stops the test before the next two checks dereference an absent default.
        ASSERT_TRUE(type.getDefaultValue().has_value());
        EXPECT_EQ(type.getDefaultValue()->kind(), c.defaultValue.kind());
        EXPECT_TRUE(*type.getDefaultValue() == c.defaultValue);
        // The numeric rows carry a display format and the range number -1, meaning no range was
        // set up. The text rows skip the scaling step altogether, which leaves the factor unset
        // rather than 1.
        if (c.type == 2) {
            EXPECT_EQ(text(type.getDisplayFormat()), "%d");
            EXPECT_EQ(type.getMaxRangeNo(), -1);
        } else {
            EXPECT_FALSE(type.getScalingFactor().has_value());
        }
    }
    // No handling attribute at all, and class 12 alone, on every station parameter and protection.
    std::vector<std::int32_t> ids;
    // The table above samples the items; this list takes all 22 IDs from 1664 to 1685 and all 20
    // protections.
    for (std::int32_t id = 1664; id <= 1685; ++id) ids.push_back(id);
    for (std::int32_t slot = 1; slot <= 20; ++slot) ids.push_back(channelProtection(slot));
    for (const std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const auto& variable = calculate<CDDVariable>(id);
        EXPECT_TRUE(variable.getHandlings().empty());
        EXPECT_EQ(variable.getClass()->getClassInfo(12), true);
        EXPECT_FALSE(variable.getHelp().has_value());
        // An empty log shows that these items are built from fixed data alone, without reading the
        // model.
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(DiagnosisGsdTest, StationParameterStepsOfBothTypes) {
    // Both forms share this stretch: the class flags are reset before flag 12 is set, because a
    // reset afterwards would wipe it.
    const std::vector<std::string> classes = concat({
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(12,true)"},
    });
    std::vector<std::string> signedSteps = {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"C2_Timeout\")"};
    signedSteps.insert(signedSteps.end(), classes.begin(), classes.end());
    // The numeric form puts scaling, both formats and the range number between size and default.
    signedSteps.insert(signedSteps.end(), {
                                              "CDDVariable::setTypeInfo(CDDType(2))",
                                              "CDDType::putSize(2)",
                                              "CDDType::putScalingFactor(1)",
                                              "CDDType::putDisplayFormat(\"%d\")",
                                              "CDDType::putEditFormat(\"%d\")",
                                              "CDDType::putMaxRangeNo(-1)",
                                              "CDDType::putDefaultValue(int:4000)",
                                              "CDDObject::putAttributesAvailable(true)",
                                          });
    EXPECT_EQ(trace(1672), signedSteps);

    std::vector<std::string> textSteps = {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"userPrm\")"};
    textSteps.insert(textSteps.end(), classes.begin(), classes.end());
    // The text form goes straight from size to default, with none of the numeric steps between
    // them.
    textSteps.insert(textSteps.end(), {
                                          "CDDVariable::setTypeInfo(CDDType(7))",
                                          "CDDType::putSize(6)",
                                          "CDDType::putDefaultValue(text:\"000000\")",
                                          "CDDObject::putAttributesAvailable(true)",
                                      });
    EXPECT_EQ(trace(1681), textSteps);
}

// --- Slot set-up --------------------------------------------------------------------------------

// Writable exactly while the same slot's protection is 0; the protection is read once, after the
// handling was reset, and no other slot's.
TEST_F(DiagnosisGsdTest, SlotSetUpIsWritableOnlyWhileItsSlotIsUnprotected) {
    // Besides 0, the cases try 1, 5 and -1, so a test for exactly 1 or for a positive value would
    // not pass in place of the comparison with 0.
    struct Case {
        std::int32_t protection;
        bool writable;
    };
    for (const std::int32_t slot : {1, 7, 20}) {
        for (const Case c : {Case{0, true}, Case{1, false}, Case{5, false}, Case{-1, false}}) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", protection " << c.protection);
            // Every other slot protected the other way: only the slot's own protection counts.
            for (std::int32_t other = 1; other <= 20; ++other)
                host.model().setValue(channelProtection(other), CDDCommonVariant(c.protection == 0 ? 1 : 0));
            // Must follow the loop, which writes all 20 protections including this slot's own and
            // would otherwise overwrite the value under test.
            host.model().setValue(channelProtection(slot), CDDCommonVariant(c.protection));

            const auto& variable = calculate<CDDVariable>(channelSetup(slot));
            EXPECT_EQ(variable.getHandling(HandlingWrite), c.writable);
            EXPECT_EQ(variable.getHandling(HandlingRead), true);
            // The whole log is compared, so a second read, or a read of another slot's protection,
            // fails the test. For slot 7 the value read is that of item 1699, whose name ends in
            // "Slot07".
            const std::vector<std::string> expectedCalls = {
                "getModel()",
                "getValue(7, " + std::to_string(channelProtection(slot)) + " " +
                    slotText("_LWRGSD_ChannelProtectionSlot", slot) + ")",
            };
            EXPECT_EQ(host.log().calls(), expectedCalls);
            EXPECT_EQ(text(variable.getLabel()), slotText("AI-", slot));
        }
    }
}

// Protection 0 is chosen so that the trace contains the step granting write access. Both handlings
// are put to false before the host is asked, so access is withheld until the protection value is
// known.
TEST_F(DiagnosisGsdTest, SlotSetUpFollowsItsStepOrder) {
    host.model().setValue(channelProtection(7), CDDCommonVariant(0));
    // Each enumerator gets its value, description and help before it is added to the set, and the
    // default 1 selects the first of the two.
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"AI-07\")"},
        resetClassLines("CDDVariableClass"),
        {
            "CDDVariableClass::putClassInfo(12,true)",
            "CDDVariable::putHandling(0,false)",
            "CDDVariable::putHandling(1,false)",
            "host: getModel()",
            "host: getValue(7, 1699 _LWRGSD_ChannelProtectionSlot07)",
            "CDDVariable::putHandling(0,true)",
            "CDDVariable::putHandling(1,true)",
            "CDDVariable::setTypeInfo(CDDType(4))",
            "CDDType::putSize(1)",
            "CDDType::putMaxEnumIndex(2)",
            "CDDEnumerator::putValue(1)",
            "CDDEnumerator::putDescription(\"AI (OUT)\")",
            "CDDEnumerator::putHelp(\"42840805\")",
            "CDDEnumeratorSet::Add(enum(1,\"AI (OUT)\",\"42840805\"))",
            "CDDEnumerator::putValue(2)",
            "CDDEnumerator::putDescription(\"Free Place\")",
            "CDDEnumerator::putHelp(\"00\")",
            "CDDEnumeratorSet::Add(enum(2,\"Free Place\",\"00\"))",
            "CDDType::putDefaultValue(int:1)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    EXPECT_EQ(trace(channelSetup(7)), expected);
}

}  // namespace
