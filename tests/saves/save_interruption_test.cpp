// A save stopped at every one of its file calls, or with one of them failing: the slot and its
// backup must each load as exactly the game they held before or exactly the new one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "shell/week_flow.h"
#include "support/file_faults.h"
#include "support/new_game.h"
#include "world/data_files.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
using test::FileFaults;
using Mode = FileFaults::Mode;

const fs::path kData = KISAPOMO_DATA_DIR;
constexpr int kSlot = 3;
constexpr int kNothing = -1;  // the slot (or backup) does not load
constexpr int kMixed = -2;    // it loads, but as none of the games saved

// Four moments of one game, a week apart. The save under test writes the last one.
struct Games {
    std::vector<World> worlds;
    std::vector<std::pair<std::string, std::string>> files;  // info.444, savedata.444
    World base;                                              // what a save does not hold
};

const Games& games() {
    static const Games made = [] {
        Games g;
        readNamePools(g.base.namePools, kData);
        Random rng(9, [] { return 36000.0; });
        World w = test::startGame(kData, {2}, rng);
        w.session.saveSlot = kSlot;
        WeekFlow flow;
        flow.begin(w);
        for (int moment = 0; moment < 4; ++moment) {
            do {
                flow.close(w, rng);
            } while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1));
            g.worlds.push_back(w);
            g.files.emplace_back(writeInfoFile(w), writeSaveDataFile(w));
        }
        return g;
    }();
    return made;
}
constexpr int kNew = 3;

// Which of the games the slot (or its backup) loads as.
int loadsAs(const fs::path& root, bool backup) {
    World loaded;
    if (loadGame(root, kSlot, backup, games().base, loaded)) return kNothing;
    const std::pair<std::string, std::string> files{writeInfoFile(loaded),
                                                    writeSaveDataFile(loaded)};
    for (std::size_t i = 0; i < games().files.size(); ++i)
        if (games().files[i] == files) return static_cast<int>(i);
    return kMixed;
}

void writeRaw(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Where a slot stands before the save under test, and what it then loads as.
enum class Start {
    EmptySlot,        // the first save into the slot
    SavedWithBackup,  // game 1, its backup game 0
    FromBeforeMarks,  // the same written without the pair marks (saves from before they came)
    TornByHand,       // game 2's savedata.444 beside game 1's info.444; backup game 0
    Unfinished,       // game 2's save stopped after its first rename; backup game 1
};

struct StartCase {
    Start start;
    const char* name;
    int main;    // what the slot loads as before
    int backup;  // what its backup loads as before
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

const StartCase kStarts[] = {
    {Start::EmptySlot, "EmptySlot", kNothing, kNothing},
    {Start::SavedWithBackup, "SavedWithBackup", 1, 0},
    {Start::FromBeforeMarks, "FromBeforeMarks", 1, 0},
    {Start::TornByHand, "TornByHand", kNothing, 0},
    {Start::Unfinished, "Unfinished", 2, 1},
};

// Saves game `g` with the given faults; returns the outcome and the calls made.
Outcome saveWith(int g, const fs::path& root, FileFaults& faults) {
    UseFileCalls use(faults);
    return saveGame(games().worlds[static_cast<std::size_t>(g)], root);
}

void build(Start start, const fs::path& root) {
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path folder = slotFolder(root, kSlot);
    const auto& files = games().files;
    auto save = [&](int g) {
        ASSERT_FALSE(saveGame(games().worlds[static_cast<std::size_t>(g)], root));
    };
    switch (start) {
        case Start::EmptySlot:
            break;
        case Start::SavedWithBackup:
            save(0);
            save(1);
            break;
        case Start::FromBeforeMarks:
            fs::create_directories(folder);
            writeRaw(folder / "info.444", files[1].first);
            writeRaw(folder / "savedata.444", files[1].second);
            writeRaw(folder / "info.444.bak", files[0].first);
            writeRaw(folder / "savedata.444.bak", files[0].second);
            break;
        case Start::TornByHand:
            save(0);
            save(1);
            writeRaw(folder / "savedata.444", files[2].second);
            break;
        case Start::Unfinished: {
            save(0);
            save(1);
            // Stopped after the first rename of the pair itself, which follows the backup's
            // three.
            FileFaults kill("rename", 3);
            saveWith(2, root, kill);
            ASSERT_TRUE(kill.stopped());
            const FileSet set =
                readFileSet({folder / "savedata.444", folder / "info.444"}, folder / "pari.444");
            ASSERT_EQ(set.state, FileSetState::Unfinished);
            break;
        }
    }
}

struct Fault {
    Mode mode;
    int at;
    int error;
};

std::string describe(const Fault& f, const std::vector<std::string>& calls) {
    static const char* names[] = {"count", "kill before", "fail", "fail from", "cut write"};
    std::string text =
        std::string(names[static_cast<int>(f.mode)]) + " call " + std::to_string(f.at);
    if (f.at >= 0 && f.at < static_cast<int>(calls.size()))
        text += " (" + calls[static_cast<std::size_t>(f.at)] + ")";
    if (f.mode == Mode::Fail || f.mode == Mode::FailFrom)
        text += " errno " + std::to_string(f.error);
    return text;
}

// Every way the save can stop or fail: stopped before each call and after the last, each call
// failing, every call from one on failing (a disk that fills up or turns read-only), each
// write cut in half.
std::vector<Fault> faultsFor(const std::vector<std::string>& calls) {
    static const int errors[] = {EIO,     ENOSPC, EACCES, EROFS,  EPERM,
                                 ENOTDIR, EISDIR, ENOENT, EDQUOT, EMFILE};
    const int n = static_cast<int>(calls.size());
    std::vector<Fault> faults;
    for (int k = 0; k <= n; ++k)
        faults.push_back({Mode::Kill, k, 0});
    for (int k = 0; k < n; ++k) {
        faults.push_back({Mode::Fail, k, errors[k % std::size(errors)]});
        faults.push_back({Mode::FailFrom, k, k % 2 ? EROFS : ENOSPC});
        if (calls[static_cast<std::size_t>(k)] == "write") faults.push_back({Mode::CutWrite, k, 0});
    }
    return faults;
}

class SaveInterruption : public testing::TestWithParam<StartCase> {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() /
                ("kisapomo-interrupt-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(base_);
    }
    void TearDown() override { fs::remove_all(base_); }
    fs::path base_;
    // Every other save and load of the test goes through calls that only skip the flushes.
    FileFaults quick_;
    UseFileCalls useQuick_{quick_};
};

TEST_P(SaveInterruption, EachPairLoadsAsTheOldGameOrTheNewOne) {
    const StartCase& start = GetParam();
    const fs::path model = base_ / "malli";
    const fs::path root = base_ / "peli";
    build(start.start, model);
    if (HasFatalFailure()) return;

    // The start itself, and the calls of a save that nothing stops.
    fs::copy(model, root, fs::copy_options::recursive);
    ASSERT_EQ(loadsAs(root, false), start.main);
    ASSERT_EQ(loadsAs(root, true), start.backup);
    fs::remove_all(root);
    fs::copy(model, root, fs::copy_options::recursive);
    FileFaults count;
    ASSERT_FALSE(saveWith(kNew, root, count));
    ASSERT_EQ(loadsAs(root, false), kNew);
    const std::vector<std::string> calls = count.calls();

    for (const Fault& fault : faultsFor(calls)) {
        SCOPED_TRACE(describe(fault, calls));
        fs::remove_all(root);
        fs::copy(model, root, fs::copy_options::recursive);
        Outcome outcome;
        {
            FileFaults faults(fault.mode, fault.at, fault.error);
            outcome = saveWith(kNew, root, faults);
        }
        const int main = loadsAs(root, false);
        EXPECT_EQ(loadsAs(root, false), main);  // a completed save stays completed
        const int backup = loadsAs(root, true);
        EXPECT_TRUE(main == start.main || main == kNew) << "the slot loads as " << main;
        EXPECT_TRUE(backup == start.backup || (start.main != kNothing && backup == start.main))
            << "the backup loads as " << backup;
        if (main == kNew && start.main != kNothing) {
            EXPECT_EQ(backup, start.main) << "the new save left no way back";
        }

        const bool stopped = fault.mode == Mode::Kill || fault.mode == Mode::CutWrite;
        if (!stopped && !outcome) {
            EXPECT_EQ(main, kNew) << "a save said to be done is not in the slot";
        }
        if (!stopped && outcome) {
            const std::string& text = outcome->text;
            EXPECT_EQ(contains(text, "Edellinen tallennus on tallessa."),
                      main == start.main && start.main != kNothing)
                << text;
            EXPECT_EQ(contains(text, "ehti kuitenkin tallentua"), main == kNew) << text;
            if (start.start == Start::EmptySlot) {
                EXPECT_EQ(contains(text, "on yhä tyhjä"), main == kNothing) << text;
            }
            EXPECT_TRUE(contains(text, fileErrorReason(fault.error))) << text;
            EXPECT_FALSE(contains(text, std::strerror(fault.error))) << text;
        }

        // The next save, with nothing in its way, puts the game in place and keeps what the
        // slot held as the backup.
        ASSERT_FALSE(saveGame(games().worlds[kNew], root));
        EXPECT_EQ(loadsAs(root, false), kNew);
        EXPECT_EQ(loadsAs(root, true), main != kNothing ? main : backup);
        EXPECT_FALSE(fs::exists(slotFolder(root, kSlot) / "savedata.444.tmp"));
        EXPECT_FALSE(fs::exists(slotFolder(root, kSlot) / "info.444.tmp"));
        EXPECT_FALSE(fs::exists(slotFolder(root, kSlot) / "pari.444.tmp"));
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, SaveInterruption, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kisapomo
