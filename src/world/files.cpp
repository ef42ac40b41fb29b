#include "world/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view content) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    const std::string shown = path.filename().string();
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
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "Tiedostoa \"" + shown + "\" ei voitu korvata uudella: " + reason(error) + ".";
    }
    // Make the rename itself durable.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::filesystem::path programDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return self.parent_path();
}

}  // namespace kisapomo
