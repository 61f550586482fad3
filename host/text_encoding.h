// The library's texts are Windows-1252 bytes; dtm-host prints UTF-8. windows1252ToUtf8 comes from
// the platform, which reads the registry's texts the same way.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/windows_1252.h"

// Text typed by a person (UTF-8) as the library's bytes. Throws std::invalid_argument, naming the
// byte offset, on malformed UTF-8 (a stray continuation byte, a truncated sequence, an overlong
// form, a surrogate or a code point beyond U+10FFFF) and on a character Windows-1252 cannot hold.
std::string utf8ToWindows1252(std::string_view text);
