/*
 * Composes two texts for the broadcast: the press conference and the full race commentary. Both
 * choose sentence variants by random number and fill in names from the world. The variant number
 * matters beyond the wording, because it decides which names or numbers are drawn for the line.
 * Draws follow one another on a single Random, so adding, removing or moving one changes what
 * comes after it. The commentary also sets the weather in RaceWork, so composing it is more than a
 * matter of text.
 */
#include "race/broadcast.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "race/broadcast_texts.h"
#include "race/entries.h"
#include "race/simulation.h"
#include "world/countries.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

using Fill = std::pair<std::string_view, std::string>;

// Replaces every placeholder of the text by its value.
std::string fill(std::string_view text, std::initializer_list<Fill> values) {
    // The pairs are applied in list order, so a value containing the key of a later pair would
    // have that key replaced as well. A placeholder with no pair stays in the text.
    std::string out(text);
    for (const auto& [key, value] : values) {
        // The search goes on behind the inserted value, so a value that contains its own key
        // cannot loop: a key found at 5 and replaced by six characters resumes at 11. Keys must
        // not be empty.
        for (std::size_t at = out.find(key); at != std::string::npos;
             at = out.find(key, at + value.size()))
            out.replace(at, key.size(), value);
    }
    return out;
}

// Draws a variant of a set: Int(Rnd x k) + 1; returns its text in the game's language and its
// number.
std::pair<std::string, int> choose(Random& rng, BroadcastText set) {
    // The variant is drawn before translating, so its number means the same line in each language.
    // It counts from 1: v = 3 returns texts[2] together with 3. The set must hold at least one
    // text.
    const auto texts = broadcastTexts(set);
    const int v = rng.pick(static_cast<int>(texts.size()));
    return {translate(texts[static_cast<std::size_t>(v - 1)]), v};
}

// Name of the driver in position p of the latest session; empty when there is none.
std::string nameAtPosition(const World& w, int p) {
    // The count is clamped so that the loop stays within the entry rows. Positions are stored by
    // race entry, and raceEntryDriver() turns the entry into a driver row; the first match wins.
    const int n = std::clamp(raceEntryCount(w), 0, RaceWork::kEntries);
    for (int e = 1; e <= n; ++e)
        if (w.raceWork.position[e] == p) return w.driver[raceEntryDriver(e)].name;
    return {};
}

const std::string& driverName(const World& w, int d) {
    return w.driver[d].name;
}

}  // namespace

// Both kinds share one course: question, answers from first to third place, closing words. `race`
// selects the text sets and the variants that need a value. Where a position has no driver, the
// question gets an empty name.
PressConferenceView composePressConference(const World& w, Random& rng, PressConferenceKind kind) {
    const bool race = kind == PressConferenceKind::AfterRace;
    PressConferenceView view;
    const std::string question =
        race ? translate("Broadcast",
                         "Ja siirrämme lehdistötilaisuuden puolelle.\nKisa on ohi ja meillä on "
                         "kolme parasta kuljettajaa haastateltavana. Tervetuloa %1, %2 ja %3. "
                         "Mitkä ovat mietteenne?")
             : translate("Broadcast",
                         "Ja siirrämme lehdistötilaisuuden puolelle.\nAika-ajo on ohi ja täällä "
                         "meillä on kolme parasta haastateltavana. Tervetuloa %1, %2 ja %3. "
                         "Mitkä ovat mietteenne?");
    view.question =
        withArgs(question, {nameAtPosition(w, 1), nameAtPosition(w, 2), nameAtPosition(w, 3)});

    // The number is kept because one qualifying variant needs a team name; the team is drawn for
    // that variant alone.
    const auto [first, firstVariant] =
        choose(rng, race ? BroadcastText::RaceFirst : BroadcastText::QualifyingFirst);
    // The pole sitter's third answer blames the cars of a random team for being in the way.
    view.answer[0] = !race && firstVariant == 3
                         ? fill(first, {{"{team}", w.team[randomTeam(w, rng)].name}})
                         : first;
    view.answer[1] =
        choose(rng, race ? BroadcastText::RaceSecond : BroadcastText::QualifyingSecond).first;
    const auto [third, thirdVariant] =
        choose(rng, race ? BroadcastText::RaceThird : BroadcastText::QualifyingThird);
    // Variant 4 after a race quotes the points for third place, read from the rules so that the
    // answer follows the scoring in force.
    view.answer[2] = race && thirdVariant == 4
                         ? fill(third, {{"{points}", plainNumber(w.rules.pointsForPlace[3])}})
                         : third;

    view.closing = translate("Broadcast",
                             "...And now word for your own language. Starting...\n"
                             "Ja me päätämme lähetyksen tähän.");
    return view;
}

// Builds the broadcast section by section in a fixed order. The world is not const because section
// 3 stores the weather; calling this again draws the weather anew.
std::string composeRaceCommentary(World& w, Random& rng) {
    // Comes before the first draw, so that the commentary does not continue the sequence the
    // caller was using.
    rng.reseedFromClock();
    const Settings& settings = w.settings;
    const std::string& c1first = settings.commentatorName[1][1];
    const std::string& c2first = settings.commentatorName[2][1];
    const std::string c1 = c1first + " " + settings.commentatorName[1][2];
    const std::string c2 = c2first + " " + settings.commentatorName[2][2];
    const int race = w.session.nextRace;
    // Keeps the track lookup inside the table: a race number above kTrackRows reads the last row,
    // a negative one row 0.
    const Track& track = w.track[std::clamp(race, 0, kTrackRows)];

    std::string text;
    // Puts the line break between sections, so the text neither starts nor ends with one.
    const auto say = [&text](const std::string& lines) {
        if (!text.empty()) text += '\n';
        text += lines;
    };
    // Draws at each call, so it is called just where a line needs a name. The plain auto return
    // type makes it a copy of the name.
    const auto randomDriver = [&] { return driverName(w, randomRaceDriver(w, rng)); };
    // Two different race drivers, the second redrawn until he differs from the first.
    const auto twoDrivers = [&](std::string_view line) {
        const int d1 = randomRaceDriver(w, rng);
        const int d2 = otherRandomRaceDriver(w, rng, d1);
        return fill(line, {{"{driver}", driverName(w, d1)}, {"{driver2}", driverName(w, d2)}});
    };

    // 1 welcome
    say(fill(choose(rng, BroadcastText::Welcome).first, {{"{race}", std::to_string(race)},
                                                         {"{track}", track.name},
                                                         {"{country}", shownCountry(track.country)},
                                                         {"{c1}", c1},
                                                         {"{c2}", c2}}));
    // 2 pre-race talk; the first variant counts the minutes to the start
    {
        const auto [line, v] = choose(rng, BroadcastText::PreRace);
        // Gives 5 to 19 minutes: a pick of 1 becomes 5, a pick of 15 becomes 19. The other
        // variants draw nothing here and pass an empty string.
        const std::string minutes = v == 1 ? std::to_string(rng.pick(15) + 4) : std::string();
        say(fill(line, {{"{c2first}", c2first}, {"{minutes}", minutes}}));
    }
    // 3 weather: the forecast decides the race's weather
    {
        // The text number is drawn before the weather is known and then used in whichever set
        // applies, so the wet and the dry set each need at least three texts.
        const int v = rng.pick(3);
        // One value out of four means rain, a chance of 25 percent.
        const bool wet = rng.pick(4) == 3;
        w.raceWork.weather = wet ? kWetWeather : kDryWeather;
        const auto texts =
            broadcastTexts(wet ? BroadcastText::WetWeather : BroadcastText::DryWeather);
        say(fill(translate(texts[static_cast<std::size_t>(v - 1)]), {{"{c1first}", c1first}}));
    }
    // 4 the track, 5 transition
    say(choose(rng, BroadcastText::Track).first);
    say(choose(rng, BroadcastText::Transition).first);
    // 6 team news: the first variant is about a random team's engine and first driver
    {
        const auto [line, v] = choose(rng, BroadcastText::TeamNews);
        // Engine and driver must belong together, so the driver is taken from seat 1 of the drawn
        // team instead of being drawn separately.
        if (v == 1) {
            const int t = randomTeam(w, rng);
            say(fill(line, {{"{engine}", w.team[t].engineSupplier},
                            {"{driver}", driverName(w, seatRow(t, 1))}}));
        } else {
            say(fill(line, {{"{driver}", randomDriver()}}));
        }
    }
    // 7 warm-up lap
    {
        const auto [line, v] = choose(rng, BroadcastText::WarmUpLap);
        say(v == 1 ? fill(line, {{"{driver}", randomDriver()}}) : line);
    }
    // 8 the start; a flying start gets commentator 2's reaction
    {
        const auto [line, v] = choose(rng, BroadcastText::Start);
        // The variant fixes how many drivers the line names: one for the first, two for the
        // second, three for the rest.
        if (v == 1) {
            say(fill(line, {{"{driver}", randomDriver()}, {"{c2first}", c2first}}));
            say(choose(rng, BroadcastText::StartReaction).first);
        } else if (v == 2) {
            say(twoDrivers(line));
        } else {
            const int d1 = randomRaceDriver(w, rng);
            const int d2 = otherRandomRaceDriver(w, rng, d1);
            // Both earlier drivers are passed on, so that the third differs from each of them.
            const int d3 = otherRandomRaceDriver(w, rng, d1, d2);
            say(fill(line, {{"{driver}", driverName(w, d1)},
                            {"{driver2}", driverName(w, d2)},
                            {"{driver3}", driverName(w, d3)}}));
        }
    }
    // 9 incident question
    say(choose(rng, BroadcastText::Incident).first);
    // 10 driver banter
    {
        const auto [line, v] = choose(rng, BroadcastText::DriverBanter);
        // Variant 3 is said as it stands, without drawing a driver.
        say(v != 3 ? fill(line, {{"{driver}", randomDriver()}}) : line);
    }
    // 11 to the break, 12 the break
    {
        const auto [line, v] = choose(rng, BroadcastText::ToTheBreak);
        say(v == 2 ? fill(line, {{"{driver}", randomDriver()}}) : line);
    }
    // By the formula given at choose(), a pick from 1 can only be 1, so the value is dropped. The
    // draw itself still takes its place in the sequence.
    rng.pick(1);
    say("...");
    // 13 back from the break
    say(choose(rng, BroadcastText::BackFromBreak).first);
    // 14 race situation
    {
        const auto [line, v] = choose(rng, BroadcastText::RaceSituation);
        // Variants 2 and 3 compare two drivers; the others name one.
        say(v == 2 || v == 3 ? twoDrivers(line) : fill(line, {{"{driver}", randomDriver()}}));
    }
    // 15 question on pit stops, 16 the guess
    say(fill(choose(rng, BroadcastText::PitStopQuestion).first, {{"{c1first}", c1first}}));
    {
        const auto [line, v] = choose(rng, BroadcastText::PitStopGuess);
        // Variant 4 needs a team and variant 3 no name at all; the remaining ones take a driver.
        if (v == 4)
            say(fill(line, {{"{team}", w.team[randomTeam(w, rng)].name}}));
        else if (v == 3)
            say(line);
        else
            say(fill(line, {{"{driver}", randomDriver()}}));
    }
    // 17 asking for a winner, 18 the tip
    say(fill(choose(rng, BroadcastText::WinnerTipQuestion).first, {{"{c1first}", c1first}}));
    // The tipped driver is a plain random draw; neither the standings nor the cars are looked at.
    say(fill(choose(rng, BroadcastText::WinnerTip).first, {{"{driver}", randomDriver()}}));
    // 19 the second break
    rng.pick(1);
    say(translate("Broadcast", "Ja katkolle.\n..."));
    // 20 last laps
    {
        const auto [line, v] = choose(rng, BroadcastText::LastLaps);
        say(v == 2 ? twoDrivers(line) : line);
    }
    // 21 the finish
    {
        const auto [line, v] = choose(rng, BroadcastText::Finish);
        // The driver in variant 3 is drawn at random like the others and is not read from a race
        // result.
        say(v == 3 ? fill(line, {{"{driver}", randomDriver()}}) : line);
    }
    return text;
}

}  // namespace kisapomo
