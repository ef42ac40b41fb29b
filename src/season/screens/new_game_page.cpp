/*
 * Builds the page on which a new game is set up and leads the player through it one frame at a
 * time. The constructor creates all widgets once; reset() fills them, starts a fresh setup_ and
 * hides everything but the first frame. Each OK hands the values of its frame to setup_: a refusal
 * is shown as a message and leaves the frame open, while success disables the frame and lets
 * openNextFrame() show what the setup's stage asks for. setup_ is empty from startGame() until the
 * next reset(), so the button handlers test it first.
 */
#include "season/screens/new_game_page.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "world/difficulty.h"
#include "world/names.h"

namespace kisapomo {

namespace {

// Shared by all frames, the hidden ones included, so the three columns keep equal widths.
constexpr int kFrameWidth = 290;

// The font must be sized in points, since pointSizeF() gives -1 for one sized in pixels. Factors
// multiply: the page's 1.1 and the title's 1.6 make 1.76 times the original size.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// A frame keeps its place while it is hidden, so that the page does not shift as the frames
// open one after another.
QGroupBox* frame(const QString& title, const char* name) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
    box->setFixedWidth(kFrameWidth);
    return box;
}

// A caption that names `control` to a screen reader; lists take their name from it as well.
QLabel* captionFor(const QString& text, QWidget* control) {
    auto* caption = new QLabel(text);
    caption->setBuddy(control);
    QString name = text;
    // The colon is for the eye only: "Pelaajia:" is read out as "Pelaajia", while "Vaikeustaso"
    // stays as it is.
    if (name.endsWith(':')) name.chop(1);
    // Line edits and sliders get no name of their own here and are named through the buddy label
    // alone.
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QSlider*>(control))
        control->setAccessibleName(name);
    return caption;
}

QListWidget* list(const char* name) {
    auto* widget = new QListWidget;
    widget->setObjectName(name);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return widget;
}

// A list exactly as tall as its entries.
void fitRows(QListWidget* widget, int rows) {
    // sizeHintForRow(0) is -1 while the list is empty, so the font's height plus 4 stands in for a
    // row.
    const int row = widget->sizeHintForRow(0) > 0 ? widget->sizeHintForRow(0)
                                                  : widget->fontMetrics().height() + 4;
    // The frame counts at top and bottom: 3 rows of 20 pixels with a frame of 1 give 60 + 2 + 2 =
    // 64.
    widget->setFixedHeight(rows * row + 2 * widget->frameWidth() + 2);
}

QPushButton* okButton(const char* name) {
    auto* button = new QPushButton("OK");
    button->setObjectName(name);
    button->setMinimumWidth(90);
    // Outside a dialog a push button does not react to Return by default; with this it does
    // whenever it has the focus, which the page relies on when it moves the focus to an OK.
    button->setAutoDefault(true);
    return button;
}

QHBoxLayout* rightAligned(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    return row;
}

QLineEdit* nameBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    // The limit holds for setText() as well as for typing: longer text is cut.
    box->setMaxLength(static_cast<int>(kTypedNameLength));
    return box;
}

QSlider* slider(const char* name) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(name);
    s->setRange(1, 5);
    // The default page step of 10 would throw the handle from one end to the other; this way a
    // click in the groove moves one notch.
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    return s;
}

// Closes a confirmed frame against changes; reset() uses it to open them all again.
void enable(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

}  // namespace

NewGamePage::NewGamePage(ScreenHost& screens) : Page(screens) {
    // Comes before anything else because the fonts below are multiples of font() and the list
    // heights are measured in it.
    setFont(scaled(font(), 1.1, false));
    auto* title = new QLabel(toQt(translate("NewGamePage", "Uuden pelin luonti")));
    title->setObjectName("titleLabel");
    title->setFont(scaled(font(), 1.6, true));

    // Both managers' frames are needed by the column loop below, so they are built first, whatever
    // the number of players. A frame the setup never asks for just stays hidden.
    buildManager(1);
    buildManager(2);

    // Three columns: the game's choices, manager 1, manager 2; each frame opens below the
    // one it follows.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    auto* first = new QVBoxLayout;
    first->setSpacing(12);
    first->addWidget(buildBasics());
    first->addWidget(buildDifficulty());
    first->addStretch();
    columns->addLayout(first);
    for (int m = 1; m <= 2; ++m) {
        auto* column = new QVBoxLayout;
        column->setSpacing(12);
        column->addWidget(frameOf(m).frame);
        column->addWidget(frameOf(m).ownFrame);
        column->addStretch();
        columns->addLayout(column);
    }

    closing_ = new QLabel(toQt(translate("NewGamePage", "Ja ei muuta kuin tallia kasaamaan!")));
    closing_->setObjectName("closingLabel");
    closing_->setFont(scaled(font(), 1.3, true));
    start_ = new QPushButton(toQt(translate("NewGamePage", "Aloita peli")));
    start_->setObjectName("startButton");
    start_->setFont(scaled(font(), 1.15, true));
    start_->setMinimumSize(170, 44);
    start_->setAutoDefault(true);
    connect(start_, &QPushButton::clicked, this, &NewGamePage::startGame);
    // Like the frames, the closing line and the start button keep their place while hidden. The
    // casts give the list one element type.
    for (QWidget* w : {static_cast<QWidget*>(closing_), static_cast<QWidget*>(start_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* closingRow = new QHBoxLayout;
    closingRow->addStretch();
    closingRow->addWidget(closing_);
    closingRow->addSpacing(24);
    closingRow->addWidget(start_);
    closingRow->addStretch();

    auto* content = new QVBoxLayout;
    content->setSpacing(14);
    content->addWidget(title);
    content->addLayout(columns);
    content->addSpacing(8);
    content->addLayout(closingRow);
    content->addStretch();

    // The stretches on both sides keep the content centred in a wide window.
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(24, 16, 24, 20);
    page->addStretch();
    page->addLayout(content);
    page->addStretch();

    // The lists are measured in the page's font, which they have only now.
    for (QListWidget* l : {players_, difficulty_, years_})
        fitRows(l, l->count());
    for (ManagerFrame& f : managers_) {
        // Room for the most a list can hold: 13 teams and "Uusi talli".
        f.teams->addItem(toQt(translate("NewGame", "Uusi talli")));
        // The entry just added exists only to be measured, as an empty list would give the
        // fallback height. With 13 teams this makes 14 rows.
        fitRows(f.teams, kTeamRows + 1);
        f.teams->clear();
    }

    // Has to come last: it uses every widget built above. It also fills the year list, which was
    // still empty when it was measured, and fits it again.
    reset();
}

// The player and difficulty entries are filled once, the years by each reset(). confirmBasics()
// reads the choices back as row numbers, so the entries must stay in the order NewGameSetup gives
// them.
QGroupBox* NewGamePage::buildBasics() {
    auto* box = new QGroupBox(toQt(translate("NewGamePage", "Uusi peli")));
    box->setObjectName("basicsFrame");
    box->setFixedWidth(kFrameWidth);
    players_ = list("playersList");
    for (const std::string& entry : NewGameSetup::playerChoices())
        players_->addItem(toQt(entry));
    difficulty_ = list("difficultyList");
    // The shown name is for the eye only; the setup receives the row.
    for (const std::string& entry : NewGameSetup::difficultyChoices())
        difficulty_->addItem(toQt(shownDifficultyName(entry)));
    years_ = list("yearList");

    basicsOk_ = okButton("basicsOkButton");
    connect(basicsOk_, &QPushButton::clicked, this, &NewGamePage::confirmBasics);

    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(4);
    layout->addWidget(captionFor(toQt(translate("NewGamePage", "Pelaajia:")), players_));
    layout->addWidget(players_);
    layout->addSpacing(6);
    layout->addWidget(captionFor(toQt(translate("NewGamePage", "Vaikeustaso")), difficulty_));
    layout->addWidget(difficulty_);
    layout->addSpacing(6);
    layout->addWidget(captionFor(toQt(translate("NewGamePage", "Pelin aloitusvuosi:")), years_));
    layout->addWidget(years_);
    layout->addSpacing(6);
    layout->addLayout(rightAligned(basicsOk_));
    return box;
}

QGroupBox* NewGamePage::buildDifficulty() {
    difficultyFrame_ =
        frame(toQt(translate("NewGamePage", "Mukautettu vaikeustaso")), "difficultyFrame");
    money_ = slider("moneySlider");
    computer_ = slider("computerSlider");
    luck_ = slider("luckSlider");

    auto* layout = new QGridLayout(difficultyFrame_);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);
    struct Row {
        QString caption;
        QSlider* slider;
        QString low;
        QString high;
        const char* valueName;
    };
    // The sliders must exist before this table, which copies their pointers.
    const Row rows[] = {
        {toQt(translate("NewGamePage", "Rahansaanti:")), money_,
         toQt(translate("NewGamePage", "Vähän")), toQt(translate("NewGamePage", "Paljon")),
         "moneyValue"},
        {toQt(translate("NewGamePage", "Tekoäly:")), computer_,
         toQt(translate("NewGamePage", "Huono")), toQt(translate("NewGamePage", "Hyvä")),
         "computerValue"},
        {toQt(translate("NewGamePage", "Onnekkuus:")), luck_,
         toQt(translate("NewGamePage", "Huono")), toQt(translate("NewGamePage", "Hyvä")),
         "luckValue"},
    };
    // Next free grid row. Each slider takes two rows, with a gap row before the second and third:
    // 0-1, gap 2, 3-4, gap 5, 6-7. That leaves 8 as the gap above the buttons and 9 for the
    // buttons.
    int r = 0;
    for (const Row& row : rows) {
        if (r > 0) layout->setRowMinimumHeight(r++, 6);
        layout->addWidget(captionFor(row.caption, row.slider), r, 0, 1, 2);
        // The factor the slider stands at, kept up to date as it moves.
        auto* value = new QLabel;
        value->setObjectName(row.valueName);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto show = [value](int position) {
            value->setText(QString::fromStdString(sliderValueText(position)));
        };
        // valueChanged fires only on a change, so the first text is set by hand. The label is the
        // connection's context, which ends the connection with the label.
        show(row.slider->value());
        connect(row.slider, &QSlider::valueChanged, value, show);
        layout->addWidget(value, r++, 2);
        layout->addWidget(new QLabel(row.low), r, 0);
        layout->addWidget(row.slider, r, 1);
        layout->addWidget(new QLabel(row.high), r++, 2);
    }
    // The slider's column takes the spare width, and the words at its ends keep their natural
    // size.
    layout->setColumnStretch(1, 1);

    difficultyOk_ = okButton("difficultyOkButton");
    connect(difficultyOk_, &QPushButton::clicked, this, &NewGamePage::confirmDifficulty);
    help_ = new QPushButton("?");
    help_->setObjectName("difficultyHelpButton");
    // Return does not open the help; Space and a click do.
    help_->setAutoDefault(false);
    help_->setFixedWidth(help_->sizeHint().height() + 8);
    connect(help_, &QPushButton::clicked, this, &NewGamePage::showHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(difficultyOk_);
    layout->setRowMinimumHeight(r++, 8);
    layout->addLayout(buttons, r, 0, 1, 3);
    return difficultyFrame_;
}

// m is 1 or 2; frameOf() turns it into index 0 or 1. It also goes into the object names, as in
// "manager1Name" or "ownTeam2Frame", which keeps the two sets of widgets apart.
void NewGamePage::buildManager(int m) {
    ManagerFrame& f = frameOf(m);
    const QByteArray n = QByteArray::number(m);
    f.frame = frame(toQt(withArgs(translate("NewGamePage", "Manageri %1"), {std::to_string(m)})),
                    "manager" + n + "Frame");
    f.name = nameBox("manager" + n + "Name");
    f.teams = list("manager" + n + "Teams");
    f.ok = okButton("manager" + n + "OkButton");
    auto* layout = new QVBoxLayout(f.frame);
    layout->setSpacing(4);
    layout->addWidget(captionFor(toQt(translate("NewGamePage", "Nimi:")), f.name));
    layout->addWidget(f.name);
    layout->addSpacing(6);
    layout->addWidget(captionFor(toQt(translate("NewGamePage", "Talli:")), f.teams));
    layout->addWidget(f.teams);
    layout->addSpacing(6);
    layout->addLayout(rightAligned(f.ok));
    // m is captured by value because the handler runs long after this call has returned.
    connect(f.ok, &QPushButton::clicked, this, [this, m] { confirmManager(m); });
    // Return in the name box only moves on to the list: the team highlighted there is not
    // chosen until the player confirms it ("OK", Return on the list or a double-click).
    connect(f.name, &QLineEdit::returnPressed, f.teams, [list = f.teams] { list->setFocus(); });
    // Going through the button means that a disabled OK ignores the double-click too.
    connect(f.teams, &QListWidget::itemDoubleClicked, f.ok, &QPushButton::click);
    // The page sees the list's key presses first, in eventFilter().
    f.teams->installEventFilter(this);

    f.ownFrame = frame(toQt(translate("NewGamePage", "Oma talli:")), "ownTeam" + n + "Frame");
    f.teamName = nameBox("ownTeam" + n + "Name");
    f.ownOk = okButton("ownTeam" + n + "OkButton");
    auto* own = new QVBoxLayout(f.ownFrame);
    own->setSpacing(4);
    own->addWidget(captionFor(toQt(translate("Common", "Tallin nimi:")), f.teamName));
    own->addWidget(f.teamName);
    own->addSpacing(6);
    own->addLayout(rightAligned(f.ownOk));
    connect(f.ownOk, &QPushButton::clicked, this, [this, m] { confirmOwnTeam(m); });
    // Here Return confirms at once, unlike in the manager's name box, because this frame holds
    // nothing else to choose.
    connect(f.teamName, &QLineEdit::returnPressed, f.ownOk, &QPushButton::click);
}

// Catches Return and the keypad's Enter on either team list and presses that manager's OK. The key
// is swallowed even when the OK is disabled; everything else goes on to Page.
bool NewGamePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (ManagerFrame& f : managers_)
                if (watched == f.teams) {
                    if (f.ok->isEnabled()) f.ok->click();
                    return true;
                }
    }
    return Page::eventFilter(watched, event);
}

// The constructor has already made a setup, so this resets only after startGame() has emptied it.
void NewGamePage::onShow() {
    if (!setup_) reset();
}

void NewGamePage::reset() {
    // Replaces a setup under way, and with it all choices confirmed so far.
    setup_.emplace(world(), host().poolError());

    // The worlds folder is read afresh each time: a world imported meanwhile is there.
    worlds_ = NewGameSetup::worldList(host().paths().worldsRoot);
    years_->clear();
    for (const WorldChoice& choice : worlds_)
        years_->addItem(toQt(choice.caption()));
    // As tall as its entries, up to ten; more worlds scroll.
    fitRows(years_, std::min(years_->count(), 10));
    // Undoes the disabling that confirmBasics() did in an earlier round.
    enable({players_, difficulty_, years_, basicsOk_}, true);
    players_->setCurrentRow(0);
    difficulty_->setCurrentRow(NewGameSetup::kDefaultDifficultyEntry);
    years_->setCurrentRow(NewGameSetup::kDefaultYearEntry);

    for (QSlider* s : {money_, computer_, luck_})
        s->setValue(NewGameSetup::kDefaultSlider);
    enable({money_, computer_, luck_, difficultyOk_, help_}, true);
    difficultyFrame_->hide();

    // Both managers are put back, since an earlier setup may have opened either one's frames. The
    // team lists stay empty until openManager() fills them.
    for (int m = 1; m <= 2; ++m) {
        ManagerFrame& f = frameOf(m);
        f.name->setText(
            toQt(withArgs(translate("NewGamePage", "Manageri %1"), {std::to_string(m)})));
        f.teams->clear();
        f.teamName->setText(
            toQt(withArgs(translate("NewGamePage", "Talli %1"), {std::to_string(m)})));
        enable({f.name, f.teams, f.ok, f.teamName, f.ownOk}, true);
        f.frame->hide();
        f.ownFrame->hide();
    }
    closing_->hide();
    start_->hide();
    // With the default rows selected, Return alone accepts the first frame.
    basicsOk_->setFocus();
}

// The question comes before any change, so a "no" leaves the page, its setup and the running game
// as they were.
void NewGamePage::startFromMenu() {
    if (world().gameRunning() &&
        !prompt().confirmDestructive(
            toQt(translate("Common", "Varmistus")),
            toQt(translate("NewGamePage", "Haluatko varmasti lopettaa nykyisen pelin?"))))
        return;
    // Done before the page is shown, so that onShow() finds a setup and keeps it.
    reset();
    // The running game stays in memory until "Aloita peli", but it is no longer played:
    // nothing may save it or look into it meanwhile.
    host().setGameCommandsEnabled(false);
    host().hidePages();
    host().showPage(kName);
}

// An empty outcome means the step was accepted. Callers test setup_ first in the same condition,
// so the step is not tried without a setup.
bool NewGamePage::refused(const Outcome& outcome) {
    if (!outcome) return false;
    prompt().inform(toQt(outcome->title), toQt(outcome->text));
    return true;
}

void NewGamePage::confirmBasics() {
    if (!setup_) return;
    // currentRow() is -1 when nothing is selected; an empty WorldChoice then goes to the setup,
    // and worlds_ is not indexed. Year rows and worlds_ share their order, as reset() fills one
    // from the other.
    const int yearRow = years_->currentRow();
    const WorldChoice world = yearRow >= 0 && yearRow < static_cast<int>(worlds_.size())
                                  ? worlds_[static_cast<std::size_t>(yearRow)]
                                  : WorldChoice{};
    // The first row means one player, hence the + 1; the difficulty goes in as the plain row.
    if (refused(setup_->confirmBasics(players_->currentRow() + 1, difficulty_->currentRow(), world,
                                      host().paths().dataDir, rng())))
        return;
    enable({players_, difficulty_, years_, basicsOk_}, false);
    openNextFrame();
}

void NewGamePage::confirmDifficulty() {
    if (!setup_ ||
        refused(setup_->confirmDifficulty(money_->value(), computer_->value(), luck_->value())))
        return;
    enable({money_, computer_, luck_, difficultyOk_, help_}, false);
    openNextFrame();
}

// The row counts within the choices openManager() listed for this manager, so the list must not be
// refilled or sorted in between.
void NewGamePage::confirmManager(int m) {
    ManagerFrame& f = frameOf(m);
    if (!setup_ ||
        refused(setup_->confirmManager(f.teams->currentRow(), f.name->text().toStdString(), rng())))
        return;
    // The name as the game keeps it.
    const World& w = setup_->world();
    f.name->setText(toQt(w.team[w.manager[m].team].bossName));
    enable({f.name, f.teams, f.ok}, false);
    openNextFrame();
}

void NewGamePage::confirmOwnTeam(int m) {
    ManagerFrame& f = frameOf(m);
    if (!setup_ || refused(setup_->confirmOwnTeam(f.teamName->text().toStdString(), rng()))) return;
    const World& w = setup_->world();
    // As with the manager's name, the box shows what the setup stored, which need not be what was
    // typed.
    f.teamName->setText(toQt(w.team[w.manager[m].team].name));
    enable({f.teamName, f.ownOk}, false);
    openNextFrame();
}

// Called after each accepted step. The setup alone decides what comes next, so the order of steps
// is not repeated here.
void NewGamePage::openNextFrame() {
    switch (setup_->stage()) {
        case NewGameSetup::Stage::Basics:
            // The first frame is never hidden, so there is nothing to open.
            break;
        case NewGameSetup::Stage::Difficulty:
            difficultyFrame_->show();
            difficultyOk_->setFocus();
            break;
        case NewGameSetup::Stage::Manager:
            openManager(setup_->manager());
            break;
        case NewGameSetup::Stage::OwnTeam: {
            ManagerFrame& f = frameOf(setup_->manager());
            f.ownFrame->show();
            f.teamName->setFocus();
            f.teamName->selectAll();
            break;
        }
        case NewGameSetup::Stage::Ready:
            closing_->show();
            start_->show();
            start_->setFocus();
            break;
    }
}

// The choices are asked for when the frame opens, so they reflect what the setup holds by then,
// including the first manager's step when the second one's turn comes.
void NewGamePage::openManager(int m) {
    ManagerFrame& f = frameOf(m);
    f.teams->clear();
    for (const std::string& entry : setup_->teamChoices())
        f.teams->addItem(toQt(entry));
    // A row is selected from the start, so an OK without touching the list still names a team.
    f.teams->setCurrentRow(0);
    f.frame->show();
    // Typing replaces the name the box opens with.
    f.name->setFocus();
    f.name->selectAll();
}

void NewGamePage::showHelp() {
    prompt().inform(toQt(translate("NewGamePage", "Kuinkas tämä nyt toimii")),
                    toQt(kCustomDifficultyHelp));
}

// The order matters: start() needs the setup, so it is emptied only after the host has taken over
// the new game. The commands that startFromMenu() switched off come back next, and the handler
// runs last, once the new game is running and its step is shown.
void NewGamePage::startGame() {
    if (!setup_ || setup_->stage() != NewGameSetup::Stage::Ready) return;
    host().startGame(setup_->start());
    setup_.reset();
    host().setGameCommandsEnabled(true);
    host().hidePages();
    host().showCurrentStep();
    if (started_) started_();
}

}  // namespace kisapomo
