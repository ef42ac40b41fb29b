/*
 * Builds the market table and the offer frame of the contract pages and refills them from plain
 * data. The table keeps its chosen sorting in its own properties and marks each cell with the
 * number of its entry, so a refill can sort again and find the selected entry wherever it has
 * landed. OfferFrame decides nothing itself: its buttons and slider call hooks set by the page,
 * the page changes the game state, and one of the refill functions then writes amount, slider,
 * buttons and answer from the result. Refills block the signals of the table and the slider, so
 * that an update is not mistaken for the player's choice.
 */
#include "contracts/screens/contract_frame.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>

#include "contracts/suppliers.h"
#include "economy/screens/page_parts.h"
#include "world/screens/page.h"
#include "world/screens/table_copy.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace contract_screens {

namespace {

// Item data holding the entry's place in the market, from 0. Rows move when the table is sorted,
// so a row number alone does not identify an entry.
constexpr int kEntryRole = Qt::UserRole;
constexpr const char* kSortColumn = "sortColumn";  // the table's sorting, -1 for none
constexpr const char* kSortOrder = "sortOrder";

// A cell that sorts as a number when it reads as one ("12,5"), else as text.
class MarketItem : public QTableWidgetItem {
  public:
    explicit MarketItem(const QString& text) : QTableWidgetItem(text) {
        QString plain = text.trimmed();
        plain.replace(',', '.');
        number_ = plain.toDouble(&isNumber_);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* that = dynamic_cast<const MarketItem*>(&other);
        if (that && isNumber_ && that->isNumber_) return number_ < that->number_;
        // Keeps the order consistent in a mixed column: numbers compare by value and words by
        // locale, and the two groups never interleave. In descending order the words therefore
        // come first.
        if (that && isNumber_ != that->isNumber_) return isNumber_;  // numbers before words
        return text().localeAwareCompare(other.text()) < 0;
    }

  private:
    double number_ = 0;
    bool isNumber_ = false;
};

// Qt's automatic sorting is not switched on; the rows move only when this is called. Column -1
// leaves them in the order they were filled in.
void sortAsChosen(QTableWidget& table) {
    const int column = table.property(kSortColumn).toInt();
    if (column < 0) return;
    table.sortItems(column, static_cast<Qt::SortOrder>(table.property(kSortOrder).toInt()));
}

// Selects the row of market entry `entry` and brings it into view; none for -1.
void selectEntry(QTableWidget& table, int entry) {
    // Both callers block the table's signals first, so the selection made here does not come back
    // through onEntrySelected as a click would.
    table.clearSelection();
    for (int r = 0; r < table.rowCount(); ++r)
        if (entry >= 0 && entryAt(table, r) == entry) {
            table.selectRow(r);
            table.scrollToItem(table.item(r, 0));
        }
}

}  // namespace

// The table is returned without a parent; it gets an owner when the caller puts it in a layout.
QTableWidget* marketTable(const QString& name, const std::vector<std::string>& columns,
                          const std::vector<std::string>& tips) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
    table->setObjectName(name);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto* heading = new QTableWidgetItem(toQt(columns[c]));
        // The tips may end before the columns do; the headings beyond them simply get no tooltip.
        if (c < tips.size() && !tips[c].empty()) heading->setToolTip(toQt(tips[c]));
        table->setHorizontalHeaderItem(static_cast<int>(c), heading);
    }
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Ctrl+C copies the whole market: its one selected row is the entry talked with.
    installTableCopy(*table, CopyScope::Whole);
    QHeaderView* header = table->horizontalHeader();
    // The first column takes the width left over by the others, which are as wide as their
    // contents.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < table->columnCount(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // A click on a heading sorts by that column; a second click turns the order round.
    table->setProperty(kSortColumn, -1);
    table->setProperty(kSortOrder, static_cast<int>(Qt::AscendingOrder));
    header->setSectionsClickable(true);
    // The indicator's room is kept from the start, so that the first sort does not widen the
    // headings and narrow the name: a second click lands where the first did.
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, table, [table](int column) {
        // Only a repeated click on an ascending column turns it round. Three clicks on column 2
        // give ascending, descending, ascending; a click on column 4 after that starts with
        // ascending.
        const bool again = table->property(kSortColumn).toInt() == column &&
                           table->property(kSortOrder).toInt() == Qt::AscendingOrder;
        const Qt::SortOrder order = again ? Qt::DescendingOrder : Qt::AscendingOrder;
        table->setProperty(kSortColumn, column);
        table->setProperty(kSortOrder, static_cast<int>(order));
        table->horizontalHeader()->setSortIndicator(column, order);
        // Read before sorting, because afterwards the same row number may show another entry. With
        // no current row this is -1, and nothing is selected after the sort.
        const int entry = entryAt(*table, table->currentRow());
        const QSignalBlocker quiet(table);
        sortAsChosen(*table);
        selectEntry(*table, entry);
    });
    return table;
}

void fillMarketTable(QTableWidget& table, const std::vector<MarketLine>& lines, int selected) {
    // A change of the current cell halfway through would reach the page's selection handler, which
    // itself refills this table.
    const QSignalBlocker quiet(table);
    // Drops the cells but keeps the headings with their tooltips, which marketTable set once.
    table.clearContents();
    table.setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const MarketLine& line = lines[static_cast<std::size_t>(r)];
        for (int c = 0; c < table.columnCount(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            // A line shorter than the columns still gets blank items. Each row thus has an item in
            // column 0, where entryAt looks for the entry number.
            auto* item = new MarketItem(column < line.cells.size() ? toQt(line.cells[column]) : "");
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Row and entry are still the same here, since the sorting comes after the loop.
            item->setData(kEntryRole, r);
            QStringList tip;
            if (column < line.tips.size() && !line.tips[column].empty())
                tip << toQt(line.tips[column]);
            // A closed entry stays enabled and selectable; only its looks change, and the reason
            // is added below the cell's own tooltip.
            if (line.closed) {
                QFont struck = table.font();
                struck.setStrikeOut(true);
                item->setFont(struck);
                item->setForeground(table.palette().color(QPalette::Disabled, QPalette::Text));
                tip << toQt(kClosedTip);
            }
            if (!tip.isEmpty()) item->setToolTip(tip.join('\n'));
            table.setItem(r, c, item);
        }
    }
    // Sorting waits until the cells are in place, because the loop addresses them by row. The
    // selection comes last: entry 0 may by now stand on row 7.
    sortAsChosen(table);
    table.resizeRowsToContents();
    selectEntry(table, selected);
}

int entryAt(const QTableWidget& table, int row) {
    // Row -1, which Qt reports when there is no current cell, and a row without an item both give
    // -1.
    const QTableWidgetItem* item = row >= 0 ? table.item(row, 0) : nullptr;
    return item ? item->data(kEntryRole).toInt() : -1;
}

void onEntrySelected(QTableWidget& table, QObject& context, std::function<void(int)> select) {
    // The connection ends with `context`, so `select` is not called after the page is gone. The
    // signal also fires for a move to another column of the same row, so `select` may get the same
    // entry again; OfferFrame::takeRow turns such repeats away.
    QObject::connect(&table, &QTableWidget::currentCellChanged, &context,
                     [&table, select = std::move(select)](int row, int, int, int) {
                         const int entry = entryAt(table, row);
                         if (entry >= 0) select(entry);
                     });
}

QString lines(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& line : items)
        out << toQt(line);
    return out.join('\n');
}

QLabel* resultLabel(const QString& name) {
    auto* label = new WrappedLabel;
    label->setObjectName(name);
    // Holds the place open while the text is short or empty, so the widgets below do not jump when
    // an answer arrives.
    label->setMinimumHeight(44);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The slider is locked together with the steps. agreedYears stays 0, which refill takes as no
// agreed length and leaves the slider where it is.
OfferState offerState(const std::string& amount, const TalkControls& c) {
    OfferState s;
    s.amount = amount;
    s.status = c.status;
    s.steps = c.steps;
    s.years = c.steps;
    s.negotiate = c.negotiate;
    s.sign = c.sign;
    return s;
}

void OfferFrame::refillPriced(const std::string& amount, const TalkControls& controls,
                              int agreedYears) {
    OfferState s = offerState(amount, controls);
    // Replaces the coupling made by offerState: with the steps off but signing allowed, the slider
    // stays movable, so an agreed length can still be changed.
    s.years = controls.steps || controls.sign;
    s.agreedYears = agreedYears;
    refill(s);
}

void OfferFrame::refillRenewal(const RenewalView& view) {
    // The contents are refilled even when the frame is hidden, so nothing stale shows when it
    // appears.
    setVisible(view.shown);
    refillPriced(view.amount, view.controls, view.agreedYears);
}

void OfferFrame::refillDriverTalk(const std::string& amount, const std::string& status,
                                  const std::string& terms, bool talk, bool sign, int agreedYears) {
    OfferState s;
    s.amount = amount;
    s.status = status;
    s.terms = terms;
    // `talk` opens the steps and the bid button together; the slider also stays open while only
    // signing is left.
    s.steps = talk;
    s.years = talk || sign;
    s.negotiate = talk;
    s.sign = sign;
    s.agreedYears = agreedYears;
    refill(s);
}

bool OfferFrame::takeRow(int row, int& entry) {
    // Rows count from 0 and entries from 1: row 2 is entry 3, so choosing it again changes nothing
    // and keeps the answer on view. Row 3 would set `entry` to 4 and clear the texts. The label
    // itself changes at the next refill.
    if (row < 0 || row + 1 == entry) return false;
    entry = row + 1;
    clearTexts();
    return true;
}

OfferFrame::Parts OfferFrame::pricedRenewal() {
    Parts parts;
    parts.title = toQt(contract_texts::kRenewalFrame);
    parts.renewal = true;
    parts.amountCaption = toQt(contract_texts::kRenewalOffer);
    parts.amountUnit = toQt(contract_texts::kPerYear);
    parts.yearsMost = kRenewalYearsMax;
    return parts;
}

OfferFrame::OfferFrame(const Parts& parts) : QGroupBox(parts.title) {
    // An explicit hide survives the showing of the page; refillRenewal makes the frame visible
    // when there is a renewal.
    if (parts.renewal) hide();
    using economy_screens::button;
    using economy_screens::valueLabel;
    const QString prefix = parts.renewal ? "renewal" : "";
    // Turns "yearsSlider" into "renewalYearsSlider" in a renewal frame and leaves it as it is in a
    // market frame, so the two can stand on one page without sharing names.
    auto name = [&prefix](const QString& base) {
        return prefix.isEmpty() ? base : prefix + base.left(1).toUpper() + base.mid(1);
    };
    setObjectName(parts.renewal ? "renewalFrame" : "talkFrame");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    if (parts.terms) layout->addLayout(parts.terms);

    // Made before the rows because its place depends on them: beside the slider if there is one,
    // else beside the amount, else in a row of its own. Exactly one of the three branches below
    // takes it.
    negotiate_ = button(toQt(contract_texts::kNegotiate), name("negotiateButton"));
    connect(negotiate_, &QPushButton::clicked, this, [this] {
        // The hook is looked up at the click, so the page can set it after construction; while it
        // is unset the button does nothing.
        if (negotiated) negotiated();
    });
    // Without a caption amount_ and the four steps stay null, which is why refill tests them
    // before use.
    if (!parts.amountCaption.isEmpty()) {
        amount_ = valueLabel(name("amountLabel"));
        amount_->setMinimumWidth(60);
        auto* offer = new QHBoxLayout;
        offer->addWidget(new QLabel(parts.amountCaption));
        offer->addWidget(amount_);
        if (!parts.amountUnit.isEmpty()) offer->addWidget(new QLabel(parts.amountUnit));
        offer->addSpacing(12);
        static const char* const captions[] = {"<<", "<", ">", ">>"};
        // Runs parallel to the captions and to steps_; the three must keep the same order.
        static constexpr BidStep kinds[] = {BidStep::DownOne, BidStep::DownTenth, BidStep::UpTenth,
                                            BidStep::UpOne};
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            steps_[i] = button(
                captions[i], (parts.renewal ? "renewal" : "market") + QString("Step%1").arg(i + 1));
            steps_[i]->setFixedWidth(
                std::max(40, steps_[i]->fontMetrics().horizontalAdvance(steps_[i]->text()) + 16));
            const BidStep step = kinds[i];
            connect(steps_[i], &QPushButton::clicked, this, [this, step] {
                if (stepped) stepped(step);
            });
            offer->addWidget(steps_[i]);
        }
        offer->addStretch();
        if (parts.yearsMost == 0) offer->addWidget(negotiate_);
        layout->addLayout(offer);
    }
    if (parts.yearsMost > 0) {
        years_ = new QSlider(Qt::Horizontal);
        years_->setObjectName(name("yearsSlider"));
        years_->setRange(1, parts.yearsMost);
        // Qt's default page step of 10 would jump across the whole range at once; this moves a
        // year at a time.
        years_->setPageStep(1);
        years_->setValue(1);
        years_->setTickPosition(QSlider::TicksBelow);
        years_->setTickInterval(1);
        years_->setMinimumWidth(100);  // so a renewal frame fits the column beside a list
        yearsValue_ = valueLabel(name("yearsLabel"));
        yearsValue_->setMinimumWidth(70);
        // Written by hand, because the slider's signal is connected only afterwards and the first
        // value would leave the label empty.
        showYears(1);
        connect(years_, &QSlider::valueChanged, this, [this](int value) {
            showYears(value);
            // Another length after an answer is another offer: the answer no longer holds.
            // The page refills inside lengthMoved, so the answer goes first and comes back
            // only when nothing was reopened.
            if (!lengthMoved) return;
            std::string answer = std::move(reply_);
            reply_.clear();
            // On true the page has already refilled with the answer gone, so the label shows the
            // talk's state again. On false the label was not touched, and the answer goes back for
            // the next refill.
            if (!lengthMoved(value)) reply_ = std::move(answer);
        });
        auto* row = new QHBoxLayout;
        auto* yearsCaption = new QLabel(parts.yearsCaption.isEmpty() ? toQt(contract_texts::kLength)
                                                                     : parts.yearsCaption);
        yearsCaption->setBuddy(years_);
        row->addWidget(yearsCaption);
        row->addWidget(years_, 1);
        row->addWidget(yearsValue_);
        row->addSpacing(12);
        row->addWidget(negotiate_);
        layout->addLayout(row);
    } else if (parts.amountCaption.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(negotiate_);
        layout->addLayout(row);
    }

    status_ = resultLabel(name("statusLabel"));
    status_->setMinimumHeight(64);
    sign_ = button("OK", parts.renewal ? "renewButton" : "signButton");
    sign_->setMinimumWidth(70);
    connect(sign_, &QPushButton::clicked, this, [this] {
        if (signedUp) signedUp();
    });
    auto* answer = new QHBoxLayout;
    answer->addWidget(status_, 1);
    answer->addWidget(sign_, 0, Qt::AlignBottom);
    // Without a caption, as in pricedRenewal, the answer and "OK" sit directly in the offer frame.
    if (!parts.resultCaption.isEmpty()) {
        auto* result = new QGroupBox(parts.resultCaption);
        result->setObjectName(name("resultFrame"));
        result->setLayout(answer);
        layout->addWidget(result);
    } else {
        layout->addLayout(answer);
    }
}

void OfferFrame::showYears(int years) {
    // One year reads "1 vuosi." and three "3 vuotta." in the untranslated text. The label exists
    // only together with the slider, so callers must have one.
    yearsValue_->setText(toQt(yearsText(years)) + ".");
}

int OfferFrame::years() const {
    // A frame without a slider counts as an offer for one year.
    return years_ ? years_->value() : 1;
}

void OfferFrame::refill(const OfferState& state) {
    // No talk, no bid: a dash rather than a figure that means nothing here.
    if (amount_)
        amount_->setText(state.amount.empty() ? QString::fromUtf16(kNoAmount) : toQt(state.amount));
    for (QPushButton* b : steps_)
        if (b) b->setEnabled(state.steps);
    if (years_) {
        // An agreed length outside the slider's range is ignored. That covers 0, meaning nothing
        // agreed, so the player's own setting survives a refill during the talks.
        if (state.agreedYears >= years_->minimum() && state.agreedYears <= years_->maximum()) {
            // Unblocked, the new value would run lengthMoved and could reopen the very offer being
            // shown. Since the handler is silent, the label is written here as well.
            const QSignalBlocker quiet(years_);
            years_->setValue(state.agreedYears);
            showYears(state.agreedYears);
        }
        years_->setEnabled(state.years);
    }
    negotiate_->setEnabled(state.negotiate);
    sign_->setEnabled(state.sign);
    QString text;
    // The signed contract stands alone; the agreed terms are added only under an answer or a
    // status line.
    if (!signed_.isEmpty()) {
        text = signed_;
    } else {
        text = toQt(reply_.empty() ? state.status : reply_);
        if (!state.terms.empty()) text += "\n" + toQt(state.terms);
    }
    status_->setText(text);
}

void OfferFrame::clearTexts() {
    // Only the stored texts go; the label keeps its old words until the next refill, so a caller
    // has to refill afterwards.
    reply_.clear();
    signed_.clear();
}

void layOutContractPage(QWidget& page, const QString& title, const QString& intro, QBoxLayout* left,
                        QBoxLayout* right, const QString& note, QLayout* bottom) {
    left->setSpacing(8);
    right->setSpacing(8);
    // The stretch pushes the note to the foot of the right column, whatever the height of the
    // cards.
    right->addStretch();
    right->addWidget(economy_screens::explanation(note, "noteLabel"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    // The page must not have a layout yet, as Qt does not replace an existing one. The columns and
    // the bottom row are handed over to this layout, and their widgets become children of the
    // page.
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(economy_screens::pageTitle(title));
    column->addWidget(economy_screens::explanation(intro, "introLabel"));
    column->addLayout(columns, 1);
    column->addLayout(bottom);
}

CardControls cardFrame(const QString& title, const QString& terminateCaption) {
    // The returned struct only points at the widgets: the label and the button belong to the
    // frame, and the frame to whoever places it. The button does nothing until the caller connects
    // it.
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

}  // namespace kisapomo
