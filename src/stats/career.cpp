#include "stats/career.h"

#include <algorithm>
#include <system_error>

#include "saves/save_slots.h"
#include "stats/information.h"
#include "stats/season_history.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/number_format.h"
#include "world/text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "Kisapomon ura";
constexpr int kVersion = 1;
// As many seasons as the years a game can reach.
constexpr int kMaxSeasons = static_cast<int>(kYear.hi - kYear.lo) + 1;
constexpr int kCarLevels = 8;

int managerCount(const World& w) {
    return std::clamp(w.session.managerCount, 0, kManagerRows);
}

// Where the game's files go: its slot's folder, or slot 9's for a game not saved yet.
bool hasFolder(const World& w, const fs::path& saveRoot) {
    const int slot = w.session.saveSlot;
    return !saveRoot.empty() && w.gameRunning() &&
           ((slot >= 1 && slot <= kScannedSlots) || slot == kUnsavedSlot);
}

int driversChampion(const World& w) {
    int best = 0;
    for (int d = 1; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty() && w.driver[d].seasonPoints > 0 &&
            (best == 0 || w.driver[d].seasonPoints > w.driver[best].seasonPoints))
            best = d;
    return best;
}

int constructorsPositionOf(const World& w, int t) {
    int position = 1;
    for (int u = 1; u <= std::clamp(w.session.teamCount, 0, kTeamRows); ++u)
        if (u != t && (w.team[u].seasonPoints > w.team[t].seasonPoints ||
                       (w.team[u].seasonPoints == w.team[t].seasonPoints && u < t)))
            ++position;
    return position;
}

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
        // Each season after the one before, within the years a game can reach; both bounds
        // stay far inside an int.
        const int after = seasons.empty() ? file.startYear - 1 : seasons.back().year;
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
        seasons.push_back(s);
    }
    in.finish();
    if (!in.ok() || !(file == owner)) return std::nullopt;
    return seasons;
}

std::string figure(const std::optional<int>& value) {
    return value ? std::to_string(*value) : kUnknownFigure;
}

std::string millions(const std::optional<Currency>& euros) {
    return euros ? twoDecimals(static_cast<double>(*euros) / 1e6) : kUnknownFigure;
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? kUnknownFigure : text;
}

// A season the file does not hold, as far as its archives tell: the champion heads the drivers'
// archive, a manager's team (by its name now) has its position and points in the teams' one.
std::optional<CareerSeason> archivedSeason(const World& w, const fs::path& saveRoot, int year) {
    const SeasonArchive archive = readSeasonArchive(w, saveRoot, year);
    if (!archive.drivers.problem.empty() && !archive.teams.problem.empty()) return std::nullopt;
    CareerSeason s;
    s.year = year;
    if (!archive.drivers.records.empty()) s.champion = archive.drivers.records.front().name;
    s.managerCount = managerCount(w);
    for (int m = 1; m <= s.managerCount; ++m) {
        CareerTeamSeason& t = s.manager[m];
        t.team = w.team[w.manager[m].team].name;
        const auto& teams = archive.teams.records;
        for (std::size_t i = 0; i < teams.size(); ++i) {
            if (teams[i].name != t.team) continue;
            t.position = static_cast<int>(i) + 1;
            int points = 0;
            for (int r = 1; r <= kRaceRows; ++r)
                points += teams[i].racePoints[r];
            t.points = points;
            break;
        }
    }
    return s;
}

}  // namespace

CareerOwner careerOwner(const World& w) {
    CareerOwner owner;
    owner.startYear = w.session.startYear;
    owner.managerCount = managerCount(w);
    for (int m = 1; m <= owner.managerCount; ++m)
        owner.name[m] = w.team[w.manager[m].team].bossName;
    return owner;
}

int lastFinishedYear(const World& w) {
    return w.session.week >= 53 ? w.session.year : w.session.year - 1;
}

CareerSeason endingSeason(const World& w) {
    CareerSeason s;
    s.year = w.session.year;
    if (const int d = driversChampion(w); d > 0) {
        s.champion = w.driver[d].name;
        if (teamOfDriver(d) <= kTeamRows) s.championTeam = w.team[teamOfDriver(d)].name;
    }
    s.managerCount = managerCount(w);
    for (int m = 1; m <= s.managerCount; ++m) {
        const int team = w.manager[m].team;
        const Team& t = w.team[team];
        CareerTeamSeason& c = s.manager[m];
        c.team = t.name;
        c.position = constructorsPositionOf(w, team);
        c.points = t.seasonPoints;
        c.wins = t.seasonWins;
        c.poles = t.seasonPoles;
        c.money = t.money;
        c.carLevel = Currency::fromRaw(carLevelSum(t).raw() / kCarLevels);
    }
    return s;
}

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
    std::erase_if(*seasons, [lastYear](const CareerSeason& s) { return s.year > lastYear; });
    return *seasons;
}

std::vector<CareerSeason> readCareer(const World& w, const fs::path& saveRoot) {
    if (!hasFolder(w, saveRoot)) return {};
    std::string content;
    if (!readWholeFile(slotFolder(saveRoot, w.session.saveSlot) / kCareerFile, content)) return {};
    return parseCareer(content, careerOwner(w), lastFinishedYear(w));
}

std::optional<PreparedCareer> prepareCareer(const World& w, const fs::path& saveRoot) {
    if (!hasFolder(w, saveRoot) || managerCount(w) == 0) return std::nullopt;
    return PreparedCareer{slotFolder(saveRoot, w.session.saveSlot), endingSeason(w),
                          careerOwner(w)};
}

std::optional<std::string> writePreparedCareer(const PreparedCareer& career) {
    std::error_code ignored;
    fs::create_directories(career.folder, ignored);
    const fs::path path = career.folder / kCareerFile;
    std::vector<CareerSeason> seasons;
    std::string content;
    if (readWholeFile(path, content))
        seasons = parseAll(content, career.owner).value_or(std::vector<CareerSeason>{});
    const int year = career.season.year;
    std::erase_if(seasons, [year](const CareerSeason& s) { return s.year >= year; });
    seasons.push_back(career.season);
    return writeFileAtomically(path, careerText(seasons, career.owner));
}

CareerTable careerTable(const World& w, const fs::path& saveRoot) {
    CareerTable table;
    const int managers = managerCount(w);
    table.headings = {translate("Career", "Kausi"), translate("Career", "Mestari"),
                      translate("Career", "Mestarin talli")};
    for (int m = 1; m <= managers; ++m) {
        // With two managers each one's columns start with his name above his team.
        const std::string who =
            managers > 1 ? w.team[w.manager[m].team].bossName + ": " : std::string();
        table.headings.push_back(who + translate("Career", "Talli"));
        for (Text heading : {KP_TEXT("Career", "Sija"), KP_TEXT("Career", "Pisteet"),
                             KP_TEXT("Career", "Voitot"), KP_TEXT("Career", "Paalut"),
                             KP_TEXT("Career", "Rahat (M€)"), KP_TEXT("Career", "Autotaso")})
            table.headings.push_back(translate(heading));
    }
    if (!w.gameRunning()) return table;

    const std::vector<CareerSeason> kept = readCareer(w, saveRoot);
    for (int year = w.session.startYear; year <= lastFinishedYear(w); ++year) {
        const auto held = std::find_if(kept.begin(), kept.end(),
                                       [year](const CareerSeason& s) { return s.year == year; });
        std::optional<CareerSeason> season;
        if (held != kept.end() && held->managerCount == managers) {
            season = *held;
        } else {
            season = archivedSeason(w, saveRoot, year);
        }
        if (season) table.seasons.push_back(*season);
    }

    Rows<int, kManagerRows> constructorTitles{}, driverTitles{};
    for (const CareerSeason& s : table.seasons) {
        std::vector<std::string> row = {std::to_string(s.year), orUnknown(s.champion),
                                        orUnknown(s.championTeam)};
        for (int m = 1; m <= managers; ++m) {
            const CareerTeamSeason& t = s.manager[m];
            if (t.position == 1) ++constructorTitles[m];
            if (!s.championTeam.empty() && s.championTeam == t.team) ++driverTitles[m];
            for (std::string cell : {orUnknown(t.team), figure(t.position), figure(t.points),
                                     figure(t.wins), figure(t.poles), millions(t.money),
                                     t.carLevel ? twoDecimals(*t.carLevel) : kUnknownFigure})
                row.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }
    // The titles won, each kind on a row of its own named at the left, the count in each
    // manager's "Sija" column (where a title shows as a 1), not among the teams' names.
    std::vector<std::string> constructors = {translate("Career", "Valmistajien mestaruudet"), "",
                                             ""},
                             drivers = {translate("Career", "Kuljettajien mestaruudet"), "", ""};
    for (int m = 1; m <= managers; ++m) {
        constructors.insert(constructors.end(), {"", std::to_string(constructorTitles[m])});
        drivers.insert(drivers.end(), {"", std::to_string(driverTitles[m])});
        constructors.resize(constructors.size() + 5);
        drivers.resize(drivers.size() + 5);
    }
    table.foot = {constructors, drivers};
    return table;
}

Chart careerChart(const World& w, const std::vector<CareerSeason>& seasons) {
    Chart c;
    c.title = translate("Career", "Ura kausi kaudelta");
    c.xTitle = translate("Career", "Kausi");
    const int first = w.session.startYear;
    const int last = std::max(lastFinishedYear(w), first);
    c.xMin = first;
    c.xMax = std::max(last, first + 1);
    c.xTicks = static_cast<int>(c.xMax - c.xMin) + 1;
    const int teams = std::max(std::clamp(w.session.teamCount, 0, kTeamRows), 2);
    c.axes = {{translate("Career", "Valmistajien sija"), true, 1, static_cast<double>(teams)},
              {translate("Career", "Pisteet"), false, 0, 0},
              {translate("Career", "Rahat (M€)"), false, 0, 0}};
    if (seasons.empty())
        c.note = translate("Career", "Yhtään kautta ei ole vielä pelattu loppuun.");
    for (int m = 1; m <= managerCount(w); ++m) {
        const std::string name = w.team[w.manager[m].team].name;
        // Each line a colour of its own (no team colour): a manager's three lines side by side.
        const bool own = m == w.session.currentManager;
        ChartLine position{withArgs(translate("Career", "%1: sija"), {name}), {}, own, 0, 0, 0};
        ChartLine points{withArgs(translate("Career", "%1: pisteet"), {name}), {}, own, 0, 1, 1};
        ChartLine money{withArgs(translate("Career", "%1: rahat (M€)"), {name}), {}, own, 0, 2, 2};
        for (const CareerSeason& s : seasons) {
            const CareerTeamSeason& t = s.manager[m];
            const double x = s.year;
            if (t.position) position.points.emplace_back(x, *t.position);
            if (t.points) points.points.emplace_back(x, *t.points);
            if (t.money) money.points.emplace_back(x, static_cast<double>(*t.money) / 1e6);
        }
        for (ChartLine* line : {&position, &points, &money})
            c.lines.push_back(std::move(*line));
    }
    return c;
}

}  // namespace kisapomo
