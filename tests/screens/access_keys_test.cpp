#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "game_fixture.h"
#include "saves/screens/save_dialogs.h"

namespace kisapomo {
namespace {

using Button = HeadquartersPage::Button;

// The letter after the '&' of a caption: the key that goes with Alt.
Qt::Key accessKey(const QString& caption) {
    const qsizetype at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.size()) return Qt::Key_unknown;
    return static_cast<Qt::Key>(QKeySequence(caption.mid(at + 1, 1))[0].key());
}

class AccessKeysTest : public GameShellTest {
  protected:
    // An access key presses its button the way a click looks: down, and up a moment later,
    // so what it does comes after the key by that moment.
    bool waitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 50 && !done(); ++i)
            QTest::qWait(20);
        return done();
    }
    // A new game, its first save taken, and the window made the active one, as the desktop
    // does when the player clicks it: a window's access keys work only while it has the
    // keyboard and no dialog of it is open.
    void startAndActivate() {
        startOneManagerGame(0);
        auto* save = window_->dialogAs<SaveDialog>(SaveDialog::kName);
        ASSERT_TRUE(save && save->isVisible());
        save->actionButton()->click();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
};

// Alt and a button's letter on the headquarters do what a click on the button does, and
// Escape brings the headquarters back from the page it opened. A letter of a button that is
// switched off does nothing.
TEST_F(AccessKeysTest, AltAndALetterOpenAHeadquartersPageAndEscapeComesBack) {
    startAndActivate();
    HeadquartersPage* hq = headquarters();
    int opened = 0;
    for (const Button b : {Button::OtherTeams, Button::Organisation, Button::Drivers,
                           Button::Engines, Button::Factory, Button::Bank}) {
        QPushButton* button = hq->button(b);
        SCOPED_TRACE(button->text().toStdString());
        ASSERT_TRUE(button->isEnabled());
        const Qt::Key key = accessKey(button->text());
        ASSERT_NE(key, Qt::Key_unknown);
        QTest::keyClick(window_.get(), key, Qt::AltModifier);
        EXPECT_TRUE(waitUntil([&] { return !onView(HeadquartersPage::kName); }));
        if (!onView(HeadquartersPage::kName)) ++opened;
        QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(),
                        Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    EXPECT_EQ(opened, 6);

    // Off, its letter opens nothing.
    QPushButton* bank = hq->button(Button::Bank);
    const Qt::Key bankKey = accessKey(bank->text());
    hq->attachAction(Button::Bank, {});
    ASSERT_FALSE(bank->isEnabled());
    QTest::keyClick(window_.get(), bankKey, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
}

// Alt+V is "Seuraava viikko": the week moves on from the keyboard.
TEST_F(AccessKeysTest, AltVEndsTheWeek) {
    startAndActivate();
    const int week = game_.world.session.week;
    ASSERT_EQ(accessKey(headquarters()->nextWeekButton()->text()), Qt::Key_V);
    QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(waitUntil(
        [&] { return !onView(HeadquartersPage::kName) || game_.world.session.week != week; }));
}

}  // namespace
}  // namespace kisapomo
