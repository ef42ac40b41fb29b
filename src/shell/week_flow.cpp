#include "shell/week_flow.h"

#include <string>

#include "computer/computer_teams.h"
#include "news/evening.h"
#include "news/news.h"
#include "race/development.h"
#include "saves/save_slots.h"
#include "season/preview.h"
#include "season/world_update.h"
#include "stats/career_file.h"
#include "stats/records.h"
#include "world/text.h"

namespace kisapomo {

bool raceWeekDue(const World& w) {
    const Session& s = w.session;
    return s.nextRace >= 1 && s.nextRace <= kRaceRows && w.calendar[s.nextRace].raceWeek == s.week;
}

bool weeklyAdvance(World& w) {
    Session& s = w.session;
    const bool raceWeek = raceWeekDue(w);
    if (raceWeek) w.raceWork.phase = 1;
    for (int m = 1; m <= s.managerCount; ++m) {
        Manager& manager = w.manager[m];
        if (manager.carDesignWeeks > 0) manager.carDesignWeeks -= 1;
        if (manager.windTunnelWeeks > 0) manager.windTunnelWeeks -= 1;
        if (manager.testTrackWeeks > 0) manager.testTrackWeeks -= 1;
    }
    s.week += 1;
    return raceWeek;
}

void WeekFlow::begin(World& w) {
    saved_.reset();  // a loaded game is marked saved once it is in place
    kept_.reset();   // and bound to its slot then; a new game has none yet
    endingCareer_.reset();
    w.session.currentManager = 1;
    w.session.currentTeam = w.manager[1].team;
    step_ = WeekStep::Headquarters;
    writes_->wait();
    history_ = startHistory(w, saveRoot_);
    recordWeek(history_, w);
}

// Once a week, as manager 1's headquarters opens: every team's money and car levels go into
// the season's history, and the history file beside the save is rewritten.
void WeekFlow::recordHistory(World& w) {
    recordWeek(history_, w);
    auto prepared = prepareHistory(history_, w, saveRoot_);
    if (!prepared) return;
    // The text is taken here: the job runs on the writer's thread.
    std::string notWritten =
        translate("WeekFlow", "Kaavioiden viikkohistoriaa ei voitu tallentaa. %1");
    Outcome held = keepSlot(w);
    // Each job holds the slot (`kept`) until it has written.
    writes_->queue([history = std::move(*prepared), told = historyWriteTold_,
                    notWritten = std::move(notWritten), held = std::move(held),
                    kept = kept_]() -> Outcome {
        auto failure =
            held ? std::optional<std::string>(held->text) : writePreparedHistory(history);
        // Told once: the week goes on without the file.
        if (!failure || told->exchange(true)) return std::nullopt;
        return Refusal{"Info", withArgs(notWritten, {*failure})};
    });
}

// The final standings are out: the season's archive is written in their order, and the season
// joins the managers' careers with their champion (equal points rank by the seats as they are
// now, not as they were while the week ran). One job for both: a folder that takes neither is told
// once a season, by the archive's notice. A career file that cannot be written is told once, as the
// history is: the seasons go on without it, and the career page fills what it can from the
// archives.
void WeekFlow::archive(const World& w) {
    std::optional<PreparedCareer> career = std::exchange(endingCareer_, std::nullopt);
    if (saveRoot_.empty()) return;
    if (!career) career = prepareCareer(w, saveRoot_);
    if (career) {
        CareerSeason& season = career->season;
        season.champion.clear();
        season.championTeam.clear();
        if (!standings_.drivers.empty()) {
            season.champion = standings_.drivers.front()[1];
            season.championTeam = standings_.driverTeams.front();
        }
    }
    if (Outcome held = keepSlot(w)) {
        held->text = withArgs(
            translate("WeekFlow", "Kauden tilastoja ja uran tietoja ei voitu tallentaa. %1"),
            {held->text});
        writes_->queue([held = std::move(held)] { return held; });
        return;
    }
    std::string notWritten = translate("WeekFlow", "Uran tietoja ei voitu tallentaa. %1");
    writes_->queue([archive = prepareArchive(w), career = std::move(career), root = saveRoot_,
                    told = careerWriteTold_, notWritten = std::move(notWritten),
                    kept = kept_]() -> Outcome {
        Outcome refused = writeArchive(archive, root);
        const auto careerFailure = career ? writePreparedCareer(*career) : std::nullopt;
        if (refused || !careerFailure || told->exchange(true)) return refused;
        return Refusal{"Info", withArgs(notWritten, {*careerFailure})};
    });
}

// The new year has updated the world: it saves itself into its slot.
void WeekFlow::autosave(const World& w) {
    if (!newYearSaveDue(w, saveRoot_)) return;
    PreparedSave save = prepareSave(w);
    if (!save.unsavable && save.slot != kUnsavedSlot) saved_ = save.files;
    auto failed = std::make_shared<std::atomic<bool>>(false);
    autosaveFailed_ = failed;
    // While another program holds the slot the save refuses on its own: nothing is written.
    keepSlot(w);
    writes_->queue([save = std::move(save), root = saveRoot_, failed, kept = kept_] {
        Outcome refused = writePreparedSave(save, root);
        if (refused) failed->store(true);
        return refused;
    });
}

void WeekFlow::setSaveRoot(std::filesystem::path saveRoot) {
    if (saveRoot != saveRoot_) kept_.reset();
    saveRoot_ = std::move(saveRoot);
}

Outcome WeekFlow::keepSlot(const World& w) {
    if (saveRoot_.empty()) {
        kept_.reset();
        return std::nullopt;
    }
    if (kept_ && kept_->slot() == w.session.saveSlot) return std::nullopt;
    SlotClaim claim;
    if (auto held = claimSlot(saveRoot_, w.session.saveSlot, claim, true))
        return refuse(translate("Common", "Tallennus"), *held);
    kept_ = std::move(claim);
    return std::nullopt;
}

void WeekFlow::markSaved(const World& w) {
    // The save or load just made held the slot: the game keeps it from now on.
    if (w.session.saveSlot != kUnsavedSlot) keepSlot(w);
    autosaveFailed_ = std::make_shared<std::atomic<bool>>(false);
    if (w.session.saveSlot == kUnsavedSlot) {
        saved_.reset();
        return;
    }
    saved_ = SavedFiles{writeInfoFile(w), writeSaveDataFile(w)};
}

bool WeekFlow::changedSinceSave(const World& w) {
    writes_->wait();
    if (!saved_ || autosaveFailed_->load()) return true;
    return writeSaveDataFile(w) != saved_->saveData || writeInfoFile(w) != saved_->info;
}

bool WeekFlow::saveAllowed(const World& w) const {
    return step_ == WeekStep::Headquarters && w.session.currentManager == 1;
}

void WeekFlow::enter(WeekStep step, World& w, Random& rng) {
    step_ = step;
    switch (step) {
        case WeekStep::Headquarters:
            break;
        case WeekStep::RaceWeekend:
        case WeekStep::TestWeek:
            break;  // opened by playWeek
        case WeekStep::PoolResults:
            poolResults_ = settlePoolResults(w, rng);
            break;
        case WeekStep::Accounts:
            accounts_ = settleWeeklyAccounts(w, rng);
            break;
        case WeekStep::News:
            composeNews(w, rng);
            break;
        case WeekStep::Preview:
            break;  // the page reads the teams as they stand
        case WeekStep::Calendar:
            calendar_ = decideNextCalendar(w, rng);
            break;
        case WeekStep::FinalStandings:
            standings_ = awardFinalStandings(w, rng);
            archive(w);
            break;
        case WeekStep::NewYear:
            newYear_ = showNewYearScreen(w, rng, newYearMemory_);
            break;
        case WeekStep::Evening:
            openEvening(w, rng, evening_);
            break;
    }
}

// The week begins: its first screen opens (qualifying, or the test week) before the calendar
// moves on, so later screens see the week already advanced.
void WeekFlow::playWeek(World& w, Random& rng) {
    const int played = w.session.week;
    // The week's point in the history is the money the managers left the headquarters with,
    // what they bought and borrowed during the week included.
    recordWeek(history_, w);
    if (raceWeekDue(w)) {
        w.raceWork.phase = 1;
        step_ = WeekStep::RaceWeekend;
        weekend_.begin(w, rng);
    } else {
        step_ = WeekStep::TestWeek;
        testWeek_.open(w, rng, played);
    }
    weeklyAdvance(w);
    // The careers keep the managers' figures of the season's last week as it begins; the
    // champion and the archive's order wait for the final standings, as the test drivers sit
    // in the race seats for the week and the computer teams may change their seats before.
    if (w.session.week == 53 && !saveRoot_.empty()) endingCareer_ = prepareCareer(w, saveRoot_);
}

void WeekFlow::runTestsAgain(World& w, Random& rng) {
    if (step_ == WeekStep::TestWeek) testWeek_.runAgain(w, rng);
}

// After the last manager's accounts: the computer teams and the news come here, then the
// season's special screens by the week now begun.
void WeekFlow::afterAccounts(World& w, Random& rng) {
    runComputerTeams(w, rng);
    enter(WeekStep::News, w, rng);
}

// The news's OK: the season's special screens by the week now begun, otherwise the evening.
void WeekFlow::leaveNews(World& w, Random& rng) {
    switch (w.session.week) {
        case 51:
            return enter(WeekStep::Calendar, w, rng);
        case 53:
            return enter(WeekStep::FinalStandings, w, rng);
        case kPreviewWeek:
            return enter(WeekStep::Preview, w, rng);
        default:
            return toEvening(w, rng);
    }
}

// The evening, manager 1 first; the last manager's evening ends the week.
void WeekFlow::toEvening(World& w, Random& rng) {
    w.session.currentManager = 1;
    w.session.currentTeam = w.manager[1].team;
    enter(WeekStep::Evening, w, rng);
}

void WeekFlow::answerEvening(World& w, Random& rng, bool yes) {
    if (step_ != WeekStep::Evening) return;
    if (yes)
        answerYes(w, rng, evening_);
    else
        answerNo(w, rng, evening_);
}

void WeekFlow::close(World& w, Random& rng) {
    switch (step_) {
        case WeekStep::Headquarters:
            if (alternateManager(w)) return enter(WeekStep::Headquarters, w, rng);
            return playWeek(w, rng);
        case WeekStep::RaceWeekend:
            if (weekend_.close(w, rng)) return;
            return enter(WeekStep::PoolResults, w, rng);
        case WeekStep::PoolResults:
            return enter(WeekStep::Accounts, w, rng);
        case WeekStep::TestWeek:
            if (testWeek_.end(w)) {
                testWeek_.open(w, rng, w.session.week - 1);
                return;
            }
            return enter(WeekStep::Accounts, w, rng);
        case WeekStep::Accounts:
            if (alternateManager(w)) return enter(WeekStep::Accounts, w, rng);
            return afterAccounts(w, rng);
        case WeekStep::News:
            return leaveNews(w, rng);
        case WeekStep::Preview:
            return toEvening(w, rng);
        case WeekStep::Calendar:
            return toEvening(w, rng);
        case WeekStep::FinalStandings:
            return enter(WeekStep::NewYear, w, rng);
        case WeekStep::NewYear:
            if (alternateManager(w)) return enter(WeekStep::NewYear, w, rng);
            beginNewYear(w);
            runNewYearSteps(w, rng);
            autosave(w);
            return toEvening(w, rng);
        case WeekStep::Evening:
            // The headless player never sticks at a question: its default answer is "Ei".
            if (evening_.questionPending) answerNo(w, rng, evening_);
            if (closeEvening(w, rng, evening_)) return enter(WeekStep::Evening, w, rng);
            recordHistory(w);
            return enter(WeekStep::Headquarters, w, rng);
    }
}

}  // namespace kisapomo
