// The two interfaces through which a host holds the module's objects, in slot order. A host
// includes this header and reaches the module only through these slots and the five exports.
#pragma once

#include <cstdint>

#include "frame/host_interfaces.h"

// The host's view of the module: a virtual destructor and 26 operations, in slot order. The 18
// calculateAttributes slots carry one operation; each has its own name so the slots keep their place.
class IAttributeCalculation {
public:
    // Declaration order fixes the table a host calls through. Inserting, removing or moving a
    // virtual shifts all the later slots and sends a host built against the old order to the wrong
    // operation, so the numbers at the line ends have to stay true.
    virtual ~IAttributeCalculation() = default;                                      // 0
    virtual void init(CalculationHost* host) = 0;                                    // 1
    virtual bool isReady() = 0;                                                      // 2
    virtual void detachHost() = 0;                                                   // 3
    // The items have to be defined before ModuleParts::registerBuildLists runs, because that step
    // looks definitions up by ID in the array it is given.
    virtual void defineItems() = 0;                                                  // 4
    // The eighteen operations share one signature, so under a single name they would be one
    // function with one slot, not overloads.
    virtual CDDObject* calculateAttributes5(Context context, CDDObject* item) = 0;   // 5
    virtual CDDObject* calculateAttributes6(Context context, CDDObject* item) = 0;   // 6
    virtual CDDObject* calculateAttributes7(Context context, CDDObject* item) = 0;   // 7
    virtual CDDObject* calculateAttributes8(Context context, CDDObject* item) = 0;   // 8
    virtual CDDObject* calculateAttributes9(Context context, CDDObject* item) = 0;   // 9
    virtual CDDObject* calculateAttributes10(Context context, CDDObject* item) = 0;  // 10
    virtual CDDObject* calculateAttributes11(Context context, CDDObject* item) = 0;  // 11
    virtual CDDObject* calculateAttributes12(Context context, CDDObject* item) = 0;  // 12
    virtual CDDObject* calculateAttributes13(Context context, CDDObject* item) = 0;  // 13
    // The caller picks the validity slot by the item's kind: menus come here, methods go to slot
    // 16 and variables to slot 23. dtm-host passes a clone of the model's item and refuses other
    // kinds before calling.
    virtual bool calculateMenuValidity(Context context, CDDObject* item) = 0;        // 14
    virtual CDDObject* calculateAttributes15(Context context, CDDObject* item) = 0;  // 15
    virtual bool calculateMethodValidity(Context context, CDDObject* item) = 0;      // 16
    // The returned number is an answer, not a call status: dtm-host prints it as "result" and
    // exits with 0 whatever it is.
    virtual std::int32_t executeMethod(Context context, CDDObject* method, std::int32_t argument,
                                       bool continueOnError) = 0;                    // 17
    virtual CDDObject* calculateAttributes18(Context context, CDDObject* item) = 0;  // 18
    virtual CDDObject* calculateAttributes19(Context context, CDDObject* item) = 0;  // 19
    virtual CDDObject* calculateAttributes20(Context context, CDDObject* item) = 0;  // 20
    virtual CDDObject* calculateAttributes21(Context context, CDDObject* item) = 0;  // 21
    virtual CDDObject* calculateAttributes22(Context context, CDDObject* item) = 0;  // 22
    virtual bool calculateVariableValidity(Context context, CDDObject* item) = 0;    // 23
    virtual CDDObject* calculateAttributes24(Context context, CDDObject* item) = 0;  // 24
    virtual CDDObject* calculateAttributes25(Context context, CDDObject* item) = 0;  // 25
    virtual CDDObject* calculateAttributes26(Context context, CDDObject* item) = 0;  // 26
};

// The module's constant facts: a virtual destructor and 23 operations, in slot order.
class IModuleInformation {
public:
    // clang-format off
    virtual ~IModuleInformation() = default;               // 0
    // The caller owns this object: dtm-host checks what GetInformation returns for null, then
    // deletes it through slot 0.
    virtual std::int32_t getFormatCode() = 0;              // 1
    virtual std::int32_t getManufacturerId() = 0;          // 2
    // A resource identifier, not a handle. A lookup may find nothing: module_resources.h sets 101
    // for the manufacturer icon and has no such resource.
    virtual std::int32_t getManufacturerIconId() = 0;      // 3
    virtual std::int32_t getManufacturerBitmapId() = 0;    // 4
    // The text is returned by value across the module boundary, so host and module must agree on
    // the layout of CStrPP.
    virtual CStrPP getManufacturerName() = 0;              // 5
    virtual std::int32_t getDeviceIdent() = 0;             // 6
    virtual std::int32_t getDeviceIconId() = 0;            // 7
    virtual std::int32_t getDeviceBitmapId() = 0;          // 8
    // dtm-host appends this text to the tool chain's key to find the module's registry key. It
    // therefore has to match DeviceNameText, which registration and the settings use for the same
    // key.
    virtual CStrPP getDeviceName() = 0;                    // 9
    virtual CStrPP getDescription() = 0;                   // 10
    virtual std::int32_t getCategoryCode() = 0;            // 11
    virtual CStrPP getHelpFileName() = 0;                  // 12
    // `kind` is a code with a gap, not an index: dtm-host asks for 0 to 15 and 10001 to 10007, 23
    // names in all.
    virtual CStrPP getMenuName(std::int32_t kind) = 0;     // 13
    virtual CStrPP getInfoKeys() = 0;                      // 14
    virtual CStrPP getInfoValue(const CStrPP& key) = 0;    // 15
    virtual CStrPP getSpecialItemName(std::int32_t selector) = 0;  // 16
    virtual CStrPP getModuleBasePath() = 0;                // 17
    // Empty when the module could not find its own path. A path cut to MAX_PATH - 1 characters
    // looks like a whole one here, since no slot carries ModulePathCut; dtm-host measures the
    // file's path itself to tell.
    virtual CStrPP getModulePath() = 0;                    // 18
    virtual CStrPP getVersionLabel() = 0;                  // 19
    // The one version that dtm-host prints for its version option; the label and the second
    // version appear in its info command.
    virtual CStrPP getVersion() = 0;                       // 20
    virtual CStrPP getSecondVersion() = 0;                 // 21
    virtual CStrPP getTechnicalDescription() = 0;          // 22
    virtual CStrPP getBuildDate() = 0;                     // 23
    // clang-format on
};

// The five exports, as a host resolves them by name.
using GetAttributeCalculationFn = IAttributeCalculation* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const std::uint16_t** table, std::int32_t* count);
using GetInformationFn = IModuleInformation* (*)();
using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
