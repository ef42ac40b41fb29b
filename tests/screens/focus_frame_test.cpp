/*
 * Checks that a control with the keyboard focus can be told by a frame in the highlight colour,
 * under the desktop, light and dark themes. A table of makers supplies the controls; each is put
 * in a window beside a line edit and drawn twice, first with the focus on the line edit and then
 * on the control itself. The pixels of the exact highlight colour along the edge are then counted
 * in both pictures. The theme belongs to the whole application, so it is applied before any
 * control is made and set back after each test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "world/screens/theme.h"

namespace kisapomo {
namespace {

struct ControlCase {
    const char* kind;
    // Returns a new widget without a parent; the caller has to give it one or delete it.
    std::function<QWidget*()> make;
};

QWidget* filledList() {
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("Aalto"), QStringLiteral("Berg"), QStringLiteral("Cruz")});
    return list;
}
QWidget* filledTable() {
    auto* table = new QTableWidget(3, 2);
    // The table takes ownership of the item. The other five cells stay without one.
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Aalto")));
    return table;
}
QWidget* filledTree() {
    auto* tree = new QTreeWidget;
    tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Aalto")}));
    return tree;
}
QWidget* tabs() {
    auto* bar = new QTabBar;
    bar->addTab(QStringLiteral("Kuljettajat"));
    bar->addTab(QStringLiteral("Moottorit"));
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}
QWidget* toolButton() {
    auto* button = new QToolButton;
    button->setText(QStringLiteral("Tiedot"));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
QWidget* combo() {
    auto* box = new QComboBox;
    box->addItems({QStringLiteral("Helppo"), QStringLiteral("Vaikea")});
    return box;
}
QWidget* slider() {
    auto* s = new QSlider(Qt::Horizontal);
    // QSlider takes its default focus policy from the style, so it is set here to be the same
    // everywhere.
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

// Holds makers and not widgets, because the table is filled before main() runs and a widget cannot
// exist before the QApplication.
const ControlCase kControls[] = {
    {"list", filledList},
    {"table", filledTable},
    {"tree", filledTree},
    {"text view", [] { return new QTextBrowser; }},
    {"plain text view", [] { return new QPlainTextEdit(QStringLiteral("Viikko 1")); }},
    {"line edit", [] { return new QLineEdit(QStringLiteral("Kisapomo")); }},
    {"spin box", [] { return new QSpinBox; }},
    {"combo box", combo},
    {"slider", slider},
    {"check box", [] { return new QCheckBox(QStringLiteral("Sama varustus")); }},
    {"radio button", [] { return new QRadioButton(QStringLiteral("Kaksi pelaajaa")); }},
    {"push button", [] { return new QPushButton(QStringLiteral("Jatka")); }},
    {"tool button", toolButton},
    {"tab bar", tabs},
};

// Pixels of the focus colour, counted along the control's own edge, where the frame goes.
int edgePixelsOf(const QImage& image, const QColor& colour) {
    // Counts the two top and the two bottom rows, so at most 4 * width. Pixels must match exactly:
    // one blended with the background does not count.
    int count = 0;
    const QRgb want = colour.rgb();
    for (int x = 0; x < image.width(); ++x)
        for (const int y : {0, 1, image.height() - 2, image.height() - 1})
            if (image.pixel(x, y) == want) ++count;
    return count;
}

// A tab bar's frame goes around its current tab, which its left edge touches.
int tabEdgePixelsOf(const QImage& image, const QColor& colour) {
    // Counts the two leftmost columns, so at most 2 * height.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (const int x : {0, 1})
            if (image.pixel(x, y) == colour.rgb()) ++count;
    return count;
}

class FocusFrameTest : public testing::TestWithParam<ThemeChoice> {
  protected:
    // Runs even when an ASSERT has ended the test early, so no theme leaks into the tests that
    // follow.
    void TearDown() override { applyTheme(ThemeChoice::Desktop); }
};

// Every kind of control the pages use shows the highlight's colour along its edge while it has
// the keyboard, and not while another control has it.
TEST_P(FocusFrameTest, TheFocusedControlAloneShowsTheFrame) {
    applyTheme(GetParam());
    const QColor frame = QApplication::palette().color(QPalette::Highlight);
    // The frame must also stand out from the window behind it, by a contrast of at least 3 to 1.
    EXPECT_GE(contrastRatio(frame, QApplication::palette().color(QPalette::Window)), 3.0);

    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QWidget* control = c.make();
        auto* other = new QLineEdit;
        // The layout makes the window the parent of both widgets, so they are deleted with it at
        // the end of each round.
        layout->addWidget(control);
        layout->addWidget(other);
        window.resize(520, 160);
        window.show();
        window.activateWindow();
        // A widget has the focus only while its window is active, so hasFocus() below would fail
        // without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        // The focus is moved away first, since a window may give it to its first control when it
        // opens. Both pictures then come from the same active window and differ in the focus
        // alone.
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_FALSE(control->hasFocus());
        const QImage without = control->grab().toImage();

        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
        const QImage with = control->grab().toImage();

        const bool tab = qobject_cast<QTabBar*>(control) != nullptr;
        const int focused = tab ? tabEdgePixelsOf(with, frame) : edgePixelsOf(with, frame);
        const int unfocused = tab ? tabEdgePixelsOf(without, frame) : edgePixelsOf(without, frame);
        // Along the two long edges the frame is 2 px deep, almost all of the width.
        const int expected = tab ? with.height() : 3 * with.width();
        EXPECT_GE(focused, expected) << "unfocused " << unfocused;
        // A few pixels may have the colour by chance: fewer than 50 at a width of 200 px.
        EXPECT_LT(unfocused, with.width() / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, FocusFrameTest,
                         testing::Values(ThemeChoice::Desktop, ThemeChoice::Light,
                                         ThemeChoice::Dark),
                         [](const testing::TestParamInfo<ThemeChoice>& info) {
                             // GoogleTest puts these names into the test's full name, so they must
                             // be unique and made of letters and digits.
                             switch (info.param) {
                                 case ThemeChoice::Desktop:
                                     return std::string("Desktop");
                                 case ThemeChoice::Light:
                                     return std::string("Light");
                                 case ThemeChoice::Dark:
                                     return std::string("Dark");
                             }
                             return std::string("Other");
                         });

}  // namespace
}  // namespace kisapomo
