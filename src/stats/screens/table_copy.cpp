/*
 * Turns a table or tree widget into tab-separated text and gives it a copy command. Both tableText
 * overloads first settle the columns on view, then gather an optional heading and the visible rows
 * as lists of cells, and join them at the end. The installers wrap tableText in a callback for one
 * shared action, which runs it at the moment of copying, so the clipboard gets the view as it
 * stands then.
 */
#include "stats/screens/table_copy.h"

#include "world/screens/page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeySequence>
#include <QStringList>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

namespace kisapomo {

namespace {

// The columns on view, in the order the header shows them.
QList<int> shownColumns(const QHeaderView& header, int columns,
                        const std::function<bool(int)>& hidden) {
    // Walks the visual positions and maps each to its logical column, so columns the user has
    // dragged come out in their new order. With the header showing 2, 0, 1 and column 0 hidden,
    // the result is {2, 1}.
    QList<int> shown;
    for (int visual = 0; visual < columns; ++visual) {
        const int c = header.logicalIndex(visual);
        if (c >= 0 && !hidden(c) && !header.isSectionHidden(c)) shown.append(c);
    }
    return shown;
}

QString joined(const QList<QStringList>& lines) {
    QStringList out;
    for (const QStringList& cells : lines)
        out.append(cells.join('\t'));
    return out.join('\n');
}

// The heading row counts only when it is on view and says something.
bool anyText(const QStringList& cells) {
    for (const QString& cell : cells)
        if (!cell.isEmpty()) return true;
    return false;
}

void addCopyAction(QAbstractItemView& view, std::function<QString()> text) {
    auto* copy = new QAction(toQt(translate("Lists", "Kopioi")), &view);
    copy->setObjectName("copyAction");
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut answers only while the focus is in this view, so several lists in one window
    // can each have their own Ctrl+C.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &view,
                     [text = std::move(text)] { QApplication::clipboard()->setText(text()); });
    view.addAction(copy);
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Clicking or tabbing into the view must give it the focus, or the shortcut above would not
    // reach it.
    view.setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

QString tableText(const QTableWidget& table) {
    const QList<int> columns = shownColumns(*table.horizontalHeader(), table.columnCount(),
                                            [&table](int c) { return table.isColumnHidden(c); });
    QList<QStringList> lines;
    if (!table.horizontalHeader()->isHidden()) {
        QStringList heading;
        for (int c : columns) {
            const QTableWidgetItem* item = table.horizontalHeaderItem(c);
            heading.append(item ? item->text() : QString());
        }
        if (anyText(heading)) lines.append(heading);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.isRowHidden(r)) continue;
        QStringList cells;
        for (int c : columns) {
            // A cell never filled has no item; an empty string holds its place so that later cells
            // stay in their columns.
            const QTableWidgetItem* item = table.item(r, c);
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
    std::function<void(const QTreeWidgetItem&)> add = [&](const QTreeWidgetItem& item) {
        // Returning before the children leaves out the whole branch of a hidden item, expanded or
        // not.
        if (item.isHidden()) return;
        QStringList cells;
        for (int c : columns)
            cells.append(item.text(c));
        lines.append(cells);
        if (!item.isExpanded()) return;
        for (int i = 0; i < item.childCount(); ++i)
            add(*item.child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(*tree.topLevelItem(i));
    return joined(lines);
}

void installTableCopy(QTableWidget& table) {
    // The action is a child of the table, so the captured reference is not used after the table is
    // gone.
    addCopyAction(table, [&table] { return tableText(table); });
}

void installTableCopy(QTreeWidget& tree) {
    addCopyAction(tree, [&tree] { return tableText(tree); });
}

}  // namespace kisapomo
