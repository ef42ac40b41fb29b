#pragma once

#include <QLocale>
#include <QtCharts/QChartView>

#include <optional>

#include "stats/charts.h"
#include "stats/screens/chart_drawing.h"

namespace kisapomo {

// A view of one chart of the game: the lines in their teams' colours, the managers' own
// boldest and named in bold in the legend, the axes scaled to the points. Drawn smooth.
class ChartView : public QChartView, public ChartDrawing {
  public:
    // `legend`: the names of the lines beside the chart (when it has any).
    explicit ChartView(bool legend = true, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    // Shows `chart`, its title at `titleSize` points. The chart on view is kept when nothing
    // changed and has its lines and scales moved in place when only the points changed: a
    // chart built anew lays out its whole scene again.
    void draw(const Chart& chart, double titleSize, const QLocale& numbers) override;
    // The numbers written the Finnish way.
    void draw(const Chart& chart, double titleSize);

  private:
    void build(const Chart& chart, double titleSize, const QLocale& numbers);
    bool sameShape(const Chart& chart, double titleSize) const;
    void movePoints(const Chart& chart);

    bool legend_;
    std::optional<Chart> drawn_;
    double drawnTitleSize_ = 0;
    QLocale drawnNumbers_;
    bool drawnDark_ = false;
};

}  // namespace kisapomo
