#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "shell/screens/story_text.h"
#include "stats/screens/chart_area.h"
#include "stats/screens/chart_module/chart_view.h"
#include "world/screens/centred_column.h"
#include "world/screens/page_stack.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {
namespace {

// A page that wants as much room as it can get, with a slider whose position is its state.
QWidget* growingPage(int sliderValue) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(sliderValue);
    layout->addWidget(slider);
    layout->addStretch();
    return page;
}

// A wide window keeps the column at its readable width in the middle; a narrow one gives it
// all the room inside the margins.
TEST(CentredColumn, KeepsItsWidthInTheMiddleOfAWideWindowAndFillsANarrowOne) {
    QWidget page;
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel("Kalenteri"));
    QWidget* content = layOutCentredColumn(&page, column, 300);
    EXPECT_EQ(content->layout(), column);
    page.resize(1000, 400);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->width(), 300);
    EXPECT_NEAR(content->geometry().center().x(), page.rect().center().x(), 2);
    EXPECT_EQ(content->y(), 20);
    EXPECT_EQ(content->height(), 400 - 20 - 20);

    page.resize(250, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->x(), 24);
    EXPECT_EQ(content->width(), 250 - 24 - 24);
}

TEST(PageStackTest, ThePageOnViewFillsTheAreaAndTheOthersKeepTheirState) {
    QWidget window;
    auto* stack = new PageStack;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    QWidget* first = growingPage(10);
    QWidget* second = growingPage(20);
    stack->addWidget(first);
    stack->addWidget(second);
    window.resize(640, 480);
    window.show();
    EXPECT_EQ(stack->currentWidget(), first);  // the first page added is on view

    for (QWidget* page : {second, first, second}) {
        stack->setCurrentWidget(page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE((page == first ? second : first)->isVisible());
        // Laid out alone: the whole area, not a share of it with the page that left.
        EXPECT_EQ(page->geometry(), stack->contentsRect());
    }
    EXPECT_EQ(first->findChild<QSlider*>()->value(), 10);
    EXPECT_EQ(second->findChild<QSlider*>()->value(), 20);
    stack->setCurrentWidget(nullptr);  // nothing to show: the page stays
    EXPECT_EQ(stack->currentWidget(), second);
}

// The keyboard follows the page change: to the button the page had it on last, or to its
// first button.
TEST(PageStackTest, TheKeyboardMovesWithThePage) {
    QWidget window;
    auto* stack = new PageStack;
    (new QVBoxLayout(&window))->addWidget(stack);
    auto page = [](const char* first, const char* second) {
        auto* p = new QWidget;
        auto* layout = new QVBoxLayout(p);
        for (const char* name : {first, second}) {
            auto* button = new QPushButton(name);
            button->setObjectName(name);
            layout->addWidget(button);
        }
        return p;
    };
    QWidget* first = page("a1", "a2");
    QWidget* second = page("b1", "b2");
    stack->addWidget(first);
    stack->addWidget(second);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    first->findChild<QPushButton*>("a2")->setFocus();
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "a2");

    stack->setCurrentWidget(second);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "b1");
    stack->setCurrentWidget(first);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "a2");
}

// The remembered heights must always be the ones a plain wrapped label works out.
TEST(WrappedLabelTest, GivesAPlainWrappedLabelsHeightsAfterEveryChange) {
    WrappedLabel wrapped;
    QLabel plain;
    plain.setWordWrap(true);
    const QString longText =
        "Kuljettajan sopimus päättyy kauden lopussa, ja uusi sopimus on neuvoteltava ennen "
        "kuin markkinat avautuvat muille talleille.";
    struct Step {
        QString text;
        double pointSize;  // 0: unchanged
        int margin;
    };
    const Step steps[] = {{longText, 0, 0},  {"Lyhyt.", 0, 0},  {longText, 0, 0},
                          {longText, 20, 0}, {longText, 20, 8}, {longText + longText, 0, 8},
                          {QString(), 0, 8}};
    for (const Step& step : steps) {
        for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain}) {
            label->setText(step.text);
            label->setMargin(step.margin);
            if (step.pointSize > 0) {
                QFont font = label->font();
                font.setPointSizeF(step.pointSize);
                label->setFont(font);
            }
        }
        for (int width : {80, 200, 80, 600, 200})
            EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width))
                << step.text.size() << " characters at " << width;
    }
}

// The story's remembered heights are those of a story laid out fresh, before and after its
// font changes; a narrower column is never lower, and the smallest size asks for no more
// height than any real width needs.
TEST(StoryTextTest, HeightsFollowWidthAndFont) {
    const QStringList story = {
        "Olet menestyvän yrityksen omistaja, ja autosi sammuu keskellä korpea "
        "pimeällä maantiellä.",
        "Kahvilassa lyöt vetoa vanhan miehen kanssa.", "Onnea matkaan!"};
    StoryText text(story, 24);
    text.show();  // a story not on view only estimates its heights
    for (double pointSize : {0.0, 22.0}) {
        if (pointSize > 0) {
            QFont font = text.font();
            font.setPointSizeF(pointSize);
            text.setFont(font);
        }
        int previous = 1 << 30;
        for (int width : {120, 300, 760}) {  // wider and wider
            const int height = text.heightForWidth(width);
            EXPECT_LE(height, previous);
            EXPECT_GE(height, text.minimumSizeHint().height());
            previous = height;
        }
        for (int width : {300, 120, 760, 300}) {
            StoryText fresh(story, 24);
            fresh.setFont(text.font());
            fresh.show();
            EXPECT_EQ(text.heightForWidth(width), fresh.heightForWidth(width)) << width;
        }
        EXPECT_GT(text.heightForWidth(120), text.heightForWidth(760));
    }
}

Chart lineChart(std::vector<std::vector<double>> lines, std::string title = "Rahat") {
    Chart c;
    c.title = std::move(title);
    c.xTitle = "Viikko";
    c.yTitle = "M€";
    c.xMin = 1;
    c.xMax = 52;
    c.xTicks = 5;
    int team = 0;
    for (const auto& ys : lines) {
        ChartLine line;
        line.name = "Talli " + std::to_string(++team);
        line.team = team;
        for (std::size_t i = 0; i < ys.size(); ++i)
            line.points.emplace_back(static_cast<double>(i + 1), ys[i]);
        c.lines.push_back(line);
    }
    return c;
}

void expectShows(const ChartView& view, const Chart& c) {
    QChart* chart = view.chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->title(), QString::fromStdString(c.title));
    const auto series = chart->series();
    ASSERT_EQ(series.size(), static_cast<qsizetype>(c.lines.size()));
    double lo = 1e300, hi = -1e300;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const auto* line = qobject_cast<QLineSeries*>(series[static_cast<qsizetype>(i)]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name(), QString::fromStdString(c.lines[i].name));
        ASSERT_EQ(line->count(), static_cast<int>(c.lines[i].points.size()));
        for (int p = 0; p < line->count(); ++p) {
            EXPECT_DOUBLE_EQ(line->at(p).y(),
                             c.lines[i].points[static_cast<std::size_t>(p)].second);
            lo = std::min(lo, line->at(p).y());
            hi = std::max(hi, line->at(p).y());
        }
    }
    const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    ASSERT_NE(y, nullptr);
    EXPECT_LE(y->min(), lo);  // every point within the scale
    EXPECT_GE(y->max(), hi);
}

TEST(ChartViewTest, KeepsMovesOrRebuildsItsChartAsTheDataChanges) {
    ChartView view;
    view.resize(400, 250);
    view.show();
    const Chart first = lineChart({{1, 2, 3}, {3, 2, 1}});
    view.draw(first, 12);
    expectShows(view, first);
    QChart* built = view.chart();

    view.draw(first, 12);  // nothing changed: the very same chart
    EXPECT_EQ(view.chart(), built);

    // A week later: the same lines with other points, one of them far off the old scale.
    const Chart later = lineChart({{1, 2, 3, 40}, {3, 2, 1, -5}});
    view.draw(later, 12);
    EXPECT_EQ(view.chart(), built);
    expectShows(view, later);

    // Another kind of chart: a line more, a lone point and another title.
    const Chart other = lineChart({{5}, {1, 2}, {2, 1}}, "Pisteet");
    view.draw(other, 12);
    expectShows(view, other);
    EXPECT_TRUE(qobject_cast<QLineSeries*>(view.chart()->series().front())->pointsVisible());

    view.draw(first, 12);
    expectShows(view, first);
    EXPECT_FALSE(qobject_cast<QLineSeries*>(view.chart()->series().front())->pointsVisible());
    const Chart empty = lineChart({});
    view.draw(empty, 12);
    expectShows(view, empty);
}

// A chart's place loads the chart module and draws in its view; a module that is not there
// or does not load leaves a notice in the chart's place, and the page goes on.
TEST(ChartAreaTest, DrawsWithTheModuleOrTellsItCannot) {
    const QString notALibrary = QDir::temp().filePath("kisapomo-not-a-module.so");
    {
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    const Chart chart = lineChart({{1, 2, 3}});
    for (const QString& path :
         {QDir::temp().filePath("kisapomo-no-such-dir/module.so"), notALibrary}) {
        setChartModulePath(path);
        ChartArea area;
        area.setObjectName("chart");
        area.resize(400, 250);
        area.show();
        area.draw(chart, 12);
        area.draw(chart, 12);  // and again, as a page shown anew does
        EXPECT_EQ(area.drawing(), nullptr) << path.toStdString();
        ASSERT_NE(area.problem(), nullptr) << path.toStdString();
        EXPECT_TRUE(area.problem()->isVisible());
        EXPECT_TRUE(area.problem()->text().startsWith("Kaavioita ei voi näyttää"));
        EXPECT_TRUE(area.problem()->text().contains(path));
        EXPECT_FALSE(loadChartModule());
    }
    QFile::remove(notALibrary);

    setChartModulePath({});  // where the program finds it: beside the tests
    ChartArea area;
    area.setObjectName("chart");
    area.resize(400, 250);
    area.show();
    area.draw(chart, 12);
    EXPECT_EQ(area.problem(), nullptr);
    auto* view = qobject_cast<QChartView*>(area.drawing());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->objectName(), "chart");
    expectShows(*dynamic_cast<ChartView*>(view), chart);
}

}  // namespace
}  // namespace kisapomo
