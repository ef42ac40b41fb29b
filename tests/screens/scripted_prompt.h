#pragma once

#include <QString>

#include <deque>
#include <optional>
#include <vector>

#include "world/screens/prompt.h"

namespace kisapomo {

// Answers questions from a queue and records every question and notice; never blocks.
// A question with no answer queued is answered "Ei" and counted as unanswered.
class ScriptedPrompt : public Prompt {
  public:
    struct Entry {
        bool question = false;
        QString title;
        QString text;
        // A question asked with "Ei" as its default answer.
        bool defaultNo = false;
    };

    void answer(bool yes) { answers_.push_back(yes); }
    // The next question is answered as Return answers it: by its default button ("Ei" for
    // a destructive question, "Kyllä" otherwise).
    void answerDefault() { answers_.push_back(std::nullopt); }

    bool confirm(const QString& title, const QString& text) override {
        return ask(title, text, false);
    }
    bool confirmDestructive(const QString& title, const QString& text) override {
        return ask(title, text, true);
    }
    void inform(const QString& title, const QString& text) override {
        log_.push_back({false, title, text, false});
    }

    const std::vector<Entry>& log() const { return log_; }
    int unanswered() const { return unanswered_; }
    std::size_t answersLeft() const { return answers_.size(); }
    void clear() {
        log_.clear();
        answers_.clear();
        unanswered_ = 0;
    }

  private:
    bool ask(const QString& title, const QString& text, bool defaultNo) {
        log_.push_back({true, title, text, defaultNo});
        if (answers_.empty()) {
            ++unanswered_;
            return false;
        }
        const bool yes = answers_.front().value_or(!defaultNo);
        answers_.pop_front();
        return yes;
    }

    std::deque<std::optional<bool>> answers_;
    std::vector<Entry> log_;
    int unanswered_ = 0;
};

}  // namespace kisapomo
