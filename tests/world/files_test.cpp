/*
 * Exercises the file layer on a real temporary folder: writes that replace a file through a
 * temporary one beside it, reads that refuse what is not an ordinary file of bounded size, and
 * sets of files tied together by a mark. Failures come from real obstacles on the disk and from a
 * FileCalls object put in place by UseFileCalls, whose calls fail or write short. After a failed
 * write the tests look for the old content, a message that names the cause, and no .tmp file left
 * behind.
 */
#include "world/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "support/file_faults.h"
#include "world/item_format.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// Does without readWholeFile, so the writer is checked independently of the reader. A file that
// cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicWrite : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; clearing the folder
        // first removes what an interrupted run with the same id left.
        dir_ = fs::temp_directory_path() / ("kisapomo-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(AtomicWrite, WritesAndReplacesWholeFiles) {
    const fs::path file = dir_ / "savedata.444";
    ASSERT_FALSE(writeFileAtomically(file, "vanha\r\n"));
    EXPECT_EQ(slurp(file), "vanha\r\n");
    ASSERT_FALSE(writeFileAtomically(file, "uusi\r\n"));
    EXPECT_EQ(slurp(file), "uusi\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "savedata.444.tmp"));
}

TEST_F(AtomicWrite, AFailedWriteLeavesNoTraceAndSaysWhy) {
    const auto missingFolder = writeFileAtomically(dir_ / "ei" / "info.444", "x");
    ASSERT_TRUE(missingFolder);
    EXPECT_NE(missingFolder->find("info.444"), std::string::npos) << *missingFolder;
    EXPECT_NE(missingFolder->find("kansiota ei ole"), std::string::npos) << *missingFolder;

    // A rename that cannot happen (a folder stands in the way) keeps what was there.
    fs::create_directories(dir_ / "kansio.444");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the write is tried.
    std::ofstream(dir_ / "kansio.444" / "sisalto") << "ennallaan";
    const auto blocked = writeFileAtomically(dir_ / "kansio.444", "uusi");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(slurp(dir_ / "kansio.444" / "sisalto"), "ennallaan");
    EXPECT_FALSE(fs::exists(dir_ / "kansio.444.tmp"));
}

// Every message names the cause in plain Finnish, never in the system's own English words.
TEST_F(AtomicWrite, AFailingCallIsExplainedInFinnish) {
    struct Case {
        int error;
        std::string cause;
    };
    // EPROTO stands for the errors without wording of their own, which fall back to a general
    // sentence with the code.
    const Case cases[] = {
        {ENOSPC, "levy on täynnä"},
        {EACCES, "kirjoitusoikeus puuttuu"},
        {EPERM, "kirjoitusoikeus puuttuu"},
        {EROFS, "levy on vain luettavissa"},
        {ENOTDIR, "polun varrella on tiedosto kansion paikalla"},
        {EISDIR, "tiedoston paikalla on kansio"},
        {EIO, "levyn luku- tai kirjoitusvirhe"},
        {ENOENT, "kansiota ei ole"},
        {EPROTO, "järjestelmä ilmoitti virheestä (koodi " + std::to_string(EPROTO) + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        for (const char* call : {"open", "write", "fsync", "close", "rename"}) {
            SCOPED_TRACE(call);
            // A first run records the order of the calls and also leaves the old content for the
            // failing run to preserve. Its block ends the recording before the second object is
            // put in place.
            test::FileFaults count;
            {
                UseFileCalls use(count);
                ASSERT_FALSE(writeFileAtomically(dir_ / "stat2001.444", "vanha\r\n"));
            }
            int at = 0;
            // Finds the position of the first call of this name: in a run of open, write, fsync it
            // is 2 for fsync. The loop has no bound, so each name in the list must occur, and the
            // second write has to make its calls in the same order.
            while (count.calls()[static_cast<std::size_t>(at)] != call)
                ++at;
            test::FileFaults fail(test::FileFaults::Mode::Fail, at, c.error);
            UseFileCalls use(fail);
            const auto message = writeFileAtomically(dir_ / "stat2001.444", "uusi\r\n");
            ASSERT_TRUE(message);
            EXPECT_NE(message->find("\"stat2001.444\""), std::string::npos) << *message;
            EXPECT_NE(message->find(std::string(": ") + c.cause + "."), std::string::npos)
                << *message;
            EXPECT_EQ(message->find(std::strerror(c.error)), std::string::npos) << *message;
            EXPECT_EQ(slurp(dir_ / "stat2001.444"), "vanha\r\n");
            EXPECT_FALSE(fs::exists(dir_ / "stat2001.444.tmp"));
        }
    }
    // With false the wording is for reading: EACCES speaks of the right to read, and ENOENT of the
    // file rather than its folder.
    EXPECT_EQ(fileErrorReason(EACCES, false), "lukuoikeus puuttuu");
    EXPECT_EQ(fileErrorReason(ENOENT, false), "tiedostoa ei ole");
}

TEST_F(AtomicWrite, AFolderInPlaceOfAFileIsReportedAsOne) {
    fs::create_directories(dir_ / "sponsori.444");
    std::string content = "ennallaan";
    int error = 0;
    EXPECT_FALSE(readWholeFile(dir_ / "sponsori.444", content, &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(content, "ennallaan");
    ItemReader in = ItemReader::fromFile(dir_ / "sponsori.444", "data/sponsori.444");
    EXPECT_EQ(in.error().message(),
              "Tiedosto \"data/sponsori.444\" ei voi lukea: tiedoston paikalla on kansio.");
}

// What never ends or waits for ever in a file's place (a pipe, a link to /dev/zero), and a file
// far larger than any of the game's, is refused at once without being read.
TEST_F(AtomicWrite, APipeADeviceOrAHugeFileInPlaceOfAFileIsRefusedUnread) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> put;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, ENXIO,
         "tiedoston paikalla on jokin muu kuin tavallinen tiedosto"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         ENXIO, "tiedoston paikalla on jokin muu kuin tavallinen tiedosto"},
        {"a file beyond the bound",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << "1";
             // Sets the length without writing the bytes; one byte above the limit is enough to be
             // refused.
             fs::resize_file(p, kLargestReadFile + 1);
         },
         EFBIG, "tiedosto on liian suuri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir_ / "savedata.444";
        fs::remove_all(path);
        c.put(path);
        std::string content = "ennallaan";
        int error = 0;
        // Opening a pipe that has no writer blocks by default, so a plain open would hang the test
        // here.
        EXPECT_FALSE(readWholeFile(path, content, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(content, "ennallaan");
        ItemReader in = ItemReader::fromFile(path, "save1/savedata.444");
        EXPECT_EQ(in.error().message(),
                  std::string("Tiedosto \"save1/savedata.444\" ei voi lukea: ") + c.reason + ".");
    }
    // The largest file allowed is read whole.
    const fs::path largest = dir_ / "historia.444";
    std::ofstream(largest, std::ios::binary) << "x";
    fs::resize_file(largest, kLargestReadFile);
    std::string content;
    ASSERT_TRUE(readWholeFile(largest, content));
    EXPECT_EQ(content.size(), kLargestReadFile);
}

// A disk that takes a few bytes at a time still gets every byte.
class Dribble : public FileCalls {
  public:
    // A short count is a legal result of write, and the caller must go on with the rest. The 1000
    // bytes below take at least 143 calls: 142 of 7 bytes and one of 6.
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return FileCalls::write(fd, data, std::min<std::size_t>(size, 7));
    }
};

TEST_F(AtomicWrite, ASetIsWholeOnlyWhileItMatchesItsMark) {
    const fs::path a = dir_ / "savedata.444", b = dir_ / "info.444", mark = dir_ / "pari.444";
    EXPECT_EQ(readFileSet({a, b}, mark).state, FileSetState::Empty);
    {
        Dribble dribble;
        UseFileCalls use(dribble);
        ASSERT_FALSE(writeFilesAtomically({{a, std::string(1000, 'x')}, {b, "tieto\r\n"}}, mark));
    }
    FileSet set = readFileSet({a, b}, mark);
    ASSERT_EQ(set.state, FileSetState::Whole);
    EXPECT_EQ(set.contents[0], std::string(1000, 'x'));
    EXPECT_EQ(set.contents[1], "tieto\r\n");

    struct Case {
        const char* name;
        std::function<void()> damage;
        FileSetState state;
        // Position in the list of paths, or -1 when the mark itself is at fault. Compared for Torn
        // alone.
        int badFile;
    };
    const std::string markText = slurp(mark);
    // The changed byte keeps the file's length, so comparing sizes would miss it.
    const Case cases[] = {
        {"OneByteChanged", [&] { std::ofstream(b, std::ios::trunc) << "tietO\r\n"; },
         FileSetState::Torn, 1},
        {"FileMissing", [&] { fs::remove(a); }, FileSetState::Torn, 0},
        {"MarkCutShort",
         [&] { std::ofstream(mark, std::ios::trunc) << markText.substr(0, markText.size() - 5); },
         FileSetState::Torn, -1},
        {"MarkWithoutItsSeal",
         [&] {
             // Starting 3 bytes from the end skips the final line end, so the search stops at the
             // one before it and exactly the last line goes. The lines that remain are complete in
             // themselves, and the mark must still count as torn.
             std::ofstream(mark, std::ios::trunc)
                 << markText.substr(0, markText.rfind('\n', markText.size() - 3) + 1);
         },
         FileSetState::Torn, -1},
        {"MarkGone", [&] { fs::remove(mark); }, FileSetState::Unmarked, -1},
        {"MarkIsAFolder",
         [&] {
             fs::remove(mark);
             fs::create_directories(mark);
         },
         FileSetState::Unreadable, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a whole set. A folder left in the mark's place would block the
        // rename, so whatever stands there goes first.
        fs::remove_all(mark);
        ASSERT_FALSE(writeFilesAtomically({{a, std::string(1000, 'x')}, {b, "tieto\r\n"}}, mark));
        c.damage();
        set = readFileSet({a, b}, mark);
        EXPECT_EQ(set.state, c.state);
        if (c.state == FileSetState::Torn) {
            EXPECT_EQ(set.badFile, c.badFile);
        }
    }
}

}  // namespace
}  // namespace kisapomo
