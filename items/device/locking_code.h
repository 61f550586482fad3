// The device's locking-code parameter, shown by two variables with the same attributes:
// RBLockingCode and RBLockingCode_DIAGNOSTIC, so an edit of either runs the same evaluation.
#pragma once

#include "items/forms/variable_form.h"

namespace items::device {

void lockingCodeVariable(VariableForm& v);

}  // namespace items::device
