// The chart module is read before it is loaded: a file cut short, damaged, for another machine
// or of another build is refused with the reason in the chart's place, and the window goes on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <elf.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "english.h"
#include "stats/screens/chart_area.h"
#include "stats/screens/module_file.h"

namespace kisapomo {
namespace {

// Damages copies of the real chart library's bytes in memory, writes each to a temporary directory
// and compares the answer of checkModuleFile with the fault expected. The library is read from
// beside the test program; small helpers find the place to alter through its own ELF headers, and
// Fixture puts the result on disk. The last test points ChartArea at such files with
// setChartModulePath and reads the notice that stands where the drawing would be.
QByteArray builtModule() {
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(chartModuleFile()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// A view into `bytes`, not a copy: writing through it changes the file image. It needs at least
// the 64 bytes of an ELF64 header, and goes stale when the array is resized or assigned anew.
Elf64_Ehdr& header(QByteArray& bytes) {
    return *reinterpret_cast<Elf64_Ehdr*>(bytes.data());
}

// The first program header of the type, found by the count and offset the file itself gives, so
// look it up before damaging those fields. With none found the test fails, and the first header is
// returned only to keep the reference valid.
Elf64_Phdr& segment(QByteArray& bytes, int type) {
    for (int i = 0; i < header(bytes).e_phnum; ++i) {
        auto* p = reinterpret_cast<Elf64_Phdr*>(bytes.data() + header(bytes).e_phoff) + i;
        if (p->p_type == static_cast<Elf64_Word>(type)) return *p;
    }
    ADD_FAILURE() << "no segment of type " << type;
    return *reinterpret_cast<Elf64_Phdr*>(bytes.data() + header(bytes).e_phoff);
}

// Changes the first byte of `what` in the file, failing the test when it is not there.
void changeFirst(QByteArray& bytes, const QByteArray& what) {
    const qsizetype at = bytes.indexOf(what);
    // An ASSERT here leaves only this function; the test that called it goes on with its bytes
    // unchanged.
    ASSERT_GE(at, 0) << what.toStdString();
    // An 'x' becomes 'y' and anything else 'x', so the byte is sure to differ while the length and
    // every offset stay the same.
    bytes[at] = bytes[at] == 'x' ? 'y' : 'x';
}

// The file's bytes of its executable segment.
std::pair<qsizetype, qsizetype> codeOf(QByteArray& bytes) {
    for (int i = 0; i < header(bytes).e_phnum; ++i) {
        auto* p = reinterpret_cast<Elf64_Phdr*>(bytes.data() + header(bytes).e_phoff) + i;
        if (p->p_type == PT_LOAD && (p->p_flags & PF_X))
            return {static_cast<qsizetype>(p->p_offset), static_cast<qsizetype>(p->p_filesz)};
    }
    ADD_FAILURE() << "no executable segment";
    return {0, 0};
}

// Owns the directory, which goes with it. Each write truncates the same path, so a short case
// keeps no tail of a longer one before it, and the file is closed, its bytes flushed, by the time
// the caller has the path.
struct Fixture {
    QTemporaryDir dir;
    QString write(const QByteArray& bytes) const {
        const QString path = dir.filePath(chartModuleFile());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
};

TEST(ChartModuleFileTest, TheBuiltModuleCarriesTheWindowsMark) {
    Fixture f;
    EXPECT_EQ(checkModuleFile(f.write(builtModule()).toStdString(), chartModuleMark()),
              ModuleFault::None);
    // The same undamaged file asked for under another mark: the fault comes from the comparison
    // alone.
    EXPECT_EQ(checkModuleFile(f.write(builtModule()).toStdString(), "kisapomo-charts 0.0"),
              ModuleFault::OtherVersion);
}

TEST(ChartModuleFileTest, AFileThatCannotBeLoadedSafelyIsRefused) {
    ASSERT_EQ(sizeof(void*), 8u);  // the cases below patch a 64-bit file
    const QByteArray whole = builtModule();
    // Otherwise cutting at 20,000 bytes would cut nothing off.
    ASSERT_GT(whole.size(), 20000);
    const QByteArray mark = chartModuleMark();
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> change;
        ModuleFault fault;
    };
    // Each change spoils one thing. The overflowing offset is 2^64 - 9: with a size of 512 the sum
    // wraps round to 503, which looks well inside the file. The other machine is the sum of the
    // two codes less the file's own, so 183 + 62 - 62 gives 183 on x86-64 and the reverse on
    // AArch64.
    const Case cases[] = {
        {"cut short at 20,000 bytes", [](QByteArray& b) { b.truncate(20000); },
         ModuleFault::Damaged},
        {"cut short within its header", [](QByteArray& b) { b.truncate(40); },
         ModuleFault::Damaged},
        {"empty", [](QByteArray& b) { b.clear(); }, ModuleFault::Damaged},
        {"not a library", [](QByteArray& b) { b = "not a library\n"; }, ModuleFault::Damaged},
        {"an executable, not a library", [](QByteArray& b) { header(b).e_type = ET_EXEC; },
         ModuleFault::Damaged},
        {"a segment reaching past the end",
         [](QByteArray& b) {
             Elf64_Phdr& load = segment(b, PT_LOAD);
             // One byte more than the whole file, so the end lies outside it even from offset 0.
             // The memory size grows along, as a segment may not be larger in the file than in
             // memory.
             load.p_filesz = load.p_memsz = static_cast<Elf64_Xword>(b.size()) + 1;
         },
         ModuleFault::Damaged},
        {"a segment whose end overflows",
         [](QByteArray& b) { segment(b, PT_DYNAMIC).p_offset = ~Elf64_Off{0} - 8; },
         ModuleFault::Damaged},
        {"program headers past the end",
         [](QByteArray& b) { header(b).e_phoff = static_cast<Elf64_Off>(b.size()) - 8; },
         ModuleFault::Damaged},
        {"program headers of another size", [](QByteArray& b) { header(b).e_phentsize = 40; },
         ModuleFault::Damaged},
        {"no program headers", [](QByteArray& b) { header(b).e_phnum = 0; }, ModuleFault::Damaged},
        {"section table past the end",
         [](QByteArray& b) { header(b).e_shoff = static_cast<Elf64_Off>(b.size()); },
         ModuleFault::Damaged},
        {"another machine",
         [](QByteArray& b) { header(b).e_machine = EM_AARCH64 + EM_X86_64 - header(b).e_machine; },
         ModuleFault::OtherMachine},
        {"32-bit", [](QByteArray& b) { header(b).e_ident[EI_CLASS] = ELFCLASS32; },
         ModuleFault::OtherMachine},
        // Whole in its layout, damaged inside: its code would run once loaded.
        {"its code zeroed",
         [](QByteArray& b) {
             const auto [at, size] = codeOf(b);
             std::memset(b.data() + at, 0, static_cast<std::size_t>(size));
         },
         ModuleFault::Damaged},
        {"one byte of its code changed",
         [](QByteArray& b) {
             // Inverting all the bits gives a different byte whatever stood there.
             b[codeOf(b).first + 100] = static_cast<char>(~b[codeOf(b).first + 100]);
         },
         ModuleFault::Damaged},
        {"a mark of another build", [&](QByteArray& b) { changeFirst(b, mark); },
         ModuleFault::OtherVersion},
        {"no mark", [](QByteArray& b) { changeFirst(b, kModuleMarkSection); },
         ModuleFault::OtherVersion},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy each time, so damage never adds up from case to case; `whole` is left as it
        // was read.
        QByteArray bytes = whole;
        c.change(bytes);
        EXPECT_EQ(checkModuleFile(f.write(bytes).toStdString(), chartModuleMark()), c.fault);
    }
    EXPECT_EQ(checkModuleFile(f.dir.filePath("nothing-here.so").toStdString(), chartModuleMark()),
              ModuleFault::Missing);
    // A directory is there but cannot be read as a module, so it counts as damaged, not missing.
    EXPECT_EQ(checkModuleFile(f.dir.path().toStdString(), chartModuleMark()), ModuleFault::Damaged);
}

// The chart's place says why in the player's words, in the game's language, and never loads
// the file it refused.
TEST(ChartModuleFileTest, TheChartsPlaceTellsWhyTheChartsAreMissing) {
    const QByteArray whole = builtModule();
    QByteArray otherBuild = whole;
    changeFirst(otherBuild, chartModuleMark());
    struct Case {
        const char* what;
        QByteArray bytes;  // empty: no file
        const char* finnish;
        const char* english;
    };
    const Case cases[] = {
        {"missing", {}, "puuttuu", "is missing"},
        {"cut short", whole.left(20000), "on vioittunut tai jäänyt vajaaksi",
         "is damaged or incomplete"},
        {"another build", otherBuild, "on pelin toisesta versiosta",
         "is from another version of the game"},
    };
    Chart chart;
    chart.title = "Pisteet";
    chart.xMin = 1;
    chart.xMax = 2;
    ChartLine line;
    line.name = "A";
    line.points = {{1, 1}, {2, 2}};
    chart.lines.push_back(line);
    for (const bool inEnglish : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inEnglish ? " in English" : ""));
            // A new directory each round, so the missing case finds no file left by another.
            Fixture f;
            const QString path =
                c.bytes.isEmpty() ? f.dir.filePath(chartModuleFile()) : f.write(c.bytes);
            setChartModulePath(path);
            // Declared before the area, so the language is in force when the area is built and
            // outlasts it; in the Finnish round it stays empty.
            std::optional<test::English> english;
            if (inEnglish) english.emplace();
            ChartArea area;
            area.draw(chart, 12);
            EXPECT_EQ(area.drawing(), nullptr);
            ASSERT_NE(area.problem(), nullptr);
            const QString text = area.problem()->text();
            EXPECT_TRUE(text.startsWith(inEnglish ? "The charts cannot be shown"
                                                  : "Kaavioita ei voi näyttää"))
                << text.toStdString();
            EXPECT_TRUE(text.contains(inEnglish ? c.english : c.finnish)) << text.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        }
    }
    // The path outlasts the loop but its directory does not, so it is cleared for the tests that
    // follow.
    setChartModulePath({});
}

}  // namespace
}  // namespace kisapomo
