#include "race/screens/results_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "world/screens/page.h"

namespace kisapomo::race_pages {

namespace {

constexpr int kColumns = 5;
// Air on each side of a cell's text, so that a right-aligned time never touches the text of
// the next column.
constexpr int kCellPadding = 8;

class PaddedCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem padded(option);
        padded.rect.adjust(kCellPadding, 0, -kCellPadding, 0);
        QStyledItemDelegate::paint(painter, padded, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kCellPadding, 0);
    }
};

// The headings of the columns; the last one changes after the race.
const char* const kHeadings[kColumns] = {"Sija", "Kuljettaja", "Kansallisuus", "Aika", "Ero"};

}  // namespace

QFont scaledFont(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* makeTextLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QTableWidget* makeResultsTable(const QString& objectName) {
    auto* table = new QTableWidget(0, kColumns);
    table->setObjectName(objectName);
    QStringList headings;
    for (const char* heading : kHeadings)
        headings << QString::fromUtf8(heading);
    table->setHorizontalHeaderLabels(headings);
    for (int column : {0, 3})
        table->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setItemDelegate(new PaddedCells(table));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* columns = table->horizontalHeader();
    // The driver's name takes the room left; the others fit their texts (see fitColumns).
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    columns->setMinimumSectionSize(60);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

void fillResultsTable(QTableWidget& table, const std::vector<ResultRow>& rows,
                      const std::string& lastHeading) {
    table.clearContents();
    table.setRowCount(static_cast<int>(rows.size()));
    const QString last =
        lastHeading.empty() ? QString::fromUtf8(kHeadings[kColumns - 1]) : toQt(lastHeading);
    QTableWidgetItem* lastHeader = table.horizontalHeaderItem(kColumns - 1);
    lastHeader->setText(last);
    lastHeader->setTextAlignment(lastHeading.empty() ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < table.rowCount(); ++r) {
        const ResultRow& row = rows[static_cast<std::size_t>(r)];
        const std::string* cells[kColumns] = {&row.number, &row.driver, &row.nationality, &row.time,
                                              &row.gap};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(toQt(*cells[column]));
            item->setFlags(Qt::ItemIsEnabled);
            // Positions and times read best aligned on their right edge.
            const bool figures = column == 0 || column == 3 || (column == 4 && lastHeading.empty());
            item->setTextAlignment(figures ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0) item->setFont(scaledFont(table.font(), 1.0, true));
            table.setItem(r, column, item);
        }
    }
    table.resizeRowsToContents();
    for (int column : {0, 2, 3, 4})
        table.resizeColumnToContents(column);
}

}  // namespace kisapomo::race_pages
