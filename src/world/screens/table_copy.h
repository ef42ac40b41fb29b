#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace kisapomo {

// A table as tab-separated text for a spreadsheet: a heading row (when the table has
// headings), then one line a row, every line ended by a newline. Each cell is the text shown
// without the blanks that line it up on screen; a tab or a line break inside a cell becomes a
// space, so that one cell stays one cell. Hidden columns and rows are left out.
//
// With cells selected, only their rows and columns are copied; with none, the whole table.
QString tableText(const QTableWidget& table);
QString tableText(const QTreeWidget& tree);

// What a copy of the table takes.
enum class CopyScope {
    Selection,  // the cells the player selected (he may select several), all when none is
    Whole,      // every row: the selection is the entry chosen for a talk, not for copying
};

// Ctrl+C on the table and "Kopioi" in its context menu put tableText on the clipboard. Once
// a table: a second call changes nothing.
void installTableCopy(QTableWidget& table, CopyScope scope = CopyScope::Selection);
void installTableCopy(QTreeWidget& tree);

// Every table and tree list under `root` that cannot copy yet gets the copy above. A list that
// took no keyboard takes it from a click only, so that Tab, Space and Return on its page go
// where they went before.
void installTableCopies(QWidget& root);

// A page shown anew (the next screen, the other manager's turn) shows new rows: the cells the
// player picked for a copy are let go, and a list that took the keyboard only from a click
// gives it back to the page's default button, so that Space and Return press it again.
void releaseCopySelections(QWidget& root);

// The headings a copy starts with for a table that shows none on screen (a list titled by a
// label above it); empty strings leave a column's heading empty.
void setCopyHeadings(QTableWidget& table, const QStringList& headings);

}  // namespace kisapomo
