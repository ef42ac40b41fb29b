/*
 * Shows the settled pool: the correct row above a table with one line a bettor. The constructor
 * lays out empty widgets, and onShow() fills them from the results that week_ supplies. Nothing is
 * computed or settled here, so the results must be ready when the step is shown. "OK" closes the
 * step under the page's own name, which is also the name onShow() checks with the host.
 */
#include "pools/screens/pool_results_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "world/screens/centred_column.h"
#include "world/screens/table_fill.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

namespace texts = pool_texts;

// Must agree with the header labels in the constructor and the `cells` array in onShow(), which
// list the columns in the same order.
constexpr int kColumns = 4;

QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* label(const QString& text, const QString& name, bool wraps = false) {
    QLabel* l = wraps ? new WrappedLabel(text) : new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

// `week` carries a function and not the results themselves; it is asked again at each showing, so
// the page does not hold on to an earlier race's table.
PoolResultsPage::PoolResultsPage(ScreenHost& screens, PoolsWeek week)
    : Page(screens), week_(std::move(week)) {
    setFont(scaled(font(), 1.05, false));

    auto* title = label(toQt(texts::kResultsTitle), "titleLabel", true);
    title->setFont(scaled(font(), 1.5, true));

    auto* caption = label(toQt(texts::kCorrectRow), "correctRowCaption");
    caption->setFont(scaled(font(), 1.1, false));
    correctRow_ = label({}, "correctRowLabel");
    correctRow_->setFont(scaled(font(), 1.3, true));
    setThemedStyleSheet(correctRow_,
                        "QLabel#correctRowLabel { background: @{#fbf8ee|#302c22}; border: 1px "
                        "solid @{#d6cba4|#6e6450};"
                        " border-radius: 4px; padding: 4px 10px; }");
    auto* correct = new QHBoxLayout;
    correct->setSpacing(12);
    correct->addWidget(caption);
    correct->addWidget(correctRow_);
    correct->addStretch();

    table_ = new QTableWidget(0, kColumns);
    table_->setObjectName("bettorsTable");
    table_->setAccessibleName(toQt(translate("PoolResultsPage", "Vedonlyöjät")));
    table_->setHorizontalHeaderLabels({toQt(texts::kBettorColumn), toQt(texts::kRowColumn),
                                       toQt(texts::kCorrectColumn), toQt(texts::kPrizeColumn)});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The call for the whole header comes first, because it would also reset column 1. That
    // column, the picks, then takes the width the others leave.
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    // The header items exist only once setHorizontalHeaderLabels() has run. The two number columns
    // are aligned right here to match their cells in onShow().
    for (int c : {2, 3})
        table_->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ok_ = new QPushButton(toQt(texts::kOk));
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addWidget(title);
    column->addLayout(correct);
    column->addWidget(table_, 1);
    column->addLayout(buttons);
    layOutCentredColumn(this, column, 900);
}

void PoolResultsPage::onShow() {
    // Outside its step the page stays empty.
    const bool atResults = host().showsCurrentStep(kName);
    // Stands in for the results outside the step, giving a hidden correct row and no table lines.
    // week_.results is not called then; at the step it must be set, since calling an empty
    // std::function throws.
    const PoolResultsView nothing;
    const PoolResultsView& view = atResults ? week_.results() : nothing;
    correctRow_->setText(toQt(view.correctRow));
    // Without text the label would still draw its border and padding.
    correctRow_->setVisible(!view.correctRow.empty());
    TableRefill refill(*table_);
    table_->setRowCount(static_cast<int>(view.lines.size()));
    const QFont bold = scaled(table_->font(), 1.0, true);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const PoolResultLine& line = view.lines[static_cast<std::size_t>(r)];
        const std::string* cells[kColumns] = {&line.bettor, &line.picks, &line.correct,
                                              &line.prize};
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem& item = setCell(*table_, r, c, toQt(*cells[c]));
            item.setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c >= 2) item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Managers' lines are bold. The normal font is set explicitly as well, so a cell's
            // look never depends on the font its item had before.
            item.setFont(line.manager ? bold : table_->font());
        }
    }
    // Keeps "OK" from closing a step that is not the current one.
    ok_->setEnabled(atResults);
}

}  // namespace kisapomo
