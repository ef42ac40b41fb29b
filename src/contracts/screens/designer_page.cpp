/*
 * Builds the designer page once in the constructor and afterwards only refills it. The handlers
 * for bids, talks and contracts pass the world to a rule function and then redraw: refresh() after
 * a step, a talk or a new selection, the whole of onShow() after a hire, a renewal or a dismissal
 * has gone through. The table and the rules count differently: entry_ starts from 1 and the rows
 * from 0, so entry 3 is row 2.
 */
#include "contracts/screens/designer_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "contracts/screens/supplier_page.h"
#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = supplier_texts;

}  // namespace

DesignerPage::DesignerPage(ScreenHost& screens) : Page(screens) {
    // Entry 1 serves only to fetch the texts that the constructor needs, such as the columns, the
    // legend and the captions; rows and button states come with refresh().
    const DesignerView fixed = designerView(world(), 1);

    list_ = marketTable("marketList", fixed.columns);
    connect(list_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { select(row); });

    auto* legendFrame = new QGroupBox;
    legendFrame->setObjectName("legendFrame");
    auto* legend = named(new QLabel(lines(fixed.legend)), "legendLabel");
    auto* help = button("?", "helpButton");
    help->setFixedWidth(40);
    auto* legendLayout = new QHBoxLayout(legendFrame);
    legendLayout->addWidget(legend, 1);
    legendLayout->addWidget(help, 0, Qt::AlignTop);

    amount_ = valueLabel("amountLabel");
    amount_->setMinimumWidth(60);
    auto* offerRow = new QHBoxLayout;
    offerRow->addWidget(new QLabel(texts::kOffer));
    offerRow->addWidget(amount_);
    offerRow->addWidget(new QLabel(texts::kPerYear));
    offerRow->addSpacing(12);
    steps_ = stepButtons("market", *offerRow);
    offerRow->addStretch();
    years_ = yearsSlider("yearsSlider", kDesignerYearsMax);
    yearsValue_ = valueLabel("yearsLabel");
    negotiate_ = button(texts::kNegotiate, "negotiateButton");
    auto* lengthRow = yearsRow(years_, yearsValue_);
    lengthRow->addSpacing(12);
    lengthRow->addWidget(negotiate_);

    auto* result = new QGroupBox(texts::kResultFrame);
    result->setObjectName("resultFrame");
    status_ = resultLabel("statusLabel");
    hire_ = button("OK", "signButton");
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->addWidget(status_, 1);
    resultLayout->addWidget(hire_, 0, Qt::AlignBottom);

    const CardControls holder = cardFrame(toQt(fixed.cardTitle), toQt(fixed.terminateCaption));
    QGroupBox* cardBox = holder.frame;
    card_ = holder.card;
    terminate_ = holder.terminate;

    renewal_ = renewalFrame();

    back_ = backButton();

    // Both sets of step buttons follow the order of kSteps, so button i of either frame makes step
    // kSteps[i]. The page stores no amount: refresh() reads the new one back from the view.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        connect(steps_[i], &QPushButton::clicked, this, [this, i] {
            stepOfferAmount(world(), kSteps[i]);
            refresh();
        });
        // A person's renewal frame does not go below 1 M€ by tenths.
        connect(renewal_.steps[i], &QPushButton::clicked, this, [this, i] {
            stepOfferAmount(world(), kSteps[i], true);
            refresh();
        });
    }
    connect(years_, &QSlider::valueChanged, this,
            [this](int value) { yearsValue_->setText(QString::number(value)); });
    connect(renewal_.years, &QSlider::valueChanged, this,
            [this](int value) { renewal_.yearsValue->setText(QString::number(value)); });
    connect(negotiate_, &QPushButton::clicked, this, [this] { talk(); });
    connect(hire_, &QPushButton::clicked, this, [this] { hire(); });
    connect(renewal_.negotiate, &QPushButton::clicked, this, [this] { talkRenewal(); });
    connect(renewal_.renew, &QPushButton::clicked, this, [this] { renew(); });
    connect(terminate_, &QPushButton::clicked, this, [this] { terminate(); });
    connect(help, &QPushButton::clicked, this, [this] {
        const Question box = designerHelp();
        prompt().inform(toQt(box.title), toQt(box.text));
    });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addLayout(offerRow);
    left->addLayout(lengthRow);
    left->addWidget(result);
    auto* right = new QVBoxLayout;
    right->addWidget(legendFrame);
    right->addWidget(cardBox);
    right->addWidget(renewal_.frame);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       rightAligned(back_));
    // valueChanged reports changes only, so the starting values have to be written to the labels
    // here.
    yearsValue_->setText(QString::number(years_->value()));
    renewal_.yearsValue->setText(QString::number(renewal_.years->value()));
}

// Starts the page afresh, and is also called by the handlers once a contract has changed. Both
// replies are dropped so that the statuses of the view show again. The back button is set here and
// not in refresh(), so it keeps its state during the talks.
void DesignerPage::onShow() {
    entry_ = openDesignerScreen(world());
    talkText_.clear();
    renewalText_.clear();
    back_->setEnabled(world().gameRunning());
    refresh();
}

void DesignerPage::refresh() {
    const DesignerView view = designerView(world(), entry_);
    std::vector<std::vector<std::string>> rows;
    for (const DesignerRow& r : view.rows)
        rows.push_back({r.name, r.age, r.skills, r.salary});
    fillMarketTable(*list_, rows, entry_ - 1);
    list_->setEnabled(view.listEnabled);

    amount_->setText(toQt(view.amount));
    for (QPushButton* b : steps_)
        b->setEnabled(view.controls.steps);
    years_->setEnabled(view.controls.steps);
    negotiate_->setEnabled(view.controls.negotiate);
    hire_->setEnabled(view.controls.sign);
    // The last reply goes before the status of the view; an empty text means that this entry has
    // given none.
    status_->setText(toQt(talkText_.empty() ? view.controls.status : talkText_));
    card_->setText(lines(view.card));
    terminate_->setEnabled(view.terminate);

    showRenewal(renewal_, view.renewal, renewalText_);
}

// A row of -1 means that the table has no current cell. The row already shown is passed over too,
// so a refill that sets it again can't wipe the reply or start another refresh. renewalText_
// stays, since talkRenewal() takes no market entry.
void DesignerPage::select(int row) {
    if (row < 0 || row + 1 == entry_) return;
    entry_ = row + 1;
    selectDesignerEntry(world(), entry_);
    talkText_.clear();
    refresh();
}

// When negotiateDesigner() gives no reply, the earlier text stays. The page is refreshed either
// way.
void DesignerPage::talk() {
    if (const auto reply = negotiateDesigner(world(), entry_, years_->value(), rng()))
        talkText_ = reply->text;
    refresh();
}

// Goes through onShow() only when tell() returns true; otherwise the entry and the last reply stay
// on the page.
void DesignerPage::hire() {
    if (tell(prompt(), hireDesigner(world(), entry_, years_->value()))) onShow();
}

void DesignerPage::talkRenewal() {
    if (const auto reply = negotiateDesignerRenewal(world(), renewal_.years->value(), rng()))
        renewalText_ = reply->text;
    refresh();
}

void DesignerPage::renew() {
    if (tell(prompt(), renewDesigner(world(), renewal_.years->value()))) onShow();
}

// The dismissal is handed over as a function, so that the question can come before anything is
// ended.
void DesignerPage::terminate() {
    if (askAndRunDestructive(prompt(), askTerminateDesigner(world()),
                             [this] { return terminateDesigner(world(), rng()); }))
        onShow();
}

}  // namespace kisapomo
