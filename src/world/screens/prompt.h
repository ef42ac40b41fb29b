#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace kisapomo {

// Every question and notice of the game goes through this, so that the screens can be driven
// without anyone answering real message boxes.
class Prompt {
  public:
    // Which button Return presses. Escape always answers "Ei".
    enum class DefaultAnswer { Yes, No };

    virtual ~Prompt() = default;
    // A Yes/No question; true for "Kyllä", which is the default.
    virtual bool confirm(const QString& title, const QString& text) = 0;
    // A question whose "Kyllä" destroys or spends what cannot be taken back (ending the
    // program or the game, overwriting a save or loading its backup, a termination, a
    // purchase): "Ei" is the default, so neither Return nor Escape loses anything.
    virtual bool confirmDestructive(const QString& title, const QString& text) = 0;
    // A notice closed with "OK".
    virtual void inform(const QString& title, const QString& text) = 0;
};

// The real message boxes, modal over `parent`.
class QtPrompt : public Prompt {
  public:
    explicit QtPrompt(QWidget* parent) : parent_(parent) {}

    bool confirm(const QString& title, const QString& text) override;
    bool confirmDestructive(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;

    // The boxes as confirm(), confirmDestructive() and inform() show them, built but not yet
    // shown.
    static std::unique_ptr<QMessageBox> confirmBox(QWidget* parent, const QString& title,
                                                   const QString& text,
                                                   DefaultAnswer preset = DefaultAnswer::Yes);
    static std::unique_ptr<QMessageBox> informBox(QWidget* parent, const QString& title,
                                                  const QString& text);

  private:
    bool ask(const QString& title, const QString& text, DefaultAnswer preset);

    QWidget* parent_;
};

}  // namespace kisapomo
