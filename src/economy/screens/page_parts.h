#pragma once

// Pieces the organisation, factory and bank pages share, and the contract pages with them:
// their look and the way a button that asks first runs its operation.

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

#include "economy/accounts.h"
#include "economy/question.h"
#include "world/outcome.h"

class QBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kisapomo {

class Prompt;

namespace economy_screens {

QFont scaled(QFont font, double factor, bool bold);

// A label with an object name, so that tests and style sheets find it.
QLabel* named(QLabel* label, const QString& name);
// The page's large title.
QLabel* pageTitle(const QString& text);
// A bold value that the page refills.
QLabel* valueLabel(const QString& name);
// A longer explanatory text that wraps to the width it is given.
QLabel* explanation(const QString& text, const QString& name = {});
// A push button that never takes the Return key for itself.
QPushButton* button(const QString& caption, const QString& name);
// A layout holding `widget` at its right end.
QBoxLayout* rightAligned(QWidget* widget);

// The bottom row of a page: "Takaisin" at the right end.
QPushButton* backButton();

// A read-only three-column table of account lines: label, euros, M€.
QTableWidget* accountTable(const QString& name);
// Fills it with `lines`, the incomes under the heading "Tulot" and the costs under "Menot",
// and the bold total line last (red when `loss`), and lets it grow no taller than they need.
void fillAccountTable(QTableWidget& table, const std::vector<AccountLine>& lines,
                      const AccountLine& total, bool loss);

// A button that asks first: a refusal is told and ends it; otherwise the question is asked
// and "Kyllä" runs `operation`, whose own refusal is told in turn. True when it ran through.
bool askAndRun(Prompt& prompt, const Ask& ask, const std::function<Outcome()>& operation);
// The same for a question whose "Kyllä" destroys or spends what cannot be taken back (a
// termination, a purchase, a building): "Ei" is its default answer.
bool askAndRunDestructive(Prompt& prompt, const Ask& ask,
                          const std::function<Outcome()>& operation);
// An operation's refusal, when it has one, is told. True when it went through.
bool tell(Prompt& prompt, const Outcome& outcome);

}  // namespace economy_screens
}  // namespace kisapomo
