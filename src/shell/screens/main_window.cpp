/*
 * Runs the main window: a menu bar above one scrolling area that holds a stack of pages. Pages and
 * dialogs are registered by name, either ready-made or as a function that builds them when first
 * asked for. Page changes go through showPage(), which refills the page as it comes into view;
 * closing the intro may instead bring back the earlier page untouched. Menu items run handlers set
 * from outside, and refreshCommands() derives their enabled state from those handlers and a few
 * flags. startUp() has to run once after construction to start the game, create the screens and
 * show the intro.
 */
#include "shell/screens/main_window.h"

#include "shell/screens/headquarters_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

#include "shell/screens/about_dialog.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/readme_dialog.h"
#include "shell/screens/screens.h"
#include "shell/screens/settings_dialog.h"
#include "stats/screens/chart_area.h"
#include "world/screens/page_stack.h"
#include "worldcsv/screens/world_editor_page.h"
#include "world/screens/table_copy.h"

namespace kisapomo {

namespace {

// Returns null when no entry has the name. The pointer leads into the vector itself, so it must
// not be kept across a registration, which may move the entries.
template <class S>
S* findNamed(std::vector<S>& list, const QString& name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const S& entry) { return entry.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// Once the first page has been painted, the chart module is loaded while the player reads it,
// so that the headquarters' chart is drawn at once later.
class LoadChartsAfterPaint : public QObject {
  public:
    using QObject::QObject;

    // The filter sees the paint event before the page does, so the loading is put on a zero timer
    // and runs only when control is back in the event loop. Removing the filter first makes this
    // happen once, and deleteLater() is needed because the object is still inside its own method.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { loadChartModule(); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The names come in the order of registration.
template <class S>
QStringList namesOf(const std::vector<S>& list) {
    QStringList names;
    for (const S& entry : list)
        names << entry.name;
    return names;
}

}  // namespace

MainWindow::MainWindow(Game& game, QWidget* parent)
    : QMainWindow(parent),
      game_(game),
      qtPrompt_(this),
      quit_([] { QCoreApplication::exit(0); }),
      programFolder_(game.paths.gameFolder.empty()
                         ? QCoreApplication::applicationDirPath()
                         : QString::fromStdString(game.paths.gameFolder.string())) {
    setWindowTitle("Kisapomo");
    resize(1024, 720);

    stack_ = new PageStack;
    // Stands for "no page": currentPage() answers null while this widget is on view.
    emptyArea_ = new QWidget(stack_);
    stack_->addWidget(emptyArea_);
    // A page taller or wider than the screen at a large text size scrolls, rather than
    // growing the window past the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("pageScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // a frame, not a stop of the Tab key
    scroll->setWidget(stack_);
    setCentralWidget(scroll);

    buildMenus();
    // Has to follow buildMenus(), which creates the actions that this call enables or disables.
    refreshCommands();
    addDialog(ReadmeDialog::kName, [this]() -> Dialog* { return new ReadmeDialog(*this); });

    // The game's own writes into the save folder leave the window's thread; a write that
    // fails later is told as soon as the window is free.
    game_.flow.writes().setMode(BackgroundWrites::Mode::Background);
    game_.flow.writes().setOnNotice([this] {
        // The queued call makes tellNotices() run from the window's own event loop, whichever
        // thread reports the failure. With the window as its context, a call still waiting is
        // dropped if the window is destroyed.
        QMetaObject::invokeMethod(
            this, [this] { week_.tellNotices(); }, Qt::QueuedConnection);
    });
}

MainWindow::~MainWindow() {
    // What is still queued goes to the disk before the window goes; nobody is told of it.
    game_.flow.writes().setOnNotice({});
    // An exception that left the destructor would end the program on the spot, before the rest of
    // the window is taken down.
    try {
        game_.flow.writes().wait();
    } catch (...) {
        // A write that broke down as the program ends has no one left to tell.
    }
}

// Fills the action pointers that refreshCommands() uses without a null check, so it runs once, in
// the constructor. The helpers build on each other: connectAction names and connects an action,
// item adds a shortcut in a menu, and command places an action straight on the bar.
void MainWindow::buildMenus() {
    using Run = std::function<void()>;
    auto connectAction = [this](QAction* action, const char* name, Run run) {
        action->setObjectName(name);
        // Keep every item where this menu puts it on every desktop.
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    };
    auto item = [&](QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                    Run run) {
        QAction* action = connectAction(menu->addAction(text), name, std::move(run));
        action->setShortcut(key);
        return action;
    };
    // A command directly on the menu bar.
    auto command = [&](const QString& text, const char* name, Run run) {
        return connectAction(menuBar()->addAction(text), name, std::move(run));
    };
    // The handler member is read when the item is triggered, not when the menu is built, so one
    // set later takes effect at once. Calling an empty std::function would throw, hence the test.
    auto runHandler = [](const std::function<void()>& handler) {
        if (handler) handler();
    };

    QMenu* file = menuBar()->addMenu(tr("&Tiedosto"));
    file->setObjectName("mnuFile");
    // The new game's handler asks first and takes the old game's commands away only when
    // the player goes on, so "Ei" leaves everything as it was.
    newGameAction_ = item(file, tr("&Uusi peli"), "mnuNewGame", Qt::Key_F5,
                          [this, runHandler] { runHandler(newGameHandler_); });
    item(file, tr("&Intro"), "mnuIntro", Qt::Key_F4, [this] { showIntro(); });
    saveAction_ = item(file, tr("&Tallenna peli"), "mnuSave", Qt::Key_F2,
                       [this, runHandler] { runHandler(saveHandler_); });
    loadAction_ = item(file, tr("&Lataa peli"), "mnuLoad", Qt::Key_F3,
                       [this, runHandler] { runHandler(loadHandler_); });
    // The world editor: a page of its own, whether or not a game runs.
    connectAction(file->addAction(tr("&Maailmat")), "mnuWorlds",
                  [this] { showPage(WorldEditorPage::kName); });
    item(file, tr("Lop&eta"), "mnuExit", QKeySequence(Qt::CTRL | Qt::Key_X),
         [this] { exitWithQuestion(); });

    settingsAction_ =
        command(tr("&Asetukset"), "mnuSettings", [this] { openDialog(SettingsDialog::kName); });
    staticsAction_ = command(tr("Tila&stot"), "mnuStatics",
                             [this, runHandler] { runHandler(statisticsHandler_); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    item(help, tr("Lue Readme.txt"), "mnuReadme", QKeySequence(Qt::CTRL | Qt::Key_R),
         [this] { openReadme(); });
    item(help, tr("&Tietoja ohjelmasta"), "mnuTietoja", Qt::Key_F1,
         [this] { openDialog(AboutDialog::kName); });
}

// A second call does nothing. The order matters: showPage() finds only registered names, so the
// screens are created before the intro is asked for, and a pool error is told last, with the page
// already in place.
void MainWindow::startUp() {
    if (started_) return;
    started_ = true;
    setGameCommandsEnabled(false);
    game_.startUp();
    createScreens(*this);
    showPage(IntroPage::kName);
    // The page is the filter's parent, so the filter goes with it even if no paint ever comes.
    if (Page* first = currentPage()) first->installEventFilter(new LoadChartsAfterPaint(first));
    if (game_.poolError) prompt().inform(toQt(translate("Common", "Info")), toQt(game_.poolError->message()));
}

// --- Pages ------------------------------------------------------------------------------------

QString MainWindow::currentPageName() const {
    // With the empty area on view, current is null, and so is the pointer of a page not yet built.
    // Without the test of screen.built the first such page would be named as the current one.
    const Page* current = currentPage();
    for (const Screen<Page>& screen : pages_)
        if (screen.built && screen.built == current) return screen.name;
    return {};
}

// Only the name is kept. The page is looked up at the press of the button, so it may be registered
// after this call.
void MainWindow::attachToHeadquarters(HeadquartersButton button, const QString& pageName) {
    attachToHeadquarters(button, [this, pageName] { showPage(pageName); });
}

// May be called before or after the headquarters is built. If the page exists, the action goes
// straight to it; otherwise it waits in headquartersLinks_ until built() creates the page and
// hands the list over in order.
void MainWindow::attachToHeadquarters(HeadquartersButton button, std::function<void()> action) {
    Screen<Page>* screen = findNamed(pages_, HeadquartersPage::kName);
    if (screen && screen->built) {
        if (auto* headquarters = dynamic_cast<HeadquartersPage*>(screen->built))
            headquarters->attachAction(button, std::move(action));
        return;
    }
    headquartersLinks_.emplace_back(button, std::move(action));
}

// The first registration of a name wins; a null page or a taken name is ignored, and the rejected
// page is not put in the stack.
void MainWindow::addPage(const QString& name, Page* page) {
    if (!page || findNamed(pages_, name)) return;
    pages_.push_back({name, {}, page});
    stack_->addWidget(page);
}

// Stores only the builder. The page joins the stack in built(), when it is first needed.
void MainWindow::addPage(const QString& name, std::function<Page*()> build) {
    if (!build || findNamed(pages_, name)) return;
    pages_.push_back({name, std::move(build), nullptr});
}

Page* MainWindow::built(Screen<Page>& screen) const {
    // Has to be read before buildOnce(), since afterwards a new page looks the same as an old one.
    // Only a new page is added to the stack and given the waiting headquarters links.
    const bool fresh = !screen.built;
    Page* page = buildOnce(screen);
    if (!fresh || !page) return page;
    stack_->addWidget(page);
    if (auto* headquarters = dynamic_cast<HeadquartersPage*>(page)) {
        for (auto& [button, action] : headquartersLinks_)
            headquarters->attachAction(button, std::move(action));
        // The actions have been moved out, so the entries left behind are empty and must not be
        // attached again.
        headquartersLinks_.clear();
    }
    return page;
}

// Asking for a page builds it if that has not happened yet; hasPage() answers without building
// anything.
Page* MainWindow::page(const QString& name) const {
    Screen<Page>* screen = findNamed(pages_, name);
    return screen ? built(*screen) : nullptr;
}

bool MainWindow::hasPage(const QString& name) const {
    return findNamed(pages_, name) != nullptr;
}

QStringList MainWindow::pageNames() const {
    return namesOf(pages_);
}

// Returns false and leaves the view alone when the name is unknown.
bool MainWindow::showPage(const QString& name) {
    Page* page = this->page(name);
    if (!page) return false;
    // Going to any other page makes the remembered one out of date. The intro is excepted because
    // showIntro() stores the page to return to just before it calls here.
    if (name != IntroPage::kName) beforeIntro_.clear();
    // The page is brought into view before it refills, so that an on-show step that moves
    // straight on to another page leaves that page on view.
    stack_->setCurrentWidget(page);
    page->markAppeared();
    page->onShow();
    releaseCopySelections(*page);
    return true;
}

void MainWindow::hidePages() {
    beforeIntro_.clear();
    stack_->setCurrentWidget(emptyArea_);
}

void MainWindow::showIntro() {
    QWidget* current = stack_->currentWidget();
    // Without this, F4 pressed on the intro would remember the intro itself, and OK would lead
    // back to it.
    if (current == page(IntroPage::kName)) return;
    beforeIntro_ = current;
    showPage(IntroPage::kName);
}

// There are three ways back. If the intro covered a page, that page returns without onShow(), just
// as it was left. If nothing is remembered, as after startUp(), a running game goes to its current
// step. If the intro covered the empty area, or no game runs, the empty area is shown.
void MainWindow::closeIntro() {
    QWidget* back = beforeIntro_;
    beforeIntro_.clear();
    if (back && back != emptyArea_) {
        stack_->setCurrentWidget(back);
    } else if (!back && game_.world.gameRunning()) {
        week_.showCurrentStep();
    } else {
        hidePages();
    }
}

// The cast relies on the stack holding nothing but pages besides emptyArea_; addPage() and built()
// keep that rule.
Page* MainWindow::currentPage() const {
    QWidget* current = stack_->currentWidget();
    return current == emptyArea_ ? nullptr : static_cast<Page*>(current);
}

// --- Dialogs ----------------------------------------------------------------------------------

void MainWindow::addDialog(const QString& name, Dialog* dialog) {
    // Same rules as for pages: null or a taken name is ignored. Dialogs are not put in the stack.
    if (!dialog || findNamed(dialogs_, name)) return;
    dialogs_.push_back({name, {}, dialog});
}

void MainWindow::addDialog(const QString& name, std::function<Dialog*()> build) {
    if (!build || findNamed(dialogs_, name)) return;
    dialogs_.push_back({name, std::move(build), nullptr});
}

Dialog* MainWindow::dialog(const QString& name) const {
    Screen<Dialog>* screen = findNamed(dialogs_, name);
    return screen ? buildOnce(*screen) : nullptr;
}

QStringList MainWindow::dialogNames() const {
    return namesOf(dialogs_);
}

bool MainWindow::openDialog(const QString& name) {
    Dialog* dialog = this->dialog(name);
    if (!dialog) return false;
    // The dialog gets its on-show step before it opens, so it does not appear with the contents of
    // its last use.
    dialog->onShow();
    dialog->open();
    return true;
}

// --- Commands ---------------------------------------------------------------------------------

void MainWindow::setGameCommandsEnabled(bool on) {
    // New game and load have no flag; they depend only on having a handler.
    saveOn_ = staticsOn_ = settingsOn_ = on;
    refreshCommands();
}

void MainWindow::setSaveEnabled(bool on) {
    saveOn_ = on;
    refreshCommands();
}

void MainWindow::setStatisticsEnabled(bool on) {
    staticsOn_ = on;
    refreshCommands();
}

void MainWindow::setSettingsEnabled(bool on) {
    settingsOn_ = on;
    refreshCommands();
}

// As with the other handler setters, an empty function turns the menu item off.
void MainWindow::setNewGameHandler(std::function<void()> handler) {
    newGameHandler_ = std::move(handler);
    refreshCommands();
}

void MainWindow::setSaveHandler(std::function<void()> handler) {
    saveHandler_ = std::move(handler);
    refreshCommands();
}

void MainWindow::setLoadHandler(std::function<void()> handler) {
    loadHandler_ = std::move(handler);
    refreshCommands();
}

void MainWindow::setStatisticsHandler(std::function<void()> handler) {
    statisticsHandler_ = std::move(handler);
    refreshCommands();
}

// Every setter ends here, so flags and handlers may arrive in any order. Save, for example, stays
// disabled after setSaveEnabled(true) until setSaveHandler() supplies something to run. Settings
// opens its dialog directly and therefore has only a flag.
void MainWindow::refreshCommands() {
    newGameAction_->setEnabled(static_cast<bool>(newGameHandler_));
    loadAction_->setEnabled(static_cast<bool>(loadHandler_));
    saveAction_->setEnabled(saveOn_ && saveHandler_);
    staticsAction_->setEnabled(staticsOn_ && statisticsHandler_);
    settingsAction_->setEnabled(settingsOn_);
}

// Uses settingsOn_ as the sign that a game is being played, so turning settings off also makes
// this answer false and changes what closing the window asks.
bool MainWindow::unsavedPlay() const {
    // The game commands are off while no game is played: before the first one and while a
    // new game is set up in place of the old.
    const bool inPlay = game_.world.gameRunning() && settingsOn_;
    return inPlay && game_.flow.changedSinceSave(game_.world);
}

// Only asks and returns the answer; the caller does the quitting, and nothing is saved here.
bool MainWindow::confirmLeaving() {
    // "Lopeta" and the window's close button ask the same: with play that would be lost the
    // question says so.
    const QString question = unsavedPlay()
                                 ? tr("Oletko varma että haluat poistua Kisapomon parista? "
                                      "Peli on muuttunut viimeisen tallennuksen jälkeen, eikä "
                                      "muutoksia tallenneta.")
                                 : tr("Oletko varma että haluat poistua Kisapomon parista?");
    return prompt().confirmDestructive(toQt(translate("Common", "Varmistus")), question);
}

void MainWindow::exitWithQuestion() {
    // The default quit_ calls QCoreApplication::exit(), which does not send the window a close
    // event, so the question is not asked a second time in closeEvent().
    if (confirmLeaving()) quit_();
}

void MainWindow::openReadme() {
    const QString path = ReadmeDialog::guidePath(programFolder_);
    const QString shown = QDir::toNativeSeparators(path);
    // A folder of that name counts as not found too, which keeps this message apart from the one
    // for a file that exists but cannot be opened.
    if (!QFileInfo(path).isFile()) {
        prompt().inform(toQt(translate("Common", "Info")), tr("Ohjetiedostoa readme.txt ei löytynyt ohjelman "
                                       "kansiosta.\n\nTiedostoa haettiin täältä: %1")
                                        .arg(shown));
        return;
    }
    QFile file(path);
    auto* viewer = dialogAs<ReadmeDialog>(ReadmeDialog::kName);
    if (!viewer || !file.open(QIODevice::ReadOnly)) {
        prompt().inform(toQt(translate("Common", "Info")), tr("Ohjetiedostoa readme.txt ei voitu lukea.\n\n"
                                       "Tiedosto: %1")
                                        .arg(shown));
        return;
    }
    const ReadmeDialog::Guide guide = ReadmeDialog::readGuide(file);
    // The text is set anew on every opening, so changes to the file show without a restart.
    viewer->setGuide(guide.text, guide.cut);
    openDialog(ReadmeDialog::kName);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Keys arrive here only when neither the focused widget nor the page accepted them. The page
    // is offered Escape first and then Enter, from the main keys or the keypad; if it declines, or
    // no page is on view, the key goes on to QMainWindow.
    Page* page = currentPage();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && page &&
        page->backOnEscape()) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && page && page->pressDefaultClosing()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Unlike the menu's exit, this asks only when play would be lost; otherwise the window closes at
// once. Ignoring the event is what keeps the window open after a refusal.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (unsavedPlay() && !confirmLeaving()) {
        event->ignore();
        return;
    }
    event->accept();
    quit_();
}

}  // namespace kisapomo
