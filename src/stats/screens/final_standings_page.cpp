/*
 * Builds the page that shows the season's final standings in three tables and fills them anew each
 * time it is shown. The constructor only lays out empty tables, headings and the button. The
 * figures come in onShow(), which reads them through the week object, joins each driver with his
 * team and passes every table through the same fill, mark and fit steps. Table heights are set
 * last, since they are measured from the filled rows. Pressing the button closes this step with
 * the host under the page's own name.
 */
#include "stats/screens/final_standings_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <vector>

#include "stats/screens/list_table.h"
#include "world/screens/centred_column.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Rank, name, (team,) and points or prize, under their headings.
QTableWidget* standingsTable(const QString& objectName, const std::vector<ListColumn>& columns) {
    QTableWidget* table = listTable(columns, objectName);
    table->setMinimumWidth(300);
    return table;
}

// The lines of `rows` with their marks: the first line's champion (when `champions`) and the
// managers' own.
template <class Rows>
void showStandings(QTableWidget& table, const Rows& rows, const std::vector<int>& managers,
                   bool champions) {
    // Filling puts new items in every cell, so marks from an earlier showing vanish and only the
    // rows marked below carry any.
    fillList(table, rows);
    for (int r = 0; r < table.rowCount(); ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        // The flags run parallel to the rows and a nonzero one means a manager's own line. A list
        // shorter than the table leaves the remaining rows unmarked rather than being read past
        // its end.
        markListRow(table, r, champions && r == 0, i < managers.size() && managers[i] != 0);
    }
    // The fill already fitted the columns, but to text in the normal weight. Marked rows have
    // turned bold since then and need more width, so the columns are measured again.
    fitListColumns(table);
}

}  // namespace

FinalStandingsPage::FinalStandingsPage(ScreenHost& screens, StatsWeek week)
    : Page(screens), week_(std::move(week)) {
    // Set before the title is built, because the title's font is scaled from this one: a 10 point
    // font becomes 10.5 here and the title 1.5 times that, 15.75.
    setFont(scaledFont(font(), 1.05, false));

    drivers_ = standingsTable("driversTable",
                              {{toQt(translate("Common", "Sija")), kRight, false},
                               {toQt(translate("Common", "Kuljettaja")), kLeft, true},
                               {toQt(translate("Common", "Talli")), kLeft, false},
                               {toQt(translate("Common", "Pisteet")), kRight, false}});
    constructors_ = standingsTable(
        "constructorsTable", {{toQt(translate("Common", "Sija")), kRight, false},
                              {toQt(translate("Common", "Talli")), kLeft, true},
                              {toQt(translate("Common", "Pisteet")), kRight, false}});
    prizes_ = standingsTable("prizesTable",
                             {{toQt(translate("Common", "Sija")), kRight, false},
                              {toQt(translate("Common", "Talli")), kLeft, true},
                              {toQt(translate("FinalStandingsPage", "Palkinto")), kRight, false}});

    drivers_->setAccessibleName(toQt(translate("Common", "Kuljettajien pisteet")));
    constructors_->setAccessibleName(toQt(translate("FinalStandingsPage", "Valmistajien pisteet")));
    prizes_->setAccessibleName(toQt(translate("FinalStandingsPage", "Palkinnot")));

    title_ = new QLabel;
    title_->setObjectName("titleLabel");
    title_->setFont(scaledFont(font(), 1.5, true));
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(markLegend("legendLabel"), 0, Qt::AlignBottom);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(
        listHeading(toQt(translate("FinalStandingsPage", "Kuljettajien lopullinen pistetaulukko:")),
                    "driversHeading"));
    // The stretch of 100 against the 1 below gives the table nearly all the spare height until it
    // reaches the maximum set by fitListHeight(); what is left then gathers under it instead of
    // spreading the rows.
    left->addWidget(drivers_, 100);
    left->addStretch(1);

    auto* prizeLine = textArea("prizeLineLabel");
    prizeLine->setText(toQt(translate(
        "FinalStandingsPage",
        "Ja FIA tietenkin palkitsee parhaat autonvalmistajat suurella summalla riihikuivaa "
        "käteistä.")));

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(
        listHeading(toQt(translate("FinalStandingsPage", "Valmistajien lopullinen pistetaulukko:")),
                    "constructorsHeading"));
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
    guardFromDoubleClick(ok_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* page = new QVBoxLayout(this);
    setPageMargins(page);
    page->setSpacing(12);
    page->addLayout(top);
    page->addLayout(tables, 1);
    page->addLayout(buttons);
}

void FinalStandingsPage::onShow() {
    const FinalStandings& view = week_.standings();
    title_->setText(toQt(view.title));
    std::vector<std::array<std::string, 4>> drivers;
    for (std::size_t i = 0; i < view.drivers.size(); ++i) {
        // A driver's line holds rank, name and points, while the table shows the team before the
        // points. The team comes from a parallel list and its cell stays empty when that list is
        // shorter.
        const auto& line = view.drivers[i];
        drivers.push_back({line[0], line[1],
                           i < view.driverTeams.size() ? view.driverTeams[i] : std::string(),
                           line[2]});
    }
    showStandings(*drivers_, drivers, view.driverManagers, true);
    showStandings(*constructors_, view.constructors, view.constructorManagers, true);
    // The prize table gets no gold band on its first row; the managers' own lines are still
    // marked.
    showStandings(*prizes_, view.prizes, view.prizeManagers, false);
    // The heights follow the fills because they add up the actual rows. The drivers' table may
    // shrink to 8 rows before it scrolls, the two beside it to 4 each, as they share one column of
    // the page.
    fitListHeight(*drivers_, 8);
    fitListHeight(*constructors_, 4);
    fitListHeight(*prizes_, 4);
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
