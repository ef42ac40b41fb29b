#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "stats/screens/chart_area.h"
#include "world/screens/theme.h"

namespace kisapomo {
namespace {

// Two lines of one team (its drivers) and one of another; the second team's line misses a
// week and its money is not whole.
Chart smallChart() {
    Chart c;
    c.title = "Rahat";
    c.xTitle = "Viikko";
    c.yTitle = "M€";
    c.xMin = 1;
    c.xMax = 3;
    c.xTicks = 3;
    c.lines = {
        {"Eka", {{1, 2}, {2, 4}, {3, 5}}, true, 3, 0, 0},
        {"Toka", {{1, 1}, {2, 1}, {3, 2}}, false, 3, 0, 1},
        {"Muut", {{1, 0.5}, {3, 1.25}}, false, 7, 0, 0},
    };
    return c;
}

QStringList rowOf(const QTableWidget& table, int row) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << (table.item(row, c) ? table.item(row, c)->text() : QString());
    return cells;
}

QStringList headingsOf(const QTableWidget& table) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table.horizontalHeaderItem(c)->text();
    return cells;
}

// The chart's figures as a table: one column a line, one row a week, an empty cell where a
// line has no point; T on the chart shows the table and T on the table the chart again.
TEST(ChartTextForm, TheFiguresStandInATableOneKeyAway) {
    ChartArea area;
    area.setObjectName("testChart");
    area.resize(600, 400);
    area.show();
    area.draw(smallChart(), 12);
    QWidget* view = area.drawing();
    ASSERT_NE(view, nullptr);
    QTableWidget& table = *area.table();
    EXPECT_EQ(headingsOf(table), QStringList({"Viikko", "Eka", "Toka", "Muut"}));
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(rowOf(table, 0), QStringList({"1", "2,00", "1,00", "0,50"}));
    EXPECT_EQ(rowOf(table, 1), QStringList({"2", "4,00", "1,00", ""}));
    EXPECT_EQ(rowOf(table, 2), QStringList({"3", "5,00", "2,00", "1,25"}));

    // A screen reader hears what the chart is and how to reach its figures.
    for (QWidget* w : {static_cast<QWidget*>(&area), view, static_cast<QWidget*>(&table)}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), "Rahat");
        EXPECT_TRUE(a->text(QAccessible::Description).contains("paina T"))
            << a->text(QAccessible::Description).toStdString();
    }

    view->setFocus();
    EXPECT_FALSE(table.isVisible());
    QTest::keyClick(view, Qt::Key_T);
    EXPECT_TRUE(area.tableShown());
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(view->isVisible());
    QTest::keyClick(&table, Qt::Key_T);
    EXPECT_FALSE(area.tableShown());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(table.isVisible());

    // A chart of whole numbers has no decimals; a new chart replaces the old figures.
    Chart whole = smallChart();
    whole.lines.resize(1);
    area.draw(whole, 12);
    EXPECT_EQ(headingsOf(table), QStringList({"Viikko", "Eka"}));
    EXPECT_EQ(rowOf(table, 2), QStringList({"3", "5"}));
}

// No two lines look alike but for their colour: the dash and the marker differ as well, and a
// team's own lines keep its colour.
TEST(ChartTextForm, LinesDifferInDashAndMarkerAsWellAsColour) {
    ChartArea area;
    area.draw(smallChart(), 12);
    auto* view = qobject_cast<QChartView*>(area.drawing());
    ASSERT_NE(view, nullptr);
    const auto series = view->chart()->series();
    ASSERT_EQ(series.size(), 3);
    std::set<int> dashes;
    std::vector<QColor> colours;
    for (QAbstractSeries* s : series) {
        const auto* line = qobject_cast<QLineSeries*>(s);
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->lightMarker().isNull());
        dashes.insert(line->pen().style());
        colours.push_back(line->pen().color());
    }
    EXPECT_EQ(dashes.size(), 3U);
    EXPECT_EQ(colours[0], colours[1]);
    EXPECT_NE(colours[0], colours[2]);
    // The two thin lines, of different teams, have markers of different shapes.
    const QImage second = qobject_cast<QLineSeries*>(series[1])->lightMarker();
    const QImage other = qobject_cast<QLineSeries*>(series[2])->lightMarker();
    ASSERT_EQ(second.size(), other.size());
    QImage secondShape = second.convertToFormat(QImage::Format_Alpha8);
    QImage otherShape = other.convertToFormat(QImage::Format_Alpha8);
    EXPECT_NE(secondShape, otherShape);
}

// On the dark theme the chart is drawn dark, and light again when the theme goes.
TEST(ChartTextForm, TheChartFollowsTheTheme) {
    ChartArea area;
    area.draw(smallChart(), 12);
    auto* view = qobject_cast<QChartView*>(area.drawing());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chart()->theme(), QChart::ChartThemeLight);
    applyTheme(ThemeChoice::Dark);
    area.draw(smallChart(), 12);
    view = qobject_cast<QChartView*>(area.drawing());
    EXPECT_EQ(view->chart()->theme(), QChart::ChartThemeDark);
    applyTheme(ThemeChoice::Desktop);
    area.draw(smallChart(), 12);
    EXPECT_EQ(qobject_cast<QChartView*>(area.drawing())->chart()->theme(), QChart::ChartThemeLight);
}

// Without the chart module the notice stands in the chart's place, and the figures under it.
TEST(ChartTextForm, TheFiguresAreThereWhenTheChartCannotBeDrawn) {
    setChartModulePath("/nonexistent/libkisapomo_charts.so");
    {
        ChartArea area;
        area.show();
        area.draw(smallChart(), 12);
        EXPECT_EQ(area.drawing(), nullptr);
        ASSERT_NE(area.problem(), nullptr);
        EXPECT_TRUE(area.problem()->isVisible());
        EXPECT_TRUE(area.table()->isVisible());
        EXPECT_EQ(area.table()->rowCount(), 3);
    }
    setChartModulePath({});
}

}  // namespace
}  // namespace kisapomo
