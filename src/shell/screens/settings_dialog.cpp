#include "shell/screens/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/advice.h"
#include "shell/screens/headquarters_page.h"
#include "world/difficulty.h"
#include "world/screens/language_setting.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"
#include "world/settings.h"

namespace kisapomo {

namespace {

// The label has no parent yet; the layout it is added to gives it one, and with that an owner.
QLabel* valueLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

SettingsDialog::SettingsDialog(ScreenHost& screens) : Dialog(screens) {
    setWindowTitle(tr("Asetukset"));

    auto* pairBox = new QGroupBox(tr("Selostajat"));
    auto* pairLayout = new QVBoxLayout(pairBox);
    pairs_ = new QButtonGroup(this);
    for (int p = 1; p <= kCommentatorPairs; ++p) {
        auto* option = new QRadioButton(toQt(commentatorPair(p).caption));
        option->setObjectName(QString("pair%1").arg(p));
        pairs_->addButton(option, p);
        pairLayout->addWidget(option);
    }
    connect(pairs_, &QButtonGroup::idToggled, this, [this](int pair, bool checked) {
        if (checked) showProvider(pair);
    });

    auto* providerBox = new QGroupBox(tr("Formula uutiset teille tarjoaa:"));
    auto* providerLayout = new QVBoxLayout(providerBox);
    provider_ = valueLabel("providerLabel");
    providerLayout->addWidget(provider_);

    commentary_ = new QCheckBox(tr("Kisoista tulee selostukset"));
    commentary_->setObjectName("commentaryBox");

    auto* adviceBox = new QGroupBox(tr("Viikon neuvot"));
    adviceBox->setObjectName("adviceFrame");
    auto* adviceLayout = new QVBoxLayout(adviceBox);
    for (std::size_t i = 0; i < advice_.size(); ++i) {
        advice_[i] = new QCheckBox;
        advice_[i]->setObjectName(QString("adviceBox%1").arg(i + 1));
        adviceLayout->addWidget(advice_[i]);
    }

    auto* difficultyBox = new QGroupBox(tr("Pelin vaikeustaso"));
    auto* difficultyLayout = new QVBoxLayout(difficultyBox);
    difficulty_ = valueLabel("difficultyLabel");
    difficultyLayout->addWidget(difficulty_);

    // The language is the program's, not the saved game's, and takes hold at the next start.
    auto* languageBox = new QGroupBox(tr("Kieli – Language"));
    languageBox->setObjectName("languageFrame");
    auto* languageLayout = new QVBoxLayout(languageBox);
    languages_ = new QButtonGroup(this);
    // Each language is named in its own words.
    const std::pair<LanguageChoice, QString> languageOptions[] = {
        {LanguageChoice::Desktop, tr("Työpöydän kieli")},
        {LanguageChoice::Finnish, QStringLiteral("Suomi")},
        {LanguageChoice::English, QStringLiteral("English")},
    };
    for (const auto& [choice, caption] : languageOptions) {
        auto* option = new QRadioButton(caption);
        option->setObjectName(QString("language%1").arg(static_cast<int>(choice)));
        languages_->addButton(option, static_cast<int>(choice));
        languageLayout->addWidget(option);
    }
    auto* languageNote = new WrappedLabel(
        tr("Kieli on ohjelman oma asetus eikä kuulu tallennukseen. Se vaihtuu, kun peli "
           "käynnistetään uudelleen."));
    languageNote->setObjectName("languageNoteLabel");
    // Wider with larger texts, short of what would take the dialog past the screen.
    languageNote->setFixedWidth(static_cast<int>(260 * std::min(textScale(), 1.25)));
    // All its lines, however the frame's height is shared out.
    languageNote->setMinimumHeight(languageNote->heightForWidth(languageNote->width()));
    languageLayout->addWidget(languageNote);
    languageLayout->addStretch();

    // The text size and the colours are the program's too. The colours change at once; the
    // text size at the next start, when every page is built with it.
    auto* viewBox = new QGroupBox(tr("Näkymä"));
    viewBox->setObjectName("viewFrame");
    auto* viewLayout = new QGridLayout(viewBox);
    textSize_ = new QComboBox;
    textSize_->setObjectName("textSizeBox");
    for (const int size : kTextSizes)
        textSize_->addItem(toQt(translate("Common", "%1 %")).arg(size), size);
    auto* textSizeCaption = new QLabel(tr("&Tekstin koko:"));
    textSizeCaption->setBuddy(textSize_);
    textSize_->setAccessibleDescription(
        tr("Pelin tekstien koko. Muutos näkyy, kun peli käynnistetään uudelleen."));
    theme_ = new QComboBox;
    theme_->setObjectName("themeBox");
    theme_->addItem(tr("Työpöydän värit"), static_cast<int>(ThemeChoice::Desktop));
    theme_->addItem(tr("Vaalea"), static_cast<int>(ThemeChoice::Light));
    theme_->addItem(tr("Tumma"), static_cast<int>(ThemeChoice::Dark));
    auto* themeCaption = new QLabel(tr("&Värit:"));
    themeCaption->setBuddy(theme_);
    viewLayout->addWidget(textSizeCaption, 0, 0);
    viewLayout->addWidget(textSize_, 0, 1);
    viewLayout->addWidget(themeCaption, 1, 0);
    viewLayout->addWidget(theme_, 1, 1);
    viewLayout->setColumnStretch(2, 1);

    // The note speaks of the settings in its own frame: the game's, saved with it.
    auto* note = new WrappedLabel(
        tr("Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen "
           "jälkeen."));
    note->setObjectName("noteLabel");
    note->setFixedWidth(static_cast<int>(340 * textScale()));

    auto* change = new QPushButton(tr("Muuta asetukset"));
    change->setObjectName("changeButton");
    change->setDefault(true);
    connect(change, &QPushButton::clicked, this, &SettingsDialog::changeSettingsAndClose);
    auto* cancel = new QPushButton(toQt(translate("Common", "Peruuta")));
    cancel->setObjectName("cancelButton");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton("?");
    help->setObjectName("helpButton");
    help->setAutoDefault(false);
    help->setFixedWidth(help->sizeHint().height() + 8);
    connect(help, &QPushButton::clicked, this, [this] {
        prompt().inform(tr("Asetukset"),
                        tr("Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina "
                           "'Muuta asetuksia'."));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(help);

    // Two columns, so that the dialog fits the smallest window: the saved game's settings,
    // and beside them the program's own.
    auto* gameBox = new QGroupBox(tr("Tämän pelin asetukset"));
    gameBox->setObjectName("gameFrame");
    auto* gameLayout = new QVBoxLayout(gameBox);
    gameLayout->setSpacing(8);
    gameLayout->addWidget(pairBox);
    gameLayout->addWidget(providerBox);
    gameLayout->addWidget(commentary_);
    gameLayout->addWidget(adviceBox);
    gameLayout->addWidget(difficultyBox);
    gameLayout->addWidget(note);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(gameBox, 0, Qt::AlignTop);
    // The program's own settings in the second column: the language, the text size and the
    // colours.
    auto* programColumn = new QVBoxLayout;
    programColumn->setSpacing(8);
    programColumn->addWidget(languageBox);
    programColumn->addWidget(viewBox);
    programColumn->addStretch();
    columns->addLayout(programColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(columns);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SettingsDialog::onShow() {
    const Settings& settings = world().settings;
    if (QAbstractButton* option = pairs_->button(settings.commentators)) {
        option->setChecked(true);
        showProvider(settings.commentators);
    } else {
        // A value outside the table: no option is chosen until the player picks one.
        pairs_->setExclusive(false);
        for (QAbstractButton* b : pairs_->buttons())
            b->setChecked(false);
        pairs_->setExclusive(true);
        provider_->clear();
    }
    commentary_->setChecked(settings.commentaryOn);
    // One box for each manager of the game, named by his name in hot seat.
    const World& w = world();
    const int managers = std::max(1, w.session.managerCount);
    for (std::size_t i = 0; i < advice_.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        QString caption = tr("Näytä päämajassa viikon neuvot");
        const int team = w.manager[m].team;
        if (managers == 2 && team >= 1 && team <= kTeamRows)
            caption = tr("Näytä päämajassa viikon neuvot: %1").arg(toQt(w.team[team].bossName));
        advice_[i]->setText(caption);
        advice_[i]->setChecked(adviceShown(w, m));
        advice_[i]->setVisible(m <= managers);
    }
    difficulty_->setText(toQt(difficultyName(world().difficulty)));
    if (QAbstractButton* option = languages_->button(static_cast<int>(storedLanguageChoice())))
        option->setChecked(true);
    textSize_->setCurrentIndex(std::max(0, textSize_->findData(storedTextSize())));
    theme_->setCurrentIndex(std::max(0, theme_->findData(static_cast<int>(storedThemeChoice()))));
    centreOnScreen();
}

int SettingsDialog::selectedPair() const {
    // checkedId gives -1 when nothing is checked, which becomes 0 here; pairs 1 and up pass
    // unchanged.
    return std::max(pairs_->checkedId(), 0);
}

// Both callers pass the id of an existing button, so the pair is always one from the table.
void SettingsDialog::showProvider(int pair) {
    provider_->setText(QString::fromUtf8(commentatorPair(pair).providerLabel));
}

void SettingsDialog::changeSettingsAndClose() {
    const int pair = selectedPair();
    // With no option chosen the pair stays as it was; only the switch is stored.
    changeSettings(world(), pair != 0 ? pair : world().settings.commentators,
                   commentary_->isChecked());
    const int managers = std::max(1, world().session.managerCount);
    for (int m = 1; m <= managers; ++m)
        showAdvice(world(), m, advice_[static_cast<std::size_t>(m - 1)]->isChecked());
    // Compared with what the file holds, so that a choice that could not be written is
    // written again at the next "OK".
    const auto language = static_cast<LanguageChoice>(std::max(languages_->checkedId(), 0));
    if (language != storedLanguageChoice()) {
        if (const auto failed = storeLanguageChoice(language))
            prompt().inform(
                tr("Asetukset"),
                tr("Kielen valintaa ei voitu tallentaa, joten kieli pysyy ennallaan. %1")
                    .arg(toQt(*failed)));
        else
            prompt().inform(tr("Asetukset"),
                            tr("Kieli vaihtuu, kun peli käynnistetään uudelleen."));
    }
    storeView();
    accept();
    // The headquarters behind the dialog shows the advice, or no longer does, at once.
    if (host().currentPageName() == HeadquartersPage::kName)
        host().showPage(HeadquartersPage::kName);
}

void SettingsDialog::storeView() {
    // As with the language, compared with the file, so that a failed write is tried again.
    const int size = textSize_->currentData().toInt();
    if (size != storedTextSize()) {
        if (const auto failed = storeTextSize(size))
            prompt().inform(tr("Asetukset"),
                            tr("Tekstin kokoa ei voitu tallentaa. %1").arg(toQt(*failed)));
        else
            prompt().inform(tr("Asetukset"),
                            tr("Tekstin koko vaihtuu, kun peli käynnistetään uudelleen."));
    }
    const auto theme = static_cast<ThemeChoice>(theme_->currentData().toInt());
    if (theme != storedThemeChoice()) {
        if (const auto failed = storeThemeChoice(theme)) {
            prompt().inform(tr("Asetukset"),
                            tr("Värien valintaa ei voitu tallentaa, joten värit pysyvät "
                               "ennallaan. %1")
                                .arg(toQt(*failed)));
            return;
        }
        applyTheme(theme);
    }
}

// The size is settled first, since the centre is worked out from it. The frame with its title bar
// is centred, and move takes the frame's corner, so the two agree. With no screen known the dialog
// stays where it is.
void SettingsDialog::centreOnScreen() {
    adjustSize();
    const QScreen* screen = host().dialogParent()->screen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

}  // namespace kisapomo
