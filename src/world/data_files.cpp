#include "world/data_files.h"

#include <set>
#include <string>

#include "world/value_ranges.h"

namespace kisapomo {

namespace {

std::string num(int n) {
    return std::to_string(n);
}

// Reads of numbers within their ranges (see value_ranges.h).
bool whole(ItemReader& in, int& out, const std::string& what, ValueRange r = kAnyValue) {
    return in.integer(out, static_cast<int>(r.lo), static_cast<int>(r.hi), what);
}
bool amount(ItemReader& in, Currency& out, const std::string& what, ValueRange r = kAnyValue) {
    return in.currency(out, r.lo, r.hi, what);
}
bool real(ItemReader& in, float& out, const std::string& what, ValueRange r = kAnyValue) {
    return in.single(out, r.lo, r.hi, what);
}

ItemReader open(const std::filesystem::path& dataDir, const std::string& file) {
    return ItemReader::fromFile(dataDir / file, "data/" + file);
}

// A data file is read up to its last listed item; whatever follows is ignored, so a player
// who adds names to a pool without raising its count can still start a game. (Saved games
// are read strictly: a save with items left over is damaged.)
bool readToLastItem(const ItemReader& in) {
    return in.ok();
}

// Reads "count, then count texts" into rows 1..count of `names`.
template <std::size_t N>
bool readNameList(ItemReader& in, std::array<std::string, N>& names, int& count,
                  const std::string& what) {
    int n = 0;
    if (!in.count(n, static_cast<int>(N) - 1, what + ": nimien määrä")) return false;
    for (int i = 1; i <= n; ++i) {
        if (!in.text(names[static_cast<std::size_t>(i)], what + ": nimi " + num(i))) return false;
    }
    count = n;
    return true;
}

bool readPoolFile(const std::filesystem::path& dataDir, const std::string& file, auto& names,
                  int& count, const std::string& what, std::optional<FileError>& error) {
    ItemReader in = open(dataDir, file);
    readNameList(in, names, count, what);
    if (readToLastItem(in)) return true;
    error = in.error();
    return false;
}

bool readTeam(ItemReader& in, Team& team, int t) {
    const std::string w = "tallin " + num(t) + " ";
    bool ok = in.text(team.name, w + "nimi") && in.text(team.bossName, w + "pomo") &&
              in.text(team.designerName, w + "pääsuunnittelija");
    for (int k = 1; ok && k <= 5; ++k)
        ok = whole(in, team.designerSkill[k], w + "pääsuunnittelijan taito " + num(k));
    return ok && whole(in, team.designerYears, w + "pääsuunnittelijan sopimusvuodet") &&
           amount(in, team.designerSalary, w + "pääsuunnittelijan palkka") &&
           whole(in, team.designerAge, w + "pääsuunnittelijan ikä") &&
           in.text(team.engineSupplier, w + "moottoritoimittaja") &&
           amount(in, team.engineLevel, w + "moottorin taso", kCarLevel) &&
           amount(in, team.engineReliability, w + "moottorin luotettavuus", kReliability) &&
           whole(in, team.engineYears, w + "moottorisopimuksen vuodet") &&
           amount(in, team.enginePrice, w + "moottorisopimuksen hinta") &&
           in.text(team.tyreSupplier, w + "rengastoimittaja") &&
           amount(in, team.tyreLevel[1], w + "renkaiden kuivataso", kCarLevel) &&
           amount(in, team.tyreLevel[2], w + "renkaiden märkätaso", kCarLevel) &&
           whole(in, team.tyreYears, w + "rengassopimuksen vuodet") &&
           amount(in, team.tyrePrice, w + "rengassopimuksen hinta") &&
           in.text(team.oilSupplier, w + "öljytoimittaja") &&
           amount(in, team.oilLevel, w + "öljyjen taso", kCarLevel) &&
           amount(in, team.oilReliability, w + "öljyjen luotettavuus", kReliability) &&
           whole(in, team.oilYears, w + "öljysopimuksen vuodet") &&
           amount(in, team.oilPrice, w + "öljysopimuksen hinta") &&
           in.text(team.sponsorName, w + "pääsponsori") &&
           amount(in, team.sponsorMoney, w + "sponsorirahat") &&
           whole(in, team.sponsorYears, w + "sponsorisopimuksen vuodet");
}

// `serials` holds the serials of the drivers before this one; no two drivers share one, and
// each lies below `nextSerial`, the serial the next new driver gets.
bool readDriver(ItemReader& in, Driver& driver, int d, std::set<int>& serials, int nextSerial) {
    const std::string w = "kuljettajapaikan " + num(d) + " ";
    if (!(in.text(driver.name, w + "nimi") && whole(in, driver.serial, w + "sarjanumero")))
        return false;
    if (driver.serial != 0 && !serials.insert(driver.serial).second) {
        in.fail(w + "sarjanumero, jota ei ole vielä käytetty",
                "sarjanumero " + num(driver.serial) + " on jo toisella kuljettajalla");
        return false;
    }
    if (driver.serial >= nextSerial) {
        in.fail(w + "sarjanumero, pienempi kuin seuraavan kuljettajan " + num(nextSerial),
                "löytyi " + num(driver.serial));
        return false;
    }
    bool ok = in.text(driver.nationality, w + "kansallisuus");
    for (int k = 1; ok && k <= 5; ++k)
        ok = whole(in, driver.skill[k], w + "taito " + num(k));
    return ok && whole(in, driver.contractYears, w + "sopimusvuodet") &&
           amount(in, driver.salary, w + "palkka") && whole(in, driver.age, w + "ikä") &&
           whole(in, driver.racesTotal, w + "kilpailut", kCount) &&
           whole(in, driver.winsTotal, w + "voitot", kCount) &&
           whole(in, driver.polesTotal, w + "paalut", kCount) &&
           whole(in, driver.fastestLapsTotal, w + "nopeimmat kierrokset", kCount) &&
           real(in, driver.pointsTotal, w + "pisteet", kCount) &&
           whole(in, driver.titles, w + "mestaruudet", kCount);
}

bool readTeamHistory(ItemReader& in, Team& team, int t) {
    const std::string w = "tallin " + num(t) + " historia: ";
    return whole(in, team.racesTotal, w + "kilpailut", kCount) &&
           whole(in, team.winsTotal, w + "voitot", kCount) &&
           whole(in, team.polesTotal, w + "paalut", kCount) &&
           whole(in, team.fastestLapsTotal, w + "nopeimmat kierrokset", kCount) &&
           real(in, team.pointsTotal, w + "pisteet", kCount) &&
           whole(in, team.driverTitles, w + "kuljettajien mestaruudet", kCount) &&
           whole(in, team.constructorTitles, w + "valmistajien mestaruudet", kCount);
}

bool readCar(ItemReader& in, Team& team, int t) {
    const std::string w = "tallin " + num(t) + " auto: ";
    return amount(in, team.aeroLevel, w + "aerodynamiikka", kCarLevel) &&
           amount(in, team.coolingLevel, w + "jäähdytys", kCarLevel) &&
           amount(in, team.gearboxLevel, w + "vaihdelaatikko", kCarLevel) &&
           amount(in, team.gearboxReliability, w + "vaihdelaatikon luotettavuus", kReliability) &&
           amount(in, team.electronicsLevel, w + "elektroniikka", kCarLevel) &&
           amount(in, team.electronicsReliability, w + "elektroniikan luotettavuus", kReliability);
}

bool readDataFile(ItemReader& in, World& w) {
    int teams = 0;
    if (!whole(in, teams, "tallien määrä")) return false;
    if (teams < 1 || teams > kTeamRows) {
        in.fail("tallien määrä 1–" + num(kTeamRows), "löytyi " + num(teams));
        return false;
    }
    if (!whole(in, w.session.nextDriverSerial, "seuraava kuljettajan sarjanumero")) return false;
    w.session.teamCount = teams;
    for (int t = 1; t <= teams; ++t)
        if (!readTeam(in, w.team[t], t)) return false;
    std::set<int> serials;
    for (int d = 1; d <= 4 * teams; ++d)
        if (!readDriver(in, w.driver[d], d, serials, w.session.nextDriverSerial)) return false;
    for (int t = 1; t <= teams; ++t)
        if (!readTeamHistory(in, w.team[t], t)) return false;
    for (int t = 1; t <= teams; ++t)
        for (int a = 1; a <= kDevAreas; ++a)
            if (!amount(in, w.team[t].devLevel[a], "tallin " + num(t) + " kehitystaso " + num(a),
                        kDevelopmentGrade))
                return false;
    for (int t = 1; t <= teams; ++t)
        if (!readCar(in, w.team[t], t)) return false;
    for (int r = 1; r <= kRaceRows; ++r) {
        const std::string what = "kilpailun " + num(r) + " viikko";
        if (!in.number(w.calendar[r].raceWeek, kWeek.lo, kWeek.hi, what)) return false;
        if (r > 1 && w.calendar[r].raceWeek <= w.calendar[r - 1].raceWeek) {
            in.fail(what + ", myöhempi kuin edellisen kilpailun",
                    "löytyi " + formatNumber(w.calendar[r].raceWeek));
            return false;
        }
    }
    for (int g = 1; g <= kRuledGadgets; ++g)
        if (!whole(in, w.rules.gadgetAllowed[g], "vempaimen " + num(g) + " sääntö")) return false;
    return readToLastItem(in);
}

bool readTrackFile(ItemReader& in, World& w) {
    for (int r = 1; r <= kTrackRows; ++r) {
        Track& track = w.track[r];
        const std::string what = "radan " + num(r) + " ";
        if (!(in.text(track.name, what + "paikka") && in.text(track.country, what + "maa") &&
              in.text(track.lengthKm, what + "pituus") && in.text(track.laps, what + "kierrokset")))
            return false;
    }
    return readToLastItem(in);
}

bool readStatFile(ItemReader& in, World& w) {
    // Block b fills Top-20 list kBlockList[b]; the average lists have no history.
    static constexpr int kBlockList[] = {0,
                                         kDriverRaces,
                                         kDriverPoints,
                                         kDriverWins,
                                         kDriverPoles,
                                         kDriverFastestLaps,
                                         kDriverTitles,
                                         kTeamRaces,
                                         kTeamPoints,
                                         kTeamWins,
                                         kTeamPoles,
                                         kTeamFastestLaps,
                                         kTeamDriverTitles,
                                         kTeamConstructorTitles};
    for (int b = 1; b <= 13; ++b) {
        const int l = kBlockList[b];
        TopTwentyList& list = w.topTwenty[l];
        const std::string what = "lista " + num(b) + " (" + TopTwenty::caption(l) + ")";
        int n = 0;
        if (!in.count(n, kTopTwentyRows, what + ": rivien määrä")) return false;
        const bool points = l == kDriverPoints || l == kTeamPoints;
        for (int k = 1; k <= n; ++k) {
            const std::string row = what + ", rivi " + num(k);
            if (!in.text(list.name[k], row + ": nimi")) return false;
            if (points) {
                float value = 0;
                if (!real(in, value, row + ": arvo", kCount)) return false;
                list.value[k] = value;
            } else {
                int value = 0;
                if (!whole(in, value, row + ": arvo", kCount)) return false;
                list.value[k] = value;
            }
            if (TopTwenty::isDriverList(l) && !whole(in, list.serial[k], row + ": sarjanumero"))
                return false;
        }
    }
    return readToLastItem(in);
}

}  // namespace

std::optional<FileError> readNamePools(NamePools& pools, const std::filesystem::path& dataDir) {
    NamePools fresh = pools;
    std::optional<FileError> error;
    if (!readPoolFile(dataDir, "sponsori.444", fresh.sponsorNames, fresh.sponsorNameCount,
                      "sponsorit", error) ||
        !readPoolFile(dataDir, "moottori.444", fresh.engineNames, fresh.engineNameCount,
                      "moottoritoimittajat", error) ||
        !readPoolFile(dataDir, "oljyt.444", fresh.oilNames, fresh.oilNameCount, "öljytoimittajat",
                      error) ||
        !readPoolFile(dataDir, "renkaat.444", fresh.tyreNames, fresh.tyreNameCount,
                      "rengastoimittajat", error))
        return error;
    for (int g = 1; g <= kNameGroups; ++g) {
        ItemReader in = open(dataDir, "driver" + num(g) + ".444");
        readNameList(in, fresh.countries[g], fresh.countryCount[g], "kansallisuudet") &&
            readNameList(in, fresh.surnames[g], fresh.surnameCount[g], "sukunimet");
        if (!readToLastItem(in)) return in.error();
    }
    // Clear the rows beyond each count so that no stale name survives a re-read.
    auto clearTail = [](auto& names, int count) {
        for (std::size_t i = static_cast<std::size_t>(count) + 1; i < names.size(); ++i)
            names[i].clear();
    };
    clearTail(fresh.sponsorNames, fresh.sponsorNameCount);
    clearTail(fresh.engineNames, fresh.engineNameCount);
    clearTail(fresh.oilNames, fresh.oilNameCount);
    clearTail(fresh.tyreNames, fresh.tyreNameCount);
    for (int g = 1; g <= kNameGroups; ++g) {
        clearTail(fresh.countries[g], fresh.countryCount[g]);
        clearTail(fresh.surnames[g], fresh.surnameCount[g]);
    }
    pools = std::move(fresh);
    return std::nullopt;
}

std::optional<FileError> readWorld(World& world, const std::filesystem::path& dataDir,
                                   Random& rng) {
    World fresh = world;
    const std::string year = num(fresh.session.year);
    {
        ItemReader in = open(dataDir, "data" + year + ".444");
        if (!readDataFile(in, fresh)) return in.error();
    }
    {
        ItemReader in = open(dataDir, "rata2001.444");
        if (!readTrackFile(in, fresh)) return in.error();
    }
    for (Track& track : fresh.track) {
        track.recordLapMs = 599999;
        track.recordDriver = track.recordTeam = track.recordYear = "Ei tilastoitu";
    }
    {
        ItemReader in = open(dataDir, "manageri.444");
        readNameList(in, fresh.namePools.managerNames, fresh.namePools.managerNameCount,
                     "pomojen nimet");
        if (!readToLastItem(in)) return in.error();
    }
    {
        ItemReader in = open(dataDir, "stat" + year + ".444");
        if (!readStatFile(in, fresh)) return in.error();
    }
    world = std::move(fresh);
    rng.reseedFromClock();
    return std::nullopt;
}

}  // namespace kisapomo
