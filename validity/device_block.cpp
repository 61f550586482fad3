// Validity of device-block items (IDs 7358-7604). Every variable of the range is valid at all
// times (the frame answers true for items without a function of their own) except the
// simulation-status variables, unlocked by the service access code, and the numbered
// reference-distance variables, which exist only for the level blocks the device has.
#include <array>

#include "frame/settings.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

constexpr std::int32_t kLockingCode = 8089;           // RBLockingCode
constexpr std::int32_t kLevelBlockCount = 8157;       // RBActualNumberOfLEBlocks

// USSimDistanceStatus (7477) and USSimDistanceStatus_1 .. _10 (7478-7487): valid while the
// device's locking code holds the service access code. The instance never enters the test.
bool simulationStatus(Request& r) { return r.value(kLockingCode) == settings::serviceAccessCode(); }

// The three reference-distance families: the unsuffixed item at the base (always valid) and
// members k = 1 .. 10 at base + k.
constexpr std::int32_t kAmplitude = 7488;          // RefDistanceAmplitude_dB
constexpr std::int32_t kRelativeAmplitude = 7499;  // RefDistanceRelAmplitude_dB
constexpr std::int32_t kDistanceFound = 7510;      // RefDistanceFound_mm
constexpr std::int32_t kLevelChannels = 10;

// Member k of a reference-distance family: valid while the device has at least k level blocks.
template <std::int32_t Base>
bool referenceDistance(Request& r) {
    const std::int32_t k = r.id() - Base;
    return r.value(kLevelBlockCount) >= k;
}

template <std::int32_t Base>
constexpr Binding<ValidityFunction> referenceDistanceMembers() {
    return bindEvery<ValidityFunction>(Base + 1, Base + kLevelChannels, 1, &validityFunction<referenceDistance<Base>>);
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindEvery<ValidityFunction>(7477, 7487, 1, &validityFunction<simulationStatus>),
    referenceDistanceMembers<kAmplitude>(),
    referenceDistanceMembers<kRelativeAmplitude>(),
    referenceDistanceMembers<kDistanceFound>(),
});

}  // namespace

const AreaBindings kDeviceBlockValidity{{}, kValidity, {}};

}  // namespace validity
