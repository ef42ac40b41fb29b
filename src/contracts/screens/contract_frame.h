#pragma once

#include <QGroupBox>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "contracts/negotiation.h"
#include "contracts/suppliers.h"
#include "world/text.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

namespace kisapomo {

// The parts every contract page is built of: the market list, the offer with its terms and
// the candidate's answer, and the current holder's card.
namespace contract_screens {

// --- The market list ----------------------------------------------------------------------

// One line of a market list; `closed` marks a candidate who broke off or walked out.
struct MarketLine {
    std::vector<std::string> cells;
    bool closed = false;
    std::vector<std::string> tips;  // a cell's tooltip, parallel to the cells (may be shorter)
};

// A read-only market list with one column per field, sorted by a click on a heading; `tips`
// (parallel to the columns, may be shorter) are the headings' tooltips.
QTableWidget* marketTable(const QString& name, const std::vector<std::string>& columns,
                          const std::vector<std::string>& tips = {});
// Refills it and selects entry `selected` (from 0, the place in the market, whatever the
// sorting) without signalling the change. Closed candidates are greyed and struck through.
void fillMarketTable(QTableWidget& table, const std::vector<MarketLine>& lines, int selected);
// The market entry (from 0) shown on list row `row`, or -1.
int entryAt(const QTableWidget& table, int row);
// Calls `select` with the market entry (from 0) whenever another row becomes current.
void onEntrySelected(QTableWidget& table, QObject& context, std::function<void(int)> select);
inline constexpr Text kClosedTip = KP_TEXT("Contracts", "Ei halua enää neuvotella kanssanne.");

// --- Texts --------------------------------------------------------------------------------

// Lines of text joined for a label.
QString lines(const std::vector<std::string>& items);
// A wrapping label for a candidate's reply, an offer or a card.
QLabel* resultLabel(const QString& name);

// --- The offer ----------------------------------------------------------------------------

// The amount an offer frame shows while no talk is open.
inline constexpr const char16_t* kNoAmount = u"\u2013";

// What an offer frame shows after each press, from the rules core's view.
struct OfferState {
    std::string amount;  // the working amount, where the frame has one; empty: none
    std::string status;  // the talk state's line
    std::string terms;   // once agreed: what was agreed, shown under the status
    bool steps = false;  // "<<", "<", ">", ">>"
    bool years = false;  // the length slider
    bool negotiate = false;
    bool sign = false;    // "OK"
    int agreedYears = 0;  // once agreed: the slider is put at the agreed length
};

// The state of a supplier's or a designer's talk, whose slider goes with the steps.
OfferState offerState(const std::string& amount, const TalkControls& controls);

// One frame for every talk: the offer (a working amount with its four steps, or other terms
// such as a sponsor's target), the contract length, "Neuvottele", the candidate's answer and
// "OK". A market frame and a renewal frame differ only by their names: <"market"|"renewal">
// Step1..4, amountLabel, yearsSlider, yearsLabel, negotiateButton, statusLabel, signButton
// (renewButton in a renewal frame, the other names prefixed "renewal").
class OfferFrame : public QGroupBox {
  public:
    struct Parts {
        QString title;                // the frame's caption, may be empty
        bool renewal = false;         // the names of a renewal frame
        QString amountCaption;        // "Tarjoamme"...; empty: no amount and no steps
        QString amountUnit;           // "M€ / vuosi."
        int yearsMost = 0;            // the length slider 1..yearsMost; 0: none
        QString yearsCaption;         // "Sopimuksen kesto" unless given
        QBoxLayout* terms = nullptr;  // other terms before the amount (a sponsor's target)
        QString resultCaption;        // a frame around the answer ("Neuvottelun tulos:")
    };
    // The renewal of a supplier or a chief designer: a price a year and the length.
    static Parts pricedRenewal();
    // A renewal frame starts hidden: it is shown only for a contract that has run out, and a
    // page built with both frames on view would widen the window.
    explicit OfferFrame(const Parts& parts);

    // What the buttons and the slider do; a length move reopens an agreed offer where the
    // rules allow, so `lengthMoved` returns true when the page has to refill.
    std::function<void(BidStep)> stepped;
    std::function<void()> negotiated;
    std::function<void()> signedUp;
    std::function<bool(int)> lengthMoved;

    // Refills from `state`. The text shown is the signed contract after a signing, else the
    // candidate's last answer while there is one, else the talk state's line.
    void refill(const OfferState& state);
    // A priced talk whose length goes with the steps (a chief designer's): an agreed length
    // can still be moved, which reopens the offer.
    void refillPriced(const std::string& amount, const TalkControls& controls, int agreedYears);
    // A renewal of a supplier or a chief designer, shown only while the core offers one.
    void refillRenewal(const RenewalView& view);
    // A driver's talk, on the market or for a renewal: the working amount, the talk state's
    // line and what was agreed. An agreed length can still be moved, which reopens the offer.
    void refillDriverTalk(const std::string& amount, const std::string& status,
                          const std::string& terms, bool talk, bool sign, int agreedYears);
    // The list's row `row` was chosen: true when it is another entry than `entry` (which then
    // becomes it, 1-based), and the last entry's answer is forgotten.
    bool takeRow(int row, int& entry);
    void setReply(const std::string& reply) { reply_ = reply; }
    void setSigned(const QString& contract) { signed_ = contract; }
    // Forgets the answer and the signed contract (another entry, another visit).
    void clearTexts();

    int years() const;
    QSlider* yearsSlider() const { return years_; }

  private:
    void showYears(int years);

    std::string reply_;
    QString signed_;
    QLabel* amount_ = nullptr;
    std::array<QPushButton*, 4> steps_{};
    QSlider* years_ = nullptr;
    QLabel* yearsValue_ = nullptr;
    QPushButton* negotiate_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* sign_ = nullptr;
};

// The frame of the contract pages: the title and the introduction above two columns, the
// wider `left` (the market and the talks) and `right` (the cards, ending in the page's
// `note`), with `bottom` (the way back) at the foot. Lays out `page`.
void layOutContractPage(QWidget& page, const QString& title, const QString& intro, QBoxLayout* left,
                        QBoxLayout* right, const QString& note, QLayout* bottom);

// --- The holder ---------------------------------------------------------------------------

// The current holder's card: a frame titled `title`, the card's text and the termination
// button.
struct CardControls {
    QGroupBox* frame = nullptr;
    QLabel* card = nullptr;
    QPushButton* terminate = nullptr;
};
CardControls cardFrame(const QString& title, const QString& terminateCaption);

}  // namespace contract_screens

}  // namespace kisapomo
