/*
 * Builds the career page's table: headings first, then a season for each finished year, then text
 * rows and title counts from those seasons. A year is taken from the career file if it is there,
 * otherwise archivedSeason pieces it together from the season archives. The same seasons go out in
 * the table as figures, so chart and rows agree. Headings, rows and foot share one layout of three
 * columns plus seven for each manager, and a change to one has to be made in all three.
 */
#include "stats/career_table.h"

#include <algorithm>

#include "stats/career_file.h"
#include "stats/information.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace fs = std::filesystem;

namespace {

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
    // One readable list is enough for a row; the season is given up only when both have a problem.
    if (!archive.drivers.problem.empty() && !archive.teams.problem.empty()) return std::nullopt;
    CareerSeason s;
    s.year = year;
    // championTeam stays empty here, so such a season adds nothing to the drivers' titles in
    // careerTable.
    if (!archive.drivers.records.empty()) s.champion = archive.drivers.records.front().name;
    s.managerCount = careerManagerCount(w);
    for (int m = 1; m <= s.managerCount; ++m) {
        CareerTeamSeason& t = s.manager[m];
        // The archive is searched by this name, so a team listed there under another name gets
        // neither position nor points.
        t.team = w.team[w.manager[m].team].name;
        const auto& teams = archive.teams.records;
        for (std::size_t i = 0; i < teams.size(); ++i) {
            if (teams[i].name != t.team) continue;
            // The place in the list is the position: the third record, index 2, gives 3. The
            // points are summed from the single races.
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

CareerTable careerTable(const World& w, const fs::path& saveRoot) {
    CareerTable table;
    const int managers = careerManagerCount(w);
    table.headings = {translate("Common", "Kausi"), translate("Common", "Mestari"),
                      translate("Career", "Mestarin talli")};
    for (int m = 1; m <= managers; ++m) {
        // With two managers each one's columns start with his name above his team.
        const std::string who =
            managers > 1 ? w.team[w.manager[m].team].bossName + ": " : std::string();
        table.headings.push_back(who + translate("Common", "Talli"));
        for (Text heading : {KP_TEXT("Common", "Sija"), KP_TEXT("Common", "Pisteet"),
                             KP_TEXT("Career", "Voitot"), KP_TEXT("Career", "Paalut"),
                             KP_TEXT("Career", "Rahat (M€)"), KP_TEXT("Career", "Autotaso")})
            table.headings.push_back(translate(heading));
    }
    // Without a running game the table has its headings only, with no rows and no foot.
    if (!w.gameRunning()) return table;

    const std::vector<CareerSeason> kept = readCareer(w, saveRoot);
    for (int year = w.session.startYear; year <= lastFinishedYear(w); ++year) {
        const auto held = std::find_if(kept.begin(), kept.end(),
                                       [year](const CareerSeason& s) { return s.year == year; });
        std::optional<CareerSeason> season;
        // A held season with another number of managers is passed over, because its rows would not
        // fill the columns laid out above.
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
            // A position not known is an empty optional, which never equals 1, so it counts as no
            // title.
            if (t.position == 1) ++constructorTitles[m];
            // The drivers' title is matched by team name within the same season, so a later change
            // of name does not disturb it. The empty check keeps two unknown names from matching.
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
        // Seven cells for each manager, as in the headings: an empty one under the team, the count
        // under the position, then five empty ones. With two managers the counts land at indexes 4
        // and 11.
        constructors.insert(constructors.end(), {"", std::to_string(constructorTitles[m])});
        drivers.insert(drivers.end(), {"", std::to_string(driverTitles[m])});
        constructors.resize(constructors.size() + 5);
        drivers.resize(drivers.size() + 5);
    }
    table.foot = {constructors, drivers};
    return table;
}

}  // namespace kisapomo
