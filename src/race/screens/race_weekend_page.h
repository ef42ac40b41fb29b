#pragma once

#include <array>

#include "race/screens/race_week.h"
#include "world/screens/page.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kisapomo {

class PageStack;

struct CommentaryView;
struct PressConferenceView;
struct SessionResultsView;

// The race weekend's screens on one page: whatever the weekend shows now (a session's
// results, a press conference or the commentary before the race). The page is shown again
// for every next screen of the weekend; its "OK" closes the current one.
class RaceWeekendPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "raceWeekend";

    RaceWeekendPage(ScreenHost& screens, RaceWeek week);
    void onShow() override;

    // The panel on view: results, press conference or commentary.
    QWidget* currentPanel() const;
    QWidget* resultsPanel() const { return results_; }
    QWidget* pressPanel() const { return press_; }
    QWidget* commentaryPanel() const { return commentary_; }
    QPushButton* okButton() const { return ok_; }

  private:
    RaceWeek week_;
    QWidget* buildResults();
    QWidget* buildPress();
    QWidget* buildCommentary();
    void showResults(const SessionResultsView& view);
    void showPress(const PressConferenceView& view);
    void showCommentary(const CommentaryView& view);

    PageStack* panels_ = nullptr;
    QWidget* results_ = nullptr;
    QWidget* press_ = nullptr;
    QWidget* commentary_ = nullptr;
    QPushButton* ok_ = nullptr;

    QLabel* title_ = nullptr;
    QLabel* introduction_ = nullptr;
    QTableWidget* table_ = nullptr;
    QFrame* fastestLap_ = nullptr;
    QLabel* fastestLapCaption_ = nullptr;
    QLabel* fastestLapDriver_ = nullptr;
    QLabel* fastestLapTime_ = nullptr;

    QLabel* question_ = nullptr;
    std::array<QLabel*, 3> answers_{};
    QLabel* closing_ = nullptr;

    QPlainTextEdit* commentaryText_ = nullptr;
};

}  // namespace kisapomo
