/*
 * Builds the coupon widgets once and refills them from a PoolView. onShow() takes the view and a
 * tip from openPool(); bet() reads the widgets back and hands picks, stake text and standing flag
 * to placeBet(). After an accepted bet the page is filled again from poolView(), so it shows the
 * stored bet and not the typed one. Choices not yet sent live in the widgets alone, and the next
 * onShow() overwrites them with the world's coupon.
 */
#include "pools/screens/pool_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "world/screens/centred_column.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

namespace texts = pool_texts;

// The option buttons' signs, left to right.
constexpr const char* kSigns[3] = {"1", "X", "2"};

// Scales relative to the font passed in, which must be sized in points: Qt reports a point size of
// -1 for a font sized in pixels.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// Plain text is forced because driver names and money texts come from the game's data; Qt's
// automatic format would render anything in them that looks like markup.
QLabel* label(const QString& text, const QString& name, bool wraps = false) {
    QLabel* l = wraps ? new WrappedLabel(text) : new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* button(Text caption, const QString& name) {
    auto* b = new QPushButton(toQt(caption));
    b->setObjectName(name);
    b->setMinimumHeight(32);
    return b;
}

}  // namespace

PoolPage::PoolPage(ScreenHost& screens) : Page(screens) {
    // Set before the labels are made, since the scaled(font(), ...) calls below start from this
    // size: the title ends at 1.05 x 1.6 = 1.68 times the inherited font.
    setFont(scaled(font(), 1.05, false));

    auto* title = label(toQt(texts::kTitle), "titleLabel");
    title->setFont(scaled(font(), 1.6, true));
    auto* slogan = label(toQt(texts::kNoBetNoWin), "sloganLabel");
    QFont italic = scaled(font(), 1.0, false);
    italic.setItalic(true);
    slogan->setFont(italic);

    // --- The coupon: a row a team, the left driver, 1 / X / 2 and the right driver ----------
    auto* coupon = new QFrame;
    // The style sheet selects by this object name. QLabel derives from QFrame, so a rule for plain
    // QFrame would draw a box around each label in the coupon too.
    coupon->setObjectName("couponFrame");
    coupon->setFrameShape(QFrame::StyledPanel);
    setThemedStyleSheet(
        coupon,
        "QFrame#couponFrame { background: @{#fbf8ee|#302c22}; border: 1px solid @{#d6cba4|#6e6450};"
        " border-radius: 5px; }");
    auto* grid = new QGridLayout(coupon);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    auto* heading = label(toQt(texts::kHeading), "headingLabel");
    heading->setFont(scaled(font(), 1.0, true));
    heading->setAlignment(Qt::AlignCenter);
    // Grid columns are 0 number, 1 left driver, 2 to 4 the options and 5 right driver, so the
    // heading spans the three option columns.
    grid->addWidget(heading, 0, 2, 1, 3);
    // Counting from 1 lets team number, rows_ index and grid row agree; grid row 0 holds the
    // heading.
    for (int r = 1; r <= kTeamRows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const QString n = QString::number(r);
        row.number = label(n + ".", "row" + n + "Number");
        row.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.left = label({}, "row" + n + "Left");
        row.left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.left->setMinimumWidth(150);
        row.right = label({}, "row" + n + "Right");
        row.right->setMinimumWidth(150);
        // Each row needs its own group. Ungrouped radio buttons with the same parent exclude one
        // another, so a pick in one row would clear the pick in another.
        row.group = new QButtonGroup(this);
        grid->addWidget(row.number, r, 0);
        grid->addWidget(row.left, r, 1);
        for (int s = 0; s < 3; ++s) {
            auto* option = new QRadioButton;
            option->setObjectName("row" + n + "Option" + QString::fromUtf8(kSigns[s]));
            option->setToolTip(QString::fromUtf8(kSigns[s]));
            row.options[static_cast<std::size_t>(s)] = option;
            // The button id is the index into kSigns; bet() relies on this to turn checkedId()
            // back into a sign.
            row.group->addButton(option, s);
            grid->addWidget(option, r, 2 + s, Qt::AlignCenter);
        }
        grid->addWidget(row.right, r, 5);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    // --- The bet: stake, standing bet, money ------------------------------------------------
    auto* betBox = new QGroupBox;
    betBox->setObjectName("betFrame");
    stake_ = new QLineEdit;
    stake_->setObjectName("stakeBox");
    stake_->setFixedWidth(110);
    stake_->setAlignment(Qt::AlignRight);
    auto* stakeRow = new QHBoxLayout;
    stakeRow->setSpacing(8);
    QLabel* stakeCaption = label(toQt(texts::kStake), "stakeCaption");
    // Lets a screen reader name the stake box by its caption.
    stakeCaption->setBuddy(stake_);
    stakeRow->addWidget(stakeCaption);
    stakeRow->addWidget(stake_);
    stakeRow->addWidget(label(toQt(texts::kStakeUnit), "stakeUnit"));
    stakeRow->addStretch();
    standing_ = new QCheckBox(toQt(texts::kStanding));
    standing_->setObjectName("standingBox");
    money_ = label({}, "moneyLabel");
    money_->setFont(scaled(font(), 1.0, true));
    auto* betLayout = new QVBoxLayout(betBox);
    betLayout->setContentsMargins(14, 10, 14, 10);
    betLayout->setSpacing(8);
    betLayout->addLayout(stakeRow);
    betLayout->addWidget(standing_);
    betLayout->addWidget(money_);

    // --- The tip --------------------------------------------------------------------------
    tipBox_ = new QGroupBox;
    tipBox_->setObjectName("tipFrame");
    tip_ = label({}, "tipLabel", true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* tipLayout = new QVBoxLayout(tipBox_);
    tipLayout->setContentsMargins(14, 10, 14, 10);
    tipLayout->addWidget(tip_);

    status_ = label({}, "statusLabel", true);

    help_ = button(texts::kHelp, "helpButton");
    help_->setFixedWidth(40);
    bet_ = button(texts::kBet, "betButton");
    bet_->setDefault(true);
    bet_->setMinimumWidth(110);
    back_ = button(texts::kBack, "backButton");
    back_->setMinimumWidth(110);
    connect(help_, &QPushButton::clicked, this,
            [this] { prompt().inform(toQt(texts::kHelpTitle), toQt(texts::kHelpText)); });
    connect(bet_, &QPushButton::clicked, this, [this] { bet(); });
    // Leaves without calling placeBet(), so changes made since the last accepted bet are dropped.
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(bet_);
    buttons->addWidget(back_);

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    side->addWidget(betBox);
    side->addWidget(tipBox_);
    side->addWidget(status_);
    side->addStretch(1);
    side->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addWidget(coupon, 3, Qt::AlignTop);
    body->addLayout(side, 2);

    auto* page = new QVBoxLayout(this);
    setPageMargins(page);
    page->setSpacing(10);
    page->addWidget(title);
    page->addWidget(slogan);
    page->addLayout(body, 1);
}

// `sign` is an index into kSigns (0 is "1", 1 is "X", 2 is "2"). Row 0 gives null like the other
// values out of range, because no widgets are made for it.
QRadioButton* PoolPage::option(int row, int sign) const {
    if (row < 1 || row > kTeamRows || sign < 0 || sign > 2) return nullptr;
    return rows_[static_cast<std::size_t>(row)].options[static_cast<std::size_t>(sign)];
}

void PoolPage::onShow() {
    const PoolView view = openPool(world(), rng());
    fill(view);
    tipBox_->setTitle(toQt(view.tipCaption));
    tip_->setText(toQt(view.tip));
    // Removes the confirmation of an earlier bet, which would otherwise seem to belong to this
    // visit.
    status_->clear();
    // A view without rows means that no game is running, so there is no team to bet for.
    const bool running = !view.rows.empty();
    bet_->setEnabled(running);
    stake_->setEnabled(running);
    standing_->setEnabled(running);
}

// Shows the view's rows and blanks and hides the rest: with 11 rows in the view, coupon rows 1 to
// 11 are visible and the later ones are empty. It leaves the tip and the status line alone, so
// bet() can call it without losing the tip.
void PoolPage::fill(const PoolView& view) {
    for (int r = 1; r <= kTeamRows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const bool shown = r <= static_cast<int>(view.rows.size());
        const PoolRowView empty;
        // The view counts from 0 and the coupon from 1. Both branches are const lvalues, so `line`
        // refers to one of them without a copy, and `empty` has to live as long as `line`.
        const PoolRowView& line = shown ? view.rows[static_cast<std::size_t>(r - 1)] : empty;
        row.left->setText(toQt(line.leftDriver));
        row.right->setText(toQt(line.rightDriver));
        // An exclusive group refuses to uncheck its checked button, so a row without a pick would
        // keep its old mark. Exclusivity is lifted while the marks are set and restored
        // afterwards.
        row.group->setExclusive(false);
        for (int s = 0; s < 3; ++s)
            row.options[static_cast<std::size_t>(s)]->setChecked(line.pick == kSigns[s]);
        row.group->setExclusive(true);
        for (QWidget* w : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.left),
                           static_cast<QWidget*>(row.right)})
            w->setVisible(shown);
        // The accessible name takes the row number first and then both drivers and the sign in a
        // single arg() call, so a percent sign and digit inside a name cannot be mistaken for a
        // placeholder.
        for (std::size_t s = 0; s < row.options.size(); ++s) {
            row.options[s]->setVisible(shown);
            // A screen reader says which row and which sign the button stands for.
            row.options[s]->setAccessibleName(toQt(translate("PoolPage", "Rivi %1 (%2 – %3): %4"))
                                                  .arg(r)
                                                  .arg(toQt(line.leftDriver),
                                                       toQt(line.rightDriver),
                                                       QString::fromUtf8(kSigns[s])));
        }
    }
    stake_->setText(toQt(view.stake));
    standing_->setChecked(view.standing);
    money_->setText(toQt(view.money));
}

// Index 0 stays empty to match placeBet(). A row with nothing checked has checkedId() -1 and also
// stays empty, which placeBet() takes as keeping the previous pick; hidden rows go the same way,
// as fill() unchecks them.
void PoolPage::bet() {
    std::vector<std::string> picks(kTeamRows + 1);
    for (int r = 1; r <= kTeamRows; ++r) {
        const int checked = rows_[static_cast<std::size_t>(r)].group->checkedId();
        if (checked >= 0 && checked <= 2) picks[static_cast<std::size_t>(r)] = kSigns[checked];
    }
    // A set Outcome is a refusal with its title and text. Returning before fill() keeps the
    // entries on screen for correction.
    const Outcome refused =
        placeBet(world(), picks, stake_->text().toStdString(), standing_->isChecked());
    if (refused) {
        prompt().inform(toQt(refused->title), toQt(refused->text));
        return;
    }
    // Uses poolView() rather than openPool(), which would draw a new tip.
    fill(poolView(world()));
    status_->setText(toQt(texts::kBetTaken));
}

}  // namespace kisapomo
