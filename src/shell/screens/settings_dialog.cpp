/*
 * Shows the settings of the running game and writes them back only when the change button is
 * pressed. The constructor builds the widgets without values; onShow fills them from the world,
 * and cancelling just closes the dialog, leaving the world untouched. The commentator pair's
 * number doubles as its button's id, which lets the group, the provider label and the stored
 * setting share one value.
 */
#include "shell/screens/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "world/difficulty.h"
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
    setWindowTitle("Asetukset");

    auto* pairBox = new QGroupBox("Selostajat");
    auto* pairLayout = new QVBoxLayout(pairBox);
    pairs_ = new QButtonGroup(this);
    // The ids start at 1, which leaves 0 free to mean that no pair is chosen.
    for (int p = 1; p <= kCommentatorPairs; ++p) {
        auto* option = new QRadioButton(QString::fromUtf8(commentatorPair(p).caption));
        option->setObjectName(QString("pair%1").arg(p));
        pairs_->addButton(option, p);
        pairLayout->addWidget(option);
    }
    // Changing the choice toggles two buttons: going from pair 1 to 2 reports 1 as unchecked and 2
    // as checked. Only the checked one may set the label.
    connect(pairs_, &QButtonGroup::idToggled, this, [this](int pair, bool checked) {
        if (checked) showProvider(pair);
    });

    auto* providerBox = new QGroupBox("Formula uutiset teille tarjoaa:");
    auto* providerLayout = new QVBoxLayout(providerBox);
    provider_ = valueLabel("providerLabel");
    providerLayout->addWidget(provider_);

    commentary_ = new QCheckBox("Kisoista tulee selostukset");
    commentary_->setObjectName("commentaryBox");

    auto* difficultyBox = new QGroupBox("Pelin vaikeustaso");
    auto* difficultyLayout = new QVBoxLayout(difficultyBox);
    difficulty_ = valueLabel("difficultyLabel");
    difficultyLayout->addWidget(difficulty_);

    auto* note = new WrappedLabel(
        "Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen "
        "jälkeen.");
    note->setObjectName("noteLabel");
    note->setFixedWidth(340);

    auto* change = new QPushButton("Muuta asetukset");
    change->setObjectName("changeButton");
    change->setDefault(true);
    connect(change, &QPushButton::clicked, this, &SettingsDialog::changeSettingsAndClose);
    auto* cancel = new QPushButton("Peruuta");
    cancel->setObjectName("cancelButton");
    // Without this a focused push button in a dialog takes over Enter; now Enter stays with the
    // change button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton("?");
    help->setObjectName("helpButton");
    help->setAutoDefault(false);
    help->setFixedWidth(help->sizeHint().height() + 8);
    connect(help, &QPushButton::clicked, this, [this] {
        prompt().inform("Asetukset",
                        "Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina "
                        "'Muuta asetuksia'.");
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(pairBox);
    layout->addWidget(providerBox);
    layout->addWidget(commentary_);
    layout->addWidget(difficultyBox);
    layout->addWidget(note);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // The dialog keeps to the layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the world anew at each showing, so choices left behind by a cancelled visit are
// overwritten.
void SettingsDialog::onShow() {
    const Settings& settings = world().settings;
    if (QAbstractButton* option = pairs_->button(settings.commentators)) {
        option->setChecked(true);
        // Needed besides the toggle signal: checking an option that is already checked emits
        // nothing, and the label would keep its old text.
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
    difficulty_->setText(toQt(difficultyName(world().difficulty)));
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
    accept();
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
