#pragma once

#include <QStringList>
#include <QTextLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace kisapomo {

// Paragraphs of running text, wrapped at word breaks to the widget's width. Each paragraph is
// shaped once and kept: a new width only breaks its lines again, and painting draws the lines
// already laid out. (A wrapped label shapes its whole text again for every size question and
// every paint, which made the intro the slowest part of the start.)
class StoryText : public QWidget {
  public:
    StoryText(const QStringList& paragraphs, int spacing, QWidget* parent = nullptr);

    const QStringList& paragraphs() const { return paragraphs_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Breaks the lines for `width`; returns the height of all paragraphs.
    int layOut(int width) const;
    void reshape();

    QStringList paragraphs_;
    int spacing_;
    mutable std::vector<std::unique_ptr<QTextLayout>> layouts_;
    mutable int laidOutWidth_ = -1;
    mutable int height_ = 0;
    // Heights already worked out for other widths: each new width means shaping again.
    struct Known {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Known, 6> known_{};
    mutable std::size_t next_ = 0;
};

}  // namespace kisapomo
