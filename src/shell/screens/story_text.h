#pragma once

#include <QStringList>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace kisapomo {

// Paragraphs of running text, wrapped at word breaks to the widget's width. The text is laid
// out for a width only once and kept for the last few widths, so that the layouts asking again
// and the paint find their lines ready. (A wrapped label shapes its whole text again for every
// size question and every paint, which made the intro the slowest part of the start.)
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
    void showEvent(QShowEvent* event) override;

  private:
    // The paragraphs laid out for one width.
    struct Laid {
        int width = 0;
        int height = 0;
        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    };
    const Laid& laidOut(int width) const;
    int estimate(int width) const;

    QStringList paragraphs_;
    int spacing_;
    mutable std::vector<Laid> laid_;  // the newest last
};

}  // namespace kisapomo
