// The build: every item defined in the host's model, phase by phase, with its definition kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/attribute_calculation.h"
#include "host/reference_host.h"
#include "tests/support/traces.h"

namespace {

using catalogue::kFirstId;
using catalogue::Kind;
using catalogue::kLastId;

// The catalogue's items by kind add up to this: 4354 variables, 23 blocks, 21 item arrays and the
// other kinds. A build makes two host calls per item, so the item phases take the first 2 * 11412
// = 22824 calls, and the call arithmetic below rests on that.
constexpr std::size_t kItemCount = 11412;

// Walks the whole id range upwards, so the result is in ascending id order whatever the order of
// the kinds passed in. Several kinds in one call therefore come out merged by id, not grouped.
std::vector<std::int32_t> idsOf(std::initializer_list<Kind> kinds) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = kFirstId; id <= kLastId; ++id)
        if (std::find(kinds.begin(), kinds.end(), catalogue::item(id).kind) != kinds.end()) ids.push_back(id);
    return ids;
}

// The order in which the model must receive the items.
std::vector<std::int32_t> expectedOrder() {
    // The first 44 entries (1 + 20 + 2 + 20 + 1) are written out by hand because their order does
    // not follow ascending ids: 11272 and 11393 come before 2477. From index 44 on, the order
    // comes from the catalogue.
    std::vector<std::int32_t> order = {ids::profile_phys_block};
    // The ids lie 80 apart: k = 1 gives 60, k = 9 gives 700 and k = 20 gives 1580.
    for (std::int32_t k = 1; k <= 20; ++k) order.push_back(60 + 80 * (k - 1));  // block_AI_01..20
    order.insert(order.end(), {11272, 11393});                                  // function_block_1, physical_block
    // Each n adds a neighbouring pair, so the ids run from 2477 to 2496 without a gap; n = 6 gives
    // 2489 and 2490.
    for (std::int32_t n = 0; n <= 9; ++n) order.insert(order.end(), {2477 + 2 * n, 2478 + 2 * n});  // X, Y arrays
    order.push_back(ids::variable_array_DynamicInstanz_L);
    for (const Kind kind : {Kind::Variable, Kind::Command, Kind::Menu, Kind::Method, Kind::Collection}) {
        const std::vector<std::int32_t> ids = idsOf({kind});
        order.insert(order.end(), ids.begin(), ids.end());
    }
    // Both relation kinds form one phase and must be asked for in one call. Unit relation 10790
    // comes before refresh relation 11411 here; two separate calls would put every refresh
    // relation first.
    const std::vector<std::int32_t> relations = idsOf({Kind::Refresh, Kind::Unit});
    order.insert(order.end(), relations.begin(), relations.end());
    return order;
}

// Must match the host's log text character for character, since the tests compare it with recorded
// calls and also search the trace for it behind the prefix "host: ".
std::string addObjectLine(std::int32_t id) {
    return "addObject(" + std::to_string(id) + " " + catalogue::item(id).name + ")";
}

// One complete build against the reference host, with the library's calls recorded; shared by the
// tests that only read what it left.
class ItemBuildTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The recorder is installed only around
    // defineItems, so the trace holds nothing from init and nothing from the tests that run later.
    static void SetUpTestSuite() {
        host_ = new ReferenceHost();
        calculation_ = new AttributeCalculation();
        trace_ = new om_trace::Recorder();
        calculation_->init(host_);
        om_trace::install(trace_);
        calculation_->defineItems();
        om_trace::install(nullptr);
    }
    // The calculation goes first because it is still bound to the host. The recorder is no longer
    // installed by now, so it can be deleted last.
    static void TearDownTestSuite() {
        delete calculation_;
        delete host_;
        delete trace_;
    }

    static const AttributeCalculation& calculation() { return *calculation_; }
    static ReferenceModel& model() { return host_->model(); }
    static const std::vector<std::string>& hostCalls() { return host_->log().calls(); }
    static const std::vector<std::string>& trace() { return trace_->lines; }

private:
    // Inline static members need no definition outside the class. The pointers are null until
    // SetUpTestSuite has run, so the accessors above may be used only from within the tests.
    static inline ReferenceHost* host_ = nullptr;
    static inline AttributeCalculation* calculation_ = nullptr;
    static inline om_trace::Recorder* trace_ = nullptr;
};

// Id 0 belongs to no item, so its slot has to stay empty. Inside the loop the null check is an
// ASSERT because the following lines dereference the definition.
TEST_F(ItemBuildTest, EveryItemHasItsCatalogueDefinition) {
    EXPECT_EQ(calculation().definition(0), nullptr);
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        const CDDDefinition* definition = calculation().definition(id);
        ASSERT_NE(definition, nullptr) << "ID " << id;
        EXPECT_EQ(definition->getID(), id);
        EXPECT_STREQ(definition->getName().c_str(), catalogue::item(id).name) << "ID " << id;
        // The cast works because catalogue kinds and the library's object kinds share their
        // numeric values; a renumbering on either side shows up here.
        EXPECT_EQ(definition->getKind(), static_cast<enumDDObjectKind>(catalogue::item(id).kind)) << "ID " << id;
    }
}

TEST_F(ItemBuildTest, TheModelReceivesEveryItemOnceInPhaseOrder) {
    // Comparing the whole sequence covers order, omissions and duplicates at once: an item added
    // twice makes the received list longer than expected.
    EXPECT_EQ(model().received(), expectedOrder());
    // Keys are the numeric kinds, values the number of items; the values must add up to
    // kItemCount.
    const std::map<std::int32_t, std::size_t> kinds = {{0, 4354}, {1, 5482}, {2, 864}, {4, 160}, {5, 328},
                                                       {6, 91},   {9, 89},   {10, 21}, {12, 23}};
    EXPECT_EQ(model().countsByKind(), kinds);
}

TEST_F(ItemBuildTest, EachItemIsANewObjectOfItsKindWithNothingSet) {
    // A dynamic_cast of a pointer yields null for an object of another class, which turns each
    // entry into a type test. A kind without an entry makes at() throw, so a new kind needs a line
    // here.
    const std::map<Kind, std::function<bool(const CDDObject*)>> isOfClass = {
        {Kind::Block, [](const CDDObject* o) { return dynamic_cast<const CDDBlock*>(o) != nullptr; }},
        {Kind::ItemArray, [](const CDDObject* o) { return dynamic_cast<const CDDItemArray*>(o) != nullptr; }},
        {Kind::Variable, [](const CDDObject* o) { return dynamic_cast<const CDDVariable*>(o) != nullptr; }},
        {Kind::Command, [](const CDDObject* o) { return dynamic_cast<const CDDCommand*>(o) != nullptr; }},
        {Kind::Menu, [](const CDDObject* o) { return dynamic_cast<const CDDMenu*>(o) != nullptr; }},
        {Kind::Method, [](const CDDObject* o) { return dynamic_cast<const CDDMethod*>(o) != nullptr; }},
        {Kind::Collection, [](const CDDObject* o) { return dynamic_cast<const CDDCollection*>(o) != nullptr; }},
        {Kind::Refresh, [](const CDDObject* o) { return dynamic_cast<const CDDRefresh*>(o) != nullptr; }},
        {Kind::Unit, [](const CDDObject* o) { return dynamic_cast<const CDDUnit*>(o) != nullptr; }},
    };
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        const CDDObject* item = model().item(id);
        ASSERT_NE(item, nullptr) << "ID " << id;
        EXPECT_TRUE(isOfClass.at(catalogue::item(id).kind)(item)) << "ID " << id;
        EXPECT_EQ(item->getcDefinition()->getID(), id);
        // An empty optional means the attribute set was never assigned, which differs from one
        // assigned with no attributes in it.
        EXPECT_FALSE(item->getAttributesAvailable().has_value()) << "ID " << id;
    }
}

// Type, number and block kind are optionals, so the test can tell a value that was never set from
// one set to zero. Only the construction kind has a value, and that is 0.
TEST_F(ItemBuildTest, BlocksAreBuiltWithBlockKindZeroAndNoNumberOrType) {
    for (const std::int32_t id : idsOf({Kind::Block})) {
        const auto* block = dynamic_cast<const CDDBlock*>(model().item(id));
        ASSERT_NE(block, nullptr) << "ID " << id;
        EXPECT_EQ(block->getConstructionKind(), 0) << "ID " << id;
        EXPECT_FALSE(block->getType().has_value());
        EXPECT_FALSE(block->getNumber().has_value());
        EXPECT_FALSE(block->getBlockKind().has_value());
    }
}

TEST_F(ItemBuildTest, VariablesCarryTheirTypeAndExactlyTheirClassMask) {
    // Explicit rows first, then every variable against the catalogue.
    struct Row {
        std::int32_t id;
        const char* name;
        std::int32_t type;
        std::uint32_t mask;
    };
    // Bit n of a mask stands for class code n: 0x800 is code 11 alone, while 0x202 is codes 1 and
    // 9.
    const Row rows[] = {
        {8928, "LESensorUnit16_4", 4, 0x800},
        {8088, "RBStatusLocking", 4, 0x202},
        {1, "__LWR__phys_device_man_id", 2, 0x4000},
        {11410, "PrintActivate", 2, 0x1000},
    };
    // A failed ASSERT returns from this lambda only, so the loops below go on to the next
    // variable. ASSERT also requires the lambda to return void.
    auto check = [](std::int32_t id, const char* name, std::int32_t type, std::uint32_t mask) {
        const auto* variable = dynamic_cast<const CDDVariable*>(model().item(id));
        ASSERT_NE(variable, nullptr) << "ID " << id;
        EXPECT_STREQ(variable->getcDefinition()->getName().c_str(), name);
        ASSERT_NE(variable->getTypeInfo(), nullptr) << "ID " << id;
        EXPECT_EQ(variable->getTypeInfo()->getType(), type) << "ID " << id;
        // Every code is compared, not just those in the mask, and against a filled optional: a
        // class left unset would fail even where false is expected. The mask has 32 bits, so
        // ClassCodeCount must not exceed 32.
        for (std::int32_t code = 0; code < ClassCodeCount; ++code)
            ASSERT_EQ(variable->getClass()->getClassInfo(code), std::optional<bool>(((mask >> code) & 1U) != 0))
                << "ID " << id << ", class code " << code;
        EXPECT_TRUE(variable->getHandlings().empty()) << "ID " << id;
    };
    for (const Row& row : rows) check(row.id, row.name, row.type, row.mask);
    for (const std::int32_t id : idsOf({Kind::Variable})) {
        const catalogue::Entry& entry = catalogue::item(id);
        check(id, entry.name, entry.type, entry.classMask);
    }
}

// Item i owns two neighbouring log entries: getModel at index 2i and its addObject at 2i + 1. For
// i = 9, block 700, these are 18 and 19. A model kept from one item to the next would break the
// pattern.
TEST_F(ItemBuildTest, ModelIsAskedForAnewImmediatelyBeforeEachItem) {
    const std::vector<std::int32_t> order = expectedOrder();
    // Guards the indexing below. The log may be longer, because the registrations follow the
    // items.
    ASSERT_GE(hostCalls().size(), 2 * kItemCount);
    for (std::size_t i = 0; i < kItemCount; ++i) {
        ASSERT_EQ(hostCalls()[2 * i], "getModel()") << "call " << 2 * i;
        ASSERT_EQ(hostCalls()[2 * i + 1], addObjectLine(order[i])) << "call " << 2 * i + 1;
    }
}

TEST_F(ItemBuildTest, TransferListsAndDependencySetsFollowTheLastItem) {
    // firstRegistration starts one past the last index, so std::min takes the first match whatever
    // its position.
    std::size_t lastAddObject = 0, firstRegistration = hostCalls().size();
    for (std::size_t i = 0; i < hostCalls().size(); ++i) {
        const std::string& call = hostCalls()[i];
        if (call.starts_with("addObject(")) lastAddObject = i;
        if (call.starts_with("putDependentUnits(") || call.starts_with("putRequestItems(") ||
            call.starts_with("putReplyItems("))
            firstRegistration = std::min(firstRegistration, i);
        // Limits the build to three sorts of host call, so a new sort has to be allowed here.
        EXPECT_TRUE(call == "getModel()" || call.starts_with("addObject(") || call.starts_with("put"))
            << "unexpected host call during the build: " << call;
    }
    // Indexes count from 0, so the last addObject of 11412 items stands at 22823.
    EXPECT_EQ(lastAddObject, 2 * kItemCount - 1);
    EXPECT_GT(firstRegistration, lastAddObject);
    EXPECT_EQ(model().dependentUnits().size(), 4354u) << "one dependency set per variable";
}

TEST_F(ItemBuildTest, LibraryCallsOfOneItemComeBetweenItsOwnModelCalls) {
    // Everything recorded from the end of the previous item up to this item's addObject.
    auto callsFor = [](std::int32_t id) {
        // The trace mixes library calls with host calls, which carry the prefix "host: ". The
        // search finds this item's addObject, then begin moves back until the entry before it is
        // another item's addObject or the trace starts. The closing addObject itself is left out.
        const auto end = std::find(trace().begin(), trace().end(), "host: " + addObjectLine(id));
        auto begin = end;
        while (begin != trace().begin() && !std::prev(begin)->starts_with("host: addObject(")) --begin;
        return std::vector<std::string>(begin, end);
    };
    // Variable 8928 has type 4 and mask 0x800, so one type call is followed by one call per class
    // code, true only for code 11. The getModel entry comes last: the variable is complete before
    // the model is asked for.
    std::vector<std::string> variable = {"CDDVariable::setTypeInfo(CDDType(4))"};
    for (std::int32_t code = 0; code < ClassCodeCount; ++code)
        variable.push_back("CDDVariableClass::putClassInfo(" + std::to_string(code) +
                           (code == 11 ? ",true)" : ",false)"));
    variable.push_back("host: getModel()");
    EXPECT_EQ(callsFor(8928), variable);

    // These items cause no recorded library call of their own, so getModel is all that stands
    // between the previous addObject and theirs.
    for (const std::int32_t id : {27, 2477, 2, 22, 98, 7646, 10790, 11411, 11412})
        EXPECT_EQ(callsFor(id), std::vector<std::string>{"host: getModel()"}) << "ID " << id;
}

// --- fault injection -------------------------------------------------------------------------

struct FaultCase {
    std::string what;
    std::size_t call;  // the host call (1-based) that throws
};

// The calls to fail, found in the record of a complete build: the first calls, a model call and an
// addObject inside each phase, the last addObject, the first registration of each kind and the
// last call.
std::vector<FaultCase> faultCases(const std::vector<std::string>& calls) {
    const std::vector<std::int32_t> order = expectedOrder();
    // Index in the build order, counted from 0. An id that is not in the order would give
    // order.size() and so a call beyond the item phases.
    auto position = [&order](std::int32_t id) {
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
    };
    std::vector<FaultCase> cases = {{"first getModel", 1}, {"first addObject", 2}};
    // clang-format off
    const std::pair<const char*, std::int32_t> phaseItems[] = {
        {"a block", 700},           {"an item array", 2489},    {"a variable", 8928},  {"a command", 2},
        {"a menu", 10216},          {"a method", 1660},         {"a collection", 7646}, {"a refresh relation", 11411},
        {"a unit relation", 10790},
    };
    // clang-format on
    for (const auto& [what, id] : phaseItems) {
        // Turns an index into 1-based call numbers. Block 700 has index 9, so its getModel is call
        // 19 and its addObject call 20.
        cases.push_back({std::string("getModel before ") + what, 2 * position(id) + 1});
        cases.push_back({std::string("addObject of ") + what, 2 * position(id) + 2});
    }
    cases.push_back({"last addObject", 2 * kItemCount});
    for (const std::string registration : {"putRequestItems(", "putReplyItems(", "putDependentUnits("}) {
        // The position of a registration is looked up in the recorded log, since it follows from
        // no formula here. A kind that does not occur adds no case.
        const auto first = std::find_if(calls.begin(), calls.end(),
                                        [&](const std::string& call) { return call.starts_with(registration); });
        if (first != calls.end())
            cases.push_back({"first " + registration + ")", static_cast<std::size_t>(first - calls.begin()) + 1});
    }
    cases.push_back({"last call of the build", calls.size()});
    return cases;
}

TEST_F(ItemBuildTest, AHostFailureLeavesTheItemsDefinedBeforeAndLeaksNothing) {
    const std::vector<std::int32_t> order = expectedOrder();
    // Each case gets its own host and calculation, so nothing defined before one failure can hide
    // the effect of the next. The suite's complete build serves only as the reference.
    for (const FaultCase& c : faultCases(hostCalls())) {
        SCOPED_TRACE(c.what + " (call " + std::to_string(c.call) + ")");
        ReferenceHost host;
        auto failing = std::make_unique<AttributeCalculation>();
        failing->init(&host);
        // Set after init, which makes no host call, so call 1 is the first one made by
        // defineItems.
        host.log().failAtCall(c.call);
        EXPECT_THROW(failing->defineItems(), HostFault);
        EXPECT_EQ(host.log().count(), c.call) << "no host call after the failure";

        // The item whose call failed has its definition; no later item has one.
        const std::size_t reached = std::min<std::size_t>((c.call - 1) / 2, kItemCount - 1);
        // Call 20 fails in the addObject of item 9: (20 - 1) / 2 = 9, so nine items were received
        // but ten have definitions. Call 19, the getModel before it, gives the same numbers. For
        // failures among the registrations both values are capped, at the last index and at the
        // full count.
        const std::size_t received = std::min<std::size_t>((c.call - 1) / 2, kItemCount);
        for (std::size_t i = 0; i < kItemCount; ++i) {
            const CDDDefinition* definition = failing->definition(order[i]);
            if (i <= reached) {
                ASSERT_NE(definition, nullptr) << "ID " << order[i];
                ASSERT_EQ(definition->getID(), order[i]);
            } else {
                ASSERT_EQ(definition, nullptr) << "ID " << order[i];
            }
        }
        EXPECT_EQ(host.model().received(), traces::firstOf(order, received));
        // Counts the dependency sets the complete build had registered before call c.call. The
        // range stops short of the failing call, which must store nothing.
        const auto registrations =
            std::count_if(hostCalls().begin(), hostCalls().begin() + (c.call - 1),
                          [](const std::string& call) { return call.starts_with("putDependentUnits("); });
        EXPECT_EQ(host.model().dependentUnits().size(), static_cast<std::size_t>(registrations));
    }
}

}  // namespace
