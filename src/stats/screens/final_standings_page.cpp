#include "stats/screens/final_standings_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "stats/screens/list_table.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Rank, name, and points or prize.
QTableWidget* standingsTable(const QString& objectName) {
    QTableWidget* table =
        listTable({{"", kRight, false}, {"", kLeft, true}, {"", kRight, false}}, objectName);
    table->setMinimumWidth(300);
    return table;
}

}  // namespace

FinalStandingsPage::FinalStandingsPage(ScreenHost& screens, StatsWeek week)
    : Page(screens), week_(std::move(week)) {
    setFont(scaledFont(font(), 1.05, false));

    drivers_ = standingsTable("driversTable");
    constructors_ = standingsTable("constructorsTable");
    prizes_ = standingsTable("prizesTable");

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(listHeading("Kuljettajien lopullinen pistetaulukko:", "driversHeading"));
    left->addWidget(drivers_, 100);
    left->addStretch(1);

    auto* prizeLine = textArea("prizeLineLabel");
    prizeLine->setText(
        "Ja FIA tietenkin palkitsee parhaat autonvalmistajat suurella summalla riihikuivaa "
        "käteistä.");

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(listHeading("Valmistajien lopullinen pistetaulukko:", "constructorsHeading"));
    right->addWidget(constructors_, 100);
    right->addSpacing(10);
    right->addWidget(prizeLine);
    right->addWidget(prizes_, 100);
    right->addStretch(1);

    auto* tables = new QHBoxLayout;
    tables->setSpacing(24);
    tables->addLayout(left, 1);
    tables->addLayout(right, 1);

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 20, 24, 20);
    page->setSpacing(12);
    page->addLayout(tables, 1);
    page->addLayout(buttons);
}

void FinalStandingsPage::onShow() {
    const FinalStandings& view = week_.standings();
    fillList(*drivers_, view.drivers);
    fillList(*constructors_, view.constructors);
    fillList(*prizes_, view.prizes);
    fitListHeight(*drivers_, 8);
    fitListHeight(*constructors_, 4);
    fitListHeight(*prizes_, 4);
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
