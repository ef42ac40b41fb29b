#include <QAbstractButton>
#include <QMessageBox>

#include <algorithm>

#include "economy/screens/accounts_page.h"
#include "screenshot.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell_fixture.h"
#include "season/screens/new_game_page.h"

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

}  // namespace
}  // namespace kisapomo
