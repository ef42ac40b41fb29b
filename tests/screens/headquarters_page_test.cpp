#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "contracts/screens/supplier_page.h"
#include "economy/advice.h"
#include "economy/manager_plan.h"
#include "economy/screens/bank_page.h"
#include "economy/screens/organisation_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/headquarters.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/settings_dialog.h"

namespace kisapomo {
namespace {

class HeadquartersPageTest : public GameShellTest {
  protected:
    QString text(const char* label) const {
        return onPage<QLabel>(HeadquartersPage::kName, label)->text();
    }
    bool shown(const QString& widget) const {
        return !onPage<QWidget>(HeadquartersPage::kName, widget)->isHidden();
    }
    // Every text of the page against what the core composes for it.
    void expectTheView() const {
        const HeadquartersView view = headquartersView(game_.world);
        EXPECT_EQ(text("titleCaptions"), "Viikko:\nVuosi:\nManageri: ");
        EXPECT_EQ(text("titleLabel"), toQt(view.title));
        EXPECT_EQ(text("moneyCaption"), "Rahaa");
        EXPECT_EQ(text("moneyLabel"), toQt(view.money));
        EXPECT_EQ(text("motivationCaption"), "Työmotivaatio:");
        EXPECT_EQ(text("motivationLabel"), toQt(view.motivation));
        EXPECT_EQ(shown("driversFrame"), view.showDrivers);
        EXPECT_EQ(text("driverNamesLabel"), toQt(view.driverNames));
        EXPECT_EQ(text("driverPointsLabel"), toQt(view.driverPoints));
        EXPECT_EQ(shown("nextRaceFrame"), view.showNextRace);
        EXPECT_EQ(text("nextRaceLabel"), toQt(view.nextRace));
        for (std::size_t i = 0; i < view.levels.size(); ++i) {
            const QString n = QString::number(i);
            EXPECT_EQ(text(("levelCaption" + n).toLatin1()), toQt(kLevelRowCaptions[i]));
            EXPECT_EQ(text(("level" + n).toLatin1()), toQt(view.levels[i])) << i;
            EXPECT_EQ(text(("levelScale" + n).toLatin1()), QString::fromUtf8(kLevelScales[i]));
        }
        for (std::size_t i = 0; i < view.reliabilities.size(); ++i)
            EXPECT_EQ(text(("reliability" + QString::number(i)).toLatin1()),
                      toQt(view.reliabilities[i]))
                << i;
        EXPECT_EQ(text("warningsLabel"), toQt(view.warnings));
        EXPECT_EQ(shown("warningsFrame"), !view.warnings.empty());
        EXPECT_EQ(headquarters()->button(HeadquartersPage::Button::Pool)->isEnabled(), false);
    }
    // Money moved away on the bank page during the week, and back at the headquarters.
    void spendOnTheBank(const QString& millions) {
        headquarters()->button(HeadquartersPage::Button::Bank)->click();
        ASSERT_TRUE(onView(BankPage::kName));
        auto* targets = onPage<QComboBox>(BankPage::kName, "targetList");
        const int own = game_.world.session.currentTeam;
        targets->setCurrentIndex(own == 1 ? 1 : 0);
        onPage<QLineEdit>(BankPage::kName, "sumBox")->setText(millions);
        prompt_.answer(true);  // "Kyllä" to the transfer that cannot be undone
        onPage<QPushButton>(BankPage::kName, "transferButton")->click();
        onPage<QPushButton>(BankPage::kName, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
};

TEST_F(HeadquartersPageTest, ShowsTheTeamOfTheStartedGame) {
    startOneManagerGame(0);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    saveScreenshot(*window_, "headquarters_existing_team");
    expectTheView();

    // Normaali: 85 M€, grouped in threes with a space before and after the digits.
    EXPECT_TRUE(text("moneyLabel").startsWith(" 85 000 000  € (85"))
        << text("moneyLabel").toStdString();
    // Together with the check above this pins a text such as "(85,00 M€)" but leaves the decimal
    // separator open.
    EXPECT_TRUE(text("moneyLabel").endsWith("00 M€)"));
    // The year is row 0 of the year list and the name is the default boss of startOneManagerGame.
    EXPECT_TRUE(text("titleLabel").endsWith("\n2001\nTestaaja"));
    EXPECT_EQ(text("levelHeading"), "Taso");
    EXPECT_EQ(text("reliabilityHeading"), "Luotettavuus");
    EXPECT_EQ(onPage<QGroupBox>(HeadquartersPage::kName, "driversFrame")->title(),
              "Pisteet (sijoitus)");
    EXPECT_EQ(onPage<QGroupBox>(HeadquartersPage::kName, "nextRaceFrame")->title(),
              "Seuraava kilpailu:");
    EXPECT_TRUE(shown("driversFrame"));
    EXPECT_TRUE(shown("nextRaceFrame"));
    EXPECT_TRUE(text("nextRaceLabel").startsWith("Paikka: "));
}

// The small chart draws the team's money as the season's history has it, a point a week.
TEST_F(HeadquartersPageTest, TheMoneyChartFollowsTheWeeks) {
    startOneManagerGame(0);
    for (int week = 1; week <= 3; ++week) {
        // The game already stands at the headquarters, so this first close is needed to leave it;
        // without it the loop below would end at once and no week would pass. Three rounds take
        // week 1 to week 4.
        game_.flow.close(game_.world, game_.rng);
        while (game_.flow.step() != WeekStep::Headquarters)
            game_.flow.close(game_.world, game_.rng);
    }
    // The weeks were closed in the core alone, so the window must be told to show the step before
    // the chart is read.
    window_->week().showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    auto* view = onPage<QChartView>(HeadquartersPage::kName, "moneyChart");
    ASSERT_NE(view, nullptr);
    // Unlike shown(), isVisible() also needs the parents on screen, which the fixture's show()
    // provides.
    EXPECT_TRUE(view->isVisible());
    const auto series = view->chart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto* line = qobject_cast<const QLineSeries*>(series[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 4);  // weeks 1..4
    const World& w = game_.world;
    // The chart counts in millions: a balance of 85 000 000 is the point 85. The last point must
    // be the present balance, not that of the week before.
    EXPECT_DOUBLE_EQ(line->points().back().y(),
                     static_cast<double>(w.team[w.session.currentTeam].money) / 1e6);
    saveScreenshot(*window_, "headquarters_money_chart");
}

// The texts drawn in a chart's scene: its titles and the labels along its axes.
QStringList chartTexts(QChartView& view) {
    // The axes lay their labels out when the chart is next laid out.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QStringList texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

// Money spent after the week's headquarters first opened shows in the chart at once.
TEST_F(HeadquartersPageTest, TheMoneyChartShowsTheMoneyThePageShows) {
    startOneManagerGame(0);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    spendOnTheBank("20");
    const World& w = game_.world;
    const double money = static_cast<double>(w.team[w.session.currentTeam].money) / 1e6;
    EXPECT_DOUBLE_EQ(money, 65);
    EXPECT_TRUE(text("moneyLabel").contains("(65,00 M€)")) << text("moneyLabel").toStdString();
    auto* view = onPage<QChartView>(HeadquartersPage::kName, "moneyChart");
    const auto* line = qobject_cast<const QLineSeries*>(view->chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 1);  // week 1
    EXPECT_EQ(line->points().back(), QPointF(1, 65));
    saveScreenshot(*window_, "headquarters_money_chart_after_spending");

    // A week on, week 1 keeps the money the week was left with, not what it began with.
    game_.flow.close(game_.world, game_.rng);
    while (game_.flow.step() != WeekStep::Headquarters)
        game_.flow.close(game_.world, game_.rng);
    window_->week().showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    const auto* next = qobject_cast<const QLineSeries*>(view->chart()->series().value(0));
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->count(), 2);
    EXPECT_EQ(next->points().front(), QPointF(1, 65));
    EXPECT_DOUBLE_EQ(next->points().back().y(),
                     static_cast<double>(w.team[w.session.currentTeam].money) / 1e6);
}

// Whatever the machine's locale, every number is written with a decimal comma: the money,
// the track's length and the chart's axis.
TEST_F(HeadquartersPageTest, NumbersAreFinnishUnderACLocale) {
    const QLocale was;
    QLocale::setDefault(QLocale::c());
    startOneManagerGame(0);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    // A week on, 2,5 M€ less than the week began with: an axis in tenths.
    game_.flow.close(game_.world, game_.rng);
    while (game_.flow.step() != WeekStep::Headquarters)
        game_.flow.close(game_.world, game_.rng);
    Team& team = game_.world.team[game_.world.session.currentTeam];
    team.money = 82500000;
    window_->week().showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_TRUE(text("moneyLabel").endsWith("(82,50 M€)")) << text("moneyLabel").toStdString();
    const QString race = text("nextRaceLabel");
    EXPECT_TRUE(race.contains(QRegularExpression("Radan pituus: \\d+,\\d+ km\n")))
        << race.toStdString();
    EXPECT_FALSE(race.contains('.')) << race.toStdString();

    const QStringList texts =
        chartTexts(*onPage<QChartView>(HeadquartersPage::kName, "moneyChart"));
    QStringList numbers;
    for (const QString& t : texts)
        if (t.contains(QRegularExpression("^-?\\d"))) numbers << t;
    EXPECT_FALSE(numbers.filter(QRegularExpression("^-?\\d+,\\d$")).isEmpty())
        << numbers.join(" | ").toStdString();
    EXPECT_TRUE(numbers.filter(".").isEmpty()) << numbers.join(" | ").toStdString();
    // The weeks along the bottom are whole numbers.
    EXPECT_TRUE(numbers.contains("1") && numbers.contains("52"))
        << numbers.join(" | ").toStdString();
    saveScreenshot(*window_, "headquarters_finnish_numbers_c_locale");
    QLocale::setDefault(was);
}

TEST_F(HeadquartersPageTest, AFoundedTeamListsWhatItLacks) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 1);
    chooseManager(1, "Perustaja", static_cast<int>(teamList(1).size()) - 1);
    nameOwnTeam(1, "Mataroja GP");
    press("startButton");
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    saveScreenshot(*window_, "headquarters_founded_team");
    expectTheView();

    EXPECT_FALSE(shown("driversFrame"));
    EXPECT_EQ(text("warningsLabel"),
              "Ajokkia ei ole!\nMoottoreita ei ole!\nRenkaita ei ole!\nÖljysopimusta ei ole!\n"
              "Pääsponsori puuttuu!\nPääsuunnittelija puuttuu!\nYkköskuljettaja puuttuu!\n"
              "Kakkoskuljettaja puuttuu!\n");
    EXPECT_TRUE(shown("warningsFrame"));
    // Beside the long list of warnings every advice of what the team lacks still shows at once
    // at the smallest window.
    window_->resize(1024, 720);
    QCoreApplication::processEvents();
    const std::size_t count = weeklyAdvice(game_.world, 1).size();
    EXPECT_GE(count, 8u);
    const auto* viewport = onPage<QScrollArea>(HeadquartersPage::kName, "adviceScroll")->viewport();
    for (std::size_t i = 0; i < count; ++i) {
        const auto* open =
            onPage<QPushButton>(HeadquartersPage::kName, "adviceButton" + QString::number(i));
        EXPECT_TRUE(
            viewport->rect().contains(QRect(open->mapTo(viewport, QPoint(0, 0)), open->size())))
            << i;
    }

    // A negative balance heads the list; a season without races left hides the next race.
    game_.world.team[game_.world.session.currentTeam].money = -123456;
    game_.world.session.nextRace = 0;
    window_->showPage(HeadquartersPage::kName);
    expectTheView();
    EXPECT_TRUE(text("warningsLabel").startsWith("Saldo on miinuksella!\nAjokkia ei ole!\n"));
    EXPECT_EQ(text("moneyLabel"), "- 123 456  € (-0,12 M€)");
    EXPECT_FALSE(shown("nextRaceFrame"));
    saveScreenshot(*window_, "headquarters_negative_no_race");
}

TEST_F(HeadquartersPageTest, ButtonsWaitForTheirScreens) {
    startOneManagerGame(0);
    HeadquartersPage* hq = headquarters();
    // Buttons whose screens exist are on; the others wait for theirs.
    const struct {
        HeadquartersPage::Button button;
        const char* caption;
        bool hasScreen;
    } buttons[] = {
        {HeadquartersPage::Button::OtherTeams, "Muut tallit", true},
        {HeadquartersPage::Button::Organisation, "Organisaatio", true},
        {HeadquartersPage::Button::Drivers, "Kuljettajat", true},
        {HeadquartersPage::Button::Engines, "Moottorit", true},
        {HeadquartersPage::Button::Tyres, "Renkaat", true},
        {HeadquartersPage::Button::Oils, "Öljyt/bensat", true},
        {HeadquartersPage::Button::Sponsors, "Sponsorit", true},
        {HeadquartersPage::Button::Engineers, "Insinöörit", true},
        {HeadquartersPage::Button::Factory, "Tehdas", true},
        {HeadquartersPage::Button::Development, "Kehitys", true},
        {HeadquartersPage::Button::Bank, "Pankki", true},
        {HeadquartersPage::Button::Pool, "Formulavakio", false},  // only in a race week
    };
    // Every button has an access key of its own, none of the menu bar's nor the week's.
    QString keys = "tasv";
    for (const auto& b : buttons) {
        const QString text = hq->button(b.button)->text();
        EXPECT_EQ(QString(text).remove('&'), QString::fromUtf8(b.caption));
        EXPECT_EQ(hq->button(b.button)->isEnabled(), b.hasScreen) << b.caption;
        const qsizetype key = text.indexOf('&');
        ASSERT_GE(key, 0) << b.caption;
        EXPECT_FALSE(keys.contains(text[key + 1].toLower())) << b.caption;
        keys += text[key + 1].toLower();
    }
    // Taking a screen away turns its button off again.
    hq->attachAction(HeadquartersPage::Button::Organisation, {});
    EXPECT_FALSE(hq->button(HeadquartersPage::Button::Organisation)->isEnabled());
    EXPECT_EQ(hq->nextWeekButton()->text(), "Seuraava &viikko");  // Alt+V
    EXPECT_TRUE(hq->nextWeekButton()->isEnabled());

    // A screen attached to a button: it hides the headquarters and shows that page.
    hq->attachPage(HeadquartersPage::Button::Organisation, IntroPage::kName);
    ASSERT_TRUE(hq->button(HeadquartersPage::Button::Organisation)->isEnabled());
    hq->button(HeadquartersPage::Button::Organisation)->click();
    EXPECT_TRUE(onView(IntroPage::kName));
    window_->week().showCurrentStep();  // how a screen's "Takaisin" comes back
    EXPECT_TRUE(onView(HeadquartersPage::kName));

    // "Formulavakio" also waits for a race week.
    int pools = 0;
    hq->attachAction(HeadquartersPage::Button::Pool, [&pools] { ++pools; });
    for (const bool raceWeek : {false, true}) {
        SCOPED_TRACE(raceWeek);
        World& w = game_.world;
        w.session.nextRace = 1;
        w.session.week = raceWeek ? w.calendar[1].raceWeek : w.calendar[1].raceWeek + 1;
        window_->showPage(HeadquartersPage::kName);
        EXPECT_EQ(hq->button(HeadquartersPage::Button::Pool)->isEnabled(), raceWeek);
        hq->button(HeadquartersPage::Button::Pool)->click();
        EXPECT_EQ(pools, raceWeek ? 1 : 0);
    }
    hq->attachAction(HeadquartersPage::Button::Pool, {});
    EXPECT_FALSE(hq->button(HeadquartersPage::Button::Pool)->isEnabled());
}

// The week's advice for a team whose engine contract has run out and that tests with nothing
// while development moves its reliabilities: each line with its reason and a button that
// opens its page.
TEST_F(HeadquartersPageTest, TheAdviceListsTheEndedEngineAndTheTestingLeftAtNothing) {
    startOneManagerGame(0);
    World& w = game_.world;
    Team& team = w.team[w.session.currentTeam];
    team.engineYears = 0;
    team.testBudget = 0;
    team.devLevel[3] = 4;
    team.engineReliability = 12.5;
    team.money = 200e6;  // enough for the season, whatever the projection says
    // The other levers pulled, so that only these two are advised.
    for (int g = 1; g <= kGadgets; ++g)
        team.gadget[g] = gadgetWanted(w, g);
    team.trucks = 15;
    team.windTunnel = {false, true, true};
    team.testTrack = {false, true, true};
    w.manager[1].staff[2] = kFairWage;
    w.manager[1].staff[1] = plannedWorkers(w, 1);
    w.manager[1].autoTestDrivers = true;
    // Where the summary, the money, the level table and the buttons stand.
    const auto places = [&] {
        QCoreApplication::processEvents();  // the layouts settle
        std::string g;
        for (const char* name : {"summaryFrame", "moneyLabel", "levelFrame", "driversFrame"}) {
            const QWidget* widget = onPage<QWidget>(HeadquartersPage::kName, name);
            const QPoint at = widget->mapTo(window_.get(), QPoint(0, 0));
            g += QString("%1 %2,%3 %4x%5; ")
                     .arg(name)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(widget->width())
                     .arg(widget->height())
                     .toStdString();
        }
        for (QPushButton* b : {headquarters()->button(HeadquartersPage::Button::Organisation),
                               headquarters()->nextWeekButton()}) {
            const QPoint at = b->mapTo(window_.get(), QPoint(0, 0));
            g += QString("%1 %2,%3; ").arg(b->text()).arg(at.x()).arg(at.y()).toStdString();
        }
        return g;
    };
    showAdvice(w, 1, false);
    window_->showPage(HeadquartersPage::kName);
    EXPECT_FALSE(shown("adviceFrame"));
    saveScreenshot(*window_, "headquarters_advice_off");
    const std::string off = places();

    showAdvice(w, 1, true);
    window_->showPage(HeadquartersPage::kName);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    saveScreenshot(*window_, "headquarters_advice");
    // The advice stands under the level table: everything else keeps its place.
    EXPECT_EQ(places(), off);
    expectTheView();

    const std::vector<Advice> advice = weeklyAdvice(w, 1);
    ASSERT_EQ(advice.size(), 2u);
    EXPECT_TRUE(shown("adviceFrame"));
    EXPECT_EQ(onPage<QGroupBox>(HeadquartersPage::kName, "adviceFrame")->title(), "Neuvot");
    EXPECT_EQ(text("adviceText0"), "Moottorisopimus on päättynyt.");
    EXPECT_EQ(text("adviceReason0"), toQt(advice[0].reason));
    EXPECT_TRUE(text("adviceReason0").startsWith(toQt(team.engineSupplier)));
    EXPECT_EQ(text("adviceText1"), "Testaukseen käytetään vain vähimmäismäärä.");
    EXPECT_TRUE(text("adviceReason1").endsWith("moottorin luotettavuus on 12,5/20."))
        << text("adviceReason1").toStdString();
    auto* engines = onPage<QPushButton>(HeadquartersPage::kName, "adviceButton0");
    auto* testing = onPage<QPushButton>(HeadquartersPage::kName, "adviceButton1");
    EXPECT_EQ(engines->text(), "Moottorit");
    EXPECT_EQ(testing->text(), "Organisaatio");

    engines->click();
    EXPECT_TRUE(onView(SupplierPage::kEnginesName));
    window_->showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    onPage<QPushButton>(HeadquartersPage::kName, "adviceButton1")->click();
    EXPECT_TRUE(onView(OrganisationPage::kName));
    window_->showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));

    // With nothing to say the list says so.
    team.engineYears = 2;
    team.testBudget = 3;
    window_->showPage(HeadquartersPage::kName);
    EXPECT_EQ(text("adviceNone"), "Tällä viikolla ei ole huomautettavaa.");
}

// A week with much to say: every contract runs its last season. At the smallest window every
// headline and its button show at once, without scrolling; a reason opens from its arrow (and
// shows as the tooltip), and an amount keeps its unit.
TEST_F(HeadquartersPageTest, ALongListOfAdviceIsReadAtAGlance) {
    startOneManagerGame(0);
    World& w = game_.world;
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    w.session.nextRace = 0;  // the season's last races are run
    for (int seat : {1, 2})
        w.driver[4 * t - 4 + seat].contractYears = 1;
    team.engineYears = team.tyreYears = team.oilYears = team.designerYears = team.sponsorYears = 1;
    team.money = 200e6;
    w.manager[1].autoTestDrivers = true;  // the test drivers drive the test weeks
    window_->resize(1024, 720);
    window_->show();
    window_->showPage(HeadquartersPage::kName);
    QCoreApplication::processEvents();
    const std::vector<Advice> advice = weeklyAdvice(w, 1);
    ASSERT_EQ(advice.size(), 10u);
    saveScreenshot(*window_, "headquarters_advice_long");

    const auto* viewport = onPage<QScrollArea>(HeadquartersPage::kName, "adviceScroll")->viewport();
    for (std::size_t i = 0; i < advice.size(); ++i) {
        SCOPED_TRACE(i);
        const QString n = QString::number(i);
        auto* headline = onPage<QLabel>(HeadquartersPage::kName, "adviceText" + n);
        auto* open = onPage<QPushButton>(HeadquartersPage::kName, "adviceButton" + n);
        EXPECT_EQ(headline->text(), toQt(advice[i].text));
        for (const QWidget* part :
             {static_cast<const QWidget*>(headline), static_cast<const QWidget*>(open)}) {
            const QRect inView(part->mapTo(viewport, QPoint(0, 0)), part->size());
            EXPECT_TRUE(viewport->rect().contains(inView)) << part->objectName().toStdString();
        }
        EXPECT_FALSE(shown("adviceReason" + n));
        const QString reason = onPage<QLabel>(HeadquartersPage::kName, "adviceReason" + n)->text();
        EXPECT_EQ(headline->toolTip(), reason);
        EXPECT_FALSE(reason.contains(" M€")) << reason.toStdString();
        EXPECT_EQ(QString(reason).replace(QChar(0xa0), ' '), toQt(advice[i].reason));
    }
    // The arrow opens the reason and closes it again.
    auto* more = onPage<QToolButton>(HeadquartersPage::kName, "adviceMore0");
    more->click();
    EXPECT_TRUE(shown("adviceReason0"));
    saveScreenshot(*window_, "headquarters_advice_reason");
    more->click();
    EXPECT_FALSE(shown("adviceReason0"));
}

// "Asetukset" turns the list off and on again, and the headquarters behind it follows at once.
TEST_F(HeadquartersPageTest, AsetuksetTurnsTheAdviceOffAndOn) {
    startOneManagerGame(0);
    ASSERT_TRUE(shown("adviceFrame"));
    auto* dialog = window_->dialogAs<SettingsDialog>(SettingsDialog::kName);
    ASSERT_NE(dialog, nullptr);
    for (const bool on : {false, true}) {
        window_->findChild<QAction*>("mnuSettings")->trigger();
        auto* box = dialog->findChild<QCheckBox*>("adviceBox1");
        EXPECT_EQ(box->isChecked(), !on);
        box->click();
        dialog->findChild<QPushButton*>("changeButton")->click();
        EXPECT_TRUE(onView(HeadquartersPage::kName));
        EXPECT_EQ(shown("adviceFrame"), on);
        EXPECT_EQ(game_.world.manager[1].adviceOn, on);
    }
}

// In hot seat each manager has his own choice.
TEST_F(HeadquartersPageTest, EachManagerTurnsTheAdviceOffForHimself) {
    startTwoManagerGame();
    World& w = game_.world;
    showAdvice(w, 2, false);
    window_->showPage(HeadquartersPage::kName);
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_TRUE(shown("adviceFrame"));
    headquarters()->nextWeekButton()->click();
    ASSERT_EQ(w.session.currentManager, 2);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_FALSE(shown("adviceFrame"));
}

}  // namespace
}  // namespace kisapomo
