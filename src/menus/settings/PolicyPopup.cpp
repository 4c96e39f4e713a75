/*
 * Shows the notice and keeps a static flag in step with it: Init clears the flag and Pop sets it.
 */
#include "menus/settings/PolicyPopup.h"

#include "engine/ui/Button.h"
#include "menus/MenuActions.h"

namespace zen {

ZEN_REGISTER(PolicyPopup);

void PolicyPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonOk", ButtonOk);
}

void PolicyPopup::Awake() {
  BindButton(*ButtonOk, MenuSoundIndex::CLICK, [this] { Pop(); });
}

void PolicyPopup::Init(const InitParams& /*params*/) { IsClosedPolicyPopup = false; }

void PolicyPopup::Pop() {
  IsClosedPolicyPopup = true;
  BaseUIMenu::Pop();
}

// Goes through the button, so this way out sounds and ends like a press.
void PolicyPopup::HandleSafeChoice() { ButtonOk->Click(); }

}  // namespace zen
