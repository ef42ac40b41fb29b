/*
 * Finds and loads the chart module at run time and shows its drawing, or a notice with the reason,
 * above a table of the same figures. One Module record holds the outcome of the search for all
 * chart areas, so the disk is searched once and later calls get the same answer. An area's first
 * draw asks for the module and settles for good whether that area has a drawing or a notice; each
 * draw then refills the table and, with a drawing, passes the chart on. The T key switches between
 * drawing and table through the event filter.
 */
#include "stats/screens/chart_area.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <map>

#include "stats/screens/chart_drawing.h"
#include "stats/screens/module_file.h"
#include "world/screens/page.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr const char* kModuleFile = "libkisapomo_charts.so";

// Why the module is not there to draw, told in a chart's place.
enum class Missing { Nothing, File, Fault, NotLoaded };

// The state of the one search for the module. While `tried` is false the other results mean
// nothing yet; afterwards either `make` is set, or `missing` and the fields it calls for say why
// not.
struct Module {
    QString path;  // set by tests; empty: beside the program, then where it is installed
    bool tried = false;
    NewChartDrawing make = nullptr;
    Missing missing = Missing::Nothing;
    ModuleFault fault = ModuleFault::None;
    QString where;   // the file at fault, or the places looked in
    QString system;  // the loader's own words, when it refused the file
};

// Built at the first use and shared by the whole program; setChartModulePath replaces its
// contents.
Module& module() {
    static Module m;
    return m;
}

QStringList places() {
    if (!module().path.isEmpty()) return {module().path};
    // In the build tree the module lies beside the program; installed, it has a folder of its
    // own under the libraries, found relative to the program's.
    const QDir programs(QCoreApplication::applicationDirPath());
    // The order matters, as loaded() takes the first place that has a file. cleanPath folds away
    // any ".." steps, so the path reads plainly in a notice.
    return {programs.filePath(kModuleFile),
            QDir::cleanPath(programs.filePath(KISAPOMO_CHART_MODULE_DIR "/") + kModuleFile)};
}

// Returns the module's entry point, or null with the reason left in module(). `tried` is set
// before the search, so a failure is remembered as well and a second chart does not search again.
NewChartDrawing loaded() {
    Module& m = module();
    if (m.tried) return m.make;
    m.tried = true;
    const QStringList looked = places();
    for (const QString& path : looked) {
        // The file is read before it is loaded: loading one cut short or damaged brings the
        // program down, and one of another build would be handed charts it does not know.
        const ModuleFault fault =
            checkModuleFile(QFile::encodeName(path).toStdString(), chartModuleMark());
        // Only an absent file sends the search on to the next place. A file that is there but
        // faulty ends it, so the notice names that file even if a later place has another one.
        if (fault == ModuleFault::Missing) continue;
        m.where = QDir::toNativeSeparators(path);
        if (fault != ModuleFault::None) {
            m.missing = Missing::Fault;
            m.fault = fault;
            return nullptr;
        }
        QLibrary library(path);
        // The library stays loaded for the rest of the program, the object does not.
        if (!library.load()) {
            m.missing = Missing::NotLoaded;
            m.system = library.errorString();
            return nullptr;
        }
        // The entry point's name carries the interface's number, so a library without that name is
        // reported as one of another version, although it did load.
        m.make = reinterpret_cast<NewChartDrawing>(library.resolve(kNewChartDrawingSymbol));
        if (!m.make) {
            m.missing = Missing::Fault;
            m.fault = ModuleFault::OtherVersion;
        }
        return m.make;
    }
    // Reached only when no place had a file; the notice then lists all of them, joined as "first,
    // second".
    m.missing = Missing::File;
    m.where = QDir::toNativeSeparators(looked.join(", "));
    return nullptr;
}

// The notice in a chart's place, in the game's language of the moment.
QString missingText(const Module& m) {
    static constexpr Text kReinstall = KP_TEXT("ChartArea", "Asenna peli uudelleen.");
    switch (m.missing) {
        case Missing::Nothing:
            break;
        case Missing::File:
            return toQt(withArgs(
                       translate("ChartArea",
                                 "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 puuttuu. "
                                 "Sitä haettiin täältä: %2"),
                       {kModuleFile, m.where.toStdString()})) +
                   "\n" + toQt(translate(kReinstall));
        case Missing::NotLoaded:
            return toQt(
                withArgs(translate("ChartArea",
                                   "Kaavioita ei voi näyttää, koska pelin kaavio-osaa %1 ei "
                                   "voitu ottaa käyttöön.\nJärjestelmä ilmoitti: %2"),
                         {m.where.toStdString(), m.system.toStdString()}));
        case Missing::Fault:
            switch (m.fault) {
                // loaded() does not pair these two with Missing::Fault: an absent file is passed
                // over there, and a fault is recorded only when it is something else than None.
                case ModuleFault::None:
                case ModuleFault::Missing:
                    break;
                case ModuleFault::Unreadable:
                    return toQt(
                        withArgs(translate("ChartArea",
                                           "Kaavioita ei voi näyttää, koska pelin kaavio-osaa "
                                           "%1 ei voi lukea."),
                                 {m.where.toStdString()}));
                case ModuleFault::Damaged:
                    return toQt(withArgs(
                               translate("ChartArea",
                                         "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                         "on vioittunut tai jäänyt vajaaksi."),
                               {m.where.toStdString()})) +
                           "\n" + toQt(translate(kReinstall));
                case ModuleFault::OtherMachine:
                    return toQt(withArgs(
                               translate("ChartArea",
                                         "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                         "on tehty toisenlaiselle tietokoneelle."),
                               {m.where.toStdString()})) +
                           "\n" + toQt(translate(kReinstall));
                case ModuleFault::OtherVersion:
                    return toQt(withArgs(
                               translate("ChartArea",
                                         "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                         "on pelin toisesta versiosta."),
                               {m.where.toStdString()})) +
                           "\n" + toQt(translate(kReinstall));
            }
            break;
    }
    return {};
}

}  // namespace

QString chartModuleFile() {
    return kModuleFile;
}

const char* chartModuleMark() {
    return KISAPOMO_CHART_MODULE_MARK;
}

// Shares loaded() with the charts, so a load done here is the one the first chart uses, and a
// failure here is the one its notice tells.
bool loadChartModule() {
    return loaded() != nullptr;
}

// Starting from a fresh Module also clears `tried` and the earlier result, which makes the next
// request search again. Areas that already have a drawing or a notice keep it.
void setChartModulePath(const QString& path) {
    Module fresh;
    fresh.path = path;
    module() = fresh;
}

ChartArea::ChartArea(bool legend, QWidget* parent)
    : QWidget(parent), legend_(legend), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(this);
    table_->setObjectName("chartTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // The filter sees T before the table does; the table would otherwise take a letter as a search
    // among its rows.
    table_->installEventFilter(this);
    table_->hide();
    layout_->addWidget(table_);
}

// Keeps the choice in tableShown_ even when there is no drawing yet, so that the first draw can
// apply it. Without a drawing the table stays visible whichever way the choice goes.
void ChartArea::showTable(bool shown) {
    tableShown_ = shown;
    QWidget* view = drawing_ ? drawing_->widget() : nullptr;
    // Read before anything is hidden, because hiding a widget that has the focus moves the focus
    // elsewhere.
    const bool focused = hasFocus() || (view && view->hasFocus()) || table_->hasFocus();
    if (view) view->setVisible(!shown);
    // Without the chart its figures stand under the notice.
    table_->setVisible(shown || !view);
    // The focus given to the area goes to whichever of the two is visible. It is moved at once
    // only if it was already here, so a switch made from the program does not take it from another
    // widget.
    QWidget* proxy = shown || !view ? static_cast<QWidget*>(table_) : view;
    setFocusProxy(proxy);
    if (focused) proxy->setFocus();
}

// Handles T without modifiers, from the table or the drawing, and consumes it; every other event
// goes on its usual way.
bool ChartArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_T && key->modifiers() == Qt::NoModifier &&
            (watched == table_ || (drawing_ && watched == drawing_->widget()))) {
            showTable(!tableShown_);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds the table from the chart and gives the table, the area and the drawing the same
// accessible name and description.
void ChartArea::fillTable(const Chart& chart) {
    // One row for each x of any line, in order; a line without a point there has an empty
    // cell.
    std::map<double, std::vector<const double*>> rows;
    const std::size_t lines = chart.lines.size();
    for (std::size_t l = 0; l < lines; ++l)
        for (const auto& point : chart.lines[l].points) {
            // The map keeps the x values sorted and each row has a place for every line. With
            // points at 1 and 3 in the first line and at 2 and 3 in the second, the rows are 1
            // (first, null), 2 (null, second) and 3 (both). The pointers lead into `chart`, so
            // they hold only during this call.
            auto& row = rows[point.first];
            row.resize(lines, nullptr);
            row[l] = &point.second;
        }
    // One value decides for the whole table: if all are whole within 1e-9 they are written without
    // decimals, but a single 2.5 makes a 3 elsewhere "3.00" in English and "3,00" in Finnish.
    bool whole = true;
    for (const ChartLine& line : chart.lines)
        for (const auto& point : line.points)
            whole = whole && std::abs(point.second - std::round(point.second)) < 1e-9;
    const QLocale numbers = currentLanguage() == Language::English
                                ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                : QLocale(QLocale::Finnish, QLocale::Finland);
    // Clearing removes the old cells and headings but not the size, so both counts are set anew.
    // Cells skipped below for want of a point thus stay empty instead of keeping an earlier
    // chart's figure.
    table_->clear();
    table_->setColumnCount(static_cast<int>(lines) + 1);
    table_->setRowCount(static_cast<int>(rows.size()));
    QStringList headings = {toQt(chart.xTitle)};
    for (const ChartLine& line : chart.lines)
        headings << toQt(line.name);
    table_->setHorizontalHeaderLabels(headings);
    int r = 0;
    for (const auto& [x, values] : rows) {
        auto* xItem = new QTableWidgetItem(numbers.toString(x, 'f', 0));
        xItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, 0, xItem);
        for (std::size_t l = 0; l < values.size(); ++l) {
            if (!values[l]) continue;
            auto* item = new QTableWidgetItem(numbers.toString(*values[l], 'f', whole ? 0 : 2));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, static_cast<int>(l) + 1, item);
        }
        ++r;
    }
    table_->resizeColumnsToContents();

    const QString title = toQt(chart.title);
    table_->setAccessibleName(title);
    setAccessibleName(title);
    const QString description =
        toQt(translate("ChartArea", "Kaavio: %1. Viivoja %2, %3 %4–%5. Luvut taulukkona: paina T."))
            .arg(title)
            .arg(lines)
            .arg(toQt(chart.xTitle), numbers.toString(chart.xMin, 'f', 0),
                 numbers.toString(chart.xMax, 'f', 0));
    setAccessibleDescription(description);
    table_->setAccessibleDescription(description);
    // The focus rests on the drawing rather than on the area, so the drawing needs the name and
    // description itself for a screen reader to tell them.
    if (drawing_) {
        drawing_->widget()->setAccessibleName(title);
        drawing_->widget()->setAccessibleDescription(description);
    }
}

QWidget* ChartArea::drawing() const {
    return drawing_ ? drawing_->widget() : nullptr;
}

// The first call makes the drawing or the notice, and later calls only bring new figures.
void ChartArea::draw(const Chart& chart, double titleSize) {
    // Once either pointer is set this is skipped, so an area that has shown its notice does not
    // ask for the module again.
    if (!drawing_ && !problem_) {
        if (NewChartDrawing make = loaded()) drawing_ = make(legend_);
        if (drawing_) {
            QWidget* view = drawing_->widget();
            view->setObjectName(objectName());
            view->setFocusPolicy(Qt::StrongFocus);
            view->installEventFilter(this);
            // Adding the view to the layout makes it a child of the area, which then owns it.
            // Place 0 puts it above the table added in the constructor.
            layout_->insertWidget(0, view);
            view->show();
        } else {
            problem_ = new QLabel(missingText(module()));
            problem_->setObjectName("chartProblem");
            problem_->setWordWrap(true);
            problem_->setAlignment(Qt::AlignCenter);
            problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            layout_->insertWidget(0, problem_);
            problem_->show();
        }
        // Applies a choice made before there was a view: after showTable(true) the new drawing is
        // hidden at once and the table stands in its place.
        showTable(tableShown_);
    }
    // Filled before the return below, so that the figures can be read even when only the notice is
    // shown.
    fillTable(chart);
    if (!drawing_) return;
    // The axes write their numbers the way of the game's language, whatever the machine's
    // locale: a decimal comma in Finnish, a full stop in English.
    QLocale numbers = currentLanguage() == Language::English
                          ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                          : QLocale(QLocale::Finnish, QLocale::Finland);
    // Large numbers on the axes are written without grouping, 12500 as "12500".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    drawing_->draw(chart, titleSize, numbers);
}

}  // namespace kisapomo
