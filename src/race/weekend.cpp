/*
 * Plays the race weekend as a chain of steps, each with an entry effect that changes the world and
 * returns a view, and a closing effect. The sessions leave their results in the world's RaceWork,
 * and the row builders turn these into lists, so a step must take what it needs before the next
 * session is simulated. RaceWork also carries the track and weather from step to step. RaceWeekend
 * drives the chain: it enters a step, waits for close on the ones with a screen, and runs straight
 * through the others.
 */
#include "race/weekend.h"

#include "stats/records.h"

#include <algorithm>
#include <utility>

#include "race/championship.h"
#include "race/entries.h"
#include "race/simulation.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// One time in four the session is wet.
int drawSessionWeather(Random& rng) {
    return rng.pick(4) == 1 ? kWetWeather : kDryWeather;
}

// The clamp keeps the index inside the track table whatever lastTrack holds: -1 reads row 0.
const std::string& raceTrackName(const World& w) {
    return w.track[std::clamp(static_cast<int>(w.raceWork.lastTrack), 0, kTrackRows)].name;
}

}  // namespace

namespace {

// The listed entries (those with a time text) in position order, each with its position.
std::vector<std::pair<int, int>> listedEntries(const World& w) {
    // Sorts by dropping each entry into the slot of its position, then reading the slots in order.
    // With positions 2, 1, 3 for entries 1 to 3 and no time text for entry 3, the result is (2,1),
    // (1,2).
    const RaceWork& rw = w.raceWork;
    const int n = std::clamp(raceEntryCount(w), 0, RaceWork::kEntries);
    // One slot more than there are entries, as positions count from 1; a 0 marks a position nobody
    // holds.
    std::vector<int> byPosition(static_cast<std::size_t>(n + 1), 0);
    // A position outside 1..n leaves the entry off the list, and of two entries with the same
    // position the later one stays.
    for (int e = 1; e <= n; ++e)
        if (rw.position[e] >= 1 && rw.position[e] <= n)
            byPosition[static_cast<std::size_t>(rw.position[e])] = e;
    std::vector<std::pair<int, int>> listed;
    listed.reserve(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) {
        const int e = byPosition[static_cast<std::size_t>(p)];
        // The true position goes along with the entry, so a skipped entry leaves a gap in the
        // numbers instead of moving the others up.
        if (e != 0 && !rw.timeText[e].empty()) listed.emplace_back(e, p);
    }
    return listed;
}

// Fills the columns common to all lists; time, gap, points and reason stay empty for the caller to
// set.
ResultRow entryRow(const World& w, int e, int p) {
    const Driver& driver = w.driver[raceEntryDriver(e)];
    const int t = teamOfEntry(e);
    ResultRow row;
    row.number = std::to_string(p);
    row.driver = driver.name;
    row.nationality = driver.nationality;
    row.team = w.team[t].name;
    row.manager = managerOfTeam(w, t);
    return row;
}

}  // namespace

std::vector<ResultRow> resultRows(const World& w) {
    const RaceWork& rw = w.raceWork;
    std::vector<ResultRow> rows;
    for (const auto& [e, p] : listedEntries(w)) {
        ResultRow row = entryRow(w, e, p);
        row.time = rw.timeText[e];
        row.gap = rw.gapText[e];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ResultRow> raceResultRows(const World& w) {
    const RaceWork& rw = w.raceWork;
    // 0 stands for no race and leaves the points column empty. The index is right only until
    // closeWeekendStep moves nextRace on after the race press conference.
    const int race = std::clamp(w.session.nextRace, 0, kRaceRows);
    std::vector<ResultRow> rows;
    for (const auto& [e, p] : listedEntries(w)) {
        ResultRow row = entryRow(w, e, p);
        // The race result texts left the winner's time, a classified car's gap or "D  N  F"
        // in the time text, and a retired car's reason in the gap text.
        if (rw.timeMs[e] >= kUnclassifiedMs) {
            row.time = rw.timeText[e];
            row.reason = rw.gapText[e];
        } else if (e == rw.leader) {
            row.time = rw.timeText[e];
        } else {
            // For the other classified cars the time text is already the gap, so it moves to the
            // gap column and the time column stays empty.
            row.gap = "+" + rw.timeText[e];
        }
        if (p <= kPointPlaces && race != 0) {
            // Read from the driver's own record of this race, so awardRacePoints must have run
            // before the rows are built.
            const int points = w.driver[raceEntryDriver(e)].racePoints[race];
            if (points > 0) row.points = std::to_string(points);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

SessionResultsView enterQualifyingResults(World& w, Random& rng) {
    RaceWork& rw = w.raceWork;
    rw.fiaCheckDue = true;
    rw.phase = 1;
    // The track and the weather are set ahead of the simulation, and the introduction below reads
    // the same two values, so text and results agree.
    rw.lastTrack = w.session.nextRace;
    rw.weather = drawSessionWeather(rng);
    simulateSession(w, rng, SessionKind::Qualifying, rw.weather);
    updateLapRecord(w);

    SessionResultsView view;
    view.title = translate("Common", "Aika-ajo");
    view.introduction = withArgs(
        rw.weather == kWetWeather
            ? translate("Race",
                        "Tervetuloa seuraamaan lauantain aika-ajoa täältä sateisessa paikasta "
                        "nimeltä %1... ...Aika-ajon tulokset ovat seuraavat:")
            : translate("Race",
                        "Tervetuloa seuraamaan lauantain aika-ajoa täältä aurinkoisessa paikasta "
                        "nimeltä %1... ...Aika-ajon tulokset ovat seuraavat:"),
        {raceTrackName(w)});
    view.rows = resultRows(w);
    return view;
}

PressConferenceView enterQualifyingPress(World& w, Random& rng) {
    // Counted here because the warm-up, the next step, simulates a new session over the qualifying
    // results.
    countPole(w);
    return composePressConference(w, rng, PressConferenceKind::AfterQualifying);
}

SessionResultsView enterWarmupResults(World& w, Random& rng) {
    RaceWork& rw = w.raceWork;
    rw.fiaCheckDue = true;
    // Replaces the qualifying weather. The value stays in RaceWork and is the race's weather too,
    // unless the commentary changes it.
    rw.weather = drawSessionWeather(rng);
    simulateSession(w, rng, SessionKind::Lap, rw.weather);

    SessionResultsView view;
    view.title = translate("Race", "Warm up");
    view.introduction =
        rw.weather == kWetWeather
            ? translate("Race",
                        "Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli "
                        "on Warm upin aika. Säätiedoitus on luvannut koko päiväksi sadetta. Ja nyt "
                        "autot lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:")
            : translate("Race",
                        "Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli "
                        "on Warm upin aika. Säätiedoitus on luvannut koko päiväksi poutaa. Ja nyt "
                        "autot lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:");
    view.rows = resultRows(w);
    return view;
}

void enterWarmupPress(World& w) {
    w.raceWork.phase = 3;
}

CommentaryView enterCommentary(World& w, Random& rng) {
    return {composeRaceCommentary(w, rng)};
}

SessionResultsView enterRaceResults(World& w, Random& rng) {
    RaceWork& rw = w.raceWork;
    rw.fiaCheckDue = true;
    // The race is run in the warm-up's weather, or in the one the commentary announced.
    const int weather = rw.weather;

    // The race's fastest lap comes from a lap session run before the race.
    simulateSession(w, rng, SessionKind::Lap, weather);
    // Kept aside now, because the race simulated below replaces both the leader and the time
    // texts. A leader of 0 means there is no fastest lap, and its text is then empty.
    rw.fastestLapEntry = rw.leader;
    rw.fastestLapText = rw.leader != 0 ? rw.timeText[rw.leader] : std::string();
    countStartsAndFastestLap(w, rw.fastestLapEntry);

    simulateSession(w, rng, SessionKind::Race, weather);
    // The order matters from here on: points come from the finished race, and the result texts
    // must be written before raceResultRows, which tells winner, gap and retirement apart by them.
    awardRacePoints(w);
    updateTopTwenty(w);
    loseRaceCondition(w);
    raceResultTexts(w);

    SessionResultsView view;
    view.title = translate("Common", "Kilpailu");
    view.introduction = translate("Race", "...Ja kilpailun tulokset ovat seuraavat:");
    view.lastColumnHeading = translate("Race", "Keskeytyksen syy:");
    view.rows = raceResultRows(w);
    view.fastestLapCaption = translate("Race", "Kilpailun nopein kierros:");
    // Entry 0 is nobody, so the driver's name is then left empty instead of being looked up.
    if (rw.fastestLapEntry != 0)
        view.fastestLapDriver = w.driver[raceEntryDriver(rw.fastestLapEntry)].name;
    view.fastestLapTime = rw.fastestLapText;
    return view;
}

PressConferenceView enterRacePress(World& w, Random& rng) {
    return composePressConference(w, rng, PressConferenceKind::AfterRace);
}

void enterAfterRace(World& w) {
    w.raceWork.fiaCheckDue = true;
}

bool weekendStepShows(WeekendStep step) {
    return step != WeekendStep::WarmupPress && step != WeekendStep::AfterRace;
}

std::optional<WeekendStep> nextWeekendStep(const World& w, WeekendStep step) {
    switch (step) {
        case WeekendStep::QualifyingResults:
            return WeekendStep::QualifyingPress;
        case WeekendStep::QualifyingPress:
            return WeekendStep::WarmupResults;
        case WeekendStep::WarmupResults:
            return WeekendStep::WarmupPress;
        case WeekendStep::WarmupPress:
            // The setting is read only when the warm-up is left, so a change made earlier in the
            // weekend still counts.
            return w.settings.commentaryOn ? WeekendStep::Commentary : WeekendStep::RaceResults;
        case WeekendStep::Commentary:
            return WeekendStep::RaceResults;
        case WeekendStep::RaceResults:
            return WeekendStep::RacePress;
        case WeekendStep::RacePress:
            return WeekendStep::AfterRace;
        case WeekendStep::AfterRace:
            return std::nullopt;
    }
    // Reached only by a value that is none of the named steps; the weekend then ends.
    return std::nullopt;
}

WeekendView enterWeekendStep(World& w, Random& rng, WeekendStep step) {
    switch (step) {
        case WeekendStep::QualifyingResults:
            return enterQualifyingResults(w, rng);
        case WeekendStep::QualifyingPress:
            return enterQualifyingPress(w, rng);
        case WeekendStep::WarmupResults:
            return enterWarmupResults(w, rng);
        case WeekendStep::WarmupPress:
            enterWarmupPress(w);
            return std::monostate{};
        case WeekendStep::Commentary:
            return enterCommentary(w, rng);
        case WeekendStep::RaceResults:
            return enterRaceResults(w, rng);
        case WeekendStep::RacePress:
            return enterRacePress(w, rng);
        case WeekendStep::AfterRace:
            enterAfterRace(w);
            return std::monostate{};
    }
    return std::monostate{};
}

void closeWeekendStep(World& w, WeekendStep step) {
    switch (step) {
        case WeekendStep::QualifyingPress:
            w.raceWork.phase = 2;
            break;
        case WeekendStep::RacePress:
            w.raceWork.phase = 0;
            // Done at the close and not on entry, since the results list finds its points through
            // nextRace while the weekend is still on.
            advanceNextRace(w);
            break;
        default:
            break;
    }
}

void RaceWeekend::begin(World& w, Random& rng) {
    finished_ = false;
    enter(w, rng, WeekendStep::QualifyingResults);
}

bool RaceWeekend::close(World& w, Random& rng) {
    // Once the weekend is over, a further call changes nothing and gives the same answer.
    if (finished_) return false;
    closeWeekendStep(w, step_);
    const auto next = nextWeekendStep(w, step_);
    if (!next) {
        finished_ = true;
        return false;
    }
    enter(w, rng, *next);
    // Entering may itself run to the end: closing RacePress enters AfterRace, which shows nothing
    // and has no successor, so this returns false.
    return !finished_;
}

void RaceWeekend::enter(World& w, Random& rng, WeekendStep step) {
    // Goes on until a step has a screen to show. Closing WarmupResults therefore enters and closes
    // WarmupPress, then enters Commentary or RaceResults, all in one call.
    for (;;) {
        step_ = step;
        // The entry effect runs before the step is asked whether it shows, so silent steps still
        // do their work.
        view_ = enterWeekendStep(w, rng, step);
        if (weekendStepShows(step)) return;
        closeWeekendStep(w, step);
        const auto next = nextWeekendStep(w, step);
        if (!next) {
            finished_ = true;
            return;
        }
        step = *next;
    }
}

}  // namespace kisapomo
