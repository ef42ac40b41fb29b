#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "contracts/suppliers.h"
#include "world/screens/page.h"

class QBoxLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

namespace kisapomo {

// Pieces the contract pages share.
namespace contract_screens {
// A read-only market list with one column per field.
QTableWidget* marketTable(const QString& name, const std::vector<std::string>& columns);
// Refills it and selects row `selected` (from 0) without signalling the change.
void fillMarketTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows,
                     int selected);
// "<<", "<", ">", ">>" added to `row`, named <prefix>Step1..4.
std::array<QPushButton*, 4> stepButtons(const QString& prefix, QBoxLayout& row);
// Lines of text joined for a label.
QString lines(const std::vector<std::string>& items);
// A wrapping label for a candidate's reply, an offer or a card.
QLabel* resultLabel(const QString& name);
// A contract length slider 1..most, starting at 1, and its row: "Sopimuksen kesto" (or
// `caption`), the slider, the value shown and "vuotta.".
QSlider* yearsSlider(const QString& name, int most);
QHBoxLayout* yearsRow(QSlider* slider, QLabel* value, const char* caption = nullptr);
inline constexpr BidStep kSteps[] = {BidStep::DownOne, BidStep::DownTenth, BidStep::UpTenth,
                                     BidStep::UpOne};

// The frame "Neuvottele jatkosopimus:" of an expired contract: the renewal bid with its steps,
// the length, "Neuvottele", the reply and "OK".
struct RenewalControls {
    QGroupBox* frame = nullptr;
    QLabel* amount = nullptr;
    std::array<QPushButton*, 4> steps{};
    QSlider* years = nullptr;
    QLabel* yearsValue = nullptr;
    QPushButton* negotiate = nullptr;
    QLabel* status = nullptr;
    QPushButton* renew = nullptr;
};
RenewalControls renewalFrame();
// Refills the frame from `view`; `reply` is the last talk's reply, shown instead of the status
// while there is one.
void showRenewal(const RenewalControls& controls, const RenewalView& view,
                 const std::string& reply);

// The current holder's card: a frame titled `title`, the card's text and the termination
// button.
struct CardControls {
    QGroupBox* frame = nullptr;
    QLabel* card = nullptr;
    QPushButton* terminate = nullptr;
};
CardControls cardFrame(const QString& title, const QString& terminateCaption);
}  // namespace contract_screens

// "Moottorit", "Renkaat" and "Öljyt/bensat": one page for the three kinds of supplier. The
// market list, the talk with the selected entry, the current supplier's card, the renewal
// frame of an expired contract and the termination button; every rule is in
// contracts/suppliers.h, and the page refills from supplierView() after each press.
class SupplierPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kEnginesName = "engines";
    static constexpr const char* kTyresName = "tyres";
    static constexpr const char* kOilsName = "oils";
    static const char* nameOf(SupplierKind kind);

    SupplierPage(ScreenHost& screens, SupplierKind kind);
    void onShow() override;

    SupplierKind kind() const { return kind_; }

  private:
    void refresh();
    void select(int row);
    void talk();
    void sign();
    void talkRenewal();
    void renew();
    void terminate();

    SupplierKind kind_;
    int entry_ = 1;
    std::string talkText_;     // the candidate's latest reply, until another entry is chosen
    std::string renewalText_;  // the same in the renewal frame

    QTableWidget* list_ = nullptr;
    QLabel* amount_ = nullptr;
    std::array<QPushButton*, 4> steps_{};
    QPushButton* negotiate_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* sign_ = nullptr;
    QGroupBox* cardFrame_ = nullptr;
    QLabel* card_ = nullptr;
    QPushButton* terminate_ = nullptr;

    contract_screens::RenewalControls renewal_;

    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
