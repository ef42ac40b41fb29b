/*
 * Turns car levels, driver skills, the track and chance into one time per race entry, then into
 * positions and texts. simulateSession() computes a performance number per team, then a score and
 * a time per entry, and ends with rank() and one of the two text writers, which need the leader
 * that rank() sets. The results stay in World::raceWork, where the later steps read them: a race
 * uses the grid left by qualifying, and raceResultTexts() rewrites the race texts in place, so it
 * must run just once per race.
 */
#include "race/simulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "race/entries.h"
#include "world/decimal.h"
#include "world/text.h"
#include "world/time_text.h"

namespace kisapomo {

namespace {

constexpr std::int64_t kScale = Currency::kScale;

// Floor division for a positive divisor.
std::int64_t floorDiv(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    // Division truncates towards zero, so a negative quotient with a remainder is one too high: -7
    // / 2 gives -3 and becomes -4.
    if (num % den != 0 && num < 0) --q;
    return q;
}

// num / den rounded to the nearest integer, halves to even; den > 0.
std::int64_t roundHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t q = floorDiv(num, den);
    // The floored quotient leaves a remainder of 0 to den - 1 for either sign, so one test serves
    // both: 5 / 2 stays at the even 2, 7 / 2 goes from 3 to 4.
    const std::int64_t twice = 2 * (num - q * den);
    if (twice > den || (twice == den && q % 2 != 0)) ++q;
    return q;
}

// A level scaled by a condition percentage, kept to 1/10000 like every Currency value.
std::int64_t conditioned(Currency level, Currency condition) {
    // Both raw values carry kScale, so one factor is divided out along with the 100 of the
    // percentage: level 8 at 50 % is 80000 * 500000 / 1000000 = 40000, which is 4.
    return roundHalfEven(level.raw() * condition.raw(), 100 * kScale);
}

// A decimal text as an exact mantissa and number of decimals: "5.303" -> 5303, 3. Reads
// digits with one full stop (or comma) and stops at anything else.
struct Decimal {
    std::int64_t mantissa = 0;
    int decimals = 0;
};

constexpr int kMaxDecimals = 9;
// Tested before a digit is appended, so a mantissa can still grow to about ten times this, well
// within 64 bits.
constexpr std::int64_t kMaxMantissa = 100000000000000LL;  // keeps products in range

Decimal parseDecimal(const std::string& text) {
    Decimal d;
    bool point = false;
    std::size_t i = text.find_first_not_of(' ');
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Only the first separator counts; a second one ends the number, so "1.2.3" reads as 1.2.
        if ((c == '.' || c == ',') && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        // Decimals past the ninth are dropped without rounding.
        if (point && d.decimals == kMaxDecimals) continue;
        if (d.mantissa > kMaxMantissa) break;
        d.mantissa = 10 * d.mantissa + (c - '0');
        if (point) ++d.decimals;
    }
    return d;
}

std::int64_t powerOfTen(int k) {
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

int msFromDraw(Random& rng, int range) {
    return static_cast<int>(std::floor(rng.rnd() * range));
}

// Saturates instead of wrapping; a time cut to the largest int still counts as unclassified.
int toStoredMs(long long ms) {
    return static_cast<int>(std::clamp<long long>(ms, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int trackOf(const RaceWork& rw) {
    return std::clamp(static_cast<int>(rw.lastTrack), 0, kTrackRows);
}

int entryCount(const World& w) {
    return std::clamp(raceEntryCount(w), 0, RaceWork::kEntries);
}

// A reliability check: fails when the draw among 1..40 is above twice the reliability worn by
// the component's condition, plus the material's modifier.
bool fails(Random& rng, Currency reliability, Currency condition, int modifier) {
    const double worn = static_cast<double>(condition) / 100.0;
    // With reliability 15, condition 100 and modifier 1 the limit is 2 * (15 + 1) = 32, so the
    // draws 33 to 40 fail, 8 in 40.
    const double limit = 2.0 * (static_cast<double>(reliability) / (worn * worn) + modifier);
    return rng.pick(40) > limit;
}

constexpr std::array kEngineFailures = {KP_TEXT("Race", "KONERIKKO"),
                                        KP_TEXT("Race", "KIERTOKANKI KATKESI"),
                                        KP_TEXT("Race", "KANNENTIIVISTE PETTI")};
constexpr std::array kGearboxFailures = {KP_TEXT("Race", "VAIHTEISTO HAJOSI"),
                                         KP_TEXT("Race", "VAIHTEET HÄVISIVÄT")};
constexpr std::array kOilFailures = {KP_TEXT("Race", "ÖLJYNPAINEET HÄVISIVÄT"),
                                     KP_TEXT("Race", "BENSALETKU KATKESI")};
constexpr std::array kElectronicsFailures = {KP_TEXT("Race", "SÄHKÖVIKA"),
                                             KP_TEXT("Race", "ELEKTRONIIKKA PETTI")};
constexpr Text kOffTrack = KP_TEXT("Race", "ULOSAJO");

// The pointer leads into the constant tables above, so it stays valid after the call. The draw
// starts at 1, hence the - 1.
template <std::size_t N>
const Text* reasonAmong(Random& rng, const std::array<Text, N>& reasons) {
    return &reasons[static_cast<std::size_t>(rng.pick(static_cast<int>(N)) - 1)];
}

// The race's failure checks for a car of team t, first failure ends them. Returns the reason
// or nullptr when the car finishes.
const Text* raceFailure(const World& w, int t, Random& rng) {
    const Team& team = w.team[t];
    const auto reliabilityModifier = [&](int part) { return team.partMaterial[part][3]; };
    if (fails(rng, team.engineReliability, team.componentCondition[1], reliabilityModifier(2)))
        return reasonAmong(rng, kEngineFailures);
    if (fails(rng, team.gearboxReliability, team.componentCondition[2], reliabilityModifier(3)))
        return reasonAmong(rng, kGearboxFailures);
    if (fails(rng, team.oilReliability, team.componentCondition[3], 0))
        return reasonAmong(rng, kOilFailures);
    if (fails(rng, team.electronicsReliability, team.componentCondition[4], 0))
        return reasonAmong(rng, kElectronicsFailures);
    // With both modifiers at 0 the draws 21 to 23 put the car off the track, 3 in 23; modifiers
    // adding up to 3 or more rule it out.
    if (rng.pick(23) > 20 + reliabilityModifier(1) + reliabilityModifier(4)) return &kOffTrack;
    return nullptr;
}

// Positions by ascending time; of two equal times the higher entry is placed ahead.
void rank(RaceWork& rw, int n) {
    std::array<int, RaceWork::kEntries> order{};
    for (int e = 1; e <= n; ++e)
        order[static_cast<std::size_t>(e - 1)] = e;
    // The entry number settles ties, so the order is fully determined even though std::sort is not
    // stable.
    std::sort(order.begin(), order.begin() + n, [&](int a, int b) {
        if (rw.timeMs[a] != rw.timeMs[b]) return rw.timeMs[a] < rw.timeMs[b];
        return a > b;
    });
    for (int i = 0; i < n; ++i)
        rw.position[order[static_cast<std::size_t>(i)]] = i + 1;
    rw.leader = n > 0 ? order[0] : 0;
}

void lapTexts(RaceWork& rw, int n, SessionKind kind) {
    const long long best = rw.leader != 0 ? rw.timeMs[rw.leader] : 0;
    for (int e = 1; e <= n; ++e) {
        const long long gap = rw.timeMs[e] - best;
        // Only the time is left blank beyond the limit; the gap is still written. A gap of exactly
        // 30000 ms keeps its time.
        rw.timeText[e] = gap > kListedGapMs ? std::string() : lapTimeText(rw.timeMs[e]);
        rw.gapText[e] = lapGapText(gap);
        if (kind == SessionKind::Qualifying) rw.gridPosition[e] = rw.position[e];
    }
}

void raceTexts(RaceWork& rw, int n) {
    const long long winner = rw.leader != 0 ? rw.timeMs[rw.leader] : 0;
    for (int e = 1; e <= n; ++e) {
        if (rw.timeMs[e] >= kUnclassifiedMs) continue;  // keeps its reason, or nothing
        rw.timeText[e] = raceTimeText(rw.timeMs[e]);
        // The leader has the lowest time, so if even he is unclassified no entry gets this far.
        rw.gapText[e] = e == rw.leader ? "0.000" : raceGapText(rw.timeMs[e] - winner);
    }
}

}  // namespace

double trackLengthKm(const std::string& lengthKm) {
    const Decimal d = parseDecimal(lengthKm);
    return static_cast<double>(d.mantissa) / static_cast<double>(powerOfTen(d.decimals));
}

long long raceDistanceMs(const std::string& lengthKm, const std::string& laps) {
    const Decimal length = parseDecimal(lengthKm);
    const Decimal lapCount = parseDecimal(laps);
    const std::int64_t wholeLaps = lapCount.mantissa / powerOfTen(lapCount.decimals);
    std::int64_t perKm = 0;
    std::int64_t total = 0;
    // Very long digit strings could overflow 64 bits; the distance is then computed in floating
    // point, giving up exact rounding.
    if (__builtin_mul_overflow(length.mantissa, std::int64_t{14000}, &perKm) ||
        __builtin_mul_overflow(perKm, wholeLaps, &total)) {
        return std::llround(14000.0 * trackLengthKm(lengthKm) * static_cast<double>(wholeLaps));
    }
    // For "5.303" and "60": 5303 * 14000 * 60 / 1000 = 4454520 ms.
    return roundHalfEven(total, powerOfTen(length.decimals));
}

int carPerformance(const World& w, int t, SessionKind kind, int weather) {
    const Team& team = w.team[t];
    const Rows<Currency, kComponents>& condition = team.componentCondition;
    // This replaces the level before weighting, so a missing engine costs 60 points of the sum in
    // a race and 100 in qualifying.
    constexpr std::int64_t kMissing = -20 * kScale;  // a supplier part without a contract

    const std::int64_t engine =
        team.engineYears < 1 ? kMissing : conditioned(team.engineLevel, condition[1]);
    const std::int64_t gearbox = conditioned(team.gearboxLevel, condition[2]);
    const std::int64_t tyres =
        team.tyreYears < 1 ? kMissing : team.tyreLevel[weather == kWetWeather ? 2 : 1].raw();
    const std::int64_t oils =
        team.oilYears < 1 ? kMissing : conditioned(team.oilLevel, condition[3]);
    const std::int64_t electronics = conditioned(team.electronicsLevel, condition[4]);

    int gadgets = 0;  // the qualifying engine (gadget 6) only counts in qualifying
    for (int g = 1; g <= kGadgets; ++g)
        if (g != 6 && team.gadget[g]) ++gadgets;

    // What counts once in every kind of session; the engine stays out because its weight differs.
    const std::int64_t base = team.aeroLevel.raw() + team.coolingLevel.raw() + gearbox + tyres +
                              oils + electronics + Currency(2 * team.motivation).raw() +
                              gadgets * kScale;
    std::int64_t sum = 0;
    switch (kind) {
        case SessionKind::Lap:
            sum = base + 3 * engine;
            break;
        case SessionKind::Qualifying:
            sum = base + 5 * engine + (team.gadget[6] ? 5 * kScale : 0);
            break;
        case SessionKind::Race:
            // A skill of 25 is neutral: 30 adds 10 points and 20 takes 10 away.
            sum = base + 3 * engine + (2 * team.designerSkill[5] - 50) * kScale;
            break;
    }
    int materials = 0;
    for (int part = 1; part <= kMaterialParts; ++part)
        materials += team.partMaterial[part][2];
    // The two parts are floored separately: a sum of 100 points and materials of 5 give 33 + 2 =
    // 35.
    return static_cast<int>(floorDiv(sum, 3 * kScale) + floorDiv(materials, 2));
}

int driverScore(const World& w, int e, SessionKind kind, int weather) {
    const int d = raceEntryDriver(e);
    if (!hasEligibleDriver(w, d)) return kNoDriverScore;
    const Driver& driver = w.driver[d];
    // The enum's value is itself the skill index, and 3 + weather picks skill 4 in the dry or 5 in
    // the wet, so renumbering either changes the skills used.
    int score = driver.skill[static_cast<int>(kind)] + driver.skill[3 + weather] +
                driver.condition + driver.motivation[1];
    const int m = managerOfTeam(w, teamOfEntry(e));
    if (e % 2 == 0 && m != 0 && !w.manager[m].equalEquipment) score -= 2;
    return score;
}

int lapSeconds(double lengthKm, int weather, int score, int performance) {
    // For 5.303 km in the dry, score 60 and performance 90: 18.75 + 50 + 10 + 20 - 210 / 13 =
    // 82.59, so 82 seconds. A score of -500 adds about 77 seconds.
    const double seconds =
        lengthKm * lengthKm / 1.5 + 50 + 10 * weather + 20 - (2.0 * score + performance) / 13.0;
    return static_cast<int>(floorDecimal(seconds));
}

void simulateSession(World& w, Random& rng, SessionKind kind, int weather) {
    rng.reseedFromClock();
    weather = weather == kWetWeather ? kWetWeather : kDryWeather;
    RaceWork& rw = w.raceWork;
    const int n = entryCount(w);
    const Track& track = w.track[trackOf(rw)];
    const double length = trackLengthKm(track.lengthKm);
    const long long distance =
        kind == SessionKind::Race ? raceDistanceMs(track.lengthKm, track.laps) : 0;

    for (int t = 1; t <= kTeamRows; ++t)
        rw.carPerformance[t] = t <= n / 2 ? carPerformance(w, t, kind, weather) : 0;

    // Runs over all rows, not just the n in use, so that nothing of an earlier session remains.
    // gridPosition is left alone because the race reads it.
    for (int e = 1; e <= RaceWork::kEntries; ++e) {
        rw.timeText[e].clear();
        rw.gapText[e].clear();
        if (e > n) {
            rw.driverScore[e] = 0;
            rw.timeMs[e] = 0;
            rw.position[e] = 0;
            continue;
        }
        const int t = teamOfEntry(e);
        const int score = driverScore(w, e, kind, weather);
        rw.driverScore[e] = score;
        const long long seconds = lapSeconds(length, weather, score, rw.carPerformance[t]);
        if (kind != SessionKind::Race) {
            rw.timeMs[e] = toStoredMs(1000 * seconds + msFromDraw(rng, 700));
            continue;
        }
        // The grid penalty is inside the lap that is multiplied by 10, so each place further back
        // costs 10 seconds. With 82 s, a draw of 250 ms and third place the lap is 85250 ms,
        // giving 852500 ms plus the distance.
        const long long lap = 1000 * seconds + msFromDraw(rng, 500) + 1000LL * rw.gridPosition[e];
        long long time = 10 * lap + distance;
        const int retiredOrder = msFromDraw(rng, 100) + 1;
        if (const Text* reason = raceFailure(w, t, rng)) {
            // The random offset shuffles the retired cars among themselves; the lowest possible
            // value is kUnclassifiedMs itself.
            time = kUnclassifiedMs - 1 + retiredOrder;
            rw.timeText[e] = translate(*reason);
        }
        // Comes after the failure checks to override them: an empty seat shows no reason, and its
        // larger offset ranks it behind the retired cars.
        if (!hasEligibleDriver(w, raceEntryDriver(e))) {
            rw.timeText[e].clear();
            time = kUnclassifiedMs + 999 + msFromDraw(rng, 100);
        }
        rw.timeMs[e] = toStoredMs(time);
    }

    rank(rw, n);
    if (kind == SessionKind::Race)
        raceTexts(rw, n);
    else
        lapTexts(rw, n, kind);
}

bool updateLapRecord(World& w) {
    const RaceWork& rw = w.raceWork;
    if (rw.leader == 0) return false;
    Track& track = w.track[trackOf(rw)];
    const int best = rw.timeMs[rw.leader];
    // An equalled record stays with its holder.
    if (!(best < track.recordLapMs)) return false;
    const int d = raceEntryDriver(rw.leader);
    track.recordLapMs = best;
    track.recordDriver = w.driver[d].name;
    track.recordTeam = w.team[teamOfEntry(rw.leader)].name;
    track.recordYear = std::to_string(w.session.year);
    return true;
}

void raceResultTexts(World& w) {
    RaceWork& rw = w.raceWork;
    const int n = entryCount(w);
    for (int e = 1; e <= n; ++e) {
        const bool classified = rw.timeMs[e] < kUnclassifiedMs;
        if (classified && e == rw.leader) {
            rw.gapText[e].clear();
        } else if (classified) {
            // The clear() below is needed because a moved-from string has no guaranteed content.
            rw.timeText[e] = std::move(rw.gapText[e]);
            rw.gapText[e].clear();
        } else {
            // A race in which nobody finished has no winner to show a time for: its first
            // place is a retirement like the rest.
            rw.gapText[e] = std::move(rw.timeText[e]);
            // Overwrites the reason, which therefore had to be moved to the gap column first.
            rw.timeText[e] = kDidNotFinishText;
        }
    }
}

}  // namespace kisapomo
