#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <vector>

#include "race/weekend.h"

class QLabel;
class QTableWidget;

namespace kisapomo::race_pages {

// The list of a session (race weekend and test week alike): position, driver, team,
// nationality, time and gap, and after the race also the points scored and the reason for
// retiring; each cell exactly as the core gives it. The managers' own cars are in bold on a
// tinted band.
QTableWidget* makeResultsTable(const QString& objectName);

// Refills `table` with `rows`. With a `reasonHeading` (after the race) the points and the
// reasons are shown too, the reasons under that heading. `standOut` names the manager whose
// cars stand out; 0 for every manager's.
void fillResultsTable(QTableWidget& table, const std::vector<ResultRow>& rows,
                      const std::string& reasonHeading, int standOut = 0);

// `font` enlarged by `factor`, bold or not.
QFont scaledFont(QFont font, double factor, bool bold);

// A word-wrapped label with an object name.
QLabel* makeTextLabel(const QString& objectName);

}  // namespace kisapomo::race_pages
