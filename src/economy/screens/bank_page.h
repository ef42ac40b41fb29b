#pragma once

#include <functional>
#include <string>

#include "economy/bank.h"
#include "world/screens/page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kisapomo {

// "Pankki": the two lenders and the transfer to another team, for the current manager's team.
// Each amount box is read by readTypedAmount() and cleared; each button calls one operation
// of economy/bank.h and the page refills from bankView().
class BankPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "bank";

    explicit BankPage(ScreenHost& screens);
    // Refills and preselects the first team in "Kohde".
    void onShow() override;

  private:
    struct LenderWidgets {
        QLabel* caption = nullptr;
        QLabel* loan = nullptr;
        QLabel* limit = nullptr;
        QLineEdit* amount = nullptr;
        QPushButton* borrow = nullptr;
        QPushButton* repay = nullptr;
        QLabel* note = nullptr;
    };
    QWidget* lenderFrame(Lender lender, LenderWidgets& widgets, const QString& name);

    // Refills from the view; the team chosen in "Kohde" stays chosen.
    void refresh();
    // Reads an amount box; when `question` has something to ask, asks it first ("Ei", the
    // default, keeps the box as typed and changes nothing). Then clears the box, runs `apply`
    // on the amount and refreshes, and tells what `explain` (asked before `apply`) says of it,
    // or why the box could not be read.
    void act(QLineEdit& box, const std::function<std::string(double)>& question,
             const std::function<std::string(double)>& explain,
             const std::function<void(double)>& apply);

    QLabel* money_ = nullptr;
    QLabel* exactMoney_ = nullptr;
    LenderWidgets swiss_;
    LenderWidgets mafia_;
    QComboBox* target_ = nullptr;
    QLineEdit* sum_ = nullptr;
    QPushButton* transfer_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
