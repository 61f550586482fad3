#include "host/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Code points of bytes 0x80..0x9F; the rest of the upper half maps to U+0080..U+00FF. The five
// bytes Windows-1252 leaves undefined keep their C1 code point.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            appendUtf8(out, kHighControls[byte - 0x80]);
        else
            appendUtf8(out, byte);
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view text) {
    auto refuse = [&](std::size_t at, const std::string& why) {
        throw std::invalid_argument("not UTF-8 text: " + why + " at byte " + std::to_string(at));
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = lead;
        std::size_t length = 1;
        std::uint32_t least = 0;  // the smallest code point the length may carry (shorter is overlong)
        if (lead < 0x80) {
        } else if (lead < 0xC0) {
            refuse(i, "a continuation byte without a lead byte");
        } else if (lead < 0xE0) {
            length = 2, cp = lead & 0x1F, least = 0x80;
        } else if (lead < 0xF0) {
            length = 3, cp = lead & 0x0F, least = 0x800;
        } else if (lead < 0xF8) {
            length = 4, cp = lead & 0x07, least = 0x10000;
        } else {
            refuse(i, "an invalid byte");
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                refuse(i, "a truncated sequence");
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (cp < least) refuse(i, "an overlong sequence");
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) refuse(i, "a code point that is no character");
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
        } else {
            const auto found = std::find(kHighControls.begin(), kHighControls.end(), cp);
            if (found == kHighControls.end()) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                throw std::invalid_argument(std::string("the character ") + code + " (at byte " + std::to_string(i) +
                                            ") has no Windows-1252 form");
            }
            out += static_cast<char>(0x80 + (found - kHighControls.begin()));
        }
        i += length;
    }
    return out;
}
