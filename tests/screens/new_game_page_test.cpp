/*
 * Walks a player through starting a new game by triggering the menu action, working the page's
 * widgets and reading back three things: which frames are open, what was asked or told through
 * prompt_, and what ended up in game_.world. The page moves in steps, from the basics through an
 * optional difficulty frame to each manager's name and team, with an optional frame for founding a
 * team, and then to the start button. The tests must follow that order, because a later frame
 * opens once the earlier one has been accepted. The prompt log keeps growing until it is cleared,
 * so a test that counts messages either clears it first or counts on from the earlier ones. List
 * rows start at 0 while teams and managers in the world are counted from 1, so row 2 means team 3.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "game_fixture.h"
#include "screenshot.h"
#include "support/temp_folder.h"
#include "world/data_files.h"
#include "world/difficulty.h"
#include "world/own_worlds.h"

namespace kisapomo {
namespace {

using NewGamePageTest = GameShellTest;

// Collects the texts in row order, so comparing the result with a QStringList checks the order and
// the number of entries as well as their wording. An empty list gives an empty result.
QStringList entries(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Object names of the parts that must still be closed while the page stands at its first step.
// They are checked both on a fresh opening and when the page is opened again over a running game.
const char* const kLaterFrames[] = {"difficultyFrame", "manager1Frame", "ownTeam1Frame",
                                    "manager2Frame",   "ownTeam2Frame", "closingLabel",
                                    "startButton"};

TEST_F(NewGamePageTest, OpensAtItsFirstFrame) {
    action("mnuNewGame")->trigger();
    EXPECT_TRUE(prompt_.log().empty());  // no game was running: nothing to ask
    ASSERT_TRUE(onView(NewGamePage::kName));
    saveScreenshot(*window_, "new_game_1_basics");

    auto* players = onNewGame<QListWidget>("playersList");
    auto* difficulty = onNewGame<QListWidget>("difficultyList");
    auto* years = onNewGame<QListWidget>("yearList");
    EXPECT_EQ(entries(players), QStringList({"Yksi", "Kaksi"}));
    EXPECT_EQ(players->currentRow(), 0);
    EXPECT_EQ(entries(difficulty),
              QStringList({"Helppo", "Normaali", "Vaikea", "Extreme", "Mukautettu"}));
    // The preset choices are not simply the first rows: difficulty starts on its second entry and
    // the year on the later of the two.
    EXPECT_EQ(difficulty->currentItem()->text(), "Normaali");
    EXPECT_EQ(entries(years), QStringList({"2001", "2002"}));
    EXPECT_EQ(years->currentItem()->text(), "2002");
    for (QListWidget* list : {players, difficulty, years})
        EXPECT_TRUE(list->isEnabled());

    for (const char* frame : kLaterFrames)
        EXPECT_FALSE(opened(frame)) << frame;
    // The sliders already hold their starting values while their frame is closed. Position 4 of 1
    // to 5 is the neutral one, shown as "× 1,00" in the custom difficulty test.
    for (const char* s : {"moneySlider", "computerSlider", "luckSlider"}) {
        auto* slider = onNewGame<QSlider>(s);
        EXPECT_EQ(slider->minimum(), 1) << s;
        EXPECT_EQ(slider->maximum(), 5) << s;
        EXPECT_EQ(slider->value(), 4) << s;
    }
    // Manager and team boxes share the limit of 12 characters, and each starts with a numbered
    // name that fits in it.
    const std::pair<const char*, const char*> boxes[] = {{"manager1Name", "Manageri 1"},
                                                         {"manager2Name", "Manageri 2"},
                                                         {"ownTeam1Name", "Talli 1"},
                                                         {"ownTeam2Name", "Talli 2"}};
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(onNewGame<QLineEdit>(box)->maxLength(), 12) << box;
        EXPECT_EQ(onNewGame<QLineEdit>(box)->text(), text) << box;
    }
    EXPECT_EQ(onNewGame<QLabel>("closingLabel")->text(), "Ja ei muuta kuin tallia kasaamaan!");
    EXPECT_EQ(onNewGame<QPushButton>("startButton")->text(), "Aloita peli");

    EXPECT_FALSE(enabled("mnuSave"));
    EXPECT_FALSE(enabled("mnuStatics"));
    EXPECT_FALSE(game_.world.gameRunning());
}

TEST_F(NewGamePageTest, OneManagerTakesATeamAndTheGameStarts) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 0);  // "Yksi", "Normaali", 2001
    EXPECT_FALSE(onNewGame<QListWidget>("playersList")->isEnabled());
    EXPECT_FALSE(onNewGame<QPushButton>("basicsOkButton")->isEnabled());
    // A ready-made difficulty skips the sliders, so accepting the basics leads straight to the
    // first manager.
    EXPECT_FALSE(opened("difficultyFrame"));
    ASSERT_TRUE(opened("manager1Frame"));
    const QStringList teams = teamList(1);
    // The size is asserted rather than expected because teams[2] is read further down.
    ASSERT_EQ(teams.size(), 12);  // the 11 teams of 2001 and "Uusi talli"
    EXPECT_EQ(teams.last(), "Uusi talli");
    EXPECT_EQ(onNewGame<QListWidget>("manager1Teams")->currentRow(), 0);
    saveScreenshot(*window_, "new_game_2_manager");

    // Row 2 of the list is team 3 in the world, which is why teams[2] is compared with w.team[3]
    // after the start.
    chooseManager(1, "Testaaja", 2);
    for (const char* w : {"manager1Name", "manager1Teams", "manager1OkButton"})
        EXPECT_FALSE(onNewGame<QWidget>(w)->isEnabled()) << w;
    // With one manager and an existing team, both the founding frame and the second manager's
    // frame are passed over, and the closing label and the start button open at once.
    EXPECT_FALSE(opened("ownTeam1Frame"));
    EXPECT_FALSE(opened("manager2Frame"));
    ASSERT_TRUE(opened("closingLabel"));
    ASSERT_TRUE(opened("startButton"));
    saveScreenshot(*window_, "new_game_3_ready");
    EXPECT_FALSE(game_.world.gameRunning());  // nothing is played before "Aloita peli"

    press("startButton");
    // A run without mistakes shows no message at all, from the menu action to the headquarters.
    EXPECT_TRUE(prompt_.log().empty());
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    const World& w = game_.world;
    ASSERT_TRUE(w.gameRunning());
    EXPECT_EQ(w.session.managerCount, 1);
    EXPECT_EQ(w.session.year, 2001);
    EXPECT_EQ(w.manager[1].team, 3);
    EXPECT_EQ(w.session.currentTeam, 3);
    EXPECT_EQ(w.team[3].name, teams[2].toStdString());
    EXPECT_EQ(w.team[3].bossName, "Testaaja");
    EXPECT_EQ(w.manager[1].staff[1], 130);
    EXPECT_EQ(static_cast<double>(w.team[3].money), 85000000.0);
    for (const char* on : {"mnuSave", "mnuStatics", "mnuSettings"})
        EXPECT_TRUE(enabled(on)) << on;
}

TEST_F(NewGamePageTest, ManagerTwoCannotTakeManagerOnesTeam) {
    action("mnuNewGame")->trigger();
    chooseBasics(1, 1, 1);  // "Kaksi", "Normaali", 2002
    chooseManager(1, "Ensimmäinen", 4);
    ASSERT_TRUE(opened("manager2Frame"));
    EXPECT_FALSE(opened("closingLabel"));
    const QStringList teams = teamList(2);
    // Manager 1 already has row 4, yet the list is still full length: 12 teams and the entry for a
    // new one. A taken team is therefore not removed, and the clash comes to light when the choice
    // is confirmed.
    ASSERT_EQ(teams.size(), 13);  // the 12 teams of 2002 and "Uusi talli"

    chooseManager(2, "Toinen", 4);
    ASSERT_EQ(prompt_.log().size(), 1u);
    // A notice to be read, not a question with a yes or no answer.
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(prompt_.log()[0].text, "Et voi valita samaa tallia kuin Manageri 1");
    // The choice stays open.
    for (const char* w : {"manager2Name", "manager2Teams", "manager2OkButton"})
        EXPECT_TRUE(onNewGame<QWidget>(w)->isEnabled()) << w;
    EXPECT_FALSE(opened("startButton"));

    // Row 0 is free, so the same frame now accepts the choice. The log staying at one entry shows
    // that no second notice came.
    chooseManager(2, "Toinen", 0);
    EXPECT_EQ(prompt_.log().size(), 1u);
    ASSERT_TRUE(opened("startButton"));
    saveScreenshot(*window_, "new_game_two_managers");
    press("startButton");

    const World& w = game_.world;
    EXPECT_EQ(w.session.managerCount, 2);
    EXPECT_EQ(w.manager[1].team, 5);
    EXPECT_EQ(w.manager[2].team, 1);
    EXPECT_EQ(w.team[1].bossName, "Toinen");
    EXPECT_EQ(w.manager[2].staff[1], 150);
    // The game opens with manager 1 in turn and his team 5 as the current one, although manager 2
    // was the last to choose.
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_EQ(w.session.currentTeam, 5);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
}

TEST_F(NewGamePageTest, AFoundedTeamNeedsANameOfItsOwn) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 1);  // "Yksi", "Normaali", 2002: 12 teams
    const QStringList teams = teamList(1);
    ASSERT_EQ(teams.last(), "Uusi talli");
    // The entry for a new team is the last row: 13 entries make it row 12. Choosing it opens the
    // naming frame in place of the start button.
    chooseManager(1, "Perustaja", static_cast<int>(teams.size()) - 1);
    ASSERT_TRUE(opened("ownTeam1Frame"));
    EXPECT_FALSE(opened("startButton"));
    saveScreenshot(*window_, "new_game_own_team");

    // A name the world has, also with spaces around it; an empty one and one of spaces
    // alone, which would show blank in every list, are told apart from a taken one.
    const std::pair<QString, QString> refusals[] = {
        {teams[3], "Nimi on jo käytössä!"},
        {"  " + teams[3] + " ", "Nimi on jo käytössä!"},
        {QString(), "Kirjoita tallille nimi."},
        {"     ", "Kirjoita tallille nimi."},
    };
    // The rounds share one open frame, so each depends on the refusal before it having left the
    // box usable. Clearing the log in each round lets exactly one notice be demanded per name.
    for (const auto& [typed, message] : refusals) {
        SCOPED_TRACE(typed.toStdString());
        prompt_.clear();
        nameOwnTeam(1, typed);
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_EQ(prompt_.log()[0].title, "Info");
        EXPECT_EQ(prompt_.log()[0].text, message);
        EXPECT_TRUE(onNewGame<QLineEdit>("ownTeam1Name")->isEnabled());
        EXPECT_FALSE(opened("startButton"));
    }

    // The box takes 12 characters at most.
    prompt_.clear();
    // The name has 23 characters and is cut to its first 12, "Matarojan Mo". The shortened name is
    // accepted without a notice and is the one the world gets.
    nameOwnTeam(1, "Matarojan Moottoriklubi");
    EXPECT_TRUE(prompt_.log().empty());
    EXPECT_EQ(onNewGame<QLineEdit>("ownTeam1Name")->text(), "Matarojan Mo");
    EXPECT_FALSE(onNewGame<QLineEdit>("ownTeam1Name")->isEnabled());
    EXPECT_FALSE(onNewGame<QPushButton>("ownTeam1OkButton")->isEnabled());
    ASSERT_TRUE(opened("startButton"));
    press("startButton");

    const World& w = game_.world;
    // The founded team comes after the 12 of 2002, so it is number 13 and the manager's team
    // number points to it.
    EXPECT_EQ(w.session.teamCount, 13);
    EXPECT_EQ(w.manager[1].team, 13);
    EXPECT_EQ(w.team[13].name, "Matarojan Mo");
    EXPECT_EQ(w.team[13].bossName, "Perustaja");
    EXPECT_EQ(w.manager[1].staff[1], 10);
    EXPECT_EQ(w.manager[1].staff[2], 500);
}

// Both managers may found a team: the second list holds the first one's team and offers a new
// one after it while the world has room for another.
TEST_F(NewGamePageTest, BothManagersMayFoundATeamWhileThereIsRoom) {
    action("mnuNewGame")->trigger();
    chooseBasics(1, 1, 1);  // "Kaksi", "Normaali", 2002: 12 teams
    // Rows 0 to 11 are the 12 teams of 2002, so row 12 is the entry for a new one.
    chooseManager(1, "Ensimmäinen", 12);
    nameOwnTeam(1, "Aalto");
    ASSERT_TRUE(opened("manager2Frame"));
    QStringList teams = teamList(2);
    ASSERT_EQ(teams.size(), 13);  // the 13th team is the last there is room for
    EXPECT_EQ(teams.last(), "Aalto");
    EXPECT_FALSE(teams.contains("Uusi talli"));

    // Starts the set-up again from the middle, before any game has begun. "Aalto" can be founded
    // once more below, so the abandoned round has left no team of that name behind.
    action("mnuNewGame")->trigger();
    prompt_.clear();
    chooseBasics(1, 1, 0);  // 2001: 11 teams
    chooseManager(1, "Ensimmäinen", 11);
    nameOwnTeam(1, "Aalto");
    teams = teamList(2);
    // The 11 teams of 2001, "Aalto" as the 12th and the entry for a new team make 13. One place is
    // left, so founding is still offered, unlike in the round above.
    ASSERT_EQ(teams.size(), 13);
    EXPECT_EQ(teams[11], "Aalto");
    EXPECT_EQ(teams.last(), "Uusi talli");
    chooseManager(2, "Toinen", 12);
    ASSERT_TRUE(opened("ownTeam2Frame"));
    // The check for a taken name also covers the team the other manager founded a moment ago, not
    // just the year's own teams.
    nameOwnTeam(2, "Aalto");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].text, "Nimi on jo käytössä!");
    nameOwnTeam(2, "Boreas");
    ASSERT_TRUE(opened("startButton"));
    press("startButton");

    const World& w = game_.world;
    EXPECT_EQ(w.session.teamCount, 13);
    EXPECT_EQ(w.manager[1].team, 12);
    EXPECT_EQ(w.manager[2].team, 13);
    EXPECT_EQ(w.team[12].name, "Aalto");
    EXPECT_EQ(w.team[13].name, "Boreas");
    EXPECT_EQ(w.team[13].bossName, "Toinen");
}

// The boxes' own names are good names; a blank one is refused and the frame stays open.
TEST_F(NewGamePageTest, AManagerNeedsAName) {
    action("mnuNewGame")->trigger();
    chooseBasics(1, 1, 1);  // "Kaksi", "Normaali", 2002
    // An empty text and one of spaces alone get the same notice, and neither lets the second
    // manager's frame open.
    for (const QString& blank : {QString(), QString("   ")}) {
        prompt_.clear();
        chooseManager(1, blank, 0);
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_EQ(prompt_.log()[0].title, "Info");
        EXPECT_EQ(prompt_.log()[0].text, "Kirjoita managerille nimi.");
        EXPECT_TRUE(onNewGame<QLineEdit>("manager1Name")->isEnabled());
        EXPECT_FALSE(opened("manager2Frame"));
    }
    prompt_.clear();
    // The loop has typed over the preset name, so it is put back by hand. Manager 2's box is left
    // untouched, to show that the preset text is accepted as it stands.
    onNewGame<QLineEdit>("manager1Name")->setText("Manageri 1");
    press("manager1OkButton");
    ASSERT_TRUE(opened("manager2Frame"));
    EXPECT_EQ(onNewGame<QLineEdit>("manager2Name")->text(), "Manageri 2");
    // Manager 1 was given row 0, so another row is needed here. The same team would bring up a
    // notice and the log would not stay empty.
    onNewGame<QListWidget>("manager2Teams")->setCurrentRow(1);
    press("manager2OkButton");
    EXPECT_TRUE(prompt_.log().empty());
    press("startButton");
    const World& w = game_.world;
    EXPECT_EQ(w.team[w.manager[1].team].bossName, "Manageri 1");
    EXPECT_EQ(w.team[w.manager[2].team].bossName, "Manageri 2");
}

// Return in the manager's name box moves on to the team list and fixes nothing; the team is
// chosen by Return on the list (or its "OK").
TEST_F(NewGamePageTest, ReturnInTheNameBoxMovesToTheTeamList) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 1);
    auto* name = onNewGame<QLineEdit>("manager1Name");
    auto* teams = onNewGame<QListWidget>("manager1Teams");
    // The name box must have the focus as soon as the frame opens, so that typing can begin
    // without a click. The typed name takes the place of "Manageri 1" and is not added to it, as
    // the boss name at the end shows.
    ASSERT_EQ(window_->focusWidget(), name);
    QTest::keyClicks(name, "Kuittaaja");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(window_->focusWidget(), teams);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(teams->isEnabled());
    // Team 0 means that no team has been chosen; numbering starts at 1.
    EXPECT_EQ(game_.world.manager[1].team, 0);
    EXPECT_FALSE(opened("startButton"));
    EXPECT_TRUE(prompt_.log().empty());

    // Two steps down from row 0 reach row 2, which is team 3 after the start.
    QTest::keyClick(teams, Qt::Key_Down);
    QTest::keyClick(teams, Qt::Key_Down);
    ASSERT_EQ(teams->currentRow(), 2);
    // Return on the list does what its "OK" does: the choice is locked and, with a single manager,
    // the start button opens.
    QTest::keyClick(teams, Qt::Key_Return);
    EXPECT_FALSE(teams->isEnabled());
    ASSERT_TRUE(opened("startButton"));
    press("startButton");
    EXPECT_EQ(game_.world.manager[1].team, 3);
    EXPECT_EQ(game_.world.team[3].bossName, "Kuittaaja");
}

TEST_F(NewGamePageTest, CustomDifficultyComesFromTheSliders) {
    action("mnuNewGame")->trigger();
    // Row 4 puts the sliders' frame between the basics and the first manager, whose frame stays
    // closed until the sliders are confirmed.
    chooseBasics(0, 4, 0);  // "Mukautettu"
    ASSERT_TRUE(opened("difficultyFrame"));
    EXPECT_FALSE(opened("manager1Frame"));
    saveScreenshot(*window_, "new_game_custom_difficulty");

    press("difficultyHelpButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Kuinkas tämä nyt toimii");
    // The help is one text with a blank line between its parts, one part for each slider in the
    // order money, computer, luck. The count is asserted because the parts are read by index.
    const QStringList paragraphs = prompt_.log()[0].text.split("\n\n");
    ASSERT_EQ(paragraphs.size(), 3);
    // Each lever says what it truly touches: money the starting money of every team as well as
    // the sponsors, the computer level the computer teams' money, luck the managers' chances.
    EXPECT_TRUE(paragraphs[0].startsWith("Rahansaanti:"));
    EXPECT_TRUE(paragraphs[0].contains("aloituskassan"));
    EXPECT_TRUE(paragraphs[0].contains("sponsori"));
    // "Ei koske" means "does not concern"; the money paragraph must not make an exception in those
    // words.
    EXPECT_FALSE(paragraphs[0].contains("ei koske"));
    EXPECT_TRUE(paragraphs[1].startsWith(QString::fromUtf8("Tekoäly:")));
    EXPECT_TRUE(paragraphs[1].contains("sponsorirahat"));
    EXPECT_TRUE(paragraphs[2].startsWith("Onnekkuus:"));
    EXPECT_TRUE(paragraphs[2].contains("yhtä onnekkaita"));

    // The sliders show their factors, and follow them as they move.
    const std::pair<const char*, const char*> values[] = {{"moneyValue", "moneySlider"},
                                                          {"computerValue", "computerSlider"},
                                                          {"luckValue", "luckSlider"}};
    for (const auto& [value, slider] : values)
        EXPECT_EQ(onNewGame<QLabel>(value)->text(), QString::fromUtf8("× 1,00")) << value;
    // Three different positions are used so that a mix-up between sliders would show: 1 gives
    // 0,50, 3 gives 0,85 and 5 gives 1,20. The labels change at once, before the frame is
    // confirmed.
    onNewGame<QSlider>("moneySlider")->setValue(1);
    onNewGame<QSlider>("computerSlider")->setValue(3);
    onNewGame<QSlider>("luckSlider")->setValue(5);
    EXPECT_EQ(onNewGame<QLabel>("moneyValue")->text(), QString::fromUtf8("× 0,50"));
    EXPECT_EQ(onNewGame<QLabel>("computerValue")->text(), QString::fromUtf8("× 0,85"));
    EXPECT_EQ(onNewGame<QLabel>("luckValue")->text(), QString::fromUtf8("× 1,20"));
    saveScreenshot(*window_, "new_game_custom_difficulty_moved");
    press("difficultyOkButton");
    for (const char* w : {"moneySlider", "computerSlider", "luckSlider", "difficultyOkButton",
                          "difficultyHelpButton"})
        EXPECT_FALSE(onNewGame<QWidget>(w)->isEnabled()) << w;
    ASSERT_TRUE(opened("manager1Frame"));

    chooseManager(1, "Säätäjä", 0);
    press("startButton");
    const World& w = game_.world;
    // The factors are stored from index 1 in the order money, computer, luck, matching positions
    // 1, 3 and 5 set above.
    EXPECT_EQ(w.difficulty.factor[1], sliderFactor(1));
    EXPECT_EQ(w.difficulty.factor[2], sliderFactor(3));
    EXPECT_EQ(w.difficulty.factor[3], sliderFactor(5));
    // The money factor scales the starting money: position 1, shown as 0,50, turns 100 million
    // into 50 million for team 1.
    EXPECT_EQ(static_cast<double>(w.team[1].money), sliderFactor(1) * 100000000.0);
}

TEST_F(NewGamePageTest, ANewGameWhileOnePlaysAsksFirst) {
    startOneManagerGame(2);
    // A full copy of the world, so that the state after a refusal can be compared with the state
    // before it.
    const World before = game_.world;
    prompt_.clear();

    // The reply has to be set before the menu action, because the question is asked while the
    // action runs.
    prompt_.answer(false);
    action("mnuNewGame")->trigger();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_TRUE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Varmistus");
    EXPECT_EQ(prompt_.log()[0].text, "Haluatko varmasti lopettaa nykyisen pelin?");
    EXPECT_TRUE(prompt_.log()[0].defaultNo);
    // "Ei": nothing happens.
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.currentTeam, before.session.currentTeam);
    EXPECT_EQ(static_cast<double>(game_.world.team[3].money),
              static_cast<double>(before.team[3].money));
    for (const char* on : {"mnuSave", "mnuStatics", "mnuSettings"})
        EXPECT_TRUE(enabled(on)) << on;

    // "Kyllä": the first frame again; the old game is kept, but not offered, until the new
    // one starts.
    prompt_.answer(true);
    action("mnuNewGame")->trigger();
    // The log was not cleared after the first question, so the second one makes two.
    EXPECT_EQ(prompt_.log().size(), 2u);
    ASSERT_TRUE(onView(NewGamePage::kName));
    EXPECT_TRUE(onNewGame<QListWidget>("playersList")->isEnabled());
    for (const char* frame : kLaterFrames)
        EXPECT_FALSE(opened(frame)) << frame;
    EXPECT_EQ(onNewGame<QLineEdit>("manager1Name")->text(), "Manageri 1");
    // These items are off although gameRunning() is true, so their state cannot be worked out from
    // the running game alone; the open page counts too.
    EXPECT_FALSE(enabled("mnuSave"));
    EXPECT_FALSE(enabled("mnuStatics"));
    EXPECT_TRUE(game_.world.gameRunning());
    EXPECT_EQ(game_.world.manager[1].team, 3);

    chooseBasics(0, 0, 1);  // "Helppo", 2002
    chooseManager(1, "Uusi", 0);
    press("startButton");
    // Pressing start is what replaces the old game: until then manager 1 still had team 3, and now
    // he has team 1 in 2002.
    EXPECT_EQ(game_.world.session.year, 2002);
    EXPECT_EQ(game_.world.manager[1].team, 1);
    EXPECT_EQ(static_cast<double>(game_.world.team[1].money), 100000000.0);
}

// Without the name pools the first OK is refused with the reason, and the frame stays open.
TEST_F(ShellTest, NewGameShowsTheCoresRefusal) {
    startUpQuietly();
    // This failure is the condition the test is about, and the message is read from poolError
    // below, so the test stops here if it is not set.
    ASSERT_TRUE(game_.poolError);
    action("mnuNewGame")->trigger();
    auto* page = window_->pageAs<NewGamePage>(NewGamePage::kName);
    ASSERT_NE(page, nullptr);
    // The preset choices are confirmed as they stand, so the refusal cannot come from anything
    // picked on the page.
    page->findChild<QPushButton*>("basicsOkButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(prompt_.log()[0].text, toQt(game_.poolError->message()));
    EXPECT_TRUE(page->findChild<QPushButton*>("basicsOkButton")->isEnabled());
    // isHidden() asks about the frame itself, so the answer does not depend on whether the widgets
    // around it are on screen.
    EXPECT_TRUE(page->findChild<QWidget*>("manager1Frame")->isHidden());
}

// A world the player made is listed after the shipped years, by year and name, and a game
// starts in it with its own teams; a world imported while the game runs is there the next
// time the page opens.
TEST_F(NewGamePageTest, PlayersWorldsAreListedAndPlayed) {
    test::TempFolder folder("new-game-worlds");
    // The folder for the player's worlds is redirected before the page opens, because the year
    // list is filled from it at that time.
    game_.paths.worldsRoot = folder.dir() / "worlds";
    World made;
    resetWorld(made);
    // readWorld gets no year as an argument, so the year is set in the session before the call.
    made.session.year = 2001;
    Random rng(1, [] { return 0.0; });
    // A false result means success here: this call and the writing and saving below return
    // something that tests true when they fail.
    ASSERT_FALSE(readWorld(made, game_.paths.dataDir, rng));
    // The new name marks this world, so its team list can be told from that of the shipped 2001 it
    // was read from.
    made.team[1].name = "Kaamos Racing";
    WorldFiles files;
    ASSERT_FALSE(writeWorldFiles(made, files));
    ASSERT_FALSE(
        saveOwnWorld(game_.paths.worldsRoot, 2032, "Oma kausi", files, game_.paths.dataDir, false));

    action("mnuNewGame")->trigger();
    auto* years = onNewGame<QListWidget>("yearList");
    EXPECT_EQ(entries(years), QStringList({"2001", "2002", "2032 – Oma kausi"}));
    // The player's world joins the list without becoming the preset choice, which stays on the
    // last shipped year.
    EXPECT_EQ(years->currentItem()->text(), "2002");
    chooseBasics(0, 1, 2);
    ASSERT_TRUE(opened("manager1Frame"));
    EXPECT_EQ(teamList(1).first(), "Kaamos Racing");
    chooseManager(1, "Testaaja", 0);
    press("startButton");
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    // The world was read as 2001 but saved under 2032, and the game takes the year it was saved
    // under.
    EXPECT_EQ(game_.world.session.year, 2032);
    EXPECT_EQ(game_.world.team[1].name, "Kaamos Racing");

    // Saved while a game runs and the page is closed, so the list can show it only if it is read
    // again on the next opening. 2040 comes after 2032 and is therefore the last entry.
    ASSERT_FALSE(
        saveOwnWorld(game_.paths.worldsRoot, 2040, "Toinen", files, game_.paths.dataDir, false));
    prompt_.answer(true);  // "Haluatko varmasti lopettaa nykyisen pelin?"
    action("mnuNewGame")->trigger();
    EXPECT_EQ(entries(onNewGame<QListWidget>("yearList")).last(), "2040 – Toinen");
}

}  // namespace
}  // namespace kisapomo
