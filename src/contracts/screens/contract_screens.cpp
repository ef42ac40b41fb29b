/*
 * Hands the screen host a factory for each contract page and ties the pages to their headquarters
 * buttons. The page names link the two calls: addPage() files a factory under a name and
 * attachToHeadquarters() points a button at that name. The driver market alone gets no button, as
 * the drivers page opens it by name.
 */
#include "contracts/screens/contract_screens.h"

#include "contracts/screens/designer_page.h"
#include "contracts/screens/driver_market_page.h"
#include "contracts/screens/drivers_page.h"
#include "contracts/screens/sponsor_page.h"
#include "contracts/screens/supplier_page.h"

namespace kisapomo {

void registerContractScreens(ScreenHost& host) {
    using Button = HeadquartersButton;
    host.addPage(DriversPage::kName, [&host]() -> Page* { return new DriversPage(host); });
    host.addPage(DriverMarketPage::kName,
                 [&host]() -> Page* { return new DriverMarketPage(host); });
    host.attachToHeadquarters(Button::Drivers, DriversPage::kName);

    struct Supplier {
        SupplierKind kind;
        Button button;
    };
    const Supplier suppliers[] = {{SupplierKind::Engine, Button::Engines},
                                  {SupplierKind::Tyres, Button::Tyres},
                                  {SupplierKind::Oils, Button::Oils}};
    for (const Supplier& s : suppliers) {
        // The kind is captured by copy, since s and suppliers end with this function while a
        // factory may be called later.
        host.addPage(SupplierPage::nameOf(s.kind),
                     [&host, kind = s.kind]() -> Page* { return new SupplierPage(host, kind); });
        host.attachToHeadquarters(s.button, SupplierPage::nameOf(s.kind));
    }
    host.addPage(DesignerPage::kName, [&host]() -> Page* { return new DesignerPage(host); });
    host.attachToHeadquarters(Button::Engineers, DesignerPage::kName);
    host.addPage(SponsorPage::kName, [&host]() -> Page* { return new SponsorPage(host); });
    host.attachToHeadquarters(Button::Sponsors, SponsorPage::kName);
}

}  // namespace kisapomo
