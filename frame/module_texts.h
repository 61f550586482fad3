// The module-wide constant texts and the module's own path, constructed at load.
#pragma once

#include "platform/object_model/object_model.h"
#include "platform/win/win_api.h"

extern const CStrPP ManufacturerText;
extern const CStrPP DeviceNameText;
extern const CStrPP DescriptionText;
extern const CStrPP HelpFileText;
extern const CStrPP VersionLabelText;
extern const CStrPP VersionText;
extern const CStrPP SecondVersionText;
extern const CStrPP TechnicalDescriptionText;
extern const CStrPP BuildDateText;

// The module's full file name in its stored long form, and that name up to its last ".";
// set once by the application object when the module is loaded. Both are empty when Windows
// reports no name (GetModuleFileNameA fails): not a path to register either.
extern CStrPP ModulePath;
extern CStrPP ModuleBasePath;
// True when the reported file name did not fit the MAX_PATH buffer, so ModulePath holds only its
// first MAX_PATH - 1 characters: not a path to register.
extern bool ModulePathCut;

// Sets ModulePath, ModuleBasePath and ModulePathCut from the file name Windows reports for `module`.
void computeModulePaths(HMODULE module);
