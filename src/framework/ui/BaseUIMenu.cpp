#include "framework/ui/BaseUIMenu.h"

#include "framework/ui/CanvasManager.h"

namespace zen::Quillon::UI {

ZEN_REGISTER(BaseUIMenu);

void BaseUIMenu::Describe(Fields& fields) {
  fields("_UILayer", _UILayer)("_Unique", _Unique)("_canDestroy", _canDestroy);
}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(*this, false); }

}  // namespace zen::Quillon::UI
