// Every area of the module that binds item functions to IDs, listed once: each source file that
// binds items defines one area (its attribute calculators, validity functions or method entries)
// and names it here. Adding an area is one line of TARNWICK_AREAS; the declarations and the table
// kAreas follow from it. The table keeps the order of the list.
#pragma once

#include "frame/dispatch_tables.h"

// X(folder, area): the area's AreaBindings is items::folder::area, defined in items/folder/.
#define TARNWICK_AREAS(X)                  \
    X(device, kBlocks)                     \
    X(device, kIdentification)             \
    X(device, kProfile)                    \
    X(device, kDiagnosis)                  \
    X(device, kGsd)                        \
    X(device, kErrorLists)                 \
    X(device, kDeviceBlock)                \
    X(device, kIdentity)                   \
    X(device, kTransfer)                   \
    X(level, kPolling)                     \
    X(level, kChannelVariables)            \
    X(sensor, kChannelVariables)           \
    X(relations, kFirstRefreshRelations)   \
    X(relations, kUnitRelations)           \
    X(relations, kRefreshRelations)        \
    X(linearisation, kPointArrays)         \
    X(linearisation, kPointVariables)      \
    X(linearisation, kTool)                \
    X(linearisation, kTableMethods)        \
    X(display, kDisplayVariables)          \
    X(menus, kOnlineMenus)                 \
    X(menus, kOfflineMenus)                \
    X(menus, kOnlineDisplayMenu)           \
    X(menus, kOnlineInputMenus)            \
    X(menus, kOnlineServiceMenus)          \
    X(analog_input, kBlockParameters)      \
    X(analog_input, kBlockMenus)           \
    X(analog_input, kSelectorsOutputs)     \
    X(analog_input, kSourceSelection)      \
    X(inputs, kInputLists)                 \
    X(inputs, kHelperVariables)            \
    X(profile, kParameterSelection)        \
    X(profile, kBlockHeaders)              \
    X(profile, kFunctionBlockMenus)        \
    X(profile, kFunctionBlockParameters)   \
    X(profile, kFunctionBlock)             \
    X(analog_input, kFailSafeValidity)     \
    X(linearisation, kTableStatusValidity) \
    X(device, kDeviceBlockValidity)        \
    X(display, kDisplayValidity)           \
    X(inputs, kInputEnableValidity)        \
    X(device, kIdentityValidity)           \
    X(menus, kOfflineMenusValidity)        \
    X(profile, kFunctionBlockValidity)     \
    X(inputs, kHelperVariablesValidity)    \
    X(sensor, kChannelValidity)            \
    X(level, kChannelValidity)

#define TARNWICK_DECLARE_AREA(folder, area) \
    namespace items::folder {               \
    extern const AreaBindings area;         \
    }
TARNWICK_AREAS(TARNWICK_DECLARE_AREA)
#undef TARNWICK_DECLARE_AREA

namespace items {

#define TARNWICK_AREA_ADDRESS(folder, area) &folder::area,
inline const AreaBindings* const kAreas[] = {TARNWICK_AREAS(TARNWICK_AREA_ADDRESS)};
#undef TARNWICK_AREA_ADDRESS

// The qualified name of each area of kAreas, as the list gives it: the build checks that every
// area is named so (an area's name is what a fault report shows).
#define TARNWICK_AREA_NAME(folder, area) "items::" #folder "::" #area,
inline constexpr const char* kAreaNames[] = {TARNWICK_AREAS(TARNWICK_AREA_NAME)};
#undef TARNWICK_AREA_NAME

}  // namespace items
