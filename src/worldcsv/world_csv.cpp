/*
 * Turns a world into five CSV texts and back, with one set of column tables serving both
 * directions. A column table gives each column a name, a way to reach the field it fills and a
 * range, so a name added there is exported, required in the header and checked on import. Import
 * runs from text through parseCsv into a Table of strings, then through Importer, which fills a
 * copy of the world. The caller's world is replaced only when all five files have been accepted.
 * The first fault found ends the import and comes back as a CsvError naming file, row and column
 * as far as they are known.
 */
#include "worldcsv/world_csv.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <variant>

#include "world/data_files.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/names.h"
#include "world/text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace {

// These names are also the keys by which Importer finds its tables, and some are quoted in
// messages, so a renamed file no longer matches folders exported before.
constexpr const char* kTeamsFile = "tallit.csv";
constexpr const char* kDriversFile = "kuljettajat.csv";
constexpr const char* kTracksFile = "radat.csv";
constexpr const char* kRulesFile = "saannot.csv";
constexpr const char* kHistoryFile = "historia.csv";

std::string num(int n) {
    return std::to_string(n);
}

// A field of the world a column fills: a text, a whole number, money, a real or a number
// kept as text (a track's length and laps).
struct NumericText {
    // The wrapper gives the variant a second string alternative distinct from std::string*. Import
    // can then demand a number within a range, yet keep the text as it was typed.
    std::string* text;
};
using Field = std::variant<std::string*, int*, Currency*, float*, double*, NumericText>;

// The getter returns a pointer into the row it is given, so the same entry reads the field for
// export and writes it for import. The pointer is good only as long as that row stays where it is.
template <typename Row>
struct Column {
    const char* name;
    std::function<Field(Row&)> field;
    // Left at kAnyValue for text columns, where readCell never looks at the range.
    ValueRange range = kAnyValue;
};

// --- The columns of each file -------------------------------------------------------------

const std::vector<Column<Team>>& teamColumns() {
    // Built once, on the first call, and shared afterwards. The order of the entries is the column
    // order of the exported file; import accepts any order.
    static const std::vector<Column<Team>> columns = [] {
        std::vector<Column<Team>> c = {
            {"nimi", [](Team& t) { return Field(&t.name); }},
            {"pomo", [](Team& t) { return Field(&t.bossName); }},
            {"pääsuunnittelija", [](Team& t) { return Field(&t.designerName); }},
        };
        // Index 0 is a filler, so that skill[k] names the same k as designerSkill[k], which is
        // used from 1.
        static const char* const skill[] = {"",
                                            "suunnittelijan taito 1",
                                            "suunnittelijan taito 2",
                                            "suunnittelijan taito 3",
                                            "suunnittelijan taito 4",
                                            "suunnittelijan taito 5"};
        // The lambda captures k by value because it outlives the loop; a reference would dangle by
        // the time the column is used.
        for (int k = 1; k <= 5; ++k)
            c.push_back({skill[k], [k](Team& t) { return Field(&t.designerSkill[k]); }, kSkill});
        const std::vector<Column<Team>> rest = {
            {"suunnittelijan sopimusvuodet", [](Team& t) { return Field(&t.designerYears); },
             kContractYears},
            {"suunnittelijan palkka", [](Team& t) { return Field(&t.designerSalary); }, kMillions},
            {"suunnittelijan ikä", [](Team& t) { return Field(&t.designerAge); }, kAge},
            {"moottori", [](Team& t) { return Field(&t.engineSupplier); }},
            {"moottorin taso", [](Team& t) { return Field(&t.engineLevel); }, kCarLevel},
            {"moottorin luotettavuus", [](Team& t) { return Field(&t.engineReliability); },
             kReliability},
            {"moottorisopimuksen vuodet", [](Team& t) { return Field(&t.engineYears); },
             kContractYears},
            {"moottorin hinta", [](Team& t) { return Field(&t.enginePrice); }, kMillions},
            {"renkaat", [](Team& t) { return Field(&t.tyreSupplier); }},
            {"renkaiden kuivataso", [](Team& t) { return Field(&t.tyreLevel[1]); }, kCarLevel},
            {"renkaiden märkätaso", [](Team& t) { return Field(&t.tyreLevel[2]); }, kCarLevel},
            {"rengassopimuksen vuodet", [](Team& t) { return Field(&t.tyreYears); },
             kContractYears},
            {"renkaiden hinta", [](Team& t) { return Field(&t.tyrePrice); }, kMillions},
            {"öljyt", [](Team& t) { return Field(&t.oilSupplier); }},
            {"öljyjen taso", [](Team& t) { return Field(&t.oilLevel); }, kCarLevel},
            {"öljyjen luotettavuus", [](Team& t) { return Field(&t.oilReliability); },
             kReliability},
            {"öljysopimuksen vuodet", [](Team& t) { return Field(&t.oilYears); }, kContractYears},
            {"öljyjen hinta", [](Team& t) { return Field(&t.oilPrice); }, kMillions},
            {"pääsponsori", [](Team& t) { return Field(&t.sponsorName); }},
            {"sponsorirahat", [](Team& t) { return Field(&t.sponsorMoney); }, kMillions},
            {"sponsorisopimuksen vuodet", [](Team& t) { return Field(&t.sponsorYears); },
             kContractYears},
            {"kilpailut", [](Team& t) { return Field(&t.racesTotal); }, kCount},
            {"voitot", [](Team& t) { return Field(&t.winsTotal); }, kCount},
            {"paalut", [](Team& t) { return Field(&t.polesTotal); }, kCount},
            {"nopeimmat kierrokset", [](Team& t) { return Field(&t.fastestLapsTotal); }, kCount},
            {"pisteet", [](Team& t) { return Field(&t.pointsTotal); }, kCount},
            {"kuljettajien mestaruudet", [](Team& t) { return Field(&t.driverTitles); }, kCount},
            {"valmistajien mestaruudet", [](Team& t) { return Field(&t.constructorTitles); },
             kCount},
        };
        c.insert(c.end(), rest.begin(), rest.end());
        // Needs a name for each area from 1 to kDevAreas, with a filler at 0. The seven names here
        // set the upper limit: a larger kDevAreas would index past the array.
        static const char* const grade[] = {"",
                                            "kehitys aerodynamiikka",
                                            "kehitys jäähdytys",
                                            "kehitys moottori",
                                            "kehitys vaihdelaatikko",
                                            "kehitys renkaat",
                                            "kehitys öljyt",
                                            "kehitys elektroniikka"};
        for (int a = 1; a <= kDevAreas; ++a)
            c.push_back(
                {grade[a], [a](Team& t) { return Field(&t.devLevel[a]); }, kDevelopmentGrade});
        const std::vector<Column<Team>> car = {
            {"aerodynamiikka", [](Team& t) { return Field(&t.aeroLevel); }, kCarLevel},
            {"jäähdytys", [](Team& t) { return Field(&t.coolingLevel); }, kCarLevel},
            {"vaihdelaatikko", [](Team& t) { return Field(&t.gearboxLevel); }, kCarLevel},
            {"vaihdelaatikon luotettavuus", [](Team& t) { return Field(&t.gearboxReliability); },
             kReliability},
            {"elektroniikka", [](Team& t) { return Field(&t.electronicsLevel); }, kCarLevel},
            {"elektroniikan luotettavuus", [](Team& t) { return Field(&t.electronicsReliability); },
             kReliability},
        };
        c.insert(c.end(), car.begin(), car.end());
        return c;
    }();
    return columns;
}

// A driver's row also names his team and seat: the first two columns.
constexpr const char* kDriverTeam = "talli";
constexpr const char* kDriverSeat = "paikka";

const std::vector<Column<Driver>>& driverColumns() {
    // Covers only what is stored in the Driver itself. Team and seat follow from the driver's
    // index in the world, so the export and Importer::drivers handle those two columns on their
    // own.
    static const std::vector<Column<Driver>> columns = [] {
        std::vector<Column<Driver>> c = {
            {"nimi", [](Driver& d) { return Field(&d.name); }},
            {"sarjanumero", [](Driver& d) { return Field(&d.serial); }, kSerial},
            {"kansallisuus", [](Driver& d) { return Field(&d.nationality); }},
        };
        static const char* const skill[] = {
            "", "taito aika-ajo", "taito kilpailu", "taito testaus", "taito kuiva", "taito märkä"};
        for (int k = 1; k <= 5; ++k)
            c.push_back({skill[k], [k](Driver& d) { return Field(&d.skill[k]); }, kSkill});
        const std::vector<Column<Driver>> rest = {
            {"sopimusvuodet", [](Driver& d) { return Field(&d.contractYears); }, kContractYears},
            {"palkka", [](Driver& d) { return Field(&d.salary); }, kMillions},
            {"ikä", [](Driver& d) { return Field(&d.age); }, kAge},
            {"kilpailut", [](Driver& d) { return Field(&d.racesTotal); }, kCount},
            {"voitot", [](Driver& d) { return Field(&d.winsTotal); }, kCount},
            {"paalut", [](Driver& d) { return Field(&d.polesTotal); }, kCount},
            {"nopeimmat kierrokset", [](Driver& d) { return Field(&d.fastestLapsTotal); }, kCount},
            {"pisteet", [](Driver& d) { return Field(&d.pointsTotal); }, kCount},
            {"mestaruudet", [](Driver& d) { return Field(&d.titles); }, kCount},
        };
        c.insert(c.end(), rest.begin(), rest.end());
        return c;
    }();
    return columns;
}

// Race r runs on track r: the first 17 tracks carry the calendar's weeks.
constexpr const char* kTrackNumber = "rata";
constexpr const char* kRaceWeekColumn = "kilpailuviikko";

// Length and laps go through NumericText because the track keeps them as strings; their ranges
// still apply to the number the string spells. The track's number and race week are not fields of
// Track and are added by the callers.
const std::vector<Column<Track>>& trackColumns() {
    static const std::vector<Column<Track>> columns = {
        {"paikka", [](Track& t) { return Field(&t.name); }},
        {"maa", [](Track& t) { return Field(&t.country); }},
        {"pituus km", [](Track& t) { return Field(NumericText{&t.lengthKm}); }, kTrackLengthKm},
        {"kierrokset", [](Track& t) { return Field(NumericText{&t.laps}); }, kRaceLaps},
    };
    return columns;
}

constexpr const char* kNextSerial = "seuraava sarjanumero";
// Indexed by the same g as rules.gadgetAllowed, from 1, so kRuledGadgets may not exceed the six
// names after the filler.
const char* const kGadgetColumns[] = {"",          "vempain 1", "vempain 2", "vempain 3",
                                      "vempain 4", "vempain 5", "vempain 6"};

// The history file has no Column table, because the type of the value and the need for a serial
// number depend on which list the row belongs to.
constexpr const char* kHistoryList = "lista";
constexpr const char* kHistoryName = "nimi";
constexpr const char* kHistoryValue = "arvo";
constexpr const char* kHistorySerial = "sarjanumero";

// --- Writing ------------------------------------------------------------------------------

std::string csvQuoted(const std::string& text) {
    std::string out(text.size() * 2 + 2, '\0');
    out.resize(csv_write(out.data(), out.size(), text.data(), text.size()));
    return out;
}

// Floats go through their own writer instead of being widened to double for formatNumber, which
// would see the digits of the widened value.
std::string singleText(float value) {
    ItemWriter w;
    w.single(value);
    return w.take();
}

// Picks the written form by the field's type. Texts, including numbers kept as text, are quoted,
// so a comma, quote or line break inside one stays within its cell; the other kinds are written
// bare.
std::string cellOf(const Field& field) {
    struct Visit {
        std::string operator()(std::string* s) const { return csvQuoted(*s); }
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(Currency* v) const { return v->toText(); }
        std::string operator()(float* v) const { return singleText(*v); }
        std::string operator()(double* v) const { return formatNumber(*v); }
        std::string operator()(NumericText t) const { return csvQuoted(*t.text); }
    };
    return std::visit(Visit{}, field);
}

class CsvWriter {
  public:
    // Takes a cell already in its CSV form; raw text must go through text() to be quoted. An empty
    // string still counts as a cell: after "1" and "" the row reads 1 followed by a comma.
    void cell(const std::string& written) {
        if (started_) out_ += ',';
        out_ += written;
        started_ = true;
    }
    void text(const std::string& value) { cell(csvQuoted(value)); }
    // Clearing started_ keeps the next row from opening with a comma.
    void endRow() {
        out_ += "\r\n";
        started_ = false;
    }
    // Moves the text out, so the writer is finished after this call.
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
    bool started_ = false;
};

// Must be given the same column table as cells() for the rows below it, as nothing else ties a
// value to its heading.
template <typename Row>
void header(CsvWriter& out, const std::vector<Column<Row>>& columns) {
    for (const Column<Row>& c : columns)
        out.text(c.name);
}

template <typename Row>
void cells(CsvWriter& out, const std::vector<Column<Row>>& columns, const Row& row) {
    // Column's getters take a mutable row because import writes through them. Here the pointer
    // goes straight to cellOf, which reads it, so the cast does not lead to a write.
    Row& r = const_cast<Row&>(row);  // the fields are only read
    for (const Column<Row>& c : columns)
        out.cell(cellOf(c.field(r)));
}

// --- Reading ------------------------------------------------------------------------------

struct Table {
    // Kept with the rows so that an error can name the file without being told it again.
    std::string file;
    std::vector<std::vector<std::string>> rows;  // rows[0] is the header
};

// The state libcsv hands back to the two callbacks: finished rows, and the row still being
// collected.
struct Parse {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
};

// Called by libcsv once per field. The bytes are copied by length, since the buffer belongs to the
// parser, is reused for later fields and is not null-terminated.
void onField(void* data, std::size_t length, void* state) {
    auto& p = *static_cast<Parse*>(state);
    p.row.emplace_back(static_cast<const char*>(data), length);
}

void onRow(int, void* state) {
    auto& p = *static_cast<Parse*>(state);
    // A row of empty cells (a spreadsheet's blank line) counts as no row.
    const bool blank = std::all_of(p.row.begin(), p.row.end(),
                                   [](const std::string& cell) { return cell.empty(); });
    // Moving leaves p.row in an unspecified state, and a blank row is not moved at all; the clear
    // below makes the next row start empty in both cases.
    if (!blank) p.rows.push_back(std::move(p.row));
    p.row.clear();
}

// Splits one file's text into rows and sets `table` only on success. The content is taken by value
// so that a UTF-8 byte order mark can be cut off; left in place, it would become part of the first
// column's name.
std::optional<CsvError> parseCsv(const std::string& file, std::string content, Table& table) {
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
    // A spreadsheet set to a Finnish locale separates fields with semicolons: the header
    // row tells which (no column name has either mark).
    const std::size_t lineEnd = content.find_first_of("\r\n");
    // With no line break lineEnd is npos and the whole content counts as the first line. A header
    // such as nimi;maa gives the semicolon, while nimi,maa or a single column gives the comma.
    const std::string first = content.substr(0, lineEnd);
    const unsigned char delimiter = first.find(';') != std::string::npos ? ';' : ',';
    csv_parser parser;
    // CSV_STRICT makes a misplaced quote an error instead of guessing at its meaning, and
    // CSV_STRICT_FINI does the same for a quoted field still open at the end of the text.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return CsvError{file, 0, {}, translate("Common", "muisti loppui")};
    csv_set_delim(&parser, delimiter);
    Parse p;
    const std::size_t done = csv_parse(&parser, content.data(), content.size(), onField, onRow, &p);
    // csv_parse stops short of the full size on an error, and then csv_fini is not called.
    // Otherwise csv_fini is needed: it delivers the last row when the text does not end in a line
    // break, and reports an unclosed quote.
    const bool failed = done != content.size() || csv_fini(&parser, onField, onRow, &p) != 0;
    // Runs before either outcome is returned, so the parser's buffer is released on failure too.
    csv_free(&parser);
    if (failed) {
        // The rows read so far tell where the fault is.
        return CsvError{file,
                        static_cast<int>(p.rows.size()) + 1,
                        {},
                        translate("WorldCsv",
                                  "lainausmerkit eivät ole pareittain (lainausmerkki tekstin "
                                  "sisällä kirjoitetaan kahdesti)")};
    }
    // Everything after this may use rows[0] without checking, because a table without a header
    // does not get past here.
    if (p.rows.empty()) return CsvError{file, 1, {}, translate("WorldCsv", "otsikkorivi puuttuu")};
    table = {file, std::move(p.rows)};
    return std::nullopt;
}

// The cells of one data row by column name.
class RowCells {
  public:
    // Holds references only, so the table and the index must outlive it. The index must come from
    // a readHeader call that succeeded, since cell() looks columns up with at(), which throws for
    // a name it does not have.
    RowCells(const Table& table, const std::map<std::string, std::size_t>& index, int row)
        : table_(table), index_(index), row_(row) {}
    int row() const { return row_; }  // the spreadsheet's row number
    const std::string& file() const { return table_.file; }
    std::string cell(const std::string& column) const {
        // Rows are numbered from 1 with the header as row 1, so row 2, the first data row, is
        // rows[1].
        const auto& cells = table_.rows[static_cast<std::size_t>(row_ - 1)];
        const std::size_t at = index_.at(column);
        // A row may be shorter than the header; its lacking cells read as empty and are then
        // judged like any other empty cell. Cells beyond the header's last column are not looked
        // at.
        std::string value = at < cells.size() ? cells[at] : std::string();
        return value;
    }
    CsvError error(const std::string& column, std::string problem) const {
        return {table_.file, row_, column, std::move(problem)};
    }

  private:
    const Table& table_;
    const std::map<std::string, std::size_t>& index_;
    int row_;
};

// An empty value gets words of its own, as a pair of quotes with nothing between them would be
// easy to miss in a message.
std::string expectedFound(const std::string& expected, const std::string& value) {
    return withArgs(
        translate("WorldCsv", "odotettiin %1, löytyi %2"),
        {expected, value.empty() ? translate("WorldCsv", "tyhjä solu") : inQuotes(value)});
}

// Strips spaces only, not tabs or line breaks. For two spaces, "a b" and one space, a is 2 and the
// last non-space is 4, so 4 - 2 + 1 = 3 characters are kept.
std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A number as a spreadsheet writes it: a full stop or a decimal comma, no grouping.
bool parseNumber(const std::string& cell, double& out) {
    std::string s = trimmed(cell);
    // The comma is always a decimal mark, so 12,5 is 12.5 and 1,000 is one, not a thousand. A
    // number with both marks, such as 1.000,5, becomes 1.000.5 and fails below.
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s.front() == '+') return false;
    // std::from_chars ignores the program's locale, and the fixed format leaves out exponents: in
    // 1e3 it stops at the e.
    const auto [end, error] =
        std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::fixed);
    // The whole cell must have been used up, which rejects 1 000 and 5 km. from_chars also accepts
    // words such as inf and nan, so the value must be finite as well.
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::string rangeText(ValueRange r) {
    return withArgs(translate("Common", "luku väliltä %1–%2"),
                    {formatNumber(r.lo), formatNumber(r.hi)});
}

// Checks one cell and stores it in the field, which stays as it was when an error is returned. The
// variant's type decides the rules: text need only pass textProblem, everything else must be a
// number within `range`, both ends included.
std::optional<CsvError> readCell(const RowCells& row, const std::string& column, Field field,
                                 ValueRange range) {
    const std::string cell = row.cell(column);
    if (auto* text = std::get_if<std::string*>(&field)) {
        if (std::string problem = textProblem(cell); !problem.empty())
            return row.error(column, problem);
        **text = cell;
        return std::nullopt;
    }
    double value = 0;
    const bool whole = std::holds_alternative<int*>(field);
    // What the column takes: the number of its kind, within its range when it has one.
    const bool ranged = range.lo != kAnyValue.lo || range.hi != kAnyValue.hi;
    const std::string expected =
        whole ? (ranged ? withArgs(translate("WorldCsv", "kokonaisluku väliltä %1–%2"),
                                   {formatNumber(range.lo), formatNumber(range.hi)})
                        : translate("Common", "kokonaisluku"))
              : (ranged ? rangeText(range) : translate("WorldCsv", "luku"));
    // parseNumber comes first because it fills `value`, which the other tests need. A whole number
    // may be written with zero decimals: 3,0 passes for an int, 3,5 does not.
    if (!parseNumber(cell, value) || (whole && value != std::floor(value)) || value < range.lo ||
        value > range.hi)
        return row.error(column, expectedFound(expected, cell));
    struct Store {
        double v;
        void operator()(std::string*) const {}
        // The column's range must lie within what an int can hold, since converting a larger
        // double to int is undefined.
        void operator()(int* f) const { *f = static_cast<int>(v); }
        void operator()(Currency* f) const { *f = Currency(v); }
        void operator()(float* f) const { *f = static_cast<float>(v); }
        void operator()(double* f) const { *f = v; }
        // Nothing is stored here, because the text is wanted rather than the double; it follows
        // after the visit.
        void operator()(NumericText) const {}
    };
    std::visit(Store{value}, field);
    if (auto* t = std::get_if<NumericText>(&field)) {
        // Keeps the digits as typed and changes only the decimal mark: 4,30 is stored as 4.30,
        // where a round trip through double could drop the zero.
        std::string s = trimmed(cell);
        std::replace(s.begin(), s.end(), ',', '.');
        *t->text = s;
    }
    return std::nullopt;
}

// Checks the header of `table` against the columns it must have, in any order; every column
// must be there once and no other.
std::optional<CsvError> readHeader(const Table& table, const std::vector<std::string>& names,
                                   std::map<std::string, std::size_t>& index) {
    // Fills `index` with the position of each column, which must be empty on entry or old names
    // would count as duplicates. Unknown and repeated names are reported from left to right before
    // any lacking one.
    const std::vector<std::string>& head = table.rows[0];
    for (std::size_t i = 0; i < head.size(); ++i) {
        // Headings are trimmed, unlike text cells, so a stray space around a name does no harm.
        const std::string name = trimmed(head[i]);
        if (std::find(names.begin(), names.end(), name) == names.end())
            return CsvError{table.file, 1, name,
                            translate("WorldCsv",
                                      "tuntematon sarake (sarakkeiden nimet ovat "
                                      "vientitiedoston otsikkorivin nimet)")};
        // emplace refuses a key it already holds, which is how a column given twice shows up.
        if (!index.emplace(name, i).second)
            return CsvError{table.file, 1, name, translate("WorldCsv", "sarake on kahdesti")};
    }
    for (const std::string& name : names)
        if (!index.count(name))
            return CsvError{table.file, 1, name, translate("WorldCsv", "sarake puuttuu")};
    return std::nullopt;
}

// Builds the header names a file must have: `first`, then the table's columns, then `last`. The
// by-value `first` doubles as the result.
template <typename Row>
std::vector<std::string> namesOf(const std::vector<Column<Row>>& columns,
                                 std::vector<std::string> first = {},
                                 std::vector<std::string> last = {}) {
    for (const Column<Row>& c : columns)
        first.push_back(c.name);
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

template <typename Row>
std::optional<CsvError> readColumns(const RowCells& cells, const std::vector<Column<Row>>& columns,
                                    Row& row) {
    // Stops at the first bad cell, with the fields before it already overwritten. The row must
    // therefore belong to a world that can be thrown away.
    for (const Column<Row>& c : columns)
        if (auto error = readCell(cells, c.name, c.field(row), c.range)) return error;
    return std::nullopt;
}

// For cells that steer the import instead of filling a field. `out` changes only on success, and
// lo and hi are both allowed values. Some callers use the returned error merely as a sign of
// failure and word their own.
std::optional<CsvError> wholeCell(const RowCells& row, const std::string& column, int& out, int lo,
                                  int hi) {
    int value = 0;
    if (auto error = readCell(row, column, Field(&value), ValueRange{double(lo), double(hi)}))
        return error;
    out = value;
    return std::nullopt;
}

// Fills the world it is given directly and may leave it half changed after an error, so it must be
// run on a copy. Each instance is meant for a single run.
class Importer {
  public:
    explicit Importer(World& w) : w_(w) {}

    std::optional<CsvError> run(const std::map<std::string, Table>& tables) {
        // The order matters. teams() sets the team count and teamRows_, and rules() sets the next
        // driver serial; drivers() relies on all three. Tracks and history depend on none of them.
        if (auto e = teams(tables.at(kTeamsFile))) return e;
        if (auto e = rules(tables.at(kRulesFile))) return e;
        if (auto e = drivers(tables.at(kDriversFile))) return e;
        if (auto e = tracks(tables.at(kTracksFile))) return e;
        return history(tables.at(kHistoryFile));
    }

  private:
    std::optional<CsvError> teams(const Table& t) {
        std::map<std::string, std::size_t> index;
        if (auto e = readHeader(t, namesOf(teamColumns()), index)) return e;
        // The header is not a team. The limit is checked before any row is read, because the row's
        // position is used directly as an index into w_.team.
        const int count = static_cast<int>(t.rows.size()) - 1;
        if (count < 1 || count > kTeamRows)
            return CsvError{t.file,
                            0,
                            {},
                            withArgs(translate("WorldCsv", "talleja on %1; niitä saa olla 1–%2"),
                                     {num(count), num(kTeamRows)})};
        std::map<std::string, int> names;
        for (int team = 1; team <= count; ++team) {
            // Team 1 stands on row 2, so a team's number is always its row minus one; drivers()
            // relies on this to get from a name to a team.
            const RowCells row(t, index, team + 1);
            if (auto e = readColumns(row, teamColumns(), w_.team[team])) return e;
            const std::string& name = w_.team[team].name;
            if (name.empty())
                return row.error("nimi", translate("WorldCsv", "tallin nimi puuttuu"));
            // Drivers refer to their team by name, so two teams may not share one. When the name
            // is taken, emplace returns the earlier entry, whose value is the row to mention.
            if (auto [at, fresh] = names.emplace(name, team + 1); !fresh)
                return row.error("nimi",
                                 withArgs(translate("WorldCsv",
                                                    "tallin nimi %1 on jo rivillä %2; nimien pitää "
                                                    "olla eri"),
                                          {inQuotes(name), num(at->second)}));
        }
        // Set only after all rows have passed; drivers() sizes its seat table from this count.
        w_.session.teamCount = count;
        teamRows_ = std::move(names);
        return std::nullopt;
    }

    std::optional<CsvError> rules(const Table& t) {
        // Built by hand because these values belong to the session and the rules, not to a row
        // type with a column table.
        std::vector<std::string> names{kNextSerial};
        for (int g = 1; g <= kRuledGadgets; ++g)
            names.push_back(kGadgetColumns[g]);
        std::map<std::string, std::size_t> index;
        if (auto e = readHeader(t, names, index)) return e;
        // Two rows in all: the header and the one row of values.
        if (t.rows.size() != 2)
            return CsvError{t.file,
                            0,
                            {},
                            translate("WorldCsv",
                                      "tiedostossa pitää olla otsikkorivin lisäksi "
                                      "yksi rivi")};
        const RowCells row(t, index, 2);
        // Has to be in place before drivers() runs, which compares every driver's serial with it.
        if (auto e = readCell(row, kNextSerial, Field(&w_.session.nextDriverSerial), kSerial))
            return e;
        for (int g = 1; g <= kRuledGadgets; ++g)
            if (auto e = readCell(row, kGadgetColumns[g], Field(&w_.rules.gadgetAllowed[g]),
                                  kGadgetRuling))
                return e;
        return std::nullopt;
    }

    // Rows may come in any order, since team and seat decide where a driver goes. Every seat of
    // every team must be filled exactly once.
    std::optional<CsvError> drivers(const Table& t) {
        std::map<std::string, std::size_t> index;
        if (auto e = readHeader(t, namesOf(driverColumns(), {kDriverTeam, kDriverSeat}), index))
            return e;
        const int teams = w_.session.teamCount;
        // Holds the file row that took each seat, with 0 for a free one. Drivers are numbered from
        // 1, hence the extra element.
        std::vector<int> seatRow(static_cast<std::size_t>(4 * teams + 1), 0);
        std::map<int, int> serials;
        for (int r = 2; r <= static_cast<int>(t.rows.size()); ++r) {
            const RowCells row(t, index, r);
            const std::string team = row.cell(kDriverTeam);
            // An exact match on the untrimmed cell, so the name must be spelled just as in the
            // teams file.
            const auto found = teamRows_.find(team);
            if (found == teamRows_.end())
                return row.error(kDriverTeam,
                                 withArgs(translate("WorldCsv", "tallia %1 ei ole tiedostossa %2"),
                                          {inQuotes(team), kTeamsFile}));
            int seat = 0;
            // The error from wholeCell is replaced by one that says what a seat is.
            if (auto e = wholeCell(row, kDriverSeat, seat, 1, 4))
                return row.error(kDriverSeat,
                                 expectedFound(translate("WorldCsv",
                                                         "paikka 1–4 (tallilla on neljä "
                                                         "kuljettajapaikkaa)"),
                                               row.cell(kDriverSeat)));
            // Four drivers per team, one team after another. found->second is the team's row, so
            // the team number is one less: team 3 on row 4 with seat 2 gives 4 * 3 - 4 + 2 = 10.
            const int d = 4 * (found->second - 1) - 4 + seat;
            if (seatRow[static_cast<std::size_t>(d)] != 0)
                return row.error(
                    kDriverSeat,
                    withArgs(
                        translate("WorldCsv", "tallin %1 paikka %2 on jo rivillä %3"),
                        {inQuotes(team), num(seat), num(seatRow[static_cast<std::size_t>(d)])}));
            // Marked only after the check above, and before the driver's own columns are read.
            seatRow[static_cast<std::size_t>(d)] = r;
            Driver& driver = w_.driver[d];
            if (auto e = readColumns(row, driverColumns(), driver)) return e;
            // Serial 0 is exempt, so several rows may carry it; any other serial may appear once
            // in the file.
            if (driver.serial != 0) {
                if (auto [at, fresh] = serials.emplace(driver.serial, r); !fresh)
                    return row.error(
                        "sarjanumero",
                        withArgs(translate("WorldCsv", "sarjanumero %1 on jo rivillä %2"),
                                 {num(driver.serial), num(at->second)}));
            }
            // Keeps the next serial above every serial in use. With a next serial of 50, a driver
            // may have 49 but not 50.
            if (driver.serial >= w_.session.nextDriverSerial)
                return row.error(
                    "sarjanumero",
                    withArgs(translate("WorldCsv",
                                       "sarjanumeron pitää olla pienempi kuin tiedoston %1 "
                                       "seuraava sarjanumero %2; löytyi %3"),
                             {kRulesFile, num(w_.session.nextDriverSerial), num(driver.serial)}));
        }
        // Duplicates were refused above, so a seat still at 0 here has no row at all. The error
        // has no row number, as there is no row to point at.
        for (int d = 1; d <= 4 * teams; ++d)
            if (seatRow[static_cast<std::size_t>(d)] == 0)
                return CsvError{
                    t.file,
                    0,
                    {},
                    withArgs(translate("WorldCsv",
                                       "tallin %1 paikka %2 puuttuu (tyhjälle paikalle rivi, "
                                       "jossa nimi on tyhjä)"),
                             {inQuotes(w_.team[(d + 3) / 4].name), num((d - 1) % 4 + 1)})};
        return std::nullopt;
    }

    std::optional<CsvError> tracks(const Table& t) {
        std::map<std::string, std::size_t> index;
        if (auto e =
                readHeader(t, namesOf(trackColumns(), {kTrackNumber}, {kRaceWeekColumn}), index))
            return e;
        const int count = static_cast<int>(t.rows.size()) - 1;
        // The number of tracks is fixed, unlike the number of teams, so both fewer and more rows
        // are refused.
        if (count != kTrackRows)
            return CsvError{t.file,
                            0,
                            {},
                            withArgs(translate("WorldCsv", "ratoja on %1; niitä pitää olla %2"),
                                     {num(count), num(kTrackRows)})};
        for (int r = 1; r <= kTrackRows; ++r) {
            const RowCells row(t, index, r + 1);
            int number = 0;
            // With r as both limits, the only number accepted is the row's own. This forces the
            // tracks into order, so r can index w_.track and w_.calendar directly.
            if (wholeCell(row, kTrackNumber, number, r, r))
                return row.error(kTrackNumber, expectedFound(withArgs(translate("WorldCsv",
                                                                                "rata %1 (radat "
                                                                                "järjestyksessä)"),
                                                                      {num(r)}),
                                                             row.cell(kTrackNumber)));
            if (auto e = readColumns(row, trackColumns(), w_.track[r])) return e;
            const std::string week = trimmed(row.cell(kRaceWeekColumn));
            // Only the first kRaceRows tracks have a calendar entry. The rest must leave the week
            // blank, and `continue` keeps them from indexing the calendar.
            if (r > kRaceRows) {
                if (!week.empty())
                    return row.error(
                        kRaceWeekColumn,
                        withArgs(translate("WorldCsv",
                                           "kilpailuja on %1; radoilla %2–%3 ei ole viikkoa"),
                                 {num(kRaceRows), num(kRaceRows + 1), num(kTrackRows)}));
                continue;
            }
            if (auto e = readCell(row, kRaceWeekColumn, Field(&w_.calendar[r].raceWeek), kRaceWeek))
                return e;
            // Weeks must rise strictly from race to race, so an equal week is refused too. The
            // previous entry already comes from this file, and the first race has nothing before
            // it to compare with.
            if (r > 1 && w_.calendar[r].raceWeek <= w_.calendar[r - 1].raceWeek)
                return row.error(
                    kRaceWeekColumn,
                    expectedFound(withArgs(translate("WorldCsv",
                                                     "myöhempi viikko kuin "
                                                     "edellisen kilpailun %1"),
                                           {formatNumber(w_.calendar[r - 1].raceWeek)}),
                                  week));
        }
        return std::nullopt;
    }

    // The order of the rows within a list is the order of its entries: the first row for a list
    // becomes entry 1, the next entry 2.
    std::optional<CsvError> history(const Table& t) {
        std::map<std::string, std::size_t> index;
        if (auto e =
                readHeader(t, {kHistoryList, kHistoryName, kHistoryValue, kHistorySerial}, index))
            return e;
        // Rows seen so far for each list, indexed by the list number used in the file.
        std::array<int, kHistoryLists + 1> rows{};
        int lastList = 1;
        for (int r = 2; r <= static_cast<int>(t.rows.size()); ++r) {
            const RowCells row(t, index, r);
            int b = 0;
            // The lower limit moves up with the lists already seen: after a row for list 3, a row
            // for list 2 is refused. Lists may be skipped, so one without entries needs no row.
            if (auto e = wholeCell(row, kHistoryList, b, lastList, kHistoryLists))
                return row.error(
                    kHistoryList,
                    expectedFound(
                        withArgs(translate("WorldCsv", "lista %1–%2 (listat järjestyksessä)"),
                                 {num(lastList), num(kHistoryLists)}),
                        row.cell(kHistoryList)));
            lastList = b;
            // The file numbers its lists separately from the indexes of w_.topTwenty, and
            // historyList translates. Counting and messages use b, access to the world uses l.
            const int l = historyList(b);
            TopTwentyList& list = w_.topTwenty[l];
            const int k = ++rows[static_cast<std::size_t>(b)];
            // Checked before anything is stored, so an extra row cannot write past the list's last
            // entry.
            if (k > kTopTwentyRows)
                return row.error(kHistoryList,
                                 withArgs(translate("WorldCsv", "listalla %1 on yli %2 riviä"),
                                          {num(b), num(kTopTwentyRows)}));
            if (auto e = readCell(row, kHistoryName, Field(&list.name[k]), kAnyValue)) return e;
            // An empty name marks the end of a list on export, so one in the middle would hide the
            // entries after it.
            if (list.name[k].empty())
                return row.error(kHistoryName, translate("WorldCsv", "nimi puuttuu"));
            // Points may have fractions and are read as floats, matching the way the export writes
            // them. The other lists hold counts, where a fraction is refused.
            const bool points = l == kDriverPoints || l == kTeamPoints;
            if (points) {
                float value = 0;
                if (auto e = readCell(row, kHistoryValue, Field(&value), kCount)) return e;
                list.value[k] = value;
            } else {
                int value = 0;
                if (auto e = readCell(row, kHistoryValue, Field(&value), kCount)) return e;
                list.value[k] = value;
            }
            // Only lists of drivers identify their entries by serial. On a team list the cell must
            // be blank, apart from spaces.
            if (TopTwenty::isDriverList(l)) {
                if (auto e = readCell(row, kHistorySerial, Field(&list.serial[k]), kSerial))
                    return e;
            } else if (!trimmed(row.cell(kHistorySerial)).empty()) {
                return row.error(kHistorySerial,
                                 translate("WorldCsv", "tallien listoilla ei ole sarjanumeroa"));
            }
        }
        return std::nullopt;
    }

    // Not owned; the caller decides whether the filled world is kept.
    World& w_;
    // Team name to its row in the teams file, not to its team number; empty until teams() has
    // succeeded.
    std::map<std::string, int> teamRows_;
};

}  // namespace

// The set of files an import requires. The folder reader, the text import and the table import all
// go by this list.
std::vector<std::string> worldCsvFileNames() {
    return {kTeamsFile, kDriversFile, kTracksFile, kRulesFile, kHistoryFile};
}

// Row 0 marks a fault of the file as a whole, and an empty column a fault of the row, so the
// message names only the places that are known.
std::string CsvError::message() const {
    if (row == 0)
        return withArgs(translate("WorldCsv", "Tiedosto %1: %2."), {inQuotes(file), problem});
    if (column.empty())
        return withArgs(translate("WorldCsv", "Tiedosto %1, rivi %2: %3."),
                        {inQuotes(file), num(row), problem});
    return withArgs(translate("WorldCsv", "Tiedosto %1, rivi %2, sarake %3: %4."),
                    {inQuotes(file), num(row), inQuotes(column), problem});
}

// Writes the files in the order of worldCsvFileNames, with commas and no byte order mark. Only the
// first teamCount teams and their drivers are included.
std::vector<std::pair<std::string, std::string>> exportWorldCsv(const World& world) {
    std::vector<std::pair<std::string, std::string>> files;
    const int teams = world.session.teamCount;
    {
        CsvWriter out;
        header(out, teamColumns());
        out.endRow();
        for (int t = 1; t <= teams; ++t) {
            cells(out, teamColumns(), world.team[t]);
            out.endRow();
        }
        files.emplace_back(kTeamsFile, out.take());
    }
    {
        CsvWriter out;
        out.text(kDriverTeam);
        out.text(kDriverSeat);
        header(out, driverColumns());
        out.endRow();
        // Goes by driver number, which yields each team's four seats in turn; drivers 5 to 8 are
        // seats 1 to 4 of team 2. Seats with an empty name are written too, since the import
        // demands a row for each.
        for (int d = 1; d <= 4 * teams; ++d) {
            out.text(world.team[(d + 3) / 4].name);
            out.cell(num((d - 1) % 4 + 1));
            cells(out, driverColumns(), world.driver[d]);
            out.endRow();
        }
        files.emplace_back(kDriversFile, out.take());
    }
    {
        CsvWriter out;
        out.text(kTrackNumber);
        header(out, trackColumns());
        out.text(kRaceWeekColumn);
        out.endRow();
        for (int r = 1; r <= kTrackRows; ++r) {
            out.cell(num(r));
            cells(out, trackColumns(), world.track[r]);
            // Tracks without a race still get an empty cell, so that the row has as many cells as
            // the header, and the calendar is not read for them.
            out.cell(r <= kRaceRows ? formatNumber(world.calendar[r].raceWeek) : std::string());
            out.endRow();
        }
        files.emplace_back(kTracksFile, out.take());
    }
    {
        CsvWriter out;
        out.text(kNextSerial);
        for (int g = 1; g <= kRuledGadgets; ++g)
            out.text(kGadgetColumns[g]);
        out.endRow();
        out.cell(num(world.session.nextDriverSerial));
        for (int g = 1; g <= kRuledGadgets; ++g)
            out.cell(num(world.rules.gadgetAllowed[g]));
        out.endRow();
        files.emplace_back(kRulesFile, out.take());
    }
    {
        CsvWriter out;
        for (const char* name : {kHistoryList, kHistoryName, kHistoryValue, kHistorySerial})
            out.text(name);
        out.endRow();
        for (int b = 1; b <= kHistoryLists; ++b) {
            const int l = historyList(b);
            const TopTwentyList& list = world.topTwenty[l];
            const bool points = l == kDriverPoints || l == kTeamPoints;
            // The first empty name ends the list, so a short or empty list takes only as many rows
            // as it has entries.
            for (int k = 1; k <= kTopTwentyRows && !list.name[k].empty(); ++k) {
                out.cell(num(b));
                out.text(list.name[k]);
                // The casts follow the two ways the import reads this column: as a float for
                // points, as a whole number for the rest.
                out.cell(points ? singleText(static_cast<float>(list.value[k]))
                                : num(static_cast<int>(list.value[k])));
                out.cell(TopTwenty::isDriverList(l) ? num(list.serial[k]) : std::string());
                out.endRow();
            }
        }
        files.emplace_back(kHistoryFile, out.take());
    }
    return files;
}

// Splits all files before reading any values, so a lacking file or a broken quote is reported
// ahead of any bad cell. Files with other names are ignored, and of two with the same name the
// first counts.
std::optional<CsvError> importWorldCsv(
    const std::vector<std::pair<std::string, std::string>>& files, World& world) {
    std::map<std::string, Table> tables;
    for (const std::string& name : worldCsvFileNames()) {
        const auto found = std::find_if(files.begin(), files.end(),
                                        [&](const auto& f) { return f.first == name; });
        if (found == files.end())
            return CsvError{name, 0, {}, translate("WorldCsv", "tiedosto puuttuu")};
        Table table;
        if (auto error = parseCsv(name, found->second, table)) return error;
        tables.emplace(name, std::move(table));
    }
    // A copy rather than an empty world: what the CSV files do not hold is carried over, and a
    // failed import leaves the caller's world untouched.
    World fresh = world;
    if (auto error = Importer(fresh).run(tables)) return error;
    world = std::move(fresh);
    return std::nullopt;
}

// Goes through the CSV text on purpose, so the cells are spelled exactly as in the exported files.
// The first row of each table is its header.
std::vector<CsvTable> worldTables(const World& world) {
    std::vector<CsvTable> tables;
    for (const auto& [name, content] : exportWorldCsv(world)) {
        Table table;
        parseCsv(name, content, table);  // the export always reads back
        tables.push_back({name, std::move(table.rows)});
    }
    return tables;
}

// The counterpart of worldTables. The rows do not pass through parseCsv, so a row of empty cells
// is not dropped here and is read as data.
std::optional<CsvError> tablesToWorld(const std::vector<CsvTable>& tables, World& world) {
    std::map<std::string, Table> byName;
    // A later table with the same file name replaces an earlier one.
    for (const CsvTable& t : tables)
        byName[t.file] = {t.file, t.rows};
    for (const std::string& name : worldCsvFileNames())
        if (!byName.count(name) || byName[name].rows.empty())
            return CsvError{name, 0, {}, translate("WorldCsv", "tiedosto puuttuu")};
    World fresh = world;
    if (auto error = Importer(fresh).run(byName)) return error;
    world = std::move(fresh);
    return std::nullopt;
}

// Reads all files into memory before the world is touched. A file that cannot be read is reported
// with its full path, whereas errors in the contents carry the bare file name.
std::optional<CsvError> importWorldCsvFolder(const std::filesystem::path& folder, World& world) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : worldCsvFileNames()) {
        std::string content;
        int error = 0;
        if (!readWholeFile(folder / name, content, &error))
            return CsvError{(folder / name).string(),
                            0,
                            {},
                            withArgs(translate("WorldCsv", "tiedostoa ei voi lukea: %1"),
                                     {fileErrorReason(error, false)})};
        files.emplace_back(name, std::move(content));
    }
    return importWorldCsv(files, world);
}

// Returns nothing on success and the message to show on failure. A folder that already exists is
// no error.
std::optional<std::string> writeWorldCsvFolder(
    const std::filesystem::path& folder,
    const std::vector<std::pair<std::string, std::string>>& files) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return withArgs(translate("Common", "Kansiota %1 ei voitu luoda: %2."),
                        {inQuotes(folder.string()), fileErrorReason(error.value())});
    // Files are written one by one and the first failure ends the loop, so those before it have
    // already been written by then.
    for (const auto& [name, content] : files)
        if (auto failure = writeFileAtomically(folder / name, content)) return failure;
    return std::nullopt;
}

}  // namespace kisapomo
