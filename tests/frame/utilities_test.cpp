// The utilities shared by the calculators: class and handling resets, menu items, text joining.
#include "frame/utilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host/reference_host.h"

namespace {

// The class codes every calculator clears, in the order it clears them.
const std::vector<std::int32_t> kClearedCodes = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};

// Records the library calls made while it lives.
class Recording {
public:
    // The recorder is installed by address, and the destructor installs null instead of whatever
    // was there before. Recordings must therefore not overlap: the end of an inner one would not
    // bring the outer one back.
    Recording() { om_trace::install(&recorder_); }
    ~Recording() { om_trace::install(nullptr); }
    // Hands out a reference into the recorder, so the lines must be copied before the recording
    // leaves its scope. The tests below do that as the last step of an inner block.
    const std::vector<std::string>& lines() const { return recorder_.lines; }

private:
    om_trace::Recorder recorder_;
};

// Runs `reset` on a class object (fresh, or with every flag true) and checks the calls and flags.
template <class Classes, class Code>
void expectClassReset(void (*reset)(Classes*), const std::string& className) {
    // For CDDVariableClass the first expected entry is "CDDVariableClass::putClassInfo(2,false)".
    // Comparing whole lists checks order and count together, so an extra or repeated write fails
    // as well.
    std::vector<std::string> expectedCalls;
    for (const std::int32_t code : kClearedCodes)
        expectedCalls.push_back(className + "::putClassInfo(" + std::to_string(code) + ",false)");
    const std::set<std::int32_t> cleared(kClearedCodes.begin(), kClearedCodes.end());

    // Both starting states are needed. From an empty object the test sees that false is stored
    // even where nothing was; from an all-true object it sees that codes outside the list keep
    // their value.
    for (const bool allSetBefore : {false, true}) {
        Classes classes;
        if (allSetBefore)
            for (std::int32_t code = 0; code < ClassCodeCount; ++code)
                classes.putClassInfo(static_cast<Code>(code), true);
        std::vector<std::string> calls;
        {
            // Recording starts after the setup, so the putClassInfo calls with true stay out of
            // the list, and it ends before the getClassInfo checks below.
            Recording recording;
            reset(&classes);
            calls = recording.lines();
        }
        EXPECT_EQ(calls, expectedCalls);
        for (std::int32_t code = 0; code < ClassCodeCount; ++code) {
            // A code that was never put reads back as an empty optional, which differs from a
            // stored false. Code 2 must be false in both passes, while code 0, which is not in the
            // list, must be empty in the first and true in the second.
            const std::optional<bool> before = allSetBefore ? std::optional<bool>(true) : std::nullopt;
            const std::optional<bool> expected = cleared.count(code) != 0 ? std::optional<bool>(false) : before;
            EXPECT_EQ(classes.getClassInfo(code), expected) << className << " code " << code;
        }
    }
}

TEST(ResetClasses, VariableClassesClearTheTenCodesInOrderAndNothingElse) {
    // The enum type appears in no parameter of the template, so it cannot be deduced and has to be
    // named here.
    expectClassReset<CDDVariableClass, enumDDVariableClassType>(&AttributeCalculation::resetVariableClasses,
                                                                "CDDVariableClass");
}

TEST(ResetClasses, MethodClassesClearTheTenCodesInOrderAndNothingElse) {
    expectClassReset<CDDMethodClass, enumDDMethodClass>(&AttributeCalculation::resetMethodClasses, "CDDMethodClass");
}

TEST(ResetHandling, ClearsWriteThenRead) {
    CDDVariable variable(CDDDefinition(1, CStrPP("v"), ObjectKindVariable));
    // One handling is true beforehand and the other has no entry. The final map must hold both
    // keys as false, so the reset has to write the missing one too.
    variable.putHandling(HandlingRead, true);
    std::vector<std::string> calls;
    {
        Recording recording;
        AttributeCalculation::resetHandling(&variable);
        calls = recording.lines();
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"}));
    EXPECT_EQ(variable.getHandlings(), (std::map<std::int32_t, bool>{{0, false}, {1, false}}));
}

// --- addMenuItem -------------------------------------------------------------------------------

// A module object that has defined a few items (so its definition table holds them) and a menu
// whose item list already holds one item.
class AddMenuItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        calculation->init(&host);
        // These are the ids the tests pass to addMenuItem. The item already in the menu has id 5,
        // which is not among them, so it can be told apart from the added ones.
        for (const std::int32_t id : {1, 22, 98}) calculation->defineItem(id);
        menu.setMenuItems(new CDDMenuItemList());
        menu.getMenuItems()->Add(CDDMenuItem(CDDDefinition(5, CStrPP("first"), ObjectKindCommand)), -1, -1);
    }

    // The trace summary of a menu item for the definition of `id`.
    std::string itemSummary(std::int32_t id) const {
        return "item(" + om_trace::format(*calculation->definition(id)) + ")";
    }

    ReferenceHost host;
    std::unique_ptr<AttributeCalculation> calculation = std::make_unique<AttributeCalculation>();
    CDDMenu menu{CDDDefinition(22, CStrPP("MenuProfile"), ObjectKindMenu)};
};

TEST_F(AddMenuItemTest, AppendsOneItemForTheDefinitionWithItsQualification) {
    struct Case {
        std::int32_t id;
        std::int32_t qualifier;
        std::map<std::int32_t, bool> qualifications;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, {{1, true}}},  // read-only
        {22, 3, {{3, true}}},  // hidden
        {98, 10, {}},          // no qualification
    };
    // clang-format on
    for (const Case& c : cases) {
        // The menu is not emptied between cases: it holds 1, 2 and then 3 items as they start, so
        // the new item is expected at index `before`.
        const std::size_t before = menu.getMenuItems()->size();
        std::vector<std::string> calls;
        {
            Recording recording;
            calculation->addMenuItem(&menu, c.id, c.qualifier);
            calls = recording.lines();
        }
        std::vector<std::string> expectedCalls;
        // Qualifier 10 puts nothing on the item, so the Add call stands alone. Otherwise the
        // qualification must come before Add, so that the item is complete when it enters the
        // list.
        if (c.qualifier != 10)
            expectedCalls.push_back("CDDMenuItem::putQualification(" + std::to_string(c.qualifier) + ",true)");
        expectedCalls.push_back("CDDMenuItemList::Add(" + itemSummary(c.id) + ",-1,-1)");
        EXPECT_EQ(calls, expectedCalls) << "qualifier " << c.qualifier;

        // A fatal assertion, since at(before) on the next line needs the new item to exist.
        ASSERT_EQ(menu.getMenuItems()->size(), before + 1);
        const CDDMenuItem& added = menu.getMenuItems()->at(before);
        ASSERT_TRUE(added.getDefinition().has_value());
        EXPECT_EQ(om_trace::format(*added.getDefinition()), om_trace::format(*calculation->definition(c.id)));
        EXPECT_EQ(added.getQualifications(), c.qualifications) << "qualifier " << c.qualifier;
    }
    EXPECT_EQ(menu.getMenuItems()->at(0).getDefinition()->getID(), 5) << "the earlier item stays first";
}

TEST_F(AddMenuItemTest, TheSameIdTwiceGivesTwoItems) {
    calculation->addMenuItem(&menu, 1, 10);
    calculation->addMenuItem(&menu, 1, 1);
    // Index 0 is the fixture's item. The two new ones share a definition id but keep their own
    // qualifications, so the second call must not alter the first item.
    ASSERT_EQ(menu.getMenuItems()->size(), 3u);
    EXPECT_EQ(menu.getMenuItems()->at(1).getDefinition()->getID(), 1);
    EXPECT_EQ(menu.getMenuItems()->at(2).getDefinition()->getID(), 1);
    EXPECT_TRUE(menu.getMenuItems()->at(1).getQualifications().empty());
    EXPECT_EQ(menu.getMenuItems()->at(2).getQualifications(), (std::map<std::int32_t, bool>{{1, true}}));
}

// --- concatStrings -----------------------------------------------------------------------------

TEST(ConcatStrings, JoinsWithoutChangingEitherArgument) {
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    const Case cases[] = {
        {"", "abc", "abc"},
        {"abc", "", "abc"},
        {"", "", ""},
        {":   0,  0 : ", "text ", ":   0,  0 : text "},
        {"\xA0\xB0", "\xFC ", "\xA0\xB0\xFC "},  // Windows-1252 bytes pass unchanged
    };
    for (const Case& c : cases) {
        const CStrPP first(c.first), second(c.second);
        EXPECT_STREQ(concatStrings(first, second).c_str(), c.joined);
        EXPECT_STREQ(first.c_str(), c.first);
        EXPECT_STREQ(second.c_str(), c.second);
    }
    // Passing one object as both arguments would expose a join that writes into one argument while
    // still reading the other.
    const CStrPP same("ab");
    EXPECT_STREQ(concatStrings(same, same).c_str(), "abab");
}

}  // namespace
