// The registry calls on Linux: one process-wide key tree below HKEY_LOCAL_MACHINE, kept in memory
// or in a text file that is read at first use and rewritten after each change (format described in
// win_control.h). Handles are numbers, never reused, that name an open-handle record; the record
// holds the key itself, so a key deleted or dropped by a reset is seen as deleted through every
// handle still open on it.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/win/win_control.h"

namespace {

using winctl::RegKeyNode;
using winctl::RegValue;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        unsigned char x = lowerAscii(a[i]), y = lowerAscii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

struct Key {
    std::string name;
    Key* parent = nullptr;
    std::vector<std::shared_ptr<Key>> subkeys;  // alphabetical, ASCII case ignored
    std::vector<std::pair<std::string, RegValue>> values;  // first-write order
    bool deleted = false;

    Key* child(std::string_view childName) const {
        for (const auto& k : subkeys) {
            if (equalsIgnoringCase(k->name, childName)) return k.get();
        }
        return nullptr;
    }

    Key* addChild(const std::string& childName) {
        auto k = std::make_shared<Key>();
        k->name = childName;
        k->parent = this;
        auto at = subkeys.begin();
        while (at != subkeys.end() && !lessIgnoringCase(childName, (*at)->name)) ++at;
        return subkeys.insert(at, std::move(k))->get();
    }

    Key* childOrNew(const std::string& childName) {
        Key* k = child(childName);
        return k != nullptr ? k : addChild(childName);
    }

    void setValue(const std::string& valueName, RegValue value) {
        for (auto& [stored, v] : values) {
            if (equalsIgnoringCase(stored, valueName)) {
                v = std::move(value);
                return;
            }
        }
        values.emplace_back(valueName, std::move(value));
    }

    // Marks the key and everything below it as gone, for handles that still hold it.
    void markDeleted() {
        deleted = true;
        for (auto& k : subkeys) k->markDeleted();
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

// ---- registry file ------------------------------------------------------------------------------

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

std::string keyLineText(std::string_view path) {
    std::string out;
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '%' || byte < 0x20 || byte > 0x7E) {
            out += '%';
            appendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

void writeValueLine(std::string& out, const std::string& name, const RegValue& v) {
    out += quotedBytes(name) + " = ";
    const auto& d = v.data;
    bool plainText = v.type == REG_SZ && !d.empty() && d.back() == 0 &&
                     std::find(d.begin(), d.end() - 1, BYTE{0}) == d.end() - 1;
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

void writeKey(std::string& out, const Key& key, const std::string& path) {
    if (!path.empty() || !key.values.empty()) {
        out += "[" + keyLineText(path) + "]\n";
        for (const auto& [name, value] : key.values) writeValueLine(out, name, value);
    }
    for (const auto& k : key.subkeys) writeKey(out, *k, path.empty() ? k->name : path + "\\" + k->name);
}

std::string registryFileText(const Key& root) {
    std::string out = "; Registry below HKEY_LOCAL_MACHINE (format: platform/win/win_control.h)\n";
    writeKey(out, root, "");
    return out;
}

// Reads one line of the registry file; throws with the line number on a malformed line.
class LineReader {
public:
    LineReader(std::string_view line, int number) : line_(line), number_(number) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("registry file line " + std::to_string(number_) + ": " + what);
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
    unsigned long number(int base) {
        skipBlanks();
        std::size_t start = pos_;
        auto digit = [base](char c) {
            return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
        };
        while (pos_ < line_.size() && digit(line_[pos_])) ++pos_;
        if (start == pos_ || pos_ - start > 8) fail("bad number");
        return std::stoul(std::string(line_.substr(start, pos_ - start)), nullptr, base);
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
    int number_;
    std::size_t pos_ = 0;
};

std::shared_ptr<Key> parseRegistryFile(std::istream& in) {
    auto root = newRoot();
    Key* current = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        LineReader r(line, number);
        if (r.atEnd() || r.take(";")) continue;
        if (line.starts_with('[')) {
            std::string path = r.keyPath();
            auto parts = splitKeyPath(path.c_str());
            if (!parts || path.ends_with('\\')) r.fail("malformed key path");
            current = root.get();
            for (const auto& part : *parts) current = current->childOrNew(part);
            continue;
        }
        if (current == nullptr) r.fail("value before any key");
        std::string name = r.quotedText();
        r.expect("=");
        RegValue value;
        if (r.take("sz")) {
            std::string text = r.quotedText();
            value = winctl::textValue(text);
        } else if (r.take("dword")) {
            r.expect("0x");
            value = winctl::dwordValue(static_cast<DWORD>(r.number(16)));
        } else if (r.take("hex(")) {
            value.type = static_cast<DWORD>(r.number(10));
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

// ---- the registry ---------------------------------------------------------------------------------

struct Registry {
    std::mutex mutex;
    std::shared_ptr<Key> root = newRoot();
    std::optional<std::string> file;
    bool loaded = true;
    bool failConnect = false;
    bool denyWrite = false;
    bool failSetValue = false;
    std::map<HKEY, OpenKey> handles;
    std::uintptr_t nextHandle = 0x20000;

    void load() {
        if (loaded) return;
        loaded = true;
        auto fresh = newRoot();
        std::ifstream in(*file, std::ios::binary);
        if (in) fresh = parseRegistryFile(in);
        replaceRoot(std::move(fresh));
    }

    void replaceRoot(std::shared_ptr<Key> fresh) {
        root->markDeleted();
        root = std::move(fresh);
    }

    void save() const {
        if (!file) return;
        std::string temporary = *file + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << registryFileText(*root);
            if (!out.flush()) throw std::runtime_error("cannot write the registry file " + temporary);
        }
        std::error_code error;
        std::filesystem::rename(temporary, *file, error);
        if (error) throw std::runtime_error("cannot replace the registry file " + *file + ": " + error.message());
    }

    HKEY open(std::shared_ptr<Key> key, REGSAM access) {
        auto handle = reinterpret_cast<HKEY>(nextHandle);
        nextHandle += 16;
        handles.emplace(handle, OpenKey{std::move(key), access});
        return handle;
    }

    // The key and access of a handle; ERROR_INVALID_HANDLE or ERROR_KEY_DELETED when unusable.
    LONG resolve(HKEY handle, OpenKey& out) {
        load();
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
        for (const auto& k : key->parent->subkeys) {
            if (k.get() == key) return k;
        }
        return nullptr;
    }

    Key* find(const std::string& path) {
        load();
        auto parts = splitKeyPath(path.c_str());
        if (!parts) return nullptr;
        return walk(root.get(), *parts);
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

void snapshot(const Key& key, RegKeyNode& node) {
    node.name = key.name;
    node.values = key.values;
    for (const auto& k : key.subkeys) snapshot(*k, node.subkeys.emplace_back());
}

// Windows-1252 to UTF-8 for the JSON dump; 0x80..0x9F have their own code points.
void appendUtf8(std::string& out, unsigned char byte) {
    static const char16_t high[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    unsigned code = byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string jsonText(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            appendUtf8(out, byte);
        }
    }
    return out + "\"";
}

void writeJson(std::string& out, const RegKeyNode& node) {
    out += "{\"name\":" + jsonText(node.name) + ",\"values\":[";
    for (std::size_t i = 0; i < node.values.size(); ++i) {
        const auto& [name, v] = node.values[i];
        out.append(i ? "," : "").append("{\"name\":").append(jsonText(name));
        out += ",\"type\":" + std::to_string(v.type) + ",\"data\":\"";
        for (BYTE b : v.data) appendHexByte(out, b);
        out += "\"";
        if (v.type == REG_SZ) {
            std::string_view text(reinterpret_cast<const char*>(v.data.data()), v.data.size());
            out += ",\"text\":" + jsonText(text.substr(0, text.find('\0')));
        }
        out += "}";
    }
    out += "],\"subkeys\":[";
    for (std::size_t i = 0; i < node.subkeys.size(); ++i) {
        if (i) out += ",";
        writeJson(out, node.subkeys[i]);
    }
    out += "]}";
}

}  // namespace

// ---- the Windows calls ------------------------------------------------------------------------------

LONG RegConnectRegistryA(const char* machineName, HKEY key, HKEY* result) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (machineName != nullptr || r.failConnect) return ERROR_BAD_NETPATH;
    if (key != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    r.load();
    *result = r.open(r.root, KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM desired, void*,
                     HKEY* result, DWORD* disposition) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    OpenKey parent;
    if (LONG error = r.resolve(key, parent); error != ERROR_SUCCESS) return error;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    bool creates = target == nullptr;
    if (r.denyWrite && (creates || (desired & writeAccess) != 0)) return ERROR_ACCESS_DENIED;
    if (creates && (parent.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
    if (creates) {
        target = parent.key.get();
        for (const auto& part : *parts) target = target->childOrNew(part);
    }
    *result = r.open(target == parent.key.get() ? parent.key : r.owner(target), desired);
    if (disposition != nullptr) *disposition = creates ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    if (creates) r.save();
    return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM desired, HKEY* result) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    OpenKey parent;
    if (LONG error = r.resolve(key, parent); error != ERROR_SUCCESS) return error;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    if (r.denyWrite && (desired & writeAccess) != 0) return ERROR_ACCESS_DENIED;
    *result = r.open(target == parent.key.get() ? parent.key : r.owner(target), desired);
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    OpenKey target;
    if (LONG error = r.resolve(key, target); error != ERROR_SUCCESS) return error;
    if ((target.access & KEY_SET_VALUE) == 0 || r.denyWrite || r.failSetValue) return ERROR_ACCESS_DENIED;
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    RegValue value{type, data == nullptr ? std::vector<BYTE>{} : std::vector<BYTE>(data, data + size)};
    target.key->setValue(valueName == nullptr ? "" : valueName, std::move(value));
    r.save();
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    OpenKey target;
    if (LONG error = r.resolve(key, target); error != ERROR_SUCCESS) return error;
    if ((target.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
    const std::string_view name = valueName == nullptr ? "" : valueName;
    for (const auto& [stored, value] : target.key->values) {
        if (!equalsIgnoringCase(stored, name)) continue;
        if (type != nullptr) *type = value.type;
        const auto length = static_cast<DWORD>(value.data.size());
        if (data != nullptr && *size < length) {
            *size = length;
            return ERROR_MORE_DATA;
        }
        if (data != nullptr) std::copy(value.data.begin(), value.data.end(), data);
        if (size != nullptr) *size = length;
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    OpenKey parent;
    if (LONG error = r.resolve(key, parent); error != ERROR_SUCCESS) return error;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    auto parts = splitKeyPath(subKey);
    if (!parts) return ERROR_BAD_PATHNAME;
    Key* target = Registry::walk(parent.key.get(), *parts);
    if (target == nullptr) return ERROR_FILE_NOT_FOUND;
    if (target->parent == nullptr || !target->subkeys.empty() || r.denyWrite) return ERROR_ACCESS_DENIED;
    std::shared_ptr<Key> removed = r.owner(target);  // kept alive until marked
    std::erase_if(target->parent->subkeys, [target](const auto& k) { return k.get() == target; });
    removed->markDeleted();  // from now on it lives only through handles still open on it
    r.save();
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.handles.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// ---- control ------------------------------------------------------------------------------------------

namespace winctl {

void useRegistryFile(const std::string& path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.replaceRoot(newRoot());
    r.file = path;
    r.loaded = false;
}

void useInMemoryRegistry() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.replaceRoot(newRoot());
    r.file.reset();
    r.loaded = true;
}

void resetRegistry() {
    useInMemoryRegistry();
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.failConnect = r.denyWrite = r.failSetValue = false;
    r.handles.clear();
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
        for (const auto& k : key->subkeys) names.push_back(k->name);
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
        for (const auto& [stored, value] : key->values) {
            if (equalsIgnoringCase(stored, name)) return value;
        }
    }
    return std::nullopt;
}

RegKeyNode registryTree() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.load();
    RegKeyNode node;
    snapshot(*r.root, node);
    return node;
}

std::string registryText() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.load();
    return registryFileText(*r.root);
}

std::string registryJson() {
    std::string out;
    writeJson(out, registryTree());
    return out;
}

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
