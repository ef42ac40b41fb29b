/*
 * Shows a world as a set of editable tables, one per CSV file, and saves the result as a world of
 * the player's own. Opening a base reads it into a World, turns that into CsvTables and fills the
 * widgets; from then on the widgets hold the data, and checking or saving reads them back through
 * tables(). Each edit ends in check(), which rebuilds a scratch World, keeps the first fault it is
 * given and allows saving only without one. The flag filling_ is shared by the code that writes
 * cells, so that its own changes are not taken for the player's. The teams' table must come first
 * and the drivers' second, as renaming a team relies on those positions.
 */
#include "worldcsv/screens/world_editor_page.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "world/data_files.h"

namespace kisapomo {

namespace {

// The tab of each file, in the order of worldCsvFileNames().
QString tabTitle(const std::string& file) {
    if (file == "tallit.csv") return WorldEditorPage::tr("Tallit");
    if (file == "kuljettajat.csv") return toQt(translate("Common", "Kuljettajat"));
    if (file == "radat.csv") return WorldEditorPage::tr("Radat ja kalenteri");
    if (file == "saannot.csv") return WorldEditorPage::tr("Säännöt");
    // Takes whatever matched no name above, so a further file would be shown under this title
    // until it gets a line of its own.
    return WorldEditorPage::tr("Historia");
}

}  // namespace

WorldEditorPage::WorldEditorPage(ScreenHost& screens) : Page(screens) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Maailmat"));
    title->setObjectName("worldEditorTitle");
    QFont big = title->font();
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    auto* top = new QHBoxLayout;
    auto* baseLabel = new QLabel(tr("&Pohja:"));
    base_ = new QComboBox;
    base_->setObjectName("worldBase");
    base_->setAccessibleName(tr("Pohja"));
    baseLabel->setBuddy(base_);
    open_ = new QPushButton(tr("&Avaa pohja"));
    open_->setObjectName("openBaseButton");
    connect(open_, &QPushButton::clicked, this, &WorldEditorPage::openBase);
    top->addWidget(baseLabel);
    top->addWidget(base_, 1);
    top->addWidget(open_);
    layout->addLayout(top);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("worldTabs");
    // tables_, files_ and the tabs are filled in step, so index i means the same file in all
    // three. tables() and fillTables() pair the CSV tables with the widgets by this index.
    for (const std::string& file : worldCsvFileNames()) {
        auto* table = new QTableWidget;
        // The object name is the file name up to its first dot: "tallit.csv" gives "table_tallit".
        table->setObjectName(QString::fromStdString("table_" + file.substr(0, file.find('.'))));
        table->setAccessibleName(tabTitle(file));
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Worked out here and captured by value, so the handler knows whether its table is the
        // teams' one without looking it up at each edit.
        const bool teams = file == "tallit.csv";
        connect(table, &QTableWidget::cellChanged, this, [this, teams](int row, int column) {
            // Qt sends cellChanged for changes made by code too. Without this return, the colours
            // and tooltips set in check() would call check() again without end.
            if (filling_) return;
            edited_ = true;
            // Must run before check(), which replaces the remembered team names with the new ones;
            // after that the old name would be lost and no driver could be matched to it.
            if (teams) followTeamRename(row, column);
            check();
        });
        tabs_->addTab(table, tabTitle(file));
        tables_.push_back(table);
        files_.push_back(file);
    }
    layout->addWidget(tabs_, 1);

    auto* rows = new QHBoxLayout;
    copyRow_ = new QPushButton(tr("&Kopioi rivi"));
    copyRow_->setObjectName("copyRowButton");
    connect(copyRow_, &QPushButton::clicked, this, &WorldEditorPage::copyRow);
    removeRow_ = new QPushButton(tr("&Poista rivi"));
    removeRow_->setObjectName("removeRowButton");
    connect(removeRow_, &QPushButton::clicked, this, &WorldEditorPage::removeRow);
    rows->addWidget(copyRow_);
    rows->addWidget(removeRow_);
    rows->addStretch();
    layout->addLayout(rows);

    status_ = new QLabel;
    status_->setObjectName("worldStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(status_);

    auto* bottom = new QHBoxLayout;
    auto* yearLabel = new QLabel(tr("&Vuosi:"));
    year_ = new QSpinBox;
    year_->setObjectName("worldYear");
    year_->setAccessibleName(toQt(translate("Common", "Vuosi")));
    year_->setRange(kFirstWorldYear, kLastWorldYear);
    year_->setValue(2003);
    yearLabel->setBuddy(year_);
    auto* nameLabel = new QLabel(tr("&Nimi:"));
    name_ = new QLineEdit(toQt(translate("Common", "Oma maailma")));
    name_->setObjectName("worldName");
    name_->setAccessibleName(toQt(translate("Common", "Nimi")));
    name_->setMaxLength(static_cast<int>(kWorldNameLength));
    nameLabel->setBuddy(name_);
    save_ = new QPushButton(tr("&Tallenna maailmana"));
    save_->setObjectName("saveWorldButton");
    connect(save_, &QPushButton::clicked, this, &WorldEditorPage::save);
    back_ = new QPushButton(toQt(translate("Common", "Takaisin")));
    back_->setObjectName("backButton");
    connect(back_, &QPushButton::clicked, this, &WorldEditorPage::close);
    bottom->addWidget(yearLabel);
    bottom->addWidget(year_);
    bottom->addWidget(nameLabel);
    bottom->addWidget(name_, 1);
    bottom->addWidget(save_);
    bottom->addWidget(back_);
    layout->addLayout(bottom);
}

void WorldEditorPage::onShow() {
    fillBases();
    // The base is opened only on the first show. Later shows refresh the list of bases but leave
    // the tables, with any unsaved edits, as the player left them.
    if (!opened_) {
        // The newest shipped year to start from.
        base_->setCurrentIndex(1);
        openBase();
        opened_ = true;
    }
}

void WorldEditorPage::fillBases() {
    // Clearing the list loses the selection, so it is remembered by caption and not by index: a
    // newly saved world may shift the rows. If the caption is gone, the box stays on its first
    // entry.
    const QString current = base_->currentText();
    bases_ = worldChoices(host().paths().worldsRoot);
    base_->clear();
    for (const WorldChoice& choice : bases_)
        base_->addItem(QString::fromStdString(choice.caption()));
    const int again = base_->findText(current);
    if (again >= 0) base_->setCurrentIndex(again);
}

void WorldEditorPage::openBase() {
    const int at = base_->currentIndex();
    // The combo box and bases_ are filled together in the same order, so the box's index is also
    // the index in bases_; -1 means nothing is selected.
    if (at < 0 || at >= static_cast<int>(bases_.size())) return;
    if (edited_ &&
        !prompt().confirmDestructive(tr("Maailmat"), tr("Taulukoiden muutoksia ei ole tallennettu. "
                                                        "Avataanko pohja silti?")))
        return;
    // A reference into bases_, so fillBases() must not be called while it is in use.
    const WorldChoice& choice = bases_[static_cast<std::size_t>(at)];
    World read;
    resetWorld(read);
    read.session.year = choice.year;
    Random rng(1, [] { return 0.0; });
    // The base is read into a local World first. If that fails, the method returns before the
    // tables, the year, the name and edited_ are touched.
    if (auto error = readChosenWorld(read, host().paths().dataDir, choice, rng)) {
        // Shown where the checks are: no question blocks the page.
        status_->setText(QString::fromStdString(error->message()));
        return;
    }
    fillTables(worldTables(read));
    edited_ = false;
    // A shipped base leaves the year and name fields alone; a player's world brings its own, so
    // saving it again aims at the same year.
    if (!choice.shipped()) {
        year_->setValue(choice.year);
        name_->setText(QString::fromStdString(choice.name));
    }
    // Comes after the year is set, because check() puts the year field's value into the World it
    // builds.
    check();
}

void WorldEditorPage::fillTables(const std::vector<CsvTable>& tables) {
    // A plain flag and not a counter: the stretches that set it must not nest, or the inner one
    // would switch the edit handler back on too early.
    filling_ = true;
    for (std::size_t i = 0; i < tables.size() && i < tables_.size(); ++i) {
        QTableWidget* table = tables_[i];
        const auto& rows = tables[i].rows;
        table->clear();
        // Row 0 of the CSV is the header and goes to the column titles, so 14 CSV rows make 13
        // table rows and CSV row r lands in table row r - 1.
        table->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
        table->setColumnCount(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
        QStringList header;
        if (!rows.empty())
            for (const std::string& name : rows[0])
                header << QString::fromStdString(name);
        table->setHorizontalHeaderLabels(header);
        for (std::size_t r = 1; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                table->setItem(static_cast<int>(r) - 1, static_cast<int>(c),
                               new QTableWidgetItem(QString::fromStdString(rows[r][c])));
    }
    filling_ = false;
}

// The reverse of fillTables(): the header goes back in as row 0, followed by the cells as text.
// Each column must have a header item, as it is read without a test.
std::vector<CsvTable> WorldEditorPage::tables() const {
    std::vector<CsvTable> out;
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        const QTableWidget* table = tables_[i];
        CsvTable t{files_[i], {}};
        std::vector<std::string> header;
        for (int c = 0; c < table->columnCount(); ++c)
            header.push_back(table->horizontalHeaderItem(c)->text().toStdString());
        t.rows.push_back(header);
        for (int r = 0; r < table->rowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                // A cell that was never given an item counts as empty text, which keeps each row
                // as long as the header.
                row.push_back(item ? item->text().toStdString() : std::string());
            }
            t.rows.push_back(row);
        }
        out.push_back(std::move(t));
    }
    return out;
}

namespace {

// Gives the first column with this title, or -1. Columns are looked up by title, so their order in
// the file does not matter here.
int columnNamed(const QTableWidget* table, const QString& name) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c) && table->horizontalHeaderItem(c)->text() == name)
            return c;
    return -1;
}

// Accepts column -1, as columnNamed() returns for a missing title, and gives an empty text for it
// as for a cell without an item.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = column >= 0 ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

}  // namespace

// Takes a snapshot of the name column, one entry per table row, for followTeamRename() to compare
// with after the next edit.
void WorldEditorPage::keepTeamNames() {
    const QTableWidget* teams = tables_[0];
    const int name = columnNamed(teams, "nimi");
    teamNames_.clear();
    for (int r = 0; r < teams->rowCount(); ++r)
        teamNames_.push_back(cellText(teams, r, name));
}

// Carries a team's new name over to its drivers. The cell already holds the new name when this
// runs, so the old one comes from teamNames_. With teams A and B, changing A to C turns each
// driver's A into C. After a row is copied there are two A's, and renaming one of them leaves the
// drivers with the other.
void WorldEditorPage::followTeamRename(int row, int column) {
    const QTableWidget* teams = tables_[0];
    if (column != columnNamed(teams, "nimi") || row >= static_cast<int>(teamNames_.size())) return;
    const QString before = teamNames_[static_cast<std::size_t>(row)];
    const QString after = cellText(teams, row, column);
    // A name two teams shared (a row just copied) says whose drivers they are no more.
    if (std::count(teamNames_.begin(), teamNames_.end(), before) != 1) return;
    QTableWidget* drivers = tables_[1];
    const int team = columnNamed(drivers, "talli");
    // Keeps each driver cell written below from starting a check of its own; the edit handler runs
    // one check after all of them are done.
    filling_ = true;
    for (int r = 0; r < drivers->rowCount(); ++r)
        if (QTableWidgetItem* item = team >= 0 ? drivers->item(r, team) : nullptr;
            item && item->text() == before)
            item->setText(after);
    filling_ = false;
}

// Tries the tables as a whole against a fresh World, so nothing from an earlier attempt can hide a
// fault. The old marks are wiped from each cell first, since the fault may have moved or gone.
void WorldEditorPage::check() {
    World w;
    resetWorld(w);
    w.session.year = year_->value();
    filling_ = true;
    for (QTableWidget* table : tables_)
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->item(r, c)) {
                    item->setData(Qt::BackgroundRole, QVariant());
                    item->setToolTip({});
                }
    fault_ = tablesToWorld(tables(), w);
    // Done with or without a fault, because the next rename starts from whatever the cell says
    // now. It also brings the snapshot back in line after rows are added or removed.
    keepTeamNames();
    if (fault_) {
        const QString message = QString::fromStdString(fault_->message());
        status_->setText(tr("Ei kelpaa: %1").arg(message));
        // The cell at fault: marked, named in its tooltip and brought into view.
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (files_[i] != fault_->file) continue;
            QTableWidget* table = tables_[i];
            int column = -1;
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c)->text().toStdString() == fault_->column)
                    column = c;
            // The fault's row counts from 1 with the header as row 1, while the table counts from
            // 0 without it: row 5 is table row 3. A fault in the header gives -1 and one in an
            // unknown column leaves column at -1; then only the status text tells of it.
            const int row = fault_->row - 2;
            if (row >= 0 && row < table->rowCount() && column >= 0) {
                QTableWidgetItem* item = table->item(row, column);
                // An empty cell may have no item to colour, so one is made and handed to the
                // table, which owns it.
                if (!item) table->setItem(row, column, item = new QTableWidgetItem);
                item->setBackground(QColor(255, 200, 200));
                item->setToolTip(message);
                table->scrollToItem(item);
            }
        }
    } else {
        status_->setText(tr("Kunnossa: taulukot kelpaavat maailmaksi."));
    }
    filling_ = false;
    save_->setEnabled(!fault_);
}

void WorldEditorPage::save() {
    // Changing the year alone starts no check, so the tables are tried again with the year that is
    // about to be saved.
    check();
    if (fault_) return;
    const int year = year_->value();
    World w;
    resetWorld(w);
    w.session.year = year;
    // The same tables and year have just passed in check(), whose World was local to it, so the
    // result is not looked at again.
    tablesToWorld(tables(), w);
    WorldFiles files;
    if (auto bad = writeWorldFiles(w, files)) {
        prompt().inform(tr("Maailmat"), QString::fromStdString(bad->message()));
        return;
    }
    const std::string name = name_->text().toStdString();
    const auto& root = host().paths().worldsRoot;
    bool replace = false;
    // An own world of the same year is replaced only after the player agrees; refusing leaves the
    // method before anything is written. Shipped worlds of that year raise no question.
    for (const WorldChoice& choice : worldChoices(root))
        if (!choice.shipped() && choice.year == year) {
            if (!prompt().confirmDestructive(
                    tr("Maailmat"), tr("Vuoden %1 maailma \"%2\" on jo olemassa. Korvataanko se?")
                                        .arg(year)
                                        .arg(QString::fromStdString(choice.name))))
                return;
            replace = true;
        }
    if (auto failure = saveOwnWorld(root, year, name, files, host().paths().dataDir, replace)) {
        prompt().inform(tr("Maailmat"), QString::fromStdString(*failure));
        return;
    }
    fillBases();
    // Cleared only after a successful save, so a refusal or failure still makes openBase() ask
    // before dropping the edits.
    edited_ = false;
    status_->setText(tr("Maailma on tallennettu: %1. Se on nyt uuden pelin vuosiluettelossa.")
                         .arg(QString::fromStdString(WorldChoice{year, name, {"x"}}.caption())));
}

void WorldEditorPage::copyRow() {
    // The cast holds because the constructor adds nothing but QTableWidgets as tabs.
    auto* table = static_cast<QTableWidget*>(tabs_->currentWidget());
    const int row = table->currentRow();
    if (row < 0) return;
    filling_ = true;
    table->insertRow(row + 1);
    // The new row goes below the source, so the source keeps its index while it is read. Only the
    // text is copied, not a fault's colour or tooltip.
    for (int c = 0; c < table->columnCount(); ++c)
        table->setItem(row + 1, c, new QTableWidgetItem(cellText(table, row, c)));
    filling_ = false;
    table->setCurrentCell(row + 1, table->currentColumn());
    // The handler was muted while the row was written, so marking the edit and checking are done
    // here by hand.
    edited_ = true;
    check();
}

void WorldEditorPage::removeRow() {
    auto* table = static_cast<QTableWidget*>(tabs_->currentWidget());
    const int row = table->currentRow();
    if (row < 0) return;
    // Only this row goes: removing a team leaves its drivers' rows as they are, and the check that
    // follows judges the result.
    filling_ = true;
    table->removeRow(row);
    filling_ = false;
    edited_ = true;
    check();
}

// Leaves without asking about unsaved edits; they stay in the tables for as long as this page
// object lives. With a game running the player returns to its current step, otherwise the pages
// are hidden.
void WorldEditorPage::close() {
    if (world().gameRunning())
        host().showCurrentStep();
    else
        host().hidePages();
}

void registerWorldEditor(ScreenHost& host) {
    // Registers a factory, so the page is built only when the host calls it. The host is captured
    // by reference and must outlive the factory.
    host.addPage(WorldEditorPage::kName, [&host]() -> Page* { return new WorldEditorPage(host); });
}

}  // namespace kisapomo
