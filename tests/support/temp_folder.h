#pragma once

// A folder of its own under the system's temporary folder for one test, empty at the start
// and removed with everything in it at the end.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kisapomo::test {

class TempFolder {
  public:
    // `tag` names the test's kind in the folder's name, which also holds the process and a
    // running number, so that tests running at once never share a folder.
    explicit TempFolder(const std::string& tag) {
        static int serial = 0;
        dir_ =
            std::filesystem::temp_directory_path() /
            ("kisapomo-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace kisapomo::test
