/*
 * Shows the free drivers in a table and runs the talks with the one on row_. Selecting a row tells
 * the world first and then redraws, and the steps, the talk and the hire all end in refresh(),
 * which sets the controls from driverMarketView(). The table itself is refilled separately by
 * fillTable(), with its signals blocked, because a reported cell change would run select() and
 * wipe the driver's reply. hired_ is raised by a successful hire and lowered only by onShow().
 */
#include "contracts/screens/driver_market_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "contracts/screens/drivers_page.h"
#include "economy/screens/page_parts.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = driver_texts;

}  // namespace

DriverMarketPage::DriverMarketPage(ScreenHost& screens) : Page(screens) {
    setFont(scaled(font(), 1.05, false));

    const std::vector<std::string> columns = driverMarketColumns();
    table_ = new QTableWidget(0, static_cast<int>(columns.size()));
    table_->setObjectName("marketTable");
    QStringList headers;
    for (const std::string& c : columns)
        headers << toQt(c);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This has to follow the call above, which sets the mode of all columns at once. The first
    // column then takes the width that the others leave over.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setMinimumHeight(260);
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { select(row); });

    auto* skillLegend = explanation(texts::kSkillLegend, "skillLegend");
    auto* careerLegend = explanation(texts::kCareerLegend, "careerLegend");
    auto* legends = new QVBoxLayout;
    legends->addWidget(skillLegend);
    legends->addSpacing(8);
    legends->addWidget(careerLegend);
    legends->addStretch();

    // The talks with the selected driver.
    status_ = named(new WrappedLabel, "marketStatus");
    status_->setMinimumHeight(40);
    offer_ = valueLabel("offerLabel");
    offer_->setMinimumWidth(60);
    auto* offerRow = new QHBoxLayout;
    offerRow->addWidget(new QLabel(texts::kOfferCaption));
    offerRow->addWidget(offer_);
    offerRow->addWidget(new QLabel(texts::kOfferUnit));
    offerRow->addSpacing(12);

    const std::pair<const char*, BidStep> stepButtons[] = {{"<<", BidStep::DownOne},
                                                           {"<", BidStep::DownTenth},
                                                           {">", BidStep::UpTenth},
                                                           {">>", BidStep::UpOne}};
    const char* stepNames[] = {"downOneButton", "downTenthButton", "upTenthButton", "upOneButton"};
    // The two arrays and steps_ share one index, so the caption, the object name and the step of a
    // button must stand at the same place: index 2 is ">", "upTenthButton" and +0.1.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i] = button(stepButtons[i].first, stepNames[i]);
        steps_[i]->setMinimumWidth(44);
        // The handler outlives this local array, so it captures a copy of the step and not a
        // reference into the array.
        const BidStep s = stepButtons[i].second;
        connect(steps_[i], &QPushButton::clicked, this, [this, s] { step(s); });
        offerRow->addWidget(steps_[i]);
    }
    offerRow->addStretch();

    lengthSlider_ = new QSlider(Qt::Horizontal);
    lengthSlider_->setObjectName("lengthSlider");
    lengthSlider_->setRange(kDriverYearsMin, kDriverYearsMax);
    lengthSlider_->setPageStep(1);
    lengthSlider_->setTickPosition(QSlider::TicksBelow);
    lengthSlider_->setTickInterval(1);
    lengthSlider_->setMinimumWidth(200);
    length_ = valueLabel("lengthLabel");
    // The slider reports only later changes, so the label gets its first value here.
    length_->setText(QString::number(lengthSlider_->value()));
    connect(lengthSlider_, &QSlider::valueChanged, this,
            [this](int years) { length_->setText(QString::number(years)); });
    negotiate_ = button(texts::kNegotiate, "negotiateButton");
    connect(negotiate_, &QPushButton::clicked, this, [this] { negotiate(); });
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(texts::kLength));
    lengthRow->addWidget(lengthSlider_);
    lengthRow->addWidget(length_);
    lengthRow->addWidget(new QLabel(texts::kYears));
    lengthRow->addSpacing(12);
    lengthRow->addWidget(negotiate_);
    lengthRow->addStretch();

    sign_ = button("OK", "okButton");
    sign_->setMinimumWidth(80);
    connect(sign_, &QPushButton::clicked, this, [this] { hire(); });
    auto* resultRow = new QHBoxLayout;
    auto* resultCaption = new QLabel(texts::kResultCaption);
    resultCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultRow->addWidget(resultCaption);
    resultRow->addWidget(status_, 1);
    resultRow->addWidget(sign_, 0, Qt::AlignTop);

    auto* talks = new QGroupBox(texts::kMarketFrame);
    talks->setObjectName("talksFrame");
    auto* talksLayout = new QVBoxLayout(talks);
    talksLayout->setContentsMargins(12, 10, 12, 10);
    talksLayout->setSpacing(8);
    talksLayout->addLayout(offerRow);
    talksLayout->addLayout(lengthRow);
    talksLayout->addLayout(resultRow);

    auto* listAndLegends = new QHBoxLayout;
    listAndLegends->setSpacing(14);
    listAndLegends->addWidget(table_, 1);
    listAndLegends->addLayout(legends);

    help_ = button("?", "helpButton");
    help_->setMinimumWidth(40);
    connect(help_, &QPushButton::clicked, this,
            [this] { prompt().inform(texts::kHelpTitle, texts::kMarketHelp); });
    back_ = backButton();
    // Returns to the drivers page that opened the market, not to the current step of the game.
    connect(back_, &QPushButton::clicked, this, [this] { host().showPage(DriversPage::kName); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(10);
    page->addWidget(pageTitle("Vapaat kuljettajat"));
    page->addLayout(listAndLegends, 1);
    page->addWidget(talks);
    page->addLayout(bottom);
}

// Begins a new visit. fillTable() sets the current cell silently, so select(0) has to be called by
// hand to tell the world about the first row, clear the old reply and refresh the controls.
void DriverMarketPage::onShow() {
    hired_ = false;
    row_ = 0;
    fillTable();
    select(0);
}

// Rebuilds all rows from the world and puts the current cell back on row_. It changes neither row_
// nor the reply, and the controls around the table are left to refresh(), which the callers reach
// after it.
void DriverMarketPage::fillTable() {
    const std::vector<MarketDriverRow> rows = driverMarketRows(world());
    // Without this, shrinking the table or setting the current cell could call select(). After a
    // click in column 3, for instance, moving the cell to column 0 of the same row counts as a
    // change and would clear a reply just received.
    const QSignalBlocker quiet(table_);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MarketDriverRow& row = rows[r];
        // The order here decides which column a field lands in, so it must follow the order of
        // driverMarketColumns(). The pointers refer to rows, which lives until the end of the
        // function.
        const std::string* cells[] = {&row.name,  &row.nationality, &row.age,   &row.asked,
                                      &row.spare, &row.skills,      &row.career};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(toQt(*cells[c]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table_->setItem(static_cast<int>(r), c, item);
        }
    }
    // The list may have become shorter than row_: with 4 rows left and row_ at 4 no cell is set.
    if (row_ >= 0 && row_ < table_->rowCount()) table_->setCurrentCell(row_, 0);
}

// Takes the state of the controls from one view, made for the current row and for whether a driver
// has been hired on this visit. A reply covers the view's status line until it is cleared. The
// rows aren't touched here.
void DriverMarketPage::refresh() {
    const DriverMarketView view = driverMarketView(world(), row_, hired_);
    table_->setEnabled(view.listEnabled);
    status_->setText(reply_.isEmpty() ? toQt(view.status) : reply_);
    offer_->setText(toQt(view.offer));
    for (QPushButton* b : steps_)
        b->setEnabled(view.talkEnabled);
    lengthSlider_->setEnabled(view.talkEnabled);
    negotiate_->setEnabled(view.talkEnabled);
    sign_->setEnabled(view.signEnabled);
    back_->setEnabled(world().gameRunning());
}

// Drops the reply, which belonged to the driver selected before, and informs the world before
// refresh() asks for the view, so that the view is made with the new selection.
void DriverMarketPage::select(int row) {
    row_ = row;
    reply_.clear();
    selectMarketDriver(world(), row);
    refresh();
}

// Updates the offer label through refresh() but not the table, which is refilled only when the bid
// is made in negotiate(). The false marks a market offer; the drivers page passes true for a
// renewal.
void DriverMarketPage::step(BidStep step) {
    stepDriverOffer(world(), step, false);
    refresh();
}

// The new reply is stored only when tell() returns true for the refusal; otherwise the earlier one
// stays. It is set before the refill, which is possible because fillTable() blocks the table's
// signals.
void DriverMarketPage::negotiate() {
    const DriverTalk talk = negotiateWithDriver(world(), rng(), row_, lengthSlider_->value());
    if (tell(prompt(), talk.refusal)) reply_ = toQt(talk.talk.text);
    fillTable();  // the PP column shows the bid now
    refresh();
}

// On success the reply is cleared so that the view's own status shows, and hired_ is set before
// refresh() passes it to the view. A refused hire keeps the reply and the rows.
void DriverMarketPage::hire() {
    if (tell(prompt(), hireDriver(world(), row_, lengthSlider_->value()))) {
        hired_ = true;
        reply_.clear();
        fillTable();
    }
    refresh();
}

}  // namespace kisapomo
