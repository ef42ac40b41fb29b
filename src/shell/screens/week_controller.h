#pragma once

#include <QString>

#include "shell/week_flow.h"

namespace kisapomo {

class MainWindow;

// The week's chain of screens in the window: which page shows which step of the core's
// WeekFlow, and what a step's closing button does. The pages hold no part of the chain; they
// only call closeStep().
class WeekController {
  public:
    explicit WeekController(MainWindow& window) : window_(window) {}

    // The page registered for a step (the one table in week_controller.cpp); empty when the
    // step has no page yet.
    static QString pageOf(WeekStep step);

    // Shows the page of the current step and sets "Tallenna peli" and "Tilastot" as the step
    // allows. A step without a page passes straight on, as the core's chain does.
    void showCurrentStep();

    // The closing button of the page `closing` was pressed: the core closes the step and the
    // page of the next step is shown (the same page again, refilled, when the next manager
    // sees it); then what the core had to tell (WeekFlow::takeNotices) is told. When the turn
    // passes to the other manager, the work area is emptied and "Vuoro vaihtuu" is told
    // before the next manager's page shows. A button of a
    // page that no longer shows the current step only brings the current step's page back.
    void closeStep(const QString& closing);
    void closeStep(WeekStep closing);
    // Whether a game runs and `page` shows the week's current step.
    bool showsCurrentStep(const QString& page) const;

    // "Tallenna peli" and "Tilastot" as the current step allows.
    void refreshCommands();

    // What the week could not do but did not stop for (an archive or an autosave that could
    // not be written), told once the next page is on view, and again whenever a write
    // finished in the background fails.
    void tellNotices();

  private:
    MainWindow& window_;
};

}  // namespace kisapomo
