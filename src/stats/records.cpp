#include "stats/records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "saves/save_slots.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

struct Candidate {
    const std::string* name;
    int serial;  // drivers; 0 for teams
    double value;
};

// Rows move by moving their names, so that no name is copied.
void moveRow(TopTwentyList& list, int to, int from) {
    list.name[to] = std::move(list.name[from]);
    list.value[to] = list.value[from];
    list.serial[to] = list.serial[from];
}

void removeRow(TopTwentyList& list, int i) {
    for (int k = i; k < kTopTwentyRows; ++k)
        moveRow(list, k, k + 1);
    list.name[kTopTwentyRows].clear();
    list.value[kTopTwentyRows] = 0;
    list.serial[kTopTwentyRows] = 0;
}

void place(TopTwentyList& list, int rank, const Candidate& c) {
    list.name[rank] = *c.name;
    list.value[rank] = c.value;
    list.serial[rank] = c.serial;
}

// The rows below `rank` move down one, the last falls off, the candidate takes `rank`.
void insertRow(TopTwentyList& list, int rank, const Candidate& c) {
    for (int k = kTopTwentyRows; k > rank; --k)
        moveRow(list, k, k - 1);
    place(list, rank, c);
}

bool sameRow(const TopTwentyList& list, bool byName, const Candidate& c, int i) {
    return byName ? (!list.name[i].empty() && list.name[i] == *c.name)
                  : (list.serial[i] == c.serial && !list.name[i].empty());
}

// Takes out each row of the candidate met in one pass down the list, then puts him in at his
// place among what is left (the freed last row counting as a row of 0).
void offerAfterRemoving(TopTwentyList& list, bool byName, const Candidate& c) {
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (sameRow(list, byName, c, i)) removeRow(list, i);
    int smaller = 0;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (list.value[i] < c.value) ++smaller;
    const int rank = kTopTwentyRows + 1 - smaller;
    if (rank <= kTopTwentyRows) insertRow(list, rank, c);
}

void offer(TopTwentyList& list, bool byName, const Candidate& c) {
    int found = 0;
    int at = 0;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (sameRow(list, byName, c, i)) ++found, at = i;
    if (found > 1) return offerAfterRemoving(list, byName, c);
    // With one old row or none the outcome is known beforehand, and only the rows between the
    // old place and the new one move.
    int smaller = 0;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (i != at && list.value[i] < c.value) ++smaller;
    if (found == 1 && c.value > 0) ++smaller;  // the row freed at the bottom
    const int rank = kTopTwentyRows + 1 - smaller;
    if (found == 0) {
        if (rank <= kTopTwentyRows) insertRow(list, rank, c);
        return;
    }
    if (rank > kTopTwentyRows) return removeRow(list, at);
    for (int k = at; k > rank; --k)
        moveRow(list, k, k - 1);
    for (int k = at; k < rank; ++k)
        moveRow(list, k, k + 1);
    place(list, rank, c);
}

// The least value of any row, empty rows (0) too: a candidate in no row enters only above it.
double lowestValue(const TopTwentyList& list) {
    double lowest = list.value[1];
    for (int i = 2; i <= kTopTwentyRows; ++i)
        lowest = std::min(lowest, list.value[i]);
    return lowest;
}

// Whether a row of the list belongs to the driver of this serial.
bool holdsSerial(const TopTwentyList& list, int serial) {
    // A count over the serials alone first, touching no name: most drivers hold no row.
    int rows = 0;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        rows += list.serial[i] == serial;
    if (rows == 0) return false;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (list.serial[i] == serial && !list.name[i].empty()) return true;
    return false;
}

double average(double points, int races) {
    return std::round(points / races * 100.0) / 100.0;
}

// Rows 1..n ranked by points, more first, equal points in row order.
std::vector<int> ranked(int n, auto points) {
    std::vector<int> rows;
    for (int i = 1; i <= n; ++i)
        if (points(i) > 0) rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return points(a) > points(b); });
    return rows;
}

}  // namespace

void updateTopTwenty(World& w) {
    TopTwenty& top = w.topTwenty;
    for (int l = 1; l <= kTopTwentyLists; ++l) {
        const bool drivers = TopTwenty::isDriverList(l);
        const int count = drivers ? kDriverRows : w.session.teamCount;
        double lowest = lowestValue(top[l]);
        for (int i = 1; i <= count; ++i) {
            Candidate c{};
            if (drivers) {
                const Driver& d = w.driver[i];
                // An empty seat is nobody: it can neither leave nor enter a table.
                if (d.name.empty()) continue;
                c.name = &d.name;
                c.serial = d.serial;
                switch (l) {
                    case kDriverRaces:
                        c.value = d.racesTotal;
                        break;
                    case kDriverPoints:
                        c.value = d.pointsTotal;
                        break;
                    case kDriverWins:
                        c.value = d.winsTotal;
                        break;
                    case kDriverPoles:
                        c.value = d.polesTotal;
                        break;
                    case kDriverFastestLaps:
                        c.value = d.fastestLapsTotal;
                        break;
                    case kDriverTitles:
                        c.value = d.titles;
                        break;
                    default:
                        if (d.racesTotal == 0) continue;
                        c.value = average(d.pointsTotal, d.racesTotal);
                }
            } else {
                const Team& t = w.team[i];
                if (t.name.empty()) continue;
                c.name = &t.name;
                switch (l) {
                    case kTeamRaces:
                        c.value = t.racesTotal;
                        break;
                    case kTeamPoints:
                        c.value = t.pointsTotal;
                        break;
                    case kTeamWins:
                        c.value = t.winsTotal;
                        break;
                    case kTeamPoles:
                        c.value = t.polesTotal;
                        break;
                    case kTeamFastestLaps:
                        c.value = t.fastestLapsTotal;
                        break;
                    case kTeamDriverTitles:
                        c.value = t.driverTitles;
                        break;
                    case kTeamConstructorTitles:
                        c.value = t.constructorTitles;
                        break;
                    default:
                        if (t.racesTotal == 0) continue;
                        c.value = average(t.pointsTotal, t.racesTotal);
                }
            }
            // Most drivers are in no row and below every row: nothing to do for them.
            if (drivers && c.value <= lowest && !holdsSerial(top[l], c.serial)) continue;
            offer(top[l], !drivers, c);
            lowest = lowestValue(top[l]);
        }
    }
}

std::string driverArchiveText(const World& w) {
    int last = 0;
    for (int d = 1; d <= 100; ++d)
        if (w.driver[d].seasonPoints > 0) last = d;
    const std::vector<int> rows = ranked(last, [&](int d) { return w.driver[d].seasonPoints; });
    ItemWriter out;
    out.integer(static_cast<std::int64_t>(rows.size())).endRecord();
    for (int d : rows) {
        out.text(w.driver[d].name);
        for (int r = 1; r <= kRaceRows; ++r)
            out.integer(w.driver[d].racePoints[r]);
        out.endRecord();
    }
    return out.take();
}

std::string teamArchiveText(const World& w) {
    const std::vector<int> rows =
        ranked(w.session.teamCount, [&](int t) { return w.team[t].seasonPoints; });
    ItemWriter out;
    out.integer(static_cast<std::int64_t>(rows.size())).endRecord();
    for (int t : rows) {
        out.text(w.team[t].name);
        for (int r = 1; r <= kRaceRows; ++r)
            out.integer(w.team[t].racePoints[r]);
        out.endRecord();
    }
    return out.take();
}

PreparedArchive prepareArchive(const World& w) {
    return {w.session.saveSlot, w.session.year, driverArchiveText(w), teamArchiveText(w)};
}

Outcome writeArchive(const PreparedArchive& archive, const std::filesystem::path& saveRoot) {
    if (saveRoot.empty()) return std::nullopt;  // a game that keeps nothing on disk
    const std::filesystem::path folder = slotFolder(saveRoot, archive.slot);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string year = std::to_string(archive.year);
    const std::string title = translate("Records", "Tallennus");
    const std::string failed =
        withArgs(translate("Records", "Kauden %1 tilastoja ei voitu tallentaa."), {year});
    if (error)
        return refuse(
            title,
            followedBy(failed,
                       withArgs(translate("Common", "Kansiota \"%1\" ei voitu luoda: %2."),
                                {folder.filename().string(), fileErrorReason(error.value())})));
    if (auto failure = writeFileAtomically(folder / ("stat" + year + ".444"), archive.drivers))
        return refuse(title, followedBy(failed, *failure));
    if (auto failure = writeFileAtomically(folder / ("stad" + year + ".444"), archive.teams))
        return refuse(title, followedBy(failed, *failure));
    return std::nullopt;
}

Outcome archiveSeason(const World& w, const std::filesystem::path& saveRoot) {
    if (saveRoot.empty()) return std::nullopt;
    return writeArchive(prepareArchive(w), saveRoot);
}

}  // namespace kisapomo
