#include "world/screens/language_setting.h"

#include <QSettings>
#include <QString>

namespace kisapomo {

namespace {

constexpr const char* kKey = "language";

constexpr const char* kOrganisation = "Kisapomo";
constexpr const char* kApplication = "kisapomo";

}  // namespace

LanguageChoice storedLanguageChoice() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                             kApplication);
    const QString value = settings.value(kKey).toString();
    if (value == "fi") return LanguageChoice::Finnish;
    if (value == "en") return LanguageChoice::English;
    return LanguageChoice::Desktop;
}

bool storeLanguageChoice(LanguageChoice choice) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    switch (choice) {
        case LanguageChoice::Desktop:
            settings.remove(kKey);
            break;
        case LanguageChoice::Finnish:
            settings.setValue(kKey, "fi");
            break;
        case LanguageChoice::English:
            settings.setValue(kKey, "en");
            break;
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kisapomo
