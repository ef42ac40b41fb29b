/*
 * Turns the world's numbers and one season's archive files into finished table texts for the
 * statistics screen and the look at the other teams. openStatistics refreshes the Top-20 lists in
 * the world and then composes the tabs that need no slider, while topTwentyView, readSeasonArchive
 * and otherTeamView each answer one slider position. Live standings and archived seasons meet in
 * standingsRow, so both come out in the same column layout. An archive passes from readArchiveFile
 * to parseArchive and ends either as a whole list or as an empty one with a message. World rows
 * count from 1, and the view lists hold just the rows worth showing.
 */
#include "stats/information.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "saves/save_slots.h"
#include "stats/records.h"
#include "world/countries.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/number_format.h"
#include "world/text.h"
#include "world/time_text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace {

constexpr int kNameWidth = 15;
// With this cap a three-letter name gets 10 blanks, not the 12 that would bring it to full width.
constexpr int kMostNameBlanks = 10;
constexpr int kTrackNameWidth = 14;
// 9 min 59.999 s in milliseconds (9 * 60000 + 59999). It serves twice: a stored time at or above
// it counts as no record, and it is the time shown for such a track.
constexpr double kNoRecordMs = 599999;
// Kept as it stands in the data and the saves; only its showing is translated.
constexpr Text kNotRecorded = KP_TEXT("Statistics", "Ei tilastoitu");
// The archive keeps drivers of rows 1..100 only, and at most every team.
constexpr int kArchivedDrivers = 100;

// Letters, not bytes: a UTF-8 continuation byte does not start a character.
int characterCount(const std::string& text) {
    int n = 0;
    // The top two bits tell the bytes apart: 10xxxxxx is a continuation. "Räikkönen" takes 11
    // bytes, two of them continuations, so the count is 9.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A Single's points with the locale's separator, in the float's own shortest form.
std::string pointsText(float value) {
    char buffer[64];
    // Without a format or precision, to_chars writes the fewest digits that read back as the same
    // float, which always fit in 64 bytes. It adds no terminating zero, so the text must be cut at
    // result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    return shownDecimal(text);
}

// Compares with the Finnish source text, since that is what the saves hold. Changing that source
// would leave the marker in older saves unmatched, and it would then show untranslated. Any other
// text, such as a driver's name, passes through as it is.
std::string shownRecord(const std::string& stored) {
    return stored == kNotRecorded.source ? translate(kNotRecorded) : stored;
}

// The clamp keeps every loop and lookup that relies on it within the team rows, even when the
// session's count is negative or too large.
int teamsInUse(const World& w) {
    return std::clamp(w.session.teamCount, 0, kTeamRows);
}

// Rows 1..n with points above 0, more points first, equal points in row order.
template <class Points>
std::vector<int> ranked(int n, Points points) {
    // Holds row numbers, not points, so callers can look up the driver or team. Points of 4, 0, 9
    // and 4 in rows 1 to 4 give 3, 1, 4: row 2 drops out, and the stable sort keeps row 1 ahead of
    // its equal, row 4.
    std::vector<int> rows;
    for (int i = 1; i <= n; ++i)
        if (points(i) > 0) rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return points(a) > points(b); });
    return rows;
}

// Race r lands in column r because column 0 holds rank and name, and the total takes the last
// column. The total arrives as text from the caller: live standings pass the stored season points,
// an archive the sum of its races.
StandingsRow standingsRow(int rank, const std::string& name, const Rows<int, kRaceRows>& races,
                          const std::string& total) {
    StandingsRow row;
    row[0] = rankText(rank) + paddedName(name);
    for (int r = 1; r <= kRaceRows; ++r)
        row[static_cast<std::size_t>(r)] = racePointsCell(races[r]);
    row[kStandingsColumns - 1] = total;
    return row;
}

std::string topTwentyValue(int list, double value) {
    if (list == kDriverAverage || list == kTeamAverage) return twoDecimals(value);
    // Narrowing to float drops digits that come only from holding a float in a double: 12.3 would
    // otherwise show as 12.300000190734863.
    if (list == kDriverPoints || list == kTeamPoints) return pointsText(static_cast<float>(value));
    return std::to_string(static_cast<long long>(std::llround(value)));
}

std::string driverSlotTitle(int slot) {
    switch (slot) {
        case 1:
            return translate("Common", "Ykköskuljettaja");
        case 2:
            return translate("Common", "Kakkoskuljettaja");
        case 3:
            return translate("OtherTeams", "1. testikuljettaja");
        // Slot 4 falls through to the default, as would any number outside 1 to 3; otherTeamView
        // asks for 1 to 4 only.
        default:
            return translate("OtherTeams", "2. testikuljettaja");
    }
}

// Why one of a season's archives cannot be shown: %1 is the year, %2 the file or the error.
struct ArchiveTexts {
    Text missing;
    Text unreadable;
    // Here %2 is parseArchive's whole message, while the two texts above get the file's label.
    Text damaged;
};

const ArchiveTexts kDriverArchiveTexts = {
    KP_TEXT("Statistics",
            "Kauden %1 kuljettajien pisteitä ei löydy: tiedostoa \"%2\" ei ole. Kauden tilastot "
            "tallentuvat sen tallennuspaikan kansioon, johon peli oli tallennettu kauden "
            "päättyessä."),
    KP_TEXT("Statistics",
            "Kauden %1 kuljettajien pisteitä ei voi näyttää: tiedostoa \"%2\" ei voi lukea."),
    KP_TEXT("Statistics", "Kauden %1 kuljettajien pisteitä ei voi näyttää. %2"),
};

const ArchiveTexts kTeamArchiveTexts = {
    KP_TEXT("Statistics",
            "Kauden %1 tallien pisteitä ei löydy: tiedostoa \"%2\" ei ole. Kauden tilastot "
            "tallentuvat sen tallennuspaikan kansioon, johon peli oli tallennettu kauden "
            "päättyessä."),
    KP_TEXT("Statistics",
            "Kauden %1 tallien pisteitä ei voi näyttää: tiedostoa \"%2\" ei voi lukea."),
    KP_TEXT("Statistics", "Kauden %1 tallien pisteitä ei voi näyttää. %2"),
};

// For messages only; the real path comes from slotFolder. The double remainder brings any slot
// into 0..9, negative ones too: -3 gives -3, then 7, and the label says save7.
std::string archiveLabel(const World& w, const std::string& file) {
    return "save" + std::to_string(((w.session.saveSlot % 10) + 10) % 10) + "/" + file;
}

// Each way of failing returns a list with no rows and a filled problem, so a caller needs to test
// problem alone.
ArchiveList readArchiveFile(const World& w, const std::filesystem::path& folder,
                            const std::string& file, const ArchiveTexts& what, int year,
                            int maxRecords) {
    const std::string label = archiveLabel(w, file);
    const std::string y = std::to_string(year);
    std::error_code error;
    // The error_code overload keeps a file system error from throwing; such an error counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(folder / file, error)) {
        ArchiveList missing;
        missing.problem = withArgs(translate(what.missing), {y, label});
        return missing;
    }
    std::string content;
    if (!readWholeFile(folder / file, content)) {
        ArchiveList unreadable;
        unreadable.problem = withArgs(translate(what.unreadable), {y, label});
        return unreadable;
    }
    ArchiveList list = parseArchive(std::move(content), label, maxRecords);
    // The parser knows nothing of the year or of drivers and teams, so its message is wrapped here
    // in the sentence that names them.
    if (!list.problem.empty()) list.problem = withArgs(translate(what.damaged), {y, list.problem});
    return list;
}

}  // namespace

std::string rankText(int rank) {
    return (rank < 10 ? "  " : "") + std::to_string(rank) + ". ";
}

std::string paddedName(const std::string& name) {
    // "Räikkönen" gets 15 - 9 = 6 blanks. From 15 letters on the difference is 0 or less and the
    // clamp gives none; a long name is never cut.
    const int blanks = std::clamp(kNameWidth - characterCount(name), 0, kMostNameBlanks);
    return name + std::string(static_cast<std::size_t>(blanks), ' ');
}

std::string racePointsCell(int points) {
    // The lower bound matters: a negative number already has two characters or more, so it gets a
    // single blank like 10 does.
    const bool singleDigit = points >= 0 && points <= 9;
    return (singleDigit ? "   " : " ") + std::to_string(points);
}

StandingsRow standingsHeadings() {
    StandingsRow row;
    row[0] = translate("Common", "Nimi");
    for (int r = 1; r <= kRaceRows; ++r)
        row[static_cast<std::size_t>(r)] = std::to_string(r);
    row[kStandingsColumns - 1] = translate("Statistics", "Yhteispisteet");
    return row;
}

std::vector<StandingsRow> driverPointsRows(const World& w) {
    std::vector<StandingsRow> rows;
    int rank = 0;
    for (int d : ranked(kDriverRows, [&](int d) { return w.driver[d].seasonPoints; })) {
        const Driver& driver = w.driver[d];
        // The rank is a running number, so drivers level on points get successive ranks rather
        // than a shared one.
        rows.push_back(standingsRow(++rank, driver.name, driver.racePoints,
                                    std::to_string(driver.seasonPoints)));
    }
    return rows;
}

std::vector<StandingsRow> teamPointsRows(const World& w) {
    std::vector<StandingsRow> rows;
    int rank = 0;
    // Rows beyond the teams in use are not looked at, even if they still hold points.
    for (int t : ranked(teamsInUse(w), [&](int t) { return w.team[t].seasonPoints; })) {
        const Team& team = w.team[t];
        rows.push_back(
            standingsRow(++rank, team.name, team.racePoints, std::to_string(team.seasonPoints)));
    }
    return rows;
}

std::string topTwentyExplanation() {
    return translate(
        "Statistics",
        "Suurin osa tilastoista päivittyy kesken kauden. Listoilla ovat koko formulahistorian "
        "parhaat, myös jo lopettaneet kuljettajat ja tallit. Mestaruudet lasketaan kauden "
        "päätyttyä, ja pistekeskiarvoon pääsee vasta ensimmäisen kilpailun jälkeen.\n"
        "Pistekeskiarvo = pistettä / kilpailu");
}

TopTwentyView topTwentyView(const World& w, int list) {
    TopTwentyView view;
    if (list < 1 || list > kTopTwentyLists) return view;
    view.title = TopTwenty::caption(list);
    // A fixed tail, not padding to a width: each name of a driver list gets six blanks whatever
    // its length.
    const std::string blanks(TopTwenty::isDriverList(list) ? 6 : 8, ' ');
    const TopTwentyList& rows = w.topTwenty[list];
    for (int i = 1; i <= kTopTwentyRows; ++i) {
        // Skips instead of stopping, so an empty row in the middle does not hide those after it.
        if (rows.name[i].empty()) continue;
        view.rows.push_back({rows.name[i] + blanks, topTwentyValue(list, rows.value[i])});
    }
    return view;
}

LapRecordRow lapRecordHeadings() {
    return {translate("Statistics", "Radan nimi"),
            translate("Common", "Radan pituus"),
            translate("Statistics", "Nopein kierros"),
            translate("Statistics", "Ajaja"),
            translate("Common", "Talli"),
            translate("Common", "Vuosi")};
}

std::vector<LapRecordRow> lapRecordRows(const World& w) {
    std::vector<LapRecordRow> rows;
    for (int r = 1; r <= kTrackRows; ++r) {
        const Track& track = w.track[r];
        // Only the track's own row depends on its name. The separator check stands outside this
        // block, so the blank line still comes when track 17 has no name.
        if (!track.name.empty()) {
            std::string name = track.name;
            const int blanks = kTrackNameWidth - characterCount(name);
            if (blanks > 0) name.append(static_cast<std::size_t>(blanks), ' ');
            // Both ends are excluded: 0 and 599999 alike mean that no lap has been recorded.
            const bool recorded = track.recordLapMs > 0 && track.recordLapMs < kNoRecordMs;
            // Driver, team and year are each checked by shownRecord, so one that still holds the
            // marker is translated even when the time is real.
            if (recorded)
                rows.push_back({name, shownDecimal(track.lengthKm),
                                lapTimeText(std::llround(track.recordLapMs)),
                                shownRecord(track.recordDriver), shownRecord(track.recordTeam),
                                shownRecord(track.recordYear)});
            else
                rows.push_back({name, shownDecimal(track.lengthKm),
                                lapTimeText(std::llround(kNoRecordMs)), translate(kNotRecorded),
                                translate(kNotRecorded), translate(kNotRecorded)});
        }
        // The season's races end with track 17; the other circuits follow a blank line.
        if (r == kRaceRows && !rows.empty()) rows.push_back({});
    }
    return rows;
}

CalendarRow calendarHeadings() {
    return {translate("Common", "Viikko"),
            translate("Common", "Nimi"),
            translate("Common", "Maa"),
            translate("Common", "Radan pituus"),
            translate("Common", "Kierroslukumäärä"),
            translate("Statistics", "Voittaja")};
}

std::vector<CalendarRow> calendarRows(const World& w) {
    std::vector<CalendarRow> rows;
    // Race r is driven on track r, so one index serves both tables. Unlike the lap records, a
    // track without a name keeps its row here.
    for (int r = 1; r <= kRaceRows; ++r) {
        const Track& track = w.track[r];
        rows.push_back({plainNumber(w.calendar[r].raceWeek), track.name,
                        shownCountry(track.country), shownDecimal(track.lengthKm), track.laps,
                        w.calendar[r].winner});
    }
    return rows;
}

SeasonChoice seasonChoice(const World& w) {
    SeasonChoice choice;
    if (!w.gameRunning()) return choice;
    const int start = w.session.startYear;
    // The current year is not counted. Start 1998 and year 2001 give 3 finished seasons, a slider
    // from 1998 to 2000 that begins at 1998. With one finished season there is something to show
    // but nowhere to move.
    const int finished = w.session.year - start;
    if (finished < 1) return choice;
    choice.any = true;
    choice.enabled = finished > 1;
    choice.first = start;
    choice.last = w.session.year - 1;
    choice.selected = start;
    return choice;
}

// The text is a record count, then for each record a name and its points for every race. Errors
// stay in the reader, which is asked with ok() along the way and finish() at the end.
ArchiveList parseArchive(std::string content, const std::string& label, int maxRecords) {
    ArchiveList list;
    ItemReader reader(std::move(content), label);
    // What the items are called in the message of a damaged file.
    const std::string nameWhat = translate("Statistics", "tietueen %1 nimi");
    const std::string pointsWhat = translate("Statistics", "tietueen %1 kisan %2 pisteet");
    int n = 0;
    reader.count(n, maxRecords, translate("Statistics", "tietueiden määrä"));
    for (int i = 1; i <= n && reader.ok(); ++i) {
        std::string name;
        Rows<int, kRaceRows> races{};
        // Wider than the race points it adds up, so the sum of 17 of them cannot overflow.
        long long sum = 0;
        reader.text(name, withArgs(nameWhat, {std::to_string(i)}));
        for (int r = 1; r <= kRaceRows; ++r) {
            reader.integer(races[r], static_cast<int>(kCount.lo), static_cast<int>(kCount.hi),
                           withArgs(pointsWhat, {std::to_string(i), std::to_string(r)}));
            sum += races[r];
        }
        // After a failed read the race loop still runs to its end, and its sum means nothing; this
        // check keeps such a record out.
        if (reader.ok()) {
            // The position in the file serves as the rank, because the season's end writes the
            // records already ranked. Rows and records grow together, so the same index means the
            // same driver or team in both.
            list.rows.push_back(standingsRow(i, name, races, std::to_string(sum)));
            list.records.push_back({name, races});
        }
    }
    // All or nothing: a fault in the last record also discards those read before it, so a partial
    // season is never shown.
    if (!reader.finish()) {
        list.rows.clear();
        list.records.clear();
        list.problem = reader.error().message();
    }
    return list;
}

SeasonArchive readSeasonArchive(const World& w, const std::filesystem::path& saveRoot, int year) {
    SeasonArchive archive;
    const std::filesystem::path folder = slotFolder(saveRoot, w.session.saveSlot);
    const std::string y = std::to_string(year);
    // The names must match those writeArchive uses, such as stat1999.444 for drivers and
    // stad1999.444 for teams. The two files are read independently, so one can show while the
    // other reports a problem.
    archive.drivers = readArchiveFile(w, folder, "stat" + y + ".444", kDriverArchiveTexts, year,
                                      kArchivedDrivers);
    archive.teams =
        readArchiveFile(w, folder, "stad" + y + ".444", kTeamArchiveTexts, year, kTeamRows);
    return archive;
}

StatisticsView openStatistics(World& w) {
    StatisticsView view;
    if (!w.gameRunning()) return view;
    // Changes the world, which is why it is not const here. The lists are not part of the view:
    // topTwentyView reads them from the world later, so it shows the state left by this call.
    updateTopTwenty(w);
    view.drivers = driverPointsRows(w);
    view.teams = teamPointsRows(w);
    view.lapRecords = lapRecordRows(w);
    view.calendar = calendarRows(w);
    view.seasons = seasonChoice(w);
    return view;
}

std::string withSeason(const std::string& career, int season) {
    return career + "(" + std::to_string(season) + ")";
}

std::array<std::string, 3> driverBoxHeadings() {
    return {translate("Common", "Nimi"), translate("Common", "Kansallisuus"),
            translate("Common", "Ikä")};
}

OtherTeamView otherTeamView(const World& w, int t) {
    // Stands in when there is no such team, so the captions are composed by the same code and the
    // team table is not indexed out of range.
    static const Team kNoTeam{};
    OtherTeamView view;
    const bool exists = t >= 1 && t <= teamsInUse(w);
    const Team& team = exists ? w.team[t] : kNoTeam;
    view.team = exists ? t : 0;
    view.identity = {
        {translate("Common", "Tallin nimi:"), team.name},
        {translate("OtherTeams", "Tallipäällikkö:"), team.bossName},
        {translate("OtherTeams", "Pääsuunnittelija:"), team.designerName},
        {translate("OtherTeams", "Pääsponsori:"), team.sponsorName},
        {translate("Common", "Moottori:"), team.engineSupplier},
        {translate("Common", "Renkaat:"), team.tyreSupplier},
        {translate("OtherTeams", "Öljyt"), team.oilSupplier},
    };
    view.records = {
        {translate("OtherTeams", "Kilpailuja"), std::to_string(team.racesTotal)},
        {translate("OtherTeams", "Voittoja:"),
         withSeason(std::to_string(team.winsTotal), team.seasonWins)},
        {translate("OtherTeams", "Paaluja:"),
         withSeason(std::to_string(team.polesTotal), team.seasonPoles)},
        {translate("OtherTeams", "Pisteitä:"),
         withSeason(pointsText(team.pointsTotal), team.seasonPoints)},
        {translate("OtherTeams", "Nopeimpia kierroksia:"),
         withSeason(std::to_string(team.fastestLapsTotal), team.seasonFastestLaps)},
        {translate("OtherTeams", "Kuljettajien mestaruuksia:"), std::to_string(team.driverTitles)},
        {translate("OtherTeams", "Valmistajien mestaruuksia:"),
         std::to_string(team.constructorTitles)},
    };
    if (!exists) {
        for (Field& field : view.identity)
            field[1].clear();
        for (Field& field : view.records)
            field[1].clear();
        return view;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const Driver& d = w.driver[seatRow(t, slot)];
        // Empty seats are left out, so the position in the list is not the slot: with slot 3
        // empty, the third box has slot 4.
        if (d.name.empty()) continue;
        DriverBox box;
        box.slot = slot;
        box.title = driverSlotTitle(slot);
        box.name = d.name;
        box.nationality = d.nationality;
        box.age = std::to_string(d.age);
        box.records = {
            {translate("OtherTeams", "Kilpailuja:"),
             withSeason(std::to_string(d.racesTotal), d.seasonRaces)},
            {translate("OtherTeams", "Pisteet:"),
             withSeason(pointsText(d.pointsTotal), d.seasonPoints)},
            {translate("OtherTeams", "Voitot:"),
             withSeason(std::to_string(d.winsTotal), d.seasonWins)},
            {translate("OtherTeams", "Paalut:"),
             withSeason(std::to_string(d.polesTotal), d.seasonPoles)},
            {translate("OtherTeams", "Nopeimmat kierrokset:"),
             withSeason(std::to_string(d.fastestLapsTotal), d.seasonFastestLaps)},
        };
        view.drivers.push_back(std::move(box));
    }
    return view;
}

}  // namespace kisapomo
