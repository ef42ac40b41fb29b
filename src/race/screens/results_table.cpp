#include "race/screens/results_table.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "world/screens/page.h"
#include "world/screens/table_fill.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo::race_pages {

namespace {

constexpr int kColumns = 8;
constexpr int kTimeColumn = 4;
constexpr int kGapColumn = 5;
// After the race only.
constexpr int kPointsColumn = 6;
constexpr int kReasonColumn = 7;
// Air on each side of a cell's text, so that a right-aligned time never touches the text of
// the next column.
constexpr int kCellPadding = 8;

class PaddedCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A row's band covers the whole cell; only the text keeps its air.
        const QVariant band = index.data(Qt::BackgroundRole);
        if (band.canConvert<QBrush>()) painter->fillRect(option.rect, band.value<QBrush>());
        QStyleOptionViewItem padded(option);
        padded.rect.adjust(kCellPadding, 0, -kCellPadding, 0);
        QStyledItemDelegate::paint(painter, padded, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kCellPadding, 0);
    }
};

// The headings of the columns; the reasons' heading comes with the race's results.
constexpr Text kHeadings[kColumns - 1] = {
    KP_TEXT("Common", "Sija"),    KP_TEXT("Common", "Kuljettaja"),
    KP_TEXT("Common", "Talli"),   KP_TEXT("Common", "Kansallisuus"),
    KP_TEXT("Results", "Aika"),    KP_TEXT("Results", "Ero"),
    KP_TEXT("Common", "Pisteet"),
};

// The managers' own cars: bold dark blue text on a light blue band.
const QColor kOwnBand(214, 230, 251);
const QColor kOwnText(11, 61, 145);

}  // namespace

QFont scaledFont(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* makeTextLabel(const QString& objectName) {
    auto* label = new WrappedLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QTableWidget* makeResultsTable(const QString& objectName) {
    auto* table = new QTableWidget(0, kColumns);
    table->setObjectName(objectName);
    QStringList headings;
    for (const Text heading : kHeadings)
        headings << toQt(heading);
    headings << QString();
    table->setHorizontalHeaderLabels(headings);
    for (int column : {0, kTimeColumn, kGapColumn, kPointsColumn})
        table->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setItemDelegate(new PaddedCells(table));
    // Rows as low as the text allows, so that a full grid of 24 cars fits the window.
    QHeaderView* rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(table->fontMetrics().height() + 3);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* columns = table->horizontalHeader();
    // The driver's and the team's names share the room left; the others fit their texts.
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // With large texts the columns together are wider than the page: the names keep their
    // whole width and the table scrolls sideways, rather than cutting them short.
    const bool large = textScale() > 1.4;
    columns->setSectionResizeMode(1, large ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    columns->setSectionResizeMode(2, large ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    columns->setStretchLastSection(large);
    columns->setMinimumSectionSize(60);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

void fillResultsTable(QTableWidget& table, const std::vector<ResultRow>& rows,
                      const std::string& reasonHeading, int standOut) {
    // The table keeps its items from session to session and only their texts and looks change.
    TableRefill refill(table);
    table.setRowCount(static_cast<int>(rows.size()));
    const bool race = !reasonHeading.empty();
    table.setColumnHidden(kPointsColumn, !race);
    table.setColumnHidden(kReasonColumn, !race);
    // A column put away keeps a heading: a screen reader still tells of it.
    table.horizontalHeaderItem(kReasonColumn)
        ->setText(toQt(race ? reasonHeading : translate("Race", "Keskeytyksen syy:")));
    const QFont normal = table.font();
    const QFont bold = scaledFont(normal, 1.0, true);
    for (int r = 0; r < table.rowCount(); ++r) {
        const ResultRow& row = rows[static_cast<std::size_t>(r)];
        const std::string* cells[kColumns] = {&row.number,      &row.driver, &row.team,
                                              &row.nationality, &row.time,   &row.gap,
                                              &row.points,      &row.reason};
        const bool own = row.manager != 0 && (standOut == 0 || row.manager == standOut);
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem& item = setCell(table, r, column, toQt(*cells[column]));
            // Positions, times, gaps and points read best aligned on their right edge.
            const bool figures = column == 0 || column == kTimeColumn || column == kGapColumn ||
                                 column == kPointsColumn;
            item.setTextAlignment(figures ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            item.setFont(own ? bold : normal);
            item.setBackground(own ? QBrush(kOwnBand) : QBrush());
            item.setForeground(own ? QBrush(kOwnText) : QBrush());
        }
    }
    for (int column : {0, 3, kTimeColumn, kGapColumn, kPointsColumn, kReasonColumn})
        table.resizeColumnToContents(column);
}

}  // namespace kisapomo::race_pages
