/*
 * Works out what a manager sees at headquarters: his team's figures, the next race, the drivers'
 * places in the championship and the warnings. headquartersView() ranks the drivers once through
 * championshipPlaces() and looks up both race drivers in that result, while
 * driverChampionshipPosition() ranks them anew for a single answer. Ranking gives tied drivers a
 * shared place first and then separates them, by a fast method with a plain one to fall back on.
 * Everything here reads the world and returns new values.
 */
#include "shell/headquarters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

#include "world/countries.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

// The order is shared with kLevelScales and with the levels headquartersView() fills: 0..6 are the
// parts of the car, 7..10 the drivers in seats 1 to 4. Changing one means changing all three.
const std::array<Text, 11> kLevelRowCaptions = {
    KP_TEXT("Common", "Aerodynamiikka:"),    KP_TEXT("Common", "Jäähdytys:"),
    KP_TEXT("Common", "Moottori:"),          KP_TEXT("Common", "Vaihdelaatikko:"),
    KP_TEXT("Common", "Renkaat:"),           KP_TEXT("Common", "Öljyt:"),
    KP_TEXT("Common", "Elektroniikka:"),     KP_TEXT("Common", "Ykköskuljettaja:"),
    KP_TEXT("Common", "Kakkoskuljettaja:"),  KP_TEXT("Common", "1. testikuljettaja:"),
    KP_TEXT("Common", "2. testikuljettaja:")};
// Tyres run to 40 because two tyre levels are added together, and drivers to 100 because five
// skills are.
const std::array<const char*, 11> kLevelScales = {"/20", "/20",  "/20",  "/20",  "/40", "/20",
                                                  "/20", "/100", "/100", "/100", "/100"};

namespace {

// Places has one slot more than this, so that it can be indexed by row number from 1; slot 0 stays
// unused.
constexpr int kRanked = 100;  // only the first hundred rows take part in the table
using Places = std::array<int, kRanked + 1>;

// Tied drivers first share the worst place of their group; passes over the rows then order
// them by row: in each pass every row in turn steps one place up for each other row it meets,
// in row order, on the place it holds at that moment. A pass that moves nobody leaves the
// places as they are for every later pass too.
void orderTiesByEveryPair(Places& rank, int n) {
    // Three rows tied on place 3 start as 3,3,3. The first pass gives 2,2,3: row 1 meets row 2 and
    // steps up, then row 2 meets row 3 and does the same. The second pass gives 1,2,3, and the
    // third moves nobody and ends the loop.
    for (int pass = 0; pass < n; ++pass) {
        bool moved = false;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (j != i && rank[i] == rank[j]) rank[i] -= 1, moved = true;
        if (!moved) break;
    }
}

// The same passes, finding the rows that hold a place from a set of rows per place instead of
// comparing every pair. False (and `rank` as it was) if a row would leave places 1..100.
bool orderTiesBySets(Places& rank, int n) {
    using RowSet = std::array<std::uint64_t, 2>;  // rows 0..127
    // One bit set per place, indexed by the place itself. A row's word is row >> 6 and its bit row
    // & 63, so row 70 is bit 6 of word 1.
    std::array<RowSet, kRanked + 1> holding{};
    auto add = [&](int place, int row) {
        holding[static_cast<std::size_t>(place)][static_cast<std::size_t>(row >> 6)] |=
            std::uint64_t{1} << (row & 63);
    };
    auto remove = [&](int place, int row) {
        holding[static_cast<std::size_t>(place)][static_cast<std::size_t>(row >> 6)] &=
            ~(std::uint64_t{1} << (row & 63));
    };
    // The first row after `after` that holds `place`, or 0.
    auto next = [&](int place, int after) {
        const RowSet& set = holding[static_cast<std::size_t>(place)];
        // The search starts at row after + 1, and in that first word the lower bits are masked
        // off: after = 5 clears bits 0 to 5. Rows begin at 1, so returning 0 cannot be mistaken
        // for a row.
        for (int word = (after + 1) >> 6; word < 2; ++word) {
            std::uint64_t bits = set[static_cast<std::size_t>(word)];
            if (word == (after + 1) >> 6) bits &= ~std::uint64_t{0} << ((after + 1) & 63);
            if (bits != 0) return word * 64 + std::countr_zero(bits);
        }
        return 0;
    };
    // The work is done on a copy, so that giving up halfway leaves `rank` fit for the other
    // method.
    Places places = rank;
    for (int i = 1; i <= n; ++i)
        add(places[static_cast<std::size_t>(i)], i);
    for (int pass = 0; pass < n; ++pass) {
        bool moved = false;
        for (int i = 1; i <= n; ++i) {
            int& place = places[static_cast<std::size_t>(i)];
            // The row is taken out of its set while it moves, so that it never meets itself; this
            // matches the j != i test of the pairwise version. It is put back once, at the place
            // where it ends up.
            remove(place, i);
            // `place` is a reference, so after a step up the search goes on in the set of the new
            // place, from the row after j. Rows already passed are not met again in this turn,
            // just as in the pairwise loop.
            for (int j = next(place, 0); j != 0; j = next(place, j)) {
                if (--place < 1) return false;
                moved = true;
            }
            add(place, i);
        }
        if (!moved) break;
    }
    rank = places;
    return true;
}

}  // namespace

namespace {

// The places of the drivers' table, rows 1..n (n = the last row with points; 0 when none has).
int championshipPlaces(const World& w, Places& rank) {
    // n is the last row with points, not the number of such rows. If rows 1 and 4 alone have
    // points, n is 4, and rows 2 and 3 are ranked along with them.
    int n = 0;
    for (int i = 1; i <= kRanked; ++i)
        if (w.driver[i].seasonPoints > 0) n = i;
    // Each row first takes the place after every row with at least its points.
    std::array<int, kRanked> sorted{};
    for (int i = 1; i <= n; ++i)
        sorted[static_cast<std::size_t>(i - 1)] = w.driver[i].seasonPoints;
    std::sort(sorted.begin(), sorted.begin() + n, std::greater<>());
    // The list runs from high to low, so upper_bound finds the first smaller value. Points 10, 6,
    // 6, 3 give the places 1, 3, 3, 4, and ordering the ties turns them into 1, 2, 3, 4.
    for (int i = 1; i <= n; ++i) {
        const auto atLeast = std::upper_bound(sorted.begin(), sorted.begin() + n,
                                              w.driver[i].seasonPoints, std::greater<>());
        rank[static_cast<std::size_t>(i)] = static_cast<int>(atLeast - sorted.begin());
    }
    if (!orderTiesBySets(rank, n)) orderTiesByEveryPair(rank, n);
    return n;
}

// 0 stands for no place. A pointless row inside 1..n does have an entry in `rank`, but it is still
// answered with 0. The test against n keeps rows beyond the ranked ones from indexing the array.
int placeIn(const World& w, const Places& rank, int n, int d) {
    if (d < 1 || d > kDriverRows || w.driver[d].seasonPoints == 0 || d > n) return 0;
    return rank[static_cast<std::size_t>(d)];
}

}  // namespace

// Drivers who cannot have a place are answered first, which spares the ranking of the whole table.
int driverChampionshipPosition(const World& w, int d) {
    if (d < 1 || d > kDriverRows || w.driver[d].seasonPoints == 0) return 0;
    Places rank{};
    const int n = championshipPlaces(w, rank);
    return placeIn(w, rank, n, d);
}

// The team number must be valid, since it is used as an index unchecked; headquartersView() tests
// it first. The order of the tests is the order of the lines on the screen.
std::vector<std::string> headquartersWarnings(const World& w, int t) {
    const Team& team = w.team[t];
    const Driver& s1 = w.driver[seatRow(t, 1)];
    const Driver& s2 = w.driver[seatRow(t, 2)];
    const Driver& s3 = w.driver[seatRow(t, 3)];
    const Driver& s4 = w.driver[seatRow(t, 4)];
    std::vector<std::string> out;
    if (team.money < 0) out.push_back(translate("Headquarters", "Saldo on miinuksella!"));
    if (team.coolingLevel == 0) out.push_back(translate("Headquarters", "Ajokkia ei ole!"));
    if (team.engineYears == 0) out.push_back(translate("Headquarters", "Moottoreita ei ole!"));
    if (team.tyreYears == 0) out.push_back(translate("Headquarters", "Renkaita ei ole!"));
    if (team.oilYears == 0) out.push_back(translate("Headquarters", "Öljysopimusta ei ole!"));
    if (team.sponsorYears == 0) out.push_back(translate("Headquarters", "Pääsponsori puuttuu!"));
    if (team.designerYears == 0)
        out.push_back(translate("Headquarters", "Pääsuunnittelija puuttuu!"));
    if (s1.name.empty()) out.push_back(translate("Headquarters", "Ykköskuljettaja puuttuu!"));
    if (s2.name.empty()) out.push_back(translate("Headquarters", "Kakkoskuljettaja puuttuu!"));
    // A missing contract is reported for a named driver, so an empty race seat gives one warning,
    // not two. Empty test seats give none.
    if (!s1.name.empty() && s1.contractYears == 0)
        out.push_back(translate("Headquarters", "Ykköskuljettajalla ei ole sopimusta!"));
    if (!s2.name.empty() && s2.contractYears == 0)
        out.push_back(translate("Headquarters", "Kakkoskuljettajalla ei ole sopimusta!"));
    if (!s3.name.empty() && s3.contractYears == 0)
        out.push_back(translate("Headquarters", "Kolmoskuljettajalla ei ole sopimusta!"));
    if (!s4.name.empty() && s4.contractYears == 0)
        out.push_back(translate("Headquarters", "Neloskuljettajalla ei ole sopimusta!"));
    bool illegal = false;
    // Gadgets numbered above kRuledGadgets have no rule and count as illegal. That test comes
    // first so that gadgetAllowed is not read for them. However many parts break the rules, one
    // warning is given.
    for (int g = 1; g <= kGadgets; ++g)
        if (team.gadget[g] && (g > kRuledGadgets || w.rules.gadgetAllowed[g] == 0)) illegal = true;
    if (illegal)
        out.push_back(translate("Headquarters", "Autoissamme on sääntöjenvastaisia osia!"));
    return out;
}

// With no valid current team the view is returned as it was constructed.
HeadquartersView headquartersView(const World& w) {
    HeadquartersView v;
    const int t = w.session.currentTeam;
    if (t < 1 || t > kTeamRows) return v;
    const Team& team = w.team[t];
    const int r = w.session.nextRace;
    const int s1 = seatRow(t, 1);
    const int s2 = seatRow(t, 2);

    v.showNextRace = r != 0;
    v.showDrivers = !w.driver[s1].name.empty() || !w.driver[s2].name.empty();
    // True just in the week of the next race. The range test must come first, as r indexes the
    // calendar.
    v.poolEnabled = r >= 1 && r <= kRaceRows && w.calendar[r].raceWeek == w.session.week;
    v.title = std::to_string(w.session.week) + "\n" + std::to_string(w.session.year) + "\n" +
              team.bossName;
    // The Finnish line keeps its padded figure (" 85 000 000  € "); the English one writes
    // whole euros as every English amount: "85,000,000 € (85.00 M€)", "-123,456 € (-0.12 M€)".
    const std::string euros = currentLanguage() == Language::English
                                  ? euroDigits(static_cast<double>(team.money))
                                  : groupedEuroText(team.money);
    v.money = withArgs(translate("Common", "%1 € (%2 M€)"),
                       {euros, twoDecimals(team.money / 1000000.0)});
    v.motivation = plainNumber(team.motivation);
    v.driverNames = w.driver[s1].name + "\n" + w.driver[s2].name;
    Places rank{};
    const int ranked = championshipPlaces(w, rank);
    // Points with the place in brackets, such as "18(3)"; a driver without points shows "0(0)".
    auto points = [&](int d) {
        return std::to_string(w.driver[d].seasonPoints) + "(" +
               std::to_string(placeIn(w, rank, ranked, d)) + ")";
    };
    v.driverPoints = points(s1) + "\n" + points(s2);
    if (r >= 1 && r <= kRaceRows) {
        const Track& track = w.track[r];
        v.nextRace =
            withArgs(translate("Headquarters",
                               "Paikka: %1\nMaa: %2\nRadan pituus: %3 "
                               "km\nKierrosten lukumäärä: %4\nViikolla: "
                               "%5\n"),
                     {track.name, shownCountry(track.country), shownDecimal(track.lengthKm),
                      track.laps, plainNumber(w.calendar[r].raceWeek)});
    }
    const double levels[7] = {
        team.aeroLevel, team.coolingLevel, team.engineLevel, team.gearboxLevel,
        // summed to the ten-thousandth: 7.1 + 7.3 shows 14,4
        Currency(team.tyreLevel[1] + team.tyreLevel[2]), team.oilLevel, team.electronicsLevel};
    for (int i = 0; i < 7; ++i)
        v.levels[static_cast<std::size_t>(i)] = plainNumber(levels[i]);
    for (int s = 1; s <= 4; ++s) {
        const Driver& d = w.driver[seatRow(t, s)];
        int sum = 0;
        for (int k = 1; k <= 5; ++k)
            sum += d.skill[k];
        v.levels[static_cast<std::size_t>(6 + s)] = std::to_string(sum);
    }
    // Aerodynamics, cooling and tyres have no reliability. Their blanks keep the other figures on
    // the same rows as the levels.
    v.reliabilities = {"",
                       "",
                       plainNumber(team.engineReliability),
                       plainNumber(team.gearboxReliability),
                       "",
                       plainNumber(team.oilReliability),
                       plainNumber(team.electronicsReliability)};
    for (const std::string& line : headquartersWarnings(w, t))
        v.warnings += line + "\n";
    return v;
}

// Both numbers are clamped to their tables, so the lookup stays in range even when no manager is
// on turn. Without a boss name the notice gives the manager's number alone.
Refusal handOverNotice(const World& w) {
    const int m = std::clamp(w.session.currentManager, 1, kManagerRows);
    const std::string& name = w.team[std::clamp(w.manager[m].team, 0, kTeamRows)].bossName;
    const std::string number = std::to_string(m);
    return {translate("Headquarters", "Vuoro vaihtuu"),
            name.empty()
                ? withArgs(translate("Headquarters", "Manageri %1: sinun vuorosi"), {number})
                : withArgs(translate("Headquarters", "Manageri %1 (%2): sinun vuorosi"),
                           {number, name})};
}

}  // namespace kisapomo
