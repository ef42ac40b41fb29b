/*
 * Sets up the contract markets for a new season. refreshMarkets is the entry point: it reseeds the
 * generator, fills separate offer lists for each manager in play, renews the shared pool of
 * free-agent drivers, and resets talks and teams. The helpers share one Random, so the order of
 * the calls and of the draws within them decides who and what appears. Prices and salaries are cut
 * down to tenths of a million, and higher levels or skills raise them.
 */
#include "contracts/markets.h"

#include <cmath>
#include "world/decimal.h"

namespace kisapomo {

namespace {

// Rounds down, also below zero, where a plain cast would round towards zero.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Entry Int(Rnd * count) + 1 of a name list; an empty list gives the empty row 1.
template <typename Names>
const std::string& drawName(const Names& names, int count, Random& rng) {
    // Rows count from 1: with 5 names a draw of 0.5 gives Int(2.5) + 1 = 3. A count of 0 gives row
    // 1, so that row has to exist even in an empty list.
    const int i = Int(rng.rnd() * count) + 1;
    return names[static_cast<std::size_t>(i < 1 ? 1 : i)];
}

// The value falls by 10 for each step in team number. With a factor of 1, team 3 and a draw of
// 0.45 it is 160 - 30 + 4 = 134; the factor works through its square root, so 4 only doubles this.
void fillSponsors(World& w, Random& rng, int m) {
    const double moneyFactor = w.difficulty.factor[1];
    const int team = w.manager[m].team;
    const NamePools& pools = w.namePools;
    for (int j = 1; j <= kMarketRows; ++j) {
        SponsorOffer& offer = w.sponsorOffer[m][j];
        offer = SponsorOffer{};
        offer.name = drawName(pools.sponsorNames, pools.sponsorNameCount, rng);
        // A lower team number is a more prestigious team and draws bigger money.
        offer.value =
            floorDecimal(std::sqrt(moneyFactor) * (160 - 10 * team + Int(rng.rnd() * 10)));
        offer.years = Int(rng.rnd() * 3) + 1;
        offer.open = true;
    }
}

void fillTyres(World& w, Random& rng, int m) {
    const NamePools& pools = w.namePools;
    for (int j = 1; j <= kMarketRows; ++j) {
        TyreOffer& offer = w.tyreOffer[m][j];
        // Resetting the whole offer first drops the previous season's talk state along with the
        // old values.
        offer = TyreOffer{};
        offer.name = drawName(pools.tyreNames, pools.tyreNameCount, rng);
        // Both levels fall in 10..19 and must be drawn before the price, which uses their mean.
        offer.level[1] = Int(rng.rnd() * 10) + 10;
        offer.level[2] = Int(rng.rnd() * 10) + 10;
        offer.years = Int(rng.rnd() * 3) + 1;
        // Levels 14 and 16 with a draw of 0.5 give 1.5 + 37.5 = 39, then 10 * 39 / 6 = 65, so the
        // price is 6.5.
        offer.price =
            floorDecimal(10 * (3 * rng.rnd() + 2.5 * (offer.level[1] + offer.level[2]) / 2) / 6) /
            10.0;
        offer.askPrice = offer.price;
        offer.open = true;
    }
}

void fillEngines(World& w, Random& rng, int m) {
    const NamePools& pools = w.namePools;
    for (int j = 1; j <= kMarketRows; ++j) {
        EngineOffer& offer = w.engineOffer[m][j];
        offer = EngineOffer{};
        offer.name = drawName(pools.engineNames, pools.engineNameCount, rng);
        offer.reliability = Int(rng.rnd() * 5) + 15;
        offer.level = Int(rng.rnd() * 10) + 10;
        offer.years = Int(rng.rnd() * 3) + 1;
        const double level = offer.level;
        // The price grows with the square of the level: level 12 and a draw of 0.5 give (144 + 30)
        // / 6 * 10 = 290, so 29.0.
        offer.price = floorDecimal((level * level + 5 * level * rng.rnd()) / 6 * 10) / 10.0;
        offer.askPrice = offer.price;
        offer.open = true;
    }
}

void fillOils(World& w, Random& rng, int m) {
    const NamePools& pools = w.namePools;
    for (int j = 1; j <= kMarketRows; ++j) {
        OilOffer& offer = w.oilOffer[m][j];
        offer = OilOffer{};
        offer.name = drawName(pools.oilNames, pools.oilNameCount, rng);
        offer.reliability = Int(rng.rnd() * 5) + 15;
        offer.level = Int(rng.rnd() * 10) + 10;
        offer.years = Int(rng.rnd() * 3) + 1;
        // Level 14 and a draw of 0.5 give 10 * (1 + 7) / 6 = 13.3, cut to 13, so 1.3.
        offer.price = floorDecimal(10 * (2 * rng.rnd() + 0.5 * offer.level) / 6) / 10.0;
        offer.askPrice = offer.price;
        offer.open = true;
    }
}

void fillDesigners(World& w, Random& rng, int m) {
    // Entries 19..30 keep who they hold; 1..18 are new people every time.
    for (int j = 1; j <= 18; ++j) {
        DesignerOffer& offer = w.designerOffer[m][j];
        offer = DesignerOffer{};
        offer.name = generatePerson(w, rng, PersonKind::Designer).name;
        offer.age = Int(rng.rnd() * 15) + 25;
        double sum = 0;
        for (int k = 1; k <= 5; ++k) {
            offer.skill[k] = Int(rng.rnd() * 10) + 10;
            sum += offer.skill[k];
        }
        const double mean = sum / 5;
        // The mean is shifted by -1, 0 or 1, so equally skilled designers can ask different
        // salaries. A base of 14 gives 10 * (196 / 15) / 6 = 21.8, cut to 21, so 2.1.
        const double base = mean - 1 + Int(rng.rnd() * 3);
        offer.salary = floorDecimal(10 * (base * base / 15) / 6) / 10.0;
        offer.askSalary = offer.salary;
    }
    // This runs over all rows: the designers kept in the later ones also become open to talks
    // again, with their skills and salary untouched.
    for (int j = 1; j <= kDesignerOfferRows; ++j) {
        DesignerOffer& offer = w.designerOffer[m][j];
        offer.reserved = 1;
        offer.open = true;
        offer.agreed = false;
    }
}

// A newcomer into pool record d. The record is emptied first, so a replaced person leaves
// nothing of his career behind.
void newcomer(World& w, Random& rng, int d) {
    Driver& driver = w.driver[d];
    driver = Driver{};
    const Person person = generatePerson(w, rng, PersonKind::Driver);
    driver.name = person.name;
    driver.nationality = person.nationality;
    driver.age = Int(rng.rnd() * 15) + 18;
    for (int k = 1; k <= 5; ++k)
        driver.skill[k] = Int(rng.rnd() * 10) + 10;
    // The request depends on the skills, so they must be drawn first. It becomes both the salary
    // that talks measure bids against and each manager's starting bid.
    const Currency request = newcomerSalaryRequest(driver);
    driver.salary = request;
    for (int m = 1; m <= kManagerRows; ++m) {
        driver.askedSalary[m] = request;
        driver.talksOpen[m] = true;
        driver.talksAgreed[m] = false;
    }
    // The counter moves on with every newcomer, so a person who replaces another in the same
    // record gets a serial of his own.
    driver.serial = w.session.nextDriverSerial;
    w.session.nextDriverSerial += 1;
}

// Gaps are filled first, then drivers of 30 or more with under 10 points are replaced. Newcomers
// are 18 to 32, so one just added at 30 or over is drawn once more by the second pass. Records
// after kLastNewcomerRow are left alone.
void topUpPool(World& w, Random& rng) {
    for (int d = kFirstPoolRow; d <= kLastNewcomerRow; ++d)
        if (w.driver[d].name.empty()) newcomer(w, rng, d);
    // Free agents past their best who never scored make room for the young.
    for (int d = kFirstPoolRow; d <= kLastNewcomerRow; ++d)
        if (w.driver[d].age > 29 && w.driver[d].pointsTotal < 10) newcomer(w, rng, d);
}

}  // namespace

Currency newcomerSalaryRequest(const Driver& driver) {
    int sum = 0;
    for (int k = 1; k <= 5; ++k)
        sum += driver.skill[k];
    // The mean is cut to a whole number before squaring: a skill sum of 72 gives 14.4, then 14,
    // and 10 * (196 / 10 / 6) = 32.7 is cut to 32, so 3.2.
    const double mean = floorDecimal(sum / 5.0);
    return floorDecimal(10 * (mean * mean / 10 / 6)) / 10.0;
}

Person generatePerson(const World& world, Random& rng, PersonKind kind) {
    const NamePools& pools = world.namePools;
    // One group, 1..10, serves both nationality and surname, so the two fit together. A designer
    // skips the nationality draw and so uses one draw fewer.
    const int group = Int(rng.rnd() * 10) + 1;
    Person person;
    if (kind == PersonKind::Driver)
        person.nationality = drawName(pools.countries[group], pools.countryCount[group], rng);
    const std::string& surname = drawName(pools.surnames[group], pools.surnameCount[group], rng);
    const char initial = static_cast<char>(65 + Int(rng.rnd() * 25));  // "A".."Y"
    person.name = std::string(1, initial) + ". " + surname;
    return person;
}

void refreshMarkets(World& world, Random& rng) {
    // The reseeding must come before the first draw, since every list below uses this generator.
    rng.reseedFromClock();
    world.session.week = 1;
    world.session.nextRace = 1;
    for (int m = 1; m <= world.session.managerCount; ++m) {
        fillSponsors(world, rng, m);
        fillTyres(world, rng, m);
        fillEngines(world, rng, m);
        fillOils(world, rng, m);
    }
    topUpPool(world, rng);
    for (int m = 1; m <= world.session.managerCount; ++m)
        fillDesigners(world, rng, m);
    // Covers the whole pool, also the records topUpPool does not touch, and all manager rows, not
    // just those in play.
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d)
        for (int m = 1; m <= kManagerRows; ++m) {
            world.driver[d].talksOpen[m] = true;
            world.driver[d].talksAgreed[m] = false;
        }
    for (Team& team : world.team) {
        for (int k = 1; k <= kComponents; ++k)
            team.componentCondition[k] = 100;
        team.motivation = 0;
    }
}

}  // namespace kisapomo
