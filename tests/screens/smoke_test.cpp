/*
 * Opens the pages and dialogs the main window registers, first in Finnish and then in English,
 * each at two window sizes, and saves a picture of each. Failures to open are gathered by name, so
 * one bad page does not hide the rest. The later tests build QtPrompt's message boxes directly,
 * without a main window, and check their buttons and what the keys answer. Boxes are shown with
 * show() and not run with exec(), so nothing waits for a person.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

#include "economy/screens/accounts_page.h"
#include "english.h"
#include "screenshot.h"
#include "season/screens/new_game_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell_fixture.h"

namespace kisapomo {
namespace {

// Every page and dialog the window registers opens, in both languages, in the window as the
// game opens it and in the smallest window its layouts allow; a page or dialog registered but
// never seen open fails.
TEST_F(ShellTest, EveryPageAndDialogOpens) {
    for (const bool inEnglish : {false, true}) {
        std::optional<test::English> english;
        if (inEnglish) english.emplace();
        // A window of the language's own: a page takes its texts when it is first built.
        window_ = std::make_unique<MainWindow>(game_);
        // SetUp() prepared only the window it built itself, so this new one needs the same prompt,
        // quit handler and program folder. Without the handler, quits_ would stay 0 whatever the
        // window did.
        window_->setPrompt(&prompt_);
        window_->setQuitHandler([this] { ++quits_; });
        window_->setProgramFolder(programDir_.path());
        startUpQuietly();
        window_->show();
        const QSize full = window_->size();
        // These names guard the loops below: with an empty pageNames() they would open nothing and
        // still pass. The check on dialogNames() does the same for dialogs.
        for (const char* page :
             {IntroPage::kName, NewGamePage::kName, HeadquartersPage::kName, AccountsPage::kName})
            EXPECT_TRUE(window_->pageNames().contains(page)) << page;
        ASSERT_FALSE(window_->dialogNames().isEmpty());
        // Both sizes are worked out before the first resize, so the smallest one is the hint of
        // the window as it stood after start-up.
        for (const QSize size : {full, window_->minimumSizeHint()}) {
            window_->resize(size);
            const QString suffix = QString(inEnglish ? "_en" : "_fi") +
                                   (size == full ? QString() : QString("_smallest"));
            SCOPED_TRACE((suffix).toStdString());
            QStringList unopened;
            for (const QString& name : window_->pageNames()) {
                SCOPED_TRACE(name.toStdString());
                // A true result from showPage() is not enough: the named page must also be the
                // current one and really visible.
                if (!window_->showPage(name) || window_->currentPage() != window_->page(name) ||
                    !window_->page(name)->isVisible()) {
                    unopened << name;
                    continue;
                }
                // Every list of the game copies with Ctrl+C and "Kopioi".
                for (const QAbstractItemView* list :
                     window_->page(name)->findChildren<QAbstractItemView*>()) {
                    // Other item views, such as the popup list of a combo box, are passed over.
                    if (qobject_cast<const QTableWidget*>(list) ||
                        qobject_cast<const QTreeWidget*>(list)) {
                        EXPECT_TRUE(list->findChild<QAction*>("copyAction"))
                            << list->objectName().toStdString();
                    }
                }
                saveScreenshot(*window_, "page_" + name + suffix);
            }
            for (const QString& name : window_->dialogNames()) {
                SCOPED_TRACE(name.toStdString());
                Dialog* dialog = window_->openDialog(name) ? window_->dialog(name) : nullptr;
                if (!dialog || !dialog->isVisible()) {
                    unopened << name;
                    continue;
                }
                // Window-modal blocks only the parent window, and openDialog() has already
                // returned here, so the loop can go on to close the dialog itself.
                EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
                saveScreenshot(*dialog, "dialog_" + name + suffix);
                dialog->reject();
                EXPECT_FALSE(dialog->isVisible());
            }
            EXPECT_TRUE(unopened.isEmpty())
                << "registered but never opened: " << unopened.join(", ").toStdString();
        }
        // startUpQuietly() cleared the start-up notices, so an entry here would come from opening
        // a page or dialog, which must neither ask nor tell anything.
        EXPECT_TRUE(prompt_.log().empty());
        // The window must go before the language does: english ends with this round, while window_
        // is a member and would outlive it.
        window_.reset();
    }
    EXPECT_EQ(quits_, 0);
}

TEST(QtPrompt, BoxesCarryTheTitleTextAndFinnishButtons) {
    struct Case {
        const char* what;
        std::unique_ptr<QMessageBox> box;
        std::vector<QString> buttons;
    };
    Case cases[] = {
        {"confirm", QtPrompt::confirmBox(nullptr, "Varmistus", "Oletko varma?"), {"Kyllä", "Ei"}},
        {"inform", QtPrompt::informBox(nullptr, "Info", "Tiedosto puuttuu."), {"OK"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> texts;
        for (QAbstractButton* b : c.box->buttons())
            texts.push_back(b->text());
        // Only the set of texts counts, not the order in which the box lists its buttons, so both
        // sides are sorted.
        std::sort(texts.begin(), texts.end());
        std::sort(c.buttons.begin(), c.buttons.end());
        EXPECT_EQ(texts, c.buttons);
        EXPECT_FALSE(c.box->windowTitle().isEmpty());
        c.box->show();
        saveScreenshot(*c.box, QString("prompt_") + c.what);
    }
    // "Kyllä" is the answer confirm() takes as yes; Escape answers "Ei".
    const QMessageBox& question = *cases[0].box;
    for (QAbstractButton* b : question.buttons())
        EXPECT_EQ(question.buttonRole(b),
                  b->text() == "Kyllä" ? QMessageBox::YesRole : QMessageBox::NoRole);
    EXPECT_EQ(question.escapeButton()->text(), "Ei");
}

// Return presses the default answer, Escape answers "Ei": a question that cannot be taken
// back has "Ei" as its default, so that no key ends the program or a contract by accident.
TEST(QtPrompt, ADestructiveQuestionAnswersEiToReturnAndEscape) {
    using Answer = Prompt::DefaultAnswer;
    // Key_Return is the main key and Key_Enter the one on the keypad. The Escape rows have both
    // presets, as the default must not change what Escape answers.
    const struct {
        Answer preset;
        Qt::Key key;
        const char* answer;
    } cases[] = {
        {Answer::Yes, Qt::Key_Return, "Kyllä"}, {Answer::Yes, Qt::Key_Escape, "Ei"},
        {Answer::No, Qt::Key_Return, "Ei"},     {Answer::No, Qt::Key_Enter, "Ei"},
        {Answer::No, Qt::Key_Escape, "Ei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SCOPED_TRACE(c.key);
        const auto box = QtPrompt::confirmBox(nullptr, "Varmistus", "Oletko varma?", c.preset);
        EXPECT_EQ(box->defaultButton()->text(), c.preset == Answer::Yes ? "Kyllä" : "Ei");
        EXPECT_EQ(box->escapeButton()->text(), "Ei");
        box->show();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        // The event goes straight to the box and is handled before sendEvent() returns, so the
        // clicked button can be read at once, with no event loop or keyboard focus.
        QCoreApplication::sendEvent(box.get(), &press);
        ASSERT_NE(box->clickedButton(), nullptr);
        EXPECT_EQ(box->clickedButton()->text(), c.answer);
        EXPECT_FALSE(box->isVisible());
    }
}

}  // namespace
}  // namespace kisapomo
