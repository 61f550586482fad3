// The twelve menus, the refresh relation and the alarm-hysteresis check method of the analog-input
// blocks, on the first, a middle and the last block (1, 11, 20).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/texts.h"
#include "tests/support/traces.h"

namespace {

constexpr std::int32_t kBlocks[] = {1, 11, 20};
constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;

// The ID of the item at `offset` in block k.
constexpr std::int32_t idOf(std::int32_t k, std::int32_t offset) { return 60 + 80 * (k - 1) + offset; }

// Two digits are written even below 10, so block 1 ends in "01". The text before them is 15
// characters long, and the tests below rely on that when they take the number with substr(15); a
// change of the prefix must change them too.
std::string blockLabel(std::int32_t k) {
    return std::string("Analog Input-  ") + static_cast<char>('0' + k / 10) + static_cast<char>('0' + k % 10);
}

// One menu entry as the host sees it: the item's offset in the block and whether it is read-only.
struct Shown {
    std::int32_t offset;
    bool readOnly;
    // Comparing vectors of entries needs this. It makes the order of a menu's entries part of what
    // is tested, not just their presence.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints a failed comparison as,
// say, {39, read-only} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.offset << (s.readOnly ? ", read-only}" : "}");
}

class AnalogInputMenusTest : public BuiltModuleTest {
protected:
    // The item with its attributes calculated; `lines` receives the library and host calls of the
    // request, in order.
    std::unique_ptr<CDDObject> calculate(std::int32_t id, std::vector<std::string>* lines = nullptr) {
        // The calls are traced before the item is taken, because the item returned is the
        // fixture's own member.
        std::vector<std::string> traced = trace(id);
        if (lines != nullptr) *lines = std::move(traced);
        // The caller becomes the owner and the fixture's pointer is left empty. A member is not
        // moved implicitly on return, hence the explicit move.
        return std::move(item);
    }

    // The entries of a calculated menu of block k.
    std::vector<Shown> entries(std::int32_t k, const CDDMenu& menu) {
        // The ID is turned back into an offset in block k, so an entry from a neighbouring block
        // cannot pass for the right one: item 34 of block 12, seen from block 11, comes out as
        // 114. A menu without a list gives an empty vector.
        std::vector<Shown> shown;
        const CDDMenuItemList* list = menu.getMenuItems();
        if (list == nullptr) return shown;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const CDDMenuItem& item = list->at(i);
            const std::int32_t id = item.getDefinition()->getID();
            // Qualification 3 must be unset, which is not the same as set to false.
            EXPECT_EQ(item.getQualification(3), std::nullopt);
            // An entry counts as read-only if qualification 1 is set and true; unset and false
            // both come out as not read-only.
            shown.push_back({id - idOf(k, 0), item.getQualification(1) == std::optional<bool>(true)});
        }
        return shown;
    }

    std::vector<Shown> menuEntries(std::int32_t k, std::int32_t offset) {
        // The item stays in a local variable because the menu reference passed on points into it.
        // The cast is unchecked, so the offset has to be that of a menu.
        const auto menu = calculate(idOf(k, offset));
        return entries(k, static_cast<const CDDMenu&>(*menu));
    }
};

// ---------------------------------------------------------------------------------------------
// Menus

TEST_F(AnalogInputMenusTest, MenuFormPutsAccessThenTheLabelTwiceThenTheItems) {
    std::vector<std::string> lines;
    calculate(idOf(11, 34), &lines);  // Tab_AI_11_FSafe
    // The assertion ends the test here on a wrong count, since the lines below are reached by
    // index up to 6.
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "CDDMenu::putAccess(1)");
    // The label is put twice, first empty and then with its text, and both calls are part of the
    // expected sequence.
    EXPECT_EQ(lines[1], "CDDMenu::putLabel(\"\")");
    // A search with rfind from position 0 can match at the start only, so it tests for a prefix.
    // The rest of the label, with its further languages, is left open.
    EXPECT_EQ(lines[2].rfind("CDDMenu::putLabel(\"Fail Safe Mode  |de|", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("CDDMenu::setMenuItems(", 0), 0u) << lines[3];
    EXPECT_NE(lines[4].find("AI_11_FSafeType"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("AI_11_FSafeValue"), std::string::npos) << lines[5];
    EXPECT_EQ(lines[6], "CDDObject::putAttributesAvailable(true)");
}

struct FixedMenuCase {
    const char* name;
    std::int32_t offset;
    std::vector<Shown> shown;
};

// The table is built on the first call and shared afterwards. Whether an entry is read-only
// belongs to the menu and not to the item: offset 39 is read-only in the alarm menu 74 but
// writable in the limits menu 79.
const std::vector<FixedMenuCase>& fixedMenus() {
    // clang-format off
    static const std::vector<FixedMenuCase> cases = {
        {"Tab_AI_kk_FSafe", 34, {{28, false}, {31, false}}},
        {"MenuAI_kk",
         69,
         {{1, false}, {3, false}, {6, false}, {9, false}, {34, false}, {79, false}, {11, false}, {12, false},
          {25, false}, {71, false}, {74, false}, {75, false}, {76, false}, {77, false}, {78, false}}},
        {"Menu_AI_kk_diagnostics", 72, {{1, true}, {9, true}, {65, true}}},
        {"Menu_AI_kk_alarm", 73, {{74, false}, {75, false}, {76, false}, {77, false}}},
        {"Menu_AI_kk_alarm_hi_hi", 74, {{51, false}, {39, true}, {52, false}}},
        {"Menu_AI_kk_alarm_hi", 75, {{54, false}, {42, true}, {55, false}}},
        {"Menu_AI_kk_alarm_lo", 76, {{57, false}, {45, true}, {58, false}}},
        {"Menu_AI_kk_alarm_lo_lo", 77, {{60, false}, {48, true}, {61, false}}},
        {"Menu_AI_kk_pv_scale", 78, {{15, false}, {16, false}, {19, false}, {20, false}, {21, false}, {22, false}}},
        {"Tab_AI_kk_limits", 79, {{48, false}, {45, false}, {42, false}, {39, false}, {35, false}}},
    };
    // clang-format on
    return cases;
}

TEST_F(AnalogInputMenusTest, FixedMenusListTheirOwnBlocksItemsWhateverTheLockingState) {
    for (const std::int32_t locking : {2, 4}) {
        // The same table is expected for both locking values, so a menu that began to follow the
        // locking state would fail in one of the two passes.
        host.model().setValue(kStatusLocking, CDDCommonVariant(locking));
        for (const std::int32_t k : kBlocks) {
            for (const FixedMenuCase& c : fixedMenus()) {
                const auto item = calculate(idOf(k, c.offset));
                const auto& menu = static_cast<const CDDMenu&>(*item);
                EXPECT_EQ(entries(k, menu), c.shown) << c.name << " block " << k;
                EXPECT_EQ(menu.getAccess(), std::optional<enumDDAccessType>(static_cast<enumDDAccessType>(1)))
                    << c.name;
                // No help at all is expected, as opposed to an empty text, and likewise null
                // action lists instead of empty ones.
                EXPECT_FALSE(menu.getHelp().has_value()) << c.name;
                EXPECT_EQ(menu.getPreReadActions(), nullptr);
                EXPECT_EQ(menu.getPostReadActions(), nullptr);
                EXPECT_EQ(menu.getPreWriteActions(), nullptr);
                EXPECT_EQ(menu.getPostWriteActions(), nullptr);
                // This is stricter than equal entries in both passes: even a read whose answer
                // made no difference would be caught.
                EXPECT_EQ(valueReads(), 0u) << c.name << " asks the host for nothing";
            }
        }
    }
}

TEST_F(AnalogInputMenusTest, FourMenusCarryTheBlockNumberInTheirLabel) {
    for (const std::int32_t k : kBlocks) {
        // Offset 71 is missing although it is a simulation menu as well: its label is the fixed
        // text "Simulation", checked in the next test.
        for (const std::int32_t offset : {69, 70, 72, 73}) {
            const auto item = calculate(idOf(k, offset));
            const auto& label = static_cast<const CDDMenu&>(*item).getLabel();
            // Reading the text of a label that was never put would be undefined, so the test stops
            // here first.
            ASSERT_TRUE(label.has_value());
            EXPECT_EQ(std::string(label->c_str()), blockLabel(k)) << "offset " << offset;
        }
    }
    // The expected labels above come from the helper, so one of them is checked against a literal.
    EXPECT_EQ(blockLabel(20), "Analog Input-  20");
}

TEST_F(AnalogInputMenusTest, MultiLanguageLabelsAreWindows1252Bytes) {
    // clang-format off
    const std::pair<std::int32_t, std::string> labels[] = {
        {74,
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme sup\xE9rieure  |it|Limite allarme superiore  "
         "|sp|L\xEDmite superior de alarma"},
        {71, "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |sp|Simulaci\xF3n"},
        {78, "Scaling  |de|Skalierung"},
        {79, "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
             "|sp|L\xEDmites de salida"},
    };
    // clang-format on
    for (const std::int32_t k : kBlocks) {
        // The comparison is by byte. The accented letters are written as hex escapes, which works
        // unsplit because the letters after them (r, m, n) are no hex digits; a new text with,
        // say, an e after an escape has to be split into two literals.
        for (const auto& [offset, text] : labels) {
            const auto item = calculate(idOf(k, offset));
            EXPECT_EQ(std::string(static_cast<const CDDMenu&>(*item).getLabel()->c_str()), text) << offset;
        }
    }
}

// Simulation menus: the switch first, never qualified; the rest read-only exactly while the
// switch's current value equals 0.
TEST_F(AnalogInputMenusTest, SimulationMenusFollowTheSwitchWithOneQuery) {
    // The order counts, as the lists are compared as sequences. The menu at offset 71 has the
    // first five of these entries and lacks 9, 11 and 12.
    const std::vector<std::int32_t> simulation = {63, 64, 28, 31, 6, 9, 11, 12};
    const std::vector<std::int32_t> online = {63, 64, 28, 31, 6};
    // clang-format off
    const std::pair<CDDCommonVariant, bool> switchValues[] = {
        {CDDCommonVariant(0), true},    {CDDCommonVariant(0.0), true},       {CDDCommonVariant(1), false},
        {CDDCommonVariant(2), false},   {CDDCommonVariant(-1), false},       {CDDCommonVariant("0"), false},
    };
    // clang-format on
    for (const std::int32_t k : kBlocks) {
        // Equality with 0 is numeric but does not reach into texts: 0 and 0.0 make the entries
        // read-only, while the text "0" leaves them writable, as do 1, 2 and -1.
        for (const auto& [value, readOnly] : switchValues) {
            host.model().setValue(idOf(k, 65), value);
            for (const auto& [offset, switched] : {std::pair{70, simulation}, std::pair{71, online}}) {
                // The switch stays writable even when its value is 0. Were it read-only like the
                // rest, the simulation could not be turned on from this menu.
                std::vector<Shown> expected = {{65, false}};
                for (const std::int32_t o : switched) expected.push_back({o, readOnly});
                EXPECT_EQ(menuEntries(k, offset), expected)
                    << "block " << k << " menu offset " << offset << " switch " << om_trace::format(value);
                // One read must serve all the switched entries, eight in the larger menu, so that
                // they cannot disagree about the switch.
                ASSERT_EQ(valueReads(), 1u);
                // The whole line is compared, with both ID and name. For block 11 it names ID 925,
                // from 60 + 80 * 10 + 65, and AI_11_simulation_enabled.
                EXPECT_NE(std::find(host.log().calls().begin(), host.log().calls().end(),
                                    "getValue(7, " + std::to_string(idOf(k, 65)) + " AI_" + blockLabel(k).substr(15) +
                                        "_simulation_enabled)"),
                          host.log().calls().end())
                    << ::testing::PrintToString(host.log().calls());
            }
        }
    }
}

TEST_F(AnalogInputMenusTest, SimulationMenuReadsTheSwitchAfterAddingIt) {
    // With the value 0 the entries become read-only, which makes the qualification calls looked
    // for below appear in the trace.
    host.model().setValue(idOf(11, 65), CDDCommonVariant(0));
    std::vector<std::string> lines;
    calculate(idOf(11, 70), &lines);
    const auto at = [&](const std::string& prefix) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        // A prefix that is not found gives the number of lines, which is greater than any valid
        // index.
        return lines.size();
    };
    const std::size_t firstAdd = at("CDDMenuItemList::Add(");
    // In this trace the host's calls stand among the library's and carry the prefix "host: ",
    // which the lines of host.log() do not have.
    const std::size_t query = at("host: getValue(");
    const std::size_t firstQualification = at("CDDMenuItem::putQualification(1,true)");
    // Once the qualification is known to be present, the two comparisons below also prove that the
    // other calls were found: a missing one would have the index lines.size() and could not be
    // less.
    ASSERT_LT(firstQualification, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_LT(firstAdd, query);
    EXPECT_LT(query, firstQualification);
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
}

// ---------------------------------------------------------------------------------------------
// Refresh relation

TEST_F(AnalogInputMenusTest, RefreshRelationRereadsTheStaticRevisionAfter23Changes) {
    // The 23 offsets stand in the order in which the relation adds them, and the comparison below
    // keeps that order.
    const std::vector<std::int32_t> changed = {3,  6,  25, 28, 31, 48, 45, 42, 39, 35, 60, 57,
                                               54, 51, 61, 58, 55, 52, 11, 12, 65, 63, 64};
    for (const std::int32_t k : kBlocks) {
        std::vector<std::string> lines;
        const auto item = calculate(idOf(k, 68), &lines);
        const auto& refresh = static_cast<const CDDRefresh&>(*item);
        std::vector<std::int32_t> reread, changedIds, expectedChanged;
        for (std::size_t i = 0; i < refresh.getReread()->size(); ++i)
            reread.push_back(refresh.getReread()->at(i).getID());
        for (std::size_t i = 0; i < refresh.getChanged()->size(); ++i)
            changedIds.push_back(refresh.getChanged()->at(i).getID());
        for (const std::int32_t o : changed) expectedChanged.push_back(idOf(k, o));
        // The reread set holds a single item, the one at offset 1 of the same block.
        EXPECT_EQ(reread, std::vector<std::int32_t>{idOf(k, 1)});
        EXPECT_EQ(changedIds, expectedChanged) << "block " << k;
        EXPECT_TRUE(host.log().calls().empty()) << "asks the host for nothing";
        // Each set is attached before it is filled, the reread set first.
        ASSERT_EQ(lines.size(), 1u + 1u + 1u + 23u + 1u) << ::testing::PrintToString(lines);
        // One item is added to the reread set, at index 1, so the changed set is attached at index
        // 2 and its 23 additions follow before the last line.
        EXPECT_EQ(lines[0].rfind("CDDRefresh::setReread(", 0), 0u) << lines[0];
        EXPECT_EQ(lines[2].rfind("CDDRefresh::setChanged(", 0), 0u) << lines[2];
        EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    }
    // A literal check of the ID formula on the last block: 60 + 80 * 19 + 68 = 1648.
    EXPECT_EQ(idOf(20, 68), 1648);
}

// ---------------------------------------------------------------------------------------------
// Check method: the item's attributes

TEST_F(AnalogInputMenusTest, MethodItemHasEmptyLabelAccessOneClassTwoAndIsValid) {
    for (const std::int32_t k : kBlocks) {
        std::vector<std::string> lines;
        const auto item = calculate(idOf(k, 38), &lines);
        const std::vector<std::string> expected = concat({
            {"CDDMethod::putLabel(\"\")", "CDDMethod::putAccess(1)"},
            resetClassLines("CDDMethodClass"),
            {
                "CDDMethodClass::putClassInfo(2,true)",
                "CDDMethod::putValidity(true)",
                "CDDObject::putAttributesAvailable(true)",
            },
        });
        // The complete trace is compared, so an extra call, such as a help text being put, fails
        // as surely as a missing one.
        EXPECT_EQ(lines, expected) << "block " << k;
        // The validity is asked for after the attributes were calculated. The item is lent as a
        // plain pointer and stays with the test.
        EXPECT_TRUE(calculation.calculateMethodValidity(kContext, item.get()));
    }
}

// ---------------------------------------------------------------------------------------------
// Check method: runs through the scripted runtime

class AnalogInputCheckMethodTest : public AnalogInputMenusTest {
protected:
    // These are the three values the check reads. The two inner limits, at offsets 42 and 45, play
    // no part and are not set.
    void setLimits(std::int32_t k, float hiHi, float loLo, float hyst) {
        host.model().setValue(idOf(k, 39), CDDCommonVariant(hiHi));
        host.model().setValue(idOf(k, 48), CDDCommonVariant(loLo));
        host.model().setValue(idOf(k, 35), CDDCommonVariant(hyst));
    }

    // Runs block k's check with argument 42; its calls are in host.log(), the locals it handed the
    // library in locals_.
    std::int32_t run(std::int32_t k, bool continueOnError) {
        std::vector<std::string> lines;
        const std::int32_t result = runTraced(idOf(k, 38), 42, continueOnError, lines);
        // The list is replaced on each run, so it describes the latest run alone and is empty when
        // nothing was corrected.
        locals_ = traces::only(lines, {"CVBCollection::Add("});
        return result;
    }

    // A float widened to double and cut back keeps its exact value, so the tests may compare the
    // result with ==.
    float hysteresis(std::int32_t k) { return static_cast<float>(host.model().value(idOf(k, 35)).getDouble()); }

    static std::string name(std::int32_t k, const char* suffix) { return "AI_" + blockLabel(k).substr(15) + suffix; }
    static std::string floatValue(float value) { return om_trace::format(CDDCommonVariant(value)); }

    // The three reads every check makes.
    static std::vector<std::string> reads(std::int32_t k) {
        // The order is part of the expectation: both limits first, then the hysteresis, for block
        // 1 AI_01_hi_hi_lim, AI_01_lo_lo_lim and AI_01_alarm_hys.
        return {"getFloatValue(" + name(k, "_hi_hi_lim") + ")", "getFloatValue(" + name(k, "_lo_lo_lim") + ")",
                "getFloatValue(" + name(k, "_alarm_hys") + ")"};
    }

    // The locals a correction hands over; `varId` is the ID getItemId gave.
    static std::string locals(float hiHi, float loLo, float hyst, float written, float span, std::int32_t varId) {
        // The parameter written appears as hyst_new and span as fDiff. The old value is still
        // shown as hyst, since the correction does not overwrite the local it was read into.
        return "setLocalVariables(hi_hi_lim=" + floatValue(hiHi) + ", lo_lo_lim=" + floatValue(loLo) +
               ", hyst=" + floatValue(hyst) + ", hyst_new=" + floatValue(written) + ", fDiff=" + floatValue(span) +
               ", var_id=intref:" + std::to_string(varId) + ")";
    }

    static std::string message() {
        return "displayMessage(\"" + std::string(expected_texts::kHysteresisCorrected) + "\", 0)";
    }

    std::vector<std::string> locals_;
};

struct CheckCase {
    const char* what;
    float hiHi, loLo, hyst;
    // An empty value is different from 0: with equal limits and a hysteresis of 0, the 0 is
    // written again and the message is shown.
    std::optional<float> written;  // the new hysteresis, or none when it stays
    float span;                    // handed over as fDiff with a correction
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The outcomes fit one rule: correct if the hysteresis is not 0 or more, or if it is at least the
// span. With limits 100 and 20 the span is 80, so 80 is replaced by 80 * 0.05 = 4. The form of the
// two tests matters for NaN: a NaN hysteresis fails "0 or more" and is replaced, while 1 against a
// NaN span is kept, because no comparison with NaN holds.
TEST_F(AnalogInputCheckMethodTest, CorrectsAnInvalidHysteresisToFivePercentOfTheSpan) {
    const CheckCase cases[] = {
        {"valid", 100.0f, 0.0f, 4.0f, std::nullopt, 0},
        {"zero is valid", 100.0f, 20.0f, 0.0f, std::nullopt, 0},
        {"just below the span", 100.0f, 20.0f, 79.9f, std::nullopt, 0},
        {"equal to the span", 100.0f, 20.0f, 80.0f, 4.0f, 80.0f},
        {"above the span", 100.0f, 0.0f, 150.0f, 5.0f, 100.0f},
        {"negative", 100.0f, 0.0f, -1.0f, 5.0f, 100.0f},
        {"negative, small against the span", 1000.0f, 0.0f, -0.001f, 50.0f, 1000.0f},
        {"limits reversed, valid", 0.0f, 100.0f, 50.0f, std::nullopt, 0},
        {"limits reversed, negative", -20.0f, 20.0f, -1.0f, 2.0f, 40.0f},
        {"equal limits, zero", 30.0f, 30.0f, 0.0f, 0.0f, 0.0f},
        {"span of 10, equal", 30.0f, 20.0f, 10.0f, 0.5f, 10.0f},
        {"not a number", 100.0f, 0.0f, kNaN, 5.0f, 100.0f},
        {"span not a number, hysteresis kept", kNaN, 0.0f, 1.0f, std::nullopt, 0},
        {"span not a number, negative replaced by a negated one", kNaN, 0.0f, -1.0f, -kNaN, -kNaN},
        // The first floats past each end of 0 <= hysteresis < span, and the last ones inside.
        {"the negative float nearest 0", 100.0f, 20.0f, -std::numeric_limits<float>::denorm_min(), 4.0f, 80.0f},
        {"minus zero is zero", 100.0f, 20.0f, -0.0f, std::nullopt, 0},
        {"the float just below the span", 100.0f, 20.0f, std::nextafter(80.0f, 0.0f), std::nullopt, 0},
        {"the float just above the span", 100.0f, 20.0f, std::nextafter(80.0f, 100.0f), 4.0f, 80.0f},
    };
    // An undisturbed run returns this result, whether or not it corrected anything.
    host.script().methodResult = 3;
    for (const std::int32_t k : kBlocks) {
        for (const CheckCase& c : cases) {
            // The values are set anew for each case because a correction in the case before has
            // changed the hysteresis in the model.
            setLimits(k, c.hiHi, c.loLo, c.hyst);
            EXPECT_EQ(run(k, false), 3) << c.what;
            std::vector<std::string> body = reads(k);
            // Without a correction the three reads are the whole run: no message, no locals and no
            // commit.
            if (!c.written) {
                EXPECT_TRUE(ran(body)) << c.what << ", block " << k;
                EXPECT_TRUE(locals_.empty()) << c.what;
                const float now = hysteresis(k);
                EXPECT_TRUE(now == c.hyst || (std::isnan(now) && std::isnan(c.hyst))) << c.what;
                continue;
            }
            const std::string hys = name(k, "_alarm_hys");
            // The host is asked about a failure twice, after getItemId and after displayMessage.
            // The locals are handed over between the two, before the message, and the commit comes
            // last.
            body.insert(body.end(),
                        {"putFloatValue(" + hys + ", " + floatValue(*c.written) + ")", "getItemId(" + hys + ")",
                         "lastCallFailed() -> false", locals(c.hiHi, c.loLo, c.hyst, *c.written, c.span, idOf(k, 35)),
                         message(), "lastCallFailed() -> false", "commitValues()"});
            EXPECT_TRUE(ran(body)) << c.what << ", block " << k;
            const float now = hysteresis(k);
            // NaN is unequal even to itself, so a NaN on both sides needs its own test.
            EXPECT_TRUE(now == *c.written || (std::isnan(now) && std::isnan(*c.written)))
                << c.what << ": committed " << now;
        }
    }
}

// The span's sign test is "not 0 or more": a span that is not a number is negated like a negative
// one, so the span handed over as a local and the value derived from it carry the sign bit.
TEST_F(AnalogInputCheckMethodTest, ASpanThatIsNotANumberIsNegated) {
    for (const std::int32_t k : kBlocks) {
        setLimits(k, kNaN, 0.0f, -1.0f);
        run(k, false);
        // The assertion protects the access by index below.
        ASSERT_EQ(locals_.size(), 6u) << "block " << k;
        // The text is compared because it shows the sign of a NaN, which std::isnan does not tell.
        EXPECT_EQ(locals_[3], "CVBCollection::Add(\"hyst_new\",float:-nan)") << "block " << k;
        EXPECT_EQ(locals_[4], "CVBCollection::Add(\"fDiff\",float:-nan)") << "block " << k;
    }
}

TEST_F(AnalogInputCheckMethodTest, TheNewValueIsTheFloatNearestTheDoubleProduct) {
    // The span is 0.7 and the hysteresis of 5 lies above it, so a correction takes place.
    setLimits(11, 0.7f, 0.0f, 5.0f);
    run(11, false);
    // The product is formed in double and rounded to float once. With a factor of 0.05f the factor
    // itself would be rounded first, and the result could land on a neighbouring float.
    EXPECT_EQ(hysteresis(11), static_cast<float>(static_cast<double>(0.7f) * 0.05));
}

TEST_F(AnalogInputCheckMethodTest, HandsItsSixLocalsToTheRuntimeBeforeTheMessage) {
    // A hysteresis of 90 exceeds the span of 80 and becomes 4. The variable's ID is 60 + 80 * 19 +
    // 35 = 1615.
    setLimits(20, 100.0f, 20.0f, 90.0f);
    run(20, false);
    // clang-format off
    const std::vector<std::string> expected = {
        "CVBCollection::Add(\"hi_hi_lim\",float:100)", "CVBCollection::Add(\"lo_lo_lim\",float:20)",
        "CVBCollection::Add(\"hyst\",float:90)",       "CVBCollection::Add(\"hyst_new\",float:4)",
        "CVBCollection::Add(\"fDiff\",float:80)",
        "CVBCollection::Add(\"var_id\",intref:" + std::to_string(idOf(20, 35)) + ")",
    };
    // clang-format on
    EXPECT_EQ(locals_, expected);
}

struct FailureCase {
    const char* operation;
    bool continueOnError;
    std::vector<std::string> tail;  // the runtime calls from putFloatValue on; "@" the locals and message
    // Decides both the expected result, 3 or -2, and whether the model holds the new value
    // afterwards.
    bool committed;
};

// A failure leads to abortOnError and setAbortStatus(-2) if the caller does not continue on
// errors. Otherwise the run goes on to commitValues as if nothing had failed.
TEST_F(AnalogInputCheckMethodTest, FailuresAbortUnlessTheCallerContinuesOnErrors) {
    const std::string put = "putFloatValue(AI_11_alarm_hys, float:5)";
    const std::string getId = "getItemId(AI_11_alarm_hys)";
    // clang-format off
    const FailureCase cases[] = {
        {"getItemId", false,
         {put, getId, "lastCallFailed() -> true", "abortOnError(0)", "setAbortStatus(-2)"},
         false},
        {"displayMessage", false,
         {put, getId, "lastCallFailed() -> false", "@", "lastCallFailed() -> true", "abortOnError(0)",
          "setAbortStatus(-2)"},
         false},
        {"getItemId", true,
         {put, getId, "lastCallFailed() -> true", "@", "lastCallFailed() -> false", "commitValues()"},
         true},
        {"displayMessage", true,
         {put, getId, "lastCallFailed() -> false", "@", "lastCallFailed() -> true", "commitValues()"},
         true},
    };
    // clang-format on
    host.script().methodResult = 3;
    for (const FailureCase& c : cases) {
        // The script outlives a single case, so a failure left over from the previous one would
        // strike again in this one.
        host.script().failures.clear();
        host.script().fail(c.operation);
        // A hysteresis of -1 forces a correction in all four cases, since the calls made to fail
        // are not reached without one. The new value is 5 percent of 100, which is 5.
        setLimits(11, 100.0f, 0.0f, -1.0f);
        const std::int32_t result = run(11, c.continueOnError);
        const std::string what = std::string(c.operation) + (c.continueOnError ? " continuing" : " aborting");
        // A failed getItemId hands on the ID 0 it answered.
        const std::int32_t varId = std::string(c.operation) == "getItemId" ? 0 : idOf(11, 35);
        std::vector<std::string> body = reads(11);
        for (const std::string& line : c.tail) {
            // The mark stands for two calls, whose text depends on the variable's ID and so cannot
            // be fixed in the table.
            if (line == "@") {
                body.push_back(locals(100.0f, 0.0f, -1.0f, 5.0f, 100.0f, varId));
                body.push_back(message());
            } else {
                body.push_back(line);
            }
        }
        EXPECT_TRUE(ran(body)) << what;
        EXPECT_EQ(result, c.committed ? 3 : -2) << what;
        // An aborted run leaves -1 in the model although putFloatValue was already called: the put
        // value gets there with commitValues.
        EXPECT_EQ(hysteresis(11), c.committed ? 5.0f : -1.0f) << what;
    }
}

TEST_F(AnalogInputCheckMethodTest, AFailedItemIdIsHandedOnWhenContinuing) {
    host.script().fail("getItemId");
    // The hysteresis equals the span of 100, which is already enough for a correction, so
    // getItemId is called.
    setLimits(1, 100.0f, 0.0f, 100.0f);
    run(1, true);
    // An empty vector has no last element, so the count is settled before back() is used.
    ASSERT_EQ(locals_.size(), 6u);
    EXPECT_EQ(locals_.back(), "CVBCollection::Add(\"var_id\",intref:0)");
}

TEST_F(AnalogInputCheckMethodTest, EveryBlocksEntryRunsItsOwnCheck) {
    // All 20 blocks are run here, not just the three samples. The names and IDs differ from block
    // to block, so an entry tied to another block's check would show that block's names in its
    // calls.
    for (std::int32_t k = 1; k <= 20; ++k) {
        setLimits(k, 50.0f, 0.0f, 60.0f);
        run(k, false);
        const std::string hys = name(k, "_alarm_hys");
        std::vector<std::string> body = reads(k);
        // The span is 50 and the hysteresis of 60 lies above it, so 2.5 is written in each block.
        body.insert(body.end(), {"putFloatValue(" + hys + ", float:2.5)", "getItemId(" + hys + ")",
                                 "lastCallFailed() -> false", locals(50.0f, 0.0f, 60.0f, 2.5f, 50.0f, idOf(k, 35)),
                                 message(), "lastCallFailed() -> false", "commitValues()"});
        EXPECT_TRUE(ran(body)) << "block " << k;
        // The trace shows what was asked of the runtime; this shows that the value arrived in the
        // block's own item.
        EXPECT_EQ(hysteresis(k), 2.5f) << "block " << k;
    }
}

}  // namespace
