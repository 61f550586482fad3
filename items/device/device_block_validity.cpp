// Validity of device-block items. Every variable is valid at all times (listed below) except the
// simulation-status variables, unlocked by the service access code, and the numbered
// reference-distance variables, which exist only for the level blocks the device has.
#include <array>

#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// USSimDistanceStatus and USSimDistanceStatus_1 .. _10: valid while the device's locking code holds
// the service access code. The instance never enters the test.
bool simulationStatus(Request& r) { return r.value(ids::RBLockingCode) == settings::serviceAccessCode(); }

// The three reference-distance families: the unsuffixed item (always valid) and members k = 1 .. 10
// right after it. Member k is valid while the device has at least k level blocks.
bool referenceDistance(Request& r) { return r.value(ids::RBActualNumberOfLEBlocks) >= r.instance(); }

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    bindEvery(ids::USSimDistanceStatus, ids::USSimDistanceStatus_10, 1, asValidity<simulationStatus>),
    bindEvery(ids::RefDistanceAmplitude_dB_1, ids::RefDistanceAmplitude_dB_10, 1, asValidity<referenceDistance>),
    bindEvery(ids::RefDistanceRelAmplitude_dB_1, ids::RefDistanceRelAmplitude_dB_10, 1, asValidity<referenceDistance>),
    bindEvery(ids::RefDistanceFound_mm_1, ids::RefDistanceFound_mm_10, 1, asValidity<referenceDistance>),
});

// The variables, menus and methods beside them without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::RBOrderCode, ids::USProfileRevision_10),
    validAtAllTimes(ids::RefDistanceAmplitude_dB),
    validAtAllTimes(ids::RefDistanceRelAmplitude_dB),
    validAtAllTimes(ids::RefDistanceFound_mm),
    validAtAllTimes(ids::RBDeviceName, ids::RBDD_REV),
    validAtAllTimes(ids::RBCard1Name, ids::RBActualNumberOfHOBlocks),
});

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kDeviceBlockValidity{"items::device::kDeviceBlockValidity", {}, kValidity, {}};

}  // namespace items::device
