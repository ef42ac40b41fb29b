#pragma once

#include "shell/screens/page.h"

class QLabel;
class QPushButton;
class QSlider;

namespace kisapomo {

// The season preview of week 6: the newsreader's view of each team in turn, chosen with the
// slider. It only reads the world; "OK" goes on to the evening.
class PreviewPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "preview";

    explicit PreviewPage(MainWindow& window);
    void onShow() override;

    QSlider* slider() const { return slider_; }

  private:
    void showTeam(int t);

    QLabel* introduction_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* components_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* firstDriver_ = nullptr;
    QLabel* secondDriver_ = nullptr;
    QLabel* mark_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
