#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <stdexcept>
#include <string>

#include "season/screens/new_game_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell_fixture.h"

namespace kisapomo {

// The main window over the game's real data folder, started up, on screen (offscreen) and
// with "Tallenna peli" and "Tilastot" given handlers, so that their menu items show what the
// game allows. New games are played through the widgets of the new-game page.
class GameShellTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        game_.paths.dataDir = std::filesystem::path(KISAPOMO_DATA_DIR);
        window_->setSaveHandler([this] { ++saves_; });
        window_->setStatisticsHandler([this] { ++statistics_; });
        window_->startUp();
        ASSERT_TRUE(prompt_.log().empty()) << prompt_.log().front().text.toStdString();
        ASSERT_FALSE(game_.poolError);
        window_->show();
    }

    // A child of `root` by object name; a missing one fails the test (by an exception, which
    // the test runner reports) rather than crashing every test after it.
    template <class T>
    static T* child(const QWidget* root, const QString& name) {
        T* found = root->findChild<T*>(name);
        if (!found) throw std::runtime_error("no widget " + name.toStdString());
        return found;
    }
    template <class T>
    T* onNewGame(const QString& name) const {
        return child<T>(newGamePage(), name);
    }
    template <class T>
    T* onPage(const char* page, const QString& name) const {
        return child<T>(window_->page(page), name);
    }

    NewGamePage* newGamePage() const {
        auto* page = window_->pageAs<NewGamePage>(NewGamePage::kName);
        if (!page) throw std::runtime_error("no new-game page");
        return page;
    }
    HeadquartersPage* headquarters() const {
        auto* page = window_->pageAs<HeadquartersPage>(HeadquartersPage::kName);
        if (!page) throw std::runtime_error("no headquarters page");
        return page;
    }
    bool onView(const char* page) const { return window_->currentPage() == window_->page(page); }
    // "Seuraava viikko", then each page's closing button ("OK", "Päätä testit", or "Ei" to a
    // question) until the headquarters is back.
    void playWeek() {
        headquarters()->nextWeekButton()->click();
        for (int i = 0; i < 60 && !onView(HeadquartersPage::kName); ++i) {
            QPushButton* ok = nullptr;
            for (auto* b : window_->currentPage()->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() &&
                    (b->text() == "OK" || b->text() == "Päätä testit" || b->text() == "Ei"))
                    ok = b;
            ASSERT_TRUE(ok) << "no closing button";
            ok->click();
        }
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    bool enabled(const char* command) const { return action(command)->isEnabled(); }

    // A frame or label of the new-game page that the player can see.
    bool opened(const QString& name) const { return !onNewGame<QWidget>(name)->isHidden(); }
    void press(const QString& button) const { onNewGame<QPushButton>(button)->click(); }

    // --- The new-game page through its widgets ----------------------------------------------
    // Rows of the three lists of the first frame: players 0 = "Yksi", 1 = "Kaksi"; the
    // difficulty entry; year 0 = 2001, 1 = 2002.
    void chooseBasics(int playersRow, int difficultyRow, int yearRow) const {
        onNewGame<QListWidget>("playersList")->setCurrentRow(playersRow);
        onNewGame<QListWidget>("difficultyList")->setCurrentRow(difficultyRow);
        onNewGame<QListWidget>("yearList")->setCurrentRow(yearRow);
        press("basicsOkButton");
    }
    void chooseManager(int m, const QString& name, int teamRow) const {
        const QString n = QString::number(m);
        onNewGame<QLineEdit>("manager" + n + "Name")->setText(name);
        onNewGame<QListWidget>("manager" + n + "Teams")->setCurrentRow(teamRow);
        press("manager" + n + "OkButton");
    }
    void nameOwnTeam(int m, const QString& name) const {
        const QString n = QString::number(m);
        onNewGame<QLineEdit>("ownTeam" + n + "Name")->setText(name);
        press("ownTeam" + n + "OkButton");
    }
    QStringList teamList(int m) const {
        QStringList names;
        auto* list = onNewGame<QListWidget>(QString("manager%1Teams").arg(m));
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    // "Uusi peli" from the menu with no game running, one manager on "Normaali" taking the
    // team in list row `teamRow` of `yearRow`'s world, and "Aloita peli".
    void startOneManagerGame(int teamRow, int yearRow = 0, const QString& boss = "Testaaja") {
        action("mnuNewGame")->trigger();
        chooseBasics(0, 1, yearRow);
        chooseManager(1, boss, teamRow);
        press("startButton");
    }
    // Two managers in 2002, manager 1 in row 0 and manager 2 in row 1.
    void startTwoManagerGame() {
        action("mnuNewGame")->trigger();
        chooseBasics(1, 1, 1);
        chooseManager(1, "Ensimmäinen", 0);
        chooseManager(2, "Toinen", 1);
        press("startButton");
    }

    int saves_ = 0;
    int statistics_ = 0;
};

}  // namespace kisapomo
