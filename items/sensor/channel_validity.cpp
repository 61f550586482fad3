// Validity of the 126 variables of each of sensor channels 1-10 (the form of the conditions, the run
// they read and the block guards: items/sensor/channel_conditions.h).
//
// The common rule: every member needs the sensor-block guard. The exceptions are listed member by
// member below.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "definitions/families/sensor_channel.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"
#include "items/sensor/channel_conditions.h"
#include "items/sensor/channel_variable_texts.h"

namespace items::sensor {
namespace {

namespace sensor_channel = families::sensor_channel;
using channels::Channel;
using channels::Condition;
using channels::kAtLeast;
using channels::kLevelBlocks;
using channels::kSelectorIn;
using channels::kSensorBlocks;
using channels::kSensorMembers;

// Values of the selectors tested below, in the order each rule compares them.

// USSimDistanceMode_k, USInSafetyDistance_k.
constexpr std::array<std::int32_t, 1> kSimulatedDistance = {texts::kSimulatedDistance};
constexpr std::array<std::int32_t, 1> kSelfHolding = {texts::kSafetySelfHolding};

// --- the common rule -----------------------------------------------------------------------------

bool sensorGuard(Request& r) { return r.value(kSensorBlocks) > sensor_channel::blockThreshold(r.instance()); }

// --- the exceptions: one row per member whose condition is not the common rule -------------------

// USIdentifiedSensorType_k and its _SERVICE twin: the sensor selection is "automatic" or the
// manual recognition is started.
bool identifiedSensorType(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(kSensorBlocks) > sensor_channel::blockThreshold(k) &&
           (r.value(sensor_channel::family.id(k, sensor_channel::USSensorDetectionMode)) ==
                texts::kAutomaticDetection ||
            r.value(sensor_channel::family.id(k, sensor_channel::USSensorDetectManualStart)) ==
                texts::kManualStartStarted);
}

// USExternalTempValue_DegC_k: the one condition that reads its selector before the block count.
bool externalTemperature(Request& r, const Condition&) {
    const std::int32_t k = r.instance();
    return r.value(sensor_channel::family.id(k, sensor_channel::USVAExtTempFunction)) > 0 &&
           r.value(kSensorBlocks) > sensor_channel::blockThreshold(k);
}

constexpr auto kConditions = std::to_array<Condition>({
    {.member = sensor_channel::USIdentifiedSensorType, .test = asValidity<identifiedSensorType>},
    {.member = sensor_channel::USIdentifiedSensorType_SERVICE, .test = asValidity<identifiedSensorType>},
    {.member = sensor_channel::USSimDistanceValue_mm,
     .test = kSelectorIn,
     .selector = sensor_channel::USSimDistanceMode,
     .values = kSimulatedDistance},
    {.member = sensor_channel::USDistanceUnit16, .test = kAtLeast},
    {.member = sensor_channel::USAcknSafetyDistanceAlarm,
     .test = kSelectorIn,
     .selector = sensor_channel::USInSafetyDistance,
     .values = kSelfHolding},
    {.member = sensor_channel::USExternalTempValue_DegC, .test = asValidity<externalTemperature>},
    {.member = sensor_channel::MaxEmpty_mm, .test = kAtLeast},
    {.member = sensor_channel::USVAExtTempFunction, .test = kAtLeast},
    {.member = sensor_channel::USDistUnitPerSecService16, .test = kAtLeast, .blocks = kLevelBlocks},
});

static_assert(std::ranges::all_of(kConditions,
                                  [](const Condition& c) {
                                      return c.channel == Channel::Sensor && c.member < kSensorMembers;
                                  }),
              "a condition row names a member outside the sensor channel");

// One binding per member, covering that member in all ten channels.
constexpr auto kValidity = [] {
    std::array<Binding<ValidityFunction>, kSensorMembers> bindings{};
    for (std::int32_t member = 0; member < kSensorMembers; ++member)
        bindings[static_cast<std::size_t>(member)] =
            channels::bindingOf(kConditions, Channel::Sensor, member, asValidity<sensorGuard>);
    return bindings;
}();

}  // namespace

const AreaBindings kChannelValidity{"items::sensor::kChannelValidity", {}, kValidity, {}};

}  // namespace items::sensor
