/*
 * Drives the world editor through its widgets, found by object name, as a user would: cells are
 * edited, rows copied and removed, worlds saved and opened again. Results are read from fault(),
 * the status line, the buttons and the list of worlds in a temporary folder. The page checks its
 * tables on each edit, so the tests read fault() straight after one. Questions are answered by the
 * scripted prompt, whose answer has to be set before the click that asks.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "game_fixture.h"
#include "screenshot.h"
#include "support/temp_folder.h"
#include "world/own_worlds.h"
#include "worldcsv/screens/world_editor_page.h"

namespace kisapomo {
namespace {

class WorldEditorPageTest : public GameShellTest {
  protected:
    // worldsRoot is set before the menu opens the page, so that the page lists the worlds of the
    // temporary folder and not those of the person running the test.
    void SetUp() override {
        GameShellTest::SetUp();
        game_.paths.worldsRoot = folder_.dir() / "worlds";
        action("mnuWorlds")->trigger();
        ASSERT_TRUE(onView(WorldEditorPage::kName));
    }
    template <class T>
    T* on(const QString& name) const {
        return onPage<T>(WorldEditorPage::kName, name);
    }
    WorldEditorPage* page() const {
        return window_->pageAs<WorldEditorPage>(WorldEditorPage::kName);
    }
    QTableWidget* table(const char* name) const { return on<QTableWidget>(name); }
    // Finds a column by its heading, so the tests do not depend on the order of the columns. Gives
    // -1 when no heading matches, which set() turns into a failure.
    static int column(const QTableWidget* t, const QString& name) {
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->horizontalHeaderItem(c)->text() == name) return c;
        return -1;
    }
    // Changing the item's text makes the table signal a change as typing does, and the page has
    // reacted by the time this returns. A failed assertion leaves only this helper, not the test
    // that called it.
    void set(const char* tableName, int row, const QString& columnName, const QString& text) {
        QTableWidget* t = table(tableName);
        const int c = column(t, columnName);
        ASSERT_GE(c, 0) << columnName.toStdString();
        t->item(row, c)->setText(text);
    }
    QString status() const { return on<QLabel>("worldStatus")->text(); }

    test::TempFolder folder_{"editor"};
};

TEST_F(WorldEditorPageTest, OpensOnTheNewestShippedYear) {
    auto* base = on<QComboBox>("worldBase");
    // Only the two shipped years are there, as the folder for own worlds is still empty. A saved
    // world comes after them, at index 2.
    ASSERT_EQ(base->count(), 2);
    EXPECT_EQ(base->currentText(), "2002");
    EXPECT_EQ(table("table_tallit")->rowCount(), 12);
    // Four drivers for each of the 12 teams, so rows 0 to 3 belong to the first team and row 4
    // starts the next.
    EXPECT_EQ(table("table_kuljettajat")->rowCount(), 48);
    EXPECT_EQ(table("table_radat")->rowCount(), 30);
    EXPECT_EQ(table("table_saannot")->rowCount(), 1);
    EXPECT_FALSE(page()->fault());
    EXPECT_TRUE(status().startsWith("Kunnossa"));
    EXPECT_TRUE(on<QPushButton>("saveWorldButton")->isEnabled());
    saveScreenshot(*window_, "world_editor");
}

// A value the game cannot take is shown at its cell and nothing can be saved until it is
// put right.
TEST_F(WorldEditorPageTest, FaultIsShownAtItsCellUntilPutRight) {
    const struct {
        const char* table;
        int row;
        const char* column;
        const char* value;
        const char* file;
    } faults[] = {
        {"table_kuljettajat", 4, "taito kilpailu", "25", "kuljettajat.csv"},
        {"table_kuljettajat", 0, "ikä", "-3", "kuljettajat.csv"},
        {"table_radat", 2, "pituus km", "abc", "radat.csv"},
        {"table_tallit", 1, "nimi", "", "tallit.csv"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.value);
        QTableWidget* t = table(f.table);
        const int c = column(t, f.column);
        // The old text is put back at the end of each round, so every case starts from tables
        // without a fault and fault() can only mean the cell just changed.
        const QString before = t->item(f.row, c)->text();
        set(f.table, f.row, f.column, f.value);
        ASSERT_TRUE(page()->fault());
        EXPECT_EQ(page()->fault()->file, f.file);
        EXPECT_EQ(page()->fault()->row, f.row + 2);
        EXPECT_EQ(page()->fault()->column, f.column);
        EXPECT_TRUE(status().contains(QString::fromStdString(page()->fault()->message())));
        EXPECT_FALSE(t->item(f.row, c)->toolTip().isEmpty());
        EXPECT_FALSE(on<QPushButton>("saveWorldButton")->isEnabled());
        set(f.table, f.row, f.column, before);
        EXPECT_FALSE(page()->fault());
        EXPECT_TRUE(t->item(f.row, c)->toolTip().isEmpty());
        EXPECT_TRUE(on<QPushButton>("saveWorldButton")->isEnabled());
    }
}

TEST_F(WorldEditorPageTest, RenamedTeamTakesItsDriversAndIsSavedAsAWorld) {
    const QString old = table("table_tallit")->item(0, 0)->text();
    set("table_tallit", 0, "nimi", "Kaamos Racing");
    // The message is read only if the check fails, so a missing fault is never followed.
    EXPECT_FALSE(page()->fault()) << page()->fault()->message();
    QTableWidget* drivers = table("table_kuljettajat");
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(drivers->item(r, 0)->text(), "Kaamos Racing");
    // No fifth row may be left behind under the old team name.
    EXPECT_NE(drivers->item(4, 0)->text(), old);

    on<QSpinBox>("worldYear")->setValue(2040);
    on<QLineEdit>("worldName")->setText("Toimitettu");
    on<QPushButton>("saveWorldButton")->click();
    // No world has the year 2040 yet, so the first save goes through without a question. The log
    // is still empty for the count of one below.
    EXPECT_TRUE(prompt_.log().empty());
    auto worlds = worldChoices(game_.paths.worldsRoot);
    ASSERT_EQ(worlds.size(), 3u);
    EXPECT_EQ(worlds[2].caption(), "2040 – Toimitettu");
    EXPECT_EQ(on<QComboBox>("worldBase")->count(), 3);

    // Saving the same year again asks; "Ei" keeps the world there.
    on<QLineEdit>("worldName")->setText("Toinen");
    prompt_.answer(false);
    on<QPushButton>("saveWorldButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1u);
    // The list is read afresh from the folder each time, so this checks what was saved and not
    // what the name field holds.
    EXPECT_EQ(worldChoices(game_.paths.worldsRoot)[2].name, "Toimitettu");
    prompt_.answer(true);
    on<QPushButton>("saveWorldButton")->click();
    EXPECT_EQ(worldChoices(game_.paths.worldsRoot)[2].name, "Toinen");

    // Unsaved changes are not thrown away unasked: "Ei" keeps them.
    set("table_tallit", 1, "nimi", "Muokattu");
    // Choosing in the list opens nothing by itself; the button does, and it asks first because of
    // the edit above.
    on<QComboBox>("worldBase")->setCurrentIndex(0);
    prompt_.answer(false);
    on<QPushButton>("openBaseButton")->click();
    EXPECT_EQ(table("table_tallit")->item(1, 0)->text(), "Muokattu");

    // The world opens again in the editor with its own year and name.
    prompt_.answer(true);
    on<QComboBox>("worldBase")->setCurrentIndex(2);
    // A year other than the saved one, so that the 2040 expected below can only come from the
    // world being opened.
    on<QSpinBox>("worldYear")->setValue(2001);
    on<QPushButton>("openBaseButton")->click();
    EXPECT_EQ(on<QSpinBox>("worldYear")->value(), 2040);
    EXPECT_EQ(table("table_tallit")->item(0, 0)->text(), "Kaamos Racing");
}

// Rows come and go through the two buttons; what they break is shown as any fault.
TEST_F(WorldEditorPageTest, RowsAreCopiedAndRemoved) {
    auto* tabs = on<QTabWidget>("worldTabs");
    // The copy and remove buttons work on the table of the tab on view, so the tab is chosen first
    // here and again for the teams.
    tabs->setCurrentIndex(4);  // the history
    QTableWidget* history = table("table_historia");
    const int rows = history->rowCount();
    history->setCurrentCell(0, 1);
    on<QPushButton>("copyRowButton")->click();
    EXPECT_EQ(history->rowCount(), rows + 1);
    // The first list had twenty rows already: one more is too many.
    ASSERT_TRUE(page()->fault());
    EXPECT_EQ(page()->fault()->file, "historia.csv");
    // The copy equals its original, so the list is the same again whichever of the two goes.
    on<QPushButton>("removeRowButton")->click();
    EXPECT_EQ(history->rowCount(), rows);
    EXPECT_FALSE(page()->fault());

    // A copied team shares its name: refused, and renaming the copy leaves the drivers of
    // the first where they were, which is a team without drivers.
    tabs->setCurrentIndex(0);
    QTableWidget* teams = table("table_tallit");
    teams->setCurrentCell(0, 0);
    on<QPushButton>("copyRowButton")->click();
    ASSERT_TRUE(page()->fault());
    EXPECT_EQ(page()->fault()->row, 3);
    const QString first = teams->item(0, 0)->text();
    set("table_tallit", 1, "nimi", "Kopio");
    EXPECT_EQ(table("table_kuljettajat")->item(0, 0)->text(), first);
    ASSERT_TRUE(page()->fault());
    EXPECT_EQ(page()->fault()->file, "kuljettajat.csv");
    // Row 1 is the copy. With it gone, each team left has its drivers again and the fault clears.
    teams->setCurrentCell(1, 0);
    on<QPushButton>("removeRowButton")->click();
    EXPECT_FALSE(page()->fault());
}

}  // namespace
}  // namespace kisapomo
