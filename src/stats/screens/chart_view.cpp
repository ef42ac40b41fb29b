#include "stats/screens/chart_view.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <iterator>

#include "world/screens/page.h"

namespace kisapomo {

namespace {

// Picked by index modulo the size of this table, so a changed order gives the teams other colours,
// while a longer table only moves the point where the colours start to repeat.
const QColor kLineColours[] = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
    QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
    QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
    QColor(0x17, 0xbe, 0xcf), QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00),
    QColor(0x00, 0x64, 0x00)};

// An axis from lo to hi: the x axis with whole numbers at its ticks, the y axis rounded to
// readable steps.
QValueAxis* axis(const QString& title, double lo, double hi, int ticks, bool whole) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    QFont titleFont = a->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.05);
    titleFont.setBold(true);
    a->setTitleFont(titleFont);
    a->setRange(lo, hi);
    if (whole) {
        a->setTickCount(ticks);
        a->setLabelFormat("%d");
    } else {
        a->applyNiceNumbers();
        a->setLabelFormat(hi - lo >= 10 ? "%.0f" : "%.1f");
    }
    a->setGridLineColor(QColor(0xdd, 0xdd, 0xdd));
    return a;
}

}  // namespace

void drawChart(QChartView& view, const Chart& c, double titleSize) {
    // A chart of its own each time: the view takes it and gives the previous one back.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(6, 6, 6, 6));
    chart->setTitle(toQt(c.title));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleSize);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);

    double lo = 0, hi = 0;
    bool any = false;
    for (const ChartLine& line : c.lines)
        for (const auto& [x, y] : line.points) {
            lo = any ? std::min(lo, y) : y;
            hi = any ? std::max(hi, y) : y;
            any = true;
        }
    if (!any || hi - lo < 1e-9) {  // a flat or empty chart still gets a scale around it
        lo = std::min(lo, 0.0);
        hi = std::max(hi, lo + 1);
    }
    QValueAxis* xAxis = axis(toQt(c.xTitle), c.xMin, c.xMax, c.xTicks, true);
    QValueAxis* yAxis = axis(toQt(c.yTitle), lo, hi, 0, false);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);

    int colour = 0;
    constexpr int kColours = static_cast<int>(std::size(kLineColours));
    for (const ChartLine& line : c.lines) {
        const int key = line.team > 0 ? line.team - 1 : colour;
        ++colour;
        auto* series = new QLineSeries;
        series->setName(toQt(line.name));
        for (const auto& [x, y] : line.points)
            series->append(x, y);
        QPen pen(kLineColours[key % kColours]);
        pen.setWidthF(line.own ? 4.5 : 2.0);
        series->setPen(pen);
        if (line.points.size() == 1) {  // a lone week still shows
            series->setPointsVisible(true);
            series->setMarkerSize(line.own ? 11 : 8);
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    // The managers' own lines are named in bold in the legend too.
    const auto markers = chart->legend()->markers();
    for (int i = 0; i < markers.size() && i < static_cast<int>(c.lines.size()); ++i) {
        QFont f = markers[i]->font();
        f.setBold(c.lines[static_cast<std::size_t>(i)].own);
        markers[i]->setFont(f);
    }
    chart->legend()->setVisible(!c.lines.empty());
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
}

}  // namespace kisapomo
