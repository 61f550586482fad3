// Host and test control of the Windows stand-ins in platform_win: where the registry is kept,
// what it holds, injected failures, open-handle counts, and what the module's file name and the
// file system look like to GetModuleFileNameA and FindFirstFileA.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/win_api.h"

// Exported from platform_win whatever visibility it is built with.
#pragma GCC visibility push(default)

namespace winctl {

// ---- registry storage ---------------------------------------------------------------------------
//
// The registry is one tree below HKEY_LOCAL_MACHINE. Paths given to the functions below are key
// paths relative to HKEY_LOCAL_MACHINE, components separated by "\" ("" is HKEY_LOCAL_MACHINE
// itself); names compare ignoring ASCII case. Subkeys are kept in alphabetical order (ASCII case
// ignored), values in the order they were first written. As in a real registry, keys nest at most
// 512 levels below HKEY_LOCAL_MACHINE and a key's name is at most 255 bytes: RegCreateKeyExA
// answers ERROR_BAD_PATHNAME beyond that.
//
// Registry file format (plain text, one record per line, Windows-1252 bytes kept as they are):
//
//   ; comment                                   ignored, as are blank lines
//   [SOFTWARE\Quillfen\PB]                      a key: its full path between the first "[" and
//                                               the last "]"; a byte outside 0x20..0x7E or a "%"
//                                               is written %HH (hex)
//   "DLLPATH" = sz "/opt/dtm/Tarnwick.so"       a value of the key above: its name, "=", its data
//   "BottomBarStyle" = dword 0x00000001
//   "Raw" = hex(3) 01 ff 00                     any type (decimal) with its bytes in hex
//
// Names and "sz" texts are quoted with the escapes \\, \" and \xHH (for any byte outside
// 0x20..0x7E). A key path holds no zero byte; a UTF-8 byte-order mark before the first line is
// skipped. "sz" stands for REG_SZ data that ends in its one zero byte (not written in the
// text), "dword" for REG_DWORD data of exactly 4 bytes (little-endian); every other value is
// written as hex(type). Every key is listed, parents before children. Lines end in LF or CRLF: a
// carriage return anywhere else is refused, as is a value name given twice in one key.

struct RegValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RegValue&) const = default;
};

// One key of a whole-tree snapshot, with its values (write order) and subkeys.
struct RegKeyNode {
    std::string name;  // "HKEY_LOCAL_MACHINE" for the root
    std::vector<std::pair<std::string, RegValue>> values;
    std::vector<RegKeyNode> subkeys;
};

// Keeps the registry in `path` (a missing file is an empty registry).
//
// The registry calls use the file in sessions. The first call made while no registry handle is
// open reads the file: opened read-only, with no lock taken and nothing created, so a session that
// only reads never waits and leaves no trace (writers replace the file by rename: it sees one
// whole file). The first call of a session that is to change something (creating a key, opening
// or creating one with write access, setting a value, deleting a key) takes the writers' lock, an
// advisory lock on "<path>.lock" (created when missing, given the file's owner and group where
// this user may set them: as root), removes the temporary files a writer killed while saving left
// ("<path>.tmp-*" in the same folder, regular files only) and reads the file again: what another
// process saved since the session's first read replaces the tree, every open handle moving to the
// same key in it (one whose key is gone answers ERROR_KEY_DELETED). When another process holds the
// lock, the session waits for it at most setRegistryLockWait's limit (10 s unless set), telling
// onRegistryLockWait's notice once that it waits. Changes are kept in memory and saved once, when
// the last handle is closed (or by a call through HKEY_LOCAL_MACHINE made while none is open),
// through a new temporary file in the same folder, synced and renamed over the file; then the
// lock is released. The temporary file is readable by this user only, then given the mode and
// owner of the file it replaces (the owner where this user may set it: as root); a new file keeps
// it. So what one process changes from its first change to the close of its last handle is one
// update that no other process interleaves with, and a process that ends before that leaves the
// file as it was.
// A session that cannot take the lock (this user may not write the folder or "<path>.lock", that
// is no regular file, or its holder keeps it beyond the limit) removes no temporary file and
// refuses that change and every later one: the call answers ERROR_ACCESS_DENIED (ERROR_BADDB when
// the file cannot be read again once locked), with the reason, naming the file and the lock file,
// in registryFileError. The queries below read the file afresh when no handle is open, without
// the lock.
//
// Only a regular file is read or replaced: a link, directory, device or FIFO at `path` is refused
// and left as it is (a link is never followed). Such a path, a file that cannot be read and a
// malformed file (one with a key nested too deep or named too long included) fail the registry
// calls: a call that would start a session answers ERROR_BADDB, with the reason in
// registryFileError, and nothing is written; the queries throw std::runtime_error with the reason.
// A save the file cannot take answers ERROR_CANTWRITE from the call that closes the last handle,
// with the reason in registryFileError (naming the file); the session's changes are dropped and
// the file is left as it was. useRegistryFile and useInMemoryRegistry drop the changes of a
// session still open.
void useRegistryFile(const std::string& path);
// Why the registry file last failed a registry call since useRegistryFile ("" if it did not). A
// caller that lets a module read its settings checks it afterwards: to the module a call that
// failed looks like a value that is not there.
std::string registryFileError();
// Why the file given to useRegistryFile cannot serve as a registry: a directory, a link, a FIFO or
// other non-regular file, an unreadable file, a path under a file, a malformed file ("" when it
// can, a file that does not exist yet included: that is an empty registry).
std::string registryFileProblem();
// Keeps the registry in memory only, starting empty (the default).
void useInMemoryRegistry();
// How long a session that is to change the file waits for the writers' lock another process holds
// before it gives up (default 10 s; tests shorten it).
void setRegistryLockWait(std::chrono::milliseconds limit);
// Called once when such a session finds the lock held and starts to wait, with the lock file's
// path and the limit; none by default (dtm-host says on stderr that it waits). Called while the
// registry is in use: it must make no registry call.
void onRegistryLockWait(std::function<void(const std::string& lockFile, std::chrono::milliseconds limit)> notice);
// Back to the initial state: an empty in-memory registry, no injected failures, every open
// registry handle forgotten (later use of one gives ERROR_INVALID_HANDLE), the lock wait's limit
// back to 10 s and no notice.
void resetRegistry();

bool keyExists(const std::string& keyPath);
std::vector<std::string> subkeys(const std::string& keyPath);  // stored names; empty if missing
std::vector<std::pair<std::string, RegValue>> values(const std::string& keyPath);
std::optional<RegValue> readValue(const std::string& keyPath, const std::string& name);

RegKeyNode registryTree();
std::string registryText();  // the registry file format above
std::string registryJson();  // {"name":..,"values":[{"name":..,"type":..,"data":"hex"[,"text":..]}],"subkeys":[..]}

// Convenience for tests: REG_SZ data of `text` (with its zero) and REG_DWORD data of `number`.
RegValue textValue(const std::string& text);
RegValue dwordValue(DWORD number);

// ---- registry failures and handles ---------------------------------------------------------------

// RegConnectRegistryA answers ERROR_BAD_NETPATH.
void failConnect(bool on);
// No right to write below HKEY_LOCAL_MACHINE: opening or creating a key with write access,
// writing a value and deleting a key answer ERROR_ACCESS_DENIED.
void denyWrite(bool on);
// RegSetValueExA answers ERROR_ACCESS_DENIED and writes nothing.
void failSetValue(bool on);

int openRegistryHandles();

// ---- module file name and file lookup ------------------------------------------------------------

// The name the file system gives every module in place of its real path (UTF-8, which
// GetModuleFileNameA reports in Windows-1252 as it does the real path); nullopt: the real path of
// the shared object (the default).
void setModuleFileName(std::optional<std::string> name);

// FindFirstFileA looks a path up in this table first (full path, ASCII case ignored) and reports
// the stored name given for it; replaces the previous table.
void setStoredNames(std::vector<std::pair<std::string, std::string>> fullPathToStoredName);
// FindFirstFileA on this full path (ASCII case ignored) answers INVALID_HANDLE_VALUE.
void denyFind(const std::string& fullPath);
// No table, no denials, no injected module file name; open search handles are forgotten.
void resetFileSystem();

int openFindHandles();

}  // namespace winctl

#pragma GCC visibility pop
