#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <vector>

#include "race/weekend.h"

class QLabel;
class QTableWidget;

namespace kisapomo::race_pages {

// The six-column list of a session (race weekend and test week alike): position, driver, team,
// nationality, time and gap, each cell exactly as the core gives it. The managers' own cars
// are in bold on a tinted band.
QTableWidget* makeResultsTable(const QString& objectName);

// Refills `table` with `rows`; the last column is headed `lastHeading` when the core gives one
// (the reason for retiring after the race), else as a gap.
void fillResultsTable(QTableWidget& table, const std::vector<ResultRow>& rows,
                      const std::string& lastHeading);

// `font` enlarged by `factor`, bold or not.
QFont scaledFont(QFont font, double factor, bool bold);

// A word-wrapped label with an object name.
QLabel* makeTextLabel(const QString& objectName);

}  // namespace kisapomo::race_pages
