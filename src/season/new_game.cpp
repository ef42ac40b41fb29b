/*
 * Builds the world of a new game in a private copy, one confirmed frame at a time. stage_ says
 * which confirm call is accepted: each one first checks it, answers bad input with a refusal that
 * leaves world_ as it was, and otherwise writes its choices and moves the stage on. confirmBasics
 * loads the chosen world, confirmDifficulty follows only for the custom entry, and then
 * confirmManager, with confirmOwnTeam for a founded team, runs once per manager. managerDone
 * decides whether a second manager follows or the setup is Ready, and start() hands out the
 * finished world.
 */
#include "season/new_game.h"

#include "contracts/markets.h"
#include "world/data_files.h"
#include "world/difficulty.h"
#include "world/names.h"
#include "world/settings.h"
#include "world/text.h"

namespace kisapomo {

std::vector<std::string> NewGameSetup::playerChoices() {
    return {translate("NewGame", "Yksi"), translate("NewGame", "Kaksi")};
}

std::vector<std::string> NewGameSetup::difficultyChoices() {
    std::vector<std::string> names;
    for (const DifficultyPreset& preset : kDifficultyPresets)
        names.emplace_back(preset.name);
    // This entry has to stay last: the list position comes back as difficultyEntry, and
    // confirmBasics compares it with kCustomEntry.
    names.emplace_back(kCustomDifficultyName);
    return names;
}

std::vector<int> NewGameSetup::yearChoices() {
    return {2001, 2002};
}

std::vector<WorldChoice> NewGameSetup::worldList(const std::filesystem::path& worldsRoot) {
    return worldChoices(worldsRoot);
}

NewGameSetup::NewGameSetup(const World& current, std::optional<FileError> poolError)
    : world_(current), poolError_(std::move(poolError)) {
    resetWorld(world_);
    world_.session = Session{};
    world_.raceWork = RaceWork{};
    // A new game starts with the managers' options off, not with the last game's.
    for (Manager& m : world_.manager)
        m = Manager{};
}

Outcome NewGameSetup::confirmBasics(int managers, int difficultyEntry, int year,
                                    const std::filesystem::path& dataDir, Random& rng) {
    return confirmBasics(managers, difficultyEntry, WorldChoice{year, {}, {}}, dataDir, rng);
}

Outcome NewGameSetup::confirmBasics(int managers, int difficultyEntry, const WorldChoice& world,
                                    const std::filesystem::path& dataDir, Random& rng) {
    const int year = world.year;
    if (stage_ != Stage::Basics)
        return refuse("Info", translate("NewGame", "Valinnat on jo tehty."));
    if (poolError_) return refuse("Info", poolError_->message());
    if (managers < 1 || managers > 2 || difficultyEntry < 0 || difficultyEntry > kCustomEntry)
        return refuse("Info",
                      translate("NewGame", "Valitse pelaajat, vaikeustaso ja aloitusvuosi."));
    // The choices go into a copy, so a world that fails to load leaves world_ and stage_ untouched
    // and the first frame can be confirmed again.
    World next = world_;
    next.session.managerCount = managers;
    // Slot 0 of factor is only a filler; 1 is money, 2 the computer teams, 3 luck. The custom
    // entry sets no factors here, since confirmDifficulty fills them in the same order.
    if (difficultyEntry < kCustomEntry) {
        const DifficultyPreset& preset =
            kDifficultyPresets[static_cast<std::size_t>(difficultyEntry)];
        next.difficulty.factor = {0, preset.money, preset.computer, preset.luck};
    }
    next.session.year = year;
    next.session.startYear = year;
    // Indexed by finishing place, so 1st earns 10 and 6th earns 1. The 0 for place 8 is also how
    // changeRules recognises this system.
    next.rules.pointsForPlace = {0, 10, 6, 4, 3, 2, 1, 0, 0};
    if (auto error = readChosenWorld(next, dataDir, world, rng))
        return refuse("Info", error->message());
    world_ = std::move(next);
    manager_ = 1;
    stage_ = difficultyEntry == kCustomEntry ? Stage::Difficulty : Stage::Manager;
    return std::nullopt;
}

Outcome NewGameSetup::confirmDifficulty(int money, int computer, int luck) {
    if (stage_ != Stage::Difficulty)
        return refuse("Info", translate("NewGame", "Vaikeustaso on jo valittu."));
    world_.difficulty.factor = {0, sliderFactor(money), sliderFactor(computer), sliderFactor(luck)};
    stage_ = Stage::Manager;
    return std::nullopt;
}

std::vector<std::string> NewGameSetup::teamChoices() const {
    std::vector<std::string> names;
    for (int t = 1; t <= world_.session.teamCount; ++t)
        names.push_back(world_.team[t].name);
    if (world_.session.teamCount < kTeamRows) names.push_back(translate("NewGame", "Uusi talli"));
    return names;
}

Outcome NewGameSetup::confirmManager(int position, std::string_view managerName, Random& rng) {
    if (stage_ != Stage::Manager)
        return refuse("Info", translate("NewGame", "Manageria ei voi nyt valita."));
    const int count = world_.session.teamCount;
    // Positions count from 0 and teams from 1. With 11 teams, positions 0 to 10 pick teams 1 to 11
    // and position 11 founds team 12; once kTeamRows teams exist, that last position is refused.
    const bool founds = position == count && count < kTeamRows;
    if (position < 0 || (position >= count && !founds))
        return refuse("Info", translate("NewGame", "Valitse talli listasta."));
    const int team = position + 1;
    // A founded team needs no such check, because its row lies beyond the teams already counted,
    // including one that manager 1 founded.
    if (manager_ == 2 && !founds && team == world_.manager[1].team)
        return refuse("Info", translate("NewGame", "Et voi valita samaa tallia kuin Manageri 1"));
    // The name heads the headquarters and describes the saves: it cannot be left blank.
    const std::string name = takeTypedName(managerName);
    if (name.empty()) return refuse("Info", translate("NewGame", "Kirjoita managerille nimi."));
    Manager& m = world_.manager[manager_];
    m.team = team;
    world_.session.currentTeam = team;
    world_.team[team].bossName = name;
    if (founds) {
        world_.session.teamCount += 1;  // the new team is the row after the last one
        stage_ = Stage::OwnTeam;
        return std::nullopt;
    }
    // The middle value drops by 10 per list place: 150 for the first team, 50 for position 10.
    m.staff = {0, 150.0 - 10.0 * position, 750};
    managerDone(rng);
    return std::nullopt;
}

Outcome NewGameSetup::confirmOwnTeam(std::string_view teamName, Random& rng) {
    if (stage_ != Stage::OwnTeam)
        return refuse("Info", translate("NewGame", "Tallia ei voi nyt perustaa."));
    // Spaces at the ends are dropped: a name of spaces alone would show blank in every list.
    const std::string name = takeTypedName(teamName);
    if (name.empty()) return refuse("Info", translate("NewGame", "Kirjoita tallille nimi."));
    for (int t = 1; t <= world_.session.teamCount; ++t)
        if (world_.team[t].name == name)
            return refuse("Info", translate("NewGame", "Nimi on jo käytössä!"));
    const int team = world_.manager[manager_].team;
    world_.team[team].name = name;
    world_.manager[manager_].staff = {0, 10, 500};
    for (int a = 1; a <= kDevAreas; ++a)
        world_.team[team].devLevel[a] = 1;
    managerDone(rng);
    return std::nullopt;
}

// Both confirmManager and confirmOwnTeam end here. The markets are refreshed once, after the last
// manager has a team, and not between two managers.
void NewGameSetup::managerDone(Random& rng) {
    if (manager_ == 1 && world_.session.managerCount == 2) {
        manager_ = 2;
        stage_ = Stage::Manager;
        return;
    }
    refreshMarkets(world_, rng);
    stage_ = Stage::Ready;
}

World NewGameSetup::start() {
    World w = world_;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        w.team[t].testBudget = 1;
        // A money factor of 1 gives 100 million and 0.5 gives 50 million. Founded teams are paid
        // too, since founding one raised teamCount.
        w.team[t].money = w.difficulty.factor[1] * 100000000.0;
    }
    // Nobody has talked with the teams' drivers yet: each of them is willing to talk with
    // either manager, as after a season change. Without this a driver fired in the first
    // season would refuse every manager in the market.
    for (int d = 1; d <= 4 * w.session.teamCount; ++d)
        for (int m = 1; m <= kManagerRows; ++m) {
            w.driver[d].talksOpen[m] = true;
            w.driver[d].talksAgreed[m] = false;
        }
    // confirmManager left currentTeam on the last manager's team, so play is turned back to
    // manager 1 here.
    w.session.currentManager = 1;
    w.session.currentTeam = w.manager[1].team;
    w.settings.commentators = 1;
    applySettings(w);
    w.session.saveSlot = 99;
    w.session.savedOnce = true;
    return w;
}

}  // namespace kisapomo
