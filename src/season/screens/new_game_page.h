#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "season/new_game.h"
#include "world/outcome.h"
#include "world/screens/page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace kisapomo {

// "Uuden pelin luonti": the first choices, the custom difficulty, each manager's name and
// team and a founded team's name, in frames that open one after another. Every OK is one
// operation of the core's NewGameSetup, which works on a world of its own: the running game
// stays as it is until "Aloita peli".
class NewGamePage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "newGame";

    explicit NewGamePage(ScreenHost& screens);
    // Keeps a setup under way; opens the first frame when there is none.
    void onShow() override;

    // "Uusi peli": asks first when a game is running ("Ei" changes nothing), then opens the
    // page at its first frame with a fresh setup; saving and the statistics wait for the new
    // game.
    void startFromMenu();
    // A fresh setup from the running world and every frame back as the page first opens.
    void reset();

    // Runs right after "Aloita peli" has made the new game the running one and shown the
    // headquarters: the game is given its save slot there.
    void setStartedHandler(std::function<void()> handler) { started_ = std::move(handler); }

    const NewGameSetup* setup() const { return setup_ ? &*setup_ : nullptr; }

  protected:
    // Return on a manager's team list confirms the manager, as his "OK" does.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct ManagerFrame {
        QGroupBox* frame = nullptr;
        QLineEdit* name = nullptr;
        QListWidget* teams = nullptr;
        QPushButton* ok = nullptr;
        QGroupBox* ownFrame = nullptr;
        QLineEdit* teamName = nullptr;
        QPushButton* ownOk = nullptr;
    };

    QGroupBox* buildBasics();
    QGroupBox* buildDifficulty();
    void buildManager(int m);

    void confirmBasics();
    void confirmDifficulty();
    void confirmManager(int m);
    void confirmOwnTeam(int m);
    void startGame();
    void showHelp();

    // Opens the frame the setup has reached.
    void openNextFrame();
    void openManager(int m);
    // Shows a refusal; true when there was one.
    bool refused(const Outcome& outcome);
    ManagerFrame& frameOf(int m) { return managers_[static_cast<std::size_t>(m - 1)]; }

    std::optional<NewGameSetup> setup_;
    std::function<void()> started_;

    QListWidget* players_ = nullptr;
    QListWidget* difficulty_ = nullptr;
    QListWidget* years_ = nullptr;
    // The shipped years and the players' worlds, as the year list shows them.
    std::vector<WorldChoice> worlds_;
    QPushButton* basicsOk_ = nullptr;

    QGroupBox* difficultyFrame_ = nullptr;
    QSlider* money_ = nullptr;
    QSlider* computer_ = nullptr;
    QSlider* luck_ = nullptr;
    QPushButton* difficultyOk_ = nullptr;
    QPushButton* help_ = nullptr;

    std::array<ManagerFrame, 2> managers_{};

    QLabel* closing_ = nullptr;
    QPushButton* start_ = nullptr;
};

}  // namespace kisapomo
