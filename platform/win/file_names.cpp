// GetModuleFileNameA, FindFirstFileA and FindClose on Linux.
//
// The module file name is the real path of the shared object (from dladdr), unless a test injects
// another name in its place. FindFirstFileA answers from a test table of full paths first; otherwise
// it turns the Windows path into a Linux one ("\" becomes "/", a leading drive "X:" is dropped) and
// matches each component in its directory ignoring ASCII case, reporting the stored name of the
// last one.
//
// The file system names files in UTF-8; these "A" calls speak Windows-1252, the module's code page,
// as Windows speaks its ANSI code page: FindFirstFileA reads the path it is given in Windows-1252,
// and both calls report names in it. A name crosses in Windows-1252 or not at all: one that
// Windows-1252 cannot hold, or that is not UTF-8, would name another file or none (Windows puts
// "?" or a look-alike letter in place of what it cannot hold), so GetModuleFileNameA fails as when
// it has no name, and FindFirstFileA finds nothing.

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/win/win_control.h"
#include "platform/win/windows_1252.h"

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return false;
    }
    return true;
}

// An open search: the stored name it found. Handles are numbered and never reused, so a handle
// closed or forgotten by a reset stays invalid.
struct FindRecord {
    std::string storedName;
};

struct FileState {
    std::mutex mutex;
    std::optional<std::string> moduleFileName;
    std::vector<std::pair<std::string, std::string>> storedNames;
    std::vector<std::string> denied;
    std::map<HANDLE, FindRecord> openSearches;
    std::uintptr_t nextHandle = 0x10000;
};

FileState& state() {
    static FileState s;
    return s;
}

// The real path of the object that `address` lies in; the program itself for a null address.
std::optional<std::string> objectPath(const void* address) {
    std::string loadedName = "/proc/self/exe";
    if (address != nullptr) {
        Dl_info info{};
        link_map* map = nullptr;
        if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
            return std::nullopt;
        }
        // The program's own entry has an empty name.
        if (map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
            loadedName = map->l_name;
        } else if (map == nullptr && info.dli_fname != nullptr && info.dli_fname[0] != '\0') {
            loadedName = info.dli_fname;
        }
    }
    char resolved[PATH_MAX];
    if (realpath(loadedName.c_str(), resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

// The stored name of the entry of `directory` that matches `component`: the exact name when
// present, else the first entry in name order that equals it ignoring ASCII case.
std::optional<std::string> storedEntry(const std::string& directory, const std::string& component) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> match;
    while (dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == component) {
            match = std::string(name);
            break;
        }
        if (equalsIgnoringCase(name, component) && (!match || name < *match)) match = std::string(name);
    }
    closedir(dir);
    return match;
}

// Looks a Windows path up in the real file system; the stored name of its last component, in
// Windows-1252 (nothing when Windows-1252 cannot hold it).
std::optional<std::string> lookUpOnDisk(std::string_view windowsPath) {
    std::string path = windows1252ToUtf8(windowsPath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        path.erase(0, 2);
    }
    std::string current = path.starts_with('/') ? "/" : ".";
    std::optional<std::string> last;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        bool isLast = end == path.size();
        if (!component.empty()) {
            last = storedEntry(current, component);
            if (!last) return std::nullopt;
            current += (current.ends_with('/') ? "" : "/") + *last;
        } else if (isLast) {
            return std::nullopt;  // a trailing separator names no entry
        }
        start = end + 1;
    }
    if (!last) return std::nullopt;
    return windows1252FromUtf8(*last);
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
    std::optional<std::string> name;
    {
        FileState& s = state();
        std::lock_guard lock(s.mutex);
        name = s.moduleFileName;
    }
    if (!name) name = objectPath(module);
    if (size == 0 || buffer == nullptr) return 0;
    if (name) name = windows1252FromUtf8(*name);
    if (!name) {
        buffer[0] = '\0';
        return 0;
    }
    if (name->size() >= size) {
        std::memcpy(buffer, name->data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, name->c_str(), name->size() + 1);
    return static_cast<DWORD>(name->size());
}

HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* findData) {
    if (path == nullptr || findData == nullptr) return INVALID_HANDLE_VALUE;
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    for (const std::string& denied : s.denied) {
        if (equalsIgnoringCase(denied, path)) return INVALID_HANDLE_VALUE;
    }
    std::optional<std::string> stored;
    for (const auto& [fullPath, storedName] : s.storedNames) {
        if (equalsIgnoringCase(fullPath, path)) {
            stored = storedName;
            break;
        }
    }
    if (!stored) stored = lookUpOnDisk(path);
    if (!stored || stored->size() >= MAX_PATH) return INVALID_HANDLE_VALUE;
    std::memset(findData->cFileName, 0, sizeof findData->cFileName);
    std::memcpy(findData->cFileName, stored->data(), stored->size());
    HANDLE handle = reinterpret_cast<HANDLE>(s.nextHandle);
    s.nextHandle += 16;
    s.openSearches.emplace(handle, FindRecord{*stored});
    return handle;
}

BOOL FindClose(HANDLE search) {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    return s.openSearches.erase(search) == 1 ? TRUE : FALSE;
}

namespace winctl {

void setModuleFileName(std::optional<std::string> name) {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    s.moduleFileName = std::move(name);
}

void setStoredNames(std::vector<std::pair<std::string, std::string>> fullPathToStoredName) {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    s.storedNames = std::move(fullPathToStoredName);
}

void denyFind(const std::string& fullPath) {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    s.denied.push_back(fullPath);
}

void resetFileSystem() {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    s.moduleFileName.reset();
    s.storedNames.clear();
    s.denied.clear();
    s.openSearches.clear();
}

int openFindHandles() {
    FileState& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.openSearches.size());
}

}  // namespace winctl
