#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "contracts/suppliers.h"
#include "shell/screens/page.h"

class QBoxLayout;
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
inline constexpr BidStep kSteps[] = {BidStep::DownOne, BidStep::DownTenth, BidStep::UpTenth,
                                     BidStep::UpOne};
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

    SupplierPage(MainWindow& window, SupplierKind kind);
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

    QGroupBox* renewalFrame_ = nullptr;
    QLabel* renewalAmount_ = nullptr;
    std::array<QPushButton*, 4> renewalSteps_{};
    QSlider* years_ = nullptr;
    QLabel* yearsValue_ = nullptr;
    QPushButton* renewalNegotiate_ = nullptr;
    QLabel* renewalStatus_ = nullptr;
    QPushButton* renew_ = nullptr;

    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
