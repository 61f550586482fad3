// Tests of the family headers: every instance of a family (not only the last, which the headers'
// static_asserts tie to the catalogue) carries the members its first instance names, under the same
// name with its own number; the guard rule and the neighbours of a middle instance are the
// catalogue's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "definitions/catalogue.h"
#include "definitions/families/analog_input_block.h"
#include "definitions/families/calculation_block.h"
#include "definitions/families/display_input.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/linearisation_table.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"

namespace {

// The name of instance 1's item with its instance number `from` (written as in the catalogue,
// e.g. "_1" or "_01") replaced by `to`.
std::string renumbered(std::int32_t firstInstanceId, const std::string& from, const std::string& to) {
    // A copy, because the replacement below changes it while the catalogue's name must stay as it
    // is.
    std::string name = catalogue::item(firstInstanceId).name;
    // Only the first match is replaced, so the mark has to be specific enough to hit the instance
    // number before any other digit. That is why the cases pass the characters around the number
    // too, such as "_I1_".
    const auto at = name.find(from);
    // The returned text is no item's name, so the comparison in the caller fails and prints which
    // mark was missing from which name.
    if (at == std::string::npos) return "(no " + from + " in " + name + ")";
    return name.replace(at, from.size(), to);
}

// Describes how one family writes its instance number, so that a single loop can check families
// with different naming. The text before and after the number is part of the mark that is searched
// for and replaced.
struct FamilyCase {
    const char* family;
    Family geometry;
    // Less than the stride for sensor and level channels, since one stride holds the members of
    // both; counting on to the stride would run into items that are not the family's own. The
    // other families use their full stride.
    std::int32_t members;  // members at offsets 0..members-1
    const char* before;    // what precedes the instance number in the names
    const char* after;     // what follows it
    // A minimum width, not a limit: with 1, instance 10 is still written "10".
    std::size_t digits;    // digits of the number in the names (2 pads with a zero)
};

// Builds the text that stands for instance k in a name: with "_", two digits and nothing after, 1
// gives "_01" and 11 gives "_11"; with "_I" and "_", 5 gives "_I5_".
std::string instanceMark(const FamilyCase& c, std::int32_t k) {
    std::string n = std::to_string(k);
    // The size test is needed for more than speed: both sizes are unsigned, so for "10" with one
    // digit the difference 1 - 2 would wrap to a huge count of zeros.
    if (n.size() < c.digits) n.insert(0, c.digits - n.size(), '0');
    return c.before + n + c.after;
}

// Takes instance 1 as the pattern and expects the same name, renumbered, at the same offset of
// each instance. Instance 1 is compared with itself too, which proves that its names contain the
// mark at all. The first mismatch ends the test, because one missing item shifts all that follow
// and would flood the output.
TEST(Families, EveryInstanceCarriesTheFirstInstancesMembersUnderItsOwnNumber) {
    // clang-format off
    const FamilyCase cases[] = {
        {"sensor channel", families::sensor_channel::family, families::sensor_channel::USDetectionWindow + 1, "_", "", 1},
        {"level channel", families::level_channel::family, families::level_channel::USUnfilterdSensorValue_mm + 1, "_", "", 1},
        {"analog-input block", families::analog_input_block::family, families::analog_input_block::family.stride, "_", "", 2},
        {"level-channel menus", families::level_channel::menus, families::level_channel::menus.stride, "_I", "_", 1},
        {"level-channel polling", families::level_channel::polling, families::level_channel::polling.stride, "_", "", 1},
        {"sensor-channel menus", families::sensor_channel::menus, families::sensor_channel::menus.stride, "", "_", 1},
    };
    // clang-format on
    for (const FamilyCase& c : cases)
        for (std::int32_t k = 1; k <= c.geometry.count; ++k)
            for (std::int32_t offset = 0; offset < c.members; ++offset)
                ASSERT_EQ(catalogue::item(c.geometry.id(k, offset)).name,
                          renumbered(c.geometry.id(1, offset), instanceMark(c, 1), instanceMark(c, k)))
                    << c.family << " " << k << ", offset " << offset;
}

TEST(Families, SensorAndLevelChannelsShareTheStrideBetweenThem) {
    using families::level_channel::USUnfilterdSensorValue_mm;
    using families::sensor_channel::USDetectionWindow;
    // The equal strides let the same channel number address both families, k sensor blocks apart
    // from the level members by a constant distance.
    EXPECT_EQ(families::sensor_channel::family.stride, families::level_channel::family.stride);
    // Offsets start at 0, so the last member's offset plus 1 is the member count. The two counts
    // must fill the stride exactly; a member added to one family without a new stride fails here.
    EXPECT_EQ(USDetectionWindow + 1 + USUnfilterdSensorValue_mm + 1, families::sensor_channel::family.stride);
    // Goes from a channel number to an ID and back. A wrong base or stride in instanceOf or
    // offsetOf would give another channel or member for at least some of the ten.
    for (std::int32_t k = 1; k <= 10; ++k) {
        const std::int32_t level = families::level_channel::family.id(k, families::level_channel::LEEmptyValue);
        EXPECT_EQ(families::level_channel::family.instanceOf(level), k);
        EXPECT_EQ(
            families::sensor_channel::family.instanceOf(families::sensor_channel::family.id(k, USDetectionWindow)), k);
        EXPECT_EQ(families::level_channel::family.offsetOf(level), families::level_channel::LEEmptyValue);
    }
}

// The threshold is the block count that must be exceeded: 0 for channels 1 to 5 and 5 for 6 to 10.
// Channels 5 and 6 are the pair to watch, as the value changes between them, and both families
// must change at the same place.
TEST(Families, ChannelsOneToFiveNeedABlockAndSixToTenMoreThanFive) {
    for (std::int32_t k = 1; k <= 10; ++k) {
        const std::int32_t expected = k <= 5 ? 0 : 5;
        EXPECT_EQ(families::sensor_channel::blockThreshold(k), expected) << k;
        EXPECT_EQ(families::level_channel::blockThreshold(k), expected) << k;
    }
}

// Runs through the kinds in their order in kKinds and compares code(n) with the next number in the
// list, so reordering kKinds fails just as a wrong code does. The codes rise by 100 per block for
// SV and AV and by 150 for SX and AX.
TEST(Families, CalculationBlocksAreNamedByTheCodesTheSelectionsOffer) {
    using families::calculation_block::kKinds;
    // SV 1-3, AV 1-3, SX 1-5, AX 1-5: the codes the source selections list for the sixteen blocks.
    const std::int32_t codes[] = {10895, 10995, 11095, 11195, 11295, 11395, 11545, 11695,
                                  11845, 11995, 12145, 12295, 12445, 12595, 12745, 12895};
    // Runs on across the kinds and is not reset for each. It is advanced inside the comparison, so
    // the number in a failure message is the position counted from 1.
    std::size_t i = 0;
    for (const auto& kind : kKinds)
        for (std::int32_t n = 1; n <= kind.blocks.count; ++n) EXPECT_EQ(kind.code(n), codes[i++]) << i;
    // Makes sure the whole list was used; without it, a kind or a block missing at the end would
    // go unnoticed.
    EXPECT_EQ(i, std::size(codes));
}

// Compares computed IDs with the named constants, mostly for instances 5 and 6 of ten and 11 of
// twenty. The numbers in the names do not always equal the arguments: several linearisation names
// count from zero, so instance 5 gives LinearisationMenu_04_00, and helper offsets count from zero
// while their names count from one, so offset 2 gives pardAnalogInput_I11_3. The enables take the
// block before the input, the reverse of the name: enable(2, 3) is SVInput3Enable_2.
TEST(Families, NeighboursOfAMiddleInstanceAreTheCatalogues) {
    namespace sensor_channel = families::sensor_channel;
    namespace level_channel = families::level_channel;
    namespace analog_input_block = families::analog_input_block;
    namespace linearisation_table = families::linearisation_table;
    namespace calculation_block = families::calculation_block;
    namespace display_input = families::display_input;
    const struct {
        // The ID a family header works out from an instance and a member.
        std::int32_t computed;
        // The constant for the same item, which does not go through the family's arithmetic.
        std::int32_t named;
    } cases[] = {
        {sensor_channel::managementMenu(5), ids::grpSensManageSens_I5_MENU},
        {sensor_channel::managementMenuOffline(6), ids::grpSensManageSens_I6_MENU_OFFLINE},
        {sensor_channel::menus.id(5, sensor_channel::page::grpTemperature_MENU), ids::grpTemperature_5_MENU},
        {sensor_channel::offlineMenus.id(6, sensor_channel::page::grpRecordMapping_MENU),
         ids::grpRecordMapping_6_MENU_OFFLINE},
        {sensor_channel::commands.id(5), ids::read_USBlockTag_5},
        {level_channel::commands.id(6), ids::read_LESelectSensorInput_6},
        {level_channel::menus.id(5, level_channel::menu::grpExtendedCalibration_I_MENU),
         ids::grpExtendedCalibration_I5_MENU},
        {level_channel::offlineMenus.id(6, level_channel::menu::grpSimulation_I_MENU),
         ids::grpSimulation_I6_MENU_OFFLINE},
        {level_channel::polling.id(5, level_channel::poll::poll_LEFullValue), ids::poll_LEFullValue_5},
        {level_channel::polling.id(6, level_channel::poll::CyclesForLEEmptyValue), ids::CyclesForLEEmptyValue_6},
        {level_channel::noSensor(5), ids::pardLevel5NoSensor},
        {level_channel::linearisationSetupHelpers.id(5, 2), ids::parDVPBasicSetup6_3_I5},
        {level_channel::basicSetupHelpers.id(6, 8), ids::parDVPBasicSetup3_9_I6},
        {analog_input_block::family.id(11, analog_input_block::AI_FSafeValue), ids::AI_11_FSafeValue},
        {analog_input_block::inputSource(11), ids::AIInputSource_11},
        {analog_input_block::inputSelector(11), ids::AILSInputValue_11},
        {analog_input_block::outStatusShown(11), ids::AIOutStatus_AIOut_11},
        {analog_input_block::inputMenu(11), ids::grpAnalogInput_I11_MENU},
        {analog_input_block::inputMenuOffline(11), ids::grpAnalogInput_I11_MENU_OFFLINE},
        {analog_input_block::validityHelpers.id(11, 2), ids::pardAnalogInput_I11_3},
        {linearisation_table::variables.id(5, linearisation_table::variable::LECustomerUnit16_LOCAL),
         ids::LECustomerUnit16_5_LOCAL},
        {linearisation_table::variables.id(6, linearisation_table::variable::ProgressCallback),
         ids::ProgressCallback_05},
        {linearisation_table::methods.id(5, linearisation_table::method::abort_WriteTableToDevice),
         ids::abort_WriteTableToDevice_04},
        {linearisation_table::collections.id(6, linearisation_table::collection::LinearisationMenu),
         ids::LinearisationMenu_05},
        {linearisation_table::menu(5), ids::LinearisationMenu_04_00},
        {linearisation_table::pointArrays.id(6, linearisation_table::point_array::XValue_00), ids::XValue_05_00},
        {linearisation_table::pointVariables.id(5, linearisation_table::xValue(17)), ids::LEInputLevelManual_5_17},
        {linearisation_table::pointVariables.id(5, linearisation_table::yValue(17)), ids::LE_InputVolume_5_17},
        {linearisation_table::pointCommands.id(6, linearisation_table::writePoint(16)), ids::write_XY_LE_Input_6_16},
        {linearisation_table::customerUnitMethods.id(5, linearisation_table::unit_method::SET_LECustomerUnit16),
         ids::SET_LECustomerUnit16_5},
        {calculation_block::kSumsOfFive.enable(2, 3), ids::SVInput3Enable_2},
        {display_input::family.id(5, display_input::DYInputText_1), ids::DYInput5Text_1},
        {display_input::commands.id(6, families::display_input_commands::write_DYInputSource_1),
         ids::write_DYInput6Source_1},
        {display_input::commands.id(5, families::display_input_commands::read_DYInputText_1), ids::read_DYInput5Text_1},
        {calculation_block::kAveragesOfFive.enable(2, 4), ids::AVInput4Enable_2},
        {calculation_block::kSumsOfTen.enable(3, 7), ids::SXInput7Enable_3},
        {calculation_block::kAveragesOfTen.enables(4).id(6), ids::AXInput6Enable_4},
    };
    // Each pair is checked even after a failure, and the message gives the names of both items,
    // since two bare IDs would not show whether the instance or the member is wrong.
    for (const auto& c : cases)
        EXPECT_EQ(c.computed, c.named) << catalogue::item(c.computed).name << " is not "
                                       << catalogue::item(c.named).name;
}

}  // namespace
