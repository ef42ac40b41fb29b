/*
 * Decides at random whether a driver or a chief designer will stop when his contract ends. Both
 * decisions first rule out whoever does not qualify, then compare season points with a limit that
 * depends on age, and only then draw a number, so the random sequence moves on only for real
 * candidates. The result is a flag and a notice; the contract itself is left alone.
 */
#include "contracts/careers.h"

#include <cmath>

#include "world/text.h"

namespace kisapomo {

namespace {
int Int(double x) {
    return static_cast<int>(std::floor(x));
}
}  // namespace

void decideDriverRetirement(World& w, Random& rng, int d, std::string& notices) {
    Driver& driver = w.driver[d];
    if (driver.retiring || driver.serial == 0 || w.session.week < 30 || driver.age < 30) return;
    const bool old = driver.age > 34;
    if (driver.seasonPoints >= (old ? 21 : 11)) return;
    // With rnd() from 0 to below 1 the chance is 1 in 15 or 1 in 30: 0.22 * 15 = 3.3, floored to
    // 3, plus 1 gives 4.
    if (Int(rng.rnd() * (old ? 15 : 30)) + 1 != 4) return;
    driver.retiring = true;
    if (d > kSeatRows) return;
    notices += "\n\n" +
               withArgs(old ? translate("Careers",
                                        "%1 on ikääntynyt ja päättää lopettaa uransa sopimuksen "
                                        "loputtua.")
                            : translate("Careers",
                                        "%1 päättää vetäytyä eläkkeelle nykyisen kontrahdin "
                                        "loputtua."),
                        {driver.name}) +
               "\n";
}

void decideDesignerRetirement(World& w, Random& rng, int t, std::string& notices) {
    Team& team = w.team[t];
    if (team.designerName.empty() || team.designerRetiring || w.session.week < 30 ||
        team.designerAge < 40)
        return;
    const bool old = team.designerAge > 44;
    // At age 45 team 2 keeps him with more than 55 points, team 12 with more than 5.
    if (team.seasonPoints > (old ? 5 : 3) * (13 - t)) return;
    if (Int(rng.rnd() * (old ? 15 : 30)) + 1 != 4) return;
    team.designerRetiring = true;
    notices += "\n\n" +
               withArgs(old ? translate("Careers",
                                        "%1 on ikääntynyt ja päättää lopettaa uransa "
                                        "pääsuunnittelija sopimuksen loputtua.")
                            : translate("Careers",
                                        "%1 päättää lopettaa autojen suunnittelun nykyisen "
                                        "kontrahdin loputtua."),
                        {team.designerName}) +
               "\n";
}

}  // namespace kisapomo
