/*
 * Holds the widget helpers shared by the contract pages, and the supplier page that serves
 * engines, tyres and oils alike. The helpers create named widgets and fill them from plain
 * strings, while connecting signals is left to the page that uses them. SupplierPage passes its
 * fixed kind_ with nearly every supplier call; a press changes world(), then refresh() or onShow()
 * redraws from supplierView(). Replies from the market talk and the renewal talk are kept in two
 * separate strings, because each replaces the status text in its own frame.
 */
#include "contracts/screens/supplier_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace contract_screens {

// The table starts with no rows; fillMarketTable() adds them. Cells can't be edited, and a click
// selects a whole row, so a row number is enough to identify an entry.
QTableWidget* marketTable(const QString& name, const std::vector<std::string>& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
    table->setObjectName(name);
    QStringList captions;
    for (const std::string& c : columns)
        captions << toQt(c);
    table->setHorizontalHeaderLabels(captions);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    // The first column takes the spare width, while the others shrink to fit their contents.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < table->columnCount(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

// Rebuilds all rows on every call. A `selected` outside the rows, such as -1 or any index into an
// empty list, clears the selection instead of failing.
void fillMarketTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows,
                     int selected) {
    // The pages connect currentCellChanged to select(), which itself ends in a refill. Without the
    // blocker, selecting a row below could start another round. Only the table's own signals are
    // silenced, so the highlight still moves.
    const QSignalBlocker quiet(table);
    table.clearContents();
    table.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const auto& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(toQt(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item, and deletes it on the next clearContents().
            table.setItem(r, c, item);
        }
    }
    table.resizeRowsToContents();
    if (selected >= 0 && selected < table.rowCount())
        table.selectRow(selected);
    else
        table.clearSelection();
}

// The position in the returned array is what gives a button its meaning: button i is paired with
// kSteps[i] when the page connects it, so "<<" goes with DownOne and ">" with UpTenth. Captions
// and kSteps must be reordered together. The prefix "market" gives the names marketStep1 to
// marketStep4.
std::array<QPushButton*, 4> stepButtons(const QString& prefix, QBoxLayout& row) {
    static const char* const captions[] = {"<<", "<", ">", ">>"};
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = economy_screens::button(captions[i], prefix + QString("Step%1").arg(i + 1));
        buttons[i]->setFixedWidth(40);
        row.addWidget(buttons[i]);
    }
    return buttons;
}

// Puts each item on its own line without a trailing break; an empty list gives an empty string,
// which blanks the label.
QString lines(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& line : items)
        out << toQt(line);
    return out.join('\n');
}

QLabel* resultLabel(const QString& name) {
    auto* label = new WrappedLabel;
    label->setObjectName(name);
    // Keeps some room even when the text is empty; a caller that expects longer replies can raise
    // it afterwards.
    label->setMinimumHeight(44);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The range is set before the value, and a `most` below 1 leaves 1 as the only position. The
// slider doesn't update a number label itself; the page connects valueChanged for that.
QSlider* yearsSlider(const QString& name, int most) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(1, most);
    slider->setValue(1);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// A null caption selects the supplier wording, so only pages with another text need to pass one.
QHBoxLayout* yearsRow(QSlider* slider, QLabel* value, const char* caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption ? caption : supplier_texts::kLength));
    row->addWidget(slider, 1);
    row->addWidget(value);
    row->addWidget(new QLabel(supplier_texts::kLengthUnit));
    return row;
}

// Returns plain pointers to widgets that the frame's layout makes children of the frame, so they
// live as long as it does. The caller has to place the frame in its own layout, connect the
// controls and fill yearsValue, which is still blank here.
RenewalControls renewalFrame() {
    using economy_screens::button;
    using economy_screens::valueLabel;
    RenewalControls c;
    c.frame = new QGroupBox(supplier_texts::kRenewalFrame);
    c.frame->setObjectName("renewalFrame");
    c.amount = valueLabel("renewalAmountLabel");
    c.amount->setMinimumWidth(60);
    auto* offer = new QHBoxLayout;
    offer->addWidget(new QLabel(supplier_texts::kRenewalOffer));
    offer->addWidget(c.amount);
    offer->addWidget(new QLabel(supplier_texts::kPerYear));
    offer->addStretch();
    auto* stepRow = new QHBoxLayout;
    c.steps = stepButtons("renewal", *stepRow);
    stepRow->addStretch();
    c.years = yearsSlider("renewalYearsSlider", kRenewalYearsMax);
    c.yearsValue = valueLabel("renewalYearsLabel");
    c.negotiate = button(supplier_texts::kNegotiate, "renewalNegotiateButton");
    c.status = resultLabel("renewalStatusLabel");
    c.renew = button("OK", "renewButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c.negotiate);
    buttons->addStretch();
    buttons->addWidget(c.renew);
    auto* layout = new QVBoxLayout(c.frame);
    layout->addLayout(offer);
    layout->addLayout(stepRow);
    layout->addLayout(yearsRow(c.years, c.yearsValue));
    layout->addWidget(c.status);
    layout->addLayout(buttons);
    return c;
}

// Steps and length share one flag, so the bid and the years are locked together. The slider's
// position and its number aren't touched, which keeps the user's length across redraws.
void showRenewal(const RenewalControls& c, const RenewalView& view, const std::string& reply) {
    c.frame->setVisible(view.shown);
    c.amount->setText(toQt(view.amount));
    for (QPushButton* b : c.steps)
        b->setEnabled(view.controls.steps);
    c.years->setEnabled(view.controls.steps);
    c.negotiate->setEnabled(view.controls.negotiate);
    c.renew->setEnabled(view.controls.sign);
    c.status->setText(toQt(reply.empty() ? view.controls.status : reply));
}

// Only the title and caption are set here; the card's text comes later, from each refresh(). The
// frame owns both widgets through its layout.
CardControls cardFrame(const QString& title, const QString& terminateCaption) {
    CardControls c;
    c.frame = new QGroupBox(title);
    c.frame->setObjectName("cardFrame");
    c.card = resultLabel("cardLabel");
    c.terminate = economy_screens::button(terminateCaption, "terminateButton");
    auto* layout = new QVBoxLayout(c.frame);
    layout->addWidget(c.card);
    layout->addWidget(c.terminate);
    return c;
}

}  // namespace contract_screens

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = supplier_texts;

}  // namespace

// The page name follows from the kind alone, so it can be had without building a page.
const char* SupplierPage::nameOf(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEnginesName;
        case SupplierKind::Tyres:
            return kTyresName;
        case SupplierKind::Oils:
            return kOilsName;
    }
    // Reached only by a value outside the three enumerators; it gives the function a result on
    // every path.
    return kEnginesName;
}

// Creates the widgets once, in the order market talk, card, renewal, and then connects and lays
// them out. The kind is fixed for the page's lifetime, so titles and captions can be read here a
// single time.
SupplierPage::SupplierPage(ScreenHost& screens, SupplierKind kind) : Page(screens), kind_(kind) {
    // Entry 1 serves only to obtain the fixed texts. The real entry is set by onShow(), which also
    // does the first filling.
    const SupplierView fixed = supplierView(world(), kind, 1);

    list_ = marketTable("marketList", fixed.columns);
    connect(list_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { select(row); });

    // The market talk.
    amount_ = valueLabel("amountLabel");
    amount_->setMinimumWidth(60);
    auto* offerRow = new QHBoxLayout;
    offerRow->addWidget(new QLabel(texts::kOffer));
    offerRow->addWidget(amount_);
    offerRow->addWidget(new QLabel(texts::kPerYear));
    offerRow->addSpacing(12);
    steps_ = stepButtons("market", *offerRow);
    offerRow->addStretch();
    negotiate_ = button(texts::kNegotiate, "negotiateButton");
    offerRow->addWidget(negotiate_);

    auto* result = new QGroupBox(texts::kResultFrame);
    result->setObjectName("resultFrame");
    status_ = resultLabel("statusLabel");
    sign_ = button("OK", "signButton");
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->addWidget(status_, 1);
    resultLayout->addWidget(sign_, 0, Qt::AlignBottom);

    // The current supplier.
    const CardControls holder = cardFrame(toQt(fixed.cardTitle), toQt(fixed.terminateCaption));
    cardFrame_ = holder.frame;
    card_ = holder.card;
    terminate_ = holder.terminate;

    // The renewal of an expired contract.
    renewal_ = renewalFrame();

    help_ = button("?", "helpButton");
    help_->setFixedWidth(40);
    back_ = backButton();

    // Both rows of step buttons make the same call, which names neither a kind nor an entry. The
    // refresh() after it redraws the market amount and the renewal amount, so neither label can
    // lag behind.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        connect(steps_[i], &QPushButton::clicked, this, [this, i] {
            stepOfferAmount(world(), kSteps[i]);
            refresh();
        });
        connect(renewal_.steps[i], &QPushButton::clicked, this, [this, i] {
            stepOfferAmount(world(), kSteps[i]);
            refresh();
        });
    }
    // The number follows the slider directly; no refresh() is needed, because the length is read
    // only when a talk or a renewal is sent.
    connect(renewal_.years, &QSlider::valueChanged, this,
            [this](int value) { renewal_.yearsValue->setText(QString::number(value)); });
    connect(negotiate_, &QPushButton::clicked, this, [this] { talk(); });
    connect(sign_, &QPushButton::clicked, this, [this] { sign(); });
    connect(renewal_.negotiate, &QPushButton::clicked, this, [this] { talkRenewal(); });
    connect(renewal_.renew, &QPushButton::clicked, this, [this] { renew(); });
    connect(terminate_, &QPushButton::clicked, this, [this] { terminate(); });
    connect(help_, &QPushButton::clicked, this, [this] {
        const Question help = supplierHelp(kind_);
        prompt().inform(toQt(help.title), toQt(help.text));
    });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addLayout(offerRow);
    left->addWidget(result);
    auto* right = new QVBoxLayout;
    right->addWidget(cardFrame_);
    right->addWidget(renewal_.frame);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       bottom);
    // valueChanged hasn't fired yet, as the slider was set to 1 before the connection, so the
    // first number is written here.
    renewal_.yearsValue->setText(QString::number(renewal_.years->value()));
}

// The entry to start from is decided by openSupplierScreen(), which must run before refresh() uses
// entry_. Old replies are dropped so they don't cover the new status. The renewal length isn't
// reset and keeps its last position.
void SupplierPage::onShow() {
    entry_ = openSupplierScreen(world(), kind_);
    talkText_.clear();
    renewalText_.clear();
    back_->setEnabled(world().gameRunning());
    refresh();
}

// Redraws everything from one view, so the list, buttons and texts agree with each other. It
// doesn't change the entry or the replies.
void SupplierPage::refresh() {
    const SupplierView view = supplierView(world(), kind_, entry_);
    std::vector<std::vector<std::string>> rows;
    for (const SupplierRow& r : view.rows)
        rows.push_back({r.name, r.levels, r.years, r.price});
    // entry_ counts from 1 and the table from 0, so entry 1 selects row 0.
    fillMarketTable(*list_, rows, entry_ - 1);
    list_->setEnabled(view.listEnabled);

    amount_->setText(toQt(view.amount));
    for (QPushButton* b : steps_)
        b->setEnabled(view.controls.steps);
    negotiate_->setEnabled(view.controls.negotiate);
    sign_->setEnabled(view.controls.sign);
    // A stored reply hides the view's status until select() or onShow() clears it.
    status_->setText(toQt(talkText_.empty() ? view.controls.status : talkText_));
    card_->setText(lines(view.card));
    terminate_->setEnabled(view.terminate);

    showRenewal(renewal_, view.renewal, renewalText_);
}

// Row -1 means no current cell, and a move within the selected row changes nothing; both return
// early, which also keeps the reply on screen. Row 4 would become entry 5.
void SupplierPage::select(int row) {
    if (row < 0 || row + 1 == entry_) return;
    entry_ = row + 1;
    // The world is told of the new entry before refresh(), so that the view is read after the
    // change. The old reply belonged to another entry and is dropped, while the renewal reply
    // stays.
    selectSupplierEntry(world(), kind_, entry_);
    talkText_.clear();
    refresh();
}

// Without a reply the previous text is kept. The page is redrawn either way, so the buttons match
// the state after the attempt.
void SupplierPage::talk() {
    if (const auto reply = negotiateSupplier(world(), kind_, entry_, rng()))
        talkText_ = reply->text;
    refresh();
}

// A successful signing runs onShow(), which reopens the screen, picks the entry anew and clears
// both replies. Otherwise the page stays as it was.
void SupplierPage::sign() {
    if (tell(prompt(), signSupplier(world(), kind_, entry_))) onShow();
}

// Works like talk() but fills renewalText_, so the market frame's reply isn't disturbed.
void SupplierPage::talkRenewal() {
    if (const auto reply = negotiateSupplierRenewal(world(), kind_, renewal_.years->value(), rng()))
        renewalText_ = reply->text;
    refresh();
}

// The length is read from the slider at this press, and not remembered from the talk.
void SupplierPage::renew() {
    if (tell(prompt(), renewSupplier(world(), kind_, renewal_.years->value()))) onShow();
}

// The termination runs through the callback, and only a true result restarts the page; otherwise
// entry and replies remain.
void SupplierPage::terminate() {
    if (askAndRunDestructive(prompt(), askTerminateSupplier(world(), kind_),
                             [this] { return terminateSupplier(world(), kind_); }))
        onShow();
}

}  // namespace kisapomo
