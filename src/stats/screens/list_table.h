#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>

#include <string>
#include <vector>

namespace kisapomo {

// The look shared by the season's end pages: read-only tables whose cells hold exactly the
// texts the core composed, one column a field.

inline QFont scaledFont(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// A bold heading above a list.
QLabel* listHeading(const QString& text, const QString& objectName);

// A read-only word-wrapped text area (introductions, verdicts, closing lines).
QLabel* textArea(const QString& objectName);

struct ListColumn {
    QString heading;  // when every heading is empty the table shows no heading row
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool stretch = false;  // takes the width left over
    int width = 0;         // a fixed width in pixels; 0 fits the contents
};

QTableWidget* listTable(const std::vector<ListColumn>& columns, const QString& objectName);
// Gives the table exactly these columns, their headings and alignments, in place of the ones
// it had: a screen reader is not told of columns the table does not use.
void setListColumns(QTableWidget& table, const std::vector<ListColumn>& columns);

// Replaces the table's rows; each row gives one text a column.
template <class Rows>
void fillList(QTableWidget& table, const Rows& rows);

void fillListRow(QTableWidget& table, int row, int column, const std::string& text);
// Widens the columns that fit their contents to the texts now in them.
void fitListColumns(QTableWidget& table);

// Marks a filled row: the champion's on a gold band, a manager's own in bold dark blue (both
// when the champion is his).
void markListRow(QTableWidget& table, int row, bool champion, bool own);
// A small key to those marks: "Mestari" and "Oma talli" beside their colours.
QLabel* markLegend(const QString& objectName);

// Shows every row without a scroll bar when the page has the room: the table grows no taller
// than its rows need, and shrinks to at most `minimumRows` rows before it scrolls.
void fitListHeight(QTableWidget& table, int minimumRows);

template <class Rows>
void fillList(QTableWidget& table, const Rows& rows) {
    table.clearContents();
    table.setRowCount(static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const std::string& text : row)
            fillListRow(table, r, c++, text);
        ++r;
    }
    table.resizeRowsToContents();
    fitListColumns(table);
}

}  // namespace kisapomo
