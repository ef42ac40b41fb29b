/*
 * Builds the small widgets the economy pages are put together from, fills the table of account
 * lines, and runs the ask-then-act sequence behind a button. The builders return objects made with
 * new and no parent, so the caller has to place them in a layout or under a parent widget.
 * accountTable sets up the columns once; fillAccountTable then rewrites the rows on each refresh
 * and resets their looks, because cells are reused. The two asking functions share askThenRun,
 * which passes both the refusal known beforehand and the operation's own outcome through tell.
 */
#include "economy/screens/page_parts.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "world/screens/page.h"
#include "world/screens/prompt.h"
#include "world/screens/table_fill.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo::economy_screens {

// The font comes in by value, so the caller's own font is untouched. The size is multiplied in
// points, 10 pt by 1.5 giving 15 pt, which needs a font whose size was set in points: Qt reports
// -1 for one set in pixels.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* named(QLabel* label, const QString& name) {
    label->setObjectName(name);
    return label;
}

QLabel* pageTitle(const QString& text) {
    auto* label = named(new QLabel(text), "titleLabel");
    label->setFont(scaled(label->font(), 1.5, true));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QLabel* valueLabel(const QString& name) {
    auto* label = named(new QLabel, name);
    label->setFont(scaled(label->font(), 1.0, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* explanation(const QString& text, const QString& name) {
    auto* label = new WrappedLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // @muted is not Qt style sheet syntax, so the sheet has to go through setThemedStyleSheet and
    // not straight to setStyleSheet.
    setThemedStyleSheet(label, "QLabel { color: @muted; }");
    return label;
}

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumHeight(30);
    return b;
}

QBoxLayout* rightAligned(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    return row;
}

QPushButton* backButton() {
    QPushButton* back = button(toQt(translate("Common", "Takaisin")), "backButton");
    // Comes after button(), whose minimum height of 30 it replaces with 34.
    back->setMinimumSize(120, 34);
    return back;
}

QTableWidget* accountTable(const QString& name) {
    auto* table = new QTableWidget(0, 3);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels({toQt(translate("Economy", "Selite")), "€", "M€"});
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* columns = table->horizontalHeader();
    // Column 0 takes the width left over by the two fixed columns, so with 500 pixels to share it
    // gets 500 - 130 - 90 = 280. That is why the table can do without a horizontal scroll bar.
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::Fixed);
    columns->setSectionResizeMode(2, QHeaderView::Fixed);
    columns->resizeSection(1, 130);
    columns->resizeSection(2, 90);
    columns->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return table;
}

namespace {

// Incomes read green, costs red; each group has its heading on a band of its colour.
const QColor kIncomeText(27, 122, 47);
const QColor kIncomeBand(222, 241, 226);
const QColor kCostText(179, 38, 30);
const QColor kCostBand(248, 225, 223);
const QColor kTotalBand(228, 231, 236);

}  // namespace

void fillAccountTable(QTableWidget& table, const std::vector<AccountLine>& lines,
                      const AccountLine& total, bool loss) {
    const QFont normal = table.font();
    const QFont bold = scaled(normal, 1.0, true);
    // The rows: a heading and the lines of the incomes, then of the costs, then the total.
    const int rows = static_cast<int>(lines.size()) + 3;
    // The table keeps its items from week to week and only their texts and looks change.
    TableRefill refill(table);
    // Headings span three columns, and their rows move when the number of lines changes. Old spans
    // left in place would hide the figures of a line that now falls on such a row.
    table.clearSpans();
    table.setRowCount(rows);
    int row = 0;
    auto put = [&](const AccountLine& line, const QColor& figures, bool isTotal) {
        const std::string label = shownLabel(line);
        const std::string* cells[] = {&label, &line.euros, &line.millions};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem& item = setCell(table, row, column, toQt(*cells[column]));
            item.setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
            // An empty brush clears the colour, so a reused cell that was a heading or the total
            // last time goes back to the table's own look.
            item.setForeground(column > 0 ? QBrush(figures) : QBrush());
            item.setFont(isTotal ? bold : normal);
            item.setBackground(isTotal ? QBrush(kTotalBand) : QBrush());
        }
        ++row;
    };
    auto heading = [&](Text text, const QColor& colour, const QColor& band) {
        QTableWidgetItem& item = setCell(table, row, 0, toQt(text));
        item.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item.setFont(bold);
        item.setForeground(colour);
        item.setBackground(band);
        // takeItem hands the item over to the caller, so it must be deleted here; deleting the
        // null pointer of an empty cell is harmless.
        for (int column = 1; column < 3; ++column)
            delete table.takeItem(row, column);
        table.setSpan(row, 0, 1, 3);
        ++row;
    };
    for (const bool incomes : {true, false}) {
        if (incomes)
            heading(KP_TEXT("Economy", "Tulot"), kIncomeText, kIncomeBand);
        else
            heading(KP_TEXT("Economy", "Menot"), kCostText, kCostBand);
        for (const AccountLine& line : lines)
            if (line.income == incomes) put(line, incomes ? kIncomeText : kCostText, false);
    }
    put(total, loss ? kCostText : kIncomeText, true);
    // Row heights have to be final before they are summed. With a 25 pixel header, a 1 pixel frame
    // and nine rows of 24, the limit is 25 + 2 + 216 = 243.
    table.resizeRowsToContents();
    // Tall enough for every line without a scroll bar when the page allows it.
    int height = table.horizontalHeader()->height() + 2 * table.frameWidth();
    for (int r = 0; r < table.rowCount(); ++r)
        height += table.rowHeight(r);
    table.setMaximumHeight(height);
}

bool tell(Prompt& prompt, const Outcome& outcome) {
    if (!outcome) return true;
    prompt.inform(toQt(outcome->title), toQt(outcome->text));
    return false;
}

namespace {

// False covers three endings: a refusal before the question, a No, and a refusal by the operation
// itself. The operation runs only after a Yes, and the preset chooses nothing but which
// confirmation is shown.
bool askThenRun(Prompt& prompt, const Ask& ask, const std::function<Outcome()>& operation,
                Prompt::DefaultAnswer preset) {
    if (!tell(prompt, ask.refusal)) return false;
    const QString title = toQt(ask.question.title);
    const QString text = toQt(ask.question.text);
    const bool yes = preset == Prompt::DefaultAnswer::No ? prompt.confirmDestructive(title, text)
                                                         : prompt.confirm(title, text);
    if (!yes) return false;
    return tell(prompt, operation());
}

}  // namespace

bool askAndRun(Prompt& prompt, const Ask& ask, const std::function<Outcome()>& operation) {
    return askThenRun(prompt, ask, operation, Prompt::DefaultAnswer::Yes);
}

bool askAndRunDestructive(Prompt& prompt, const Ask& ask,
                          const std::function<Outcome()>& operation) {
    return askThenRun(prompt, ask, operation, Prompt::DefaultAnswer::No);
}

}  // namespace kisapomo::economy_screens
