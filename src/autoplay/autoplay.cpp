/*
 * Plays the game from the command line with a simple policy in the managers' place.
 * parseAutoplayOptions() turns the arguments into options, and runAutoplay() loads a game or
 * builds one through newGame(), then lets Player play it a week at a time. Player reads the flow's
 * current step, decides what that step needs and closes it, until the first manager's headquarters
 * comes round again. The rules of the world are checked before the first week and after each one,
 * and a broken rule ends the run at once. The summary, the pool figures and the career table come
 * last, from the same Game that all the steps have changed.
 */
#include "autoplay/autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "autoplay/manager_policy.h"
#include "economy/advice.h"
#include "economy/manager_plan.h"
#include "pools/pools.h"
#include "saves/save_slots.h"
#include "season/new_game.h"
#include "shell/game.h"
#include "shell/headquarters.h"
#include "world/difficulty.h"
#include "world/invariants.h"
#include "world/item_format.h"
#include "world/names.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// A value as the output stream writes it.
template <class T>
std::string str(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The levels' English names, taken by --difficulty besides their own.
constexpr std::array<const char*, kDifficultyPresets.size()> kEnglishLevels = {"Easy", "Normal",
                                                                               "Hard", "Extreme"};

// The fixed level `name` names (its own name, its English one or the name the game's language
// shows), or -1.
int levelNamed(const std::string& name) {
    // Both tables share one index, so an English name and the preset's own name lead to the same
    // level. Comparison is exact, upper and lower case included.
    for (std::size_t i = 0; i < kDifficultyPresets.size(); ++i)
        if (name == kDifficultyPresets[i].name || name == kEnglishLevels[i] ||
            name == shownDifficultyName(kDifficultyPresets[i].name))
            return static_cast<int>(i);
    return -1;
}

// The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
// leading plus or space, and a number too large for long long.
bool parseInt(const std::string& text, long long& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

constexpr double kFixedClock = 43200;  // noon, for repeatable runs

// The headless manager's own choices (the pool coupon) draw from a source of their own, so
// that they leave the game's draws as they are.
struct Player {
    // The first three are borrowed and must outlive the player. runAutoplay() fills the five
    // fields here by position, so their order must match its braces; the pool counters further
    // down start at zero.
    Game& game;
    const AutoplayOptions& options;
    std::ostream& out;
    Random choices;
    CareerLog career;

    // Plays from manager 1's headquarters through the whole week back to it.
    void turn() {
        // The test stands at the end because the turn begins where it must also end. Manager 2 has
        // a headquarters step of his own, so the step alone would not show that the week is over.
        do {
            decide();
            game.flow.close(game.world, game.rng);
            // close() has already moved the flow on, so the step read here is the one just
            // reached. News and pool results are printed or counted on arrival, before the next
            // pass closes them.
            if (options.news && game.flow.step() == WeekStep::News) printNews();
            if (game.flow.step() == WeekStep::PoolResults) countPrizes();
            if (game.flow.step() == WeekStep::FinalStandings) career.seasonEnd(game.world);
        } while (!(game.flow.step() == WeekStep::Headquarters &&
                   game.world.session.currentManager == 1));
    }

    // What the current manager does on the screen in front of him before closing it.
    void decide() {
        World& w = game.world;
        switch (game.flow.step()) {
            case WeekStep::Headquarters:
                // Printed before manageTeam() acts, so the advice shows the week as the manager
                // found it.
                if (options.advice) printAdvice(w.session.currentManager);
                // The last argument is false when --development has set the levels, and true when
                // the option was not given.
                manageTeam(w, game.rng, !options.development);
                // The coupon comes after the team's business, so its stake is reckoned from the
                // money left then.
                if (headquartersView(w).poolEnabled) fillCoupon();
                break;
            case WeekStep::Evening:
                // The evening's question answered by its expected worth.
                if (game.flow.evening(w).questionPending) {
                    // The policy gets the manager's last event together with the subject the flow
                    // keeps for the evening. Without a pending question nothing is answered and
                    // the evening is simply closed.
                    const int m = w.session.currentManager;
                    const bool yes = eveningAnswerYes(w, m, w.manager[m].lastEvent,
                                                      game.flow.eveningState().subject);
                    game.flow.answerEvening(w, game.rng, yes);
                }
                break;
            default:
                break;
        }
    }

    // A seeded coupon on every duel and a stake of a thousandth of the money, at least 1000 €.
    void fillCoupon() {
        World& w = game.world;
        static const char* const kSigns[] = {"1", "X", "2"};
        // Duels are counted from 1, so there is one entry more than there are teams and entry 0
        // stays empty.
        std::vector<std::string> picks(static_cast<std::size_t>(w.session.teamCount) + 1);
        // The draw is taken as 1 to 3 and lowered by one to index the three signs. It comes from
        // choices, not from game.rng, so betting does not shift the game's own draws.
        for (std::size_t r = 1; r < picks.size(); ++r)
            picks[r] = kSigns[choices.pick(3) - 1];
        const double money = static_cast<double>(w.team[w.session.currentTeam].money);
        // With 5 000 000 € the stake is 5000 €; with 600 000 € the thousandth is 600 €, which the
        // lower limit raises to 1000 €.
        const long long stake = std::max(1000LL, static_cast<long long>(money / 1000));
        // A result that tests true is a refusal. A refused coupon is left out of both the count
        // and the stakes.
        if (!placeBet(w, picks, std::to_string(stake), false)) {
            ++coupons[w.session.currentManager];
            staked[w.session.currentManager] += stake;
        }
    }

    // What the pool paid the managers, read from the results page's lines.
    void countPrizes() {
        const World& w = game.world;
        // A result line carries the bettor's name and no manager number, so the manager is found
        // through the boss name of his team. Lines that are not a manager's are passed over, and
        // the cast drops any part of a euro.
        for (const PoolResultLine& line : game.flow.poolResults().lines) {
            if (!line.manager) continue;
            for (int m = 1; m <= w.session.managerCount; ++m)
                if (w.team[w.manager[m].team].bossName == line.bettor)
                    won[m] += static_cast<long long>(line.prizeEuros);
        }
    }

    void printPool() const {
        for (int m = 1; m <= game.world.session.managerCount; ++m)
            out << withArgs(translate("Autoplay",
                                      "Vakio, manageri %1: kuponkeja %2, panokset %3 €, "
                                      "voitot %4 €"),
                            {str(m), str(coupons[m]), euroDigits(static_cast<double>(staked[m])),
                             euroDigits(static_cast<double>(won[m]))})
                << "\n";
    }

    // Totals over the whole run, indexed by manager number from 1. The first two grow in
    // fillCoupon() and the third in countPrizes().
    Rows<int, kManagerRows> coupons{};
    Rows<long long, kManagerRows> staked{};
    Rows<long long, kManagerRows> won{};

    // The advice as the headquarters lists it: each line, its reason and its page's button.
    void printAdvice(int manager) {
        const World& w = game.world;
        out << withArgs(translate("Autoplay", "Neuvot, vuosi %1 viikko %2, manageri %3:"),
                        {str(w.session.year), str(w.session.week), str(manager)})
            << "\n";
        const std::vector<Advice> advice = weeklyAdvice(w, manager);
        // A week without advice gets a line of its own, so that the heading never stands alone.
        if (advice.empty())
            out << "  " << translate("Autoplay", "Tällä viikolla ei ole huomautettavaa.") << "\n";
        for (const Advice& a : advice)
            out << "  - " << a.text << "\n    " << a.reason << "\n    ["
                << advicePageCaption(a.page) << "]\n";
    }

    // Must run while the flow stands at the news step, as turn() sees to; the year and week in the
    // heading are the session's at that moment.
    void printNews() {
        const Texts& t = game.world.texts;
        out << withArgs(translate("Autoplay", "Uutiset, vuosi %1 viikko %2:"),
                        {str(game.world.session.year), str(game.world.session.week)})
            << "\n";
        // News rows run from 1 to 3, and an empty one leaves no blank line in the output.
        for (int k = 1; k <= 3; ++k)
            if (!t.news[k].empty()) out << "  " << t.news[k] << "\n";
    }
};

// Reads the finished game without changing it: first the teams, then each manager's car and
// contracts, then the race seats and the leading drivers.
void printSummary(const Game& game, std::ostream& out) {
    const World& w = game.world;
    out << withArgs(translate("Autoplay", "Vuosi %1, viikko %2"),
                    {str(w.session.year), str(w.session.week)})
        << "\n";
    for (int t = 1; t <= w.session.teamCount; ++t) {
        const Team& team = w.team[t];
        // Stays empty for a team without a manager. The text brings its own leading space, so the
        // pattern below sets it right after the team's name.
        std::string managed;
        for (int m = 1; m <= w.session.managerCount; ++m)
            if (w.manager[m].team == t)
                managed = withArgs(translate("Autoplay", " (manageri %1)"), {str(m)});
        out << withArgs(translate("Autoplay", "  %1. %2%3: rahaa %4 €, pisteet %5, mestaruudet %6"),
                        {str(t), team.name, managed, euroDigits(team.money), str(team.seasonPoints),
                         str(team.constructorTitles)})
            << "\n";
    }
    for (int m = 1; m <= w.session.managerCount; ++m) {
        const Team& t = w.team[w.manager[m].team];
        // The seven numbers have no labels, so their order is their meaning: aerodynamics,
        // cooling, engine, gearbox, tyres, oil, electronics. The tyre figure is the sum of two
        // levels, so 3 and 4 print as 7.
        const std::string levels = plainNumber(t.aeroLevel) + " " + plainNumber(t.coolingLevel) +
                                   " " + plainNumber(t.engineLevel) + " " +
                                   plainNumber(t.gearboxLevel) + " " +
                                   plainNumber(Currency(t.tyreLevel[1] + t.tyreLevel[2])) + " " +
                                   plainNumber(t.oilLevel) + " " + plainNumber(t.electronicsLevel);
        // Also unlabelled, in the order engine, gearbox, oil, electronics.
        const std::string reliabilities =
            plainNumber(t.engineReliability) + " " + plainNumber(t.gearboxReliability) + " " +
            plainNumber(t.oilReliability) + " " + plainNumber(t.electronicsReliability);
        out << withArgs(translate("Autoplay", "Manageri %1, %2: tasot %3, luotettavuudet %4"),
                        {str(m), t.name, levels, reliabilities})
            << "\n";
        out << withArgs(translate("Autoplay",
                                  "  sopimusvuodet: moottori %1, renkaat %2, öljyt %3, "
                                  "sponsori %4, pääsuunnittelija %5"),
                        {str(t.engineYears), str(t.tyreYears), str(t.oilYears), str(t.sponsorYears),
                         str(t.designerYears)})
            << "\n";
    }
    // How the racing world holds up: race seats with a driver under contract, and their age.
    int seats = 0, contracted = 0, ages = 0;
    for (int t = 1; t <= w.session.teamCount; ++t)
        for (int slot = 1; slot <= 2; ++slot) {
            const Driver& d = w.driver[seatRow(t, slot)];
            // Counted before the check below, so an empty seat or a lapsed contract still adds to
            // the total that the contracted seats are shown against.
            ++seats;
            if (d.name.empty() || d.contractYears <= 0) continue;
            ++contracted;
            ages += d.age;
        }
    // The mean is rounded to one decimal by way of tenths: ages adding up to 571 over 20 drivers
    // give 285.5, rounded to 286 and shown as 28.6. With nobody under contract it is 0, which
    // avoids a division by zero.
    out << withArgs(translate("Autoplay", "Kilpapaikat: sopimus %1/%2, keski-ikä %3"),
                    {str(contracted), str(seats),
                     plainNumber(contracted ? std::round(10.0 * ages / contracted) / 10 : 0)})
        << "\n";
    std::vector<int> drivers;
    for (int d = 1; d <= kSeatRows; ++d)
        if (!w.driver[d].name.empty()) drivers.push_back(d);
    // A stable sort keeps drivers level on points in the order of their rows, so the same game
    // prints the same leaders each time.
    std::stable_sort(drivers.begin(), drivers.end(), [&](int a, int b) {
        return w.driver[a].seasonPoints > w.driver[b].seasonPoints;
    });
    out << translate("Autoplay", "Kärki:");
    // With fewer than three named drivers the line just ends sooner.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, drivers.size()); ++i) {
        const Driver& d = w.driver[drivers[i]];
        out << (i ? ", " : " ") << d.name << " " << d.seasonPoints;
    }
    out << "\n";
}

}  // namespace

// Creates the game of the options through the new-game steps; 0 or the exit status.
static int newGame(Game& game, const AutoplayOptions& o, std::ostream& err);

// The list of levels is built from the presets in the language shown, so a change to that table
// reaches the help without touching the text.
std::string autoplayUsage() {
    std::string levels;
    for (const DifficultyPreset& p : kDifficultyPresets) {
        if (!levels.empty()) levels += '|';
        levels += shownDifficultyName(p.name);
    }
    return withArgs(
        translate(
            "Autoplay",
            "Käyttö: kisapomo-autoplay --year VUOSI --team N [--team M] (--weeks W | --seasons "
            "K) [valitsimet]\n"
            "        kisapomo-autoplay --load PAIKKA (--weeks W | --seasons K) [valitsimet]\n"
            "Pelaa Kisapomoa ilman ikkunaa samojen ruutujen kautta kuin peli, kuin järkevä "
            "manageri.\n"
            "  --year VUOSI          uuden pelin aloitusvuosi: 2001, 2002 tai oman maailman "
            "vuosi\n"
            "  --team N|new:NIMI     manageri ottaa tallin N (1 = ensimmäinen) tai perustaa "
            "tallin NIMI;\n"
            "                        kahdesti annettuna pelaa kaksi manageria\n"
            "  --difficulty TASO     %1 (oletus %2)\n"
            "  --seed S              siemen 0..4294967295; kello seisoo, joten sama peli "
            "toistuu\n"
            "  --weeks W             pelattavien viikkojen määrä\n"
            "  --seasons K           pelattavien kausien määrä (52 viikkoa kukin)\n"
            "  --commentary on|off   kisaselostus päälle tai pois\n"
            "  --news on|off         tulostaa viikon uutislähetyksen (oletus off)\n"
            "  --advice on|off       tulostaa jokaisen managerin viikon neuvot kuten päämaja ne "
            "näyttää (oletus off)\n"
            "  --career on|off       uran taulukossa jokainen kausi (oletus off: kaudet 1, 10, "
            "20, 30... ja viimeinen)\n"
            "  --development G       kehitystaso 1..10 managerien tallien kaikille alueille\n"
            "  --data-dir KANSIO     tietotiedostojen kansio (oletus: pelin oma data-kansio)\n"
            "  --save-dir KANSIO     tallennusten kansio; ilman sitä levylle ei kirjoiteta "
            "mitään\n"
            "  --worlds-dir KANSIO   pelaajien omien maailmojen kansio (oletus: worlds/ "
            "tallennusten vieressä)\n"
            "  --load PAIKKA         jatkaa tallennuspaikan 1..8 peliä (oletuskansio: pelin "
            "omat tallennukset)\n"
            "  --save PAIKKA         peli kuuluu paikkaan 1..8 alusta asti: kausiarkistot, "
            "vuoden\n"
            "                        automaattinen tallennus ja lopuksi peli tallennetaan sinne "
            "(vaatii --save-dir)\n"
            "  --language fi|en      tulosteen kieli: suomi (oletus) tai englanti\n"
            "  -h, --help            tämä ohje\n"
            "  --version             ohjelman versio\n"),
        {levels, shownDifficultyName("Normaali")});
}

namespace {

// One message for the four switches --commentary, --news, --advice and --career.
std::string onOrOff(const std::string& option) {
    return withArgs(translate("Autoplay", "%1 on tai off."), {option});
}

}  // namespace

// Reads the arguments from left to right and stops at the first mistake, then checks the options
// against each other. `error` must come in empty: several branches take a text already there as
// the message of value() and keep it. After a false return `o` may be partly filled.
bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& o,
                          std::string& error) {
    // Looked for before all else, so the help is shown even beside a faulty option, or where it
    // stands in the place of an option's value.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        o.help = true;
        return true;
    }
    // Holds the options only, because value() steps over what follows them. "--load 3 --save 3" is
    // therefore no repetition.
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option is given once, but for a second manager's --team.
        const auto times = std::count(seen.begin(), seen.end(), a);
        // The count is of earlier appearances: a second --team finds 1 and passes, a third finds 2
        // and is refused, and another option is refused as soon as it finds 1.
        if (times > (a == "--team" ? 1 : 0)) {
            error = a == "--team"
                        ? translate("Autoplay", "Anna yksi tai kaksi --team-valitsinta.")
                        : withArgs(translate("Autoplay", "Valitsin %1 on annettu kahdesti."), {a});
            return false;
        }
        seen.push_back(a);
        // Takes the next argument and moves the loop past it. `a` is a reference to the option
        // itself, so it still names the option in messages after `i` has moved.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = withArgs(translate("Autoplay", "Valitsimelta %1 puuttuu arvo."), {a});
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--year") {
            // The tests run in this order: value() has set `error` if the argument is missing, and
            // an `error` still empty means that the number was unreadable or out of range.
            if (!value(v) || !parseInt(v, n) || n < kFirstWorldYear || n > kLastWorldYear) {
                error = error.empty()
                            ? translate("Autoplay",
                                        "Aloitusvuosi on 2001 tai 2002 tai maailmojen kansion "
                                        "maailman vuosi (2001–9999).")
                            : error;
                return false;
            }
            o.year = static_cast<int>(n);
        } else if (a == "--team") {
            if (!value(v)) return false;
            if (v.rfind("new:", 0) == 0) {
                // The name is what follows the prefix.
                if (const std::string problem = textProblem(v.substr(4)); !problem.empty()) {
                    error =
                        withArgs(translate("Autoplay", "Tallin nimi ei kelpaa: %1."), {problem});
                    return false;
                }
            } else if (!parseInt(v, n) || n < 1 || n > kTeamRows) {
                // Only the size of the team table is known here. Whether the chosen world has that
                // many teams is checked in newGame().
                error = withArgs(translate("Autoplay", "Talli on numero 1..%1 tai new:NIMI."),
                                 {std::to_string(kTeamRows)});
                return false;
            }
            // Kept as text, since newGame() tells a new team from a number by the "new:" prefix.
            o.teams.push_back(v);
        } else if (a == "--difficulty") {
            if (!value(v)) return false;
            const int level = levelNamed(v);
            if (level < 0) {
                error = withArgs(translate("Autoplay", "Tuntematon vaikeustaso: %1"), {v});
                return false;
            }
            // Whichever name was typed, the preset's own name is stored, because newGame()
            // compares with that one.
            o.difficulty = kDifficultyPresets[static_cast<std::size_t>(level)].name;
        } else if (a == "--seed") {
            // The upper limit is the largest 32-bit unsigned number, so the cast below loses
            // nothing.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 4294967295LL) {
                error = error.empty()
                            ? translate("Autoplay", "Siemen on kokonaisluku 0..4294967295.")
                            : error;
                return false;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--weeks" || a == "--seasons") {
            // Zero is accepted and plays no week. The upper limit keeps the later product within
            // an int: 100000 seasons are 5 200 000 weeks.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 100000) {
                error =
                    error.empty()
                        ? withArgs(translate("Autoplay", "%1 on positiivinen kokonaisluku."), {a})
                        : error;
                return false;
            }
            (a == "--weeks" ? o.weeks : o.seasons) = static_cast<int>(n);
        } else if (a == "--development") {
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 10) {
                error = error.empty() ? translate("Autoplay", "--development on kehitystaso 1..10.")
                                      : error;
                return false;
            }
            o.development = static_cast<int>(n);
        } else if (a == "--news") {
            if (!value(v) || (v != "on" && v != "off")) {
                error = error.empty() ? onOrOff(a) : error;
                return false;
            }
            o.news = v == "on";
        } else if (a == "--advice") {
            if (!value(v) || (v != "on" && v != "off")) {
                error = error.empty() ? onOrOff(a) : error;
                return false;
            }
            o.advice = v == "on";
        } else if (a == "--career") {
            if (!value(v) || (v != "on" && v != "off")) {
                error = error.empty() ? onOrOff(a) : error;
                return false;
            }
            o.careerEverySeason = v == "on";
        } else if (a == "--commentary") {
            if (!value(v) || (v != "on" && v != "off")) {
                error = error.empty() ? onOrOff(a) : error;
                return false;
            }
            o.commentary = v == "on";
        } else if (a == "--data-dir" || a == "--save-dir" || a == "--worlds-dir") {
            if (!value(v)) return false;
            // An empty folder would mean the program's own folder, where a real slot may be.
            if (v.empty()) {
                error =
                    withArgs(translate("Autoplay", "Valitsimen %1 kansio ei voi olla tyhjä."), {a});
                return false;
            }
            (a == "--data-dir" ? o.dataDir : a == "--save-dir" ? o.saveDir : o.worldsDir) = v;
        } else if (a == "--load" || a == "--save") {
            // The parsed number fits the slots but says nothing of what they hold; that comes out
            // when runAutoplay() loads or claims the slot.
            if (!value(v) || !parseInt(v, n) || n < 1 || n > kSaveSlots) {
                error = error.empty()
                            ? withArgs(translate("Autoplay", "%1 on tallennuspaikka 1..%2."),
                                       {a, std::to_string(kSaveSlots)})
                            : error;
                return false;
            }
            (a == "--load" ? o.load : o.save) = static_cast<int>(n);
        } else {
            error = withArgs(translate("Common", "Tuntematon valitsin: %1"), {a});
            return false;
        }
    }
    // A game is either loaded or started with teams. With --load there must be no --team, and
    // without it there must be at least one.
    if (o.load ? !o.teams.empty() : o.teams.empty()) {
        error = o.load ? translate("Autoplay", "--load ja --team eivät käy yhdessä.")
                       : translate("Autoplay", "Anna yksi tai kaksi --team-valitsinta.");
        return false;
    }
    // A negative number stands for an option not given. The two sides are equal when both were
    // given or neither was, and both cases are refused.
    if ((o.weeks >= 0) == (o.seasons >= 0)) {
        error = translate("Autoplay", "Anna joko --weeks tai --seasons.");
        return false;
    }
    if (o.save && o.saveDir.empty()) {
        error = translate("Autoplay",
                          "--save tarvitsee --save-dir-kansion: ilman sitä levylle ei kirjoiteta "
                          "mitään.");
        return false;
    }
    return true;
}

// Returns 0 after a clean run, 2 when the chosen world or team does not exist or has no room, and
// 1 for other failures. `career` may be null; it is filled only when the run gets as far as the
// summary.
int runAutoplay(const AutoplayOptions& o, std::ostream& out, std::ostream& err, CareerLog* career) {
    Game game;
    game.paths = GamePaths::besideProgram();
    if (!o.dataDir.empty()) game.paths.dataDir = o.dataDir;
    if (!o.worldsDir.empty()) game.paths.worldsRoot = o.worldsDir;
    // Set before startUp() and the new game, so that what they draw comes from the seed too. The
    // fixed clock keeps the time of day out of a seeded run.
    if (o.seed) game.rng = Random(*o.seed, [] { return kFixedClock; });
    game.startUp();

    // A load reads the game's own saves unless told otherwise; the run itself writes only
    // into a folder it was given.
    if (!o.saveDir.empty()) game.paths.saveRoot = o.saveDir;
    // The year, teams and difficulty are used only by newGame(), so they have no effect on a
    // loaded game.
    if (o.load) {
        if (auto refused = game.load(*o.load, false)) {
            err << refused->text << "\n";
            return 1;
        }
    } else if (int status = newGame(game, o, err); status != 0) {
        return status;
    }
    // Without --save-dir this clears the save folder set by besideProgram(). It has to wait until
    // here, as the load above may need that folder.
    game.paths.saveRoot = o.saveDir;
    game.flow.setSaveRoot(o.saveDir);
    if (o.save) {
        // The slot goes into the session before keepSlot() is given the world. With "--load 2
        // --save 5" the game read from slot 2 belongs to slot 5 from here on.
        game.world.session.saveSlot = *o.save;
        // The slot is the game's from its start: another program's game is never overwritten.
        if (Outcome held = game.flow.keepSlot(game.world)) {
            err << held->text << "\n";
            return 1;
        }
    }
    // Without the option the setting that came with the game stays.
    if (o.commentary) game.world.settings.commentaryOn = *o.commentary;
    // Covers loaded games as well as new ones, and only the managers' teams. It stands before the
    // check below, so the changed levels are checked with the rest.
    if (o.development)
        for (int m = 1; m <= game.world.session.managerCount; ++m)
            for (int a = 1; a <= kDevAreas; ++a)
                game.world.team[game.world.manager[m].team].devLevel[a] = *o.development;
    if (auto broken = checkInvariants(game.world)) {
        err << withArgs(translate("Autoplay", "Sääntö rikki pelin alussa: %1"), {*broken}) << "\n";
        return 1;
    }

    // The parser has let through exactly one of the two, so 2 seasons become 104 weeks.
    const int weeks = o.weeks >= 0 ? o.weeks : o.seasons * 52;
    // Remembers that the flow gave a notice. The run goes on after one, but its exit status will
    // be 1.
    bool unsaved = false;
    // The seed 7 gives the game 7 and the manager's own choices 8, so the two sources differ and
    // yet both repeat from run to run.
    Player player{
        game, o, out, o.seed ? Random(*o.seed + 1, [] { return kFixedClock; }) : Random(), {}};
    if (!o.seed) player.choices.reseedFromClock();
    player.career.start(game.world);
    // With no weeks to play the advice is the loaded (or new) game's week.
    if (o.advice && weeks == 0)
        for (int m = 1; m <= game.world.session.managerCount; ++m)
            player.printAdvice(m);
    // One turn is a whole week for all the managers. Notices are taken before the rules are
    // checked, so they are still printed when a broken rule ends the run.
    for (int turn = 1; turn <= weeks; ++turn) {
        player.turn();
        player.career.afterTurn(game.world);
        for (const Refusal& notice : game.flow.takeNotices()) {
            err << notice.title << ": " << notice.text << "\n";
            unsaved = true;
        }
        if (auto broken = checkInvariants(game.world)) {
            err << withArgs(translate("Autoplay",
                                      "Sääntö rikki vuoron %1 jälkeen (vuosi %2, viikko %3): %4"),
                            {str(turn), str(game.world.session.year), str(game.world.session.week),
                             *broken})
                << "\n";
            return 1;
        }
    }
    // Saves the state after the last week. A refusal here ends the run before the summary is
    // printed.
    if (o.save) {
        if (auto refused = saveGame(game.world, game.paths.saveRoot)) {
            err << refused->text << "\n";
            return 1;
        }
    }
    printSummary(game, out);
    player.printPool();
    player.career.print(out, o.careerEverySeason);
    if (career) *career = player.career;
    // The results are printed in full even when there were notices; only the status tells a
    // calling script of them.
    return unsaved ? 1 : 0;
}

// Follows the order of the new-game steps: the basics, then each manager with his team, then the
// start. A choice that does not fit the world gives 2, and a refusal from the setup gives 1.
static int newGame(Game& game, const AutoplayOptions& o, std::ostream& err) {
    NewGameSetup setup(game.world, game.poolError);
    int difficultyEntry = 0;
    for (std::size_t i = 0; i < kDifficultyPresets.size(); ++i)
        if (o.difficulty == kDifficultyPresets[i].name) difficultyEntry = static_cast<int>(i);
    // The player's world of the year when there is one, else the game's own year.
    std::optional<WorldChoice> world;
    // The first world of the year is taken, and a later one replaces it only when it is not
    // shipped. A player's own world therefore wins wherever it stands in the list, and of several
    // the last one does.
    for (const WorldChoice& choice : NewGameSetup::worldList(game.paths.worldsRoot))
        if (choice.year == o.year && (!world || !choice.shipped())) world = choice;
    if (!world) {
        err << withArgs(translate("Common",
                                  "Vuoden %1 maailmaa ei ole: pelissä ovat vuodet 2001 ja 2002 "
                                  "ja kansion %2 maailmat."),
                        {str(o.year), inQuotes(game.paths.worldsRoot.string())})
            << "\n";
        return 2;
    }
    // The number of managers is the number of --team options, which the parser holds to one or
    // two.
    if (auto refused = setup.confirmBasics(static_cast<int>(o.teams.size()), difficultyEntry,
                                           *world, game.paths.dataDir, game.rng)) {
        err << refused->text << "\n";
        return 1;
    }
    for (std::size_t m = 0; m < o.teams.size(); ++m) {
        const std::string& choice = o.teams[m];
        // The headless manager is named in the game's language, as a player would type a name.
        const std::string boss =
            withArgs(translate("Autoplay", "Autopilotti%1"), {std::to_string(m + 1)});
        // Counted for each manager: a team the first one founded is in the list of the second,
        // and a new team goes after it, as on the new-game screen.
        const int teams = setup.world().session.teamCount;
        const bool founds = choice.rfind("new:", 0) == 0;
        // Positions count from 0: the choice "3" becomes 2, and with 10 teams a new one gets
        // position 10, just past the last. The parser has already made sure that a choice without
        // the prefix is a number.
        const int position = founds ? teams : std::stoi(choice) - 1;
        if (position >= teams && !founds) {
            err << withArgs(translate("Autoplay",
                                      "Tallia %1 ei ole: vuoden %2 maailmassa on %3 tallia."),
                            {choice, str(o.year), str(teams)})
                << "\n";
            return 2;
        }
        // A founded team needs a free row in the team table, so a full one is refused here, before
        // the manager is confirmed.
        if (founds && teams >= kTeamRows) {
            err << withArgs(translate("Autoplay",
                                      "Tallia %1 ei voi perustaa: maailmassa on jo %2 tallia, "
                                      "eikä uusille ole enää tilaa."),
                            {choice.substr(4), str(teams)})
                << "\n";
            return 2;
        }
        // An Outcome that tests true is a refusal. The founding step runs only if the manager was
        // accepted, and a refusal from either step ends in the same branch below.
        Outcome refused = setup.confirmManager(position, boss, game.rng);
        if (!refused && founds) refused = setup.confirmOwnTeam(choice.substr(4), game.rng);
        if (refused) {
            err << refused->text << "\n";
            return 1;
        }
    }
    // Reached only when every manager has been confirmed, so the game never begins from a
    // half-made setup.
    game.begin(setup.start());
    return 0;
}

}  // namespace kisapomo
