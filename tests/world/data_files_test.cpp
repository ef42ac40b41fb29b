/*
 * Checks that readNamePools and readWorld fill their tables from a folder of data files, and that
 * one bad file leaves those tables as they were. Each test builds its own DataFolder, reads it as
 * it is or after changing files through get and put, and compares rows counted from 1. Both
 * readers return an empty result on success and an error with a message otherwise, so ASSERT_FALSE
 * means that the read worked. Each fault table drives one loop: damage or remove a file, read,
 * then check the message and the values set beforehand.
 */
#include "world/data_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/data_folder.h"
#include "support/small_world.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
using test::DataFolder;

// The year set here decides which year's files readWorld opens, as the 2002 test below shows by
// its team count.
World freshWorld(int year) {
    World w = test::smallWorld({.year = year});
    return w;
}

// Tables are filled from row 1, so a count of 3 makes row 3 the last name. Countries and surnames
// are indexed by group first, each group with its own count, and group 10 shows that a count of 0
// is valid.
TEST(ReadNamePools, FillsEveryPool) {
    DataFolder data;
    NamePools pools;
    ASSERT_FALSE(readNamePools(pools, data.dir()));
    EXPECT_EQ(pools.sponsorNameCount, 3);
    EXPECT_EQ(pools.sponsorNames[3], "Sponsori 3");
    EXPECT_EQ(pools.engineNameCount, 2);
    EXPECT_EQ(pools.oilNames[1], "Öljy 1");
    EXPECT_EQ(pools.tyreNameCount, 1);
    EXPECT_EQ(pools.countryCount[7], 2);
    EXPECT_EQ(pools.countries[7][2], "Suomi, Åland");  // a quoted comma stays in the text
    EXPECT_EQ(pools.surnameCount[4], 3);
    EXPECT_EQ(pools.surnames[4][3], "Suku4_3");
    EXPECT_EQ(pools.surnameCount[10], 0);
}

// Each fault of a data file: the message names the file and the item, and nothing changes.
struct Fault {
    const char* name;
    const char* file;
    // Takes the intact content and returns the damaged one. An empty function stands for removing
    // the file; the loops test for it first, since calling an empty std::function throws.
    std::function<std::string(std::string)> damage;
    const char* messagePart;
};

// The file cut short at the end of a line somewhere around `share` of its length.
std::string cutAt(std::string s, double share) {
    // rfind looks backwards from the given offset, so the cut falls near the share or before it.
    // With 100 bytes and a share of 0.6 it starts at offset 60; a line end at 57 gives 59 kept
    // bytes. The content must have a line end before that point.
    const auto at =
        s.rfind("\r\n", static_cast<std::size_t>(static_cast<double>(s.size()) * share));
    // Adding 2 keeps the line end itself, so the last item left is whole and the reader runs out
    // of items instead of meeting half of one.
    return s.substr(0, at + 2);
}

// Replacing the first byte works because these files start with a one-digit count: the oil count
// turns into 21, one above the limit of 20, and the engine count into a quoted 2, which is text
// where a number belongs. The surname file loses its last 3 bytes, the closing quote and the line
// end.
const Fault kPoolFaults[] = {
    {"Missing", "renkaat.444", nullptr, "\"data/renkaat.444\" puuttuu"},
    {"Short", "sponsori.444", [](std::string s) { return cutAt(s, 0.6); }, "päättyi kesken"},
    {"CountTooLarge", "oljyt.444", [](std::string s) { return "21" + s.substr(1); }, "määrä 0–20"},
    {"TextForCount", "moottori.444", [](std::string s) { return "\"2\"" + s.substr(1); },
     "kohta 1"},
    {"Unterminated", "driver3.444", [](std::string s) { return s.substr(0, s.size() - 3); },
     "jää sulkematta"},
};

// A player adds names to a pool without raising its count: the file is read up to its last
// listed item and the rest is ignored, in every data file.
TEST(ReadDataFiles, ItemsAfterTheLastListedOneAreIgnored) {
    DataFolder data;
    // This tail does not parse, as its last text is never closed. The reads below can therefore
    // succeed only if the reader stops at the last listed item.
    const std::string extra = "\"Lisätty nimi\",\"Toinen, \"\"\r\n7,\"kesken";
    for (const char* file :
         {"sponsori.444", "moottori.444", "oljyt.444", "renkaat.444", "driver1.444", "driver10.444",
          "data2001.444", "rata2001.444", "manageri.444", "stat2001.444"})
        data.put(file, data.get(file) + extra);
    NamePools pools;
    ASSERT_FALSE(readNamePools(pools, data.dir()));
    EXPECT_EQ(pools.sponsorNameCount, 3);
    EXPECT_EQ(pools.sponsorNames[3], "Sponsori 3");
    EXPECT_TRUE(pools.sponsorNames[4].empty());
    // A count of 0 followed by names is the narrowest case: even row 1 has to stay empty.
    EXPECT_EQ(pools.surnameCount[10], 0);
    EXPECT_TRUE(pools.surnames[10][1].empty());
    World w = freshWorld(2001);
    Random rng(1, [] { return 0.0; });
    const auto error = readWorld(w, data.dir(), rng);
    ASSERT_FALSE(error) << error->message();
    EXPECT_EQ(w.session.teamCount, 2);
    EXPECT_EQ(w.rules.gadgetAllowed[2], 0);
    EXPECT_EQ(w.track[30].name, "Rata 30");
    EXPECT_EQ(w.namePools.managerNameCount, 2);
    EXPECT_TRUE(w.namePools.managerNames[3].empty());
    EXPECT_TRUE(w.topTwenty[kTeamConstructorTitles].name[3].empty());
}

// Content from intact files must not get through either: with the fault in driver3.444,
// moottori.444 is fine, yet engineNameCount has to stay 0. The target may change only once the
// whole group of files has been read without error.
TEST(ReadNamePools, AFaultyFileNamesItselfAndChangesNothing) {
    for (const Fault& fault : kPoolFaults) {
        SCOPED_TRACE(fault.name);
        DataFolder data;
        if (fault.damage)
            data.put(fault.file, fault.damage(data.get(fault.file)));
        else
            fs::remove(data.dir() / fault.file);
        NamePools pools;
        // Values unlike those in the files, so a partly filled table shows up as a difference.
        pools.sponsorNames[1] = "Ennallaan";
        pools.sponsorNameCount = 1;
        const auto error = readNamePools(pools, data.dir());
        ASSERT_TRUE(error);
        const std::string message = error->message();
        EXPECT_NE(message.find(std::string("data/") + fault.file), std::string::npos) << message;
        EXPECT_NE(message.find(fault.messagePart), std::string::npos) << message;
        EXPECT_EQ(pools.sponsorNames[1], "Ennallaan");
        EXPECT_EQ(pools.sponsorNameCount, 1);
        EXPECT_EQ(pools.engineNameCount, 0);
    }
}

TEST(ReadWorld, FillsTeamsSeatsHistoryCarCalendarTracksBossesAndRecords) {
    DataFolder data;
    World w = freshWorld(2001);
    Random rng(1, [] { return 0.0; });
    const auto error = readWorld(w, data.dir(), rng);
    ASSERT_FALSE(error) << error->message();
    EXPECT_EQ(w.session.teamCount, 2);
    EXPECT_EQ(w.session.nextDriverSerial, 500);
    const Team& t2 = w.team[2];
    EXPECT_EQ(t2.name, "Talli 2");
    EXPECT_EQ(t2.designerSkill[5], 15);
    EXPECT_EQ(t2.designerSalary, 3.5);
    EXPECT_EQ(t2.engineReliability, 17.5);
    // Currency counts ten-thousandths, so a price of 55.3 is held as 553000.
    EXPECT_EQ(t2.enginePrice.raw(), 553000);
    EXPECT_EQ(t2.tyreLevel[2], 16);
    EXPECT_EQ(t2.oilYears, 3);
    EXPECT_EQ(t2.sponsorMoney, 180);
    EXPECT_EQ(t2.racesTotal, 100);
    EXPECT_EQ(t2.pointsTotal, 600.5F);
    EXPECT_EQ(t2.constructorTitles, 3);
    EXPECT_EQ(t2.devLevel[7], 7);
    EXPECT_EQ(t2.electronicsReliability, 13);
    EXPECT_TRUE(w.team[3].name.empty());  // rows beyond the file stay empty

    // Row 8 comes after the empty seat in row 4, so it holds the right person only if an empty
    // seat takes up as many items as a filled one.
    EXPECT_EQ(w.driver[8].name, "K. Kuski8");
    EXPECT_EQ(w.driver[8].serial, 108);
    EXPECT_EQ(w.driver[8].skill[5], 17);
    EXPECT_EQ(w.driver[8].pointsTotal, 42.5F);
    EXPECT_TRUE(w.driver[4].name.empty());  // an empty seat is still a whole record
    EXPECT_TRUE(w.driver[9].name.empty());
    EXPECT_EQ(w.driver[5].condition, 0);

    EXPECT_EQ(w.calendar[17].raceWeek, 40);
    EXPECT_EQ(w.rules.gadgetAllowed[1], 1);
    EXPECT_EQ(w.rules.gadgetAllowed[2], 0);
    EXPECT_EQ(w.track[30].name, "Rata 30");
    EXPECT_EQ(w.track[30].country, "Maa, osavaltio");
    EXPECT_EQ(w.track[1].lengthKm, "5.012");
    // A good read leaves every track with the same placeholder record. A failed read must leave 0
    // there instead, which the fault test below checks on track 1.
    for (int r = 1; r <= kTrackRows; ++r) {
        EXPECT_EQ(w.track[r].recordLapMs, 599999);
        EXPECT_EQ(w.track[r].recordDriver, "Ei tilastoitu");
        EXPECT_EQ(w.track[r].recordYear, "Ei tilastoitu");
    }
    EXPECT_EQ(w.namePools.managerNameCount, 2);
    EXPECT_EQ(w.namePools.managerNames[2], "B. Pomo");

    // The names carry list and row, such as 1/1 and 6/2, so a list stored under the wrong index is
    // visible at once.
    EXPECT_EQ(w.topTwenty[kDriverRaces].name[1], "Nimi 1/1");
    EXPECT_EQ(w.topTwenty[kDriverRaces].serial[2], 12);
    EXPECT_EQ(w.topTwenty[kDriverPoints].value[1], 99.5);
    EXPECT_TRUE(w.topTwenty[kDriverFastestLaps].name[1].empty());  // block of 0 rows
    EXPECT_EQ(w.topTwenty[kDriverTitles].name[2], "Nimi 6/2");
    EXPECT_EQ(w.topTwenty[kTeamRaces].name[1], "Nimi 7/1");
    EXPECT_EQ(w.topTwenty[kTeamPoints].value[2], 98.5);
    EXPECT_EQ(w.topTwenty[kTeamConstructorTitles].value[1], 49);
    EXPECT_EQ(w.topTwenty[kTeamRaces].serial[1], 0);
    EXPECT_TRUE(w.topTwenty[kDriverAverage].name[1].empty());
    EXPECT_TRUE(w.topTwenty[kTeamAverage].name[1].empty());
}

TEST(ReadWorld, SecondStartYearReadsItsOwnFilesButTheSameTracks) {
    DataFolder data;
    data.writeWorld(2002, 3);
    data.put("rata2001.444", data.get("rata2001.444"));  // the one track file of both years
    World w = freshWorld(2002);
    Random rng(1, [] { return 0.0; });
    ASSERT_FALSE(readWorld(w, data.dir(), rng));
    EXPECT_EQ(w.session.teamCount, 3);
    EXPECT_EQ(w.team[3].name, "Talli 3");
}

// Two generators built alike give the same first number. Only one goes through readWorld, so a
// difference shows that the call changed its state.
TEST(ReadWorld, ReseedsTheRandomSource) {
    DataFolder data;
    Random a(1, [] { return 5.0; });
    Random b(1, [] { return 5.0; });
    World w = freshWorld(2001);
    ASSERT_FALSE(readWorld(w, data.dir(), a));
    EXPECT_NE(a.rnd(), b.rnd());
}

// The edits look for a literal piece of the sample files, and the length passed to replace must be
// that of the piece. find returns the first match, hence the messages that name team 1 or seat 1.
// If the sample data changes and a piece is no longer there, replace gets npos and throws
// std::out_of_range. Several values lie just past a limit: level 21 of 20, 100 years of 99, week
// 53 of 52.
const Fault kWorldFaults[] = {
    {"MissingWorld", "data2001.444", nullptr, "\"data/data2001.444\" puuttuu"},
    {"MissingTracks", "rata2001.444", nullptr, "\"data/rata2001.444\" puuttuu"},
    {"MissingBosses", "manageri.444", nullptr, "\"data/manageri.444\" puuttuu"},
    {"MissingRecords", "stat2001.444", nullptr, "\"data/stat2001.444\" puuttuu"},
    {"TooManyTeams", "data2001.444", [](std::string s) { return "14" + s.substr(1); },
     "tallien määrä 1–13"},
    {"NoTeams", "data2001.444", [](std::string s) { return "0" + s.substr(1); }, "kohta 1"},
    {"ShortWorld", "data2001.444", [](std::string s) { return cutAt(s, 0.7); }, "päättyi kesken"},
    {"TextForLevel", "data2001.444",
     [](std::string s) { return s.replace(s.find(",18,"), 4, ",\"18\","); },
     "numero (tallin 1 moottorin taso)"},
    {"ShortTracks", "rata2001.444", [](std::string s) { return cutAt(s, 0.5); }, "radan"},
    {"TooManyBosses", "manageri.444", [](std::string s) { return "31" + s.substr(1); },
     "määrä 0–30"},
    {"TooManyRecordRows", "stat2001.444", [](std::string s) { return "21" + s.substr(1); },
     "rivien määrä"},
    // Values a game could not be played with.
    {"LevelAbove20", "data2001.444",
     [](std::string s) {
         return s.replace(s.find("\"Moottori 1\",18,"), 16, "\"Moottori 1\",21,");
     },
     "väliltä 0–20 (tallin 1 moottorin taso), mutta löytyi 21"},
    {"SkillOfTwoThousandMillion", "data2001.444",
     [](std::string s) { return s.replace(s.find(",13,14,"), 7, ",2000000000,14,"); },
     "(tallin 1 pääsuunnittelijan taito 3), mutta löytyi 2000000000"},
    // Values outside what the game can give the field: a contract that would pay the team for
    // ending it, a person not yet born, a price below nothing, a race in week 53, a track whose
    // length or laps are not numbers.
    {"NegativeContractYears", "data2001.444",
     [](std::string s) {
         // The name picks out seat 5; the other figures are there to reach the contract years at
         // the end of the piece, which turn from 2 into -2.
         const std::string seat = "\"K. Kuski5\",105,\"FIN\",13,14,15,16,17,2,";
         return s.replace(s.find(seat), seat.size(),
                          "\"K. Kuski5\",105,\"FIN\",13,14,15,16,17,-2,");
     },
     "väliltä 0–99 (kuljettajapaikan 5 sopimusvuodet), mutta löytyi -2"},
    {"NegativeAge", "data2001.444",
     [](std::string s) { return s.replace(s.find(",4.5,27,"), 8, ",4.5,-27,"); },
     "väliltä 0–150 (kuljettajapaikan 1 ikä), mutta löytyi -27"},
    {"NegativeEnginePrice", "data2001.444",
     [](std::string s) { return s.replace(s.find(",55.3,"), 6, ",-55.3,"); },
     "väliltä 0–1000000 (tallin 1 moottorisopimuksen hinta), mutta löytyi -55.3"},
    {"SponsorYearsBeyond", "data2001.444",
     [](std::string s) {
         return s.replace(s.find("\"Sponsori 1\",180,2"), 18, "\"Sponsori 1\",180,100");
     },
     "väliltä 0–99 (tallin 1 sponsorisopimuksen vuodet), mutta löytyi 100"},
    {"DriverSkillAbove20", "data2001.444",
     [](std::string s) { return s.replace(s.find(",13,14,15,16,17,"), 16, ",13,14,21,16,17,"); },
     "väliltä 0–20 (kuljettajapaikan 1 taito 3), mutta löytyi 21"},
    {"RaceInWeek53", "data2001.444",
     [](std::string s) { return s.replace(s.find(",38,40\r\n"), 8, ",38,53\r\n"); },
     "väliltä 1–52 (kilpailun 17 viikko), mutta löytyi 53"},
    {"RaceBetweenTwoWeeks", "data2001.444",
     [](std::string s) { return s.replace(s.find("8,10,12,"), 8, "8,10.5,12,"); },
     "(kilpailun 2 viikko), mutta löytyi 10.5"},
    {"NamelessTeam", "data2001.444",
     [](std::string s) { return s.replace(s.find("\"Talli 2\""), 9, "\"\""); },
     "odotettiin tallin 2 nimi, joka ei ole tyhjä, mutta kohta on tyhjä"},
    {"TrackLengthNotANumber", "rata2001.444",
     [](std::string s) { return s.replace(s.find("\"5.012\""), 7, "\"5,012\""); },
     "luku väliltä 0.1–100 (radan 1 pituus), mutta löytyi \"5,012\""},
    {"NoLaps", "rata2001.444",
     [](std::string s) { return s.replace(s.find("\"61\""), 4, "\"0\""); },
     "luku väliltä 1–1000 (radan 1 kierrokset), mutta löytyi \"0\""},
    // Counts of a career or a team's history are never below 0.
    {"NegativeDriverTitles", "data2001.444",
     [](std::string s) { return s.replace(s.find(",42.5,0\r\n"), 9, ",42.5,-5\r\n"); },
     "väliltä 0–1000000 (kuljettajapaikan 1 mestaruudet), mutta löytyi -5"},
    {"NegativeTeamFastestLaps", "data2001.444",
     [](std::string s) { return s.replace(s.find(",12,600.5,"), 10, ",-1,600.5,"); },
     "väliltä 0–1000000 (tallin 1 historia: nopeimmat kierrokset), mutta löytyi -1"},
    {"NegativeRecordValue", "stat2001.444",
     [](std::string s) { return s.replace(s.find("\"Nimi 3/2\",48"), 13, "\"Nimi 3/2\",-48"); },
     "rivi 2: arvo), mutta löytyi -48"},
    {"RaceWeeksOutOfOrder", "data2001.444",
     [](std::string s) { return s.replace(s.find("8,10,12,"), 8, "8,10,10,"); },
     "kilpailun 3 viikko, myöhempi kuin edellisen"},
    {"SameSerialTwice", "data2001.444",
     [](std::string s) { return s.replace(s.find("\"K. Kuski2\",102"), 15, "\"K. Kuski2\",101"); },
     "sarjanumero 101 on jo toisella kuljettajalla"},
    {"SerialOfTheNextNewcomer", "data2001.444",
     [](std::string s) { return s.replace(s.find("\"K. Kuski2\",102"), 15, "\"K. Kuski2\",500"); },
     "pienempi kuin seuraavan kuljettajan 500"},
    {"ControlCharacterInAName", "data2001.444",
     [](std::string s) {
         // A hex escape takes every hex digit that follows, so \x011 would be one character.
         // Splitting the literal keeps the byte 01 and the digit 1 apart.
         return s.replace(s.find("Talli 1"), 7,
                          "Talli\x01"
                          "1");
     },
     "tekstissä on ohjausmerkki"},
};

// The four files count as one unit: with the fault in stat2001.444 the team file is intact, yet
// the old team name and count must stand.
TEST(ReadWorld, AFaultyFileNamesItselfAndLeavesTheWorldAsItWas) {
    for (const Fault& fault : kWorldFaults) {
        SCOPED_TRACE(fault.name);
        DataFolder data;
        if (fault.damage)
            data.put(fault.file, fault.damage(data.get(fault.file)));
        else
            fs::remove(data.dir() / fault.file);
        World w = freshWorld(2001);
        w.team[1].name = "Entinen";
        w.session.teamCount = 7;
        Random rng(1, [] { return 0.0; });
        const auto error = readWorld(w, data.dir(), rng);
        ASSERT_TRUE(error);
        const std::string message = error->message();
        EXPECT_NE(message.find(std::string("data/") + fault.file), std::string::npos) << message;
        EXPECT_NE(message.find(fault.messagePart), std::string::npos) << message;
        EXPECT_EQ(w.team[1].name, "Entinen");
        EXPECT_EQ(w.session.teamCount, 7);
        // freshWorld leaves the tracks blank, so a name or a placeholder record here would mean
        // that part of the read had already been stored.
        EXPECT_TRUE(w.track[1].name.empty());
        EXPECT_EQ(w.track[1].recordLapMs, 0);
    }
}

}  // namespace
}  // namespace kisapomo
