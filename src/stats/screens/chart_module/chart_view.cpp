#include "stats/screens/chart_module/chart_view.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <iterator>

#include "stats/screens/chart_module/line_colours.h"
#include "world/screens/page.h"

namespace kisapomo {

namespace {

// Lines are told apart by more than their colour: each has a dash and a marker of its own
// too, so that a player who does not see the hues apart still tells them.
constexpr Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                    Qt::DashDotDotLine};
constexpr int kMarkerShapes = 7;

bool darkColours() {
    const QPalette p = QApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

// The marker drawn at each point of a line: circle, square, triangle, diamond, cross, plus
// or a triangle pointing down.
QImage markerImage(int shape, const QColor& colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double m = 1.0;  // room for the pen
    p.setPen(QPen(colour, 1.6));
    p.setBrush(colour);
    switch (shape % kMarkerShapes) {
        case 0:
            p.drawEllipse(QRectF(m, m, s - 2 * m, s - 2 * m));
            break;
        case 1:
            p.drawRect(QRectF(m + 0.5, m + 0.5, s - 2 * m - 1, s - 2 * m - 1));
            break;
        case 2:
            p.drawPolygon(QPolygonF({QPointF(s / 2, m), QPointF(s - m, s - m), QPointF(m, s - m)}));
            break;
        case 3:
            p.drawPolygon(QPolygonF({QPointF(s / 2, m), QPointF(s - m, s / 2),
                                     QPointF(s / 2, s - m), QPointF(m, s / 2)}));
            break;
        case 4:
            p.setPen(QPen(colour, 2.2));
            p.drawLine(QPointF(m, m), QPointF(s - m, s - m));
            p.drawLine(QPointF(m, s - m), QPointF(s - m, m));
            break;
        case 5:
            p.setPen(QPen(colour, 2.2));
            p.drawLine(QPointF(s / 2, m), QPointF(s / 2, s - m));
            p.drawLine(QPointF(m, s / 2), QPointF(s - m, s / 2));
            break;
        default:
            p.drawPolygon(QPolygonF({QPointF(m, m), QPointF(s - m, m), QPointF(s / 2, s - m)}));
            break;
    }
    return image;
}

// The lowest and highest point of all lines; a flat or empty chart still gets a scale
// around it.
// With `axis` given, only the lines drawn against that axis count.
std::pair<double, double> yRange(const Chart& c, int axis = -1) {
    double lo = 0, hi = 0;
    bool any = false;
    for (const ChartLine& line : c.lines)
        for (const auto& [x, y] : line.points) {
            if (axis >= 0 && line.axis != axis) continue;
            lo = any ? std::min(lo, y) : y;
            hi = any ? std::max(hi, y) : y;
            any = true;
        }
    if (!any || hi - lo < 1e-9) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, lo + 1);
    }
    return {lo, hi};
}

// The x axis with whole numbers at its ticks, the y axis rounded to readable steps. An axis
// lays out all its labels again at every change, so only what differs is set.
void scaleAxis(QValueAxis& a, double lo, double hi, int ticks, bool whole) {
    // Localised labels take only a precision: a whole number is "%.0f", not "%d".
    QString format = "%.0f";
    if (!whole) {
        format = hi - lo >= 10 ? "%.0f" : "%.1f";
        // The readable steps of a new axis over lo..hi, worked out on an axis of no chart.
        QValueAxis nice;
        nice.setRange(lo, hi);
        nice.applyNiceNumbers();
        lo = nice.min();
        hi = nice.max();
        ticks = nice.tickCount();
    }
    if (a.labelFormat() != format) a.setLabelFormat(format);
    if (a.tickCount() != ticks) a.setTickCount(ticks);
    if (a.min() != lo || a.max() != hi) a.setRange(lo, hi);
}

QValueAxis* axis(const QString& title, double lo, double hi, int ticks, bool whole, bool dark) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    QFont titleFont = a->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.05);
    titleFont.setBold(true);
    a->setTitleFont(titleFont);
    scaleAxis(*a, lo, hi, ticks, whole);
    a->setGridLineColor(dark ? QColor(0x4a, 0x4f, 0x56) : QColor(0xdd, 0xdd, 0xdd));
    return a;
}

QList<QPointF> pointsOf(const ChartLine& line) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const auto& [x, y] : line.points)
        points.append(QPointF(x, y));
    return points;
}

QValueAxis* onlyAxis(const QChart& chart, Qt::Orientation orientation) {
    const auto axes = chart.axes(orientation);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

}  // namespace

ChartView::ChartView(bool legend, QWidget* parent) : QChartView(parent), legend_(legend) {
    setRenderHint(QPainter::Antialiasing);
    // The keyboard's place is seen on the chart too.
    setStyleSheet(
        "QGraphicsView { border: 2px solid transparent; }"
        " QGraphicsView:focus { border: 2px solid palette(highlight); }");
}

void ChartView::draw(const Chart& c, double titleSize) {
    QLocale finnish(QLocale::Finnish, QLocale::Finland);
    finnish.setNumberOptions(QLocale::OmitGroupSeparator);
    draw(c, titleSize, finnish);
}

void ChartView::draw(const Chart& c, double titleSize, const QLocale& numbers) {
    const bool sameNumbers = drawn_ && drawnNumbers_ == numbers && drawnDark_ == darkColours();
    if (sameNumbers && *drawn_ == c && drawnTitleSize_ == titleSize && chart()) return;
    if (sameNumbers && c.axes.empty() && drawn_->axes.empty() && sameShape(c, titleSize)) {
        movePoints(c);
    } else {
        build(c, titleSize, numbers);
    }
    drawn_ = c;
    drawnTitleSize_ = titleSize;
    drawnNumbers_ = numbers;
    drawnDark_ = darkColours();
    // A lone week's marker reaches past what the scene repaints when the axes move: the whole
    // view is painted again so that no piece of the old marker stays behind.
    viewport()->update();
}

bool ChartView::sameShape(const Chart& c, double titleSize) const {
    const Chart& d = *drawn_;
    if (d.title != c.title || d.xTitle != c.xTitle || d.yTitle != c.yTitle ||
        d.xTicks != c.xTicks || d.lines.size() != c.lines.size() || drawnTitleSize_ != titleSize)
        return false;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const ChartLine& was = d.lines[i];
        const ChartLine& now = c.lines[i];
        // A lone point is drawn with a marker, a line without.
        if (was.name != now.name || was.own != now.own || was.team != now.team ||
            (was.points.size() == 1) != (now.points.size() == 1))
            return false;
    }
    QChart* shown = chart();
    return shown && shown->series().size() == static_cast<qsizetype>(c.lines.size()) &&
           onlyAxis(*shown, Qt::Horizontal) && onlyAxis(*shown, Qt::Vertical);
}

void ChartView::movePoints(const Chart& c) {
    QChart* shown = chart();
    const auto series = shown->series();
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        if (auto* line = qobject_cast<QLineSeries*>(series[static_cast<qsizetype>(i)]))
            line->replace(pointsOf(c.lines[i]));
    const auto [lo, hi] = yRange(c);
    scaleAxis(*onlyAxis(*shown, Qt::Horizontal), c.xMin, c.xMax, c.xTicks, true);
    scaleAxis(*onlyAxis(*shown, Qt::Vertical), lo, hi, 0, false);
}

void ChartView::build(const Chart& c, double titleSize, const QLocale& numbers) {
    // A chart of its own: the view takes it and gives the previous one back. The empty chart
    // a new view starts with is the first one's: a chart costs as much to make as the view.
    QChart* previous = this->chart();
    QChart* chart = !drawn_ && previous ? previous : new QChart;
    // The theme first: it sets every colour and font that follow.
    const bool dark = darkColours();
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(6, 6, 6, 6));
    chart->setTitle(toQt(c.title));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleSize);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);

    QValueAxis* xAxis = axis(toQt(c.xTitle), c.xMin, c.xMax, c.xTicks, true, dark);
    chart->addAxis(xAxis, Qt::AlignBottom);
    // The value axes: one of yTitle, or the chart's own, the first on the left.
    std::vector<QValueAxis*> yAxes;
    if (c.axes.empty()) {
        const auto [lo, hi] = yRange(c);
        yAxes.push_back(axis(toQt(c.yTitle), lo, hi, 0, false, dark));
        chart->addAxis(yAxes.back(), Qt::AlignLeft);
    }
    for (std::size_t i = 0; i < c.axes.size(); ++i) {
        const ChartAxis& a = c.axes[i];
        const bool fixed = a.max > a.min;
        const auto [lo, hi] = fixed ? std::pair(a.min, a.max) : yRange(c, static_cast<int>(i));
        yAxes.push_back(
            axis(toQt(a.title), lo, hi, fixed ? static_cast<int>(hi - lo) + 1 : 0, fixed, dark));
        yAxes.back()->setReverse(a.reversed);
        chart->addAxis(yAxes.back(), i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }

    int colour = 0;
    constexpr int kDashCount = static_cast<int>(std::size(kDashes));
    for (const ChartLine& line : c.lines) {
        const int key = line.team > 0 ? line.team - 1 : colour;
        ++colour;
        auto* series = new QLineSeries;
        series->setName(toQt(line.name));
        series->replace(pointsOf(line));
        const QColor hue = lineColour(key, dark);
        QPen pen(hue);
        pen.setWidthF(line.own ? 4.5 : 2.0);
        // A team's several lines differ in dash (line.dash); the teams differ in both.
        pen.setStyle(kDashes[(key + std::max(0, line.dash)) % kDashCount]);
        series->setPen(pen);
        const int markerSize = line.own ? 11 : 8;
        series->setMarkerSize(markerSize);
        series->setLightMarker(markerImage(key, hue, markerSize));
        if (line.points.size() == 1) series->setPointsVisible(true);  // a lone week still shows
        chart->addSeries(series);
        series->attachAxis(xAxis);
        const auto on = static_cast<std::size_t>(line.axis);
        series->attachAxis(yAxes[on < yAxes.size() ? on : 0]);
    }
    // The managers' own lines are named in bold in the legend too.
    const auto markers = chart->legend()->markers();
    for (int i = 0; i < markers.size() && i < static_cast<int>(c.lines.size()); ++i) {
        QFont f = markers[i]->font();
        f.setBold(c.lines[static_cast<std::size_t>(i)].own);
        markers[i]->setFont(f);
    }
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->legend()->setVisible(legend_ && !c.lines.empty());
    if (chart == previous) return;
    setChart(chart);
    delete previous;
}

}  // namespace kisapomo
