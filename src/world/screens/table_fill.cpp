/*
 * Refills a table in place: setCell() builds an item only where a cell has none, and a TableRefill
 * held around the filling puts off column sizing.
 */
#include "world/screens/table_fill.h"

namespace kisapomo {

QTableWidgetItem& setCell(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        // Selectable, so that the player can pick the cells he copies.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The table owns the item from here on.
        table.setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
    return *item;
}

TableRefill::TableRefill(QTableWidget& table) : table_(table) {
    QHeaderView* header = table_.horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionResizeMode(c) == QHeaderView::ResizeToContents) {
            waiting_.push_back(c);
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        }
}

TableRefill::~TableRefill() {
    QHeaderView* header = table_.horizontalHeader();
    // Uses the column numbers noted at construction, so those columns must still exist when this
    // runs.
    for (int c : waiting_)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

}  // namespace kisapomo
