// The first refresh relations (USInSafetyDistance_1_refresh .. LELinearisation_2_refresh): per
// relation, the one variable whose change it concerns and the variables to read again. The
// relations are rows of one table, filled in by one calculator; relations that exist per sensor or
// level channel are built from their channel-1 row by the channels' stride.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/families/display_input.h"
#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"

namespace items::relations {
namespace {

namespace display_input = families::display_input;

// Sensor channel k and level channel k: the channel-1 variable moved by the channels' shift.
constexpr const Family& kChannels = families::sensor_channel::family;
// The longest re-read set (the level block count's).
constexpr std::size_t kMostReread = 36;

struct RefreshRelation {
    std::int32_t changed;
    std::array<std::int32_t, kMostReread> reread{};
    std::size_t count = 0;

    constexpr std::span<const std::int32_t> rereadSet() const { return {reread.data(), count}; }
};

constexpr RefreshRelation relation(std::int32_t changed, std::span<const std::int32_t> reread) {
    RefreshRelation r{changed};
    std::copy(reread.begin(), reread.end(), r.reread.begin());
    r.count = reread.size();
    return r;
}
constexpr RefreshRelation relation(std::int32_t changed, std::initializer_list<std::int32_t> reread) {
    return relation(changed, std::span(reread.begin(), reread.size()));
}

// The channel-1 relation moved to channel k.
constexpr RefreshRelation channel(std::int32_t k, const RefreshRelation& first) {
    const std::int32_t shift = kChannels.shift(k);
    RefreshRelation r = first;
    r.changed += shift;
    for (std::size_t i = 0; i < r.count; ++i) r.reread[i] += shift;
    return r;
}

// A re-read set naming each channel-1 variable of the lists, in order, followed by its channel-2 twin.
constexpr RefreshRelation bothChannels(std::int32_t changed,
                                       std::initializer_list<std::span<const std::int32_t>> channel1) {
    RefreshRelation r{changed};
    for (const std::span<const std::int32_t> list : channel1) {
        for (const std::int32_t id : list) {
            r.reread[r.count++] = id;
            r.reread[r.count++] = id + kChannels.shift(2);
        }
    }
    return r;
}

// Channel-1 relations.
constexpr RefreshRelation kSafetyDistance = relation(ids::USInSafetyDistance_1, {ids::USVAAcknSafetyDistAlarm_1});
constexpr RefreshRelation kSimDistanceMode = relation(ids::USSimDistanceMode_1, {ids::USVASimDistanceValue_1});
constexpr RefreshRelation kCustomerUnit =
    relation(ids::LECustomerUnit16_1, {ids::LEVALinUnitUserText_1, ids::LEOutputValueUnit16_1});
constexpr RefreshRelation kSelectSimulationMode =
    relation(ids::LESelectSimulationMode_1, {ids::LEVASimValueLevel_1, ids::LEVASimValueVolume_1});
constexpr RefreshRelation kEdit = relation(ids::LEEdit_1, {ids::LEARTableXValues_1, ids::LEARTableYValues_1});
constexpr RefreshRelation kSelectErrorHandling =
    relation(ids::LESelectErrorHandling_1, {ids::LEVAErrorHandlConstant_1, ids::LEVAErrorHandRamp_1});
constexpr RefreshRelation kSelectLimiterMode =
    relation(ids::LESelectLimiterMode_1, {ids::LEVALimiterLowerValue_1, ids::LEVALimiterUpperValue_1});
constexpr RefreshRelation kTabNumber = relation(ids::LETabNumber_1, {ids::LEInputLevelManual_1, ids::LEInputVolume_1});
// The value variables that follow the linearisation type.
constexpr std::int32_t kLinearisationValues[] = {
    ids::LEVATable_1,        ids::LEVADiameter_1,     ids::LEVAMaxVol_1,          ids::LEVAIntermediatLength_1,
    ids::LEVADistanceUnit_1, ids::LEVACustomerUnit_1, ids::LEVALinUnitUserText_1,
};
constexpr RefreshRelation kLinearisation = relation(ids::LELinearisation_1, kLinearisationValues);

// The block counts: the value variables of channels 1 and 2, alternating.
constexpr std::int32_t kSensorValues[] = {
    ids::USVAStandard_1,         ids::USVAService_1,         ids::USVAAcknSafetyDistAlarm_1,
    ids::USVASimDistanceValue_1, ids::USVAExtTempFunction_1, ids::USVASensorrecognition_1,
};
constexpr RefreshRelation kSensorBlockCount = bothChannels(ids::RBActualNumberOfUSBlocks, {kSensorValues});
constexpr std::int32_t kLevelStateValues[] = {ids::LEVAStandard_1, ids::LEVAService_1};
constexpr std::int32_t kLevelModeValues[] = {
    ids::LEVASimValueLevel_1, ids::LEVASimValueVolume_1,    ids::LEARTableXValues_1,
    ids::LEARTableYValues_1,  ids::LEVAFullEmpty_1,         ids::LEVAErrorHandlConstant_1,
    ids::LEVAErrorHandRamp_1, ids::LEVALimiterLowerValue_1, ids::LEVALimiterUpperValue_1,
};
constexpr RefreshRelation kLevelBlockCount =
    bothChannels(ids::RBActualNumberOfLEBlocks, {kLevelStateValues, kLinearisationValues, kLevelModeValues});

// The display's bar-graph mode: its value variables and change time, then the source and text
// of inputs 1 to 10 in pairs (DYInputkSource_1, then DYInputkText_1).
constexpr RefreshRelation kDisplayModeWithBargraph = [] {
    // clang-format off
    RefreshRelation r = relation(ids::DYDisplayModeWithBargraph_1, {
        ids::DYVAInput1_1,
        ids::DYVAInput2_1,
        ids::DYVAInput3to6_1,
        ids::DYVAInput7to10_1,
        ids::DYChangeTime_1,
    });
    // clang-format on
    for (std::int32_t input = 1; input <= display_input::family.count; ++input) {
        r.reread[r.count++] = display_input::family.id(input, display_input::DYInputSource_1);
        r.reread[r.count++] = display_input::family.id(input, display_input::DYInputText_1);
    }
    return r;
}();

// The relation of every instance of `family`, in instance order: the channel-1 relation moved to
// the instance's channel.
template <const Family& family>
constexpr auto everyChannel(const RefreshRelation& first) {
    std::array<RefreshRelation, family.count> rows{};
    for (std::int32_t k = 1; k <= family.count; ++k) rows[static_cast<std::size_t>(k - 1)] = channel(k, first);
    return rows;
}

// The parts of the table, one after the other.
template <std::size_t... N>
constexpr auto concatenate(const std::array<RefreshRelation, N>&... parts) {
    std::array<RefreshRelation, (N + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return all;
}

constexpr auto kSensorRelations = std::to_array<RefreshRelation>({
    channel(1, kSafetyDistance),   // USInSafetyDistance_1_refresh
    channel(2, kSafetyDistance),   // USInSafetyDistance_2_refresh
    channel(1, kSimDistanceMode),  // USSimDistanceMode_refresh (channel 1, no number in its name)
    channel(2, kSimDistanceMode),  // USSimDistanceMode_2_refresh
    kSensorBlockCount,             // RBActualNumberOfUSBlocks_refresh
});
// LECustomerUnit16_k_refresh, one per level channel.
namespace customer_unit_refreshes = families::customer_unit_refreshes;
static_assert(ids::USInSafetyDistance_1_refresh + static_cast<std::int32_t>(kSensorRelations.size()) ==
              customer_unit_refreshes::family.first);
constexpr auto kCustomerUnitRelations = everyChannel<customer_unit_refreshes::family>(kCustomerUnit);
constexpr auto kLevelAndDisplayRelations = std::to_array<RefreshRelation>({
    channel(1, kSelectSimulationMode),  // LESelectSimulationMode_1_refresh
    channel(2, kSelectSimulationMode),
    channel(1, kEdit),  // LEEdit_1_refresh
    channel(2, kEdit),
    channel(1, kSelectErrorHandling),  // LESelectErrorHandling_1_refresh
    channel(2, kSelectErrorHandling),
    channel(1, kSelectLimiterMode),  // LESelectLimiterMode_1_refresh
    channel(2, kSelectLimiterMode),
    kLevelBlockCount,  // RBActualNumberOfLEBlocks_refresh
    relation(ids::DYFormatDisplayDecInch_1, {ids::DYVASepCharactor_1}),
    kDisplayModeWithBargraph,  // DYDisplayModeWithBargraph_1_refresh
    channel(1, kTabNumber),    // LETabNumber_1_refresh
    channel(2, kTabNumber),
    channel(1, kLinearisation),  // LELinearisation_1_refresh
    channel(2, kLinearisation),
});
constexpr auto kRelations = concatenate(kSensorRelations, kCustomerUnitRelations, kLevelAndDisplayRelations);

// The one form of every refresh relation: re-read set first, then the changed set.
CDDObject* refreshRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    const RefreshRelation& r = kRelations[static_cast<std::size_t>(request.instance() - 1)];
    fillRefresh(request, item, r.rereadSet(), std::span(&r.changed, 1));
    return item;
}

static_assert(ids::USInSafetyDistance_1_refresh + static_cast<std::int32_t>(kRelations.size()) - 1 ==
              ids::LELinearisation_2_refresh);

// Relation n of the table is the binding's instance n.
constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery(ids::USInSafetyDistance_1_refresh, ids::LELinearisation_2_refresh, 1,
              asCalculator(&refreshRelation, catalogue::Kind::Refresh)),
});

}  // namespace

const AreaBindings kFirstRefreshRelations{"items::relations::kFirstRefreshRelations", kCalculators, {}, {}};

}  // namespace items::relations
