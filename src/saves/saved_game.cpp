#include "saves/saved_game.h"

#include <array>
#include <charconv>

#include "world/invariants.h"
#include "world/names.h"
#include "world/text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace {

// The writer and the reader walk the same description of the file (sections() below), so the
// two always agree item for item. A text the writer refuses is named by its place in the file.
class FileWriter {
  public:
    static constexpr bool kReading = false;
    template <typename... Parts>
    void at(const Parts&... parts) {
        where_ = ItemWhat(parts...);
    }
    void text(std::string& v) {
        const bool wasOk = out.ok();
        out.text(v);
        if (wasOk && !out.ok()) refusedAt_ = where_.str();
    }
    void integer(int& v, ValueRange) { out.integer(v); }
    void number(double& v, ValueRange) { out.number(v); }
    void wholeNumber(double& v, ValueRange) { out.number(v); }
    void single(float& v, ValueRange) { out.single(v); }
    void currency(Currency& v, ValueRange) { out.currency(v); }
    void numberText(std::string& v, ValueRange) { text(v); }
    void flag(bool& v) { out.flag(v); }
    void count(int& v, int) { out.integer(v); }
    void reserved() { out.integer(0); }
    void end() { out.endRecord(); }
    bool ok() const { return true; }
    bool atEnd() const { return false; }
    // The first text refused, for a file named `label`.
    FileError error(const std::string& label) const {
        FileError error = out.error(label);
        if (!refusedAt_.empty()) error.expected += " (" + refusedAt_ + ")";
        return error;
    }
    ItemWriter out;

  private:
    ItemWhat where_{""};
    std::string refusedAt_;
};

// Every number is read within the range of its field (value_ranges.h), so that a loaded game
// holds nothing play could not give it and cannot overflow the arithmetic of play.
class FileReader {
  public:
    static constexpr bool kReading = true;
    explicit FileReader(ItemReader& in) : in_(in) {}
    template <typename... Parts>
    void at(const Parts&... parts) {
        where_ = ItemWhat(parts...);
    }
    void text(std::string& v) { in_.text(v, where_); }
    void integer(int& v, ValueRange r) {
        in_.integer(v, static_cast<int>(r.lo), static_cast<int>(r.hi), where_);
    }
    void number(double& v, ValueRange r) { in_.number(v, r.lo, r.hi, where_); }
    // A number field that only ever holds whole values: a race's week, trucks, the weeks a car
    // is designed, an offer's years, a phase or a row. A fraction there is never reached by
    // counting and would stop what waits for it (a car counted from 1.5 weeks never arrives).
    void wholeNumber(double& v, ValueRange r) {
        int whole = 0;
        if (in_.integer(whole, static_cast<int>(r.lo), static_cast<int>(r.hi), where_)) v = whole;
    }
    void single(float& v, ValueRange r) { in_.single(v, r.lo, r.hi, where_); }
    void currency(Currency& v, ValueRange r) { in_.currency(v, r.lo, r.hi, where_); }
    // An empty track row's texts are empty.
    void numberText(std::string& v, ValueRange r) { in_.numberText(v, r.lo, r.hi, where_, true); }
    void flag(bool& v) { in_.flag(v, where_); }
    void count(int& v, int max) { in_.count(v, max, where_); }
    void reserved() {
        double ignored = 0;
        in_.number(ignored, where_);
    }
    void end() {}
    bool ok() const { return in_.ok(); }
    bool atEnd() const { return in_.atEnd(); }

  private:
    ItemReader& in_;
    ItemWhat where_{""};
};

using Materials = Rows<std::array<Rows<int, kMaterialValues>, kMaterialParts + 1>, kManagerRows>;

// Sections A to AE of savedata.444 for T teams and M managers. The materials of section S
// belong to the managers' teams, which only section AB names; the reader therefore keeps them
// in `materials` until the whole file is read.
template <typename IO>
void sections(IO& io, World& w, int T, int M, Materials& materials) {
    // A: tracks.
    for (int r = 1; r <= kTrackRows; ++r) {
        Track& k = w.track[r];
        io.at(KP_TEXT("Saves", "osio A, rata "), r);
        io.text(k.name), io.text(k.country), io.numberText(k.lengthKm, kTrackLengthKm);
        io.numberText(k.laps, kRaceLaps), io.end();
        io.number(k.recordLapMs, kLapRecordMs), io.text(k.recordDriver), io.text(k.recordTeam);
        io.text(k.recordYear), io.end();
    }
    // B: calendar.
    for (int r = 1; r <= kRaceRows; ++r) {
        io.at(KP_TEXT("Saves", "osio B, kilpailu "), r);
        io.wholeNumber(w.calendar[r].raceWeek, kRaceWeek), io.text(w.calendar[r].winner), io.end();
    }
    if (!io.ok()) return;
    // C: teams, 19 records each.
    for (int t = 1; t <= T; ++t) {
        Team& m = w.team[t];
        io.at(KP_TEXT("Saves", "osio C, talli "), t);
        io.text(m.name), io.text(m.bossName), io.single(m.pointsTotal, kCount);
        io.integer(m.polesTotal, kCount);
        io.end();
        io.integer(m.winsTotal, kCount), io.integer(m.racesTotal, kCount);
        io.integer(m.fastestLapsTotal, kCount), io.end();
        io.integer(m.seasonPoints, kCount), io.integer(m.seasonPoles, kCount);
        io.integer(m.seasonWins, kCount), io.end();
        io.integer(m.constructorTitles, kCount), io.integer(m.driverTitles, kCount);
        io.text(m.engineSupplier);
        io.flag(m.engineRenewAgreed), io.flag(m.engineRenewOpen);
        io.number(m.engineRenewPrice, kMillions);
        io.end();
        io.currency(m.engineLevel, kCarLevel), io.integer(m.engineYears, kContractYears);
        io.currency(m.enginePrice, kMillions);
        io.reserved(), io.end();
        io.text(m.tyreSupplier), io.currency(m.tyreLevel[1], kCarLevel);
        io.currency(m.tyreLevel[2], kCarLevel);
        io.integer(m.tyreYears, kContractYears), io.currency(m.tyrePrice, kMillions);
        io.flag(m.tyreRenewAgreed);
        io.flag(m.tyreRenewOpen), io.number(m.tyreRenewPrice, kMillions), io.end();
        io.text(m.oilSupplier), io.currency(m.oilLevel, kCarLevel);
        io.integer(m.oilYears, kContractYears);
        io.currency(m.oilPrice, kMillions), io.flag(m.oilRenewAgreed), io.flag(m.oilRenewOpen);
        io.number(m.oilRenewPrice, kMillions), io.end();
        io.text(m.sponsorName), io.currency(m.sponsorMoney, kMillions);
        io.integer(m.sponsorYears, kContractYears), io.end();
        io.currency(m.sponsorPenalty, kMillions), io.flag(m.sponsorRenewOpen), io.end();
        io.integer(m.sponsorTarget, kSponsorTarget), io.text(m.designerName);
        io.integer(m.designerYears, kContractYears), io.end();
        io.currency(m.designerSalary, kMillions), io.integer(m.designerAge, kAge);
        io.flag(m.designerRenewAgreed);
        io.end();
        io.flag(m.designerRenewOpen), io.number(m.designerRenewSalary, kMillions);
        io.flag(m.designerRetiring), io.end();
        io.flag(m.windTunnel[1]), io.flag(m.windTunnel[2]), io.flag(m.testTrack[1]);
        io.flag(m.testTrack[2]), io.end();
        io.wholeNumber(m.trucks, kTrucks), io.currency(m.electronicsLevel, kCarLevel), io.end();
        io.currency(m.aeroLevel, kCarLevel), io.currency(m.gearboxLevel, kCarLevel);
        io.currency(m.coolingLevel, kCarLevel), io.end();
        io.currency(m.engineReliability, kReliability);
        io.currency(m.gearboxReliability, kReliability), io.end();
        io.currency(m.electronicsReliability, kReliability);
        io.currency(m.oilReliability, kReliability), io.end();
        io.currency(m.money, kEuros), io.number(m.swissLoan, kSwissLoan);
        io.number(m.mafiaLoan, kMafiaLoan), io.number(m.motivation, kMotivation), io.end();
        io.currency(m.testBudget, kTestBudget), io.end();
    }
    // D..G: per team designer skills, development levels, component condition, race points.
    for (int t = 1; t <= T; ++t) {
        io.at(KP_TEXT("Saves", "osio D, talli "), t);
        for (int k = 1; k <= 5; ++k)
            io.integer(w.team[t].designerSkill[k], kSkill), io.end();
    }
    for (int t = 1; t <= T; ++t) {
        io.at(KP_TEXT("Saves", "osio E, talli "), t);
        for (int a = 1; a <= kDevAreas; ++a)
            io.currency(w.team[t].devLevel[a], kDevelopmentGrade), io.end();
    }
    for (int t = 1; t <= T; ++t) {
        io.at(KP_TEXT("Saves", "osio F, talli "), t);
        for (int k = 1; k <= kComponents; ++k)
            io.currency(w.team[t].componentCondition[k], kCondition), io.end();
    }
    for (int t = 1; t <= T; ++t) {
        io.at(KP_TEXT("Saves", "osio G, talli "), t);
        for (int r = 1; r <= kRaceRows; ++r)
            io.integer(w.team[t].racePoints[r], kCount), io.end();
    }
    if (!io.ok()) return;
    // H: drivers, 7 records each.
    for (int d = 1; d <= kDriverRows; ++d) {
        Driver& v = w.driver[d];
        io.at(KP_TEXT("Saves", "osio H, kuljettaja "), d);
        io.text(v.name), io.integer(v.serial, kSerial), io.text(v.nationality);
        io.integer(v.contractYears, kContractYears), io.currency(v.salary, kMillions), io.end();
        io.single(v.pointsTotal, kCount), io.integer(v.polesTotal, kCount);
        io.integer(v.winsTotal, kCount), io.integer(v.seasonPoints, kCount), io.end();
        io.integer(v.seasonPoles, kCount), io.integer(v.seasonWins, kCount),
            io.integer(v.age, kAge);
        io.integer(v.racesTotal, kCount), io.end();
        // The first flag is written twice and read back twice into the same value.
        io.integer(v.titles, kCount), io.flag(v.flag[1]), io.flag(v.flag[1]), io.end();
        io.integer(v.fastestLapsTotal, kCount), io.integer(v.seasonFastestLaps, kCount);
        io.integer(v.seasonRaces, kCount);
        io.end();
        io.flag(v.talksAgreed[1]), io.flag(v.talksAgreed[2]), io.flag(v.talksOpen[1]);
        io.flag(v.talksOpen[2]), io.currency(v.askedSalary[1], kMillions);
        io.currency(v.askedSalary[2], kMillions);
        io.end();
        io.integer(v.condition, kDriverCondition), io.integer(v.motivation[1], kMotivation);
        io.integer(v.motivation[2], kMotivationWeeks);
        io.flag(v.retiring), io.end();
    }
    for (int d = 1; d <= kDriverRows; ++d) {
        io.at(KP_TEXT("Saves", "osio I, kuljettaja "), d);
        for (int k = 1; k <= 5; ++k)
            io.integer(w.driver[d].skill[k], kSkill), io.end();
    }
    for (int d = 1; d <= kDriverRows; ++d) {
        io.at(KP_TEXT("Saves", "osio J, kuljettaja "), d);
        for (int r = 1; r <= kRaceRows; ++r)
            io.integer(w.driver[d].racePoints[r], kCount), io.end();
    }
    if (!io.ok()) return;
    // K: the supplier and sponsor markets of each manager.
    for (int m = 1; m <= M; ++m) {
        for (int j = 1; j <= kMarketRows; ++j) {
            SponsorOffer& s = w.sponsorOffer[m][j];
            TyreOffer& ty = w.tyreOffer[m][j];
            EngineOffer& e = w.engineOffer[m][j];
            OilOffer& o = w.oilOffer[m][j];
            io.at(KP_TEXT("Saves", "osio K, manageri "), m, KP_TEXT("Saves", ", tarjous "), j);
            io.number(e.reliability, kCarLevel), io.number(o.reliability, kCarLevel), io.end();
            io.text(s.name), io.number(s.value, kMillions), io.wholeNumber(s.years, kOfferYears),
                io.end();
            io.number(s.penalty, kMillions), io.wholeNumber(s.target, kSponsorTarget),
                io.flag(s.open), io.end();
            io.flag(s.negotiated), io.text(ty.name), io.number(ty.level[1], kCarLevel);
            io.number(ty.level[2], kCarLevel);
            io.end();
            io.wholeNumber(ty.years, kOfferYears), io.number(ty.price, kMillions),
                io.flag(ty.agreed), io.end();
            io.flag(ty.open), io.number(ty.askPrice, kMillions), io.text(e.name), io.end();
            io.integer(e.level, kCarLevel), io.wholeNumber(e.years, kOfferYears);
            io.number(e.price, kMillions), io.end();
            io.flag(e.agreed), io.flag(e.open), io.number(e.askPrice, kMillions), io.end();
            io.text(o.name), io.number(o.level, kCarLevel), io.wholeNumber(o.years, kOfferYears),
                io.end();
            io.number(o.price, kMillions), io.flag(o.agreed), io.flag(o.open);
            io.number(o.askPrice, kMillions), io.end();
        }
    }
    // L, M: the chief designer markets.
    for (int m = 1; m <= M; ++m) {
        for (int j = 1; j <= kDesignerOfferRows; ++j) {
            DesignerOffer& d = w.designerOffer[m][j];
            io.at(KP_TEXT("Saves", "osio L, manageri "), m, KP_TEXT("Saves", ", suunnittelija "),
                  j);
            // The second item is set by every market refresh and never read.
            io.text(d.name), io.number(d.reserved, kAnyValue), io.end();
            io.number(d.salary, kMillions), io.number(d.age, kAge), io.flag(d.agreed), io.end();
            io.flag(d.open), io.number(d.askSalary, kMillions), io.end();
        }
    }
    for (int m = 1; m <= M; ++m) {
        for (int j = 1; j <= kDesignerOfferRows; ++j) {
            io.at(KP_TEXT("Saves", "osio M, manageri "), m, KP_TEXT("Saves", ", suunnittelija "),
                  j);
            for (int k = 1; k <= 5; ++k)
                io.number(w.designerOffer[m][j].skill[k], kSkill), io.end();
        }
    }
    if (!io.ok()) return;
    // N: the bosses' names.
    io.at(KP_TEXT("Saves", "osio N, pomojen nimien määrä"));
    io.count(w.namePools.managerNameCount, kManagerNames), io.end();
    if (!io.ok()) return;
    for (int k = 1; k <= w.namePools.managerNameCount; ++k) {
        io.at(KP_TEXT("Saves", "osio N, pomo "), k);
        io.text(w.namePools.managerNames[k]), io.end();
    }
    // O: the pool coupons of twelve bettors.
    for (int b = 1; b <= 12; ++b) {
        io.at(KP_TEXT("Saves", "osio O, veikkaaja "), b);
        io.number(w.pool.stake[b], kStake), io.end();
        for (int r = 1; r <= 12; ++r)
            io.text(w.pool.pick[r][b]), io.end();
    }
    // P: the Top-20 lists, rank by rank: names, serials, values.
    static constexpr int kNamePairs[8][2] = {{1, 2},  {3, 4},   {5, 6},   {7, 8},
                                             {9, 10}, {11, 12}, {13, 14}, {15, 0}};
    static constexpr int kSerialPairs[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 0}};
    TopTwenty& top = w.topTwenty;
    for (int k = 1; k <= kTopTwentyRows; ++k) {
        io.at(KP_TEXT("Saves", "osio P, sija "), k);
        for (const auto& pair : kNamePairs) {
            for (int l : pair)
                if (l) io.text(top[l].name[k]);
            io.end();
        }
        for (const auto& pair : kSerialPairs) {
            for (int l : pair)
                if (l) io.integer(top[l].serial[k], kSerial);
            io.end();
        }
        for (const auto& pair : kNamePairs) {
            for (int l : pair)
                if (l) io.number(top[l].value[k], kCount);
            io.end();
        }
    }
    if (!io.ok()) return;
    // Q: the season's gadget rules; R: twelve teams' gadgets, whatever the team count.
    io.at(KP_TEXT("Saves", "osio Q"));
    for (int g = 1; g <= kRuledGadgets; ++g)
        io.integer(w.rules.gadgetAllowed[g], kGadgetRuling), io.end();
    for (int t = 1; t <= 12; ++t) {
        io.at(KP_TEXT("Saves", "osio R, talli "), t);
        for (int g = 1; g <= kGadgets; ++g)
            io.flag(w.team[t].gadget[g]), io.end();
    }
    // S: the factory materials of each manager's team.
    for (int m = 1; m <= M; ++m) {
        io.at(KP_TEXT("Saves", "osio S, manageri "), m);
        auto& parts = IO::kReading ? materials[m] : w.team[w.manager[m].team].partMaterial;
        for (int p = 1; p <= kMaterialParts; ++p)
            for (int v = 1; v <= kMaterialValues; ++v)
                io.integer(parts[p][v], v == 1 ? kMaterialChoice : kMaterialModifier), io.end();
    }
    // T: the points table.
    io.at(KP_TEXT("Saves", "osio T"));
    for (int p = 1; p <= kPointPlaces; ++p)
        io.number(w.rules.pointsForPlace[p], kPlacePoints), io.end();
    // U..AB: game values, always for both managers.
    Session& s = w.session;
    Manager& m1 = w.manager[1];
    Manager& m2 = w.manager[2];
    io.at(KP_TEXT("Saves", "osio U"));
    io.integer(s.lastNewsItem, kNewsItem), io.integer(m1.lastEvent, kEveningEvent);
    io.integer(m2.lastEvent, kEveningEvent), io.integer(w.settings.commentators, kCommentators);
    io.end();
    io.at(KP_TEXT("Saves", "osio V"));
    io.integer(s.currentTeam, kTeamRow), io.integer(s.nextRace, kRaceRow), io.reserved();
    io.wholeNumber(m1.carDesignWeeks, kBuildingWeeks);
    io.wholeNumber(m2.carDesignWeeks, kBuildingWeeks);
    io.integer(s.currentManager, kManagerRow), io.end();
    io.at(KP_TEXT("Saves", "osio W"));
    io.integer(m1.windTunnelWeeks, kBuildingWeeks), io.integer(m2.windTunnelWeeks, kBuildingWeeks);
    io.integer(m1.testTrackWeeks, kBuildingWeeks), io.integer(m2.testTrackWeeks, kBuildingWeeks);
    io.end();
    io.at(KP_TEXT("Saves", "osio X"));
    io.wholeNumber(w.raceWork.phase, kRacePhase), io.currency(s.offerAmount, kEuros);
    io.wholeNumber(w.raceWork.lastTrack, kTrackRow),
        io.number(w.difficulty.factor[1], kDifficultyFactor);
    io.number(w.difficulty.factor[2], kDifficultyFactor);
    io.number(w.difficulty.factor[3], kDifficultyFactor), io.integer(s.startYear, kYear);
    io.integer(s.nextDriverSerial, kSerial);
    io.end();
    io.at(KP_TEXT("Saves", "osio Y"));
    io.number(m1.staff[1], kWorkers), io.number(m1.staff[2], kWorkerWage);
    io.number(m2.staff[1], kWorkers), io.number(m2.staff[2], kWorkerWage), io.end();
    io.at(KP_TEXT("Saves", "osio Z"));
    io.flag(m1.mafiaBorrowed), io.flag(m2.mafiaBorrowed), io.flag(w.settings.commentaryOn);
    io.flag(m1.equalEquipment), io.flag(m2.equalEquipment), io.end();
    io.at(KP_TEXT("Saves", "osio AA"));
    io.flag(m1.autoTestDrivers), io.flag(m2.autoTestDrivers), io.end();
    io.at(KP_TEXT("Saves", "osio AB"));
    io.integer(m1.team, kTeamRow), io.integer(m2.team, kTeamRow), io.end();
    // AC: whether each manager's headquarters lists the week's advice. Saves made before the
    // choice was kept end at AB; their managers see the advice.
    if (io.atEnd()) return;
    io.at(KP_TEXT("Saves", "osio AC"));
    io.flag(m1.adviceOn), io.flag(m2.adviceOn), io.end();
    // AD: the year and the week once more, so that an info.444 of another save beside this
    // file is told apart whatever it says. Read over what info.444 gave; older saves end
    // before it and keep info.444's year and week.
    if (io.atEnd()) return;
    io.at(KP_TEXT("Saves", "osio AD"));
    io.integer(s.year, kYear), io.integer(s.week, kWeek), io.end();
    // AE: the lengths agreed in talks not yet signed, so that a game saved between the
    // handshake and the signature signs what was agreed: each team's supplier and designer
    // renewals, each driver's talks with both managers, each manager's designer market.
    // Older saves end before it; their agreements sign for the slider's length.
    if (io.atEnd()) return;
    for (int t = 1; t <= T; ++t) {
        Team& m = w.team[t];
        io.at(KP_TEXT("Saves", "osio AE, talli "), t);
        io.integer(m.engineRenewYears, kAgreedYears), io.integer(m.tyreRenewYears, kAgreedYears);
        io.integer(m.oilRenewYears, kAgreedYears);
        io.integer(m.designerRenewYears, kAgreedYears), io.end();
    }
    for (int d = 1; d <= kDriverRows; ++d) {
        io.at(KP_TEXT("Saves", "osio AE, kuljettaja "), d);
        io.integer(w.driver[d].agreedYears[1], kAgreedYears);
        io.integer(w.driver[d].agreedYears[2], kAgreedYears), io.end();
    }
    for (int m = 1; m <= M; ++m) {
        io.at(KP_TEXT("Saves", "osio AE, manageri "), m);
        for (int j = 1; j <= kDesignerOfferRows; ++j)
            io.integer(w.designerOffer[m][j].agreedYears, kAgreedYears);
        io.end();
    }
}

template <typename IO>
void infoRecords(IO& io, SlotInfo& info) {
    io.at(KP_TEXT("Saves", "talli ja managerien määrä"));
    // The counts are checked once read, with a message of their own.
    io.integer(info.currentTeam, kAnyValue), io.integer(info.managerCount, kAnyValue), io.end();
    io.at(KP_TEXT("Saves", "managerin nimi"));
    io.text(info.bossName), io.end();
    io.at(KP_TEXT("Saves", "tallin nimi"));
    io.text(info.teamName), io.end();
    io.at(KP_TEXT("Saves", "vuosi ja viikko"));
    io.integer(info.year, kYear), io.integer(info.week, kWeek), io.end();
    io.at(KP_TEXT("Common", "tallien määrä"));
    io.integer(info.teamCount, kAnyValue), io.end();
}

// Reads sections A..AB of savedata.444, and those after it that the file has, for T teams and
// M managers into `w`.
std::optional<FileError> readSections(const std::string& saveData, const std::string& label, int T,
                                      int M, World& w) {
    ItemReader in(saveData, label);
    FileReader io(in);
    Materials materials{};
    sections(io, w, T, M, materials);
    if (!in.finish()) return in.error();
    for (int m = 1; m <= M; ++m) {
        const int t = w.manager[m].team;
        if (t >= 1 && t <= kTeamRows) w.team[t].partMaterial = materials[m];
    }
    return std::nullopt;
}

std::string num(int n) {
    return std::to_string(n);
}

// The two files of a save, for a message about how they disagree.
struct Pair {
    std::string infoLabel;
    std::string dataLabel;

    static std::string shortName(const std::string& label) {
        return label.substr(label.find_last_of('/') + 1);
    }
    // "<info> says <what>, but <data> says <other>", in the player's words.
    std::string says(const std::string& what, const std::string& other) const {
        return withArgs(translate("Saves", "%1:n mukaan %2, mutta %3:n mukaan %4"),
                        {shortName(infoLabel), what, shortName(dataLabel), other});
    }
    FileError disagree(const std::string& how) const {
        return {infoLabel, 0, "",
                withArgs(translate("Saves",
                                   "eivät ole samasta tallennuksesta: %1. Jos kopioit "
                                   "tallennuksen tähän itse, kopioi molemmat tiedostot "
                                   "samasta tallennuksesta"),
                         {how}),
                dataLabel};
    }
};

// "1 pelaaja", "2 pelaajaa": a count as info.444 tells it.
std::string players(int n) {
    return translateCount(KP_TEXT_N("Saves", "%n pelaajaa"), n);
}
std::string teams(int n) {
    return translateCount(KP_TEXT_N("Saves", "%n tallia"), n);
}
// "1 pelaajan", "12 tallin": a count of the game savedata.444 is from.
std::string ofPlayers(int n) {
    return translateCount(KP_TEXT_N("Saves", "%n pelaajan"), n);
}
std::string ofTeams(int n) {
    return translateCount(KP_TEXT_N("Saves", "%n tallin"), n);
}

// When savedata.444 does not read whole for the teams and managers info.444 gives, whether
// it reads whole for other counts: then the two files are of different games, and how.
std::optional<std::string> otherShape(const std::string& saveData, const SlotInfo& info,
                                      const World& blank, const Pair& pair) {
    for (int M = 1; M <= kManagerRows; ++M) {
        for (int T = 1; T <= kTeamRows; ++T) {
            if (T == info.teamCount && M == info.managerCount) continue;
            World scratch = blank;
            if (readSections(saveData, pair.dataLabel, T, M, scratch)) continue;
            const std::string data = Pair::shortName(pair.dataLabel);
            std::string infoHas, dataIs;
            if (M == info.managerCount) {
                infoHas = teams(info.teamCount);
                dataIs = ofTeams(T);
            } else if (T == info.teamCount) {
                infoHas = players(info.managerCount);
                dataIs = ofPlayers(M);
            } else {
                const std::string both = translate("Common", "%1 ja %2");
                infoHas = withArgs(both, {players(info.managerCount), teams(info.teamCount)});
                dataIs = withArgs(both, {ofPlayers(M), ofTeams(T)});
            }
            return withArgs(translate("Saves", "%1:n mukaan pelissä on %2, mutta %3 on %4 pelistä"),
                            {Pair::shortName(pair.infoLabel), infoHas, data, dataIs});
        }
    }
    return std::nullopt;
}

// What info.444 says that savedata.444 tells too, compared once both are read: the current
// team and its names, and the year and week, which savedata.444 tells by the year the game
// began, the years of the lap records and the races already run.
std::optional<std::string> disagreement(const SlotInfo& info, const World& w, const Pair& pair) {
    const Session& s = w.session;
    if (s.currentTeam != info.currentTeam) {
        const bool known = s.currentTeam >= 1 && s.currentTeam <= kTeamRows;
        return pair.says(withArgs(translate("Saves", "vuorossa on talli %1 %2"),
                                  {num(info.currentTeam), inQuotes(info.teamName)}),
                         known
                             ? withArgs(translate("Saves", "talli %1 %2"),
                                        {num(s.currentTeam), inQuotes(w.team[s.currentTeam].name)})
                             : withArgs(translate("Saves", "talli %1"), {num(s.currentTeam)}));
    }
    const Team& team = w.team[info.currentTeam];
    if (team.bossName != info.bossName)
        return pair.says(withArgs(translate("Saves", "manageri on %1"), {inQuotes(info.bossName)}),
                         inQuotes(team.bossName));
    if (team.name != info.teamName)
        return pair.says(withArgs(translate("Saves", "talli on %1"), {inQuotes(info.teamName)}),
                         inQuotes(team.name));

    // A save that keeps its year and week in savedata.444 too (section AD) is compared item
    // for item; for an older one the year and the week are told by what the data shows.
    const std::string year = withArgs(translate("Saves", "on vuosi %1"), {num(info.year)});
    const std::string week = withArgs(translate("Saves", "on viikko %1"), {num(info.week)});
    if (s.year != info.year)
        return pair.says(year, withArgs(translate("Saves", "on vuosi %1"), {num(s.year)}));
    if (s.week != info.week)
        return pair.says(week, withArgs(translate("Saves", "on viikko %1"), {num(s.week)}));
    if (s.startYear > info.year)
        return pair.says(
            year, withArgs(translate("Saves", "peli alkoi vasta vuonna %1"), {num(s.startYear)}));
    for (int r = 1; r <= kTrackRows; ++r) {
        const std::string& text = w.track[r].recordYear;
        int recordYear = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), recordYear);
        if (ec == std::errc() && end == text.data() + text.size() && recordYear > info.year)
            return pair.says(
                year,
                withArgs(translate("Saves", "radan %1 kierrosennätys ajettiin vasta vuonna %2"),
                         {inQuotes(w.track[r].name), num(recordYear)}));
    }

    // While a week is planned, every race of an earlier week has been run and none of this
    // week or later. From week 51 on the calendar holds the next season's weeks, and a race
    // a data file put in week 51 or later is never run, so the next race may then lie behind.
    constexpr int kNextCalendarWeek = 51;
    const int next = s.nextRace;
    if (next < 0 || next > kRaceRows) return std::nullopt;  // refused as a broken rule
    if (next >= 1 && info.week < kNextCalendarWeek && w.calendar[next].raceWeek < info.week)
        return pair.says(week,
                         withArgs(translate("Saves", "seuraava kilpailu ajetaan jo viikolla %1"),
                                  {formatNumber(w.calendar[next].raceWeek)}));
    // From week 51 on, only a race of week 51 or 52 can still be unrun: at most the season's
    // last two. A race before them still to come is a save of an earlier week.
    if (next >= 1 && next < kRaceRows - 1 && info.week >= kNextCalendarWeek)
        return pair.says(week, withArgs(translate("Saves", "kauden kilpailu %1 on vielä ajamatta"),
                                        {num(next)}));
    const int lastRun = next == 0 ? kRaceRows : next - 1;
    if (lastRun >= 1 && w.calendar[lastRun].raceWeek >= info.week)
        return pair.says(week, next == 0
                                   ? translate("Saves", "kauden kaikki kilpailut on jo ajettu")
                                   : withArgs(translate("Saves", "viikon %1 kilpailu on jo ajettu"),
                                              {formatNumber(w.calendar[lastRun].raceWeek)}));
    return std::nullopt;
}

// Collects the slot's description from the session and the current team's row, so currentTeam must
// be a valid row. The values are matched to the fields of SlotInfo by position: swapping the boss
// and the team name would still compile.
SlotInfo infoOf(const World& w) {
    const Team& team = w.team[w.session.currentTeam];
    return {w.session.currentTeam, w.session.managerCount, team.bossName,      team.name,
            w.session.year,        w.session.week,         w.session.teamCount};
}

}  // namespace

// Describes the world as it is at the call. The counts written here must match the ones
// writeSaveDataFile() uses, so both texts of a pair have to come from the same state of the world.
std::string writeInfoFile(const World& world) {
    FileWriter io;
    SlotInfo info = infoOf(world);
    infoRecords(io, info);
    return io.out.take();
}

std::string writeSaveDataFile(const World& world) {
    FileWriter io;
    // sections() needs the argument, but when writing it takes the materials straight from the
    // teams.
    Materials unused{};
    // The writer only reads the fields it is handed.
    World& w = const_cast<World&>(world);
    sections(io, w, world.session.teamCount, world.session.managerCount, unused);
    return io.out.take();
}

std::optional<FileError> checkSavable(const World& world, SavedFiles* written) {
    FileWriter info;
    SlotInfo slot = infoOf(world);
    infoRecords(info, slot);
    FileWriter data;
    Materials unused{};
    World& w = const_cast<World&>(world);  // the writer only reads the fields it is handed
    sections(data, w, world.session.teamCount, world.session.managerCount, unused);
    // The writer refuses a text the format cannot hold; everything else the reader refuses.
    if (!info.out.ok()) return info.error("info.444");
    if (!data.out.ok()) return data.error("savedata.444");
    World back;
    if (auto error =
            readSavedGame(info.out.str(), "info.444", data.out.str(), "savedata.444", world, back))
        return error;
    if (written) *written = {info.out.take(), data.out.take()};
    return std::nullopt;
}

std::optional<FileError> readInfoFile(const std::string& content, const std::string& label,
                                      SlotInfo& info) {
    ItemReader in(content, label);
    FileReader io(in);
    SlotInfo read;
    infoRecords(io, read);
    if (!in.finish()) return in.error();
    auto bad = [&](const std::string& what, int value) {
        return FileError{label, 0, "", withArgs(what, {std::to_string(value)})};
    };
    if (read.teamCount < 1 || read.teamCount > kTeamRows)
        return bad(translate("Saves", "on viallinen: tallien määrä %1"), read.teamCount);
    if (read.managerCount < 1 || read.managerCount > kManagerRows)
        return bad(translate("Saves", "on viallinen: managerien määrä %1"), read.managerCount);
    if (read.currentTeam < 1 || read.currentTeam > read.teamCount)
        return bad(translate("Saves", "on viallinen: pelaajan talli %1"), read.currentTeam);
    info = std::move(read);
    return std::nullopt;
}

std::optional<FileError> readSavedGame(const std::string& infoText, const std::string& infoLabel,
                                       const std::string& saveData,
                                       const std::string& saveDataLabel, const World& base,
                                       World& out) {
    SlotInfo info;
    if (auto error = readInfoFile(infoText, infoLabel, info)) return error;

    // The world the saved data is read into: the base's pools and tables, emptied, with what
    // the info file says. Built again only when the data does not read, since a world is big.
    const auto blank = [&] {
        World w = base;
        resetWorld(w);
        w.session = Session{};
        w.raceWork = RaceWork{};
        for (Manager& m : w.manager)
            m = Manager{};
        w.session.currentTeam = info.currentTeam;
        w.session.managerCount = info.managerCount;
        w.team[info.currentTeam].bossName = info.bossName;
        w.team[info.currentTeam].name = info.teamName;
        w.session.year = info.year;
        w.session.week = info.week;
        w.session.teamCount = info.teamCount;
        return w;
    };
    World w = blank();

    const Pair pair{infoLabel, saveDataLabel};
    if (auto error = readSections(saveData, saveDataLabel, info.teamCount, info.managerCount, w)) {
        // A file that reads whole for another number of teams or managers is of another game.
        if (auto other = otherShape(saveData, info, blank(), pair)) return pair.disagree(*other);
        return error;
    }
    if (auto other = disagreement(info, w, pair)) return pair.disagree(*other);
    if (auto broken = checkInvariants(w))
        return FileError{saveDataLabel, 0, "",
                         withArgs(translate("Saves", "on ristiriitainen: %1"), {*broken})};
    out = std::move(w);
    return std::nullopt;
}

}  // namespace kisapomo
