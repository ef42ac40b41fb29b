/*
 * Lets the player borrow from and repay two lenders and transfer money to a chosen target. Each
 * button goes through act, which reads the typed amount, asks where a question is needed, runs the
 * operation on the world and then redraws the page. The page keeps no figures of its own: refresh
 * reads them from a new bankView each time. The target list is rebuilt only in onShow, so a choice
 * in it survives the operations made while the page is open.
 */
#include "economy/screens/bank_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "economy/screens/page_parts.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = bank_texts;

// No validator is attached, so any text can be typed. It is judged only when a button is pressed,
// in act.
QLineEdit* amountBox(const QString& name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setFixedWidth(90);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The title is what the player sees; the name is the object name by which the widget can be found,
// and is not translated.
QGroupBox* frame(const QString& title, const QString& name) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return box;
}

}  // namespace

// Builds the widgets and connects the buttons, but shows no balances or targets yet; onShow brings
// those in.
BankPage::BankPage(ScreenHost& screens) : Page(screens) {
    setFont(scaled(font(), 1.05, false));

    // --- Balance ----------------------------------------------------------------------------
    auto* balance = frame(toQt(texts::kBalanceFrame), "balanceFrame");
    money_ = valueLabel("moneyLabel");
    money_->setFont(scaled(font(), 1.3, true));
    // The whole millions the bank deals in, and under them the money to the euro as the
    // headquarters writes it.
    exactMoney_ = named(new QLabel, "exactMoneyLabel");
    auto* balanceColumn = new QVBoxLayout(balance);
    balanceColumn->setContentsMargins(14, 10, 14, 10);
    balanceColumn->setSpacing(4);
    auto* balanceRow = new QHBoxLayout;
    balanceRow->setSpacing(8);
    balanceRow->addWidget(new QLabel(toQt(texts::kMoney)));
    balanceRow->addWidget(money_);
    balanceRow->addWidget(new QLabel(toQt(texts::kMoneyUnit)));
    balanceRow->addStretch();
    balanceColumn->addLayout(balanceRow);
    balanceColumn->addWidget(exactMoney_);

    auto* intro = explanation(toQt(texts::kIntro), "introLabel");
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(intro, 3);
    top->addWidget(balance, 2);

    // --- Lenders ----------------------------------------------------------------------------
    // With the largest texts the two lenders stand one above the other.
    auto* lenders =
        new QBoxLayout(textScale() > 1.6 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    lenders->setSpacing(16);
    // These calls also fill swiss_ and mafia_ with their widget pointers, which refresh uses
    // without checking. They must stay in the constructor, ahead of any refresh.
    lenders->addWidget(lenderFrame(Lender::Swiss, swiss_, "swiss"), 1);
    lenders->addWidget(lenderFrame(Lender::Mafia, mafia_, "mafia"), 1);

    // --- Transfer ---------------------------------------------------------------------------
    auto* transferFrame = frame(toQt(texts::kTransferFrame), "transferFrame");
    target_ = new QComboBox;
    target_->setObjectName("targetList");
    target_->setMinimumWidth(200);
    sum_ = amountBox("sumBox");
    transfer_ = button(toQt(texts::kTransfer), "transferButton");
    transfer_->setMinimumWidth(120);
    auto* transferRow = new QHBoxLayout(transferFrame);
    transferRow->setContentsMargins(14, 10, 14, 10);
    transferRow->setSpacing(8);
    transferRow->addWidget(new QLabel(toQt(texts::kTarget)));
    transferRow->addWidget(target_);
    transferRow->addWidget(new QLabel(toQt(texts::kTargetUnit)));
    transferRow->addSpacing(24);
    transferRow->addWidget(new QLabel(toQt(texts::kSum)));
    transferRow->addWidget(sum_);
    transferRow->addWidget(new QLabel(toQt(texts::kSumUnit)));
    transferRow->addStretch();
    transferRow->addWidget(transfer_);
    connect(transfer_, &QPushButton::clicked, this, [this] {
        // Targets are numbered from 1 and the list from 0, so the first entry gives 1. An empty
        // list would give 0, but refresh disables the button in that case. The number is copied
        // into the three callbacks, so all of them work on the target chosen at the press.
        const int target = target_->currentIndex() + 1;
        act(
            *sum_, [this, target](double a) { return transferQuestion(world(), target, a); },
            [this, target](double a) { return transferNote(world(), target, a); },
            [this, target](double a) { transfer(world(), target, a); });
    });

    back_ = backButton();
    // Goes back to the step the game is at without closing it. Loans and transfers have already
    // taken effect by then, so nothing is left to save.
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(14);
    page->addWidget(pageTitle(toQt(texts::kTitle)));
    page->addLayout(top);
    page->addLayout(lenders);
    page->addWidget(transferFrame);
    page->addStretch();
    page->addLayout(rightAligned(back_));
}

// Builds one lender's box and stores in w the widgets that refresh updates later. The name is a
// prefix for the object names: "swiss" gives swissFrame, swissLoanLabel and so on, so each lender
// needs its own.
QWidget* BankPage::lenderFrame(Lender lender, LenderWidgets& w, const QString& name) {
    const LenderTerms terms = lenderTerms(lender);
    auto* box = frame(toQt(terms.caption), name + "Frame");
    w.loan = valueLabel(name + "LoanLabel");
    w.limit = named(new QLabel(toQt(terms.limitText)), name + "LimitLabel");
    w.amount = amountBox(name + "AmountBox");
    w.borrow = button(toQt(texts::kBorrow), name + "BorrowButton");
    w.repay = button(toQt(texts::kRepay), name + "RepayButton");
    for (QPushButton* b : {w.borrow, w.repay})
        b->setMinimumWidth(130);
    w.note = explanation(toQt(terms.note), name + "Note");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(new QLabel(toQt(texts::kLoan)), 0, 0);
    grid->addWidget(w.loan, 0, 1);
    grid->addWidget(w.limit, 0, 2);
    grid->addWidget(new QLabel(toQt(texts::kAmount)), 1, 0);
    grid->addWidget(w.amount, 1, 1);
    grid->addWidget(new QLabel(toQt(texts::kAmountUnit)), 1, 2);
    // The empty fourth column takes the spare width, which keeps the labels and the amount box
    // together on the left.
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.borrow);
    buttons->addWidget(w.repay);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(w.note);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The handlers copy this pointer and the lender, so they do not depend on the reference w
    // after this method has returned.
    QLineEdit* amount = w.amount;
    connect(w.borrow, &QPushButton::clicked, this, [this, lender, amount] {
        act(
            *amount, [this, lender](double a) { return borrowQuestion(world(), lender, a); },
            [this, lender](double a) { return borrowNote(world(), lender, a); },
            [this, lender](double a) { borrow(world(), lender, a); });
    });
    connect(w.repay, &QPushButton::clicked, this, [this, lender, amount] {
        // The empty first callback means that repaying asks nothing; act tests for it before
        // calling.
        act(
            *amount, {}, [this, lender](double a) { return repayNote(world(), lender, a); },
            [this, lender](double a) { repay(world(), lender, a); });
    });
    return box;
}

// Common path of borrowing, repaying and transferring. The callbacks get the amount as read from
// the box: question may be empty or return an empty text to skip the confirmation, explain gives
// the message for the player, and apply changes the world.
void BankPage::act(QLineEdit& box, const std::function<std::string(double)>& question,
                   const std::function<std::string(double)>& explain,
                   const std::function<void(double)>& apply) {
    const std::string typed = box.text().toStdString();
    const double amount = readTypedAmount(typed);
    std::string note = typedAmountNote(typed);
    // An entry that already has a note is not asked about, so the player never has to confirm an
    // amount that could not be read as typed.
    const std::string asked = note.empty() && question ? question(amount) : std::string();
    // Answering no leaves before the box is cleared, so the typed amount stays and can be
    // corrected.
    if (!asked.empty() &&
        !prompt().confirmDestructive(toQt(translate("Common", "Varmistus")), toQt(asked)))
        return;
    box.clear();
    // The explanation is fetched before apply, while the world is still as it was when the button
    // was pressed; afterwards the balance and loan it may describe could have changed. A note
    // about the typing itself takes precedence.
    if (note.empty()) note = explain(amount);
    // Runs even when there is a note, so it is the operation that decides what an amount does, not
    // this method.
    apply(amount);
    refresh();
    // Shown last, so the new figures are already on the page behind the message.
    if (!note.empty()) prompt().inform(toQt(translate("Common", "Info")), toQt(note));
}

void BankPage::onShow() {
    const BankView view = bankView(world());
    {
        // Clearing and refilling the list would otherwise send index changes for choices the
        // player did not make. The blocker ends with this block, so signals work again before
        // refresh.
        const QSignalBlocker quiet(target_);
        target_->clear();
        for (const std::string& name : view.targets)
            target_->addItem(toQt(name));
        // The reverse of the + 1 used at a transfer: selected target 1 is list index 0.
        target_->setCurrentIndex(view.selectedTarget - 1);
    }
    refresh();
}

// Safe to call after every operation, as it leaves the typed amounts and the target list's
// contents alone. It updates the figures and decides what can be used.
void BankPage::refresh() {
    const bool running = world().gameRunning();
    const BankView view = bankView(world());
    money_->setText(toQt(view.money));
    exactMoney_->setText(toQt(view.exactMoney));
    // Borrowing and repaying need both a running game and the view's permission for that lender,
    // while the amount box follows the running game alone.
    auto lender = [running](const LenderWidgets& w, const LenderView& v) {
        w.loan->setText(toQt(v.loan));
        w.limit->setText(toQt(v.limitText));
        w.borrow->setEnabled(running && v.borrowEnabled);
        w.repay->setEnabled(running && v.repayEnabled);
        w.amount->setEnabled(running);
    };
    lender(swiss_, view.swiss);
    lender(mafia_, view.mafia);
    target_->setEnabled(running);
    sum_->setEnabled(running);
    // An empty list has no valid target number, so the transfer also needs at least one entry.
    transfer_->setEnabled(running && target_->count() > 0);
    back_->setEnabled(running);
}

}  // namespace kisapomo
