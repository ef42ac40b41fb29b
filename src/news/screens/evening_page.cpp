/*
 * Shows the evening step and collects the answer when its message asks a question. The constructor
 * builds the widgets once and wires the buttons, and onShow() fills them from week_.evening() and
 * switches between the answer buttons and OK. An answer passes through answer() to
 * week_.answerEvening() and then back to onShow(), while OK hands the step back to the host with
 * closeStep(). The page keeps no copy of the evening, so it is only as fresh as the last onShow().
 */
#include "news/screens/evening_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "news/evening.h"
#include "world/screens/centred_column.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

// Changes its own copy of the font, so the caller's stays as it was. The size must be given in
// points, as pointSizeF() is -1 for a font sized in pixels.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* textLabel(const char* objectName) {
    auto* label = new WrappedLabel;
    label->setObjectName(objectName);
    // Keeps names and messages literal; by default QLabel would guess, and could read "<b>" in
    // them as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(const QString& caption, const char* objectName) {
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setMinimumSize(110, 34);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

EveningPage::EveningPage(ScreenHost& screens, NewsWeek week)
    : Page(screens), week_(std::move(week)) {
    // Must come before the children, because their fonts scale font() again: the intro ends at 1.1
    // * 1.2 = 1.32 times the inherited size.
    setFont(scaled(font(), 1.1, false));

    intro_ = textLabel("introLabel");
    intro_->setText(tr("Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:"));
    intro_->setFont(scaled(font(), 1.2, true));
    manager_ = textLabel("managerLabel");
    // The name keeps to one line, and the intro beside it takes the remaining width through its
    // stretch of 1.
    manager_->setWordWrap(false);
    manager_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    manager_->setFont(scaled(font(), 1.25, true));
    auto* top = new QHBoxLayout;
    top->addWidget(intro_, 1);
    top->addWidget(manager_);

    message_ = textLabel("messageLabel");
    message_->setFont(scaled(font(), 1.15, false));
    message_->setMinimumHeight(60);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outcome_ = textLabel("outcomeLabel");
    outcome_->setFont(scaled(font(), 1.1, false));
    outcome_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    report_ = new QPlainTextEdit;
    report_->setObjectName("reportBox");
    report_->setAccessibleName(toQt(translate("EveningPage", "Illan tapahtumat")));
    report_->setReadOnly(true);
    report_->setFont(scaled(font(), 1.0, true));
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    closing_ = textLabel("closingLabel");
    closing_->setText(tr("Suljet puhelimesi ja käyt nukkumaan."));

    yes_ = button(toQt(translate("Common", "Kyllä")), "yesButton");
    no_ = button(toQt(translate("Common", "Ei")), "noButton");
    ok_ = button(toQt(translate("Common", "OK")), "okButton");
    ok_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(false); });
    guardFromDoubleClick(yes_);
    guardFromDoubleClick(no_);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    buttons->addWidget(ok_);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addLayout(top);
    column->addWidget(message_);
    column->addWidget(outcome_);
    column->addWidget(report_, 1);
    column->addWidget(closing_);
    column->addLayout(buttons);

    layOutCentredColumn(this, column, 900);
}

void EveningPage::answer(bool yes) {
    // Drops a click that arrives when the evening is no longer the current step.
    if (!host().showsCurrentStep(kName)) return;
    week_.answerEvening(yes);
    // "OK" takes the place of the answer: the answer's second click must not press it.
    markAppeared();
    onShow();
}

void EveningPage::onShow() {
    // Outside the evening the page shows only its fixed lines.
    const bool atEvening = host().showsCurrentStep(kName);
    const EveningView view = atEvening ? week_.evening() : EveningView{};
    manager_->setText(toQt(view.managerName));
    manager_->setVisible(!view.managerName.empty());
    message_->setText(toQt(view.message));
    outcome_->setText(toQt(view.outcome));
    report_->setPlainText(toQt(view.report));

    // A question must be answered before the evening can end.
    const bool asking = view.questionPending;
    // The answer buttons and the group of outcome, report, closing line and OK are never visible
    // together.
    outcome_->setVisible(!asking);
    report_->setVisible(!asking);
    closing_->setVisible(!asking);
    yes_->setVisible(asking);
    no_->setVisible(asking);
    ok_->setVisible(!asking);
    ok_->setEnabled(atEvening);
}

}  // namespace kisapomo
