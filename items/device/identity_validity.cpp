// Validity of the device identity items and their methods.
//
// The identity and order-code variables and most of the methods that follow them are valid at
// all times. Two module-local flags restrict the rest: polling of a sensor channel is not started
// while a download to the device runs, and the post-edit actions of the distance unit and the
// locking code run only while the module works offline.
#include <array>

#include "definitions/item_ids.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::device {
namespace {

// start_polling_<k>: invalid only while the download flag is exactly 1 (is_DownloadActive is 1 from
// the download menu's pre-write action until its post-write action).
bool noDownloadRunning(Request& r) { return !(r.value(ids::is_DownloadActive) == 1); }

// The offline post-edit actions: valid only while is_Online is 0 (it is 0 until the post-read
// action of phys_device_id sets it to 1).
bool workingOffline(Request& r) { return r.value(ids::is_Online) == 0; }

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    // start_polling_<k>, k 1-10: the channel enters neither the flag nor the test.
    bindEvery(ids::start_polling_1, ids::start_polling_10, ids::start_polling_2 - ids::start_polling_1,
              asValidity<noDownloadRunning>),
    bindOne(ids::post_edit_RBDistanceUnit16, asValidity<workingOffline>),
    bindOne(ids::post_edit_RBLockingCode, asValidity<workingOffline>),
});

}  // namespace

const AreaBindings kIdentityValidity{"items::device::kIdentityValidity", {}, kValidity, {}};

}  // namespace items::device
