#pragma once

#include <filesystem>
#include <string_view>

namespace kisapomo {

// What keeps a library file from being loaded into the program, found by reading it alone:
// loading a file cut short or damaged brings the whole program down, and one of another build
// would be trusted with objects it does not know.
enum class ModuleFault {
    None,
    Missing,       // no file there
    Unreadable,    // there, but it cannot be read
    Damaged,       // not a whole library: not one at all, cut short, or its parts outside it
    OtherMachine,  // a library for another kind of computer
    OtherVersion,  // a whole library without `mark`: of another version or build of the game
};

// The name of the section in which a module carries its build mark, a string ending in a zero.
inline constexpr const char* kModuleMarkSection = ".kisapomo_mark";

// What follows the build mark in the mark section: 16 hexadecimal digits, the sum of the bytes
// the loader maps from the file (the mark's own bytes counted as zeros).
inline constexpr const char* kModuleSumTag = " sum ";

// Checks that `path` is a whole shared library for this program's kind of computer (every
// segment the loader would map lying within the file) that carries `mark` in its mark section,
// followed by the sum of what the loader maps; a sum that differs is a damaged file.
ModuleFault checkModuleFile(const std::filesystem::path& path, std::string_view mark);

// Writes the sum into the mark of the freshly linked library `path`, whose mark ends in
// kModuleSumTag and 16 placeholder digits; false with `error` when it cannot.
bool sealModuleFile(const std::filesystem::path& path, std::string& error);

}  // namespace kisapomo
