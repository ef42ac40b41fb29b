/*
 * Draws three lines for each manager from seasons already gathered, with the year as x. The lines
 * are filled separately, so a figure missing from a season drops a point from that line alone.
 * With no seasons the axes and the named lines are still there, and a note says why they are
 * empty.
 */
#include "stats/career_chart.h"

#include <algorithm>

#include "world/text.h"

namespace kisapomo {

Chart careerChart(const World& w, const std::vector<CareerSeason>& seasons) {
    Chart c;
    c.title = translate("Career", "Ura kausi kaudelta");
    c.xTitle = translate("Common", "Kausi");
    const int first = w.session.startYear;
    const int last = std::max(lastFinishedYear(w), first);
    c.xMin = first;
    // At least one year wide, so that the axis has a length after a single season: 1998 alone
    // gives 1998 to 1999 and two ticks.
    c.xMax = std::max(last, first + 1);
    c.xTicks = static_cast<int>(c.xMax - c.xMin) + 1;
    // At least two, so that the position axis, which starts at 1, keeps a length.
    const int teams = std::max(std::clamp(w.session.teamCount, 0, kTeamRows), 2);
    c.axes = {{translate("Career", "Valmistajien sija"), true, 1, static_cast<double>(teams)},
              {translate("Common", "Pisteet"), false, 0, 0},
              {translate("Career", "Rahat (M€)"), false, 0, 0}};
    if (seasons.empty())
        c.note = translate("Career", "Yhtään kautta ei ole vielä pelattu loppuun.");
    for (int m = 1; m <= careerManagerCount(w); ++m) {
        const std::string name = w.team[w.manager[m].team].name;
        // Each line a colour of its own (no team colour): a manager's three lines side by side.
        const bool own = m == w.session.currentManager;
        // The last two numbers of the three lines run 0, 1, 2 in step with the order of c.axes.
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
