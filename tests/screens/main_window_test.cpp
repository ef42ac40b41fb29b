/*
 * Checks the main window from the outside: tests trigger menu commands by object name or show
 * pages and dialogs by name, then look at what the window, its widgets and the game state became.
 * The ShellTest fixture holds what they share: the window, the game, a scripted prompt that logs
 * each notice or question in place of a message box, a count of requests to quit, and a program
 * folder for the readme file. Start-up has to run before commands and pages are exercised, either
 * directly, when its own effects are checked, or through the quiet variant. Reading a guide's
 * bytes is tested apart, on a memory buffer without a window.
 */
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>

#include <functional>

#include "screenshot.h"
#include "shell/screens/about_dialog.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/readme_dialog.h"
#include "shell_fixture.h"

namespace kisapomo {
namespace {

// Compares the whole bar with a table by position, so adding, removing or moving a command means
// changing the table in the same order. In Qt an ampersand in a caption marks the access key, and
// text() returns it with the ampersand, so a changed access key fails here too.
TEST_F(ShellTest, MenuBarCarriesCaptionsAccessKeysAndShortcuts) {
    struct Item {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    };
    struct TopLevel {
        const char* text;
        const char* name;  // a command directly on the bar; empty for a menu
        std::vector<Item> items;
    };
    const std::vector<TopLevel> bar = {
        {"&Tiedosto",
         "",
         {{"mnuNewGame", "&Uusi peli", QKeySequence(Qt::Key_F5)},
          {"mnuIntro", "&Intro", QKeySequence(Qt::Key_F4)},
          {"mnuSave", "&Tallenna peli", QKeySequence(Qt::Key_F2)},
          {"mnuLoad", "&Lataa peli", QKeySequence(Qt::Key_F3)},
          {"mnuWorlds", "&Maailmat", QKeySequence()},
          {"mnuExit", "Lop&eta", QKeySequence(Qt::CTRL | Qt::Key_X)}}},
        {"&Asetukset", "mnuSettings", {}},
        {"Tila&stot", "mnuStatics", {}},
        {"&Help",
         "",
         {{"mnuReadme", "Lue Readme.txt", QKeySequence(Qt::CTRL | Qt::Key_R)},
          {"mnuTietoja", "&Tietoja ohjelmasta", QKeySequence(Qt::Key_F1)}}},
    };

    const QList<QAction*> top = window_->menuBar()->actions();
    // The sizes are asserted, not just expected, because the loop indexes both lists with the same
    // i and would run past the end of the shorter one.
    ASSERT_EQ(top.size(), static_cast<qsizetype>(bar.size()));
    for (std::size_t i = 0; i < bar.size(); ++i) {
        SCOPED_TRACE(bar[i].text);
        QAction* entry = top[static_cast<qsizetype>(i)];
        EXPECT_EQ(entry->text(), QString(bar[i].text));
        // A non-empty name means an entry that is itself a command, such as "&Asetukset": it must
        // have no menu, and its item list is not looked at.
        if (*bar[i].name) {
            EXPECT_EQ(entry->objectName(), QString(bar[i].name));
            EXPECT_EQ(entry->menu(), nullptr);
            continue;
        }
        ASSERT_NE(entry->menu(), nullptr);
        const QList<QAction*> items = entry->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(bar[i].items.size()));
        for (std::size_t j = 0; j < bar[i].items.size(); ++j) {
            const Item& expected = bar[i].items[j];
            QAction* item = items[static_cast<qsizetype>(j)];
            EXPECT_EQ(item->objectName(), QString(expected.name));
            EXPECT_EQ(item->text(), QString(expected.text)) << expected.name;
            // An empty QKeySequence in the table is a check as well: "mnuWorlds" must have no
            // shortcut.
            EXPECT_EQ(item->shortcut(), expected.shortcut) << expected.name;
        }
    }
    window_->show();
    saveScreenshot(*window_, "main_window_empty");
    for (QAction* entry : top)
        if (QMenu* menu = entry->menu()) saveScreenshot(*menu, "menu_" + menu->objectName());
}

// Sets up a state as if a game were running, then expects start-up to undo it: the current team
// goes from 4 to 0 and the commands that need a game go off.
TEST_F(ShellTest, StartUpLeavesNoGameRunningAndShowsTheIntro) {
    // Whatever the world held before, start-up runs no game.
    game_.world.session.currentTeam = 4;
    // Save and statistics are off without a handler anyway. Attaching handlers and enabling the
    // game commands first means that only start-up can have turned them off.
    window_->setGameCommandsEnabled(true);
    window_->setSaveHandler([] {});
    window_->setStatisticsHandler([] {});
    window_->startUp();

    EXPECT_EQ(game_.world.session.currentTeam, 0);
    for (const char* off : {"mnuSave", "mnuStatics", "mnuSettings"})
        EXPECT_FALSE(action(off)->isEnabled()) << off;
    for (const char* on : {"mnuIntro", "mnuExit", "mnuReadme", "mnuTietoja"})
        EXPECT_TRUE(action(on)->isEnabled()) << on;
    ASSERT_NE(window_->currentPage(), nullptr);
    EXPECT_EQ(window_->currentPage(), window_->page(IntroPage::kName));

    // A second start-up creates nothing twice.
    const QStringList pages = window_->pageNames();
    // Comparing the names before and after catches a page registered a second time by the repeated
    // call.
    window_->startUp();
    EXPECT_EQ(window_->pageNames(), pages);
}

// Calls startUp() itself and not the quiet variant, since the notice it logs is what is checked.
// The text must be the pool error's own message, which names the data file, and it must be a plain
// notice with no question to answer.
TEST_F(ShellTest, AMissingDataFolderIsReportedAndTheProgramRuns) {
    window_->startUp();

    ASSERT_TRUE(game_.poolError.has_value());
    ASSERT_EQ(prompt_.log().size(), 1u);
    const ScriptedPrompt::Entry& notice = prompt_.log().front();
    EXPECT_FALSE(notice.question);
    EXPECT_EQ(notice.title, "Info");
    EXPECT_EQ(notice.text, toQt(game_.poolError->message()));
    EXPECT_TRUE(notice.text.contains("sponsori.444")) << notice.text.toStdString();

    // Nothing ended and the screens are there.
    EXPECT_EQ(quits_, 0);
    EXPECT_NE(window_->page(IntroPage::kName), nullptr);
    EXPECT_FALSE(window_->dialogNames().isEmpty());
}

// A command such as saving is enabled only when it has a handler and the game state allows it. The
// test varies one condition at a time: first the handlers with a game running, then the game state
// with all the handlers attached.
TEST_F(ShellTest, CommandsWaitForTheirHandlersAndFollowTheGameState) {
    startUpQuietly();
    struct Case {
        const char* name;
        std::function<void(MainWindow&, std::function<void()>)> attach;
    };
    // The lambdas give the differently named setters one signature, so a single loop can attach
    // and detach any of the handlers. An empty function, passed as {}, detaches.
    const Case cases[] = {
        {"mnuSave", [](MainWindow& w, auto h) { w.setSaveHandler(std::move(h)); }},
        {"mnuLoad", [](MainWindow& w, auto h) { w.setLoadHandler(std::move(h)); }},
        {"mnuStatics", [](MainWindow& w, auto h) { w.setStatisticsHandler(std::move(h)); }},
        // Last: a new game takes "Tilastot" away (see below).
        {"mnuNewGame", [](MainWindow& w, auto h) { w.setNewGameHandler(std::move(h)); }},
    };
    // With a game running, a command still waits for the screen it opens.
    window_->setGameCommandsEnabled(true);
    EXPECT_TRUE(action("mnuSettings")->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.attach(*window_, {});  // "Uusi peli" has its screen from start-up on
        EXPECT_FALSE(action(c.name)->isEnabled());
        int runs = 0;
        c.attach(*window_, [&runs] { ++runs; });
        // Triggering a disabled QAction does nothing, so this stops the round here and keeps a
        // disabled command from looking like a handler that was not called.
        ASSERT_TRUE(action(c.name)->isEnabled());
        action(c.name)->trigger();
        EXPECT_EQ(runs, 1);
        c.attach(*window_, {});
        EXPECT_FALSE(action(c.name)->isEnabled());
    }

    // The loop above left every command without a handler. Empty-bodied ones are attached again so
    // that what is off below is off because of the game state.
    for (const Case& c : cases)
        c.attach(*window_, [] {});
    window_->setGameCommandsEnabled(false);
    for (const char* off : {"mnuSave", "mnuStatics", "mnuSettings"})
        EXPECT_FALSE(action(off)->isEnabled()) << off;
    // Starting or loading a game must stay possible when none is running, so these two depend on
    // their handlers alone.
    EXPECT_TRUE(action("mnuNewGame")->isEnabled());
    EXPECT_TRUE(action("mnuLoad")->isEnabled());

    // The headquarters turns these two on one at a time.
    window_->setSaveEnabled(true);
    window_->setStatisticsEnabled(true);
    EXPECT_TRUE(action("mnuSave")->isEnabled());
    EXPECT_TRUE(action("mnuStatics")->isEnabled());
    EXPECT_FALSE(action("mnuSettings")->isEnabled());

    // "Uusi peli" leaves the commands to its handler, which asks first: a "Ei" keeps them.
    bool staticsWhileSettingUp = false;
    // The handler runs inside trigger(), so the flag records the state during the command and the
    // checks after it the state once it has returned. Both must be unchanged, as this handler
    // touches no command.
    window_->setNewGameHandler([&] { staticsWhileSettingUp = action("mnuStatics")->isEnabled(); });
    action("mnuNewGame")->trigger();
    EXPECT_TRUE(staticsWhileSettingUp);
    EXPECT_TRUE(action("mnuStatics")->isEnabled());
    EXPECT_TRUE(action("mnuSave")->isEnabled());
}

// Runs the same command with both answers. The log and the quit count are reset each round, so the
// one entry and the 0 or 1 belong to that round alone.
TEST_F(ShellTest, ExitAsksAndOnlyYesEnds) {
    startUpQuietly();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Kyllä" : "Ei");
        prompt_.clear();
        quits_ = 0;
        // The answer is queued before the trigger because the question is asked and answered
        // within it.
        prompt_.answer(yes);
        action("mnuExit")->trigger();
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_TRUE(prompt_.log()[0].question);
        EXPECT_EQ(prompt_.log()[0].title, "Varmistus");
        EXPECT_EQ(prompt_.log()[0].text, "Oletko varma että haluat poistua Kisapomon parista?");
        EXPECT_TRUE(prompt_.log()[0].defaultNo);  // Return or Escape keeps the program running
        EXPECT_EQ(quits_, yes ? 1 : 0);
    }
}

// Unlike the exit command, closing the window's frame asks nothing: close() is accepted and quits
// exactly once.
TEST_F(ShellTest, ClosingByTheFrameEndsWithoutAQuestion) {
    startUpQuietly();
    window_->show();
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(prompt_.log().empty());
}

// Takes one viewer through a readable, a missing and an unreadable file. In the failing rounds the
// dialog object still exists but stays hidden, and a notice naming the file appears instead.
TEST_F(ShellTest, ReadmeOpensInTheGamesOwnViewer) {
    startUpQuietly();
    window_->show();
    const QString path = programDir_.filePath("readme.txt");
    const QByteArray guide =
        "KISAPOMO - PELAAJAN OPAS\r\n========================\r\n\r\n"
        "Tervetuloa formulatallin johtoon! Säästä rahaa.\r\n";
    struct Case {
        const char* what;
        bool fileThere;
        bool readable;
        const char* notice;  // part of the notice, empty when the viewer opens
    };
    const Case cases[] = {
        {"present", true, true, ""},
        {"missing", false, true, "ei löytynyt"},
        {"unreadable", true, false, "ei voitu lukea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt_.clear();
        // Each round starts without the file, so the content and permissions of the round before
        // cannot leak into it.
        QFile::remove(path);
        if (c.fileThere) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(guide);
            file.close();
            if (!c.readable) file.setPermissions(QFileDevice::WriteOwner);
        }
        // Where reading is refused to no one (running as root), there is nothing to test.
        if (!c.readable && QFile(path).open(QIODevice::ReadOnly)) continue;

        action("mnuReadme")->trigger();

        auto* viewer = window_->dialogAs<ReadmeDialog>(ReadmeDialog::kName);
        ASSERT_NE(viewer, nullptr);
        if (*c.notice) {
            EXPECT_FALSE(viewer->isVisible());
            ASSERT_EQ(prompt_.log().size(), 1u);
            const ScriptedPrompt::Entry& notice = prompt_.log()[0];
            EXPECT_FALSE(notice.question);
            EXPECT_EQ(notice.title, "Info");
            EXPECT_TRUE(notice.text.contains(c.notice)) << notice.text.toStdString();
            EXPECT_TRUE(notice.text.contains("readme.txt"));
            continue;
        }
        EXPECT_TRUE(prompt_.log().empty());
        ASSERT_TRUE(viewer->isVisible());
        // Window modality blocks input to the main window, yet trigger() has already returned,
        // which lets the test inspect the open viewer and click its button.
        EXPECT_EQ(viewer->windowModality(), Qt::WindowModal);
        auto* text = viewer->findChild<QTextBrowser*>("readmeText");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        // The file's own text, its line ends read as plain ones.
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8(guide).remove(QChar(u'\r')));
        saveScreenshot(*viewer, "readme_viewer");
        viewer->findChild<QPushButton*>("closeButton")->click();
        EXPECT_FALSE(viewer->isVisible());
    }
    QFile::remove(path);
    EXPECT_EQ(quits_, 0);
}

// A guide of tens of megabytes opens at once with its first megabyte, up to a whole line, and
// the viewer says that the rest is not shown; a short guide opened after it is whole again.
TEST_F(ShellTest, AHugeGuideShowsItsBeginningAndSaysTheRestIsNotShown) {
    startUpQuietly();
    window_->show();
    const QString path = programDir_.filePath("readme.txt");
    const QByteArray line = "Rivi: säästä rahaa, palkkaa hyvä kuljettaja ja aja kovaa.\n";
    {
        // The inner scope destroys the QFile, which flushes and closes it before the size is read
        // and the viewer opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block;
        // Whole lines are added until the block reaches a megabyte. The line is 62 bytes in UTF-8,
        // so a block is 16913 lines or 1048606 bytes, and 67 blocks come to a little over 67 *
        // 1024 * 1024.
        while (block.size() < 1024 * 1024)
            block += line;
        for (int i = 0; i < 67; ++i)
            file.write(block);
    }
    ASSERT_GT(QFile(path).size(), 67 * 1024 * 1024);
    action("mnuReadme")->trigger();
    auto* viewer = window_->dialogAs<ReadmeDialog>(ReadmeDialog::kName);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_TRUE(prompt_.log().empty());
    auto* text = viewer->findChild<QTextBrowser*>("readmeText");
    auto* cut = viewer->findChild<QLabel*>("readmeCut");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->isVisible());
    EXPECT_TRUE(cut->text().contains("eikä loppua näytetä")) << cut->text().toStdString();
    const QByteArray shown = text->toPlainText().toUtf8();
    EXPECT_LE(shown.size(), ReadmeDialog::kMostShown);
    // Cutting back to a line end may drop less than one line, so the shown size lies within one
    // line's length below the limit.
    EXPECT_GT(shown.size(), ReadmeDialog::kMostShown - line.size());
    EXPECT_EQ(shown.size() % line.size(), 0);  // whole lines only
    EXPECT_TRUE(shown.startsWith(line));
    viewer->findChild<QPushButton*>("closeButton")->click();

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(line);
    }
    action("mnuReadme")->trigger();
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_FALSE(cut->isVisible());
    EXPECT_EQ(text->toPlainText().toUtf8(), line);
    viewer->findChild<QPushButton*>("closeButton")->click();
    QFile::remove(path);
}

// What is read of a guide: all of it up to the most shown, else up to its last whole line, or
// its last whole character when it has no line ends.
TEST(ReadmeGuideTest, AGuideIsReadUpToTheMostShownAndCutAtAWholeLineOrCharacter) {
    const qsizetype most = ReadmeDialog::kMostShown;
    struct Case {
        const char* what;
        QByteArray bytes;
        bool cut;
        qsizetype kept;  // bytes of the file kept
    };
    const QByteArray emoji = "\xF0\x9F\x8F\x81";  // a chequered flag, four bytes
    // Sizes are set around the limit. In "lines" the second line crosses it, so most - 10 letters
    // and their line end stay: most - 9 bytes. With "x" before two-byte characters, the limit
    // falls after a first byte, so one byte goes. With "xx" before four-byte ones, it falls two
    // bytes into a flag, so two go. These counts need a limit divisible by four.
    const Case cases[] = {
        {"exactly the most", QByteArray(most, 'a'), false, most},
        {"one byte more, no line end", QByteArray(most + 1, 'a'), true, most},
        {"lines", QByteArray(most - 10, 'a') + "\nbbbbbbbbbbbbbbbbbbbb\n", true, most - 9},
        {"a two-byte character across the end", "x" + QByteArray("\xC3\xA4").repeated(most / 2),
         true, most - 1},
        {"a two-byte character ending at the end", QByteArray("\xC3\xA4").repeated(most / 2 + 1),
         true, most},
        {"a four-byte character across the end", "xx" + emoji.repeated(most / 4 + 1), true,
         most - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const ReadmeDialog::Guide guide = ReadmeDialog::readGuide(buffer);
        EXPECT_EQ(guide.cut, c.cut);
        EXPECT_EQ(guide.text, QString::fromUtf8(c.bytes.left(c.kept)));
        // Decoding half a character yields the replacement character. The comparison above decodes
        // its expected text the same way, so a wrong kept value in the table could hide a split
        // character without this check.
        EXPECT_FALSE(guide.text.contains(QChar::ReplacementCharacter));
    }
}

// A page that counts its on-show steps.
class CountingPage : public Page {
  public:
    using Page::Page;
    void onShow() override { ++shown; }
    int shown = 0;
};

// Showing a page runs its on-show step each time, even when it is already the current page, so its
// content is filled afresh for the next manager.
TEST_F(ShellTest, PagesRefillEveryTimeTheyAreShown) {
    startUpQuietly();
    auto* counting = new CountingPage(*window_);
    window_->addPage("counting", counting);
    // A name is registered once; the second page is not taken.
    CountingPage second(*window_);
    window_->addPage("counting", &second);
    EXPECT_EQ(window_->page("counting"), counting);

    EXPECT_TRUE(window_->showPage("counting"));
    EXPECT_TRUE(window_->showPage("counting"));  // shown again as the next manager's page
    EXPECT_EQ(counting->shown, 2);
    EXPECT_EQ(window_->currentPage(), counting);

    window_->hidePages();
    EXPECT_EQ(window_->currentPage(), nullptr);
    EXPECT_FALSE(window_->showPage("no such page"));
    EXPECT_EQ(window_->currentPage(), nullptr);
    // The refused page was never shown under the shared name: both calls went to the first one.
    EXPECT_EQ(second.shown, 0);
}

// Start-up builds the intro only; every other page and dialog is built when first needed,
// once, and kept with what the player left on it.
TEST_F(ShellTest, PagesAndDialogsAreBuiltWhenFirstNeededAndKept) {
    startUpQuietly();
    // findChildren also finds derived classes at any depth, so it counts the pages that really
    // exist, whatever names are registered.
    EXPECT_EQ(window_->findChildren<Page*>().size(), 1);
    EXPECT_EQ(window_->findChildren<Dialog*>().size(), 0);
    EXPECT_TRUE(window_->hasPage(HeadquartersPage::kName));  // known, not built
    EXPECT_EQ(window_->findChildren<Page*>().size(), 1);

    int built = 0;
    // This form of addPage takes a function that makes the page instead of a finished page. The
    // counter shows when it is called: not at registration, and once over two showings.
    window_->addPage("counting", [&]() -> Page* {
        ++built;
        return new CountingPage(*window_);
    });
    EXPECT_EQ(built, 0);
    // A headquarters button attached before the headquarters exists still works once it does.
    bool opened = false;
    window_->attachToHeadquarters(HeadquartersButton::Bank, [&] { opened = true; });
    ASSERT_TRUE(window_->showPage("counting"));
    auto* counting = window_->pageAs<CountingPage>("counting");
    ASSERT_NE(counting, nullptr);
    // A dynamic property stands for what a player left on the page. It would be gone if the page
    // were rebuilt when shown again.
    counting->setProperty("left", "as it was");
    ASSERT_TRUE(window_->showPage(HeadquartersPage::kName));
    ASSERT_TRUE(window_->showPage("counting"));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(window_->page("counting"), counting);
    EXPECT_EQ(counting->property("left").toString(), "as it was");
    EXPECT_EQ(counting->shown, 2);

    auto* headquarters = window_->pageAs<HeadquartersPage>(HeadquartersPage::kName);
    ASSERT_NE(headquarters, nullptr);
    // A click on a disabled button does nothing, so the button must be enabled first for the click
    // to prove that the early handler reached it.
    ASSERT_TRUE(headquarters->button(HeadquartersButton::Bank)->isEnabled());
    headquarters->button(HeadquartersButton::Bank)->click();
    EXPECT_TRUE(opened);

    Dialog* about = window_->dialog(AboutDialog::kName);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(window_->dialog(AboutDialog::kName), about);
    EXPECT_EQ(window_->findChildren<Dialog*>().size(), 1);
}

TEST_F(ShellTest, IntroAndAboutCloseWithOk) {
    startUpQuietly();
    // Start-up already shows the intro. Hiding it first means that the page found below was
    // brought up by the menu command.
    window_->hidePages();
    action("mnuIntro")->trigger();
    Page* intro = window_->page(IntroPage::kName);
    ASSERT_EQ(window_->currentPage(), intro);
    auto* ok = intro->findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(window_->currentPage(), nullptr);

    action("mnuTietoja")->trigger();
    Dialog* about = window_->dialog(AboutDialog::kName);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "Kisapomo - Tekijätiimi");
    EXPECT_EQ(about->minimumSize(), about->maximumSize());  // fixed size
    about->findChild<QPushButton*>("okButton")->click();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(prompt_.log().empty());
}

}  // namespace
}  // namespace kisapomo
