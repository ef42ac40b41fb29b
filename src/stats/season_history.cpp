/*
 * Keeps each team's money and car level sum week by week for one season, and carries them between
 * sessions in a file in the save slot's folder. startHistory picks up the file on loading,
 * recordWeek adds to the history as the game goes on, and prepareHistory with writePreparedHistory
 * puts it back on disk. A file that cannot be used never stops the game: the result is an empty
 * history whose note gives the reason. The layout is written in historyText and read in
 * parseHistory, and the two must change together.
 */
#include "stats/season_history.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "saves/save_slots.h"
#include "stats/side_files.h"
#include "world/files.h"
#include "world/item_format.h"
#include "world/text.h"

namespace kisapomo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "Kisapomon viikkohistoria";
// The reader accepts this number alone, so a change of layout needs a new one.
constexpr int kVersion = 1;
constexpr int kMaxWeeks = 60;
constexpr double kMoneyLimit = 1e12;  // euros either way; far beyond any real game
constexpr double kLevelLimit = 1000;
constexpr Text kStartsAtLoad = KP_TEXT("History", "Rahan ja tasojen kaaviot alkavat latauksesta.");

// For messages only; the file itself is found through slotFolder. Just the last digit is used, so
// slot 10 would read "save0".
std::string folderLabel(const World& w) {
    return "save" + std::to_string(w.session.saveSlot % 10);
}

// The game a history belongs to, as the file's second and third records hold it.
struct Identity {
    int startYear = 0;
    int year = 0;
    int teamCount = 0;
    int managerCount = 0;
    Rows<int, kManagerRows> managerTeam{};
    Rows<std::string, kTeamRows> teamName{};

    // Compares the rows beyond the counts as well. They match because identityOf leaves them at 0
    // or empty, and the file holds the same.
    bool operator==(const Identity&) const = default;
};

// The counts are clamped so that the loops below stay inside the rows. The year comes from the
// caller: the history's own when writing, the game's when checking a file.
Identity identityOf(const World& w, int year) {
    Identity id;
    id.startYear = w.session.startYear;
    id.year = year;
    id.teamCount = std::clamp(w.session.teamCount, 0, kTeamRows);
    id.managerCount = std::clamp(w.session.managerCount, 0, kManagerRows);
    for (int m = 1; m <= id.managerCount; ++m)
        id.managerTeam[m] = w.manager[m].team;
    for (int t = 1; t <= id.teamCount; ++t)
        id.teamName[t] = w.team[t].name;
    return id;
}

// The year stays 0, the mark of a history with nothing recorded. recordWeek then adopts the
// current season without clearing the note.
SeasonHistory withNote(std::string note) {
    SeasonHistory h;
    h.note = followedBy(note, translate(kStartsAtLoad));
    return h;
}

}  // namespace

void recordWeek(SeasonHistory& h, const World& w) {
    if (!w.gameRunning()) return;
    const int week = w.session.week;
    if (h.year != w.session.year) {
        // A new season has a history of its own, whole from its first week; a history that
        // starts at the load keeps saying so.
        if (h.year != 0) h.note.clear();
        h.weeks.clear();
        h.year = w.session.year;
    }
    // Going back to an earlier week drops what was recorded from there on: with weeks 1 to 12
    // held, recording week 10 removes 10, 11 and 12 and adds a new 10. This also keeps the weeks
    // strictly rising, as parseHistory demands.
    std::erase_if(h.weeks, [week](const HistoryWeek& hw) { return hw.week >= week; });
    HistoryWeek entry;
    entry.week = week;
    for (int t = 1; t <= std::min(w.session.teamCount, kTeamRows); ++t)
        entry.team[t] = {w.team[t].money, carLevelSum(w.team[t])};
    h.weeks.push_back(entry);
}

std::string historyText(const SeasonHistory& h, const World& w) {
    const Identity id = identityOf(w, h.year);
    ItemWriter out;
    out.text(kMagic).integer(kVersion).endRecord();
    out.integer(id.startYear).integer(id.year).integer(id.teamCount).integer(id.managerCount);
    // All the manager rows are written, used or not, so this record has a fixed length; team names
    // and weekly figures go only as far as the team count.
    for (int m = 1; m <= kManagerRows; ++m)
        out.integer(id.managerTeam[m]);
    out.endRecord();
    for (int t = 1; t <= id.teamCount; ++t)
        out.text(id.teamName[t]);
    out.endRecord();
    out.integer(static_cast<std::int64_t>(h.weeks.size())).endRecord();
    for (const HistoryWeek& hw : h.weeks) {
        out.integer(hw.week);
        for (int t = 1; t <= id.teamCount; ++t)
            out.currency(hw.team[t].money).currency(hw.team[t].carLevels);
        out.endRecord();
    }
    return out.take();
}

// Reads the items in the order historyText writes them and judges the outcome once, after the
// last. A damaged file therefore gives no partial history, even if its first weeks were readable.
SeasonHistory parseHistory(const std::string& content, const std::string& label, const World& w) {
    ItemReader in(content, label);
    std::string magic;
    int version = 0;
    // What the items are called in the message of a damaged file.
    const std::string mark = translate("History", "tiedoston tunniste");
    in.text(magic, mark);
    if (in.ok() && magic != kMagic)
        in.fail(mark, withArgs(translate("Common", "löytyi \"%1\""), {magic}));
    in.integer(version, kVersion, kVersion, translate("History", "tiedoston versio"));

    Identity id;
    in.integer(id.startYear, translate("History", "aloitusvuosi"));
    in.integer(id.year, translate("History", "kausi"));
    in.count(id.teamCount, kTeamRows, translate("Common", "tallien määrä"));
    in.count(id.managerCount, kManagerRows, translate("History", "managerien määrä"));
    const std::string managerTeam = translate("History", "managerin %1 talli");
    for (int m = 1; m <= kManagerRows; ++m)
        in.integer(id.managerTeam[m], 0, kTeamRows, withArgs(managerTeam, {std::to_string(m)}));
    const std::string teamName = translate("History", "tallin %1 nimi");
    // Checking in.ok() on each round stops the loop at the first bad item, a failed team count
    // included.
    for (int t = 1; in.ok() && t <= id.teamCount; ++t)
        in.text(id.teamName[t], withArgs(teamName, {std::to_string(t)}));

    SeasonHistory h;
    h.year = id.year;
    int weeks = 0;
    in.count(weeks, kMaxWeeks, translate("History", "viikkojen määrä"));
    const std::string weekNumber = translate("History", "viikon numero");
    const std::string teamMoney = translate("History", "tallin %1 rahat");
    const std::string teamLevels = translate("History", "tallin %1 tasot");
    for (int i = 0; in.ok() && i < weeks; ++i) {
        HistoryWeek hw;
        const int after = h.weeks.empty() ? 0 : h.weeks.back().week;
        // Each week must come after the one before it and be no later than 53: after week 12, only
        // 13 to 53 will do. The first may be any from 1.
        in.integer(hw.week, after + 1, 53, weekNumber);
        for (int t = 1; in.ok() && t <= id.teamCount; ++t) {
            const std::string number = std::to_string(t);
            in.currency(hw.team[t].money, -kMoneyLimit, kMoneyLimit, withArgs(teamMoney, {number}));
            in.currency(hw.team[t].carLevels, 0, kLevelLimit, withArgs(teamLevels, {number}));
        }
        h.weeks.push_back(hw);
    }
    in.finish();
    if (!in.ok())
        return withNote(withArgs(translate("History", "Viikkohistoriaa ei voitu lukea. %1"),
                                 {in.error().message()}));

    // A file left by another game, or by another season of this one, says nothing of this.
    if (!(id == identityOf(w, w.session.year)))
        return withNote(
            withArgs(translate("History",
                               "Tiedoston \"%1\" viikkohistoria on toisesta pelistä tai kaudesta."),
                     {label}));
    // The file can be ahead of the loaded game. With the game in week 10, weeks 11 and later have
    // not happened in it and go, while week 10 stays until recordWeek replaces it.
    std::erase_if(h.weeks, [&w](const HistoryWeek& hw) { return hw.week > w.session.week; });
    return h;
}

SeasonHistory startHistory(const World& w, const fs::path& saveRoot) {
    // A new game not saved yet writes its history into slot 9's folder, but starts one of its own.
    if (!boundToSlot(w, saveRoot)) return {};
    const std::string label = folderLabel(w) + "/" + kHistoryFile;
    std::string content;
    int error = 0;
    if (!readWholeFile(slotFolder(saveRoot, w.session.saveSlot) / kHistoryFile, content, &error)) {
        // A missing file gets a message of its own, apart from one that exists but could not be
        // read.
        if (error == ENOENT)
            return withNote(withArgs(
                translate("History", "Tallennuksen kansiossa ei ole viikkohistoriaa (\"%1\")."),
                {label}));
        return withNote(withArgs(translate("History", "Tiedostoa \"%1\" ei voitu lukea: %2."),
                                 {label, fileErrorReason(error, false)}));
    }
    return parseHistory(std::move(content), label, w);
}

// Makes the whole text now, so the later write needs neither the world nor the history. Without a
// folder or a recorded season there is nothing to write, and a file already there is left as it
// is.
std::optional<PreparedHistory> prepareHistory(const SeasonHistory& h, const World& w,
                                              const fs::path& saveRoot) {
    const auto folder = sideFileFolder(w, saveRoot);
    if (!folder || h.year == 0) return std::nullopt;
    return PreparedHistory{*folder, historyText(h, w)};
}

std::optional<std::string> writePreparedHistory(const PreparedHistory& history) {
    std::error_code ignored;
    // An error here is not reported by itself; if the folder is still missing, the write below
    // fails.
    fs::create_directories(history.folder, ignored);
    return writeFileAtomically(history.folder / kHistoryFile, history.text);
}

// Does both steps at once; nullopt also comes back when there was nothing to write.
std::optional<std::string> writeHistory(const SeasonHistory& h, const World& w,
                                        const fs::path& saveRoot) {
    const auto prepared = prepareHistory(h, w, saveRoot);
    if (!prepared) return std::nullopt;
    return writePreparedHistory(*prepared);
}

}  // namespace kisapomo
