#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kisapomo {

// The calls every write of the game goes through. The game uses the system's own; a test may
// put its own in place for a while (UseFileCalls) to count the calls, make one of them fail
// or stop a save at one of them. Each returns what the system call returns and sets errno
// the same way.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The calls in use.
FileCalls& fileCalls();

// Puts other calls in place for as long as it lives. The calls are the whole program's, the
// writer's thread (world/background_writes.h) included.
class UseFileCalls {
  public:
    explicit UseFileCalls(FileCalls& calls);
    ~UseFileCalls();
    UseFileCalls(const UseFileCalls&) = delete;
    UseFileCalls& operator=(const UseFileCalls&) = delete;

  private:
    FileCalls* previous_;
};

// Why a file call failed, in plain words of the game's language ("levy on täynnä"), from its errno.
// `writing` picks the words for a write ("kirjoitusoikeus puuttuu", "kansiota ei ole") or a read.
std::string fileErrorReason(int error, bool writing = true);

// Writes `content` to `path` so that afterwards the file holds either its old content or the
// new content whole: the text goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file. Returns a Finnish message when anything fails; the
// old file is then untouched.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content);

// How a set of files written together by writeFilesAtomically stands on the disk.
enum class FileSetState {
    Empty,       // none of the files and no mark
    Unmarked,    // files without a mark: written before marks were kept, or by another program
    Whole,       // the files match their mark
    Unfinished,  // a write was cut after its first rename; its finished temporary files
                 // complete the set (finishFileSet puts them in place)
    Torn,        // the files do not match their mark and nothing completes them
    Unreadable,  // a file or the mark exists but cannot be read
};

struct FileSet {
    FileSetState state = FileSetState::Empty;
    // One per file, in the order given: the set's contents when Whole or Unfinished; when
    // Unmarked the files that could be read.
    std::vector<std::string> contents;
    // One errno per file (0 = read); for Unmarked and Unreadable.
    std::vector<int> readErrors;
    int markError = 0;  // Unreadable because of the mark: its errno
    // Torn: the first file that does not match the mark; -1 when the mark itself is damaged.
    int badFile = -1;
    // Unfinished: which contents are still in temporary files.
    std::vector<bool> fromTemporary;

    bool loadable() const {
        return state == FileSetState::Whole || state == FileSetState::Unmarked ||
               state == FileSetState::Unfinished;
    }
};

// Writes several files as one set: either every file is old or every file is new, whenever
// the writing stops. The new texts and then a small mark file (`mark`: the sizes and FNV-1a
// hashes of the texts) go to temporary files and are flushed; the files are then renamed in
// the order given, the mark last. Once the first file is renamed the new set counts as
// written: readFileSet completes it from the temporary files. A failure before that leaves the
// old set as it was and removes the temporary files. A set left unfinished by an earlier
// write is completed first. Returns a Finnish message when anything fails.
std::optional<std::string> writeFilesAtomically(
    const std::vector<std::pair<std::filesystem::path, std::string>>& files,
    const std::filesystem::path& mark);

// Reads a set written by writeFilesAtomically (or an older set without a mark) and tells
// which of the states above it is in.
FileSet readFileSet(const std::vector<std::filesystem::path>& files,
                    const std::filesystem::path& mark);

// Puts an Unfinished set's temporary files in place; nothing for other states.
std::optional<std::string> finishFileSet(const FileSet& set,
                                         const std::vector<std::filesystem::path>& files,
                                         const std::filesystem::path& mark);

// The temporary file a write of `path` goes through.
std::filesystem::path temporaryOf(const std::filesystem::path& path);

// FNV-1a, 64 bits.
std::uint64_t fnv1a64(std::string_view bytes);

// The most a file the game reads may hold: saves, data files, histories and settings are far
// smaller.
inline constexpr std::size_t kLargestReadFile = 64u << 20;

// Reads a whole file; false when it cannot be opened or read, with the errno in `error`
// (a folder gives EISDIR, a pipe, a device or a socket ENXIO, a file larger than
// kLargestReadFile EFBIG).
bool readWholeFile(const std::filesystem::path& path, std::string& out, int* error = nullptr);

// The folder of the running program (where data/ and save/ live beside it).
std::filesystem::path programDirectory();

}  // namespace kisapomo
