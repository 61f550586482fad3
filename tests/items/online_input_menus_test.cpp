// The online analog-input block menus and the PROFIBUS DP menu, against the reference host.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kProfibusDP = ids::grpProfibusDP_MENU;

constexpr std::int32_t menuOf(std::int32_t k) { return 10287 + k; }      // grpAnalogInput_Ik_MENU
constexpr std::int32_t inputSource(std::int32_t k) { return 7521 + k; }  // AIInputSource_k

class OnlineInputMenusTest : public BuiltModuleTest {
protected:
    MenuEntries entries(std::int32_t id) { return menuEntries(id); }
    std::string label() const { return text(static_cast<const CDDMenu&>(*item).getLabel()); }
    std::int32_t access() const {
        return static_cast<std::int32_t>(static_cast<const CDDMenu&>(*item).getAccess().value());
    }
};

// ---------------------------------------------------------------------------------------------
// Analog-input block menus

// The block items of block k, then the given switches, all with one qualification.
MenuEntries blockMenu(std::int32_t k, const std::vector<std::int32_t>& switches, std::int32_t q) {
    std::vector<std::int32_t> ids = {inputSource(k), 7564 + k, 7584 + k};
    ids.insert(ids.end(), switches.begin(), switches.end());
    return entriesOf(ids, q);
}

// Every case of the selection, plus sources that name no calculation block: the switches listed
// are those of the block the code names, whatever the analog-input block.
TEST_F(OnlineInputMenusTest, AnalogInputMenusListTheSwitchesOfTheSelectedCalculationBlock) {
    struct Case {
        std::int32_t code;
        std::vector<std::int32_t> switches;
    };
    const std::vector<Case> cases = {
        {10895, {7667, 7673, 7679, 7685, 7691}},  // SVInput1Enable_1 .. SVInput5Enable_1
        {10995, {7669, 7675, 7681, 7687, 7693}},
        {11095, {7671, 7677, 7683, 7689, 7695}},
        {11195, {7668, 7674, 7680, 7686, 7692}},  // AVInput1Enable_1 ..
        {11295, {7670, 7676, 7682, 7688, 7694}},
        {11395, {7672, 7678, 7684, 7690, 7696}},
        {11545, {7697, 7707, 7717, 7727, 7737, 7747, 7757, 7767, 7777, 7787}},  // SXInput1Enable_1 ..
        {11695, {7699, 7709, 7719, 7729, 7739, 7749, 7759, 7769, 7779, 7789}},
        {11845, {7701, 7711, 7721, 7731, 7741, 7751, 7761, 7771, 7781, 7791}},
        {11995, {7703, 7713, 7723, 7733, 7743, 7753, 7763, 7773, 7783, 7793}},
        {12145, {7705, 7715, 7725, 7735, 7745, 7755, 7765, 7775, 7785, 7795}},
        {12295, {7698, 7708, 7718, 7728, 7738, 7748, 7758, 7768, 7778, 7788}},  // AXInput1Enable_1 ..
        {12445, {7700, 7710, 7720, 7730, 7740, 7750, 7760, 7770, 7780, 7790}},
        {12595, {7702, 7712, 7722, 7732, 7742, 7752, 7762, 7772, 7782, 7792}},
        {12745, {7704, 7714, 7724, 7734, 7744, 7754, 7764, 7774, 7784, 7794}},
        {12895, {7706, 7716, 7726, 7736, 7746, 7756, 7766, 7776, 7786, 7796}},
        {6496, {}},   // level 1
        {0, {}},      // none
        {3495, {}},   // a sensor distance
        {10900, {}},  // between two codes
        {12896, {}},
    };
    set(kStatusLocking, CDDCommonVariant(3));
    for (const std::int32_t k : {1, 7, 20}) {
        for (const Case& c : cases) {
            set(inputSource(k), CDDCommonVariant(c.code));
            EXPECT_EQ(entries(menuOf(k)), blockMenu(k, c.switches, 0)) << "block " << k << " code " << c.code;
            EXPECT_EQ(valueReads(), 3u) << "block " << k << " code " << c.code;  // status twice, source once
        }
    }
}

// The lock block covers every item, switches included; the status is read once below 3.
TEST_F(OnlineInputMenusTest, AnalogInputMenusLockEveryItemOutsideTheUnlockedStates) {
    const std::vector<std::int32_t> axBlock5 = {7706, 7716, 7726, 7736, 7746, 7756, 7766, 7776, 7786, 7796};
    for (const std::int32_t status : {0, 2, 3, 4, 5, 6, 12, 14}) {
        set(kStatusLocking, CDDCommonVariant(status));
        for (const std::int32_t k : {1, 20}) {
            set(inputSource(k), CDDCommonVariant(12895));
            EXPECT_EQ(entries(menuOf(k)), blockMenu(k, axBlock5, isLocked(status) ? 1 : 0))
                << k << " status " << status;
            EXPECT_EQ(valueReads(), status < 3 ? 2u : 3u) << k << " status " << status;
        }
    }
}

TEST_F(OnlineInputMenusTest, AnalogInputMenusAreLabelledWithTheirBlockNumber) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {1, "|en|analog input 1|de|Analog Eingang 1"},
        {9, "|en|analog input 9|de|Analog Eingang 9"},
        {10, "|en|analog input 10|de|Analog Eingang 10"},
        {20, "|en|analog input 20|de|Analog Eingang 20"},
    };
    for (const auto& [k, expected] : cases) {
        entries(menuOf(k));
        EXPECT_EQ(label(), expected) << k;
        EXPECT_EQ(access(), 0) << k;
    }
}

// The recorded lines of appending item `id` (named `name`) with qualification `q` (0 for none).
std::vector<std::string> added(std::int32_t id, const std::string& name, std::int32_t q) {
    std::vector<std::string> lines;
    if (q != 0) lines.push_back("CDDMenuItem::putQualification(" + std::to_string(q) + ",true)");
    lines.push_back("CDDMenuItemList::Add(item(def(" + std::to_string(id) + ",\"" + name + "\",0)),-1,-1)");
    return lines;
}

// Label twice (empty first), then access, the new list, the lock condition, the three block
// items, one read of the source, the switches of the first equal code, and availability last.
TEST_F(OnlineInputMenusTest, AnalogInputMenuStepsComeInTheFrameOrder) {
    set(kStatusLocking, CDDCommonVariant(0));
    set(inputSource(1), CDDCommonVariant(10995));  // the second case: SVInputNEnable_2
    // clang-format off
    std::vector<std::string> expected = {
        "CDDMenu::putLabel(\"\")",
        "CDDMenu::putLabel(\"|en|analog input 1|de|Analog Eingang 1\")",
        "CDDMenu::putAccess(0)",
        "CDDMenu::setMenuItems(CDDMenuItemList[0])",
        "host: getModel()",
        "host: getValue(7, 8088 RBStatusLocking)",
    };
    // clang-format on
    auto append = [&](const std::vector<std::string>& lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    append(added(7522, "AIInputSource_1", 1));
    append(added(7565, "AIOutValue_AIOut_1", 1));
    append(added(7585, "AIOutStatus_AIOut_1", 1));
    append({"host: getModel()", "host: getValue(7, 7522 AIInputSource_1)"});
    for (std::int32_t n = 1; n <= 5; ++n)
        append(added(7669 + 6 * (n - 1), "SVInput" + std::to_string(n) + "Enable_2", 1));
    append({"CDDObject::putAttributesAvailable(true)"});
    EXPECT_EQ(trace(menuOf(1)), expected);
}

// ---------------------------------------------------------------------------------------------
// PROFIBUS DP menu

TEST_F(OnlineInputMenusTest, ProfibusMenuLocksItsThreeItemsOutsideTheUnlockedStates) {
    for (const std::int32_t status : {0, 1, 2, 3, 4, 5, 6, 12, 14}) {
        set(kStatusLocking, CDDCommonVariant(status));
        EXPECT_EQ(entries(kProfibusDP), entriesOf({7409, 7408, 7411}, isLocked(status) ? 1 : 0)) << status;
        EXPECT_EQ(valueReads(), status < 3 ? 1u : 2u) << status;
    }
}

// Unlocked: two reads of the status, the three items without a qualification.
TEST_F(OnlineInputMenusTest, ProfibusMenuStepsComeInTheFrameOrder) {
    set(kStatusLocking, CDDCommonVariant(4));
    // clang-format off
    std::vector<std::string> expected = {
        "CDDMenu::putLabel(\"\")",
        "CDDMenu::putLabel(\"Profibus DP|de|Profibus DP\")",
        "CDDMenu::putAccess(0)",
        "CDDMenu::setMenuItems(CDDMenuItemList[0])",
        "host: getModel()",
        "host: getValue(7, 8088 RBStatusLocking)",
        "host: getModel()",
        "host: getValue(7, 8088 RBStatusLocking)",
    };
    // clang-format on
    for (const auto& [id, name] : std::vector<std::pair<std::int32_t, std::string>>{
             {7409, "RBPAProfileRevision"}, {7408, "RBDeviceBusAddress"}, {7411, "RBIdentNumberSelector"}}) {
        const std::vector<std::string> lines = added(id, name, 0);
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    expected.push_back("CDDObject::putAttributesAvailable(true)");
    EXPECT_EQ(trace(kProfibusDP), expected);
}

// ---------------------------------------------------------------------------------------------
// A host that answers with nothing: an empty status counts as locked, an empty source names no
// calculation block.

TEST_F(OnlineInputMenusTest, EmptyAnswersLockTheItemsAndAddNoSwitch) {
    set(kStatusLocking, CDDCommonVariant());
    set(inputSource(5), CDDCommonVariant());
    EXPECT_EQ(entries(menuOf(5)), blockMenu(5, {}, 1));
    EXPECT_EQ(entries(kProfibusDP), entriesOf({7409, 7408, 7411}, 1));
}

}  // namespace
