#pragma once

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "scripted_prompt.h"
#include "shell/game.h"
#include "shell/screens/main_window.h"

namespace kisapomo {

// A main window over a game whose data and program folders are empty temporary folders, with
// a scripted prompt and a recorded quit.
class ShellTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dataDir_.isValid());
        ASSERT_TRUE(programDir_.isValid());
        game_.paths.dataDir = std::filesystem::path(dataDir_.path().toStdString());
        game_.paths.saveRoot = game_.paths.dataDir / "save";
        window_ = std::make_unique<MainWindow>(game_);
        window_->setPrompt(&prompt_);
        window_->setQuitHandler([this] { ++quits_; });
        window_->setProgramFolder(programDir_.path());
    }

    // Starts the program and forgets the start-up notices (the data folder is empty).
    void startUpQuietly() {
        window_->startUp();
        prompt_.clear();
    }

    QAction* action(const char* name) const {
        QAction* found = window_->findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dataDir_;
    QTemporaryDir programDir_;
    Game game_;
    ScriptedPrompt prompt_;
    int quits_ = 0;
    std::unique_ptr<MainWindow> window_;  // last: goes before what it refers to
};

}  // namespace kisapomo
