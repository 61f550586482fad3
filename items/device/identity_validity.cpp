// Validity of the device identity items and their methods.
//
// The identity and order-code variables and most of the methods that follow them are valid at
// all times (listed below). Two module-local flags restrict the rest: polling of a sensor channel is not started
// while a download to the device runs, and the post-edit actions of the distance unit and the
// locking code run only while the module works offline.
#include <array>

#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

namespace sensor_channel = families::sensor_channel;

// start_polling_<k>: invalid only while the download flag is exactly 1 (is_DownloadActive is 1 from
// the download menu's pre-write action until its post-write action).
bool noDownloadRunning(Request& r) { return !(r.value(ids::is_DownloadActive) == 1); }

// The offline post-edit actions: valid only while is_Online is 0 (it is 0 until the post-read
// action of phys_device_id sets it to 1).
bool workingOffline(Request& r) { return r.value(ids::is_Online) == 0; }

constexpr auto kConditions = std::to_array<Binding<ValidityFunction>>({
    // start_polling_<k>, k 1-10: the channel enters neither the flag nor the test.
    bindFamily(sensor_channel::methods, sensor_channel::method::start_polling, asValidity<noDownloadRunning>),
    bindOne(ids::post_edit_RBDistanceUnit16, asValidity<workingOffline>),
    bindOne(ids::post_edit_RBLockingCode, asValidity<workingOffline>),
});

// The variables, menus and methods beside them without a condition of their own: the identity
// items before the channel methods, the two post-edit methods of every channel, and the items after
// the channel methods up to avoid_W103.
constexpr auto kAlwaysValid = joined(std::to_array<Binding<ValidityFunction>>({
                                         validAtAllTimes(ids::isOnlineLocal, ids::post_edit_RBResetCode_999),
                                         validAtAllTimes(ids::post_read_RBActualNumberOfAIBlocks, ids::avoid_W103),
                                     }),
                                     validAtAllTimesInEvery<sensor_channel::methods>(
                                         ids::post_edit_USClearMinMaxMeasuredTemp_1, ids::post_edit_USRecordMapToDo_1));

constexpr auto kValidity = joined(kConditions, kAlwaysValid);

}  // namespace

const AreaBindings kIdentityValidity{"items::device::kIdentityValidity", {}, kValidity, {}};

}  // namespace items::device
