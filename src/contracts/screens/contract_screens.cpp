#include "contracts/screens/designer_page.h"
#include "contracts/screens/supplier_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerContractScreens(MainWindow& window) {
    using Button = HeadquartersPage::Button;
    struct Supplier {
        SupplierKind kind;
        Button button;
    };
    const Supplier suppliers[] = {{SupplierKind::Engine, Button::Engines},
                                  {SupplierKind::Tyres, Button::Tyres},
                                  {SupplierKind::Oils, Button::Oils}};
    for (const Supplier& s : suppliers)
        window.addPage(SupplierPage::nameOf(s.kind), new SupplierPage(window, s.kind));
    window.addPage(DesignerPage::kName, new DesignerPage(window));

    auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName);
    if (!headquarters) return;
    for (const Supplier& s : suppliers)
        headquarters->attachPage(s.button, SupplierPage::nameOf(s.kind));
    headquarters->attachPage(Button::Engineers, DesignerPage::kName);
}

}  // namespace kisapomo
