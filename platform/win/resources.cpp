// FindResourceA, FindResourceExA, SizeofResource, LoadResource, LockResource, LoadStringA and
// the resource enumeration on Linux: read from the ".rsrc" section of the loaded module (see
// resources_file.h). Finding the section means reading the module file's section headers, so a
// module's resources are read once and kept; they are read anew whenever the loader has loaded or
// unloaded any object since, so a module unloaded and loaded again elsewhere (or another module
// loaded where it lay) is always read where it now lies.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/resources_file.h"

namespace {

using Entries = std::shared_ptr<const std::vector<winres::Entry>>;

// The resources of each module read since the loader last loaded or unloaded an object; only
// modules that have resources are kept.
class ModuleResources {
public:
    Entries of(HMODULE module) {
        const winres::LoadGeneration generation = winres::loadGeneration();
        const std::lock_guard lock(mutex_);
        if (!generation.known || generation != generation_) {
            modules_.clear();
            generation_ = generation;
        }
        if (const auto kept = modules_.find(module); kept != modules_.end()) return kept->second;
        const winres::Span section = winres::loadedSection(module);
        auto read = std::make_shared<const std::vector<winres::Entry>>(winres::entries(section.data, section.size));
        if (generation.known && !read->empty()) modules_.emplace(module, read);
        return read;
    }

private:
    std::mutex mutex_;
    winres::LoadGeneration generation_;
    std::map<HMODULE, Entries> modules_;
};

Entries moduleEntries(HMODULE module) {
    static ModuleResources resources;
    return resources.of(module);
}

// The entry an HRSRC of this module points to (the entries lie in ascending order of address).
const winres::Entry* entryOf(const std::vector<winres::Entry>& all, HRSRC resource) {
    if (resource == nullptr) return nullptr;
    const auto* header = reinterpret_cast<const std::uint8_t*>(resource);
    const auto e = std::lower_bound(
        all.begin(), all.end(), header,
        [](const winres::Entry& entry, const std::uint8_t* h) { return std::less<>()(entry.header, h); });
    return e != all.end() && e->header == header ? &*e : nullptr;
}

HRSRC findIn(HMODULE module, const char* type, const char* name, WORD language) {
    const WORD typeNumber = winres::resourceNumber(type), nameNumber = winres::resourceNumber(name);
    if (typeNumber == 0 || nameNumber == 0) return nullptr;
    const Entries all = moduleEntries(module);
    const winres::Entry* e = winres::find(*all, typeNumber, nameNumber, language);
    return e != nullptr ? reinterpret_cast<HRSRC>(const_cast<std::uint8_t*>(e->header)) : nullptr;
}

}  // namespace

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
    return findIn(module, type, name, LANG_NEUTRAL);
}

HRSRC FindResourceExA(HMODULE module, const char* type, const char* name, WORD language) {
    return findIn(module, type, name, language);
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const Entries all = moduleEntries(module);
    const winres::Entry* e = entryOf(*all, resource);
    return e != nullptr ? e->size : 0;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const Entries all = moduleEntries(module);
    const winres::Entry* e = entryOf(*all, resource);
    return e != nullptr ? const_cast<std::uint8_t*>(e->data) : nullptr;
}

void* LockResource(HGLOBAL data) { return data; }

int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int bufferMax) {
    if (buffer == nullptr || bufferMax <= 0) return 0;
    buffer[0] = '\0';
    // Strings are kept sixteen to a block: block id / 16 + 1, each string a 16-bit length and
    // that many UTF-16 units.
    if (id / 16 + 1 > 0xFFFF) return 0;
    const Entries all = moduleEntries(instance);
    const winres::Entry* block = winres::find(*all, 6, static_cast<WORD>(id / 16 + 1), LANG_NEUTRAL);
    if (block == nullptr) return 0;
    std::size_t at = 0;
    for (UINT slot = 0; slot < id % 16; ++slot) {
        if (block->size - at < 2) return 0;
        at += 2 + 2 * static_cast<std::size_t>(winres::read16(block->data + at));
        if (at > block->size) return 0;
    }
    if (block->size - at < 2) return 0;
    const std::size_t length = winres::read16(block->data + at);
    if (length > (block->size - at - 2) / 2) return 0;
    const std::size_t copied = std::min(length, static_cast<std::size_t>(bufferMax - 1));
    for (std::size_t i = 0; i < copied; ++i)
        buffer[i] = winres::windows1252(winres::read16(block->data + at + 2 + 2 * i));
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

BOOL EnumResourceTypesA(HMODULE module, ENUMRESTYPEPROCA callback, LONG_PTR param) {
    if (callback == nullptr) return FALSE;
    std::vector<WORD> seen;
    const Entries all = moduleEntries(module);  // kept while callbacks run, whatever they load or unload
    for (const winres::Entry& e : *all) {
        if (std::find(seen.begin(), seen.end(), e.type) != seen.end()) continue;
        seen.push_back(e.type);
        if (callback(module, MAKEINTRESOURCEA(e.type), param) == FALSE) return FALSE;
    }
    return seen.empty() ? FALSE : TRUE;
}

BOOL EnumResourceNamesA(HMODULE module, const char* type, ENUMRESNAMEPROCA callback, LONG_PTR param) {
    const WORD typeNumber = winres::resourceNumber(type);
    if (callback == nullptr || typeNumber == 0) return FALSE;
    std::vector<WORD> seen;
    const Entries all = moduleEntries(module);  // kept while callbacks run, whatever they load or unload
    for (const winres::Entry& e : *all) {
        if (e.type != typeNumber || std::find(seen.begin(), seen.end(), e.name) != seen.end()) continue;
        seen.push_back(e.name);
        if (callback(module, type, MAKEINTRESOURCEA(e.name), param) == FALSE) return FALSE;
    }
    return seen.empty() ? FALSE : TRUE;
}

BOOL EnumResourceLanguagesA(HMODULE module, const char* type, const char* name, ENUMRESLANGPROCA callback,
                            LONG_PTR param) {
    const WORD typeNumber = winres::resourceNumber(type), nameNumber = winres::resourceNumber(name);
    if (callback == nullptr || typeNumber == 0 || nameNumber == 0) return FALSE;
    std::vector<WORD> seen;
    const Entries all = moduleEntries(module);  // kept while callbacks run, whatever they load or unload
    for (const winres::Entry& e : *all) {
        if (e.type != typeNumber || e.name != nameNumber ||
            std::find(seen.begin(), seen.end(), e.language) != seen.end())
            continue;
        seen.push_back(e.language);
        if (callback(module, type, name, e.language, param) == FALSE) return FALSE;
    }
    return seen.empty() ? FALSE : TRUE;
}
