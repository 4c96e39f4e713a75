#include "framework/ui/BaseUIMenu.h"

#include "framework/ui/CanvasManager.h"

namespace zen::Quillon::UI {

ZEN_REGISTER(BaseUIMenu);

void BaseUIMenu::Describe(Fields& fields) {
  fields("_UILayer", _UILayer)("_Unique", _Unique)("_canDestroy", _canDestroy);
}

void BaseUIMenu::Need(Needs& needs) {
  if (Self().HasOwnArea()) return;
  // Any file that it is made from may be the one that lost the size.
  if (needs.MadeFrom().empty()) {
    needs.Fail("the screen has no size, so nothing on it could be pressed");
  } else {
    needs.Fail("the screen, made from {}, has no size, so nothing on it could be pressed", needs.MadeFrom());
  }
}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(*this, false); }

}  // namespace zen::Quillon::UI
