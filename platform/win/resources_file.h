// Where the resource stand-ins find a module's resources, and how they read them.
//
// The resources lie in the ELF section ".rsrc" of the module's file, as the bytes of a 32-bit
// resource (".res") file: entries one after the other, each aligned to four bytes, each a header
//
//   DWORD DataSize, DWORD HeaderSize, type, name, (align 4), DWORD DataVersion, WORD MemoryFlags,
//   WORD LanguageId, DWORD Version, DWORD Characteristics
//
// (type and name: 0xFFFF and a 16-bit number, or a zero-terminated UTF-16 text) followed by
// DataSize bytes of data. The first entry is empty (type and name 0). All numbers little-endian.
//
// A loaded module's section is found through the section headers of its file (which the loader
// does not keep in memory) and then read where the loader mapped it; the version calls read the
// section straight from the file, without loading it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/win_api.h"

#pragma GCC visibility push(hidden)

namespace winres {

// One resource with a numbered type and name (an entry with a text for either is skipped).
struct Entry {
    WORD type = 0;
    WORD name = 0;
    WORD language = 0;
    const std::uint8_t* header = nullptr;  // the entry's first byte: what an HRSRC points to
    const std::uint8_t* data = nullptr;
    DWORD size = 0;
};

// The resources of a section, in the order kept. Reading ends at the end of the section, at zero
// padding, or at the first entry that does not fit in it.
std::vector<Entry> entries(const std::uint8_t* section, std::size_t size);

// The resource of `type` and `name`: in exactly `language`, or for LANG_NEUTRAL the neutral one
// when there is one, else the first kept. Null when there is none.
const Entry* find(const std::vector<Entry>& all, WORD type, WORD name, WORD language);

// The number a resource type or name stands for: MAKEINTRESOURCEA(n) or "#n" (n 1 to 65535);
// 0 for null, another text or a number out of range.
WORD resourceNumber(const char* typeOrName);

// The section of the object loaded at `module` (null: the program), where it is mapped; empty
// when no object is loaded there or it has no such section inside its loaded segments.
struct Span {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
Span loadedSection(HMODULE module);

// The loader's counts of objects loaded and unloaded so far (dl_iterate_phdr's dlpi_adds and
// dlpi_subs). While they stay the same, every loaded object is the one that was there before, at
// the same place; `known` is false when the loader does not keep them.
struct LoadGeneration {
    unsigned long long adds = 0;
    unsigned long long removals = 0;
    bool known = false;
    bool operator==(const LoadGeneration&) const = default;
};
LoadGeneration loadGeneration();

// The section's bytes read from the ELF file at `path`; empty when the file is not a regular file
// (a FIFO or a device is never waited on), cannot be read, is not an ELF file of this machine's
// kind, or has no such section.
std::vector<std::uint8_t> sectionInFile(const std::string& path);

// A UTF-16 unit as a Windows-1252 character; '?' for one that has none.
char windows1252(std::uint16_t unit);

// Little-endian numbers at `p`.
inline std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(read16(p)) | static_cast<std::uint32_t>(read16(p + 2)) << 16;
}

}  // namespace winres

#pragma GCC visibility pop
