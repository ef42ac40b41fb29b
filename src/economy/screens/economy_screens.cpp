#include "economy/screens/bank_page.h"
#include "economy/screens/factory_page.h"
#include "economy/screens/organisation_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerEconomyScreens(MainWindow& window) {
    window.addPage(OrganisationPage::kName, new OrganisationPage(window));
    window.addPage(FactoryPage::kName, new FactoryPage(window));
    window.addPage(BankPage::kName, new BankPage(window));

    auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName);
    if (!headquarters) return;
    using Button = HeadquartersPage::Button;
    headquarters->attachPage(Button::Organisation, OrganisationPage::kName);
    headquarters->attachPage(Button::Factory, FactoryPage::kName);
    headquarters->attachPage(Button::Bank, BankPage::kName);
}

}  // namespace kisapomo
