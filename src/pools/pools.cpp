/*
 * Runs a betting pool in which a row pairs the two drivers of one team and is marked 1, X or 2.
 * openPool() gives the current manager's coupon with a tip, placeBet() stores his picks and stake,
 * and settlePoolResults() later marks the coupons against the race, pays the managers and clears
 * what is not to stand. The coupons live in World::pool: picks by row and team, stakes by team,
 * the standing flag by manager. Rows and teams count from 1, and 0 stands for no current manager
 * or team.
 */
#include "pools/pools.h"

#include <cmath>

#include "economy/bank.h"
#include "race/entries.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr int kNotClassifiedMs = 10000000;
constexpr int kTips = 20;
// Slot 0 is blank, so the signs sit at 1 to 3.
constexpr const char* kSigns[] = {"", "1", "X", "2"};

bool validSign(const std::string& sign) {
    return sign == "1" || sign == "X" || sign == "2";
}

// Clamps the team count to the table size; a zero or negative count gives 0, and the loops over
// rows then do nothing.
int rowCount(const World& w) {
    return std::min(std::max(w.session.teamCount, 0), kTeamRows);
}

// A running game's current manager and team, or 0 when there is none.
int currentManagerOf(const World& w) {
    const int m = w.session.currentManager;
    return w.gameRunning() && m >= 1 && m <= kManagerRows ? m : 0;
}
int currentTeamOf(const World& w) {
    const int t = w.session.currentTeam;
    return w.gameRunning() && t >= 1 && t <= kTeamRows ? t : 0;
}

// Replaces the first occurrence only, which is enough because no tip repeats a mark. A text
// without the mark comes back unchanged.
std::string replaced(std::string text, std::string_view mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::string info() {
    return translate("Common", "Info");
}

// A number outside the driver table gives an empty name instead of an out-of-range read.
std::string driverName(const World& w, int d) {
    return d >= 1 && d <= kDriverRows ? w.driver[d].name : std::string();
}

// The tips, with {D} a random race driver, {R} the next race's track, {T} a random team,
// {B} a random team's boss and {N} a random row number.
constexpr Text kTipTexts[kTips + 1] = {
    Text{"Pools", ""},
    KP_TEXT("Pools",
            "Kuulin varikolta, että {D} on syönyt koko viikon pelkkää puuroa. Se joko toimii tai "
            "sitten ei."),
    KP_TEXT(
        "Pools",
        "Tallin {T} mekaanikot ovat hukanneet lempijakoavaimensa. Siitä voi päätellä mitä vain."),
    KP_TEXT("Pools",
            "Pallo on pyöreä ja rengaskin on pyöreä. Enempää en tästä kisasta uskalla sanoa."),
    KP_TEXT("Pools",
            "{D} kertoi minulle ajavansa tänään kovempaa kuin koskaan. Hän sanoo niin joka kisan "
            "alla."),
    KP_TEXT("Pools", "Jos {D} pääsee maaliin, hän on hyvin todennäköisesti maalissa. Sen lupaan."),
    KP_TEXT(
        "Pools",
        "Mummoni veikkaa aina, että {D} voittaa. Mummo ei ole vielä kertaakaan osunut oikeaan."),
    KP_TEXT("Pools",
            "{D} on ajanut rataa {R} simulaattorissa niin monta kierrosta, että tuntee jokaisen "
            "kuopan nimeltä. Oikeassa autossa kuopat ovat tosin eri paikoissa."),
    KP_TEXT("Pools",
            "Näin unta, jossa {D} ajoi voittoon polkupyörällä. Unet eivät yleensä toteudu."),
    KP_TEXT("Pools", "Ykkönen, risti tai kakkonen. Jokin niistä on melko varmasti oikein."),
    KP_TEXT("Pools",
            "Kolikko on tällä viikolla paras asiantuntija. Heitä sitä jokaisen rivin kohdalla."),
    KP_TEXT("Pools", "{D} on vaihtanut onnenkalsarinsa. Se voi tarkoittaa mitä tahansa."),
    KP_TEXT("Pools",
            "Tilastojen mukaan jompikumpi tallikavereista on yleensä edellä. Tähän voi luottaa."),
    KP_TEXT("Pools",
            "Älä ikinä veikkaa kuljettajaa nimeltä {D}. Tai veikkaa, mistäpä minä tiedän."),
    KP_TEXT("Pools", "Rivi {N} on tämän viikon varma kohde. En vain muista, kumpaan suuntaan."),
    KP_TEXT("Pools", "Sateella kaikki on mahdollista, poutasäällä melkein kaikki."),
    KP_TEXT(
        "Pools",
        "Kysyin asiaa tallin kahvinkeittimeltä. Se vastasi porisemalla, mikä tarkoittanee ristiä."),
    KP_TEXT("Pools",
            "{D} lupasi tarjota kahvit, jos hänen puolelleen veikataan. Lupaukset ovat halpoja."),
    KP_TEXT("Pools", "Paras vinkkini: täytä rivi silmät kiinni. Niin tekevät ammattilaisetkin."),
    KP_TEXT(
        "Pools",
        "{D} on harjoitellut varikkopysähdyksiä omassa autotallissaan koko viikon. Naapurit eivät "
        "ole ilahtuneita."),
    KP_TEXT(
        "Pools",
        "Tallipäällikkö {B} veikkasi eilen kaikki rivit ykkösiksi. Kannattaa varmaan valita jotain "
        "muuta."),
};

}  // namespace

// Each correct row is worth a fifth of the stake, and a result below the stake pays nothing. A
// stake of 100 with 4 correct gives 80 and so 0, 5 correct returns 100 and 10 pays 200. Rounding
// comes before the comparison, so a stake of 1 with 3 correct (0.6, rounded to 1) gets its 1 back.
double poolPrize(double stake, int correct) {
    const double w = std::nearbyint(correct * stake / 5);
    return w >= stake ? w : 0;
}

std::string correctSign(const World& w, int row) {
    const RaceWork& race = w.raceWork;
    // Row r covers race entries 2r-1 and 2r, so row 3 compares entries 5 and 6. A pair outside the
    // entry table has no sign.
    const int left = 2 * row - 1;
    const int right = 2 * row;
    if (left < 1 || right > RaceWork::kEntries) return {};
    // X needs both cars unclassified; in other cases the smaller position number wins the row.
    if (race.timeMs[left] >= kNotClassifiedMs && race.timeMs[right] >= kNotClassifiedMs) return "X";
    return race.position[left] < race.position[right] ? "1" : "2";
}

std::string poolTip(const World& w, Random& rng, int tip) {
    if (tip < 1 || tip > kTips) return {};
    std::string text = translate(kTipTexts[tip]);
    // Each mark is looked for before its value is drawn, so a tip takes random numbers only for
    // the marks it contains. Changing the order of these blocks would change which draw goes to
    // which mark.
    if (text.find("{D}") != std::string::npos)
        text = replaced(text, "{D}", driverName(w, randomRaceDriver(w, rng)));
    if (text.find("{R}") != std::string::npos) {
        const int race = w.session.nextRace;
        text = replaced(text, "{R}", race >= 1 && race <= kTrackRows ? w.track[race].name : "");
    }
    if (text.find("{T}") != std::string::npos)
        text = replaced(text, "{T}", w.team[randomTeam(w, rng)].name);
    if (text.find("{B}") != std::string::npos)
        text = replaced(text, "{B}", w.team[randomTeam(w, rng)].bossName);
    // A row number is also a team number, so a random team serves here.
    if (text.find("{N}") != std::string::npos)
        text = replaced(text, "{N}", std::to_string(randomTeam(w, rng)));
    return text;
}

PoolView poolView(const World& w) {
    PoolView v;
    const int m = currentManagerOf(w);
    const int t = currentTeamOf(w);
    // Empty rows are the sign that there is no pool to show; openPool() relies on it.
    if (m == 0 || t == 0 || rowCount(w) == 0) return v;
    const Pool& pool = w.pool;
    for (int r = 1; r <= rowCount(w); ++r) {
        const std::string& pick = pool.pick[r][t];
        // The view's list starts at 0, so pool row 1 becomes rows[0]. A stored pick that is not a
        // valid sign is shown as blank.
        v.rows.push_back({w.driver[seatRow(r, 1)].name, w.driver[seatRow(r, 2)].name,
                          validSign(pick) ? pick : std::string()});
    }
    // A zero stake is not written out, leaving the view's stake at its initial value.
    if (pool.stake[t] != 0) v.stake = plainNumber(pool.stake[t]);
    v.standing = pool.standingBet[m];
    v.money = withArgs(translate("Pools", "Rahaa käytössä: %1 M€."),
                       {euroDigits(w.team[t].money / 1000000)});
    const auto& commentator = w.settings.commentatorName[1];
    v.tipCaption = withArgs(translate("Pools", "%1 %2 antaa veikkausvihjeen:"),
                            {commentator[1], commentator[2]});
    return v;
}

PoolView openPool(const World& w, Random& rng) {
    PoolView v = poolView(w);
    // The tip is drawn here and not in poolView(), which therefore uses no random numbers and can
    // be called again freely.
    if (!v.rows.empty()) v.tip = poolTip(w, rng, rng.pick(kTips));
    return v;
}

Outcome placeBet(World& w, const std::vector<std::string>& picks, std::string_view stakeText,
                 bool standing) {
    // Every refusal comes before the first write, so a refused bet leaves the earlier coupon and
    // stake intact. No money moves here; the stake is taken at settlement.
    const int m = currentManagerOf(w);
    const int t = currentTeamOf(w);
    if (m == 0 || t == 0) return refuse(info(), translate("Common", "Peliä ei ole käynnissä."));

    // The box's leading number; a minus sign in front of it is refused rather than read as
    // nothing, so that the player sees why his bet was not taken.
    std::size_t first = stakeText.find_first_not_of(" \t");
    // For "-5" the part after the sign reads as 5 and the bet is refused, while "-0" passes this
    // test.
    if (first != std::string_view::npos && stakeText[first] == '-' &&
        readTypedAmount(stakeText.substr(first + 1)) > 0)
        return refuse(info(), translate("Pools", "Panos ei voi olla negatiivinen."));
    const double stake = readTypedAmount(stakeText);
    if (stake > kMaxPoolStake)
        return refuse(info(), translate("Pools",
                                        "Niin suurta panosta ei oteta vastaan. Suurin sallittu "
                                        "panos on 1 000 000 000 euroa."));

    Pool& pool = w.pool;
    // Index 0 of picks is unused. A list shorter than the pool leaves the remaining rows as they
    // were.
    for (int r = 1; r <= rowCount(w) && r < static_cast<int>(picks.size()); ++r) {
        const std::string& sign = picks[static_cast<std::size_t>(r)];
        // A blank or unknown sign keeps the pick already stored for that row.
        if (validSign(sign)) pool.pick[r][t] = sign;
    }
    pool.stake[t] = stake;
    pool.standingBet[m] = standing;
    return std::nullopt;
}

// The order matters: computer coupons first, then the correct row, prizes, money and finally
// clearing. Call it once per race, because a second call would apply the stake and prize of a
// standing bet again.
PoolResultsView settlePoolResults(World& w, Random& rng) {
    rng.reseedFromClock();
    Pool& pool = w.pool;
    const int rows = rowCount(w);

    // The computer bosses' coupons.
    for (int b = 1; b <= rows; ++b) {
        // Managed teams are skipped so that the coupons their managers placed survive.
        if (isManagedTeam(w, b)) continue;
        for (int r = 1; r <= rows; ++r)
            pool.pick[r][b] = kSigns[rng.pick(3)];
        // The added 1 keeps the stake above zero even for a draw of 0; a draw of 0.25 gives 25001.
        pool.stake[b] = std::floor(rng.rnd() * 100000) + 1;
    }

    PoolResultsView v;
    // Wipes the previous result, including rows beyond the present team count.
    pool.outcome = {};
    for (int r = 1; r <= rows; ++r) {
        pool.outcome[r] = correctSign(w, r);
        if (r > 1) v.correctRow += ' ';
        v.correctRow += pool.outcome[r];
    }

    Rows<double, kTeamRows> prize{};
    for (int b = 1; b <= rows; ++b) {
        PoolResultLine line;
        line.bettor = w.team[b].bossName;
        line.manager = isManagedTeam(w, b);
        int correct = 0;
        bool anyPick = false;
        std::string picks;
        for (int r = 1; r <= rows; ++r) {
            const std::string& pick = pool.pick[r][b];
            anyPick = anyPick || validSign(pick);
            if (r > 1) picks += ' ';
            picks += validSign(pick) ? pick : "-";
            // The validity check is not redundant: an outcome can be empty when the row has no
            // race entries, and an empty pick would then count as correct.
            if (validSign(pick) && pick == pool.outcome[r]) ++correct;
        }
        // A partly filled coupon shows dashes for its gaps, such as "1 - X", but one with no picks
        // shows nothing at all.
        line.picks = anyPick ? picks : std::string();
        prize[b] = poolPrize(pool.stake[b], correct);
        line.correct = std::to_string(correct);
        line.prize = withArgs(translate("Pools", "%1€"), {euroDigits(prize[b])});
        line.prizeEuros = prize[b];
        v.lines.push_back(std::move(line));
    }

    // Only the managers' money moves.
    for (int m = 1; m <= w.session.managerCount && m <= kManagerRows; ++m) {
        const int t = w.manager[m].team;
        if (t < 1 || t > rows) continue;
        // The prize includes the stake, so both enter the sum: a stake of 1000 with 7 correct pays
        // 1400 and leaves the team 400 richer, and with 4 correct it loses 1000.
        w.team[t].money = w.team[t].money - pool.stake[t] + prize[t];
    }
    for (int m = 1; m <= w.session.managerCount && m <= kManagerRows; ++m) {
        const int t = w.manager[m].team;
        // A standing bet keeps its stake and picks for the next race. Clearing waits until the
        // money loop is done, since that loop still reads the stakes.
        if (t < 1 || t > kTeamRows || pool.standingBet[m]) continue;
        pool.stake[t] = 0;
        for (int r = 1; r <= kTeamRows; ++r)
            pool.pick[r][t].clear();
    }
    // The computer coupons were only for this table.
    for (int b = 1; b <= rows; ++b) {
        if (isManagedTeam(w, b)) continue;
        // The lines and prizes were worked out above, so removing these stakes and picks does not
        // alter the returned table.
        pool.stake[b] = 0;
        for (int r = 1; r <= kTeamRows; ++r)
            pool.pick[r][b].clear();
    }
    return v;
}

}  // namespace kisapomo
