#include "battle/ControlPopup.h"

#include "engine/ui/Button.h"
#include "menus/MenuActions.h"

namespace zen {

ZEN_REGISTER(ControlPopup);

void ControlPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("BackButton", BackButton);
}

void ControlPopup::Awake() {
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { Pop(); });
}

void ControlPopup::HandleSafeChoice() { BackButton->Click(); }

}  // namespace zen
