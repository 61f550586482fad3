// The built module, loaded once per test program as a host loads it.
#pragma once

#include "host/reference_host.h"

inline LoadedModule& loadedModule() {
    static LoadedModule module(defaultModulePath());
    return module;
}
