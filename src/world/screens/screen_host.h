#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "world/game_paths.h"
#include "world/item_format.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

class QWidget;

namespace kisapomo {

class Dialog;
class Page;
class Prompt;

// The buttons of the headquarters that lead to other screens, in the order of its table.
enum class HeadquartersButton {
    OtherTeams,    // "Muut tallit"
    Organisation,  // "Organisaatio"
    Drivers,       // "Kuljettajat"
    Engines,       // "Moottorit"
    Tyres,         // "Renkaat"
    Oils,          // "Öljyt/bensat"
    Sponsors,      // "Sponsorit"
    Engineers,     // "Insinöörit"
    Factory,       // "Tehdas"
    Development,   // "Kehitys"
    Bank,          // "Pankki"
    Pool,          // "Formulavakio": also only in a race week
};
inline constexpr int kHeadquartersButtons = 12;

// All that a page or a dialog may ask of the window it lives in: the running game, the
// prompt, the week's chain of pages and the window's commands. Each subsystem registers its
// pages, dialogs and headquarters buttons here; none of them knows the window itself.
class ScreenHost {
  public:
    // --- The game -----------------------------------------------------------------------
    virtual World& world() = 0;
    virtual Random& rng() = 0;
    virtual const GamePaths& paths() const = 0;
    // Why the name pools could not be read at start-up, if they could not.
    virtual const std::optional<FileError>& poolError() const = 0;
    // Why no game can start or be loaded now (the pools could not be read).
    virtual Outcome startRefusal() const = 0;
    // Makes `started` the running game (a new game's world or a loaded one); the week begins
    // at manager 1's headquarters. The caller shows the page that comes next.
    virtual void startGame(World started) = 0;
    // Returns once the game's own writes into the save folder (the weekly history, the
    // season's archive, the yearly autosave, written in the background) are on the disk. A
    // page waits for them before it reads or writes the save folder itself.
    virtual void finishWrites() = 0;
    // The running game has just been saved into its slot or loaded from it: closing the
    // window asks nothing until the game changes again.
    virtual void markSaved() = 0;
    // Every question and notice goes through it.
    virtual Prompt& prompt() = 0;
    // The widget dialogs open over.
    virtual QWidget* dialogParent() = 0;

    // --- The week -----------------------------------------------------------------------
    // Shows the page of the week's current step (back from a management page).
    virtual void showCurrentStep() = 0;
    // The closing button of the page `page` was pressed: the week moves on, or, when that
    // page no longer shows the current step, the current step's page comes back.
    virtual void closeStep(const QString& page) = 0;
    // Whether a game runs and `page` is the page of the week's current step.
    virtual bool showsCurrentStep(const QString& page) const = 0;

    // --- Pages and dialogs --------------------------------------------------------------
    // Takes ownership; a name is registered once.
    virtual void addPage(const QString& name, Page* page) = 0;
    // A page built the first time it is shown or looked up, then kept for as long as the
    // program runs (its sliders and lists stay as the player left them).
    virtual void addPage(const QString& name, std::function<Page*()> build) = 0;
    virtual bool hasPage(const QString& name) const = 0;
    // The page registered as `name`, built now if it was not yet; nullptr for an unknown name.
    virtual Page* page(const QString& name) const = 0;
    // The name of the page on view; empty when the work area is empty.
    virtual QString currentPageName() const = 0;
    // Brings the page into view and runs its on-show step; false for an unknown name.
    virtual bool showPage(const QString& name) = 0;
    // Leaves the work area empty.
    virtual void hidePages() = 0;
    virtual void addDialog(const QString& name, Dialog* dialog) = 0;
    // A dialog built the first time it is opened or looked up.
    virtual void addDialog(const QString& name, std::function<Dialog*()> build) = 0;
    virtual bool openDialog(const QString& name) = 0;
    // What a headquarters button opens: a registered page, or any action.
    virtual void attachToHeadquarters(HeadquartersButton button, const QString& page) = 0;
    virtual void attachToHeadquarters(HeadquartersButton button, std::function<void()> action) = 0;

    // --- The window's commands ----------------------------------------------------------
    // "Tallenna peli", "Tilastot" and "Asetukset" together.
    virtual void setGameCommandsEnabled(bool on) = 0;
    virtual void setSaveEnabled(bool on) = 0;
    virtual void setStatisticsEnabled(bool on) = 0;
    // What "Uusi peli", "Tallenna peli", "Lataa peli" and "Tilastot" open.
    virtual void setNewGameHandler(std::function<void()> handler) = 0;
    virtual void setSaveHandler(std::function<void()> handler) = 0;
    virtual void setLoadHandler(std::function<void()> handler) = 0;
    virtual void setStatisticsHandler(std::function<void()> handler) = 0;

  protected:
    ~ScreenHost() = default;
};

}  // namespace kisapomo
