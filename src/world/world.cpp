/*
 * Words the captions of the Top-20 lists, clears a world's tables and passes the turn between two
 * managers. The caption table is constant; the other two functions change the World they are given
 * in place, and the clearing leaves whatever it does not name as it was.
 */
#include "world/world.h"

#include "world/text.h"

namespace kisapomo {

std::string TopTwenty::caption(int l) {
    // Rows from 1 on line up with the list numbers, and row 0 only fills the gap. The table keeps
    // the Finnish texts and each call translates anew, so a caption follows a change of language.
    static constexpr Text kCaptions[kTopTwentyLists + 1] = {
        Text{"TopTwenty", ""},
        KP_TEXT("TopTwenty", "Eniten kilpailuja, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten pisteitä, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten voittoja, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten paaluja, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten kilpailujen nopeimpia kierroksia, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten mestaruuksia, kuljettajat"),
        KP_TEXT("TopTwenty", "Paras pistekeskiarvo, kuljettajat"),
        KP_TEXT("TopTwenty", "Eniten kilpailuja, tallit"),
        KP_TEXT("TopTwenty", "Eniten pisteitä, tallit"),
        KP_TEXT("TopTwenty", "Eniten voittoja, tallit"),
        KP_TEXT("TopTwenty", "Eniten paaluja, tallit"),
        KP_TEXT("TopTwenty", "Eniten kilpailujen nopeimpia kierroksia, tallit"),
        KP_TEXT("TopTwenty", "Eniten kuljettajien mestaruuksia, tallit"),
        KP_TEXT("TopTwenty", "Eniten valmistajien mestaruuksia, tallit"),
        KP_TEXT("TopTwenty", "Paras pistekeskiarvo, tallit"),
    };
    return (l >= 1 && l <= kTopTwentyLists) ? translate(kCaptions[l]) : std::string();
}

void resetWorld(World& world) {
    for (Track& track : world.track)
        track = Track{};

    for (Calendar& race : world.calendar)
        race.winner.clear();

    for (Team& team : world.team) {
        // Must come before the loops below, or it would wipe the 1 they give each level and
        // condition.
        team = Team{};
        for (Currency& level : team.devLevel)
            level = 1;
        for (Currency& condition : team.componentCondition)
            condition = 1;
    }

    for (Driver& driver : world.driver)
        driver = Driver{};

    // Just these five fields go back; the manager's team, which alternateManager() reads, is kept.
    for (Manager& manager : world.manager) {
        manager.staff = {};
        manager.carDesignWeeks = 0;
        manager.windTunnelWeeks = 0;
        manager.testTrackWeeks = 0;
        manager.mafiaBorrowed = false;
    }

    for (auto& list : world.sponsorOffer)
        list = {};
    for (auto& list : world.engineOffer)
        list = {};
    for (auto& list : world.tyreOffer)
        list = {};
    for (auto& list : world.oilOffer)
        list = {};
    for (auto& list : world.designerOffer)
        list = {};

    world.topTwenty = TopTwenty{};

    world.namePools.managerNames = {};
    world.namePools.managerNameCount = 0;

    world.pool.pick = {};
    world.pool.stake = {};
    world.pool.standingBet = {};

    world.session.testWeekStarted = false;
    world.rules.gadgetAllowed = {};
}

// True means the second manager's turn has just begun. With two managers, calls starting from
// manager 1 give true, then false with manager 1 current again; with one manager nothing changes
// and the result is false.
bool alternateManager(World& w) {
    Session& s = w.session;
    if (s.managerCount == 2 && s.currentManager == 1) {
        s.currentManager = 2;
        // The team has to follow the manager, or the session would pair one manager with the
        // other's team.
        s.currentTeam = w.manager[2].team;
        return true;
    }
    if (s.managerCount == 2) {
        s.currentManager = 1;
        s.currentTeam = w.manager[1].team;
    }
    return false;
}

}  // namespace kisapomo
