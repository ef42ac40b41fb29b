#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>

#include "english.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "world/screens/theme.h"

namespace kisapomo {
namespace {

// What of the page on view is cut short: a one-line label or a button narrower or lower than
// its text needs.
QStringList cutShort(QWidget& root) {
    QStringList cut;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (label && (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()))
            continue;
        if (!label && !button) continue;
        if (button && button->text().isEmpty()) continue;
        // A button needs room for its text, not the style's least width.
        QSize hint;
        if (label) {
            hint = label->sizeHint();
        } else {
            const QFontMetrics metrics = button->fontMetrics();
            hint = QSize(metrics.horizontalAdvance(QString(button->text()).remove('&')) + 8,
                         metrics.height() + 2);
        }
        if (w->width() + 1 < hint.width() || w->height() + 1 < hint.height())
            cut << QString("%1 \"%2\" %3x%4 < %5x%6")
                       .arg(w->metaObject()->className(), w->objectName())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(hint.width())
                       .arg(hint.height());
    }
    return cut;
}

class TextSizeTest : public GameShellTest, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        applyTextSize(GetParam());
        GameShellTest::SetUp();
        window_->resize(1280, 760);
    }
    void TearDown() override {
        GameShellTest::TearDown();
        applyTextSize(100);
    }
    void expectNothingCutShort();
    QString language_ = "fi";  // in the pictures' names
};

// At every text size, no label or button of a page is cut short on a screen of 1280 by 800,
// and no page is wider than the screen: a page that needs more room scrolls down.
void TextSizeTest::expectNothingCutShort() {
    startOneManagerGame(0);
    for (const QString& name : window_->pageNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(window_->showPage(name));
        QApplication::processEvents();
        // Every layout settled on the texts just shown, as before the window paints.
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList cut = cutShort(*window_->currentPage());
        EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
        // A page may grow downwards and scroll, but not sideways past the screen (the
        // vertical scroll bar takes some of its width).
        const int least = window_->currentPage()->minimumSizeHint().width();
        EXPECT_LE(least, 1280 - 16) << least;
        saveScreenshot(*window_, QString("%1_size%2_%3").arg(language_).arg(GetParam()).arg(name));
        // The whole page, the part scrolled out of view included.
        saveScreenshot(*window_->currentPage(),
                       QString("%1_size%2_%3_whole").arg(language_).arg(GetParam()).arg(name));
    }
}

TEST_P(TextSizeTest, NothingIsCutShort) {
    expectNothingCutShort();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeTest, testing::Values(100, 125, 150, 200));

// The English texts are longer than the Finnish in places.
class EnglishTextSizeTest : public TextSizeTest {
  protected:
    EnglishTextSizeTest() { language_ = "en"; }
    test::English english_;  // before the window's screens are built
};

TEST_P(EnglishTextSizeTest, NothingIsCutShort) {
    ASSERT_TRUE(english_.loaded());
    expectNothingCutShort();
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnglishTextSizeTest, testing::Values(100, 125, 150, 200));

}  // namespace
}  // namespace kisapomo
