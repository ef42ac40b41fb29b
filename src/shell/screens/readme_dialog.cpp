#include "shell/screens/readme_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "world/text.h"

namespace kisapomo {

ReadmeDialog::ReadmeDialog(ScreenHost& screens) : Dialog(screens) {
    setWindowTitle(tr("Kisapomo - Readme.txt"));

    text_ = new QTextBrowser;
    text_->setObjectName("readmeText");
    text_->setOpenLinks(false);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    // The guide lines up its headings and tables with spaces.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* ok = new QPushButton(tr("Sulje"));
    ok->setObjectName("closeButton");
    ok->setDefault(true);
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(720, 600);
}

QString ReadmeDialog::guidePath(const QString& folder) {
    const QDir dir(folder);
    if (currentLanguage() == Language::English) {
        const QString english = dir.filePath("readme-en.txt");
        if (QFileInfo(english).isFile()) return english;
    }
    return dir.filePath("readme.txt");
}

void ReadmeDialog::setGuide(const QString& text) {
    QString plain = text;
    plain.remove(QChar('\r'));
    text_->setPlainText(plain);
    text_->verticalScrollBar()->setValue(0);
    text_->horizontalScrollBar()->setValue(0);
}

}  // namespace kisapomo
