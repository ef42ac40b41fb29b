// The accounts, the bank and the save dialog of the English game: every text is English, the
// numbers are written with a full stop, and the saved files are the same as in Finnish.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <fstream>
#include <string>

#include "economy/accounts.h"
#include "economy/screens/accounts_page.h"
#include "economy/screens/bank_page.h"
#include "economy/screens/factory_page.h"
#include "economy/screens/organisation_page.h"
#include "english.h"
#include "game_fixture.h"
#include "pools/screens/pool_page.h"
#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "saves/screens/save_dialogs.h"
#include "screenshot.h"
#include "world/files.h"

namespace kisapomo {
namespace {

// Walks a one-manager game through the money pages and the save and load dialogs and compares what
// they show with English literals. Each test starts its own game: with 0 it goes on to the pages,
// with 2 it finds the save dialog already open. Notes and questions arrive through prompt_, so a
// test clears the log before the action it wants to read, and told() takes the single message that
// follows. The save tests also read or overwrite the files under root(), so that text on screen
// and text on disk are checked apart.
class EnglishMoneyTest : public GameShellTest {
  protected:
    World& world() { return game_.world; }
    Team& team() { return game_.world.team[game_.world.session.currentTeam]; }
    SaveDialog* saveDialog() const { return window_->dialogAs<SaveDialog>(SaveDialog::kName); }
    LoadDialog* loadDialog() const { return window_->dialogAs<LoadDialog>(LoadDialog::kName); }
    const std::filesystem::path& root() const { return game_.paths.saveRoot; }

    // The prompt's only message since it was cleared.
    QString told() const {
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        // The code therefore goes on after a failure, and an empty log gives an empty string
        // instead of reading back() of nothing.
        EXPECT_EQ(prompt_.log().size(), 1U);
        return prompt_.log().empty() ? QString() : prompt_.log().back().text;
    }

    // Installed before the window is built, so that its pages are built in English.
    test::English english_;
};

TEST_F(EnglishMoneyTest, TheWeeksAccountsReadInEnglish) {
    startOneManagerGame(0);
    team().swissLoan = 10;  // an interest line that is not zero
    team().oilYears = 0;    // and a contract line of nothing
    // The accounts are reached by playing: the new week opens on the test week, and ending the
    // tests moves the flow to its accounts step.
    headquarters()->nextWeekButton()->click();
    onPage<QPushButton>("testWeek", "endTestsButton")->click();
    ASSERT_EQ(game_.flow.step(), WeekStep::Accounts);
    ASSERT_TRUE(onView(AccountsPage::kName));

    EXPECT_EQ(onPage<QLabel>(AccountsPage::kName, "titleLabel")->text(),
              "This week's income and expenses:");
    auto* table = onPage<QTableWidget>(AccountsPage::kName, "accountsTable");
    const WeeklyAccounts& accounts = game_.flow.accounts();
    // Three rows are not account lines, the "Income" heading in row 0 and the "Total" in the last
    // row among them.
    ASSERT_EQ(table->rowCount(), static_cast<int>(accounts.lines.size()) + 3);
    EXPECT_EQ(table->item(0, 0)->text(), "Income");
    EXPECT_EQ(table->item(1, 0)->text(), "Sponsor income");
    EXPECT_EQ(table->item(table->rowCount() - 1, 0)->text(), "Total");
    // Every line has its English name, and its figures are written the English way. The
    // lines keep their Finnish names for the code that reads them.
    for (const AccountLine& line : accounts.lines) {
        SCOPED_TRACE(line.label);
        const QString shown = toQt(shownLabel(line));
        // A label that came back in Finnish fails here; so would a line whose name is the same in
        // both languages, if one were added.
        EXPECT_NE(shown, toQt(line.label));
        EXPECT_FALSE(line.millions.find(',') != std::string::npos) << line.millions;
        EXPECT_FALSE(table->findItems(shown, Qt::MatchExactly).isEmpty());
    }
    EXPECT_FALSE(table->findItems("Interest:", Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(table->findItems("Testing:", Qt::MatchExactly).isEmpty());
    // Exactly one match is demanded before oils[0] is used; its row leads to the figure in column
    // 2, which must read 0.00 and not be left blank.
    const QList<QTableWidgetItem*> oils = table->findItems("Fuel and oil:", Qt::MatchExactly);
    ASSERT_EQ(oils.size(), 1);
    EXPECT_EQ(table->item(oils[0]->row(), 2)->text(), "0.00");
    saveScreenshot(*window_, "en_accounts");
}

TEST_F(EnglishMoneyTest, TheBankAndItsNotesReadInEnglish) {
    startOneManagerGame(0);
    // Held in euros, while the loans and typed sums are in millions. The half million lets the
    // transfer below show both the rounding down to 4 M€ and the grouping of 4,500,000.
    team().money = 4.5e6;
    ASSERT_TRUE(window_->showPage(BankPage::kName));
    const char* kPage = BankPage::kName;
    EXPECT_EQ(onPage<QLabel>(kPage, "titleLabel")->text(), "Bank");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "swissFrame")->title(), "Ultra-conservative Swiss bank");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "mafiaFrame")->title(), "Eastern Mafia");
    EXPECT_EQ(onPage<QLabel>(kPage, "swissLimitLabel")->text(), "/50 million euros");
    EXPECT_EQ(onPage<QPushButton>(kPage, "swissBorrowButton")->text(), "Borrow money");
    EXPECT_EQ(onPage<QPushButton>(kPage, "backButton")->text(), "Back");

    // The notes are whole English sentences, their parts in the English order.
    const struct {
        const char* lender;
        const char* typed;
        const char* button;
        const char* note;
    } cases[] = {
        {"swiss", "12.5", "BorrowButton",
         "You asked to borrow 12.5 M€. The Swiss bank lent 12 M€ because it only lends whole "
         "millions."},
        {"swiss", "100", "BorrowButton",
         "You asked to borrow 100 M€. The Swiss bank lent 38 M€ because its limit is 50 M€ and "
         "12 M€ was already on loan."},
        {"mafia", "-3", "BorrowButton", "The amount cannot be negative, so nothing was done."},
        {"swiss", "70.5", "RepayButton",
         "You asked to repay 70.5 M€. 50 M€ of the loan was repaid because the loan was only "
         "50 M€."},
    };
    // The order matters, as each case starts from the loan the last one left. 12.5 lends 12; 100
    // then lends 50 - 12 = 38; -3 changes nothing; 70.5 repays the 50 owed. In all 12 + 38 - 50 =
    // 0, so the team is back at 4,500,000 € when the transfer note names its money.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt_.clear();
        const QString lender = c.lender;
        onPage<QLineEdit>(kPage, lender + "AmountBox")->setText(c.typed);
        onPage<QPushButton>(kPage, lender + c.button)->click();
        EXPECT_EQ(told(), QString::fromUtf8(c.note));
        // told() only records a failure, so this stops the test before entry 0 of an empty log is
        // read.
        ASSERT_FALSE(prompt_.log().empty());
        EXPECT_EQ(prompt_.log()[0].title, "Info");
    }
    // The transfer names the team where English puts it; the money is grouped the English way.
    prompt_.clear();
    // No target is chosen, so the money goes to the first in the list, team[1], and without a
    // question. Of the 100 M€ asked for, 4.5 M€ is at hand and 4 whole millions move.
    onPage<QLineEdit>(kPage, "sumBox")->setText("100");
    onPage<QPushButton>(kPage, "transferButton")->click();
    EXPECT_EQ(told(), "You asked to transfer 100 M€. 4 M€ was transferred to " +
                          toQt(world().team[1].name) +
                          " because you only have 4,500,000 € and money is transferred in whole "
                          "millions only.");
    prompt_.clear();
    // Half a million rounds down to no whole million, so the note gives this reason and not the
    // balance.
    onPage<QLineEdit>(kPage, "sumBox")->setText("0.5");
    onPage<QPushButton>(kPage, "transferButton")->click();
    EXPECT_EQ(told(),
              "You asked to transfer 0.5 M€. Nothing was transferred because money is "
              "transferred in whole millions only.");
    // Money for another team is asked about first, in English.
    prompt_.clear();
    // List index 1 is team[2], as the list counts from 0 and the teams from 1. No answer is
    // queued, so the log holds the question alone.
    onPage<QComboBox>(kPage, "targetList")->setCurrentIndex(1);
    onPage<QLineEdit>(kPage, "sumBox")->setText("2");
    onPage<QPushButton>(kPage, "transferButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);  // unanswered: "No"
    EXPECT_EQ(prompt_.log()[0].title, "Confirm");
    EXPECT_EQ(prompt_.log()[0].text, "Are you sure you want to transfer 2 M€ to " +
                                         toQt(world().team[2].name) +
                                         "? A transfer cannot be undone.");
    saveScreenshot(*window_, "en_bank");
}

// The factory, the organisation's tabs and the pool, in English, for the eye.
TEST_F(EnglishMoneyTest, TheFactoryTheOrganisationAndThePoolReadInEnglish) {
    startOneManagerGame(0);
    const struct {
        const char* page;
        const char* title;
    } pages[] = {{FactoryPage::kName, "Factory"},
                 {OrganisationPage::kName, "Organisation"},
                 {PoolPage::kName, "Formula Pools"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // showPage() goes straight to the page, with no headquarters button or way back in
        // between.
        ASSERT_TRUE(window_->showPage(p.page));
        EXPECT_EQ(onPage<QLabel>(p.page, "titleLabel")->text(), p.title);
        saveScreenshot(*window_, QString("en_") + p.page);
    }
    // The pool shows whole millions with the rest cut off, so 4.5e6 would read 4 M€.
    EXPECT_EQ(onPage<QLabel>(PoolPage::kName, "moneyLabel")->text(),
              "Money available: " +
                  QString::number(static_cast<long long>(static_cast<double>(team().money) / 1e6)) +
                  " M€.");
    ASSERT_TRUE(window_->showPage(OrganisationPage::kName));
    auto* tabs = onPage<QTabWidget>(OrganisationPage::kName, "organisationTabs");
    const char* const titles[] = {"Income and expenses", "Workforce", "Testing", "Gadgets",
                                  "Fair play"};
    // The count is asserted first because the loop uses it to index the five titles.
    ASSERT_EQ(tabs->count(), 5);
    for (int t = 0; t < tabs->count(); ++t) {
        EXPECT_EQ(tabs->tabText(t), titles[t]);
        tabs->setCurrentIndex(t);
        saveScreenshot(*window_, QString("en_organisation_%1").arg(t));
    }
}

TEST_F(EnglishMoneyTest, TheSaveDialogReadsInEnglishAndTheFilesStayTheSame) {
    startOneManagerGame(2);
    SaveDialog* dialog = saveDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Save game");
    EXPECT_EQ(dialog->actionButton()->text(), "Save");
    EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
    EXPECT_EQ(dialog->descriptionText(), "EMPTY");
    EXPECT_EQ(dialog->findChild<QLabel*>("reasonLabel")->text(),
              "Choose the slot your new game will be saved in from now on.");
    saveScreenshot(*dialog, "en_dialog_save_new_game");
    dialog->chooseSlot(3);
    dialog->actionButton()->click();
    ASSERT_FALSE(dialog->isVisible());

    // Reopened so that slot 3 is described from what was just saved; the same slot is chosen
    // again.
    window_->openDialog(SaveDialog::kName);
    dialog->chooseSlot(3);
    const QString description = dialog->descriptionText();
    for (const char* line : {"Players: 1", "Manager: Testaaja", "Season: 2001", "Week: 1",
                             "Last season's position: 3", "Teams: "})
        EXPECT_TRUE(description.contains(line)) << line << "\n" << description.toStdString();
    saveScreenshot(*dialog, "en_dialog_save_occupied");
    prompt_.clear();
    // Answering no leaves the first save in place for the comparison below, and the dialog is then
    // closed by hand.
    prompt_.answer(false);
    dialog->actionButton()->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Save");
    EXPECT_EQ(prompt_.log()[0].text, "This slot is already in use. Do you want to save over it?");
    dialog->reject();

    // The files the English game wrote are the ones the Finnish game writes.
    std::string info, data;
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "info.444", info));
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "savedata.444", data));
    std::string error;
    // The files were read while English was installed. The same world is now written again in
    // Finnish and must match byte for byte; a translated word or a number with another decimal
    // sign in either file would show here.
    ASSERT_TRUE(installTranslations(Language::Finnish, error)) << error;
    EXPECT_EQ(info, writeInfoFile(game_.world));
    EXPECT_EQ(data, writeSaveDataFile(game_.world));
    ASSERT_TRUE(installTranslations(Language::English, error)) << error;
}

// A damaged save is told in English, naming its files, and the items in the file's own
// sections.
TEST_F(EnglishMoneyTest, ADamagedSaveIsToldInEnglish) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(5);
    saveDialog()->actionButton()->click();
    const std::filesystem::path folder = slotFolder(root(), 5);
    // Only this file is replaced, by one quoted item, and the slot's others stay. The stream is a
    // temporary, so it is flushed and closed at the end of the statement, before the dialog reads
    // the slot.
    std::ofstream(folder / "savedata.444", std::ios::trunc) << "\"rikki\"";

    window_->openDialog(LoadDialog::kName);
    loadDialog()->chooseSlot(5);
    EXPECT_EQ(loadDialog()->descriptionText(), "The save was cut short or is damaged.");
    saveScreenshot(*loadDialog(), "en_dialog_load_damaged");
    prompt_.clear();
    loadDialog()->actionButton()->click();
    EXPECT_EQ(told(),
              "The save in save slot 5 could not be loaded. The save was cut short or is "
              "damaged: the file \"save5/savedata.444\" is not from the same save as the "
              "slot's other files. If you copied the save here yourself, copy all of its "
              "files from the same save into an empty save slot.");
    ASSERT_FALSE(prompt_.log().empty());
    EXPECT_EQ(prompt_.log()[0].title, "Load game");

    // Without the mark the file itself is read, and the item it breaks off at is named.
    std::filesystem::remove(folder / "pari.444");
    prompt_.clear();
    loadDialog()->actionButton()->click();
    // The file holds one item, so reading breaks off when the second is asked for: item 2.
    EXPECT_EQ(told(),
              "The save in save slot 5 could not be loaded. The file "
              "\"save5/savedata.444\" is damaged at item 2: expected a text (section A, "
              "track 1), but the file ended too soon.");
    loadDialog()->reject();
}

}  // namespace
}  // namespace kisapomo
