#pragma once

#include <QLabel>
#include <QString>

#include <array>

namespace kisapomo {

// A label whose text wraps at word breaks. It remembers the heights it has worked out for the
// last few widths: a layout asks a wrapped label the same question many times over while it
// settles, and each answer means shaping the whole text again.
class WrappedLabel : public QLabel {
  public:
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    struct Known {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Known, 6> known_{};
    mutable std::size_t next_ = 0;
    // What the heights belong to.
    mutable QString text_;
    mutable QMargins margins_;
    mutable int indent_ = -1;
    mutable int margin_ = -1;
    mutable Qt::TextFormat format_ = Qt::AutoText;
    mutable bool wraps_ = true;
};

}  // namespace kisapomo
