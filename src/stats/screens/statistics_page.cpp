/*
 * Shows standings, top lists, lap records, earlier seasons, a calendar, charts and the career in
 * tabs. The constructor builds the tabs and connects the controls; onShow fills the lists from one
 * openStatistics view, sets the sliders with their signals blocked and calls showTopList and
 * showSeason itself. The charts and career tabs are marked stale there through chartStale_ and
 * careerStale_, and drawTabOnView draws them when they come on view. Methods that hand saveRoot to
 * a reader call finishWrites first, so that a write still under way is not missed. open notes in
 * returnTo_ the page it came from, and goBack uses it up.
 */
#include "stats/screens/statistics_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "stats/career_chart.h"
#include "stats/career_table.h"
#include "stats/charts.h"
#include "stats/information.h"
#include "stats/screens/chart_area.h"
#include "stats/screens/list_table.h"
#include "world/screens/table_copy.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Shared by the current and the archived standings, so the race columns have the same width in
// both.
constexpr int kRaceColumnWidth = 34;

// Rank and name, the seventeen races, the total.
QTableWidget* standingsTable(const QString& objectName) {
    // The headings are the name column, one for each race and the total, so the loop needs at
    // least kRaceRows + 2 of them: index 0 is the front, 1 to kRaceRows the races.
    const StandingsRow headings = standingsHeadings();
    std::vector<ListColumn> columns;
    columns.push_back({toQt(headings.front()), kLeft, true});
    for (int r = 1; r <= kRaceRows; ++r)
        columns.push_back(
            {toQt(headings[static_cast<std::size_t>(r)]), kRight, false, kRaceColumnWidth});
    columns.push_back({toQt(headings.back()), kRight, false});
    QTableWidget* table = listTable(columns, objectName);
    // Room for the name and total beside the race columns: with seventeen races, 240 + 17 * 34 =
    // 818.
    table->setMinimumWidth(240 + kRaceRows * kRaceColumnWidth);
    return table;
}

// N ties the headings to the alignments, so a table given too many alignments for its headings
// does not compile. stretchColumn counts from 0, and the column it names takes the spare width.
template <std::size_t N>
QTableWidget* headedTable(const std::array<std::string, N>& headings,
                          const std::array<Qt::Alignment, N>& alignments, int stretchColumn,
                          const QString& objectName) {
    std::vector<ListColumn> columns;
    for (std::size_t i = 0; i < N; ++i)
        columns.push_back({toQt(headings[i]), alignments[i], static_cast<int>(i) == stretchColumn});
    return listTable(columns, objectName);
}

// A tab's contents: its widgets stacked, the tables taking the room.
QWidget* tab(std::initializer_list<QWidget*> widgets) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // Tables get stretch 1 and other widgets 0, so notes and headings keep their own height while
    // the table grows.
    for (QWidget* w : widgets)
        layout->addWidget(w, qobject_cast<QTableWidget*>(w) ? 1 : 0);
    return page;
}

// Makes a new label at each call, because a widget can sit in one layout only and three tabs show
// this heading.
QLabel* racesHeading() {
    auto* label = new QLabel(toQt(kRacesHeading));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(scaledFont(label->font(), 1.0, true));
    return label;
}

// Starts hidden and takes no room until showSeason has a problem to tell about its list.
QLabel* problemLabel(const QString& objectName) {
    QLabel* label = textArea(objectName);
    setThemedStyleSheet(label, "color: @warning;");
    label->hide();
    return label;
}

// Colours far enough apart to tell thirteen lines from one another.

}  // namespace

// The order of building matters in several places below: controls are given their first range or
// items before they are connected, so that filling them does not run the show methods on a
// half-built page.
StatisticsPage::StatisticsPage(ScreenHost& screens, StatsWeek week)
    : Page(screens), week_(std::move(week)) {
    setFont(scaledFont(font(), 1.02, false));

    tabs_ = new QTabWidget;
    tabs_->setObjectName("statisticsTabs");

    // --- Standings ------------------------------------------------------------------------
    drivers_ = standingsTable("driversTable");
    teams_ = standingsTable("teamsTable");
    drivers_->setAccessibleName(toQt(translate("Common", "Kuljettajien pisteet")));
    teams_->setAccessibleName(toQt(translate("Common", "Tallien pisteet")));
    // Before the season's first race the lists are empty, and a note says why.
    for (QLabel*& note : standingsNotes_) {
        // note is a reference to the array's element, so comparing addresses tells which of the
        // two is being made, and the assignment stores it in standingsNotes_. The tabs below need
        // both pointers set.
        note = textArea(&note == &standingsNotes_[0] ? "driversNote" : "teamsNote");
        setThemedStyleSheet(note, "color: @note;");
        note->hide();
    }
    tabs_->addTab(tab({racesHeading(), standingsNotes_[0], drivers_}),
                  toQt(translate("Common", "Kuljettajien pisteet")));
    tabs_->addTab(tab({racesHeading(), standingsNotes_[1], teams_}),
                  toQt(translate("Common", "Tallien pisteet")));

    // --- Top 20 ---------------------------------------------------------------------------
    auto* topHeading = listHeading(kTopTwentyHeading, "topHeading");
    topHeading->setAlignment(Qt::AlignCenter);
    topHeading->setFont(scaledFont(font(), 1.6, true));
    auto* explanation = textArea("topExplanationLabel");
    explanation->setText(toQt(topTwentyExplanation()));
    topSlider_ = new QSlider(Qt::Horizontal);
    topSlider_->setObjectName("topSlider");
    // Raising the minimum to 1 moves the slider off its initial 0 and emits valueChanged. The
    // connection is made further down, so showTopList does not run before topTitle_ and topList_
    // exist.
    topSlider_->setRange(1, kTopTwentyLists);
    topSlider_->setPageStep(1);
    topSlider_->setTickPosition(QSlider::TicksBelow);
    topSlider_->setTickInterval(1);
    topSlider_->setAccessibleName(toQt(translate("StatisticsPage", "Top 20 -lista")));
    topTitle_ = listHeading("", "topTitleLabel");
    // The headings are blank here because the second one changes with the list chosen; showTopList
    // writes them.
    topList_ = listTable({{"", kLeft, true}, {"", kRight, false, 120}}, "topList");
    topList_->setAccessibleName(toQt(translate("StatisticsPage", "Top 20")));
    connect(topSlider_, &QSlider::valueChanged, this, [this](int list) { showTopList(list); });
    tabs_->addTab(tab({topHeading, explanation, topSlider_, topTitle_, topList_}),
                  toQt(translate("StatisticsPage", "Top 20")));

    // --- Lap records ----------------------------------------------------------------------
    lapRecords_ = headedTable(lapRecordHeadings(), {kLeft, kRight, kRight, kLeft, kLeft, kRight}, 3,
                              "lapRecordsTable");
    lapRecords_->setAccessibleName(toQt(translate("StatisticsPage", "Rataennätykset")));
    tabs_->addTab(tab({lapRecords_}), toQt(translate("StatisticsPage", "Rataennätykset")));

    // --- Earlier seasons ------------------------------------------------------------------
    seasonSlider_ = new QSlider(Qt::Vertical);
    seasonSlider_->setObjectName("seasonSlider");
    seasonSlider_->setInvertedAppearance(true);  // the first season on top
    seasonSlider_->setPageStep(1);
    seasonSlider_->setTickPosition(QSlider::TicksRight);
    seasonSlider_->setMinimumHeight(160);
    seasonSlider_->setAccessibleName(toQt(translate("Common", "Kausi")));
    seasonYear_ = new QLabel;
    seasonYear_->setObjectName("seasonYearLabel");
    seasonYear_->setAlignment(Qt::AlignCenter);
    seasonYear_->setFont(scaledFont(font(), 1.2, true));
    connect(seasonSlider_, &QSlider::valueChanged, this, [this](int year) {
        showSeason(year);
        // chartChoice_ is made later in the constructor than this connection, hence the check. The
        // chart is redrawn whatever kind is chosen, though only the two kinds of earlier seasons
        // read the slider's year.
        if (chartChoice_) showChart(chartChoice_->currentIndex());  // earlier seasons follow it
    });
    auto* sliderColumn = new QVBoxLayout;
    sliderColumn->addWidget(seasonSlider_, 1, Qt::AlignHCenter);
    sliderColumn->addWidget(seasonYear_);

    archiveDrivers_ = standingsTable("archiveDriversTable");
    archiveTeams_ = standingsTable("archiveTeamsTable");
    archiveDrivers_->setAccessibleName(
        toQt(translate("StatisticsPage", "Kauden kuljettajien pisteet")));
    archiveTeams_->setAccessibleName(toQt(translate("StatisticsPage", "Kauden tallien pisteet")));
    archiveDriversProblem_ = problemLabel("archiveDriversProblem");
    archiveTeamsProblem_ = problemLabel("archiveTeamsProblem");
    auto* lists = new QVBoxLayout;
    lists->setSpacing(6);
    lists->addWidget(racesHeading());
    lists->addWidget(archiveDriversProblem_);
    // The drivers' list gets three parts of the spare height to the teams' two.
    lists->addWidget(archiveDrivers_, 3);
    lists->addWidget(archiveTeamsProblem_);
    lists->addWidget(archiveTeams_, 2);
    auto* seasons = new QWidget;
    auto* seasonsLayout = new QHBoxLayout(seasons);
    seasonsLayout->setContentsMargins(12, 12, 12, 12);
    seasonsLayout->setSpacing(12);
    seasonsLayout->addLayout(sliderColumn);
    seasonsLayout->addLayout(lists, 1);
    tabs_->addTab(seasons, toQt(translate("StatisticsPage", " Edelliset kaudet")));

    // --- Calendar -------------------------------------------------------------------------
    calendar_ = headedTable(calendarHeadings(), {kRight, kLeft, kLeft, kRight, kRight, kLeft}, 5,
                            "calendarTable");
    calendar_->setAccessibleName(toQt(translate("Common", "Kisakalenteri")));
    tabs_->addTab(tab({calendar_}), toQt(translate("Common", "Kisakalenteri")));

    // --- Charts ---------------------------------------------------------------------------
    chartChoice_ = new QComboBox;
    chartChoice_->setObjectName("chartChoice");
    // The position in this box is cast to ChartKind in showChart, so the names must come in the
    // order of that enum. The first item added changes the current index from -1 to 0, which is
    // why the box is connected only after the loop.
    for (const std::string& name : chartNames())
        chartChoice_->addItem(toQt(name));
    auto* chartCaption = new QLabel(toQt(translate("StatisticsPage", "Kaavio:")));
    chartCaption->setBuddy(chartChoice_);
    auto* choiceRow = new QWidget;
    auto* choiceLayout = new QHBoxLayout(choiceRow);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(chartCaption);
    choiceLayout->addWidget(chartChoice_);
    choiceLayout->addStretch();
    chartNote_ = textArea("chartNote");
    setThemedStyleSheet(chartNote_, "color: @note;");
    chartNote_->hide();
    chartView_ = new ChartArea;
    chartView_->setObjectName("chartView");
    chartView_->setMinimumHeight(320);
    connect(chartChoice_, &QComboBox::currentIndexChanged, this,
            [this](int kind) { showChart(kind); });
    auto* charts = new QWidget;
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(12, 12, 12, 12);
    chartsLayout->setSpacing(8);
    chartsLayout->addWidget(choiceRow);
    chartsLayout->addWidget(chartNote_);
    chartsLayout->addWidget(chartView_, 1);
    tabs_->addTab(charts, toQt(translate("StatisticsPage", "Kaaviot")));
    // The tab's widget is kept rather than its number, so drawTabOnView still finds it if tabs are
    // added or moved.
    chartsTab_ = charts;

    // --- Career ---------------------------------------------------------------------------
    // Columns for two managers; the second one's are hidden while one plays.
    {
        std::vector<ListColumn> columns = {
            {"", kLeft, false}, {"", kLeft, false}, {"", kLeft, false}};
        // Seven columns for each manager, a text and six figures, after the season's three: two
        // managers make 3 + 2 * 7 = 17. showCareer counts on the same pattern when it aligns the
        // columns.
        for (int m = 1; m <= kManagerRows; ++m) {
            columns.push_back({"", kLeft, false});
            for (int i = 0; i < 6; ++i)
                columns.push_back({"", kRight, false});
        }
        career_ = listTable(columns, "careerTable");
        career_->setAccessibleName(toQt(translate("Common", "Ura")));
        // With two managers' columns the table can be wider than the page, so it may scroll
        // sideways.
        career_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    careerChart_ = new ChartArea;
    careerChart_->setObjectName("careerChart");
    careerChart_->setMinimumHeight(300);
    careerNote_ = textArea("careerNote");
    setThemedStyleSheet(careerNote_, "color: @note;");
    careerNote_->hide();
    auto* careerPage = new QWidget;
    auto* careerLayout = new QVBoxLayout(careerPage);
    careerLayout->setContentsMargins(12, 12, 12, 12);
    careerLayout->setSpacing(8);
    careerLayout->addWidget(careerNote_);
    careerLayout->addWidget(career_, 2);
    careerLayout->addWidget(careerChart_, 3);
    tabs_->addTab(careerPage, toQt(translate("Common", "Ura")));
    careerTab_ = careerPage;
    // Connected once the tabs are in: the first addTab changes the current tab and would call
    // drawTabOnView before the page is built.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { drawTabOnView(); });

    back_ = new QPushButton(toQt(translate("Common", "Takaisin")));
    back_->setObjectName("backButton");
    back_->setDefault(true);
    back_->setMinimumSize(120, 34);
    connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 14, 16, 14);
    page->setSpacing(10);
    // This makes tabs_, and the tables within it, descendants of the page. The findChildren search
    // below finds descendants only, so it has to come after this.
    page->addWidget(tabs_, 1);
    page->addLayout(buttons);

    // Every list copies as tab-separated text for a spreadsheet.
    for (QTableWidget* table : findChildren<QTableWidget*>())
        installTableCopy(*table);
}

// The page left behind is noted unless it is this one: opening the statistics again while they are
// on view keeps the earlier way back instead of pointing goBack at itself.
void StatisticsPage::open() {
    const QString current = host().currentPageName();
    if (current != kName) returnTo_ = current;
    host().showPage(kName);
}

// Refreshes the page from the world at each showing, so what a former visit or game left in the
// lists is replaced. The sliders go back to list 1 and to the season the view selects.
void StatisticsPage::onShow() {
    const StatisticsView view = openStatistics(world());
    fillList(*drivers_, view.drivers);
    fillList(*teams_, view.teams);
    const QString noRace = toQt(noRaceYetNote(world()));
    for (QLabel* note : standingsNotes_) {
        note->setText(noRace);
        note->setVisible(!noRace.isEmpty());
    }
    fillList(*lapRecords_, view.lapRecords);
    fillList(*calendar_, view.calendar);

    {
        // Without the block a slider left at list 5 would fill the list through its signal and
        // again by the call below, while one left at 1 would emit nothing. The direct call fills
        // it once in both cases.
        const QSignalBlocker block(topSlider_);
        topSlider_->setValue(1);
    }
    showTopList(1);

    const SeasonChoice& seasons = view.seasons;
    {
        // A new range can shift the slider's value before the selected year is set, and the signal
        // would then read the archive of a season nobody chose and redraw the chart. Blocked, the
        // two steps count as one.
        const QSignalBlocker block(seasonSlider_);
        seasonSlider_->setRange(seasons.first, seasons.last);
        seasonSlider_->setValue(seasons.selected);
    }
    seasonSlider_->setEnabled(seasons.enabled);
    // showSeason returns at once when there is no earlier season, so the year, lists and problem
    // notes of a former game are cleared here instead.
    if (seasons.any) {
        showSeason(seasons.selected);
    } else {
        seasonYear_->clear();
        fillList(*archiveDrivers_, std::vector<StandingsRow>{});
        fillList(*archiveTeams_, std::vector<StandingsRow>{});
        archiveDriversProblem_->hide();
        archiveTeamsProblem_->hide();
    }
    // The two charts are drawn when their tab is on view: drawing one costs more than all the
    // lists together, and most visits look at a list.
    chartStale_ = careerStale_ = true;
    // Needed besides the currentChanged signal: when the page opens on the tab it was left on, the
    // current tab does not change and no signal comes.
    drawTabOnView();
}

// Draws a stale tab if it is the one on view and clears its flag, so going back and forth between
// tabs does not draw it again until onShow sets the flags. A new choice in the chart box or on the
// season slider calls showChart directly, past the flags.
void StatisticsPage::drawTabOnView() {
    QWidget* onView = tabs_->currentWidget();
    if (chartStale_ && onView == chartsTab_) {
        chartStale_ = false;
        showChart(chartChoice_->currentIndex());
    }
    if (careerStale_ && onView == careerTab_) {
        careerStale_ = false;
        showCareer();
    }
}

void StatisticsPage::showCareer() {
    host().finishWrites();  // the career file as the season's end writes it
    const CareerTable table = careerTable(world(), host().paths().saveRoot);
    // The foot is added only below at least one season. With three seasons the foot begins at row
    // 3, and table.rows.size() serves as that boundary in the loops below.
    std::vector<std::vector<std::string>> rows = table.rows;
    if (!table.rows.empty()) rows.insert(rows.end(), table.foot.begin(), table.foot.end());
    // The columns of the managers playing, each with its heading: the season, the champion
    // and his team, then each manager's team and figures.
    std::vector<ListColumn> columns;
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        // Columns 0 to 2 are text, and then the first of each group of seven: c = 3 and c = 10 are
        // the managers' teams, aligned left, while 4 to 9 and 11 to 16 are figures, aligned right.
        const bool text = c < 3 || (c - 3) % 7 == 0;
        columns.push_back({toQt(table.headings[c]), text ? kLeft : kRight, false});
    }
    setListColumns(*career_, columns);
    career_->horizontalHeader()->setVisible(true);
    // Every row as long as the table: the columns not used stay empty.
    for (auto& row : rows)
        row.resize(static_cast<std::size_t>(career_->columnCount()));
    // Spans stay on a table until they are cleared. After three seasons the foot's spans begin at
    // row 3; with a fourth season that row holds figures, and an old span would cover its second
    // and third columns.
    career_->clearSpans();
    fillList(*career_, rows);
    if (!table.rows.empty()) {  // the titles at the foot in bold
        for (int r = static_cast<int>(table.rows.size()); r < career_->rowCount(); ++r)
            for (int c = 0; c < career_->columnCount(); ++c)
                if (QTableWidgetItem* item = career_->item(r, c))
                    item->setFont(scaledFont(item->font(), 1.0, true));
        // A title's name runs across the season's three columns, which keep the widths of
        // the seasons' own figures: the names are put in once the columns are fitted.
        std::vector<QString> names;
        // Names are gathered in row order and their cells emptied, so a long title does not widen
        // the first column when the columns are fitted. A row without an item still adds an empty
        // string, which keeps names in step with the rows.
        for (int r = static_cast<int>(table.rows.size()); r < career_->rowCount(); ++r) {
            QTableWidgetItem* name = career_->item(r, 0);
            names.push_back(name ? name->text() : QString());
            if (name) name->setText({});
        }
        fitListColumns(*career_);
        // i counts from 0 beside r, so the first foot row takes names[0].
        for (int r = static_cast<int>(table.rows.size()), i = 0; r < career_->rowCount();
             ++r, ++i) {
            if (QTableWidgetItem* name = career_->item(r, 0))
                name->setText(names[static_cast<std::size_t>(i)]);
            career_->setSpan(r, 0, 1, 3);
        }
    }
    // The chart is given the seasons of the table just read, so it and the list above it rest on
    // the same reading.
    const Chart chart = kisapomo::careerChart(world(), table.seasons);
    careerChart_->draw(chart, font().pointSizeF() * 1.3);
    careerNote_->setText(toQt(chart.note));
    careerNote_->setVisible(!chart.note.empty());
}

// Draws the chart at position kind of the choice box. A box without a selection gives -1, and the
// check turns that and anything from kChartKinds up away before the cast to ChartKind.
void StatisticsPage::showChart(int kind) {
    if (kind < 0 || kind >= kChartKinds) return;
    static const SeasonHistory kNoHistory;
    // When week_.history holds no function it must not be called, and an empty SeasonHistory takes
    // its place.
    const SeasonHistory& history = week_.history ? week_.history() : kNoHistory;
    const auto chosen = static_cast<ChartKind>(kind);
    // These two kinds are drawn from the saved archive of the year on the season slider, the
    // others from the world and this season's history. So only these two wait for the writes to
    // finish.
    const bool earlier = chosen == ChartKind::EarlierDrivers || chosen == ChartKind::EarlierTeams;
    if (earlier) host().finishWrites();  // the archive as the season's end writes it
    const Chart c = earlier ? earlierSeasonChart(world(), host().paths().saveRoot,
                                                 seasonSlider_->value(), chosen)
                            : seasonChart(world(), history, chosen);

    chartView_->draw(c, font().pointSizeF() * 1.3);
    chartNote_->setText(toQt(c.note));
    chartNote_->setVisible(!c.note.empty());
}

// Fills the list and renames its second column, since the figure it shows differs from list to
// list.
void StatisticsPage::showTopList(int list) {
    const TopTwentyView view = topTwentyView(world(), list);
    topTitle_->setText(toQt(view.title));
    // The list shows no headings of its own; a copy and a screen reader name its columns after
    // the title above.
    const QString name = toQt(translate("Common", "Nimi"));
    setCopyHeadings(*topList_, {name, toQt(view.title)});
    // Both header items are used without a check, so topList_ has to keep the two columns it was
    // built with.
    topList_->horizontalHeaderItem(0)->setText(name);
    topList_->horizontalHeaderItem(1)->setText(toQt(view.title));
    fillList(*topList_, view.rows);
}

// Runs from onShow and from the season slider. The check is made against the world at each call,
// so without an earlier season no archive is read and the year label stays as it was.
void StatisticsPage::showSeason(int year) {
    if (!seasonChoice(world()).any) return;
    seasonYear_->setText(QString::number(year));
    host().finishWrites();  // the archive as the season's end writes it
    const SeasonArchive archive = readSeasonArchive(world(), host().paths().saveRoot, year);
    // The rows and the problem of a list are set independently, so trouble with the drivers' list
    // does not keep the teams' from showing. An empty problem hides the note left by another year.
    const auto show = [](QTableWidget& table, QLabel& problem, const ArchiveList& list) {
        fillList(table, list.rows);
        problem.setText(toQt(list.problem));
        problem.setVisible(!list.problem.empty());
    };
    show(*archiveDrivers_, *archiveDriversProblem_, archive.drivers);
    show(*archiveTeams_, *archiveTeamsProblem_, archive.teams);
}

// Goes to the noted page, else to the week's current step while a game runs, else hides the pages.
// The name is copied and cleared first, so it serves for one return; a later visit has to note its
// own through open.
void StatisticsPage::goBack() {
    const QString target = returnTo_;
    returnTo_.clear();
    // The week's own page is brought back by the week, which refreshes it and the commands.
    const bool weekPage = host().showsCurrentStep(target);
    // The noted page is shown directly only if the host still has it and it is neither this page
    // nor the week's own. With an empty name, as when the page was not reached through open, the
    // branches below decide.
    if (!target.isEmpty() && !weekPage && target != kName && host().hasPage(target)) {
        host().showPage(target);
    } else if (world().gameRunning()) {
        host().showCurrentStep();
    } else {
        host().hidePages();
    }
}

}  // namespace kisapomo
