#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "game_fixture.h"
#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "saves/screens/save_dialogs.h"
#include "screenshot.h"
#include "support/file_faults.h"
#include "world/files.h"

extern char** environ;

namespace kisapomo {
namespace {

class SaveDialogsTest : public GameShellTest {
  protected:
    SaveDialog* saveDialog() const { return window_->dialogAs<SaveDialog>(SaveDialog::kName); }
    LoadDialog* loadDialog() const { return window_->dialogAs<LoadDialog>(LoadDialog::kName); }
    const std::filesystem::path& root() const { return game_.paths.saveRoot; }
    void nextWeek() const { headquarters()->nextWeekButton()->click(); }
    // Plays a week through the pages back to the headquarters.
    void playWeek() {
        nextWeek();
        // The limit of 40 pages turns a week that never gets back to the headquarters into a
        // failed check below instead of an endless loop.
        for (int i = 0; i < 40 && !onView(HeadquartersPage::kName); ++i) {
            QPushButton* ok = nullptr;
            // Finds the button by its text, passing over hidden and disabled ones. If several
            // match, the last one found is pressed.
            for (auto* b : window_->currentPage()->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() &&
                    (b->text() == "OK" || b->text() == "Päätä testit" || b->text() == "Ei"))
                    ok = b;
            ASSERT_TRUE(ok) << "no closing button";
            ok->click();
        }
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
};

TEST_F(SaveDialogsTest, ANewGameIsGivenASlotBeforePlayBegins) {
    startOneManagerGame(2);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    SaveDialog* dialog = saveDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Tallenna peli");
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    EXPECT_EQ(dialog->chosenSlot(), 1);
    EXPECT_EQ(dialog->descriptionText(), "TYHJÄ");
    auto* reason = dialog->findChild<QLabel*>("reasonLabel");
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), "Uusi peli saa nyt paikan, johon se tallentuu jatkossa.");
    saveScreenshot(*dialog, "dialog_save_new_game");
    // Escape or the close button does not skip the first save.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Delivered at once, since the tests run no event loop. The reject() after it tries the same
    // refusal without a key.
    QCoreApplication::sendEvent(dialog, &escape);
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    // Another slot than the preset 1, so the checks below show that the choice is followed and not
    // the default.
    dialog->chooseSlot(3);
    dialog->actionButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game_.world.session.saveSlot, 3);
    EXPECT_TRUE(slotInUse(root(), 3));

    // The menu now saves into the same slot without asking.
    prompt_.clear();
    action("mnuSave")->trigger();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Tallenus");
    EXPECT_EQ(prompt_.log()[0].text, "Tallennus tehty onnistuneesti.");
}

TEST_F(SaveDialogsTest, AnOccupiedSlotIsOverwrittenOnlyOnYes) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(2);
    saveDialog()->actionButton()->click();
    std::string before;
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 2) / "savedata.444", before));
    // Changes the world, so the file must differ from "before" once the slot is really
    // overwritten. Without this week the last comparisons could not tell a new save from the old
    // one.
    playWeek();

    window_->openDialog(SaveDialog::kName);
    SaveDialog* dialog = saveDialog();
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());
    EXPECT_FALSE(dialog->findChild<QLabel*>("reasonLabel")->isVisible());
    dialog->chooseSlot(2);
    // Still week 1 although a week has been played since: the description tells of the save, not
    // of the running game.
    EXPECT_TRUE(dialog->descriptionText().contains("Viikko: 1"));
    saveScreenshot(*dialog, "dialog_save_occupied");
    prompt_.clear();
    // The first click is answered no and must leave the file byte for byte as it was; the second,
    // answered yes, must write the world as it is now.
    prompt_.answer(false);
    dialog->actionButton()->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Tallennus");
    EXPECT_EQ(prompt_.log()[0].text, "Tallennus on jo käytössä. Haluatko tallentaa päälle?");
    EXPECT_TRUE(dialog->isVisible());
    std::string after;
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 2) / "savedata.444", after));
    EXPECT_EQ(after, before);

    prompt_.answer(true);
    dialog->actionButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 2) / "savedata.444", after));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, writeSaveDataFile(game_.world));
}

// Another program plays in slot 1, which holds its save and the backup of the one before. The
// window neither loads the slot (nor offers its backup) nor saves into it (nor asks whether to
// overwrite it): it says which program has the slot, and its own game goes on as it was.
TEST_F(SaveDialogsTest, ASlotAnotherProgramHoldsIsNeitherLoadedNorSavedInto) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(2);
    saveDialog()->actionButton()->click();
    ASSERT_EQ(game_.world.session.saveSlot, 2);

    std::vector<std::string> args = {KISAPOMO_AUTOPLAY,
                                     "--data-dir",
                                     game_.paths.dataDir.string(),
                                     "--save-dir",
                                     root().string(),
                                     "--year",
                                     "2001",
                                     "--team",
                                     "5",
                                     "--seasons",
                                     "100000",
                                     "--save",
                                     "1"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t other = 0;
    ASSERT_EQ(posix_spawn(&other, KISAPOMO_AUTOPLAY, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    const std::string holder = "kisapomo-autoplay " + std::to_string(other) + "\n";
    bool ready = false;
    for (int i = 0; i < 1000 && !ready; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string said;
        ready = readWholeFile(slotFolder(root(), 1) / kSlotLockFile, said) && said == holder &&
                backupExists(root(), 1);
    }
    const std::string inUse =
        "Tallennuspaikka 1 on toisen ohjelman käytössä (kisapomo-autoplay, "
        "prosessi " +
        std::to_string(other) + "). Sulje se tai valitse toinen paikka.";
    const std::string before = writeSaveDataFile(game_.world);

    prompt_.clear();
    window_->openDialog(LoadDialog::kName);
    loadDialog()->chooseSlot(1);
    loadDialog()->actionButton()->click();
    const auto loadLog = prompt_.log();
    prompt_.clear();
    window_->openDialog(SaveDialog::kName);
    saveDialog()->chooseSlot(1);
    saveDialog()->actionButton()->click();
    const auto saveLog = prompt_.log();
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);

    ASSERT_TRUE(ready);
    ASSERT_EQ(loadLog.size(), 1U);
    EXPECT_EQ(loadLog[0].title, "Lataa peli");
    EXPECT_EQ(loadLog[0].text.toStdString(),
              "Tallennuspaikan 1 tallennusta ei voitu ladata. " + inUse);
    ASSERT_EQ(saveLog.size(), 1U);
    EXPECT_EQ(saveLog[0].title, "Tallennus");
    EXPECT_EQ(saveLog[0].text.toStdString(),
              "Pelin tallennus paikkaan 1 epäonnistui. " + inUse + " Mitään ei tallennettu.");
    EXPECT_EQ(game_.world.session.saveSlot, 2);
    EXPECT_EQ(writeSaveDataFile(game_.world), before);
    saveDialog()->reject();
}

// Every file of a slot's folder and its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(entry.path(), bytes)) << entry.path();
        files[entry.path().filename().string()] = bytes;
    }
    return files;
}

// Return twice right after "Aloita peli", as a hurried player presses it: the first presses
// "Tallenna", the second answers whatever was asked by its default. Slot 1 holds another game.
TEST_F(SaveDialogsTest, ReturnTwiceAfterANewGameSavesIntoAFreeSlot) {
    startOneManagerGame(2);
    saveDialog()->actionButton()->click();  // the first game into slot 1
    ASSERT_EQ(game_.world.session.saveSlot, 1);
    game_.flow.finishWrites();
    const auto slot1 = folderContents(slotFolder(root(), 1));
    ASSERT_TRUE(slot1.count("savedata.444"));

    auto returnTwice = [this] {
        prompt_.clear();
        prompt_.answer(true);  // "Haluatko varmasti lopettaa nykyisen pelin?"
        startOneManagerGame(0, 0, "Kiireinen");
        ASSERT_TRUE(saveDialog()->isVisible());
        for (int i = 0; i < 2; ++i) {
            prompt_.answerDefault();  // Return on a question, should one be asked
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : static_cast<QWidget*>(saveDialog()), Qt::Key_Return);
        }
    };
    returnTwice();
    game_.flow.finishWrites();
    EXPECT_EQ(folderContents(slotFolder(root(), 1)), slot1);
    EXPECT_FALSE(saveDialog()->isVisible());
    EXPECT_EQ(game_.world.session.saveSlot, 2);
    World saved;
    ASSERT_FALSE(loadGame(root(), 2, false, game_.world, saved));
    EXPECT_EQ(saved.team[saved.session.currentTeam].bossName, "Kiireinen");
    for (const auto& entry : prompt_.log())
        EXPECT_NE(entry.text, "Tallennus on jo käytössä. Haluatko tallentaa päälle?");

    // With every slot in use the dialog opens on slot 1; the overwrite question is asked as
    // a destructive one, and its default "Ei" leaves slot 1 as it was and the dialog open.
    for (int slot = 2; slot <= kSaveSlots; ++slot)
        std::filesystem::copy(slotFolder(root(), 1), slotFolder(root(), slot),
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    returnTwice();
    game_.flow.finishWrites();
    EXPECT_EQ(saveDialog()->chosenSlot(), 1);
    EXPECT_EQ(folderContents(slotFolder(root(), 1)), slot1);
    EXPECT_TRUE(saveDialog()->isVisible());
    EXPECT_EQ(game_.world.session.saveSlot, kUnsavedSlot);
    bool asked = false;
    for (const auto& entry : prompt_.log())
        if (entry.text == "Tallennus on jo käytössä. Haluatko tallentaa päälle?") {
            asked = true;
            EXPECT_TRUE(entry.defaultNo);
        }
    EXPECT_TRUE(asked);
}

TEST_F(SaveDialogsTest, LoadingReplacesTheRunningGame) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(4);
    saveDialog()->actionButton()->click();
    const std::string saved = writeSaveDataFile(game_.world);
    playWeek();
    ASSERT_EQ(game_.world.session.week, 2);

    action("mnuLoad")->trigger();
    LoadDialog* dialog = loadDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Lataa peli");
    // It opens on the game's own slot, not on the empty slot 1.
    EXPECT_EQ(dialog->chosenSlot(), 4);
    EXPECT_TRUE(dialog->actionButton()->isEnabled());
    EXPECT_TRUE(dialog->descriptionText().startsWith("Pelaajia: 1\nManageri: Testaaja\n"));
    saveScreenshot(*dialog, "dialog_load");
    dialog->actionButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game_.world.session.week, 1);
    EXPECT_EQ(game_.world.session.saveSlot, 4);
    EXPECT_EQ(writeSaveDataFile(game_.world), saved);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_TRUE(enabled("mnuSave"));
}

// F3 and Return, the habit of a hand that wants its game back as it was saved: the dialog
// stands on the running game's slot, whatever slot was looked at last time, so Return never
// brings in another game. With no game to stand on it opens on slot 1.
TEST_F(SaveDialogsTest, F3OpensOnTheRunningGamesSlot) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(1);
    saveDialog()->actionButton()->click();  // week 1 in slot 1
    playWeek();
    window_->openDialog(SaveDialog::kName);
    saveDialog()->chooseSlot(3);
    saveDialog()->actionButton()->click();  // the running game now lives in slot 3, at week 2
    ASSERT_EQ(game_.world.session.saveSlot, 3);
    playWeek();
    const std::string running = writeSaveDataFile(game_.world);

    action("mnuLoad")->trigger();  // F3
    LoadDialog* dialog = loadDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->chosenSlot(), 3);
    dialog->chooseSlot(1);  // looked at, then left
    dialog->reject();
    action("mnuLoad")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->chosenSlot(), 3);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game_.world.session.saveSlot, 3);
    EXPECT_EQ(game_.world.session.week, 2);  // slot 3 as it was saved, not slot 1's game
    EXPECT_NE(writeSaveDataFile(game_.world), running);

    // A game never saved stands on no slot: slot 1, as before any game.
    game_.world.session.saveSlot = kUnsavedSlot;
    window_->openDialog(LoadDialog::kName);
    EXPECT_EQ(dialog->chosenSlot(), 1);
    dialog->reject();
}

TEST_F(SaveDialogsTest, ADamagedSaveIsRefusedAndTheBackupOffered) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(5);
    saveDialog()->actionButton()->click();
    playWeek();
    action("mnuSave")->trigger();  // the first save is kept as the backup
    playWeek();
    std::ofstream(slotFolder(root(), 5) / "savedata.444", std::ios::trunc) << "\"rikki\"";
    const std::string running = writeSaveDataFile(game_.world);

    prompt_.clear();
    prompt_.answer(false);
    window_->openDialog(LoadDialog::kName);
    loadDialog()->chooseSlot(5);
    EXPECT_EQ(loadDialog()->descriptionText(),
              "Tallennus on jäänyt kesken tai vioittunut.\nVarmuuskopio on tallessa.");
    loadDialog()->actionButton()->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    // In the player's words: which save is damaged and what the backup holds.
    const QString question = prompt_.log()[0].text;
    EXPECT_TRUE(prompt_.log()[0].defaultNo);
    EXPECT_TRUE(question.startsWith("Tallennuspaikan 5 tallennus on vioittunut"))
        << question.toStdString();
    EXPECT_TRUE(question.contains("manageri Testaaja, talli " + toQt(game_.world.team[3].name) +
                                  ", kausi 2001, viikko 1."))
        << question.toStdString();
    EXPECT_TRUE(question.contains("Haluatko ladata sen?"));
    for (const char* file : {"pari.444", ".bak", "savedata.444", "info.444"})
        EXPECT_FALSE(question.contains(file)) << file;
    EXPECT_EQ(writeSaveDataFile(game_.world), running);  // nothing changed

    prompt_.answer(true);
    loadDialog()->actionButton()->click();
    EXPECT_FALSE(loadDialog()->isVisible());
    EXPECT_EQ(game_.world.session.week, 1);  // the backup: the save made at the start
}

TEST_F(SaveDialogsTest, ASaveCutShortAfterItWasWrittenLoadsAndTheLoadSaysSo) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(6);
    saveDialog()->actionButton()->click();
    playWeek();
    const std::string saved = writeSaveDataFile(game_.world);
    // The week's autosave must be on disk first, or its renames would be the ones counted.
    game_.flow.finishWrites();
    {
        // The program stops right after savedata.444 is in place (the backup's three renames
        // come first).
        test::FileFaults kill("rename", 3);
        UseFileCalls use(kill);
        action("mnuSave")->trigger();
        game_.flow.finishWrites();
        ASSERT_TRUE(kill.stopped());
    }
    playWeek();
    ASSERT_EQ(game_.world.session.week, 3);

    prompt_.clear();
    window_->openDialog(LoadDialog::kName);
    loadDialog()->chooseSlot(6);
    EXPECT_TRUE(loadDialog()->descriptionText().contains("Viikko: 2"));
    loadDialog()->actionButton()->click();
    EXPECT_FALSE(loadDialog()->isVisible());
    EXPECT_EQ(game_.world.session.week, 2);
    EXPECT_EQ(writeSaveDataFile(game_.world), saved);
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Lataa peli");
    EXPECT_TRUE(prompt_.log()[0].text.contains("kirjoittaminen oli keskeytynyt"))
        << prompt_.log()[0].text.toStdString();
}

TEST_F(SaveDialogsTest, NothingLoadsWhileTheNamePoolsCouldNotBeRead) {
    startOneManagerGame(2);
    saveDialog()->chooseSlot(6);
    saveDialog()->actionButton()->click();
    action("mnuSave")->trigger();  // a backup exists too: it is not offered either
    playWeek();
    const std::string running = writeSaveDataFile(game_.world);
    // Set by hand while the files stay as they are, so the refusal comes from this error and not
    // from the save, which is whole.
    game_.poolError = FileError{"data/oljyt.444", 2, "teksti", "tiedosto päättyi kesken"};

    prompt_.clear();
    window_->openDialog(LoadDialog::kName);
    loadDialog()->chooseSlot(6);
    loadDialog()->actionButton()->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(prompt_.log()[0].text.toStdString(), game_.poolError->message());
    EXPECT_TRUE(loadDialog()->isVisible());
    EXPECT_EQ(game_.world.session.week, 2);
    // Compares the whole world, not just the week, to show that the refused load left no part of
    // itself behind.
    EXPECT_EQ(writeSaveDataFile(game_.world), running);
}

// Both slot dialogs keep their size: no maximise button, and the size is fixed once shown.
TEST_F(SaveDialogsTest, TheSlotDialogsCannotBeMaximised) {
    startOneManagerGame(0);
    // Gives the game the preset slot first, because the save dialog of a new game cannot be closed
    // without saving.
    saveDialog()->actionButton()->click();
    for (const char* name : {SaveDialog::kName, LoadDialog::kName}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(window_->openDialog(name));
        Dialog* dialog = window_->dialog(name);
        // The buttons are named to the window manager, maximise not among them; a dialog
        // that names none gets them all.
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Equal limits are what keep the window from being resized. They are read after
        // openDialog(), as the size is fixed only on showing.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        // Works for the save dialog too, now that the game has its slot.
        dialog->reject();
        EXPECT_FALSE(dialog->isVisible());
    }
}

}  // namespace
}  // namespace kisapomo
