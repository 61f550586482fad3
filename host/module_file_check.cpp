#include "host/module_file_check.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

// The running program's own ELF header, which the linker provides: its class, data encoding and
// machine are this build's.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace {

// Reads `length` bytes at `offset`, which lie inside the file as fstat saw it; what went wrong, or nothing.
std::optional<std::string> readAt(int fd, void* buffer, std::size_t length, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(buffer);
    while (length > 0) {
        const ssize_t got = pread(fd, bytes, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::strerror(errno);
        if (got == 0) return "the file shrank while its headers were read";
        bytes += got, length -= static_cast<std::size_t>(got), offset += static_cast<std::uint64_t>(got);
    }
    return std::nullopt;
}

std::string bits(unsigned char elfClass) { return elfClass == ELFCLASS64 ? "64-bit" : "32-bit"; }
std::string order(unsigned char data) { return data == ELFDATA2LSB ? "little-endian" : "big-endian"; }

// Why `what` (plural), `length` bytes at `offset`, does not lie inside a file of `size` bytes, or nothing.
std::optional<std::string> outside(const std::string& what, std::uint64_t offset, std::uint64_t length,
                                   std::uint64_t size) {
    std::uint64_t end = 0;
    if (__builtin_add_overflow(offset, length, &end))
        return what + " lie beyond the end of any file (" + std::to_string(length) + " bytes at offset " +
               std::to_string(offset) + ")";
    if (end > size)
        return "the file is cut short: it holds " + std::to_string(size) + " bytes, " + what + " need " +
               std::to_string(end);
    return std::nullopt;
}

std::optional<std::string> defect(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);

    ElfW(Ehdr) header{};
    const std::size_t got = std::min<std::uint64_t>(size, sizeof header);
    if (auto wrong = readAt(fd, &header, got, 0)) return wrong;
    if (got < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
    const auto headerCut = [&] {
        return "the file is cut short: it holds " + std::to_string(size) + " bytes, its ELF header needs " +
               std::to_string(sizeof header);
    };
    if (got < EI_NIDENT) return headerCut();
    const ElfW(Ehdr)& own = __ehdr_start;
    const unsigned char elfClass = header.e_ident[EI_CLASS], data = header.e_ident[EI_DATA];
    if (elfClass != ELFCLASS32 && elfClass != ELFCLASS64)
        return "an ELF file of unknown class " + std::to_string(elfClass);
    if (elfClass != own.e_ident[EI_CLASS])
        return "a " + bits(elfClass) + " ELF file, not this machine's " + bits(own.e_ident[EI_CLASS]);
    if (data != ELFDATA2LSB && data != ELFDATA2MSB)
        return "an ELF file of unknown data encoding " + std::to_string(data);
    if (data != own.e_ident[EI_DATA])
        return "a " + order(data) + " ELF file, not this machine's " + order(own.e_ident[EI_DATA]);
    if (got < sizeof header) return headerCut();
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return "an ELF file of unknown version " +
               std::to_string(header.e_ident[EI_VERSION] != EV_CURRENT ? header.e_ident[EI_VERSION] : header.e_version);
    if (header.e_type != ET_DYN) return "not a shared object (e_type " + std::to_string(header.e_type) + ")";
    if (header.e_machine != own.e_machine)
        return "built for another machine (e_machine " + std::to_string(header.e_machine) + ", this machine's is " +
               std::to_string(own.e_machine) + ")";

    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return "its program header entries have " + std::to_string(header.e_phentsize) + " bytes, not " +
               std::to_string(sizeof(ElfW(Phdr)));
    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * header.e_phentsize;  // at most 65535 * 56
    if (auto wrong = outside("its program headers", header.e_phoff, tableSize, size)) return wrong;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (auto wrong = readAt(fd, segments.data(), tableSize, header.e_phoff)) return wrong;
    std::uint64_t need = 0;
    bool loadable = false;
    for (const auto& segment : segments) {
        if (segment.p_type != PT_LOAD) continue;
        loadable = true;
        std::uint64_t end = 0;
        if (__builtin_add_overflow(segment.p_offset, segment.p_filesz, &end))
            return *outside("its loadable segments", segment.p_offset, segment.p_filesz, size);
        need = std::max(need, end);
    }
    if (!loadable) return "it has no loadable segment";
    if (need > size) return outside("its loadable segments", 0, need, size);

    // The loader reads no section header, but the linker writes their table last: a file cut
    // anywhere after its segments (in its debugging information, say) misses the table's end. With
    // 0 sections and an offset the count lies in the first entry, which must be there at least.
    if (header.e_shoff != 0) {
        const std::uint64_t entries = header.e_shnum == 0 ? 1 : header.e_shnum;
        if (auto wrong = outside("its section headers", header.e_shoff, entries * header.e_shentsize, size))
            return wrong;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> moduleFileDefect(const std::string& file) {
    // Opened without waiting: a FIFO swapped in since the caller's stat cannot stall the open.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    std::optional<std::string> wrong = defect(fd);
    close(fd);
    return wrong;
}
