#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <QWidget>

#include "english.h"
#include "game_fixture.h"

namespace kisapomo {
namespace {

// The controls a screen reader lets the player act on: each must say what it is.
bool isControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::Dial:
        case QAccessible::Chart:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

QString describe(QAccessibleInterface* item) {
    QString what = QString::number(item->role(), 16);
    if (QObject* object = item->object())
        what = QString("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName());
    return what;
}

// Every unnamed control reachable from `root`, as the accessibility bridge would walk it:
// hidden ones are passed by, the rows and cells of lists and tables are not (their text is
// their name).
// A table's columns each have a heading, which a screen reader reads with the column's cells.
void walk(QAccessibleInterface* item, QStringList& unnamed, int& controls, int depth = 0) {
    if (!item || !item->isValid() || depth > 40) return;
    if (item->state().invisible) return;
    const QAccessible::Role role = item->role();
    if (isControl(role)) {
        ++controls;
        if (item->text(QAccessible::Name).trimmed().isEmpty()) unnamed << describe(item);
    }
    if (QAccessibleTableInterface* table =
            role == QAccessible::Table ? item->tableInterface() : nullptr) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // The heading a cell is read with, or the column's own when the table is empty.
            QString heading = table->columnDescription(c);
            if (table->rowCount() > 0)
                if (QAccessibleInterface* cell = table->cellAt(0, c))
                    if (QAccessibleTableCellInterface* inCell = cell->tableCellInterface()) {
                        heading.clear();
                        for (QAccessibleInterface* h : inCell->columnHeaderCells())
                            heading += h->text(QAccessible::Name);
                    }
            if (heading.trimmed().isEmpty())
                unnamed << QString("%1 column %2").arg(describe(item)).arg(c);
        }
    }
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        walk(item->child(i), unnamed, controls, depth + 1);
}

class AccessibilityTest : public GameShellTest {
  protected:
    // The page or dialog on view and the menu bar, walked; the unnamed controls are failures.
    // Each tab of the page's tab widgets in turn, and the page as it is.
    void expectEveryControlNamed(QWidget& root, const QString& where) {
        for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                expectNamedAsShown(root, where + " / " + tabs->tabText(i));
            }
            tabs->setCurrentIndex(shown);
        }
        expectNamedAsShown(root, where);
    }
    void expectNamedAsShown(QWidget& root, const QString& where) {
        QApplication::processEvents();
        QStringList unnamed;
        int controls = 0;
        walk(QAccessible::queryAccessibleInterface(&root), unnamed, controls);
        EXPECT_GT(controls, 0) << where.toStdString();
        EXPECT_TRUE(unnamed.isEmpty())
            << where.toStdString() << ": " << unnamed.join(", ").toStdString();
    }

    void walkEverything() {
        startOneManagerGame(0);
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        for (const QString& name : window_->pageNames()) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(window_->showPage(name));
            expectEveryControlNamed(*window_, "page " + name);
        }
        for (const QString& name : window_->dialogNames()) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(window_->openDialog(name));
            Dialog* dialog = window_->dialog(name);
            expectEveryControlNamed(*dialog, "dialog " + name);
            dialog->reject();
        }
    }
};

TEST_F(AccessibilityTest, EveryControlOfEveryPageAndDialogHasAName) {
    walkEverything();
}

class EnglishAccessibilityTest : public AccessibilityTest {
  protected:
    test::English english_;  // before the window's screens are built
};

TEST_F(EnglishAccessibilityTest, EveryControlOfEveryPageAndDialogHasAName) {
    ASSERT_TRUE(english_.loaded());
    walkEverything();
}

}  // namespace
}  // namespace kisapomo
