/*
 * Shows a plain text guide in a read-only viewer, in three separate steps. guidePath picks the
 * file by language, readGuide turns at most kMostShown bytes of an already opened device into
 * text, and setGuide puts text on view. The first two are static and touch no widget, so the text
 * and cut flag of the returned Guide reach the dialog only through setGuide.
 */
#include "shell/screens/readme_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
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

    cut_ =
        new QLabel(tr("Ohje on liian pitkä näytettäväksi kokonaan: tässä on sen "
                      "ensimmäinen megatavu, eikä loppua näytetä."));
    cut_->setObjectName("readmeCut");
    cut_->setWordWrap(true);
    // Takes no room in the layout while hidden; setGuide shows it for a cut text.
    cut_->hide();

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
    layout->addWidget(cut_);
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
    // Returned without a check that it exists, so a missing file shows only when it is opened.
    return dir.filePath("readme.txt");
}

ReadmeDialog::Guide ReadmeDialog::readGuide(QIODevice& file) {
    // One byte past the most shown tells whether there is more.
    QByteArray bytes = file.read(kMostShown + 1);
    Guide guide;
    if (bytes.size() > kMostShown) {
        guide.cut = true;
        bytes.truncate(kMostShown);
        // A cut just after a line end cannot split a character: the byte of '\n' never occurs
        // inside a longer UTF-8 character.
        const qsizetype lineEnd = bytes.lastIndexOf('\n');
        if (lineEnd >= 0) {
            bytes.truncate(lineEnd + 1);
        } else {
            // No line end: the last character goes when it is cut in two. In UTF-8 a
            // character's first byte tells its length, the bytes after it are 10xxxxxx.
            qsizetype first = bytes.size() - 1;
            while (first > 0 && (static_cast<unsigned char>(bytes[first]) & 0xC0) == 0x80)
                --first;
            const unsigned char lead = static_cast<unsigned char>(bytes[first]);
            const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            // With E2 82 at the end, two bytes of a three-byte character, first + 3 is one past
            // the size and both go. With a whole C3 A4, first + 2 equals the size and nothing
            // goes.
            if (first + length > bytes.size()) bytes.truncate(first);
        }
    }
    guide.text = QString::fromUtf8(bytes);
    return guide;
}

void ReadmeDialog::setGuide(const QString& text, bool cut) {
    cut_->setVisible(cut);
    QString plain = text;
    // Turns CR LF line ends into plain LF.
    plain.remove(QChar('\r'));
    text_->setPlainText(plain);
    text_->verticalScrollBar()->setValue(0);
    text_->horizontalScrollBar()->setValue(0);
}

}  // namespace kisapomo
