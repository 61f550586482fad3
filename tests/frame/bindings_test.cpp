// The build's check of the areas' bindings and the places the dispatch hands to the functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/dispatch_tables.h"
#include "items/areas.h"

namespace {

// These tests look at which IDs are bound and what place goes with them, not at results, so one
// function that returns its item unchanged is enough for all attribute forms.
CDDObject* someCalculator(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place) { return item; }

constexpr FormFunction<AttributeCalculator> kVariableForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
// Differs from kVariableForm in its set of kinds alone, so the same item can be bound with a
// fitting or an unfitting form.
const FormFunction<AttributeCalculator> kMenuForm{&someCalculator, kindSet(catalogue::Kind::Menu)};

// The order of the areas matters: a double binding is reported for the later area and names the
// earlier one as the holder.
std::vector<std::string> problemsOf(std::initializer_list<const AreaBindings*> areas) {
    const std::vector<const AreaBindings*> list(areas);
    return dispatch::bindingFaults(list);
}

TEST(BindingsTest, TheModulesBindingsAreSound) {
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(dispatch::bindingProblems(items::kAreas), std::vector<std::string>{});
}

TEST(BindingsTest, FaultsAreFoundOneLineEach) {
    // Variables 8088 (RBStatusLocking) and 8087; menu_Header is a menu.
    const std::array<Binding<AttributeCalculator>, 1> first{bindOne(ids::RBStatusLocking, kVariableForm)};
    // Two faults: 8088 is already taken by the first area, and a menu is bound with a form that
    // serves variables only.
    const std::array<Binding<AttributeCalculator>, 2> acrossAreas{bindOne(ids::RBStatusLocking, kVariableForm),
                                                                  bindOne(ids::menu_Header, kVariableForm)};
    // Binds 8087 twice without marking a replacement. The menu is marked as replacing, but its
    // earlier binding belongs to another area.
    const std::array<Binding<AttributeCalculator>, 3> withinArea{bindOne(ids::RBNrOfDecimalsUpTo3, kVariableForm),
                                                                 bindOne(ids::RBNrOfDecimalsUpTo3, kVariableForm),
                                                                 bindOne(ids::menu_Header, kMenuForm).replacing()};
    // One ID below the catalogue, one range that runs past its end, and one valid ID whose form
    // has an empty set of kinds.
    const std::array<Binding<AttributeCalculator>, 3> outside{
        bindOne(0, kVariableForm), bindEvery(catalogue::kLastId, catalogue::kLastId + 1, 1, kVariableForm),
        bindOne(catalogue::kLastId, FormFunction<AttributeCalculator>{&someCalculator, 0})};
    // Calculator bindings go in the first list. The two lists left empty add no problems of their
    // own.
    const AreaBindings a{"a", first, {}, {}}, b{"b", acrossAreas, {}, {}}, c{"c", withinArea, {}, {}},
        d{"d", outside, {}, {}};

    const std::vector<std::string> problems = problemsOf({&a, &b, &c, &d});
    // A replacement of another area's binding is no replacement: both faults are reported.
    const std::vector<std::string> expected{
        "area b: 1 item(s) bound twice, first 8088 (RBStatusLocking) is already bound by area a",
        "area b: 1 item(s) not of a kind its form serves, first 10216 (menu_Header)",
        "area c: 1 item(s) bound twice, first 8087 (RBNrOfDecimalsUpTo3) is already bound by area c",
        "area c: 1 item(s) bound twice, first 10216 (menu_Header) is already bound by area b",
        "area c: replaces nothing",
        "area d: not a range of item IDs",
        "area d: not a range of item IDs",
        "area d: its form declares no kind of item",
    };
    // Stops the test on a different number of lines, since the loop below uses one index for both
    // lists.
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    // Searches for a part of each line, so the text around it may vary, while the order of the
    // problems is fixed.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(problems[i].find(expected[i]), std::string::npos) << problems[i];
}

TEST(BindingsTest, AReplacementWithinItsAreaIsSound) {
    // The range covers 8087 and 8088, and the second binding takes 8088 again. This is allowed
    // because it is marked as replacing and the earlier binding is in the same area, listed before
    // it.
    const std::array<Binding<AttributeCalculator>, 2> bindings{
        bindEvery(ids::RBNrOfDecimalsUpTo3, ids::RBStatusLocking, 1, kVariableForm),
        bindOne(ids::RBStatusLocking, kVariableForm).replacing()};
    const AreaBindings area{"area", bindings, {}, {}};
    EXPECT_TRUE(problemsOf({&area}).empty());
}

// Leaving out one area leaves its items without their answers, each named; a lost condition is not
// taken for "valid at all times".
TEST(BindingsTest, AnItemLeftOutIsNamedInEveryRoleItMisses) {
    // Areas are told apart by address, so the argument must be the very object that items::kAreas
    // points to; a copy would remove nothing.
    const auto without = [](const AreaBindings& left) {
        std::vector<const AreaBindings*> areas;
        for (const AreaBindings* area : items::kAreas)
            if (area != &left) areas.push_back(area);
        return dispatch::unboundItems(areas);
    };
    // The offline menus' validity: its one condition and the menus valid at all times beside it.
    const std::vector<std::string> offlineMenus = without(items::menus::kOfflineMenusValidity);
    EXPECT_NE(
        std::find(offlineMenus.begin(), offlineMenus.end(), "10505 (device_data_offline) has no validity binding"),
        offlineMenus.end());
    // This area supplies validity only, so leaving it out must not cost an item any other role.
    EXPECT_TRUE(std::all_of(offlineMenus.begin(), offlineMenus.end(), [](const std::string& line) {
        return line.ends_with(" has no validity binding");
    })) << ::testing::PrintToString(offlineMenus);
    EXPECT_EQ(without(items::device::kBlocks).size(), 23u);  // the 23 blocks, each without its calculator
    // One method can miss two roles at once and then gets a line for each, as 1660 does here.
    const std::vector<std::string> identification = without(items::device::kIdentification);
    EXPECT_NE(std::find(identification.begin(), identification.end(), "1660 (meth_Dummy) has no method entry"),
              identification.end());
    EXPECT_NE(std::find(identification.begin(), identification.end(), "1660 (meth_Dummy) has no validity binding"),
              identification.end());
    // The counterpart to the cases above: with all areas present, no item may lack an answer.
    EXPECT_TRUE(dispatch::unboundItems(items::kAreas).empty());
}

// "Valid at all times" covers the variables, menus and methods among its IDs, passes over the other
// kinds and is a binding like any other: a condition for the same item is bound twice.
TEST(BindingsTest, ValidAtAllTimesIsABindingOfItsOwn) {
    // Three neighbouring IDs with the menu in the middle, so the condition below meets it inside a
    // range and not as a single binding.
    const std::array<Binding<ValidityFunction>, 1> always{validAtAllTimes(ids::menu_Header - 1, ids::menu_Header + 1)};
    const std::array<Binding<ValidityFunction>, 1> condition{bindOne(
        ids::menu_Header, FormFunction<ValidityFunction>{
                              [](AttributeCalculation&, Context, CDDObject*, std::int32_t, Place) { return true; },
                              kindSet(catalogue::Kind::Menu)})};
    const AreaBindings a{"a", {}, always, {}}, b{"b", {}, condition, {}};
    const std::vector<const AreaBindings*> both{&a, &b};
    const std::vector<std::string> problems = dispatch::bindingFaults(both);
    // Exactly one problem: the overlap is found, and the range itself raises no fault about kinds.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(
        problems[0].find("of area b: 1 item(s) bound twice, first 10216 (menu_Header) is already bound by area a"),
        std::string::npos)
        << problems[0];
    const std::vector<const AreaBindings*> alone{&a};
    EXPECT_TRUE(dispatch::bindingFaults(alone).empty());
}

// A form whose function reads a row of a table of TableRow.
struct TableRow {
    std::int32_t value = 0;
};
// Has the same layout as TableRow, so its rejection below shows that the row's type decides and
// not its contents.
struct OtherRow {
    std::int32_t value = 0;
};
constexpr FormFunction<AttributeCalculator, TableRow> kRowForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
// At namespace scope the table has static storage, so a constexpr binding can hold the address of
// one of its rows.
constexpr TableRow kTable[] = {{.value = 5}, {.value = 7}};

// Only a row of the form's own type, with static storage, makes a binding; without one there is none.
template <class Row>
constexpr bool bindsWith = requires(const Row& row) {
    bindOne(1, kRowForm).withRow(row);
};
static_assert(bindsWith<TableRow> && !bindsWith<OtherRow> && !bindsWith<std::int32_t>);
// A temporary row would be gone at the end of the expression while the binding still pointed to
// it, so this form of the call must not compile.
template <class Row>
constexpr bool bindsTemporary = requires {
    bindOne(1, kRowForm).withRow(Row{});
};
static_assert(!bindsTemporary<TableRow>);
// A form that needs a row gives an unfinished result until withRow is called. The next line shows
// that a form without a row gives a finished binding at once.
static_assert(!std::is_convertible_v<decltype(bindOne(1, kRowForm)), Binding<AttributeCalculator>>);
static_assert(std::is_same_v<decltype(bindOne(1, kVariableForm)), Binding<AttributeCalculator>>);

TEST(BindingsTest, APlaceCountsInstancesFromTheFirstIdAndCarriesTheRow) {
    constexpr Family family{100, 10, 3};
    // Member offset 4 in a family that starts at 100 with stride 10 and three instances: IDs 104,
    // 114 and 124, with instances 1, 2 and 3.
    constexpr Binding<AttributeCalculator> binding = bindFamily(family, 4, kRowForm).withRow(kTable[1]);
    std::vector<std::array<std::int32_t, 3>> seen;
    forEachBound(binding, [&](std::int32_t id, Place place) {
        // Compares addresses: the place refers to the row in the table, not to a copy of it.
        EXPECT_EQ(&rowAt<TableRow>(place), &kTable[1]);
        seen.push_back({id, place.instance, rowAt<TableRow>(place).value});
    });
    EXPECT_EQ(seen, (std::vector<std::array<std::int32_t, 3>>{{104, 1, 7}, {114, 2, 7}, {124, 3, 7}}));
}

// Rows that carry their item (or their member's offset) bind that item, each with its own row, in
// the table's order.
struct ItemRow {
    std::int32_t id = 0;
    std::int32_t value = 0;
};
struct MemberRow {
    std::int32_t offset = 0;
};
// The higher ID stands first on purpose, so a result sorted by ID would differ from one in table
// order.
constexpr auto kItemRows = std::to_array<ItemRow>({{.id = 205, .value = 1}, {.id = 201, .value = 2}});
constexpr auto kMemberRows = std::to_array<MemberRow>({{.offset = 3}, {.offset = 0}});
constexpr FormFunction<AttributeCalculator, ItemRow> kItemRowForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
constexpr FormFunction<AttributeCalculator, MemberRow> kMemberRowForm{&someCalculator,
                                                                      kindSet(catalogue::Kind::Variable)};

TEST(BindingsTest, EachRowBindsTheItemItCarries) {
    // Evaluated at compile time, so the rows have to be constants with static storage, as the
    // tables above are.
    constexpr auto items = bindEachRow(kItemRows, kItemRowForm);
    std::vector<std::array<std::int32_t, 2>> seen;
    for (const auto& binding : items)
        forEachBound(binding, [&](std::int32_t id, Place place) {
            seen.push_back({id, rowAt<ItemRow>(place).value});
            // The row handed over must be the one that named this ID, which a mix-up between the
            // two rows would break.
            EXPECT_EQ(rowAt<ItemRow>(place).id, id);
        });
    EXPECT_EQ(seen, (std::vector<std::array<std::int32_t, 2>>{{205, 1}, {201, 2}}));

    constexpr Family family{100, 10, 2};
    constexpr auto members = bindEachRow(family, kMemberRows, kMemberRowForm);
    std::vector<std::array<std::int32_t, 3>> placed;
    // All instances of one row come before the next row: offset 3 gives 103 and 113, then offset 0
    // gives 100 and 110.
    for (const auto& binding : members)
        forEachBound(binding, [&](std::int32_t id, Place place) {
            placed.push_back({id, place.instance, rowAt<MemberRow>(place).offset});
        });
    EXPECT_EQ(placed, (std::vector<std::array<std::int32_t, 3>>{{103, 1, 3}, {113, 2, 3}, {100, 1, 0}, {110, 2, 0}}));
}

}  // namespace
