// Unit relations: the unit variable of each and the variables shown in that unit.
//
// Every sensor and level channel k (1-10) has the same nine relations, one after the other from
// USDistanceUnit16_1_relation on, channel by channel. Each relation is a row of channel-1 IDs,
// moved to channel k by the channel stride; one calculator fills any of them in, bound to the
// relation of every channel with its row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/family.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/forms/relation_forms.h"
#include "items/level/unit_codes.h"

namespace items::relations {
namespace {

// The relations of channel k: its nine relations, in the order of kRelations.
constexpr Family kChannelRelations = families::channel_unit_relations::family;
constexpr std::size_t kMostMembers = 15;

// RefDistanceFound_mm_1: a sensor-channel variable whose twins lie outside the channel runs, in a
// family of their own.
constexpr Family kRefDistancesFound = families::ref_distances_found::family;
constexpr std::int32_t kRefDistanceFound1 = kRefDistancesFound.first;

// The channel-k twin of a channel-1 variable.
constexpr std::int32_t twin(std::int32_t id, std::int32_t k) {
    if (id == kRefDistanceFound1) return kRefDistancesFound.id(k);
    return id + families::sensor_channel::family.shift(k);
}

struct UnitRelation {
    std::int32_t unit;
    // Nonzero for the customer-unit relation alone: while `unit` currently holds
    // the customer-specific code, this variable (the unit text) is the relation's unit instead.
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
// clang-format off
constexpr std::array<UnitRelation, 9> kRelations = {
    // USDistanceUnit16_1_relation
    relation(ids::USDistanceUnit16_1, {
        ids::USMapRecordDistance_mm_1,
        ids::USSimDistanceValue_mm_1,
        ids::USSensorValue_mm_1,
        ids::USSensorValue_mm_1_SERVICE,
        ids::USSafetyDistance_mm_1,
        ids::ReferenceDistance_mm_1,
        ids::FirstEchoNearDist_mm_1,
        ids::FirstEchoFarDist_mm_1,
        ids::BlockDistance_mm_1,
        ids::MaxLevelDistance_mm_1,
        ids::MaxEmpty_mm_1,
        ids::BlockDistanceReadonly_mm_1,
    }),
    // USTemperatureUnit16_1_relation
    relation(ids::USTemperatureUnit16_1, {
        ids::USSensorTemperature_DegC_1,
        ids::USSensorTemperature_DegC_1_SERVICE,
        ids::USExternalTempValue_DegC_1,
        ids::USMaxMeasuredTemp_DegC_1,
        ids::USMaxMeasuredTemp_DegC_1_SERVICE,
        ids::USMinMeasuredTemp_DegC_1,
        ids::USMinMeasuredTemp_DegC_1_SERVICE,
        ids::USAirTempValue_DegC_1,
        ids::MaxValidSensorTemp_DegC_1,
        ids::USValOnTempSensDef_DegC_1,
    }),
    // USDistUnitService16_1_relation
    relation(ids::USDistUnitService16_1, {
        ids::MapRecordDist_mm_1,
        ids::SmoothWindowSize_mm_1,
        ids::SGWindowSize_mm_1,
        ids::FacScanRate_mm_1,
        ids::USDistanceForSpeedCorr_mm_1,
        ids::ParableFitWindow_mm_1,
        ids::MaxEchoWidthGravity_mm_1,
        ids::RefDistanceWindowSize_mm_1,
        ids::MapWindowSize_mm_1,
        ids::ZeroDistance_mm_1,
        ids::AddSampleDistance_mm_1,
        ids::EchoDelayWindowSize_mm_1,
        ids::MergingEchoDist_mm_1,
        ids::InnovAtFiltKonstMax_mm_1,
        kRefDistanceFound1,  // RefDistanceFound_mm_1: last, although its ID is the lowest
    }),
    // USDistUnitPerSecService16_1_relation
    relation(ids::USDistUnitPerSecService16_1, {ids::JumpDelayTime_slope_mm_s_1}),
    // LESensorUnit16_1_relation
    relation(ids::LESensorUnit16_1, {
        ids::LESensorValue_1,
        ids::LESensorOffset_1,
        ids::LEEmptyValue_1,
        ids::LEFullValue_1,
        ids::LEERMinCalibration_1,
        ids::LEERMaxCalibration_1,
    }),
    // LELevelUnit16_1_relation
    relation(ids::LELevelUnit16_1, {
        ids::LELevelValue_1,
        ids::LELevelOffset_1,
        ids::LEInputLevelManual_1,
        ids::LESimulationValueLevel_1,
        ids::LEUpperLimiterValue_1,
        ids::LELowerLimiterValue_1,
    }),
    // LECustomerUnit16_1_relation: the unit code, or the unit text while the customer-specific unit is chosen
    relation(ids::LECustomerUnit16_1, {
        ids::LELinMaxVolume_1,
        ids::LEInputVolume_1,
        ids::LESimulationValueVolume_1,
    }, ids::LELinUnitText_1),
    // LEDistanceUnit16_1_relation
    relation(ids::LEDistanceUnit16_1, {
        ids::LELinTankDiameter_1,
        ids::LELinIntermediateLength_1,
    }),
    // LEOutputValueUnit16_1_relation
    relation(ids::LEOutputValueUnit16_1, {
        ids::LEValueErrorConstant_1,
        ids::LEVolumeValue_1,
        ids::LEMaxMeasuredVolume_1,
        ids::LEMinMeasuredVolume_1,
    }),
};
// clang-format on

// The one form of every unit relation: the unit (the customer-unit relation reads the current
// customer unit first), then the members moved to the relation's channel.
CDDObject* unitRelation(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place,
                        const UnitRelation& r) {
    Request request(self, context, id, place);
    const std::int32_t k = request.instance();

    std::int32_t unit = twin(r.unit, k);
    // No current value (an empty one) compares unequal: the unit code stays the unit.
    if (r.unitWhileCustomerSpecific != 0 && request.value(unit) == items::level::kCustomerSpecificUnit)
        unit = twin(r.unitWhileCustomerSpecific, k);

    std::array<std::int32_t, kMostMembers> members{};
    for (std::size_t i = 0; i < r.count; ++i) members[i] = twin(r.members[i], k);
    fillUnit(request, item, unit, std::span(members.data(), r.count));
    return item;
}

static_assert(kChannelRelations.stride == static_cast<std::int32_t>(kRelations.size()));
static_assert(kChannelRelations.last(kChannelRelations.stride - 1) == ids::LEOutputValueUnit16_10_relation);

// Row r of kRelations for every channel: relation r of the channel's nine.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, kRelations.size()> bindings{};
    for (std::size_t row = 0; row < kRelations.size(); ++row) {
        const auto offset = static_cast<std::int32_t>(row);
        bindings[row] = bindFamily(kChannelRelations, offset, asRowCalculator<&unitRelation>(catalogue::Kind::Unit))
                            .withRow(kRelations[row]);
    }
    return bindings;
}();

}  // namespace

const AreaBindings kUnitRelations{"items::relations::kUnitRelations", kCalculators, {}, {}};

}  // namespace items::relations
