#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kisapomo {

// Shows one of its widgets at a time, like a stacked widget, but lays out only the one on
// view: the others are kept hidden outside its layout. A stacked widget asks every widget it
// holds for its size, wrapped texts and all, on every change, which made each page change pay
// for all the pages of the game.
class PageStack : public QWidget {
  public:
    explicit PageStack(QWidget* parent = nullptr);

    // Takes ownership; the widget stays hidden until it is made current.
    void addWidget(QWidget* widget);
    void setCurrentWidget(QWidget* widget);
    QWidget* currentWidget() const { return current_; }

  private:
    static void focusInto(QWidget& page);

    QVBoxLayout* layout_;
    QPointer<QWidget> current_;
};

}  // namespace kisapomo
