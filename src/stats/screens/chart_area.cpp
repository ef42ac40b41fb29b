#include "stats/screens/chart_area.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QVBoxLayout>

#include "stats/screens/chart_drawing.h"
#include "stats/screens/module_file.h"
#include "world/screens/page.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr const char* kModuleFile = "libkisapomo_charts.so";

// Why the module is not there to draw, told in a chart's place.
enum class Missing { Nothing, File, Fault, NotLoaded };

struct Module {
    QString path;  // set by tests; empty: beside the program, then where it is installed
    bool tried = false;
    NewChartDrawing make = nullptr;
    Missing missing = Missing::Nothing;
    ModuleFault fault = ModuleFault::None;
    QString where;   // the file at fault, or the places looked in
    QString system;  // the loader's own words, when it refused the file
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
        // The file is read before it is loaded: loading one cut short or damaged brings the
        // program down, and one of another build would be handed charts it does not know.
        const ModuleFault fault =
            checkModuleFile(QFile::encodeName(path).toStdString(), chartModuleMark());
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
        m.make = reinterpret_cast<NewChartDrawing>(library.resolve(kNewChartDrawingSymbol));
        if (!m.make) {
            m.missing = Missing::Fault;
            m.fault = ModuleFault::OtherVersion;
        }
        return m.make;
    }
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
            return toQt(translate("ChartArea",
                                  "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 puuttuu. "
                                  "Sitä haettiin täältä: %2"))
                       .arg(kModuleFile, m.where) +
                   "\n" + toQt(translate(kReinstall));
        case Missing::NotLoaded:
            return toQt(translate("ChartArea",
                                  "Kaavioita ei voi näyttää, koska pelin kaavio-osaa %1 ei "
                                  "voitu ottaa käyttöön.\nJärjestelmä ilmoitti: %2"))
                .arg(m.where, m.system);
        case Missing::Fault:
            switch (m.fault) {
                case ModuleFault::None:
                case ModuleFault::Missing:
                    break;
                case ModuleFault::Unreadable:
                    return toQt(translate("ChartArea",
                                          "Kaavioita ei voi näyttää, koska pelin kaavio-osaa "
                                          "%1 ei voi lukea."))
                        .arg(m.where);
                case ModuleFault::Damaged:
                    return toQt(translate("ChartArea",
                                          "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                          "on vioittunut tai jäänyt vajaaksi."))
                               .arg(m.where) +
                           "\n" + toQt(translate(kReinstall));
                case ModuleFault::OtherMachine:
                    return toQt(translate("ChartArea",
                                          "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                          "on tehty toisenlaiselle tietokoneelle."))
                               .arg(m.where) +
                           "\n" + toQt(translate(kReinstall));
                case ModuleFault::OtherVersion:
                    return toQt(translate("ChartArea",
                                          "Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 "
                                          "on pelin toisesta versiosta."))
                               .arg(m.where) +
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
            problem_ = new QLabel(missingText(module()));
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
