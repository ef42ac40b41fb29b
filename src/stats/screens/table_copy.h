#pragma once

#include <QString>

class QAbstractItemView;
class QTableWidget;
class QTreeWidget;

namespace kisapomo {

// A table as tab-separated text for a spreadsheet: the heading row (when the table shows one),
// then one line a row; cells joined by tabs, rows by newlines, each cell exactly the text shown.
// Hidden columns and rows are left out.
QString tableText(const QTableWidget& table);
QString tableText(const QTreeWidget& tree);

// Ctrl+C on the table and "Kopioi" in its context menu put tableText on the clipboard.
void installTableCopy(QTableWidget& table);
void installTableCopy(QTreeWidget& tree);

}  // namespace kisapomo
