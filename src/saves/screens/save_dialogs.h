#pragma once

#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QSlider;

namespace kisapomo {

// The part the save and the load dialog share: the slot slider and the slot's description.
class SlotDialog : public Dialog {
    Q_OBJECT
  public:
    SlotDialog(ScreenHost& host, const QString& title, const QString& actionCaption);

    void onShow() override;
    int chosenSlot() const;
    void chooseSlot(int slot);
    QString descriptionText() const;
    QPushButton* actionButton() const { return action_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

  protected:
    virtual void act() = 0;
    virtual void explain() = 0;
    // Refills the description frame for the slot of the slider.
    virtual void describe();

    QSlider* slider_ = nullptr;
    // One line on why the dialog is open, when the player did not ask for it.
    QLabel* reason_ = nullptr;
    QLabel* slotNumber_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* action_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

// "Tallenna peli": choose a slot and save into it.
class SaveDialog : public SlotDialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "save";
    explicit SaveDialog(ScreenHost& host);
    void onShow() override;
    // "Peruuta", Escape and the close button: not while a new game waits for its first save.
    void reject() override;

  protected:
    void act() override;
    void explain() override;
};

// "Lataa peli": choose a slot and load it in place of the running game.
class LoadDialog : public SlotDialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "load";
    explicit LoadDialog(ScreenHost& host);
    // Opens on the running game's own slot (slot 1 with no game or a game never saved), so
    // that Return in the dialog never brings in another game by chance.
    void onShow() override;

  protected:
    void act() override;
    void explain() override;
    void describe() override;
};

// The menu's save and load commands and the dialog that opens right after a new game.
void attachSaveCommands(ScreenHost& host);
// Saves into the game's slot, or opens the save dialog for a game never saved.
void saveFromMenu(ScreenHost& host);

}  // namespace kisapomo
