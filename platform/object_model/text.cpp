// CStrPP: a text of raw single-byte characters, passed through unchanged.
#include "platform/object_model/object_model.h"

#include <cstring>

// Wraps a std::string so that null C strings are accepted: construction and assignment turn null
// into an empty text, while appending null changes nothing.
CStrPP::CStrPP() = default;
CStrPP::CStrPP(const char* text) : bytes_(text ? text : "") {}
CStrPP::CStrPP(const CStrPP& other) = default;
CStrPP::~CStrPP() = default;

CStrPP& CStrPP::operator=(const char* text) {
    bytes_ = text ? text : "";
    return *this;
}

CStrPP& CStrPP::operator=(const CStrPP& other) = default;

void CStrPP::AddStr(const char* text) {
    if (text) bytes_ += text;
}

void CStrPP::AddStr(const CStrPP& text) { bytes_ += text.bytes_; }

// Gives the zero-based byte offset of the last match, so "ab/cd/e" searched for "/" gives 5; null,
// empty or absent search text gives -1.
std::int32_t CStrPP::FindLast(const char* text) const {
    if (!text || !*text) return -1;
    const auto position = bytes_.rfind(text);
    return position == std::string::npos ? -1 : static_cast<std::int32_t>(position);
}

CStrPP CStrPP::Left(std::int32_t n) const {
    // Handled before the cast, since a negative n would become a huge size_t and return the whole
    // text.
    if (n <= 0) return CStrPP();
    return CStrPP(bytes_.substr(0, static_cast<std::size_t>(n)).c_str());
}

std::int32_t CStrPP::strCompare(const CStrPP& other) const {
    // std::char_traits<char>::compare compares as unsigned char, like memcmp.
    const int result = bytes_.compare(other.bytes_);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}
