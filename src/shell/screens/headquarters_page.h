#pragma once

#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "economy/advice.h"
#include "stats/season_history.h"
#include "world/screens/page.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace kisapomo {

class ChartArea;

// The headquarters: the current manager's team at a glance (money, motivation, the race
// drivers' points, the next race, the car and driver levels, the red warnings) and the buttons
// to every management screen. Everything it shows comes from headquartersView().
class HeadquartersPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "headquarters";

    // The buttons that lead to other screens.
    using Button = HeadquartersButton;
    static constexpr int kButtonCount = kHeadquartersButtons;

    // `history` gives the season week by week, for the small money chart.
    using History = std::function<const SeasonHistory&()>;
    HeadquartersPage(ScreenHost& screens, History history);
    void onShow() override;

    // Makes `button` hide the headquarters and show the page registered as `pageName`. That
    // page returns with host().showCurrentStep(), which shows and refreshes the
    // headquarters. A button stays disabled until something is attached to it.
    // Subsystems attach through ScreenHost::attachToHeadquarters.
    void attachPage(Button button, const QString& pageName);
    // The same with any action (a dialog, say); an empty function detaches.
    void attachAction(Button button, std::function<void()> action);

    QPushButton* button(Button button) const;
    QPushButton* nextWeekButton() const { return nextWeek_; }

  private:
    void refreshButtons();
    // "Neuvot": the week's advice of the current manager, each with a button to its page;
    // hidden when the manager has turned it off.
    void showAdvice();
    void placeAdvice(bool tallSide);
    // The focus starts on the first button of the page, never on "Seuraava viikko".
    void focusFirstButton();

    struct Link {
        QPushButton* button = nullptr;
        std::function<void()> action;
    };
    std::array<Link, kButtonCount> links_{};
    QPushButton* nextWeek_ = nullptr;
    bool poolEnabled_ = false;

    QLabel* title_ = nullptr;
    QLabel* money_ = nullptr;
    QLabel* motivation_ = nullptr;
    QGroupBox* drivers_ = nullptr;
    QLabel* driverNames_ = nullptr;
    QLabel* driverPoints_ = nullptr;
    QGroupBox* nextRaceBox_ = nullptr;
    QLabel* nextRace_ = nullptr;
    std::array<QLabel*, 11> levels_{};
    std::array<QLabel*, 7> reliabilities_{};
    QFrame* warningsFrame_ = nullptr;
    QLabel* warnings_ = nullptr;
    ChartArea* moneyChart_ = nullptr;
    QGroupBox* adviceBox_ = nullptr;
    QWidget* sideColumn_ = nullptr;
    QGridLayout* middle_ = nullptr;
    bool sideBesideAdvice_ = false;
    bool largeText_ = false;  // one column at the largest text sizes
    QScrollArea* adviceScroll_ = nullptr;
    std::vector<Advice> shownAdvice_;  // the list on the page, and the buttons it leads by
    std::vector<std::pair<QPushButton*, Button>> adviceButtons_;
    History history_;
};

}  // namespace kisapomo
