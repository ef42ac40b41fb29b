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
    virtual ~Prompt() = default;
    // A Yes/No question; true for "Kyllä".
    virtual bool confirm(const QString& title, const QString& text) = 0;
    // A notice closed with "OK".
    virtual void inform(const QString& title, const QString& text) = 0;
};

// The real message boxes, modal over `parent`.
class QtPrompt : public Prompt {
  public:
    explicit QtPrompt(QWidget* parent) : parent_(parent) {}

    bool confirm(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;

    // The boxes as confirm() and inform() show them, built but not yet shown.
    static std::unique_ptr<QMessageBox> confirmBox(QWidget* parent, const QString& title,
                                                   const QString& text);
    static std::unique_ptr<QMessageBox> informBox(QWidget* parent, const QString& title,
                                                  const QString& text);

  private:
    QWidget* parent_;
};

}  // namespace kisapomo
