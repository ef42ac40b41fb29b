#include "stats/records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "saves/save_slots.h"
#include "world/files.h"
#include "world/item_format.h"

namespace kisapomo {

namespace {

struct Candidate {
    const std::string* name;
    int serial;  // drivers; 0 for teams
    double value;
};

// Rows move by swapping, so that no name is copied: the row taken out ends up last, cleared.
void removeRow(TopTwentyList& list, int i) {
    for (int k = i; k < kTopTwentyRows; ++k) {
        list.name[k].swap(list.name[k + 1]);
        list.value[k] = list.value[k + 1];
        list.serial[k] = list.serial[k + 1];
    }
    list.name[kTopTwentyRows].clear();
    list.value[kTopTwentyRows] = 0;
    list.serial[kTopTwentyRows] = 0;
}

void offer(TopTwentyList& list, bool byName, const Candidate& c) {
    // The candidate's old row goes first, wherever it stands. A driver whose serial is in no
    // row has none, which one pass over the serials tells.
    bool listed = byName;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        listed |= list.serial[i] == c.serial;
    for (int i = 1; listed && i <= kTopTwentyRows; ++i) {
        const bool same = byName ? (!list.name[i].empty() && list.name[i] == *c.name)
                                 : (list.serial[i] == c.serial && !list.name[i].empty());
        if (same) removeRow(list, i);
    }
    int smaller = 0;
    for (int i = 1; i <= kTopTwentyRows; ++i)
        if (list.value[i] < c.value) ++smaller;
    const int rank = kTopTwentyRows + 1 - smaller;
    if (rank > kTopTwentyRows) return;
    // The last row falls off: its string comes up to the new row and takes the name.
    for (int k = kTopTwentyRows; k > rank; --k) {
        list.name[k].swap(list.name[k - 1]);
        list.value[k] = list.value[k - 1];
        list.serial[k] = list.serial[k - 1];
    }
    list.name[rank].assign(*c.name);
    list.value[rank] = c.value;
    list.serial[rank] = c.serial;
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
            offer(top[l], !drivers, c);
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

Outcome archiveSeason(const World& w, const std::filesystem::path& saveRoot) {
    if (saveRoot.empty()) return std::nullopt;  // a game that keeps nothing on disk
    const std::filesystem::path folder = slotFolder(saveRoot, w.session.saveSlot);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string year = std::to_string(w.session.year);
    const std::string failed = "Kauden " + year + " tilastoja ei voitu tallentaa. ";
    if (error)
        return refuse("Tallennus", failed + "Kansiota \"" + folder.filename().string() +
                                       "\" ei voitu luoda: " + fileErrorReason(error.value()) +
                                       ".");
    if (auto failure = writeFileAtomically(folder / ("stat" + year + ".444"), driverArchiveText(w)))
        return refuse("Tallennus", failed + *failure);
    if (auto failure = writeFileAtomically(folder / ("stad" + year + ".444"), teamArchiveText(w)))
        return refuse("Tallennus", failed + *failure);
    return std::nullopt;
}

}  // namespace kisapomo
