#include "autoplay/autoplay.h"

#include <algorithm>
#include <charconv>

#include "saves/save_slots.h"
#include "shell/game.h"
#include "shell/invariants.h"
#include "world/difficulty.h"
#include "world/new_game.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

bool parseInt(const std::string& text, long long& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

constexpr double kFixedClock = 43200;  // noon, for repeatable runs

// Plays from manager 1's headquarters through the whole week back to it.
void playTurn(Game& game) {
    do {
        game.flow.close(game.world, game.rng);
    } while (
        !(game.flow.step() == WeekStep::Headquarters && game.world.session.currentManager == 1));
}

void printSummary(const Game& game, std::ostream& out) {
    const World& w = game.world;
    out << "Vuosi " << w.session.year << ", viikko " << w.session.week << "\n";
    for (int t = 1; t <= w.session.teamCount; ++t) {
        const Team& team = w.team[t];
        std::string managed;
        for (int m = 1; m <= w.session.managerCount; ++m)
            if (w.manager[m].team == t) managed = " (manageri " + std::to_string(m) + ")";
        out << "  " << t << ". " << team.name << managed << ": rahaa " << euroDigits(team.money)
            << " €, pisteet " << team.seasonPoints << ", mestaruudet " << team.constructorTitles
            << "\n";
    }
    for (int m = 1; m <= w.session.managerCount; ++m) {
        const Team& t = w.team[w.manager[m].team];
        out << "Manageri " << m << ", " << t.name << ": tasot " << plainNumber(t.aeroLevel) << " "
            << plainNumber(t.coolingLevel) << " " << plainNumber(t.engineLevel) << " "
            << plainNumber(t.gearboxLevel) << " " << plainNumber(t.tyreLevel[1] + t.tyreLevel[2])
            << " " << plainNumber(t.oilLevel) << " " << plainNumber(t.electronicsLevel)
            << ", luotettavuudet " << plainNumber(t.engineReliability) << " "
            << plainNumber(t.gearboxReliability) << " " << plainNumber(t.oilReliability) << " "
            << plainNumber(t.electronicsReliability) << "\n";
    }
    std::vector<int> drivers;
    for (int d = 1; d <= kSeatRows; ++d)
        if (!w.driver[d].name.empty()) drivers.push_back(d);
    std::stable_sort(drivers.begin(), drivers.end(), [&](int a, int b) {
        return w.driver[a].seasonPoints > w.driver[b].seasonPoints;
    });
    out << "Kärki:";
    for (std::size_t i = 0; i < std::min<std::size_t>(3, drivers.size()); ++i) {
        const Driver& d = w.driver[drivers[i]];
        out << (i ? ", " : " ") << d.name << " " << d.seasonPoints;
    }
    out << "\n";
}

}  // namespace

// Creates the game of the options through the new-game steps; 0 or the exit status.
static int newGame(Game& game, const AutoplayOptions& o, std::ostream& err);

std::string autoplayUsage() {
    return "Käyttö: kisapomo-autoplay --year 2001|2002 --team N [--team M]\n"
           "         [--difficulty Helppo|Normaali|Vaikea|Extreme] [--seed S]\n"
           "         (--weeks W | --seasons K) [--data-dir KANSIO]\n"
           "  --team N        manageri ottaa tallin N (1 = ensimmäinen); new:NIMI perustaa "
           "tallin\n";
}

bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& o,
                          std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "Valitsimelta " + a + " puuttuu arvo.";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--year") {
            if (!value(v) || !parseInt(v, n) || (n != 2001 && n != 2002)) {
                error = error.empty() ? "Aloitusvuosi on 2001 tai 2002." : error;
                return false;
            }
            o.year = static_cast<int>(n);
        } else if (a == "--team") {
            if (!value(v)) return false;
            if (v.rfind("new:", 0) != 0 && (!parseInt(v, n) || n < 1 || n > 13)) {
                error = "Talli on numero 1..13 tai new:NIMI.";
                return false;
            }
            o.teams.push_back(v);
        } else if (a == "--difficulty") {
            if (!value(v)) return false;
            const bool known = std::any_of(kDifficultyPresets.begin(), kDifficultyPresets.end(),
                                           [&](const DifficultyPreset& p) { return v == p.name; });
            if (!known) {
                error = "Tuntematon vaikeustaso: " + v;
                return false;
            }
            o.difficulty = v;
        } else if (a == "--seed") {
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 4294967295LL) {
                error = error.empty() ? "Siemen on kokonaisluku 0..4294967295." : error;
                return false;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--weeks" || a == "--seasons") {
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 100000) {
                error = error.empty() ? a + " on positiivinen kokonaisluku." : error;
                return false;
            }
            (a == "--weeks" ? o.weeks : o.seasons) = static_cast<int>(n);
        } else if (a == "--development") {
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 10) {
                error = error.empty() ? "--development on kehitystaso 1..10." : error;
                return false;
            }
            o.development = static_cast<int>(n);
        } else if (a == "--commentary") {
            if (!value(v) || (v != "on" && v != "off")) {
                error = error.empty() ? "--commentary on tai off." : error;
                return false;
            }
            o.commentary = v == "on";
        } else if (a == "--data-dir" || a == "--save-dir") {
            if (!value(v)) return false;
            (a == "--data-dir" ? o.dataDir : o.saveDir) = v;
        } else if (a == "--load" || a == "--save") {
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 10) {
                error = error.empty() ? a + " on tallennuspaikka 1..10." : error;
                return false;
            }
            (a == "--load" ? o.load : o.save) = static_cast<int>(n);
        } else {
            error = "Tuntematon valitsin: " + a;
            return false;
        }
    }
    if (o.load ? !o.teams.empty() : (o.teams.empty() || o.teams.size() > 2)) {
        error = o.load ? "--load ja --team eivät käy yhdessä."
                       : "Anna yksi tai kaksi --team-valitsinta.";
        return false;
    }
    if ((o.weeks >= 0) == (o.seasons >= 0)) {
        error = "Anna joko --weeks tai --seasons.";
        return false;
    }
    return true;
}

int runAutoplay(const AutoplayOptions& o, std::ostream& out, std::ostream& err) {
    Game game;
    game.paths = GamePaths::besideProgram();
    if (!o.dataDir.empty()) game.paths.dataDir = o.dataDir;
    if (o.seed) game.rng = Random(*o.seed, [] { return kFixedClock; });
    setDecimalSeparator(',');
    game.startUp();

    if (!o.saveDir.empty()) game.paths.saveRoot = o.saveDir;
    if (o.load) {
        if (auto refused = game.load(*o.load, false)) {
            err << refused->text << "\n";
            return 1;
        }
    } else if (int status = newGame(game, o, err); status != 0) {
        return status;
    }
    if (o.commentary) game.world.settings.commentaryOn = *o.commentary;
    if (o.development)
        for (int m = 1; m <= game.world.session.managerCount; ++m)
            for (int a = 1; a <= kDevAreas; ++a)
                game.world.team[game.world.manager[m].team].devLevel[a] = *o.development;
    if (auto broken = checkInvariants(game.world)) {
        err << "Sääntö rikki pelin alussa: " << *broken << "\n";
        return 1;
    }

    const int weeks = o.weeks >= 0 ? o.weeks : o.seasons * 52;
    for (int turn = 1; turn <= weeks; ++turn) {
        playTurn(game);
        if (auto broken = checkInvariants(game.world)) {
            err << "Sääntö rikki vuoron " << turn << " jälkeen (vuosi " << game.world.session.year
                << ", viikko " << game.world.session.week << "): " << *broken << "\n";
            return 1;
        }
    }
    if (o.save) {
        game.world.session.saveSlot = *o.save;
        if (auto refused = saveGame(game.world, game.paths.saveRoot)) {
            err << refused->text << "\n";
            return 1;
        }
    }
    printSummary(game, out);
    return 0;
}

static int newGame(Game& game, const AutoplayOptions& o, std::ostream& err) {
    NewGameSetup setup(game.world, game.poolError);
    int difficultyEntry = 0;
    for (std::size_t i = 0; i < kDifficultyPresets.size(); ++i)
        if (o.difficulty == kDifficultyPresets[i].name) difficultyEntry = static_cast<int>(i);
    if (auto refused = setup.confirmBasics(static_cast<int>(o.teams.size()), difficultyEntry,
                                           o.year, game.paths.dataDir, game.rng)) {
        err << refused->text << "\n";
        return 1;
    }
    for (std::size_t m = 0; m < o.teams.size(); ++m) {
        const std::string& choice = o.teams[m];
        const std::string boss = "Autopilotti" + std::to_string(m + 1);
        const bool founds = choice.rfind("new:", 0) == 0;
        const int position = founds ? setup.world().session.teamCount : std::stoi(choice) - 1;
        Outcome refused = setup.confirmManager(position, boss, game.rng);
        if (!refused && founds) refused = setup.confirmOwnTeam(choice.substr(4), game.rng);
        if (refused) {
            err << refused->text << "\n";
            return 1;
        }
    }
    game.begin(setup.start());
    return 0;
}

}  // namespace kisapomo
