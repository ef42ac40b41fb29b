#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "shell/game.h"
#include "shell/screens/week_controller.h"
#include "world/screens/page.h"
#include "world/screens/prompt.h"
#include "world/screens/screen_host.h"

class QAction;

namespace kisapomo {

// The game's one window: the menu bar and the work area in which the pages are shown one at a
// time. Pages and dialogs are registered by name at start-up. The pages see it only as their
// ScreenHost.
class PageStack;

class MainWindow : public QMainWindow, public ScreenHost {
    Q_OBJECT
  public:
    // The game's writer of the save folder is put to write in the background.
    explicit MainWindow(Game& game, QWidget* parent = nullptr);
    // Finishes the game's queued writes.
    ~MainWindow() override;

    // Program start: disables the game commands, reads the name pools and reseeds, creates
    // every screen once and shows the intro. A pool that cannot be read is reported and the
    // program keeps running. Later calls do nothing.
    void startUp();

    Game& game() { return game_; }
    // The prompt every question and notice goes through.
    Prompt& prompt() override { return prompt_ ? *prompt_ : qtPrompt_; }

    // --- What the pages see -----------------------------------------------------------------
    World& world() override { return game_.world; }
    Random& rng() override { return game_.rng; }
    const GamePaths& paths() const override { return game_.paths; }
    const std::optional<FileError>& poolError() const override { return game_.poolError; }
    Outcome startRefusal() const override { return game_.startRefusal(); }
    void startGame(World started) override { game_.begin(std::move(started)); }
    void finishWrites() override { game_.flow.finishWrites(); }
    void markSaved() override { game_.flow.markSaved(game_.world); }
    QWidget* dialogParent() override { return this; }
    void showCurrentStep() override { week_.showCurrentStep(); }
    void closeStep(const QString& page) override { week_.closeStep(page); }
    bool showsCurrentStep(const QString& page) const override {
        return week_.showsCurrentStep(page);
    }
    bool hasPage(const QString& name) const override;
    QString currentPageName() const override;
    void attachToHeadquarters(HeadquartersButton button, const QString& page) override;
    void attachToHeadquarters(HeadquartersButton button, std::function<void()> action) override;
    // Replaces the message boxes (not owned); nullptr brings the message boxes back.
    void setPrompt(Prompt* prompt) { prompt_ = prompt; }
    // The week's chain of pages.
    WeekController& week() { return week_; }

    // --- Pages in the work area -----------------------------------------------------------
    // Takes ownership. A name is registered once.
    void addPage(const QString& name, Page* page) override;
    void addPage(const QString& name, std::function<Page*()> build) override;
    Page* page(const QString& name) const override;
    template <class T>
    T* pageAs(const QString& name) const {
        return dynamic_cast<T*>(page(name));
    }
    QStringList pageNames() const;
    // Brings the page into view and runs its on-show step; false for an unknown name.
    bool showPage(const QString& name) override;
    // Leaves the work area empty.
    void hidePages() override;
    // The page on view, nullptr when the work area is empty.
    Page* currentPage() const;

    // "Intro": the intro story over whatever is on view. Its "OK" (closeIntro) brings that
    // page back as it was left, without refilling it; when another page was shown meanwhile,
    // it brings back the week's current page, or the empty work area with no game running.
    void showIntro();
    void closeIntro();

    // --- Dialogs ----------------------------------------------------------------------------
    // Takes ownership (the dialog is a child of the window).
    void addDialog(const QString& name, Dialog* dialog) override;
    void addDialog(const QString& name, std::function<Dialog*()> build) override;
    Dialog* dialog(const QString& name) const;
    template <class T>
    T* dialogAs(const QString& name) const {
        return dynamic_cast<T*>(dialog(name));
    }
    QStringList dialogNames() const;
    // Runs the dialog's on-show step and opens it modal to the window without blocking;
    // false for an unknown name.
    bool openDialog(const QString& name) override;

    // --- Command enabling -------------------------------------------------------------------
    // "Tallenna peli", "Tilastot" and "Asetukset" together: off with no game running, on once
    // a game is started or loaded.
    void setGameCommandsEnabled(bool on) override;
    void setSaveEnabled(bool on) override;
    void setStaticsEnabled(bool on) override;
    void setSettingsEnabled(bool on);

    // What "Uusi peli", "Tallenna peli", "Lataa peli" and "Tilastot" open. A command stays
    // disabled while it has no handler.
    void setNewGameHandler(std::function<void()> handler) override;
    void setSaveHandler(std::function<void()> handler) override;
    void setLoadHandler(std::function<void()> handler) override;
    void setStatisticsHandler(std::function<void()> handler) override;

    // --- The world outside ----------------------------------------------------------------
    // How the program ends (default: leave the event loop at once, nothing is saved).
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // The folder whose readme.txt the Help menu opens (default: the game's folder).
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    // --- Commands -------------------------------------------------------------------------
    // "Lopeta": asks, and ends the program on Yes. With unsaved play the question is the one
    // the window's close button asks.
    void exitWithQuestion();
    // "Lue Readme.txt": the folder's readme.txt in the game's own viewer; a missing or
    // unreadable file is told instead.
    void openReadme();

  protected:
    // Closing by the window frame ends the program, without saving. A game in play that has
    // changed since its last save asks first, as "Lopeta" does ("Ei" keeps the window);
    // an unchanged game, the intro and a game given up for a new one do not ask.
    void closeEvent(QCloseEvent* event) override;
    // Escape on a page acts as its way back (Page::backOnEscape).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void refreshCommands();
    // A game in play that has changed since its last save.
    bool unsavedPlay() const;
    // The one question before the program ends; true on "Kyllä".
    bool confirmLeaving();

    Game& game_;
    QtPrompt qtPrompt_;
    Prompt* prompt_ = nullptr;
    bool started_ = false;
    WeekController week_{*this};

    PageStack* stack_ = nullptr;
    QWidget* emptyArea_ = nullptr;
    // What was on view when "Intro" was chosen.
    QPointer<QWidget> beforeIntro_;
    // A page or a dialog by name, in the order of registration: built when first needed.
    template <class T>
    struct Screen {
        QString name;
        std::function<T*()> build;
        T* built = nullptr;
    };
    template <class T>
    static T* buildOnce(Screen<T>& screen) {
        if (!screen.built && screen.build) screen.built = std::exchange(screen.build, nullptr)();
        return screen.built;
    }
    // A page built now also joins the work area (and the headquarters takes its buttons).
    Page* built(Screen<Page>& screen) const;
    mutable std::vector<Screen<Page>> pages_;
    mutable std::vector<Screen<Dialog>> dialogs_;
    // What the headquarters' buttons open, kept until the headquarters is built.
    mutable std::vector<std::pair<HeadquartersButton, std::function<void()>>> headquartersLinks_;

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
    std::function<void()> statisticsHandler_;

    std::function<void()> quit_;
    QString programFolder_;
};

}  // namespace kisapomo
