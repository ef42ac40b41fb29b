#pragma once

#include "shell/screens/page.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace kisapomo {

// The week's news broadcast as the core composed it when the week reached the news
// (Texts.news): the greeting, the scrolling body and the closing line. "OK" goes on.
class NewsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "news";

    explicit NewsPage(MainWindow& window);
    void onShow() override;

  private:
    QLabel* title_ = nullptr;
    QLabel* greeting_ = nullptr;
    QTextEdit* body_ = nullptr;
    QLabel* closing_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
