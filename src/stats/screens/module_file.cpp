#include "stats/screens/module_file.h"

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace kisapomo {

namespace {

#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
using Shdr = Elf64_Shdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
using Shdr = Elf32_Shdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// The machine the program itself was built for; 0 where it is not one of these, and then any
// machine passes (the loader still refuses a foreign one, with a message of its own).
constexpr std::uint16_t kMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__i386__)
    EM_386;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__s390x__)
    EM_S390;
#elif defined(__riscv)
    EM_RISCV;
#else
    0;
#endif

class File {
  public:
    explicit File(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        std::error_code error;
        size_ = std::filesystem::file_size(path, error);
        if (error) in_.close();
    }

    bool open() const { return in_.is_open(); }
    std::uint64_t size() const { return size_; }

    // Whether `length` bytes from `offset` lie within the file (without overflowing).
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size_ && length <= size_ - offset;
    }

    // `length` bytes from `offset` into `out`; false when they are not all there.
    bool read(std::uint64_t offset, std::uint64_t length, void* out) {
        if (!holds(offset, length)) return false;
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(length));
        return in_.good() && static_cast<std::uint64_t>(in_.gcount()) == length;
    }

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The mark the file carries in its mark section, `found` false when it carries none; false when
// its table of sections is damaged.
bool readMark(File& file, const Ehdr& header, bool& found, std::string& mark) {
    found = false;
    if (header.e_shnum == 0) return true;  // no sections: no mark
    if (header.e_shentsize != sizeof(Shdr) || header.e_shstrndx >= header.e_shnum) return false;
    std::vector<Shdr> sections(header.e_shnum);
    if (!file.read(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Shdr), sections.data()))
        return false;
    const Shdr& names = sections[header.e_shstrndx];
    if (!file.holds(names.sh_offset, names.sh_size)) return false;
    const std::string wanted = kModuleMarkSection;
    for (const Shdr& section : sections) {
        if (section.sh_name >= names.sh_size || names.sh_size - section.sh_name < wanted.size() + 1)
            continue;
        std::string name(wanted.size() + 1, '\0');
        if (!file.read(names.sh_offset + section.sh_name, name.size(), name.data())) return false;
        if (name.compare(0, wanted.size(), wanted) != 0 || name.back() != '\0') continue;
        // A mark is a short text: a section of another size is not one this game wrote.
        if (section.sh_type == SHT_NOBITS || section.sh_size > 4096) return true;
        std::string text(section.sh_size, '\0');
        if (!file.read(section.sh_offset, section.sh_size, text.data())) return false;
        const std::size_t end = text.find('\0');
        if (end == std::string::npos) return true;
        text.resize(end);
        found = true;
        mark = text;
        return true;
    }
    return true;
}

}  // namespace

ModuleFault checkModuleFile(const std::filesystem::path& path, std::string_view mark) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return ModuleFault::Missing;
    if (error) return ModuleFault::Unreadable;
    if (!std::filesystem::is_regular_file(status)) return ModuleFault::Damaged;
    File file(path);
    if (!file.open()) return ModuleFault::Unreadable;

    Ehdr header{};
    if (!file.read(0, sizeof header, &header)) return ModuleFault::Damaged;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return ModuleFault::Damaged;
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder)
        return ModuleFault::OtherMachine;
    if (kMachine != 0 && header.e_machine != kMachine) return ModuleFault::OtherMachine;
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN ||
        header.e_ehsize < sizeof(Ehdr))
        return ModuleFault::Damaged;

    // The program headers, and every segment they place in the file, lie within it: the loader
    // maps them without looking, and touching a page past the end of the file is fatal.
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return ModuleFault::Damaged;
    std::vector<Phdr> segments(header.e_phnum);
    if (!file.read(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Phdr), segments.data()))
        return ModuleFault::Damaged;
    bool loadable = false;
    bool dynamic = false;
    for (const Phdr& segment : segments) {
        if (!file.holds(segment.p_offset, segment.p_filesz)) return ModuleFault::Damaged;
        if (segment.p_type == PT_LOAD) {
            if (segment.p_filesz > segment.p_memsz) return ModuleFault::Damaged;
            loadable = true;
        }
        if (segment.p_type == PT_DYNAMIC) dynamic = true;
    }
    if (!loadable || !dynamic) return ModuleFault::Damaged;

    bool found = false;
    std::string carried;
    if (!readMark(file, header, found, carried)) return ModuleFault::Damaged;
    if (!found || carried != mark) return ModuleFault::OtherVersion;
    return ModuleFault::None;
}

}  // namespace kisapomo
