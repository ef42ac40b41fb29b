#include "stats/screens/chart_area.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QVBoxLayout>

#include "stats/screens/chart_drawing.h"
#include "world/screens/page.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr const char* kModuleFile = "libkisapomo_charts.so";

struct Module {
    QString path;  // set by tests; empty: beside the program, then where it is installed
    bool tried = false;
    NewChartDrawing make = nullptr;
    QString problem;
};

Module& module() {
    static Module m;
    return m;
}

QStringList places() {
    if (!module().path.isEmpty()) return {module().path};
    // In the build tree the module lies beside the program; installed, it has a folder of its
    // own under the libraries, found relative to the program's.
    const QDir programs(QCoreApplication::applicationDirPath());
    return {programs.filePath(kModuleFile),
            QDir::cleanPath(programs.filePath(KISAPOMO_CHART_MODULE_DIR "/") + kModuleFile)};
}

NewChartDrawing loaded() {
    Module& m = module();
    if (m.tried) return m.make;
    m.tried = true;
    const QStringList looked = places();
    for (const QString& path : looked) {
        if (!QFileInfo::exists(path)) continue;
        QLibrary library(path);
        // The library stays loaded for the rest of the program, the object does not.
        if (!library.load()) {
            m.problem = library.errorString();
            return nullptr;
        }
        m.make = reinterpret_cast<NewChartDrawing>(library.resolve(kNewChartDrawingSymbol));
        if (!m.make) m.problem = library.errorString();
        return m.make;
    }
    m.problem = looked.join(", ");
    return nullptr;
}

}  // namespace

QString chartModuleFile() {
    return kModuleFile;
}

bool loadChartModule() {
    return loaded() != nullptr;
}

void setChartModulePath(const QString& path) {
    Module fresh;
    fresh.path = path;
    module() = fresh;
}

ChartArea::ChartArea(bool legend, QWidget* parent)
    : QWidget(parent), legend_(legend), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
}

QWidget* ChartArea::drawing() const {
    return drawing_ ? drawing_->widget() : nullptr;
}

void ChartArea::draw(const Chart& chart, double titleSize) {
    if (!drawing_ && !problem_) {
        if (NewChartDrawing make = loaded()) drawing_ = make(legend_);
        if (drawing_) {
            QWidget* view = drawing_->widget();
            view->setObjectName(objectName());
            layout_->addWidget(view);
            view->show();
        } else {
            problem_ = new QLabel(
                toQt(translate(
                         "ChartArea",
                         "Kaaviota ei voi näyttää: ohjelman kaavio-osaa %1 ei voitu ladata.\n%2"))
                    .arg(kModuleFile, module().problem));
            problem_->setObjectName("chartProblem");
            problem_->setWordWrap(true);
            problem_->setAlignment(Qt::AlignCenter);
            problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            layout_->addWidget(problem_);
            problem_->show();
        }
    }
    if (!drawing_) return;
    // The axes write their numbers the way of the game's language, whatever the machine's
    // locale: a decimal comma in Finnish, a full stop in English.
    QLocale numbers = currentLanguage() == Language::English
                          ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                          : QLocale(QLocale::Finnish, QLocale::Finland);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    drawing_->draw(chart, titleSize, numbers);
}

}  // namespace kisapomo
