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
// bitmap as "bitmap-<id>.bmp" and each icon group as "icon-<id>.ico" there (creating it and missing
// parents) and names the files written. Each file is written anew and renamed into place: what is
// already there under its name is replaced only when it is a regular file of this user, never
// written through; anything else (a symbolic link, a folder, another user's file) is refused and
// left as it is. Returns the exit code; throws std::runtime_error naming the path and the reason
// when the folder cannot be made or used, a file is refused or cannot be written, or an icon group
// names an icon the module lacks.
int listResources(const LoadedModule& module, bool json, const std::string& outDirectory, std::ostream& out);
