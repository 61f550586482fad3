// The registry calls on Linux: one process-wide key tree below HKEY_LOCAL_MACHINE, kept in memory
// or in a text file (format described in win_control.h). Handles are numbers, never reused, that
// name an open-handle record; the record holds the key itself, so a key deleted or dropped by a
// reset is seen as deleted through every handle still open on it.
//
// A file-backed registry is used in sessions: the first registry call made while no handle is open
// reads the file, opened read-only, with no lock taken and nothing created. A session that only
// reads stays that way: it never waits and leaves no trace, which is sound because writers only
// ever replace the file by rename, so a reader sees one whole file, the old or the new. The first
// call of a session that is to change something takes the writers' lock (an advisory lock on
// "<file>.lock"), waiting a bounded time for a holder to finish, removes the temporary files a
// killed writer left and reads the file again: what changed since the session's first read
// replaces the tree, and the open handles are moved to the same keys in it. Changes are then kept
// in memory and saved once, when the last handle is closed, through a fresh temporary file renamed
// over the registry file; then the lock is released. So a program's changes, from its first to the
// close of its last handle, are one update that no other process can interleave with or lose, and
// a program killed before it closes leaves the file as it was.
//
// A session that cannot take the lock (a folder or lock file this user may not write, a holder that
// does not let go in time) refuses every change, with the reason, and leaves the temporary files
// alone (they may be a live writer's).

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/win/win_control.h"
#include "platform/win/windows_1252.h"

namespace {

using winctl::RegKeyNode;
using winctl::RegValue;

// The limits of a real registry: how deep keys nest and how long a key's name may be.
constexpr std::size_t kMaxKeyDepth = 512;
constexpr std::size_t kMaxKeyNameLength = 255;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        unsigned char x = lowerAscii(a[i]), y = lowerAscii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// Orders names alphabetically ignoring ASCII case; two names are the same when neither is less.
struct IgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return lessIgnoringCase(a, b); }
};

struct Key {
    std::string name;
    Key* parent = nullptr;
    std::map<std::string, std::shared_ptr<Key>, IgnoringCase> subkeys;  // by stored name
    std::vector<std::pair<std::string, RegValue>> values;               // first-write order
    std::map<std::string, std::size_t, IgnoringCase> valueIndex;        // name -> place in values
    bool deleted = false;

    Key* child(std::string_view childName) const {
        auto it = subkeys.find(childName);
        return it != subkeys.end() ? it->second.get() : nullptr;
    }

    Key* childOrNew(const std::string& childName) {
        if (Key* k = child(childName)) return k;
        auto k = std::make_shared<Key>();
        k->name = childName;
        k->parent = this;
        return subkeys.emplace(childName, std::move(k)).first->second.get();
    }

    const RegValue* value(std::string_view valueName) const {
        auto it = valueIndex.find(valueName);
        return it != valueIndex.end() ? &values[it->second].second : nullptr;
    }

    void setValue(const std::string& valueName, RegValue value) {
        auto [it, added] = valueIndex.emplace(valueName, values.size());
        if (added) {
            values.emplace_back(valueName, std::move(value));
        } else {
            values[it->second].second = std::move(value);
        }
    }

    std::size_t depth() const {
        std::size_t levels = 0;
        for (const Key* k = parent; k != nullptr; k = k->parent) ++levels;
        return levels;
    }

    // Marks the key and everything below it as gone, for handles that still hold it.
    void markDeleted() {
        std::vector<Key*> pending{this};
        while (!pending.empty()) {
            Key* k = pending.back();
            pending.pop_back();
            k->deleted = true;
            for (auto& [childName, sub] : k->subkeys) pending.push_back(sub.get());
        }
    }
};

// The components of a subkey path; nullopt when it is malformed (leading "\" or an empty
// component). One trailing "\" is allowed; "" or null names the key itself.
std::optional<std::vector<std::string>> splitKeyPath(const char* path) {
    std::vector<std::string> parts;
    if (path == nullptr) return parts;
    std::string_view rest = path;
    if (rest.ends_with('\\')) rest.remove_suffix(1);
    if (rest.empty()) return parts;
    while (true) {
        std::size_t end = rest.find('\\');
        std::string_view part = rest.substr(0, end);
        if (part.empty()) return std::nullopt;
        parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        rest.remove_prefix(end + 1);
    }
}

// Why keys named `parts` below a key `baseDepth` levels deep cannot exist, or null.
const char* keyLimitBroken(const std::vector<std::string>& parts, std::size_t baseDepth) {
    if (baseDepth + parts.size() > kMaxKeyDepth) return "key nested deeper than 512 levels";
    for (const auto& part : parts) {
        if (part.size() > kMaxKeyNameLength) return "key name longer than 255 bytes";
    }
    return nullptr;
}

constexpr REGSAM writeAccess = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

struct OpenKey {
    std::shared_ptr<Key> key;
    REGSAM access = 0;
};

std::shared_ptr<Key> newRoot() {
    auto root = std::make_shared<Key>();
    root->name = "HKEY_LOCAL_MACHINE";
    return root;
}

// ---- registry file text ---------------------------------------------------------------------------

const char hexDigits[] = "0123456789abcdef";

void appendHexByte(std::string& out, unsigned char byte) {
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 0xF];
}

std::string quotedBytes(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            out += c;
        } else {
            out += "\\x";
            appendHexByte(out, byte);
        }
    }
    return out + "\"";
}

void appendKeyLine(std::string& out, std::string_view path) {
    out += '[';
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '%' || byte < 0x20 || byte > 0x7E) {
            out += '%';
            appendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    out += "]\n";
}

void writeValueLine(std::string& out, const std::string& name, const RegValue& v) {
    out += quotedBytes(name) + " = ";
    const auto& d = v.data;
    bool plainText =
        v.type == REG_SZ && !d.empty() && d.back() == 0 && std::find(d.begin(), d.end() - 1, BYTE{0}) == d.end() - 1;
    if (plainText) {
        out += "sz " + quotedBytes(std::string_view(reinterpret_cast<const char*>(d.data()), d.size() - 1));
    } else if (v.type == REG_DWORD && d.size() == 4) {
        char number[16];
        std::snprintf(number, sizeof number, "0x%08x", d[0] | d[1] << 8 | d[2] << 16 | unsigned(d[3]) << 24);
        out += std::string("dword ") + number;
    } else {
        out += "hex(" + std::to_string(v.type) + ")";
        for (BYTE b : d) {
            out += ' ';
            appendHexByte(out, b);
        }
    }
    out += '\n';
}

// Every key below the root, parents before children, each with its full path and its values;
// the root itself only when it holds values. Walks with its own stack, not by recursion.
std::string registryFileText(const Key& root) {
    std::string out =
        "; Registry below HKEY_LOCAL_MACHINE (file format: README.md, \"The registry file\"; installed as "
        "share/doc/tarnwick/README.md)\n";
    auto writeKey = [&out](const Key& key, std::string_view path) {
        appendKeyLine(out, path);
        for (const auto& [name, value] : key.values) writeValueLine(out, name, value);
    };
    if (!root.values.empty()) writeKey(root, "");
    struct Frame {
        const Key* key;
        decltype(Key::subkeys)::const_iterator next;
        std::size_t pathLength;
    };
    std::string path;
    std::vector<Frame> stack{{&root, root.subkeys.begin(), 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.key->subkeys.end()) {
            stack.pop_back();
            continue;
        }
        const Key& child = *(top.next++)->second;
        path.resize(top.pathLength);
        if (!path.empty()) path += '\\';
        path += child.name;
        writeKey(child, path);
        stack.push_back({&child, child.subkeys.begin(), path.size()});
    }
    return out;
}

// Reads one line of the registry file; throws with the file and line number on a malformed line.
class LineReader {
public:
    LineReader(std::string_view line, const std::string& file, std::size_t number)
        : line_(line), file_(file), number_(number) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("registry file " + file_ + " line " + std::to_string(number_) + ": " + what);
    }
    void skipBlanks() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ == line_.size();
    }
    bool take(std::string_view word) {
        skipBlanks();
        if (!line_.substr(pos_).starts_with(word)) return false;
        pos_ += word.size();
        return true;
    }
    void expect(std::string_view word) {
        if (!take(word)) fail("expected \"" + std::string(word) + "\"");
    }
    int hexDigit(char c) const {
        if (c >= '0' && c <= '9') return c - '0';
        c = lowerAscii(c);
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        fail("bad hex digit");
    }
    unsigned char hexByteAt(std::size_t at) const {
        if (at + 2 > line_.size()) fail("cut hex byte");
        return static_cast<unsigned char>(hexDigit(line_[at]) << 4 | hexDigit(line_[at + 1]));
    }
    std::string quotedText() {
        expect("\"");
        std::string out;
        while (true) {
            if (pos_ >= line_.size()) fail("unterminated text");
            char c = line_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
            } else if (pos_ < line_.size() && (line_[pos_] == '\\' || line_[pos_] == '"')) {
                out += line_[pos_++];
            } else if (pos_ < line_.size() && line_[pos_] == 'x') {
                out += static_cast<char>(hexByteAt(pos_ + 1));
                pos_ += 3;
            } else {
                fail("bad escape");
            }
        }
    }
    DWORD number(int base) {
        skipBlanks();
        return digits(base);
    }
    // A 32-bit number whose digits start right here (after "0x": no blank inside a number): at
    // most 0xffffffff, in at most 8 hex or 10 decimal digits.
    DWORD digits(int base) {
        std::size_t start = pos_;
        auto digit = [base](char c) {
            return base == 16 ? std::isxdigit(static_cast<unsigned char>(c))
                              : std::isdigit(static_cast<unsigned char>(c));
        };
        while (pos_ < line_.size() && digit(line_[pos_])) ++pos_;
        const std::size_t most = base == 16 ? 8 : 10;
        if (start == pos_ || pos_ - start > most) fail("bad number");
        const unsigned long long n = std::stoull(std::string(line_.substr(start, pos_ - start)), nullptr, base);
        if (n > 0xFFFFFFFFu) fail("bad number");
        return static_cast<DWORD>(n);
    }
    std::vector<BYTE> hexBytes() {
        std::vector<BYTE> out;
        while (!atEnd()) {
            out.push_back(hexByteAt(pos_));
            pos_ += 2;
        }
        return out;
    }
    std::string keyPath() {  // the text between "[" and the last "]", %HH decoded
        std::size_t close = line_.rfind(']');
        if (close == std::string_view::npos || close == 0) fail("key line without \"]\"");
        std::string path;
        for (std::size_t i = 1; i < close; ++i) {
            if (line_[i] == '%') {
                path += static_cast<char>(hexByteAt(i + 1));
                i += 2;
            } else {
                path += line_[i];
            }
        }
        pos_ = close + 1;
        if (!atEnd()) fail("text after the key");
        return path;
    }

private:
    std::string_view line_;
    const std::string& file_;
    std::size_t number_;
    std::size_t pos_ = 0;
};

// The tree the registry file text describes; `file` names it in error messages. Each line costs
// time in proportion to its length (names are looked up in ordered maps), so reading is linear.
std::shared_ptr<Key> parseRegistryFile(std::string_view text, const std::string& file) {
    auto root = newRoot();
    Key* current = nullptr;
    // The line on which each key's values were given, by key and name: a name given twice is refused.
    std::unordered_map<const Key*, std::map<std::string, std::size_t, IgnoringCase>> valueLines;
    std::size_t number = 0;
    // An editor may put a UTF-8 byte-order mark before the first line; it is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        ++number;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        LineReader r(line, file, number);
        // A carriage return belongs only before a line feed (CRLF line ends). Anywhere else, in a
        // comment too, the file is refused: one whose line feeds were turned into carriage returns
        // would otherwise read as one line, a comment when it starts with one, its keys all lost.
        if (line.find('\r') != std::string_view::npos) r.fail("carriage return not followed by a line feed");
        if (r.atEnd() || r.take(";")) continue;
        if (line.starts_with('[')) {
            std::string path = r.keyPath();
            if (path.find('\0') != std::string::npos) r.fail("zero byte in the key path");
            auto parts = splitKeyPath(path.c_str());
            if (!parts || path.ends_with('\\')) r.fail("malformed key path");
            if (const char* broken = keyLimitBroken(*parts, 0)) r.fail(broken);
            current = root.get();
            for (const auto& part : *parts) current = current->childOrNew(part);
            continue;
        }
        if (current == nullptr) r.fail("value before any key");
        std::string name = r.quotedText();
        // Given twice, the later would replace the earlier, which the next save would drop.
        auto [given, fresh] = valueLines[current].emplace(name, number);
        if (!fresh)
            r.fail("the value " + quotedBytes(name) + " is already given on line " + std::to_string(given->second));
        r.expect("=");
        RegValue value;
        if (r.take("sz")) {
            std::string data = r.quotedText();
            value = winctl::textValue(data);
        } else if (r.take("dword")) {
            r.expect("0x");
            value = winctl::dwordValue(r.digits(16));
        } else if (r.take("hex(")) {
            value.type = r.number(10);
            r.expect(")");
            value.data = r.hexBytes();
        } else {
            r.fail("unknown value form");
        }
        if (!r.atEnd()) r.fail("text after the value");
        current->setValue(name, std::move(value));
    }
    return root;
}

// ---- registry file on disk ----------------------------------------------------------------------------

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

[[noreturn]] void refuseNonRegular(const std::string& path, mode_t mode) {
    throw std::runtime_error("the registry file " + path + " is " +
                             (S_ISLNK(mode)   ? "a symbolic link"
                              : S_ISDIR(mode) ? "a directory"
                                              : "not a regular file") +
                             "; refused");
}

// Whether a file is at `path` (false: none), its status in `found` when asked; throws when what is
// there is not a regular file.
bool regularFileAt(const std::string& path, struct stat* found = nullptr) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) {
        if (errno == ENOENT) return false;
        throw std::runtime_error(systemError("cannot read the registry file " + path));
    }
    if (!S_ISREG(named.st_mode)) refuseNonRegular(path, named.st_mode);
    if (found != nullptr) *found = named;
    return true;
}

// The bytes of the registry file, nullopt when there is none. Throws with the reason when the path
// names a link or anything but a regular file (never opened for reading, so a FIFO cannot stall
// us), or the file cannot be read.
std::optional<std::string> registryFileBytes(const std::string& path) {
    if (!regularFileAt(path)) return std::nullopt;
    // Opened without following a link and without waiting, in case the name was swapped meanwhile.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) throw std::runtime_error(systemError("cannot read the registry file " + path));
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) throw std::runtime_error(systemError("cannot read the registry file " + path));
    if (!S_ISREG(opened.st_mode)) refuseNonRegular(path, opened.st_mode);
    std::string text;
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(systemError("cannot read the registry file " + path));
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The registry that `bytes` of the file at `path` describe (none: an empty registry).
std::shared_ptr<Key> parsedRegistryFile(const std::optional<std::string>& bytes, const std::string& path) {
    return bytes ? parseRegistryFile(*bytes, path) : newRoot();
}

// The registry the file holds; a missing file is an empty registry. Throws with the reason when
// the file cannot be read or is malformed.
std::shared_ptr<Key> readRegistryFile(const std::string& path) {
    return parsedRegistryFile(registryFileBytes(path), path);
}

void writeAll(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw std::runtime_error(systemError("cannot write the registry file " + path));
        data.remove_prefix(static_cast<std::size_t>(put));
    }
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Replaces the registry file with `text`: written to a temporary file that this call creates
// afresh (never an existing name or a link) in the same folder, readable by this user only since
// it holds the codes, given the mode and owner of the file it replaces, flushed to disk and renamed
// over the file. The rename replaces the directory entry; it never writes through a link. Errors
// name the registry file: the temporary file is removed on failure.
void writeRegistryFile(const std::string& path, const std::string& text) {
    struct stat existing {};
    const bool replaces = regularFileAt(path, &existing);
    std::random_device random;
    std::string temporary;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp-%08x%08x", random(), random());
        temporary = path + suffix;
        created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (created < 0 && errno != EEXIST) break;
    }
    if (created < 0)
        throw std::runtime_error(systemError("cannot create a temporary file beside the registry file " + path));
    FileDescriptor fd(created);
    try {
        writeAll(fd.get(), text, path);
        if (replaces) {
            // Only root may give a file away; anyone else keeps at least the group where it is one
            // of theirs, and otherwise the file becomes this user's.
            static_cast<void>(::fchown(fd.get(), existing.st_uid, existing.st_gid) == 0 ||
                              ::fchown(fd.get(), static_cast<uid_t>(-1), existing.st_gid) == 0);
            if (::fchmod(fd.get(), existing.st_mode & 07777) != 0)
                throw std::runtime_error(systemError("cannot keep the mode of the registry file " + path));
        }
        if (::fsync(fd.get()) != 0) throw std::runtime_error(systemError("cannot write the registry file " + path));
        if (::close(fd.release()) != 0) throw std::runtime_error(systemError("cannot write the registry file " + path));
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            throw std::runtime_error(systemError("cannot replace the registry file " + path));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Make the rename itself durable; a folder that cannot be synced still holds the new file.
    FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

// Removes what a writer killed while saving left beside the registry file: regular files named
// "<file>.tmp-*" in its folder, no other file and no link (nor what it points to). Only the holder
// of the writers' lock saves, so to the holder every such file is a leftover. A folder this user
// cannot change keeps them.
void removeStaleTemporaryFiles(const std::string& path) {
    const std::string prefix = std::filesystem::path(path).filename().string() + ".tmp-";
    struct CloseFolder {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, CloseFolder> folder(::opendir(folderOf(path).c_str()));
    if (!folder) return;
    const int folderFd = ::dirfd(folder.get());
    while (const dirent* entry = ::readdir(folder.get())) {
        struct stat found {};
        if (std::string_view(entry->d_name).starts_with(prefix) &&
            ::fstatat(folderFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
}

using LockNotice = std::function<void(const std::string&, std::chrono::milliseconds)>;

// A wait as a person reads it: whole seconds as "10 s", anything else in milliseconds.
std::string durationText(std::chrono::milliseconds wait) {
    const auto ms = wait.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// Opens the lock file of the registry file at `path` for writing, never through a link; creates it
// when missing. A lock file made here gets the owner and group of the registry file where this user
// may set them (as root), so that root's change to another user's registry leaves no lock file
// that locks the owner out of it. -1 (errno set) when it cannot be opened.
int openLockFile(const std::string& lockPath, const std::string& path) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 16; ++attempt) {  // another process may make or remove it meanwhile
        const int existing = ::open(lockPath.c_str(), kFlags);
        if (existing >= 0 || errno != ENOENT) return existing;
        const int made = ::open(lockPath.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (made < 0 && errno == EEXIST) continue;
        struct stat registryFile {};
        if (made >= 0 && ::lstat(path.c_str(), &registryFile) == 0 && S_ISREG(registryFile.st_mode))
            static_cast<void>(::fchown(made, registryFile.st_uid, registryFile.st_gid));
        return made;
    }
    return -1;
}

// Takes the writers' lock of the registry file: an exclusive advisory lock on "<file>.lock"
// (openLockFile). When another process holds it, `notice` hears of the wait once, and the lock is
// tried again until `limit` has passed; then this gives up. Gives the descriptor that holds the
// lock; throws with the reason, naming the lock file, when it cannot be had.
int lockRegistryFile(const std::string& path, std::chrono::milliseconds limit, const LockNotice& notice) {
    const std::string lockPath = path + ".lock";
    FileDescriptor fd(openLockFile(lockPath, path));
    if (fd.get() < 0)
        throw std::runtime_error(systemError("cannot lock the registry file " + path + " with " + lockPath));
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        throw std::runtime_error("cannot lock the registry file " + path + ": " + lockPath + " is not a regular file");
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool told = false;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) throw std::runtime_error(systemError("cannot lock the registry file " + path));
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            throw std::runtime_error("cannot lock the registry file " + path + ": its lock file " + lockPath +
                                     " is held by another process; gave up after " + durationText(limit));
        if (!std::exchange(told, true) && notice) notice(lockPath, limit);
        // Short pauses first, so a writer that holds the lock for a moment costs little; at most a
        // tenth of a second, so the lock is seen free soon after it is.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - std::chrono::steady_clock::now()));
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
    return fd.release();
}

// ---- the registry ---------------------------------------------------------------------------------

// How long a session that is to change the file waits for another process's writers' lock.
constexpr std::chrono::milliseconds kDefaultLockWait{10000};

struct Registry {
    std::mutex mutex;
    std::shared_ptr<Key> root = newRoot();
    std::optional<std::string> file;
    bool inSession = false;                  // a session on the file is open
    std::optional<std::string> sessionRead;  // the file's bytes the session's tree was read from
    int lockFd = -1;                         // the writers' lock, held once the session is to change
    LONG refusal = ERROR_SUCCESS;            // why the session refuses every change: no lock to be had
    std::string refusalReason;
    bool changed = false;   // the session changed the tree: saved when the session ends
    std::string fileError;  // why the file last failed a registry call
    std::chrono::milliseconds lockWait = kDefaultLockWait;
    LockNotice lockNotice;
    bool failConnect = false;
    bool denyWrite = false;
    bool failSetValue = false;
    std::map<HKEY, OpenKey> handles;
    std::uintptr_t nextHandle = 0x20000;

    void replaceRoot(std::shared_ptr<Key> fresh) {
        root->markDeleted();
        root = std::move(fresh);
    }

    // For the queries: the file's current content, unless a session holds it in memory already.
    void refresh() {
        if (file && !inSession) replaceRoot(readRegistryFile(*file));
    }

    // Starts a session for a registry call on a file: reads the file, read-only, without a lock
    // and creating nothing. A path that names no regular file is refused first.
    LONG beginSession() {
        if (!file || inSession) return ERROR_SUCCESS;
        try {
            std::optional<std::string> bytes = registryFileBytes(*file);
            replaceRoot(parsedRegistryFile(bytes, *file));
            sessionRead = std::move(bytes);
        } catch (const std::exception& e) {
            fileError = e.what();
            return ERROR_BADDB;
        }
        inSession = true;
        refusal = ERROR_SUCCESS;
        refusalReason.clear();
        changed = false;
        return ERROR_SUCCESS;
    }

    // Readies the session for a change and gives what `handle` stands for then: writing must not be
    // denied, and a session on the file takes the writers' lock (once), removes what killed writers
    // left and reads the file again. When the file changed since the session read it, its content
    // replaces the tree and every open handle moves to the same key in it (a key no longer there
    // reads as deleted). A session that cannot have the lock or read the file then refuses this and
    // every later change, with the reason as the file's error.
    LONG forChange(HKEY handle, OpenKey& out) {
        if (denyWrite) return ERROR_ACCESS_DENIED;
        if (LONG error = lockForChange(); error != ERROR_SUCCESS) return error;
        return resolve(handle, out);
    }

    LONG lockForChange() {
        if (!file || !inSession || lockFd >= 0) return ERROR_SUCCESS;
        if (refusal == ERROR_SUCCESS) {
            try {
                lockFd = lockRegistryFile(*file, lockWait, lockNotice);
            } catch (const std::exception& e) {
                refuseChanges(ERROR_ACCESS_DENIED, e.what());
            }
        }
        if (refusal == ERROR_SUCCESS) {
            removeStaleTemporaryFiles(*file);
            try {
                std::optional<std::string> bytes = registryFileBytes(*file);
                if (bytes != sessionRead) {
                    rebase(parsedRegistryFile(bytes, *file));
                    sessionRead = std::move(bytes);
                }
            } catch (const std::exception& e) {
                ::close(std::exchange(lockFd, -1));
                refuseChanges(ERROR_BADDB, e.what());
            }
        }
        if (refusal != ERROR_SUCCESS) fileError = refusalReason;
        return refusal;
    }

    void refuseChanges(LONG status, std::string reason) {
        refusal = status;
        refusalReason = std::move(reason);
    }

    // Puts `fresh` in place of the tree, moving every open handle to the key at the same path in it.
    void rebase(std::shared_ptr<Key> fresh) {
        std::vector<std::pair<OpenKey*, Key*>> moved;
        for (auto& [handle, open] : handles) {
            if (open.key->deleted) continue;
            std::vector<std::string> path;
            for (const Key* k = open.key.get(); k->parent != nullptr; k = k->parent) path.push_back(k->name);
            std::reverse(path.begin(), path.end());
            moved.emplace_back(&open, walk(fresh.get(), path));
        }
        replaceRoot(std::move(fresh));
        for (auto [open, key] : moved)
            if (key != nullptr) open->key = owner(key);
    }

    // Ends a session on the file: saves what it changed, then releases the lock. ERROR_CANTWRITE
    // (and the reason kept) when the file cannot take the changes: they are dropped, the file is
    // left as it was, and the next session or query reads it afresh.
    LONG endSession() {
        if (!inSession) return ERROR_SUCCESS;
        inSession = false;
        sessionRead.reset();
        LONG status = ERROR_SUCCESS;
        if (std::exchange(changed, false)) {
            try {
                writeRegistryFile(*file, registryFileText(*root));
            } catch (const std::exception& e) {
                fileError = e.what();
                status = ERROR_CANTWRITE;
            }
        }
        if (lockFd >= 0) ::close(std::exchange(lockFd, -1));
        return status;
    }

    // Ends a session without saving what it changed, for a registry that is used no more.
    void dropSession() {
        inSession = changed = false;
        sessionRead.reset();
        if (lockFd >= 0) ::close(std::exchange(lockFd, -1));
    }

    HKEY open(std::shared_ptr<Key> key, REGSAM access) {
        auto handle = reinterpret_cast<HKEY>(nextHandle);
        nextHandle += 16;
        handles.emplace(handle, OpenKey{std::move(key), access});
        return handle;
    }

    // The key and access of a handle; ERROR_INVALID_HANDLE or ERROR_KEY_DELETED when unusable,
    // a file error when the session cannot start.
    LONG resolve(HKEY handle, OpenKey& out) {
        if (LONG error = beginSession(); error != ERROR_SUCCESS) return error;
        if (handle == HKEY_LOCAL_MACHINE) {
            out = OpenKey{root, KEY_ALL_ACCESS};
            return ERROR_SUCCESS;
        }
        auto it = handles.find(handle);
        if (it == handles.end()) return ERROR_INVALID_HANDLE;
        if (it->second.key->deleted) return ERROR_KEY_DELETED;
        out = it->second;
        return ERROR_SUCCESS;
    }

    // The key at `parts` below `from`, or null.
    static Key* walk(Key* from, const std::vector<std::string>& parts) {
        for (const auto& part : parts) {
            from = from->child(part);
            if (from == nullptr) return nullptr;
        }
        return from;
    }

    // The shared owner of `key` (which lies in the current tree).
    std::shared_ptr<Key> owner(Key* key) const {
        if (key->parent == nullptr) return root;
        return key->parent->subkeys.find(key->name)->second;
    }

    Key* find(const std::string& path) {
        refresh();
        auto parts = splitKeyPath(path.c_str());
        if (!parts) return nullptr;
        return walk(root.get(), *parts);
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

// One registry call: holds the registry and, when the call leaves no handle open, ends the
// session on the file, saving what it changed.
class Call {
public:
    Call() : r_(registry()), lock_(r_.mutex) {}
    ~Call() { finish(ERROR_SUCCESS); }
    // The call's answer `status`, having ended the session if the call leaves no handle open: a
    // save that fails then turns success into ERROR_CANTWRITE.
    LONG finish(LONG status) {
        if (!r_.handles.empty()) return status;
        const LONG saved = r_.endSession();
        return status == ERROR_SUCCESS ? saved : status;
    }
    Registry* operator->() { return &r_; }
    Registry& operator*() { return r_; }

private:
    Registry& r_;
    std::lock_guard<std::mutex> lock_;
};

// A copy of the tree below `key`, made with its own stack.
void snapshot(const Key& key, RegKeyNode& node) {
    std::vector<std::pair<const Key*, RegKeyNode*>> pending{{&key, &node}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        to->name = from->name;
        to->values = from->values;
        to->subkeys.resize(from->subkeys.size());  // never resized again: the pointers below stay valid
        std::size_t i = 0;
        for (const auto& [name, sub] : from->subkeys) pending.emplace_back(sub.get(), &to->subkeys[i++]);
    }
}

// A key's name, values and subkeys as JSON; keys nest at most 512 levels, so recursion stays shallow.
nlohmann::ordered_json keyJson(const RegKeyNode& node) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [name, v] : node.values) {
        std::string data;
        for (BYTE b : v.data) appendHexByte(data, b);
        nlohmann::ordered_json value = {{"name", windows1252ToUtf8(name)}, {"type", v.type}, {"data", data}};
        if (v.type == REG_SZ) {
            std::string_view text(reinterpret_cast<const char*>(v.data.data()), v.data.size());
            value["text"] = windows1252ToUtf8(text.substr(0, text.find('\0')));
        }
        values.push_back(std::move(value));
    }
    nlohmann::ordered_json subkeys = nlohmann::ordered_json::array();
    for (const RegKeyNode& child : node.subkeys) subkeys.push_back(keyJson(child));
    return {{"name", windows1252ToUtf8(node.name)}, {"values", std::move(values)}, {"subkeys", std::move(subkeys)}};
}

}  // namespace

// ---- the Windows calls ------------------------------------------------------------------------------

LONG RegConnectRegistryA(const char* machineName, HKEY key, HKEY* result) {
    Call r;
    if (machineName != nullptr || r->failConnect) return ERROR_BAD_NETPATH;
    if (key != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    if (LONG error = r->beginSession(); error != ERROR_SUCCESS) return error;
    *result = r->open(r->root, KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM desired, void*, HKEY* result,
                     DWORD* disposition) {
    Call r;
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    OpenKey parent;
    if (LONG error = r->resolve(key, parent); error != ERROR_SUCCESS) return error;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr || (desired & writeAccess) != 0) {
        // A key to create, or a handle to change through: on the file as it is under the lock.
        if (LONG error = r->forChange(key, parent); error != ERROR_SUCCESS) return error;
        target = Registry::walk(parent.key.get(), *parts);
    }
    const bool creates = target == nullptr;
    if (creates && (parent.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
    if (creates) {
        if (keyLimitBroken(*parts, parent.key->depth()) != nullptr) return ERROR_BAD_PATHNAME;
        target = parent.key.get();
        for (const auto& part : *parts) target = target->childOrNew(part);
        r->changed = true;
    }
    *result = r->open(target == parent.key.get() ? parent.key : r->owner(target), desired);
    if (disposition != nullptr) *disposition = creates ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return r.finish(ERROR_SUCCESS);
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM desired, HKEY* result) {
    Call r;
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    OpenKey parent;
    if (LONG error = r->resolve(key, parent); error != ERROR_SUCCESS) return error;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    if ((desired & writeAccess) != 0) {
        if (LONG error = r->forChange(key, parent); error != ERROR_SUCCESS) return error;
        target = Registry::walk(parent.key.get(), *parts);
        if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    }
    *result = r->open(target == parent.key.get() ? parent.key : r->owner(target), desired);
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    Call r;
    OpenKey target;
    if (LONG error = r->resolve(key, target); error != ERROR_SUCCESS) return error;
    if ((target.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (LONG error = r->forChange(key, target); error != ERROR_SUCCESS) return error;
    if (r->failSetValue) return ERROR_ACCESS_DENIED;
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    RegValue value{type, data == nullptr ? std::vector<BYTE>{} : std::vector<BYTE>(data, data + size)};
    const std::string name = valueName == nullptr ? "" : valueName;
    target.key->setValue(name, std::move(value));
    r->changed = true;
    return r.finish(ERROR_SUCCESS);
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    Call r;
    OpenKey target;
    if (LONG error = r->resolve(key, target); error != ERROR_SUCCESS) return error;
    if ((target.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
    const RegValue* value = target.key->value(valueName == nullptr ? "" : valueName);
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = value->type;
    const auto length = static_cast<DWORD>(value->data.size());
    if (data != nullptr && *size < length) {
        *size = length;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr) std::copy(value->data.begin(), value->data.end(), data);
    if (size != nullptr) *size = length;
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    Call r;
    OpenKey parent;
    if (LONG error = r->resolve(key, parent); error != ERROR_SUCCESS) return error;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    if (target->parent == nullptr || !target->subkeys.empty()) return ERROR_ACCESS_DENIED;
    if (LONG error = r->forChange(key, parent); error != ERROR_SUCCESS) return error;
    target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    if (!target->subkeys.empty()) return ERROR_ACCESS_DENIED;
    auto removed = target->parent->subkeys.extract(target->name);
    removed.mapped()->markDeleted();  // from now on it lives only through handles still open on it
    r->changed = true;
    return r.finish(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key) {
    Call r;
    return r.finish(r->handles.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
}

// ---- control ------------------------------------------------------------------------------------------

namespace winctl {

void useRegistryFile(const std::string& path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.dropSession();
    r.replaceRoot(newRoot());
    r.file = path;
    r.fileError.clear();
}

void useInMemoryRegistry() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.dropSession();
    r.replaceRoot(newRoot());
    r.file.reset();
    r.fileError.clear();
}

void resetRegistry() {
    useInMemoryRegistry();
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.failConnect = r.denyWrite = r.failSetValue = false;
    r.handles.clear();
    r.lockWait = kDefaultLockWait;
    r.lockNotice = nullptr;
}

void setRegistryLockWait(std::chrono::milliseconds limit) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.lockWait = limit;
}

void onRegistryLockWait(std::function<void(const std::string&, std::chrono::milliseconds)> notice) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.lockNotice = std::move(notice);
}

std::string registryFileError() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.fileError;
}

std::string registryFileProblem() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.file) return "";
    try {
        readRegistryFile(*r.file);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

bool keyExists(const std::string& keyPath) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.find(keyPath) != nullptr;
}

std::vector<std::string> subkeys(const std::string& keyPath) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    if (Key* key = r.find(keyPath)) {
        for (const auto& [name, k] : key->subkeys) names.push_back(name);
    }
    return names;
}

std::vector<std::pair<std::string, RegValue>> values(const std::string& keyPath) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Key* key = r.find(keyPath);
    return key != nullptr ? key->values : std::vector<std::pair<std::string, RegValue>>{};
}

std::optional<RegValue> readValue(const std::string& keyPath, const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (Key* key = r.find(keyPath)) {
        if (const RegValue* value = key->value(name)) return *value;
    }
    return std::nullopt;
}

RegKeyNode registryTree() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.refresh();
    RegKeyNode node;
    snapshot(*r.root, node);
    return node;
}

std::string registryText() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.refresh();
    return registryFileText(*r.root);
}

std::string registryJson() { return keyJson(registryTree()).dump(); }

RegValue textValue(const std::string& text) {
    RegValue v{REG_SZ, std::vector<BYTE>(text.begin(), text.end())};
    v.data.push_back(0);
    return v;
}

RegValue dwordValue(DWORD number) {
    return RegValue{REG_DWORD, {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)}};
}

void failConnect(bool on) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.failConnect = on;
}

void denyWrite(bool on) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.denyWrite = on;
}

void failSetValue(bool on) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.failSetValue = on;
}

int openRegistryHandles() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return static_cast<int>(r.handles.size());
}

}  // namespace winctl
