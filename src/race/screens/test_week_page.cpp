/*
 * Builds the page for one manager's test runs and refills the same widgets when it is shown. The
 * constructor creates and lays out the widgets but puts no results in them; onShow() reads the
 * view from week_ and writes it into them. Running more tests ends in a direct call to onShow(),
 * while ending them goes through the host's closeStep().
 */
#include "race/screens/test_week_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "race/screens/results_table.h"
#include "race/test_week.h"
#include "world/screens/centred_column.h"

namespace kisapomo {

using namespace race_pages;

TestWeekPage::TestWeekPage(ScreenHost& screens, RaceWeek week)
    : Page(screens), week_(std::move(week)) {
    // The page's font is enlarged first because the label fonts below derive from it: the title
    // comes to 1.1 * 1.6 = 1.76 times the starting size.
    setFont(scaledFont(font(), 1.1, false));

    title_ = makeTextLabel("titleLabel");
    title_->setWordWrap(false);
    title_->setFont(scaledFont(font(), 1.6, true));
    manager_ = makeTextLabel("managerLabel");
    manager_->setWordWrap(false);
    manager_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    manager_->setFont(scaledFont(font(), 1.25, true));
    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(manager_);

    report_ = makeTextLabel("reportLabel");
    table_ = makeResultsTable("resultsTable");
    table_->setAccessibleName(toQt(translate("TestWeekPage", "Testien tulokset")));

    runAgain_ = new QPushButton(tr("Aja lisää"));
    runAgain_->setObjectName("runAgainButton");
    runAgain_->setMinimumSize(140, 34);
    runAgain_->setAutoDefault(false);
    connect(runAgain_, &QPushButton::clicked, this, [this] {
        // The run comes before onShow(), which shows what week_ holds at that moment.
        week_.runTestsAgain();
        onShow();
    });
    end_ = new QPushButton(tr("Päätä testit"));
    end_->setObjectName("endTestsButton");
    end_->setDefault(true);
    end_->setMinimumSize(140, 34);
    connect(end_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(end_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(runAgain_);
    buttons->addWidget(end_);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(report_);
    column->addWidget(table_, 1);
    column->addLayout(buttons);

    layOutCentredColumn(this, column, 900);
}

void TestWeekPage::onShow() {
    // Outside the test week the view of the last one is stale: the page shows only its title.
    const bool atTests = host().showsCurrentStep(kName);
    const TestWeekView nothing;
    const TestWeekView& view = atTests ? week_.testWeek() : nothing;
    title_->setText(toQt(view.title));
    manager_->setText(toQt(view.managerName));
    manager_->setVisible(!view.managerName.empty());
    report_->setText(toQt(view.report));
    // Each manager's own cars stand out on his own test page.
    fillResultsTable(*table_, view.rows, {}, view.manager);
    // The table widget is reused, so it could still be scrolled down from earlier results.
    table_->scrollToTop();
    // Outside the test step neither button may act, so both follow the flag that chose the view.
    runAgain_->setEnabled(atTests);
    end_->setEnabled(atTests);
}

}  // namespace kisapomo
