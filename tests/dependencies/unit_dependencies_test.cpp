// Registration of the unit-relation dependency sets against a recording host.
#include "dependencies/unit_dependencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "definitions/catalogue.h"
#include "frame/host_model.h"
#include "tests/support/traces.h"

namespace {

// Arrays of this size take an ID directly as index, so it has to be greater than the highest ID
// the catalogue uses.
constexpr std::int32_t kTableSize = catalogue::kTableSize;  // indexed by definition ID

// One host call as the model or host saw it.
struct Call {
    // Without a default value, so whoever builds a Call has to name its kind first.
    enum Kind { GetModel, PutDependentUnits } kind;
    std::int32_t variable = 0;                  // PutDependentUnits: the variable's ID
    // Kept as a pointer so that a test can tell the table's own definition from an equal one built
    // elsewhere.
    const CDDDefinition* definition = nullptr;  // the pointer handed over
    // Copied out while the call runs, so the record does not depend on how long the caller keeps
    // its set.
    std::vector<std::int32_t> units;            // IDs in the set, in set order
};

// A model that records putDependentUnits and may throw at a chosen registration; every other
// operation is a fault here.
class RecordingModel : public DDModel {
public:
    // The log is only referenced and must outlive the model. RecordingHost passes its own log
    // here, so model requests and registrations end up in one sequence.
    explicit RecordingModel(std::vector<Call>& calls) : calls_(calls) {}

    // Compared with a counter that is raised first and so starts at 1, which is why 0 never
    // matches.
    std::int32_t throwAtRegistration = 0;  // 1-based; 0 never

    // Records the call in full before it may throw. With throwAtRegistration = 5 the log therefore
    // holds five registrations, the failing one included.
    void putDependentUnits(CDDDefinition* variable, CDDDefinitionSet* units) override {
        Call call{Call::PutDependentUnits, variable->getID(), variable, {}};
        for (const CDDDefinition& unit : *units) call.units.push_back(unit.getID());
        // The trace also receives the set insertions, which the log of calls does not show, so
        // only the trace can prove the order between the two.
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
    CDDObject* getArrayElement(Context, CDDDefinition*, std::int32_t) override { return unexpected(), nullptr; }
    CDDObject* dereference(Context, CDDObject*) override { return unexpected(), nullptr; }
    CDDCommonVariant* getValue(Context, CDDDefinition*) override { return unexpected(), nullptr; }

private:
    // ADD_FAILURE marks the test as failed without ending it, so the overrides that return a
    // pointer still need a value and give null after the comma.
    static void unexpected() { ADD_FAILURE() << "unexpected model call during the registration"; }

    std::vector<Call>& calls_;
    std::int32_t registrations_ = 0;
};

class RecordingHost : public CalculationHost {
public:
    // Model and host write to the same log, so the position of a getModel call among the
    // registrations can be read from it.
    explicit RecordingHost(std::vector<Call>& calls) : model(calls), calls_(calls) {}

    std::int32_t throwAtGetModel = 0;  // 1-based; 0 never
    std::int32_t nullAtGetModel = 0;   // 1-based; 0 never

    // Logs the request before deciding its outcome, so a request that throws or yields null still
    // counts. The throw is tested first and wins if both are set to the same call.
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

    // Public so that a test can set its failure point. getModel hands out its address, so the
    // pointer holds only as long as this host lives.
    RecordingModel model;

private:
    std::vector<Call>& calls_;
    std::int32_t getModelCalls_ = 0;
};

// A definition for every catalogue item, as the build leaves its definition table.
class DefinitionTable {
public:
    // Fills both arrays for each ID from kFirstId to kLastId inclusive. Slots outside that range
    // keep their null pointers.
    DefinitionTable() {
        for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
            const catalogue::Entry& item = catalogue::item(id);
            // The cast keeps the number of the kind, so the catalogue's enumeration and
            // enumDDObjectKind have to number the kinds alike.
            owned_[id] =
                std::make_unique<CDDDefinition>(id, CStrPP(item.name), static_cast<enumDDObjectKind>(item.kind));
            // The raw pointer repeats the owning one because the registration takes a plain array
            // of pointers. Ownership stays with owned_.
            entries_[id] = owned_[id].get();
        }
    }
    // The pointers are valid only while this table lives. The tests index the array by ID, as the
    // registration's checks on the definition do.
    CDDDefinition* const* entries() const { return entries_; }

private:
    std::unique_ptr<CDDDefinition> owned_[kTableSize];
    CDDDefinition* entries_[kTableSize] = {};
};

// GoogleTest builds a new fixture for each test, so the log is empty and the host's counters are
// at zero when a test begins.
class UnitDependencies : public ::testing::Test {
protected:
    // Meant for one call per test: a second one would append to the same log, and the host's
    // counters would run on from the first.
    void run() { dependencies::registerUnitDependencies(host, table.entries()); }

    // The registrations alone, in order.
    std::vector<Call> registrations() const {
        // Leaves out the model requests, so index i in the result is registration i + 1.
        std::vector<Call> result;
        for (const Call& call : calls)
            if (call.kind == Call::PutDependentUnits) result.push_back(call);
        return result;
    }

    DefinitionTable table;
    // Declared ahead of the host, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<Call> calls;
    RecordingHost host{calls};
};

// Registrations before which a stage asks for the model: 1, 1,010, 2,010, 3,010, 4,010.
const std::vector<std::int32_t> kStageStarts = {1, 1010, 2010, 3010, 4010};

TEST_F(UnitDependencies, AsksForTheModelOnceBeforeEachStage) {
    run();
    // 4354 registrations plus one model request for each of the five stages.
    ASSERT_EQ(calls.size(), 4354u + 5u);
    std::vector<std::int32_t> getModelBefore;  // registration number that follows each getModel
    std::int32_t registration = 0;
    for (const Call& call : calls) {
        // The count so far plus one is the number of the registration that comes next. A request
        // after 1009 registrations is noted as 1010, the start of stage 2.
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
        // The second part of insert's result is false when the ID is already in the set, which
        // reveals a repeated registration.
        EXPECT_TRUE(seen.insert(call.variable).second) << "registered twice: " << call.variable;
        // Compares addresses, so a definition with the right ID that is not the table's own object
        // fails too.
        EXPECT_EQ(call.definition, table.entries()[call.variable]) << "not the table's definition";
    }
    // Built from the catalogue, independently of the registration. Comparing the two sets finds a
    // variable that was left out as well as a registered item that is no variable.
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
    // Serves the failure message only; the comparison goes by ID.
    const char* name;
};

TEST_F(UnitDependencies, FollowsTheRegistrationOrder) {
    // Samples at places where the order changes its pattern, among them both sides of each stage
    // boundary, such as 1009 and 1010. A failure here names the spot more directly than the
    // comparison of the whole order.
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
    // Has to stop the test on a mismatch, because the loop below indexes the list without checking
    // its length.
    ASSERT_EQ(order.size(), 4354u);
    for (const Checkpoint& c : checkpoints)
        EXPECT_EQ(order[c.registration - 1].variable, c.variable)
            << "registration " << c.registration << " should be " << c.name;
}

// The whole registration order as the device defines it, built from its rules: ID ranges, family
// strides (188 IDs per sensor or level channel, 80 per analog-input block) and the few stretches
// that follow no rule, written out.
class Order {
public:
    // The comma expression appends first and then returns the object, so calls can be chained in
    // registration order.
    Order& id(std::int32_t id) { return ids_.push_back(id), *this; }
    Order& ids(std::initializer_list<std::int32_t> list) { return ids_.insert(ids_.end(), list), *this; }
    // Both ends are included when the step reaches them: range(7413, 7421, 2) adds 7413, 7415,
    // 7417, 7419 and 7421. A last ID below the first adds nothing.
    Order& range(std::int32_t first, std::int32_t last, std::int32_t step = 1) {
        for (std::int32_t id = first; id <= last; id += step) ids_.push_back(id);
        return *this;
    }
    // Sensor channel k's variables in the channel sequence, entries `first` to `last` (from 1),
    // without the entries in `skip`.
    Order& sensorChannel(std::int32_t k, int first, int last, std::set<int> skip = {}) {
        // Channel 1 starts at 8236, channel 2 at 8424 and channel 10 at 9928.
        const std::int32_t b = 8236 + 188 * (k - 1);  // the channel's first block variable
        // Three variables that lie outside the channel's block, in groups 11 IDs apart. Channel 2
        // gives 7446, 7457 and 7468.
        std::vector<std::int32_t> sequence = {7444 + k, 7455 + k, 7466 + k};
        for (std::int32_t o = 0; o <= 11; ++o) sequence.push_back(b + o);
        // Offset 12 is left out on purpose: 8248 and its counterparts in the other channels are
        // registered together near the end of stage 4.
        for (std::int32_t o : {13, 14, 15, 16, 17, 18, 19, 20}) sequence.push_back(b + o);
        for (std::int32_t o = 21; o <= 31; ++o) sequence.push_back(b + o);
        // Offset 32 is missing too, since 8268 and its counterparts follow as a group in stage 5.
        for (std::int32_t o = 33; o <= 53; ++o) sequence.push_back(b + o);
        // Entry 56 of the sequence. For channel 3 it is 8236 + 376 + 187 = 8799, registration
        // 2247.
        sequence.push_back(b + 187);  // the unfiltered sensor value, last of the channel's IDs
        for (std::int32_t o = 54; o <= 101; ++o) sequence.push_back(b + o);
        sequence.push_back(b + 186);  // the zero point from the level channel
        for (std::int32_t o = 102; o <= 107; ++o) sequence.push_back(b + o);
        // Entry 112, again from a group outside the block: channel 3 gives 7480, registration
        // 2303.
        sequence.push_back(7477 + k);
        for (std::int32_t o = 108; o <= 113; ++o) sequence.push_back(b + o);
        sequence.insert(sequence.end(), {7488 + k, 7499 + k, 7510 + k});
        for (std::int32_t o = 114; o <= 125; ++o) sequence.push_back(b + o);
        // Guards the entry numbers that callers pass, which rely on this length. It is an EXPECT
        // because ASSERT macros need a function that returns void.
        EXPECT_EQ(sequence.size(), 133u);
        // Both `first` and `last` and the members of `skip` are positions in the sequence counted
        // from 1, not offsets in the block. `last` must not exceed 133.
        for (int entry = first; entry <= last; ++entry)
            if (!skip.count(entry)) ids_.push_back(sequence[static_cast<std::size_t>(entry - 1)]);
        return *this;
    }
    // Level channel k's variables at the given offsets from its first (LESelectSensorInput_k).
    Order& levelChannel(std::int32_t k, const std::vector<std::pair<int, int>>& offsetRanges) {
        // 8362 is 8236 + 126, so a level channel begins right after offset 125 of the sensor block
        // with the same number. Channel 2 begins at 8550.
        const std::int32_t first = 8362 + 188 * (k - 1);
        // Both offsets of a pair are included, so {21, 21} adds a single variable.
        for (const auto& [from, to] : offsetRanges) range(first + from, first + to);
        return *this;
    }
    const std::vector<std::int32_t>& ids() const { return ids_; }

private:
    std::vector<std::int32_t> ids_;
};

std::vector<std::int32_t> registrationOrder() {
    Order o;
    // Stage 1. The ten customer units, whose sets have a member.
    for (std::int32_t k = 1; k <= 10; ++k) o.id(8372 + 188 * (k - 1));
    // The block headers: the function block's and physical block's variable of each parameter.
    o.ids({11394, 11396});
    // One side counts up while the other counts down: 11208 with 11236, then 11209 with 11235, up
    // to 11219 with 11225. These are registrations 13 to 36.
    for (std::int32_t p = 0; p < 12; ++p) o.ids({11208 + p, 11236 - p});
    o.range(11220, 11224);
    // The function block's other variables and the dummy values, in their order of first naming.
    o.ids({11291, 11339, 11303, 11336, 11294, 11332, 11327, 11322, 11317, 11335, 11330, 11325, 11320,
           11309, 11308, 11274, 11275, 11276, 11280, 11281, 11282, 11283, 11316, 11319, 11321, 11324,
           11326, 11329, 11331, 11334, 11295, 11296, 11297, 11304, 11305, 11337, 11338, 11290, 11310,
           11340, 11286, 11298, 11299, 11300, 11301, 11307, 11306, 11314, 11315, 11279, 11312, 11273,
           11289, 11292, 11293, 11302, 11313, 11318, 11323, 11328, 11333, 11360, 11361, 11363});
    // The walk over the items from ID 1: identification, the profile's identification menus.
    o.ids({1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21});
    o.ids({33, 36, 48, 51, 30, 54, 42, 44, 46, 38, 40, 28, 57, 8088});
    // Analog-input blocks: 31 variables each, the bounds of FSafeValue's range ahead of the limits.
    for (std::int32_t k = 1; k <= 20; ++k)
        for (std::int32_t offset : {1,  3,  6,  9,  11, 12, 15, 16, 19, 20, 21, 22, 25, 28, 31, 48,
                                    39, 35, 42, 45, 51, 52, 54, 55, 57, 58, 60, 61, 63, 64, 65})
            o.id(60 + 80 * (k - 1) + offset);
    o.range(1664, 1725);                   // GSD
    for (std::int32_t k = 0; k < 10; ++k)  // polling of the empty and full values
        o.ids({1727 + 8 * k, 1728 + 8 * k, 1729 + 8 * k, 8366 + 188 * k, 1731 + 8 * k, 1732 + 8 * k, 1733 + 8 * k,
               8367 + 188 * k});
    // The refresh relations: each one's changed variable, then those it re-reads.
    o.ids({8256, 8346, 8444, 8534, 8250, 8348, 8438, 8536});
    o.ids({8151, 8344, 8532, 8345, 8533, 8347, 8535, 8349, 8537});
    // Offsets 49 and 38 of every level channel, in that order. The offset ranges of stage 4 leave
    // both out for this reason.
    for (std::int32_t k = 0; k < 10; ++k) o.ids({8411 + 188 * k, 8400 + 188 * k});
    o.ids({8388, 8409, 8410, 8576, 8597, 8598, 8378, 8420, 8421, 8566, 8608, 8609, 8384, 8418, 8419, 8572, 8606,
           8607, 8397, 8407, 8408, 8585, 8595, 8596, 8157, 8404, 8592, 8405, 8593, 8415, 8603, 8413, 8601, 8412,
           8600, 8414, 8602, 8416, 8604, 8417, 8605, 8406, 8594, 8196, 8225, 8198, 8226, 8227, 8228, 8229, 8199});
    for (std::int32_t n = 0; n < 10; ++n) o.ids({8201 + 2 * n, 8202 + 2 * n});
    o.ids({8380, 8381, 8382});

    // Stage 2: level channel 2's table entry, the linearisation points (level before volume).
    o.ids({8568, 8569, 8570, 8371, 8559});
    // The higher ID of each pair comes first: 2498 before 2497 at the start, 3136 before 3135 at
    // the end. Ten tables of 32 pairs make registrations 1015 to 1654.
    for (std::int32_t k = 1; k <= 10; ++k)
        for (std::int32_t i = 0; i < 32; ++i) o.ids({2434 + 64 * k + 2 * i, 2433 + 64 * k + 2 * i});
    // The linearisation tool's per-table collections, each with its level unit and channel.
    o.id(8097).range(3201, 3206).id(8368).range(3276, 3280).ids({3275, 3207, 8190, 8191, 7408, 8081});
    // Each table has seven IDs of its own, with the channel's variable placed before the seventh.
    // Table 2 gives 3208 to 3213, then 8556, then 3214.
    for (std::int32_t k = 2; k <= 10; ++k)
        o.range(3201 + 7 * (k - 1), 3206 + 7 * (k - 1)).ids({8368 + 188 * (k - 1), 3207 + 7 * (k - 1)});
    o.id(11409);
    // Starts at channel 3 because 8371 and 8559, the same variable of channels 1 and 2, open stage
    // 2.
    for (std::int32_t k = 3; k <= 10; ++k) o.id(8371 + 188 * (k - 1));
    o.range(3271, 3274).ids({8379, 8089, 10771, 8567});
    // Channels 1 and 2 are missing here because 8378 and 8566 belong to stage 1, while 8379 and
    // 8567 are in the line before.
    for (std::int32_t k = 3; k <= 10; ++k) o.ids({8378 + 188 * (k - 1), 8379 + 188 * (k - 1)});
    // The device block, the display and synchronisation blocks.
    o.ids({8078, 8079, 7358}).range(8082, 8084).id(7359).range(8085, 8087).ids({7360, 8090});
    o.range(8092, 8096).range(8098, 8116).range(7361, 7385).range(8117, 8148).ids({7386, 7387, 8149, 8150});
    o.ids({7388, 7389, 8172, 7390, 7391, 8160, 7392, 8163}).range(7393, 7395).ids({8187, 8188, 7396, 8189});
    o.range(7397, 7407).ids({8154, 8166, 8169, 8175, 8178, 8181, 8184}).range(7409, 7411);
    o.range(7413, 7421, 2).ids({8194, 8195, 8197, 7423, 7425, 8200}).range(8221, 8224).ids({8230, 8231});
    o.range(7427, 7439, 2).range(8232, 8234).ids({7441, 7443, 8235});
    // Sensor channels in their sequence; channels 1 and 2 without what stage 1 registered.
    const std::set<int> firstStage = {17, 23, 113, 114, 115, 116, 117, 118};
    // Stage 2 ends inside channel 1. Entries 1 to 70 without 17 and 23, which are 8250 and 8256
    // from stage 1, make the 68 registrations 1942 to 2009.
    o.sensorChannel(1, 1, 70, firstStage);
    // Stage 3.
    o.sensorChannel(1, 71, 133, firstStage).sensorChannel(2, 1, 133, firstStage);
    // Channels from 3 on have nothing in stage 1, so nothing is skipped and each adds all 133
    // entries.
    for (std::int32_t k = 3; k <= 8; ++k) o.sensorChannel(k, 1, 133);
    // The stage boundary falls inside channel 9 after entry 20, which is 9757, registration 3009.
    o.sensorChannel(9, 1, 20);
    // Stage 4.
    o.sensorChannel(9, 21, 133).sensorChannel(10, 1, 133);
    // Channels 1 and 2 have narrower ranges than the others because more of their variables came
    // in earlier, such as 8380 to 8382 in stage 1 and 8568 to 8570 in stage 2.
    for (std::int32_t k = 1; k <= 2; ++k)
        o.levelChannel(k, {{0, 3}, {7, 8}, {11, 15}, {21, 21}, {23, 25}, {27, 34}, {36, 37}, {39, 41}});
    for (std::int32_t k = 3; k <= 10; ++k) o.levelChannel(k, {{0, 3}, {7, 8}, {11, 15}, {18, 37}, {39, 48}, {50, 59}});
    for (std::int32_t k = 1; k <= 20; ++k) o.ids({7521 + k, 7542 + k});
    // The input changes fastest, then the variable within the input. The first pass gives 7667,
    // 7673, 7679, 7685, 7691, then 7669 and so on; the second covers the even IDs.
    for (const std::int32_t first : {7667, 7668})  // summing, then averaging blocks of five inputs
        for (std::int32_t k = 0; k < 3; ++k)
            for (std::int32_t j = 0; j < 5; ++j) o.id(first + 6 * j + 2 * k);
    // Same pattern with ten inputs: two passes of 50 use each ID from 7697 to 7796 once.
    for (const std::int32_t first : {7697, 7698})  // of ten inputs
        for (std::int32_t k = 0; k < 5; ++k)
            for (std::int32_t j = 0; j < 10; ++j) o.id(first + 10 * j + 2 * k);
    // Takes up IDs that earlier stages stepped over. The step of 11 yields 7444, 7455 and so on to
    // 7521; the first seven of these are the numbers to which sensorChannel adds k.
    o.range(7412, 7424, 2).range(7426, 7442, 2).range(7444, 7521, 11).id(7542).range(7563, 7604);
    for (std::int32_t k = 0; k < 10; ++k) o.id(8248 + 188 * k);
    o.range(7797, 7839);
    // Stage 5.
    o.range(7840, 7956).range(7957, 8077).ids({8080, 8091});
    // Adds two of every three IDs from 8152 to 8187. The third of each group, 8154 + 3k, is
    // already placed: 8157 in stage 1, the others in stage 2.
    for (std::int32_t k = 0; k < 12; ++k) o.ids({8152 + 3 * k, 8153 + 3 * k});
    o.ids({8192, 8193});
    for (std::int32_t k = 0; k < 10; ++k) o.id(8268 + 188 * k);
    o.range(10116, 10139).ids({10789, 11408, 11162}).range(11176, 11205).ids({11410, 10780, 10788, 11398});
    o.range(11159, 11161).ids({11164, 11170, 11206, 11207, 11392});
    return o.ids();
}

TEST_F(UnitDependencies, FollowsTheWholeRegistrationOrder) {
    const std::vector<std::int32_t> expected = registrationOrder();
    ASSERT_EQ(expected.size(), 4354u);
    run();
    std::vector<std::int32_t> order;
    for (const Call& call : registrations()) order.push_back(call.variable);
    // Needed before std::mismatch, which is given no end for the expected list and would read past
    // it if that list were shorter.
    ASSERT_EQ(order.size(), expected.size());
    const auto [at, want] = std::mismatch(order.begin(), order.end(), expected.begin());
    // GoogleTest evaluates the streamed message only when the check fails, so the end iterator is
    // not dereferenced when both orders agree.
    EXPECT_EQ(at, order.end()) << "registration " << (at - order.begin()) + 1 << " is " << *at << " ("
                               << catalogue::item(*at).name << "), should be " << *want << " ("
                               << catalogue::item(*want).name << ")";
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
    // The first ten registrations are matched with the table by position; all later ones must have
    // an empty set.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i < std::size(expected)) {
            EXPECT_EQ(order[i].variable, expected[i].variable);
            // Comparing whole vectors demands exactly one member, not just that the expected one
            // is present.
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
    // The recorder is a local object, so it is taken out again once the run is over and must not
    // stay installed beyond this test.
    om_trace::install(nullptr);

    std::vector<std::string> expected = {"getModel()"};
    // Three variables suffice for the exact text and order. The remaining insertions are covered
    // by the counts at the end.
    const std::int32_t members[][2] = {{8372, 10796}, {8560, 10805}, {8748, 10814}};
    for (const auto& [variable, unit] : members) {
        expected.push_back("CDDDefinitionSet::Insert(def(" + std::to_string(unit) + ",\"" + catalogue::item(unit).name +
                           "\",6))");
        expected.push_back("putDependentUnits(" + std::to_string(variable) + ")");
    }
    // Makes sure the trace is long enough before its first seven lines are taken: one model
    // request and three pairs.
    ASSERT_GE(recorder.lines.size(), expected.size());
    EXPECT_EQ(traces::firstOf(recorder.lines, expected.size()), expected);
    std::size_t inserts = 0;
    for (const std::string& line : recorder.lines)
        if (line.rfind("CDDDefinitionSet::Insert(", 0) == 0) ++inserts;
    EXPECT_EQ(inserts, 10u);
    // The total leaves room only for registrations, model requests and the ten insertions, so any
    // further traced operation on a set would show up here as an extra line.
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
    // In both throw columns 0 means no failure of that sort. The counts include the failing call:
    // a throw at the third getModel leaves the 2009 registrations of two full stages and three
    // requests.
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
        // A new host and log for each case, because the counters that trigger the failures must
        // start from zero.
        RecordingHost failing(log);
        failing.throwAtGetModel = c.throwAtGetModel;
        failing.model.throwAtRegistration = c.throwAtRegistration;
        EXPECT_THROW(dependencies::registerUnitDependencies(failing, table.entries()), std::runtime_error);
        std::size_t puts = 0, getModels = 0;
        // The conditional expression selects one of the two counters itself, and the increment
        // then applies to that one.
        for (const Call& call : log) (call.kind == Call::GetModel ? getModels : puts)++;
        EXPECT_EQ(puts, c.expectedRegistrations);
        EXPECT_EQ(getModels, c.expectedGetModels);
        ASSERT_FALSE(log.empty());
        // Both recorders log a call before throwing, so the last entry has to be the failing call.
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
        // Works as a stage number because the registration asks for the model once per stage.
        withoutModel.nullAtGetModel = stage;
        EXPECT_THROW(dependencies::registerUnitDependencies(withoutModel, table.entries()), MissingModel);
        std::size_t puts = 0;
        for (const Call& call : log) puts += call.kind == Call::PutDependentUnits;
        // Everything before the stage's first registration must have been made: for stage 3 that
        // is 2010 - 1 = 2009.
        EXPECT_EQ(puts, static_cast<std::size_t>(kStageStarts[static_cast<std::size_t>(stage) - 1] - 1));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().kind, Call::GetModel);
    }
}

}  // namespace
