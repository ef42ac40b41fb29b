#include "world/screens/page.h"

namespace kisapomo {

Page::Page(ScreenHost& screens) : QWidget(nullptr), host_(screens) {}

Dialog::Dialog(ScreenHost& screens) : QDialog(screens.dialogParent()), host_(screens) {}

}  // namespace kisapomo
