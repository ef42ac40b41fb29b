/*
 * Turns the running world, its weekly history and the season archives into charts. seasonChart
 * hands the running season's kinds to pointsChart or weeklyChart, while earlierSeasonChart reads a
 * finished season from the save folder. The points lines of both are running totals made by
 * cumulativePoints. In the running season's charts the managed teams and their drivers are drawn
 * whatever their standing, and the limits on the number of lines apply to the others.
 */
#include "stats/charts.h"

#include <algorithm>

#include "stats/information.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// Kept as an untranslated text and translated at each use in noRaceYetNote.
constexpr Text kNoRaceYet = KP_TEXT("Charts", "Kauden ensimmäistä kilpailua ei ole vielä ajettu.");

bool managedTeam(const World& w, int t) {
    for (int m = 1; m <= std::min(w.session.managerCount, kManagerRows); ++m)
        if (w.manager[m].team == t) return true;
    return false;
}

int teamCount(const World& w) {
    return std::clamp(w.session.teamCount, 0, kTeamRows);
}

// Teams by this season's points, more first, equal points by the lower row.
std::vector<int> teamsByPoints(const World& w) {
    std::vector<int> order;
    for (int t = 1; t <= teamCount(w); ++t)
        order.push_back(t);
    // The list starts in row order and the sort is stable, which is what settles ties: 20, 35 and
    // 20 points in rows 1, 2 and 3 give the order 2, 1, 3.
    std::stable_sort(order.begin(), order.end(), [&w](int a, int b) {
        return w.team[a].seasonPoints > w.team[b].seasonPoints;
    });
    return order;
}

// A line of the championship: nothing before the first race, so that the chart shows no
// lonely point at nought, and from the start at nought once a race has been run.
std::vector<std::pair<double, double>> racesSoFar(const Rows<int, kRaceRows>& racePoints,
                                                  int races) {
    if (races == 0) return {};
    return cumulativePoints(racePoints, races);
}

Chart pointsChart(const World& w, ChartKind kind) {
    Chart c;
    c.xTitle = translate("Common", "Kilpailu");
    c.yTitle = translate("Common", "Pisteet");
    c.xMin = 0;
    c.xMax = kRaceRows;
    // One tick for each race and one for the start at nought.
    c.xTicks = kRaceRows + 1;
    const int races = racesRun(w);
    c.note = noRaceYetNote(w);

    if (kind == ChartKind::TeamPoints) {
        c.title = translate("Charts", "Tallien pisteet kilpailu kilpailulta");
        // Every team gets a line, named even before the first race, when the line has no points
        // yet.
        for (int t : teamsByPoints(w))
            c.lines.push_back(
                {w.team[t].name, racesSoFar(w.team[t].racePoints, races), managedTeam(w, t), t});
        return c;
    }

    c.title = translate("Charts", "Kuljettajien pisteet kilpailu kilpailulta");
    std::vector<int> order;
    for (int d = 1; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty()) order.push_back(d);
    std::stable_sort(order.begin(), order.end(), [&w](int a, int b) {
        return w.driver[a].seasonPoints > w.driver[b].seasonPoints;
    });
    // Driver rows count from 1, so the vector has one place more than there are rows, and place 0
    // goes unused.
    std::vector<bool> own(kDriverRows + 1, false);
    for (int m = 1; m <= std::min(w.session.managerCount, kManagerRows); ++m) {
        const int t = w.manager[m].team;
        // The team row leads to an index into own through seatRow, so a manager whose team is out
        // of range has to be skipped first.
        if (t < 1 || t > kTeamRows) continue;
        for (int s = 1; s <= 2; ++s)
            own[static_cast<std::size_t>(seatRow(t, s))] = true;
    }
    int leaders = 0;
    for (int d : order) {
        const bool mine = own[static_cast<std::size_t>(d)];
        // Others need at least one point to be drawn, so before any points are scored only the
        // managed teams' drivers appear.
        const bool leading = leaders < kChartedDrivers && w.driver[d].seasonPoints > 0;
        if (!mine && !leading) continue;
        // Managed drivers do not use up a leader's place: if one of them heads the list,
        // kChartedDrivers others can still follow.
        if (!mine) ++leaders;
        c.lines.push_back({w.driver[d].name, racesSoFar(w.driver[d].racePoints, races), mine});
    }
    return c;
}

Chart weeklyChart(const World& w, const SeasonHistory& h, ChartKind kind) {
    Chart c;
    const bool money = kind == ChartKind::Money;
    c.title = money ? translate("Charts", "Tallien rahat viikoittain")
                    : translate("Charts", "Autojen tasojen summa viikoittain");
    c.xTitle = translate("Common", "Viikko");
    c.yTitle =
        money ? translate("Charts", "Rahat (milj. €)") : translate("Charts", "Tasojen summa");
    c.xMin = 1;
    c.xMax = 52;
    // Both ends included, 18 ticks over the 51 weeks between 1 and 52 stand three weeks apart: 1,
    // 4, 7 and so on to 52.
    c.xTicks = 18;
    c.note = h.note;

    // Managed teams come first, in row order, and then the best of the others up to kChartedTeams.
    // A managed team is skipped in the second loop, so none is listed twice.
    std::vector<int> teams;
    for (int t = 1; t <= teamCount(w); ++t)
        if (managedTeam(w, t)) teams.push_back(t);
    int others = 0;
    for (int t : teamsByPoints(w))
        if (!managedTeam(w, t) && others < kChartedTeams) {
            teams.push_back(t);
            ++others;
        }
    for (int t : teams) {
        ChartLine line{w.team[t].name, {}, managedTeam(w, t), t};
        // A history of another year gives no points, but the lines stay, so the teams are still
        // named.
        if (h.year == w.session.year)
            for (const HistoryWeek& hw : h.weeks) {
                const TeamWeek& tw = hw.team[t];
                // Money is drawn in millions to suit the axis title, 2,500,000 as 2.5; car levels
                // are drawn as they are.
                line.points.emplace_back(hw.week, money ? static_cast<double>(tw.money) / 1e6
                                                        : static_cast<double>(tw.carLevels));
            }
        c.lines.push_back(std::move(line));
    }
    return c;
}

}  // namespace

std::string noRaceYetNote(const World& w) {
    return racesRun(w) == 0 ? translate(kNoRaceYet) : std::string();
}

Chart headquartersChart(const World& w, const SeasonHistory& h) {
    Chart c;
    c.title = translate("Charts", "Rahat viikoittain");
    c.xTitle = translate("Common", "Viikko");
    c.yTitle = translate("Charts", "milj. €");
    c.xMin = 1;
    c.xMax = 52;
    c.xTicks = 5;
    const int t = w.session.currentTeam;
    // With no valid current team the chart keeps its title and axes but has no line; the row is
    // used as an index just below.
    if (t < 1 || t > kTeamRows) return c;
    ChartLine line{w.team[t].name, {}, true, t};
    const int week = w.session.week;
    // Only weeks before the current one come from the history. In week 10 the line takes weeks 1
    // to 9 from it, as far as they are kept, and the live money closes it, so week 10 is not drawn
    // twice.
    if (h.year == w.session.year)
        for (const HistoryWeek& hw : h.weeks)
            if (hw.week < week)
                line.points.emplace_back(hw.week, static_cast<double>(hw.team[t].money) / 1e6);
    // The current week ends at the money the page shows now, not at what the week began with.
    line.points.emplace_back(week, static_cast<double>(w.team[t].money) / 1e6);
    c.lines.push_back(std::move(line));
    return c;
}

std::vector<std::string> chartNames() {
    return {translate("Common", "Kuljettajien pisteet"),
            translate("Common", "Tallien pisteet"),
            translate("Charts", "Tallien rahat"),
            translate("Charts", "Autojen tasot"),
            translate("Charts", "Edellinen kausi: kuljettajat"),
            translate("Charts", "Edellinen kausi: tallit")};
}

// The next race being 5 means that 4 have been run. A next race of 0 means that none is left, so
// the whole season counts as run.
int racesRun(const World& w) {
    const int next = w.session.nextRace;
    if (next == 0) return kRaceRows;
    return std::clamp(next - 1, 0, kRaceRows);
}

// The line starts at nought before race 1: race points of 10, 6 and 4 give (0, 0), (1, 10), (2,
// 16) and (3, 20). The clamp keeps the index within the rows, and a count of 0 or less gives the
// starting point alone.
std::vector<std::pair<double, double>> cumulativePoints(const Rows<int, kRaceRows>& racePoints,
                                                        int races) {
    std::vector<std::pair<double, double>> out{{0, 0}};
    int sum = 0;
    for (int r = 1; r <= std::clamp(races, 0, kRaceRows); ++r) {
        sum += racePoints[static_cast<std::size_t>(r)];
        out.emplace_back(r, sum);
    }
    return out;
}

Chart seasonChart(const World& w, const SeasonHistory& h, ChartKind kind) {
    if (!w.gameRunning()) return {};
    switch (kind) {
        case ChartKind::DriverPoints:
        case ChartKind::TeamPoints:
            return pointsChart(w, kind);
        case ChartKind::Money:
        case ChartKind::CarLevels:
            return weeklyChart(w, h, kind);
        // These two need a year and the save folder, which are not at hand here, so they give an
        // empty chart; earlierSeasonChart draws them.
        case ChartKind::EarlierDrivers:
        case ChartKind::EarlierTeams:
            break;
    }
    return {};
}

Chart earlierSeasonChart(const World& w, const std::filesystem::path& saveRoot, int year,
                         ChartKind kind) {
    if (!w.gameRunning()) return {};
    // Any kind other than EarlierTeams is drawn as the drivers' chart.
    const bool teams = kind == ChartKind::EarlierTeams;
    Chart c;
    c.xTitle = translate("Common", "Kilpailu");
    c.yTitle = translate("Common", "Pisteet");
    c.xMin = 0;
    c.xMax = kRaceRows;
    c.xTicks = kRaceRows + 1;
    // Without an earlier season to choose, the year is left out of the title and no archive is
    // read.
    if (!seasonChoice(w).any) {
        c.title = teams ? translate("Charts", "Edellisen kauden tallien pisteet")
                        : translate("Charts", "Edellisen kauden kuljettajien pisteet");
        c.note = translate("Charts", "Edellisiä kausia ei vielä ole: ensimmäinen kausi on kesken.");
        return c;
    }
    c.title = withArgs(teams ? translate("Charts", "Kauden %1 tallien pisteet")
                             : translate("Charts", "Kauden %1 kuljettajien pisteet"),
                       {std::to_string(year)});
    const SeasonArchive archive = readSeasonArchive(w, saveRoot, year);
    const ArchiveList& list = teams ? archive.teams : archive.drivers;
    // A problem in the other list does not matter here: the drivers' chart can be drawn when only
    // the teams' list failed.
    c.note = list.problem;
    // The records are matched by name, so a managed team is marked only if the archive has it
    // under the name it bears now.
    std::vector<std::string> managed;
    for (int m = 1; m <= std::min(w.session.managerCount, kManagerRows); ++m) {
        const int t = w.manager[m].team;
        if (t >= 1 && t <= kTeamRows) managed.push_back(w.team[t].name);
    }
    // The archive holds the final order; the drivers' chart follows the leading eight.
    const std::size_t shown =
        teams ? list.records.size() : std::min<std::size_t>(list.records.size(), 8);
    for (std::size_t i = 0; i < shown; ++i) {
        const ArchivedRecord& r = list.records[i];
        const bool own =
            teams && std::find(managed.begin(), managed.end(), r.name) != managed.end();
        // An archived season is over, so the totals run through all the races whatever the running
        // season's count.
        c.lines.push_back({r.name, cumulativePoints(r.racePoints, kRaceRows), own});
    }
    return c;
}

}  // namespace kisapomo
