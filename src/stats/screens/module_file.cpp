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
bool readMark(File& file, const Ehdr& header, bool& found, std::string& mark,
              std::uint64_t& markOffset, std::uint64_t& markSize) {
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
        markOffset = section.sh_offset;
        markSize = section.sh_size;
        return true;
    }
    return true;
}

// What the loader maps of a library, and the mark it carries.
struct Layout {
    std::vector<Phdr> segments;
    bool marked = false;
    std::string mark;
    std::uint64_t markOffset = 0;
    std::uint64_t markSize = 0;
};

// Whether `path` is a regular file, before it is opened: opening a pipe would wait for a
// writer.
ModuleFault fileKind(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return ModuleFault::Missing;
    if (error) return ModuleFault::Unreadable;
    if (!std::filesystem::is_regular_file(status)) return ModuleFault::Damaged;
    return ModuleFault::None;
}

ModuleFault readLayout(File& file, Layout& layout) {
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
    layout.segments.resize(header.e_phnum);
    if (!file.read(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Phdr),
                   layout.segments.data()))
        return ModuleFault::Damaged;
    bool loadable = false;
    bool dynamic = false;
    for (const Phdr& segment : layout.segments) {
        if (!file.holds(segment.p_offset, segment.p_filesz)) return ModuleFault::Damaged;
        if (segment.p_type == PT_LOAD) {
            if (segment.p_filesz > segment.p_memsz) return ModuleFault::Damaged;
            loadable = true;
        }
        if (segment.p_type == PT_DYNAMIC) dynamic = true;
    }
    if (!loadable || !dynamic) return ModuleFault::Damaged;
    if (!readMark(file, header, layout.marked, layout.mark, layout.markOffset, layout.markSize))
        return ModuleFault::Damaged;
    return ModuleFault::None;
}

// FNV-1a over every byte the loader maps from the file, the mark's own bytes counted as
// zeros (the sum is written into the mark after the library is linked), and the file's header
// too, which is checked on its own and where stripping the library moves the table of
// sections. Stripping leaves the other bytes as they are.
bool loadedSum(File& file, const Layout& layout, std::uint64_t& sum) {
    sum = 0xcbf29ce484222325ULL;
    std::vector<unsigned char> bytes;
    for (const Phdr& segment : layout.segments) {
        if (segment.p_type != PT_LOAD) continue;
        bytes.resize(segment.p_filesz);
        if (!file.read(segment.p_offset, segment.p_filesz, bytes.data())) return false;
        for (std::uint64_t i = 0; i < segment.p_filesz; ++i) {
            const std::uint64_t at = segment.p_offset + i;
            const bool inMark = at >= layout.markOffset && at - layout.markOffset < layout.markSize;
            sum ^= inMark || at < sizeof(Ehdr) ? 0 : bytes[i];
            sum *= 0x100000001b3ULL;
        }
    }
    return true;
}

std::string hex(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return text;
}

}  // namespace

ModuleFault checkModuleFile(const std::filesystem::path& path, std::string_view mark) {
    if (const ModuleFault kind = fileKind(path); kind != ModuleFault::None) return kind;
    File file(path);
    Layout layout;
    if (const ModuleFault fault = readLayout(file, layout); fault != ModuleFault::None)
        return fault;
    // The mark is the build's, then the sum of the bytes the loader maps: a library damaged
    // inside (a part of it zeroed or overwritten) would run its damaged code once loaded.
    const std::string sumTag = std::string(mark) + kModuleSumTag;
    if (!layout.marked || layout.mark.size() != sumTag.size() + 16 ||
        layout.mark.compare(0, sumTag.size(), sumTag) != 0)
        return ModuleFault::OtherVersion;
    std::uint64_t sum = 0;
    if (!loadedSum(file, layout, sum) || layout.mark.substr(sumTag.size()) != hex(sum))
        return ModuleFault::Damaged;
    return ModuleFault::None;
}

bool sealModuleFile(const std::filesystem::path& path, std::string& error) {
    std::uint64_t sum = 0;
    std::size_t at = std::string::npos;
    std::uint64_t markOffset = 0;
    {
        if (fileKind(path) != ModuleFault::None) {
            error = "not a regular file";
            return false;
        }
        File file(path);
        Layout layout;
        if (readLayout(file, layout) != ModuleFault::None || !layout.marked) {
            error = "not a library with a mark section";
            return false;
        }
        at = layout.mark.rfind(kModuleSumTag);
        if (at == std::string::npos ||
            layout.mark.size() != at + std::string_view(kModuleSumTag).size() + 16) {
            error = "the mark has no place for the sum";
            return false;
        }
        at += std::string_view(kModuleSumTag).size();
        markOffset = layout.markOffset;
        if (!loadedSum(file, layout, sum)) {
            error = "the library cannot be read";
            return false;
        }
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    const std::string digits = hex(sum);
    out.seekp(static_cast<std::streamoff>(markOffset + at));
    out.write(digits.data(), static_cast<std::streamsize>(digits.size()));
    out.close();
    if (!out) {
        error = "the sum could not be written";
        return false;
    }
    return true;
}

}  // namespace kisapomo
