#pragma once

#include <vector>

#include "world/own_worlds.h"
#include "world/screens/page.h"
#include "worldcsv/world_csv.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kisapomo {

// "Tiedosto → Maailmat": a world's teams, drivers, tracks with the calendar, rules and
// history in tables, started from a shipped year or a player's world, checked as the player
// types (the cell at fault is marked and the reason shown under the tables) and saved as a
// world of the worlds folder.
class WorldEditorPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "worldEditor";

    explicit WorldEditorPage(ScreenHost& screens);
    void onShow() override;

    // The check of the tables as they stand; empty when they make a world.
    const std::optional<CsvError>& fault() const { return fault_; }

  private:
    void fillBases();
    void openBase();
    void fillTables(const std::vector<CsvTable>& tables);
    std::vector<CsvTable> tables() const;
    void check();
    void save();
    void close();
    // The row under the cursor of the table on view: copied below itself, or taken away.
    void copyRow();
    void removeRow();

    QComboBox* base_ = nullptr;
    QPushButton* open_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<QTableWidget*> tables_;
    std::vector<std::string> files_;
    QLabel* status_ = nullptr;
    QSpinBox* year_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* copyRow_ = nullptr;
    QPushButton* removeRow_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* back_ = nullptr;
    std::vector<WorldChoice> bases_;
    // The teams' names as the tables last held them: a team renamed in its table takes its
    // drivers with it.
    std::vector<QString> teamNames_;
    void followTeamRename(int row, int column);
    void keepTeamNames();
    std::optional<CsvError> fault_;
    bool filling_ = false;
    bool opened_ = false;
    bool edited_ = false;  // changed since it was opened or saved
};

void registerWorldEditor(ScreenHost& host);

}  // namespace kisapomo
