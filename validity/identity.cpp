// Validity of the device identity items and their methods (IDs 10116-10215).
//
// The identity and order-code variables and most of the methods that follow them are valid at
// all times. Two module-local flags restrict the rest: polling of a sensor channel is not started
// while a download to the device runs, and the post-edit actions of the distance unit and the
// locking code run only while the module works offline.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

// is_DownloadActive: 1 from the download menu's pre-write action until its post-write action.
constexpr std::int32_t kDownloadActive = 10789;
// is_Online: 0 (offline) until the post-read action of phys_device_id sets it to 1.
constexpr std::int32_t kOnline = 11409;

// start_polling_<k>: invalid only while the download flag is exactly 1.
bool noDownloadRunning(Request& r) { return !(r.value(kDownloadActive) == 1); }

// The offline post-edit actions: valid only while is_Online is 0.
bool workingOffline(Request& r) { return r.value(kOnline) == 0; }

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    // start_polling_<k> at 10141 + 3(k-1), k 1-10; the channel enters neither the flag nor the test.
    bindEvery<ValidityFunction>(10141, 10168, 3, &validityFunction<noDownloadRunning>),
    bindOne<ValidityFunction>(10214, &validityFunction<workingOffline>),  // post_edit_RBDistanceUnit16
    bindOne<ValidityFunction>(10215, &validityFunction<workingOffline>),  // post_edit_RBLockingCode
});

}  // namespace

const AreaBindings kIdentityValidity{{}, kValidity, {}};

}  // namespace validity
