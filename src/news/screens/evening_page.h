#pragma once

#include "shell/screens/page.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kisapomo {

// The evening: a text message on the phone, its outcome when it asked something, and the
// week's report. While a question waits only "Kyllä" and "Ei" are offered; "OK" ends the
// evening, for manager 2 next or back to the headquarters.
class EveningPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "evening";

    explicit EveningPage(MainWindow& window);
    void onShow() override;

    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }
    QPushButton* okButton() const { return ok_; }
    QPlainTextEdit* reportBox() const { return report_; }

  private:
    void answer(bool yes);

    QLabel* intro_ = nullptr;
    QLabel* manager_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* outcome_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QLabel* closing_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
