#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTableWidget>

#include <memory>

#include "race/screens/results_table.h"
#include "world/screens/theme.h"

namespace kisapomo {
namespace {

// A race's results as wide as a page of the window: at every text size each driver's and
// team's name shows whole (the table scrolls sideways when it must) and is not cut to "…".
TEST(ResultsTableSizes, NamesShowWholeAtEveryTextSize) {
    for (const int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        applyTextSize(percent);
        std::unique_ptr<QTableWidget> table(race_pages::makeResultsTable("resultsTable"));
        std::vector<ResultRow> rows;
        for (int i = 1; i <= 24; ++i) {
            ResultRow row;
            row.number = std::to_string(i);
            row.driver = i == 1 ? "K. Hartmann" : "M. Wetherington-Smythe";
            row.nationality = "GER";
            row.time = i == 1 ? "1:32:45,123" : "";
            row.gap = i == 1 ? "" : "+1 kierros";
            row.team = "Scuderia Vanhalinna Racing";
            row.points = i <= 6 ? "10" : "";
            row.reason = i > 20 ? "Vaihdelaatikko" : "";
            rows.push_back(row);
        }
        race_pages::fillResultsTable(*table, rows, "Keskeytyksen syy:");
        table->resize(1200, 600);
        table->show();
        QApplication::processEvents();
        const QFontMetrics metrics(table->font());
        for (const int column : {1, 2}) {
            for (int r = 0; r < table->rowCount(); ++r) {
                const QString name = table->item(r, column)->text();
                EXPECT_GE(table->columnWidth(column), metrics.horizontalAdvance(name))
                    << name.toStdString();
            }
        }
        // The table fills its width at the common size.
        if (percent == 100) {
            int total = 0;
            for (int c = 0; c < table->columnCount(); ++c)
                if (!table->isColumnHidden(c)) total += table->columnWidth(c);
            EXPECT_GE(total, table->viewport()->width() - 2);
        }
    }
    applyTextSize(100);
}

}  // namespace
}  // namespace kisapomo
