// Closing the window by its frame: a game in play that has changed since it was last saved
// asks first, as "Lopeta" does; nothing else asks.

#include <QPushButton>

#include "game_fixture.h"
#include "saves/screens/save_dialogs.h"

namespace kisapomo {
namespace {

constexpr const char* kQuestion =
    "Oletko varma että haluat poistua Kisapomon parista? Peli on muuttunut viimeisen "
    "tallennuksen jälkeen, eikä muutoksia tallenneta.";

class ClosingTest : public GameShellTest {
  protected:
    SaveDialog* saveDialog() const { return window_->dialogAs<SaveDialog>(SaveDialog::kName); }

    // Plays a week through the pages back to the headquarters.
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

    // Closes the window by its frame; true when it closed. `answer` is queued for a
    // question, should one be asked.
    bool closeAnswering(bool answer) {
        prompt_.clear();
        quits_ = 0;
        prompt_.answer(answer);
        const bool closed = window_->close();
        EXPECT_EQ(quits_, closed ? 1 : 0);
        EXPECT_NE(window_->isVisible(), closed);
        window_->show();  // the recorded quit ends nothing: the story goes on
        return closed;
    }
    bool asked() const {
        if (prompt_.log().empty()) return false;
        EXPECT_EQ(prompt_.log().size(), 1u);
        const ScriptedPrompt::Entry& entry = prompt_.log()[0];
        EXPECT_TRUE(entry.question);
        EXPECT_EQ(entry.title, "Varmistus");
        EXPECT_EQ(entry.text, kQuestion);
        EXPECT_TRUE(entry.defaultNo);  // Return or Escape keeps the window
        return true;
    }
};

TEST_F(ClosingTest, AGameChangedSinceItsSaveAsksAndEiKeepsTheWindow) {
    startOneManagerGame(1);
    saveDialog()->chooseSlot(3);
    saveDialog()->actionButton()->click();
    ASSERT_EQ(game_.world.session.saveSlot, 3);

    // Just saved: nothing to lose.
    EXPECT_TRUE(closeAnswering(false));
    EXPECT_FALSE(asked());

    // A week played: "Ei" keeps the window and the game as it is.
    playWeek();
    const int week = game_.world.session.week;
    EXPECT_FALSE(closeAnswering(false));
    EXPECT_TRUE(asked());
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week);
    EXPECT_TRUE(closeAnswering(true));
    EXPECT_TRUE(asked());
    // "Lopeta" (Ctrl+X) asks the very same question.
    prompt_.clear();
    quits_ = 0;
    prompt_.answer(false);
    action("mnuExit")->trigger();
    EXPECT_TRUE(asked());
    EXPECT_EQ(quits_, 0);

    // Saved from the menu: nothing asked again; a change on a management page asks.
    window_->setSaveHandler([this] { saveFromMenu(*window_); });
    action("mnuSave")->trigger();
    EXPECT_TRUE(closeAnswering(false));
    EXPECT_FALSE(asked());
    game_.world.team[game_.world.session.currentTeam].trucks += 1;
    EXPECT_FALSE(closeAnswering(false));
    EXPECT_TRUE(asked());

    // Loaded and not touched since: nothing asked.
    window_->openDialog(LoadDialog::kName);
    auto* load = window_->dialogAs<LoadDialog>(LoadDialog::kName);
    load->chooseSlot(3);
    load->actionButton()->click();
    ASSERT_FALSE(load->isVisible());
    EXPECT_TRUE(closeAnswering(false));
    EXPECT_FALSE(asked());
}

TEST_F(ClosingTest, ANewGameAsksUntilItIsSavedAndAGivenUpGameDoesNot) {
    // The intro, with no game: nothing asked.
    EXPECT_TRUE(closeAnswering(false));
    EXPECT_FALSE(asked());

    // A new game waiting for its first save has everything to lose.
    startOneManagerGame(0);
    ASSERT_TRUE(saveDialog()->isVisible());
    EXPECT_FALSE(closeAnswering(false));
    EXPECT_TRUE(asked());

    // Given up for a new one ("Haluatko varmasti lopettaa nykyisen pelin?" "Kyllä"): the
    // half-made new game asks nothing.
    saveDialog()->actionButton()->click();
    playWeek();
    prompt_.clear();
    prompt_.answer(true);
    action("mnuNewGame")->trigger();
    ASSERT_TRUE(onView(NewGamePage::kName));
    EXPECT_TRUE(closeAnswering(false));
    EXPECT_FALSE(asked());
}

}  // namespace
}  // namespace kisapomo
