// Finding and reading the ".rsrc" section: ELF section headers from the file, the loaded
// segments from the dynamic loader, and the resource entries inside the section.

#include "platform/win/resources_file.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/win/windows_1252.h"

namespace winres {

namespace {

constexpr char kSectionName[] = ".rsrc";
constexpr std::size_t kMaxSectionHeaders = 1u << 16;
constexpr std::size_t kMaxNamesSize = 1u << 24;

#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kElfClass = ELFCLASS64;
#else
constexpr unsigned char kElfClass = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kElfData = ELFDATA2LSB;
#else
constexpr unsigned char kElfData = ELFDATA2MSB;
#endif

// An open regular file, closed on leaving the scope. Anything else (a FIFO, a device, a folder)
// is not opened, or closed again at once, and reads as a file of no bytes: the type is checked
// before opening, and the file is opened without waiting, so a FIFO swapped in meanwhile cannot
// stall the open either.
class File {
public:
    explicit File(const std::string& path) {
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat opened {};
        if (fd_ < 0 || ::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = -1;
            return;
        }
        size_ = static_cast<std::uint64_t>(opened.st_size);
    }
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Reads exactly `length` bytes at `offset`, all inside the file.
    bool read(std::uint64_t offset, void* into, std::size_t length) const {
        if (fd_ < 0 || offset > size_ || length > size_ - offset) return false;
        auto* out = static_cast<char*>(into);
        while (length > 0) {
            const ssize_t got = ::pread(fd_, out, length, static_cast<off_t>(offset));
            if (got <= 0) return false;
            out += got, offset += static_cast<std::uint64_t>(got), length -= static_cast<std::size_t>(got);
        }
        return true;
    }
    std::uint64_t size() const { return size_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// The section header of ".rsrc" in an ELF file of this machine's kind.
std::optional<ElfW(Shdr)> findSection(const File& file) {
    ElfW(Ehdr) elf{};
    if (!file.read(0, &elf, sizeof elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 ||
        elf.e_ident[EI_CLASS] != kElfClass || elf.e_ident[EI_DATA] != kElfData || elf.e_shoff == 0 ||
        elf.e_shentsize != sizeof(ElfW(Shdr))) {
        return std::nullopt;
    }
    // Past 0xFF00 sections the count and the names' index live in section header 0.
    ElfW(Shdr) first{};
    if (!file.read(elf.e_shoff, &first, sizeof first)) return std::nullopt;
    const std::uint64_t count = elf.e_shnum != 0 ? elf.e_shnum : first.sh_size;
    const std::uint64_t namesIndex = elf.e_shstrndx != SHN_XINDEX ? elf.e_shstrndx : first.sh_link;
    if (count == 0 || count > kMaxSectionHeaders || namesIndex >= count) return std::nullopt;
    std::vector<ElfW(Shdr)> headers(static_cast<std::size_t>(count));
    if (!file.read(elf.e_shoff, headers.data(), headers.size() * sizeof(ElfW(Shdr)))) return std::nullopt;

    const ElfW(Shdr)& namesHeader = headers[static_cast<std::size_t>(namesIndex)];
    if (namesHeader.sh_type != SHT_STRTAB || namesHeader.sh_size > kMaxNamesSize) return std::nullopt;
    std::vector<char> names(static_cast<std::size_t>(namesHeader.sh_size));
    if (!file.read(namesHeader.sh_offset, names.data(), names.size())) return std::nullopt;
    for (const ElfW(Shdr) & header : headers) {
        if (header.sh_name >= names.size() || names.size() - header.sh_name < sizeof kSectionName) continue;
        if (std::memcmp(&names[header.sh_name], kSectionName, sizeof kSectionName) != 0) continue;
        if (header.sh_type != SHT_PROGBITS || header.sh_offset > file.size() ||
            header.sh_size > file.size() - header.sh_offset)
            return std::nullopt;
        return header;
    }
    return std::nullopt;
}

// What the loader tells about one loaded object.
struct LoadedObject {
    std::string path;
    ElfW(Addr) bias = 0;
    std::vector<std::pair<ElfW(Addr), ElfW(Addr)>> segments;  // loaded file contents: [start, end) as linked
};

struct Search {
    std::uintptr_t handle = 0;
    std::size_t pageSize = 4096;
    bool first = true;
    std::optional<LoadedObject> found;
};

// The object whose lowest mapped page is `handle` (null: the program, which the loader lists first).
int matchObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    const bool isFirst = search.first;
    search.first = false;
    std::uintptr_t lowest = UINTPTR_MAX;
    LoadedObject object;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t start =
            info->dlpi_addr + (segment.p_vaddr & ~static_cast<ElfW(Addr)>(search.pageSize - 1));
        if (start < lowest) lowest = start;
        object.segments.emplace_back(segment.p_vaddr, segment.p_vaddr + segment.p_filesz);
    }
    if (search.handle == 0 ? !isFirst : lowest != search.handle) return 0;
    object.path = info->dlpi_name != nullptr && info->dlpi_name[0] != '\0' ? info->dlpi_name : "/proc/self/exe";
    object.bias = info->dlpi_addr;
    search.found = std::move(object);
    return 1;
}

// Reads a type or name field at `at` and moves past it: its number, or 0 for a text.
bool skipName(const std::uint8_t* header, std::size_t headerSize, std::size_t& at, WORD& number) {
    if (at + 4 > headerSize) return false;
    if (read16(header + at) == 0xFFFF) {
        number = read16(header + at + 2);
        at += 4;
        return true;
    }
    number = 0;  // a text: skip it and its zero
    for (; at + 2 <= headerSize; at += 2) {
        if (read16(header + at) == 0) {
            at += 2;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Entry> entries(const std::uint8_t* section, std::size_t size) {
    std::vector<Entry> found;
    std::size_t at = 0;
    while (section != nullptr && size - at >= 8) {
        const std::uint8_t* header = section + at;
        const std::size_t dataSize = read32(header), headerSize = read32(header + 4);
        if (headerSize < 32 || headerSize > size - at || dataSize > size - at - headerSize) break;
        std::size_t field = 8;
        WORD type = 0, name = 0;
        if (!skipName(header, headerSize, field, type) || !skipName(header, headerSize, field, name)) break;
        field = (field + 3) & ~std::size_t{3};
        if (field + 16 > headerSize) break;
        if (type != 0 && name != 0)  // not the empty first entry, nor one named by a text
            found.push_back(
                {type, name, read16(header + field + 6), header, header + headerSize, static_cast<DWORD>(dataSize)});
        at += headerSize + dataSize;
        at = (at + 3) & ~std::size_t{3};
        if (at > size) break;
    }
    return found;
}

const Entry* find(const std::vector<Entry>& all, WORD type, WORD name, WORD language) {
    const Entry* first = nullptr;
    for (const Entry& e : all) {
        if (e.type != type || e.name != name) continue;
        if (e.language == language) return &e;
        if (first == nullptr) first = &e;
    }
    return language == LANG_NEUTRAL ? first : nullptr;
}

WORD resourceNumber(const char* typeOrName) {
    if (typeOrName == nullptr) return 0;
    if (IS_INTRESOURCE(typeOrName)) return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(typeOrName));
    if (typeOrName[0] != '#' || typeOrName[1] == '\0') return 0;
    std::uint32_t n = 0;
    for (const char* c = typeOrName + 1; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return 0;
        n = n * 10 + static_cast<std::uint32_t>(*c - '0');
        if (n > 0xFFFF) return 0;
    }
    return static_cast<WORD>(n);
}

Span loadedSection(HMODULE module) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    Search search;
    search.handle = reinterpret_cast<std::uintptr_t>(module);
    search.pageSize = pageSize > 0 ? static_cast<std::size_t>(pageSize) : 4096;
    dl_iterate_phdr(matchObject, &search);
    if (!search.found) return {};
    const File file(search.found->path);
    const std::optional<ElfW(Shdr)> section = findSection(file);
    if (!section || (section->sh_flags & SHF_ALLOC) == 0) return {};
    // Read memory only inside what the loader mapped from the file, in case the file on disk is
    // no longer the one that was loaded.
    for (const auto& [start, end] : search.found->segments) {
        if (section->sh_addr >= start && section->sh_addr <= end && section->sh_size <= end - section->sh_addr)
            return {reinterpret_cast<const std::uint8_t*>(search.found->bias + section->sh_addr),
                    static_cast<std::size_t>(section->sh_size)};
    }
    return {};
}

LoadGeneration loadGeneration() {
    LoadGeneration generation;
    // Every object reports the same counts: the first one is enough.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t size, void* data) {
            if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs) {
                auto& g = *static_cast<LoadGeneration*>(data);
                g.adds = info->dlpi_adds;
                g.removals = info->dlpi_subs;
                g.known = true;
            }
            return 1;
        },
        &generation);
    return generation;
}

std::vector<std::uint8_t> sectionInFile(const std::string& path) {
    const File file(path);
    const std::optional<ElfW(Shdr)> section = findSection(file);
    std::vector<std::uint8_t> bytes;
    if (!section) return bytes;
    bytes.resize(static_cast<std::size_t>(section->sh_size));
    if (!file.read(section->sh_offset, bytes.data(), bytes.size())) bytes.clear();
    return bytes;
}

char windows1252(std::uint16_t unit) {
    const int byte = windows1252::byteOf(unit);
    return byte >= 0 && windows1252::isAssigned(static_cast<unsigned char>(byte)) ? static_cast<char>(byte) : '?';
}

}  // namespace winres
