// Unit relations: the unit variable of each and the variables shown in that unit.
//
// Every sensor and level channel k (1-10) has the same nine relations, at IDs
// 10790 + 9(k - 1) + (kind - 1). Each relation is a row of channel-1 IDs, moved to channel k by
// the channel stride; one calculator fills any of them in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "items/areas.h"
#include "items/forms/relation_forms.h"

namespace items::relations {
namespace {

constexpr std::int32_t kFirstRelation = 10790;  // USDistanceUnit16_1_relation
constexpr std::int32_t kLastRelation = 10879;   // LEOutputValueUnit16_10_relation
constexpr std::int32_t kChannelStride = 188;
constexpr std::size_t kMostMembers = 15;

// RefDistanceFound_mm_1: a sensor-channel variable whose twins lie outside the channel runs, one
// ID apart (RefDistanceFound_mm_k at 7510 + k).
constexpr std::int32_t kRefDistanceFound1 = 7511;

// The channel-k twin of a channel-1 variable.
constexpr std::int32_t twin(std::int32_t id, std::int32_t k) {
    if (id == kRefDistanceFound1) return id + (k - 1);
    return id + kChannelStride * (k - 1);
}

// The customer-specific unit code: the unit is then the channel's own unit text.
constexpr std::int32_t kCustomerSpecific = 1995;

struct UnitRelation {
    std::int32_t unit;
    // Nonzero for the customer-unit relation alone: while `unit` currently holds
    // kCustomerSpecific, this variable (the unit text) is the relation's unit instead.
    std::int32_t unitWhileCustomerSpecific;
    std::array<std::int32_t, kMostMembers> members{};
    std::size_t count = 0;

    constexpr std::span<const std::int32_t> rereadSet() const { return {members.data(), count}; }
};

constexpr UnitRelation relation(std::int32_t unit, std::initializer_list<std::int32_t> members,
                                std::int32_t unitWhileCustomerSpecific = 0) {
    UnitRelation r{unit, unitWhileCustomerSpecific};
    for (const std::int32_t id : members) r.members[r.count++] = id;
    return r;
}

// The nine relations of channel 1, in ID order; members in insertion order.
constexpr std::array<UnitRelation, 9> kRelations = {
    // USDistanceUnit16_1_relation
    relation(8252 /* USDistanceUnit16_1 */, {
        8245,  // USMapRecordDistance_mm_1
        8251,  // USSimDistanceValue_mm_1
        8253,  // USSensorValue_mm_1
        8254,  // USSensorValue_mm_1_SERVICE
        8255,  // USSafetyDistance_mm_1
        8294,  // ReferenceDistance_mm_1
        8301,  // FirstEchoNearDist_mm_1
        8303,  // FirstEchoFarDist_mm_1
        8318,  // BlockDistance_mm_1
        8335,  // MaxLevelDistance_mm_1
        8337,  // MaxEmpty_mm_1
        8343,  // BlockDistanceReadonly_mm_1
    }),
    // USTemperatureUnit16_1_relation
    relation(8259 /* USTemperatureUnit16_1 */, {
        8260,  // USSensorTemperature_DegC_1
        8261,  // USSensorTemperature_DegC_1_SERVICE
        8262,  // USExternalTempValue_DegC_1
        8263,  // USMaxMeasuredTemp_DegC_1
        8264,  // USMaxMeasuredTemp_DegC_1_SERVICE
        8265,  // USMinMeasuredTemp_DegC_1
        8266,  // USMinMeasuredTemp_DegC_1_SERVICE
        8269,  // USAirTempValue_DegC_1
        8270,  // MaxValidSensorTemp_DegC_1
        8274,  // USValOnTempSensDef_DegC_1
    }),
    // USDistUnitService16_1_relation
    relation(8336 /* USDistUnitService16_1 */, {
        8246,  // MapRecordDist_mm_1
        8278,  // SmoothWindowSize_mm_1
        8279,  // SGWindowSize_mm_1
        8285,  // FacScanRate_mm_1
        8287,  // USDistanceForSpeedCorr_mm_1
        8291,  // ParableFitWindow_mm_1
        8292,  // MaxEchoWidthGravity_mm_1
        8295,  // RefDistanceWindowSize_mm_1
        8307,  // MapWindowSize_mm_1
        8341,  // ZeroDistance_mm_1
        8342,  // AddSampleDistance_mm_1
        8354,  // EchoDelayWindowSize_mm_1
        8356,  // MergingEchoDist_mm_1
        8360,  // InnovAtFiltKonstMax_mm_1
        kRefDistanceFound1,  // RefDistanceFound_mm_1: last, although its ID is the lowest
    }),
    // USDistUnitPerSecService16_1_relation
    relation(8355 /* USDistUnitPerSecService16_1 */, {8353 /* JumpDelayTime_slope_mm_s_1 */}),
    // LESensorUnit16_1_relation
    relation(8364 /* LESensorUnit16_1 */, {
        8363,  // LESensorValue_1
        8365,  // LESensorOffset_1
        8366,  // LEEmptyValue_1
        8367,  // LEFullValue_1
        8401,  // LEERMinCalibration_1
        8402,  // LEERMaxCalibration_1
    }),
    // LELevelUnit16_1_relation
    relation(8368 /* LELevelUnit16_1 */, {
        8369,  // LELevelValue_1
        8370,  // LELevelOffset_1
        8381,  // LEInputLevelManual_1
        8389,  // LESimulationValueLevel_1
        8398,  // LEUpperLimiterValue_1
        8399,  // LELowerLimiterValue_1
    }),
    // LECustomerUnit16_1_relation: the unit code, or the unit text while the customer-specific unit is chosen
    relation(8372 /* LECustomerUnit16_1 */, {
        8377,  // LELinMaxVolume_1
        8382,  // LEInputVolume_1
        8390,  // LESimulationValueVolume_1
    }, 8373 /* LELinUnitText_1 */),
    // LEDistanceUnit16_1_relation
    relation(8374 /* LEDistanceUnit16_1 */, {
        8375,  // LELinTankDiameter_1
        8376,  // LELinIntermediateLength_1
    }),
    // LEOutputValueUnit16_1_relation
    relation(8400 /* LEOutputValueUnit16_1 */, {
        8385,  // LEValueErrorConstant_1
        8391,  // LEVolumeValue_1
        8392,  // LEMaxMeasuredVolume_1
        8393,  // LEMinMeasuredVolume_1
    }),
};

// The one form of every unit relation: the unit (the customer-unit relation reads the current
// customer unit first), then the members moved to the relation's channel.
CDDObject* unitRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place) {
    Request request(self, context, id, place);
    const std::int32_t index = id - kFirstRelation;
    const std::int32_t k = index / static_cast<std::int32_t>(kRelations.size()) + 1;
    const UnitRelation& r = kRelations[static_cast<std::size_t>(index) % kRelations.size()];

    std::int32_t unit = twin(r.unit, k);
    // No current value (an empty one) compares unequal: the unit code stays the unit.
    if (r.unitWhileCustomerSpecific != 0 && request.value(unit) == kCustomerSpecific)
        unit = twin(r.unitWhileCustomerSpecific, k);

    std::array<std::int32_t, kMostMembers> members{};
    for (std::size_t i = 0; i < r.count; ++i) members[i] = twin(r.members[i], k);
    fillUnit(request, item, unit, std::span(members.data(), r.count));
    return item;
}

static_assert(kLastRelation - kFirstRelation + 1 == 10 * static_cast<std::int32_t>(kRelations.size()));

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    bindEvery<AttributeCalculator>(kFirstRelation, kLastRelation, 1, &unitRelation),
});

}  // namespace

const AreaBindings kUnitRelations{kCalculators, {}, {}};

}  // namespace items::relations
