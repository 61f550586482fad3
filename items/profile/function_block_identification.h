// The item functions of the physical-block identification, the DTM connection state and the order
// code, bound together with function block 1's items in function_block.cpp.
#pragma once

#include "items/forms/form_bindings.h"

namespace items::profile {

// _LWRGSD_C1_Timeout and the physical block's identification parameters.
void gsdC1Timeout(VariableForm& v);
void physDeviceManId(VariableForm& v);
void physDeviceId(VariableForm& v);
void physSoftwareRev(VariableForm& v);

// The host's connection state, the online flag, the service-menu switch and the diagnosis menu.
void dtmOnlineState(VariableForm& v);
void isOnline(VariableForm& v);
void printActivate(VariableForm& v);
void diagnosisMenu(MenuForm& m);
void postReadDeviceIdMethod(MethodForm& m);
void markOnline(MethodRun& run);

// The order code: its refresh relation, menus and post-edit methods.
CDDObject* orderCodeRefresh(AttributeCalculation& self, Context context, CDDObject* item, std::int32_t id, Place place);
void orderCodeMenu(MenuForm& m);
void orderCodeMenuOffline(MenuForm& m);
void orderCodeMainOffline(MenuForm& m);
void orderCodeMethod(MethodForm& m);
void levelInputsFromOrderCode(MethodRun& run);
void customerSpecificFromOrderCode(MethodRun& run);
void composeOrderCode(MethodRun& run);

}  // namespace items::profile
