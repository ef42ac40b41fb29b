#include "saves/slot_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "saves/save_slots.h"
#include "world/text.h"

namespace kisapomo {

namespace fs = std::filesystem;

SlotLock::SlotLock(int fd, int slot, dev_t device, ino_t inode)
    : fd_(fd), slot_(slot), device_(device), inode_(inode) {}

SlotLock::~SlotLock() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

// The holds this program has, by the lock file they lock. A second hold on the same file
// would be refused by the system like another program's, so every part of the program
// shares the one it has.
std::mutex heldMutex;
std::vector<std::weak_ptr<const SlotLock>> held;

// The program's name as the lock file gives it: the name of its executable, letters, digits
// and a few marks only, so that whatever a lock file says cannot pass for more than a name.
bool nameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '+';
}

constexpr std::size_t kLongestName = 40;

std::string ownName() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    std::string name = error ? std::string() : self.filename().string();
    std::string kept;
    for (const char c : name)
        if (nameCharacter(c) && kept.size() < kLongestName) kept += c;
    return kept.empty() ? std::string("kisapomo") : kept;
}

struct Holder {
    std::string name;  // empty when the lock file does not tell
    long pid = 0;
};

// Who holds the lock, as the holder wrote it: "name pid" on one line.
Holder holderOf(int fd) {
    char buffer[128];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    const std::string text(buffer, static_cast<std::size_t>(n));
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string::npos || space > kLongestName) return {};
    Holder holder;
    for (std::size_t i = 0; i < space; ++i)
        if (!nameCharacter(text[i])) return {};
    std::size_t i = space + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < space + 11; ++i)
        holder.pid = holder.pid * 10 + (text[i] - '0');
    if (i == space + 1 || i >= text.size() || text[i] != '\n' || holder.pid <= 0) return {};
    holder.name = text.substr(0, space);
    return holder;
}

std::string inUse(int slot, const Holder& holder) {
    const std::string number = std::to_string(slot == kUnsavedSlot ? 9 : slot);
    if (holder.name.empty())
        return withArgs(translate("Saves",
                                  "Tallennuspaikka %1 on toisen ohjelman käytössä. Sulje se "
                                  "tai valitse toinen paikka."),
                        {number});
    return withArgs(translate("Saves",
                              "Tallennuspaikka %1 on toisen ohjelman käytössä (%2, prosessi "
                              "%3). Sulje se tai valitse toinen paikka."),
                    {number, holder.name, std::to_string(holder.pid)});
}

// "save3/lukko", quoted; built by appending, which GCC 12's optimiser checks cleanly.
std::string quotedLockFile(const fs::path& folder) {
    std::string out = "\"";
    out += folder.filename().string();
    out += '/';
    out += kSlotLockFile;
    out += '"';
    return out;
}

std::string notAFile(int slot, const fs::path& folder) {
    const std::string number = std::to_string(slot == kUnsavedSlot ? 9 : slot);
    return withArgs(translate("Saves",
                              "Tallennuspaikkaa %1 ei voi varata tälle ohjelmalle, koska sen "
                              "kansiossa oleva %2 ei ole tavallinen tiedosto. Poista se, niin "
                              "peli tekee uuden."),
                    {number, quotedLockFile(folder)});
}

}  // namespace

std::optional<std::string> claimSlot(const fs::path& saveRoot, int slot, SlotClaim& claim,
                                     bool createFolder) {
    claim.reset();
    const fs::path folder = slotFolder(saveRoot, slot);
    std::error_code ignored;
    if (createFolder) fs::create_directories(folder, ignored);  // the save reports a failure
    const fs::path path = folder / kSlotLockFile;
    // A few rounds: the file may be replaced by hand between its opening and its locking,
    // and a hold this program is letting go of on another thread may not be let go yet.
    for (int round = 0; round < 200; ++round) {
        bool writable = true;
        // Never through a link: the lock file is the program's own. Never waiting either, for
        // a pipe put in its place.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            writable = false;
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        }
        // A link, a folder, a pipe or a device in the lock file's place would let every
        // program in without a hold, in a folder they can all write.
        if (fd < 0) {
            // A loop or a file on the way to the folder is the save's to tell.
            struct stat there {};
            if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
                return notAFile(slot, folder);
            return std::nullopt;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return notAFile(slot, folder);
        }
        std::unique_lock lock(heldMutex);
        std::erase_if(held, [](const auto& hold) { return hold.expired(); });
        for (const auto& hold : held) {
            if (SlotClaim kept = hold.lock();
                kept && kept->device() == opened.st_dev && kept->inode() == opened.st_ino) {
                ::close(fd);
                claim = std::move(kept);
                return std::nullopt;
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const Holder holder = error == EWOULDBLOCK ? holderOf(fd) : Holder{};
            ::close(fd);
            if (error != EWOULDBLOCK) return std::nullopt;  // a file system without locks
            if (holder.pid == ::getpid()) {  // ours, being let go of on another thread
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            return inUse(slot, holder);
        }
        struct stat now {};
        if (::stat(path.c_str(), &now) != 0 || now.st_dev != opened.st_dev ||
            now.st_ino != opened.st_ino) {
            ::close(fd);
            continue;
        }
        if (writable) {
            const std::string text = ownName() + " " + std::to_string(::getpid()) + "\n";
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
            }
        }
        auto hold = std::make_shared<const SlotLock>(fd, slot, opened.st_dev, opened.st_ino);
        held.push_back(hold);
        claim = std::move(hold);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kisapomo
