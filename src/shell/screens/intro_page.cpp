/*
 * Shows the opening story as a page of the window. The constructor turns the fixed paragraphs into
 * one text column inside a scroll area and puts an OK button below it. A click, the Enter and
 * Space keys and Escape all end in the window's closeIntro(), so the window alone decides what
 * comes back into view.
 */
#include "shell/screens/intro_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/screens/main_window.h"
#include "shell/screens/story_text.h"
#include "world/text.h"

namespace kisapomo {

namespace {

const Text kStory[] = {
    KP_TEXT(
        "Intro",
        "Olet menestyvän tietotekniikkayrityksen omistaja. Yrityksesi kasvaa vuosi vuodelta, ja "
        "olet tottunut siihen, että asiat menevät niin kuin olet ne suunnitellut. Eräänä "
        "syysiltana olet palaamassa kotiin pitkistä neuvotteluista, kun kalliin autosi moottori "
        "alkaa yskiä ja sammuu kokonaan. Seisot pimeällä maantiellä keskellä korpea, ja lähimmät "
        "valot tuikkivat pienessä Matarojan kylässä."),

    KP_TEXT(
        "Intro",
        "Kylän ainoassa kahvilassa odotat hinausautoa ja kerrot jokaiselle, joka jaksaa kuunnella, "
        "mitä mieltä olet autonvalmistajista. Sinun rakentamasi autot eivät hajoaisi koskaan, ja "
        "ne olisivat vielä maailman nopeimpia. Nurkkapöydässä istuu vanha mies, joka on kuunnellut "
        "puheitasi hiljaa. Hän nousee, astelee pöytäsi luo ja kysyy hymyillen, uskallatko lyödä "
        "vetoa sanojesi puolesta."),

    KP_TEXT(
        "Intro",
        "Ennen kuin ehdit kunnolla miettiä, olette jo lyöneet kättä päälle: ellet pysty näyttämään "
        "puheitasi toteen kilparadalla, yrityksesi siirtyy vanhalle miehelle. Mies katoaa yhtä "
        "salaperäisesti kuin ilmestyikin, mutta veto on voimassa. Nyt sinun on perustettava oma "
        "Formula-talli, hankittava kuljettajat, yhteistyökumppanit ja rahoitus ja todistettava "
        "koko maailmalle, etteivät puheesi olleet pelkkää kerskailua. Onnea matkaan, kisapomo!"),
};

}  // namespace

IntroPage::IntroPage(MainWindow& window) : Page(window), window_(window) {
    QStringList story;
    for (const Text& paragraph : kStory)
        story << toQt(paragraph);
    auto* column = new StoryText(story, 24);
    column->setObjectName("story");
    QFont font = column->font();
    // The size is relative to the font the column already has: 10 points become 12.5.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    column->setFont(font);
    // The story starts at the top and the space below it stays empty.
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(column);
    topLayout->addStretch();
    top->setMaximumWidth(760);

    // The text column keeps a readable width in the middle of a wide window.
    auto* content = new QWidget;
    auto* centre = new QHBoxLayout(content);
    centre->setContentsMargins(32, 32, 32, 16);
    centre->addStretch();
    // Only the text has a stretch factor, so it takes the width first and the sides share what is
    // left above its maximum. With 1024 pixels, the margins leave 960, the text gets 760 and each
    // side 100.
    centre->addWidget(top, 1);
    centre->addStretch();

    scroll_ = new QScrollArea;
    scroll_->setWidget(content);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    auto* ok = new QPushButton("OK");
    ok->setObjectName("okButton");
    ok->setDefault(true);
    ok->setMinimumWidth(120);
    connect(ok, &QPushButton::clicked, this, [this] { window_.closeIntro(); });
    ok_ = ok;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 24);
    // The scroll area takes all the spare height, which keeps OK in view below a story of any
    // length.
    page->addWidget(scroll_, 1);
    page->addLayout(buttons);
}

void IntroPage::onShow() {
    // The same page object is shown again on later visits, so it would otherwise open where the
    // last reader stopped scrolling.
    scroll_->verticalScrollBar()->setValue(0);
    // The story has the keyboard, so that the arrows and Page Down scroll it.
    scroll_->setFocus(Qt::OtherFocusReason);
}

// Qt presses a default button on Enter only inside a dialog, so the page does it here. The
// keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter and the like go on to the
// base class.
void IntroPage::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        ok_->isVisible() && ok_->isEnabled()) {
        event->accept();
        // Goes through the clicked signal, so keys and mouse share one way out.
        ok_->click();
        return;
    }
    Page::keyPressEvent(event);
}

// The true tells MainWindow::keyPressEvent() that Escape has been used up.
bool IntroPage::backOnEscape() {
    window_.closeIntro();
    return true;
}

}  // namespace kisapomo
