/*
 * Ranks drivers and teams by season points and makes the two changes to the world that close a
 * season. The calendar draw replaces the race weeks and reorders the tracks in place, then
 * describes the result as text rows. The awards use the two rankings to add titles and prize
 * money, and return the tables for display. World rows count from 1, while the vectors returned
 * count from 0.
 */
#include "stats/season_calendar.h"

#include <algorithm>
#include <cmath>

#include "world/countries.h"
#include "world/decimal.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// Rounds down, also below zero: -0.3 gives -1, where a plain cast would give 0.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// The human manager (1..2) running team t, 0 for a computer team.
int managerOf(const World& w, int t) {
    for (int m = 1; m <= w.session.managerCount && m <= kManagerRows; ++m)
        if (w.manager[m].team == t) return m;
    return 0;
}

// Entry 0 is a blank that keeps the comments numbered from 1; the draw in decideNextCalendar picks
// 1 to 5 and has to follow when a comment is added.
const Text kCalendarComments[] = {
    Text{"Calendar", ""},
    KP_TEXT("Calendar",
            "No niin, kalenteri menee kyllä aika lailla uusiksi. Varikkoväki saa opetella uudet "
            "reitit hotelleilleen."),
    KP_TEXT("Calendar",
            "Tästä kaudesta tulee kaksin verroin jännittävämpi kuin edellisestä, sen lupaan. "
            "Tai ainakin melkein lupaan."),
    KP_TEXT("Calendar",
            "Kisapaikkoja jouduttiin muuttamaan oikein radikaalisti. Osa tiimeistä ei vieläkään "
            "tiedä, mihin maahan rekat pitää ajaa."),
    KP_TEXT("Calendar",
            "Mitään radikaalia ei tällä kertaa muutettu. Hyvä niin, vanhassa vara parempi."),
    KP_TEXT("Calendar",
            "Tulevasta kaudesta tulee jännittävä. Sen näkee jo kalenterista, jos oikein siristää "
            "silmiään."),
};

}  // namespace

// Drivers without points stay in the list if their row is below the last scorer's. With 0, 4 and
// 10 points in rows 1 to 3 and none after, the result is 3, 2, 1. If nobody has scored, it is
// empty.
std::vector<int> driverStandings(const World& w) {
    int last = 0;
    for (int d = 1; d <= 100; ++d)
        if (w.driver[d].seasonPoints > 0) last = d;
    std::vector<int> rows;
    for (int d = 1; d <= last; ++d)
        rows.push_back(d);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return w.driver[a].seasonPoints > w.driver[b].seasonPoints;
    });
    return rows;
}

std::vector<int> teamStandings(const World& w) {
    std::vector<int> rows;
    for (int t = 1; t <= w.session.teamCount; ++t)
        rows.push_back(t);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return w.team[a].seasonPoints > w.team[b].seasonPoints; });
    return rows;
}

CalendarBroadcast decideNextCalendar(World& w, Random& rng) {
    CalendarBroadcast out;
    const std::string& provider = w.settings.newsProvider;
    const int comment = Int(rng.rnd() * 5) + 1;
    out.introduction = withArgs(
        translate("Calendar",
                  "Tervetuloa %1:n erikoislähetykseen. FIA on juuri päättänyt tulevan kauden "
                  "kilpailukalenterin. Kautta meille kommentoi Pamppu Kiertola:\n%2\nJa ensi "
                  "kauden kilpailukalenteri näyttää seuraavalta:"),
        {provider, translate(kCalendarComments[comment])});

    // The comment is drawn before this reseed, the weeks and the tracks after it.
    rng.reseedFromClock();
    std::vector<int> weeks;
    // Draws weeks 6 to 43 and throws away repeats; a draw of 0.5 gives 19 + 6 = 25. The loop can
    // end only while kRaceRows is at most 38, the number of different weeks.
    while (weeks.size() < kRaceRows) {
        const int week = Int(rng.rnd() * 38) + 6;
        if (std::find(weeks.begin(), weeks.end(), week) == weeks.end()) weeks.push_back(week);
    }
    std::sort(weeks.begin(), weeks.end());
    for (int r = 1; r <= kRaceRows; ++r)
        w.calendar[r].raceWeek = weeks[static_cast<std::size_t>(r - 1)];

    // Every track moves with all its fields, lap record included.
    const Rows<Track, kTrackRows> old = w.track;
    std::array<bool, kTrackRows + 1> placed{};
    for (int g = 1; g <= kTrackRows; ++g) {
        int from = 0;
        // Draws again until it hits a row not yet used, so each old track lands in exactly one new
        // row.
        do {
            from = Int(rng.rnd() * kTrackRows) + 1;
        } while (placed[static_cast<std::size_t>(from)]);
        placed[static_cast<std::size_t>(from)] = true;
        w.track[g] = old[static_cast<std::size_t>(from)];
    }

    for (int r = 1; r <= kRaceRows; ++r) {
        // The row now stands for a race of the coming season, so the past winner goes. Race r is
        // run on track r, which is why the shuffle above must be done first.
        w.calendar[r].winner.clear();
        const Track& t = w.track[r];
        out.rows.push_back({plainNumber(w.calendar[r].raceWeek), t.name, shownCountry(t.country),
                            shownDecimal(t.lengthKm), t.laps});
    }
    out.closing = withArgs(
        translate("Calendar", "Tässä oli %1:n erikoislähetys. Pysykää kanavalla."), {provider});
    return out;
}

// Changes the world on each call: a second call for the same season would add the titles and the
// prizes again.
FinalStandings awardFinalStandings(World& w, Random& rng) {
    FinalStandings out;
    out.year = w.session.year;
    out.title =
        withArgs(translate("Standings", "Kausi %1: lopputulokset"), {std::to_string(out.year)});
    const std::vector<int> drivers = driverStandings(w);
    if (!drivers.empty() && w.driver[drivers.front()].seasonPoints > 0) {
        const int champion = drivers.front();
        w.driver[champion].titles += 1;
        // A free agent's title adds nothing to a team.
        if (champion < kFirstPoolRow) w.team[teamOfDriver(champion)].driverTitles += 1;
    }
    int rank = 0;
    for (int d : drivers) {
        ++rank;
        // The ranking puts higher points first, so the lines skipped are all at the end and the
        // ranks shown have no gaps.
        if (w.driver[d].seasonPoints <= 0) continue;
        out.drivers.push_back(
            {std::to_string(rank), w.driver[d].name, std::to_string(w.driver[d].seasonPoints)});
        const int t = d < kFirstPoolRow ? teamOfDriver(d) : 0;
        out.driverTeams.push_back(t != 0 ? w.team[t].name : std::string());
        out.driverManagers.push_back(t != 0 ? managerOf(w, t) : 0);
    }

    const std::vector<int> teams = teamStandings(w);
    if (!teams.empty()) w.team[teams.front()].constructorTitles += 1;
    rank = 0;
    for (int t : teams) {
        ++rank;
        if (w.team[t].seasonPoints <= 0) continue;
        out.constructors.push_back(
            {std::to_string(rank), w.team[t].name, std::to_string(w.team[t].seasonPoints)});
        out.constructorManagers.push_back(managerOf(w, t));
    }
    rank = 0;
    for (int t : teams) {
        ++rank;
        // A random step of 0.1 from -0.5 to 0.5 million. Rank 1 with 0.1 gets 21 - 1.5 + 0.1 =
        // 19.6, that is 19,600,000 euros. Teams without points are paid too, as this loop skips
        // nobody.
        const double d = (Int(rng.rnd() * 11) - 5) / 10.0;
        const double prize = floorDecimal(10 * (21 - 1.5 * rank + d)) / 10.0;
        w.team[t].money = w.team[t].money + prize * 1000000.0;
        out.prizes.push_back({std::to_string(rank), w.team[t].name,
                              withArgs(translate("Calendar", "%1M€ "), {plainNumber(prize)})});
        out.prizeManagers.push_back(managerOf(w, t));
    }
    return out;
}

}  // namespace kisapomo
