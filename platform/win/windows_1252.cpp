/*
 * Converts text between Windows-1252 and UTF-8, taking both directions from the one table in the
 * header. Each byte survives a round trip, the unassigned ones included: 0x81 becomes U+0081 and
 * comes back as 0x81. Decoding cannot fail, while encoding stops at the first fault and returns no
 * partial text.
 */
#include "platform/win/windows_1252.h"

#include <cstdio>
#include <utility>

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const std::uint32_t code = windows1252::codePoint(static_cast<unsigned char>(c));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes are enough, as the table's entries are 16-bit: byte 0x80 reads as U+20AC
            // and leaves as E2 82 AC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text, std::string* why) {
    // Both kinds of refusal end here, so `why` is written only on failure and keeps its old
    // content on success.
    const auto refuse = [&](std::string reason) -> std::optional<std::string> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    const auto notUtf8 = [&](std::size_t at, const char* fault) {
        return refuse(std::string("not UTF-8 text: ") + fault + " at byte " + std::to_string(at));
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        std::uint32_t least = 0;  // the smallest code point the length may carry (less is overlong)
        if (lead < 0x80) {
        } else if (lead < 0xC0) {
            return notUtf8(i, "a continuation byte without a lead byte");
        } else if (lead < 0xE0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead < 0xF0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead < 0xF8) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return notUtf8(i, "an invalid byte");
        }
        for (std::size_t k = 1; k < length; ++k) {
            // The bounds test must come first, as it guards the read of text[i + k]; the position
            // reported is the lead byte's.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return notUtf8(i, "a truncated sequence");
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, so it is refused.
        if (code < least) return notUtf8(i, "an overlong sequence");
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return notUtf8(i, "a code point that is no character");
        const int byte = windows1252::byteOf(code);
        if (byte < 0) {
            // The longest name, U+10FFFF, takes 9 bytes with its zero.
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            return refuse(std::string("the character ") + name + " (at byte " + std::to_string(i) +
                          ") has no Windows-1252 form");
        }
        out += static_cast<char>(byte);
        i += length;
    }
    return out;
}
