/*
 * Hands the host a factory lambda for each of four pages, keyed by the page's kName, and puts
 * three of them on headquarters buttons by the same names.
 */
#include "economy/screens/economy_screens.h"

#include "economy/screens/accounts_page.h"
#include "economy/screens/bank_page.h"
#include "economy/screens/factory_page.h"
#include "economy/screens/organisation_page.h"

namespace kisapomo {

void registerEconomyScreens(ScreenHost& host, EconomyWeek week) {
    // week is captured by value, so the lambda does not depend on the parameter's lifetime; host
    // is held by reference and has to outlive it.
    host.addPage(AccountsPage::kName,
                 [&host, week]() -> Page* { return new AccountsPage(host, week); });
    host.addPage(OrganisationPage::kName,
                 [&host]() -> Page* { return new OrganisationPage(host); });
    host.addPage(FactoryPage::kName, [&host]() -> Page* { return new FactoryPage(host); });
    host.addPage(BankPage::kName, [&host]() -> Page* { return new BankPage(host); });
    using Button = HeadquartersButton;
    host.attachToHeadquarters(Button::Organisation, OrganisationPage::kName);
    host.attachToHeadquarters(Button::Factory, FactoryPage::kName);
    host.attachToHeadquarters(Button::Bank, BankPage::kName);
}

}  // namespace kisapomo
