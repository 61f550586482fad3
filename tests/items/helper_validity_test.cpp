// Validity of the basic-setup, display and analog-input helper variables. Every conditional helper
// is asked across value combinations that reach each of its branches; its answer is compared with
// what the helper stands for, and its reads with the order and count the helper's tests make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

// The traces below show these two as IDs 8151 and 8157. They are the block counts that gate a
// channel's helpers before its selected input is read.
constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;
constexpr std::int32_t kDisplayMode = ids::DYDisplayModeWithBargraph_1;

// k counts channels from 1 and the parameters of neighbouring channels lie 188 IDs apart, so
// channel 7 gives 8362 + 188 * 6 = 9490. Passing a zero-based index would address a variable 188
// IDs too low.
constexpr std::int32_t selectedInput(std::int32_t k) { return 8362 + 188 * (k - 1); }
constexpr std::int32_t linearisation(std::int32_t k) { return 8371 + 188 * (k - 1); }
constexpr std::int32_t tableEdit(std::int32_t k) { return 8378 + 188 * (k - 1); }
// Here n is the sensor, not the channel. The three settings of a sensor have consecutive IDs:
// sensor 3 gives 8616, 8617 and 8618.
constexpr std::int32_t tankShape(std::int32_t n) { return 8240 + 188 * (n - 1); }
constexpr std::int32_t mediumProperty(std::int32_t n) { return 8241 + 188 * (n - 1); }
constexpr std::int32_t processCondition(std::int32_t n) { return 8242 + 188 * (n - 1); }
// These two give values to store in a channel's selected input. Sensors lie 300 apart and the
// debug code is two above the plain one, so sensor 3 has 4095 and 4097, and sensor 10 has 6195 and
// 6197.
constexpr std::int32_t sensorCode(std::int32_t n) { return 3495 + 300 * (n - 1); }
constexpr std::int32_t debugCode(std::int32_t n) { return 3497 + 300 * (n - 1); }
constexpr std::int32_t analogInputSource(std::int32_t k) { return 7521 + k; }
// Display inputs are two IDs apart: inputs 1 to 10 are the odd IDs 8201 to 8219.
constexpr std::int32_t displayInput(std::int32_t n) { return 8199 + 2 * n; }

// The tests set model values, ask one helper and then compare both the answer and the host log.
// The log checks take the whole log as the trace of a single question, so they must run before the
// next question is asked.
class HelperValidityTest : public BuiltModuleTest {
protected:
    // An unknown name is reported as a test failure and yields 0, so the test carries on with a
    // wrong ID instead of throwing on an empty optional.
    std::int32_t id(const std::string& name) {
        const auto found = host.model().idOf(name);
        EXPECT_TRUE(found.has_value()) << name;
        return found.value_or(0);
    }
    void set(std::int32_t variable, std::int32_t value) { host.model().setValue(variable, CDDCommonVariant(value)); }

    // The IDs whose current values the last question asked for, in order: the calls "getValue(7, ID ...)".
    std::vector<std::int32_t> valuesRead() const {
        // The context number 7 is part of the prefix, so reads made in another context are left
        // out of the result and the comparison with the expected reads fails.
        static const std::string prefix = "getValue(7, ";
        std::vector<std::int32_t> ids;
        for (const std::string& call : host.log().calls()) {
            // rfind with position 0 is a starts-with test. It comes first so that back() is
            // reached only for a string that holds at least the prefix and is therefore not empty.
            if (call.rfind(prefix, 0) != 0 || call.back() != ')') continue;
            const std::size_t end = call.find_first_not_of("0123456789", prefix.size());
            // The ID must have at least one digit and be followed by a space, as in "getValue(7,
            // 8157 RBActualNumberOfLEBlocks)". Entries of another form are skipped, which also
            // keeps stoi from seeing an empty string.
            if (end == prefix.size() || end == std::string::npos || call[end] != ' ') continue;
            ids.push_back(std::stoi(call.substr(prefix.size(), end - prefix.size())));
        }
        return ids;
    }
    // Every query of the model follows its own getModel.
    void expectModelAskedBeforeEveryQuery(const std::string& what) const {
        const auto& calls = host.log().calls();
        // An even count makes calls[i + 1] valid in the loop. A failed ASSERT leaves just this
        // helper function; the calling test goes on. An empty log passes.
        ASSERT_EQ(calls.size() % 2, 0u) << what;
        for (std::size_t i = 0; i < calls.size(); i += 2) {
            EXPECT_EQ(calls[i], "getModel()") << what;
            EXPECT_NE(calls[i + 1], "getModel()") << what;
        }
    }
    std::size_t callsStartingWith(const std::string& prefix) const {
        const auto& calls = host.log().calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

// --- pardLevelkNoSensor and parDVPBasicSetup6_m_Ik ----------------------------------------------

TEST_F(HelperValidityTest, SensorAndLinearisationHelpersOfEveryChannel) {
    // Types 0 and 2 belong to none of the six setups, and edit mode 1 belongs to neither table
    // setup, so the combinations include ones where the guards pass but no setup holds.
    const std::vector<std::int32_t> types = {0, 1, 20, 3, 4, 5, 6, 7, 2};
    const std::vector<std::int32_t> editModes = {0, 240, 3, 241, 1};
    std::size_t questions = 0;
    for (std::int32_t k = 1; k <= 10; ++k) {
        // Channels 1 to 5 need more than 0 level blocks, channels 6 to 10 more than 5. The counts
        // 0, 1, 5 and 6 used below lie on both sides of both thresholds.
        const std::int32_t t = k <= 5 ? 0 : 5;
        const std::string ch = std::to_string(k);
        // Each helper is paired with its setup number m. The value 0 marks the sensor helper,
        // which stops after the block count and the selected input.
        std::vector<std::pair<std::int32_t, int>> helpers = {{id("pardLevel" + ch + "NoSensor"), 0}};
        for (int m = 1; m <= 6; ++m) helpers.push_back({id("parDVPBasicSetup6_" + std::to_string(m) + "_I" + ch), m});
        for (const std::int32_t levelBlocks : {0, 1, 5, 6}) {
            for (const std::int32_t selected : {0, 3495, 6197}) {
                for (const std::int32_t type : types) {
                    for (const std::int32_t edit : editModes) {
                        set(kLevelBlocks, levelBlocks);
                        set(selectedInput(k), selected);
                        set(linearisation(k), type);
                        set(tableEdit(k), edit);
                        const bool prefix = levelBlocks > t && selected != 0;
                        for (const auto& [helper, m] : helpers) {
                            bool expected = prefix;
                            // The expected reads grow in step with the guards: the block count is
                            // read in any case, the selected input only above the threshold, the
                            // linearisation only when an input is selected too. For channel 6 with
                            // 5 blocks the list ends after the block count.
                            std::vector<std::int32_t> reads = {kLevelBlocks};
                            if (levelBlocks > t) reads.push_back(selectedInput(k));
                            if (prefix && m > 0) {
                                reads.push_back(linearisation(k));
                                switch (m) {
                                    case 1: expected = type == 1; break;
                                    case 2: expected = type == 7 && (edit == 0 || edit == 240); break;
                                    case 3: expected = type == 7 && (edit == 3 || edit == 241); break;
                                    case 4: expected = type == 20 || type == 3; break;
                                    case 5: expected = type == 4 || type == 5; break;
                                    case 6: expected = type == 6; break;
                                }
                                // The edit mode is read once although two values are compared with
                                // it, and likewise one linearisation read serves both types of
                                // setups 4 and 5. This differs from the medium property in the
                                // tank setups, which is read again for its second comparison.
                                if ((m == 2 || m == 3) && type == 7) reads.push_back(tableEdit(k));
                            }
                            const std::string what = catalogue::item(helper).name + std::string(" LE=") +
                                                     std::to_string(levelBlocks) + " in=" + std::to_string(selected) +
                                                     " type=" + std::to_string(type) + " edit=" + std::to_string(edit);
                            EXPECT_EQ(variableValid(helper), expected) << what;
                            EXPECT_EQ(valuesRead(), reads) << what;
                            expectModelAskedBeforeEveryQuery(what);
                            ++questions;
                        }
                    }
                }
            }
        }
    }
    // 10 channels with 7 helpers each give 70, times 4 block counts, 3 inputs, 9 types and 5 edit
    // modes: 37800 questions. The count fails if a loop is shortened by mistake.
    EXPECT_EQ(questions, 70u * 4u * 3u * 9u * 5u);
}

// The trace is written out in full here, so the ID formulas and the log parsing used by the other
// tests are checked against literal text. With 5 blocks channel 7 fails its first guard and the
// selected input is not read.
TEST_F(HelperValidityTest, SeventhChannelsSensorHelperAsTheHostSeesIt) {
    const std::int32_t helper = id("pardLevel7NoSensor");
    set(kLevelBlocks, 6);
    set(selectedInput(7), 3495);
    EXPECT_TRUE(variableValid(helper));
    EXPECT_EQ(host.log().calls(), (std::vector<std::string>{"getModel()", "getValue(7, 8157 RBActualNumberOfLEBlocks)",
                                                            "getModel()", "getValue(7, 9490 LESelectSensorInput_7)"}));
    set(kLevelBlocks, 5);
    EXPECT_FALSE(variableValid(helper));
    EXPECT_EQ(valuesRead(), std::vector<std::int32_t>{kLevelBlocks});
}

// --- parDVPBasicSetup3_m_Ik: tank shape, medium property, process condition ------------------------

struct Members {
    // Raw values of one sensor's settings, as stored in its tankShape, mediumProperty and
    // processCondition variables.
    std::int32_t tank, medium, process;
};

// What configuration m stands for.
bool setupMatches(int m, const Members& s) {
    const bool solid = s.medium == 2 || s.medium == 3;
    const bool conveyor = s.process == 7;
    // Configurations 1 to 5 divide the tank shapes for media that are not solid; 6, 8 and 9 do so
    // for solids off the conveyor; 7 takes solids on the conveyor whatever the shape. Tank 5 with
    // medium 0 gives 2, with medium 3 and process 6 gives 6, and with medium 3 and process 7 gives
    // 7.
    switch (m) {
        case 1: return s.tank == 0 && !solid;
        case 2: return !solid && (s.tank == 20 || s.tank == 5);
        case 3: return !solid && (s.tank == 2 || s.tank == 3);
        case 4: return s.tank == 4 && !solid;
        case 5: return s.tank == 6 && !solid;
        case 6: return solid && !conveyor && (s.tank == 20 || s.tank == 2 || s.tank == 3 || s.tank == 4 || s.tank == 5);
        case 7: return solid && conveyor;
        case 8: return s.tank == 6 && solid && !conveyor;
        case 9: return s.tank == 0 && solid && !conveyor;
    }
    return false;
}

// The members configuration m reads, in order, each a read of its own, when its prefix holds.
std::vector<char> membersRead(int m, const Members& s) {
    // T tank shape, M medium property, P process condition.
    const bool solid = s.medium == 2 || s.medium == 3;
    // The medium is compared with 2 and then with 3, each time by a new read. Medium 2 settles the
    // question at the first read; medium 3 and media that are not solid take two. The reads are
    // the same whether the helper wants a solid or not, hence two equal lists.
    const std::vector<char> notSolidTest = s.medium == 2 ? std::vector<char>{'M'} : std::vector<char>{'M', 'M'};
    const std::vector<char> solidTest = s.medium == 2 ? std::vector<char>{'M'} : std::vector<char>{'M', 'M'};
    // The first list is taken by value, so the append changes a copy and the lists passed in can
    // be used again.
    auto join = [](std::vector<char> a, const std::vector<char>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (m) {
        case 1:
        case 4:
        case 5: {
            const std::int32_t shape = m == 1 ? 0 : m == 4 ? 4 : 6;
            // These configurations test the tank shape first, so another shape ends the question
            // after a single read.
            if (s.tank != shape) return {'T'};
            return join({'T'}, notSolidTest);
        }
        case 2:
        // Here the medium comes first and a solid ends the question. One tank read then covers
        // both accepted shapes.
        case 3: return solid ? notSolidTest : join(notSolidTest, {'T'});
        case 6: {
            // The order is medium, process, tank. A conveyor ends the question before the tank
            // shape is read; otherwise one tank read covers all five accepted shapes.
            if (!solid) return solidTest;
            if (s.process == 7) return join(solidTest, {'P'});
            return join(solidTest, {'P', 'T'});
        }
        case 7: return solid ? join(solidTest, {'P'}) : solidTest;
        case 8:
        case 9: {
            // Tank 6 belongs to configuration 8 and tank 0 to 9. A matching shape with medium 3
            // gives T, M, M, P, the longest sequence in this function, and the process is read
            // once whether or not it is the conveyor.
            if (s.tank != (m == 8 ? 6 : 0)) return {'T'};
            return solid ? join(join({'T'}, solidTest), {'P'}) : join({'T'}, solidTest);
        }
    }
    return {};
}

TEST_F(HelperValidityTest, TankSetupHelpersOfEveryChannelFollowTheSelectedSensorsSettings) {
    // Tank 1 is a shape that no configuration names, and among the processes only 7 makes a
    // difference, so the other values check that nothing else is treated as special.
    const std::vector<std::int32_t> tanks = {0, 20, 2, 3, 4, 5, 6, 1};
    const std::vector<std::int32_t> media = {0, 1, 2, 3, 4, 5};
    const std::vector<std::int32_t> processes = {0, 5, 6, 7, 8, 9};
    set(kLevelBlocks, 6);
    set(kSensorBlocks, 6);
    // Each channel selects another sensor, half of them through the debug input.
    auto sensorOf = [](std::int32_t k) { return 11 - k; };
    // Channel k selects sensor 11 - k, which never equals k, so a helper that used its own channel
    // number would read the wrong IDs. Odd channels store the plain code and even channels the
    // debug code; both must lead to the same settings.
    for (std::int32_t k = 1; k <= 10; ++k)
        set(selectedInput(k), k % 2 ? sensorCode(sensorOf(k)) : debugCode(sensorOf(k)));
    std::size_t questions = 0;
    std::vector<int> validPerCombination;
    for (const std::int32_t tank : tanks) {
        for (const std::int32_t medium : media) {
            for (const std::int32_t process : processes) {
                const Members s{tank, medium, process};
                // All ten sensors get the same settings, so the answer alone cannot show which
                // sensor was used. The comparison of the read IDs further down does that.
                for (std::int32_t n = 1; n <= 10; ++n) {
                    set(tankShape(n), tank);
                    set(mediumProperty(n), medium);
                    set(processCondition(n), process);
                }
                for (std::int32_t k = 1; k <= 10; ++k) {
                    const std::int32_t n = sensorOf(k);
                    int valid = 0;
                    for (int m = 1; m <= 9; ++m) {
                        const std::int32_t helper =
                            id("parDVPBasicSetup3_" + std::to_string(m) + "_I" + std::to_string(k));
                        const std::string what = std::string(catalogue::item(helper).name) +
                                                 " tank=" + std::to_string(tank) + " medium=" + std::to_string(medium) +
                                                 " process=" + std::to_string(process);
                        const bool answer = variableValid(helper);
                        EXPECT_EQ(answer, setupMatches(m, s)) << what;
                        valid += answer;
                        // Three guard reads come first. Each member then adds two: the selected
                        // input again, and the member's own value.
                        std::vector<std::int32_t> reads = {kLevelBlocks, kSensorBlocks, selectedInput(k)};
                        for (const char member : membersRead(m, s)) {
                            reads.push_back(selectedInput(k));
                            reads.push_back(member == 'T'   ? tankShape(n)
                                            : member == 'M' ? mediumProperty(n)
                                                            : processCondition(n));
                        }
                        EXPECT_EQ(valuesRead(), reads) << what;
                        // Each member read looks up the selected input in the instance array once.
                        // For configuration 8 with tank 6, medium 3 and process 6 there are 3 + 4
                        // * 2 = 11 value reads and so (11 - 3) / 2 = 4 lookups.
                        EXPECT_EQ(callsStartingWith("getArrayElement(7, 7645 variable_array_DynamicInstanz_L, " +
                                                    std::to_string(k % 2 ? sensorCode(n) : debugCode(n)) + ")"),
                                  (reads.size() - 3) / 2)
                            << what;
                        expectModelAskedBeforeEveryQuery(what);
                        ++questions;
                    }
                    // Exactly one configuration for an enumerated tank shape, whatever medium and process;
                    // with a tank shape without an enumerator only the conveyor belt's can hold.
                    if (tank != 1) {
                        EXPECT_EQ(valid, 1) << k << " " << tank << " " << medium << " " << process;
                    } else {
                        EXPECT_EQ(valid, (medium == 2 || medium == 3) && process == 7 ? 1 : 0);
                    }
                }
            }
        }
    }
    EXPECT_EQ(questions, 90u * 8u * 6u * 6u);
}

TEST_F(HelperValidityTest, TankSetupGuardsAndSelectedInput) {
    set(tankShape(1), 0);  // with a sensor selected and the guards passed, configuration 1 holds
    // The level count is tested before the sensor count, and both before the selected input. With
    // 6 level and 5 sensor blocks, channels from 6 pass the first guard and stop at the second,
    // hence two reads, while channels up to 5 make all three.
    struct Case {
        std::int32_t levelBlocks, sensorBlocks, selected;
        bool channelsUpTo5, channelsFrom6;   // whether configuration 1 holds
        std::size_t readsUpTo5, readsFrom6;  // plain reads before any member read
    };
    // clang-format off
    const std::vector<Case> cases = {
        {0, 10, 3495, false, false, 1, 1},  {1, 0, 3495, false, false, 2, 1},  {1, 1, 3495, true, false, 3, 1},
        {5, 5, 3495, true, false, 3, 1},    {6, 5, 3495, true, false, 3, 2},   {6, 6, 3495, true, true, 3, 3},
        {10, 10, 3497, true, true, 3, 3},   {10, 10, 0, false, false, 3, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        set(kLevelBlocks, c.levelBlocks);
        set(kSensorBlocks, c.sensorBlocks);
        for (std::int32_t k = 1; k <= 10; ++k) set(selectedInput(k), c.selected);
        for (std::int32_t k = 1; k <= 10; ++k) {
            for (int m = 1; m <= 9; ++m) {
                const std::int32_t helper = id("parDVPBasicSetup3_" + std::to_string(m) + "_I" + std::to_string(k));
                const bool prefix = k <= 5 ? c.channelsUpTo5 : c.channelsFrom6;
                const std::string what = std::string(catalogue::item(helper).name) + " " +
                                         std::to_string(c.levelBlocks) + "/" + std::to_string(c.sensorBlocks) + "/" +
                                         std::to_string(c.selected);
                EXPECT_EQ(variableValid(helper), prefix && m == 1) << what;
                const std::vector<std::int32_t> reads = valuesRead();
                const std::size_t plain = k <= 5 ? c.readsUpTo5 : c.readsFrom6;
                const std::vector<std::int32_t> all = {kLevelBlocks, kSensorBlocks, selectedInput(k)};
                // This must hold before the next check takes the first reads of the list. Being
                // fatal, it ends the whole test, not just this helper.
                ASSERT_GE(reads.size(), plain) << what;
                EXPECT_EQ(traces::firstOf(reads, plain), traces::firstOf(all, plain)) << what;
                // With a failed guard the guard reads are the whole list: no member may be read.
                // With the guards passed, further reads follow, and their order is left to the
                // other tests.
                if (!prefix) {
                    EXPECT_EQ(reads.size(), plain) << what;
                }
            }
        }
    }
}

TEST_F(HelperValidityTest, AMemberReadWalksTheWholePathAgainEachTime) {
    // Channel 1 selects sensor 3's debug input; configuration 8 with a solid>4mm medium reads the
    // tank shape, the medium twice and the process condition.
    set(kLevelBlocks, 1);
    set(kSensorBlocks, 1);
    set(selectedInput(1), debugCode(3));
    set(tankShape(3), 6);
    set(mediumProperty(3), 3);
    set(processCondition(3), 6);
    EXPECT_TRUE(variableValid(id("parDVPBasicSetup3_8_I1")));
    // One member read makes six queries with a getModel before each: selected input, array
    // element, dereference, object, member, value. The selected value 4097 is debugCode(3), and
    // the keys POS26 to POS28 lead to the tank shape, medium and process of sensor 3.
    auto memberRead = [](const std::string& key, const std::string& variable) {
        return std::vector<std::string>{
            "getModel()", "getValue(7, 8362 LESelectSensorInput_1)",
            "getModel()", "getArrayElement(7, 7645 variable_array_DynamicInstanz_L, 4097)",
            "getModel()", "dereference(7, 7659 var_collection_SensorInputList0_Sensor3Debug)",
            "getModel()", "getObject(7, 7659 var_collection_SensorInputList0_Sensor3Debug)",
            "getModel()", "getMember(7, 7659 var_collection_SensorInputList0_Sensor3Debug, " + key + ")",
            "getModel()", "getValue(7, " + variable + ")",
        };
    };
    // clang-format off
    const std::vector<std::string> expected = BuiltModuleTest::concat({
        {"getModel()", "getValue(7, 8157 RBActualNumberOfLEBlocks)", "getModel()", "getValue(7, 8151 RBActualNumberOfUSBlocks)",
         "getModel()", "getValue(7, 8362 LESelectSensorInput_1)"},
        memberRead("POS26", "8616 USTankShapeWithOpenLevel_3"),
        memberRead("POS27", "8617 USMediumProperty_3"),
        memberRead("POS27", "8617 USMediumProperty_3"),
        memberRead("POS28", "8618 USProcessCondLiquidSolid_3"),
    });
    // clang-format on
    EXPECT_EQ(host.log().calls(), expected);
}

TEST_F(HelperValidityTest, ASelectedInputThatNamesNoListLeavesEveryTankSetupInvalid) {
    set(kLevelBlocks, 10);
    set(kSensorBlocks, 10);
    set(selectedInput(2), 1234);  // no element of the instance array
    // The guards pass, since 1234 is not zero, so each helper gets as far as the array lookup. A
    // lookup that finds nothing must end in a plain invalid answer.
    for (int m = 1; m <= 9; ++m) {
        const std::int32_t helper = id("parDVPBasicSetup3_" + std::to_string(m) + "_I2");
        EXPECT_FALSE(variableValid(helper)) << m;
        EXPECT_EQ(callsStartingWith("dereference("), 0u) << m;  // nothing missing is used
    }
}

TEST_F(HelperValidityTest, AHostFaultAnywhereAlongTheLongestQuestionPassesToTheCaller) {
    set(kLevelBlocks, 6);
    set(kSensorBlocks, 6);
    set(selectedInput(9), sensorCode(4));
    set(tankShape(4), 0);
    set(mediumProperty(4), 3);
    set(processCondition(4), 0);
    const std::int32_t helper = id("parDVPBasicSetup3_9_I9");
    EXPECT_TRUE(variableValid(helper));
    const std::size_t calls = host.log().calls().size();
    // Three guard reads plus four member reads (tank, medium twice, process) of six queries each
    // make 27, and the getModel before each query doubles that to 54.
    EXPECT_EQ(calls, 2u * 27u);
    // The fault is moved through each of the 54 positions, from the first getModel to the last
    // value read, so a handler added at one step that swallowed the fault would be noticed. A new
    // item is used for each attempt.
    for (std::size_t n = 1; n <= calls; ++n) {
        const std::unique_ptr<CDDObject> item = fresh(helper);
        host.log().clear();
        host.log().failAtCall(n);
        EXPECT_THROW(calculation.calculateVariableValidity(kContext, item.get()), HostFault) << n;
    }
}

// --- pardAnalogInput_Ik_m -------------------------------------------------------------------------

TEST_F(HelperValidityTest, AnalogInputHelpersFollowTheirInputsCalculationBlockSource) {
    // clang-format off
    const std::array<std::vector<std::int32_t>, 6> groups = {{
        {}, {},
        {10895, 10995, 11095},                // sums of five
        {11195, 11295, 11395},                // averages of five
        {11545, 11695, 11845, 11995, 12145},  // sums of ten
        {12295, 12445, 12595, 12745, 12895},  // averages of ten
    }};
    // clang-format on
    std::vector<std::int32_t> sources = {0, 6496, 9196, 3495, 3496, 10896, 11546, 12896};
    // groups is indexed by the helper's member number, so entries 0 and 1 stay empty. The fixed
    // sources include 10896, 11546 and 12896, each one above a block of a group, to catch
    // comparisons that are not exact.
    for (int m = 2; m <= 5; ++m) sources.insert(sources.end(), groups[m].begin(), groups[m].end());
    for (const std::int32_t source : sources) {
        for (std::int32_t k = 1; k <= 20; ++k) {
            set(analogInputSource(k), source);
            // The neighbour's source must not matter.
            if (k < 20) set(analogInputSource(k + 1), 10895);
            // Input k + 1 was just given 10895, which belongs to group 2, so a helper reading its
            // neighbour would answer wrongly for sources outside that group. The next pass of the
            // k loop overwrites it.
            for (int m = 1; m <= 5; ++m) {
                const std::int32_t helper = id("pardAnalogInput_I" + std::to_string(k) + "_" + std::to_string(m));
                const std::string what =
                    std::string(catalogue::item(helper).name) + " source=" + std::to_string(source);
                // Member 1 has no condition: it is valid for any source and the host log stays
                // empty.
                if (m == 1) {
                    EXPECT_TRUE(variableValid(helper)) << what;
                    EXPECT_TRUE(host.log().calls().empty()) << what;
                    continue;
                }
                const auto& group = groups[m];
                const auto found = std::find(group.begin(), group.end(), source);
                EXPECT_EQ(variableValid(helper), found != group.end()) << what;
                // Each comparison makes its own read and the first match ends the question. Source
                // 11295 is second in group 3 and takes two reads there, while group 2 reads it
                // three times and answers invalid.
                const std::size_t reads =
                    found != group.end() ? static_cast<std::size_t>(found - group.begin()) + 1 : group.size();
                EXPECT_EQ(valuesRead(), std::vector<std::int32_t>(reads, analogInputSource(k))) << what;
                expectModelAskedBeforeEveryQuery(what);
            }
        }
    }
}

// --- Block counts ---------------------------------------------------------------------------------

TEST_F(HelperValidityTest, BlockCountHelpers) {
    struct Helper {
        const char* name;
        std::int32_t count;
        // A lambda without captures converts to this plain function pointer, so the conditions in
        // the table must not capture anything.
        bool (*holds)(std::int32_t);
    };
    const std::vector<Helper> helpers = {
        {"par_Block_LE_I10", kLevelBlocks, [](std::int32_t n) { return n == 10; }},
        {"par_Block_US_I10", kSensorBlocks, [](std::int32_t n) { return n == 10; }},
        {"pardSensManageSens1_I5", kSensorBlocks, [](std::int32_t n) { return n >= 5; }},
        {"pardSensManageSens1_I10", kSensorBlocks, [](std::int32_t n) { return n >= 10; }},
    };
    // The counts 11 and 255 separate the helpers that want exactly 10 from those that want at
    // least 10. Both counts vary independently, so a helper that used the other count would give a
    // wrong answer.
    for (const std::int32_t levelBlocks : {0, 4, 5, 9, 10, 11, 255}) {
        for (const std::int32_t sensorBlocks : {0, 4, 5, 9, 10, 11, 255}) {
            set(kLevelBlocks, levelBlocks);
            set(kSensorBlocks, sensorBlocks);
            for (const Helper& h : helpers) {
                const std::int32_t n = h.count == kLevelBlocks ? levelBlocks : sensorBlocks;
                EXPECT_EQ(variableValid(id(h.name)), h.holds(n)) << h.name << " " << levelBlocks << "/" << sensorBlocks;
                EXPECT_EQ(valuesRead(), std::vector<std::int32_t>{h.count}) << h.name;
            }
        }
    }
}

// --- Display settings -----------------------------------------------------------------------------

// The display inputs that count in a display mode.
std::int32_t inputsCounting(std::int32_t mode) {
    switch (mode) {
        case 30230: return 1;
        case 30232:
        case 30234: return 10;
        case 30233: return 6;
        case 30235: return 0;
        // Mode 30231 and values outside the list, such as 0, fall here and count two inputs.
        default: return 2;
    }
}

TEST_F(HelperValidityTest, WideDisplayModeHelperReadsTheModeOnce) {
    // Modes 0 and 30236 are outside the listed range and must be invalid. The single read shows
    // that one value serves all three comparisons.
    for (const std::int32_t mode : {30230, 30231, 30232, 30233, 30234, 30235, 0, 30236}) {
        set(kDisplayMode, mode);
        EXPECT_EQ(variableValid(id("pardDisplaySettings2")), mode == 30232 || mode == 30233 || mode == 30234) << mode;
        EXPECT_EQ(valuesRead(), std::vector<std::int32_t>{kDisplayMode}) << mode;
    }
}

TEST_F(HelperValidityTest, DisplayBlockHelpersFollowTheInputsThatCountInTheMode) {
    // pardDisplaySettingsN and the calculation block it stands for.
    // clang-format off
    const std::vector<std::pair<int, std::int32_t>> blocks = {
        {4, 11545}, {5, 11695}, {6, 11845}, {7, 11995}, {8, 12145}, {9, 10895}, {10, 10995}, {11, 11095},
        {12, 12295}, {13, 12445}, {14, 12595}, {15, 12745}, {16, 12895}, {17, 11195}, {18, 11295}, {19, 11395},
    };
    // clang-format on
    for (const auto& [number, block] : blocks) {
        const std::int32_t helper = id("pardDisplaySettings" + std::to_string(number));
        for (const std::int32_t mode : {30230, 30231, 30232, 30233, 30234, 30235, 0}) {
            set(kDisplayMode, mode);
            for (std::int32_t at = 0; at <= 10; ++at) {  // 0: on no input
                // The other inputs hold the block's ID plus one, a near miss, so only an exact
                // match can make the helper valid.
                for (std::int32_t n = 1; n <= 10; ++n) set(displayInput(n), n == at ? block : block + 1);
                // In mode 30233 six inputs count: the block on input 6 is found, on input 7 it is
                // not.
                const bool expected = at >= 1 && at <= inputsCounting(mode);
                const std::string what = std::string(catalogue::item(helper).name) + " mode=" + std::to_string(mode) +
                                         " at=" + std::to_string(at);
                EXPECT_EQ(variableValid(helper), expected) << what;
                // Inputs are read in order up to the match or the last that counts, and none beyond.
                std::vector<std::int32_t> inputs;
                // Reads of the mode are filtered out here, because their number depends on the
                // mode; the next test checks them.
                for (const std::int32_t read : valuesRead())
                    if (read != kDisplayMode) inputs.push_back(read);
                const std::int32_t last = expected ? at : inputsCounting(mode);
                std::vector<std::int32_t> expectedInputs;
                for (std::int32_t n = 1; n <= last; ++n) expectedInputs.push_back(displayInput(n));
                EXPECT_EQ(inputs, expectedInputs) << what;
                expectModelAskedBeforeEveryQuery(what);
            }
        }
    }
}

TEST_F(HelperValidityTest, DisplayBlockHelperReadsTheModeAgainAtEachGate) {
    const std::int32_t helper = id("pardDisplaySettings4");  // sum 1 of ten inputs
    const std::int32_t block = 11545;
    // reads covers mode and input reads together. The mode is read anew for each comparison: once
    // before input 1, once before input 2, up to three times before input 3 and up to twice before
    // input 7. Mode 30233 with the block on input 7 gives 1 + 1 + 1 + 1 + 1 + 4 + 2 = 11 reads and
    // fails at the last gate.
    struct Case {
        std::int32_t mode;
        std::int32_t at;  // 0: on no input
        bool valid;
        std::size_t reads;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {30235, 1, false, 1},  {30230, 2, false, 3}, {30231, 2, true, 4},  {30233, 6, true, 9},
        {30233, 7, false, 11}, {30234, 10, true, 15}, {30232, 10, true, 17}, {0, 3, false, 7},
        {0, 1, true, 2},       {30232, 0, false, 17},
    };
    // clang-format on
    for (const Case& c : cases) {
        set(kDisplayMode, c.mode);
        for (std::int32_t n = 1; n <= 10; ++n) set(displayInput(n), n == c.at ? block : 0);
        EXPECT_EQ(variableValid(helper), c.valid) << c.mode << " " << c.at;
        EXPECT_EQ(valueReads(), c.reads) << c.mode << " " << c.at;
    }
    // The order of the mode reads between the inputs, for mode 30232 and the block on input 10.
    set(kDisplayMode, 30232);
    for (std::int32_t n = 1; n <= 10; ++n) set(displayInput(n), n == 10 ? block : 0);
    variableValid(helper);
    const std::int32_t M = kDisplayMode;
    // Mode 30232 takes three comparisons to pass the gate before input 3 and two before input 7.
    // Together with the two single reads that makes 7 mode reads and 10 input reads, the 17 of the
    // table above.
    EXPECT_EQ(valuesRead(),
              (std::vector<std::int32_t>{M, displayInput(1), M, displayInput(2), M, M, M, displayInput(3),
                                         displayInput(4), displayInput(5), displayInput(6), M, M, displayInput(7),
                                         displayInput(8), displayInput(9), displayInput(10)}));
}

// --- Which helpers have a condition ---------------------------------------------------------------

TEST_F(HelperValidityTest, OnlyTheFirstMemberOfEachAnalogInputIsValidWithoutAsking) {
    set(kLevelBlocks, 0);
    set(kSensorBlocks, 0);
    set(kDisplayMode, 30235);
    std::size_t withoutQuestion = 0;
    // The range holds 281 IDs, as many as the helpers asked in the tests above: 70 + 90 + 100 + 4
    // + 17. A helper added to the range without a condition changes the count checked at the end.
    for (std::int32_t helper = 7797; helper <= 8077; ++helper) {
        const bool answer = variableValid(helper);
        if (host.log().calls().empty()) {
            ++withoutQuestion;
            EXPECT_TRUE(answer);
            const std::string name = catalogue::item(helper).name;
            const std::string prefix = "pardAnalogInput_I";
            const std::size_t end = name.find_first_not_of("0123456789", prefix.size());
            // The name must be the prefix, at least one digit and then exactly "_1", so "_10"
            // would not pass. The test against npos comes before compare, which would throw on
            // such a position.
            EXPECT_TRUE(name.rfind(prefix, 0) == 0 && end != prefix.size() && end != std::string::npos &&
                        name.compare(end, std::string::npos, "_1") == 0)
                << name;
        }
    }
    // One unconditional helper for each of the 20 analog inputs.
    EXPECT_EQ(withoutQuestion, 20u);
}

}  // namespace
