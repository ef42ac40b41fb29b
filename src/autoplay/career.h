#pragma once

// The long career measured: once a season, at week 27 and at the season's end, how the
// racing world holds up and how each manager's team stands against the computer teams.

#include <ostream>
#include <set>
#include <vector>

#include "world/world.h"

namespace kisapomo {

// The car's mean level over its eight levels (tyres dry and wet counted apart) and its mean
// reliability over the four reliabilities.
double carLevel(const Team& team);
double carReliability(const Team& team);

struct ManagerSeason {
    int team = 0;
    // At week 27.
    double level = 0;
    double reliability = 0;
    double money = 0;  // M€
    // At the season's end.
    double pointsShare = 0;  // of all the teams' season points, 0..1
    int titles = 0;          // constructors' titles won since play began
    // The longest run of weeks reached in this season (a run may begin in the one before)
    // that the team spent with its money below zero while the Swiss bank's room would have
    // covered the minus.
    int coverableMinusWeeks = 0;
};

struct SeasonFigures {
    int season = 0;  // 1 for the first season played
    int year = 0;
    bool midSeason = false;  // the week-27 figures are there
    bool ended = false;      // the season-end figures are there
    bool counted = false;    // retirements and newcomers are there (after the new year)

    // At week 27.
    int seats = 0;
    int filled = 0;          // race seats with a driver under contract
    double meanAge = 0;      // of those drivers
    double meanSkill = 0;    // mean of the five skills, over every driver in the game
    double lowestSkill = 0;  // the lowest such mean of any driver
    int freeAgents = 0;
    double computerMoneyMin = 0;  // M€
    double computerMoneyMedian = 0;
    double computerMoneyMax = 0;
    double computerLevel = 0;  // the computer teams' median car
    double computerReliability = 0;
    std::vector<ManagerSeason> managers;  // manager 1 first

    // Over the year up to and including the new year that ends the season.
    int retirements = 0;  // drivers who left the game
    int newcomers = 0;    // drivers who came into it
};

class CareerLog {
  public:
    // The game as play begins.
    void start(const World& world);
    // After every week's turn: the week-27 figures, and the year's comings and goings once a
    // new year has begun.
    void afterTurn(const World& world);
    // The final standings have given the titles and the season's points are final.
    void seasonEnd(const World& world);

    const std::vector<SeasonFigures>& seasons() const { return seasons_; }

    // The career table: a column for seasons 1, 10, 20, 30 ... and the last one, or with
    // `everySeason` one for each season.
    void print(std::ostream& out, bool everySeason) const;

  private:
    SeasonFigures& season(const World& world);

    int firstYear_ = 0;
    int year_ = 0;
    int nextSerial_ = 0;
    std::set<int> serials_;
    std::vector<int> titlesBefore_;  // each manager's team's titles as play began
    std::vector<int> minusRun_;      // each manager's current run of coverable weeks in minus
    std::vector<int> yearLongest_;   // and the longest of the current year
    std::vector<SeasonFigures> seasons_;
};

}  // namespace kisapomo
