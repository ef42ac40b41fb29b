/*
 * Settles a team's money for one week and projects a manager's whole year, each as a list of named
 * lines with euros and millions side by side. Both walk the same income and costs in a fixed
 * order, adding every amount to a running total as its line is made. The weekly settlement draws
 * random numbers, changes the team's money and overwrites session.offerAmount, so it must run once
 * per week. The projection only reads the world.
 */
#include "economy/accounts.h"

#include <cmath>

#include "world/decimal.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// A draw Int(Rnd * n); amounts are floored by floorDecimal.
double Int(double x) {
    return std::floor(x);
}

constexpr double kMillion = 1000000.0;

// Converts to double because the running totals and euroDigits calls here work in doubles.
double weekly(Currency yearlyMillions) {
    return static_cast<double>(weeklyEuros(yearlyMillions));
}

// The lines' names. A line keeps its Finnish name, which other parts compare; the pages show
// it through shownLabel().
constexpr Text kSponsorLine = KP_TEXT("Accounts", "Sponsoritulot");
constexpr Text kGiftsLine = KP_TEXT("Accounts", "Lahjoitukset:");
// The first element is a placeholder, so seats 1 to 4 index the array directly.
constexpr Text kSeatLines[] = {Text{"Accounts", ""}, KP_TEXT("Common", "Ykköskuljettaja:"),
                               KP_TEXT("Common", "Kakkoskuljettaja:"),
                               KP_TEXT("Common", "1. testikuljettaja:"),
                               KP_TEXT("Common", "2. testikuljettaja:")};
constexpr Text kEnginesLine = KP_TEXT("Accounts", "Moottorit:");
constexpr Text kTyresLine = KP_TEXT("Common", "Renkaat:");
constexpr Text kOilsLine = KP_TEXT("Common", "Öljyt:");
constexpr Text kDesignerLine = KP_TEXT("Accounts", "Pääsuunnitelija:");
constexpr Text kStaffLine = KP_TEXT("Accounts", "Työntekijät:");
constexpr Text kDevelopmentLine = KP_TEXT("Accounts", "Kehitystyö:");
constexpr Text kInterestLine = KP_TEXT("Accounts", "Korkomenot:");
constexpr Text kTestingLine = KP_TEXT("Common", "Testaus:");
constexpr Text kOtherLine = KP_TEXT("Accounts", "Muut menot:");
constexpr Text kTotalLine = KP_TEXT("Accounts", "Yhteensä");

// Both parts are needed: a row with a name but no years left is shown as "0" and costs nothing.
bool seatUnderContract(const World& w, int d) {
    return !w.driver[d].name.empty() && w.driver[d].contractYears > 0;
}

}  // namespace

std::string shownLabel(const AccountLine& line) {
    if (line.label.empty()) return {};
    // A line's name is the accounts' own or one of the words the pages share.
    const std::string own = translate("Accounts", line.label.c_str());
    // Relies on translate giving the word back unchanged when the accounts have no translation for
    // it; only then is the shared context tried. A word that is the same in both languages takes
    // that second path as well.
    return own != line.label ? own : translate("Common", line.label.c_str());
}

// Looks at the race before the next one and at the week before the current one. With nextRace 5
// and week 12, it is true when race 4 was in week 11. Before the first race there is no earlier
// row to read, so the result is false.
bool playedRaceWeek(const World& w) {
    const int next = w.session.nextRace;
    return next > 1 && next - 1 <= kRaceRows && w.calendar[next - 1].raceWeek == w.session.week - 1;
}

WeeklyAccounts settleWeeklyAccounts(World& w, Random& rng) {
    WeeklyAccounts out;
    const int t = w.session.currentTeam;
    // Returns before the first draw, so a call without a game leaves the random sequence and the
    // money alone.
    if (t < 1 || t > kTeamRows) return out;  // no game running: nothing to settle
    Team& team = w.team[t];
    const Manager& manager = w.manager[w.session.currentManager];
    if (w.session.managerCount == 2) out.header = team.bossName + " - " + team.name;
    out.raceWeek = playedRaceWeek(w);

    // A draw of 0.25 gives 2501 euros. This draw comes before the mafia's, and changing their
    // order would change the results of a given random sequence.
    const double gift = Int(rng.rnd() * 10000) + 1;
    const double dev = weeklyDevelopmentCost(team);
    const int k = static_cast<int>(Int(rng.rnd() * 2)) + 1;  // the mafia calls once or twice
    // The loans are in millions and the rates yearly, hence the factor and the division by 52. A
    // Swiss loan of 5.2 costs about 33 000 a week; a mafia loan of 5.2 costs about 8 000 for each
    // call, so 16 000 when k is 2.
    const double interest =
        floorDecimal(kMillion * (team.swissLoan * 0.33 / 52 + k * team.mafiaLoan * 0.08 / 52));
    const double staff = manager.staff[1] * manager.staff[2];

    double total = 0;
    // A contract line: its weekly euros when it runs, else "0" and "0,00".
    auto contract = [&](Text label, bool runs, double yearly, int sign) {
        if (!runs) {
            out.lines.push_back({label.source, "0", twoDecimals(0), sign > 0});
            return;
        }
        const double euros = weekly(yearly);
        total += sign * euros;
        out.lines.push_back({label.source, euroDigits(euros), twoDecimals(yearly / 52), sign > 0});
    };
    // For costs that apply every week: the sum is given as a positive number and subtracted here.
    // The income flag is left to its default.
    auto plain = [&](Text label, double euros) {
        total -= euros;
        out.lines.push_back({label.source, euroDigits(euros), twoDecimals(euros / kMillion)});
    };

    contract(kSponsorLine, team.sponsorYears > 0, team.sponsorMoney, +1);
    total += gift;
    out.lines.push_back({kGiftsLine.source, euroDigits(gift), twoDecimals(gift / kMillion), true});
    for (int s = 1; s <= 4; ++s) {
        const int d = seatRow(t, s);
        contract(kSeatLines[s], seatUnderContract(w, d), w.driver[d].salary, -1);
    }
    contract(kEnginesLine, team.engineYears > 0, team.enginePrice, -1);
    contract(kTyresLine, team.tyreYears > 0, team.tyrePrice, -1);
    contract(kOilsLine, team.oilYears > 0, team.oilPrice, -1);
    contract(kDesignerLine, team.designerYears > 0, team.designerSalary, -1);
    plain(kStaffLine, staff);
    plain(kDevelopmentLine, dev);
    plain(kInterestLine, interest);
    // A race week has no testing cost; its place in the list goes to the other expenses, so the
    // list has the same number of lines either way.
    if (!out.raceWeek) {
        double testing = team.testBudget * 100000.0;
        double testingMillions = team.testBudget / 10.0;
        // The comma joins both additions under the one if, keeping euros and millions in step. A
        // budget of 5 is 500000 and 0.5; with this flag set it becomes 700000 and 0.7.
        if (team.windTunnel[2]) testing += 200000, testingMillions += 0.2;
        if (team.testTrack[2]) testing += 500000, testingMillions += 0.5;
        total -= testing;
        out.lines.push_back(
            {kTestingLine.source, euroDigits(testing), twoDecimals(testingMillions)});
    } else if (manager.equalEquipment) {
        total -= kMillion;
        out.lines.push_back({kOtherLine.source, "1000000", twoDecimals(1)});
    } else {
        out.lines.push_back({kOtherLine.source, "", ""});
    }

    // This is the same field the contract screens use for a bid, so a bid left there is lost. The
    // amount is read back from it, so that the money and the total line use the value as stored.
    w.session.offerAmount = total;
    out.amount = w.session.offerAmount;
    team.money = team.money + out.amount;
    // The millions are cut to two decimals instead of rounded: 1234567 euros become 123
    // ten-thousands, shown as 1.23.
    out.total = {kTotalLine.source, euroDigits(out.amount),
                 twoDecimals(floorDecimal(out.amount / 10000.0) / 100)};
    return out;
}

// Works for any manager row, not just the current one, and finds the team through the manager.
// There are no gifts and no draws, so the same world gives the same projection each time.
YearlyProjection yearlyProjection(const World& w, int m) {
    YearlyProjection out;
    if (m < 1 || m > kManagerRows) return out;
    const Manager& manager = w.manager[m];
    const int t = manager.team;
    if (t < 1 || t > kTeamRows) return out;  // no game running: nothing to project
    const Team& team = w.team[t];
    double total = 0;
    auto contract = [&](Text label, bool runs, double yearly, int sign) {
        if (!runs) {
            out.lines.push_back({label.source, "0", twoDecimals(0), sign > 0});
            return;
        }
        total += sign * floorDecimal(yearly * kMillion);
        out.lines.push_back({label.source, euroDigits(floorDecimal(yearly * kMillion)),
                             twoDecimals(yearly), sign > 0});
    };
    // Takes the millions as ready text because the testing line works out its figure in its own
    // way.
    auto cost = [&](Text label, double euros, const std::string& millions) {
        total -= euros;
        out.lines.push_back({label.source, euroDigits(euros), millions});
    };

    contract(kSponsorLine, team.sponsorYears > 0, team.sponsorMoney, +1);
    for (int s = 1; s <= 4; ++s) {
        const int d = seatRow(t, s);
        contract(kSeatLines[s], seatUnderContract(w, d), w.driver[d].salary, -1);
    }
    contract(kEnginesLine, team.engineYears > 0, team.enginePrice, -1);
    contract(kTyresLine, team.tyreYears > 0, team.tyrePrice, -1);
    contract(kOilsLine, team.oilYears > 0, team.oilPrice, -1);
    contract(kDesignerLine, team.designerYears > 0, team.designerSalary, -1);
    // 52 times the product that the weekly settlement charges for staff.
    const double staff = 52 * manager.staff[2] * manager.staff[1];
    cost(kStaffLine, staff, twoDecimals(staff / kMillion));
    const double dev = 52 * weeklyDevelopmentCost(team);
    cost(kDevelopmentLine, dev, twoDecimals(dev / kMillion));
    // Full yearly rates, so nothing is divided by 52, and the mafia's rate counts once because no
    // calls are drawn here.
    const double interest =
        floorDecimal(kMillion * team.swissLoan * 0.33 + kMillion * team.mafiaLoan * 0.08);
    cost(kInterestLine, interest, twoDecimals(interest / kMillion));
    const double tunnel = team.windTunnel[2] ? 1 : 0;
    const double track = team.testTrack[2] ? 1 : 0;
    // Uses the weekly testing sum 35 times. A budget of 5 with the wind tunnel is 700000 a week,
    // so 24500000 here and 24.5 in the millions column, which is floored to two decimals.
    const double testing = 35 * (team.testBudget * 100000.0 + 200000 * tunnel + 500000 * track);
    cost(kTestingLine, testing,
         twoDecimals(
             floorDecimal(100 * 35 * (team.testBudget / 10.0 + 0.2 * tunnel + 0.5 * track)) / 100));
    // 17 times the million that the weekly settlement takes in a race week; with the 35 testing
    // weeks above this makes 52.
    if (manager.equalEquipment) {
        total -= 17000000;
        out.lines.push_back({kOtherLine.source, "17000000", twoDecimals(17)});
    } else {
        out.lines.push_back({kOtherLine.source, "0", twoDecimals(0)});
    }
    // The total goes out both as a number and as two texts, and nothing is written to the team or
    // the session.
    out.total = total;
    out.totalEuros = euroDigits(total);
    out.totalMillions = twoDecimals(total / kMillion);
    return out;
}

}  // namespace kisapomo
