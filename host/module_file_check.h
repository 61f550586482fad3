// Whether a file is a whole shared object for this machine, checked before the loader is given it:
// the loader maps a segment past the end of a cut file (an interrupted copy or install) and the
// program dies of SIGBUS when it touches it.
#pragma once

#include <optional>
#include <string>

// What is wrong with the regular file at `file` as a module, or nothing: its ELF header (magic,
// class, data encoding, version, type ET_DYN, machine, all as the running program's), its program
// header table and every loadable segment's bytes, and its section header table, each inside the
// file. Reads the headers with pread; maps nothing.
std::optional<std::string> moduleFileDefect(const std::string& file);
