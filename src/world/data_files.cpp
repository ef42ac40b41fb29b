/*
 * Reads a starting world and the name pools from item files, and writes a world back as three
 * texts of the same layout. readWorld and readWorldFiles differ in where the texts come from: each
 * hands readWorldFrom an opener, and that function runs the data, track and statistics readers in
 * turn. No layout table is shared; the order of the calls is the file format, so a reader and its
 * writer must change together. Reading fills a copy that replaces the caller's object only after
 * the last file has passed, so a failure leaves the caller's data as it was.
 */
#include "world/data_files.h"

#include <set>
#include <string>

#include "world/text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace {

std::string num(int n) {
    return std::to_string(n);
}

// The second half of a refusal: what the file held, against the wanted item described in the first
// half. A team count of 40 gives "löytyi 40" in Finnish.
std::string found(const std::string& value) {
    return withArgs(translate("Files", "löytyi %1"), {value});
}

// Reads of numbers within their ranges (see value_ranges.h).
bool whole(ItemReader& in, int& out, const std::string& what, ValueRange r) {
    // The ranges are shared with the amounts, so the bounds are cut to int here. A range used for
    // whole numbers should have whole bounds, as a fraction would be lost.
    return in.integer(out, static_cast<int>(r.lo), static_cast<int>(r.hi), what);
}
bool amount(ItemReader& in, Currency& out, const std::string& what, ValueRange r) {
    return in.currency(out, r.lo, r.hi, what);
}
bool real(ItemReader& in, float& out, const std::string& what, ValueRange r) {
    return in.single(out, r.lo, r.hi, what);
}

// Opens a file of the data folder. The label is "data/" plus the name wherever dataDir really
// lies, so messages show a short name and not the full path.
ItemReader open(const std::filesystem::path& dataDir, const std::string& file) {
    return ItemReader::fromFile(dataDir / file, "data/" + file);
}

// A data file is read up to its last listed item; whatever follows is ignored, so a player
// who adds names to a pool without raising its count can still start a game. (Saved games
// are read strictly: a save with items left over is damaged.)
bool readToLastItem(const ItemReader& in) {
    // Asks only whether an item has failed, not whether the text is used up. A failure stays in
    // the reader, which is why some callers can drop a helper's own result and ask here.
    return in.ok();
}

// Reads "count, then count texts" into rows 1..count of `names`.
template <std::size_t N>
bool readNameList(ItemReader& in, std::array<std::string, N>& names, int& count,
                  const std::string& what) {
    // The count goes into a local first: `count` changes only once all n names are in, so it does
    // not promise rows that were never read. Row 0 is unused, hence the limit N - 1: an array of
    // 101 rows takes at most 100 names.
    int n = 0;
    if (!in.count(n, static_cast<int>(N) - 1,
                  withArgs(translate("DataFiles", "%1: nimien määrä"), {what})))
        return false;
    // Translated once before the loop, which then only fills in the list's name and the row
    // number.
    const std::string name = translate("DataFiles", "%1: nimi %2");
    for (int i = 1; i <= n; ++i) {
        if (!in.text(names[static_cast<std::size_t>(i)], withArgs(name, {what, num(i)})))
            return false;
    }
    count = n;
    return true;
}

// Reads a file that holds a single name list. The error goes out through `error`, which is left
// alone on success, so that the bool result can be chained with || in readNamePools.
bool readPoolFile(const std::filesystem::path& dataDir, const std::string& file, auto& names,
                  int& count, const std::string& what, std::optional<FileError>& error) {
    ItemReader in = open(dataDir, file);
    readNameList(in, names, count, what);
    if (readToLastItem(in)) return true;
    error = in.error();
    return false;
}

// Reads one team's block: names and chief designer, then the engine, tyre, oil and sponsor
// contracts. Returns false at the first bad item, with the reason held in the reader. The team's
// totals, development grades and car values come in later passes over all the teams.
bool readTeam(ItemReader& in, Team& team, int t) {
    const std::string pattern = translate("DataFiles", "tallin %1 %2");
    // Names an item for the messages: t = 3 and the field "nimi" give "tallin 3 nimi" in Finnish.
    const auto w = [&](const std::string& field) { return withArgs(pattern, {num(t), field}); };
    if (!in.text(team.name, w(translate("DataFiles", "nimi")))) return false;
    // A team without a name would race nameless through every list and message.
    if (team.name.empty()) {
        // The empty text was read without error, so the reader has to be failed by hand; returning
        // false alone would leave the caller with no message to pass on from in.error().
        in.fail(w(translate("DataFiles", "nimi, joka ei ole tyhjä")),
                translate("Files", "kohta on tyhjä"));
        return false;
    }
    bool ok = in.text(team.bossName, w(translate("DataFiles", "pomo"))) &&
              in.text(team.designerName, w(translate("DataFiles", "pääsuunnittelija")));
    // Testing `ok` in the loop condition stops at the first bad skill; otherwise the result of a
    // later read would replace the failure.
    for (int k = 1; ok && k <= 5; ++k)
        ok = whole(in, team.designerSkill[k],
                   w(withArgs(translate("DataFiles", "pääsuunnittelijan taito %1"), {num(k)})),
                   kSkill);
    // && works strictly from left to right, so this chain is the order of the items in the file,
    // and nothing after a failed item is read. It has to match the chain in writeDataFile: a field
    // moved here alone would take its neighbour's item. The engine and the oils have a level and a
    // reliability, the tyres a dry and a wet level instead.
    return ok &&
           whole(in, team.designerYears,
                 w(translate("DataFiles", "pääsuunnittelijan sopimusvuodet")), kContractYears) &&
           amount(in, team.designerSalary, w(translate("DataFiles", "pääsuunnittelijan palkka")),
                  kMillions) &&
           whole(in, team.designerAge, w(translate("DataFiles", "pääsuunnittelijan ikä")), kAge) &&
           in.text(team.engineSupplier, w(translate("DataFiles", "moottoritoimittaja"))) &&
           amount(in, team.engineLevel, w(translate("DataFiles", "moottorin taso")), kCarLevel) &&
           amount(in, team.engineReliability, w(translate("DataFiles", "moottorin luotettavuus")),
                  kReliability) &&
           whole(in, team.engineYears, w(translate("DataFiles", "moottorisopimuksen vuodet")),
                 kContractYears) &&
           amount(in, team.enginePrice, w(translate("DataFiles", "moottorisopimuksen hinta")),
                  kMillions) &&
           in.text(team.tyreSupplier, w(translate("DataFiles", "rengastoimittaja"))) &&
           amount(in, team.tyreLevel[1], w(translate("DataFiles", "renkaiden kuivataso")),
                  kCarLevel) &&
           amount(in, team.tyreLevel[2], w(translate("DataFiles", "renkaiden märkätaso")),
                  kCarLevel) &&
           whole(in, team.tyreYears, w(translate("DataFiles", "rengassopimuksen vuodet")),
                 kContractYears) &&
           amount(in, team.tyrePrice, w(translate("DataFiles", "rengassopimuksen hinta")),
                  kMillions) &&
           in.text(team.oilSupplier, w(translate("DataFiles", "öljytoimittaja"))) &&
           amount(in, team.oilLevel, w(translate("DataFiles", "öljyjen taso")), kCarLevel) &&
           amount(in, team.oilReliability, w(translate("DataFiles", "öljyjen luotettavuus")),
                  kReliability) &&
           whole(in, team.oilYears, w(translate("DataFiles", "öljysopimuksen vuodet")),
                 kContractYears) &&
           amount(in, team.oilPrice, w(translate("DataFiles", "öljysopimuksen hinta")),
                  kMillions) &&
           in.text(team.sponsorName, w(translate("DataFiles", "pääsponsori"))) &&
           amount(in, team.sponsorMoney, w(translate("DataFiles", "sponsorirahat")), kMillions) &&
           whole(in, team.sponsorYears, w(translate("DataFiles", "sponsorisopimuksen vuodet")),
                 kContractYears);
}

// `serials` holds the serials of the drivers before this one; no two drivers share one, and
// each lies below `nextSerial`, the serial the next new driver gets.
bool readDriver(ItemReader& in, Driver& driver, int d, std::set<int>& serials, int nextSerial) {
    // Labels go by driver row, not by name: d = 7 and the field "ikä" give "kuljettajapaikan 7
    // ikä" in Finnish.
    const std::string pattern = translate("DataFiles", "kuljettajapaikan %1 %2");
    const auto w = [&](const std::string& field) { return withArgs(pattern, {num(d), field}); };
    if (!(in.text(driver.name, w(translate("DataFiles", "nimi"))) &&
          whole(in, driver.serial, w(translate("DataFiles", "sarjanumero")), kSerial)))
        return false;
    // insert tells in .second whether the serial was new, so one call both checks and records it.
    // Serial 0 stays out of the set and may stand on several rows; any other serial may appear
    // only once in the file.
    if (driver.serial != 0 && !serials.insert(driver.serial).second) {
        in.fail(w(translate("DataFiles", "sarjanumero, jota ei ole vielä käytetty")),
                withArgs(translate("DataFiles", "sarjanumero %1 on jo toisella kuljettajalla"),
                         {num(driver.serial)}));
        return false;
    }
    // The bound is strict: with nextSerial 57 a driver may have 56 but not 57, or the next new
    // driver would share a serial with one already there.
    if (driver.serial >= nextSerial) {
        in.fail(w(withArgs(
                    translate("DataFiles", "sarjanumero, pienempi kuin seuraavan kuljettajan %1"),
                    {num(nextSerial)})),
                found(num(driver.serial)));
        return false;
    }
    bool ok = in.text(driver.nationality, w(translate("DataFiles", "kansallisuus")));
    for (int k = 1; ok && k <= 5; ++k)
        ok = whole(in, driver.skill[k], w(withArgs(translate("DataFiles", "taito %1"), {num(k)})),
                   kSkill);
    // Contract and age come first, then the career totals. Points are read as a real number and
    // the other totals as whole ones, the same split as in readTeamHistory and the statistics
    // lists.
    return ok &&
           whole(in, driver.contractYears, w(translate("DataFiles", "sopimusvuodet")),
                 kContractYears) &&
           amount(in, driver.salary, w(translate("DataFiles", "palkka")), kMillions) &&
           whole(in, driver.age, w(translate("DataFiles", "ikä")), kAge) &&
           whole(in, driver.racesTotal, w(translate("DataFiles", "kilpailut")), kCount) &&
           whole(in, driver.winsTotal, w(translate("DataFiles", "voitot")), kCount) &&
           whole(in, driver.polesTotal, w(translate("DataFiles", "paalut")), kCount) &&
           whole(in, driver.fastestLapsTotal, w(translate("DataFiles", "nopeimmat kierrokset")),
                 kCount) &&
           real(in, driver.pointsTotal, w(translate("DataFiles", "pisteet")), kCount) &&
           whole(in, driver.titles, w(translate("DataFiles", "mestaruudet")), kCount);
}

// Reads one team's career totals. They stand after all the drivers in the file, so they need a
// pass of their own and cannot be folded into readTeam.
bool readTeamHistory(ItemReader& in, Team& team, int t) {
    const std::string pattern = translate("DataFiles", "tallin %1 historia: %2");
    const auto w = [&](const std::string& field) { return withArgs(pattern, {num(t), field}); };
    return whole(in, team.racesTotal, w(translate("DataFiles", "kilpailut")), kCount) &&
           whole(in, team.winsTotal, w(translate("DataFiles", "voitot")), kCount) &&
           whole(in, team.polesTotal, w(translate("DataFiles", "paalut")), kCount) &&
           whole(in, team.fastestLapsTotal, w(translate("DataFiles", "nopeimmat kierrokset")),
                 kCount) &&
           real(in, team.pointsTotal, w(translate("DataFiles", "pisteet")), kCount) &&
           whole(in, team.driverTitles, w(translate("DataFiles", "kuljettajien mestaruudet")),
                 kCount) &&
           whole(in, team.constructorTitles, w(translate("DataFiles", "valmistajien mestaruudet")),
                 kCount);
}

// Reads the six car values a new design can replace; the engine, tyre and oil levels came with
// their contracts in readTeam. Each reliability follows its own level here, while setDesignValues
// takes both reliabilities last, so the two orders must not be mixed.
bool readCar(ItemReader& in, Team& team, int t) {
    const std::string pattern = translate("DataFiles", "tallin %1 auto: %2");
    const auto w = [&](const std::string& field) { return withArgs(pattern, {num(t), field}); };
    return amount(in, team.aeroLevel, w(translate("Common", "aerodynamiikka")), kCarLevel) &&
           amount(in, team.coolingLevel, w(translate("Common", "jäähdytys")), kCarLevel) &&
           amount(in, team.gearboxLevel, w(translate("Common", "vaihdelaatikko")), kCarLevel) &&
           amount(in, team.gearboxReliability,
                  w(translate("Common", "vaihdelaatikon luotettavuus")), kReliability) &&
           amount(in, team.electronicsLevel, w(translate("Common", "elektroniikka")), kCarLevel) &&
           amount(in, team.electronicsReliability,
                  w(translate("Common", "elektroniikan luotettavuus")), kReliability);
}

// Reads the year's data file in passes: teams, drivers, team totals, development grades, cars,
// race weeks and gadget rulings. The two numbers at the top have to come first, since the team
// count sets how many team and driver rows follow and the next serial bounds every driver's. It
// writes straight into `w`, which may be half filled after a failure, so the caller passes a copy.
bool readDataFile(ItemReader& in, World& w) {
    int teams = 0;
    // The limits on the count are checked just below and not by this read, with a message that
    // names them. That check must stay ahead of the loops, which use the count as a row number in
    // w.team.
    if (!whole(in, teams, translate("Common", "tallien määrä"), kAnyValue)) return false;
    if (teams < 1 || teams > kTeamRows) {
        in.fail(withArgs(translate("DataFiles", "tallien määrä 1–%1"), {num(kTeamRows)}),
                found(num(teams)));
        return false;
    }
    if (!whole(in, w.session.nextDriverSerial,
               translate("DataFiles", "seuraava kuljettajan sarjanumero"), kSerial))
        return false;
    w.session.teamCount = teams;
    for (int t = 1; t <= teams; ++t)
        if (!readTeam(in, w.team[t], t)) return false;
    // One set serves all the readDriver calls, which makes a serial unique across the teams and
    // not just within one. Each team has four driver rows: 11 teams give rows 1 to 44.
    std::set<int> serials;
    for (int d = 1; d <= 4 * teams; ++d)
        if (!readDriver(in, w.driver[d], d, serials, w.session.nextDriverSerial)) return false;
    for (int t = 1; t <= teams; ++t)
        if (!readTeamHistory(in, w.team[t], t)) return false;
    const std::string grade = translate("DataFiles", "tallin %1 kehitystaso %2");
    // All the grades of one team come before those of the next; swapping the loops would still
    // read the right number of items but put them in the wrong places.
    for (int t = 1; t <= teams; ++t)
        for (int a = 1; a <= kDevAreas; ++a)
            if (!amount(in, w.team[t].devLevel[a], withArgs(grade, {num(t), num(a)}),
                        kDevelopmentGrade))
                return false;
    for (int t = 1; t <= teams; ++t)
        if (!readCar(in, w.team[t], t)) return false;
    for (int r = 1; r <= kRaceRows; ++r) {
        const std::string what = withArgs(translate("DataFiles", "kilpailun %1 viikko"), {num(r)});
        // A race is held in the week its number names: a week between two is never reached,
        // and the season would pass without a race.
        int week = 0;
        if (!whole(in, week, what, kRaceWeek)) return false;
        w.calendar[r].raceWeek = week;
        // Weeks must rise strictly, so two races cannot share one: after week 12, another 12 is
        // refused and 13 passes. The r > 1 test comes first because race 1 has no earlier race to
        // compare with.
        if (r > 1 && w.calendar[r].raceWeek <= w.calendar[r - 1].raceWeek) {
            in.fail(
                withArgs(translate("DataFiles", "%1, myöhempi kuin edellisen kilpailun"), {what}),
                found(formatNumber(w.calendar[r].raceWeek)));
            return false;
        }
    }
    for (int g = 1; g <= kRuledGadgets; ++g)
        if (!whole(in, w.rules.gadgetAllowed[g],
                   withArgs(translate("DataFiles", "vempaimen %1 sääntö"), {num(g)}),
                   kGadgetRuling))
            return false;
    return readToLastItem(in);
}

// Reads four items for each track. The file has no count of its own, so all kTrackRows tracks must
// be there.
bool readTrackFile(ItemReader& in, World& w) {
    for (int r = 1; r <= kTrackRows; ++r) {
        Track& track = w.track[r];
        const std::string pattern = translate("DataFiles", "radan %1 %2");
        const auto what = [&](const std::string& field) {
            return withArgs(pattern, {num(r), field});
        };
        // Length and laps are checked as numbers against their ranges but kept as text, and
        // writeTrackFile puts that text out again.
        if (!(in.text(track.name, what(translate("DataFiles", "paikka"))) &&
              in.text(track.country, what(translate("DataFiles", "maa"))) &&
              in.numberText(track.lengthKm, kTrackLengthKm.lo, kTrackLengthKm.hi,
                            what(translate("DataFiles", "pituus"))) &&
              in.numberText(track.laps, kRaceLaps.lo, kRaceLaps.hi,
                            what(translate("DataFiles", "kierrokset")))))
            return false;
    }
    return readToLastItem(in);
}

// Reads the top-twenty lists in the order historyList gives. Each is a row count followed by that
// many rows of name, value and, for drivers, a serial.
bool readStatFile(ItemReader& in, World& w) {
    const std::string rowPattern = translate("DataFiles", "%1, rivi %2");
    const std::string namePattern = translate("DataFiles", "%1: nimi");
    const std::string valuePattern = translate("DataFiles", "%1: arvo");
    const std::string serialPattern = translate("DataFiles", "%1: sarjanumero");
    for (int b = 1; b <= kHistoryLists; ++b) {
        const int l = historyList(b);
        // `b` is the list's place in the file and `l` its index in w.topTwenty. Messages show the
        // place together with the list's caption.
        TopTwentyList& list = w.topTwenty[l];
        const std::string what =
            withArgs(translate("DataFiles", "lista %1 (%2)"), {num(b), TopTwenty::caption(l)});
        int n = 0;
        if (!in.count(n, kTopTwentyRows,
                      withArgs(translate("DataFiles", "%1: rivien määrä"), {what})))
            return false;
        // The two points lists are read as real numbers, the others as whole ones. writeStatFile
        // makes the same test, and the two must agree, or a list would be written in one form and
        // read in the other.
        const bool points = l == kDriverPoints || l == kTeamPoints;
        for (int k = 1; k <= n; ++k) {
            const std::string row = withArgs(rowPattern, {what, num(k)});
            if (!in.text(list.name[k], withArgs(namePattern, {row}))) return false;
            if (points) {
                float value = 0;
                if (!real(in, value, withArgs(valuePattern, {row}), kCount)) return false;
                list.value[k] = value;
            } else {
                int value = 0;
                if (!whole(in, value, withArgs(valuePattern, {row}), kCount)) return false;
                list.value[k] = value;
            }
            // Only the driver lists carry a serial on each row. Reading one for a team list would
            // take the next row's name for a number.
            if (TopTwenty::isDriverList(l) &&
                !whole(in, list.serial[k], withArgs(serialPattern, {row}), kSerial))
                return false;
        }
    }
    return readToLastItem(in);
}

// Mirrors readDataFile item for item. endRecord has no counterpart there, since the readers go by
// the sequence of items and not by records; a field added to a record still needs its read in the
// same place.
void writeDataFile(ItemWriter& out, const World& w) {
    const int teams = w.session.teamCount;
    out.integer(teams).integer(w.session.nextDriverSerial).endRecord();
    for (int t = 1; t <= teams; ++t) {
        const Team& team = w.team[t];
        out.text(team.name).text(team.bossName).text(team.designerName);
        for (int k = 1; k <= 5; ++k)
            out.integer(team.designerSkill[k]);
        out.integer(team.designerYears)
            .currency(team.designerSalary)
            .integer(team.designerAge)
            .text(team.engineSupplier)
            .currency(team.engineLevel)
            .currency(team.engineReliability)
            .integer(team.engineYears)
            .currency(team.enginePrice)
            .text(team.tyreSupplier)
            .currency(team.tyreLevel[1])
            .currency(team.tyreLevel[2])
            .integer(team.tyreYears)
            .currency(team.tyrePrice)
            .text(team.oilSupplier)
            .currency(team.oilLevel)
            .currency(team.oilReliability)
            .integer(team.oilYears)
            .currency(team.oilPrice)
            .text(team.sponsorName)
            .currency(team.sponsorMoney)
            .integer(team.sponsorYears)
            .endRecord();
    }
    for (int d = 1; d <= 4 * teams; ++d) {
        const Driver& driver = w.driver[d];
        out.text(driver.name).integer(driver.serial).text(driver.nationality);
        for (int k = 1; k <= 5; ++k)
            out.integer(driver.skill[k]);
        out.integer(driver.contractYears)
            .currency(driver.salary)
            .integer(driver.age)
            .integer(driver.racesTotal)
            .integer(driver.winsTotal)
            .integer(driver.polesTotal)
            .integer(driver.fastestLapsTotal)
            .single(driver.pointsTotal)
            .integer(driver.titles)
            .endRecord();
    }
    // Totals, grades and car values each get a loop of their own, because the reader goes over all
    // the teams once for each block. Merging the loops would interleave the blocks and change the
    // file.
    for (int t = 1; t <= teams; ++t) {
        const Team& team = w.team[t];
        out.integer(team.racesTotal)
            .integer(team.winsTotal)
            .integer(team.polesTotal)
            .integer(team.fastestLapsTotal)
            .single(team.pointsTotal)
            .integer(team.driverTitles)
            .integer(team.constructorTitles)
            .endRecord();
    }
    for (int t = 1; t <= teams; ++t) {
        for (int a = 1; a <= kDevAreas; ++a)
            out.currency(w.team[t].devLevel[a]);
        out.endRecord();
    }
    for (int t = 1; t <= teams; ++t) {
        const Team& team = w.team[t];
        out.currency(team.aeroLevel)
            .currency(team.coolingLevel)
            .currency(team.gearboxLevel)
            .currency(team.gearboxReliability)
            .currency(team.electronicsLevel)
            .currency(team.electronicsReliability)
            .endRecord();
    }
    for (int r = 1; r <= kRaceRows; ++r)
        out.number(w.calendar[r].raceWeek).endRecord();
    for (int g = 1; g <= kRuledGadgets; ++g)
        out.integer(w.rules.gadgetAllowed[g]).endRecord();
}

void writeTrackFile(ItemWriter& out, const World& w) {
    for (int r = 1; r <= kTrackRows; ++r) {
        const Track& track = w.track[r];
        out.text(track.name).text(track.country).text(track.lengthKm).text(track.laps).endRecord();
    }
}

void writeStatFile(ItemWriter& out, const World& w) {
    for (int b = 1; b <= kHistoryLists; ++b) {
        const int l = historyList(b);
        const TopTwentyList& list = w.topTwenty[l];
        int n = 0;
        // Rows are counted up to the first empty name: names in rows 1 to 3 and an empty row 4
        // give n = 3, and nothing below a gap is written. The bound is tested first, so that a
        // full list does not look at a row past kTopTwentyRows.
        while (n < kTopTwentyRows && !list.name[n + 1].empty())
            ++n;
        out.integer(n).endRecord();
        const bool points = l == kDriverPoints || l == kTeamPoints;
        for (int k = 1; k <= n; ++k) {
            out.text(list.name[k]);
            // All the lists share one value type, so the value is cast to the form readStatFile
            // expects. For the counts the cast would drop a fraction.
            if (points)
                out.single(static_cast<float>(list.value[k]));
            else
                out.integer(static_cast<std::int64_t>(list.value[k]));
            if (TopTwenty::isDriverList(l)) out.integer(list.serial[k]);
            out.endRecord();
        }
    }
}

// The common path of readWorld and readWorldFiles. The year must already stand in `world`, since
// it picks the files: 2001 asks for data2001.444 and stat2001.444. openWorldFile gets a bare file
// name and returns a reader for it, while the track file's name is the caller's choice.
template <typename OpenWorldFile>
std::optional<FileError> readWorldFrom(World& world, const std::filesystem::path& dataDir,
                                       const OpenWorldFile& openWorldFile,
                                       const std::string& trackFile, Random& rng) {
    // Everything is read into this copy, so even a failure in the last file leaves the caller's
    // world whole. It starts from the caller's world because the files do not hold everything; the
    // year, for one, is taken from there.
    World fresh = world;
    const std::string year = num(fresh.session.year);
    {
        ItemReader in = openWorldFile("data" + year + ".444");
        if (!readDataFile(in, fresh)) return in.error();
    }
    {
        ItemReader in = openWorldFile(trackFile);
        if (!readTrackFile(in, fresh)) return in.error();
    }
    for (Track& track : fresh.track) {
        // The track file holds no lap records, so every track starts from 599999 ms, which is 9
        // min 59.999 s, for a real lap to beat. The text, Finnish for "not recorded", stands in
        // for driver, team and year.
        track.recordLapMs = 599999;
        track.recordDriver = track.recordTeam = track.recordYear = "Ei tilastoitu";
    }
    {
        // The manager names come from dataDir even when the other files come from a player's
        // folder or from memory; neither of those sources supplies this pool.
        ItemReader in = open(dataDir, "manageri.444");
        readNameList(in, fresh.namePools.managerNames, fresh.namePools.managerNameCount,
                     translate("DataFiles", "pomojen nimet"));
        if (!readToLastItem(in)) return in.error();
    }
    {
        ItemReader in = openWorldFile("stat" + year + ".444");
        if (!readStatFile(in, fresh)) return in.error();
    }
    // Reached only when all four files have passed. Reseeding waits until here too, so a failed
    // read leaves the random numbers as they were.
    world = std::move(fresh);
    rng.reseedFromClock();
    return std::nullopt;
}

}  // namespace

// Turns the world into three texts in memory; nothing is written to disk here. The file names,
// built from the world's year, serve only to label an error.
std::optional<FileError> writeWorldFiles(const World& world, WorldFiles& out) {
    const std::string year = num(world.session.year);
    ItemWriter data, tracks, stats;
    writeDataFile(data, world);
    if (!data.ok()) return data.error("data" + year + ".444");
    writeTrackFile(tracks, world);
    if (!tracks.ok()) return tracks.error("rata" + year + ".444");
    writeStatFile(stats, world);
    if (!stats.ok()) return stats.error("stat" + year + ".444");
    // Filled by position: data, tracks, statistics. Because this comes after all three checks,
    // `out` keeps what it had when any text fails.
    out = {data.take(), tracks.take(), stats.take()};
    return std::nullopt;
}

// Reads the supplier and sponsor pools and the driver name groups; the manager names are left to
// readWorldFrom. The first bad file ends the reading, and `pools` is then unchanged.
std::optional<FileError> readNamePools(NamePools& pools, const std::filesystem::path& dataDir) {
    NamePools fresh = pools;
    std::optional<FileError> error;
    // || goes on to the next file only while the earlier ones read well, so `error` holds the
    // first failure.
    if (!readPoolFile(dataDir, "sponsori.444", fresh.sponsorNames, fresh.sponsorNameCount,
                      translate("DataFiles", "sponsorit"), error) ||
        !readPoolFile(dataDir, "moottori.444", fresh.engineNames, fresh.engineNameCount,
                      translate("DataFiles", "moottoritoimittajat"), error) ||
        !readPoolFile(dataDir, "oljyt.444", fresh.oilNames, fresh.oilNameCount,
                      translate("DataFiles", "öljytoimittajat"), error) ||
        !readPoolFile(dataDir, "renkaat.444", fresh.tyreNames, fresh.tyreNameCount,
                      translate("DataFiles", "rengastoimittajat"), error))
        return error;
    for (int g = 1; g <= kNameGroups; ++g) {
        ItemReader in = open(dataDir, "driver" + num(g) + ".444");
        // One file holds two lists, nationalities and then surnames. && keeps the second from
        // being read after a failed first; the value of the expression is dropped, as the reader
        // is asked below.
        readNameList(in, fresh.countries[g], fresh.countryCount[g],
                     translate("DataFiles", "kansallisuudet")) &&
            readNameList(in, fresh.surnames[g], fresh.surnameCount[g],
                         translate("DataFiles", "sukunimet"));
        if (!readToLastItem(in)) return in.error();
    }
    // Clear the rows beyond each count so that no stale name survives a re-read.
    auto clearTail = [](auto& names, int count) {
        // Rows 1..count are in use, so clearing starts at count + 1: with 40 names, row 41 and on
        // are emptied. The old names are there because `fresh` began as a copy of the earlier
        // pools.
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
    return readWorld(world, dataDir, {}, rng);
}

// Reads the world of the year already set in world.session. An empty worldDir means the shipped
// files in dataDir; otherwise the data, track and statistics files must all lie in worldDir, as a
// file lacking there is not looked for in dataDir.
std::optional<FileError> readWorld(World& world, const std::filesystem::path& dataDir,
                                   const std::filesystem::path& worldDir, Random& rng) {
    const std::string year = num(world.session.year);
    // A player's world is named in messages by its own folder, the shipped one as data/.
    const auto openWorldFile = [&](const std::string& file) {
        if (worldDir.empty()) return open(dataDir, file);
        return ItemReader::fromFile(worldDir / file, (worldDir / file).string());
    };
    // Both shipped years race on the same tracks; a world keeps its own.
    return readWorldFrom(world, dataDir, openWorldFile,
                         worldDir.empty() ? "rata2001.444" : "rata" + year + ".444", rng);
}

// Reads a world from texts in memory, laid out as writeWorldFiles makes them. dataDir is still
// needed for the manager names.
std::optional<FileError> readWorldFiles(World& world, const WorldFiles& files,
                                        const std::filesystem::path& dataDir, Random& rng) {
    const std::string year = num(world.session.year);
    const auto openWorldFile = [&](const std::string& file) {
        // The start of the name is enough to pick the text, because readWorldFrom asks this opener
        // for just three names: data, rata and stat, each with the year. A further file asked for
        // there would get the statistics text unless a case is added here.
        const std::string& content = file.starts_with("data")   ? files.data
                                     : file.starts_with("rata") ? files.tracks
                                                                : files.stats;
        return ItemReader(content, file);
    };
    return readWorldFrom(world, dataDir, openWorldFile, "rata" + year + ".444", rng);
}

// Turns a list's place in the statistics file into its index in topTwenty; `b` must lie in
// 1..kHistoryLists. Entry 0 only fills the unused place, so b = 2 gives kDriverPoints and b = 8
// gives kTeamPoints. The order is part of the file format: moving an entry would put the rows of
// files already written into other lists.
int historyList(int b) {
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
    return kBlockList[b];
}

}  // namespace kisapomo
