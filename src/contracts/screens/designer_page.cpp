/*
 * Runs the chief designer's page: the market list, the talk for a new contract, the renewal and
 * the current holder's card. Each press follows one path: a call changes the world, then refresh()
 * reads a new DesignerView and rewrites the widgets from it. The page itself keeps the chosen
 * entry, counted from 1, while the frames keep the candidate's last answer. A signing or
 * termination that goes through starts the page again with onShow().
 */
#include "contracts/screens/designer_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = contract_texts;

}  // namespace

DesignerPage::DesignerPage(ScreenHost& screens) : Page(screens) {
    // Read with entry 1 only for the texts that are set once, such as the headings, the legend and
    // the captions; what depends on the chosen entry comes with refresh().
    const DesignerView fixed = designerView(world(), 1);

    list_ = marketTable("marketList", fixed.columns, fixed.columnTips);
    list_->setAccessibleName(toQt(fixed.title));
    onEntrySelected(*list_, *this, [this](int entry) { select(entry); });

    auto* legendFrame = new QGroupBox;
    legendFrame->setObjectName("legendFrame");
    auto* legend = named(new QLabel(lines(fixed.legend)), "legendLabel");
    auto* help = button("?", "helpButton");
    help->setFixedWidth(std::max(40, help->fontMetrics().horizontalAdvance(help->text()) + 16));
    auto* legendLayout = new QHBoxLayout(legendFrame);
    legendLayout->addWidget(legend, 1);
    legendLayout->addWidget(help, 0, Qt::AlignTop);

    {
        OfferFrame::Parts s;
        s.amountCaption = toQt(texts::kOffer);
        s.amountUnit = toQt(texts::kPerYear);
        s.yearsMost = kDesignerYearsMax;
        s.resultCaption = toQt(texts::kResultFrame);
        talk_ = new OfferFrame(s);
    }
    holder_ = cardFrame(toQt(fixed.cardTitle), toQt(fixed.terminateCaption));
    renewal_ = new OfferFrame(OfferFrame::pricedRenewal());

    back_ = backButton();

    talk_->stepped = [this](BidStep step) {
        stepOfferAmount(world(), step);
        refresh();
    };
    // A person's renewal frame does not go below 1 M€ by tenths.
    renewal_->stepped = [this](BidStep step) {
        stepOfferAmount(world(), step, true);
        refresh();
    };
    // The frame has put its answer aside before this runs, so the refresh shows the reopened talk
    // without it. Returning false makes the frame take the answer back.
    talk_->lengthMoved = [this](int years) {
        if (!reopenDesignerTalk(world(), entry_, years)) return false;
        refresh();
        return true;
    };
    // Takes no entry, unlike the market talk: a renewal does not depend on the row chosen in the
    // list.
    renewal_->lengthMoved = [this](int years) {
        if (!reopenDesignerRenewal(world(), years)) return false;
        refresh();
        return true;
    };
    talk_->negotiated = [this] { talk(); };
    talk_->signedUp = [this] { hire(); };
    renewal_->negotiated = [this] { talkRenewal(); };
    renewal_->signedUp = [this] { renew(); };
    connect(holder_.terminate, &QPushButton::clicked, this, [this] { terminate(); });
    connect(help, &QPushButton::clicked, this, [this] {
        const Question box = designerHelp();
        prompt().inform(toQt(box.title), toQt(box.text));
    });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(talk_);
    auto* right = new QVBoxLayout;
    right->addWidget(legendFrame);
    right->addWidget(holder_.frame);
    right->addWidget(renewal_);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       rightAligned(back_));
}

void DesignerPage::onShow() {
    // The entry must be set before the refresh, which uses it for both the view and the selected
    // row. Clearing the texts keeps an answer from an earlier visit from showing up again.
    entry_ = openDesignerScreen(world());
    talk_->clearTexts();
    renewal_->clearTexts();
    back_->setEnabled(world().gameRunning());
    refresh();
}

void DesignerPage::refresh() {
    const DesignerView view = designerView(world(), entry_);
    std::vector<MarketLine> rows;
    for (const DesignerRow& r : view.rows) {
        // The cells must follow the order of the view's columns given to marketTable: name, age,
        // the skills, then the salary.
        MarketLine line{{r.name, r.age}, r.closed, {}};
        line.cells.insert(line.cells.end(), r.skills.begin(), r.skills.end());
        line.cells.push_back(r.salary);
        rows.push_back(std::move(line));
    }
    fillMarketTable(*list_, rows, entry_ - 1);
    list_->setEnabled(view.listEnabled);

    talk_->refillPriced(view.amount, view.controls, view.agreedYears);
    holder_.card->setText(lines(view.card));
    holder_.terminate->setEnabled(view.terminate);

    renewal_->refillRenewal(view.renewal);
}

void DesignerPage::select(int row) {
    // Stops when the row is already the chosen entry; otherwise entry_ has been updated and the
    // old answer dropped.
    if (!talk_->takeRow(row, entry_)) return;
    selectDesignerEntry(world(), entry_);
    refresh();
}

void DesignerPage::talk() {
    // The answer is stored before the refresh, because the refill is what writes it on the label.
    // When no reply comes back, the previous text stays.
    if (const auto reply = negotiateDesigner(world(), entry_, talk_->years(), rng()))
        talk_->setReply(reply->text);
    refresh();
}

void DesignerPage::hire() {
    // On failure the page stays as it is, with the answer and the chosen length intact.
    if (tell(prompt(), hireDesigner(world(), entry_, talk_->years()))) onShow();
}

void DesignerPage::talkRenewal() {
    // Uses the renewal frame's own slider and answer, so the market talk's text is left alone.
    if (const auto reply = negotiateDesignerRenewal(world(), renewal_->years(), rng()))
        renewal_->setReply(reply->text);
    refresh();
}

void DesignerPage::renew() {
    if (tell(prompt(), renewDesigner(world(), renewal_->years()))) onShow();
}

void DesignerPage::terminate() {
    // The termination is passed as a callable and not run here; the page starts afresh only if the
    // helper returns true.
    if (askAndRunDestructive(prompt(), askTerminateDesigner(world()),
                             [this] { return terminateDesigner(world(), rng()); }))
        onShow();
}

}  // namespace kisapomo
