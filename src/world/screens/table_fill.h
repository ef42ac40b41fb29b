#pragma once

#include <QHeaderView>
#include <QString>
#include <QTableWidget>

#include <vector>

namespace kisapomo {

// The item of the cell (row, column) with `text`. A cell that has an item keeps it, so that
// filling a table again changes texts instead of building every item anew. The item is
// shown and can be selected for a copy, not edited; its font, colours and alignment are the
// caller's to set.
QTableWidgetItem& setCell(QTableWidget& table, int row, int column, const QString& text);

// While it lives, the columns of `table` that size themselves to their contents wait: they
// are sized once, when it ends, instead of after every cell that changes.
class TableRefill {
  public:
    explicit TableRefill(QTableWidget& table);
    ~TableRefill();
    TableRefill(const TableRefill&) = delete;
    TableRefill& operator=(const TableRefill&) = delete;

  private:
    QTableWidget& table_;
    std::vector<int> waiting_;  // the columns sized to their contents
};

}  // namespace kisapomo
