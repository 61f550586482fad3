// Registration of the unit-relation dependency sets against a recording host.
#include "dependencies/unit_dependencies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "frame/host_model.h"
#include "tests/support/traces.h"

namespace {

constexpr std::int32_t kTableSize = catalogue::kTableSize;  // indexed by definition ID

// One host call as the model or host saw it.
struct Call {
    enum Kind { GetModel, PutDependentUnits } kind;
    std::int32_t variable = 0;                  // PutDependentUnits: the variable's ID
    const CDDDefinition* definition = nullptr;  // the pointer handed over
    std::vector<std::int32_t> units;            // IDs in the set, in set order
};

// A model that records putDependentUnits and may throw at a chosen registration; every other
// operation is a fault here.
class RecordingModel : public DDModel {
public:
    explicit RecordingModel(std::vector<Call>& calls) : calls_(calls) {}

    std::int32_t throwAtRegistration = 0;  // 1-based; 0 never

    void putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) override {
        Call call{Call::PutDependentUnits, variable->getID(), variable, {}};
        for (const CDDDefinition& unit : *units) call.units.push_back(unit.getID());
        om_trace::note("putDependentUnits(" + std::to_string(call.variable) + ")");
        calls_.push_back(call);
        if (++registrations_ == throwAtRegistration) throw std::runtime_error("model failure");
    }

    void addObject(CDDObject*) override { unexpected(); }
    void putRequestItems(CDDTransactionRef*, CDDDefinitionSet*) override { unexpected(); }
    void putReplyItems(CDDTransactionRef*, CDDDefinitionSet*) override { unexpected(); }
    CDDBlock* getBlock(Context, CDDDefinition*) override { return unexpected(), nullptr; }
    CDDObject* getObject(Context, CDDDefinition*) override { return unexpected(), nullptr; }
    CDDObject* getMember(Context, CDDObject*, CStrPP) override { return unexpected(), nullptr; }
    CDDObject* getArrayElement(Context, CDDDefinition*, std::int32_t) override {
        return unexpected(), nullptr;
    }
    CDDObject* dereference(Context, CDDObject*) override { return unexpected(), nullptr; }
    CDDCommonVariant* getValue(Context, CDDDefinition*) override { return unexpected(), nullptr; }

private:
    static void unexpected() { ADD_FAILURE() << "unexpected model call during the registration"; }

    std::vector<Call>& calls_;
    std::int32_t registrations_ = 0;
};

class RecordingHost : public CalculationHost {
public:
    explicit RecordingHost(std::vector<Call>& calls) : model(calls), calls_(calls) {}

    std::int32_t throwAtGetModel = 0;  // 1-based; 0 never
    std::int32_t nullAtGetModel = 0;   // 1-based; 0 never

    DDModel* getModel() override {
        om_trace::note("getModel()");
        calls_.push_back(Call{Call::GetModel, 0, nullptr, {}});
        if (++getModelCalls_ == throwAtGetModel) throw std::runtime_error("host failure");
        return getModelCalls_ == nullAtGetModel ? nullptr : &model;
    }
    MethodRuntime* getMethodRuntime(Context) override {
        ADD_FAILURE() << "unexpected getMethodRuntime";
        return nullptr;
    }
    Reporter* getReporter() override {
        ADD_FAILURE() << "unexpected getReporter";
        return nullptr;
    }

    RecordingModel model;

private:
    std::vector<Call>& calls_;
    std::int32_t getModelCalls_ = 0;
};

// A definition for every catalogue item, as the build leaves its definition table.
class DefinitionTable {
public:
    DefinitionTable() {
        for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
            const catalogue::Entry& item = catalogue::item(id);
            owned_[id] = std::make_unique<CDDDefinition>(id, CStrPP(item.name),
                                                         static_cast<enumDDObjectKind>(item.kind));
            entries_[id] = owned_[id].get();
        }
    }
    CDDDefinition* const* entries() const { return entries_; }

private:
    std::unique_ptr<CDDDefinition> owned_[kTableSize];
    CDDDefinition* entries_[kTableSize] = {};
};

class UnitDependencies : public ::testing::Test {
protected:
    void run() { dependencies::registerUnitDependencies(host, table.entries()); }

    // The registrations alone, in order.
    std::vector<Call> registrations() const {
        std::vector<Call> result;
        for (const Call& call : calls)
            if (call.kind == Call::PutDependentUnits) result.push_back(call);
        return result;
    }

    DefinitionTable table;
    std::vector<Call> calls;
    RecordingHost host{calls};
};

// Registrations before which a stage asks for the model: 1, 1,010, 2,010, 3,010, 4,010.
const std::vector<std::int32_t> kStageStarts = {1, 1010, 2010, 3010, 4010};

TEST_F(UnitDependencies, AsksForTheModelOnceBeforeEachStage) {
    run();
    ASSERT_EQ(calls.size(), 4354u + 5u);
    std::vector<std::int32_t> getModelBefore;  // registration number that follows each getModel
    std::int32_t registration = 0;
    for (const Call& call : calls) {
        if (call.kind == Call::GetModel)
            getModelBefore.push_back(registration + 1);
        else
            ++registration;
    }
    EXPECT_EQ(registration, dependencies::kRegisteredVariableCount);
    EXPECT_EQ(getModelBefore, kStageStarts);
}

TEST_F(UnitDependencies, RegistersEveryVariableOnceWithItsOwnDefinition) {
    run();
    std::set<std::int32_t> seen;
    for (const Call& call : registrations()) {
        EXPECT_TRUE(seen.insert(call.variable).second) << "registered twice: " << call.variable;
        EXPECT_EQ(call.definition, table.entries()[call.variable]) << "not the table's definition";
    }
    std::set<std::int32_t> variables;
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        if (catalogue::item(id).kind == catalogue::Kind::Variable) variables.insert(id);
    EXPECT_EQ(seen, variables);
    EXPECT_EQ(seen.size(), 4354u);
}

// Registration number (from 1 over the whole build) and the variable registered there.
struct Checkpoint {
    std::int32_t registration;
    std::int32_t variable;
    const char* name;
};

TEST_F(UnitDependencies, FollowsTheRegistrationOrder) {
    const Checkpoint checkpoints[] = {
        // stage 1
        {1, 8372, "LECustomerUnit16_1"},
        {10, 10064, "LECustomerUnit16_10"},
        {11, 11394, "phys_device_man_id"},
        {13, 11208, "func1_AI_blk_dd_reference"},
        {14, 11236, "phys_blk_dd_reference"},
        {36, 11225, "phys_alert_key"},
        {37, 11220, "phys_disabled_state_alarm_sum"},
        {105, 11363, "dummy_float_value"},
        {106, 1, "__LWR__phys_device_man_id"},
        {123, 33, "profile_phys_target_mode"},
        {127, 30, "profile_phys_tag_desc"},
        {136, 8088, "RBStatusLocking"},
        {137, 61, "AI_01_st_rev"},
        {151, 91, "AI_01_FSafeValue"},
        {152, 108, "AI_01_lo_lo_lim"},
        {156, 105, "AI_01_lo_lim"},
        {167, 125, "AI_01_simulation_enabled"},
        {726, 1581, "AI_20_st_rev"},
        {756, 1645, "AI_20_simulation_enabled"},
        {757, 1664, "_LWRGSD_SIFlag"},
        {818, 1725, "_LWRGSD_ChannelProtectionSlot20"},
        {819, 1727, "poll_LEEmptyValue_1"},
        {822, 8366, "LEEmptyValue_1"},
        {898, 10059, "LEFullValue_10"},
        {903, 8250, "USSimDistanceMode_1"},
        {915, 8537, "USVASensorrecognition_2"},
        {916, 8411, "LEVALinUnitUserText_1"},
        {935, 10092, "LEOutputValueUnit16_10"},
        {987, 8201, "DYInput1Source_1"},
        {1009, 8382, "LEInputVolume_1"},
        // stage 2
        {1010, 8568, "LETabNumber_2"},
        {1015, 2498, "LEInputLevelManual_1_0"},
        {1016, 2497, "LE_InputVolume_1_0"},
        {1653, 3136, "LEInputLevelManual_10_31"},
        {1654, 3135, "LE_InputVolume_10_31"},
        {1655, 8097, "RBActualError1"},
        {1674, 3208, "StatusCallback_01"},
        {1745, 3270, "TofDeviceChannel10"},
        {1746, 11409, "is_Online"},
        {1779, 8078, "RBDeviceName"},
        {1942, 7445, "USBlockTag_1"},
        {1957, 8249, "USActivateClearMap_1"},
        {1958, 8251, "USSimDistanceValue_mm_1"},
        {2009, 8303, "FirstEchoFarDist_mm_1"},
        // stage 3
        {2010, 8304, "FirstEchoFacAtFarDist_dB_1"},
        {2066, 8361, "USDetectionWindow_1"},
        {2067, 7446, "USBlockTag_2"},
        {2191, 8549, "USDetectionWindow_2"},
        {2192, 7447, "USBlockTag_3"},
        {2246, 8665, "ActSpeedOfSound_m_s_3"},
        {2247, 8799, "USUnfilterdSensorValue_mm_3"},
        {2248, 8666, "RefineMaxPosMode_3"},
        {2295, 8713, "MaxEmpty_mm_3"},
        {2296, 8798, "ZeroPointFromLE_FS_mm_3"},
        {2297, 8714, "EchoAbsAmpl_dB_3"},
        {2303, 7480, "USSimDistanceStatus_3"},
        {3009, 9757, "USSensorValue_mm_9"},
        // stage 4
        {3010, 9758, "USSensorValue_mm_9_SERVICE"},
        {3045, 9927, "USUnfilterdSensorValue_mm_9"},
        {3094, 9926, "ZeroPointFromLE_FS_mm_9"},
        {3123, 7454, "USBlockTag_10"},
        {3255, 10053, "USDetectionWindow_10"},
        {3256, 8362, "LESelectSensorInput_1"},
        {3720, 7522, "AIInputSource_1"},
        {3721, 7543, "AILSInputValue_1"},
        {3760, 7667, "SVInput1Enable_1"},
        {3761, 7673, "SVInput2Enable_1"},
        {3890, 7412, "DYBlockTag"},
        {4009, 7839, "parDVPBasicSetup6_1_I8"},
        // stage 5
        {4010, 7840, "parDVPBasicSetup6_2_I8"},
        {4248, 8080, "RBDeviceName_LOCAL"},
        {4250, 8152, "RBActualNumberOfUSBlocks_LOCAL"},
        {4276, 8268, "USClearMinMaxMeasuredTemp_1"},
        {4310, 10789, "is_DownloadActive"},
        {4354, 11392, "_LWRGSD_C1_Timeout"},
    };
    run();
    const std::vector<Call> order = registrations();
    ASSERT_EQ(order.size(), 4354u);
    for (const Checkpoint& c : checkpoints)
        EXPECT_EQ(order[c.registration - 1].variable, c.variable)
            << "registration " << c.registration << " should be " << c.name;
}

TEST_F(UnitDependencies, OnlyTheCustomerUnitVariablesHaveMembers) {
    struct Expected {
        std::int32_t variable;
        std::int32_t unitRelation;
    };
    // LECustomerUnit16_k -> LECustomerUnit16_k_relation, k = 1..10.
    const Expected expected[] = {
        {8372, 10796}, {8560, 10805}, {8748, 10814}, {8936, 10823}, {9124, 10832},
        {9312, 10841}, {9500, 10850}, {9688, 10859}, {9876, 10868}, {10064, 10877},
    };
    run();
    const std::vector<Call> order = registrations();
    ASSERT_EQ(order.size(), 4354u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i < std::size(expected)) {
            EXPECT_EQ(order[i].variable, expected[i].variable);
            EXPECT_EQ(order[i].units, std::vector<std::int32_t>{expected[i].unitRelation});
            EXPECT_EQ(catalogue::item(expected[i].unitRelation).kind, catalogue::Kind::Unit);
        } else {
            EXPECT_TRUE(order[i].units.empty()) << "variable " << order[i].variable;
        }
    }
}

// The library sees each member inserted into the new set before the set is handed over, and no
// set is touched after its call.
TEST_F(UnitDependencies, InsertsEachMemberBeforeHandingTheSetOver) {
    om_trace::Recorder recorder;
    om_trace::install(&recorder);
    run();
    om_trace::install(nullptr);

    std::vector<std::string> expected = {"getModel()"};
    const std::int32_t members[][2] = {{8372, 10796}, {8560, 10805}, {8748, 10814}};
    for (const auto& [variable, unit] : members) {
        expected.push_back("CDDDefinitionSet::Insert(def(" + std::to_string(unit) + ",\"" +
                           catalogue::item(unit).name + "\",6))");
        expected.push_back("putDependentUnits(" + std::to_string(variable) + ")");
    }
    ASSERT_GE(recorder.lines.size(), expected.size());
    EXPECT_EQ(traces::firstOf(recorder.lines, expected.size()), expected);
    std::size_t inserts = 0;
    for (const std::string& line : recorder.lines)
        if (line.rfind("CDDDefinitionSet::Insert(", 0) == 0) ++inserts;
    EXPECT_EQ(inserts, 10u);
    EXPECT_EQ(recorder.lines.size(), 4354u + 5u + 10u);
}

// A failure of the host stops the registration at once: what was registered stays, nothing
// follows, the exception reaches the caller.
TEST_F(UnitDependencies, HostFailureStopsTheRegistration) {
    struct Case {
        const char* what;
        std::int32_t throwAtRegistration;
        std::int32_t throwAtGetModel;
        std::size_t expectedRegistrations;
        std::size_t expectedGetModels;
    };
    const Case cases[] = {
        {"first getModel", 0, 1, 0, 1},
        {"a set with a member", 5, 0, 5, 1},
        {"last registration of stage 1", 1009, 0, 1009, 1},
        {"getModel of stage 3", 0, 3, 2009, 3},
        {"last registration", 4354, 0, 4354, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Call> log;
        RecordingHost failing(log);
        failing.throwAtGetModel = c.throwAtGetModel;
        failing.model.throwAtRegistration = c.throwAtRegistration;
        EXPECT_THROW(dependencies::registerUnitDependencies(failing, table.entries()),
                     std::runtime_error);
        std::size_t puts = 0, getModels = 0;
        for (const Call& call : log) (call.kind == Call::GetModel ? getModels : puts)++;
        EXPECT_EQ(puts, c.expectedRegistrations);
        EXPECT_EQ(getModels, c.expectedGetModels);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().kind, c.throwAtGetModel ? Call::GetModel : Call::PutDependentUnits);
    }
}

// A stage whose host gives no model calls nothing on it: the registration ends with MissingModel
// before the stage's first registration, what the earlier stages registered staying made.
TEST_F(UnitDependencies, AStageWithoutAModelRegistersNothing) {
    for (std::int32_t stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        std::vector<Call> log;
        RecordingHost withoutModel(log);
        withoutModel.nullAtGetModel = stage;
        EXPECT_THROW(dependencies::registerUnitDependencies(withoutModel, table.entries()), MissingModel);
        std::size_t puts = 0;
        for (const Call& call : log) puts += call.kind == Call::PutDependentUnits;
        EXPECT_EQ(puts, static_cast<std::size_t>(kStageStarts[static_cast<std::size_t>(stage) - 1] - 1));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().kind, Call::GetModel);
    }
}

}  // namespace
