// The build's check of the areas' bindings and the places the dispatch hands to the functions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/dispatch_tables.h"
#include "items/areas.h"

namespace {

CDDObject* someCalculator(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place) { return item; }

constexpr FormFunction<AttributeCalculator> kVariableForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
const FormFunction<AttributeCalculator> kMenuForm{&someCalculator, kindSet(catalogue::Kind::Menu)};

std::vector<std::string> problemsOf(std::initializer_list<const AreaBindings*> areas) {
    const std::vector<const AreaBindings*> list(areas);
    return dispatch::bindingProblems(list);
}

TEST(BindingsTest, TheModulesBindingsAreSound) { EXPECT_EQ(dispatch::bindingProblems(items::kAreas), std::vector<std::string>{}); }

TEST(BindingsTest, FaultsAreFoundOneLineEach) {
    // Variables 8088 (RBStatusLocking) and 8087; menu_Header is a menu.
    const std::array<Binding<AttributeCalculator>, 1> first{bindOne(ids::RBStatusLocking, kVariableForm)};
    const std::array<Binding<AttributeCalculator>, 2> acrossAreas{bindOne(ids::RBStatusLocking, kVariableForm),
                                                                  bindOne(ids::menu_Header, kVariableForm)};
    const std::array<Binding<AttributeCalculator>, 3> withinArea{
        bindOne(ids::RBNrOfDecimalsUpTo3, kVariableForm), bindOne(ids::RBNrOfDecimalsUpTo3, kVariableForm),
        bindOne(ids::menu_Header, kMenuForm).replacing()};
    const std::array<Binding<AttributeCalculator>, 3> outside{
        bindOne(0, kVariableForm), bindEvery(catalogue::kLastId, catalogue::kLastId + 1, 1, kVariableForm),
        bindOne(catalogue::kLastId, FormFunction<AttributeCalculator>{&someCalculator, 0})};
    const AreaBindings a{first, {}, {}}, b{acrossAreas, {}, {}}, c{withinArea, {}, {}}, d{outside, {}, {}};

    const std::vector<std::string> problems = problemsOf({&a, &b, &c, &d});
    // A replacement of another area's binding is no replacement: both faults are reported.
    const std::vector<std::string> expected{
        "area 1: 1 item(s) bound twice, first 8088 (RBStatusLocking) is already bound by area 0",
        "area 1: 1 item(s) not of a kind its form serves, first 10216 (menu_Header)",
        "area 2: 1 item(s) bound twice, first 8087 (RBNrOfDecimalsUpTo3) is already bound by area 2",
        "area 2: 1 item(s) bound twice, first 10216 (menu_Header) is already bound by area 1",
        "area 2: replaces nothing",
        "area 3: not a range of item IDs",
        "area 3: not a range of item IDs",
        "area 3: its form declares no kind of item",
    };
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(problems[i].find(expected[i]), std::string::npos) << problems[i];
}

TEST(BindingsTest, AReplacementWithinItsAreaIsSound) {
    const std::array<Binding<AttributeCalculator>, 2> bindings{
        bindEvery(ids::RBNrOfDecimalsUpTo3, ids::RBStatusLocking, 1, kVariableForm),
        bindOne(ids::RBStatusLocking, kVariableForm).replacing()};
    const AreaBindings area{bindings, {}, {}};
    EXPECT_TRUE(problemsOf({&area}).empty());
}

// A form whose function reads a row of a table of TableRow.
struct TableRow {
    std::int32_t value = 0;
};
struct OtherRow {
    std::int32_t value = 0;
};
constexpr FormFunction<AttributeCalculator, TableRow> kRowForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
constexpr TableRow kTable[] = {{.value = 5}, {.value = 7}};

// Only a row of the form's own type, with static storage, makes a binding; without one there is none.
template <class Row>
constexpr bool bindsWith = requires(const Row& row) { bindOne(1, kRowForm).withRow(row); };
static_assert(bindsWith<TableRow> && !bindsWith<OtherRow> && !bindsWith<std::int32_t>);
template <class Row>
constexpr bool bindsTemporary = requires { bindOne(1, kRowForm).withRow(Row{}); };
static_assert(!bindsTemporary<TableRow>);
static_assert(!std::is_convertible_v<decltype(bindOne(1, kRowForm)), Binding<AttributeCalculator>>);
static_assert(std::is_same_v<decltype(bindOne(1, kVariableForm)), Binding<AttributeCalculator>>);

TEST(BindingsTest, APlaceCountsInstancesFromTheFirstIdAndCarriesTheRow) {
    constexpr Family family{100, 10, 3};
    constexpr Binding<AttributeCalculator> binding = bindFamily(family, 4, kRowForm).withRow(kTable[1]);
    std::vector<std::array<std::int32_t, 3>> seen;
    forEachBound(binding, [&](std::int32_t id, Place place) {
        EXPECT_EQ(&rowAt<TableRow>(place), &kTable[1]);
        seen.push_back({id, place.instance, rowAt<TableRow>(place).value});
    });
    EXPECT_EQ(seen, (std::vector<std::array<std::int32_t, 3>>{{104, 1, 7}, {114, 2, 7}, {124, 3, 7}}));
}

}  // namespace
