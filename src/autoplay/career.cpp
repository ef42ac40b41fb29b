/*
 * Measures a career from the outside: it reads the world, never changes it, and keeps one entry of
 * figures for a season. start() takes the baselines and sizes the per-manager counters, so it must
 * run before the other calls. afterTurn() is fed week by week; it counts weeks in minus, fills the
 * entry in the middle of the season, and settles the drivers' comings and goings once the year has
 * changed. seasonEnd() adds points and titles to the same entry, which season() finds or creates
 * by the session's year. print() lays the entries out as columns of a table.
 */
#include "autoplay/career.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "world/car.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// The table heading in print() names this week in its text, so the two have to change together.
constexpr int kMidSeasonWeek = 27;
constexpr int kRaceSeats = 2;
constexpr double kSwissLimit = 50;  // M€

bool managed(const World& w, int team) {
    for (int m = 1; m <= w.session.managerCount; ++m)
        if (w.manager[m].team == team) return true;
    return false;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 4, 1, 3, 2 gives 2.5. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double skillMean(const Driver& d) {
    return (d.skill[1] + d.skill[2] + d.skill[3] + d.skill[4] + d.skill[5]) / 5.0;
}

// Rows without a name are unused and are left out. Comparing serials rather than rows means a
// driver who moves to another row with his serial does not count as gone.
std::set<int> serialsOf(const World& w) {
    std::set<int> serials;
    for (int d = 1; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty()) serials.insert(w.driver[d].serial);
    return serials;
}

std::string decimal(double value) {
    return oneDecimal(value);
}

// A small minus such as -0.4 rounds to "-0", which is shown as plain "0".
std::string millions(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return std::string(text) == "-0" ? "0" : text;
}

// Takes a share of 0..1: 0.254 becomes 25, set into the translated pattern.
std::string percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", 100 * share);
    return withArgs(translate("Common", "%1 %"), {text});
}

}  // namespace

double carLevel(const Team& t) {
    double sum = 0;
    for (const Currency level : carLevels(t))
        sum += level;
    return sum / kCarLevels;
}

double carReliability(const Team& t) {
    return (t.engineReliability + t.gearboxReliability + t.oilReliability +
            t.electronicsReliability) /
           4.0;
}

// Index m - 1 in the per-manager vectors belongs to manager m. They get their size here and are
// not resized later, so the number of managers must stay the same during a run.
void CareerLog::start(const World& w) {
    firstYear_ = year_ = w.session.year;
    nextSerial_ = w.session.nextDriverSerial;
    serials_ = serialsOf(w);
    seasons_.clear();
    titlesBefore_.clear();
    minusRun_.assign(static_cast<std::size_t>(w.session.managerCount), 0);
    yearLongest_.assign(static_cast<std::size_t>(w.session.managerCount), 0);
    for (int m = 1; m <= w.session.managerCount; ++m)
        titlesBefore_.push_back(w.team[w.manager[m].team].constructorTitles);
}

SeasonFigures& CareerLog::season(const World& w) {
    // With play begun in 2001, the year 2003 is season 3.
    const int number = w.session.year - firstYear_ + 1;
    // Only the newest entry is compared, which is enough while the years run forward. The
    // reference returned holds until the next entry is added, as that may move the vector.
    if (seasons_.empty() || seasons_.back().season != number) {
        seasons_.push_back({});
        seasons_.back().season = number;
        seasons_.back().year = w.session.year;
        seasons_.back().managers.resize(static_cast<std::size_t>(w.session.managerCount));
    }
    return seasons_.back();
}

void CareerLog::afterTurn(const World& w) {
    // Only the year's longest run starts afresh. The current run goes on over the new year, so 10
    // weeks in minus before it and 3 after make 13 for the new season.
    if (w.session.year != year_) std::fill(yearLongest_.begin(), yearLongest_.end(), 0);
    if (w.session.year != year_) {
        // The new year has ended the season of year_: who left the game and who came in.
        const std::set<int> now = serialsOf(w);
        // Counts serials known at the last baseline that are missing now. A driver who came and
        // left within the year was never in the baseline, so he adds to the newcomers but not
        // here.
        const int gone = static_cast<int>(
            std::count_if(serials_.begin(), serials_.end(), [&](int s) { return !now.count(s); }));
        // A year that got no entry, because neither week 27 nor a season's end was recorded, has
        // its counts dropped.
        for (SeasonFigures& s : seasons_)
            if (s.year == year_) {
                s.counted = true;
                s.retirements = gone;
                // Newcomers are how far the serial counter has moved: from 120 to 126 is 6.
                s.newcomers = w.session.nextDriverSerial - nextSerial_;
            }
        serials_ = now;
        nextSerial_ = w.session.nextDriverSerial;
        year_ = w.session.year;
    }
    for (int m = 1; m <= w.session.managerCount; ++m) {
        const Team& team = w.team[w.manager[m].team];
        // Turned round so that debt is positive. With 20.5 of the 50 borrowed the room is rounded
        // down to 29: a minus of 28.9 lengthens the run, while 29 or a balance of zero or more
        // resets it.
        const double minus = -static_cast<double>(team.money) / 1e6;
        int& run = minusRun_[static_cast<std::size_t>(m - 1)];
        // The bank lends whole millions: a loan covers the minus when they lift it above zero.
        run = minus > 0 && std::floor(kSwissLimit - team.swissLoan) > minus ? run + 1 : 0;
        int& year = yearLongest_[static_cast<std::size_t>(m - 1)];
        year = std::max(year, run);
        // The season's entry is made at week 27; the weeks before it wait here.
        if (!seasons_.empty() && seasons_.back().year == w.session.year)
            seasons_.back().managers[static_cast<std::size_t>(m - 1)].coverableMinusWeeks = year;
    }
    if (w.session.week != kMidSeasonWeek) return;
    SeasonFigures& s = season(w);
    // A second call in the same week keeps the figures first taken.
    if (s.midSeason) return;
    s.midSeason = true;
    int ages = 0;
    double skills = 0;
    for (int t = 1; t <= w.session.teamCount; ++t)
        for (int slot = 1; slot <= kRaceSeats; ++slot) {
            const Driver& d = w.driver[seatRow(t, slot)];
            ++s.seats;
            // The seat is already counted, so an empty one or one with a lapsed contract shows up
            // as the gap between filled and seats, and its driver stays out of the mean age.
            if (d.name.empty() || d.contractYears <= 0) continue;
            ++s.filled;
            ages += d.age;
        }
    if (s.filled) s.meanAge = static_cast<double>(ages) / s.filled;
    // Starting point for the minimum; it stays 20 if no row has a name.
    s.lowestSkill = 20;
    int named = 0;
    for (int d = 1; d <= kDriverRows; ++d) {
        const Driver& driver = w.driver[d];
        if (driver.name.empty()) continue;
        ++named;
        skills += skillMean(driver);
        s.lowestSkill = std::min(s.lowestSkill, skillMean(driver));
        if (d >= kFirstPoolRow) ++s.freeAgents;
    }
    if (named) s.meanSkill = skills / named;
    std::vector<double> money, levels, reliabilities;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        // The managers' own teams would colour the figures they are compared with.
        if (managed(w, t)) continue;
        money.push_back(static_cast<double>(w.team[t].money) / 1e6);
        levels.push_back(carLevel(w.team[t]));
        reliabilities.push_back(carReliability(w.team[t]));
    }
    // With every team managed the list is empty and has no smallest element to read; the three
    // money figures are then 0.
    if (!money.empty()) {
        s.computerMoneyMin = *std::min_element(money.begin(), money.end());
        s.computerMoneyMax = *std::max_element(money.begin(), money.end());
    }
    s.computerMoneyMedian = median(money);
    s.computerLevel = median(levels);
    s.computerReliability = median(reliabilities);
    for (int m = 1; m <= w.session.managerCount; ++m) {
        ManagerSeason& ms = s.managers[static_cast<std::size_t>(m - 1)];
        const Team& team = w.team[w.manager[m].team];
        ms.team = w.manager[m].team;
        ms.level = carLevel(team);
        ms.reliability = carReliability(team);
        ms.money = static_cast<double>(team.money) / 1e6;
    }
}

void CareerLog::seasonEnd(const World& w) {
    // Must be called while the session still shows the year that is ending, or the figures land in
    // the next season. If week 27 was missed this creates the entry, but print() passes over it.
    SeasonFigures& s = season(w);
    if (s.ended) return;
    s.ended = true;
    int points = 0;
    for (int t = 1; t <= w.session.teamCount; ++t)
        points += w.team[t].seasonPoints;
    for (int m = 1; m <= w.session.managerCount; ++m) {
        ManagerSeason& ms = s.managers[static_cast<std::size_t>(m - 1)];
        const Team& team = w.team[w.manager[m].team];
        // Before any points are scored the share is 0 instead of a division by zero.
        ms.pointsShare = points ? static_cast<double>(team.seasonPoints) / points : 0;
        // Counted from the start of play, not for this season alone: 3 titles at the start and 5
        // now give 2.
        ms.titles = team.constructorTitles - titlesBefore_[static_cast<std::size_t>(m - 1)];
    }
}

void CareerLog::print(std::ostream& out, bool everySeason) const {
    std::vector<const SeasonFigures*> shown;
    for (const SeasonFigures& s : seasons_) {
        if (!s.midSeason) continue;
        // The last column is the newest entry, or the one before it when the newest lacks its
        // week-27 figures. With a single entry the first test is already true, so size() - 2 is
        // never worked out below zero. Twelve complete seasons give columns 1, 10 and 12.
        const bool last = &s == &seasons_.back() ||
                          (&s == &seasons_[seasons_.size() - 2] && !seasons_.back().midSeason);
        if (everySeason || s.season == 1 || s.season % 10 == 0 || last) shown.push_back(&s);
    }
    // Nothing to show means no output at all, not even the heading.
    if (shown.empty()) return;
    const auto row = [&](const std::string& caption, auto cell) {
        out << "| " << caption;
        for (const SeasonFigures* s : shown)
            out << " | " << cell(*s);
        out << " |\n";
    };
    // Takes a function rather than a finished text, so the figure is worked out only for a season
    // that has ended; otherwise the cell is a dash.
    const auto ended = [](const SeasonFigures& s, auto text) -> std::string {
        return s.ended ? text() : "-";
    };
    out << translate("Autoplay", "Ura (viikko 27, pisteet ja mestaruudet kauden lopussa):") << "\n";
    row(translate("Common", "Kausi"),
        [](const SeasonFigures& s) { return std::to_string(s.season); });
    row(translate("Autoplay", "Kilpapaikat sopimuksin"), [](const SeasonFigures& s) {
        return std::to_string(s.filled) + "/" + std::to_string(s.seats);
    });
    row(translate("Autoplay", "Keski-ikä"),
        [](const SeasonFigures& s) { return decimal(s.meanAge); });
    row(translate("Autoplay", "Taidot, keskiarvo / heikoin"), [](const SeasonFigures& s) {
        return decimal(s.meanSkill) + " / " + decimal(s.lowestSkill);
    });
    row(translate("Autoplay", "Eläkkeelle / uusia"), [](const SeasonFigures& s) -> std::string {
        if (!s.counted) return "-";
        return std::to_string(s.retirements) + " / " + std::to_string(s.newcomers);
    });
    row(translate("Autoplay", "Vapaat kuljettajat"),
        [](const SeasonFigures& s) { return std::to_string(s.freeAgents); });
    row(translate("Autoplay", "Tietokonetallien rahat, M€ (pienin / mediaani / suurin)"),
        [](const SeasonFigures& s) {
            return millions(s.computerMoneyMin) + " / " + millions(s.computerMoneyMedian) + " / " +
                   millions(s.computerMoneyMax);
        });
    row(translate("Autoplay", "Tietokonetallien mediaaniauto, taso / luotettavuus"),
        [](const SeasonFigures& s) {
            return decimal(s.computerLevel) + " / " + decimal(s.computerReliability);
        });
    // The first entry speaks for the rest, and it exists because the empty case has returned
    // above.
    const std::size_t managers = seasons_.front().managers.size();
    for (std::size_t m = 0; m < managers; ++m) {
        const std::string who = std::to_string(m + 1);
        row(withArgs(translate("Autoplay", "Manageri %1: talli"), {who}),
            [&](const SeasonFigures& s) { return std::to_string(s.managers[m].team); });
        row(withArgs(translate("Autoplay", "Manageri %1: auto, taso / luotettavuus"), {who}),
            [&](const SeasonFigures& s) {
                return decimal(s.managers[m].level) + " / " + decimal(s.managers[m].reliability);
            });
        row(withArgs(translate("Autoplay", "Manageri %1: rahaa, M€"), {who}),
            [&](const SeasonFigures& s) { return millions(s.managers[m].money); });
        row(withArgs(translate("Autoplay", "Manageri %1: osuus pisteistä"), {who}),
            [&](const SeasonFigures& s) {
                return ended(s, [&] { return percent(s.managers[m].pointsShare); });
            });
        row(withArgs(translate("Autoplay", "Manageri %1: pisin lainalla katettava miinus, viikkoa"),
                     {who}),
            [&](const SeasonFigures& s) {
                return std::to_string(s.managers[m].coverableMinusWeeks);
            });
        row(withArgs(translate("Autoplay", "Manageri %1: mestaruudet"), {who}),
            [&](const SeasonFigures& s) {
                return ended(s, [&] { return std::to_string(s.managers[m].titles); });
            });
    }
}

}  // namespace kisapomo
