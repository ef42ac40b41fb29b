/*
 * Writes and reads files so that a write cut short can be recognised afterwards. New content goes
 * into a temporary file beside the target, is flushed, and is then renamed over it. A set of files
 * adds a mark with the size and hash of each: the temporaries are written first, then the mark's
 * own, then the files are renamed in order and the mark last. readFileSet() tells from these
 * traces what state a set is in, and finishFileSet() completes an unfinished one. Writing goes
 * through the replaceable FileCalls, while readWholeFile() calls the system directly.
 */
#include "world/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "world/item_format.h"
#include "world/names.h"
#include "world/text.h"

namespace kisapomo {

int FileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}
int FileCalls::close(int fd) {
    return ::close(fd);
}
int FileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}

namespace {

FileCalls& systemCalls() {
    static FileCalls calls;
    return calls;
}

// Atomic: the writer's thread reads it while a test on the main thread may put other calls in
// place.
std::atomic<FileCalls*> currentCalls = nullptr;

}  // namespace

// A null pointer stands for the system's own calls, so nothing has to be installed before the
// first write.
FileCalls& fileCalls() {
    FileCalls* calls = currentCalls.load();
    return calls ? *calls : systemCalls();
}

// Puts `calls` in place for the life of this object and remembers what was there. Only the address
// is kept, so `calls` must outlive the guard, and nested guards must end in reverse order or an
// outdated pointer is put back.
UseFileCalls::UseFileCalls(FileCalls& calls) : previous_(currentCalls) {
    currentCalls = &calls;
}

UseFileCalls::~UseFileCalls() {
    currentCalls = previous_;
}

// `writing` changes the words only where one code means different things: ENOENT on a write points
// to the folder, because opening with O_CREAT would have made a missing file.
std::string fileErrorReason(int error, bool writing) {
    switch (error) {
        case ENOSPC:
            return translate("Files", "levy on täynnä");
        case EDQUOT:
            return translate("Files", "levytilan kiintiö on käytetty loppuun");
        case EACCES:
        case EPERM:
            return writing ? translate("Files", "kirjoitusoikeus puuttuu")
                           : translate("Files", "lukuoikeus puuttuu");
        case EROFS:
            return translate("Files", "levy on vain luettavissa");
        case ENOENT:
            return writing ? translate("Files", "kansiota ei ole")
                           : translate("Files", "tiedostoa ei ole");
        case ENOTDIR:
            return translate("Files", "polun varrella on tiedosto kansion paikalla");
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
            return translate("Files", "tiedoston paikalla on kansio");
        case EIO:
            return translate("Files", "levyn luku- tai kirjoitusvirhe");
        case ENAMETOOLONG:
            return translate("Files", "polku on liian pitkä");
        case ELOOP:
            return translate("Files", "polun linkit kiertävät kehää");
        case EMFILE:
        case ENFILE:
            return translate("Files", "liian monta tiedostoa on auki");
        case ENOMEM:
            return translate("Common", "muisti loppui");
        case EBUSY:
        case ETXTBSY:
            return translate("Files", "tiedosto on toisen ohjelman käytössä");
        case EXDEV:
            return translate("Files", "tiedostot ovat eri levyillä");
        case ENXIO:
            return translate("Files", "tiedoston paikalla on jokin muu kuin tavallinen tiedosto");
        case EFBIG:
            return translate("Files", "tiedosto on liian suuri");
        default:
            // An unlisted code keeps its number in the message, the only trace of the cause.
            return withArgs(translate("Files", "järjestelmä ilmoitti virheestä (koodi %1)"),
                            {std::to_string(error)});
    }
}

namespace {

std::string quotedName(const std::filesystem::path& path) {
    return inQuotes(path.filename().string());
}

std::string cannotWrite(const std::filesystem::path& shown, int error) {
    return withArgs(translate("Files", "Tiedostoa %1 ei voitu kirjoittaa: %2."),
                    {quotedName(shown), fileErrorReason(error)});
}

std::string cannotStore(const std::filesystem::path& shown, int error) {
    return withArgs(translate("Files", "Tiedostoa %1 ei voitu tallentaa levylle: %2."),
                    {quotedName(shown), fileErrorReason(error)});
}

std::string cannotReplace(const std::filesystem::path& shown, int error) {
    return withArgs(translate("Files", "Tiedostoa %1 ei voitu korvata uudella: %2."),
                    {quotedName(shown), fileErrorReason(error)});
}

// Writes `content` into `temporary` and flushes it to the disk; `shown` is the file the
// message names. A failure removes the temporary file again.
std::optional<std::string> writeTemporary(const std::filesystem::path& temporary,
                                          const std::filesystem::path& shown,
                                          std::string_view content) {
    // Fetched once, so that one file is opened, written and closed by the same calls even if
    // others are put in place meanwhile.
    FileCalls& calls = fileCalls();
    // O_TRUNC clears whatever an earlier stopped write left under the temporary name; without it a
    // shorter content would keep the old tail.
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return cannotWrite(shown, errno);
    std::size_t written = 0;
    // One write may take only part of the data. Of 10 bytes with 4 taken, the next round offers
    // the 6 from offset 4. Empty content skips the loop and leaves an empty file.
    while (written < content.size()) {
        const ssize_t n = calls.write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before the cleanup, since close and unlink may overwrite errno.
            const int error = errno;
            calls.close(fd);
            calls.unlink(temporary.c_str());
            return cannotWrite(shown, error);
        }
        if (n == 0) {  // a disk that takes nothing and says nothing is full
            calls.close(fd);
            calls.unlink(temporary.c_str());
            return cannotWrite(shown, ENOSPC);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the caller renames the file; otherwise a power cut could
    // leave the final name on a file with missing content.
    if (calls.fsync(fd) != 0) {
        const int error = errno;
        calls.close(fd);
        calls.unlink(temporary.c_str());
        return cannotStore(shown, error);
    }
    // A close can still report a failed write, so it counts as a failure to store. The descriptor
    // is not closed a second time.
    if (calls.close(fd) != 0) {
        const int error = errno;
        calls.unlink(temporary.c_str());
        return cannotStore(shown, error);
    }
    return std::nullopt;
}

// A bare file name has an empty parent path, which cannot be opened; "." names the same folder.
std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes the renames in the folder of `path` durable.
std::optional<std::string> syncFolder(const std::filesystem::path& path) {
    FileCalls& calls = fileCalls();
    const std::filesystem::path folder = folderOf(path);
    const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int error = 0;
    if (dir < 0) {
        error = errno;
    } else {
        if (calls.fsync(dir) != 0) error = errno;
        calls.close(dir);  // after the flush nothing depends on the close
    }
    if (error == 0) return std::nullopt;
    return withArgs(translate("Files", "Kansion %1 muutoksia ei voitu tallentaa levylle: %2."),
                    {quotedName(folder), fileErrorReason(error)});
}

// The mark of a set: a tag, then one record per file (its name, size and hash), then the
// hash of everything before that last line, so that a mark cut short is never taken whole.
constexpr const char* kMarkTag = "Kisapomo-tiedostopari";

// The size starts at -1, which no content length equals, so an entry that was never filled matches
// nothing.
struct MarkEntry {
    double size = -1;
    std::string hash;
};

// Sixteen digits and the closing null fill the 17 bytes. The fixed width lets hashes be compared
// as text: 255 is always 00000000000000ff.
std::string hexOf(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The records follow the order of `files`, and readers must pass the files in that same order.
// Only file names are stored, without folders, so the mark still holds when the whole folder
// moves.
std::string markText(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    ItemWriter out;
    out.text(kMarkTag).integer(1).integer(static_cast<std::int64_t>(files.size())).endRecord();
    for (const auto& [path, content] : files) {
        out.text(path.filename().string())
            .integer(static_cast<std::int64_t>(content.size()))
            .text(hexOf(fnv1a64(content)))
            .endRecord();
    }
    // Taken before the seal is made: the hash covers the body with its last line end, just the
    // bytes readMark() cuts out again.
    std::string body = out.take();
    ItemWriter seal;
    seal.text(hexOf(fnv1a64(body))).endRecord();
    return body + seal.str();
}

// Missing and Unreadable are kept apart because a mark that does not exist says something about
// the set, while one that cannot be read leaves its state unknown.
enum class MarkRead { Missing, Valid, Damaged, Unreadable };

// Checks the seal before it parses any record. `entries` may be half filled when the result is
// Damaged, so they are to be used only after Valid.
MarkRead readMark(const std::filesystem::path& path, std::size_t count,
                  std::vector<MarkEntry>& entries, int& error) {
    std::string text;
    if (!readWholeFile(path, text, &error)) {
        return error == ENOENT ? MarkRead::Missing : MarkRead::Unreadable;
    }
    // The last line seals the lines above it.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return MarkRead::Damaged;
    // Starts the search just before the final line end, so it finds the end of the line above. In
    // "ab\r\ncd\r\n", 8 characters long, it starts at 5 and finds 3: the body is "ab\r\n" and the
    // seal "cd\r\n".
    const std::size_t lineStart = text.rfind('\n', text.size() - 3);
    if (lineStart == std::string::npos) return MarkRead::Damaged;
    const std::string body = text.substr(0, lineStart + 1);
    if (text.substr(lineStart + 1) != inQuotes(hexOf(fnv1a64(body))) + "\r\n")
        return MarkRead::Damaged;

    ItemReader in(body, path.filename().string());
    std::string tag;
    int version = 0, files = 0;
    in.text(tag, "tunniste");
    in.integer(version, "versio");
    in.integer(files, "tiedostojen määrä");
    // The count must equal the number of files asked for, since the entries are later indexed by
    // file number.
    if (!in.ok() || tag != kMarkTag || version != 1 || files != static_cast<int>(count))
        return MarkRead::Damaged;
    entries.assign(count, MarkEntry{});
    for (MarkEntry& entry : entries) {
        // The name is read to get past it; an entry belongs to a file by its position in the list.
        std::string name;
        in.text(name, "nimi");
        in.number(entry.size, "koko");
        in.text(entry.hash, "tiiviste");
    }
    if (!in.finish()) return MarkRead::Damaged;
    return MarkRead::Valid;
}

// The length is compared first, so content of another size is turned down without hashing it.
bool matches(const std::string& content, const MarkEntry& entry) {
    return static_cast<double>(content.size()) == entry.size &&
           hexOf(fnv1a64(content)) == entry.hash;
}

}  // namespace

// The suffix goes after the whole name, "a.444" to "a.444.tmp", and the folder stays the same,
// because a rename cannot cross from one file system to another.
std::filesystem::path temporaryOf(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

// The hashes are stored in marks on the disk, so a change here would make existing marks fail to
// match. The cast to unsigned keeps bytes above 127 from being sign-extended into the upper bits
// of the hash.
std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Until the rename succeeds the old file is untouched, so an error returned here means that `path`
// still has its earlier content.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content) {
    FileCalls& calls = fileCalls();
    const std::filesystem::path temporary = temporaryOf(path);
    if (auto error = writeTemporary(temporary, path, content)) return error;
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        calls.unlink(temporary.c_str());
        return cannotReplace(path, error);
    }
    (void)syncFolder(path);  // the file is in place; the flush only makes the rename durable
    return std::nullopt;
}

// Settles the state in a fixed order: Unreadable, then Whole by the current mark, then Unfinished
// by the mark's temporary file, and then Empty, Unmarked or Torn. It changes nothing on the disk;
// finishing is left to finishFileSet().
FileSet readFileSet(const std::vector<std::filesystem::path>& files,
                    const std::filesystem::path& mark) {
    const std::size_t n = files.size();
    FileSet set;
    set.contents.assign(n, std::string());
    set.readErrors.assign(n, 0);
    // A failed read does not stop the loop: each error is kept beside its file, and whether it
    // matters depends on the mark.
    for (std::size_t i = 0; i < n; ++i) {
        int error = 0;
        if (!readWholeFile(files[i], set.contents[i], &error)) {
            set.contents[i].clear();
            set.readErrors[i] = error;
        }
    }
    std::vector<MarkEntry> entries;
    int markError = 0;
    const MarkRead markRead = readMark(mark, n, entries, markError);
    if (markRead == MarkRead::Unreadable) {
        set.state = FileSetState::Unreadable;
        set.markError = markError;
        return set;
    }
    // A missing file is let through, as its temporary may still supply it. After any other error
    // the content exists but is unknown, and calling the set torn would be a guess.
    for (std::size_t i = 0; i < n; ++i) {
        if (set.readErrors[i] != 0 && set.readErrors[i] != ENOENT) {
            set.state = FileSetState::Unreadable;
            return set;
        }
    }
    auto matchesAt = [&](const std::vector<MarkEntry>& marked, std::size_t i) {
        return set.readErrors[i] == 0 && matches(set.contents[i], marked[i]);
    };

    if (markRead == MarkRead::Valid) {
        bool whole = true;
        for (std::size_t i = 0; i < n; ++i)
            whole = whole && matchesAt(entries, i);
        if (whole) {
            set.state = FileSetState::Whole;
            return set;
        }
    }

    // A write cut after its first rename: the renamed first file and the temporary files
    // that match the new mark make the new set whole.
    std::vector<MarkEntry> next;
    int ignored = 0;
    // The first file decides which set counts. While it does not match the new mark, the
    // temporaries are left out of account; once it does, the old set can no longer be whole and
    // the new one is looked for. The check of n comes first because index 0 needs an entry.
    if (n > 0 && readMark(temporaryOf(mark), n, next, ignored) == MarkRead::Valid &&
        matchesAt(next, 0)) {
        std::vector<std::string> chosen(n);
        std::vector<bool> fromTemporary(n, false);
        bool complete = true;
        chosen[0] = set.contents[0];
        for (std::size_t i = 1; i < n && complete; ++i) {
            // Each later file may be in place already or still waiting. With three files and a cut
            // after two renames, files 0 and 1 match in place and file 2 comes from its temporary.
            // If only the mark's rename is left, all match in place and no flag is set.
            if (matchesAt(next, i)) {
                chosen[i] = set.contents[i];
                continue;
            }
            std::string pending;
            if (readWholeFile(temporaryOf(files[i]), pending) && matches(pending, next[i])) {
                chosen[i] = std::move(pending);
                fromTemporary[i] = true;
            } else {
                complete = false;
            }
        }
        if (complete) {
            // Contents, flags and errors change together, and only once every file is found. A
            // file missing under its final name has its content from the temporary, so its read
            // error no longer applies.
            set.state = FileSetState::Unfinished;
            set.contents = std::move(chosen);
            set.fromTemporary = std::move(fromTemporary);
            set.readErrors.assign(n, 0);
            return set;
        }
    }

    if (markRead == MarkRead::Missing) {
        bool none = true;
        for (std::size_t i = 0; i < n; ++i)
            none = none && set.readErrors[i] == ENOENT;
        set.state = none ? FileSetState::Empty : FileSetState::Unmarked;
        return set;
    }
    set.state = FileSetState::Torn;
    // Stays -1 when the mark itself is damaged, as no file can then be singled out; with a valid
    // mark it is the first file that differs.
    set.badFile = -1;
    if (markRead == MarkRead::Valid) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!matchesAt(entries, i)) {
                set.badFile = static_cast<int>(i);
                break;
            }
        }
    }
    return set;
}

// Does the renames the stopped write had left, the mark last. If one fails, the rest stay waiting
// and the set reads as Unfinished again; the flags in `set` are then outdated, so read the set
// anew before another try.
std::optional<std::string> finishFileSet(const FileSet& set,
                                         const std::vector<std::filesystem::path>& files,
                                         const std::filesystem::path& mark) {
    if (set.state != FileSetState::Unfinished) return std::nullopt;
    FileCalls& calls = fileCalls();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Only flagged files are renamed: the others are in place already, and their temporaries
        // may no longer exist.
        if (i < set.fromTemporary.size() && set.fromTemporary[i] &&
            calls.rename(temporaryOf(files[i]).c_str(), files[i].c_str()) != 0)
            return cannotReplace(files[i], errno);
    }
    if (calls.rename(temporaryOf(mark).c_str(), mark.c_str()) != 0)
        return cannotReplace(mark, errno);
    return syncFolder(mark);
}

// Until the first file is renamed, a failure leaves the files under their final names as they
// were. From then on the way leads forward: the temporaries stay so that the new set can be
// completed.
std::optional<std::string> writeFilesAtomically(
    const std::vector<std::pair<std::filesystem::path, std::string>>& files,
    const std::filesystem::path& mark) {
    std::vector<std::filesystem::path> paths;
    for (const auto& file : files)
        paths.push_back(file.first);
    if (paths.empty()) return std::nullopt;

    // The temporary files of an unfinished set are about to be overwritten: complete it first.
    const FileSet before = readFileSet(paths, mark);
    if (auto error = finishFileSet(before, paths, mark)) return error;

    FileCalls& calls = fileCalls();
    const std::filesystem::path markTemporary = temporaryOf(mark);
    // A mark left by an earlier write that stopped must not vouch for the files written now.
    if (calls.unlink(markTemporary.c_str()) != 0 && errno != ENOENT)
        return cannotWrite(mark, errno);
    // Removes the temporaries of the first `count` files. When writing file i fails,
    // writeTemporary() has cleared up its own, so discard(i) covers the earlier ones.
    auto discard = [&](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
            calls.unlink(temporaryOf(paths[k]).c_str());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (auto error = writeTemporary(temporaryOf(paths[i]), paths[i], files[i].second)) {
            discard(i);
            return error;
        }
    }
    // Written after all the files' temporaries, so a valid temporary mark means that each of them
    // was written and flushed in full.
    if (auto error = writeTemporary(markTemporary, mark, markText(files))) {
        discard(files.size());
        return error;
    }
    // File 0 must go first, because readFileSet() takes its match with the new mark as the sign
    // that the renames had begun.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (calls.rename(temporaryOf(paths[i]).c_str(), paths[i].c_str()) != 0) {
            const int error = errno;
            if (i == 0) {  // nothing renamed yet: the old set stands, the new one goes
                discard(paths.size());
                calls.unlink(markTemporary.c_str());
            }  // otherwise the temporary files complete the new set
            return cannotReplace(paths[i], error);
        }
    }
    // The mark goes last. If this fails, its temporary stays and matches the files in place, so
    // the set reads as Unfinished, and finishing it takes just this rename.
    if (calls.rename(markTemporary.c_str(), mark.c_str()) != 0) return cannotReplace(mark, errno);
    return syncFolder(mark);
}

// `out` changes only on success, and `error`, when given, receives the errno value or 0. The kind
// and size are checked on the open descriptor, so they belong to the very file that is then read.
bool readWholeFile(const std::filesystem::path& path, std::string& out, int* error) {
    auto fail = [&](int code) {
        if (error) *error = code;
        return false;
    };
    // Not waiting at the opening: a pipe in a file's place would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(code);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    // A pipe, a device (a link to /dev/zero) or a socket never ends, or waits for ever.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ENXIO);
    }
    // Every file the game reads is small; one beyond the bound is not the game's and would
    // only fill the memory.
    if (static_cast<std::uint64_t>(info.st_size) > kLargestReadFile) {
        ::close(fd);
        return fail(EFBIG);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return fail(code);
        }
        if (n == 0) break;
        // The size is checked again while reading, because the file may have grown since fstat.
        // Exactly kLargestReadFile bytes are still accepted.
        if (content.size() + static_cast<std::size_t>(n) > kLargestReadFile) {
            ::close(fd);
            return fail(EFBIG);
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(content);
    if (error) *error = 0;
    return true;
}

// On Linux this link leads to the running program, so its parent is the program's folder wherever
// it was started from. If the link cannot be read, the current folder is used, or an empty path if
// that fails too.
std::filesystem::path programDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return self.parent_path();
}

}  // namespace kisapomo
