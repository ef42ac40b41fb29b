/*
 * Builds and fills the read-only tables of the list pages, along with their headings, text areas
 * and colour key. The heading items carry the state that the functions share: each one holds its
 * column's alignment, which new cells copy, and a flag telling whether the width follows the
 * texts. Columns must therefore be set before rows are filled. Marking comes after filling, and
 * since it makes text bold, the columns need fitting once more after it. The height is fitted
 * last, from the finished rows.
 */
#include "stats/screens/list_table.h"

#include <QColor>
#include <QHeaderView>

#include <algorithm>

#include "world/screens/page.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

// Marks a column whose width follows its texts.
constexpr int kFitsContents = Qt::UserRole + 1;
// The air added to a fitted column's widest text, shared by its two sides.
constexpr int kColumnPadding = 20;

const QColor kChampionBand(244, 214, 110);
const QColor kOwnBand(214, 230, 251);
const QColor kOwnText(11, 61, 145);
const QColor kChampionText(26, 26, 26);

}  // namespace

// Gold wins the background and blue wins the text, so a champion who is also the manager's own
// shows both marks. A row with neither is left untouched: this never clears an older mark, which
// goes only when the row is filled with new items.
void markListRow(QTableWidget& table, int row, bool champion, bool own) {
    if (!champion && !own) return;
    for (int c = 0; c < table.columnCount(); ++c) {
        QTableWidgetItem* item = table.item(row, c);
        if (!item) continue;
        item->setFont(scaledFont(table.font(), 1.0, true));
        item->setBackground(champion ? kChampionBand : kOwnBand);
        // The bands are light in either theme, so their text is always dark.
        if (own || champion) item->setForeground(own ? kOwnText : kChampionText);
    }
}

QLabel* markLegend(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    // The swatch is a run of non-breaking spaces with a background colour; rich text would
    // collapse ordinary spaces and leave nothing to paint. Both values go into one arg() call, so
    // a percent sign in the text is not taken for a placeholder.
    auto swatch = [](const QColor& colour, const QString& text) {
        return QString(
                   "<span style=\"background:%1;\">&nbsp;&nbsp;&nbsp;&nbsp;</span>"
                   "&nbsp;%2")
            .arg(colour.name(), text);
    };
    label->setText(swatch(kChampionBand, toQt(translate("Common", "Mestari"))) +
                   "&nbsp;&nbsp;&nbsp;&nbsp;" +
                   swatch(kOwnBand, toQt(translate("Lists", "Oma talli"))));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QLabel* listHeading(const QString& text, const QString& objectName) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setFont(scaledFont(label->font(), 1.15, true));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QLabel* textArea(const QString& objectName) {
    auto* label = new WrappedLabel;
    label->setObjectName(objectName);
    // Plain text keeps characters such as < and & as written instead of reading them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

QTableWidget* listTable(const std::vector<ListColumn>& columns, const QString& objectName) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
    table->setObjectName(objectName);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // With no horizontal bar, columns wider than the table would be cut off, so a list normally
    // has one stretching column to take up the difference.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table->horizontalHeader()->setHighlightSections(false);
    setListColumns(*table, columns);
    return table;
}

// Can be called again on a table already in use. Every column gets a new heading item, and with
// the old item goes its fit flag, so a column that used to fit its texts can become fixed or
// stretching.
void setListColumns(QTableWidget& table, const std::vector<ListColumn>& columns) {
    table.setColumnCount(static_cast<int>(columns.size()));
    QHeaderView* header = table.horizontalHeader();
    bool anyHeading = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int c = static_cast<int>(i);
        table.setColumnHidden(c, false);
        // The heading item also remembers how the column's cells are aligned.
        auto* item = new QTableWidgetItem(columns[i].heading);
        item->setTextAlignment(columns[i].alignment);
        table.setHorizontalHeaderItem(c, item);
        // Stretch comes first, then a positive width, and fitting applies only when neither is
        // given; a width on a stretching column is ignored.
        if (columns[i].stretch) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        } else if (columns[i].width > 0) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            header->resizeSection(c, columns[i].width);
        } else {
            // Fitted to the texts whenever the rows are filled, with a little air.
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            item->setData(kFitsContents, true);
        }
        anyHeading = anyHeading || !columns[i].heading.isEmpty();
    }
    header->setVisible(anyHeading);
    header->setStretchLastSection(false);
}

void fillListRow(QTableWidget& table, int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(toQt(text));
    // Selectable only where the list lets the player pick cells to copy.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The alignment is copied as the cell is made, so changing a heading later does not realign
    // cells already there.
    if (const QTableWidgetItem* heading = table.horizontalHeaderItem(column))
        item->setTextAlignment(Qt::Alignment(heading->textAlignment()));
    // The table takes ownership of the item and deletes the one it replaces.
    table.setItem(row, column, item);
}

void fitListColumns(QTableWidget& table) {
    QHeaderView* header = table.horizontalHeader();
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* heading = table.horizontalHeaderItem(c);
        if (!heading || !heading->data(kFitsContents).toBool()) continue;
        // The width is measured afresh before the padding is added, so repeated calls do not widen
        // the column: texts needing 80 pixels give 100 every time.
        table.resizeColumnToContents(c);
        header->resizeSection(c, header->sectionSize(c) + kColumnPadding);
    }
}

// With a frame of 2, a heading of 30 and ten rows of 28, a minimum of 8 rows gives a height
// between 256 and 312. With three rows both limits are 116, and an empty table keeps just its
// frame and heading.
void fitListHeight(QTableWidget& table, int minimumRows) {
    const QHeaderView* header = table.horizontalHeader();
    const int frame = 2 * table.frameWidth();
    // Asks whether the heading was hidden on purpose; isVisible() would also be false while the
    // page itself is not yet on screen.
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    const int rowHeight =
        table.rowCount() > 0 ? table.rowHeight(0) : table.verticalHeader()->defaultSectionSize();
    int rows = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        rows += table.rowHeight(r);
    const int full = frame + headerHeight + rows;
    const int least = frame + headerHeight + std::min(table.rowCount(), minimumRows) * rowHeight;
    table.setMaximumHeight(full);
    table.setMinimumHeight(least);
}

}  // namespace kisapomo
