#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kisapomo {

// Writes `content` to `path` so that afterwards the file holds either its old content or the
// new content whole: the text goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file. Returns a Finnish message when anything fails; the
// old file is then untouched.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content);

// Writes several files so that each is either whole old or whole new: every new text goes to
// a temporary file and is flushed first; only when all are on the disk are they renamed over
// the old files, in the order given. A failure before the renames leaves every old file as it
// was.
std::optional<std::string> writeFilesAtomically(
    const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& path, std::string& out);

// The folder of the running program (where data/ and save/ live beside it).
std::filesystem::path programDirectory();

}  // namespace kisapomo
