// Every area of the module that binds item functions to IDs: each source file that binds items
// declares its own area here. Adding an area is one line in each of the two lists below.
#pragma once

#include "frame/dispatch_tables.h"

namespace items {
namespace device {
extern const AreaBindings kBlocks;
extern const AreaBindings kIdentification;
extern const AreaBindings kProfile;
extern const AreaBindings kDiagnosis;
extern const AreaBindings kGsd;
extern const AreaBindings kErrorLists;
extern const AreaBindings kDeviceBlock;
extern const AreaBindings kIdentity;
extern const AreaBindings kTransfer;
}  // namespace device
namespace level {
extern const AreaBindings kPolling;
extern const AreaBindings kChannelVariables;
}  // namespace level
namespace sensor {
extern const AreaBindings kChannelVariables;
}  // namespace sensor
namespace relations {
extern const AreaBindings kFirstRefreshRelations;
extern const AreaBindings kUnitRelations;
extern const AreaBindings kRefreshRelations;
}  // namespace relations
namespace linearisation {
extern const AreaBindings kPointArrays;
extern const AreaBindings kPointVariables;
extern const AreaBindings kTool;
extern const AreaBindings kTableMethods;
}  // namespace linearisation
namespace display {
extern const AreaBindings kDisplayVariables;
}  // namespace display
namespace menus {
extern const AreaBindings kOnlineMenus;
extern const AreaBindings kOfflineMenus;
extern const AreaBindings kOnlineDisplayMenu;
extern const AreaBindings kOnlineInputMenus;
extern const AreaBindings kOnlineServiceMenus;
}  // namespace menus
namespace analog_input {
extern const AreaBindings kBlockParameters;
extern const AreaBindings kBlockMenus;
extern const AreaBindings kSelectorsOutputs;
extern const AreaBindings kSourceSelection;
}  // namespace analog_input
namespace inputs {
extern const AreaBindings kInputLists;
extern const AreaBindings kHelperVariables;
}  // namespace inputs
namespace profile {
extern const AreaBindings kParameterSelection;
extern const AreaBindings kBlockHeaders;
extern const AreaBindings kFunctionBlockMenus;
extern const AreaBindings kFunctionBlockParameters;
extern const AreaBindings kFunctionBlock;
}  // namespace profile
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
extern const AreaBindings kHelperValidity;
extern const AreaBindings kChannelValidity;
}  // namespace validity

namespace items {

inline const AreaBindings* const kAreas[] = {
    &device::kBlocks,
    &device::kIdentification,
    &device::kProfile,
    &device::kDiagnosis,
    &device::kGsd,
    &device::kErrorLists,
    &device::kDeviceBlock,
    &device::kIdentity,
    &device::kTransfer,
    &level::kPolling,
    &level::kChannelVariables,
    &sensor::kChannelVariables,
    &relations::kFirstRefreshRelations,
    &relations::kUnitRelations,
    &relations::kRefreshRelations,
    &linearisation::kPointArrays,
    &linearisation::kPointVariables,
    &linearisation::kTool,
    &linearisation::kTableMethods,
    &display::kDisplayVariables,
    &menus::kOnlineMenus,
    &menus::kOfflineMenus,
    &menus::kOnlineDisplayMenu,
    &menus::kOnlineInputMenus,
    &menus::kOnlineServiceMenus,
    &analog_input::kBlockParameters,
    &analog_input::kBlockMenus,
    &analog_input::kSelectorsOutputs,
    &analog_input::kSourceSelection,
    &inputs::kInputLists,
    &inputs::kHelperVariables,
    &profile::kParameterSelection,
    &profile::kBlockHeaders,
    &profile::kFunctionBlockMenus,
    &profile::kFunctionBlockParameters,
    &profile::kFunctionBlock,
    &validity::kIdentificationValidity,
    &validity::kGsdPollingValidity,
    &validity::kDeviceBlockValidity,
    &validity::kDeviceInformationValidity,
    &validity::kInputEnableValidity,
    &validity::kIdentityValidity,
    &validity::kMenuValidity,
    &validity::kTransferValidity,
    &validity::kHelperValidity,
    &validity::kChannelValidity,
};

}  // namespace items
