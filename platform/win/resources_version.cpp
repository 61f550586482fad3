// GetFileVersionInfoSizeA, GetFileVersionInfoA and VerQueryValueA on Linux.
//
// The version block is resource 1 of type RT_VERSION in the ".rsrc" section of the file, read
// from the file itself (see resources_file.h). It is a tree of nodes, each aligned to four bytes:
//
//   WORD wLength (the node up to the end of its last child), WORD wValueLength (bytes for a
//   binary value, UTF-16 units for a text), WORD wType (1 text, 0 binary), the zero-terminated
//   UTF-16 key, (align 4), the value, then the children, each at a four-byte boundary.
//
// The file name is read in Windows-1252, as every "A" call reads its texts; the file system's name
// is its UTF-8 form.
//
// GetFileVersionInfoA writes the block (N bytes, N its length rounded up to four) and then N
// more: each text value at offset o of the block gets its Windows-1252 copy at N + o, where
// VerQueryValueA points. A text of k units takes 2k bytes in the block, room for its k-byte copy.

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/win/resources_file.h"
#include "platform/win/windows_1252.h"

namespace {

struct Node {
    std::size_t start = 0, end = 0;  // [start, end) within the block
    std::size_t keyStart = 0, keyUnits = 0;
    std::size_t valueStart = 0, valueBytes = 0;
    std::size_t childrenStart = 0;
    WORD valueLength = 0;
    bool text = false;
};

std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// The node at `start` that must end by `limit`; false when it does not fit.
bool readNode(const std::uint8_t* block, std::size_t start, std::size_t limit, Node& node) {
    if (start > limit || limit - start < 6) return false;
    const std::size_t length = winres::read16(block + start);
    if (length < 6 || length > limit - start) return false;
    node.start = start;
    node.end = start + length;
    node.valueLength = winres::read16(block + start + 2);
    node.text = winres::read16(block + start + 4) == 1;
    node.keyStart = start + 6;
    std::size_t at = node.keyStart;
    while (true) {
        if (node.end - at < 2) return false;
        if (winres::read16(block + at) == 0) break;
        at += 2;
    }
    node.keyUnits = (at - node.keyStart) / 2;
    node.valueStart = align4(at + 2);
    node.valueBytes = node.text ? 2 * static_cast<std::size_t>(node.valueLength) : node.valueLength;
    if (node.valueStart > node.end || node.valueBytes > node.end - node.valueStart) {
        // A node without value may end right after its key.
        if (node.valueBytes != 0) return false;
        node.valueStart = node.end;
    }
    node.childrenStart = align4(node.valueStart + node.valueBytes);
    return true;
}

bool keyIs(const std::uint8_t* block, const Node& node, std::string_view name) {
    if (node.keyUnits != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::uint16_t unit = winres::read16(block + node.keyStart + 2 * i);
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (unit >= 'A' && unit <= 'Z') unit = static_cast<std::uint16_t>(unit + ('a' - 'A'));
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
        if (unit != c) return false;
    }
    return true;
}

// Writes the Windows-1252 copy of every text value below `node`, `depth` levels deep at most.
void copyTexts(std::uint8_t* block, std::size_t half, const Node& node, int depth) {
    if (node.text && node.valueLength > 0) {
        std::uint8_t* copy = block + half + node.valueStart;
        for (std::size_t i = 0; i < node.valueLength; ++i)
            copy[i] = static_cast<std::uint8_t>(winres::windows1252(winres::read16(block + node.valueStart + 2 * i)));
        copy[node.valueLength] = 0;  // terminated even when the stored text is not (2 units >= 1 unit + 1)
    }
    if (depth == 0) return;
    Node child;
    for (std::size_t at = node.childrenStart; readNode(block, at, node.end, child); at = align4(child.end))
        copyTexts(block, half, child, depth - 1);
}

constexpr int kMaxDepth = 8;

// The version block in the file: its bytes (N of them, length rounded up, zero-padded).
std::vector<std::uint8_t> versionBlock(const char* fileName) {
    std::vector<std::uint8_t> block;
    if (fileName == nullptr) return block;
    const std::vector<std::uint8_t> section = winres::sectionInFile(windows1252ToUtf8(fileName));
    const std::vector<winres::Entry> all = winres::entries(section.data(), section.size());
    const winres::Entry* e = winres::find(all, 16, VS_VERSION_INFO, LANG_NEUTRAL);
    if (e == nullptr || e->size < 6) return block;
    const std::size_t length = winres::read16(e->data);
    if (length < 6 || length > e->size) return block;
    block.assign(align4(length), 0);
    std::memcpy(block.data(), e->data, length);
    Node root;
    if (!readNode(block.data(), 0, length, root)) block.clear();
    return block;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
    if (handle != nullptr) *handle = 0;
    return static_cast<DWORD>(2 * versionBlock(fileName).size());
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD, DWORD length, void* data) {
    const std::vector<std::uint8_t> block = versionBlock(fileName);
    if (block.empty() || data == nullptr || length < 2 * block.size()) return FALSE;
    auto* out = static_cast<std::uint8_t*>(data);
    std::memcpy(out, block.data(), block.size());
    std::memset(out + block.size(), 0, block.size());
    Node root;
    readNode(out, 0, winres::read16(out), root);
    copyTexts(out, block.size(), root, kMaxDepth);
    return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length) {
    if (buffer != nullptr) *buffer = nullptr;
    if (length != nullptr) *length = 0;
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr) return FALSE;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    const std::size_t total = winres::read16(bytes), half = align4(total);
    Node node;
    if (!readNode(bytes, 0, total, node)) return FALSE;
    std::string_view path = subBlock;
    while (!path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        if (name.empty()) continue;
        Node child;
        bool found = false;
        for (std::size_t at = node.childrenStart; readNode(bytes, at, node.end, child); at = align4(child.end)) {
            if (keyIs(bytes, child, name)) {
                found = true;
                break;
            }
        }
        if (!found) return FALSE;
        node = child;
    }
    static const char kEmptyText[] = "";
    if (!node.text)
        *buffer = const_cast<std::uint8_t*>(bytes + node.valueStart);
    else if (node.valueLength > 0)
        *buffer = const_cast<std::uint8_t*>(bytes + half + node.valueStart);
    else
        *buffer = const_cast<char*>(kEmptyText);
    *length = node.valueLength;
    return TRUE;
}
