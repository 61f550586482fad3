// The module object's life: construction, init, build, detaching and deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host/reference_host.h"

namespace {

using catalogue::kFirstId;
using catalogue::kLastId;

// Starts at id 0 so that the index in the table equals the id. Two tables can then be compared as
// a whole.
std::vector<AttributeCalculator> calculatorTable(const AttributeCalculation& calculation) {
    std::vector<AttributeCalculator> table;
    for (std::int32_t id = 0; id <= kLastId; ++id) table.push_back(calculation.calculator(id));
    return table;
}

// Each comparison adds 0 or 1. Id 0 is included, so a definition wrongly stored there would be
// counted too.
int definitionCount(const AttributeCalculation& calculation) {
    int count = 0;
    for (std::int32_t id = 0; id <= kLastId; ++id) count += calculation.definition(id) != nullptr;
    return count;
}

// Drives one object through its states by way of the interface; isReady has to answer true even
// before a host is bound and after it is gone.
TEST(Lifecycle, IsReadyInEveryState) {
    ReferenceHost host;
    const auto calculation = std::make_unique<AttributeCalculation>();
    IAttributeCalculation& module = *calculation;
    EXPECT_TRUE(module.isReady()) << "new";
    module.init(&host);
    EXPECT_TRUE(module.isReady()) << "initialised";
    module.defineItems();
    EXPECT_TRUE(module.isReady()) << "built";
    module.detachHost();
    EXPECT_TRUE(module.isReady()) << "detached";
}

TEST(Lifecycle, ANewObjectHoldsNothing) {
    const auto calculation = std::make_unique<AttributeCalculation>();
    EXPECT_EQ(calculation->host(), nullptr);
    EXPECT_EQ(definitionCount(*calculation), 0);
    // Before init there is no calculator for any id, not just no host.
    for (std::int32_t id = 0; id <= kLastId; ++id) ASSERT_EQ(calculation->calculator(id), nullptr) << "ID " << id;
}

TEST(Lifecycle, InitBindsTheHostAndCallsNothingOnIt) {
    ReferenceHost host;
    const auto calculation = std::make_unique<AttributeCalculation>();
    calculation->init(&host);
    EXPECT_EQ(calculation->host(), &host);
    // Slot 0 stays empty after init as well, because no item has that id.
    EXPECT_EQ(calculation->calculator(0), nullptr);
    EXPECT_EQ(definitionCount(*calculation), 0) << "init defines nothing";
    EXPECT_EQ(host.log().count(), 0u);
}

TEST(Lifecycle, DeletingANewOrUnbuiltObjectTouchesNoHost) {
    // Held through the interface, so reset deletes by way of a base pointer, which needs a virtual
    // destructor in IAttributeCalculation.
    std::unique_ptr<IAttributeCalculation> fresh = std::make_unique<AttributeCalculation>();
    fresh.reset();

    ReferenceHost host;
    std::unique_ptr<IAttributeCalculation> initialised = std::make_unique<AttributeCalculation>();
    initialised->init(&host);
    initialised.reset();
    EXPECT_EQ(host.log().count(), 0u);
}

TEST(Lifecycle, DeletingABuiltObjectTouchesNoHost) {
    ReferenceHost host;
    std::unique_ptr<IAttributeCalculation> module = std::make_unique<AttributeCalculation>();
    module->init(&host);
    module->defineItems();
    // The build itself makes host calls, so the count is taken after it; deletion must leave the
    // count unchanged, not zero.
    const std::size_t calls = host.log().count();
    module.reset();  // without detachHost: the host is still bound and must not be used
    EXPECT_EQ(host.log().count(), calls);
}

// A second init needs no detachHost in between. It replaces the host and must leave the same
// calculator at each id.
TEST(Lifecycle, ASecondInitBindsTheSecondHostWithTheSameCalculators) {
    ReferenceHost first, second;
    const auto calculation = std::make_unique<AttributeCalculation>();
    calculation->init(&first);
    const std::vector<AttributeCalculator> table = calculatorTable(*calculation);
    calculation->init(&second);
    EXPECT_EQ(calculation->host(), &second);
    EXPECT_EQ(calculatorTable(*calculation), table);

    // Everything afterwards goes to the second host.
    calculation->defineItems();
    EXPECT_EQ(first.log().count(), 0u);
    EXPECT_EQ(second.model().received().size(), 11412u);
    // A variable passed where a menu is expected makes the calculation return false and report one
    // line. The line has to reach the second host's reporter, which shows that reporting follows
    // the new binding just as the model calls do.
    CDDVariable notAMenu(CDDDefinition(1, CStrPP("x"), ObjectKindVariable));
    EXPECT_FALSE(calculation->calculateMenuValidity(0, &notAMenu));
    EXPECT_TRUE(first.reporter().lines().empty());
    EXPECT_EQ(second.reporter().lines().size(), 1u);
}

// The definitions belong to the calculation and not to the binding, so clearing the host pointer
// must leave each one in place with its id.
TEST(Lifecycle, DefinitionsOutliveDetachHost) {
    ReferenceHost host;
    const auto calculation = std::make_unique<AttributeCalculation>();
    calculation->init(&host);
    calculation->defineItems();
    calculation->detachHost();
    EXPECT_EQ(calculation->host(), nullptr);
    EXPECT_EQ(calculation->definition(0), nullptr);
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        ASSERT_NE(calculation->definition(id), nullptr) << "ID " << id;
        ASSERT_EQ(calculation->definition(id)->getID(), id);
    }
}

// Covers both ways of having no host: init never called, and a host bound and then detached. In
// both, defineItems must return without creating a definition, and the detached host must see no
// call.
TEST(Lifecycle, DefineItemsWithoutHostDoesNothing) {
    ReferenceHost host;
    const auto never = std::make_unique<AttributeCalculation>();
    never->defineItems();
    EXPECT_EQ(definitionCount(*never), 0);

    const auto detached = std::make_unique<AttributeCalculation>();
    detached->init(&host);
    detached->detachHost();
    detached->defineItems();
    EXPECT_EQ(definitionCount(*detached), 0);
    EXPECT_EQ(host.log().count(), 0u);
}

}  // namespace
