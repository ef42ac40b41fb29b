#pragma once

// What the two information screens show: the statistics screen (standings, the Top-20 lists,
// the lap records, earlier seasons and the calendar) and the look at the other teams. Every
// text is composed here; the pages only put the texts into their tables and labels.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// --- Pieces of a list line --------------------------------------------------------------------

// "  7. " for ranks below 10, "12. " otherwise.
std::string rankText(int rank);
// Blanks appended while the name is shorter than 15 characters, at most ten of them.
// Characters are counted as letters, so "Räikkönen" pads like any nine-letter name.
std::string paddedName(const std::string& name);
// A single digit gets three blanks in front ("   6"), larger numbers one (" 10").
std::string racePointsCell(int points);

// --- Standings --------------------------------------------------------------------------------

inline constexpr int kStandingsColumns = kRaceRows + 2;
// Rank and padded name, the points of races 1..17, the season's total.
using StandingsRow = std::array<std::string, kStandingsColumns>;

// "Nimi", the race numbers 1..17 and "Yhteispisteet".
StandingsRow standingsHeadings();
// The heading above the race columns.
inline constexpr Text kRacesHeading = KP_TEXT("Statistics", "Kisat");

// Drivers 1..136 and teams 1..teamCount with season points, ranked by points, more first,
// equal points by the lower row. Empty before the first race has given points.
std::vector<StandingsRow> driverPointsRows(const World& world);
std::vector<StandingsRow> teamPointsRows(const World& world);

// --- Top 20 -----------------------------------------------------------------------------------

inline constexpr const char* kTopTwentyHeading = "T   O    P      2   0";
// How the lists are kept, from "Suurin osa tilastoista päivittyy kesken kauden." to
// "Pistekeskiarvo = pistettä / kilpailu".
std::string topTwentyExplanation();

struct TopTwentyView {
    std::string title;
    std::vector<std::array<std::string, 2>> rows;  // name and its blanks, value
};

// List 1..15 (any other number gives an empty view): its caption and every row in use.
TopTwentyView topTwentyView(const World& world, int list);

// --- Lap records ------------------------------------------------------------------------------

inline constexpr int kLapRecordColumns = 6;
using LapRecordRow = std::array<std::string, kLapRecordColumns>;
LapRecordRow lapRecordHeadings();

// One row per track 1..30 (tracks without a name are left out); after track 17, the last of
// the calendar, an empty row separates the tracks not raced this season. A track without a
// record shows 9:59.999 and "Ei tilastoitu".
std::vector<LapRecordRow> lapRecordRows(const World& world);

// --- Calendar ---------------------------------------------------------------------------------

inline constexpr int kCalendarColumns = 6;
using CalendarRow = std::array<std::string, kCalendarColumns>;
CalendarRow calendarHeadings();

// Races 1..17: week, place, country, lap length, laps and the winner (empty before the race).
std::vector<CalendarRow> calendarRows(const World& world);

// --- Earlier seasons --------------------------------------------------------------------------

// The seasons the season slider offers.
struct SeasonChoice {
    bool any = false;      // false in the first season: no archive to show
    bool enabled = false;  // the slider can be moved (two or more finished seasons)
    int first = 0;
    int last = 0;
    int selected = 0;  // where the slider starts
};
SeasonChoice seasonChoice(const World& world);

// A record of an archive as the file holds it.
struct ArchivedRecord {
    std::string name;
    Rows<int, kRaceRows> racePoints{};
};

// One of a season's two archives as a list, or why it cannot be shown.
struct ArchiveList {
    std::vector<StandingsRow> rows;       // rank and name, races 1..17, sum of the 17
    std::vector<ArchivedRecord> records;  // the same records as numbers, for the charts
    std::string problem;                  // empty when the archive was read
};

struct SeasonArchive {
    ArchiveList drivers;
    ArchiveList teams;
};

// Reads both archive files of `year` from the running game's slot folder. A missing or
// damaged file leaves its list empty and says why in Finnish.
SeasonArchive readSeasonArchive(const World& world, const std::filesystem::path& saveRoot,
                                int year);

// Reads one archive text (as the season's end writes it). `label` names the file in messages,
// `maxRecords` is the most records such a file can hold.
ArchiveList parseArchive(std::string content, const std::string& label, int maxRecords);

// --- Opening the statistics screen ------------------------------------------------------------

struct StatisticsView {
    std::vector<StandingsRow> drivers;
    std::vector<StandingsRow> teams;
    std::vector<LapRecordRow> lapRecords;
    std::vector<CalendarRow> calendar;
    SeasonChoice seasons;
};

// Brings the Top-20 lists up to date and composes the tabs that do not depend on a slider.
// With no game running nothing is changed and every list is empty.
StatisticsView openStatistics(World& world);

// --- The other teams --------------------------------------------------------------------------

inline constexpr Text kOtherTeamsIntroduction = KP_TEXT(
    "OtherTeams",
    "Tallisi ei ole ainut formulatalli. Onkin hyvä tietää muista talleista jotain. Tämä menu "
    "kertoo kaiken tärkeän...");
inline constexpr Text kSeasonNote =
    KP_TEXT("OtherTeams", "Suluissa ovat tämän kauden saavutukset.");
inline constexpr Text kTeamSliderCaption = KP_TEXT("OtherTeams", "Valitse talli:");
// The columns of a driver box's first line: name, nationality and age.
std::array<std::string, 3> driverBoxHeadings();

// A caption and its value.
using Field = std::array<std::string, 2>;

struct DriverBox {
    int slot = 0;
    std::string title;  // "Ykköskuljettaja", ...
    std::string name;
    std::string nationality;
    std::string age;
    std::vector<Field> records;  // career figure with this season's in brackets
};

struct OtherTeamView {
    int team = 0;                    // 0: no such team, nothing to show
    std::vector<Field> identity;     // name, boss, designer, sponsor, suppliers
    std::vector<Field> records;      // career figures with this season's in brackets
    std::vector<DriverBox> drivers;  // the occupied seats of slots 1..4
};

// Team t (1..teamCount); any other number gives the captions with empty values and no
// driver boxes.
OtherTeamView otherTeamView(const World& world, int team);

// "12(3)": a career figure followed by this season's in brackets.
std::string withSeason(const std::string& career, int season);

}  // namespace kisapomo
