/*
 * Checks that a world survives the trip through CSV, and that faulty CSV is refused without
 * touching the target. exportWorldCsv gives pairs of file name and text, importWorldCsv fills a
 * World from them, and writeWorldFiles turns that World into the game's own texts for comparison
 * with the shipped ones. The tests edit the CSV in memory by taking a text with fileOf, splitting
 * it with lines and putting it back with joined. Only the last test goes through a folder on disk.
 */
#include "worldcsv/world_csv.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/temp_folder.h"
#include "world/data_files.h"
#include "world/files.h"
#include "world/own_worlds.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;
using CsvFiles = std::vector<std::pair<std::string, std::string>>;

// Makes the target for an import: emptied tables and the year the world is to have, which need not
// be the year that was exported.
World resetFor(int year) {
    World w;
    resetWorld(w);
    w.session.year = year;
    return w;
}

World shipped(int year) {
    World w = resetFor(year);
    // Built from the same fixed values at each call, so that repeated reads of a year start alike.
    Random rng(1, [] { return 0.0; });
    EXPECT_FALSE(readWorld(w, kData, rng));
    return w;
}

std::string fileText(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(readWholeFile(path, text)) << path;
    return text;
}

// Returns a reference into files, so assigning to it changes the CSV itself. It holds only until
// files gains or loses an entry.
std::string& fileOf(CsvFiles& files, const std::string& name) {
    for (auto& [n, content] : files)
        if (n == name) return content;
    ADD_FAILURE() << name;
    // The reference needs something to bind to after the failure is recorded; a static string
    // outlives the call.
    static std::string none;
    return none;
}

// The spreadsheet's lines of a file, and back.
std::vector<std::string> lines(const std::string& s) {
    // Expects a line end after the last line too: "a\r\nb\r\n" gives "a" and "b". A line end
    // inside quotes splits as well, but joined restores it.
    std::vector<std::string> out;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t end = s.find("\r\n", at);
        out.push_back(s.substr(at, end - at));
        at = end + 2;
    }
    return out;
}
// Ends each line, the last one included, so joined(lines(s)) gives s back.
std::string joined(const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& line : l)
        s += line + "\r\n";
    return s;
}

// What a spreadsheet set to a Finnish locale saves: a byte-order mark, semicolons between
// fields and decimal commas (the export's quoted texts hold no comma).
std::string finnishSpreadsheet(std::string csv) {
    // Flips at each quote, so separators within a quoted text stay as they are: 5.0,"A. B" becomes
    // 5,0;"A. B". A doubled quote flips twice and changes nothing.
    bool inText = false;
    for (char& c : csv) {
        if (c == '"') inText = !inText;
        if (!inText && c == ',')
            c = ';';
        else if (!inText && c == '.')
            c = ',';
    }
    return "\xEF\xBB\xBF" + csv;
}

// A shipped year goes out as CSV and comes back under any year as the same files.
TEST(WorldCsv, RoundTripGivesTheShippedFilesByteForByte) {
    for (int year : {2001, 2002}) {
        for (bool finnish : {false, true}) {
            SCOPED_TRACE(std::to_string(year) + (finnish ? " Finnish spreadsheet" : ""));
            CsvFiles csv = exportWorldCsv(shipped(year));
            if (finnish)
                for (auto& [name, content] : csv)
                    content = finnishSpreadsheet(content);
            // The target year differs from both exported years, so the comparison below also shows
            // that the contents do not depend on it.
            World back = resetFor(2032);
            const auto refused = importWorldCsv(csv, back);
            // The message is evaluated only when the assertion fails, that is when refused holds a
            // value to dereference.
            ASSERT_FALSE(refused) << refused->message();
            WorldFiles files;
            ASSERT_FALSE(writeWorldFiles(back, files));
            const std::string y = std::to_string(year);
            EXPECT_EQ(files.data, fileText(kData / ("data" + y + ".444")));
            // The two shipped years have one track file between them.
            EXPECT_EQ(files.tracks, fileText(kData / "rata2001.444"));
            EXPECT_EQ(files.stats, fileText(kData / ("stat" + y + ".444")));
            // The texts of 2001 or 2002 must also pass as those of year 2032.
            EXPECT_FALSE(checkWorldFiles(files, 2032, kData));
        }
    }
}

// Renames the first team in both files that name it, as `written` in the CSV.
void renameFirstTeam(CsvFiles& csv, const std::string& written) {
    // The driver file refers to teams by name, so both files must change together; a name changed
    // in one alone would be refused as a team not in the teams.
    for (const char* file : {"tallit.csv", "kuljettajat.csv"}) {
        std::vector<std::string> l = lines(fileOf(csv, file));
        // The nine characters replaced are the name with its two quotes. The comma after it stays,
        // and written has to bring its own quotes.
        for (std::string& line : l)
            if (line.starts_with("\"Corvani\",")) line.replace(0, 9, written);
        fileOf(csv, file) = joined(l);
    }
}

TEST(WorldCsv, QuotedSeparatorsAreReadAndQuotesOrLineEndsRefused) {
    CsvFiles csv = exportWorldCsv(shipped(2001));
    // The name holds both characters that can separate fields, so a reader that ignored the quotes
    // would split it either way.
    renameFirstTeam(csv, "\"Talli, Oy; Ab\"");
    World back = resetFor(2040);
    const auto read = importWorldCsv(csv, back);
    ASSERT_FALSE(read) << read->message();
    EXPECT_EQ(back.team[1].name, "Talli, Oy; Ab");
    // A split team name would shift the cells after it, and the driver's name would no longer
    // match.
    EXPECT_EQ(back.driver[1].name, shipped(2001).driver[1].name);

    // A doubled quote is a quote and a quoted line end a line end, which the game's files
    // cannot hold: refused, not cut.
    for (const char* written : {"\"Iso \"\"A\"\"\"", "\"Kaksi\r\nriviä\""}) {
        // The first text reads as Iso "A"; the second is a name that runs over two lines of the
        // file.
        SCOPED_TRACE(written);
        CsvFiles bad = exportWorldCsv(shipped(2001));
        renameFirstTeam(bad, written);
        const auto refused = importWorldCsv(bad, back);
        ASSERT_TRUE(refused);
        // The name is spoiled in two files, and the fault is reported in the teams file.
        EXPECT_EQ(refused->file, "tallit.csv");
        // Rows count from 1 and the header is row 1, so the first team is on row 2.
        EXPECT_EQ(refused->row, 2);
        EXPECT_EQ(refused->column, "nimi");
        EXPECT_EQ(back.team[1].name, "Talli, Oy; Ab");  // a refused import changes nothing
    }
}

// Each fault names the file, the row and the column, and leaves the world as it was.
struct Fault {
    const char* what;
    const char* file;
    // Edits the split lines in place; index 0 is the header.
    std::function<void(std::vector<std::string>&)> damage;
    // Row in the spreadsheet's count, one more than the index in lines. It is 0 where no single
    // row is to blame, as when a track or a seat is absent.
    int row;
    // Empty when the fault belongs to no one column.
    const char* column;
    const char* messagePart;
};

// Replaces the cell `column` (counted from 0) of line `line`, in a line without quoted commas.
std::function<void(std::vector<std::string>&)> setCell(int line, int column, std::string value) {
    // Captures by copy, because the function is kept in kFaults long after the arguments of
    // setCell are gone.
    return [=](std::vector<std::string>& l) {
        std::string& s = l[static_cast<std::size_t>(line)];
        // Steps past one comma for each column before the wanted one. In "a,b,c" column 1 starts
        // at 2 and ends at 3, so one character is replaced.
        std::size_t start = 0;
        for (int c = 0; c < column; ++c)
            start = s.find(',', start) + 1;
        // The last cell has no comma after it; the replacement then runs to the end of the line.
        const std::size_t end = s.find(',', start);
        s.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
    };
}

// Each entry spoils one exported file and says where the import must report it. setCell(3, 3, ...)
// edits the line at index 3, so the expected row is 4. The column is given twice: by position for
// the edit, and by its header text for the report.
const Fault kFaults[] = {
    {"track length not a number", "radat.csv", setCell(3, 3, "\"abc\""), 4, "pituus km", "\"abc\""},
    {"race week not after the previous", "radat.csv", setCell(5, 5, "3"), 6, "kilpailuviikko",
     "myöhempi"},
    {"week on a track without a race", "radat.csv", setCell(20, 5, "50"), 21, "kilpailuviikko",
     "17"},
    {"a track missing", "radat.csv", [](auto& l) { l.pop_back(); }, 0, "", "30"},
    {"tracks out of order", "radat.csv", setCell(2, 0, "5"), 3, "rata", "rata 2"},
    {"skill not whole", "kuljettajat.csv", setCell(1, 5, "17.5"), 2, "taito aika-ajo",
     "kokonaisluku"},
    {"a fifth driver in a team", "kuljettajat.csv",
     [](auto& l) {
         // Copies the first driver with seat 5: the text up to and including the first comma, then
         // "5", then everything from the second comma on. Inserted at index 5, after the header
         // and the team's four drivers, the copy is row 6.
         l.insert(l.begin() + 5, l[1].substr(0, l[1].find(',') + 1) + "5" +
                                     l[1].substr(l[1].find(',', l[1].find(',') + 1)));
     },
     6, "paikka", "neljä"},
    {"a seat twice", "kuljettajat.csv", setCell(2, 1, "1"), 3, "paikka", "rivillä 2"},
    {"a seat missing", "kuljettajat.csv", [](auto& l) { l.erase(l.begin() + 3); }, 0, "",
     "paikka 3"},
    {"a team not in the teams", "kuljettajat.csv", setCell(1, 0, "\"Tuntematon\""), 2, "talli",
     "tallit.csv"},
    {"a serial twice", "kuljettajat.csv", setCell(2, 3, "203"), 3, "sarjanumero", "rivillä 2"},
    {"a missing column", "kuljettajat.csv",
     [](auto& l) {
         // Cuts the last cell from the header and from each driver alike, so the rows still agree
         // with the header and the fault is found on row 1.
         for (std::string& s : l)
             s = s.substr(0, s.rfind(','));
     },
     1, "mestaruudet", "puuttuu"},
    {"an unknown column", "saannot.csv", setCell(0, 1, "\"vempain 7\""), 1, "vempain 7",
     "tuntematon"},
    {"two teams of one name", "tallit.csv", setCell(2, 0, "\"Corvani\""), 3, "nimi", "rivillä 2"},
    {"a team without a name", "tallit.csv", setCell(2, 0, "\"\""), 3, "nimi", "puuttuu"},
    {"a car level above 20", "tallit.csv", setCell(1, 12, "25"), 2, "moottorin taso", "0–20"},
    {"an unclosed quote", "tallit.csv", setCell(4, 0, "\"Auki"), 5, "", "lainausmerkit"},
    {"a fourteenth team", "tallit.csv", [](auto& l) { l.insert(l.end(), 3, l[1]); }, 0, "", "1–13"},
    {"a negative count", "historia.csv", setCell(1, 2, "-4"), 2, "arvo", "0–1000000"},
    {"lists out of order", "historia.csv", setCell(30, 0, "1"), 31, "lista", "järjestyksessä"},
    {"a serial on a team list", "historia.csv", setCell(130, 3, "7"), 131, "sarjanumero",
     "sarjanumeroa"},
};

TEST(WorldCsv, FaultsAreRefusedWithFileRowAndColumn) {
    const World original = shipped(2001);
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.what);
        // Exported afresh for each fault, so damage does not add up from case to case.
        CsvFiles csv = exportWorldCsv(original);
        std::vector<std::string> l = lines(fileOf(csv, f.file));
        f.damage(l);
        fileOf(csv, f.file) = joined(l);
        World w = resetFor(2032);
        // A marker that no import would write: if it is still there after the refusal, the team
        // table was not touched.
        w.team[1].name = "ennallaan";
        const auto refused = importWorldCsv(csv, w);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->file, f.file);
        EXPECT_EQ(refused->row, f.row) << refused->message();
        EXPECT_EQ(refused->column, f.column) << refused->message();
        EXPECT_NE(refused->message().find(f.messagePart), std::string::npos) << refused->message();
        EXPECT_EQ(w.team[1].name, "ennallaan");
    }
}

TEST(WorldCsv, MissingFileIsNamed) {
    test::TempFolder folder("csv");
    CsvFiles csv = exportWorldCsv(shipped(2002));
    // Drops the fourth file, which has to be saannot.csv for the check below, so the test depends
    // on the order in which exportWorldCsv lists its files.
    csv.erase(csv.begin() + 3);
    ASSERT_FALSE(writeWorldCsvFolder(folder.dir(), csv));
    World w = resetFor(2002);
    const auto refused = importWorldCsvFolder(folder.dir(), w);
    ASSERT_TRUE(refused);
    // Searches for the name instead of comparing the whole, so a path in front of it is accepted.
    EXPECT_NE(refused->file.find("saannot.csv"), std::string::npos);
}

}  // namespace
}  // namespace kisapomo
