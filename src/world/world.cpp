/*
 * Captions the Top-20 lists, empties the world's tables for a new game and passes the turn between
 * two managers. resetWorld() works in place, so a field it does not name keeps its old value.
 */
#include "world/world.h"

namespace kisapomo {

const char* TopTwenty::caption(int l) {
    // Indexed by TopList: entry 1 is kDriverRaces, entry 15 kTeamAverage. A list moved there must
    // move here too.
    static const char* const captions[kTopTwentyLists + 1] = {
        "",
        "Eniten kilpailuja, kuljettajat",
        "Eniten pisteitä, kuljettajat",
        "Eniten voittoja, kuljettajat",
        "Eniten paaluja, kuljettajat",
        "Eniten kilpailujen nopeimpia kierroksia, kuljettajat",
        "Eniten mestaruuksia, kuljettajat",
        "Paras pistekeskiarvo, kuljettajat",
        "Eniten kilpailuja, tallit",
        "Eniten pisteitä, tallit",
        "Eniten voittoja, tallit",
        "Eniten paaluja, tallit",
        "Eniten kilpailujen nopeimpia kierroksia, tallit",
        "Eniten kuljettajien mestaruuksia, tallit",
        "Eniten valmistajien mestaruuksia, tallit",
        "Paras pistekeskiarvo, tallit",
    };
    return (l >= 1 && l <= kTopTwentyLists) ? captions[l] : "";
}

void resetWorld(World& world) {
    for (Track& track : world.track)
        track = Track{};

    for (Calendar& race : world.calendar)
        race.winner.clear();

    for (Team& team : world.team) {
        team = Team{};
        // Must follow Team{}, which would overwrite these ones; the loops set row 0 as well.
        for (Currency& level : team.devLevel)
            level = 1;
        for (Currency& condition : team.componentCondition)
            condition = 1;
    }

    for (Driver& driver : world.driver)
        driver = Driver{};

    for (Manager& manager : world.manager) {
        // Cleared field by field, since Manager{} would also wipe team, equalEquipment,
        // autoTestDrivers and lastEvent.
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

bool alternateManager(World& w) {
    Session& s = w.session;
    // With two managers, the first call goes from 1 to 2 and returns true, the next goes back to 1
    // and returns false.
    if (s.managerCount == 2 && s.currentManager == 1) {
        s.currentManager = 2;
        // currentTeam follows currentManager; a 0 here would make gameRunning() false.
        s.currentTeam = w.manager[2].team;
        return true;
    }
    // The turn is back with manager 1 before the chain goes on; with one manager the session stays
    // as it is.
    if (s.managerCount == 2) {
        s.currentManager = 1;
        s.currentTeam = w.manager[1].team;
    }
    return false;
}

}  // namespace kisapomo
