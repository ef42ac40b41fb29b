#pragma once

#include <array>

#include "economy/organisation.h"
#include "world/screens/page.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace kisapomo {

// "Organisaatio": the current manager's standing arrangements on five tabs: the yearly
// projection, the work force, testing and the facilities, the gadgets and equal equipment.
// Every control calls one operation of economy/organisation.h; afterwards the page refills
// from organisationView(), so the projection follows every change at once.
class OrganisationPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "organisation";

    explicit OrganisationPage(ScreenHost& screens);
    // Opens on the first tab (and reseeds, as every showing of the screen does).
    void onShow() override;

    QTabWidget* tabs() const { return tabs_; }

  private:
    struct FacilityWidgets {
        QPushButton* build = nullptr;
        QCheckBox* inUse = nullptr;
        QLabel* extra = nullptr;
        QLabel* extraUnit = nullptr;
    };
    struct GadgetWidgets {
        QCheckBox* box = nullptr;
        QLabel* ruling = nullptr;  // gadgets 1..6 only
    };

    QWidget* buildProjectionTab();
    QWidget* buildStaffTab();
    QWidget* buildTestingTab();
    QWidget* buildGadgetTab();
    QWidget* buildFairPlayTab();
    FacilityWidgets facilityRow(Facility facility, const QString& buildCaption,
                                const QString& inUseCaption, const QString& name);

    // Refills every widget from the view without leaving the tab on view.
    void refresh();
    void fill(const OrganisationView& view);

    void hire();
    void fire();
    void build(Facility facility);
    void useFacility(Facility facility, bool inUse);

    QTabWidget* tabs_ = nullptr;
    QTableWidget* projection_ = nullptr;

    QLabel* staffCount_ = nullptr;
    QSlider* wageSlider_ = nullptr;
    QLabel* wage_ = nullptr;
    QLabel* weeklyWages_ = nullptr;
    QLabel* yearlyWages_ = nullptr;
    QSlider* amountSlider_ = nullptr;
    QLabel* amount_ = nullptr;
    QPushButton* hire_ = nullptr;
    QPushButton* fire_ = nullptr;

    QSlider* testBudgetSlider_ = nullptr;
    QLabel* testBudget_ = nullptr;
    FacilityWidgets windTunnel_;
    FacilityWidgets testTrack_;

    std::array<GadgetWidgets, kGadgets + 1> gadgets_{};  // 1..12
    QCheckBox* equalEquipment_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
