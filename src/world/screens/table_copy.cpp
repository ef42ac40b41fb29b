/*
 * Turns tables and trees into tab-separated text and ties that text to a copy action on the
 * widget. The action calls tableText() when it is triggered, so the clipboard gets the contents of
 * that moment. Its object name marks a view as done, and a table's scope and headings are kept as
 * properties on the table itself. installTableCopies() passes over marked views, so a table that
 * needs CopyScope::Whole is installed before that sweep.
 */
#include "world/screens/table_copy.h"

#include "world/screens/page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVariant>

#include <functional>

namespace kisapomo {

namespace {

constexpr const char* kCopyHeadings = "copyHeadings";
// Holds the CopyScope as an int; a table without the property reads as 0, which is
// CopyScope::Selection.
constexpr const char* kCopyScope = "copyScope";

// The columns on view, in the order the header shows them.
QList<int> shownColumns(const QHeaderView& header, int columns,
                        const std::function<bool(int)>& hidden) {
    QList<int> shown;
    for (int visual = 0; visual < columns; ++visual) {
        // Maps a place on screen to the column's own number: with column 2 dragged to the front of
        // three, the result is 2, 0, 1.
        const int c = header.logicalIndex(visual);
        if (c >= 0 && !hidden(c) && !header.isSectionHidden(c)) shown.append(c);
    }
    return shown;
}

// A cell as a spreadsheet should take it: no blanks around it, and nothing that would end
// the cell or the line early.
QString cleanCell(QString text) {
    text.replace('\t', ' ');
    // The pair goes before the single characters, so that a Windows line break becomes one space
    // and not two.
    text.replace("\r\n", " ");
    text.replace('\n', ' ');
    text.replace('\r', ' ');
    return text.trimmed();
}

// The heading row counts only when it says something.
bool anyText(const QStringList& cells) {
    for (const QString& cell : cells)
        if (!cell.isEmpty()) return true;
    return false;
}

// Cells are cleaned here, so the only tabs and newlines in the result are separators: the cells
// "1" and " Ann " give "1\tAnn\n". No lines give an empty string.
QString joined(const QList<QStringList>& lines) {
    QString out;
    for (const QStringList& cells : lines) {
        QStringList clean;
        for (const QString& cell : cells)
            clean.append(cleanCell(cell));
        out += clean.join('\t');
        out += '\n';
    }
    return out;
}

void addCopyAction(QAbstractItemView& view, std::function<QString()> text) {
    if (view.findChild<QAction*>("copyAction", Qt::FindDirectChildrenOnly)) return;
    auto* copy = new QAction(toQt(translate("Lists", "Kopioi")), &view);
    copy->setObjectName("copyAction");
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while this view or a child of it has the focus, so several tables in
    // one window can each have their own Ctrl+C.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &view,
                     [text = std::move(text)] { QApplication::clipboard()->setText(text()); });
    view.addAction(copy);
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
    // The shortcut needs the view to take focus. This overwrites the earlier policy, which
    // installTableCopies() reads beforehand for that reason.
    view.setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

QString tableText(const QTableWidget& table) {
    QList<int> columns = shownColumns(*table.horizontalHeader(), table.columnCount(),
                                      [&table](int c) { return table.isColumnHidden(c); });
    QList<int> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        if (!table.isRowHidden(r)) rows.append(r);

    // Only the rows and columns of the selected cells, when the copy follows the selection.
    const bool whole = table.property(kCopyScope).toInt() == static_cast<int>(CopyScope::Whole);
    const QModelIndexList selected = whole || !table.selectionModel()
                                         ? QModelIndexList{}
                                         : table.selectionModel()->selectedIndexes();
    // The copy is the grid of the picked rows and columns, not just the picked cells: selecting
    // (0,1) and (2,3) copies rows 0 and 2 of columns 1 and 3, four cells in all.
    if (!selected.isEmpty()) {
        QSet<int> pickedRows, pickedColumns;
        for (const QModelIndex& index : selected) {
            pickedRows.insert(index.row());
            pickedColumns.insert(index.column());
        }
        // The sets have no order, so the visible lists are filtered to keep the order on screen.
        QList<int> keptRows, keptColumns;
        for (int r : rows)
            if (pickedRows.contains(r)) keptRows.append(r);
        for (int c : columns)
            if (pickedColumns.contains(c)) keptColumns.append(c);
        // A selection that lies wholly in hidden rows or columns is ignored, and the copy takes
        // all that is visible.
        if (!keptRows.isEmpty() && !keptColumns.isEmpty()) {
            rows = keptRows;
            columns = keptColumns;
        }
    }

    QList<QStringList> lines;
    QStringList heading;
    const QStringList given = table.property(kCopyHeadings).toStringList();
    const bool shown = !table.horizontalHeader()->isHidden();
    for (int c : columns) {
        const QTableWidgetItem* item = table.horizontalHeaderItem(c);
        QString text = shown && item ? item->text() : QString();
        // Given headings are looked up by the column's own number, so they follow a column that
        // was moved. A heading shown on screen wins over them.
        if (text.isEmpty() && c < given.size()) text = given[c];
        heading.append(text);
    }
    if (anyText(heading)) lines.append(heading);
    for (int r : rows) {
        QStringList cells;
        for (int c : columns) {
            const QTableWidgetItem* item = table.item(r, c);
            // A cell without an item still adds an empty text, so that later cells stay in their
            // columns.
            cells.append(item ? item->text() : QString());
        }
        lines.append(cells);
    }
    return joined(lines);
}

QString tableText(const QTreeWidget& tree) {
    const QList<int> columns = shownColumns(*tree.header(), tree.columnCount(),
                                            [&tree](int c) { return tree.isColumnHidden(c); });
    QList<QStringList> lines;
    if (!tree.isHeaderHidden()) {
        QStringList heading;
        for (int c : columns)
            heading.append(tree.headerItem() ? tree.headerItem()->text(c) : QString());
        if (anyText(heading)) lines.append(heading);
    }
    // Every item on view, children below their parent; a collapsed branch's children are not.
    // With items selected, only those.
    const bool picked = !tree.selectedItems().isEmpty();
    // A std::function, so that the lambda can call itself for the children.
    std::function<void(const QTreeWidgetItem&)> add = [&](const QTreeWidgetItem& item) {
        // Returning here drops the whole branch below a hidden item. An item that is merely not
        // selected is still walked through, since its children may be selected.
        if (item.isHidden()) return;
        if (!picked || item.isSelected()) {
            QStringList cells;
            for (int c : columns)
                cells.append(item.text(c));
            lines.append(cells);
        }
        if (!item.isExpanded()) return;
        for (int i = 0; i < item.childCount(); ++i)
            add(*item.child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(*tree.topLevelItem(i));
    return joined(lines);
}

void installTableCopy(QTableWidget& table, CopyScope scope) {
    table.setProperty(kCopyScope, static_cast<int>(scope));
    // A list that only shows lets the player pick cells to copy (click, Shift, Ctrl).
    if (scope == CopyScope::Selection && table.selectionMode() == QAbstractItemView::NoSelection) {
        table.setSelectionMode(QAbstractItemView::ExtendedSelection);
        table.setSelectionBehavior(QAbstractItemView::SelectItems);
    }
    // The reference stays valid because the action is the table's child and is destroyed with it.
    addCopyAction(table, [&table] { return tableText(table); });
}

void installTableCopy(QTreeWidget& tree) {
    addCopyAction(tree, [&tree] { return tableText(tree); });
}

void installTableCopies(QWidget& root) {
    const auto hasCopy = [](const QAbstractItemView& view) {
        return view.findChild<QAction*>("copyAction", Qt::FindDirectChildrenOnly) != nullptr;
    };
    const auto keepKeys = [](QAbstractItemView& view, Qt::FocusPolicy before) {
        // ClickFocus is also the mark by which releaseCopySelections() knows a table that should
        // give the keyboard back.
        if (before == Qt::NoFocus) view.setFocusPolicy(Qt::ClickFocus);
    };
    for (QTableWidget* table : root.findChildren<QTableWidget*>()) {
        // Installing again would also overwrite a stored CopyScope::Whole with the default
        // Selection.
        if (hasCopy(*table)) continue;
        const Qt::FocusPolicy before = table->focusPolicy();
        installTableCopy(*table);
        keepKeys(*table, before);
    }
    for (QTreeWidget* tree : root.findChildren<QTreeWidget*>()) {
        if (hasCopy(*tree)) continue;
        const Qt::FocusPolicy before = tree->focusPolicy();
        installTableCopy(*tree);
        keepKeys(*tree, before);
    }
}

void releaseCopySelections(QWidget& root) {
    QPushButton* byDefault = nullptr;
    // Visibility is asked relative to `root`, so the button is found even while the page itself is
    // not shown yet.
    for (QPushButton* button : root.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisibleTo(&root) && button->isEnabled()) {
            byDefault = button;
            break;
        }
    for (QTableWidget* table : root.findChildren<QTableWidget*>()) {
        if (!table->findChild<QAction*>("copyAction", Qt::FindDirectChildrenOnly)) continue;
        // Here the selection is the player's chosen entry, so it must survive.
        if (table->property(kCopyScope).toInt() == static_cast<int>(CopyScope::Whole)) continue;
        table->clearSelection();
        if (table->hasFocus() && table->focusPolicy() == Qt::ClickFocus) {
            table->clearFocus();
            if (byDefault) byDefault->setFocus();
        }
    }
}

void setCopyHeadings(QTableWidget& table, const QStringList& headings) {
    // Replaces any earlier headings; columns past the end of a shorter list get none.
    table.setProperty(kCopyHeadings, headings);
}

}  // namespace kisapomo
