/*
 * Wraps the platform's Windows-1252 conversion, turning a refusal into an exception that carries
 * its reason.
 */
#include "host/text_encoding.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

std::string utf8ToWindows1252(std::string_view text) {
    std::string why;
    if (std::optional<std::string> bytes = windows1252FromUtf8(text, &why)) return std::move(*bytes);
    throw std::invalid_argument(why);
}
