#pragma once

#include <QString>
#include <QWidget>

#include "stats/charts.h"

class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace kisapomo {

class ChartDrawing;

// The place of a chart on a page. The chart itself is drawn by the chart module, which is
// loaded when the first chart of the program is drawn; should the module not load, the area
// tells so instead of the chart. Every chart also has a text form, its figures as a table
// (one column a line, one row a point of the x axis): the key T on the chart shows it, T on the
// table the chart again. The table is there also when the chart cannot be drawn.
class ChartArea : public QWidget {
  public:
    // `legend`: the names of the lines beside the chart.
    explicit ChartArea(bool legend = true, QWidget* parent = nullptr);

    // Shows `chart`, its title at `titleSize` points, its numbers written the way of the
    // game's language.
    void draw(const Chart& chart, double titleSize);

    // The module's view of the chart (it has the area's object name), null before the first
    // draw and when the module did not load.
    QWidget* drawing() const;
    // The notice shown in place of the chart, null while there is none.
    QLabel* problem() const { return problem_; }
    // The chart's figures as a table.
    QTableWidget* table() const { return table_; }
    bool tableShown() const { return tableShown_; }
    // Between the chart and its table.
    void showTable(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillTable(const Chart& chart);

    bool legend_;
    bool tableShown_ = false;
    QTableWidget* table_ = nullptr;
    QVBoxLayout* layout_;
    ChartDrawing* drawing_ = nullptr;  // owned as a child widget
    QLabel* problem_ = nullptr;
};

// The chart module's file, and the module loaded ahead of the first chart (the window does so
// once it is on the screen); true when it is loaded.
QString chartModuleFile();
bool loadChartModule();

// The build mark the module must carry to be loaded: the window's own.
const char* chartModuleMark();

// For tests: the module is looked for at `path` alone from now on (an empty path: where the
// program looks for it), loaded again at the next chart.
void setChartModulePath(const QString& path);

}  // namespace kisapomo
