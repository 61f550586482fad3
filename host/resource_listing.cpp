/*
 * Lists the resources, strings and version block of a loaded module and can write its bitmaps and
 * icon groups out as picture files. listResources drives the work: it finds the module's handle,
 * enumerates the resources, loads the strings, reads the version block from the module's file and
 * then writes the pictures if a folder was given. Output comes last, as one JSON value or as text,
 * so a failure that throws earlier leaves the stream untouched. The picture builders work on byte
 * vectors, and their reads past the end give zero.
 */
#include "host/resource_listing.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "host/json_value.h"
#include "host/text_encoding.h"

namespace {

// One resource in one language. The same type and identifier can occur again under another
// language, so all three are needed to find the bytes.
struct Listed {
    WORD type;
    WORD id;
    WORD language;
    DWORD size;
};

// An unlisted type gives an empty name. Both output forms also carry the number, so such a
// resource can still be told apart.
const char* typeName(WORD type) {
    switch (type) {
        case 2: return "RT_BITMAP";
        case 3: return "RT_ICON";
        case 6: return "RT_STRING";
        case 14: return "RT_GROUP_ICON";
        case 16: return "RT_VERSION";
        default: return "";
    }
}

const char* languageName(WORD language) {
    switch (language) {
        case MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL): return "neutral";
        case MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN): return "German (Germany)";
        case MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US): return "English (United States)";
        default: return "";
    }
}

// Pads with zeros to at least `digits` places and does not cut longer values: hex(0x409, 4) gives
// "0409". The string table names in readVersion depend on this padding.
std::string hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// Win32 passes an integer identifier in the pointer argument itself, so the pointer is converted
// to a number and never dereferenced. The low 16 bits are the identifier.
WORD number(const char* typeOrName) { return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(typeOrName)); }

// Every resource through EnumResourceTypesA / NamesA / LanguagesA, sized through FindResourceExA
// and SizeofResource.
std::vector<Listed> enumerate(HMODULE module) {
    // The three callbacks nest as type, name and language. They are passed as plain function
    // pointers and so cannot capture; the vector's address travels through the LONG_PTR argument
    // instead.
    std::vector<Listed> listed;
    EnumResourceTypesA(
        module,
        [](HMODULE m, char* type, LONG_PTR list) -> BOOL {
            EnumResourceNamesA(
                m, type,
                [](HMODULE m, const char* type, char* name, LONG_PTR list) -> BOOL {
                    EnumResourceLanguagesA(
                        m, type, name,
                        [](HMODULE m, const char* type, const char* name, WORD language, LONG_PTR list) -> BOOL {
                            const DWORD size = SizeofResource(m, FindResourceExA(m, type, name, language));
                            reinterpret_cast<std::vector<Listed>*>(list)->push_back(
                                {number(type), number(name), language, size});
                            // TRUE asks the enumeration to go on. FALSE at any of the three levels
                            // would end that level early and shorten the list.
                            return TRUE;
                        },
                        list);
                    return TRUE;
                },
                list);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&listed));
    return listed;
}

// The resource's bytes, found in `language`.
std::vector<std::uint8_t> bytesOf(HMODULE module, WORD type, WORD id, WORD language) {
    const HRSRC found = FindResourceExA(module, MAKEINTRESOURCEA(type), MAKEINTRESOURCEA(id), language);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    // A resource that cannot be found or loaded comes back as an empty vector, which icoFile
    // relies on to notice a missing image.
    if (data == nullptr) return {};
    return std::vector<std::uint8_t>(data, data + SizeofResource(module, found));
}

// Reads little-endian and answers 0 when the two bytes do not both lie within the vector, so
// callers can read header fields before they check the length. The bytes 28 00 give 40.
std::uint32_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8) : 0;
}
// Each half is checked on its own, so a vector that ends after the low half still yields that half
// with zeros above it.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return read16(b, at) | read16(b, at + 2) << 16;
}
// Writes the low byte first whatever the machine's own byte order, as the BMP and ICO formats
// require.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A bitmap resource as a .bmp file: BITMAPFILEHEADER, then the resource unchanged.
std::vector<std::uint8_t> bmpFile(const std::vector<std::uint8_t>& dib) {
    // These are offsets in a BITMAPINFOHEADER: its size at 0, bits per pixel at 14, compression at
    // 16 and the number of colours used at 32.
    const std::uint32_t headerSize = read32(dib, 0), bitCount = read16(dib, 14), compression = read32(dib, 16);
    std::uint32_t colours = read32(dib, 32);
    // A zero count means the full palette for depths up to 8 bits, so 4 bits per pixel stand for
    // 16 colours. Deeper bitmaps with a zero count have no palette.
    if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
    // With a 40-byte header the three 4-byte colour masks follow the header and push the pixels
    // back by 12 bytes. Larger headers hold the masks within their own size.
    const std::uint32_t masks = headerSize == 40 && compression == 3 ? 12 : 0;  // BI_BITFIELDS
    std::vector<std::uint8_t> file = {'B', 'M'};
    put32(file, static_cast<std::uint32_t>(14 + dib.size()));
    put32(file, 0);
    // The offset of the pixels counted from the start of the file. A 4-bit bitmap with a 40-byte
    // header and a full palette gives 14 + 40 + 0 + 64 = 118.
    put32(file, 14 + headerSize + masks + 4 * colours);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// An icon group as a .ico file: ICONDIR, one 16-byte entry per image (the group's entry with the
// image's offset in the file in place of its identifier), then the images.
std::vector<std::uint8_t> icoFile(HMODULE module, WORD groupId, WORD language, const std::vector<std::uint8_t>& group) {
    const std::uint32_t count = read16(group, 4);
    // Checked before any entry is copied. Because a short group reads as count 0, this also
    // rejects one that lacks the full 6-byte header, which is copied below.
    if (group.size() < 6 + 14 * static_cast<std::size_t>(count))
        throw std::runtime_error("icon group " + std::to_string(groupId) + " is shorter than its directory");
    std::vector<std::vector<std::uint8_t>> images;
    for (std::uint32_t i = 0; i < count; ++i) {
        // A group entry has 14 bytes, and its last two, at offset 12, hold the identifier of the
        // icon resource.
        const WORD imageId = static_cast<WORD>(read16(group, 6 + 14 * i + 12));
        // Images are looked up as type 3 in the group's own language. They are all fetched before
        // the file is put together, since the directory needs their sizes.
        images.push_back(bytesOf(module, 3, imageId, language));
        if (images.back().empty())
            throw std::runtime_error("icon group " + std::to_string(groupId) + " names icon " +
                                     std::to_string(imageId) + ", which the module lacks");
    }
    std::vector<std::uint8_t> file(group.begin(), group.begin() + 6);
    // The first image starts right after the directory. With two images that is 6 + 32 = 38, and
    // if the first has 744 bytes the second starts at 782.
    std::uint32_t offset = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The first 8 bytes of an entry are the same in both formats. The size is then written
        // from the bytes actually fetched, not copied from the group's entry.
        file.insert(file.end(), group.begin() + 6 + 14 * i, group.begin() + 6 + 14 * i + 8);
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // The images must follow in the order of the directory, because the offsets were added up in
    // that order.
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
    return file;
}

std::string failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// A descriptor, closed on leaving the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Takes the descriptor out of the source, which is left holding -1, so it is closed once. This
    // is what lets openFolder return one by value.
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor over without closing it; the destructor then does nothing. writeFile
    // uses this to close the file itself and see the result.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The folder the pictures go into, made with its missing parents and opened. When it cannot be
// made, names what stands in the way: the nearest part of the path that exists but is not a folder.
Descriptor openFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening decides whether the folder is usable, so an error from create_directories alone does
    // not end the attempt. O_DIRECTORY makes the open fail on anything but a folder.
    Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() >= 0) return opened;
    // Saved at once, since the stat calls below may change errno.
    const int reason = errno;
    // Walks from the full path towards its start. For /a/b/c where /a/b is a file, stat fails on
    // /a/b/c, succeeds on /a/b and names that in the error. If the nearest existing part is a
    // folder, the cause lies elsewhere and the general message is used.
    for (std::filesystem::path part = folder; !part.empty(); part = part.parent_path()) {
        struct stat found {};
        if (::stat(part.c_str(), &found) == 0) {
            if (!S_ISDIR(found.st_mode))
                throw std::runtime_error("cannot make the folder " + folder + ": " + part.string() +
                                         " is not a folder");
            break;
        }
        // The root is its own parent, so the walk must stop there. A relative path ends when its
        // parent becomes empty.
        if (part == part.parent_path()) break;
    }
    // The error from making the folders is preferred, as it came first; the one from opening
    // serves when they were made or already there.
    throw std::runtime_error(failure("cannot make the folder " + folder, error ? error.value() : reason));
}

// Writes `bytes` as the file `name` in `folder` (the descriptor of `folderPath`), never through
// what is already there: into a temporary file created afresh beside it (never an existing name or
// a link), then renamed over the name. An existing regular file of this user is replaced that way;
// anything else under the name is refused and left as it is.
void writeFile(const Descriptor& folder, const std::filesystem::path& folderPath, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    const std::string path = (folderPath / name).string();
    struct stat existing {};
    // AT_SYMLINK_NOFOLLOW examines the link itself and not its target, without which the test for
    // a symbolic link could not succeed.
    if (::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        const char* why = S_ISLNK(existing.st_mode)        ? "it is a symbolic link"
                          : S_ISDIR(existing.st_mode)      ? "it is a folder"
                          : !S_ISREG(existing.st_mode)     ? "it is not a regular file"
                          : existing.st_uid != ::geteuid() ? "it belongs to another user"
                                                           : nullptr;
        // Nothing has been created yet at this point, so a refusal leaves no temporary file
        // behind.
        if (why != nullptr) throw std::runtime_error("refusing to replace " + path + ": " + why);
    } else if (const int error = errno; error != ENOENT) {
        throw std::runtime_error(failure("cannot write " + path, error));
    }

    std::random_device random;
    std::string temporary;
    int created = -1, error = 0;
    // Another attempt is made just when the random name is already taken; any other error would
    // hardly go away with a new name and ends the loop. After 16 taken names the last error is
    // reported.
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp-%08x%08x", random(), random());
        temporary = name + suffix;
        // O_EXCL makes the call fail if the name exists. Creating it relative to the folder's
        // descriptor puts the file in the same folder as its final name, which the rename below
        // needs to stay within one file system.
        created = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        error = errno;
        if (created < 0 && error != EEXIST) break;
    }
    if (created < 0) throw std::runtime_error(failure("cannot create a temporary file beside " + path, error));
    Descriptor file(created);
    // From here on the temporary file exists, so any failure must pass through the handler below,
    // which removes it before the error goes on.
    try {
        for (std::size_t at = 0; at < bytes.size();) {
            // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
            // interrupted call wrote nothing and is simply repeated.
            const ssize_t put = ::write(file.get(), bytes.data() + at, bytes.size() - at);
            error = errno;
            if (put < 0 && error == EINTR) continue;
            if (put < 0) throw std::runtime_error(failure("cannot write " + path, error));
            at += static_cast<std::size_t>(put);
        }
        // Closing can report a write error that was held back, so it is checked before the rename
        // puts the file in place. release comes first so that the destructor does not close the
        // same number again.
        if (::close(file.release()) != 0) {
            error = errno;
            throw std::runtime_error(failure("cannot write " + path, error));
        }
        // The rename swaps the complete file in as one step, so a reader of the name sees the
        // earlier content or the new one, not a part.
        if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
            error = errno;
            throw std::runtime_error(failure("cannot replace " + path, error));
        }
    } catch (...) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        throw;
    }
}

// The text entries a version block usually has; VerQueryValueA can only be asked by name.
// clang-format off
constexpr const char* kVersionTextNames[] = {
    "Comments",         "CompanyName",  "FileDescription", "FileVersion",    "InternalName",
    "LegalCopyright",   "LegalTrademarks", "OriginalFilename", "PrivateBuild", "ProductName",
    "ProductVersion",   "SpecialBuild", "OLESelfRegister",
};
// clang-format on

struct VersionInfo {
    DWORD size = 0;  // what GetFileVersionInfoSizeA answered; 0: no version block
    // Empty when the block has no fixed part or one shorter than the structure.
    std::optional<VS_FIXEDFILEINFO> fixed;
    struct Translation {
        WORD language, codePage;
        std::string table;                                       // the string table's name
        std::vector<std::pair<std::string, std::string>> texts;  // name, UTF-8 value
    };
    // One entry per language and code page pair, in the order the block lists them.
    std::vector<Translation> translations;
};

// The version block of the module's file through GetFileVersionInfoSizeA, GetFileVersionInfoA
// and VerQueryValueA.
VersionInfo readVersion(const std::string& fileName) {
    VersionInfo version;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &handle);
    std::vector<std::uint8_t> block(size);
    // When either call fails the result keeps size 0, which the printing code takes as no version
    // block.
    if (size == 0 || !GetFileVersionInfoA(fileName.c_str(), handle, size, block.data())) return version;
    version.size = size;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        VS_FIXEDFILEINFO fixed;
        // The query gives a pointer into the block. Copying the structure out lets it outlive the
        // block and needs no particular alignment.
        std::memcpy(&fixed, value, sizeof fixed);
        version.fixed = fixed;
    }
    // Without a translation list the string tables cannot be named, so the result ends here with
    // the size and any fixed part found so far.
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length)) return version;
    // Each pair takes 4 bytes, the language and then the code page. A rest shorter than 4 bytes is
    // ignored.
    for (UINT at = 0; at + 4 <= length; at += 4) {
        std::uint16_t pair[2];
        std::memcpy(pair, static_cast<const char*>(value) + at, sizeof pair);
        // The table name is both numbers as four hexadecimal digits each: language 0x0409 with
        // code page 1252, which is 0x04e4, gives "040904e4".
        VersionInfo::Translation translation{pair[0], pair[1], hex(pair[0], 4) + hex(pair[1], 4), {}};
        for (const char* name : kVersionTextNames) {
            void* text = nullptr;
            UINT characters = 0;
            const std::string path = "\\StringFileInfo\\" + translation.table + "\\" + name;
            // A name the table lacks is left out, which keeps it distinct from an entry with an
            // empty value.
            if (VerQueryValueA(block.data(), path.c_str(), &text, &characters))
                translation.texts.emplace_back(name, windows1252ToUtf8(static_cast<const char*>(text)));
        }
        version.translations.push_back(std::move(translation));
    }
    return version;
}

std::string versionText(DWORD high, DWORD low) {
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
           std::to_string(low & 0xFFFF);
}

Json versionJson(const VersionInfo& version) {
    if (version.size == 0) return Json();
    Json result = Json::object();
    // The DWORD values are widened to 64 bits, so one with its top bit set does not turn negative.
    result["size"] = static_cast<std::int64_t>(version.size);
    if (const auto& f = version.fixed) {
        result["file_version"] = versionText(f->dwFileVersionMS, f->dwFileVersionLS);
        result["product_version"] = versionText(f->dwProductVersionMS, f->dwProductVersionLS);
        result["file_flags"] = static_cast<std::int64_t>(f->dwFileFlags);
        result["file_flags_mask"] = static_cast<std::int64_t>(f->dwFileFlagsMask);
        result["file_os"] = static_cast<std::int64_t>(f->dwFileOS);
        result["file_type"] = static_cast<std::int64_t>(f->dwFileType);
    }
    // The list is written even when it is empty, while the fixed fields above are absent if the
    // block has none.
    Json translations = Json::array();
    for (const VersionInfo::Translation& t : version.translations) {
        Json texts = Json::object();
        for (const auto& [name, value] : t.texts) texts[name] = value;
        Json translation = Json::object();
        translation["language"] = static_cast<std::int32_t>(t.language);
        translation["code_page"] = static_cast<std::int32_t>(t.codePage);
        translation["string_table"] = t.table;
        translation["texts"] = std::move(texts);
        translations.push_back(std::move(translation));
    }
    result["translations"] = std::move(translations);
    return result;
}

// The readable form: a table of resources, the strings, the version block.
void printText(const std::string& fileName, const std::vector<Listed>& listed,
               const std::vector<std::pair<UINT, std::string>>& strings, const VersionInfo& version,
               const std::vector<std::string>& written, std::ostream& out) {
    char line[200];
    out << "module: " << fileName << "\n\nresources:\n";
    // The column widths here must match those of the row format in the loop below, or the headings
    // no longer stand over their columns.
    std::snprintf(line, sizeof line, "  %-19s %5s  %-25s %6s\n", "type", "id", "language", "bytes");
    out << line;
    for (const Listed& r : listed) {
        const std::string type = std::string(typeName(r.type)) + " (" + std::to_string(r.type) + ")";
        const std::string language = "0x" + hex(r.language, 4) + " " + languageName(r.language);
        std::snprintf(line, sizeof line, "  %-19s %5u  %-25s %6u\n", type.c_str(), r.id, language.c_str(), r.size);
        out << line;
    }
    out << "\nstrings:\n";
    for (const auto& [id, text] : strings) out << "  " << id << "  \"" << text << "\"\n";
    if (version.size == 0) {
        out << "\nversion block: none\n";
    } else {
        out << "\nversion block (GetFileVersionInfoA: " << version.size << " bytes):\n";
        if (const auto& f = version.fixed) {
            std::snprintf(line, sizeof line,
                          "  file version     %s\n  product version  %s\n"
                          "  file type        0x%08x, OS 0x%08x, flags 0x%08x of mask 0x%08x\n",
                          versionText(f->dwFileVersionMS, f->dwFileVersionLS).c_str(),
                          versionText(f->dwProductVersionMS, f->dwProductVersionLS).c_str(), f->dwFileType, f->dwFileOS,
                          f->dwFileFlags, f->dwFileFlagsMask);
            out << line;
        }
        for (const VersionInfo::Translation& t : version.translations) {
            out << "  translation      0x" << hex(t.language, 4) << " " << languageName(t.language) << ", code page "
                << t.codePage << "\n  \\StringFileInfo\\" << t.table << "\\\n";
            for (const auto& [name, value] : t.texts) {
                std::snprintf(line, sizeof line, "    %-17s \"%s\"\n", name.c_str(), value.c_str());
                out << line;
            }
        }
    }
    if (!written.empty()) {
        out << "\nwritten:\n";
        for (const std::string& path : written) out << "  " << path << "\n";
    }
}

}  // namespace

// Turns the address of an export into the module's load address, which serves as its HMODULE. Any
// function in the module would lead to the same base; null means that the export is missing or
// dladdr cannot place it.
HMODULE moduleHandle(const LoadedModule& module) {
    Dl_info info{};
    if (module.GetInformation == nullptr || dladdr(reinterpret_cast<const void*>(module.GetInformation), &info) == 0)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

// Problems are reported by exceptions, and the return value is 0 on each normal end. An empty
// outDirectory means that no pictures are written.
int listResources(const LoadedModule& module, bool json, const std::string& outDirectory, std::ostream& out) {
    const HMODULE handle = moduleHandle(module);
    if (handle == nullptr) throw std::runtime_error("the module's handle cannot be found");
    char fileName[4096];
    if (GetModuleFileNameA(handle, fileName, sizeof fileName) == 0)
        throw std::runtime_error("the module's file cannot be found");

    const std::vector<Listed> listed = enumerate(handle);
    Json resources = Json::array();
    std::vector<std::pair<UINT, std::string>> strings;
    for (const Listed& r : listed) {
        Json entry = Json::object();
        entry["type"] = static_cast<std::int32_t>(r.type);
        entry["type_name"] = typeName(r.type);
        entry["id"] = static_cast<std::int32_t>(r.id);
        entry["language"] = static_cast<std::int32_t>(r.language);
        entry["size"] = static_cast<std::int64_t>(r.size);
        resources.push_back(std::move(entry));
        if (r.type != 6) continue;
        // A string table resource holds a block of 16 strings, and block n covers (n - 1) * 16 to
        // n * 16 - 1, so block 7 covers 96 to 111. Slots without text make LoadStringA return 0
        // and are skipped.
        for (UINT id = (r.id - 1u) * 16; id < r.id * 16u; ++id) {
            char text[4096];
            if (LoadStringA(handle, id, text, sizeof text) > 0) strings.emplace_back(id, windows1252ToUtf8(text));
        }
    }
    Json stringList = Json::array();
    for (const auto& [id, text] : strings) {
        Json entry = Json::object();
        entry["id"] = static_cast<std::int64_t>(id);
        entry["text"] = text;
        stringList.push_back(std::move(entry));
    }
    const VersionInfo version = readVersion(fileName);

    std::vector<std::string> written;
    if (!outDirectory.empty()) {
        // Opened once for all pictures, so a folder that cannot be used is reported before any
        // picture is built.
        const Descriptor folder = openFolder(outDirectory);
        const std::filesystem::path folderPath(outDirectory);
        for (const Listed& r : listed) {
            std::string name;
            std::vector<std::uint8_t> bytes;
            if (r.type == 2) {
                name = "bitmap-" + std::to_string(r.id) + ".bmp";
                bytes = bmpFile(bytesOf(handle, r.type, r.id, r.language));
            } else if (r.type == 14) {
                name = "icon-" + std::to_string(r.id) + ".ico";
                bytes = icoFile(handle, r.id, r.language, bytesOf(handle, r.type, r.id, r.language));
            } else {
                continue;
            }
            // A throw here ends the listing, but the pictures already written stay in the folder.
            writeFile(folder, folderPath, name, bytes);
            written.push_back((folderPath / name).string());
        }
    }

    if (json) {
        Json result = Json::object();
        Json files = Json::array();
        for (const std::string& path : written) files.push_back(path);
        result["module"] = windows1252ToUtf8(fileName);
        result["resources"] = std::move(resources);
        result["strings"] = std::move(stringList);
        result["version"] = versionJson(version);
        // Present whenever a folder was given, so an empty list says that the module had no
        // pictures, while a missing key says that none were asked for.
        if (!outDirectory.empty()) result["written"] = std::move(files);
        out << jsonLine(result);
    } else {
        printText(windows1252ToUtf8(fileName), listed, strings, version, written, out);
    }
    return 0;
}
