/*
 * Writes and reads the career file's text, a run of items whose order in careerText and
 * writeSeason has to match parseAll step by step. At a season's end prepareCareer copies what is
 * needed out of the world, and writePreparedCareer then merges it with the seasons on disk. For
 * the career page readCareer finds the file and parseCareer drops the seasons the world has not
 * finished. Both ways rest on parseAll, which gives the whole list or nothing.
 */
#include "stats/career_file.h"

#include <algorithm>
#include <system_error>

#include "stats/side_files.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "Kisapomon ura";
constexpr int kVersion = 1;
// As many seasons as the years a game can reach.
constexpr int kMaxSeasons = static_cast<int>(kYear.hi - kYear.lo) + 1;

// The number of managers is not written with the season: parseAll takes it from the file's head,
// so s.managerCount has to equal the owner's. Positions have to be known too, as an unset figure
// is written as 0 and parseAll takes a position only from 1 up.
void writeSeason(ItemWriter& out, const CareerSeason& s) {
    out.integer(s.year).text(s.champion).text(s.championTeam);
    for (int m = 1; m <= s.managerCount; ++m) {
        const CareerTeamSeason& t = s.manager[m];
        out.text(t.team)
            .integer(t.position.value_or(0))
            .integer(t.points.value_or(0))
            .integer(t.wins.value_or(0))
            .integer(t.poles.value_or(0))
            .currency(t.money.value_or(Currency{}))
            .currency(t.carLevel.value_or(Currency{}));
    }
    out.endRecord();
}

// The whole text, or nothing when it is damaged or another game's.
std::optional<std::vector<CareerSeason>> parseAll(const std::string& content,
                                                  const CareerOwner& owner) {
    ItemReader in(content, kCareerFile);
    std::string magic;
    int version = 0;
    in.text(magic, "tiedoston tunniste");
    if (in.ok() && magic != kMagic) in.fail("tiedoston tunniste", "löytyi \"" + magic + "\"");
    // With both bounds at kVersion a file of any other version counts as damaged.
    in.integer(version, kVersion, kVersion, "tiedoston versio");
    CareerOwner file;
    in.integer(file.startYear, static_cast<int>(kYear.lo), static_cast<int>(kYear.hi),
               "aloitusvuosi");
    in.integer(file.managerCount, 1, kManagerRows, "managerien määrä");
    for (int m = 1; in.ok() && m <= file.managerCount; ++m)
        in.text(file.name[m], "managerin nimi");
    int count = 0;
    in.count(count, kMaxSeasons, "kausien määrä");
    std::vector<CareerSeason> seasons;
    for (int i = 0; in.ok() && i < count; ++i) {
        CareerSeason s;
        // Years must rise but may skip: with a start in 1998 the first season may be 1998 or
        // later, and after one of 2000 the next has to be at least 2001. A repeated year fails the
        // whole file.
        const int after = seasons.empty() ? file.startYear - 1 : seasons.back().year;
        // Each season after the one before, within the years a game can reach; both bounds
        // stay far inside an int.
        in.integer(s.year, after + 1, static_cast<int>(kYear.hi), "kausi");
        in.text(s.champion, "mestari");
        in.text(s.championTeam, "mestarin talli");
        s.managerCount = file.managerCount;
        for (int m = 1; in.ok() && m <= s.managerCount; ++m) {
            CareerTeamSeason& t = s.manager[m];
            int position = 0, points = 0, wins = 0, poles = 0;
            Currency money, level;
            in.text(t.team, "talli");
            in.integer(position, 1, kTeamRows, "sijoitus");
            in.integer(points, static_cast<int>(kCount.lo), static_cast<int>(kCount.hi), "pisteet");
            in.integer(wins, 0, kRaceRows, "voitot");
            in.integer(poles, 0, kRaceRows, "paalut");
            in.currency(money, kEuros.lo, kEuros.hi, "rahat");
            in.currency(level, kCarLevel.lo, kCarLevel.hi, "autotaso");
            t.position = position;
            t.points = points;
            t.wins = wins;
            t.poles = poles;
            t.money = money;
            t.carLevel = level;
        }
        // A season cut short by a bad item is added too, but the check after the loop then
        // discards the whole list.
        seasons.push_back(s);
    }
    in.finish();
    // The comparison covers the start year, the manager count and every name row; rows past the
    // count stay empty on both sides.
    if (!in.ok() || !(file == owner)) return std::nullopt;
    return seasons;
}

}  // namespace

std::string careerText(const std::vector<CareerSeason>& seasons, const CareerOwner& owner) {
    ItemWriter out;
    out.text(kMagic).integer(kVersion).endRecord();
    out.integer(owner.startYear).integer(owner.managerCount);
    for (int m = 1; m <= owner.managerCount; ++m)
        out.text(owner.name[m]);
    out.endRecord();
    out.integer(static_cast<std::int64_t>(seasons.size())).endRecord();
    for (const CareerSeason& s : seasons)
        writeSeason(out, s);
    return out.take();
}

std::vector<CareerSeason> parseCareer(const std::string& content, const CareerOwner& owner,
                                      int lastYear) {
    auto seasons = parseAll(content, owner);
    if (!seasons) return {};
    // Only the returned list is cut, not the file: with seasons up to 2003 on disk and lastYear
    // 2000, those of 2001 to 2003 are left out here.
    std::erase_if(*seasons, [lastYear](const CareerSeason& s) { return s.year > lastYear; });
    return *seasons;
}

std::vector<CareerSeason> readCareer(const World& w, const fs::path& saveRoot) {
    const auto folder = sideFileFolder(w, saveRoot);
    if (!folder) return {};
    std::string content;
    if (!readWholeFile(*folder / kCareerFile, content)) return {};
    return parseCareer(content, careerOwner(w), lastFinishedYear(w));
}

// Has to run while the world still stands at the season's end. The result holds its own copies, so
// the world may move on before the writing.
std::optional<PreparedCareer> prepareCareer(const World& w, const fs::path& saveRoot) {
    const auto folder = sideFileFolder(w, saveRoot);
    if (!folder || careerManagerCount(w) == 0) return std::nullopt;
    return PreparedCareer{*folder, endingSeason(w), careerOwner(w)};
}

std::optional<std::string> writePreparedCareer(const PreparedCareer& career) {
    // The error is dropped because a folder that could not be made also makes the write below
    // fail, and that result is returned.
    std::error_code ignored;
    fs::create_directories(career.folder, ignored);
    const fs::path path = career.folder / kCareerFile;
    std::vector<CareerSeason> seasons;
    std::string content;
    if (readWholeFile(path, content))
        seasons = parseAll(content, career.owner).value_or(std::vector<CareerSeason>{});
    const int year = career.season.year;
    // Erasing this year and later keeps the rising order parseAll demands and lets a replayed
    // season replace its old self: a file of 1998 to 2002 that receives 2000 ends as 1998, 1999,
    // 2000.
    std::erase_if(seasons, [year](const CareerSeason& s) { return s.year >= year; });
    seasons.push_back(career.season);
    return writeFileAtomically(path, careerText(seasons, career.owner));
}

}  // namespace kisapomo
