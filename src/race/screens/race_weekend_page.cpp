/*
 * Shows the race weekend one view at a time: a session's results, the press conference or the race
 * commentary. The constructor builds a panel for each kind once, and onShow asks the weekend for
 * its current view, fills the matching panel and brings it to the front. The panels are reused
 * from view to view, so each show function has to overwrite everything its panel displays. One OK
 * button below the panels serves them all and tells the host that the step is closed.
 */
#include "race/screens/race_weekend_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

#include "race/screens/results_table.h"
#include "race/weekend.h"
#include "world/screens/centred_column.h"
#include "world/screens/page_stack.h"
#include "world/screens/theme.h"

namespace kisapomo {

using namespace race_pages;

namespace {

// Joins several lambdas into one callable for std::visit. The using line brings every operator()
// into one overload set, and the type held by the variant then selects the lambda.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas in the braces, whose types cannot be
// written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The press room: a dark backdrop with the question and the three answers as cards on it.
constexpr const char* kPressRoomStyle =
    "QFrame#pressRoom { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #22324a, stop:1 #141d2b); border-radius: 6px; }"
    "QLabel#pressHeading { color: #f0f3f8; }"
    "QFrame#questionCard { background: @{#fdfdfd|#2a2d31}; border: 1px solid @{#b9c4d4|#5a6472};"
    " border-radius: 5px; }"
    "QFrame[answerCard=\"true\"] { background: @{#eef2f8|#33373c}; border: 1px solid "
    "@{#b9c4d4|#5a6472};"
    " border-radius: 5px; }"
    "QLabel#pressClosing { color: #c9d2df; }";

// The places' badges: gold, silver and bronze.
constexpr const char* kBadgeColours[3] = {"#d4a72c", "#a7adb5", "#b3723a"};

// Puts a label in a frame of its own, named so that the press room's style sheet can find it. The
// layout is installed on the frame, so adding the label makes the frame its parent and owner.
QFrame* card(const QString& objectName, QLabel* text) {
    auto* frame = new QFrame;
    frame->setObjectName(objectName);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(text, 1);
    return frame;
}

}  // namespace

// The functions in week are kept and not called here, so the page can be built before there is a
// weekend to show. onShow is the first to call weekend().
RaceWeekendPage::RaceWeekendPage(ScreenHost& screens, RaceWeek week)
    : Page(screens), week_(std::move(week)) {
    // Has to come before the build functions, which take the page's font() as the base for the
    // fonts of their labels.
    setFont(scaledFont(font(), 1.1, false));

    panels_ = new PageStack;
    panels_->setObjectName("weekendPanels");
    // The build functions also set the member pointers that the show functions write through, so
    // all three must have run before the first onShow.
    results_ = buildResults();
    press_ = buildPress();
    commentary_ = buildCommentary();
    panels_->addWidget(results_);
    panels_->addWidget(press_);
    panels_->addWidget(commentary_);

    ok_ = new QPushButton(toQt(translate("Common", "OK")));
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    // The views share this button in the same place, so the second click of a double click could
    // land on the view that comes next.
    guardFromDoubleClick(ok_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    // The panels take the spare height and the button row keeps its own.
    column->addWidget(panels_, 1);
    column->addLayout(buttons);

    // The broadcast keeps a readable width in the middle of a wide window.
    layOutCentredColumn(this, column, 900);
}

QWidget* RaceWeekendPage::buildResults() {
    auto* panel = new QWidget;
    panel->setObjectName("resultsPanel");

    title_ = makeTextLabel("titleLabel");
    title_->setFont(scaledFont(font(), 1.6, true));
    introduction_ = makeTextLabel("introductionLabel");
    table_ = makeResultsTable("resultsTable");
    table_->setAccessibleName(toQt(translate("RaceWeekendPage", "Tulokset")));

    // Labels on styled frames are given the page's font: the style sheet does not pass it on.
    fastestLapCaption_ = makeTextLabel("fastestLapCaption");
    fastestLapCaption_->setFont(font());
    fastestLapDriver_ = makeTextLabel("fastestLapDriver");
    fastestLapDriver_->setFont(scaledFont(font(), 1.0, true));
    fastestLapTime_ = makeTextLabel("fastestLapTime");
    fastestLapTime_->setFont(scaledFont(font(), 1.0, true));
    // Caption, driver and time stand side by side on one line; with wrapping on, a narrow label
    // could break a name or a time in two.
    for (QLabel* label : {fastestLapCaption_, fastestLapDriver_, fastestLapTime_})
        label->setWordWrap(false);
    fastestLap_ = new QFrame;
    fastestLap_->setObjectName("fastestLapFrame");
    setThemedStyleSheet(fastestLap_,
                        "QFrame#fastestLapFrame { background: @{#f3eefa|#352f40}; border: 1px "
                        "solid @{#c8b8e0|#6a5a85};"
                        " border-radius: 4px; }");
    auto* lap = new QHBoxLayout(fastestLap_);
    lap->setContentsMargins(14, 8, 14, 8);
    lap->setSpacing(16);
    lap->addWidget(fastestLapCaption_);
    lap->addWidget(fastestLapDriver_);
    lap->addWidget(fastestLapTime_);
    // The stretch takes the remaining width and keeps the three labels together at the left.
    lap->addStretch();

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(title_);
    layout->addWidget(introduction_);
    layout->addWidget(table_, 1);
    layout->addWidget(fastestLap_);
    return panel;
}

// The style sheet is set on the panel and reaches the cards inside it by object name or property,
// so the names given below must match the selectors in kPressRoomStyle.
QWidget* RaceWeekendPage::buildPress() {
    auto* panel = new QFrame;
    panel->setObjectName("pressRoom");
    setThemedStyleSheet(panel, kPressRoomStyle);

    auto* heading = new QLabel(tr("Lehdistötilaisuus"));
    heading->setObjectName("pressHeading");
    heading->setFont(scaledFont(font(), 1.6, true));

    question_ = makeTextLabel("pressQuestion");
    question_->setFont(scaledFont(font(), 1.05, true));

    auto* layout = new QVBoxLayout(panel);
    setPageMargins(layout);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(card("questionCard", question_));

    // place counts from 0 while names and badges count from 1. It also indexes kBadgeColours, so
    // answers_ must not grow beyond three without more colours.
    for (std::size_t place = 0; place < answers_.size(); ++place) {
        auto* badge = new QLabel(QString("%1.").arg(place + 1));
        badge->setObjectName(QString("pressPlace%1").arg(place + 1));
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(scaledFont(font(), 1.1, true));
        // A round badge that holds its number at any text size; dark figures, which stand
        // out from all three metals.
        const int side = std::max(34, badge->fontMetrics().height() + 14);
        // The radius below is half of this side, which makes the square a circle: a text height of
        // 30 gives a side of 44 and a radius of 22, and a text height of 20 or less gives 34 and
        // 17.
        badge->setFixedSize(side, side);
        badge->setStyleSheet(QString("QLabel { background: %1; color: #1a1a1a;"
                                     " border-radius: %2px; }")
                                 .arg(kBadgeColours[place])
                                 .arg(side / 2));
        answers_[place] = makeTextLabel(QString("pressAnswer%1").arg(place + 1));
        answers_[place]->setFont(scaledFont(font(), 1.05, false));

        auto* answer = new QFrame;
        // The style sheet selects the answer cards by this property, not by name, as there are
        // several. It is set before the card joins the styled panel; a change after styling would
        // not show until the style is applied again.
        answer->setProperty("answerCard", true);
        auto* row = new QHBoxLayout(answer);
        row->setContentsMargins(12, 10, 14, 10);
        row->setSpacing(14);
        row->addWidget(badge, 0, Qt::AlignTop);
        row->addWidget(answers_[place], 1);
        layout->addWidget(answer);
    }
    // The stretch pushes the closing line down to the bottom edge of the panel.
    layout->addStretch(1);

    closing_ = makeTextLabel("pressClosing");
    QFont italic = scaledFont(font(), 1.0, false);
    italic.setItalic(true);
    closing_->setFont(italic);
    layout->addWidget(closing_);
    return panel;
}

QWidget* RaceWeekendPage::buildCommentary() {
    auto* panel = new QWidget;
    panel->setObjectName("commentaryPanel");

    auto* heading = new QLabel(tr("Kilpailuselostus"));
    heading->setObjectName("commentaryHeading");
    heading->setFont(scaledFont(font(), 1.6, true));

    commentaryText_ = new QPlainTextEdit;
    commentaryText_->setObjectName("commentaryText");
    commentaryText_->setReadOnly(true);
    // With the bar always present the text keeps the same wrapping width whether it is short or
    // long.
    commentaryText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentaryText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    commentaryText_->setFont(scaledFont(font(), 1.05, false));
    setThemedStyleSheet(commentaryText_,
                        "QPlainTextEdit { background: @{#fbfaf6|#2a2d31}; border: 1px solid "
                        "@{#c9c4b4|#5a5f66}; padding: 8px; }");

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(commentaryText_, 1);
    return panel;
}

QWidget* RaceWeekendPage::currentPanel() const {
    return panels_->currentWidget();
}

void RaceWeekendPage::onShow() {
    // Another step's weekend view is stale: outside the weekend the page stays empty.
    const bool atWeekend = host().showsCurrentStep(kName);
    // Has to live as long as view, which may refer to it until the visit below is done.
    const WeekendView nothing;
    // weekend() is called only when this page is the current step; at other times the weekend is
    // left alone.
    const WeekendView& view = atWeekend ? week_.weekend().view() : nothing;
    // An empty view goes to the results panel with blank data, which clears the title and rows
    // left from an earlier session. A new kind of view needs a branch here.
    std::visit(Overloaded{
                   [this](std::monostate) { showResults(SessionResultsView{}); },
                   [this](const SessionResultsView& v) { showResults(v); },
                   [this](const PressConferenceView& v) { showPress(v); },
                   [this](const CommentaryView& v) { showCommentary(v); },
               },
               view);
    // The button works only while the weekend has more to close, and && keeps finished() from
    // being asked outside the weekend.
    ok_->setEnabled(atWeekend && !week_.weekend().finished());
}

void RaceWeekendPage::showResults(const SessionResultsView& view) {
    title_->setText(toQt(view.title));
    introduction_->setText(toQt(view.introduction));
    // A hidden label takes no room in the layout, so the table moves up when there is no
    // introduction.
    introduction_->setVisible(!view.introduction.empty());
    fillResultsTable(*table_, view.rows, view.lastColumnHeading);
    // The table is reused, so it may still be scrolled down from the last session; the leaders are
    // to be seen first.
    table_->scrollToTop();
    fastestLapCaption_->setText(toQt(view.fastestLapCaption));
    fastestLapDriver_->setText(toQt(view.fastestLapDriver));
    fastestLapTime_->setText(toQt(view.fastestLapTime));
    // The caption alone decides: when it is empty the whole strip goes, whatever the driver and
    // time hold.
    fastestLap_->setVisible(!view.fastestLapCaption.empty());
    // The switch comes last, so the panel is already filled when it comes to the front.
    panels_->setCurrentWidget(results_);
}

void RaceWeekendPage::showPress(const PressConferenceView& view) {
    question_->setText(toQt(view.question));
    // view.answer is read by the same index as the labels, so it needs at least as many entries as
    // answers_.
    for (std::size_t place = 0; place < answers_.size(); ++place)
        answers_[place]->setText(toQt(view.answer[place]));
    closing_->setText(toQt(view.closing));
    panels_->setCurrentWidget(press_);
}

void RaceWeekendPage::showCommentary(const CommentaryView& view) {
    commentaryText_->setPlainText(toQt(view.text));
    // The broadcast is read from its beginning, also when the text before it was left scrolled to
    // the end.
    commentaryText_->verticalScrollBar()->setValue(0);
    panels_->setCurrentWidget(commentary_);
}

}  // namespace kisapomo
