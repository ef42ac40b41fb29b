/*
 * Builds a small dialog of fixed size showing the game's title, a tagline, the credits and thanks
 * above an OK button. Everything happens in the constructor: the widgets are made first and then
 * stacked in one layout, which gives them the dialog as parent, so they are deleted with it.
 */
#include "shell/screens/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kisapomo {

AboutDialog::AboutDialog(ScreenHost& screens) : Dialog(screens) {
    setWindowTitle(tr("Kisapomo - Tekijätiimi"));

    auto* title = new QLabel("Kisapomo");
    // A copy, since the label's own font cannot be changed in place; the sizes are relative to it,
    // so the title follows the application's font.
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    auto* tagline =
        new QLabel(tr("Formula-tallin managerointipeli yhdelle tai kahdelle pelaajalle"));
    tagline->setAlignment(Qt::AlignCenter);

    auto* credits =
        new QLabel(QString("<table cellspacing='4'>"
                           "<tr><td align='right'><b>%1</b></td><td>%2</td></tr>"
                           "<tr><td align='right'><b>%3</b></td><td>%4</td></tr>"
                           "<tr><td align='right'><b>%5</b></td><td>%6</td></tr>"
                           "</table>")
                       .arg(tr("Suunnittelu ja ohjelmointi:"), tr("Kisapomon kehitystiimi"),
                            tr("Tarinat ja selostukset:"), tr("Matarojan kirjoituspiiri"),
                            toQt(translate("Common", "Testaus:")), tr("Varikon väki")));
    credits->setObjectName("credits");
    credits->setAlignment(Qt::AlignCenter);

    auto* thanks = new QLabel(tr("Kiitos kaikille, jotka ovat pelanneet ja antaneet palautetta!"));
    thanks->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton("OK");
    ok->setObjectName("okButton");
    ok->setDefault(true);
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the button centred.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(tagline);
    layout->addSpacing(6);
    layout->addWidget(credits);
    layout->addSpacing(6);
    layout->addWidget(thanks);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // A fixed size: the dialog is exactly as large as its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kisapomo
