/*
 * Drives the world tool through runWorldTool, in process, with its output caught in string
 * streams. A world is exported to CSV files in a temporary folder, the files are edited as text,
 * and the folder is then checked or imported. Exit code 0 means success, 1 a fault in the data or
 * the world asked for, and 2 a wrong command line. The export has to come first, since the edits
 * work on the files it writes.
 */
#include "worldcsv/world_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.h"
#include "world/files.h"
#include "world/own_worlds.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;

// GoogleTest builds a new fixture for each test, so no world or CSV file carries over from one
// test to the next. The folders csv() and worlds() are only paths here; tests rely on them not
// existing until a command writes to them.
class WorldTool : public ::testing::Test {
  protected:
    test::TempFolder folder{"world-tool"};
    fs::path csv() const { return folder.dir() / "kausi"; }
    fs::path worlds() const { return folder.dir() / "worlds"; }
    std::ostringstream out, err;

    // Both streams are emptied first, so err holds only the latest run's message and can be
    // compared whole.
    int run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return runWorldTool(args, {kData, worlds()}, out, err);
    }
    std::string text(const std::string& file) const {
        std::string s;
        EXPECT_TRUE(readWholeFile(csv() / file, s));
        return s;
    }
    // Binary mode keeps line endings as given, and the temporary stream closes at the end of the
    // statement, so the next run reads the complete file.
    void write(const std::string& file, const std::string& s) const {
        std::ofstream(csv() / file, std::ios::binary) << s;
    }
    // Replaces the first `from` of a file with `to`.
    void edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string s = text(file);
        const std::size_t at = s.find(from);
        // A failed ASSERT leaves only this helper, before the write; the calling test goes on with
        // the file unchanged.
        ASSERT_NE(at, std::string::npos) << from;
        write(file, s.replace(at, from.size(), to));
    }
};

TEST_F(WorldTool, ExportEditImportAndCheck) {
    ASSERT_EQ(run({"export", "--year", "2001", csv().string()}), 0) << err.str();
    edit("tallit.csv", "\"Corvani\",", "\"Kaamos Racing\",");
    std::string drivers = text("kuljettajat.csv");
    // The team name stands on several driver rows, so edit(), which changes one place, is not
    // enough. The 10 is the length of "Corvani", with its quotes and comma. The loop ends because
    // the new text does not contain the old.
    for (std::size_t at; (at = drivers.find("\"Corvani\",")) != std::string::npos;)
        drivers.replace(at, 10, "\"Kaamos Racing\",");
    write("kuljettajat.csv", drivers);

    ASSERT_EQ(run({"check", csv().string()}), 0) << err.str();
    EXPECT_FALSE(fs::exists(worlds()));  // a check writes nothing
    ASSERT_EQ(run({"import", csv().string(), "--year", "2032", "--name", "Oma kausi"}), 0)
        << err.str();
    const auto choices = worldChoices(worlds());
    // Two worlds are listed besides the imported one, which comes last, at index 2.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].caption(), "2032 – Oma kausi");

    // The world exports again as it was imported, and a second import keeps the first.
    const fs::path again = folder.dir() / "again";
    ASSERT_EQ(run({"export", "--year", "2032", again.string()}), 0) << err.str();
    std::string exported;
    ASSERT_TRUE(readWholeFile(again / "tallit.csv", exported));
    EXPECT_EQ(exported, text("tallit.csv"));
    // The year 2032 is already taken, so the import fails with 1 and the first name stays.
    EXPECT_EQ(run({"import", csv().string(), "--year", "2032"}), 1);
    EXPECT_EQ(worldChoices(worlds())[2].name, "Oma kausi");
}

// The faults a player is most likely to make in a spreadsheet: each is refused with the file,
// the row and the column named, and nothing is written.
TEST_F(WorldTool, FaultsAreRefusedAndNothingIsWritten) {
    // `from` must first occur in the row the message names, as edit() changes the first match.
    // Rows count from the header as 1, so the first driver is on row 2 and the second on row 3.
    struct Case {
        const char* what;
        const char* file;
        std::string from, to;
        const char* message;
    } cases[] = {
        {"track length abc", "radat.csv", "\"5.303\"", "\"abc\"",
         "Tiedosto \"radat.csv\", rivi 2, sarake \"pituus km\": odotettiin luku väliltä "
         "0.1–100, löytyi \"abc\"."},
        {"skill 25", "kuljettajat.csv", "\"GER\",19,", "\"GER\",25,",
         "Tiedosto \"kuljettajat.csv\", rivi 2, sarake \"taito aika-ajo\": odotettiin "
         "kokonaisluku väliltä 0–20, löytyi \"25\"."},
        {"a driver of -3 years", "kuljettajat.csv", "15.1,32,", "15.1,-3,",
         "Tiedosto \"kuljettajat.csv\", rivi 2, sarake \"ikä\": odotettiin kokonaisluku väliltä "
         "0–150, löytyi \"-3\"."},
        {"a missing column", "tallit.csv", "\"pomo\",", "",
         "Tiedosto \"tallit.csv\", rivi 1, sarake \"pomo\": sarake puuttuu."},
        {"a fifth driver", "kuljettajat.csv", "\"Corvani\",2,", "\"Corvani\",5,",
         "Tiedosto \"kuljettajat.csv\", rivi 3, sarake \"paikka\": odotettiin paikka 1–4 "
         "(tallilla on neljä kuljettajapaikkaa), löytyi \"5\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a new export leaves exactly one fault in the files, so the whole message
        // can be compared.
        fs::remove_all(csv());
        ASSERT_EQ(run({"export", "--year", "2001", csv().string()}), 0) << err.str();
        edit(c.file, c.from, c.to);
        EXPECT_EQ(run({"check", csv().string()}), 1);
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
        EXPECT_EQ(run({"import", csv().string(), "--year", "2032"}), 1);
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
        EXPECT_FALSE(fs::exists(worlds()));
    }
}

TEST_F(WorldTool, WrongCommandLinesAreRefused) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"tuo", "kansio"},
        {"export", "kansio"},                             // no year
        {"export", "--year", "2000", "kansio"},           // before the game's years
        {"import", "--year", "2032"},                     // no folder
        {"check", "kansio", "--name", "X"},               // a name only for an import
        {"import", "a", "b", "--year", "2032"},           // two folders
        {"export", "--year", "2001", "--worlds-dir", ""}  // an empty folder
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.str().find("kisapomo-world"), std::string::npos);  // the usage follows
    }
    // The command line is well formed here, so the code is 1, whereas the year 2000 above gives 2.
    EXPECT_EQ(run({"export", "--year", "2040", csv().string()}), 1);  // no such world
    EXPECT_FALSE(fs::exists(csv()));
}

}  // namespace
}  // namespace kisapomo
