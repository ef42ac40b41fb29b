/*
 * Builds the factory page once, in the constructor, and keeps pointers to the widgets whose
 * content changes. onShow() then copies a fresh factoryView() of the world into them, so the
 * widgets hold no game state of their own. A material choice is stored as soon as it is made,
 * while a truck or a new design goes through a question on the prompt first. These three paths end
 * in onShow(), which brings texts, lists and enabled states back in line with the world.
 */
#include "economy/screens/factory_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/screens/page_parts.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = factory_texts;

// Constructing the layout with the frame as parent installs it there, so the caller just adds
// content and must not set it on the frame again.
QVBoxLayout* frameLayout(QGroupBox* frame) {
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    return layout;
}

}  // namespace

FactoryPage::FactoryPage(ScreenHost& screens) : Page(screens) {
    // Set before any label is made, because the bold labels below take their size from font() and
    // would otherwise miss the enlargement.
    setFont(scaled(font(), 1.05, false));

    // --- New car design ---------------------------------------------------------------------
    auto* designFrame = new QGroupBox(toQt(texts::kDesignFrame));
    designFrame->setObjectName("designFrame");
    design_ = button(toQt(texts::kDesign), "designButton");
    design_->setMinimumWidth(150);
    noDesigner_ = named(new QLabel(toQt(texts::kNoDesigner)), "noDesignerLabel");
    noDesigner_->setFont(scaled(font(), 1.0, true));
    setThemedStyleSheet(noDesigner_, "QLabel { color: @warning; }");
    designProgress_ = named(new QLabel, "designProgressLabel");
    designProgress_->setFont(scaled(font(), 1.0, true));
    auto* designRow = new QHBoxLayout;
    designRow->setSpacing(12);
    designRow->addWidget(design_);
    designRow->addWidget(noDesigner_);
    designRow->addWidget(designProgress_);
    designRow->addStretch();
    QVBoxLayout* designLayout = frameLayout(designFrame);
    designLayout->addWidget(explanation(toQt(texts::kDesignExplanation), "designExplanation"));
    designLayout->addLayout(designRow);
    connect(design_, &QPushButton::clicked, this, [this] { design(); });

    // --- Trucks -----------------------------------------------------------------------------
    auto* trucksFrame = new QGroupBox(toQt(texts::kTrucksFrame));
    trucksFrame->setObjectName("trucksFrame");
    trucks_ = valueLabel("trucksLabel");
    buyTruck_ = button(toQt(texts::kBuyTruck), "buyTruckButton");
    // As wide as its text at any size, and never narrower than the design button.
    buyTruck_->setMinimumWidth(std::max(150, buyTruck_->sizeHint().width()));
    auto* trucksRow = new QHBoxLayout;
    trucksRow->setSpacing(8);
    trucksRow->addWidget(named(new QLabel(toQt(texts::kTrucks)), "trucksCaption"));
    trucksRow->addWidget(trucks_);
    trucksRow->addStretch();
    trucksRow->addWidget(buyTruck_);
    QVBoxLayout* trucksLayout = frameLayout(trucksFrame);
    trucksLayout->addWidget(explanation(toQt(texts::kTrucksExplanation), "trucksExplanation"));
    trucksLayout->addLayout(trucksRow);
    connect(buyTruck_, &QPushButton::clicked, this, [this] { buyTruck(); });

    // --- Materials --------------------------------------------------------------------------
    auto* materialFrame = new QGroupBox(toQt(texts::kMaterialHeading));
    materialFrame->setObjectName("materialFrame");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // Parts are numbered from 1, so slot 0 of the three arrays stays null and part p sits in grid
    // row p - 1: part 1 in row 0, part 4 in row 3.
    for (int p = 1; p <= kMaterialParts; ++p) {
        const auto i = static_cast<std::size_t>(p);
        materialCaptions_[i] = named(new QLabel, QString("material%1Caption").arg(p));
        materials_[i] = new QComboBox;
        materials_[i]->setObjectName(QString("material%1List").arg(p));
        // As wide as its longest material, whatever the text size.
        materials_[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        materialEffects_[i] = named(new QLabel, QString("material%1Effect").arg(p));
        grid->addWidget(materialCaptions_[i], p - 1, 0);
        grid->addWidget(materials_[i], p - 1, 1);
        grid->addWidget(materialEffects_[i], p - 1, 2);
        // The player's choice is stored once it is made; filling the list makes none.
        connect(materials_[i], &QComboBox::activated, this, [this, p](int entry) {
            // The entry is the zero-based position in the list, so the order of
            // view.materials[p].entries must be the order chooseMaterial() counts in. The loop
            // variable p is captured by value, as the handler runs long after the loop has ended.
            chooseMaterial(world(), p, entry);
            onShow();
        });
    }
    grid->setColumnMinimumWidth(1, 165);
    grid->setColumnStretch(2, 1);
    QVBoxLayout* materialLayout = frameLayout(materialFrame);
    materialLayout->addLayout(grid);
    materialLayout->addWidget(
        explanation(toQt(texts::kMaterialExplanation), "materialExplanation"));
    materialLayout->addStretch();

    back_ = backButton();
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(designFrame);
    left->addWidget(trucksFrame);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(materialFrame);
    right->addStretch();

    // With the largest texts the two columns do not fit side by side: the materials go below
    // the design and the trucks, and the page scrolls.
    auto* columns =
        new QBoxLayout(textScale() > 1.6 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    columns->setSpacing(16);
    // Stretch 3 to 2: side by side, 1000 spare pixels would be shared as about 600 and 400, as far
    // as the contents' minimum widths allow.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    // Installing this layout makes the page the parent of the widgets created above without one,
    // so Qt deletes them together with the page.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(14);
    page->addWidget(pageTitle(toQt(texts::kTitle)));
    page->addLayout(columns, 1);
    page->addLayout(rightAligned(back_));
}

// Runs both when the page is shown and after a change made on it, so it must stay repeatable. The
// view is read even with no game running; the controls are then disabled and the material effects
// left blank.
void FactoryPage::onShow() {
    const World& w = world();
    const bool running = w.gameRunning();
    const FactoryView view = factoryView(w);

    buyTruck_->setEnabled(running && view.buyTruckEnabled);
    trucks_->setText(toQt(view.trucks));

    for (int p = 1; p <= kMaterialParts; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const MaterialListView& list = view.materials[p];
        materialCaptions_[i]->setText(toQt(list.caption));
        QComboBox* box = materials_[i];
        // Clearing and refilling moves the current index several times; the blocker keeps those
        // steps from being signalled and ends with this pass of the loop.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& entry : list.entries)
            box->addItem(toQt(entry));
        box->setCurrentIndex(list.selected);
        box->setEnabled(running);
        materialEffects_[i]->setText(running ? toQt(list.effect) : QString());
    }

    design_->setEnabled(running && view.designEnabled);
    noDesigner_->setVisible(running && view.showNoDesigner);
    designProgress_->setText(toQt(view.designProgress));
    designProgress_->setVisible(!view.designProgress.empty());
    back_->setEnabled(running);
}

// The question is composed from the world as it is now, and the lambda holds the purchase itself.
// The kisapomo:: prefix is needed because this method hides the free function of the same name.
// The refill follows whatever the answer was.
void FactoryPage::buyTruck() {
    askAndRunDestructive(prompt(), askBuyTruck(world()),
                         [this] { return kisapomo::buyTruck(world()); });
    onShow();
}

void FactoryPage::design() {
    askAndRunDestructive(prompt(), askCarDesign(world()),
                         [this] { return orderCarDesign(world()); });
    onShow();
}

}  // namespace kisapomo
