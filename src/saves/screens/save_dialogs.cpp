#include "saves/screens/save_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "saves/save_slots.h"
#include "world/screens/prompt.h"

namespace kisapomo {

SlotDialog::SlotDialog(ScreenHost& screens, const QString& title, const QString& actionCaption)
    : Dialog(screens) {
    setWindowTitle(title);
    setModal(true);
    // A small box of fixed size: nothing in it grows, so it offers no maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);

    reason_ = new QLabel;
    reason_->setObjectName("reasonLabel");
    reason_->hide();
    layout->addWidget(reason_);

    auto* chooser = new QHBoxLayout;
    auto* chooserCaption = new QLabel(toQt(translate("Saves", "Valitse tallennuspaikka:")));
    chooser->addWidget(chooserCaption);
    slider_ = new QSlider(Qt::Horizontal);
    chooserCaption->setBuddy(slider_);
    slider_->setRange(1, kSaveSlots);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    chooser->addWidget(slider_, 1);
    slotNumber_ = new QLabel("1");
    slotNumber_->setMinimumWidth(20);
    QFont bold = slotNumber_->font();
    bold.setBold(true);
    slotNumber_->setFont(bold);
    chooser->addWidget(slotNumber_);
    layout->addLayout(chooser);

    auto* frame = new QGroupBox(toQt(translate("Saves", "Tallennuksen kuvaus:")));
    auto* frameLayout = new QVBoxLayout(frame);
    description_ = new QLabel;
    description_->setMinimumHeight(140);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameLayout->addWidget(description_);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    action_ = new QPushButton(actionCaption);
    cancel_ = new QPushButton(toQt(translate("Common", "Peruuta")));
    help_ = new QPushButton("?");
    help_->setFixedWidth(32);
    buttons->addWidget(action_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(help_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(380);

    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        slotNumber_->setText(QString::number(value));
        describe();
    });
    connect(action_, &QPushButton::clicked, this, [this] { act(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, [this] { explain(); });
}

void SlotDialog::onShow() {
    // The signal is held back because setValue() sends it only when the value changes: coming from
    // slot 4 the slot would be described twice, coming from slot 1 only by the call below.
    slider_->blockSignals(true);
    slider_->setValue(1);
    slider_->blockSignals(false);
    slotNumber_->setText("1");
    describe();
}

int SlotDialog::chosenSlot() const {
    return slider_->value();
}
// Takes the same path as a move by hand, so the number and the description follow. QSlider keeps
// the value within its range: kUnsavedSlot (99) would end up as slot 8.
void SlotDialog::chooseSlot(int slot) {
    slider_->setValue(slot);
}
QString SlotDialog::descriptionText() const {
    return description_->text();
}

void SlotDialog::describe() {
    host().finishWrites();  // the slot as the game's own writes leave it
    QStringList lines;
    for (const std::string& line : describeSlot(host().paths().saveRoot, chosenSlot()))
        lines << toQt(line);
    description_->setText(lines.join('\n'));
}

SaveDialog::SaveDialog(ScreenHost& screens)
    : SlotDialog(screens, toQt(translate("Saves", "Tallenna peli")),
                 toQt(translate("Saves", "Tallenna"))) {}

void SaveDialog::onShow() {
    SlotDialog::onShow();
    // A game without a slot opens on the first free one, so that Return twice saves it
    // there and never over another game.
    if (world().session.saveSlot == kUnsavedSlot) {
        host().finishWrites();
        if (const int free = firstFreeSlot(host().paths().saveRoot); free > 0) chooseSlot(free);
    }
    // Right after a new game the game must get a slot before play begins.
    const bool forced = world().session.savedOnce;
    cancel_->setEnabled(!forced);
    reason_->setText(
        toQt(translate("Saves", "Uusi peli saa nyt paikan, johon se tallentuu jatkossa.")));
    reason_->setVisible(forced);
}

// The state of the cancel button doubles as the flag for a forced save, so whoever enables it also
// opens this way out.
void SaveDialog::reject() {
    // Neither Escape nor the window's close button slips past the new game's first save.
    if (cancel_->isEnabled()) SlotDialog::reject();
}

void SaveDialog::act() {
    const int slot = chosenSlot();
    const auto& root = host().paths().saveRoot;
    host().finishWrites();
    // A slot another program holds is not offered for overwriting at all; once taken, it is
    // held until the game keeps it.
    SlotClaim claim;
    if (Outcome held = claimSlotForSave(root, slot, claim)) {
        prompt().inform(toQt(held->title), toQt(held->text));
        return;
    }
    if (slotInUse(root, slot) &&
        !prompt().confirmDestructive(
            toQt(translate("Common", "Tallennus")),
            toQt(translate("Saves", "Tallennus on jo käytössä. Haluatko tallentaa päälle?"))))
        return;
    World& w = world();
    const int previous = w.session.saveSlot;
    w.session.saveSlot = slot;
    if (Outcome refused = saveGame(w, root)) {
        w.session.saveSlot = previous;  // the game stays bound to where it was
        prompt().inform(toQt(refused->title), toQt(refused->text));
        describe();
        return;
    }
    w.session.savedOnce = false;
    host().markSaved();
    cancel_->setEnabled(true);
    reason_->hide();
    accept();
}

void SaveDialog::explain() {
    prompt().inform(
        toQt(translate("Saves", "Tallenna peli")),
        toQt(translate("Saves",
                       "Valitse tallennuspaikka (1-8) ja paina Tallenna. Jos paikassa on jo "
                       "tallennus, sinulta kysytään ensin: Kyllä tallentaa vanhan päälle, Ei "
                       "jättää sen ennalleen. Tämän jälkeen peli tallentuu aina samaan paikkaan, "
                       "kun valitset Tallenna peli, ja lisäksi peli tallentaa itsensä jokaisen "
                       "kauden jälkeen.")));
}

LoadDialog::LoadDialog(ScreenHost& screens)
    : SlotDialog(screens, toQt(translate("Saves", "Lataa peli")),
                 toQt(translate("Saves", "Lataa"))) {}

void LoadDialog::onShow() {
    SlotDialog::onShow();
    const World& w = world();
    if (w.gameRunning() && w.session.saveSlot >= 1 && w.session.saveSlot <= kSaveSlots)
        chooseSlot(w.session.saveSlot);
}

void LoadDialog::describe() {
    SlotDialog::describe();
    // A damaged save counts as in use, so the button stays available and act() can tell what is
    // wrong or offer the backup.
    action_->setEnabled(slotInUse(host().paths().saveRoot, chosenSlot()));
}

void LoadDialog::act() {
    const int slot = chosenSlot();
    if (Outcome broken = host().startRefusal()) {
        prompt().inform(toQt(broken->title), toQt(broken->text));
        return;
    }
    const std::filesystem::path& root = host().paths().saveRoot;
    host().finishWrites();
    // A slot another program holds is not read at all, its backup neither: the program may
    // be writing it. Once taken, the slot is held until the game keeps it.
    SlotClaim claim;
    if (Outcome held = claimSlotForLoad(root, slot, false, claim)) {
        prompt().inform(toQt(held->title), toQt(held->text));
        return;
    }
    World loaded;
    std::string notice;
    Outcome refused = loadGame(root, slot, false, world(), loaded, &notice, &claim);
    if (refused) {
        const std::string question = backupQuestion(root, slot);
        if (question.empty()) {
            prompt().inform(toQt(refused->title), toQt(refused->text));
            return;
        }
        if (!prompt().confirmDestructive(toQt(translate("Saves", "Lataa peli")), toQt(question)))
            return;
        refused = loadGame(root, slot, true, world(), loaded, &notice, &claim);
        if (refused) {
            prompt().inform(toQt(refused->title), toQt(refused->text));
            return;
        }
    }
    host().startGame(std::move(loaded));
    host().markSaved();
    accept();
    host().setGameCommandsEnabled(true);
    host().hidePages();
    host().showCurrentStep();
    // A save that had been cut short but could be completed: say so.
    if (!notice.empty()) prompt().inform(toQt(translate("Saves", "Lataa peli")), toQt(notice));
}

void LoadDialog::explain() {
    prompt().inform(toQt(translate("Saves", "Lataa peli")),
                    toQt(translate("Saves", "Valitse tallenneuspaikka (1-8) ja paina Lataa.")));
}

void saveFromMenu(ScreenHost& window) {
    World& w = window.world();
    if (w.session.saveSlot == kUnsavedSlot) {
        window.openDialog(SaveDialog::kName);
        return;
    }
    // The player's own save follows the game's: it is on the disk before he is told so.
    window.finishWrites();
    if (Outcome refused = saveGame(w, window.paths().saveRoot)) {
        window.prompt().inform(toQt(refused->title), toQt(refused->text));
        return;
    }
    window.markSaved();
    window.prompt().inform(toQt(translate("Saves", "Tallenus")),
                           toQt(translate("Saves", "Tallennus tehty onnistuneesti.")));
}

// Registers functions that create the dialogs, and the two menu handlers. They all hold the window
// by reference, so it must outlive them.
void attachSaveCommands(ScreenHost& window) {
    window.addDialog(SaveDialog::kName, [&window]() -> Dialog* { return new SaveDialog(window); });
    window.addDialog(LoadDialog::kName, [&window]() -> Dialog* { return new LoadDialog(window); });
    window.setSaveHandler([&window] { saveFromMenu(window); });
    window.setLoadHandler([&window] { window.openDialog(LoadDialog::kName); });
}

}  // namespace kisapomo
