#include "host/text_encoding.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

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
        const int byte = windows1252::byteOf(cp);
        if (byte < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            throw std::invalid_argument(std::string("the character ") + code + " (at byte " + std::to_string(i) +
                                        ") has no Windows-1252 form");
        }
        out += static_cast<char>(byte);
        i += length;
    }
    return out;
}
