#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

#include "shell/game.h"
#include "shell/screens/page.h"
#include "shell/screens/prompt.h"
#include "shell/screens/week_controller.h"

class QAction;
class QStackedWidget;

namespace kisapomo {

// The game's one window: the menu bar and the work area in which the pages are shown one at a
// time. Pages and dialogs are registered by name at start-up.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Game& game, QWidget* parent = nullptr);

    // Program start: disables the game commands, reads the name pools and reseeds, creates
    // every screen once and shows the intro. A pool that cannot be read is reported and the
    // program keeps running. Later calls do nothing.
    void startUp();

    Game& game() { return game_; }
    // The prompt every question and notice goes through.
    Prompt& prompt() { return prompt_ ? *prompt_ : qtPrompt_; }
    // Replaces the message boxes (not owned); nullptr brings the message boxes back.
    void setPrompt(Prompt* prompt) { prompt_ = prompt; }
    // The week's chain of pages.
    WeekController& week() { return week_; }

    // --- Pages in the work area -----------------------------------------------------------
    // Takes ownership. A name is registered once.
    void addPage(const QString& name, Page* page);
    Page* page(const QString& name) const;
    template <class T>
    T* pageAs(const QString& name) const {
        return dynamic_cast<T*>(page(name));
    }
    QStringList pageNames() const;
    // Brings the page into view and runs its on-show step; false for an unknown name.
    bool showPage(const QString& name);
    // Leaves the work area empty.
    void hidePages();
    // The page on view, nullptr when the work area is empty.
    Page* currentPage() const;

    // "Intro": the intro story over whatever is on view. Its "OK" (closeIntro) brings that
    // page back as it was left, without refilling it; when another page was shown meanwhile,
    // it brings back the week's current page, or the empty work area with no game running.
    void showIntro();
    void closeIntro();

    // --- Dialogs ----------------------------------------------------------------------------
    // Takes ownership (the dialog is a child of the window).
    void addDialog(const QString& name, Dialog* dialog);
    Dialog* dialog(const QString& name) const;
    template <class T>
    T* dialogAs(const QString& name) const {
        return dynamic_cast<T*>(dialog(name));
    }
    QStringList dialogNames() const;
    // Runs the dialog's on-show step and opens it modal to the window without blocking;
    // false for an unknown name.
    bool openDialog(const QString& name);

    // --- Command enabling -------------------------------------------------------------------
    // "Tallenna peli", "Tilastot" and "Asetukset" together: off with no game running, on once
    // a game is started or loaded.
    void setGameCommandsEnabled(bool on);
    void setSaveEnabled(bool on);
    void setStaticsEnabled(bool on);
    void setSettingsEnabled(bool on);

    // What "Uusi peli", "Tallenna peli", "Lataa peli" and "Tilastot" open. A command stays
    // disabled while it has no handler.
    void setNewGameHandler(std::function<void()> handler);
    void setSaveHandler(std::function<void()> handler);
    void setLoadHandler(std::function<void()> handler);
    void setStaticsHandler(std::function<void()> handler);

    // --- The world outside ----------------------------------------------------------------
    // How the program ends (default: leave the event loop at once, nothing is saved).
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // How a file is opened in the desktop's editor (default: the desktop services).
    void setFileOpener(std::function<bool(const QUrl&)> open) { openFile_ = std::move(open); }
    // The folder whose readme.txt the Help menu opens (default: the game's folder).
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    // --- Commands -------------------------------------------------------------------------
    // "Lopeta": asks, and ends the program on Yes.
    void exitWithQuestion();
    // "Lue Readme.txt".
    void openReadme();

  protected:
    // Closing by the window frame ends the program at once, without a question.
    void closeEvent(QCloseEvent* event) override;
    // Escape on a page acts as its way back (Page::backOnEscape).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void refreshCommands();

    Game& game_;
    QtPrompt qtPrompt_;
    Prompt* prompt_ = nullptr;
    bool started_ = false;
    WeekController week_{*this};

    QStackedWidget* stack_ = nullptr;
    QWidget* emptyArea_ = nullptr;
    // What was on view when "Intro" was chosen.
    QPointer<QWidget> beforeIntro_;
    // In the order of registration.
    std::vector<std::pair<QString, Page*>> pages_;
    std::vector<std::pair<QString, Dialog*>> dialogs_;

    QAction* newGameAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* staticsAction_ = nullptr;
    bool saveOn_ = false;
    bool staticsOn_ = false;
    bool settingsOn_ = false;
    std::function<void()> newGameHandler_;
    std::function<void()> saveHandler_;
    std::function<void()> loadHandler_;
    std::function<void()> staticsHandler_;

    std::function<void()> quit_;
    std::function<bool(const QUrl&)> openFile_;
    QString programFolder_;
};

}  // namespace kisapomo
