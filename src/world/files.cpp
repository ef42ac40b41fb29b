#include "world/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kisapomo {

namespace {

std::string reason(int error) {
    switch (error) {
        case ENOSPC:
            return "levy on täynnä";
        case EACCES:
        case EPERM:
            return "kirjoitusoikeus puuttuu";
        case EROFS:
            return "levy on vain luettavissa";
        case ENOENT:
            return "kansiota ei ole";
        default:
            return std::strerror(error);
    }
}

// Writes `content` into `temporary` and flushes it to the disk.
std::optional<std::string> writeTemporary(const std::filesystem::path& temporary,
                                          const std::string& shown, std::string_view content) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "Tiedostoa \"" + shown + "\" ei voitu kirjoittaa: " + reason(errno) + ".";
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return "Tiedostoa \"" + shown + "\" ei voitu kirjoittaa: " + reason(error) + ".";
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return "Tiedostoa \"" + shown + "\" ei voitu tallentaa levylle: " + reason(error) + ".";
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "Tiedostoa \"" + shown + "\" ei voitu tallentaa levylle: " + reason(error) + ".";
    }
    return std::nullopt;
}

void syncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::filesystem::path temporaryOf(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content) {
    const std::filesystem::path temporary = temporaryOf(path);
    const std::string shown = path.filename().string();
    if (auto error = writeTemporary(temporary, shown, content)) return error;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "Tiedostoa \"" + shown + "\" ei voitu korvata uudella: " + reason(error) + ".";
    }
    syncFolder(path);  // makes the rename itself durable
    return std::nullopt;
}

std::optional<std::string> writeFilesAtomically(
    const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [path, content] = files[i];
        if (auto error = writeTemporary(temporaryOf(path), path.filename().string(), content)) {
            for (std::size_t k = 0; k < i; ++k)
                ::unlink(temporaryOf(files[k].first).c_str());
            return error;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& path = files[i].first;
        if (::rename(temporaryOf(path).c_str(), path.c_str()) != 0) {
            const int error = errno;
            for (std::size_t k = i; k < files.size(); ++k)
                ::unlink(temporaryOf(files[k].first).c_str());
            return "Tiedostoa \"" + path.filename().string() +
                   "\" ei voitu korvata uudella: " + reason(error) + ".";
        }
    }
    if (!files.empty()) syncFolder(files.front().first);
    return std::nullopt;
}

bool readWholeFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = buffer.str();
    return true;
}

std::filesystem::path programDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return self.parent_path();
}

}  // namespace kisapomo
