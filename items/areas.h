// Every part of the module that binds item functions to IDs. Adding a part is one line in each
// of the two lists below.
#pragma once

#include "frame/dispatch_tables.h"

namespace items {
namespace device {
extern const AreaBindings kBlocks;
extern const AreaBindings kIdentification;
extern const AreaBindings kProfile;
extern const AreaBindings kDiagnosis;
extern const AreaBindings kGsd;
}  // namespace device
namespace level {
extern const AreaBindings kPolling;
}  // namespace level
namespace relations {
extern const AreaBindings kFirstRefreshRelations;
}  // namespace relations
namespace analog_input {
extern const AreaBindings kBlockParameters;
extern const AreaBindings kBlockMenus;
}  // namespace analog_input
}  // namespace items

namespace validity {
extern const AreaBindings kIdentificationValidity;
extern const AreaBindings kGsdPollingValidity;
extern const AreaBindings kDeviceBlockValidity;
extern const AreaBindings kDeviceInformationValidity;
extern const AreaBindings kInputEnableValidity;
extern const AreaBindings kIdentityValidity;
extern const AreaBindings kMenuValidity;
extern const AreaBindings kTransferValidity;
}  // namespace validity

namespace items {

inline const AreaBindings* const kAreas[] = {
    &device::kBlocks,
    &device::kIdentification,
    &device::kProfile,
    &device::kDiagnosis,
    &device::kGsd,
    &level::kPolling,
    &relations::kFirstRefreshRelations,
    &analog_input::kBlockParameters,
    &analog_input::kBlockMenus,
    &validity::kIdentificationValidity,
    &validity::kGsdPollingValidity,
    &validity::kDeviceBlockValidity,
    &validity::kDeviceInformationValidity,
    &validity::kInputEnableValidity,
    &validity::kIdentityValidity,
    &validity::kMenuValidity,
    &validity::kTransferValidity,
};

}  // namespace items
