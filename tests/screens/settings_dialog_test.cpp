/*
 * Drives the settings dialog through its own widgets and checks where a choice ends up: in the
 * world's settings and managers, in the configuration file shared by language, text size and
 * theme, or in the application's palette. The fixture holds one dialog and opens it repeatedly, so
 * a typical test changes something, presses a button, then reads both the world and the reopened
 * dialog. The file and the palette outlast a single test, so tests that change them put the
 * defaults back at their end. Disk failures are made by putting other file calls in place for the
 * length of a scope. Tests without the fixture check the file's lines and the contrast of the
 * colours directly.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyleOptionButton>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <optional>

#include "english.h"
#include "saves/saved_game.h"
#include "screenshot.h"
#include "shell/screens/settings_dialog.h"
#include "shell_fixture.h"
#include "support/file_faults.h"
#include "world/difficulty.h"
#include "world/screens/language_setting.h"
#include "world/screens/theme.h"
#include "world/settings.h"

namespace kisapomo {
namespace {

// A running game with pair 1, commentary off and the normal difficulty; the dialog is opened
// from the menu as the player opens it.
class SettingsDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        startUpQuietly();
        window_->setGameCommandsEnabled(true);
        // The 0 only fills index 0; the three factors follow it.
        game_.world.difficulty.factor = {0, 0.85, 1.0, 1.0};
        // Pair 1 with commentary off is the starting point that the tests of cancelling and
        // choosing compare against, provider and commentators' names included.
        changeSettings(game_.world, 1, false);
        dialog_ = window_->dialogAs<SettingsDialog>(SettingsDialog::kName);
        // A fatal failure in SetUp keeps gtest from running the test body, so the helpers below
        // can use dialog_ without a null check.
        ASSERT_NE(dialog_, nullptr);
    }

    // Takes the menu's way in, so that whatever the window does on opening is part of each test.
    // It returns nothing because ASSERT_TRUE may stand only in a void function.
    void open() {
        action("mnuSettings")->trigger();
        ASSERT_TRUE(dialog_->isVisible());
    }
    // Finds the button by object name, pair1 to pair3. Those names are shared with the dialog: if
    // one changes there, findChild gives null here.
    QRadioButton* option(int pair) const {
        return dialog_->findChild<QRadioButton*>(QString("pair%1").arg(pair));
    }
    QString provider() const { return dialog_->findChild<QLabel*>("providerLabel")->text(); }
    QCheckBox* commentary() const { return dialog_->findChild<QCheckBox*>("commentaryBox"); }
    // The box for manager 2 is there in a one-manager game too, only hidden, so this finds it in
    // both cases.
    QCheckBox* advice(int manager) const {
        return dialog_->findChild<QCheckBox*>(QString("adviceBox%1").arg(manager));
    }
    // click() runs the connected slots before it returns, so the result can be checked on the next
    // line. It does nothing on a disabled button.
    void press(const char* button) const { dialog_->findChild<QPushButton*>(button)->click(); }

    // Fetched from the window by name and not deleted here. Closing only hides it, so pointers to
    // its child widgets hold from one opening to the next.
    SettingsDialog* dialog_ = nullptr;
};

TEST_F(SettingsDialogTest, ShowsTheSettingsOfTheGame) {
    struct Case {
        int pair;
        bool commentaryOn;
        Rows<double, 3> factor;
        const char* provider;
        const char* difficulty;
    };
    // The level's name is worked out from the three factors, as no case sets a level by name. So
    // 1.0, 0.85, 1.0 reads "Helppo", while 1.2, 1.0, 1.0 matches no level and reads "Mukautettu".
    const Case cases[] = {
        {1, false, {0, 1.0, 0.85, 1.0}, "Kierrosviesti", "Helppo"},
        {2, true, {0, 0.67, 1.0, 0.67}, "Varikkolehti", "Vaikea"},
        // The dialog names the channel, not the programme the broadcasts name.
        {3, true, {0, 0.5, 1.1, 0.5}, "Kurvikanava", "Extreme"},
        // Custom sliders that land on a level's factors show that level.
        {1,
         false,
         {0, sliderFactor(3), sliderFactor(4), sliderFactor(4)},
         "Kierrosviesti",
         "Normaali"},
        {2, false, {0, 1.2, 1.0, 1.0}, "Varikkolehti", "Mukautettu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The world is changed while the dialog is closed; opening it afterwards must pick up the
        // new values, though the dialog was built before them.
        changeSettings(game_.world, c.pair, c.commentaryOn);
        game_.world.difficulty.factor = c.factor;
        open();
        EXPECT_TRUE(option(c.pair)->isChecked());
        EXPECT_EQ(dialog_->selectedPair(), c.pair);
        EXPECT_EQ(provider(), c.provider);
        EXPECT_EQ(commentary()->isChecked(), c.commentaryOn);
        EXPECT_EQ(dialog_->findChild<QLabel*>("difficultyLabel")->text(), c.difficulty);
        // Closes without storing, so the next case starts from what it sets itself.
        press("cancelButton");
    }

    open();
    EXPECT_EQ(dialog_->windowTitle(), "Asetukset");
    EXPECT_TRUE(dialog_->isModal());
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());  // fixed size
    for (int p = 1; p <= kCommentatorPairs; ++p)
        EXPECT_EQ(option(p)->text(), toQt(commentatorPair(p).caption));
    // The loop above takes its expected texts from commentatorPair, so one caption is also spelled
    // out in full, its double space included.
    EXPECT_EQ(option(2)->text(), "Veli Lippola ja  Taisto Kurvinen");
    EXPECT_EQ(commentary()->text(), "Kisoista tulee selostukset");
    EXPECT_EQ(dialog_->findChild<QLabel*>("noteLabel")->text(),
              "Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa "
              "latauksen jälkeen.");
    saveScreenshot(*dialog_, "settings_dialog");
}

// The dialog fits the smallest window the game allows (1024 x 720, with room for the title
// bar) in both languages, with both managers' advice boxes and the longest names; each note
// stands in the frame whose settings it speaks of.
TEST_F(SettingsDialogTest, FitsTheSmallestWindowAndEachNoteSpeaksOfItsOwnFrame) {
    World& w = game_.world;
    w.session.managerCount = 2;
    // The name beside an advice box is reached through the manager's team to that team's bossName,
    // so both are set. W is among the widest letters, which makes twelve of them a hard case for
    // the width.
    for (int m : {1, 2}) {
        w.manager[m].team = m;
        w.team[m].bossName = "WWWWWWWWWWWW";
    }
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Finnish");
        // Filled on the English pass only. It is declared before the dialog is built and lives to
        // the end of the pass, so the dialog is built, shown and deleted within its lifetime.
        std::optional<test::English> language;
        if (english) language.emplace();
        auto* dialog = new SettingsDialog(*window_);  // built in the language of the test
        // This dialog is not opened through the menu, so onShow is called by hand, before it is
        // shown and measured.
        dialog->onShow();
        dialog->show();
        // Lets the pending show and layout events run; sizes read before that could be those of an
        // unfinished layout.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->findChild<QCheckBox*>("adviceBox2")->isVisible());
        const QSize size = dialog->frameGeometry().size();
        // The 32 pixels stand for the title bar, which the measured frame may lack in a test run.
        // The dialog itself may thus be 688 pixels high at most.
        EXPECT_LE(size.height() + 32, 720) << size.height();
        EXPECT_LE(size.width(), 1024) << size.width();
        auto* game = dialog->findChild<QWidget*>("gameFrame");
        auto* program = dialog->findChild<QWidget*>("languageFrame");
        ASSERT_TRUE(game && program);
        EXPECT_TRUE(game->isAncestorOf(dialog->findChild<QWidget*>("noteLabel")));
        EXPECT_TRUE(game->isAncestorOf(dialog->findChild<QWidget*>("commentaryBox")));
        EXPECT_TRUE(program->isAncestorOf(dialog->findChild<QWidget*>("languageNoteLabel")));
        EXPECT_FALSE(game->isAncestorOf(program));
        saveScreenshot(*dialog, english ? "en_settings_two_managers" : "settings_two_managers");
        dialog->reject();
        delete dialog;
    }
    // Read from the fixture's dialog, which was built in Finnish before the English pass, so the
    // Finnish text is expected here.
    EXPECT_EQ(dialog_->findChild<QLabel*>("languageNoteLabel")->text(),
              "Kieli on ohjelman oma asetus eikä kuulu tallennukseen. Se vaihtuu, kun peli "
              "käynnistetään uudelleen.");
}

// At every text size the dialog fits a screen of 1280 by 800 in both languages, its two
// columns and the longest names included.
TEST_F(SettingsDialogTest, FitsTheScreenAtEveryTextSize) {
    World& w = game_.world;
    w.session.managerCount = 2;
    for (int m : {1, 2}) {
        w.manager[m].team = m;
        w.team[m].bossName = "WWWWWWWWWWWW";
    }
    for (const int percent : {100, 125, 150, 200}) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(
                QString("%1 % %2").arg(percent).arg(english ? "English" : "Finnish").toStdString());
            // Set before the dialog is built, so that its widgets get their fonts and sizes at
            // this text size from the start.
            applyTextSize(percent);
            std::optional<test::English> language;
            if (english) language.emplace();
            auto* dialog = new SettingsDialog(*window_);
            dialog->onShow();
            dialog->show();
            QCoreApplication::processEvents();
            const QSize size = dialog->frameGeometry().size();
            // With 32 pixels set aside for the title bar, 768 are left for the dialog at every
            // text size.
            EXPECT_LE(size.height() + 32, 800) << size.height();
            EXPECT_LE(size.width(), 1280) << size.width();
            // Nothing in it squeezed below the height its text needs.
            for (QWidget* part : dialog->findChildren<QWidget*>()) {
                // Hidden parts, such as a page or box not in use, are given no room by the layout,
                // so their height says nothing.
                if (!part->isVisible()) continue;
                // Stays 0 for whatever is neither a label nor a button, and the check below then
                // passes for it.
                int needs = 0;
                // The height of a wrapped label depends on its width, so it is asked for at the
                // width the label really got; sizeHint would answer for a width of its own
                // choosing.
                if (auto* label = qobject_cast<QLabel*>(part))
                    needs = label->wordWrap() ? label->heightForWidth(label->width())
                                              : label->sizeHint().height();
                else if (qobject_cast<QAbstractButton*>(part))
                    needs = part->sizeHint().height();
                // One pixel is allowed for rounding: a part that needs 20 passes at 19 and fails
                // at 18.
                EXPECT_GE(part->height() + 1, needs)
                    << part->metaObject()->className() << " " << part->objectName().toStdString();
            }
            saveScreenshot(*dialog,
                           QString("settings_%1_%2").arg(percent).arg(english ? "en" : "fi"));
            dialog->reject();
            delete dialog;
        }
    }
    // The text size is not tied to the deleted dialogs, so it is put back for the tests that
    // follow.
    applyTextSize(100);
}

TEST_F(SettingsDialogTest, TheProviderFollowsTheChosenOption) {
    open();
    // The first entry is a filler, so that a pair's number is its index.
    const char* const expected[] = {"", "Kierrosviesti", "Varikkolehti", "Kurvikanava"};
    // Goes through all three pairs and ends on 3, not on the game's pair 1; a choice stored at the
    // click would therefore show in the checks below.
    for (int p : {3, 2, 1, 3}) {
        option(p)->click();
        EXPECT_EQ(provider(), expected[p]) << p;
    }
    // Choosing is not changing: the game still has pair 1.
    EXPECT_EQ(game_.world.settings.commentators, 1);
    EXPECT_EQ(game_.world.settings.newsProvider, "Kierrosviesti");
}

TEST_F(SettingsDialogTest, CancelAndTheFrameChangeNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the dialog
        // reaches them as the argument.
        void (*close)(SettingsDialog&);
    };
    const Case cases[] = {
        {"Peruuta", [](SettingsDialog& d) { d.findChild<QPushButton*>("cancelButton")->click(); }},
        {"frame", [](SettingsDialog& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Each of the three clicks moves away from the game's state: pair 1 to 3, commentary off
        // to on, advice on to off. If any of them leaked into the world, one of the checks below
        // would fail.
        option(3)->click();
        commentary()->click();
        advice(1)->click();
        c.close(*dialog_);
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(game_.world.settings.commentators, 1);
        EXPECT_FALSE(game_.world.settings.commentaryOn);
        EXPECT_EQ(game_.world.settings.newsProvider, "Kierrosviesti");
        // Storing a pair also stores its commentators' names: pair 1 has "Aarni" here, where pair
        // 3 would have put "Onni".
        EXPECT_EQ(game_.world.settings.commentatorName[1][1], "Aarni");
        EXPECT_TRUE(game_.world.manager[1].adviceOn);

        // Opened again, the dialog shows the game's settings, not the abandoned choice.
        open();
        EXPECT_TRUE(option(1)->isChecked());
        EXPECT_EQ(provider(), "Kierrosviesti");
        EXPECT_FALSE(commentary()->isChecked());
        press("cancelButton");
    }
}

TEST_F(SettingsDialogTest, ChangeStoresAndAppliesTheChoice) {
    open();
    option(3)->click();
    commentary()->click();
    press("changeButton");

    EXPECT_FALSE(dialog_->isVisible());
    // A reference into the world, not a copy, so the checks after the second change see the new
    // values.
    const Settings& s = game_.world.settings;
    EXPECT_EQ(s.commentators, 3);
    EXPECT_TRUE(s.commentaryOn);
    // For pair 3 the world's name and the dialog's differ: "Kisaruutu" is stored, while the label
    // of the reopened dialog reads "Kurvikanava".
    EXPECT_EQ(s.newsProvider, "Kisaruutu");
    EXPECT_EQ(s.commentatorName[1][1], "Onni");
    EXPECT_EQ(s.commentatorName[2][2], "Mutkala");

    open();
    EXPECT_TRUE(option(3)->isChecked());
    EXPECT_EQ(provider(), "Kurvikanava");
    // Changes commentary alone; the pair shown as checked must be stored again as 3 and not be
    // lost.
    commentary()->click();
    press("changeButton");
    EXPECT_EQ(s.commentators, 3);
    EXPECT_FALSE(s.commentaryOn);
    // Neither language nor text size was touched, so there is nothing to announce.
    EXPECT_TRUE(prompt_.log().empty());
}

// The week's advice is each manager's own choice: one box a manager, named in hot seat.
TEST_F(SettingsDialogTest, EachManagerTurnsTheWeeksAdviceOnAndOff) {
    World& w = game_.world;
    w.session.managerCount = 1;
    w.manager[1].team = 1;
    open();
    // With one manager the text carries no name; the name is added after a colon only when there
    // are two, as checked further down.
    EXPECT_EQ(advice(1)->text(), "Näytä päämajassa viikon neuvot");
    EXPECT_TRUE(advice(1)->isChecked());
    EXPECT_TRUE(advice(2)->isHidden());
    advice(1)->click();
    press("changeButton");
    EXPECT_FALSE(w.manager[1].adviceOn);
    EXPECT_TRUE(w.manager[2].adviceOn);  // no second manager: nothing to change

    // The same dialog goes from one manager to two, so the second box and both names must be
    // brought up to date when it opens, not when it is built.
    w.session.managerCount = 2;
    w.manager[2].team = 2;
    w.team[1].bossName = "Ensimmäinen";
    w.team[2].bossName = "Toinen";
    open();
    EXPECT_FALSE(advice(1)->isChecked());
    EXPECT_TRUE(advice(2)->isChecked());
    EXPECT_EQ(advice(1)->text(), "Näytä päämajassa viikon neuvot: Ensimmäinen");
    EXPECT_EQ(advice(2)->text(), "Näytä päämajassa viikon neuvot: Toinen");
    saveScreenshot(*dialog_, "settings_advice_two_managers");
    // The advice stands at off for manager 1 and on for manager 2. Clicking both swaps that to on
    // and off, so boxes stored to the wrong manager would be noticed.
    advice(1)->click();
    advice(2)->click();
    press("changeButton");
    EXPECT_TRUE(w.manager[1].adviceOn);
    EXPECT_FALSE(w.manager[2].adviceOn);
}

TEST_F(SettingsDialogTest, AGameWithNoPairChosenKeepsItUntilOneIsPicked) {
    // Fresh settings have pair number 0, which means that none is chosen.
    game_.world.settings = Settings{};
    open();
    EXPECT_EQ(dialog_->selectedPair(), 0);
    EXPECT_EQ(provider(), "");
    commentary()->click();
    // Pressing the button without a pair must keep 0 and still store the commentary choice.
    press("changeButton");
    EXPECT_EQ(game_.world.settings.commentators, 0);
    EXPECT_TRUE(game_.world.settings.commentaryOn);
    EXPECT_EQ(game_.world.settings.newsProvider, "");
}

TEST_F(SettingsDialogTest, QuestionMarkExplains) {
    open();
    press("helpButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Asetukset");
    EXPECT_EQ(prompt_.log()[0].text,
              "Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina 'Muuta "
              "asetuksia'.");
    // Help is only a side step: the dialog stays open and nothing is applied to the game.
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(game_.world.settings.commentators, 1);
}

// The language belongs to the program: it is kept outside the saved game, shown again at the
// next opening, and changing it says that it takes hold at the next start.
TEST_F(SettingsDialogTest, TheLanguageIsTheProgramsAndTakesHoldAtTheNextStart) {
    // The store functions return an error, or an empty optional on success, so ASSERT_FALSE here
    // means that the choice was written. It also gives the test a known start.
    ASSERT_FALSE(storeLanguageChoice(LanguageChoice::Desktop));
    // The whole saved game as text; comparing it again after the change shows that the language
    // has not slipped into it.
    const std::string saved = writeSaveDataFile(game_.world);
    open();
    // The numbers in the object names follow the choices: language0 is the desktop's, language1
    // Finnish and language2 English.
    auto* english = dialog_->findChild<QRadioButton*>("language2");
    ASSERT_TRUE(english);
    EXPECT_TRUE(dialog_->findChild<QRadioButton*>("language0")->isChecked());
    english->click();
    // Cleared just before the press, so that the count below covers only the messages of this
    // change.
    prompt_.clear();
    press("changeButton");
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].text, "Kieli vaihtuu, kun peli käynnistetään uudelleen.");
    EXPECT_EQ(writeSaveDataFile(game_.world), saved);

    open();
    EXPECT_TRUE(english->isChecked());
    prompt_.clear();
    press("changeButton");  // unchanged: nothing to say
    EXPECT_TRUE(prompt_.log().empty());
    ASSERT_FALSE(storeLanguageChoice(LanguageChoice::Desktop));
}

// Builds the path afresh from Qt's generic configuration folder instead of asking the game, so a
// change of place or name there makes the tests fail. Several tests delete the whole "Kisapomo"
// folder in it.
std::filesystem::path languageFile() {
    return std::filesystem::path(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   .toStdString()) /
           "Kisapomo" / "kisapomo.conf";
}

// Read as binary so that "\r\n" is compared as it stands. A missing file gives an empty text, the
// same as an empty file.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the folder first, because an ofstream does not create one. The stream is a temporary, so
// the content is flushed and the file closed before the function returns.
void writeLanguageFile(const std::string& content) {
    std::filesystem::create_directories(languageFile().parent_path());
    std::ofstream(languageFile(), std::ios::binary) << content;
}

// The choice is read from the file as earlier versions of the game wrote it, and written back
// with every other line of the file kept.
TEST(LanguageSetting, ReadsAndWritesTheOneLineOfTheFile) {
    struct Case {
        const char* before;
        LanguageChoice read;
        LanguageChoice stored;
        const char* after;
    };
    // Choosing the desktop's language removes the line instead of writing a value, as in the
    // second case. A new line goes directly under "[General]", above "width=3" in the third; where
    // that section is missing, as in the fourth, it is put at the head of the file. An unknown
    // value such as "sv" reads as the desktop's and is replaced by the next choice.
    const Case cases[] = {
        {"[General]\nlanguage=en\n", LanguageChoice::English, LanguageChoice::Finnish,
         "[General]\nlanguage=fi\n"},
        // A line is kept as it stands, its line end too.
        {"[General]\r\nlanguage = fi \r\n", LanguageChoice::Finnish, LanguageChoice::Desktop,
         "[General]\r\n"},
        // Another section's line of the same name is not the program's language.
        {"[General]\nwidth=3\n[Window]\nlanguage=en\n", LanguageChoice::Desktop,
         LanguageChoice::English, "[General]\nlanguage=en\nwidth=3\n[Window]\nlanguage=en\n"},
        {"[Window]\nx=1\n", LanguageChoice::Desktop, LanguageChoice::Finnish,
         "[General]\nlanguage=fi\n[Window]\nx=1\n"},
        {"[General]\nlanguage=sv\n", LanguageChoice::Desktop, LanguageChoice::English,
         "[General]\nlanguage=en\n"},
        {"", LanguageChoice::Desktop, LanguageChoice::English, "[General]\nlanguage=en\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        writeLanguageFile(c.before);
        EXPECT_EQ(storedLanguageChoice(), c.read);
        EXPECT_EQ(storeLanguageChoice(c.stored), std::nullopt);
        EXPECT_EQ(contentOf(languageFile()), c.after);
        EXPECT_EQ(storedLanguageChoice(), c.stored);
    }
    // Without a file the desktop's language is the choice, and choosing it writes nothing.
    std::filesystem::remove_all(languageFile().parent_path());
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::Desktop);
    EXPECT_EQ(storeLanguageChoice(LanguageChoice::Desktop), std::nullopt);
    // contentOf cannot tell a missing file from an empty one, so the file itself is looked for.
    EXPECT_FALSE(std::filesystem::exists(languageFile()));
}

// A choice that cannot be written is not shown as made: the file and the dialog keep the old
// one, the message says what went wrong, and the next "OK" tries again.
TEST_F(SettingsDialogTest, ALanguageThatCannotBeWrittenIsToldAndTriedAgain) {
    struct Case {
        int error;
        const char* reason;
    };
    for (const Case& c : {Case{ENOSPC, "levy on täynnä"}, Case{EACCES, "kirjoitusoikeus puuttuu"},
                          Case{EROFS, "levy on vain luettavissa"}}) {
        SCOPED_TRACE(c.reason);
        // Written while the disk still works, so that there is an old choice to be kept.
        ASSERT_FALSE(storeLanguageChoice(LanguageChoice::Finnish));
        const std::string before = contentOf(languageFile());
        const std::string failed =
            "Kielen valintaa ei voitu tallentaa, joten kieli pysyy "
            "ennallaan. Tiedostoa \"kisapomo.conf\" ei voitu kirjoittaa: " +
            std::string(c.reason) + ".";
        {
            test::FileFaults faults(test::FileFaults::Mode::FailFrom, 0, c.error);
            // Declared after faults and so destroyed before it: the replaced calls are taken out
            // of use while the object they lead to still exists.
            const UseFileCalls use(faults);
            // The second round matters: after a failure the reopened dialog must still have
            // Finnish checked, and choosing English must count as a change again instead of being
            // passed over as already made.
            for (int attempt = 1; attempt <= 2; ++attempt) {
                SCOPED_TRACE(attempt);
                open();
                EXPECT_TRUE(dialog_->findChild<QRadioButton*>("language1")->isChecked());
                dialog_->findChild<QRadioButton*>("language2")->click();
                prompt_.clear();
                press("changeButton");
                ASSERT_EQ(prompt_.log().size(), 1U);
                EXPECT_EQ(prompt_.log()[0].text, QString::fromStdString(failed));
                EXPECT_EQ(storedLanguageChoice(), LanguageChoice::Finnish);
                EXPECT_EQ(contentOf(languageFile()), before);
                // Shows that the replaced file calls were really reached, so the message comes
                // from an attempt to write.
                EXPECT_FALSE(faults.calls().empty());
            }
        }
        // The scope has ended and the disk works again; the same steps now succeed.
        open();
        EXPECT_TRUE(dialog_->findChild<QRadioButton*>("language1")->isChecked());
        dialog_->findChild<QRadioButton*>("language2")->click();
        prompt_.clear();
        press("changeButton");
        ASSERT_EQ(prompt_.log().size(), 1U);
        EXPECT_EQ(prompt_.log()[0].text, "Kieli vaihtuu, kun peli käynnistetään uudelleen.");
        EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    }
    ASSERT_FALSE(storeLanguageChoice(LanguageChoice::Desktop));
}

}  // namespace
}  // namespace kisapomo

namespace kisapomo {
namespace {

// The text size and the theme share the file with the language: each is its own line, the
// others stay, a value the game does not know reads as the default.
TEST(ViewSettings, TextSizeAndThemeAreLinesOfTheLanguageFile) {
    writeLanguageFile("[General]\nlanguage=en\n[Window]\nx=1\n");
    EXPECT_EQ(storedTextSize(), 100);
    EXPECT_EQ(storedThemeChoice(), ThemeChoice::Desktop);
    EXPECT_EQ(storeTextSize(150), std::nullopt);
    EXPECT_EQ(storeThemeChoice(ThemeChoice::Dark), std::nullopt);
    // Each new line goes directly under the section's header, so the one stored last stands first:
    // "textsize=150" went above "language=en", then "theme=dark" above both.
    EXPECT_EQ(contentOf(languageFile()),
              "[General]\ntheme=dark\ntextsize=150\nlanguage=en\n[Window]\nx=1\n");
    EXPECT_EQ(storedTextSize(), 150);
    EXPECT_EQ(storedThemeChoice(), ThemeChoice::Dark);
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);

    // Back to the defaults: their lines go.
    EXPECT_EQ(storeTextSize(100), std::nullopt);
    EXPECT_EQ(storeThemeChoice(ThemeChoice::Desktop), std::nullopt);
    EXPECT_EQ(contentOf(languageFile()), "[General]\nlanguage=en\n[Window]\nx=1\n");

    // A value counts only if the whole of it is known. 300 is a number but not a size on offer,
    // "125abc" is not read as 125, and "Dark" with a capital is not "dark"; all of them give the
    // defaults.
    const struct {
        const char* line;
        int size;
        ThemeChoice theme;
    } read[] = {
        {"textsize=200\ntheme=light\n", 200, ThemeChoice::Light},
        {"textsize=300\ntheme=purple\n", 100, ThemeChoice::Desktop},
        {"textsize=-5\ntheme=\n", 100, ThemeChoice::Desktop},
        {"textsize=125abc\ntheme=Dark\n", 100, ThemeChoice::Desktop},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.line);
        writeLanguageFile(std::string("[General]\n") + c.line);
        EXPECT_EQ(storedTextSize(), c.size);
        EXPECT_EQ(storedThemeChoice(), c.theme);
    }
    // A size the game does not offer is stored as the normal one.
    EXPECT_EQ(storeTextSize(175), std::nullopt);
    // 175 becomes 100, not one of its neighbours 150 and 200.
    EXPECT_EQ(storedTextSize(), 100);
    std::filesystem::remove_all(languageFile().parent_path());
}

// Every text colour of the game's own themes stands out from what it is written on by at
// least 4.5:1, the warnings and notes of the pages included.
TEST(Theme, EveryTextColourOfBothThemesIsReadable) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette p = dark ? darkPalette() : lightPalette();
        // Each text role is paired with the background role it is drawn on, since contrast can be
        // measured only between two colours.
        const struct {
            QPalette::ColorRole text, ground;
        } pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::Link, QPalette::Base},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
        };
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair.text);
            EXPECT_GE(contrastRatio(p.color(QPalette::Active, pair.text),
                                    p.color(QPalette::Active, pair.ground)),
                      4.5);
        }
        // Kept so that the end of the pass can check that going back to the desktop's theme
        // restores the very same palette.
        const QPalette before = QApplication::palette();
        // shade() takes no theme and answers for the one in force, so the theme must be put on
        // before the shades are measured.
        applyTheme(dark ? ThemeChoice::Dark : ThemeChoice::Light);
        EXPECT_EQ(darkColours(), dark);
        const QColor window = p.color(QPalette::Window);
        for (const Shade text : {Shade::Warning, Shade::Good, Shade::Note, Shade::Muted})
            EXPECT_GE(contrastRatio(shade(text), window), 4.5) << static_cast<int>(text);
        EXPECT_GE(contrastRatio(shade(Shade::Warning), shade(Shade::WarningBackground)), 4.5);
        EXPECT_GE(contrastRatio(p.color(QPalette::Text), shade(Shade::Panel)), 4.5);
        applyTheme(ThemeChoice::Desktop);
        EXPECT_EQ(QApplication::palette(), before);
    }
    // The measure itself: black on white is 21:1, a colour on itself 1:1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // The ratio is that of the two luminances with 0.05 added to each: 1.05 / 0.05 gives 21 for
    // black and white, and equal colours give 1 whatever they are.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
}

// An empty check box's square and a radio button's circle can be seen in both themes: some
// pixel of the mark stands out from the window by 3:1, greyed or not.
TEST(Theme, CheckBoxesAndRadioButtonsStandOutFromTheWindow) {
    for (const bool dark : {false, true}) {
        applyTheme(dark ? ThemeChoice::Dark : ThemeChoice::Light);
        const QColor window = QApplication::palette().color(QPalette::Window);
        // Built after the theme is applied, with no parent and never shown; grab() further down
        // draws them into an image.
        QCheckBox check("Valinta");
        QRadioButton radio("Vaihtoehto");
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(&check), static_cast<QAbstractButton*>(&radio)}) {
            for (const bool enabled : {true, false}) {
                SCOPED_TRACE(QString("%1 %2 %3")
                                 .arg(dark ? "dark" : "light", button->text(),
                                      enabled ? "enabled" : "disabled")
                                 .toStdString());
                button->setEnabled(enabled);
                // No layout ever sizes these buttons, so they are given the size they ask for
                // before being drawn.
                button->resize(button->sizeHint());
                const QImage image = button->grab().toImage();
                // Carries the button's state, rectangle and palette to the style, which then tells
                // where it draws the mark itself, apart from the caption.
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect mark = button->style()->subElementRect(
                    button == &check ? QStyle::SE_CheckBoxIndicator
                                     : QStyle::SE_RadioButtonIndicator,
                    &option, button);
                // With an empty rectangle the loops would not run, and the contrast would stay at
                // 1.0 for a reason that has nothing to do with colour.
                ASSERT_FALSE(mark.isEmpty());
                double best = 1.0;
                // The mark is in logical pixels and the image in device pixels: at a ratio of 2,
                // column 10 of the mark is read from column 20 of the image.
                const double scale = image.devicePixelRatio();
                // bottom() and right() of a QRect are the last pixels inside it, hence the "<=".
                for (int y = mark.top(); y <= mark.bottom(); ++y)
                    for (int x = mark.left(); x <= mark.right(); ++x)
                        best = std::max(
                            best, contrastRatio(image.pixelColor(int(x * scale), int(y * scale)),
                                                window));
                EXPECT_GE(best, 3.0);
            }
        }
    }
    applyTheme(ThemeChoice::Desktop);
}

// The theme takes hold as the dialog closes, themed style sheets and all; the text size is
// stored and said to come at the next start. Neither goes into the saved game.
TEST_F(SettingsDialogTest, TheThemeChangesAtOnceAndTheTextSizeAtTheNextStart) {
    const std::string saved = writeSaveDataFile(game_.world);
    // A label outside the dialog, to show that the change of theme also reaches style sheets set
    // elsewhere.
    QLabel themedLabel;
    setThemedStyleSheet(&themedLabel, "QLabel { color: @warning; }");
    open();
    auto* size = dialog_->findChild<QComboBox*>("textSizeBox");
    auto* theme = dialog_->findChild<QComboBox*>("themeBox");
    ASSERT_TRUE(size && theme);
    EXPECT_EQ(size->currentData().toInt(), 100);
    EXPECT_EQ(theme->currentData().toInt(), static_cast<int>(ThemeChoice::Desktop));
    // Entries are found by the value they carry, not by their place or text, so the lists can be
    // reordered or translated.
    size->setCurrentIndex(size->findData(200));
    theme->setCurrentIndex(theme->findData(static_cast<int>(ThemeChoice::Dark)));
    prompt_.clear();
    press("changeButton");
    EXPECT_EQ(storedTextSize(), 200);
    EXPECT_EQ(storedThemeChoice(), ThemeChoice::Dark);
    EXPECT_TRUE(darkColours());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              darkPalette().color(QPalette::Window));
    // The sheet was set before the change, so it must have been filled in again with the dark
    // theme's warning colour.
    EXPECT_TRUE(themedLabel.styleSheet().contains(shade(Shade::Warning).name()));
    // Of the two values in "@{...|...}" the first is for light colours and the second for dark;
    // the text around them stays, and they need not be colours, as "x|y" shows.
    EXPECT_EQ(themed("a @{#111111|#222222} b @{x|y}"), "a #222222 b y");
    // Only the text size has something to announce; the theme is already visible.
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].text, "Tekstin koko vaihtuu, kun peli käynnistetään uudelleen.");
    EXPECT_EQ(writeSaveDataFile(game_.world), saved);

    open();
    // The box shows the stored size, although it takes hold only at the next start.
    EXPECT_EQ(size->currentData().toInt(), 200);
    EXPECT_EQ(theme->currentData().toInt(), static_cast<int>(ThemeChoice::Dark));
    theme->setCurrentIndex(theme->findData(static_cast<int>(ThemeChoice::Desktop)));
    size->setCurrentIndex(size->findData(100));
    press("changeButton");
    EXPECT_FALSE(darkColours());
    EXPECT_TRUE(themedLabel.styleSheet().contains(shade(Shade::Warning).name()));
    EXPECT_FALSE(themedLabel.styleSheet().contains(QColor(0xff, 0x8f, 0x85).name()));
    EXPECT_EQ(themed("a @{#111111|#222222} b @{x|y}"), "a #111111 b x");
    std::filesystem::remove_all(languageFile().parent_path());
}

// A theme that cannot be stored is not put on: the window keeps its colours.
TEST_F(SettingsDialogTest, AThemeThatCannotBeWrittenLeavesTheColours) {
    const QPalette before = QApplication::palette();
    open();
    auto* theme = dialog_->findChild<QComboBox*>("themeBox");
    ASSERT_TRUE(theme);
    theme->setCurrentIndex(theme->findData(static_cast<int>(ThemeChoice::Dark)));
    prompt_.clear();
    {
        test::FileFaults faults(test::FileFaults::Mode::FailFrom, 0, ENOSPC);
        const UseFileCalls use(faults);
        // Only the press meets the failing disk; opening and choosing came before it, and the
        // checks after the scope read with the ordinary calls.
        press("changeButton");
    }
    EXPECT_EQ(storedThemeChoice(), ThemeChoice::Desktop);
    // Storing has to come before applying: the whole palette is compared, so a theme put on ahead
    // of the failed write would show here.
    EXPECT_EQ(QApplication::palette(), before);
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_TRUE(prompt_.log()[0].text.startsWith("Värien valintaa ei voitu tallentaa"))
        << prompt_.log()[0].text.toStdString();
}

}  // namespace
}  // namespace kisapomo
