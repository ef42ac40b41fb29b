#pragma once

#include <QTableWidget>

#include <gtest/gtest.h>

#include <vector>

#include "economy/accounts.h"
#include "world/screens/page.h"

namespace kisapomo {

// A money table holds exactly the core's lines: the incomes under "Tulot", the costs under
// "Menot", each group in the core's order with its figures in its own colour, and the total
// last, coloured as an income when the result is a gain and as a cost when it is a loss.
inline void expectAccountTable(const QTableWidget& table, const std::vector<AccountLine>& lines,
                               const AccountLine& total, bool loss) {
    ASSERT_EQ(table.columnCount(), 3);
    ASSERT_EQ(table.rowCount(), static_cast<int>(lines.size()) + 3);
    int row = 0;
    QColor groupColour[2];  // 0 costs, 1 incomes
    auto expectLine = [&](const AccountLine& line) {
        EXPECT_EQ(table.item(row, 0)->text(), toQt(line.label)) << row;
        EXPECT_EQ(table.item(row, 1)->text(), toQt(line.euros)) << row;
        EXPECT_EQ(table.item(row, 2)->text(), toQt(line.millions)) << row;
        EXPECT_EQ(table.item(row, 1)->foreground().color(),
                  table.item(row, 2)->foreground().color())
            << row;
    };
    for (const bool incomes : {true, false}) {
        EXPECT_EQ(table.item(row, 0)->text(), incomes ? "Tulot" : "Menot") << row;
        EXPECT_EQ(table.columnSpan(row, 0), 3) << row;
        EXPECT_TRUE(table.item(row, 0)->font().bold()) << row;
        groupColour[incomes] = table.item(row, 0)->foreground().color();
        ++row;
        for (const AccountLine& line : lines) {
            if (line.income != incomes) continue;
            expectLine(line);
            EXPECT_EQ(table.item(row, 1)->foreground().color(), groupColour[incomes]) << row;
            ++row;
        }
    }
    EXPECT_NE(groupColour[0], groupColour[1]);
    expectLine(total);
    EXPECT_TRUE(table.item(row, 0)->font().bold());
    EXPECT_EQ(table.item(row, 1)->foreground().color(), groupColour[loss ? 0 : 1]);
}

}  // namespace kisapomo
