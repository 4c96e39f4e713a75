/*
 * Changes a button's scale during a press and puts the old one back afterwards. A press on an
 * interactable button starts the hold; until release or disabling ends it, leaving restores the
 * scale and coming back applies it again.
 */
#include "framework/widgets/HoldToScaleButton.h"

#include "engine/ui/Button.h"

namespace zen {

ZEN_REGISTER(HoldToScaleButton);

void HoldToScaleButton::Describe(Fields& fields) { fields("ScaleValue", ScaleValue); }

void HoldToScaleButton::Need(Needs& needs) { needs.Component<Button>(); }

void HoldToScaleButton::Awake() {
  // Taken once, so a scale that other code sets later is lost at the next release.
  mBaseScale = Self().Scale();
  mButton = Self().Get<Button>();
}

void HoldToScaleButton::OnPointerDown(const PointerEvent& event) {
  mOnHold = mButton->interactable;
  OnPointerEnter(event);
}

void HoldToScaleButton::OnPointerEnter(const PointerEvent& /*event*/) {
  if (mOnHold) Self().SetScale(ScaleValue);
}

void HoldToScaleButton::OnPointerExit(const PointerEvent& /*event*/) {
  if (mOnHold) Self().SetScale(mBaseScale);
}

void HoldToScaleButton::Release() {
  mOnHold = false;
  Self().SetScale(mBaseScale);
}

}  // namespace zen
