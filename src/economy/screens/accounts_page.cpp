/*
 * Shows the week's account lines and their total in a read-only table with an OK button that
 * closes the step. The constructor builds the widgets without any figures, and onShow fills them
 * from the week's accounts each time the page is shown. No amount is calculated or changed here.
 */
#include "economy/screens/accounts_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/accounts.h"
#include "economy/screens/page_parts.h"

namespace kisapomo {

using economy_screens::fillAccountTable;
using economy_screens::scaled;

AccountsPage::AccountsPage(ScreenHost& screens, EconomyWeek week)
    : Page(screens), week_(std::move(week)) {
    // Set before the labels are made, because the title and the header derive their fonts from
    // font(), which from here on returns the page's own font.
    setFont(scaled(font(), 1.1, false));
    auto* title = new QLabel(toQt(translate("Economy", "Viikon menot ja tulot:")));
    title->setObjectName("titleLabel");
    title->setFont(scaled(font(), 1.5, true));

    header_ = new QLabel;
    header_->setObjectName("headerLabel");
    header_->setFont(scaled(font(), 1.15, true));
    for (QLabel* label : {title, header_})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Starts with no rows, since the lines are known only in onShow. Selection, editing and focus
    // are turned off below, which leaves the table for reading only.
    table_ = new QTableWidget(0, 3);
    table_->setObjectName("accountsTable");
    table_->setAccessibleName(toQt(translate("AccountsPage", "Tilit")));
    table_->setHorizontalHeaderLabels({toQt(translate("Economy", "Selite")), "€", "M€"});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* columns = table_->horizontalHeader();
    // The text column takes what the two fixed columns leave: of 540 pixels, 140 and 110 go to the
    // amounts, so about 290 remain for the description.
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::Fixed);
    columns->setSectionResizeMode(2, QHeaderView::Fixed);
    columns->resizeSection(1, 140);
    columns->resizeSection(2, 110);
    columns->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setFixedWidth(540);

    ok_ = new QPushButton(toQt(translate("Common", "OK")));
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    // The step is closed by name, so kName must match the name the host knows this step by.
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);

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
    // Without a header text the label is hidden, so it leaves no blank line above the table.
    header_->setVisible(!accounts.header.empty());

    // The sign is taken from the numeric amount and handed over separately from the total.
    fillAccountTable(*table_, accounts.lines, accounts.total,
                     static_cast<double>(accounts.amount) < 0);
    // Taken after the table is filled, and never above its maximum: a maximum of 120 gives a
    // minimum of 120, while a taller table may shrink to 200.
    table_->setMinimumHeight(std::min(table_->maximumHeight(), 200));
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
