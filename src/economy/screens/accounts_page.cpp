#include "economy/screens/accounts_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/accounts.h"

namespace kisapomo {

namespace {

QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

void putRow(QTableWidget& table, int row, const AccountLine& line, bool total) {
    const std::string* cells[] = {&line.label, &line.euros, &line.millions};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(toQt(*cells[column]));
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        if (total) item->setFont(scaled(table.font(), 1.0, true));
        table.setItem(row, column, item);
    }
}

}  // namespace

AccountsPage::AccountsPage(ScreenHost& screens, EconomyWeek week)
    : Page(screens), week_(std::move(week)) {
    setFont(scaled(font(), 1.1, false));
    auto* title = new QLabel("Viikon menot ja tulot:");
    title->setObjectName("titleLabel");
    title->setFont(scaled(font(), 1.5, true));

    header_ = new QLabel;
    header_->setObjectName("headerLabel");
    header_->setFont(scaled(font(), 1.15, true));
    for (QLabel* label : {title, header_})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    table_ = new QTableWidget(0, 3);
    table_->setObjectName("accountsTable");
    table_->setHorizontalHeaderLabels({"", "€", "M€"});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::Fixed);
    columns->setSectionResizeMode(2, QHeaderView::Fixed);
    columns->resizeSection(1, 140);
    columns->resizeSection(2, 110);
    columns->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setFixedWidth(540);

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(title);
    column->addWidget(header_);
    column->addSpacing(4);
    // The table takes the height its lines need; what is left stays below the button.
    column->addWidget(table_, 100);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    column->addLayout(buttons);
    column->addStretch(1);

    // The table keeps its width in the middle of the page.
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(24, 32, 24, 24);
    page->addStretch();
    page->addLayout(column);
    page->addStretch();
}

void AccountsPage::onShow() {
    const WeeklyAccounts& accounts = week_.accounts();
    header_->setText(toQt(accounts.header));
    header_->setVisible(!accounts.header.empty());

    const int rows = static_cast<int>(accounts.lines.size());
    table_->clearContents();
    table_->setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r)
        putRow(*table_, r, accounts.lines[static_cast<std::size_t>(r)], false);
    putRow(*table_, rows, accounts.total, true);
    table_->resizeRowsToContents();
    // Tall enough for every line without a scroll bar when the window allows it.
    int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
    for (int r = 0; r <= rows; ++r)
        height += table_->rowHeight(r);
    table_->setMaximumHeight(height);
    table_->setMinimumHeight(std::min(height, 200));
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
