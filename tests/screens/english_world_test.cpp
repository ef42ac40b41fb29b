/*
 * Checks the English texts that come from outside the ordinary pages: the prompt boxes with their
 * keys, the world's error messages and names, and the player's guide. The lifetime of a
 * test::English object is the switch: the texts are English while one exists and Finnish again
 * once it is gone, so each test limits it with a block, a local variable or an optional. The
 * prompt and world tests work without the game's window, while the two guide tests start it first.
 * Those take the expected guides from KISAPOMO_DATA_DIR; the dialog's own copies are put in
 * programDir_.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>

#include "english.h"
#include "screenshot.h"
#include "shell/screens/readme_dialog.h"
#include "shell_fixture.h"
#include "world/data_files.h"
#include "world/difficulty.h"
#include "world/files.h"
#include "world/random.h"
#include "world/settings.h"

namespace kisapomo {
namespace {

std::vector<QString> buttonTexts(const QMessageBox& box) {
    std::vector<QString> texts;
    for (QAbstractButton* b : box.buttons())
        texts.push_back(b->text());
    // QMessageBox orders its buttons by the platform's habit, so the captions are sorted to
    // compare alike everywhere: "No" before "Yes", "Ei" before "Kyllä".
    std::sort(texts.begin(), texts.end());
    return texts;
}

// In English the questions are answered "Yes" or "No" and the notices closed with "OK"; the
// keys answer as in Finnish, and the Finnish buttons are back once the English game ends.
TEST(EnglishPrompt, QuestionsAreAnsweredYesOrNo) {
    using Answer = Prompt::DefaultAnswer;
    {
        test::English english;
        // Return presses the preset button, while Escape means "No" whatever the preset is. So
        // just one of the four combinations, a preset "Yes" with Return, ends in "Yes".
        const struct {
            Answer preset;
            Qt::Key key;
            const char* answer;
            bool yes;
        } cases[] = {
            {Answer::Yes, Qt::Key_Return, "Yes", true},
            {Answer::Yes, Qt::Key_Escape, "No", false},
            {Answer::No, Qt::Key_Return, "No", false},
            {Answer::No, Qt::Key_Escape, "No", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.answer);
            SCOPED_TRACE(c.key);
            const auto box = QtPrompt::confirmBox(
                nullptr, "Confirmation", "Are you sure you want to leave Kisapomo?", c.preset);
            EXPECT_EQ(buttonTexts(*box), (std::vector<QString>{"No", "Yes"}));
            EXPECT_EQ(box->escapeButton()->text(), "No");
            // The box is shown without exec(), so the test goes on at once. It has to be visible,
            // because QDialog answers Return by clicking the default button only if that button is
            // visible.
            box->show();
            if (c.preset == Answer::Yes && c.key == Qt::Key_Return)
                saveScreenshot(*box, "en_prompt_confirm");
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            // sendEvent() delivers the key directly and returns when it has been handled, so the
            // box needs no keyboard focus. It does not take ownership, which is why the event can
            // live on the stack.
            QCoreApplication::sendEvent(box.get(), &press);
            // Null when the key pressed no button, so this is asserted before the button is used.
            ASSERT_NE(box->clickedButton(), nullptr);
            EXPECT_EQ(box->clickedButton()->text(), c.answer);
            // The role is checked besides the caption: a button could read "Yes" and still count
            // as a refusal.
            EXPECT_EQ(box->buttonRole(box->clickedButton()) == QMessageBox::YesRole, c.yes);
        }
        const auto notice =
            QtPrompt::informBox(nullptr, "Info", "The file \"data/data2001.444\" is missing.");
        EXPECT_EQ(buttonTexts(*notice), (std::vector<QString>{"OK"}));
        notice->show();
        saveScreenshot(*notice, "en_prompt_inform");
    }
    // The English object ended with the block above, so a box made now must have the Finnish
    // captions.
    const auto box = QtPrompt::confirmBox(nullptr, "Varmistus", "Oletko varma?");
    EXPECT_EQ(buttonTexts(*box), (std::vector<QString>{"Ei", "Kyllä"}));
}

// The world's own messages and names as the English game shows them: a data file that is
// missing or wrong, a disk's refusal, a difficulty, a Top 20 list and a pair of commentators. What
// the game keeps (the levels' own names) stays as it is.
TEST(EnglishWorld, DataErrorsAndNamesReadInEnglish) {
    test::English english;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path dir = folder.path().toStdString();
    World world;
    // The year picks the file: 2001 gives data2001.444, the name that the messages below quote.
    world.session.year = 2001;
    Random rng;

    // The folder is still empty, so this is the case of the missing file. The message says "data/"
    // although the file was looked for in a temporary folder.
    std::optional<FileError> error = readWorld(world, dir, rng);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "The file \"data/data2001.444\" is missing or cannot be opened.");

    // Items are counted from 1 across commas and line ends alike. In the last case 1 and 100 are
    // items 1 and 2, "Corvani" and "Aarni" are 3 and 4, and the file ends where item 5, the chief
    // designer, should follow.
    const struct {
        const char* content;
        const char* message;
    } files[] = {
        {"99\r\n",
         "The file \"data/data2001.444\" is damaged at item 1: expected a number of teams from "
         "1 to 13, but found 99."},
        {"\"Yksitoista\"\r\n",
         "The file \"data/data2001.444\" is damaged at item 1: expected a whole number "
         "(number of teams), but found the text \"Yksitoista\"."},
        {"1,100\r\n\"Corvani\",\"Aarni\"\r\n",
         "The file \"data/data2001.444\" is damaged at item 5: expected a text (team 1, chief "
         "designer), but the file ended too soon."},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.content);
        // Opening for output empties the file of the case before. The stream is a temporary, so
        // the file is written and closed at the end of this statement, before it is read; binary
        // mode keeps the "\r\n" as written on every platform.
        std::ofstream(dir / "data2001.444", std::ios::binary) << f.content;
        error = readWorld(world, dir, rng);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(), f.message);
    }

    EXPECT_EQ(fileErrorReason(ENOSPC), "the disk is full");
    EXPECT_EQ(fileErrorReason(ENOENT, false), "the file does not exist");
    EXPECT_EQ(TopTwenty::caption(kDriverRaces), "Most races, drivers");
    Difficulty normal;
    // No name is stored here: the difficulty is recognised by its three factors, which match those
    // of preset 1.
    normal.factor[1] = kDifficultyPresets[1].money;
    normal.factor[2] = kDifficultyPresets[1].computer;
    normal.factor[3] = kDifficultyPresets[1].luck;
    EXPECT_EQ(difficultyName(normal), "Normal");
    EXPECT_EQ(shownDifficultyName(kCustomDifficultyName), "Custom");
    // The preset keeps its Finnish name even now; the translation happens when a name is shown.
    EXPECT_STREQ(kDifficultyPresets[1].name, "Normaali");
    EXPECT_EQ(translate(commentatorPair(1).caption), "Aarni Ruutila and Eino Kaasumaa");
}

// The guide the "Readme" dialog shows: the English one in the English game, the Finnish one
// when there is no English guide or the game is in Finnish.
TEST_F(ShellTest, ReadmeShowsTheGuideOfTheGamesLanguage) {
    startUpQuietly();
    window_->show();
    const auto guide = [](const char* name) {
        QFile file(QString(KISAPOMO_DATA_DIR "/") + name);
        // EXPECT and not ASSERT, because ASSERT can stand only in a function that returns nothing.
        // A file that did not open gives an empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // The viewer's plain text has bare "\n" line ends, so the "\r" of the file would spoil the
        // comparison.
        return QString::fromUtf8(file.readAll()).remove(QChar(u'\r'));
    };
    const QString finnish = guide("readme.txt");
    const QString english = guide("readme-en.txt");
    ASSERT_TRUE(english.startsWith("KISAPOMO - THE PLAYER'S GUIDE"));
    const struct {
        const char* what;
        bool inEnglish;
        bool englishGuide;
        const QString& shown;
    } cases[] = {
        {"English game, both guides", true, true, english},
        {"English game, no English guide", true, false, finnish},
        {"Finnish game, both guides", false, true, finnish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy() does not overwrite, so the copies of the case before must go first. This
        // also makes sure that no English guide is left for the second case.
        QFile::remove(programDir_.filePath("readme.txt"));
        QFile::remove(programDir_.filePath("readme-en.txt"));
        ASSERT_TRUE(
            QFile::copy(KISAPOMO_DATA_DIR "/readme.txt", programDir_.filePath("readme.txt")));
        if (c.englishGuide) {
            ASSERT_TRUE(QFile::copy(KISAPOMO_DATA_DIR "/readme-en.txt",
                                    programDir_.filePath("readme-en.txt")));
        }
        // Stays empty for the Finnish game. It is destroyed at the end of each round, so every
        // case starts out in Finnish.
        std::optional<test::English> language;
        if (c.inEnglish) language.emplace();
        prompt_.clear();

        action("mnuReadme")->trigger();

        EXPECT_TRUE(prompt_.log().empty());
        auto* viewer = window_->dialogAs<ReadmeDialog>(ReadmeDialog::kName);
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->isVisible());
        auto* text = viewer->findChild<QTextBrowser*>("readmeText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), c.shown);
        // The English title names the guide, whichever file it is, not the Finnish file.
        if (c.inEnglish) {
            EXPECT_EQ(viewer->windowTitle(), "Kisapomo - Guide");
        }
        if (c.inEnglish && c.englishGuide) saveScreenshot(*viewer, "en_readme_viewer");
        // Closes the viewer, so that the next case has to open it again and cannot pass on a
        // window left standing.
        viewer->findChild<QPushButton*>("closeButton")->click();
        EXPECT_FALSE(viewer->isVisible());
    }
}

// Both guides tell every shortcut of the menus, Ctrl+C that copies the statistics' tables,
// and the statistics' career tab by the name the game gives it in the guide's language.
TEST_F(ShellTest, TheGuidesTellEveryShortcutAndTheCareerTab) {
    startUpQuietly();
    QStringList keys = {"Ctrl+C"};
    for (QAction* a : window_->findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) keys << a->shortcut().toString(QKeySequence::PortableText);
    // At least seven shortcuts must have been found besides Ctrl+C; otherwise the loop below could
    // pass with next to nothing to look for.
    ASSERT_GE(keys.size(), 8);
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "readme-en.txt" : "readme.txt");
        QFile file(QString(KISAPOMO_DATA_DIR "/") + (english ? "readme-en.txt" : "readme.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString guide = QString::fromUtf8(file.readAll());
        // The space after the key keeps a longer one from passing for it: "F12 " does not contain
        // "F1 ".
        for (const QString& key : keys)
            EXPECT_TRUE(guide.contains(key + " ")) << key.toStdString();
        std::optional<test::English> language;
        if (english) language.emplace();
        // "Ura" is both the key of the translation and the Finnish text, so without an English
        // object it comes back unchanged.
        const QString career = toQt(translate("Common", "Ura"));
        EXPECT_EQ(career, english ? "Career" : "Ura");
        EXPECT_TRUE(guide.contains(career + ":")) << career.toStdString();
    }
}

}  // namespace
}  // namespace kisapomo
