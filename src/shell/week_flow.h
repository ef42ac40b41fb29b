#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "economy/accounts.h"
#include "news/evening.h"
#include "pools/pools.h"
#include "race/test_week.h"
#include "race/weekend.h"
#include "saves/saved_game.h"
#include "saves/slot_lock.h"
#include "season/new_year.h"
#include "stats/career_file.h"
#include "stats/season_calendar.h"
#include "stats/season_history.h"
#include "world/background_writes.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The screens of a week, in the order the week passes them. Steps marked "per manager" are
// seen by manager 1 and then by manager 2.
enum class WeekStep {
    Headquarters,    // per manager; "Seuraava viikko" of the last manager plays the week
    RaceWeekend,     // the weekend's screens, one after another (see weekend())
    PoolResults,     // after a race weekend: the pool is settled, the managers' money moves
    TestWeek,        // per manager; any number of runs, then "Päätä testit"
    Accounts,        // per manager; showing them moves the money
    News,            // the week's news; composing it moves the racing world on
    Calendar,        // week 51: the next season's calendar
    FinalStandings,  // week 53: titles and prizes
    NewYear,         // per manager; the last OK starts the new year and updates the world
    Preview,         // week 6: the season preview after the news
    Evening,         // per manager; a question waits for "Kyllä" or "Ei", then "OK"
};

// The chain of screens of one week as a state machine. It knows the current step, runs each
// step's entry effect exactly once per manager, and says which step comes next. The window
// maps each step to its page; the headless player walks the same machine.
class WeekFlow {
  public:
    WeekStep step() const { return step_; }

    // A game has been started or loaded: the week begins at manager 1's headquarters. The
    // writes still queued are finished first; the season's history is then read from the
    // slot folder (a new game starts one of its own) and the week is recorded in it.
    void begin(World& world);

    // Where the season archives and the yearly autosave are written. A game bound to a slot
    // under another folder lets go of it.
    void setSaveRoot(std::filesystem::path saveRoot);

    // --- The slot the game is bound to --------------------------------------------------
    // A game keeps its slot for as long as it is bound to it: from the save or load that bound
    // it (markSaved) or its first write there, until it is saved into or loaded from another
    // slot or another game begins. Meanwhile no other program can load the slot or write into
    // it, so none can put its own game there between this game's saves. Takes the world's
    // slot now when the game does not yet keep it; refused, naming the program that holds
    // it, while another program does.
    Outcome keepSlot(const World& world);
    // The hold on the slot the game keeps; empty when it keeps none.
    const SlotClaim& keptSlot() const { return kept_; }

    // The writer of the weekly history, the season's archive and the yearly autosave: inline
    // unless told otherwise (the window writes in the background).
    BackgroundWrites& writes() { return *writes_; }
    // Returns once everything written so far is on the disk.
    void finishWrites() { writes_->wait(); }

    // The closing button of the current step's screen was pressed.
    void close(World& world, Random& rng);

    // "Aja lisää" of the test week: another run for the current manager.
    void runTestsAgain(World& world, Random& rng);

    // What the current step's page shows (each valid at its own step).
    const RaceWeekend& weekend() const { return weekend_; }
    const PoolResultsView& poolResults() const { return poolResults_; }
    const TestWeekView& testWeek() const { return testWeek_.view(); }
    const WeeklyAccounts& accounts() const { return accounts_; }
    const CalendarBroadcast& calendar() const { return calendar_; }
    const FinalStandings& standings() const { return standings_; }
    const NewYearView& newYear() const { return newYear_; }
    EveningView evening(const World& world) const { return eveningView(world, evening_); }
    // The evening's pending question and its subject (a driver row, a truck price, ...).
    const Evening& eveningState() const { return evening_; }
    // The season week by week so far, for the charts.
    const SeasonHistory& history() const { return history_; }

    // "Kyllä" / "Ei" to the evening's pending question. When the evening is closed with a
    // question still pending, it is answered "Ei".
    void answerEvening(World& world, Random& rng, bool yes);

    // Things the player should hear about that did not stop the week (an archive or an
    // autosave that could not be written), as the writes have finished so far. Taking them
    // empties the list.
    std::vector<Refusal> takeNotices() { return writes_->takeNotices(); }

    // --- Whether the game has changed since its last save ---------------------------------
    // The running game has just been saved into its slot or loaded from it. A game without a
    // slot of its own (a new game not yet saved) stays unsaved.
    void markSaved(const World& world);
    // Whether a save now would write something else than the game's last save or load did
    // (or the yearly autosave, once it is on the disk): what closing the program would lose.
    // A new game counts as changed until it is saved. Waits for the queued writes.
    bool changedSinceSave(const World& world);

    // Saving is possible only while manager 1 is at the headquarters; the statistics while a
    // manager is at the headquarters and the week has not started.
    bool saveAllowed(const World& world) const;
    bool statisticsAllowed() const { return step_ == WeekStep::Headquarters; }

  private:
    void enter(WeekStep step, World& world, Random& rng);
    void playWeek(World& world, Random& rng);
    void afterAccounts(World& world, Random& rng);
    void leaveNews(World& world, Random& rng);
    void toEvening(World& world, Random& rng);
    void recordHistory(World& world);
    void archive(const World& world);
    void autosave(const World& world);

    WeekStep step_ = WeekStep::Headquarters;
    std::filesystem::path saveRoot_;
    RaceWeekend weekend_;
    PoolResultsView poolResults_;
    TestWeek testWeek_;
    WeeklyAccounts accounts_;
    CalendarBroadcast calendar_;
    FinalStandings standings_;
    // The managers' season as the week that ends it began (money, points, car), written with
    // the archive once the final standings have named the champion.
    std::optional<PreparedCareer> endingCareer_;
    NewYearView newYear_;
    NewYearMemory newYearMemory_;
    Evening evening_;
    SeasonHistory history_;
    // Set by the writer's job that could not write the history: the player is told once.
    std::shared_ptr<std::atomic<bool>> historyWriteTold_ = std::make_shared<std::atomic<bool>>();
    // The same for the managers' careers (ura.444), written at every season's end.
    std::shared_ptr<std::atomic<bool>> careerWriteTold_ = std::make_shared<std::atomic<bool>>();
    std::unique_ptr<BackgroundWrites> writes_ = std::make_unique<BackgroundWrites>();
    // The files the game's last save or load stands for; nothing before the first save. Kept
    // here only, never in the files.
    std::optional<SavedFiles> saved_;
    // Set by the yearly autosave's job when it could not write: its files do not count.
    std::shared_ptr<std::atomic<bool>> autosaveFailed_ = std::make_shared<std::atomic<bool>>();
    // The slot the game is bound to; each job writing into it holds it too until it is done.
    SlotClaim kept_;
};

// Is the week about to be played the week of the next race?
bool raceWeekDue(const World& world);

// The weekly advance when every manager has ended his week: marks a race weekend's first
// phase, counts down the building timers and moves the calendar on by a week. Returns true
// when the week being played is a race week.
bool weeklyAdvance(World& world);

}  // namespace kisapomo
