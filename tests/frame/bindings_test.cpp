// The build's check of the areas' bindings and the places the dispatch hands to the functions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/dispatch_tables.h"
#include "items/areas.h"

namespace {

CDDObject* someCalculator(AttributeCalculation&, Context, CDDObject* item, std::int32_t, Place) { return item; }

const FormFunction<AttributeCalculator> kVariableForm{&someCalculator, kindSet(catalogue::Kind::Variable)};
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

TEST(BindingsTest, APlaceCountsInstancesFromTheFirstIdAndCarriesTheRow) {
    const Family family{100, 10, 3};
    const Binding<AttributeCalculator> binding = bindFamily(family, 4, kVariableForm).withRow(7);
    std::vector<std::array<std::int32_t, 3>> seen;
    forEachBound(binding, [&](std::int32_t id, Place place) { seen.push_back({id, place.instance, place.row}); });
    EXPECT_EQ(seen, (std::vector<std::array<std::int32_t, 3>>{{104, 1, 7}, {114, 2, 7}, {124, 3, 7}}));
}

}  // namespace
