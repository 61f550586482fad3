// dtm-host's "resources" command: what a host reads of the module's resources through the
// Windows calls (every resource with its type, identifier, language and size; the string
// tables; the version block), and the pictures written out as files a person can open.
#pragma once

#include <ostream>
#include <string>

#include "host/reference_host.h"
#include "platform/win/win_api.h"

// The handle of a loaded module, as Windows gives it to a host: the address the module lies at.
HMODULE moduleHandle(const LoadedModule& module);

// Prints the listing (as JSON with `json`); with a non-empty `outDirectory`, also writes each
// bitmap as "bitmap-<id>.bmp" and each icon group as "icon-<id>.ico" there (creating it) and names
// the files written. Returns the exit code; throws std::runtime_error when a file cannot be
// written or an icon group names an icon the module lacks.
int listResources(const LoadedModule& module, bool json, const std::string& outDirectory, std::ostream& out);
