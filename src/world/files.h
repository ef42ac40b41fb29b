#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kisapomo {

// Writes `content` to `path` so that afterwards the file holds either its old content or the
// new content whole: the text goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file. Returns a Finnish message when anything fails; the
// old file is then untouched.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content);

// The folder of the running program (where data/ and save/ live beside it).
std::filesystem::path programDirectory();

}  // namespace kisapomo
