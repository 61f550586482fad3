// The refresh relations of IDs 1807-1836: per relation, the one variable whose change it
// concerns and the variables to read again. The relations are rows of one table, filled in by
// one calculator; relations that exist per sensor or level channel are built from their
// channel-1 row by the channels' stride.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "items/areas.h"
#include "items/forms/relation_forms.h"

namespace items::relations {
namespace {

// Sensor channel k and level channel k: the channel-1 variable's ID + 188(k - 1).
constexpr std::int32_t kChannelStride = 188;
// The longest re-read set (the level block count's).
constexpr std::size_t kMostReread = 36;

struct RefreshRelation {
    std::int32_t changed;
    std::array<std::int32_t, kMostReread> reread{};
    std::size_t count = 0;

    constexpr std::span<const std::int32_t> rereadSet() const { return {reread.data(), count}; }
};

constexpr RefreshRelation relation(std::int32_t changed, std::initializer_list<std::int32_t> reread) {
    RefreshRelation r{changed};
    std::copy(reread.begin(), reread.end(), r.reread.begin());
    r.count = reread.size();
    return r;
}

// The channel-1 relation moved to channel k.
constexpr RefreshRelation channel(std::int32_t k, const RefreshRelation& first) {
    const std::int32_t shift = kChannelStride * (k - 1);
    RefreshRelation r = first;
    r.changed += shift;
    for (std::size_t i = 0; i < r.count; ++i) r.reread[i] += shift;
    return r;
}

// A re-read set naming each channel-1 variable followed by its channel-2 twin.
constexpr RefreshRelation bothChannels(std::int32_t changed, std::initializer_list<std::int32_t> channel1) {
    RefreshRelation r{changed};
    for (const std::int32_t id : channel1) {
        r.reread[r.count++] = id;
        r.reread[r.count++] = id + kChannelStride;
    }
    return r;
}

// Channel-1 relations.
constexpr RefreshRelation kSafetyDistance = relation(8256 /* USInSafetyDistance_1 */, {8346 /* USVAAcknSafetyDistAlarm_1 */});
constexpr RefreshRelation kSimDistanceMode = relation(8250 /* USSimDistanceMode_1 */, {8348 /* USVASimDistanceValue_1 */});
constexpr RefreshRelation kCustomerUnit = relation(8372 /* LECustomerUnit16_1 */, {
    8411,  // LEVALinUnitUserText_1
    8400,  // LEOutputValueUnit16_1
});
constexpr RefreshRelation kSelectSimulationMode = relation(8388 /* LESelectSimulationMode_1 */, {
    8409,  // LEVASimValueLevel_1
    8410,  // LEVASimValueVolume_1
});
constexpr RefreshRelation kEdit = relation(8378 /* LEEdit_1 */, {
    8420,  // LEARTableXValues_1
    8421,  // LEARTableYValues_1
});
constexpr RefreshRelation kSelectErrorHandling = relation(8384 /* LESelectErrorHandling_1 */, {
    8418,  // LEVAErrorHandlConstant_1
    8419,  // LEVAErrorHandRamp_1
});
constexpr RefreshRelation kSelectLimiterMode = relation(8397 /* LESelectLimiterMode_1 */, {
    8407,  // LEVALimiterLowerValue_1
    8408,  // LEVALimiterUpperValue_1
});
constexpr RefreshRelation kTabNumber = relation(8380 /* LETabNumber_1 */, {
    8381,  // LEInputLevelManual_1
    8382,  // LEInputVolume_1
});
constexpr RefreshRelation kLinearisation = relation(8371 /* LELinearisation_1 */, {
    8415,  // LEVATable_1
    8413,  // LEVADiameter_1
    8412,  // LEVAMaxVol_1
    8414,  // LEVAIntermediatLength_1
    8416,  // LEVADistanceUnit_1
    8417,  // LEVACustomerUnit_1
    8411,  // LEVALinUnitUserText_1
});

// The block counts: the value variables of channels 1 and 2, alternating.
constexpr RefreshRelation kSensorBlockCount = bothChannels(8151 /* RBActualNumberOfUSBlocks */, {
    8344,  // USVAStandard_
    8345,  // USVAService_
    8346,  // USVAAcknSafetyDistAlarm_
    8348,  // USVASimDistanceValue_
    8347,  // USVAExtTempFunction_
    8349,  // USVASensorrecognition_
});
constexpr RefreshRelation kLevelBlockCount = bothChannels(8157 /* RBActualNumberOfLEBlocks */, {
    8404,  // LEVAStandard_
    8405,  // LEVAService_
    8415,  // LEVATable_
    8413,  // LEVADiameter_
    8412,  // LEVAMaxVol_
    8414,  // LEVAIntermediatLength_
    8416,  // LEVADistanceUnit_
    8417,  // LEVACustomerUnit_
    8411,  // LEVALinUnitUserText_
    8409,  // LEVASimValueLevel_
    8410,  // LEVASimValueVolume_
    8420,  // LEARTableXValues_
    8421,  // LEARTableYValues_
    8406,  // LEVAFullEmpty_
    8418,  // LEVAErrorHandlConstant_
    8419,  // LEVAErrorHandRamp_
    8407,  // LEVALimiterLowerValue_
    8408,  // LEVALimiterUpperValue_
});

// The display's bar-graph mode: its value variables and change time, then the source and text
// of inputs 1 to 10 in pairs (DYInputkSource_1 at 8199 + 2k, DYInputkText_1 next).
constexpr RefreshRelation kDisplayModeWithBargraph = [] {
    RefreshRelation r = relation(8198 /* DYDisplayModeWithBargraph_1 */, {
        8226,  // DYVAInput1_1
        8227,  // DYVAInput2_1
        8228,  // DYVAInput3to6_1
        8229,  // DYVAInput7to10_1
        8199,  // DYChangeTime_1
    });
    for (std::int32_t input = 1; input <= 10; ++input) {
        r.reread[r.count++] = 8199 + 2 * input;  // DYInput<input>Source_1
        r.reread[r.count++] = 8200 + 2 * input;  // DYInput<input>Text_1
    }
    return r;
}();

constexpr std::int32_t kFirstRelation = 1807;

constexpr auto kRelations = std::to_array<RefreshRelation>({
    channel(1, kSafetyDistance),         // 1807 USInSafetyDistance_1_refresh
    channel(2, kSafetyDistance),         // 1808 USInSafetyDistance_2_refresh
    channel(1, kSimDistanceMode),        // 1809 USSimDistanceMode_refresh (channel 1, no number in its name)
    channel(2, kSimDistanceMode),        // 1810 USSimDistanceMode_2_refresh
    kSensorBlockCount,                   // 1811 RBActualNumberOfUSBlocks_refresh
    channel(1, kCustomerUnit),           // 1812 LECustomerUnit16_1_refresh
    channel(2, kCustomerUnit),           // 1813
    channel(3, kCustomerUnit),           // 1814
    channel(4, kCustomerUnit),           // 1815
    channel(5, kCustomerUnit),           // 1816
    channel(6, kCustomerUnit),           // 1817
    channel(7, kCustomerUnit),           // 1818
    channel(8, kCustomerUnit),           // 1819
    channel(9, kCustomerUnit),           // 1820
    channel(10, kCustomerUnit),          // 1821 LECustomerUnit16_10_refresh
    channel(1, kSelectSimulationMode),   // 1822 LESelectSimulationMode_1_refresh
    channel(2, kSelectSimulationMode),   // 1823
    channel(1, kEdit),                   // 1824 LEEdit_1_refresh
    channel(2, kEdit),                   // 1825
    channel(1, kSelectErrorHandling),    // 1826 LESelectErrorHandling_1_refresh
    channel(2, kSelectErrorHandling),    // 1827
    channel(1, kSelectLimiterMode),      // 1828 LESelectLimiterMode_1_refresh
    channel(2, kSelectLimiterMode),      // 1829
    kLevelBlockCount,                    // 1830 RBActualNumberOfLEBlocks_refresh
    relation(8196 /* DYFormatDisplayDecInch_1 */, {8225 /* DYVASepCharactor_1 */}),  // 1831
    kDisplayModeWithBargraph,            // 1832 DYDisplayModeWithBargraph_1_refresh
    channel(1, kTabNumber),              // 1833 LETabNumber_1_refresh
    channel(2, kTabNumber),              // 1834
    channel(1, kLinearisation),          // 1835 LELinearisation_1_refresh
    channel(2, kLinearisation),          // 1836
});

// The one form of every refresh relation: re-read set first, then the changed set.
CDDObject* refreshRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    const RefreshRelation& r = kRelations[static_cast<std::size_t>(id - kFirstRelation)];
    fillRefresh(request, item, r.rereadSet(), std::span(&r.changed, 1));
    return item;
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstRelation, kFirstRelation + static_cast<std::int32_t>(kRelations.size()) - 1, 1,
                                   &refreshRelation),
});

}  // namespace

const AreaBindings kFirstRefreshRelations{kCalculators, {}, {}};

}  // namespace items::relations
