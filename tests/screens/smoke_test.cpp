#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

#include "economy/screens/accounts_page.h"
#include "screenshot.h"
#include "season/screens/new_game_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell_fixture.h"

namespace kisapomo {
namespace {

TEST_F(ShellTest, EveryPageAndDialogOpens) {
    startUpQuietly();
    window_->show();
    for (const char* page :
         {IntroPage::kName, NewGamePage::kName, HeadquartersPage::kName, AccountsPage::kName})
        EXPECT_TRUE(window_->pageNames().contains(page)) << page;
    for (const QString& name : window_->pageNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(window_->showPage(name));
        EXPECT_EQ(window_->currentPage(), window_->page(name));
        // Every list of the game copies with Ctrl+C and "Kopioi".
        for (const QAbstractItemView* list :
             window_->page(name)->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<const QTableWidget*>(list) || qobject_cast<const QTreeWidget*>(list)) {
                EXPECT_TRUE(list->findChild<QAction*>("copyAction"))
                    << list->objectName().toStdString();
            }
        }
        saveScreenshot(*window_, "page_" + name);
    }
    ASSERT_FALSE(window_->dialogNames().isEmpty());
    for (const QString& name : window_->dialogNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(window_->openDialog(name));
        Dialog* dialog = window_->dialog(name);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        saveScreenshot(*dialog, "dialog_" + name);
        dialog->reject();
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_TRUE(prompt_.log().empty());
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
        QCoreApplication::sendEvent(box.get(), &press);
        ASSERT_NE(box->clickedButton(), nullptr);
        EXPECT_EQ(box->clickedButton()->text(), c.answer);
        EXPECT_FALSE(box->isVisible());
    }
}

}  // namespace
}  // namespace kisapomo
