/*
 * Builds the question and notice boxes, runs them modally and turns the pressed button into a
 * bool. confirm() and confirmDestructive() differ only in the preset they hand to ask(), which
 * builds the box, runs it and reads the answer. The static builders show nothing themselves, so a
 * box can be examined without being run.
 */
#include "world/screens/prompt.h"

#include <QMessageBox>
#include <QPushButton>

#include "world/text.h"

namespace kisapomo {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

std::unique_ptr<QMessageBox> QtPrompt::confirmBox(QWidget* parent, const QString& title,
                                                  const QString& text, DefaultAnswer preset) {
    // NoButton leaves out Qt's standard buttons, so that the labels come from translate().
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text,
                                             QMessageBox::NoButton, parent);
    QPushButton* yes = box->addButton(qt(translate("Common", "Kyllä")), QMessageBox::YesRole);
    QPushButton* no = box->addButton(qt(translate("Common", "Ei")), QMessageBox::NoRole);
    box->setDefaultButton(preset == DefaultAnswer::Yes ? yes : no);
    // Closing the window counts as this button too, so ask() then returns false.
    box->setEscapeButton(no);
    return box;
}

std::unique_ptr<QMessageBox> QtPrompt::informBox(QWidget* parent, const QString& title,
                                                 const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, title, text,
                                             QMessageBox::NoButton, parent);
    QPushButton* ok = box->addButton(qt(translate("Common", "OK")), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

bool QtPrompt::ask(const QString& title, const QString& text, DefaultAnswer preset) {
    const auto box = confirmBox(parent_, title, text, preset);
    box->exec();
    // The box owns its buttons, so it must still be alive when the role is read.
    return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

bool QtPrompt::confirm(const QString& title, const QString& text) {
    return ask(title, text, DefaultAnswer::Yes);
}

bool QtPrompt::confirmDestructive(const QString& title, const QString& text) {
    return ask(title, text, DefaultAnswer::No);
}

void QtPrompt::inform(const QString& title, const QString& text) {
    informBox(parent_, title, text)->exec();
}

}  // namespace kisapomo
