// The library's texts are Windows-1252 bytes; dtm-host prints UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string windows1252ToUtf8(std::string_view bytes);

// Text typed by a person (UTF-8) as the library's bytes; a character Windows-1252 cannot hold
// becomes "?".
std::string utf8ToWindows1252(std::string_view text);
